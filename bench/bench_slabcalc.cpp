// The slab calculation of a big job (25 floors of 640 slabs between beams and columns, eight
// marks with bars, a beam sheet to take the joint deductions on every floor) against the time to
// only read its input files and write its output files. Counters: the quickest whole run and
// read-and-write part of the iterations, their ratio, the calculation alone, and the medians.
#include "calc/slabcalc/slab_calculation.h"

#include "bench_calc_job.h"
#include "platform/core/vbpath.h"
#include "shared/model/jobfiles/beam_file.h"
#include "shared/model/jobfiles/column_files.h"
#include "shared/model/jobfiles/job_files.h"
#include "shared/model/jobfiles/slab_file.h"
#include "shared/model/jobfiles/slab_list_file.h"
#include "shared/model/sheets/sheet_file.h"
#include "shared/model/sheets/sheet_kinds.h"

#include <QElapsedTimer>
#include <benchmark/benchmark.h>

namespace {

constexpr int kFloors = 25;
constexpr int kCols = 20, kRows = 32;   // 640 slabs of 6 m by 4.5 m
constexpr float kSpanX = 6000, kSpanY = 4500, kBeam = 300;
constexpr int kMarks = 8;

qrt95::SlabRec slab(int i, int j)
{
    qrt95::SlabRec s;
    const int k = (i + j) % kMarks;
    s.SlabName = QStringLiteral("S%1").arg(k + 1);
    const float x0 = i * kSpanX, y0 = j * kSpanY + kBeam / 2, x1 = x0 + kSpanX, y1 = (j + 1) * kSpanY - kBeam / 2;
    s.SlabPosX = (x0 + x1) / 2;
    s.SlabPosY = (y0 + y1) / 2;
    const std::pair<float, float> p[] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
    const char* kinds = k % 2 ? "APAP" : "AEAE";
    for (int e = 0; e < 4; ++e)
        s.SlabEdges.push_back({QString(QLatin1Char(kinds[e])), 0, 0,
                               {p[e].first, p[e].second, 0, p[(e + 1) % 4].first, p[(e + 1) % 4].second}});
    return s;
}

void writeFloor(int16_t f)
{
    std::vector<qrt95::ColumnRec> cols;
    for (int j = 0; j <= kRows; j += 2)
        for (int i = 0; i <= kCols; i += 2)
            cols.push_back(benchjob::boxColumn(QStringLiteral("C1"), float(i * kSpanX), float(j * kSpanY), 300, 300));
    qrt95::TogoClum_Write(qrt95::JobFilePath(qrt95::ClmTogoFileName(f)), cols, qrt95::MayRewrite::Yes);

    std::vector<qrt95::BeamRec> beams;
    for (int j = 0; j <= kRows; ++j)
        for (int i = 0; i < kCols; ++i) {
            qrt95::BeamRec b;
            b.BemName = QStringLiteral("G1");
            b.BemHaba = int16_t(kBeam);
            const float x1 = i * kSpanX, x2 = x1 + kSpanX, y = j * kSpanY;
            b.Sin = {x1, y, 0, x2, y};
            b.A = {x1, y - kBeam / 2, 0, x2, y - kBeam / 2};
            b.B = {x1, y + kBeam / 2, 0, x2, y + kBeam / 2};
            beams.push_back(b);
        }
    qrt95::BeamFile_Write(f, beams, qrt95::MayRewrite::Yes);

    std::vector<qrt95::SlabRec> slabs;
    for (int j = 0; j < kRows; ++j)
        for (int i = 0; i < kCols; ++i)
            slabs.push_back(slab(i, j));
    qrt95::SlabFile_Write(f, slabs, qrt95::MayRewrite::Yes);

    // the beam calculation's sheet that takes the joint deductions
    QVector<qrt95::SheetRow> rows(200);
    for (qrt95::SheetRow& r : rows) {
        r.C_MeiSyo = QStringLiteral("G1");
        r.C_KataSiki = QStringLiteral("6.00*0.60");
        r.C_KataTi = vb::Currency::fromDouble(3.6);
        r.C_KataKasyo = 1;
    }
    qrt95::SheetFile_Write(qrt95::JobFilePath(qrt95::SheetFile_Name(qrt95::BEAM, int16_t(f - 1), false)), rows);
    if (f <= 5)
        qrt95::SheetFile_Write(qrt95::JobFilePath(qrt95::SheetFile_Name(qrt95::KBEM, int16_t(f - 1), false)), rows);
}

class BigJob {
public:
    BigJob()
    {
        benchjob::setUpCalcJob(drive_.path(), 22, kFloors - 1);   // a re-run: no progress written
        qrt95::JobSettings& s = qrt95::jobSettings();
        s.Syoki_L2 = QStringLiteral("40");
        std::vector<qrt95::SlbListRec> marks;
        for (int k = 1; k <= kMarks; ++k) {
            qrt95::SlbListRec m;
            m.SlbName = QStringLiteral("S%1").arg(k);
            m.SlbAtu = QString::number(140 + 10 * k);
            m.SlbType = QStringLiteral("A/B形配筋");
            m.SlbKei.fill(QStringLiteral("10"));
            m.SlbKan.fill(QStringLiteral("200"));
            marks.push_back(m);
        }
        qrt95::SlbListFile_Write(marks, qrt95::ListKept<qrt95::SlbListRec>::afresh());
        for (int16_t f = 1; f <= kFloors; ++f) {
            s.KaiName(f) = QString::number(f);
            s.KaiL2(f) = QStringLiteral("40");
            writeFloor(f);
        }
    }
    QString folder() const { return drive_.path() + QStringLiteral("/D/data/d8e_001_bench"); }

private:
    benchjob::BenchDrive drive_;
};

// Reading every floor's input (with the automatic beam sheets) and writing its files from its
// calculated slabs (computed once beforehand): what the calculation cannot do without.
double readAndWrite(const std::vector<calc::CalcFloorResult>& floors, benchmark::State& state)
{
    QElapsedTimer t;
    t.start();
    for (int16_t f = 1; f <= kFloors; ++f) {
        const qrt95::SlbListRead list = qrt95::SlbList_Read();
        const calc::SlabFloor floor = calc::SlabFloor_Read(f);
        benchmark::DoNotOptimize(floor.slabs.size() + list.marks.size());
        // the automatic sheets the working copies are rebuilt from
        for (int16_t kind : {qrt95::BEAM, qrt95::KBEM})
            if (kind == qrt95::BEAM || f <= 5)
                benchmark::DoNotOptimize(
                    qrt95::SheetFile_ReadPath(qrt95::JobFilePath(qrt95::SheetFile_Name(kind, int16_t(f - 1), false)), kind));
        if (calc::CalcOutput_Write(floors[size_t(f - 1)].output, calc::SlabCalc_Title()))
            state.SkipWithError("a floor's files could not be written");
    }
    return double(t.nsecsElapsed()) / 1e9;
}

// The whole run and the reading and writing alone, in turns, one after the other first on
// alternate iterations: the disk's time swings with the machine's load and only ever adds, so the
// ratio is that of the quickest of each.
void BM_SlabCalculation(benchmark::State& state)
{
    BigJob job;
    std::vector<calc::CalcFloorResult> floors;
    std::vector<calc::SlabFloor> read;
    const qrt95::SlbListRead list = qrt95::SlbList_Read();
    for (int16_t f = 1; f <= kFloors; ++f) {
        read.push_back(calc::SlabFloor_Read(f));
        floors.push_back(calc::SlabFloor_Calc(read.back(), list.marks, qrt95::jobSettings()));
    }
    std::vector<double> runCpu, rawCpu;
    auto wholeRun = [&] {
        return benchjob::timedWholeRun(state, "slab", kFloors,
                                       [] { return calc::CalcRun(calc::SlabCalculation(), {}, 150); }, &runCpu);
    };
    // The calculation alone, of floors read before.
    auto calcOnly = [&] {
        QElapsedTimer t;
        t.start();
        for (const calc::SlabFloor& f : read)
            benchmark::DoNotOptimize(calc::SlabFloor_Calc(f, list.marks, qrt95::jobSettings()));
        return double(t.nsecsElapsed()) / 1e9;
    };
    const benchjob::RawWork raw = benchjob::RawWork::of(wholeRun);
    std::vector<double> whole, io, own, raws;
    for (auto _ : state) {
        own.push_back(calcOnly());
        benchjob::alternatingTurns(whole, wholeRun, [&] { io.push_back(readAndWrite(floors, state)); });
        raws.push_back(benchjob::rawTurn(state, raw, &rawCpu));
    }
    benchjob::turnCounters(state, whole, io);
    benchjob::rawCounters(state, whole, raws, runCpu, rawCpu);
    state.counters["calc_s"] = benchjob::minOf(own);
    benchjob::labelWithFilesHash(state, job.folder());
}
BENCHMARK(BM_SlabCalculation)->Unit(benchmark::kMillisecond)->Iterations(7);

} // namespace
