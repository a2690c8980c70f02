// The column window: controls, menus, loading and closing.
#include "plan/column/frm_clm.h"

#include "plan/column/clm_floor_rules.h"
#include "plan/column/clm_jw_cmd.h"
#include "platform/core/vbpath.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/screen.h"
#include "shared/model/grid/grid_files.h"
#include "shared/model/jobfiles/job_settings.h"
#include "shared/model/state/job_context.h"
#include "shared/model/state/plan_view_state.h"
#include "shared/model/state/run_state.h"
#include "shared/ui/forms/form_fit.h"
#include "shared/ui/forms/form_keyboard.h"
#include "shared/ui/forms/form_state.h"
#include "shared/ui/nav/step_dispatch.h"
#include "shared/ui/plancmd/plan_window_setup.h"
#include "shared/ui/plancmd/jw_import.h"

namespace plan {

using qrt95::planView;
using qrt95::setShown;

namespace {

qrt95::PlanShellOptions clmOptions()
{
    qrt95::PlanShellOptions o;
    o.magnifierWindows = false;   // the column window has no magnifier windows
    o.magnifierButtons = false;
    return o;
}

} // namespace

frmCLM::frmCLM() : qrt95::PlanCommandForm(kName, clmOptions())
{
    CLMmidasiLAbel = MidasiLAbel;
    CmSpMJ = TextSizeButton_Make();
    ComClmCopy = CanvasButton_Make(QStringLiteral("前階柱データコピー"), QStringLiteral("ComClmCopy"),
                                   [this] { ComClmCopy_Click(); });
    KariEndCom->setCaption(QStringLiteral("柱仮線終了"));
    ComHelpBotn->onMouseDown = [this](int button, int, double, double) { ComHelpBotn_MouseDown(button); };
    Panels_Draggable();
    // The canvas is locked to an entry: only the right button goes on, as a step back.
    routing.entryClicks = qrt95::PlanRouting::EntryClicks::RightStepsBack;
    // A pan or zoom box waiting for its second point outlives a cancel.
    routing.cancelEndsView = false;
    // The floor in memory is the working state: its undo copy is written from it and exchanged with it.
    Undo_Set(qrt95::WorkFileUndo(
        {},
        [this] {
            if (!CLMdataBackup(Floor))
                vbui::MsgBox(QStringLiteral("元に戻すための控えを作業フォルダに書き込めませんでした。"),
                             vbui::vbExclamation, QStringLiteral("柱データ保存エラー"));
        },
        [this] { CLMdataRikabari(Floor); }));
    // The name entry shows its text in the case of the panel's letter keys.
    KeyDspText->onChange = [this] { qrt95::KeyBox_FollowCase(*this); };
    buildMenus();
    registerCommands();
    Floors_Configure();
    Document_Set(this);
    Pending_Set(&JwCmd->Lines.waiting);
}

frmCLM::~frmCLM() = default;

void frmCLM::registerWindow()
{
    vbui::Forms::registerForm<frmCLM>(kName);
    qrt95::registerStepWindow(kStep, [] { vbui::Forms::show(kName); });
}

// ------------------------------------------------------------------ menus

void frmCLM::buildMenus()
{
    Mnufile = new vbui::MenuItem(this, QStringLiteral("基本作業"));
    Mnufile1 = subItem(Mnufile, "縮尺設定");
    MnufileStop = subItem(Mnufile, "中      断");
    CLMKJShenko = subItem(Mnufile, "基準線変更");
    MnuOkiCLM = new vbui::MenuItem(this, QStringLiteral("置柱"));
    MnuSakuzuCLM = new vbui::MenuItem(this, QStringLiteral("作図柱"));
    MnuClmCopy = new vbui::MenuItem(this, QStringLiteral("コピー"));
    MnuClmHeikoCopy = subItem(MnuClmCopy, "平行コピー");
    MnuClmTaiSyoCopy = subItem(MnuClmCopy, "対称コピー");
    MnuCLMkill = new vbui::MenuItem(this, QStringLiteral("削除"));
    MnuCLMkill01 = subItem(MnuCLMkill, "個別削除");
    MnuCLMkill02 = subItem(MnuCLMkill, "矩囲削除");
    AllClmSakujyo = subItem(MnuCLMkill, "全削除");
    CLMsunpo = new vbui::MenuItem(this, QStringLiteral("柱寸法"));
    MnuCLMname = new vbui::MenuItem(this, QStringLiteral("柱名称"));
    MnuToEnCLM = new vbui::MenuItem(this, QStringLiteral("円柱に変更"));
    MnuToJyokai = new vbui::MenuItem(this, QStringLiteral("上階へ"));
    MnuToKakai = new vbui::MenuItem(this, QStringLiteral("下階へ"));
    mnuOpenJW = new vbui::MenuItem(this, QStringLiteral("<<<JWcad>>>"));
    mnuGetNewJW = subItem(mnuOpenJW, "新しくJWcadから取込");
    mnuUseJWdata = subItem(mnuOpenJW, "保存してあるJWcadデータ");

    // None while the window is busy.
    Menu_Set(*Mnufile1, [this] { Mnufile1_Click(); });
    Menu_Set(*MnufileStop, [this] { MnufileStop_Click(); });
    Menu_Set(*CLMKJShenko, [this] { CLMKJShenko_Click(); });
    Menu_Set(*MnuToJyokai, [this] { MnuToJyokai_Click(); });
    Menu_Set(*MnuToKakai, [this] { MnuToKakai_Click(); });
    Menu_Set(*AllClmSakujyo, [this] { AllClmSakujyo_Click(); });
    Menu_Set(*MnuCLMname, [this] { MnuCLMname_Click(); });
    // Each command item starts its command by name.
    Menu_Set(*MnuOkiCLM, [this] { Menu_Command(kCmdOkiCLM, true); });
    Menu_Set(*MnuSakuzuCLM, [this] { Menu_Command(kCmdSakuzuCLM, true); });
    Menu_Set(*MnuClmHeikoCopy, [this] { Menu_Command(kCmdHeikoCopy, true); });
    Menu_Set(*MnuClmTaiSyoCopy, [this] { Menu_Command(kCmdTaiSyoCopy, true); });
    Menu_Set(*MnuCLMkill01, [this] { Menu_Command(kCmdKobetuSakujyo, true); });
    Menu_Set(*MnuCLMkill02, [this] { Menu_Command(kCmdWakuSakujyo, true); });
    Menu_Set(*CLMsunpo, [this] { Menu_Command(kCmdClmSnpo, false); });
    Menu_Set(*MnuToEnCLM, [this] { Menu_Command(kCmdToEnCLM, false); });
    // The drafting-program lines: the import and the stored lines enter the JW柱作図 mode.
    Menu_Set(*mnuOpenJW, [this] { JwCmd->mnuOpenJW_Click(); });
    Menu_Set(*mnuGetNewJW, [this] { JwCmd->mnuGetNewJW_Click(); });
    Menu_Set(*mnuUseJWdata, [this] { JwCmd->mnuUseJWdata_Click(); });
}

// ------------------------------------------------------------------ load and layout

void frmCLM::Form_Load()
{
    GenKai = 0;
    PlanWindow_Open(kCaption, {CalcPicture, KeyPicture, SijiEndCom, ComClmCopy, LabelKaku, KariEndCom, Picture2});
    MnufileStop->setEnabled(true);
    GenKai = int16_t(qrt95::PlanWindow_GridReturnFloor());
    PlanWindow_ClearEntries();
    mnuOpenJW->setVisible(qrt95::JwImport_Available());
}

void frmCLM::Shell_Layout()
{
    qrt95::PlanCommandForm::Shell_Layout();
    const double k = Width() / 1000;
    if (WCLabel)
        WCLabel->setFontSize(0.7 * k);
    ComClmCopy->setFontSize(0.9 * k);
    ComClmCopy->setWidth(Picture1->ScaleWidth() / 7);
    ComClmCopy->setHeight(ComClmCopy->Width() / 4);
}

} // namespace plan
