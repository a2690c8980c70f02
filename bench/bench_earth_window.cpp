// The earthwork window activated on floor 5 of a job at the limits of its structure: 1200 ground
// beams, 399 isolated footings and 512 strip footings spread over five floors, each found in its
// list, with the grid. One activation loads the structure of the five floors and draws the plan.
#include "bench_calc_job.h"
#include "bench_pit_floor.h"
#include "bench_plan_job.h"
#include "earthwork/commands/earth_command.h"
#include "earthwork/commands/pit_auto_cmd.h"
#include "earthwork/commands/pit_gl_cmd.h"
#include "earthwork/frm_dokoji.h"
#include "earthwork/print/earth_print_panel.h"
#include "earthwork/sheet/earth_sheet_panel.h"
#include "platform/core/seqfile.h"
#include "platform/ui/dialogs.h"
#include "shared/model/jobfiles/beam_file.h"
#include "shared/model/jobfiles/earth_sheet_files.h"
#include "shared/model/jobfiles/foundation_files.h"
#include "shared/model/jobfiles/job_files.h"
#include "shared/model/jobfiles/list_files.h"

#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int kFloors = 5;

// Answers every message with OK and counts them.
struct CountingDialogs : vbui::DialogService {
    int shown = 0;
    int msgBox(const vbui::MsgBoxRequest& r) override
    {
        ++shown;
        return r.buttons() == vbui::vbYesNo ? vbui::vbNo : vbui::vbOK;
    }
    std::optional<QString> inputBox(const vbui::InputBoxRequest&) override { return std::nullopt; }
    QString browseFolder(const vbui::FolderRequest&) override { return {}; }
};

qrt95::BeamRec beam(float x1, float y1, float x2, float y2)
{
    const bool across = y1 == y2;
    const float dx = across ? 0 : 200, dy = across ? 200 : 0;
    return qrt95::BeamRec{0, 400, QStringLiteral("FG1"), {x1, y1, 0, x2, y2}, {x1 - dx, y1 + dy, 0, x2 - dx, y2 + dy},
                          {x1 + dx, y1 - dy, 0, x2 + dx, y2 - dy}, {}, {}};
}

float gx(int i) { return 10000.0f + 1150 * float(i); }
float gy(int j) { return 10000.0f + 1700 * float(j); }

bool writeJob()
{
    std::vector<qrt95::DksListRec> dks;
    std::vector<qrt95::CftListRec> cft;
    for (int f = 1; f <= kFloors; ++f) {
        const QString nn = QStringLiteral("0%1").arg(f);
        // 240 ground beams a floor on a 16 x 16 grid
        std::vector<qrt95::BeamRec> beams;
        for (int j = 0; j < 16 && beams.size() < 240; ++j)
            for (int i = 0; i + 1 < 16 && beams.size() < 240; ++i)
                beams.push_back(beam(gx(i) + 300, gy(j), gx(i + 1) - 300, gy(j)));
        for (int i = 0; i < 16 && beams.size() < 240; ++i)
            for (int j = 0; j + 1 < 16 && beams.size() < 240; ++j)
                beams.push_back(beam(gx(i), gy(j) + 300, gx(i), gy(j + 1) - 300));
        // 80 footings (79 on the last floor) and 103 strips (100 on the last) a floor
        std::vector<qrt95::KisoRec> footings;
        for (int k = 0; k < (f == kFloors ? 79 : 80); ++k) {
            const float cx = gx(k % 16), cy = gy(k / 16), h = 500;
            const float l = cx - h, r = cx + h, b = cy - h, t = cy + h;
            footings.push_back(qrt95::KisoRec{QStringLiteral("F1"), cx, cy, 1.0f, 4000,
                                              {{l, b, 0, r, b}, {r, b, 0, r, t}, {r, t, 0, l, t}, {l, t, 0, l, b}}}
                                   .stored());
        }
        std::vector<qrt95::CfKisoRec> strips;
        for (int k = 0; k < (f == kFloors ? 100 : 103); ++k) {
            const qrt95::BeamRec& b = beams[size_t(k)];
            qrt95::CfKisoRec c;
            c.CftName = QStringLiteral("f1");
            c.CftWidth = 800;
            c.CftAxis = b.Sin;
            const bool across = b.Sin.y1 == b.Sin.y2;
            const float dx = across ? 0 : 400, dy = across ? 400 : 0;
            c.CftS1 = {b.Sin.x1 - dx, b.Sin.y1 + dy, 0, b.Sin.x2 - dx, b.Sin.y2 + dy};
            c.CftS2 = {b.Sin.x1 + dx, b.Sin.y1 - dy, 0, b.Sin.x2 + dx, b.Sin.y2 - dy};
            strips.push_back(c.stored());
        }
        if (!qrt95::BeamFile_Write(f, beams, qrt95::MayRewrite::Yes) || !qrt95::KisoFile_Write(f, footings, qrt95::MayRewrite::Yes) ||
            !qrt95::CfKisoFile_Write(f, strips, qrt95::MayRewrite::Yes))
            return false;
        qrt95::DksListRec d;
        d.MarkName() = nn + QStringLiteral("+F1");
        d.v(qrt95::DKSbs) = QStringLiteral("500");
        dks.push_back(d);
        qrt95::CftListRec c;
        c.item(1) = nn + QStringLiteral("+f1");
        c.item(qrt95::CFTbs) = QStringLiteral("300");
        cft.push_back(c);
    }
    vb::OutputFile lines(benchjob::kLineFile);
    for (int i = 0; i < 16; ++i)
        lines.write({int16_t(2), gx(i), 5000.0f, 0.0f, gx(i), 45000.0f, int16_t(0)});
    for (int j = 0; j < 16; ++j)
        lines.write({int16_t(2), 5000.0f, gy(j), 0.0f, 50000.0f, gy(j), int16_t(0)});
    lines.close();
    return qrt95::DksListFile_Write(dks, qrt95::ListKept<qrt95::DksListRec>::afresh()).ok() && qrt95::CftListFile_Write(cft, qrt95::ListKept<qrt95::CftListRec>::afresh()).ok();
}

