// The area-boundary window's floors: loading and drawing a floor, the floor moves, the hand-over
// to the next work step, the grid-line change, suspending, the lower-floor copy and deleting all
// regions.
#include "plan/area/frm_kyokai.h"

#include "plan/area/kyo_commands.h"
#include "plan/area/kyo_plan_draw.h"
#include "platform/core/vb_error.h"
#include "platform/ui/dialogs.h"
#include "shared/model/jobfiles/job_settings.h"
#include "shared/model/jobfiles/job_title.h"
#include "shared/model/jobfiles/resume_marker.h"
#include "shared/model/state/job_context.h"
#include "shared/model/state/plan_view_box.h"
#include "shared/model/state/plan_view_state.h"
#include "shared/ui/canvas/canvas_draw.h"
#include "shared/ui/canvas/canvas_surfaces.h"
#include "shared/ui/elements/column_draw.h"
#include "shared/ui/forms/form_calc.h"
#include "shared/ui/forms/form_fit.h"
#include "shared/ui/forms/form_state.h"
#include "shared/ui/forms/job_ask.h"
#include "shared/ui/grid/grid_draw.h"
#include "shared/ui/nav/step_handover.h"
#include "shared/ui/nav/step_resume.h"
#include "shared/ui/plancmd/plan_window_setup.h"

#include <algorithm>

