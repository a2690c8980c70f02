// The foundation calculation of a big job (5 foundation floors of 399 footings, 512 strip
// footings and 60 ground beams each, with bars, the 399 columns of floor 1 on the footings with
// their column bases) against the time to only read its input files and
// write its sheet files. The strip footings fill every span along x and the first spans along y;
// the ground beams run from column face to column face along y on grid lines 10, 14 and 18 (every
// span) and the first six spans of line 20, their ends over the footings. Beside it the same job
// at a quarter of the size (99 footings on an 11 x 9 grid, 128 strip footings, 15 ground beams on
// lines 5 and 7): a cost that grows no faster than the job takes about four times as long on the
// whole one. Counters: the quickest whole run and read-and-write part of the iterations, their
// ratio, and the medians.
#include "calc/kisocalc/kiso_calculation.h"

#include "bench_calc_job.h"
#include "bench_ground_beams.h"
#include "platform/core/vbpath.h"
#include "shared/model/jobfiles/beam_file.h"
#include "shared/model/jobfiles/beam_list_file.h"
#include "shared/model/jobfiles/column_files.h"
#include "shared/model/jobfiles/foundation_files.h"
#include "shared/model/jobfiles/job_files.h"
#include "shared/model/jobfiles/job_settings.h"
#include "shared/model/jobfiles/list_files.h"
#include "shared/model/sheets/sheet_kinds.h"
#include "shared/model/state/job_context.h"

#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