// The service the counting one replaces while the floor is open.
vbui::DialogService* dialogsBefore = nullptr;

// The window on floor 5 of the job, every message answered; null (the state told) when the job
// could not be written or floor 5 does not hold the structure.
earthwork::FrmDokoji* topFloorOpen(benchmark::State& state, QTemporaryDir& dir, CountingDialogs& dialogs)
{
    benchjob::setUp(dir, 23, 300);
    qrt95::JobSettings& s = qrt95::jobSettings();
    s.TikaSu = QStringLiteral("0");
    s.TijoSu = QString::number(kFloors);
    s.ToyaSu = QStringLiteral("0");
    s.KaiSu = kFloors;
    for (int f = 1; f <= kFloors; ++f) {
        s.KaiName(f) = QString::number(f);
        s.KaiHeight(f) = QStringLiteral("3500");
    }
    s.KaiName(kFloors + 1) = QStringLiteral("R");
    if (!writeJob()) {
        state.SkipWithError("the job's files could not be written");
        return nullptr;
    }
    dialogsBefore = vbui::setDialogService(&dialogs);
    auto* w = new earthwork::FrmDokoji;
    w->Load();
    w->Show();
    for (int up = 1; up < kFloors && w->Kai == up; ++up)
        w->MnuToUp_Click();
    const qrt95::EarthPlan& p = w->Plan;
    state.counters["floor"] = w->Kai;
    state.counters["beams"] = double(p.KisoBeam.size());
    state.counters["footings"] = double(p.DokuKiso.size());
    state.counters["strips"] = double(p.NunoKiso.size());
    if (w->Kai != kFloors || p.KisoBeam.size() != 1200 || p.DokuKiso.size() != 399 || p.NunoKiso.size() != 512) {
        state.SkipWithError("floor 5 does not hold 1200 ground beams, 399 footings and 512 strips");
        return nullptr;
    }
    return w;
}

void topFloorClose()
{
    benchjob::closeWindows();
    vbui::setDialogService(dialogsBefore);
    vbui::Screen::setDpiOverride(0);
}

void BM_EarthWin_ActivateTopFloor(benchmark::State& state)
{
    QTemporaryDir dir;
    CountingDialogs dialogs;
    if (earthwork::FrmDokoji* w = topFloorOpen(state, dir, dialogs)) {
        for (auto _ : state)
            w->Form_Activate();
        state.counters["messages"] = dialogs.shown;
    }
    topFloorClose();
}
BENCHMARK(BM_EarthWin_ActivateTopFloor)->Unit(benchmark::kMillisecond);

