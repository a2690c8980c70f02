// The work-progress board of the open job, its button row and the hand-over
// to the work steps; the job name and estimation date boxes above it.
#include "start/start_form.h"

#include "start/start_board.h"
#include "start/start_form_parts.h"

#include "platform/ui/dialogs.h"
#include "shared/model/state/plan_view_state.h"
#include "shared/ui/nav/step_dispatch.h"
#include "shared/ui/nav/step_handover.h"

#include <QApplication>
#include <QTimer>
#include <QValidator>

namespace start {

using namespace detail;

namespace {

// Keeps what the user types or pastes into the name box within the job-name
// room; names set by the program are not touched.
class JobNameValidator : public QValidator {
public:
    using QValidator::QValidator;
    // Trims the text and cursor in place and then accepts it, so an overlong paste is shortened
    // rather than refused.
    State validate(QString& input, int& pos) const override
    {
        fitJobName(input, pos);
        return Acceptable;
    }
};

} // namespace

void QRT95StartFrm::limitJobNameBox()
{
    KojiMeiText->setValidator(new JobNameValidator(KojiMeiText));
}

// ---------------------------------------------------------------- board

bool QRT95StartFrm::calcPanelShown() const { return CalcErrorPicture->isVisibleTo(const_cast<QRT95StartFrm*>(this)); }

// Gives the colour a label has when it is not selected. The progress is clamped first, so a
// damaged value cannot colour steps outside the board.
int QRT95StartFrm::workLabelColor(int k) const
{
    switch (boardColour(k, boardProgress(ctx().SinkouStep))) {
    case BoardColour::White: return kWhite;
    case BoardColour::Silver: return kSilver;
    case BoardColour::Cyan: return kCyan;
    case BoardColour::Grey: break;
    }
    return kGrey;
}

// Switches the window from the job list to the board and refills it from the open job. Repainting
// the labels removes the cyan mark, but BoardWork keeps its value; callers that want no selection
// must reset it themselves.
void QRT95StartFrm::WorkBoard_Dsp()
{
    prepareBoard();
    for (vbui::Control* c : std::initializer_list<vbui::Control*>{KojiOkCom, KojiEndCom, copyfilecom, DataDELCom,
                                                                  DataDrvCHNGcom, KojiSelectIfmLabel, GridKojiList})
        ctlVisible(c, false);
    for (vbui::Control* c : std::initializer_list<vbui::Control*>{WorkFrame, KojiMeiLabel, KojiInpPic, KojiMeiText,
                                                                  SekiDayText, SekiDayLabel})
        ctlVisible(c, true);
    for (int i = 0; i <= 5; ++i)
        ctlVisible(&FuncCom(i), true);
    DSp_KojiSelectIfmLabel();
    const int P = boardProgress(ctx().SinkouStep);
    // Until the stair calculation is done the run button has no caption, and FuncCom_Click does
    // nothing for an empty one.
    FuncCom(1).setCaption(qrt95::progressReached(P, qrt95::WorkStep::StairCalc) ? kSemiFrameCaption : QString());
    // Earthwork needs the finished calculations.
    ctlEnabled(&FuncCom(4), qrt95::progressReached(ctx().SinkouStep, qrt95::WorkStep::StairCalc));
    KojiMeiText->setText(ctx().KojiMei);
    SekiDayText->setText(ctx().SekiDay);
    for (int k = 1; k <= qrt95::kBoardSteps; ++k) {
        WorkLabel(k).setBackColor(workLabelColor(k));
        WorkLabel(k).setForeColor(kBlack);
    }
    ctlVisible(WorkFrame, true);
}

// Moves the cyan mark and records the choice in BoardWork and EntryWork. The step must be a valid
// board step, because it indexes WorkLabel unchecked.
void QRT95StartFrm::selectStep(int step)
{
    const int P = boardProgress(ctx().SinkouStep);
    // The old label gets its progress colour back before the new one turns cyan. In this order,
    // selecting the same step again still leaves it marked.
    const int prev = st().BoardWork;
    if (prev >= 1 && prev <= qrt95::kBoardSteps)
        WorkLabel(prev).setBackColor(workLabelColor(prev));
    st().BoardWork = static_cast<int16_t>(step);
    WorkLabel(step).setBackColor(kCyan);
    // Must follow the change of BoardWork, from which the caption is taken.
    JikkoCom_Dsp();
    // A step after the progress is done for the first time: no re-edit.
    ctx().EntryWork = static_cast<int16_t>(isReEdit(step, P) ? step : 0);
}

void QRT95StartFrm::WorkLabel_NextSelect()
{
    const int step = nextSelectStep(boardProgress(ctx().SinkouStep));
    // At the final progress nextSelectStep gives 0, and the current selection stays as it is.
    if (step < 1 || step > qrt95::kBoardSteps)
        return;
    selectStep(step);
    if (ctx().SinkouStep == qrt95::stepProgress(qrt95::WorkStep::StairCalc)) {
        prepareBoard();
        ctlVisible(WorkFrame, true);
    }
}

// Enables the run button in any case, but changes its caption only when a step is selected;
// otherwise the previous caption remains.
void QRT95StartFrm::JikkoCom_Dsp()
{
    ctlEnabled(&FuncCom(1), true);
    const int b = st().BoardWork;
    if (b >= 1 && b <= qrt95::kBoardSteps)
        FuncCom(1).setCaption(runCaption(b));
}

void QRT95StartFrm::WorkLabel_Click(int index)
{
    if (calcPanelShown())
        return;
    // The label clicked is not always the one selected, since a step too far ahead is replaced by
    // the next allowed one.
    selectStep(clickTarget(index, boardProgress(ctx().SinkouStep)));
    ctlVisible(SekiDayLabel, false);
    setPrompt(kBoardPrompt);
    ctlVisible(KojiSelectIfmLabel, true);
    // The picture receives the arrow keys and Enter for the board, so it needs the focus after a
    // mouse click.
    QRT95StartPic1->SetFocus();
}

void QRT95StartFrm::QRT95StartPic1_KeyDown(int& keyCode, int shift)
{
    (void)shift;
    // While the job list is showing, the board's keys are out of play and the focus goes back to
    // the list's current row.
    if (GridKojiList->isVisibleTo(QRT95StartPic1)) {
        setFocusListRow(GridKojiList->Row());
        return;
    }
    const int P = boardProgress(ctx().SinkouStep);
    const int cur = st().BoardWork;
    // Key codes 38, 39 and 37 are Up, Right and Left. Up leaves the board for the button row, and
    // the repaint takes away the cyan mark.
    if (keyCode == 38) {
        WorkBoard_Dsp();
        for (int i = 0; i <= 4; ++i)
            ctlEnabled(&FuncCom(i), true);
        FuncCom(0).SetFocus();
    } else if (keyCode == 39) {
        if (cur >= qrt95::kFirstBoardStep && cur < qrt95::kLastBoardStep) {
            const int next = rightMove(cur, P);
            // rightMove and leftMove return the current step when there is nowhere to go. Skipping
            // that case avoids a needless repaint.
            if (next != cur)
                selectStep(next);
        }
    } else if (keyCode == 37) {
        if (cur > qrt95::kFirstBoardStep) {
            const int prev = leftMove(cur, P);
            if (prev != cur)
                selectStep(prev);
        }
    }
}

void QRT95StartFrm::QRT95StartPic1_KeyPress(int& keyAscii)
{
    if (!vbui::EnterTaken(keyAscii))
        return;
    // BoardWork is 0 after the name or date box was clicked, and Enter then starts nothing.
    const int b = st().BoardWork;
    if (b >= 1 && b <= qrt95::kBoardSteps)
        handOver(b, true, true);
}

// Gate for actions that leave the board. On failure it shows the reason, returns the focus to the
// board and gives false, so the caller must stop or ask.
bool QRT95StartFrm::titleWriteOrReport()
{
    // The lost-focus handler is called directly because it builds a default name when the box is
    // empty and stores it in the job.
    if (ctx().KojiMei.isEmpty())
        KojiMeiText_LostFocus();   // a job is never written without a name
    const OpResult r = writeTitle();
    if (r.ok)
        return true;
    vbui::MsgBox(titleWriteFailureText(r.error), vbui::vbExclamation, QStringLiteral("zize書込みエラー"));
    // The board stays usable: another step, another name, or the end.
    activateWindow();
    QRT95StartPic1->SetFocus();
    return false;
}

// Common way into a work step. The target window is checked first, so a step that cannot open
// costs no file write, and a failed title write keeps the user on the board.
void QRT95StartFrm::handOver(int step, bool writeTitleFirst, bool setView)
{
    if (!qrt95::stepWindowOrReport(step))
        return;
    if (setView)
        qrt95::planView().ViewRitu = 0;
    if (writeTitleFirst && !titleWriteOrReport())
        return;
    qrt95::handOverToStep(step, this);
}

void QRT95StartFrm::FuncCom_Click(int index)
{
    if (calcPanelShown())
        return;
    switch (index) {
    case 0:
        // The title is written before the list is read again, so that the list can show the job's
        // current state.
        if (!titleWriteOrReport())
            return;
        KojiSelectIfmLabel->setCaption(listPrompt());
        readJobList(ctx().DriveInUse, ctx().DataFolder);
        KojiList_Dsp();
        break;
    case 1: {
        // This button has two roles, told apart by its caption. The semi-frame caption opens that
        // step without a title write; any other text runs the selected board step.
        const QString cap = FuncCom(1).Caption();
        if (cap == kSemiFrameCaption)
            handOver(qrt95::kStepSemiFrame, false, false);
        else if (!cap.isEmpty() && st().BoardWork >= qrt95::kFirstBoardStep && st().BoardWork <= qrt95::kLastBoardStep)
            handOver(st().BoardWork, true, true);
        break;
    }
    case 2:
        KojiMeiText_Click();
        // KojiMeiText_Click clears this caption, so it has to be set afterwards.
        FuncCom(1).setCaption(kSemiFrameCaption);
        ctlEnabled(&FuncCom(1), true);
        break;
    case 3: {
        // 13 is the Enter key: the button confirms the date exactly as Enter in the date box does.
        int k = 13;
        SekiDayText_KeyPress(k);
        break;
    }
    case 4:
        handOver(qrt95::kStepEarthwork, true, false);
        break;
    case 5:
        if (vbui::MsgBox(QStringLiteral("現zizeの処理を終了します。"), vbui::vbYesNo + vbui::vbExclamation,
                         QStringLiteral("zize処理終了"))
            == vbui::vbYes) {
            // The second question appears only when the title could not be written, and answering
            // No keeps the program open.
            if (titleWriteOrReport()
                || vbui::MsgBox(QStringLiteral("工事ファイルを書き込まずに終了しますか？"),
                                vbui::vbYesNo + vbui::vbQuestion, QStringLiteral("zize処理終了"))
                    == vbui::vbYes)
                programEnd();
        } else {
            ctlVisible(SekiDayText, true);
            ctlEnabled(KojiMeiText, true);
            KojiMeiText->SetFocus();
        }
        break;
    default: break;
    }
}

void QRT95StartFrm::FuncCom_LostFocus(int index)
{
    // Keeps Tab inside the button row.
    QTimer::singleShot(0, this, [this, index] {
        // The check waits for the next turn of the event loop, when the focus has reached its new
        // widget. During the lost-focus event the target may not be known yet.
        QWidget* now = QApplication::focusWidget();
        // These are accepted destinations. Any other widget sends the focus back to button 4 from
        // the last button, or to button 2 from the first.
        if (now == nullptr || now == KojiMeiText || now == SekiDayText || now == QRT95StartPic1
            || now == GridKojiList || now == ComKosinRireki)
            return;
        if (index == 5 && FuncCom(4).isEnabled() && FuncCom(4).isVisible() && now != &FuncCom(4))
            FuncCom(4).SetFocus();
        else if (index == 0 && FuncCom(2).isEnabled() && FuncCom(2).isVisible() && now != &FuncCom(2))
            FuncCom(2).SetFocus();
    });
}

// ---------------------------------------------------------------- name and date

QString QRT95StartFrm::todayText() const
{
    return clockFn()().date().toString(QStringLiteral("MM-dd-yyyy"));
}

void QRT95StartFrm::KojiMeiText_Click()
{
    if (!KojiMeiText->Text().isEmpty())
        vbui::MsgBox(QStringLiteral("工事名称を変更する場合は、\r[ﾌｧｲﾙ操作]→ﾌｧｲﾙ選択画面→[コピー]で\r"
                                    "ファイルをコピーしておいて下さい"),
                     vbui::vbExclamation, QStringLiteral("zize 予備ファイル作成"));
    // Editing the name drops the selected step. With BoardWork at 0, neither Enter nor the run
    // button can start it by accident.
    if (st().BoardWork > 0) {
        WorkBoard_Dsp();
        st().BoardWork = 0;
    }
    FuncCom(1).setCaption(QString());
    KojiMeiText->SetFocus();
}

void QRT95StartFrm::KojiMeiText_GotFocus()
{
    KojiMeiText->setIMEMode(vbui::vbIMEOn);
    KojiMeiText->setBackColor(kBoxCyan);
    setPrompt(QStringLiteral("工事名称を入力（全角２０文字まで）"));
    ctlVisible(KojiSelectIfmLabel, true);
}

void QRT95StartFrm::KojiMeiText_KeyPress(int& keyAscii)
{
    if (vbui::EnterTaken(keyAscii))
        SekiDayText->SetFocus();
}

// Takes over the name from the box, renaming the open job first if it changed. The context
// receives the new name only after the rename succeeded, so both stay in step.
void QRT95StartFrm::KojiMeiText_LostFocus()
{
    auto& c = ctx();
    QString text = KojiMeiText->Text();
    // An empty box gets a name made of a fixed prefix, the date and the time, joined without
    // separators and then cleaned like a typed one.
    if (text.isEmpty()) {
        const QDateTime now = clockFn()();
        text = QStringLiteral("新規積算") + now.date().toString(QStringLiteral("MM-dd-yyyy"))
            + now.time().toString(QStringLiteral("HH:mm:ss"));
    }
    const QString cleaned = cleanJobName(text);
    // The comparison uses the cleaned text, so input that differs only in what cleaning removes
    // causes no rename.
    if (cleaned != c.KojiMei) {
        const OpResult r = renameOpenJob(cleaned);
        if (!r.ok) {
            vbui::MsgBox(QStringLiteral("工事ファイルの名前を「d8e_") + c.KojiNo + QLatin1Char('_') + cleaned
                             + QStringLiteral("」に変更できません。\r") + r.error,
                         vbui::vbExclamation, QStringLiteral("zize工事名変更"));
            // After a failed rename the box returns to the name the job still has. Colour and
            // input mode are reset here too because this path returns early.
            KojiMeiText->setText(c.KojiMei);
            KojiMeiText->setBackColor(kWhite);
            KojiMeiText->setForeColor(kBlack);
            KojiMeiText->setIMEMode(vbui::vbIMEOff);
            return;
        }
    }
    c.KojiMei = cleaned;
    KojiMeiText->setText(cleaned);
    KojiMeiText->setBackColor(kWhite);
    KojiMeiText->setForeColor(kBlack);
    KojiMeiText->setIMEMode(vbui::vbIMEOff);
}

void QRT95StartFrm::SekiDayText_Click()
{
    if (st().BoardWork > 0) {
        WorkBoard_Dsp();
        st().BoardWork = 0;
    }
    FuncCom(1).setCaption(QString());
    SekiDayText->SetFocus();
}

void QRT95StartFrm::SekiDayText_GotFocus()
{
    SekiDayText->setIMEMode(vbui::vbIMEOff);
    SekiDayText->setBackColor(kBoxCyan);
    setPrompt(QStringLiteral("積算年月日を入力（例→２００８-０８-１５）"));
    ctlVisible(KojiSelectIfmLabel, true);
}

void QRT95StartFrm::SekiDayText_KeyPress(int& keyAscii)
{
    if (!vbui::EnterTaken(keyAscii))
        return;
    if (SekiDayText->Text().isEmpty())
        SekiDayText->setText(todayText());
    // Stored here as well as on losing focus, so the date is already in the job when Board_Ask
    // selects the next step.
    ctx().SekiDay = SekiDayText->Text();
    Board_Ask();
}

// Hands the user from the date box to the board. The next step is selected before the focus moves,
// and the last call restores the run caption even when no new step was selected.
void QRT95StartFrm::Board_Ask()
{
    ctlVisible(SekiDayLabel, false);
    setPrompt(kBoardPrompt);
    ctlVisible(KojiSelectIfmLabel, true);
    WorkLabel_NextSelect();
    QRT95StartPic1->SetFocus();
    JikkoCom_Dsp();
}

// An emptied date box is filled with today's date, so the job does not keep a blank date.
void QRT95StartFrm::SekiDayText_LostFocus()
{
    SekiDayText->setBackColor(kWhite);
    SekiDayText->setForeColor(kBlack);
    if (SekiDayText->Text().isEmpty())
        SekiDayText->setText(todayText());
    ctx().SekiDay = SekiDayText->Text();
}

} // namespace start
