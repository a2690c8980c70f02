// The semi-frame wall window on a floor of 399 walls (21 rows of 19 block walls between grid
// crossings) and 399 openings (one in the middle of each wall): the floor activated (its files
// read, the plan drawn; without and with the walls' heights), its quantities computed (the 798
// rows refused at once past the sheet's 460), and with 61 openings the sheet computed, shown in
// its grid and saved; the tally of a job of 25 levels with a saved sheet each; and a floor of 399
// walls crowded across each other, where no height finds a clear place beside its wall.
#include "bench_calc_job.h"
#include "bench_plan_job.h"
#include "semiframe/frm_jnvuv_wall.h"
#include "semiframe/model/vez_quantities.h"
#include "platform/ui/dialogs.h"
#include "shared/model/jobfiles/job_settings.h"
#include "shared/model/jobfiles/vez_files.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int kCols = 20, kRows = 21;

float gridX(int i) { return 10000.0f + 1500 * float(i); }
float gridY(int j) { return 10000.0f + 1500 * float(j); }

// Answers every message with OK and counts them.
struct CountingDialogs : vbui::DialogService {
    int shown = 0;
    int msgBox(const vbui::MsgBoxRequest&) override
    {
        ++shown;
        return vbui::vbOK;
    }
    std::optional<QString> inputBox(const vbui::InputBoxRequest&) override { return std::nullopt; }
    QString browseFolder(const vbui::FolderRequest&) override { return {}; }
};

struct SemiFrameJob {
    QTemporaryDir dir;
    CountingDialogs dialogs;
    vbui::DialogService* dialogsBefore = nullptr;
    semiframe::frmJnVuvWall* w = nullptr;

    explicit SemiFrameJob(int doors, const QString& kind = QStringLiteral("CB100"))
    {
        std::vector<qrt95::VezWallRec> walls;
        std::vector<qrt95::VezDoorRec> openings;
        for (int j = 0; j < kRows; ++j)
            for (int i = 0; i + 1 < kCols; ++i) {
                const float y = gridY(j), x1 = gridX(i) + 300, x2 = gridX(i + 1) - 300;
                qrt95::VezWallRec v;
                v.Thick = 100;
                v.KindText = kind;
                v.Cen = {x1, y, 0, x2, y};
                v.Face1 = {x1, y - 50, 0, x2, y - 50};
                v.Face2 = {x1, y + 50, 0, x2, y + 50};
                walls.push_back(v);
                if (int(openings.size()) < doors) {
                    qrt95::VezDoorRec d;
                    d.Drmx = (x1 + x2) / 2;
                    d.Drmy = y;
                    d.jDhjX = d.Drmx;
                    d.jDhjY = y + 400;
                    d.jDkg = QStringLiteral("AW");
                    d.jDnb = QString::number(openings.size() + 1);
                    d.jDtp = QStringLiteral("1");
                    d.SnpA = QStringLiteral("0.6");
                    d.SnpB = QStringLiteral("2.0");
                    openings.push_back(d);
                }
            }
        open(walls, openings);
    }
    // The floor of the walls and openings given, on the grid of columns.
    SemiFrameJob(const std::vector<qrt95::VezWallRec>& walls, const std::vector<qrt95::VezDoorRec>& openings)
    {
        open(walls, openings);
    }
    void open(const std::vector<qrt95::VezWallRec>& walls, const std::vector<qrt95::VezDoorRec>& openings)
    {
        benchjob::setUp(dir, 27, 300);
        qrt95::jobSettings().KaiHeight(1) = QStringLiteral("3000");
        qrt95::jobSettings().KaiHeight(2) = QStringLiteral("3000");
        // in the settings file, which the window reads when it opens: walls of no typed height
        // stand the storey
        qrt95::VuvSyoki_Write(qrt95::jobSettings(), true, true);
        benchjob::writeColumnGrid(kCols, kRows, gridX, gridY, [](const qrt95::ClmFloorData&) {});
        qrt95::VezWallFile_Write(1, walls, qrt95::MayRewrite::Yes);
        qrt95::VezDoorFile_Write(1, openings, qrt95::MayRewrite::Yes);
        dialogsBefore = vbui::setDialogService(&dialogs);
        w = new semiframe::frmJnVuvWall;
        w->Load();
        w->Show();
    }
    ~SemiFrameJob()
    {
        benchjob::closeWindows();
        benchjob::keepFolderIfAsked(dir);
        vbui::setDialogService(dialogsBefore);
        vbui::Screen::setDpiOverride(0);
    }
};

// The activation of the floor: the structural files and the three semi-frame files read, the
// plan drawn with every wall and opening.
void BM_SemiFrame_Activate399(benchmark::State& state)
{
    SemiFrameJob job(399);
    for (auto _ : state)
        job.w->Form_Activate();
    if (job.w->Floor.plan.walls.size() != 399 || job.w->Floor.plan.doors.size() != 399)
        state.SkipWithError("the floor does not hold 399 walls and 399 openings");
}
BENCHMARK(BM_SemiFrame_Activate399)->Unit(benchmark::kMillisecond);

// The same floor with every wall's height (CB100H2400): each height placed beside its wall clear
// of the plan's lines, of its opening's label and of the heights before it.
void BM_SemiFrame_Activate399Heights(benchmark::State& state)
{
    SemiFrameJob job(399, QStringLiteral("CB100H2400"));
    for (auto _ : state)
        job.w->Form_Activate();
    if (job.w->Floor.plan.walls.size() != 399 || job.w->Floor.plan.doors.size() != 399)
        state.SkipWithError("the floor does not hold 399 walls and 399 openings");
}
BENCHMARK(BM_SemiFrame_Activate399Heights)->Unit(benchmark::kMillisecond);