// A pointer move of an overall-excavation outline on that floor after its first point: the
// rubber band taken off and drawn again, the plan not drawn.
void BM_EarthWin_OutlineBandMove(benchmark::State& state)
{
    QTemporaryDir dir;
    CountingDialogs dialogs;
    if (earthwork::FrmDokoji* w = topFloorOpen(state, dir, dialogs)) {
        w->State.HojoTen = {{gx(2), gy(2)}, {gx(8), gy(8)}};
        w->Dokoji_Command(earthwork::kCmdSouHoriLine);
        w->Picture1_MouseDown(1, 0, gx(2), gy(2));
        if (w->Command_Name() != earthwork::kCmdSouHoriLine || w->State.HojoTen.size() != 2)
            state.SkipWithError("the outline did not take its first point");
        int k = 0;
        for (auto _ : state) {
            ++k;
            w->Picture1_MouseMove(0, 0, gx(8) + float(k % 50) * 20, gy(8) - float(k % 37) * 20);
        }
        state.counters["messages"] = dialogs.shown;
    }
    topFloorClose();
}
BENCHMARK(BM_EarthWin_OutlineBandMove)->Unit(benchmark::kMicrosecond);

// 全自動つぼ掘り as the window runs it on the maximum foundation floor of the model's benchmark
// (bench_pit_floor.h): the level taken from the panel, the run with its progress bar, the plan
// drawn again, the files saved.
void BM_EarthWin_PitAutoCommand(benchmark::State& state)
{
    QTemporaryDir dir;
    CountingDialogs dialogs;
    if (earthwork::FrmDokoji* w = topFloorOpen(state, dir, dialogs)) {
        const qrt95::EarthPlan floor = benchpit::maximumFloor();
        for (auto _ : state) {
            state.PauseTiming();
            w->Plan = floor;
            w->State.SouHoriArea = benchpit::overallExcavations();
            w->State.NGRArea.clear();
            w->State.DomaHydo.clear();
            w->Dokoji_Command(earthwork::kCmdAutoTubo);
            w->PictureNowGLset->ComboGLset->setText(QStringLiteral("-200"));
            state.ResumeTiming();
            w->PictureNowGLset->ComNowGLset_Click();
        }
        state.counters["regions"] = double(w->State.NGRArea.size());
        state.counters["messages"] = dialogs.shown;
    }
    topFloorClose();
    benchjob::keepFolderIfAsked(dir);
}
BENCHMARK(BM_EarthWin_PitAutoCommand)->Unit(benchmark::kMillisecond)->Iterations(1);

// 根切り図面出力 of that floor to PDF with 1400 excavation regions over it (the list's limit), the
// site and an overall excavation: one copy through the print panel, traced on the canvas, the
// plan drawn again afterwards.
void BM_EarthWin_NGRPlanToPdf(benchmark::State& state)
{
    QTemporaryDir dir;
    CountingDialogs dialogs;
    if (earthwork::FrmDokoji* w = topFloorOpen(state, dir, dialogs)) {
        const QString pdfs = dir.filePath(QStringLiteral("prints"));
        QDir().mkpath(pdfs);
        const QByteArray before = qgetenv("FRAMEQS_PRINT_PDF");
        qputenv("FRAMEQS_PRINT_PDF", pdfs.toLocal8Bit());
        auto square = [](float x, float y, float h) {
            return std::vector<qrt95::LineArc>{{x, y, 0, x + h, y}, {x + h, y, 0, x + h, y + h},
                                               {x + h, y + h, 0, x, y + h}, {x, y + h, 0, x, y}};
        };
        for (int k = 0; k < qrt95::kMaxNGRAreas; ++k) {
            qrt95::NGRAreaRec r;
            r.Name = QStringLiteral("05+F1-P%1").arg(k + 1);
            r.Fukasa = QStringLiteral("1200");
            r.Col = 0x00C0FF;
            r.edges = square(9000.0f + 430 * float(k % 40), 9000.0f + 730 * float(k / 40), 380);
            w->State.NGRArea.push_back(r);
        }
        for (const qrt95::LineArc& e : square(7000, 7000, 40000)) {
            qrt95::EarthDimLine l;
            l.line = e;
            l.SnpoXs = e.x1;
            l.SnpoYs = e.y1 - 1000;
            l.SnpoXe = e.x2;
            l.SnpoYe = e.y2 - 1000;
            w->State.SekouLine.push_back(l);
        }
        qrt95::SouHoriAreaRec o;
        o.Fukasa = QStringLiteral("1500");
        o.LabelX = 30000;
        o.LabelY = 40000;
        for (const qrt95::LineArc& e : square(28000, 38000, 6000))
            o.edges.push_back({e});
        w->State.SouHoriArea = {o};
        w->Plan_Redraw();
        earthwork::EarthPrintPanel& panel = *w->PictureDokoINSATU;
        for (auto _ : state) {
            panel.MnuNGRZuInsatu_Click();
            panel.INSATUmaiCOMBO->setText(QStringLiteral("1"));
            panel.ComDokoInSatu_Click();
        }
        state.counters["regions"] = double(w->State.NGRArea.size());
        state.counters["pdfs"] = double(QDir(pdfs).entryList({QStringLiteral("*.pdf")}, QDir::Files).size());
        state.counters["messages"] = dialogs.shown;
        if (before.isNull())
            qunsetenv("FRAMEQS_PRINT_PDF");
        else
            qputenv("FRAMEQS_PRINT_PDF", before);
    }
    topFloorClose();
}
BENCHMARK(BM_EarthWin_NGRPlanToPdf)->Unit(benchmark::kMillisecond)->Iterations(3);

