// 壁実線終了 of the semi-frame wall window on a full floor: 100 solid lines joined and made into
// walls (cut at the columns and walls they cross), the wall file written and the plan redrawn.
// The floor holds 299 short walls (the walls made bring it to its 399) or 399 (every new wall
// refused at the limit, the cutting still done).
#include "bench_plan_job.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/screen.h"
#include "semiframe/commands/vez_command_names.h"
#include "semiframe/commands/vez_drawn_cmd.h"
#include "semiframe/frm_jnvuv_wall.h"
#include "shared/model/jobfiles/vez_files.h"
#include "shared/ui/state_reset.h"

#include <QTemporaryDir>
#include <chrono>
#include <benchmark/benchmark.h>

namespace {

// Answers every message box with OK (the sheet's warning, the full floor's message).
class OkDialogs : public vbui::DialogService {
public:
    int msgBox(const vbui::MsgBoxRequest&) override { return vbui::vbOK; }
    std::optional<QString> inputBox(const vbui::InputBoxRequest&) override { return std::nullopt; }
    QString browseFolder(const vbui::FolderRequest&) override { return QString(); }
};

qrt95::VezWallRec shortWall(float x, float y)
{
    qrt95::VezWallRec v;
    v.Thick = 100;
    v.KindText = "CB100";
    v.Cen = {x, y, 0, x + 2000, y};
    v.Face1 = {x, y - 50, 0, x + 2000, y - 50};
    v.Face2 = {x, y + 50, 0, x + 2000, y + 50};
    return v;
}

// A vertical solid line of 120 at x from y0 to y1.
qrt95::ProvisionalMember solid(float x, float y0, float y1)
{
    return qrt95::ProvisionalMember(120, {x, y0, 0, x, y1}, {x - 60, y0, 0, x - 60, y1}, {x + 60, y0, 0, x + 60, y1});
}

struct VezDrawnJob {
    QTemporaryDir dir;
    OkDialogs dialogs;
    vbui::DialogService* dialogsBefore = nullptr;
    semiframe::frmJnVuvWall* w = nullptr;

    explicit VezDrawnJob(int walls)
    {
        benchjob::setUp(dir, 27, 100);
        dialogsBefore = vbui::setDialogService(&dialogs);
        // Rows of short walls 3000 apart, 20 to a row.
        std::vector<qrt95::VezWallRec> recs;
        for (int i = 0; i < walls; ++i)
            recs.push_back(shortWall(10000 + 3000 * float(i % 20), 10000 + 1000 * float(i / 20)));
        qrt95::VezWallFile_Write(1, recs, qrt95::MayRewrite::Yes);
        w = new semiframe::frmJnVuvWall;
        w->Load();
        w->Show();
        w->KindMenus[0]->onClick();
    }
    ~VezDrawnJob()
    {
        benchjob::closeWindows();
        vbui::setDialogService(dialogsBefore);
        vbui::Screen::setDpiOverride(0);
    }
    // 100 solid lines, each across the walls of five rows, then 壁実線終了.
    void jituEnd()
    {
        w->mnuSakuzuJnVuvKabe->onClick();
        semiframe::VezKari& k = w->VezDrawnCmd->lists();
        k.sets.push_back(solid(9000, 9000, 9000 + 30000));
        k.toPieces(*w, {});
        for (int i = 0; i < 100; ++i)
            k.pieces.push_back(solid(11000 + 3000 * float(i % 20), 9500 + 1000 * float(i / 20) * 3,
                                     9500 + 1000 * float(i / 20) * 3 + 4000));
        w->KariEndCom_Click();
    }
};

void BM_VezJituEnd(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        VezDrawnJob job(int(state.range(0)));
        state.ResumeTiming();
        job.jituEnd();
        state.PauseTiming();
        benchmark::DoNotOptimize(job.w->Floor.plan.walls.size());
        state.counters["walls"] = double(job.w->Floor.plan.walls.size());
        state.ResumeTiming();
    }
}
BENCHMARK(BM_VezJituEnd)->Arg(299)->Arg(399)->Unit(benchmark::kMillisecond)->Iterations(3);

// A pointer move of 壁実線作図 with a start held on the full floor of 399 walls: its band taken
// off and drawn again, the plan not drawn; beside it the plan's full redraw, for comparison.
void BM_VezJituBandMove(benchmark::State& state)
{
    VezDrawnJob job(399);
    semiframe::frmJnVuvWall* w = job.w;
    w->mnuSakuzuJnVuvKabe->onClick();
    semiframe::VezKari& k = w->VezDrawnCmd->lists();
    k.sets.push_back(solid(9000, 9000, 39000));
    k.sets.push_back(qrt95::ProvisionalMember(120, {8000, 9500, 0, 70000, 9500}, {8000, 9440, 0, 70000, 9440},
                                              {8000, 9560, 0, 70000, 9560}));
    w->KariEndCom_Click();
    w->Picture1_MouseDown(1, 0, 9000, 9500);
    if (w->Command_Name() != semiframe::kCmdJituLine || w->VezDrawnCmd->VezCrossPts().empty())
        state.SkipWithError("no start held on a cross point");
    int n = 0;
    for (auto _ : state) {
        ++n;
        w->Picture1_MouseMove(0, 0, 30000 + float(n % 50) * 40, 20000 - float(n % 37) * 40);
    }
    const auto t0 = std::chrono::steady_clock::now();
    w->Plan_Redraw();
    state.counters["redraw_ms"] =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}
BENCHMARK(BM_VezJituBandMove)->Unit(benchmark::kMicrosecond);

} // namespace
