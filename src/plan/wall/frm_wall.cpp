// The wall window: controls, menus, loading and closing.
#include "plan/wall/frm_wall.h"

#include <cmath>

#include "plan/wall/wall_jw_cmd.h"
#include "platform/core/vbpath.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/screen.h"
#include "shared/model/grid/grid_files.h"
#include "shared/model/jobfiles/job_settings.h"
#include "shared/model/jobfiles/jw_lines_file.h"
#include "shared/model/state/job_context.h"
#include "shared/model/state/outline_state.h"
#include "shared/model/state/plan_view_state.h"
#include "shared/model/state/run_state.h"
#include "shared/ui/forms/form_calc.h"
#include "shared/ui/forms/form_fit.h"
#include "shared/ui/forms/form_state.h"
#include "shared/ui/nav/step_dispatch.h"
#include "shared/ui/plancmd/jw_import.h"
#include "shared/ui/plancmd/plan_window_setup.h"

namespace plan {

using qrt95::planView;
using qrt95::setShown;

// Builds the parts that last as long as the window: extra buttons, undo, menus, commands, floor
// layer. What depends on the job or the screen size waits for Form_Load and Shell_Layout.
frmWALL::frmWALL() : qrt95::PlanCommandForm(kName)
{
    // A second name for the framework's heading label, not a new control; a change through either
    // pointer shows in both.
    WallMidasiLAbel = MidasiLAbel;
    CmSpMJ = TextSizeButton_Make();
    ComWallCopy = CanvasButton_Make(QStringLiteral("前階壁データコピー"), QStringLiteral("ComWallCopy"),
                                    [this] { ComWallCopy_Click(); });
    ComHCLM = CanvasButton_Make(QStringLiteral("半柱無効"), QStringLiteral("ComHCLM"), [this] { ComHCLM_Click(); });
    KariEndCom->setCaption(QStringLiteral("壁仮線終了"));
    // Hooked to the mouse press rather than a click because the handler needs to know which button
    // was pressed.
    ComHelpBotn->onMouseDown = [this](int button, int, double, double) { ComHelpBotn_MouseDown(button); };
    Panels_Draggable();
    // A right click with the calculator open cancels the command.
    routing.entryClicks = qrt95::PlanRouting::EntryClicks::RightCancels;
    // The walls in memory are the working state: the undo copy is taken from them and
    // exchanged with them.
    Undo_Set(qrt95::WorkFileUndo({}, [this] { WallRikabari_Keep(Floor.walls, BakWalls); },
                                 [this] { WallDataRikabari(Floor.walls, BakWalls); }));
    // The handlers stored here read JwCmd and NowKai when a menu is clicked, not now, so JwCmd may
    // still be null at this point.
    buildMenus();
    registerCommands();
    Floors_Configure();
    // The window is its own document: the framework draws and reloads the floor through this
    // object.
    Document_Set(this);
    // The framework keeps a pointer into the member Jw, so Jw has to stay in place as long as the
    // window uses it.
    Pending_Set(&Jw.waiting);
    Jw.onPlaced = [this](const qrt95::PlanPoint& p) { JwCmd->placed(p); };
}

frmWALL::~frmWALL() = default;

// Both registrations use kName. The step handler finds the window by that name when it shows it,
// so the two must stay the same.
void frmWALL::registerWindow()
{
    vbui::Forms::registerForm<frmWALL>(kName);
    qrt95::registerStepWindow(kStep, [] { vbui::Forms::show(kName); });
}

// ------------------------------------------------------------------ menus

void frmWALL::buildMenus()
{
    // Headings that only open a list, such as 削除 and コピー, get no handler below. <<<JWcad>>> is the
    // exception: it has sub-items and a handler of its own.
    File1 = new vbui::MenuItem(this, QStringLiteral("基本作業"));
    settey = subItem(File1, "縮尺設定");
    mnuFileStop = subItem(File1, "中     断");
    WallKJShenko = subItem(File1, "基準線変更");
    ClmKanKabe = new vbui::MenuItem(this, QStringLiteral("柱間壁"));
    SakuzuWall = new vbui::MenuItem(this, QStringLiteral("作図壁"));
    MnuKabeSakujyo = new vbui::MenuItem(this, QStringLiteral("削除"));
    MnuYosoSakujyo = subItem(MnuKabeSakujyo, "要素削除");
    NnuKuiSakujyo = subItem(MnuKabeSakujyo, "矩囲削除");
    MnuAllSakujyo = subItem(MnuKabeSakujyo, "全 削 除");
    Mnu2Enko = new vbui::MenuItem(this, QStringLiteral("壁角丸め"));
    MnuWallCopy = new vbui::MenuItem(this, QStringLiteral("コピー"));
    MnuWallHeikoCopy = subItem(MnuWallCopy, "平行コピー");
    MnuWallTaiSyouCopy = subItem(MnuWallCopy, "対称コピー");
    MnuWallSunpo = new vbui::MenuItem(this, QStringLiteral("壁厚表示"));
    MnuWallZokusei = new vbui::MenuItem(this, QStringLiteral("壁属性入力"));
    TaisinSLit = new vbui::MenuItem(this, QStringLiteral("耐震スリット"));
    mnuToJyokai = new vbui::MenuItem(this, QStringLiteral("上階へ"));
    mnuToKakai = new vbui::MenuItem(this, QStringLiteral("下階へ"));
    mnuOpenJW = new vbui::MenuItem(this, QStringLiteral("<<<JWcad>>>　"));
    mnuGetNewJW = subItem(mnuOpenJW, "新しくJWcadから取込　");
    mnuNowWallJwData = subItem(mnuOpenJW, "既に取込んだ現階壁JWデータ");
    mnuMaeWallJwData = subItem(mnuOpenJW, "既に取込んだ前階壁JWデータ");
    mnuNowClmJwData = subItem(mnuOpenJW, "柱で取込んだJWデータ");

    // None while the window is busy.
    Menu_Set(*settey, [this] { settey_Click(); });
    Menu_Set(*mnuFileStop, [this] { mnuFileStop_Click(); });
    Menu_Set(*WallKJShenko, [this] { WallKJShenko_Click(); });
    Menu_Set(*mnuToJyokai, [this] { mnuToJyokai_Click(); });
    Menu_Set(*mnuToKakai, [this] { mnuToKakai_Click(); });
    Menu_Set(*MnuAllSakujyo, [this] { MnuAllSakujyo_Click(); });
    Menu_Set(*TaisinSLit, [this] { TaisinSLit_Click(); });
    // Neither starts while provisional lines wait for 壁仮線終了 or 壁実線終了.
    Menu_Set(*ClmKanKabe, [this] {
        if (!KariEndCom->isVisible())
            Menu_Command(kCmdClmKan);
    });
    Menu_Set(*SakuzuWall, [this] {
        if (!KariEndCom->isVisible())
            Menu_Command(kCmdSakuzuWall);
    });
    Menu_Set(*MnuYosoSakujyo, [this] { Menu_Command(kCmdYosoSakujyo); });
    // The false is hidesCopyButton: this command and 壁厚表示 do not ask for ComWallCopy to be hidden,
    // while the other command menus take the default and do.
    Menu_Set(*NnuKuiSakujyo, [this] { Menu_Command(kCmdKuiSakujyo, false); });
    Menu_Set(*Mnu2Enko, [this] { Menu_Command(kCmdEnko); });
    Menu_Set(*MnuWallHeikoCopy, [this] { Menu_Command(kCmdWallHeiko); });
    Menu_Set(*MnuWallTaiSyouCopy, [this] { Menu_Command(kCmdWallTaiSyou); });
    Menu_Set(*MnuWallSunpo, [this] { Menu_Command(kCmdWallSunpo, false); });
    Menu_Set(*MnuWallZokusei, [this] { Menu_Command(kCmdWallZokusei); });
    Menu_Set(*mnuOpenJW, [this] { JwCmd->mnuOpenJW_Click(); });
    Menu_Set(*mnuGetNewJW, [this] { JwCmd->mnuGetNewJW_Click(); });
    // The file name is made at each click, so it follows NowKai as the user changes floors.
    Menu_Set(*mnuNowWallJwData,
             [this] { JwCmd->mnuKeptLines_Click(JwLines_File(qrt95::kJwWallPrefix, NowKai)); });
    // MaeFloorNo is text: "03" gives floor 3, and the empty string, when no floor has been left
    // yet, gives 0.
    Menu_Set(*mnuMaeWallJwData,
             [this] { JwCmd->mnuKeptLines_Click(JwLines_File(qrt95::kJwWallPrefix, MaeFloorNo.toInt())); });
    // Same floor as 現階壁, but with the column prefix, so the lines imported for the columns can
    // serve for the walls.
    Menu_Set(*mnuNowClmJwData,
             [this] { JwCmd->mnuKeptLines_Click(JwLines_File(qrt95::kJwClmPrefix, NowKai)); });
}

// ------------------------------------------------------------------ load and layout

void frmWALL::Form_Load()
{
    // Made once and kept if the form loads again. The result may be null when no panels are
    // registered, hence the second test before they are loaded.
    if (!SlitPanels)
        SlitPanels = qrt95::makeSlitPanels(*this);
    PlanWindow_Open(kCaption, {CalcPicture, KeyPicture, SijiEndCom, ComWallCopy, LabelKaku, KariEndCom, ComHCLM,
                               SlitKsanPicture, Picture2, &PicWindow(1), &PicWindow(2)});
    mnuFileStop->setEnabled(true);
    if (SlitPanels)
        SlitPanels->SlitKsanPicture_Load();
    NowKai = int16_t(qrt95::PlanWindow_GridReturnFloor());
    PlanWindow_ClearEntries();
    // The drafting-program import is offered where the companion program stands.
    mnuOpenJW->setVisible(qrt95::JwImport_Available());
    // Size 1 offers 大; any other value offers 小.
    CmSpMJ->setCaption(planView().SnpoMojiSize == 1 ? QStringLiteral("寸法文字→大") : QStringLiteral("寸法文字→小"));
}

// Sizes this window's own buttons from the framework's controls, so it has to run again whenever
// those change size.
void frmWALL::Shell_Layout()
{
    // The base goes first: the widths and heights read below from Picture1 and KariEndCom are not
    // set in this method.
    qrt95::PlanCommandForm::Shell_Layout();
    // Font sizes grow with the window: a width of 1200 gives k = 1.2 and a button font of 1.08.
    const double k = Width() / 1000;
    if (WCLabel)
        WCLabel->setFontSize(0.7 * k);
    ComWallCopy->setFontSize(0.9 * k);
    ComWallCopy->setWidth(Picture1->ScaleWidth() / 6);
    // Takes the width just set, so the order of these two lines matters: a ScaleWidth of 12000
    // gives 2000 by 500.
    ComWallCopy->setHeight(ComWallCopy->Width() / 4);
    ComHCLM->setFontSize(0.9 * k);
    ComHCLM->setWidth(KariEndCom->Width() * 2 / 3);
    // Less than half the end button's height, which KariEndCom_Show relies on for a positive gap
    // between the two. An end button of 90 by 70 gives 60 by 30.
    ComHCLM->setHeight(KariEndCom->Height() * 3 / 7);
}

// Clears the current form only if it is still this one, so a window that has already taken over
// keeps its place. The cancel argument is left untouched, so closing is not refused here.
void frmWALL::Form_Unload(int&)
{
    if (qrt95::CurForm() == this)
        qrt95::setCurForm(nullptr);
}

void frmWALL::ComHCLM_Click()
{
    // A reference into the shared outline state, so the switch reaches whatever else reads the
    // flag and is not kept in the window.
    int16_t& f = qrt95::outlineState().HanClmFlag;
    // Swaps 0 and 1; the caption is then chosen from the new value.
    f = int16_t((f + 1) % 2);
    ComHCLM->setCaption(f == 1 ? QStringLiteral("半柱有効") : QStringLiteral("半柱無効"));
}

// Shows the half-column toggle alone in the canvas corner, without a picked point to place it by;
// KariEndCom_Show places it beside the end button instead.
void frmWALL::ComHCLM_Show()
{
    ComHCLM->setLeft(Picture1->ScaleLeft());
    ComHCLM->setTop(Picture1->ScaleTop());
    ComHCLM->raise();
    setShown(*ComHCLM, true);
    setShown(*KariEndCom, false);
}

void frmWALL::KariEndCom_Show(const qrt95::PlanPoint& from)
{
    // Comes first because the toggle's position is worked out from where this puts the end button,
    // even for 柱間壁, where the end button is hidden again at the end.
    EndButton_Show(*KariEndCom, from);
    const QString cmd = Command_Name();
    if ((cmd != kCmdSakuzuWall && cmd != kCmdClmKan) || !HalfColumns_Exist(Floor.columns))
        return;
    // Over KariEndCom at its left edge (y runs upwards on the plan); under it where the top of
    // the canvas would cut it off.
    const double h1 = std::fabs(KariEndCom->Height()), h2 = std::fabs(ComHCLM->Height());
    // With heights 70 and 30 and the end button's top at T, the toggle spans T+40 down to T+10,
    // leaving a gap of 10 above the button.
    double top = KariEndCom->Top() + h1 - h2;
    if (top > qrt95::visibleArea(*Picture1).yt)
        top = KariEndCom->Top() - h1 - (h1 - 2 * h2);
    // The same gap below: the end button ends at T-70 and the toggle starts at T-80.
    ComHCLM->setLeft(KariEndCom->Left());
    ComHCLM->setTop(top);
    ComHCLM->raise();
    setShown(*ComHCLM, true);
    if (cmd == kCmdClmKan)
        setShown(*KariEndCom, false);
}

void frmWALL::KariEndCom_Restore()
{
    // 柱間壁 keeps its toggle until the side of its wall is shown.
    if (Command_Name() == kCmdClmKan)
        return;
    // No provisional sets are left to finish, so neither button has a purpose.
    if (Kari.sets.empty()) {
        setShown(*KariEndCom, false);
        setShown(*ComHCLM, false);
    } else if (!KariEndCom->isVisible()) {
        // Placed again from the command's own reference point. Under another command the cast
        // gives null and the button stays hidden.
        if (auto* c = Command_As<SakuzuWallCommand>())
            KariEndCom_Show(c->referencePick());
    }
}

// Only places and shows the button; its caption and ComWallCopyOffer are not touched here, so the
// caller has to see to them.
void frmWALL::ComWallCopy_Place()
{
    // Just inside the canvas's upper left corner.
    const double gap = KariEndCom->Width() / 20;
    ComWallCopy->setLeft(Picture1->ScaleLeft() + gap);
    // The plan's y runs upwards, so taking the gap off moves the button down into the canvas.
    ComWallCopy->setTop(Picture1->ScaleTop() - gap);
    ComWallCopy->raise();
    setShown(*ComWallCopy, true);
}

} // namespace plan
