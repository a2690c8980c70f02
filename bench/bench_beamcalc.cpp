// The beam calculation of a big job (25 floors of 976 beams between 512 columns, 300 marks a
// floor with main bars, stirrups and web bars) against the time to only read its input files
// and write its output files. Counters: the quickest whole run and the quickest reading and
// writing, their ratio, and the medians of both.
#include "calc/beamcalc/beam_output.h"
#include "calc/beamcalc/beam_run.h"

#include "bench_calc_job.h"
#include "shared/model/jobfiles/beam_file.h"
#include "shared/model/jobfiles/beam_list_file.h"
#include "shared/model/jobfiles/column_files.h"
#include "shared/model/jobfiles/job_files.h"
#include "shared/model/jobfiles/job_settings.h"
#include "shared/model/geom/geom_tolerance.h"
#include "shared/model/state/job_context.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QElapsedTimer>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

namespace {

constexpr int kFloors = 25;
constexpr int kCols = 16, kRows = 32;   // 512 columns on a 6 m grid: 976 beams
constexpr float kSpan = 6000;
constexpr int kMarksOfAKind = 150;      // G1 .. G150, B1 .. B150

qrt95::BeamRec beam(const QString& name, float x1, float y1, float x2, float y2, float ox, float oy)
{
    qrt95::BeamRec b;
    b.BemName = name;
    b.BemHaba = 400;
    b.Sin = {x1, y1, 0, x2, y2};
    b.A = {x1 - ox, y1 - oy, 0, x2 - ox, y2 - oy};
    b.B = {x1 + ox, y1 + oy, 0, x2 + ox, y2 + oy};
    return b;
}

qrt95::BeamMarkRecord mark(const QString& name, int k)
{
    qrt95::BeamMarkRecord m;
    m.MarkName = name;
    m.PlanWidth = QStringLiteral("400");
    m.DanmenType = QStringLiteral("両端中央");
    m.Lwide = m.Mwide = m.Rwide = QStringLiteral("400");
    m.Lheigt = m.Mheigt = m.Rheigt = QString::number(600 + k % 5 * 50);
    m.UpLhon = m.UpRhon = QStringLiteral("4");
    m.UpMhon = QStringLiteral("2");
    m.DnLhon = m.DnRhon = QStringLiteral("3");
    m.DnMhon = QStringLiteral("4");
    m.UpLkei = m.UpMkei = m.UpRkei = m.DnLkei = m.DnMkei = m.DnRkei = QStringLiteral("22");
    m.LstrpType = m.MstrpType = m.RstrpType = QStringLiteral("2");
    m.LstrpKei = m.MstrpKei = m.RstrpKei = QStringLiteral("10");
    m.LstrpKan = m.RstrpKan = QStringLiteral("100");
    m.MstrpKan = QStringLiteral("200");
    m.BodyHon = QStringLiteral("2");
    m.BodyKei = QStringLiteral("10");
    m.HBtomeKei = QStringLiteral("10");
    m.HBtomeKan = QStringLiteral("1000");
    return m;
}

void writeFloor(int16_t f)
{
    std::vector<qrt95::ColumnRec> cols;
    for (int j = 0; j < kRows; ++j)
        for (int i = 0; i < kCols; ++i)
            cols.push_back(benchjob::boxColumn(QStringLiteral("C1"), float(i * kSpan), float(j * kSpan), 400, 350));
    qrt95::TogoClum_Write(qrt95::JobFilePath(qrt95::ClmTogoFileName(f)), cols, qrt95::MayRewrite::Yes);

    std::vector<qrt95::BeamRec> beams;
    for (int j = 0; j < kRows; ++j)
        for (int i = 0; i + 1 < kCols; ++i)
            beams.push_back(beam(QStringLiteral("G%1").arg((i + j) % kMarksOfAKind + 1), i * kSpan + 400, j * kSpan,
                                 (i + 1) * kSpan - 400, j * kSpan, 0, 200));
    for (int i = 0; i < kCols; ++i)
        for (int j = 0; j + 1 < kRows; ++j)
            beams.push_back(beam(QStringLiteral("B%1").arg((i + j) % kMarksOfAKind + 1), i * kSpan, j * kSpan + 350,
                                 i * kSpan, (j + 1) * kSpan - 350, 200, 0));
    qrt95::BeamFile_Write(f, beams, qrt95::MayRewrite::Yes);

    std::vector<qrt95::BeamMarkRecord> marks;
    for (const char* kind : {"G", "B"})
        for (int k = 1; k <= kMarksOfAKind; ++k)
            marks.push_back(mark(QString::fromLatin1(kind) + QString::number(k), k));
    qrt95::BemList_Write(f, marks, qrt95::ListKept<qrt95::BeamMarkRecord>::afresh());
}

class BigJob {
public:
    BigJob()
    {
        folder_ = benchjob::setUpCalcJob(drive_.path(), 21, kFloors - 1);   // a re-run: no progress written
        qrt95::JobSettings& s = qrt95::jobSettings();
        s.KataSasihiki = QStringLiteral("2");
        s.Syoki_L1 = QStringLiteral("40");
        s.Syoki_L2 = QStringLiteral("35");
        s.Syoki_L3 = QStringLiteral("25");
        for (int16_t f = 1; f <= kFloors; ++f) {
            s.KaiName(f) = QString::number(f);
            s.KaiL1(f) = QStringLiteral("40");
            s.KaiL2(f) = QStringLiteral("35");
            writeFloor(f);
        }
    }
    const QString& folder() const { return folder_; }

private:
    benchjob::BenchDrive drive_;
    QString folder_;
};

// Reading every floor's input files as the readers give them and writing its files from its
// calculated beams (computed once beforehand): what the calculation cannot do without.
double readAndWrite(const std::vector<calc::BeamFloorResult>& floors, double& reading)
{
    QElapsedTimer t;
    t.start();
    reading = 0;
    for (int16_t f = 1; f <= kFloors; ++f) {
        QElapsedTimer r;
        r.start();
        QString damaged, file;
        const calc::BeamCalcInput in = calc::BeamCalcInput_Load(f, damaged, file);
        benchmark::DoNotOptimize(in.beams.size());
        reading += double(r.nsecsElapsed()) / 1e9;
        calc::CalcOutput_Write(calc::BeamFloor_Output(f, floors[size_t(f - 1)]).output, calc::BeamCalc_Title());
    }
    return double(t.nsecsElapsed()) / 1e9;
}

// The job folder's files by name with their contents' hashes.
QMap<QString, QByteArray> folderHashes(const QString& folder)
{
    QMap<QString, QByteArray> out;
    const QDir dir(folder);
    for (const QString& name : dir.entryList(QDir::Files)) {
        QFile f(dir.filePath(name));
        if (f.open(QIODevice::ReadOnly))
            out.insert(name, QCryptographicHash::hash(f.readAll(), QCryptographicHash::Md5));
    }
    return out;
}

constexpr float kDrawingScale = 150;

// The whole run and the reading and writing alone in turns, one after the other first on
// alternate iterations: the ratio is that of the quickest of each (a loaded machine only ever
// adds time), the medians beside them.
void BM_BeamCalculation(benchmark::State& state)
{
    BigJob job;
    std::vector<calc::BeamFloorResult> floors;
    {
        const qrt95::PlanToleranceScope scope(qrt95::PlanTolerance::calculation(kDrawingScale));
        for (int16_t f = 1; f <= kFloors; ++f) {
            QString damaged, file;
            floors.push_back(calc::BeamFloor_Calc(calc::BeamCalcInput_Read(f, damaged, file), qrt95::jobSettings()));
        }
    }
    std::vector<double> runCpu, rawCpu;
    const auto wholeRun = [&] {
        return benchjob::timedWholeRun(state, "beam", kFloors, [] { return calc::BeamCalc_Run({}, kDrawingScale); },
                                       &runCpu);
    };
    // once, before the timed turns: reading and writing alone write the run's own files
    wholeRun();
    const QMap<QString, QByteArray> written = folderHashes(job.folder());
    double readPart = 0;
    readAndWrite(floors, readPart);
    if (folderHashes(job.folder()) != written)
        state.SkipWithError("reading and writing alone wrote other files than the calculation");
    // one hash of every file of the job: a change of speed must leave it as it was
    QCryptographicHash all(QCryptographicHash::Md5);
    for (auto it = written.begin(); it != written.end(); ++it) {
        all.addData(it.key().toUtf8());
        all.addData(it.value());
    }
    state.SetLabel("files md5 " + all.result().toHex().left(12).toStdString());

    const benchjob::RawWork raw = benchjob::RawWork::of(wholeRun);
    std::vector<double> whole, io, reading, raws;
    for (auto _ : state) {
        const auto ioTurn = [&] {
            double r = 0;
            io.push_back(readAndWrite(floors, r));
            reading.push_back(r);
        };
        benchjob::alternatingTurns(whole, wholeRun, ioTurn);
        raws.push_back(benchjob::rawTurn(state, raw, &rawCpu));
    }
    benchjob::turnCounters(state, whole, io);
    benchjob::rawCounters(state, whole, raws, runCpu, rawCpu);
    state.counters["reading_s"] = benchjob::minOf(reading);
}
BENCHMARK(BM_BeamCalculation)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