namespace plan {

using qrt95::planView;
using qrt95::setShown;

namespace {

int topLevel() { return qrt95::jobSettings().KaiSu + 1; }

QString twoDigits(int floor) { return QStringLiteral("%1").arg(floor, 2, 10, QLatin1Char('0')); }

} // namespace

QString frmKyokai::FloorNo() const { return twoDigits(NowKai()); }

area::RegionSources frmKyokai::Sources() const
{
    area::RegionSources s;
    s.KyoSen = Floor.Data.KyoSen;
    s.Areas = &Floor.Data.Areas;
    for (const qrt95::WallRec& wall : Walls)
        s.WallSides.emplace_back(wall.L1, wall.L2);
    for (const qrt95::ColumnRec& c : Columns)
        s.ColumnEdges.push_back(c.Edges);
    return s;
}

// ------------------------------------------------------------------ loading a floor

void frmKyokai::Form_Activate() { loadFloor(); }

void frmKyokai::loadFloor()
{
    int resumed = 0;
    if (qrt95::takeResume(resumed) && resumed > 0)
        Floor.NowKai = resumed;
    // A floor outside the job (a settings file changed since) opens the nearest one.
    const int floor = std::clamp(Floor.NowKai, 1, topLevel());
    Build = {};

    CMDdspLabel->setWidth(0);
    KyokaiMidasiLAbel->setCaption(qrt95::KaiName_At(floor) + QStringLiteral("階 境界線・属性"));
    Heading_Place();

    ZuScaleSave = qrt95::PlanFloor_ViewReset(*this);
    KariMode = 1;
    planView().WinRitu[1] = planView().WinRitu[2] = 0;
    Columns = qrt95::TogoClum_Read(floor);
    Walls = qrt95::WallFile_Read(floor);
    Floor = area::AreaFloor::Load(floor);
    Menus_Unlock();

    Plan_Redraw();
    if (Floor.KyoSenDamaged)
        vbui::MsgBox(QStringLiteral("境界線ファイル「") + qrt95::KyoKaiSenFileName(floor)
                         + QStringLiteral("」は線が多すぎて一部を読めませんでした。読めた線だけを表示します。"
                                          "この階を変更しても、ファイルは書き換えません。"),
                     vbui::vbExclamation, Caption());
    qrt95::CmdIfm_Restore();
    Return_Menu();
    setShown(*ComKyokaiCopy, false);
    if (area::KyokaiCopy_Offer(Lower, Floor))
        KyokaiCopy_Offer();

    MnuTojyokai->setCaption(floor >= topLevel() ? QStringLiteral("次処理へ") : QStringLiteral("上階へ"));
    MnuTokakai->setCaption(floor == 1 ? QStringLiteral("ﾒﾆｭｰ画面へ") : QStringLiteral("下階へ"));
    MnuTojyokai->setEnabled(true);
    MnuTokakai->setEnabled(true);
    setShown(*ComHelpBotn, true);
}

void frmKyokai::KyokaiCopy_Offer()
{
    ComKyokaiCopy->setCaption(qrt95::KaiName_At(Lower.MaeKai) + QStringLiteral("階領域ﾃﾞｰﾀｺﾋﾟｰ"));
    const double inset = KariEndCom->Width() / 20;
    ComKyokaiCopy->setLeft(Picture1->ScaleLeft() + inset);
    ComKyokaiCopy->setTop(Picture1->ScaleTop() - inset);
    setShown(*ComKyokaiCopy, true);
    ComKyokaiCopy->raise();
}

// ------------------------------------------------------------------ drawing

void frmKyokai::draw()
{
    qrt95::CanvasPaintHold hold;
    // A region still waiting for its values is drawn by its command, not by its kind.
    const auto* attr = dynamic_cast<KyoAttrCommand*>(Command_Active());
    const std::vector<qrt95::AreaRec>& areas = Floor.Data.Areas;
    const size_t finished = areas.size() - ((attr && attr->pending() && !areas.empty()) ? 1 : 0);
    KyoAreas_Draw({areas.begin(), areas.begin() + long(finished)});
    qrt95::Grid_Load_Draw(*this);
    KyoLines_Draw(JwSen, kKyoJwColour);
    qrt95::ColumnRecs_Draw(Columns, kKyoElementColour);
    KyoWalls_Draw(Walls, kKyoYellow);
    KyoLines_Draw(Floor.Data.KyoSen, kKyoLineColour);
    if (!Build.empty())
        KyoBuild_Draw(*this);
    if (auto* c = dynamic_cast<KyoAttrCommand*>(Command_Active())) {
        c->drawMarks();
        c->drawPicks();
    }
}

void frmKyokai::reload()
{
    // The undo exchanged the floor; the next save writes it.
    Menus_Unlock();
    if (Command_Active())
        Menus_Lock();
}

void frmKyokai::commandEnded()
{
    // The construction of the boundary-line commands goes with the command.
    const bool shown = !Build.empty();
    Build = {};
    setShown(*KariEndCom, false);
    if (shown)
        Plan_Redraw();
    Menus_Unlock();
    setShown(*ComHelpBotn, true);
}

void frmKyokai::viewButtonDone(int index)
{
    // The end button of the boundary-line commands after a redraw, by what each view button counts.
    bool hide = false, show = false;
    const size_t marks = Build.Cross.size(), lines = Build.KariSen.size();
    switch (index) {
    case 0:   // 清, and undo, which redraws as 清 does
    case 5:
        hide = marks < 3, show = marks > 2;
        break;
    case 3:   // 基
        hide = marks < 2, show = marks > 1;
        break;
    case 4:   // 縮
        hide = lines == 0, show = lines > 0;
        break;
    default:
        return;
    }
    if (hide)
        setShown(*KariEndCom, false);
    else if (show && !KariEndCom->isVisible())
        setShown(*KariEndCom, true);
}

// ------------------------------------------------------------------ saving

bool frmKyokai::KyokaiData_Save()
{
    if (Floor.Save())
        return true;
    vbui::MsgBox(QStringLiteral("境界線と領域のファイルを保存できませんでした。前回保存した内容が残っています。"),
                 vbui::vbExclamation, QStringLiteral("領域データ保存エラー"));
    return false;
}

// ------------------------------------------------------------------ floor moves

void frmKyokai::leaveFloor(int newFloor)
{
    {
        qrt95::PlanBusy busy(*this);
        MaeKai = twoDigits(NowKai());
        if (!KyokaiData_Save())
            return;
    }
    Floor.NowKai = newFloor;
    loadFloor();
}

void frmKyokai::MnuTojyokai_Click()
{
    if (Busy())
        return;
    area::LowerFloor_Take(Lower, Floor);
    if (NowKai() < topLevel()) {
        leaveFloor(NowKai() + 1);
        return;
    }
    if (!KyokaiData_Save())
        return;
    qrt95::JobContext& c = qrt95::jobContext();
    if (c.EntryWork > 0) {
        if (!qrt95::progressReached(c.SinkouStep, qrt95::WorkStep::StairList) ||
            !qrt95::handOverToStep(qrt95::WorkStep::StairList, this))
            qrt95::returnToStartWindow(this);
        return;
    }
    c.SinkouStep = qrt95::stepProgress(kStep);
    try {
        qrt95::Tytle_Write(c.KojiMei, c.SekiDay, c.SinkouStep, planView().ZuScale);
    } catch (const vb::Error& e) {
        vbui::MsgBox(QStringLiteral("工事ファイル「tytle.d8e」を書き込めませんでした。\r") + e.text, vbui::vbExclamation,
                     kCaption);
    }
    if (!qrt95::handOverToStep(qrt95::firstPassNext(kStep), this))
        qrt95::returnToStartWindow(this);
}

void frmKyokai::MnuTokakai_Click()
{
    if (Busy())
        return;
    if (NowKai() >= 2) {
        leaveFloor(NowKai() - 1);
        return;
    }
    if (!KyokaiData_Save())
        return;
    qrt95::returnToStartWindow(this);
}

void frmKyokai::MnuToKjsHenko_Click()
{
    if (Busy())
        return;
    KariMode = 0;
    {
        qrt95::PlanBusy busy(*this);
        if (!KyokaiData_Save())
            return;
    }
    qrt95::handOverToGridEdit(*this, kStep, NowKai());
}

void frmKyokai::mnufileStop_Click()
{
    int16_t answer = 0;
    qrt95::Ask_Chudan(answer);
    if (answer != 1)
        return;
    const int floor = NowKai();
    qrt95::suspendAndEnd(*this, [floor] { qrt95::StrStop_Write(qrt95::makeResumeCode(kStep, floor, 0)); });
}

// ------------------------------------------------------------------ lower-floor copy, delete all

void frmKyokai::ComKyokaiCopy_Click()
{
    if (Busy())
        return;
    setShown(*ComKyokaiCopy, false);
    Return_Menu();
    {
        qrt95::PlanBusy busy(*this);
        if (!area::KyokaiCopy_Apply(Floor, Lower))
            KyokaiData_Save();
        Plan_Redraw();
    }
    Menus_Unlock();
}

void frmKyokai::AllZkSakujyo_Click()
{
    if (Busy())
        return;
    // Chosen while another command runs, it ends that command first.
    Return_Menu();
    if (Floor.Data.Areas.empty())
        return;
    Prompt_Show(QStringLiteral(" 領域属性データ全削除。"));
    const int answer = vbui::MsgBox(QStringLiteral("この階の領域属性データをすべて削除します。"),
                                    vbui::vbOKCancel | vbui::vbExclamation, QStringLiteral("領域属性データ全削除"));
    if (answer != vbui::vbCancel) {
        qrt95::PlanBusy busy(*this);
        if (area::AreaAll_Delete(Floor) == area::DeleteAllResult::NotWritten)
            KyokaiData_Save();
        Plan_Redraw();
    }
    Return_Menu();
}

} // namespace plan
