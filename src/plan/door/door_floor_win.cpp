// The openings window's floors: loading and drawing a floor, saving, the floor moves with the
// hand-over to the next work step, suspending, the previous-floor copy and deleting all openings.
#include "plan/door/frm_door.h"

#include "plan/door/door_commands.h"
#include "plan/door/door_draw.h"
#include "platform/core/vb_runtime.h"
#include "platform/ui/dialogs.h"
#include "shared/model/jobfiles/job_settings.h"
#include "shared/model/state/job_context.h"
#include "shared/model/state/plan_view_state.h"
#include "shared/ui/canvas/canvas_surfaces.h"
#include "shared/ui/elements/column_draw.h"
#include "shared/ui/forms/form_fit.h"
#include "shared/ui/forms/form_state.h"
#include "shared/ui/grid/grid_draw.h"
#include "shared/ui/nav/step_handover.h"
#include "shared/ui/nav/step_resume.h"
#include "shared/ui/plancmd/plan_window_setup.h"

#include <algorithm>

namespace plan {

using qrt95::setShown;

namespace {

int topLevel() { return qrt95::jobSettings().KaiSu + 1; }

QString twoDigits(int floor) { return QStringLiteral("%1").arg(floor, 2, 10, QLatin1Char('0')); }

} // namespace

// ------------------------------------------------------------------ loading a floor

void frmDoor::Form_Activate() { loadFloor(); }

void frmDoor::loadFloor()
{
    int floor = DoorKai() == 0 ? 1 : DoorKai();
    int resumed = 0;
    if (qrt95::takeResume(resumed) && resumed > 0)
        floor = resumed;
    // A floor outside the job (a settings file changed since) opens the nearest one.
    floor = std::clamp(floor, 1, topLevel());
    qrt95::jobContext().FloorNo = twoDigits(floor);

    CMDdspLabel->setWidth(0);
    DoorMidasiLAbel->setCaption(QStringLiteral(" ") + qrt95::KaiName_At(floor) + QStringLiteral("階 建具伏図 "));
    Heading_Place();
    ZuScaleSave = qrt95::PlanFloor_ViewReset(*this);
    {
        qrt95::PlanBusy busy(*this);
        Columns = qrt95::TogoClum_Read(floor);
        DoorWalls = qrt95::WallFile_Read(floor);
        Floor = door::DoorFloor::Load(floor, DoorWalls, PickTolerance());
        Plan_Redraw();
    }
    Return_Menu();
    setShown(*ComDoorCopy, false);
    if (vb::Val(MaeKaiNo) > 0 && Floor.Doors.empty())
        DoorCopyButton_Show();

    MNuTojyokai->setCaption(floor >= topLevel() ? QStringLiteral("次処理へ") : QStringLiteral("上階へ"));
    MnuToKakai->setCaption(floor == 1 ? QStringLiteral("ﾒﾆｭｰ画面へ") : QStringLiteral("下階へ"));
    MNuTojyokai->setEnabled(true);
    MnuToKakai->setEnabled(true);
}

void frmDoor::DoorCopyButton_Show()
{
    ComDoorCopy->setCaption(MaeKaiNo + QStringLiteral("階建具コピー"));
    ComDoorCopy->setLeft(Picture1->ScaleLeft());
    ComDoorCopy->setTop(Picture1->ScaleTop());
    setShown(*ComDoorCopy, true);
    ComDoorCopy->raise();
}

// ------------------------------------------------------------------ drawing

void frmDoor::draw()
{
    qrt95::CanvasPaintHold hold;
    qrt95::Grid_Load_Draw(*this);
    qrt95::ColumnRecs_Draw(Columns, View().zoomBoxDrawing() ? kDoorColumnZoomColour : kDoorColumnColour);
    DoorWalls_Draw(DoorWalls);
    auto* c = dynamic_cast<DoorCommand*>(Command_Active());
    Doors_Draw(Floor.Doors, c ? c->heldDoor() : 0);
    if (c)
        c->drawMarks();
}

void frmDoor::reload()
{
    // The undo exchanged the openings; the file follows at the next change or floor move.
    DoorMenus_Enable();
}

void frmDoor::pointerMoved(const qrt95::PlanPoint&) { DoorMenus_Enable(); }

void frmDoor::commandEnded() { DoorMenus_Enable(); }

// ------------------------------------------------------------------ saving

bool frmDoor::Door_Write()
{
    if (Floor.Save())
        return true;
    vbui::MsgBox(QStringLiteral("建具データのファイル「") + qrt95::DoorFileName(DoorKai()) +
                     QStringLiteral("」を保存できませんでした。前回保存した内容が残っています。"),
                 vbui::vbExclamation, QStringLiteral("建具データ保存エラー"));
    return false;
}

void frmDoor::Doors_Changed()
{
    Door_Write();
    Plan_Redraw();
    DoorMenus_Enable();
}

// ------------------------------------------------------------------ floor moves

bool frmDoor::leaveFloor(int newFloor)
{
    {
        qrt95::PlanBusy busy(*this);
        if (!Door_Write())
            return false;
    }
    MaeKaiNo = Floor.Doors.empty() ? QString() : twoDigits(DoorKai());
    Floor.NowKai = newFloor;
    loadFloor();
    return true;
}

void frmDoor::mnuToJyokai_Click()
{
    if (Busy())
        return;
    setShown(*ComDoorCopy, false);
    Return_Menu();
    if (DoorKai() < topLevel()) {
        leaveFloor(DoorKai() + 1);
        return;
    }
    if (!Door_Write())
        return;
    handOver();
}

void frmDoor::handOver()
{
    qrt95::JobContext& c = qrt95::jobContext();
    qrt95::WorkStep next = qrt95::WorkStep::None;
    if (c.EntryWork == 0) {
        c.SinkouStep = qrt95::stepProgress(kStep);
        qrt95::titleFile_Rewrite(kCaption, qrt95::planView().ZuScale);
        next = qrt95::firstPassNext(kStep);
    } else if (c.EntryWork == qrt95::WorkStep::WallPlan && qrt95::progressReached(c.SinkouStep, qrt95::WorkStep::WallList)) {
        qrt95::titleFile_Rewrite(kCaption, qrt95::planView().ZuScale);
        next = qrt95::WorkStep::WallList;
    } else if (c.EntryWork == kStep && qrt95::progressReached(c.SinkouStep, qrt95::WorkStep::OpeningList)) {
        next = qrt95::WorkStep::OpeningList;
    }
    if (next == qrt95::WorkStep::None || !qrt95::handOverToStep(next, this))
        qrt95::returnToStartWindow(this);
}

void frmDoor::mnuToKakai_Click()
{
    if (Busy())
        return;
    setShown(*ComDoorCopy, false);
    Return_Menu();
    if (DoorKai() >= 2) {
        leaveFloor(DoorKai() - 1);
        return;
    }
    if (!Door_Write())
        return;
    qrt95::returnToStartWindow(this);
}

void frmDoor::mnuFileStop_Click() { qrt95::suspendPlanWindow(*this, kStep, DoorKai()); }

// ------------------------------------------------------------------ previous-floor copy, delete all

void frmDoor::ComDoorCopy_Click()
{
    if (Busy())
        return;
    setShown(*ComDoorCopy, false);
    Return_Menu();
    CMDdspLabel->setCaption(kCmdDoorMaeKaiCopy);
    const int from = int(vb::Val(MaeKaiNo));
    const QString n = qrt95::KaiName_At(from);
    Prompt_Show(n + QStringLiteral(" の建具データをすべてコピーします。"));
    const int answer = vbui::MsgBox(n + QStringLiteral(" の建具データをコピーします。"),
                                    vbui::vbOKCancel | vbui::vbExclamation, QStringLiteral("前階建具データコピー"));
    if (answer == vbui::vbOK) {
        qrt95::PlanBusy busy(*this);
        Undo_Backup();
        Floor.TakeOver(from, DoorWalls);
        Doors_Changed();
    }
    Return_Menu();
}

void frmDoor::mnuAllSakujyo_Click()
{
    if (Busy())
        return;
    Return_Menu();
    CMDdspLabel->setCaption(kCmdDoorAllSakujyo);
    if (!Floor.Doors.empty()) {
        Prompt_Show(QStringLiteral(" 建具データ全削除。"));
        const int answer = vbui::MsgBox(QStringLiteral("作図したこの階建具データをすべて削除します。"),
                                        vbui::vbOKCancel | vbui::vbExclamation, QStringLiteral("建具データ全削除"));
        if (answer == vbui::vbOK) {
            qrt95::PlanBusy busy(*this);
            Undo_Backup();
            Floor.Doors.clear();
            Doors_Changed();
        }
    }
    Return_Menu();
}

} // namespace plan
