// The earthwork sheet built for a floor of 1400 excavation regions (399 footings, 512 strip
// footings, 400 ground beams and 89 mats, each in a region of its own, in pairs of the same size),
// 800 more ground beams in the overall excavation only, and the element sheets of 27 levels
// (six kinds, 300 rows each) for the sub-base rows; the sheet and the drawing numbers written.
#include "bench_calc_job.h"
#include "earthwork/model/earth_sheet_build.h"
#include "shared/model/jobfiles/job_files.h"
#include "shared/model/sheets/sheet_kinds.h"

#include <benchmark/benchmark.h>

using namespace qrt95;

namespace {

// Builds one large floor in memory and a set of element sheets on disk, then times the making and
// writing of the earthwork sheet from them. Members of four kinds are laid out cell by cell on one
// grid, and each that takes a new cell also gets its own excavation region there. The job must be
// set up before the element sheets are written, since their paths are those of the current job.
// The input is made once and stays constant through the loop.
std::vector<LineArc> earthBox(float x0, float y0, float x1, float y1)
{
    return {{x0, y0, 0, x1, y0}, {x1, y0, 0, x1, y1}, {x1, y1, 0, x0, y1}, {x0, y1, 0, x0, y0}};
}

// Member i stands at the centre of cell i of a grid 26 cells of 7.5 m wide (the overall
// excavation under 200 m across, as far as an inside test reaches), rows 8 m apart.
PlanPoint cell(int i) { return {float(i % 26) * 7500 + 3750, float(i / 26) * 8000 + 4000}; }

EarthSheetInput bigFloor()
{
    EarthSheetInput in;
    in.floor = 27;
    in.Dokoji.GenjyoGL = QStringLiteral("-300");
    for (int f = 0; f <= 26; ++f)
        in.KaiName << QString::number(f);
    // The column reader is replaced by one that returns an empty list, so no columns enter the
    // build from here.
    in.readColumns = [](int) { return std::vector<ColumnRec>{}; };
    SouHoriAreaRec overall;
    overall.Fukasa = QStringLiteral("1500");
    // The box encloses the whole grid: 26 cells of 7500 end at 195000, and the last of the 1400
    // cells, in row 53, has its centre at y = 428000.
    for (const LineArc& e : earthBox(-1000, -1000, 196000, 440000))
        overall.edges.push_back({e});
    in.Dokoji.SouHoriArea = {overall};
    EarthSheetMembers& m = in.members;
    // Runs on through all four kinds and is never reset, so no two regions share a cell: 399 + 512
    // + 400 + 89 uses cells 0 to 1399.
    int n = 0;
    auto region = [&](const QString& name, PlanPoint c, float half) {
        NGRAreaRec g;
        g.Name = name;
        g.Fukasa = QStringLiteral("1200");
        // The region reaches 500 beyond the member's half length at each end. With the largest
        // half, 3000, that is 3500 of the 3750 to the cell border, so neighbouring regions stay
        // 500 apart.
        g.edges = earthBox(c.x - half - 500, c.y - 1500, c.x + half + 500, c.y + 1500);
        in.Dokoji.NGRArea.push_back(g);
    };
    for (int i = 1; i <= 399; ++i, ++n) {
        const PlanPoint c = cell(n);
        const float half = i % 2 ? 1000 : 1250;
        DokuKisoRec f;
        f.Name = QStringLiteral("01+F%1").arg(i % 2 + 1);
        f.Edges = earthBox(c.x - half, c.y - 1000, c.x + half, c.y + 1000);
        f.kb = "800";
        f.nr = "100";
        f.bs = "400";
        m.DokuKiso.push_back(f);
        // Labels are kept in a list parallel to the members, here and for the other kinds, so both
        // must be appended together.
        m.DokuKisoLabel.push_back(c);
        region(QStringLiteral("独基%1K1-F%2").arg(i).arg(i % 2 + 1), c, half);
    }
    for (int i = 1; i <= 512; ++i, ++n) {
        const PlanPoint c = cell(n);
        NunoKisoRec s;
        s.Name = i % 2 ? QStringLiteral("01+f1") : QStringLiteral("01*FG1");
        s.kb = "300";
        s.nr = "100";
        s.bs = "300";
        s.Haba = 1000;
        s.BuzaiHaba = 300;
        s.Cen = {c.x - 3000, c.y, 0, c.x + 3000, c.y};
        s.Men1 = {c.x - 3000, c.y - 500, 0, c.x + 3000, c.y - 500};
        s.Men2 = {c.x - 3000, c.y + 500, 0, c.x + 3000, c.y + 500};
        m.NunoKiso.push_back(s);
        m.NunoKisoLabel.push_back(c);
        region(QStringLiteral("布%1K1-").arg(i) + (i % 2 ? QStringLiteral("f1") : QStringLiteral("FG1")), c, 3000);
    }
    for (int i = 1; i <= 1200; ++i) {
        const bool own = i <= 400;
        // The first 400 beams take new cells. The others go back to cells 0 to 799, moved 3000 in
        // y: a region reaches only 1500 from its centre and the next row's begins at 6500, so
        // these beams lie outside both, within the overall box alone.
        const PlanPoint c = own ? cell(n++) : cell(i - 401) + PlanPoint{0, 3000};
        KisoBeamRec b;
        b.Haba = 400;
        b.Name = QStringLiteral("01+FG%1").arg(i % 3 + 1);
        b.Cen = {c.x - 2000, c.y, 0, c.x + 2000, c.y};
        b.GLCL = "0";
        b.MidHeight = "1200";
        m.KisoBeam.push_back(b);
        m.KisoBeamLabel.push_back(c);
        if (own)
            region(QStringLiteral("梁%1K1-FG%2").arg(i).arg(i % 3 + 1), c, 2000);
    }
    for (int i = 1; i <= 89; ++i, ++n) {
        const PlanPoint c = cell(n);
        BetaAreaRec a;
        a.Name = QStringLiteral("01+FS1");
        a.Edges = earthBox(c.x - 2000, c.y - 1000, c.x + 2000, c.y + 1000);
        // An opening half as long and half as wide as the mat, around the same centre.
        a.Nuki = earthBox(c.x - 1000, c.y - 500, c.x + 1000, c.y + 500);
        a.TenbaFukasa = QStringLiteral("GL-1500");
        a.SlbAtu = QStringLiteral("500");
        a.LabelX = c.x;
        a.LabelY = c.y;
        m.BetaArea.push_back(a);
        m.BetaAreaLabel.push_back(c);
        region(QStringLiteral("耐%1K1-FS1").arg(i), c, 2000);
    }
    // One entry per region, so the resize has to come after the last region was added.
    in.DomaHydo.resize(in.Dokoji.NGRArea.size());
    return in;
}

void writeElementSheets()
{
    QVector<SheetRow> rows(300);
    for (int i = 0; i < rows.size(); ++i) {
        SheetRow& r = rows[i];
        r.C_MeiSyo = QStringLiteral("F%1").arg(i);
        r.StGr_MensekiKei = vb::Currency::fromDouble(2.25);
        // Each layer names its own thickness, area and volume members of the row. The values agree
        // with each other: 0.05 × 2.25 = 0.1125.
        for (const SubBaseLayer* l : {&kKisoSute, &kKisoJari, &kKisoDannetu, &kKisoSuna}) {
            r.subBase(l->thickness) = 0.05f;
            r.subBase(l->area) = 2.25f;
            r.subBase(l->volume) = 0.1125f;
        }
    }
    // The same 300 rows are written for each kind and level, under the working name of the sheet.
    for (int kind : {KISO, KBEM, KSLB, ZAT1, ZAT2, ZAT3})
        for (int f = 0; f < kSheetFloors; ++f)
            SheetFile_Write(JobFilePath(SheetFile_Name(kind, f, true)), rows);
}

void BM_EarthSheet_Build1400Regions(benchmark::State& state)
{
    // Declared first so that the drive is there until the benchmark returns.
    benchjob::BenchDrive drive;
    benchjob::setUpCalcJob(drive.path(), 0, 25);
    writeElementSheets();
    const EarthSheetInput in = bigFloor();
    int rows = 0;
    for (auto _ : state) {
        const EarthSheetSaved r = EarthSheet_Build(in, MayRewrite::Yes, MayRewrite::Yes);
        if (!r.written) {
            state.SkipWithError("the sheet was not written");
            // Leaves at once, so the counters below are set only after successful builds.
            return;
        }
        rows = r.made.sheet.GNB;
        benchmark::DoNotOptimize(r);
    }
    state.counters["rows"] = rows;
    state.counters["regions"] = double(in.Dokoji.NGRArea.size());
}
BENCHMARK(BM_EarthSheet_Build1400Regions)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
