/*
 * Gives the list windows their common paging, page print, suspend and end of step, around drawing
 * and writing functions that a derived window supplies. Busy and copy-pending are not flags of
 * their own but are read back from the prompt text, so changing the prompt changes those states.
 * Leaving the step or suspending depends on the list write returning true. ListWrite_Run also
 * notes in writeShort_ whether the user accepted a partial or skipped write, and ListStep_End then
 * treats the list as incomplete.
 */
#include "lists/common/section_list_form.h"

#include "platform/ui/dialogs.h"
#include "platform/ui/fonts.h"
#include "platform/ui/printer.h"
#include "lists/common/list_file_fields.h"
#include "shared/model/jobfiles/job_settings.h"
#include "shared/model/jobfiles/resume_marker.h"
#include "shared/model/state/job_context.h"
#include "shared/model/state/plan_view_state.h"
#include "shared/ui/forms/form_state.h"
#include "shared/ui/forms/form_system.h"
#include "shared/ui/forms/job_ask.h"
#include "shared/ui/nav/step_handover.h"

namespace lists {

// listMember throws for a step that is no list step, so such a window cannot be constructed.
SectionListForm::SectionListForm(const QString& name, qrt95::WorkStep step) : qrt95::ListForm_Shell(name), member_(listMember(step))
{
    ComPrint = new vbui::CommandButton(Picture1, QStringLiteral("この㌻印刷"));
    ComPrint->setName(QStringLiteral("ComPrint"));
    ComPrint->onClick = [this] { ComPrint_Click(); };
    qrt95::setShown(*ComPrint, false);
    mnufile = new vbui::MenuItem(this, QStringLiteral("基本作業"));
    mnuFileStop = new vbui::MenuItem(mnufile, QStringLiteral("中      断"));
    mnuFileStop->onClick = [this] { mnuFileStop_Click(); };
}

void SectionListForm::Shell_Layout()
{
    // The shell's layout has to come first, because the print button takes its size from
    // ComMaePage.
    qrt95::ListForm_Shell::Shell_Layout();
    ComPrint->setFontName(vbui::kGothic);
    ComPrint->setFontSize(0.6 * Width() / 1000);
    ComPrint->setWidth(ComMaePage->Width());
    ComPrint->setHeight(0.8 * ComMaePage->Height());
}

void SectionListForm::PrintButton_Place(double zuScale)
{
    ComPrint->setWidth(ComMaePage->Width());
    ComPrint->setHeight(0.8 * ComMaePage->Height());
    ComPrint->setLeft(-32 * zuScale + 10);
    // With y up, Top is the lower edge plus the height: at scale 100 and height 300 it is -1400 +
    // 300 + 10 = -1090.
    ComPrint->setTop(-14 * zuScale + ComPrint->Height() + 10);
}

void SectionListForm::Form_QueryUnload(int& cancel, int unloadMode)
{
    // Only the window's own menus end it.
    if (unloadMode == vbui::vbFormControlMenu)
        cancel = 1;
}

void SectionListForm::Form_Unload(int&)
{
    // Another window may already have become the current one; its entry must not be cleared.
    if (qrt95::CurForm() == this)
        qrt95::setCurForm(nullptr);
}

void SectionListForm::ListPrompt_Show(const QString& text, int backColor)
{
    // Text goes to both the shared state and the label, and both must agree: ListCopyPending reads
    // the state, ListBusy the label.
    qrt95::formState().CmdIfmText = text;
    CMDIfmLabel->setCaption(text);
    CMDIfmLabel->setLeft(WorkMidasiLAbel->Left() + WorkMidasiLAbel->Width());
    CMDIfmLabel->setBackColor(backColor);
    CMDIfmLabel->setForeColor(0);
}

void SectionListForm::ListBusy_Begin()
{
    qrt95::FormServicesState& st = qrt95::formState();
    // There is one slot for the saved prompt, so busy sections must not nest: a second begin would
    // save the busy text itself.
    st.CmdIfmSave = st.CmdIfmText;
    ListPrompt_Show(qrt95::kBusyText, kPromptRed);
}

void SectionListForm::ListBusy_End()
{
    ListPrompt_Show(qrt95::formState().CmdIfmSave, kPromptGrey);
}

bool SectionListForm::ListBusy() const
{
    return CMDIfmLabel->Caption() == qrt95::kBusyText;
}

bool SectionListForm::ListCopyPending() const
{
    return qrt95::formState().CmdIfmText == kListCopyPrompt;
}

void SectionListForm::ComMaePage_Click() { stepPage(-1); }
void SectionListForm::ComNextPage_Click() { stepPage(1); }

void SectionListForm::stepPage(int delta)
{
    qrt95::setShown(*ComMaePage, false);
    qrt95::setShown(*ComNextPage, false);
    ListBusy_Begin();
    // The page number is not checked here, so a page button may be shown only where a page exists
    // on its side.
    ListCurPage() += delta;
    ListPage_Show();
    ListBusy_End();
}

void SectionListForm::ComPrint_Click()
{
    if (Picture2->Visible())
        return;
    if (vbui::MsgBox(QStringLiteral("現画面を印刷します。"), vbui::vbOKCancel | vbui::vbQuestion,
                     QStringLiteral("現画面を印刷")) != vbui::vbOK)
        return;
    qrt95::setShown(*ComPrint, false);
    qrt95::Printer_SetLandscape();
    ListPage_Print(vbui::Printer());
    vbui::Printer().EndDoc();
    qrt95::Printer_SetLandscape();
    qrt95::setShown(*ComPrint, true);
}

void SectionListForm::mnuFileStop_Click()
{
    int16_t answer = 0;
    qrt95::Ask_Chudan(answer);
    if (answer != 1)
        return;
    // The resume code is recorded only after a write that lets the window go; a refused one leaves
    // the program running in this list.
    if (!ListFile_Write())
        return;
    qrt95::suspendAndEnd(*this, [this] {
        qrt95::StrStop_Write(qrt95::makeResumeCode(member_.step, ListResumeFloor(), ListResumeNumber()));
    });
}

// A failure is told to the user in either case; whether the window may then be left rests on
// List_FileKept alone, false by default.
bool SectionListForm::ListWrite_Reported(const QString& message)
{
    if (message.isEmpty())
        return true;
    vbui::MsgBox(message, vbui::vbExclamation, member_.caption);
    return List_FileKept();
}

QString ListMend_Place(const QList<int>& floors, const QString& plan)
{
    QStringList names;
    for (int f : floors)
        names << qrt95::KaiName_At(f) + QStringLiteral("階");
    return names.isEmpty() ? plan : names.join(QStringLiteral("・")) + QStringLiteral("の") + plan;
}

// Runs the writer again after each mark the user lets go. If A and then B are refused and both are
// answered with Yes, the third run writes the rest and writeShort_ is set.
bool SectionListForm::ListWrite_Run(const std::function<QString()>& write)
{
    unsaved_.clear();
    writeShort_ = false;
    for (;;) {
        unsavable_.clear();
        const QString message = write();
        const QString mark = unsavable_;
        // The loop ends on success, on a failure that names no mark, or when a mark already let go
        // is refused again, which would otherwise repeat the same question for ever.
        if (message.isEmpty() || mark.isEmpty() || unsaved_.contains(mark)) {
            writeShort_ = message.isEmpty() && !unsaved_.isEmpty();   // saved without those marks
            unsaved_.clear();
            return ListWrite_Reported(message);
        }
        const int answer = vbui::MsgBox(ListUnsavable_Question(message, mark, List_MendPlace(mark)),
                                        vbui::vbYesNoCancel | vbui::vbExclamation, member_.caption);
        // No and Cancel both stop without another write, but only No allows the window to be left,
        // so one value serves as result and as the short-write note.
        if (answer != vbui::vbYes) {
            unsaved_.clear();
            writeShort_ = answer != vbui::vbCancel;   // いいえ: the file left as it was
            return writeShort_;
        }
        unsaved_ << mark;   // the others saved; a further such mark is asked about in turn
    }
}

void SectionListForm::ListStep_EndIncomplete()
{
    // A list step with progress 5 leaves 4 behind, so it does not count as done.
    qrt95::jobContext().SinkouStep = ListEnd_IncompleteProgress(member_.step);
    qrt95::titleFile_Rewrite(member_.caption, qrt95::planView().ZuScale);
    qrt95::returnToStartWindow(this);
}

void SectionListForm::ListStep_End(bool complete, const QString& firstIncomplete)
{
    qrt95::JobContext& c = qrt95::jobContext();
    const float scale = qrt95::planView().ZuScale;
    if (!complete) {
        if (vbui::MsgBox(ListIncomplete_Text(member_, firstIncomplete), vbui::vbOKCancel | vbui::vbExclamation,
                         member_.warnTitle) != vbui::vbOK)
            return;
        // If the write fails, progress stays untouched and the window remains open.
        if (ListFile_Write())
            ListStep_EndIncomplete();
        return;
    }
    // A writer that does not go through ListWrite_Run never sets this, so an answer from an
    // earlier write must be cleared here.
    writeShort_ = false;
    if (!ListFile_Write())
        return;
    if (writeShort_) {   // the file lacks marks the list shows (or holds none of this pass): not done
        ListStep_EndIncomplete();
        return;
    }
    // The route is worked out from the progress as it stands before this step changes it; a
    // negative r.progress leaves it unchanged.
    const qrt95::StepEndRoute r = qrt95::stepEndRoute(member_.step, c.EntryWork, c.SinkouStep);
    if (r.progress >= 0)
        c.SinkouStep = r.progress;
    if (r.writesTitle)
        qrt95::titleFile_Rewrite(member_.caption, scale);
    // The start window is the fallback both when no next step exists and when the hand-over to it
    // fails.
    if (r.next == qrt95::WorkStep::None || !qrt95::handOverToStep(r.next, this))
        qrt95::returnToStartWindow(this);
}

} // namespace lists
