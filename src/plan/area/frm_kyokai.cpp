// The area-boundary window: controls, menus, loading, layout and closing.
#include "plan/area/frm_kyokai.h"

#include "plan/area/kyo_commands.h"
#include "platform/core/vbpath.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/screen.h"
#include "shared/model/grid/grid_files.h"
#include "shared/model/jobfiles/job_settings.h"
#include "shared/model/state/job_context.h"
#include "shared/model/state/plan_view_state.h"
#include "shared/model/state/run_state.h"
#include "shared/ui/forms/form_buttons.h"
#include "shared/ui/forms/form_fit.h"
#include "shared/ui/forms/form_state.h"
#include "shared/ui/nav/step_dispatch.h"
#include "shared/ui/plancmd/jw_import.h"
#include "shared/ui/plancmd/plan_window_setup.h"

namespace plan {

using qrt95::planView;
using qrt95::setShown;

frmKyokai::frmKyokai() : qrt95::PlanCommandForm(kName)
{
    // The base class builds the shared heading label, and this window's own name for it points at
    // the same control, so a change through either pointer shows in both.
    KyokaiMidasiLAbel = MidasiLAbel;
    CmSpMJ = TextSizeButton_Make();
    ComKyokaiCopy = CanvasButton_Make(QStringLiteral("下階領域ﾃﾞｰﾀｺﾋﾟｰ"), QStringLiteral("ComKyokaiCopy"),
                                      [this] { ComKyokaiCopy_Click(); });
    KariEndCom->setCaption(QStringLiteral("境界仮線終了"));
    Panels_Draggable();
    // While the calculator is open only the right button counts: a step back, else a cancel.
    routing.entryClicks = qrt95::PlanRouting::EntryClicks::RightStepsBack;
    // The floor in memory is the working state: the undo copy is taken from it and exchanged with it.
    Undo_Set(qrt95::WorkFileUndo({}, [this] { Floor.KyokaiData_Backup(); }, [this] { Floor.KyokaiDataRikabari(); }));
    // The menu actions capture this and read JwCmd when an item is clicked, so the menus can be
    // built while JwCmd is still null. registerCommands sets it on the next line.
    buildMenus();
    registerCommands();
    Floors_Configure();
    Document_Set(this);
    // This takes the address of a member inside the command, so it has to follow registerCommands.
    // Before that call JwCmd is null.
    Pending_Set(&JwCmd->Waiting);
}

frmKyokai::~frmKyokai() = default;

// The step callback shows the window by kName, so the form registration and the callback have to
// use the same name.
void frmKyokai::registerWindow()
{
    vbui::Forms::registerForm<frmKyokai>(kName);
    qrt95::registerStepWindow(kStep, [] { vbui::Forms::show(kName); });
}

void frmKyokai::registerCommands()
{
    using V = KyoAttrCommand::Variant;
    // Both variants of the four attribute commands are registered, and each gets its name from
    // KyoAttrCommand::name(), for example 水平レベル(領域). The name a menu hands to Menu_Command has to
    // match that text.
    for (V v : {V::Region, V::Boundary}) {
        Command_Add<KyoLevelCommand>(v);
        Command_Add<KyoSlopeCommand>(v);
        Command_Add<KyoStairCommand>(v);
        Command_Add<KyoArchCommand>(v);
    }
    Command_Add<KyoOffsetCommand>();
    Command_Add<KyoRealCommand>();
    Command_Add<KyoCopyCommand>(KyoCopyCommand::Variant::Parallel, kCmdHeikoCopy);
    Command_Add<KyoCopyCommand>(KyoCopyCommand::Variant::Mirror, kCmdTaisyoCopy);
    // The pointer refers to the registered command itself. The JW menu actions and the pending
    // flag set in the constructor work on this one object.
    JwCmd = &Command_Add<KyoJwCommand>();
    Command_Add<KyoAreaDeleteCommand>();
    Command_Add<KyoLineDeleteRectCommand>(kCmdLineDeleteRect);
    Command_Add<KyoLineDeleteOneCommand>(kCmdLineDeleteOne);
}

// ------------------------------------------------------------------ menus

void frmKyokai::buildMenus()
{
    // Items whose parent is the window are the top-level menus. subItem takes the parent's
    // pointer, so a parent has to be created before its entries.
    mnufile = new vbui::MenuItem(this, QStringLiteral("基本作業"));
    mnufileStop = subItem(mnufile, "中      断");
    MnuToKjsHenko = subItem(mnufile, "基準線変更");
    MnuRyoikiKyokaisen = new vbui::MenuItem(this, QStringLiteral("領域境界線"));
    RSsakuzu = subItem(MnuRyoikiKyokaisen, "作      図");
    RScopy = subItem(MnuRyoikiKyokaisen, "コ  ピ  ー");
    SenHeikoCopy = subItem(RScopy, "平行コピー");
    SenTaisyoCopy = subItem(RScopy, "対称コピー");
    RSsakujyo = subItem(MnuRyoikiKyokaisen, "境界線削除");
    RSsakujyo1 = subItem(RSsakujyo, "要素削除");
    RSsakujyo2 = subItem(RSsakujyo, "矩囲削除");
    MnuZokusei = new vbui::MenuItem(this, QStringLiteral("領域属性指定"));
    Level = subItem(MnuZokusei, "水平レベル");
    LevelRyoiki = subItem(Level, "領   域");
    LevelKyokai = subItem(Level, "境界線");
    Shaban = subItem(MnuZokusei, "斜        版");
    ShabanRyoiki = subItem(Shaban, "領   域");
    ShabanKyoukai = subItem(Shaban, "境界線");
    Kaidan = subItem(MnuZokusei, "階        段");
    KaidanRyoiki = subItem(Kaidan, "領   域");
    KaidanKyokai = subItem(Kaidan, "境界線");
    Arch = subItem(MnuZokusei, " ア  ー  チ");
    ArchRyouiki = subItem(Arch, "領   域");
    ArchKyoukai = subItem(Arch, "境界線");
    ZkSakujyo0 = new vbui::MenuItem(this, QStringLiteral("領域削除"));
    ZkSakujyo = subItem(ZkSakujyo0, "個別領域削除");
    AllZkSakujyo = subItem(ZkSakujyo0, "全 領域 削除");
    MnuTojyokai = new vbui::MenuItem(this, QStringLiteral("上階へ"));
    MnuTokakai = new vbui::MenuItem(this, QStringLiteral("下階へ"));
    mnuOpenJW = new vbui::MenuItem(this, QStringLiteral("<<<JWcad>>>"));
    mnuGetNewJW = subItem(mnuOpenJW, "新しくJWcadから取込");
    mnuUseJWdata = subItem(mnuOpenJW, "既に取り込んだJWデータ");
    mnuNowJwData = subItem(mnuUseJWdata, "現在階_JWデータ");
    mnuMaeJwData = subItem(mnuUseJWdata, "前階_JWデータ ");
    mnuNowWallJwData = subItem(mnuUseJWdata, "壁画面で取込んだJWデータ");

    // None while the window is busy.
    Menu_Set(*mnufileStop, [this] { mnufileStop_Click(); });
    Menu_Set(*MnuToKjsHenko, [this] { MnuToKjsHenko_Click(); });
    Menu_Set(*MnuTojyokai, [this] { MnuTojyokai_Click(); });
    Menu_Set(*MnuTokakai, [this] { MnuTokakai_Click(); });
    Menu_Set(*AllZkSakujyo, [this] { AllZkSakujyo_Click(); });
    Menu_Set(*mnuOpenJW, [this] { JwCmd->mnuOpenJW_Click(); });
    Menu_Set(*mnuGetNewJW, [this] { JwCmd->mnuGetNewJW_Click(); });
    Menu_Set(*mnuNowJwData, [this] { JwCmd->loadKept(JwKyokaiFile(FloorNo())); });
    // MaeKai is empty from Form_Load until a floor has been left, and until then this entry does
    // nothing.
    Menu_Set(*mnuMaeJwData, [this] {
        if (!MaeKai.isEmpty())
            JwCmd->loadKept(JwKyokaiFile(MaeKai));
    });
    Menu_Set(*mnuNowWallJwData, [this] { JwCmd->loadKept(JwWallFile()); });
    const std::pair<vbui::MenuItem*, const QString*> commands[] = {
        {LevelRyoiki, &kCmdLevelRyoiki},   {LevelKyokai, &kCmdLevelKyokai},   {ShabanRyoiki, &kCmdShabanRyoiki},
        {ShabanKyoukai, &kCmdShabanKyokai}, {KaidanRyoiki, &kCmdKaidanRyoiki}, {KaidanKyokai, &kCmdKaidanKyokai},
        {ArchRyouiki, &kCmdArchRyoiki},    {ArchKyoukai, &kCmdArchKyokai},    {ZkSakujyo, &kCmdAreaDelete},
        {RSsakujyo1, &kCmdLineDeleteOne},  {RSsakujyo2, &kCmdLineDeleteRect}, {RSsakuzu, &kCmdKyoSenOfs},
        {SenHeikoCopy, &kCmdHeikoCopy},    {SenTaisyoCopy, &kCmdTaisyoCopy}};
    // The action copies the pointer to the command name. Capturing the loop variable by reference
    // would leave it dangling, because the table is gone when buildMenus returns.
    for (const auto& command : commands)
        Menu_Set(*command.first, [this, cmd = command.second] { Menu_Command(*cmd); });
}

void frmKyokai::Menu_Command(const QString& cmdName)
{
    // 領域削除 stays open while a command runs: that command ends first, with its waiting region.
    // Drawing boundary lines again keeps the temporary lines and marks held.
    Command_Switch(cmdName, CommandSwitch().sameGoingOn(cmdName == kCmdKyoSenOfs));
}

void frmKyokai::Menus_Lock()
{
    // ZkSakujyo0 and mnuOpenJW are not in this list and keep their state. The list must agree with
    // the one in Menus_Unlock, or a menu locked here would stay disabled.
    for (vbui::MenuItem* m : {mnufile, MnuRyoikiKyokaisen, MnuZokusei, MnuTojyokai, MnuTokakai})
        m->setEnabled(false);
    setShown(*ComKyokaiCopy, false);
    qrt95::WariCom_Hide();
}

void frmKyokai::Menus_Unlock()
{
    for (vbui::MenuItem* m : {mnufile, MnuRyoikiKyokaisen, MnuZokusei, MnuTojyokai, MnuTokakai})
        m->setEnabled(true);
    // Copying and deleting lines need at least one boundary line, and the single-region delete
    // needs a region. These states are read from the floor now, so call this after the floor data
    // has changed. Removing the last line, for instance, disables both line menus.
    RSsakujyo->setEnabled(!Floor.Data.KyoSen.empty());
    RScopy->setEnabled(!Floor.Data.KyoSen.empty());
    ZkSakujyo->setEnabled(!Floor.Data.Areas.empty());
    qrt95::WariCom_Show();
}

// ------------------------------------------------------------------ load and layout

void frmKyokai::Form_Load()
{
    // The floor number is 0 while the window is being opened. The floor to work on is known only
    // when PlanWindow_GridReturnFloor answers further down.
    Floor.NowKai = 0;
    PlanWindow_Open(kCaption, {CalcPicture, KeyPicture, SijiEndCom, LabelKaku, KariEndCom, ComKyokaiCopy, Picture2});
    // An index that does not exist in the control array is skipped, since it must not be accessed.
    for (int i = 1; i <= 2; ++i)
        if (PicWindow.exists(i))
            setShown(PicWindow(i), false);
    mnufileStop->setEnabled(true);
    mnuOpenJW->setVisible(qrt95::JwImport_Available());

    Floor.NowKai = qrt95::PlanWindow_GridReturnFloor();
    // The previous floor and the lower-floor buffer belong to moves made since the last load.
    // Clearing both keeps a copy or a JW reload from using data of an earlier session.
    MaeKai.clear();
    Lower = {};
    PlanWindow_ClearEntries();
}

void frmKyokai::Shell_Layout()
{
    // The base layout runs first, so that the sizes set below override it and Picture1 is measured
    // after it.
    qrt95::PlanCommandForm::Shell_Layout();
    // Type sizes follow the window width. A width of 15000 gives k = 15, so WCLabel gets 10.5 and
    // the copy button 13.5.
    const double k = Width() / 1000;
    // The floor heading and the long command names of this window leave the prompt room before
    // the view buttons only in smaller type.
    Heading_Fit();
    if (WCLabel)
        WCLabel->setFontSize(0.7 * k);
    ComKyokaiCopy->setFontSize(0.9 * k);
    // Wide enough for a two-character floor name in the caption.
    ComKyokaiCopy->setWidth(Picture1->ScaleWidth() / 5);
    // Both button sides derive from the canvas width, so the proportions hold at any size: a scale
    // width of 2800 gives a button 560 wide and 100 high.
    ComKyokaiCopy->setHeight(Picture1->ScaleWidth() / 28);
}

} // namespace plan
