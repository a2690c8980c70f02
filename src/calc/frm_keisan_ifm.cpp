/*
 * Asks for confirmation before a calculation and then starts it. Form_Load sets the font and
 * Form_Activate looks for edit history, lays the panel out and shows the history box when there is
 * something to decide. The start button first removes the working copies, holding them in
 * keptCopies_, and Keisan_Dispatch then unloads the panel, moves them into the shared CalcReport
 * and opens the calculation window. BoardWork, EntryWork and CalcReport in the shared state carry
 * the choice and the result between the windows.
 */
#include "calc/frm_keisan_ifm.h"

#include "calc/calcstart/calc_start_logic.h"
#include "platform/core/palette.h"
#include "platform/core/vbpath.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/fonts.h"
#include "platform/ui/screen.h"
#include "shared/model/jobfiles/job_files.h"
#include "shared/model/jobfiles/job_title.h"
#include "shared/model/state/job_context.h"
#include "shared/model/state/plan_view_state.h"
#include "shared/model/state/run_state.h"
#include "shared/ui/forms/form_fit.h"
#include "shared/ui/forms/form_shell.h"
#include "shared/ui/forms/form_state.h"
#include "shared/ui/nav/calc_windows.h"
#include "shared/ui/nav/step_dispatch.h"
#include "shared/ui/nav/step_handover.h"

#include <algorithm>

#include <utility>

using namespace qrt95;

