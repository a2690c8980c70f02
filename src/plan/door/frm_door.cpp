// The openings window: controls, menus, loading and layout.
#include "plan/door/frm_door.h"

#include "plan/door/door_commands.h"
#include "shared/model/geom/geom_tolerance.h"
#include "shared/model/plancmd/plan_entry.h"
#include "shared/model/state/plan_view_state.h"
#include "shared/ui/forms/form_fit.h"
#include "shared/ui/forms/form_keyboard.h"
#include "shared/ui/forms/form_state.h"
#include "shared/ui/nav/step_dispatch.h"
#include "shared/ui/plancmd/plan_window_setup.h"

namespace plan {

using qrt95::planView;
using qrt95::setShown;

namespace {

qrt95::PlanShellOptions doorOptions()
{
    qrt95::PlanShellOptions o;
    o.magnifierWindows = false;   // the openings window has no magnifier windows
    o.magnifierButtons = false;
    return o;
}

} // namespace

frmDoor::frmDoor() : qrt95::PlanCommandForm(kName, doorOptions())
{
    DoorMidasiLAbel = MidasiLAbel;
    CmSpMJ = TextSizeButton_Make();
    // Made before Floors_Configure runs, which hands this button to the floor layer for the
    // previous-floor copy.
    ComDoorCopy = CanvasButton_Make(QStringLiteral("前階建具データコピー"), QStringLiteral("ComDoorCopy"),
                                    [this] { ComDoorCopy_Click(); });
    KeyDspText->onChange = [this] { KeyDspText_Change(); };
    // The help texts are not offered in this window.
    ComHelpBotn->vbui::Control::setEnabled(false);
    Panels_Draggable();
    routing.entryClicks = qrt95::PlanRouting::EntryClicks::RightCancels;
    // The openings in memory are the working state: the undo copy is taken from them and
    // exchanged with them.
    Undo_Set(qrt95::WorkFileUndo({}, [this] { Floor.Door_UndoSnapshot(); }, [this] { Floor.DoorDataRikabari(); }));
    // Comes before Floors_Configure, which copies the pointers of the two floor-move menu items
    // into its setup; the other way round it would pass on items not yet made.
    buildMenus();
    registerCommands();
    Floors_Configure();
    Document_Set(this);
}

frmDoor::~frmDoor() = default;

// Two registrations work together: the first makes the window known under kName, the second lets
// the step kStep show it by that name.
void frmDoor::registerWindow()
{
    vbui::Forms::registerForm<frmDoor>(kName);
    qrt95::registerStepWindow(kStep, [] { vbui::Forms::show(kName); });
}

void frmDoor::registerCommands()
{
    // The menus start a command by its name, so a name given to Command_Switch has to be the
    // name() of a command added here.
    Command_Add<DoorPlaceCommand>();
    Command_Add<DoorDeleteCommand>();
    Command_Add<DoorCopyCommand>();
}

qrt95::PlanTolerance frmDoor::PickTolerance() const { return qrt95::planTolerance(); }

// ------------------------------------------------------------------ menus

void frmDoor::buildMenus()
{
    file1 = new vbui::MenuItem(this, QStringLiteral("基本作業"));
    mnuFileStop = subItem(file1, "中     断");
    DoorHaiti = new vbui::MenuItem(this, QStringLiteral("建具配置"));
    MnuDoorSakujyo = new vbui::MenuItem(this, QStringLiteral("建具削除"));
    MnuYosoSakujyo = subItem(MnuDoorSakujyo, "要   素");
    MnuAllSakujyo = subItem(MnuDoorSakujyo, "全削除");
    MnuDoorCopy = new vbui::MenuItem(this, QStringLiteral("建具コピー"));
    MNuTojyokai = new vbui::MenuItem(this, QStringLiteral("上階へ"));
    MnuToKakai = new vbui::MenuItem(this, QStringLiteral("下階へ"));

    // None while the window is busy.
    Menu_Set(*mnuFileStop, [this] { mnuFileStop_Click(); });
    Menu_Set(*MNuTojyokai, [this] { mnuToJyokai_Click(); });
    Menu_Set(*MnuToKakai, [this] { mnuToKakai_Click(); });
    // Deleting all goes straight to the floor layer, while the item for a single opening starts a
    // command that waits for clicks.
    Menu_Set(*MnuAllSakujyo, [this] { mnuAllSakujyo_Click(); });
    Menu_Set(*DoorHaiti, [this] { DoorHaiti_Click(); });
    Menu_Set(*MnuYosoSakujyo, [this] { mnuYosoSakujyo_Click(); });
    Menu_Set(*MnuDoorCopy, [this] { MnuDoorCopy_Click(); });
}

void frmDoor::Menu_Command(const QString& cmdName) { Command_Switch(cmdName); }
void frmDoor::DoorHaiti_Click() { Menu_Command(kCmdDoorHaiti); }
void frmDoor::mnuYosoSakujyo_Click() { Menu_Command(kCmdDoorYosoSakujyo); }
void frmDoor::MnuDoorCopy_Click() { Menu_Command(kCmdDoorCopy); }

// Deleting and copying need at least one opening; placing stays available on an empty floor.
// Called after changes, after an undo, when a command ends and on pointer moves, so the menus keep
// up with the count. Disabling the delete menu covers both of its items.
void frmDoor::DoorMenus_Enable()
{
    const bool any = !Floor.Doors.empty();
    MnuDoorSakujyo->setEnabled(any);
    MnuDoorCopy->setEnabled(any);
}

// ------------------------------------------------------------------ load and layout

void frmDoor::Form_Load()
{
    // Starts with no openings; the floor's files are read by the read function set in
    // Floors_Configure.
    Floor = {};
    PlanWindow_Open(kCaption, {CalcPicture, KeyPicture, SijiEndCom, LabelKaku, KariEndCom, ComDoorCopy, Picture2});
    // This window's keyboard types upper case only.
    if (KeyCom.exists(qrt95::kKeyCaps))
        KeyCom(qrt95::kKeyCaps).vbui::Control::setEnabled(false);
    mnuFileStop->setEnabled(true);
    // Filled when a floor that has openings is left, so after loading there is no floor to offer
    // for the previous-floor copy until then.
    MaeKaiNo.clear();
    PlanWindow_ClearEntries();
    qrt95::formState().KeyText.clear();
}

void frmDoor::Shell_Layout()
{
    // The shared layout runs first, so that the sizes set below are the ones that remain.
    qrt95::PlanCommandForm::Shell_Layout();
    // Font sizes grow with the window: at a width of 15000, k is 15 and the copy button's font
    // 13.5.
    const double k = Width() / 1000;
    Heading_Fit();
    if (WCLabel)
        WCLabel->setFontSize(0.7 * k);
    ComDoorCopy->setFontSize(0.9 * k);
    // A fifth of the canvas wide and a fifteenth of that same width high, so the button stays
    // three times as wide as high: 1800 by 600 on a canvas 9000 wide.
    ComDoorCopy->setWidth(Picture1->ScaleWidth() / 5);
    ComDoorCopy->setHeight(Picture1->ScaleWidth() / 15);
}

void frmDoor::KeyDspText_Change()
{
    // Symbols and numbers are typed in upper case.
    qrt95::KeyBox_FollowCase(*this);
}

} // namespace plan