// 土工事計算書編集＆印刷 on that floor with a saved earthwork sheet of 2500 rows (its room: a pit
// and its surplus soil a row) and a fill sheet of 2048: both read, the earthwork sheet laid out and
// filled in its grid. The sheets are left through 終了 between the turns, not timed.
void BM_EarthWin_SheetGrid2500(benchmark::State& state)
{
    QTemporaryDir dir;
    CountingDialogs dialogs;
    if (earthwork::FrmDokoji* w = topFloorOpen(state, dir, dialogs)) {
        qrt95::EarthSheet sheet;
        sheet.GNB = qrt95::kEarthSheetRows;
        for (int i = 1; i <= sheet.GNB; ++i) {
            qrt95::EarthSheetRow& r = sheet.row(i);
            r.D_Meis = QStringLiteral("つぼ掘り 05+F1-P%1").arg(i);
            r.N_Siki = QStringLiteral("(2.40+0.60)*(2.40+0.60)*1.20");
            r.Tb_key = 10.8f;
            r.Kasyo = 1;
            r.Tb_ANS = 10.8f;
            r.H_Meis = QStringLiteral("残土 05+F1-P%1").arg(i);
            r.H_Siki = QStringLiteral("2.40*2.40*0.90");
            r.H_key = 5.18f;
            r.H_Kso = 1;
            r.H_ANS = 5.18f;
        }
        qrt95::FillSheet fill;
        fill.MoridoGyoNb = qrt95::kFillSheetRows;
        for (int i = 1; i <= fill.MoridoGyoNb; ++i) {
            qrt95::FillSheetRow& r = fill.row(i);
            r.MD_Meisyou = QStringLiteral("盛土 %1").arg(i);
            r.MDm2_Siki = QStringLiteral("6.00*6.00");
            r.MDm2_ANS = 36;
            r.MD_AT = 0.3f;
            r.MDm3_ANS = 10.8f;
        }
        if (!qrt95::DokojiKsansyo_WritePath(qrt95::JobFilePath(qrt95::DoKJKsanSyoFileName()), sheet, qrt95::MayRewrite::Yes) ||
            !qrt95::MoridoKsansyo_WritePath(qrt95::JobFilePath(qrt95::MoridoKsanSyoFileName()), fill, qrt95::MayRewrite::Yes))
            state.SkipWithError("the saved sheets could not be written");
        earthwork::EarthSheetPanel& panel = *w->Sheets;
        for (auto _ : state) {
            panel.MnuDokojiHensyu_Click();
            state.PauseTiming();
            const bool shown = panel.EarthShown() && panel.Sheet.GNB == qrt95::kEarthSheetRows;
            panel.comDkjEditPrintEND_Click();
            state.ResumeTiming();
            if (!shown) {
                state.SkipWithError("the earthwork sheet of 2500 rows was not shown");
                break;
            }
        }
        state.counters["messages"] = dialogs.shown;
    }
    topFloorClose();
}
BENCHMARK(BM_EarthWin_SheetGrid2500)->Unit(benchmark::kMillisecond);

} // namespace
