// The earthwork window: menus, loading, floors and the end command.
#include "earthwork/frm_dokoji.h"
#include "earthwork/model/earth_sheet_build.h"
#include "earthwork/model/pit_clear.h"
#include "earthwork/sheet/earth_sheet_panel.h"

#include "platform/ui/dialogs.h"
#include "platform/ui/form.h"
#include "shared/model/jobfiles/earth_sheet_files.h"
#include "shared/model/jobfiles/job_files.h"
#include "shared/model/jobfiles/job_settings.h"
#include "shared/model/regions/earth_areas.h"
#include "shared/model/state/job_context.h"
#include "shared/ui/forms/form_fit.h"
#include "shared/ui/forms/form_state.h"
#include "shared/ui/nav/step_dispatch.h"
#include "shared/ui/nav/step_handover.h"
#include "shared/ui/plancmd/plan_window_setup.h"

#include <QStringList>

namespace earthwork {

// Builds the question asked when the window is ended while slab areas may still be unprocessed. An
// empty name gives the wording that the work has not been done, a file name the wording that this
// cannot be told from that file.
QString SkMrMissing_Text(const QString& damagedFlag)
{
    const QString gap = QStringLiteral("　");
    const QString first = damagedFlag.isEmpty()
                              ? QStringLiteral("鋤取り・盛土が、未処理のまま終了しようとしています。")
                              : QStringLiteral("鋤取り・盛土の済みの印「%1」を全部は読めないため、"
                                               "鋤取り・盛土が処理済みか分かりません。")
                                    .arg(damagedFlag);
    return QStringList{first, gap,
                       QStringLiteral("画面上部メニューの「鋤取り・盛土」をｸﾘｯｸし、土間の鋤取り領域をｸﾘｯｸして下さい。"), gap,
                       QStringLiteral("「盛土」は、メニューの「鋤取り・盛土」をｸﾘｯｸしないと処理を行いません"), gap,
                       QStringLiteral("このまま終了する場合は[OK]を、鋤取り･盛土を行う場合は[ｷｬﾝｾﾙ]をｸﾘｯｸして下さい。")}
        .join(QLatin1Char('\r'));
}

FrmDokoji::FrmDokoji() : qrt95::PlanCommandForm(kName)
{
    routing.entryClicks = qrt95::PlanRouting::EntryClicks::RightStepsBack;
    // the right button ends the command, never a pan or zoom box waiting for its second point
    routing.cancelEndsView = false;
    // The menus come before Floors_Configure, which copies the up and down menu pointers as they
    // are at that moment. Sheets has to exist before the window is activated, since Form_Activate
    // asks it whether it is shown.
    buildMenus();
    buildCanvasControls();
    Print_Register();
    Commands_Register();
    Floors_Configure();
    Document_Set(this);
    Sheets = std::make_unique<EarthSheetPanel>(*this);
    Menu_Set(*MnuDokojiHensyu, [this] { Sheets->MnuDokojiHensyu_Click(); });
}

FrmDokoji::~FrmDokoji() = default;

void FrmDokoji::registerWindow()
{
    vbui::Forms::registerForm<FrmDokoji>(kName);
    qrt95::registerStepWindow(kStep, [] { vbui::Forms::show(kName); });
}

void FrmDokoji::buildMenus()
{
    MnuFile = new vbui::MenuItem(this, QStringLiteral("基本作業"));
    MnuFileStop = subItem(MnuFile, "中    断");
    MnuToUp = new vbui::MenuItem(this, QStringLiteral("上階へ"));
    MnuToDn = new vbui::MenuItem(this, QStringLiteral("下階へ"));
    MnuHojyoSen = new vbui::MenuItem(this, QStringLiteral("補助点・線"));
    DokoKankyo = new vbui::MenuItem(this, QStringLiteral("土工事環境"));
    NGR = new vbui::MenuItem(this, QStringLiteral("根切り"));
    MnuDmSKTR = new vbui::MenuItem(this, QStringLiteral("鋤取り・盛り土"));
    NGRsakujyo = new vbui::MenuItem(this, QStringLiteral("根切り削除"));
    MnuDokojiPrint = new vbui::MenuItem(this, QStringLiteral("土工事図面出力"));
    MnuDokojiHensyu = new vbui::MenuItem(this, QStringLiteral("土工事計算書編集＆印刷"));
    MnuDokojiEND = new vbui::MenuItem(this, QStringLiteral("土工事終了"));
    // None of the menus while the window is busy.
    Menu_Set(*MnuToUp, [this] { MnuToUp_Click(); });
    Menu_Set(*MnuToDn, [this] { MnuToDn_Click(); });
    Menu_Set(*MnuDokojiEND, [this] { MnuDokojiEND_Click(); });
    Menu_Set(*MnuFileStop, [this] { MnuFileStop_Click(); });
}

// MnuFileStop is not in this list: Form_Load enables it itself, so stopping does not wait for a
// floor to be entered.
void FrmDokoji::DokojiMenus_Enable()
{
    for (vbui::MenuItem* m : {MnuFile, MnuToUp, MnuToDn, MnuHojyoSen, DokoKankyo, NGR, MnuDmSKTR, NGRsakujyo,
                              MnuDokojiPrint, MnuDokojiHensyu, MnuDokojiEND})
        m->setEnabled(true);
}

// ------------------------------------------------------------------ load and layout

void FrmDokoji::Form_Load()
{
    // Clears what an earlier opening left behind. With the shown messages and the refusal
    // forgotten as well, both are put to the user afresh after each load.
    State = {};
    Plan = {};
    PitWork = {};
    SouHoriNaiFlag = 0;
    planMessagesShown_.clear();
    runFlagRefused_ = false;
    Kai = 0;
    PlanWindow_Open(kCaption, {CalcPicture, KeyPicture, SijiEndCom, KariEndCom, Picture2});
    MnuFileStop->setEnabled(true);
    PlanWindow_ClearEntries();
    // Messages do not stop the load; the window goes on with what State holds. State has to be
    // filled before a floor is entered, because the entering step reads EarthKai from it.
    const qrt95::EarthDataLoad loaded = qrt95::Earth_Data_Load(State);
    if (!loaded.messages.isEmpty())
        vbui::MsgBox(loaded.message(), vbui::vbOKOnly | vbui::vbExclamation, kTitle);
    Kai = qrt95::PlanWindow_GridReturnFloor();
}

void FrmDokoji::Shell_Layout()
{
    qrt95::PlanCommandForm::Shell_Layout();
    Heading_Fit();
}

// ------------------------------------------------------------------ floors

void FrmDokoji::Floors_Configure()
{
    qrt95::PlanFloorSetup s;
    s.step = kStep;
    s.caption = kCaption;
    s.floor = [this] { return Kai; };
    s.floor_Set = [this](int floor) { Kai = floor; };
    s.up = MnuToUp;
    s.down = MnuToDn;
    s.headingAfter = QStringLiteral("階 土工事処理 ");
    s.setsJobFloor = true;
    s.scaleSave = &ZuScaleSave;
    s.plainCaptions = true;
    s.closeBoxIgnored = true;
    s.baseViewEachFloor = true;
    // The excavation stands on its floor: the window opens there and both moves leave it.
    s.entering = [this] {
        // EarthKai of 0 or less names no floor and leaves Kai alone. With Kai 3 from the grid and
        // EarthKai 1, the window opens on floor 1.
        if (State.EarthKai > 0 && State.EarthKai != Kai)
            Kai = State.EarthKai;
    };
    s.read = [this](int) {
        {
            // The inner block ends the busy state before the message box below comes up.
            qrt95::PlanBusy busy(*this);
            EarthPlan_Load();
            Plan_Redraw();
        }
        // Each message is shown once per load of the window: going back to a floor with the same
        // message stays quiet, while a new one still appears.
        QStringList fresh;
        for (const QString& m : Plan.messages)
            if (!planMessagesShown_.contains(m))
                fresh << m;
        if (!fresh.isEmpty()) {
            planMessagesShown_ << fresh;
            vbui::MsgBox(fresh.join(QStringLiteral("\r\r")), vbui::vbOKOnly | vbui::vbExclamation, kTitle);
        }
    };
    s.leaving = [this] {
        State.HojoSen.clear();
        PitWork.WorkArea.clear();
    };
    s.leavesWindow = [this](bool) {
        State.HojoSen.clear();
        // True on the floor that holds the excavation, so a move either way from there leaves the
        // window; elsewhere the move goes on to the next floor inside it.
        return State.EarthKai > 0 && State.EarthKai == Kai;
    };
    // Below floor 1 only the start window's own opening leaves (or a job without floors).
    s.mayMove = [this](bool up) {
        const qrt95::JobContext& c = qrt95::jobContext();
        // Up is never refused here. Down from floor 1 is refused when EntryWork is not 0 and the
        // job has floors; from floor 2 it is allowed whatever those two hold.
        return up || Kai > 1 || c.EntryWork == 0 || qrt95::jobSettings().KaiSu == 0;
    };
    // A move does not save: the commands save what they change.
    s.save = [] { return true; };
    s.entered = [this](int) {
        DokojiMenus_Enable();
        PlanMenus_Set();
        UsualFloor_Ask();
    };
    Floors.Setup_Set(std::move(s));
}

void FrmDokoji::Form_Activate()
{
    if (!Sheets->Shown())
        Floors.Enter();
}
void FrmDokoji::MnuToUp_Click() { Floors.Up(); }
void FrmDokoji::MnuToDn_Click() { Floors.Down(); }

// ------------------------------------------------------------------ end and save

bool FrmDokoji::Earth_Data_Save()
{
    qrt95::EarthDataSave r = qrt95::Earth_Data_Save(State);
    // The first save runs without leave to overwrite. If it reports that consent is needed, the
    // user is asked, and a yes repeats the save with PartlyRead. A no returns false without a
    // further message, whereas a failed save shows its reason; on either false the callers keep
    // the window open.
    if (r.status == qrt95::EarthDataSave::NeedsConsent) {
        if (!RewriteAsk(r.message))
            return false;
        r = qrt95::Earth_Data_Save(State, qrt95::EarthSaveOver::PartlyRead);
    }
    if (r.ok())
        return true;
    vbui::MsgBox(r.message, vbui::vbOKOnly | vbui::vbExclamation, kTitle);
    return false;
}

bool FrmDokoji::RewriteAsk(const QString& text)
{
    // No is the default button, so pressing Enter at once does not rewrite the file.
    return vbui::MsgBox(text, vbui::vbYesNo | vbui::vbExclamation | vbui::vbDefaultButton2, kTitle) == vbui::vbYes;
}

qrt95::MayRewrite FrmDokoji::RunFlag_Answer()
{
    const qrt95::MayRewrite read = qrt95::SkMrFlg_Read().status.mayRewrite();
    // A plain yes or no from the file's status passes through unasked. In the remaining case a
    // refusal is remembered until the next Form_Load, so the question is not repeated; a consent
    // is not remembered and is asked for again next time.
    if (read != qrt95::MayRewrite::AskFirst)
        return read;
    if (!runFlagRefused_ && RewriteAsk(qrt95::EarthFiles_ConsentText(qrt95::SkMrFlgFileName())))
        return qrt95::MayRewrite::Yes;
    runFlagRefused_ = true;
    return qrt95::MayRewrite::No;
}

void FrmDokoji::RunFlag_Write(int16_t flag)
{
    const qrt95::MayRewrite answer = RunFlag_Answer();
    // After a no nothing is written and nothing is said; the message is for a write that was
    // allowed and failed.
    if (answer == qrt95::MayRewrite::Yes && !qrt95::SkMrFlg_Write(flag, answer))
        vbui::MsgBox(qrt95::SkMrFlg_FailText(), vbui::vbOKOnly | vbui::vbExclamation, kTitle);
}

bool FrmDokoji::SheetDrop_Asked(bool fillToo)
{
    const bool earth = qrt95::EarthSheet_Saved();
    const bool fill = fillToo && qrt95::JobFileExists(qrt95::MoridoKsanSyoFileName());
    // With nothing saved that could be lost there is no question and the answer is yes. A saved
    // fill sheet counts when fillToo is set.
    if (!earth && !fill)
        return true;
    return vbui::MsgBox(qrt95::EarthSheet_DropAskText(earth, fill), vbui::vbOKCancel | vbui::vbExclamation,
                        qrt95::kSheetDropTitle) == vbui::vbOK;
}

void FrmDokoji::MnuDokojiEND_Click()
{
    // A running command is closed first, so the areas and the save below work on the state it
    // leaves.
    if (Command_Active())
        Return_Menu();
    const auto slabs = qrt95::Earth_Areas_Collect(float(State.genjyoGLValue()), int16_t(Kai));
    // a flag file not read whole (left so by いいえ) tells nothing, whatever it reads as
    const qrt95::SkMrFlgRead flag = qrt95::SkMrFlg_Read();
    const QString damagedFlag = flag.status.whole() ? QString() : qrt95::SkMrFlgFileName();
    // Without slab areas nothing is asked. With them, a flag of 0 asks, and so does a damaged file
    // even if its flag reads 1. Cancel returns before the save, so the window stays open and
    // nothing has been written.
    if (!slabs.empty() && (flag.flag == 0 || !damagedFlag.isEmpty()) &&
        vbui::MsgBox(SkMrMissing_Text(damagedFlag), vbui::vbOKCancel | vbui::vbExclamation, kSkMrTitle) ==
            vbui::vbCancel)
        return;
    if (!Earth_Data_Save())
        return;
    qrt95::returnToStartWindow(this);
}

// Leaves like the end command but without the question about unprocessed slab areas; a save that
// fails or is refused keeps the window open here too.
void FrmDokoji::MnuFileStop_Click()
{
    if (Command_Active())
        Return_Menu();
    if (!Earth_Data_Save())
        return;
    qrt95::returnToStartWindow(this);
}

// ------------------------------------------------------------------ structure

void FrmDokoji::EarthPlan_Load()
{
    Plan = qrt95::Earth_Plan_Load(Kai);
    KaiFukasa.clear();
    // Entry 0 of the plan's list is passed over, so positions shift by one: the plan's entry 1
    // becomes the first here. An empty list, or one with entry 0 alone, leaves KaiFukasa empty.
    for (size_t f = 1; f < Plan.KaiFukasa.size(); ++f)
        KaiFukasa << Plan.KaiFukasa[f];
}

} // namespace earthwork
