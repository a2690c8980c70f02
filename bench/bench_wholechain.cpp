// The whole chain of calculations (foundations, columns, beams, slabs, walls, stairs) of a big
// job of 25 floors against the time to only read the input of each floor and write its files.
// The reading is what each calculation's floor function reads before it reports the floor
// loaded; the writing is its floor output written again. Counters: the whole chain and the
// read-and-write part per iteration, and their ratio.
#include "calc/beamcalc/beam_run.h"
#include "calc/colcalc/column_run.h"
#include "calc/kisocalc/kiso_calculation.h"
#include "calc/slabcalc/slab_calculation.h"
#include "calc/staircalc/stair_calculation.h"
#include "calc/wallcalc/wall_calculation.h"

#include "bench_calc_job.h"
#include "platform/core/vbpath.h"
#include "shared/model/jobfiles/area_files.h"
#include "shared/model/jobfiles/beam_file.h"
#include "shared/model/jobfiles/beam_list_file.h"
#include "shared/model/jobfiles/column_files.h"
#include "shared/model/jobfiles/column_list_file.h"
#include "shared/model/jobfiles/foundation_files.h"
#include "shared/model/jobfiles/job_files.h"
#include "shared/model/jobfiles/list_files.h"
#include "shared/model/jobfiles/slab_file.h"
#include "shared/model/jobfiles/slab_list_file.h"
#include "shared/model/jobfiles/stair_list_file.h"
#include "shared/model/jobfiles/wall_file.h"
#include "shared/model/jobfiles/wall_list_file.h"
#include "shared/model/rebar/wall_list_keys.h"
#include "shared/model/sheets/sheet_file.h"
#include "shared/model/sheets/sheet_kinds.h"
#include "shared/model/state/work_step.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cmath>
#include <map>

