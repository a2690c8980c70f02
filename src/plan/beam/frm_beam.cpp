// The beam window: controls, menus, loading, layout and the two toggles.
#include "plan/beam/frm_beam.h"

#include "plan/beam/beam_commands.h"
#include "platform/core/vbpath.h"
#include "shared/model/state/plan_view_state.h"
#include "shared/model/state/run_state.h"
#include "shared/ui/forms/form_state.h"
#include "shared/ui/nav/step_dispatch.h"
#include "shared/ui/plancmd/plan_window_setup.h"
#include "shared/ui/plancmd/jw_import.h"

#include <algorithm>

namespace plan {

using qrt95::planView;
using qrt95::setShown;

namespace {

// Builds the beam window and keeps its controls in step with its state. The constructor makes the
// buttons, labels, menus and undo hooks; Form_Load later opens the window on a floor, and
// Shell_Layout sizes the controls from the window's width. The editing commands' menu handlers go
// through Menu_Command, which starts a command by its name. KariEndCom ties the parts together:
// WallToggles_Show brings it up with the wall toggles that apply, and while it is visible
// Menu_Command starts nothing.
const QString kWallClmOn = QStringLiteral("壁柱有効");
const QString kWallClmOff = QStringLiteral("壁柱無効");
const QString kWallSenOff = QStringLiteral("壁線無効");
const QString kWallSenOn = QStringLiteral("壁線有効");

} // namespace

FrmBeam::FrmBeam() : qrt95::PlanCommandForm(kName)
{
    BeamMidasiLAbel = MidasiLAbel;
    CmSpMJ = TextSizeButton_Make();
    ComBeamCopy = CanvasButton_Make(QStringLiteral("前階梁データコピー"), QStringLiteral("ComBeamCopy"),
                                    [this] { ComBeamCopy_Click(); });
    // The first captions of ComWCLM and ComWsenYK match the initial values WallClmYuko = 1 and
    // wallSenYuko_ = false. Changing one of those defaults means changing the caption here as
    // well, because the click handlers set a caption only after a flip.
    ComWCLM = CanvasButton_Make(kWallClmOn, QStringLiteral("ComWCLM"), [this] { ComWCLM_Click(); });
    ComWsenYK = CanvasButton_Make(kWallSenOff, QStringLiteral("ComWsenYK"), [this] { ComWsenYK_Click(); });
    ComWsenYK->setStyle(1);   // its back colour shows its state
    ComWsenYK->setBackColor(kBeamGrey);
    // Without a keyboard panel both labels stay null. Later code tests LabelBigSmall alone, which
    // is enough because the two are made together.
    if (KeyPicture) {
        LabelBigSmall = new vbui::Label(KeyPicture, QStringLiteral("大梁"));
        LabelBigSmall->setName(QStringLiteral("LabelBigSmall"));
        Labelcaps = new vbui::Label(KeyPicture, QStringLiteral("[CAPS]→小梁"));
        Labelcaps->setName(QStringLiteral("Labelcaps"));
    }
    KariEndCom->setCaption(QStringLiteral("梁仮線終了"));
    Panels_Draggable();
    // A right click with the calculator open cancels the command.
    routing.entryClicks = qrt95::PlanRouting::EntryClicks::RightCancels;
    // The beams in memory are the working state: the undo copy is taken from them and exchanged
    // with them.
    Undo_Set(qrt95::WorkFileUndo({}, [this] { Floor.BemUndo_Save(); }, [this] { Floor.BemUndo_Swap(); }));
    buildMenus();
    registerCommands();
    Floors_Configure();
    Document_Set(this);
}

FrmBeam::~FrmBeam() = default;

void FrmBeam::registerWindow()
{
    vbui::Forms::registerForm<FrmBeam>(kName);
    qrt95::registerStepWindow(kStep, [] { vbui::Forms::show(kName); });
}

// ------------------------------------------------------------------ menus

void FrmBeam::buildMenus()
{
    // file1, MnuHariSakujyo and MnuHariCopy serve as parents of sub-items and get no click handler
    // below.
    file1 = new vbui::MenuItem(this, QStringLiteral("基本作業"));
    mnuFileStop = subItem(file1, "中    断");
    MnuToKjsHenko = subItem(file1, "基準線変更");
    MnuClmKanHari = new vbui::MenuItem(this, QStringLiteral("柱間梁"));
    MnuSakuzuHari = new vbui::MenuItem(this, QStringLiteral("作図梁"));
    MnuHariSakujyo = new vbui::MenuItem(this, QStringLiteral("削除"));
    MnuYosoSakujyo = subItem(MnuHariSakujyo, "要素削除");
    MnuKuiSakujyo = subItem(MnuHariSakujyo, "矩囲削除");
    mnuAllSakujyo = subItem(MnuHariSakujyo, "全 削  除");
    Mnu2Enko = new vbui::MenuItem(this, QStringLiteral("梁角丸め"));
    MnuHariCopy = new vbui::MenuItem(this, QStringLiteral("コピー"));
    MnuHeikoCopy = subItem(MnuHariCopy, "平行コピー");
    MnuTaisyoCopy = subItem(MnuHariCopy, "対称コピー");
    MnuHariHaba = new vbui::MenuItem(this, QStringLiteral("梁巾表示"));
    MnuHariName = new vbui::MenuItem(this, QStringLiteral("梁名称入力"));
    mnuKikaiAnchor = new vbui::MenuItem(this, QStringLiteral("機械式定着"));
    MnuToJyokai = new vbui::MenuItem(this, QStringLiteral("上階へ"));
    MnuToKakai = new vbui::MenuItem(this, QStringLiteral("下階へ"));
    mnuOpenJW = new vbui::MenuItem(this, QStringLiteral("<<<JWcad>>>"));
    mnuJwNew = subItem(mnuOpenJW, "新しくJWcadから取込");
    mnuJwSaved = subItem(mnuOpenJW, "保存してあるJWcadデータ");

    // None while the window is busy.
    Menu_Set(*mnuFileStop, [this] { mnuFileStop_Click(); });
    Menu_Set(*MnuToKjsHenko, [this] { MnuToKjsHenko_Click(); });
    Menu_Set(*MnuToJyokai, [this] { MnuToJyokai_Click(); });
    Menu_Set(*MnuToKakai, [this] { MnuToKakai_Click(); });
    Menu_Set(*mnuAllSakujyo, [this] { mnuAllSakujyo_Click(); });
    Menu_Set(*MnuClmKanHari, [this] { MnuClmKanHari_Click(); });
    Menu_Set(*MnuSakuzuHari, [this] { MnuSakuzuHari_Click(); });
    Menu_Set(*MnuYosoSakujyo, [this] { mnuYosoSakujyo_Click(); });
    Menu_Set(*MnuKuiSakujyo, [this] { mnuKuiSakujyo_Click(); });
    Menu_Set(*Mnu2Enko, [this] { Mnu2Enko_Click(); });
    Menu_Set(*MnuHeikoCopy, [this] { MnuHeikoCopy_Click(); });
    Menu_Set(*MnuTaisyoCopy, [this] { MnuTaisyoCopy_Click(); });
    Menu_Set(*MnuHariHaba, [this] { MnuHariHaba_Click(); });
    Menu_Set(*MnuHariName, [this] { MnuHariName_Click(); });
    Menu_Set(*mnuKikaiAnchor, [this] { mnuKikaiAnchor_Click(); });
}

void FrmBeam::MnuClmKanHari_Click() { Menu_Command(kCmdClmKanHari); }
void FrmBeam::MnuSakuzuHari_Click() { Menu_Command(kCmdSakuzuHari); }
void FrmBeam::mnuYosoSakujyo_Click() { Menu_Command(kCmdYosoSakujyo); }
void FrmBeam::mnuKuiSakujyo_Click() { Menu_Command(kCmdKuiSakujyo); }
void FrmBeam::Mnu2Enko_Click() { Menu_Command(kCmd2Enko); }
void FrmBeam::MnuHeikoCopy_Click() { Menu_Command(kCmdHeikoCopy); }
void FrmBeam::MnuTaisyoCopy_Click() { Menu_Command(kCmdTaisyoCopy); }
void FrmBeam::MnuHariHaba_Click() { Menu_Command(kCmdHariHaba); }
void FrmBeam::MnuHariName_Click() { Menu_Command(kCmdHariName); }
void FrmBeam::mnuKikaiAnchor_Click() { Menu_Command(kCmdKikaiAnchor); }

void FrmBeam::Menu_Command(const QString& cmdName, bool hidesCopyButton)
{
    // Nothing starts while guide lines wait for 梁仮線終了.
    if (KariEndCom->isVisible())
        return;
    // hidesCopyButton defaults to true, so the handlers above, which pass just a name, hide
    // ComBeamCopy; with false a null pointer is handed over instead of the button.
    Command_Switch(cmdName, CommandSwitch().endedBy(RunningEnd::Kept).hiding(hidesCopyButton ? ComBeamCopy : nullptr));
}

// ------------------------------------------------------------------ load and layout

void FrmBeam::Form_Load()
{
    PlanWindow_Open(kCaption, {CalcPicture, KeyPicture, SijiEndCom, ComBeamCopy, LabelKaku, KariEndCom, ComWCLM,
                               ComWsenYK, SlitKsanPicture, Picture2, &PicWindow(1), &PicWindow(2)});
    // A fifth of a thousandth of the window's width: a width of 2000 gives 0.4 * 2000 / 1000 / 2 =
    // 0.4.
    FontHalf = float(0.4 * Width() / 1000 / 2);
    mnuFileStop->setEnabled(true);
    BemKai = int16_t(qrt95::PlanWindow_GridReturnFloor());
    PlanWindow_ClearEntries();
    KeyLabels_Layout();
    // The large label names the mode in force and the small one the mode that [CAPS] leads to, so
    // the two captions must be exchanged together.
    const bool capsLarge = qrt95::formState().KeyCapsFlag >= 1;
    if (LabelBigSmall) {
        LabelBigSmall->setCaption(capsLarge ? QStringLiteral("大梁") : QStringLiteral("小梁"));
        Labelcaps->setCaption(capsLarge ? QStringLiteral("[CAPS]→小梁") : QStringLiteral("[CAPS]→大梁"));
    }
    mnuOpenJW->setVisible(qrt95::JwImport_Available());
}

// The base layout runs first because the toggles take their size from KariEndCom. Font sizes grow
// with the window: at a width of 1200, k is 1.2 and the copy button's font 0.9 * 1.2 = 1.08.
void FrmBeam::Shell_Layout()
{
    qrt95::PlanCommandForm::Shell_Layout();
    const double k = Width() / 1000;
    if (WCLabel)
        WCLabel->setFontSize(0.7 * k);
    ComBeamCopy->setFontSize(0.9 * k);
    // Wide enough for a two-character floor name in the caption.
    ComBeamCopy->setWidth(Picture1->ScaleWidth() / 6);
    // Reads back the width just set, so the button keeps a 4 to 1 shape: a canvas 6000 wide gives
    // 1000 by 250.
    ComBeamCopy->setHeight(ComBeamCopy->Width() / 4);
    for (vbui::CommandButton* b : {ComWCLM, ComWsenYK})
        Toggle_Fit(*b, *KariEndCom);
}

// Half the button's width lets the two toggles stand side by side over it without overlapping. A
// button of 200 by 300 gives toggles of 100 by 120, as 300 / 3 * 1.2 is 120.
void FrmBeam::Toggle_Fit(vbui::CommandButton& toggle, const vbui::CommandButton& button)
{
    toggle.setFontSize(0.8 * Width() / 1000);
    toggle.setWidth(button.Width() / 2);
    toggle.setHeight(button.Height() / 3 * 1.2);
}

void FrmBeam::KeyLabels_Layout()
{
    if (!LabelBigSmall || !KeyDspText)
        return;
    const double k = Width() / 1000;
    // The entry box takes half the panel; right of it the mode label, the caps label under it
    // (side by side the longest mode caption would run past the panel's edge).
    const double margin = KeyDspText->Left();
    KeyDspText->setWidth(KeyPicture->ScaleWidth() / 2);
    LabelBigSmall->setFontSize(0.9 * k);
    Labelcaps->setFontSize(0.7 * k);
    // Uses the box's new width, so the box must be resized first. With a left edge of 10 and a
    // panel 400 wide, the box is 200 wide and the labels start at 10 + 200 + 10 = 220.
    const double left = KeyDspText->Left() + KeyDspText->Width() + margin;
    for (vbui::Label* l : {LabelBigSmall, Labelcaps}) {
        l->setAutoSize(true);
        l->setLeft(left);
    }
    LabelBigSmall->setTop(KeyDspText->Top());
    // The caps label lines up with the bottom of the entry box unless that would overlap the mode
    // label. With the box at 5 and 40 high, a caps label 12 high would go to 33, but a mode label
    // 30 high ends at 35, so 35 is taken. The fonts and automatic sizes are set earlier because
    // these heights depend on them.
    Labelcaps->setTop(std::max(KeyDspText->Top() + KeyDspText->Height() - Labelcaps->Height(),
                               LabelBigSmall->Top() + LabelBigSmall->Height()));
}

// ------------------------------------------------------------------ toggles

bool FrmBeam::WallSenYuko() const { return wallSenYuko_; }

void FrmBeam::ComWCLM_Click()
{
    // Flips between 1 and 0. The value must stay one of these two, since the caption tests for 1
    // and wallColumnsOff for 0.
    WallClmYuko = int16_t((WallClmYuko + 1) % 2);
    ComWCLM->setCaption(WallClmYuko == 1 ? kWallClmOn : kWallClmOff);
}

void FrmBeam::ComWsenYK_Click()
{
    // The flag is flipped first, because the caption and the colour are both chosen from its new
    // value.
    wallSenYuko_ = !wallSenYuko_;
    ComWsenYK->setCaption(wallSenYuko_ ? kWallSenOn : kWallSenOff);
    ComWsenYK->setBackColor(wallSenYuko_ ? kBeamLightBlue : kBeamGrey);
}

// A toggle is offered only where it has something to act on: ComWCLM when the floor has a wall
// column, ComWsenYK when it has a wall or a boundary line. One that does not apply is left as it
// was, not hidden.
void FrmBeam::WallToggles_Show()
{
    setShown(*KariEndCom, true);
    KariEndCom->raise();
    if (WallClmAri == 1) {
        Toggle_PlaceAbove(*ComWCLM, *KariEndCom, false);
        ComWCLM->raise();
        setShown(*ComWCLM, true);
    }
    // If placing ComWCLM has moved the end button down, this second placement finds the room
    // already made. With toggles of equal height the button stays put, so both stand on the same
    // edge.
    if (!Floor.walls.empty() || !Floor.boundaries.empty()) {
        Toggle_PlaceAbove(*ComWsenYK, *KariEndCom, true);
        ComWsenYK->setBackColor(WallSenYuko() ? kBeamLightBlue : kBeamGrey);
        ComWsenYK->raise();
        setShown(*ComWsenYK, true);
    }
}

void FrmBeam::Toggle_PlaceAbove(vbui::CommandButton& toggle, vbui::CommandButton& button, bool atRight)
{
    // In pixels: the canvas's scale counts upward, a control's height downward.
    const int gap = button.width() / 20;
    // The button moves before the toggle is placed from its position. With a button at y 30 and
    // 200 wide and a toggle 40 high, gap is 10 and 30 - 40 falls short of it, so the button goes
    // to y 50 and the toggle to y 10.
    if (button.y() - toggle.height() < gap)
        button.move(button.x(), gap + toggle.height());
    toggle.move(atRight ? button.x() + button.width() - toggle.width() : button.x(), button.y() - toggle.height());
}

} // namespace plan
