// Activation of a floor, what the floor moves ask of the window, and help.
#include "lists/column/clm_list_complete.h"
#include "lists/column/clm_list_file.h"
#include "lists/column/clm_list_gather.h"
#include "lists/column/clm_list_page.h"
#include "lists/column/frm_clm_list.h"
#include "platform/ui/dialogs.h"
#include "shared/model/jobfiles/job_settings.h"
#include "shared/model/state/job_context.h"
#include "shared/model/state/plan_view_state.h"
#include "shared/ui/forms/form_state.h"

namespace lists {

namespace {

const QString kCardPrompt = QStringLiteral(" リスト入力する柱の中央付近をクリックして下さい ");
const QString kNoMarksPrompt = QStringLiteral(" この階には柱がありません ");

} // namespace

// True only for the exact text "1"; an unset or different setting makes Floor_Activate stop at a
// prompt with no page drawn.
bool FrmCLMlist::barEntry() const
{
    return qrt95::jobSettings().TekkinInpSw == QStringLiteral("1");
}

// The namespace qualifier is needed: inside the class the bare name finds this one-argument method
// and hides the free function that does the check.
void FrmCLMlist::ClmMark_IsComplete(int mark)
{
    lists::ClmMark_IsComplete(M, M.st.CurKai, mark, barEntry());
}

// Reads the stored completeness level and checks nothing itself, so ClmMark_IsComplete must have
// run for the mark, as ClmIndexCards_Draw does. Levels 0 and 1 give dark blue, 2 and up olive.
int FrmCLMlist::cardColour(int mark) const
{
    return M.comp.get(M.st.CurKai, mark) >= 2 ? kCardOlive : kCardDarkBlue;
}

void FrmCLMlist::Prompt_Idle()
{
    ListPrompt_Show(kCardPrompt, kPromptGrey);
}

QString FrmCLMlist::pageTitle() const
{
    return qrt95::jobSettings().KaiName(M.st.CurKai) + QStringLiteral("階 柱リスト");
}

void FrmCLMlist::Form_Activate()
{
    Floor_Activate();
}

// Rebuilds the whole floor: plan, saved list, gathered marks, page count, view and drawing, in
// that order, since each step uses what the ones before left in M. Also reached through
// ListFloor_Open when the floor changes.
void FrmCLMlist::Floor_Activate()
{
    qrt95::setCurForm(this);
    ClmListState& st = M.st;
    M.clearFloor();
    qrt95::FormServicesState& fs = qrt95::formState();
    CalcTexts_Clear();
    fs.KeyText.clear();
    fs.KeyMaeText.clear();
    mnuWClayOut->setEnabled(false);

    ListFloor_Resume();
    WorkMidasiLAbel->setCaption(qrt95::jobSettings().KaiName(st.CurKai) + QStringLiteral("階柱リスト入力 "));

    QStringList tooLarge;
    // The next read replaces the whole plan, so the grid is moved out first and put back after;
    // without this a floor change would lose it.
    std::vector<ClmGridLine> grid = std::move(M.plan.grid);   // read once at load
    M.plan = ClmPlan_Read(st.CurKai, &tooLarge);
    M.plan.grid = std::move(grid);
    // While a copy is pending, the busy and idle prompts are held back so that they do not replace
    // the copy's own prompt.
    const bool copying = ListCopyPending();
    if (!copying)
        ListPrompt_Show(qrt95::kBusyText, kPromptRed);
    Picture1->Cls();
    // A reference, so the default of 1.5 is written into the job settings themselves and later
    // loads, such as the one in ListFloors_Incomplete, use it too.
    QString& ritu = qrt95::jobSettings().ClmHoopRitu;
    if (ritu.isEmpty())
        ritu = QStringLiteral("1.5");
    QString damaged;
    M.saved = ClmList_Load(st.CurKai, ritu, &damaged, &M.savedKept);
    QString unfit;
    ClmMarks_Gather(M, &unfit);
    ClmList_TieHeld(M);
    if (!damaged.isEmpty())
        vbui::MsgBox(damaged, vbui::vbExclamation, kCaption);
    if (!unfit.isEmpty())
        vbui::MsgBox(unfit, vbui::vbExclamation, kCaption);
    if (!tooLarge.isEmpty())
        vbui::MsgBox(QStringLiteral("次の柱は辺または部材が32を超えるため、柱リストに入りません。\r") +
                         tooLarge.join(QStringLiteral("、")),
                     vbui::vbExclamation, kCaption);

    // Counted only after the gathering, when the number of marks is final. ListFloor_Leave uses
    // this stored count as one of its bounds.
    st.KaiClmSu[size_t(st.CurKai)] = int16_t(M.ClmSu());
    st.PageSu = ClmPage_Count(M.ClmSu());
    st.CurPage = 1;
    FloorMenus_Set();

    // With no marks, or with bar entry off, no page is drawn. The floor is first offered to the
    // upward pass; if that takes it, this activation ends without a prompt of its own.
    if (M.ClmSu() == 0 || !barEntry()) {
        if (ListFloor_PassUpward())
            return;
        ListPrompt_Show(M.ClmSu() == 0 ? kNoMarksPrompt : kCardPrompt, kPromptGrey);
        return;
    }

    // The pan is used up here: it shifts the view once and is then zeroed, so the next activation
    // does not apply it again. The view must be complete before ClmPage_ShowAll, because applyView
    // and the font sizes read it.
    qrt95::PlanViewState& v = qrt95::planView();
    const float n = M.st.ClmScale;
    const ClmPageView pv = ClmPage_View(n, v.PanX, v.PanY);
    v.ViewRitu = 1;
    v.ViewWidth = pv.width;
    v.ViewHeight = pv.height;
    v.ViewLeft = pv.left;
    v.ViewTop = pv.top;
    v.PanX = 0;
    v.PanY = 0;
    ClmPage_ShowAll();
    if (!copying)
        Prompt_Idle();
}

// Rechecks each mark of the floor being left. The loop is held by both the stored and the current
// count, so it never goes past the shorter one and does nothing on an empty floor.
void FrmCLMlist::ListFloor_Leave()
{
    for (int k = 1; k <= M.st.KaiClmSu[size_t(M.st.CurKai)] && k <= M.ClmSu(); ++k)
        ClmMark_IsComplete(k);
}

void FrmCLMlist::ListFloor_Open()
{
    M.st.ItemName.clear();
    Floor_Activate();
}

// Names the first unfinished mark of the job, for example "2階 C1"; an empty string means that none
// was found.
QString FrmCLMlist::ListFloors_Incomplete()
{
    const ClmListPlace p = ClmList_FirstIncomplete(M, qrt95::jobSettings().KaiSu, barEntry());
    if (!p.found())
        return QString();
    // The floor shown has its marks at hand; another floor's come from the file it left.
    QString name;
    // A mark number beyond the gathered ones falls through to the saved file even on the floor
    // shown. If the file is shorter as well, the name stays empty and the numbered form below is
    // used, such as "3 番目の符号".
    if (p.floor == M.st.CurKai && p.mark <= M.ClmSu())
        name = M.mark(p.mark).ClmName;
    else if (const ClmMarkList saved = ClmList_Load(p.floor, qrt95::jobSettings().ClmHoopRitu); p.mark <= saved.size())
        name = saved(p.mark).ClmName;
    // A wall column's name without the position code it carries; a mark whose name the file does
    // not give (its name's line damaged) by its place, as the opening named it.
    name = name.section(QLatin1Char('+'), 0, 0);
    if (name.isEmpty())
        name = QStringLiteral("%1 番目の符号").arg(p.mark);
    return qrt95::KaiName_At(p.floor) + QStringLiteral("階 ") + name;
}

QString FrmCLMlist::List_MendPlace(const QString&)
{
    return ListMend_Place({M.st.CurKai}, QStringLiteral("柱伏図"));
}

// The result tells whether the caller may go on, not whether the file was written: answering No
// returns true without writing, and Cancel returns false.
bool FrmCLMlist::ListFile_Write()
{
    const ListHeldLoses loses = ClmList_WriteLoses(M, M.st.CurKai);
    if (!loses.lost.isEmpty()) {
        const int answer = vbui::MsgBox(loses.question, vbui::vbYesNoCancel | vbui::vbExclamation, kCaption);
        if (answer == vbui::vbCancel)
            return false;
        if (answer != vbui::vbYes)
            return true;   // the file left as it was
    }
    // The write runs inside ListWrite_Run, which gets the message for the outcome back from this
    // function. An unreadable file is reported with its mark name before that message is built.
    return ListWrite_Run([this] {
        const ClmListWriteResult r = ClmList_Write(M, M.st.CurKai, ListUnsaved());
        if (r.status == ClmListWriteStatus::Unreadable)
            ListWrite_Unsavable(r.markName);
        return ClmListWrite_Message(r, M.st.CurKai);
    });
}

void FrmCLMlist::ComHelpBotn_Click()
{
    const QString sep = QStringLiteral("\r　\r");
    QStringList lines;
    const int k = M.st.CurMark;
    // The range check comes first so that M.mark is not asked for a mark outside 1 to ClmSu. With
    // no mark open the kind is Other and no help appears.
    const ClmKind kind = k >= 1 && k <= M.ClmSu() ? M.mark(k).kind() : ClmKind::Other;
    if (kind == ClmKind::Ordinary) {
        lines = {QStringLiteral("新規にリストデータを入力する場合"),
                 QStringLiteral("キーボード（テンキー）で必要数値を入力し、エンターキーを叩いて下さい。"),
                 QStringLiteral("入力ターゲットが自動的に移動し、入力操作が早くなります。"),
                 QStringLiteral("スパイラル筋・ウルボン筋・中子入フープを指定する場合は「HOOP筋」の文字を、"),
                 QStringLiteral("異形ダイヤフープを指定する場合は「D・HOOP筋」の文字をクリックして下さい"),
                 QStringLiteral("柱頭・柱脚の梁仕口フープの径、間隔は変更できます。"),
                 QStringLiteral("フープがウルボンの場合、仕口だけを変更できます。頭仕口、脚仕口の文字をクリックして下さい。"),
                 QStringLiteral("また、柱脚仕口とは、地中梁と絡み合う場合に有効で、通常は無視されます。")};
        vbui::MsgBox(lines.join(sep), vbui::vbOKOnly, QStringLiteral("柱リスト入力"));
    } else if (kind == ClmKind::Wall) {
        lines = {QStringLiteral("新規リストデータ入力の場合、キーボードを使うことにより入力操作が早くなります。"),
                 QStringLiteral("①端部・交差部に発生した主筋グループの本数と径を入力する（混合配筋でも可能）"),
                 QStringLiteral("②HOOP形状・HOOP筋・副筋の表示位置を指示し、フープ筋形状・を指定します。"),
                 QStringLiteral("③HOOP筋径/間隔・副筋本数/径を入力します。表示位置をマウスで指示します。"),
                 QStringLiteral("キー操作では後戻りができませんので最後にマウスクリックでやりなおして下さい")};
        const QString last = QStringLiteral("主筋・径が、隣と重なった場合、［右ｸﾘｯｸ＋ドﾗｯｸﾞ］で移動できます(2012/01/30)");
        vbui::MsgBox(lines.join(sep) + sep + QStringLiteral("　\r") + last, vbui::vbOKOnly, QStringLiteral("柱リスト入力"));
    }
}

} // namespace lists