namespace calc {

namespace {
constexpr int kFit10 = 8;          // ScrnFit entry of the base size
constexpr double kPanelGap = 100;  // twips under the history buttons
constexpr double kLabelLeft = 60, kLabelTop = 120;

// Returns the same pointer, so that a control can be created, named and stored in one expression.
template <class T>
T* named(T* c, const char* name)
{
    c->setName(QString::fromLatin1(name));
    return c;
}
} // namespace

const QStringList& FrmKeisanIFM::messageLines()
{
    static const QStringList lines{QStringLiteral("これから、入力した伏図・リストにより"),
                                   QStringLiteral("自動計算を行います。印刷はしません。"),
                                   QStringLiteral("印刷は計算書編集及印刷で行います。OK?")};
    return lines;
}

FrmKeisanIFM::FrmKeisanIFM() : vbui::Form(kName)
{
    setCaption(kCaption);
    setBorderStyle(1);
    for (int i = 0; i < 3; ++i) {
        MessageLabel[i] = named(new vbui::Label(this, messageLines()[i]), "MessageLabel");
        MessageLabel[i]->setAutoSize(true);
        MessageLabel[i]->setBackStyle(0);
    }
    CalcStepLabel = named(new vbui::Label(this), "CalcStepLabel");
    CalcStepLabel->setAutoSize(true);
    CalcStepLabel->setBackStyle(0);
    CalcStepLabel->setForeColor(vb::palette::kDarkBlue);
    CalcReportLabel = named(new vbui::Label(this), "CalcReportLabel");
    CalcReportLabel->setAutoSize(true);
    CalcReportLabel->setBackStyle(0);
    CalcReportLabel->setForeColor(0x0000C0);
    comKeisan = named(new vbui::CommandButton(this), "comKeisan");
    comKeisan->setCaption(QStringLiteral("計算スタート"));
    comPRINTA = named(new vbui::CommandButton(this), "comPRINTA");
    comPRINTA->setCaption(QStringLiteral("中  止"));
    // The history label and its two buttons are children of this box, so showing or hiding the box
    // covers them as well.
    KosinALPicture = named(new vbui::PictureBox(this), "KosinALPicture");
    KosinALPicture->setBackColor(0x80FF80);
    Labelkosin = named(new vbui::Label(KosinALPicture, QStringLiteral("積算計算式をキーボードで入力/変更した履歴データがあります")),
                       "Labelkosin");
    Labelkosin->setAutoSize(true);
    Labelkosin->setBackColor(0x80FF80);
    Labelkosin->setForeColor(vb::palette::kRed);
    Labelkosin->setFontName(vbui::kGothic);
    Labelkosin->setFontSize(12);
    Labelkosin->setFontBold(true);
    ComKosinDataKeep = named(new vbui::CommandButton(KosinALPicture), "ComKosinDataKeep");
    ComKosinDataKeep->setCaption(QStringLiteral("更新ﾃﾞｰﾀ残す"));
    ComKosinDataKill = named(new vbui::CommandButton(KosinALPicture), "ComKosinDataKill");
    ComKosinDataKill->setCaption(QStringLiteral("更新ﾃﾞｰﾀ削除"));

    comKeisan->onClick = [this] { comKeisan_Click(); };
    comPRINTA->onClick = [this] { comPRINTA_Click(); };
    ComKosinDataKeep->onClick = [this] { ComKosinDataKeep_Click(); };
    ComKosinDataKill->onClick = [this] { ComKosinDataKill_Click(); };
}

void FrmKeisanIFM::Form_Load()
{
    setCurForm(this);
    FormServicesState& st = formState();
    float width = 0, height = 0;
    Form_FitScreen(*this, st.ScrnFit, width, height);
    setFontName(vbui::kGothic);
    // layout() measures its texts in the form's font, so the font has to be set before the first
    // activation.
    setFontSize(st.ScrnFit[kFit10]);
    setLeft((vbui::Screen::Width() - Width()) / 2);
    setTop(0);
    setBackColor(vb::palette::kLightGrey);
    setCaption(QStringLiteral("zize 計算確認  工事名(") + jobContext().KojiMei + QLatin1Char(')'));
    // Empties the shared error place, so that nothing from an earlier run is left when the next
    // one starts.
    calcErrors().SikiErrBasyo.clear();
    calcErrors().SikiErrBasyoRow = 0;
}

QString FrmKeisanIFM::calcStepLine(int board)
{
    if (board == WorkStep::AllCalc)
        return QStringLiteral("実行する計算：全計算（基礎～階段）");
    // A step without a title gives an empty line instead of the prefix with no name after it.
    const QString title = stepTitle(board);
    return title.isEmpty() ? QString() : QStringLiteral("実行する計算：") + title;
}

// Sizes the form around its texts, then places the controls. The width must be set before
// ScaleWidth is read for the height, and the height before ScaleHeight is read for the buttons.
// The report is read afresh from the shared state, so a chain that stopped makes the panel taller.
void FrmKeisanIFM::layout()
{
    const QStringList report = CalcStart_ReportLines(runState().CalcReport);
    const double lineH = TextHeight(messageLines()[0]);
    double textW = TextWidth(messageLines()[0]);
    for (const QString& l : report)
        textW = std::max(textW, TextWidth(l));
    // Wide enough for the history line as well, so that nothing of it is cut off.
    const double panelNeed = (Labelkosin->Width() + 2 * kLabelLeft) / 0.9;
    // The history box takes 0.9 of the width, hence the division: a label of 5000 twips needs 5120
    // with its margins and so a form of about 5689.
    setWidth(std::max(1.2 * textW, panelNeed));
    const double x = (Width() - textW) / 2;
    const double y0 = x / 4;
    // The three message lines, the calculation's line and the report above the buttons.
    const double textBottom = y0 + (4.5 + (report.isEmpty() ? 0 : double(report.size()) + 0.5)) * lineH;
    const double w0 = ScaleWidth() / 4;
    const double h0 = std::max(w0 / 4, 1.5 * lineH);
    // Dividing by 0.75 puts the three-quarter line, where the buttons start, below the text; the
    // second term makes sure that the buttons and the gap still fit under it.
    const double needSH = std::max(textBottom / 0.75, textBottom + h0 + kPanelGap);
    // Height() includes the frame and title bar, so their share is added to the inner height
    // needed.
    setHeight(std::max(Width() / 3, needSH + (Height() - ScaleHeight())));
    const double SW = ScaleWidth(), SH = ScaleHeight();

    // Buttons at three quarters of the height, mirrored about the middle.
    const double w = SW / 4;
    const double h = std::max(w / 4, 1.5 * lineH);
    // With SW = 8000 the buttons are 2000 wide and L is 1000, which puts them at 1000 and 5000.
    const double L = (SW - 2 * w) / 4;
    // The buttons move up from three quarters when they would pass the bottom edge, but not so far
    // that they cover the text.
    const double top = std::max(textBottom, std::min(SH * 3 / 4, SH - h - kPanelGap));
    comKeisan->Move(L, top, w, h);
    comPRINTA->Move(SW - w - L, top, w, h);

    // The three message lines, one under the other, then the calculation's line.
    double y = y0;
    for (vbui::Label* l : MessageLabel) {
        l->setFontName(FontName());
        l->setFontSize(FontSize());
        l->Move(x, y);
        y += lineH;
    }
    CalcStepLabel->setFontName(FontName());
    CalcStepLabel->setFontSize(FontSize());
    CalcStepLabel->setFontBold(true);
    CalcStepLabel->setCaption(calcStepLine(runState().BoardWork));
    CalcStepLabel->Move(x, y + lineH / 2);
    CalcReportLabel->setFontName(FontName());
    CalcReportLabel->setFontSize(FontSize());
    CalcReportLabel->setCaption(report.join(QLatin1Char('\n')));
    // y now stands below the third message line; the step line takes 0.5 to 1.5 lines from there
    // and the report follows. This must agree with the 4.5 lines counted in textBottom.
    CalcReportLabel->Move(x, y + 1.5 * lineH);
    CalcReportLabel->vbui::Control::setVisible(!report.isEmpty());

    // Centred again because the size has changed since Form_Load.
    setLeft((vbui::Screen::Width() - Width()) / 2);
    setTop((vbui::Screen::Height() - Height()) / 2);

    // History panel: its bottom level with the buttons' bottom.
    const double ph = std::max(Height() / 3, kLabelTop + Labelkosin->Height() + 2 * lineH);
    KosinALPicture->Move((Width() - 0.9 * Width()) / 2, comKeisan->Top() + comKeisan->Height() - ph, 0.9 * Width(), ph);
    Labelkosin->Move(kLabelLeft, kLabelTop);
    const double bw = Width() / 3;
    const double bh = std::max(ph / 2.5, 1.4 * lineH);
    // For a form 7200 wide, bw is 2400 and K is 600, so the buttons start at 600 and 3600 and end
    // at 6000 inside a box of 6480.
    const double K = (Width() - 2 * bw) / 4;
    const double btop = ph - bh - kPanelGap;
    for (vbui::CommandButton* b : {ComKosinDataKill, ComKosinDataKeep}) {
        b->setFontName(FontName());
        b->setFontSize(FontSize());
    }
    ComKosinDataKill->Move(K, btop, bw, bh);
    ComKosinDataKeep->Move(K + bw + K, btop, bw, bh);
    // Brought to the front because the box lies over the start and cancel buttons, which stay
    // covered until it is hidden.
    KosinALPicture->ZOrder(0);
}

void FrmKeisanIFM::Form_Activate()
{
    // Looked up at every activation, so a box hidden by the keep button comes back if the form is
    // activated again while history remains.
    historyPresent = CalcStart_HistoryPresent() ? 1 : 0;
    layout();
    KosinALPicture->vbui::Control::setVisible(historyPresent == 1);
    comKeisan->SetFocus();
}

// Keeping needs no file work: the box goes away and uncovers the start button.
void FrmKeisanIFM::ComKosinDataKeep_Click() { KosinALPicture->vbui::Control::setVisible(false); }

// Deletes the history after two confirmations. Declining either one leaves both the history and
// the box as they are.
void FrmKeisanIFM::ComKosinDataKill_Click()
{
    JobContext& job = jobContext();
    const QString title = JobFilePath(qrt95::TytleFileName());
    // Without the title file the job can't be named in the question, so the box closes and nothing
    // is deleted.
    if (!vb::FileExists(title)) {
        KosinALPicture->vbui::Control::setVisible(false);
        return;
    }
    // Refreshes the shared job data and drawing scale as well as the name shown below, and does so
    // even if the user then declines.
    Tytle_Read(title, job.KojiMei, job.SekiDay, job.SinkouStep, planView().ZuScale);
    const QString job_ = QStringLiteral("№") + job.KojiNo + QStringLiteral(" [") + job.KojiMei + QStringLiteral("] の更新履歴データを削除します。");
    if (vbui::MsgBox(job_, vbui::vbOKCancel + vbui::vbExclamation, QStringLiteral("更新履歴データ削除")) != vbui::vbOK)
        return;
    if (vbui::MsgBox(QStringLiteral("もう一度確認します。") + job_, vbui::vbOKCancel + vbui::vbCritical,
                     QStringLiteral("データ更新履歴　削除確認！！")) != vbui::vbOK)
        return;
    CalcStart_DeleteHistory();
    KosinALPicture->vbui::Control::setVisible(false);
}

namespace {
// The calculation window a board step starts: all calculations begin with the foundations.
int calcStepOf(int board) { return stepCode(calcChainFirst(board)); }
} // namespace

void FrmKeisanIFM::comKeisan_Click()
{
    // The working sheets go only when there is a calculation to rewrite them.
    // (kept until each calculation has written its own again: a chain that stops puts them back)
    if (hasCalcWindow(calcStepOf(runState().BoardWork)))
        CalcStart_DeleteWorkingCopies(jobContext().EntryWork, keptCopies_);
    Keisan_Dispatch();
}

// Hands over to the calculation window. The board step and the kept copies are taken into locals
// first; after Unload() the function works with these and the shared state, not with members of
// the form.
void FrmKeisanIFM::Keisan_Dispatch()
{
    const int16_t board = runState().BoardWork;
    // taken before the window is unloaded
    QMap<QString, QByteArray> kept = std::exchange(keptCopies_, {});
    Unload();
    const int step = calcStepOf(board);
    // Must come before the new report, which is built from EntryWork.
    if (board == WorkStep::AllCalc)
        jobContext().EntryWork = 0;
    runState().CalcReport = CalcStart_NewReport(board, jobContext().EntryWork);
    // Set after the assignment above, which replaces the whole report and would drop the copies.
    runState().CalcReport.keptCopies = std::move(kept);
    if (!openCalcWindow(step)) {
        vbui::MsgBox(stepMissingText(board), vbui::vbExclamation, QStringLiteral("zize"));
        returnToStartWindow();
    }
}

// Cancelling clears the report and the entry step, so the next panel opens without the lines of an
// earlier chain.
void FrmKeisanIFM::comPRINTA_Click()
{
    runState().CalcReport = {};
    jobContext().EntryWork = 0;
    returnToStartWindow(this);
}

void FrmKeisanIFM::Form_QueryUnload(int& cancel, int unloadMode)
{
    // Refuses the close box of the window, so the user leaves through the buttons; an unload from
    // code has another mode and goes through.
    if (unloadMode == vbui::vbFormControlMenu)
        cancel = 1;
}

} // namespace calc