// A floor built to be crowded: 200 level walls 120 apart, crossed by 199 upright walls 27 apart,
// every one with a height (CB100H2400). No place beside a wall is clear of the lines, so each
// height tries every place beside its wall before it falls back to the wall's middle.
std::vector<qrt95::VezWallRec> crowdedWalls()
{
    std::vector<qrt95::VezWallRec> walls;
    const auto wall = [&](float x1, float y1, float x2, float y2, bool level) {
        qrt95::VezWallRec v;
        v.Thick = 100;
        v.KindText = QStringLiteral("CB100H2400");
        v.Cen = {x1, y1, 0, x2, y2};
        v.Face1 = level ? qrt95::LineArc{x1, y1 - 50, 0, x2, y2 - 50} : qrt95::LineArc{x1 - 50, y1, 0, x2 - 50, y2};
        v.Face2 = level ? qrt95::LineArc{x1, y1 + 50, 0, x2, y2 + 50} : qrt95::LineArc{x1 + 50, y1, 0, x2 + 50, y2};
        walls.push_back(v);
    };
    for (int j = 0; j < 200; ++j)
        wall(12000, 12000 + 120 * float(j), 18000, 12000 + 120 * float(j), true);
    for (int i = 0; i < 199; ++i)
        wall(12300 + 27 * float(i), 11900, 12300 + 27 * float(i), 36000, false);
    return walls;
}

void BM_SemiFrame_ActivateCrowdedHeights(benchmark::State& state)
{
    SemiFrameJob job(crowdedWalls(), {});
    for (auto _ : state)
        job.w->Form_Activate();
    if (job.w->Floor.plan.walls.size() != 399 || job.w->PlanHeights.centredCount() < 390)
        state.SkipWithError("the crowded floor does not hold 399 walls with their heights on their middles");
}
BENCHMARK(BM_SemiFrame_ActivateCrowdedHeights)->Unit(benchmark::kMillisecond);

// The quantities of 399 walls and 399 openings: 798 rows, refused whole with the row message.
void BM_SemiFrame_Quantities399(benchmark::State& state)
{
    SemiFrameJob job(399);
    qrt95::VezQuantities q;
    for (auto _ : state)
        benchmark::DoNotOptimize(q = qrt95::VezWall_Quantities(job.w->Floor.plan));
    if (q.refused.isEmpty())
        state.SkipWithError("798 rows were not refused");
}
BENCHMARK(BM_SemiFrame_Quantities399)->Unit(benchmark::kMillisecond);

// 準躯体壁計算書 on 399 walls with 61 openings (460 rows): computed, built in its grid, saved.
void BM_SemiFrame_SheetView460(benchmark::State& state)
{
    SemiFrameJob job(61);
    for (auto _ : state) {
        state.PauseTiming();
        job.w->Floor.sheet = {};
        state.ResumeTiming();
        job.w->JnktyWallKsansyo_Click();
        state.PauseTiming();
        const bool shown = job.w->VezSheetShown;
        job.w->VezSheetShown = false;
        job.w->VezSheetGrid.Hide();
        state.ResumeTiming();
        if (!shown) {
            state.SkipWithError("the sheet was not shown");
            break;
        }
    }
    if (job.w->Floor.sheet.rows.size() != 460)
        state.SkipWithError("the sheet does not hold 460 rows");
}
BENCHMARK(BM_SemiFrame_SheetView460)->Unit(benchmark::kMillisecond);

// 集計表 of a job of 25 levels, each with a saved 準躯体壁計算書 of 30 wall types and 460 rows:
// the 25 sheets read, the types sorted, the tally shown in its grid. Left between the turns, not
// timed.
void BM_SemiFrame_Tally25Levels(benchmark::State& state)
{
    constexpr int kLevels = qrt95::kMaxFloors;
    SemiFrameJob job(61);
    qrt95::JobSettings& s = qrt95::jobSettings();
    s.KaiSu = int16_t(kLevels - 1);
    for (int f = 1; f <= kLevels; ++f) {
        s.KaiName(f) = f == kLevels ? QStringLiteral("R") : QString::number(f);
        s.KaiHeight(f) = QStringLiteral("3000");
    }
    QStringList types;
    for (int k = 0; k < 10; ++k)
        types << QStringLiteral("CB%1").arg(100 + 10 * k) << QStringLiteral("ALC%1").arg(50 + 25 * k)
              << QStringLiteral("LGS%1_450").arg(50 + 15 * k);
    for (int f = 1; f <= kLevels; ++f) {
        qrt95::VezSheetRec sheet;
        for (int t = 0; t < types.size(); ++t)
            sheet.types.push_back({types[t], 12.5f * float(t + f), 1.25f * float(t)});
        for (int r = 0; r < 460; ++r)
            sheet.rows.push_back({QStringLiteral("%1 X%2").arg(types[r % types.size()]).arg(r + 1),
                                  QStringLiteral("4.50*3.00-0.60*2.00"), QStringLiteral("0.60"),
                                  QStringLiteral("12.30"), QStringLiteral("0.60"), types[r % types.size()]});
        if (qrt95::JnVuvKsansyoFile_Write(f, sheet, qrt95::MayRewrite::Yes) != qrt95::VezWriteStatus::Written)
            state.SkipWithError("a saved sheet could not be written");
    }
    for (auto _ : state) {
        job.w->JnktySyuKeiHyo_Click();
        state.PauseTiming();
        const bool shown = job.w->VezTallyShown && job.w->VezTallyTables.types.TypeCount() == types.size();
        job.w->VezTally_End();
        state.ResumeTiming();
        if (!shown) {
            state.SkipWithError("the tally of 30 types was not shown");
            break;
        }
    }
}
BENCHMARK(BM_SemiFrame_Tally25Levels)->Unit(benchmark::kMillisecond);

} // namespace