namespace {

constexpr int kFloors = 5;
constexpr int kBeamMarks = 4;
constexpr float kSpan = 6000;

// The size of a floor: footings on a cols x rows grid of 6 m, strip footings, ground beams on the
// grid lines along y.
struct JobSize {
    int cols, rows, strips, groundBeams;
    std::vector<int> beamLines;
};
const JobSize kWhole{21, 19, 512, 60, {10, 14, 18, 20}};
const JobSize kQuarter{11, 9, 128, 15, {5, 7, 9, 10}};

std::vector<qrt95::LineArc> box(float x1, float y1, float x2, float y2)
{
    return {{x1, y1, 0, x2, y1}, {x2, y1, 0, x2, y2}, {x2, y2, 0, x1, y2}, {x1, y2, 0, x1, y1}};
}

QString key(int f, const char* rest) { return QStringLiteral("%1").arg(f, 2, 10, QLatin1Char('0')) + QLatin1String(rest); }

void writeFloor(int f, const JobSize& z)
{
    const int cols = z.cols, rows = z.rows, most = z.strips, groundBeams = z.groundBeams;
    std::vector<qrt95::ColumnRec> columns;
    std::vector<qrt95::KisoRec> footings;
    for (int j = 0; j < rows; ++j)
        for (int i = 0; i < cols; ++i) {
            const float x = 10000 + i * kSpan, y = 10000 + j * kSpan;
            qrt95::ColumnRec c;
            c.Name = QStringLiteral("C1");
            c.X = x;
            c.Y = y;
            c.Edges = box(x - 300, y - 300, x + 300, y + 300);
            columns.push_back(c);
            qrt95::KisoRec k;
            k.DksName = (i + j) % 2 ? QStringLiteral("F2") : QStringLiteral("F1");
            k.DksX = x;
            k.DksY = y;
            k.DksArea = 5.76f;
            k.DksEdge = box(x - 1200, y - 1200, x + 1200, y + 1200);
            footings.push_back(k);
        }
    qrt95::TogoClum_Write(qrt95::JobFilePath(qrt95::ClmTogoFileName(f)), columns, qrt95::MayRewrite::Yes);
    // the column mark: the columns of floor 1 get their column bases on the footings, those
    // above stand on the columns below
    benchjob::writeColumnMarkC1(f);
    qrt95::KisoFile_Write(f, footings, qrt95::MayRewrite::Yes);
    std::vector<qrt95::CfKisoRec> strips;
    for (int j = 0; j < rows && int(strips.size()) < most; ++j)
        for (int i = 0; i + 1 < cols && int(strips.size()) < most; ++i) {
            const float x1 = 10000 + i * kSpan + 1200, x2 = 10000 + (i + 1) * kSpan - 1200, y = 10000 + j * kSpan;
            qrt95::CfKisoRec s;
            s.CftName = QStringLiteral("S%1").arg(strips.size() % 8 + 1);
            s.CftWidth = 1000;
            s.CftSplit1 = s.CftSplit2 = 500;
            s.CftAxis = {x1, y, 0, x2, y};
            s.CftS1 = {x1, y + 500, 0, x2, y + 500};
            s.CftS2 = {x1, y - 500, 0, x2, y - 500};
            strips.push_back(s);
        }
    for (int i = 0; i < cols && int(strips.size()) < most; ++i)
        for (int j = 0; j + 1 < rows && int(strips.size()) < most; ++j) {
            const float y1 = 10000 + j * kSpan + 1200, y2 = 10000 + (j + 1) * kSpan - 1200, x = 10000 + i * kSpan;
            qrt95::CfKisoRec s;
            s.CftName = QStringLiteral("S%1").arg(strips.size() % 8 + 1);
            s.CftWidth = 1000;
            s.CftSplit1 = s.CftSplit2 = 500;
            s.CftAxis = {x, y1, 0, x, y2};
            s.CftS1 = {x - 500, y1, 0, x - 500, y2};
            s.CftS2 = {x + 500, y1, 0, x + 500, y2};
            strips.push_back(s);
        }
    qrt95::CfKisoFile_Write(f, strips, qrt95::MayRewrite::Yes);
    std::vector<qrt95::BeamRec> beams;
    for (const int i : z.beamLines)
        for (int j = 0; j + 1 < rows && int(beams.size()) < groundBeams; ++j) {
            const float x = 10000 + i * kSpan, y1 = 10000 + j * kSpan + 300, y2 = 10000 + (j + 1) * kSpan - 300;
            beams.push_back(benchjob::groundBeam(QStringLiteral("FG%1").arg((i + j) % kBeamMarks + 1), x, y1, x, y2));
        }
    qrt95::BeamFile_Write(f, beams, qrt95::MayRewrite::Yes);
    std::vector<qrt95::BeamMarkRecord> marks;
    for (int m = 1; m <= kBeamMarks; ++m)
        marks.push_back(benchjob::groundBeamMark(QStringLiteral("FG%1").arg(m)));
    qrt95::BemList_Write(f, marks, qrt95::ListKept<qrt95::BeamMarkRecord>::afresh());
}

void writeLists()
{
    std::vector<qrt95::DksListRec> footings;
    std::vector<qrt95::CftListRec> strips;
    for (int f = 1; f <= kFloors; ++f) {
        for (const char* name : {"+F1*C1", "+F2*C1"}) {
        qrt95::DksListRec m;
        m.MarkName() = key(f, name);
        m.v(qrt95::DKSkb) = QStringLiteral("900");
        m.v(qrt95::DKSnr) = QStringLiteral("200");
        m.v(qrt95::DKSbs) = QStringLiteral("500");
        m.v(qrt95::DKSsc) = QStringLiteral("50");
        m.v(qrt95::DKSgr) = QStringLiteral("100");
        m.v(qrt95::DKSVhon) = m.v(qrt95::DKSHhon) = QStringLiteral("12");
        m.v(qrt95::DKSVkei) = m.v(qrt95::DKSHkei) = QStringLiteral("16");
        footings.push_back(m);
        }
        for (int s = 1; s <= 8; ++s) {
            using enum qrt95::CftItem;
            qrt95::CftListRec c;
            c.item(1) = key(f, "*S") + QString::number(s);
            const std::pair<qrt95::CftItem, const char*> items[] = {
                {CFTHb, "300"},     {CFTnr, "200"},    {CFTbs, "300"},    {CFTsc, "50"},      {CFTgr, "150"},
                {CFTEdgKei, "13"},  {CFTtankei, "13"}, {CFTtanKan, "200"}, {CFTtyoHon, "3"}, {CFTtyoKei, "13"},
                {CFTHakKei, "0"}};
            for (const auto& [k, v] : items)
                c.item(k) = QString::fromLatin1(v);
            strips.push_back(c);
        }
    }
    if (!qrt95::DksListFile_Write(footings, qrt95::ListKept<qrt95::DksListRec>::afresh()).ok())
        qWarning("footing list not written");
    if (!qrt95::CftListFile_Write(strips, qrt95::ListKept<qrt95::CftListRec>::afresh()).ok())
        qWarning("strip list not written");
}

class BigJob {
public:
    explicit BigJob(const JobSize& size)
    {
        benchjob::setUpCalcJob(drive_.path(), 19, kFloors);   // a re-run: no progress written
        qrt95::JobSettings& s = qrt95::jobSettings();
        for (int f = 1; f <= kFloors + 1; ++f) {
            s.KaiName(f) = QString::number(f);
            s.KaiHeight(f) = QStringLiteral("3500");
            s.KaiL2(f) = QStringLiteral("40");
        }
        s.KBemSuteHaba = QStringLiteral("100");
        s.Syoki_L1 = QStringLiteral("40");
        s.Syoki_L2 = QStringLiteral("35");
        s.Syoki_L3 = QStringLiteral("20");
        for (int f = 1; f <= kFloors; ++f) {
            s.KisoSyoki(f) = QStringLiteral("300");
            writeFloor(f, size);
        }
        writeLists();
    }
    QString folder() const { return drive_.path() + QStringLiteral("/D/data/d8e_001_bench"); }

private:
    benchjob::BenchDrive drive_;
};

bool groundBeamRows(const calc::CalcFloorOutput& out)
{
    return std::any_of(out.sheets.begin(), out.sheets.end(),
                       [](const calc::CalcSheetOut& s) { return s.kind == qrt95::KBEM && !s.rows.isEmpty(); });
}

// Reading every floor's records and lists and writing its files from its output (computed once
// beforehand): what the calculation cannot do without.
double readAndWrite(const QVector<calc::CalcFloorOutput>& outputs, benchmark::State& state)
{
    QElapsedTimer t;
    t.start();
    const calc::KisoLists lists = calc::KisoLists_Read();
    benchmark::DoNotOptimize(lists);
    for (int f = 1; f <= kFloors; ++f) {
        const calc::KisoFloor floor = calc::KisoFloor_Read(int16_t(f));
        benchmark::DoNotOptimize(floor);
        if (calc::CalcOutput_Write(outputs[f - 1], calc::KisoCalc_Title()))
            state.SkipWithError("a floor's files could not be written");
    }
    return double(t.nsecsElapsed()) / 1e9;
}

// The whole run and the reading and writing alone, in turns, one after the other first on
// alternate iterations. The disk's time (every file is synced) swings with the machine's load and
// only ever adds: the ratio is that of the quickest whole run to the quickest reading and writing;
// the medians are given beside them.
void BM_FoundationCalculation(benchmark::State& state)
{
    BigJob job(state.range(0) == 4 ? kWhole : kQuarter);
    QVector<calc::CalcFloorOutput> outputs;
    const calc::KisoLists lists = calc::KisoLists_Read();
    for (int f = 1; f <= kFloors; ++f)
        outputs << calc::KisoFloor_Calc(calc::KisoFloor_Read(int16_t(f)), lists, qrt95::jobSettings()).output;
    for (const calc::CalcFloorOutput& out : outputs)
        if (!groundBeamRows(out))
            state.SkipWithError("a floor's ground-beam sheet has no rows");
    std::vector<double> runCpu, rawCpu;
    auto wholeRun = [&] {
        return benchjob::timedWholeRun(state, "foundation", kFloors,
                                       [] { return calc::CalcRun(calc::KisoCalculation(), {}, 150); }, &runCpu);
    };
    std::vector<calc::KisoFloor> floors;
    for (int f = 1; f <= kFloors; ++f)
        floors.push_back(calc::KisoFloor_Read(int16_t(f)));
    // The calculation alone, of floors read before.
    auto calcOnly = [&] {
        QElapsedTimer t;
        t.start();
        for (const calc::KisoFloor& f : floors)
            benchmark::DoNotOptimize(calc::KisoFloor_Calc(f, lists, qrt95::jobSettings()));
        return double(t.nsecsElapsed()) / 1e9;
    };
    const benchjob::RawWork raw = benchjob::RawWork::of(wholeRun);
    std::vector<double> whole, io, own, raws;
    for (auto _ : state) {
        own.push_back(calcOnly());
        benchjob::alternatingTurns(whole, wholeRun, [&] { io.push_back(readAndWrite(outputs, state)); });
        raws.push_back(benchjob::rawTurn(state, raw, &rawCpu));
    }
    benchjob::turnCounters(state, whole, io);
    benchjob::rawCounters(state, whole, raws, runCpu, rawCpu);
    state.counters["calc_s"] = benchjob::minOf(own);
    benchjob::labelWithFilesHash(state, job.folder());
}
// Argument: the size in quarters of the whole floor (1 or 4).
BENCHMARK(BM_FoundationCalculation)->Unit(benchmark::kMillisecond)->Iterations(9)->Arg(1)->Arg(4);

} // namespace
