// The openings window's floors: what it gives the floor layer (its files, the re-edits passing on,
// the previous-floor copy, deleting all openings), drawing a floor and saving it.
#include "plan/door/frm_door.h"

#include "plan/door/door_commands.h"
#include "plan/door/door_draw.h"
#include "platform/core/vb_runtime.h"
#include "platform/ui/dialogs.h"
#include "shared/model/jobfiles/job_settings.h"
#include "shared/ui/canvas/canvas_surfaces.h"
#include "shared/ui/elements/column_draw.h"
#include "shared/ui/forms/form_state.h"
#include "shared/ui/grid/grid_draw.h"
#include "shared/model/formula/number_reading.h"

namespace plan {

using qrt95::setShown;

// ------------------------------------------------------------------ the floor layer

void frmDoor::Floors_Configure()
{
    qrt95::PlanFloorSetup s;
    s.step = kStep;
    s.caption = kCaption;
    s.floor = [this] { return DoorKai(); };
    s.floor_Set = [this](int floor) { Floor.NowKai = floor; };
    s.up = MNuTojyokai;
    s.down = MnuToKakai;
    s.headingBefore = QStringLiteral(" ");
    s.headingAfter = QStringLiteral("階 建具伏図 ");
    s.setsJobFloor = true;
    s.scaleSave = &ZuScaleSave;
    s.read = [this](int floor) {
        qrt95::PlanBusy busy(*this);
        Columns = qrt95::TogoClum_Read(floor);
        DoorWalls = qrt95::WallFile_Read(floor);
        Floor = door::DoorFloor::Load(floor, DoorWalls, PickTolerance());
        Plan_Redraw();
    };
    s.unread = [this] { return qrt95::PlanFiles_Unread({{qrt95::DoorFileName(DoorKai()), Floor.Rewrite}}); };
    s.unreadAgreed = [this] { Floor.Rewrite = qrt95::MayRewrite::Yes; };
    s.save = [this] { return Door_Write(); };
    s.mayMove = [this](bool) {
        setShown(*ComDoorCopy, false);
        Return_Menu();
        return true;
    };
    s.left = [this](int from, int) { MaeKaiNo = Floor.Doors.empty() ? QString() : qrt95::FloorTwoDigits(from); };

    // DoorCopyButton_Show: the framework's CopyButton_Show with these settings.
    qrt95::PlanFloorCopy& copy = s.prevCopy;
    copy.button = ComDoorCopy;
    copy.from = [this] { return int(qrt95::Stored_Number(MaeKaiNo)); };
    copy.offered = [this] { return qrt95::Stored_Number(MaeKaiNo) > 0 && Floor.Doors.empty(); };
    copy.buttonAfter = QStringLiteral("階建具コピー");
    copy.buttonNumber = true;
    copy.buttonInset = false;
    copy.endsCommandFirst = true;
    copy.command = kCmdDoorMaeKaiCopy;
    copy.promptAfter = QStringLiteral(" の建具データをすべてコピーします。");
    copy.questionAfter = QStringLiteral(" の建具データをコピーします。");
    copy.title = QStringLiteral("前階建具データコピー");
    copy.copy = [this](int from) {
        Floor.TakeOver(from, DoorWalls);
        Doors_Changed();
    };

    // Door_DeleteAll: the framework's AllDelete with these settings.
    qrt95::PlanFloorDelete& all = s.allDelete;
    all.command = kCmdDoorAllSakujyo;
    all.any = [this] { return !Floor.Doors.empty(); };
    all.prompt = QStringLiteral(" 建具データ全削除。");
    all.question = QStringLiteral("作図したこの階建具データをすべて削除します。");
    all.title = QStringLiteral("建具データ全削除");
    all.remove = [this] {
        Floor.Doors.clear();
        Doors_Changed();
    };
    Floors.Setup_Set(std::move(s));
}

void frmDoor::Form_Activate() { Floors.Enter(); }
void frmDoor::mnuToJyokai_Click() { Floors.Up(); }
void frmDoor::mnuToKakai_Click() { Floors.Down(); }
void frmDoor::mnuFileStop_Click() { Floors.Suspend(); }
void frmDoor::ComDoorCopy_Click() { Floors.PrevCopy(); }
void frmDoor::mnuAllSakujyo_Click() { Floors.AllDelete(); }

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

// Door_Return_Menu: the framework's Return_Menu, then the menus by the count.
void frmDoor::commandEnded() { DoorMenus_Enable(); }

// ------------------------------------------------------------------ saving

bool frmDoor::Door_Write()
{
    // A file not read whole stays as it was, as the user was told when the floor opened.
    if (Floor.Save() || Floor.Rewrite != qrt95::MayRewrite::Yes)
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

} // namespace plan
