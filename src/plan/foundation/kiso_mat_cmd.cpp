// 領域べた基礎: the mat traced from a click, named and given its depth.
#include "plan/foundation/kiso_mat_cmd.h"

#include "plan/foundation/frm_kiso.h"
#include "plan/foundation/model/kiso_mats.h"
#include "plan/foundation/model/kiso_names.h"
#include "platform/ui/dialogs.h"
#include "shared/model/jobfiles/job_settings.h"
#include "shared/model/plancmd/plan_entry.h"
#include "shared/ui/canvas/canvas_text.h"
#include "shared/ui/forms/form_buttons.h"
#include "shared/ui/forms/form_keyboard.h"
#include "shared/ui/forms/form_state.h"

namespace plan {

namespace {

// What the panel's keys type after: a mat's name starts "FS".
const QString kMatNameBase = QStringLiteral("FS");

} // namespace

// The cast is unchecked, so this command may only be built for a window that really is a frmKISO;
// w and the base class then refer to the same form.
MatRegionCommand::MatRegionCommand(qrt95::PlanCommandForm& window)
    : qrt95::PlanCommand(window), w(static_cast<frmKISO&>(window))
{
}

QString MatRegionCommand::prompt() const
{
    switch (step_) {
    case Step::Name: return QStringLiteral(" べた基礎名称を入力(欠込み変更→当該基礎をｸﾘｯｸ)");
    case Step::Depth:
        return qrt95::jobSettings().KaiName(w.CurKai) + QStringLiteral("階の[GL]から基礎天端までの深さを入力。");
    case Step::Pick: break;
    }
    return QStringLiteral(" べた基礎を指示。");
}

void MatRegionCommand::start()
{
    step_ = Step::Pick;
    w.KisoMenus_Disable();
}

// What a click means depends on the step: while the name is asked it goes to the cut-out, while
// the depth is asked it is ignored, and otherwise it traces a mat.
void MatRegionCommand::click(qrt95::PlanPoint& p)
{
    if (step_ == Step::Name) {
        MatCut_Click(p);
        return;
    }
    if (step_ != Step::Pick)
        return;
    QString cmd = kCmdRyoikiBeta;
    const MatRegionOutcome o = MatRegion_Click(w.Floor, p.x, p.y, cmd);
    if (!o.message.isEmpty())
        vbui::MsgBox(o.message, vbui::vbOKOnly, kMatAddTitle);
    // An overlap leaves the plan as drawn; after the other results it is redrawn, and that comes
    // before nameAsk so that the "?" lies on top of the fresh drawing.
    if (o.result != MatRegionOutcome::Overlap)
        w.Plan_Redraw();
    if (o.result == MatRegionOutcome::Named || o.result == MatRegionOutcome::Retraced)
        nameAsk();
}

void MatRegionCommand::MatCut_Click(const qrt95::PlanPoint& p)
{
    QString cmd = name();
    MatRegionOutcome o;
    // False ends the click with nothing redrawn, and the name is still being asked.
    if (!MatCut_Toggle(w.Floor, p.x, p.y, cmd, o))
        return;
    if (!o.message.isEmpty()) {
        // The mat could not be traced again: it is gone, and its naming with it.
        vbui::MsgBox(o.message, vbui::vbOKOnly, kMatAddTitle);
        namingClose();
        return;
    }
    // The mat traced again is the last of the table, as nameAsk and keyed expect. Its "?" is drawn
    // a second time because the redraw has just painted the plan anew.
    w.Plan_Redraw();
    const BetaKisoRec& m = w.Floor.Beta.back();
    qrt95::Label_Text_Draw(m.BetaX, m.BetaY, QStringLiteral("?"), 10, kKisoYellow);
}

void MatRegionCommand::nameAsk()
{
    // A mat being named keeps the menus locked: another command would drop it.
    w.KisoMenus_Disable();
    const BetaKisoRec& m = w.Floor.Beta.back();
    qrt95::Label_Text_Draw(m.BetaX, m.BetaY, QStringLiteral("?"), 10, kKisoYellow);
    qrt95::FormServicesState& st = qrt95::formState();
    // KeyMaeText is form state that the wall strip command also writes, so the previous name is
    // proposed only when it starts with "FS" in either case: after "fs12" the proposal is "fs12",
    // after "f3" it is plain "FS".
    st.KeyText = st.KeyMaeText.startsWith(QStringLiteral("FS"), Qt::CaseInsensitive) ? st.KeyMaeText
                                                                                        : QStringLiteral("FS");
    qrt95::KeyPicture_Show(m.BetaX, m.BetaY);
    w.KeyDspText->setText(st.KeyText);
    qrt95::KeyProposal_Show(w, st.KeyText, kMatNameBase);
    w.KeyDspText->SetFocus();
    step_ = Step::Name;
}

qrt95::Entry MatRegionCommand::keyed(const QString& text)
{
    if (step_ != Step::Name || w.Floor.Beta.empty())
        return qrt95::Entry::Taken;
    qrt95::FormServicesState& st = qrt95::formState();
    // Enter with nothing typed takes the proposal held in KeyText. A refused name keeps the Name
    // step, and the entry starts again from the text the check gives back.
    const KisoNameCheck c = MatName_Check(text.isEmpty() ? st.KeyText : text);
    if (!c.ok()) {
        vbui::MsgBox(c.message, vbui::vbOKOnly, kKisoNameTitle);
        st.KeyText = c.restart;
        qrt95::KeyProposal_Show(w, st.KeyText, kMatNameBase);
        w.KeyDspText->SetFocus();
        return qrt95::Entry::Taken;
    }
    qrt95::KeyProposal_End(w);
    qrt95::setShown(*w.KeyPicture, false);
    qrt95::WariCom_Hide();
    // The accepted name is remembered before the depth is asked, so the next mat's proposal starts
    // from it even if this mat is dropped later.
    st.KeyMaeText = c.name;
    MatName_Store(w.Floor, c.name);
    w.Plan_Redraw();
    depthAsk();
    return qrt95::Entry::Taken;
}

bool MatRegionCommand::panelKey(int index)
{
    // False leaves the key to the caller; only BS during the naming is handled here.
    if (step_ != Step::Name || index != qrt95::kKeyBs)
        return false;
    qrt95::FormServicesState& st = qrt95::formState();
    st.KeyText = MatName_AfterBs(st.KeyText);
    w.KeyDspText->setText(st.KeyText);
    return true;
}

// The entry starts empty under the previous depth (or "GL-" alone): what is typed replaces it,
// Enter on nothing typed takes it.
void MatRegionCommand::depthAsk()
{
    const BetaKisoRec& m = w.Floor.Beta.back();
    w.CalcMae_Set(MatDepth_StartText(w.CalcMae()));
    step_ = Step::Depth;
    w.Calc_Open(m.BetaX, m.BetaY);
    w.CalcMae_Offer();
}

QString MatRegionCommand::entryPrefix() const
{
    return step_ == Step::Depth ? QStringLiteral("GL-") : QString();
}

bool MatRegionCommand::entryReady(const QString& entry) const
{
    // Outside the depth step an entry is always ready; within it the same MatDepth_Entry that
    // typed() uses decides, so both judge an entry alike.
    return step_ != Step::Depth || !MatDepth_Entry(entry, w.CalcMae()).keepOpen;
}

qrt95::Entry MatRegionCommand::typed(const QString& entry)
{
    if (step_ != Step::Depth || w.Floor.Beta.empty())
        return qrt95::Entry::Taken;
    const MatDepthEntry e = MatDepth_Entry(entry, w.CalcMae());
    // The entry becomes the previous depth before the warning is answered. On Cancel depthAsk
    // therefore opens again with the questioned depth on offer, and nothing has been stored in the
    // mat.
    w.CalcMae_Set(e.text);
    if (e.confirm &&
        vbui::MsgBox(MatDepth_WarningText(e.depth, qrt95::jobSettings().KaiName(w.CurKai)),
                     vbui::vbOKCancel | vbui::vbExclamation, QStringLiteral("数値ﾁｪｯｸ")) != vbui::vbOK) {
        depthAsk();
        return qrt95::Entry::Taken;
    }
    MatDepth_Store(w.Floor, e.text);
    // A failed save only shows the message: the depth stays in the floor data and the command goes
    // on to the next pick.
    if (!MatFoundation_Save(w.Floor))
        vbui::MsgBox(QStringLiteral("べた基礎のファイルを保存できませんでした。前回保存した内容が残っています。"),
                     vbui::vbExclamation, QStringLiteral("基礎データ保存エラー"));
    step_ = Step::Pick;
    qrt95::WariCom_Show();
    // The mat is done: the menus are free until the next mat is picked.
    w.KisoMenus_Enable();
    w.Plan_Redraw();
    return qrt95::Entry::Taken;
}

void MatRegionCommand::Naming_End()
{
    // With no mat waiting there is nothing to drop. Without this test a cancel between two mats
    // would remove the last finished one.
    if (step_ == Step::Pick)
        return;
    if (!w.Floor.Beta.empty())
        w.Floor.Beta.pop_back();
    namingClose();
}

// Closes whichever panel is open and frees the menus, but leaves the table alone: MatCut_Click
// calls it when the mat is already gone, so removing the mat belongs in Naming_End.
void MatRegionCommand::namingClose()
{
    if (w.KeyPicture->isVisible()) {
        qrt95::KeyProposal_End(w);
        qrt95::setShown(*w.KeyPicture, false);
    }
    if (w.Calc_Shown())
        w.Calc_Close();
    qrt95::WariCom_Show();
    step_ = Step::Pick;
    w.KisoMenus_Enable();
    w.Plan_Redraw();
}

bool MatRegionCommand::stepBack(const qrt95::PlanPoint&)
{
    // False tells the caller that no step was taken back here.
    if (step_ == Step::Pick)
        return false;
    Naming_End();
    return true;
}

void MatRegionCommand::cancel() { Naming_End(); }

} // namespace plan
