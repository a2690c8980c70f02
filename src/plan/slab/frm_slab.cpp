// The slab window: controls, menus, loading and layout, the name box.
#include "plan/slab/frm_slab.h"

#include "plan/slab/model/slab_edges.h"
#include "plan/slab/model/slab_name.h"
#include "plan/slab/slab_commands.h"
#include "shared/model/plancmd/plan_entry.h"
#include "shared/ui/forms/form_fit.h"
#include "shared/ui/forms/form_state.h"
#include "shared/ui/nav/step_dispatch.h"
#include "shared/ui/plancmd/plan_window_setup.h"

namespace plan {

// Builds the controls, the undo hooks, the menus and the commands once; Form_Load then resets the
// data at each load. The two labels exist only when there is a KeyPicture to hold them, which is
// why later code tests LabelSlbIfm before using it.
FrmSlab::FrmSlab() : qrt95::PlanCommandForm(kName), SijiSen(64, kSlabMagenta, true)
{
    SlabMidasiLAbel = MidasiLAbel;
    CmSpMJ = TextSizeButton_Make();
    // Menu_Command and SlabPick_Menu hide this button again as soon as they prepare a command.
    ComSlabCopy = CanvasButton_Make(QStringLiteral("前階ｽﾗﾌﾞデータコピー"), QStringLiteral("ComSlabCopy"),
                                    [this] { Floors.PrevCopy(); });
    if (KeyPicture) {
        LabelSlbIfm = new vbui::Label(KeyPicture, slab::kSlabKindRestLabel);
        LabelSlbIfm->setName(QStringLiteral("LabelSlbIfm"));
        LabelMasiConIfm = new vbui::Label(KeyPicture, QString());
        LabelMasiConIfm->setName(QStringLiteral("LabelMasiConIfm"));
        qrt95::setShown(*LabelMasiConIfm, false);
    }
    KeyDspText->onChange = [this] { KeyDspText_Change(); };
    Panels_Draggable();
    // The calculator takes only the distance of a temporary line: the right button steps back.
    routing.entryClicks = qrt95::PlanRouting::EntryClicks::RightStepsBack;
    // The slabs in memory are the working state; the model keeps the copy before each change
    // (SlabData_Rikabari: the exchange).
    Undo_Set(qrt95::WorkFileUndo({}, [this] { slab::Slab_Backup(Set); }, [this] { slab::Slab_Undo(Set); }));
    buildMenus();
    registerCommands();
    Floors_Configure();
    Document_Set(this);
}

FrmSlab::~FrmSlab() = default;

void FrmSlab::registerWindow()
{
    // The step finds the window by its name, so both registrations have to use kName.
    vbui::Forms::registerForm<FrmSlab>(kName);
    qrt95::registerStepWindow(kStep, [] { vbui::Forms::show(kName); });
}

void FrmSlab::registerCommands()
{
    // One class serves four names: picking by region or by boundary line, each with beams alone or
    // with walls. This floor and the floor below share the wall name; what differs is the
    // LineSource that the menu passes.
    Command_Add<SlabRegionCommand>(kCmdBeamKanRyoiki);
    Command_Add<SlabRegionCommand>(kCmdBeamWallRyoiki);
    Command_Add<SlabRegionCommand>(kCmdBeamKanKyokai);
    Command_Add<SlabRegionCommand>(kCmdBeamWallKyokai);
    Command_Add<SlabDeleteCommand>();
    Command_Add<SlabBoxDeleteCommand>();
    Command_Add<SlabPriSetLineCommand>();
    Command_Add<qrt95::BoundaryOffsetCommand>();
    Command_Add<qrt95::BoundaryRealCommand>();
    Command_Add<qrt95::BoundaryDeleteOneCommand>(kCmdKyokaiDeleteOne);
    Command_Add<qrt95::BoundaryDeleteRectCommand>(kCmdKyokaiDeleteRect);
    Command_Add<qrt95::BoundaryCopyCommand>(qrt95::BoundaryCopyCommand::Variant::Parallel, kCmdKyokaiHeiko);
    Command_Add<qrt95::BoundaryCopyCommand>(qrt95::BoundaryCopyCommand::Variant::Mirror, kCmdKyokaiTaisyo);
    // The window owns this command and hands Command_Idle a plain pointer, so toggle_ must not be
    // reset while it is still registered there.
    toggle_ = std::make_unique<SlabEdgeToggleCommand>(*this);
    Command_Idle(toggle_.get());
}

// ------------------------------------------------------------------ menus

void FrmSlab::buildMenus()
{
    // The tree is built first and the handlers are attached afterwards. ryoiki and sen merely open
    // submenus and are not enabled or disabled later, so they stay local.
    file1 = new vbui::MenuItem(this, QStringLiteral("基本作業"));
    mnuFileStop = subItem(file1, "中      断");
    MnuSlabSitei = new vbui::MenuItem(this, QStringLiteral("床版指定"));
    vbui::MenuItem* ryoiki = subItem(MnuSlabSitei, "領域（場所指示)による床版指定");
    MnuBeamKanRyoiki = subItem(ryoiki, "梁間(そのまま)");
    MnuNowWallRyoiki = subItem(ryoiki, "現在階 壁・境界線表示");
    MnuKakaiWallRyoiki = subItem(ryoiki, "下  階 壁表示");
    vbui::MenuItem* sen = subItem(MnuSlabSitei, "境界線（順指示 ）による床版指定");
    MnuBeamKanKyokai = subItem(sen, "梁間(そのまま)");
    MnuNowWallKyokai = subItem(sen, "現在階 壁・境界線表示");
    MnuKakaiWallKyokai = subItem(sen, "下  階 壁表示");
    MnuSlabSakujyo = new vbui::MenuItem(this, QStringLiteral("床版削除"));
    MnuYosoSakujyo = subItem(MnuSlabSakujyo, "個別削除");
    mnuKuiSakujyo = subItem(MnuSlabSakujyo, "矩囲削除");
    MnuAllSakujyo = subItem(MnuSlabSakujyo, "全 削 除");
    MnuKyokai = new vbui::MenuItem(this, QStringLiteral("スラブ境界線"));
    MnuPriSetLine = subItem(MnuKyokai, "ボイド用既定補助線");
    MnuKyokaiLine = subItem(MnuKyokai, "スラブ境界線作図");
    MnuKyokaiLineKill = subItem(MnuKyokai, "スラブ境界線削除");
    RSsakujyo1 = subItem(MnuKyokaiLineKill, "要素削除");
    RSsakujyo2 = subItem(MnuKyokaiLineKill, "矩囲削除");
    SlabKyokaiCopy = subItem(MnuKyokai, "スラブ境界線コピー");
    KKSheikoCopy = subItem(SlabKyokaiCopy, "境界線平行コピー");
    KKStaisyoCopy = subItem(SlabKyokaiCopy, "境界線対称コピー");
    MNuTojyokai = new vbui::MenuItem(this, QStringLiteral("上階へ"));
    MnuToKakai = new vbui::MenuItem(this, QStringLiteral("下階へ"));

    // None while the window is busy.
    Menu_Set(*mnuFileStop, [this] { Floors.Suspend(); });
    Menu_Set(*MNuTojyokai, [this] { Floors.Up(); });
    Menu_Set(*MnuToKakai, [this] { Floors.Down(); });
    Menu_Set(*MnuAllSakujyo, [this] { Floors.AllDelete(); });
    // Beams alone shut the menus only when walls were shown; of the wall sources only 現在階 under 領域.
    Menu_Set(*MnuBeamKanRyoiki, [this] { SlabPick_Menu(kCmdBeamKanRyoiki, LineSource::BeamsOnly, false); });
    Menu_Set(*MnuNowWallRyoiki, [this] { SlabPick_Menu(kCmdBeamWallRyoiki, LineSource::ThisFloor, true); });
    Menu_Set(*MnuKakaiWallRyoiki, [this] { SlabPick_Menu(kCmdBeamWallRyoiki, LineSource::FloorBelow, false); });
    Menu_Set(*MnuBeamKanKyokai, [this] { SlabPick_Menu(kCmdBeamKanKyokai, LineSource::BeamsOnly, false); });
    Menu_Set(*MnuNowWallKyokai, [this] { SlabPick_Menu(kCmdBeamWallKyokai, LineSource::ThisFloor, false); });
    Menu_Set(*MnuKakaiWallKyokai, [this] { SlabPick_Menu(kCmdBeamWallKyokai, LineSource::FloorBelow, false); });
    // LineSourceMode is read at the click, not when the menu is built. Passing the current mode
    // means that Menu_Command finds no difference and leaves the drawing as it is.
    Menu_Set(*MnuYosoSakujyo, [this] { Menu_Command(kCmdSlabOneSakujyo, LineSourceMode); });
    Menu_Set(*mnuKuiSakujyo, [this] { Menu_Command(kCmdSlabKuiSakujyo, LineSourceMode); });
    // The boundary-line commands show this floor's walls, boundary lines and areas.
    Menu_Set(*MnuPriSetLine, [this] { Menu_Command(kCmdPriSetLine, LineSource::ThisFloor); });
    Menu_Set(*MnuKyokaiLine, [this] { Menu_Command(kCmdKyokaiSen, LineSource::ThisFloor); });
    Menu_Set(*RSsakujyo1, [this] { Menu_Command(kCmdKyokaiDeleteOne, LineSourceMode); });
    Menu_Set(*RSsakujyo2, [this] { Menu_Command(kCmdKyokaiDeleteRect, LineSourceMode); });
    Menu_Set(*KKSheikoCopy, [this] { Menu_Command(kCmdKyokaiHeiko, LineSourceMode); });
    Menu_Set(*KKStaisyoCopy, [this] { Menu_Command(kCmdKyokaiTaisyo, LineSourceMode); });
}

// Starts a command that does not pick slab sides, and brings the drawing to the line source it
// needs. When that source is already shown, nothing is redrawn: ThisFloor requested while
// ThisFloor is on hides the copy button and goes no further.
void FrmSlab::Menu_Command(const QString& cmdName, LineSource lineSource)
{
    // Drawing boundary lines again keeps the temporary lines and marks held.
    Command_Switch(cmdName, CommandSwitch().sameGoingOn(cmdName == kCmdKyokaiSen).preparing([this, lineSource] {
                                 qrt95::setShown(*ComSlabCopy, false);
                                 if (lineSource == LineSource::ThisFloor && LineSourceMode != LineSource::ThisFloor) {
                                     // Only what is missing is drawn: this floor's walls, boundary lines and areas.
                                     WallKyokai_Show();
                                     SlabMenus_Enable();
                                 } else if (lineSource != LineSourceMode) {
                                     LineSourceMode = lineSource;
                                     Plan_Redraw();
                                     SlabMenus_Enable();
                                 }
                             }));
}

// Starts one of the slab picking commands and sets what is drawn under it. Unlike Menu_Command, a
// wall source is redrawn even when it is already the current one. disables says whether the menus
// shut after a wall source; BeamsOnly decides that for itself.
void FrmSlab::SlabPick_Menu(const QString& cmdName, LineSource lineSource, bool disables)
{
    // The sides picked so far stay through the end of the running command.
    KeepSides = true;
    Command_Switch(cmdName, CommandSwitch().preparing([this, lineSource, disables] {
                                 KeepSides = false;
                                 qrt95::setShown(*ComSlabCopy, false);
                                 if (lineSource != LineSource::BeamsOnly) {
                                     // The mode is set before the two calls below, because
                                     // SlabMenus_Enable reads it to decide about the boundary-line
                                     // items.
                                     LineSourceMode = lineSource;
                                     Plan_Redraw();
                                     SlabMenus_Enable();
                                     // Menu_Disable has to follow SlabMenus_Enable. Both set
                                     // MnuSlabSakujyo, and in the other order deletion would open
                                     // again whenever slabs exist.
                                     if (disables)
                                         Menu_Disable();
                                 } else if (LineSourceMode != LineSource::BeamsOnly) {
                                     {
                                         // The inner block ends the busy state right after the
                                         // walls are hidden, before the mode and the menus change.
                                         qrt95::PlanBusy busy(*this);
                                         WallKyokai_Hide();
                                     }
                                     LineSourceMode = LineSource::BeamsOnly;
                                     SlabMenus_Enable();
                                     Menu_Disable();
                                 }
                             }));
    // Covers a switch that returns without having run the preparing step; a flag left on would
    // keep the sides through the end of a later command.
    KeepSides = false;
    // With three or more sides held, the end button is shown at the click numbered by the count:
    // five sides give click 5. With two it is not shown here.
    if (SijiSen.count() >= 3)
        EndButton_Show(*SijiEndCom, SijiSen.click(SijiSen.count()));
}

void FrmSlab::Menu_Disable()
{
    // MnuKyokai is not in the list, so the boundary-line menu stays as SlabMenus_Enable left it.
    for (vbui::MenuItem* m : {file1, MnuSlabSitei, MnuSlabSakujyo, MNuTojyokai, MnuToKakai})
        m->setEnabled(false);
}

// Derives the state of the items from the slabs, the floor number, the line source and the
// boundary lines. It has to be called again after any of these changes, since nothing here watches
// them.
void FrmSlab::SlabMenus_Enable()
{
    MnuSlabSakujyo->setEnabled(!Set.slabs.empty());
    // Floor 1 has no floor below whose walls could be shown; from floor 2 on the items open.
    MnuKakaiWallRyoiki->setEnabled(NowKai > 1);
    MnuKakaiWallKyokai->setEnabled(NowKai > 1);
    // Boundary lines are deleted and copied where they are shown.
    const bool lines = LineSourceMode != LineSource::BeamsOnly && !Scene.boundary.empty();
    MnuKyokaiLineKill->setEnabled(lines);
    SlabKyokaiCopy->setEnabled(lines);
}

std::vector<qrt95::LineArc> FrmSlab::RegionLines() const
{
    // Works on a copy, so Scene itself keeps its own slabs and walls. The slabs come from Set,
    // which holds the working state.
    slab::SlabScene s = Scene;
    s.slabs = Set.slabs;
    // Beams alone also get NowWalls here; it is the flag in the call below that sets that mode
    // apart.
    s.walls = LineSourceMode == LineSource::FloorBelow ? KakaiWalls : NowWalls;
    return slab::SlabRegion_Lines(s, LineSourceMode != LineSource::BeamsOnly);
}

// Collects the outlines that a slab is judged against: columns, walls, beams, the present slabs
// and the stairs. Walls and stairs take part only while a wall source is shown, so the result
// depends on LineSourceMode as well as on the data.
slab::SlabJudgeScene FrmSlab::JudgeScene() const
{
    slab::SlabJudgeScene j;
    for (const qrt95::ColumnRec& c : Scene.columns)
        j.members.push_back(c.Edges);
    // Makes a closed outline of four sides from the two long edges of a wall or beam. Edges
    // (0,0)-(5000,0) and (0,200)-(5000,200) give the corners (0,0), (5000,0), (5000,200), (0,200).
    // Both edges must run in the same direction, or the outline crosses itself. Members with a
    // curved edge are left out.
    auto member = [&](const qrt95::LineArc& a, const qrt95::LineArc& b) {
        if (a.R != 0 || b.R != 0)
            return;
        j.members.push_back({{a.x1, a.y1, 0, a.x2, a.y2},
                             {a.x2, a.y2, 0, b.x2, b.y2},
                             {b.x2, b.y2, 0, b.x1, b.y1},
                             {b.x1, b.y1, 0, a.x1, a.y1}});
    };
    if (LineSourceMode != LineSource::BeamsOnly)
        for (const qrt95::WallRec& w : LineSourceMode == LineSource::FloorBelow ? KakaiWalls : NowWalls)
            member(w.L1, w.L2);
    // Beams are added in every mode, unlike the walls above.
    for (const qrt95::BeamRec& b : Scene.beams)
        member(b.A, b.B);
    j.slabs = Set.slabs;
    if (LineSourceMode != LineSource::BeamsOnly)
        for (const qrt95::AreaRec& a : Scene.areas)
            if (a.AreaKind == QStringLiteral("階段"))
                j.stairs.push_back(a.AreaHen);
    return j;
}

// ------------------------------------------------------------------ load and layout

void FrmSlab::Form_Load()
{
    // A new load starts without slabs and without a remembered previous floor, whatever the window
    // held before.
    Set = {};
    MaeKai = MaeSlabCount = 0;
    PlanWindow_Open(kCaption, {CalcPicture, KeyPicture, SijiEndCom, LabelKaku, KariEndCom, ComSlabCopy, Picture2});
    // Names are capitals: the case key stays off.
    if (KeyCom.exists(qrt95::kKeyCaps))
        KeyCom(qrt95::kKeyCaps).vbui::Control::setEnabled(false);
    mnuFileStop->setEnabled(true);
    PlanWindow_ClearEntries();
    KeyLabel_Layout();
    // These texts sit in the shared form state, not in the window, so they are emptied here lest
    // an earlier entry be taken for the start of a name.
    qrt95::formState().KeyText.clear();
    qrt95::formState().KeyMaeText.clear();
}

void FrmSlab::Shell_Layout()
{
    // The base layout comes first; the heading and the name box are then fitted to the sizes it
    // leaves.
    qrt95::PlanCommandForm::Shell_Layout();
    Heading_Fit();
    KeyLabel_Layout();
}

void FrmSlab::KeyLabel_Layout()
{
    // Both labels are made together in the constructor, so the test of LabelSlbIfm also covers
    // LabelMasiConIfm below.
    if (!LabelSlbIfm || !KeyDspText)
        return;
    // The name box is as wide as 18 digits; the kind label stands to its right.
    const double k = Width() / 1000;
    // The box's distance from the left edge serves as the gap to the label too. With a panel 400
    // wide and the box at 10, the box is 200 wide, the label starts at 220 and 175 remain for it.
    const double margin = KeyDspText->Left();
    KeyDspText->setWidth(KeyPicture->ScaleWidth() / 2);
    // Auto size must be on before the measuring loop, which reads the label's width after each
    // change of caption or font.
    LabelSlbIfm->setAutoSize(true);
    LabelSlbIfm->setLeft(KeyDspText->Left() + KeyDspText->Width() + margin);
    LabelSlbIfm->setTop(KeyDspText->Top());
    // The widest kind label stands whole between the box and the panel's edge: the size steps
    // down from the design's until it does.
    const QString shown = LabelSlbIfm->Caption();
    const double room = KeyPicture->ScaleWidth() - LabelSlbIfm->Left() - margin / 2;
    // The size carries over from label to label and never grows again, so the last value suits
    // them all unless the limit is reached. Each step takes off 5 percent; the loop stops once the
    // size is at or below 0.5 k, which is after twelve steps at about 0.486 k.
    double size = 0.9 * k;
    for (const QString& label : slab::SlabKind_Labels()) {
        LabelSlbIfm->setCaption(label);
        for (LabelSlbIfm->setFontSize(size); LabelSlbIfm->Width() > room && size > 0.5 * k; LabelSlbIfm->setFontSize(size))
            size *= 0.95;
    }
    // The loop used the label itself for measuring, so the caption it had before is put back.
    LabelSlbIfm->setCaption(shown);
    LabelMasiConIfm->setFontSize(0.8 * k);
    LabelMasiConIfm->setAutoSize(true);
    LabelMasiConIfm->setLeft(LabelSlbIfm->Left());
    // level with the box's bottom, under the kind label, above the digit keys
    LabelMasiConIfm->setTop(std::max(KeyDspText->Top() + KeyDspText->Height() - LabelMasiConIfm->Height(),
                                     LabelSlbIfm->Top() + LabelSlbIfm->Height()));
}

// Interprets the name box after each change by comparing its text with KeyBoxBefore, the last text
// dealt with. The corrected text goes to the shared KeyText and, if it differs, back into the box.
void FrmSlab::KeyDspText_Change()
{
    if (!KeyDspText->isVisible() && !KeyPicture->isVisible())
        return;
    const QString text = KeyDspText->Text();
    // The flag holds for one change: whoever sets it exempts the next text alone, which still
    // becomes the basis for the following comparison.
    if (KeyBsFlag) {
        // Shortened by BS (or written back by the window): not interpreted.
        KeyBsFlag = false;
        KeyBoxBefore = text;
        return;
    }
    if (text == KeyBoxBefore)
        return;
    if (text.size() == 1)
        Prompt_ShowMessage(slab::kSlabNamePrompt);
    const slab::SlabNameChange c = slab::SlabName_Change(KeyBoxBefore, text);
    // An empty label means that this change does not decide the kind, so the caption stays.
    if (!c.label.isEmpty() && LabelSlbIfm)
        LabelSlbIfm->setCaption(c.label);
    if (const auto p = slab::SlabName_Prompt(c.text))
        Prompt_Show(*p);
    // Stored before the box is rewritten. If setText raises the change handler again, the nested
    // call finds the same text and returns at once instead of interpreting the correction as new
    // input.
    KeyBoxBefore = c.text;
    qrt95::formState().KeyText = c.text;
    if (c.text != text) {
        KeyDspText->setText(c.text);
        // The caret goes behind the replaced text, so that typing continues at its end.
        KeyDspText->setSelStart(int(c.text.size()));
    }
}

} // namespace plan