namespace {

// Builds a large job, runs the chain of calculations on it and sets their time against the file
// work they cannot avoid. BigJob writes the settings, the files of each floor and the shared
// lists, whose names must match the marks used on the plans. One run before the loop fills the
// files that later steps read, and sample sheets are checked for rows. Each pass then times the
// chain, readAndWrite() and a turn of the recorded raw file work, one after the other on the same
// job. Times are kept by step code and become counters after the loop.
constexpr int kFloors = 25;              // floor indexes 1 .. 25, the last the roof
constexpr int kCols = 32, kRows = 16;    // 512 columns on a 6 m grid
// Half sizes, because members are placed by their centres: columns are 600 × 600 and beams 300
// wide. The beam width stands again as text in beamMark(), so the two change together.
constexpr float kSpan = 6000, kHalfColumn = 300, kHalfBeam = 150;

using qrt95::LineArc;

// Marks are shared four ways over the grid so that no type has more places than a sheet holds.
constexpr int kMarks = 4;
// The numbers run from 1 to 4 and repeat along the grid: i = 3, j = 2 gives 5 % 4 + 1 = 2, so stem
// G becomes G2. Calling it with j = 0 for i = 0 to 3 yields each mark once, which is how the lists
// are filled.
QString markOf(const QString& stem, int i, int j) { return stem + QString::number((i + j) % kMarks + 1); }

std::vector<LineArc> box(float x1, float y1, float x2, float y2)
{
    // The edges run bottom, right, top, left, each starting where the one before ends. stair()
    // picks its entrance and top by this order.
    return {{x1, y1, 0, x2, y1}, {x2, y1, 0, x2, y2}, {x2, y2, 0, x1, y2}, {x1, y2, 0, x1, y1}};
}

// A straight member of the width from (x1, y1) to (x2, y2): its centre line and both sides.
struct Member {
    LineArc axis, side1, side2;
};
Member member(float x1, float y1, float x2, float y2, float width)
{
    // The sides are the axis moved by half the width along its unit normal. From (300, 0) to
    // (5700, 0) with width 300, len is 5400, nx is 0 and ny is 150, so side1 lies at y = 150 and
    // side2 at y = -150. The two end points must differ, as len is a divisor.
    const float len = std::hypot(x2 - x1, y2 - y1);
    const float nx = -(y2 - y1) / len * width / 2, ny = (x2 - x1) / len * width / 2;
    return {{x1, y1, 0, x2, y2}, {x1 + nx, y1 + ny, 0, x2 + nx, y2 + ny}, {x1 - nx, y1 - ny, 0, x2 - nx, y2 - ny}};
}

// The beams of a floor along every grid line between the column faces.
std::vector<qrt95::BeamRec> gridBeams(const QString& stem)
{
    std::vector<qrt95::BeamRec> beams;
    // One counter runs through both loops below, so marks follow the order in which beams are
    // added, not their place on the grid. The 976 beams thus give each of the four marks 244
    // places.
    int k = 0;
    auto add = [&](float x1, float y1, float x2, float y2) {
        const QString name = markOf(stem, k++, 0);
        const Member m = member(x1, y1, x2, y2, 2 * kHalfBeam);
        qrt95::BeamRec b;
        b.BemName = name;
        b.BemHaba = int16_t(2 * kHalfBeam);
        b.Sin = m.axis;
        b.A = m.side1;
        b.B = m.side2;
        beams.push_back(b);
    };
    // Beams stop at the column faces: the first runs from x = 300 to x = 5700. This direction
    // gives 31 × 16 = 496 beams, the other 32 × 15 = 480.
    for (int j = 0; j < kRows; ++j)
        for (int i = 0; i + 1 < kCols; ++i)
            add(i * kSpan + kHalfColumn, j * kSpan, (i + 1) * kSpan - kHalfColumn, j * kSpan);
    for (int i = 0; i < kCols; ++i)
        for (int j = 0; j + 1 < kRows; ++j)
            add(i * kSpan, j * kSpan + kHalfColumn, i * kSpan, (j + 1) * kSpan - kHalfColumn);
    return beams;
}

qrt95::BeamMarkRecord beamMark(const QString& name, bool ground)
{
    qrt95::BeamMarkRecord g;
    g.MarkName = name;
    g.PlanWidth = QStringLiteral("300");
    g.DanmenType = QStringLiteral("全断");
    g.Lwide = g.Mwide = g.Rwide = QStringLiteral("300");
    g.Lheigt = g.Mheigt = g.Rheigt = ground ? QStringLiteral("1500") : QStringLiteral("600");
    g.UpLhon = g.UpMhon = g.UpRhon = g.DnLhon = g.DnMhon = g.DnRhon = QStringLiteral("3");
    g.UpLkei = g.UpMkei = g.UpRkei = g.DnLkei = g.DnMkei = g.DnRkei = QStringLiteral("22");
    // Ground marks alone get these two values; for the others the fields stay as the record was
    // constructed.
    if (ground) {
        g.StCon = QStringLiteral("50");
        g.Guri = QStringLiteral("75");
    }
    return g;
}

// The slabs of every bay, resting on the beams; on the ground floor slabs on grade.
std::vector<qrt95::SlabRec> baySlabs(const QString& stem)
{
    // One slab to a bay, 31 × 15 = 465, with its position point in the middle of the bay.
    std::vector<qrt95::SlabRec> slabs;
    for (int j = 0; j + 1 < kRows; ++j)
        for (int i = 0; i + 1 < kCols; ++i) {
            qrt95::SlabRec s;
            s.SlabName = markOf(stem, i, j);
            s.SlabPosX = (i + 0.5f) * kSpan;
            s.SlabPosY = (j + 0.5f) * kSpan;
            // The outline follows the beam faces, not the grid lines: the first bay reaches from
            // 150 to 5850 in x and in y.
            for (const LineArc& e : box(i * kSpan + kHalfBeam, j * kSpan + kHalfBeam, (i + 1) * kSpan - kHalfBeam,
                                        (j + 1) * kSpan - kHalfBeam))
                s.SlabEdges.push_back({QStringLiteral("A"), 0, 0, e});
            slabs.push_back(s);
        }
    return slabs;
}

// The walls under the beams of the first grid line, both ends on columns.
std::vector<qrt95::WallRec> frontWalls()
{
    std::vector<qrt95::WallRec> walls;
    for (int i = 0; i + 1 < kCols; ++i) {
        // The width 150 must equal WallAtu below and the thickness from which BigJob builds the
        // wall list keys.
        const Member m = member(i * kSpan + kHalfColumn, 0, (i + 1) * kSpan - kHalfColumn, 0, 150);
        qrt95::WallRec w;
        w.WallAtu = 150;
        w.Sin = m.axis;
        w.L1 = m.side1;
        w.L2 = m.side2;
        // Both ends name C1 because writeFloor() gives every column that name.
        w.WallJointS = w.WallJointE = QStringLiteral("C1");
        walls.push_back(w);
    }
    return walls;
}

// A straight stair outside the grid: entrance along the bottom, top along the top.
qrt95::AreaRec stair(const QString& name)
{
    qrt95::AreaRec a;
    a.AreaKind = qrt95::kAreaStairs;
    a.AreaName = name;
    // Negative x keeps the stair clear of the grid, whose outermost footing edge is at x = -900.
    a.AreaHen = box(-4000, 1000, -2800, 4000);
    a.AreaX = -3400;
    a.AreaY = 2500;
    // Edge 0 of box() is the bottom and edge 2 the top. The top runs from right to left, and Line2
    // takes over that direction.
    const LineArc e = a.AreaHen[0], t = a.AreaHen[2];
    a.Height = 1750;
    a.Spacing = 11;
    a.Line1X1 = e.x1, a.Line1Y1 = e.y1, a.Line1X2 = e.x2, a.Line1Y2 = e.y2;
    a.Line2X1 = t.x1, a.Line2Y1 = t.y1, a.Line2X2 = t.x2, a.Line2Y2 = t.y2;
    return a;
}

qrt95::KdnListRec stairMark(const QString& name)
{
    qrt95::KdnListRec r;
    r.KdnName = name;
    r.KdnSyaAT = QStringLiteral("150");
    r.KdnDanHon = QStringLiteral("3");
    r.KdnDanKei = QStringLiteral("13");
    r.KdnInaZumaKei = QStringLiteral("10");
    r.KdnInaZumaKan = QStringLiteral("200");
    r.KdnDanDneKei = QStringLiteral("13");
    r.KdnSyaTyoUpKei = QStringLiteral("13");
    r.KdnSyaTyoUpKan = QStringLiteral("200");
    r.KdnSyaTyoDnKei = QStringLiteral("16");
    r.KdnSyaTyoDnKan = QStringLiteral("200");
    return r;
}

void writeFloor(int16_t f)
{
    // What a floor gets depends on its index: columns, beams and slabs go to every floor, footings
    // to floor 1 alone, and walls and a stair to the floors below the last.
    std::vector<qrt95::ColumnRec> columns;
    std::vector<qrt95::KisoRec> footings;
    for (int j = 0; j < kRows; ++j)
        for (int i = 0; i < kCols; ++i) {
            const float x = i * kSpan, y = j * kSpan;
            qrt95::ColumnRec c;
            c.Name = QStringLiteral("C1");
            c.X = x;
            c.Y = y;
            c.Edges = box(x - kHalfColumn, y - kHalfColumn, x + kHalfColumn, y + kHalfColumn);
            columns.push_back(c);
            qrt95::KisoRec k;
            k.DksName = markOf(QStringLiteral("F"), i, j);
            k.DksX = x;
            k.DksY = y;
            // The area belongs to the outline on the next line: 900 to each side makes 1.8 m × 1.8
            // m = 3.24 m².
            k.DksArea = 3.24f;
            k.DksEdge = box(x - 900, y - 900, x + 900, y + 900);
            // Footings are kept in grid order up to the count the file takes, while the columns go
            // on to all 512.
            if (footings.size() < size_t(qrt95::kMaxFootingsWritten))
                footings.push_back(k);
        }
    qrt95::TogoClum_Write(qrt95::JobFilePath(qrt95::ClmTogoFileName(f)), columns, qrt95::MayRewrite::Yes);
    benchjob::writeColumnMarkC1(f);

    // Floor 1 uses its own stems, FG, DS and KD, so its members find different list records from
    // those of the upper floors, which use G, S and K.
    const bool ground = f == 1;
    const QString beamStem = ground ? QStringLiteral("FG") : QStringLiteral("G");
    qrt95::BeamFile_Write(f, gridBeams(beamStem), qrt95::MayRewrite::Yes);
    std::vector<qrt95::BeamMarkRecord> marks;
    // With j = 0 this gives exactly the four names that gridBeams() cycles through, so no beam is
    // left without a mark record.
    for (int m = 0; m < kMarks; ++m)
        marks.push_back(beamMark(markOf(beamStem, m, 0), ground));
    qrt95::BemList_Write(f, marks, qrt95::ListKept<qrt95::BeamMarkRecord>::afresh());
    qrt95::SlabFile_Write(f, baySlabs(ground ? QStringLiteral("DS") : QStringLiteral("S")), qrt95::MayRewrite::Yes);
    if (f < kFloors) {
        qrt95::WallFile_Write(f, frontWalls(), qrt95::MayRewrite::Yes);
        qrt95::AllAreaFile_Write(f, {stair(ground ? QStringLiteral("KD1") : QStringLiteral("K1"))}, qrt95::MayRewrite::Yes);
    }
    if (ground)
        qrt95::KisoFile_Write(f, footings, qrt95::MayRewrite::Yes);
}

class BigJob {
public:
    BigJob()
    {
        benchjob::setUpCalcJob(drive_.path(), 0, kFloors - 1);
        qrt95::JobSettings& s = qrt95::jobSettings();
        s.KataSasihiki = QStringLiteral("2");
        s.KBemSuteHaba = QStringLiteral("100");
        s.Syoki_L2 = QStringLiteral("40");
        std::vector<qrt95::WallListRecord> walls;
        for (int16_t f = 1; f <= kFloors; ++f) {
            s.KaiName(f) = QString::number(f);
            s.KaiHeight(f) = QStringLiteral("3500");
            s.KaiL1(f) = QStringLiteral("40");
            s.KaiL2(f) = QStringLiteral("35");
            writeFloor(f);
            qrt95::WallListRecord w;
            QString key2;
            // The key is made from the floor, the thickness 150 of frontWalls() and an empty text;
            // the second key is not used here.
            qrt95::WallName_SortKeys(f, 150, QString(), w.Key, key2);
            w.Haikin = QStringLiteral("1");
            w.VKei = w.HKei = QStringLiteral("13");
            w.VKan = w.HKan = QStringLiteral("200");
            walls.push_back(w);
        }
        qrt95::WallList_Write(walls, qrt95::ListKept<qrt95::WallListRecord>::afresh());
        std::vector<qrt95::DksListRec> footings;
        std::vector<qrt95::SlbListRec> slabs;
        for (int m = 0; m < kMarks; ++m) {
            qrt95::DksListRec fm;
            // The name joins a floor number, the footing mark and the column standing on it; m = 0
            // gives 01+F1*C1. The four records cover the marks writeFloor() puts on the plan.
            fm.MarkName() = QStringLiteral("01+") + markOf(QStringLiteral("F"), m, 0) + QStringLiteral("*C1");
            fm.v(qrt95::DKSkb) = QStringLiteral("600");
            fm.v(qrt95::DKSnr) = QStringLiteral("200");
            fm.v(qrt95::DKSVhon) = fm.v(qrt95::DKSHhon) = QStringLiteral("10");
            fm.v(qrt95::DKSVkei) = fm.v(qrt95::DKSHkei) = QStringLiteral("16");
            footings.push_back(fm);
            qrt95::SlbListRec sm;
            sm.SlbName = markOf(QStringLiteral("S"), m, 0);
            // Thicknesses rise with the mark: 150, 160, 170 and 180 for S1 to S4.
            sm.SlbAtu = QString::number(150 + 10 * m);
            sm.SlbType = QStringLiteral("A/B形配筋");
            sm.SlbKei.fill(QStringLiteral("10"));
            sm.SlbKan.fill(QStringLiteral("200"));
            slabs.push_back(sm);
            // The record just stored is used again, so DS1 keeps the thickness, type and bars of
            // S1 and differs by its name and item 5. The upper floors' record must therefore be
            // pushed first.
            sm.SlbName = markOf(QStringLiteral("DS"), m, 0);
            sm.item(5) = QStringLiteral("Sc50");
            slabs.push_back(sm);
        }
        qrt95::DksListFile_Write(footings, qrt95::ListKept<qrt95::DksListRec>::afresh()).ok();
        qrt95::SlbListFile_Write(slabs, qrt95::ListKept<qrt95::SlbListRec>::afresh());
        // These are the two names writeFloor() gives its stairs: KD1 on floor 1, K1 on floors 2 to
        // 24.
        qrt95::KdnList_Write({stairMark(QStringLiteral("K1")), stairMark(QStringLiteral("KD1"))}, qrt95::ListKept<qrt95::KdnListRec>::afresh());
    }
    QString folder() const { return drive_.path() + QStringLiteral("/D/data/d8e_001_bench"); }

private:
    // As a member it is constructed before the constructor's body runs, so its path is ready for
    // setUpCalcJob().
    benchjob::BenchDrive drive_;
};

// The calculation of a step of the chain, as its window makes it (without the painters).
calc::Calculation chainCalculation(qrt95::WorkStep step)
{
    using W = qrt95::WorkStep;
    // Each call makes a new calculation, so nothing held in the object passes from one run to the
    // next. A step outside the six listed gives an empty one.
    switch (step) {
    case W::FoundationCalc: return calc::KisoCalculation();
    case W::ColumnCalc: return calc::ColumnCalculation();
    case W::BeamCalc: return calc::BeamCalculation();
    case W::SlabCalc: return calc::SlabCalculation();
    case W::WallCalc: return calc::WallCalculation();
    case W::StairCalc: return calc::StairCalculation();
    default: return {};
    }
}

std::vector<qrt95::WorkStep> wholeChain()
{
    // The order is asked from the program's own chain rules instead of being listed here, so the
    // benchmark follows them if they change.
    return qrt95::calcChainSteps(qrt95::calcChainFirst(int(qrt95::WorkStep::AllCalc)), 0);
}

// The whole chain as the windows run it, each calculation after the one before; the seconds of
// each step added to `seconds` by its step code.
bool runChain(std::string& why, std::map<int, double>* seconds = nullptr)
{
    // Steps run in chain order because a later one reads files an earlier one wrote. The first
    // that does not complete ends the run, with its title and text in `why`.
    for (qrt95::WorkStep step : wholeChain()) {
        QElapsedTimer t;
        t.start();
        const calc::CalcRunResult r = calc::CalcRun(chainCalculation(step), {}, 150);
        // Added, not assigned, so a map passed to several runs would hold their sum. The time of a
        // step that fails is counted too.
        if (seconds)
            (*seconds)[int(step)] += double(t.nsecsElapsed()) / 1e9;
        if (!r.completed) {
            why = r.failure.title.toStdString() + ": " + r.failure.text.toStdString();
            return false;
        }
    }
    return true;
}

// The raw file work of each step of the chain, by its step code, traced on one run of the chain.
std::map<int, benchjob::RawWork> chainRawWork()
{
    std::map<int, benchjob::RawWork> out;
    // Every step really runs again here, and its result is ignored; the caller has already seen
    // the whole chain complete.
    for (qrt95::WorkStep step : wholeChain())
        out[int(step)] = benchjob::RawWork::of([&] { calc::CalcRun(chainCalculation(step), {}, 150); });
    return out;
}

// Every floor of every calculation read as it reads it (until it reports the floor loaded) and
// its output written: what the chain cannot do without.
double readAndWrite(std::map<int, double>& perStep)
{
    double io = 0;
    for (qrt95::WorkStep step : wholeChain()) {
        // `io` runs on over all steps, so the share of one step is the growth since this point.
        const double before = io;
        QElapsedTimer t;
        t.start();
        const calc::Calculation c = chainCalculation(step);
        io += double(t.nsecsElapsed()) / 1e9;
        for (int16_t f = c.firstFloor; f <= c.lastFloor; ++f) {
            // Set back for each floor; if a floor never reports itself loaded, its reading counts
            // as zero.
            double read = 0;
            calc::CalcProgress progress;
            t.start();
            // floor() goes on calculating after this call, but just the time up to it is kept. If
            // loading ends at 0.02 s, floor() returns at 0.10 s and writing takes 0.03 s, the
            // floor adds 0.05 s.
            progress.floorLoaded = [&](int16_t) { read = double(t.nsecsElapsed()) / 1e9; };
            const calc::CalcFloorResult r = c.floor(f, progress);
            io += read;
            // The restart drops the calculating time between the loaded report and the return of
            // floor().
            t.start();
            calc::CalcOutput_Write(r.output, c.title);
            io += double(t.nsecsElapsed()) / 1e9;
        }
        perStep[int(step)] += io - before;
    }
    return io;
}

void BM_WholeChain(benchmark::State& state)
{
    BigJob job;
    std::string why;
    if (!runChain(why)) {   // the first run makes every file a later calculation reads
        state.SkipWithError(why.c_str());
        return;
    }
    using namespace qrt95;
    // A chain can complete without having produced anything, and its times would then mean
    // nothing. So one sheet of each kind must hold rows: the foundation kinds at number 0, the
    // others at number 5.
    for (const auto& [kind, nn] : {std::pair{KISO, 0}, {KBEM, 0}, {DOMA, 0}, {COLM, 5}, {BEAM, 5},
                                   {SLAB, 5}, {WALL, 5}, {STEP, 5}})
        if (SheetFile_ReadPath(JobFilePath(SheetFile_Name(kind, int16_t(nn), true)), kind).isEmpty()) {
            why = "no rows on " + BuiKind_Key(kind).toStdString() + std::to_string(nn);
            state.SkipWithError(why.c_str());
            return;
        }
    // Recorded once, before the loop, so that the tracing does not weigh on the measured passes.
    const std::map<int, benchjob::RawWork> raw = chainRawWork();
    double whole = 0, io = 0;
    std::map<int, double> steps, stepsIo;
    std::vector<double> runs, raws, runCpu, rawCpu;
    std::map<int, std::vector<double>> stepRuns, stepRaws;
    // The library's own time for a pass covers readAndWrite() as well as the chain, so the
    // counters are what tells the parts apart.
    for (auto _ : state) {
        QElapsedTimer t;
        const double c0 = benchjob::cpuSeconds();
        t.start();
        // A new map for each pass, so that it holds the step times of this pass alone.
        std::map<int, double> these;
        if (!runChain(why, &these)) {
            state.SkipWithError(why.c_str());
            return;
        }
        runs.push_back(double(t.nsecsElapsed()) / 1e9);
        runCpu.push_back(benchjob::cpuSeconds() - c0);
        whole += runs.back();
        io += readAndWrite(stepsIo);
        double rawAll = 0;
        const double r0 = benchjob::cpuSeconds();
        for (const auto& [step, s] : these) {
            steps[step] += s;
            stepRuns[step].push_back(s);
            // at() finds every step, since both maps are filled from the same wholeChain().
            stepRaws[step].push_back(benchjob::rawTurn(state, raw.at(step)));
            rawAll += stepRaws[step].back();
        }
        raws.push_back(rawAll);
        rawCpu.push_back(benchjob::cpuSeconds() - r0);
    }
    const double it = double(state.iterations());
    state.counters["whole_s"] = whole / it;
    state.counters["read_write_s"] = io / it;
    // A ratio of sums, in which the number of passes cancels out: 6 s of chain against 2 s of file
    // work gives 3 for any count. Without measured file work it is 0 instead of a division by
    // zero.
    state.counters["ratio"] = io > 0 ? whole / io : 0;
    for (const auto& [step, s] : steps) {
        const std::string head = "step" + std::to_string(step);
        state.counters[head + "_ratio"] = stepsIo[step] > 0 ? s / stepsIo[step] : 0;
        state.counters[head + "_s"] = s / it;
        state.counters[head + "_io_s"] = stepsIo[step] / it;
        // The quickest pass is set against the quickest raw turn, which keeps one disturbed pass
        // from shifting the figure; the `_s` counter above is a mean instead.
        const double run = benchjob::minOf(stepRuns[step]);
        const double rawMin = benchjob::minOf(stepRaws[step]);
        state.counters[head + "_raw_s"] = rawMin;
        state.counters[head + "_run_per_raw"] = rawMin > 0 ? run / rawMin : 0;
    }
    benchjob::rawCounters(state, runs, raws, runCpu, rawCpu);
    benchjob::labelWithFilesHash(state, job.folder());
}
// The count is fixed at two because a pass repeats the whole chain over 25 floors; the minima are
// thus taken from two values each.
BENCHMARK(BM_WholeChain)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace
