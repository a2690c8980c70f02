// The wall window's floors: what it gives the floor layer (its wall and slit files, the slit step
// kept going down, the low-wall check of the top level, the previous-floor copy, delete-all),
// saving and the menu enabling.
#include "plan/wall/frm_wall.h"

#include "plan/wall/model/wall_attr.h"
#include "plan/wall/model/wall_pieces.h"
#include "plan/wall/wall_slit_cmd.h"
#include "platform/core/vb_runtime.h"
#include "platform/ui/dialogs.h"
#include "shared/model/geom/geom.h"
#include "shared/model/jobfiles/job_settings.h"
#include "shared/model/state/outline_state.h"
#include "shared/model/state/plan_view_state.h"
#include "shared/ui/canvas/canvas_draw.h"
#include "shared/ui/canvas/canvas_xor.h"
#include "shared/ui/forms/form_buttons.h"
#include "shared/ui/forms/form_state.h"
#include "shared/model/formula/number_reading.h"

namespace plan {

using qrt95::planView;
using qrt95::setShown;

namespace {

const QString kMenuError = QStringLiteral("メニュー指示エラー");
// Title of the message boxes of both Wall_Write and Slit_Write.
const QString kSaveError = QStringLiteral("壁データ保存エラー");

} // namespace

// ------------------------------------------------------------------ menus

void frmWALL::WallMenus_Disable()
{
    // These items change or measure the plan, so they stay off while a command runs;
    // WallMenus_Enable switches them back from the current counts.
    for (vbui::MenuItem* m : {File1, ClmKanKabe, SakuzuWall, MnuKabeSakujyo, Mnu2Enko, MnuWallCopy, MnuWallSunpo,
                              MnuWallZokusei})
        m->setEnabled(false);
    // The slit step goes from floor to floor.
    const bool floors = Command_Name() == kCmdTaisinSlit;
    mnuToJyokai->setEnabled(floors);
    mnuToKakai->setEnabled(floors);
}

// Works from the live column and wall counts, so it has to run after the floor's lists are filled
// or changed. The floor read and commandEnded both finish with it or call it after their changes.
void frmWALL::WallMenus_Enable()
{
    File1->setEnabled(true);
    WallKJShenko->setEnabled(true);
    // A wall between columns needs columns: with clmSu() at 0 the item stays off.
    ClmKanKabe->setEnabled(clmSu() > 0);
    SakuzuWall->setEnabled(true);
    // The items below act on existing walls. On an empty floor they are off, while drawing a new
    // wall (SakuzuWall) stays possible.
    const bool any = wallSu() > 0;
    for (vbui::MenuItem* m : {MnuKabeSakujyo, Mnu2Enko, MnuWallCopy, MnuWallSunpo, MnuWallZokusei})
        m->setEnabled(any);
    mnuToJyokai->setEnabled(true);
    mnuToKakai->setEnabled(true);
}

// ------------------------------------------------------------------ the floor layer

void frmWALL::Floors_Configure()
{
    // The setup is a set of callbacks that capture this, so each reads the window's state when it
    // is called and not as it is now. The window must therefore outlive the floor layer's use of
    // them.
    qrt95::PlanFloorSetup s;
    s.step = kStep;
    s.caption = kCaption;
    s.floor = [this] { return int(NowKai); };
    s.floor_Set = [this](int floor) { NowKai = int16_t(floor); };
    s.up = mnuToJyokai;
    s.down = mnuToKakai;
    s.headingAfter = QStringLiteral("階 壁伏図 ");
    s.scaleSave = &ZuScaleSave;
    // Empties the walls, provisional sets, imported lines, slits and slit kinds, so that nothing
    // of another floor is left in the window. Columns are not cleared here; the read below
    // replaces them.
    s.entering = [this] {
        qrt95::outlineState().HanClmFlag = 0;
        ComHCLM->setCaption(QStringLiteral("半柱無効"));
        Floor.walls.clear();
        Kari.clear();
        Jw.clear();
        Slits.clear();
        SlitKinds.clear();
    };
    s.read = [this](int floor) {
        qrt95::PlanBusy busy(*this);
        // The copy button is shared with the slit step; ComWallCopy_Click looks at this value to
        // choose what it copies.
        ComWallCopyOffer = CopyOffer::Walls;
        Floor.columns = WallColumns::read(floor);
        // Floor 3 takes the columns of floor 2 here; floor 1 has none below and gets an empty set.
        Sita = floor > 1 ? WallColumns::read(floor - 1) : WallColumns();
        Floor.readWalls(floor);
        qrt95::ReadReport slits, kinds;
        Slits = qrt95::Slit_Read(floor, &slits);
        SlitKinds = qrt95::SlitKakuKai_Read(floor, &kinds);
        // Whether each file may be rewritten is kept from its reading. Slit_Write and the unread
        // check below both decide by these flags.
        SlitsRewrite = slits.mayRewrite();
        SlitKindsRewrite = kinds.mayRewrite();
        // The backup comes after all the lists are loaded, so that it holds the floor as read. The
        // menus follow because they count its walls and columns.
        Undo_Backup();
        WallMenus_Enable();
        Plan_Redraw();
    };
    s.entered = [this](int) {
        if (SlitPanels)
            SlitPanels->SlitKsanPicture_Hide();
        Slit_Resume(false);
    };
    s.unread = [this] {
        // the kind file holds the totals of the slit file: the two are written only together
        return qrt95::PlanFiles_UnreadGroups({{{qrt95::WallFileName(NowKai), Floor.wallsRewrite}},
                                              {{qrt95::SlitFileName(NowKai), SlitsRewrite},
                                               {qrt95::SlitKakuKaiFileName(NowKai), SlitKindsRewrite}}});
    };
    // Once the user agrees, all three flags become Yes, and the later saves may overwrite the
    // files that were not read whole.
    s.unreadAgreed = [this] { Floor.wallsRewrite = SlitsRewrite = SlitKindsRewrite = qrt95::MayRewrite::Yes; };
    // Both writes run before the results are joined. With the calls placed directly in the &&
    // expression, a failed wall file would keep the slit files from being tried.
    s.save = [this] {
        const bool walls = Wall_Write();
        const bool slits = Slit_Write();
        return walls && slits;
    };
    s.gridSave = [this] { return Wall_Write(); };
    // Does not refuse a move: it hides the copy button and, going down, the slit tally, then
    // returns true.
    s.mayMove = [this](bool up) {
        if (ComWallCopy->isVisible())
            setShown(*ComWallCopy, false);
        if (!up) {
            if (SlitPanels)
                SlitPanels->SlitSyukeiPicture_Hide();
            // The slit step stays on the floor below.
            SlitKept = Command_Name() == kCmdTaisinSlit;
        }
        return true;
    };
    s.leaving = [this] { Return_Menu(); };
    // Remembers the floor just left and its wall count for the previous-floor copy below. The
    // count has to be taken while Floor.walls still holds that floor.
    s.left = [this](int from, int) {
        MaeFloorNo = qrt95::FloorTwoDigits(from);
        MaeWallSu = int16_t(wallSu());
        WallMidasiLAbel->setCaption(QStringLiteral(" "));
        Picture1->Cls();
    };
    // Restarts the slit step on the lower floor only if it was running before the move and is not
    // running now.
    s.moved = [this](bool up) {
        if (!up && SlitKept && Command_Name() != kCmdTaisinSlit)
            Slit_Resume(true);
    };
    s.topReady = [this] { return topLevelReady(); };

    qrt95::PlanFloorCopy& copy = s.prevCopy;
    copy.button = ComWallCopy;
    copy.from = [this] { return int(qrt95::Stored_Number(MaeFloorNo)); };
    // The copy is offered only from a known floor that had walls to one that has none: 12 walls
    // left behind and 0 here gives the offer, a single wall here withdraws it.
    copy.offered = [this] { return qrt95::Stored_Number(MaeFloorNo) > 0 && MaeWallSu > 0 && wallSu() == 0; };
    copy.buttonAfter = QStringLiteral("階壁コピー");
    copy.command = QStringLiteral("前階壁コピー");
    copy.promptAfter = QStringLiteral(" の壁データをコピーします。");
    // Built from promptAfter, which must be assigned first.
    copy.questionAfter = copy.promptAfter + QStringLiteral("\r円弧壁を除き、柱ｻｲｽﾞの変化に伴う壁の変更を"
                                                           "\r可能な限り行います。あとで確認して下さい。");
    copy.title = QStringLiteral("前階壁データコピー");
    copy.copy = [this](int from) {
        WallFloor_CopyFrom(Floor, from);
        Walls_Draw();
    };

    qrt95::PlanFloorDelete& all = s.allDelete;
    all.endsCommandFirst = false;
    all.command = QStringLiteral("全削除");
    all.prompt = QStringLiteral(" 壁データ全削除。");
    all.question = QStringLiteral("作図した現階壁データをすべて削除します。");
    all.title = QStringLiteral("壁データ全削除");
    // Forgets the kept command once the question is answered.
    all.answered = [this] { KeepCmd.clear(); };
    all.remove = [this] {
        Floor.walls.clear();
        // The kinds go with the slits, so that the tally keeps no total of them.
        Slits.clear();
        SlitKinds.clear();
    };
    // s is moved away here. copy and all refer to parts of it, so neither may be used after this
    // line.
    Floors.Setup_Set(std::move(s));
}

void frmWALL::Form_Activate() { Floors.Enter(); }
void frmWALL::mnuToJyokai_Click() { Floors.Up(); }
void frmWALL::mnuToKakai_Click() { Floors.Down(); }
void frmWALL::mnuFileStop_Click() { Floors.Suspend(); }
void frmWALL::WallKJShenko_Click() { Floors.GridEdit(); }
void frmWALL::MnuAllSakujyo_Click() { Floors.AllDelete(); }

// In the slit step the button is hidden first and copies slits; otherwise the floor layer runs the
// wall copy set up in prevCopy.
void frmWALL::ComWallCopy_Click()
{
    if (ComWallCopyOffer == CopyOffer::Slits) {
        setShown(*ComWallCopy, false);
        Slit_Copy();
        return;
    }
    Floors.PrevCopy();
}

// ------------------------------------------------------------------ saving

bool frmWALL::Wall_Write()
{
    // A file not read whole stays as it was, as the user was told when the floor opened.
    if (Floor.writeWalls(NowKai) || Floor.wallsRewrite != qrt95::MayRewrite::Yes)
        return true;
    // Reached only when the write failed on a file that was allowed to be rewritten.
    vbui::MsgBox(QStringLiteral("壁データのファイル「") + qrt95::WallFileName(NowKai) +
                     QStringLiteral("」を保存できませんでした。前回保存した内容が残っています。"),
                 vbui::vbExclamation, kSaveError);
    return false;
}

// Refreshes CopySlits with the positions of the current slits, then writes the slit and kind files
// under one common permission.
bool frmWALL::Slit_Write()
{
    CopySlits.clear();
    for (const qrt95::SlitRec& s : Slits)
        CopySlits.push_back(qrt95::PlanPoint{s.SlitX, s.SlitY});
    // Files not read whole stay as they were, as the user was told when the floor opened, and so
    // does the other of the two, whose tally would disagree with them; a failure is still told.
    const qrt95::MayRewrite rewrite = qrt95::PlanFiles_GroupRewrite({SlitsRewrite, SlitKindsRewrite});
    bool failed = false;
    // Only a reported failure leads to the message. A write that returns false with failed still
    // unset counts as done, so the floor can be left.
    if (qrt95::Slit_Write(NowKai, Slits, rewrite, SlitKinds, rewrite, &failed) || !failed)
        return true;
    vbui::MsgBox(QStringLiteral("耐震スリットのファイルを保存できませんでした。前回保存した内容が残っています。"),
                 vbui::vbExclamation, kSaveError);
    return false;
}

// ------------------------------------------------------------------ checks of a move

bool frmWALL::topLevelReady()
{
    // Wall numbers start at 1 here, so 0 means that no wall lacks its height.
    const int k = WallsTop_FirstWithoutHeight(Floor.walls);
    if (k == 0)
        return true;
    const qrt95::WallRec& wr = Floor.wall(k);
    for (const qrt95::LineArc& e : {wr.L1, wr.L2})
        qrt95::Shape_Draw(qrt95::Element_Kind(e.R), e.x1, e.y1, e.R, e.x2, e.y2, kWallRed, 0);
    // The centre of the mark: for an arc the midpoint along the curve, for a straight wall the
    // mean of its ends. A line from (1000, 2000) to (5000, 2000) gives (3000, 2000).
    float mx = 0, my = 0;
    if (wr.Sin.R > 0) {
        const auto mid = qrt95::Element_MidPoint(wr.Sin);
        mx = mid.x;
        my = mid.y;
    } else {
        mx = (wr.Sin.x1 + wr.Sin.x2) / 2;
        my = (wr.Sin.y1 + wr.Sin.y2) / 2;
    }
    qrt95::Rubber_Draw(3, mx, my, 2000, 0, 360, kWallRed, 0);
    vbui::MsgBox(QStringLiteral("最上階の壁は全部 腰壁です。「属性入力」で 腰壁高さ を入力して下さい。"), vbui::vbOKOnly,
                 kMenuError);
    // The same exclusive-or drawing a second time removes the mark, so its arguments must stay
    // equal to those of the first call.
    qrt95::Rubber_Draw(3, mx, my, 2000, 0, 360, kWallRed, 0);
    Wall_Draw(wr, kWallCyan);
    // Opens the attribute command so that the height can be entered at once; the false result
    // tells the floor layer that the top level is not ready.
    Menu_Command(kCmdWallZokusei);
    return false;
}

// ------------------------------------------------------------------ scale

void frmWALL::settey_Click()
{
    qrt95::Marks_Erase();
    Command_Start(kCmdWallScale);
    setShown(*ComHelpBotn, false);
    Calc_Open(30000, 0);
    WallMenus_Disable();
    qrt95::WariCom_Show();
}

// ------------------------------------------------------------------ command menus

void frmWALL::Menu_Command(const QString& cmdName, bool hidesCopyButton)
{
    Command_Switch(cmdName, CommandSwitch().endedBy(RunningEnd::Kept).hiding(hidesCopyButton ? ComWallCopy : nullptr));
}

void frmWALL::commandEnded()
{
    // The casts give the list one element type. Pointers may be null, and only controls now shown
    // are hidden.
    for (vbui::Control* c : {static_cast<vbui::Control*>(KariEndCom), static_cast<vbui::Control*>(LabelKaku),
                             static_cast<vbui::Control*>(ComHCLM)})
        if (c && c->Visible())
            setShown(*c, false);
    setShown(*ComHelpBotn, true);
    Plan_Redraw();
    WallMenus_Enable();
}

void frmWALL::viewButtonDone(qrt95::ViewButton b)
{
    using VB = qrt95::ViewButton;
    // These views can change what the canvas shows, so the button that ends the provisional lines
    // is restored after them.
    if (b == VB::Redraw || b == VB::BaseView || b == VB::ZoomOut || b == VB::Undo)
        KariEndCom_Restore();
    // The floor's slit sheet stays only while slits are being placed.
    if (SlitPanels && Command_Name() != kCmdTaisinSlit)
        SlitPanels->SlitKsanPicture_Hide();
}

// No undo while the provisional-line button is shown, that is, while a wall is still being laid
// out.
bool frmWALL::undoAllowed() const { return !KariEndCom->isVisible(); }

void frmWALL::reload() {}

} // namespace plan
