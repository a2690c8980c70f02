/*
 * Carries one calculation of the chain from window load to hand-over. Form_Load places the window,
 * loads the work grid and clears the error place; the first activation builds progress callbacks
 * and passes them to CalcRun, which shows the floors through them. The result stays in lastRun,
 * and step_ tells which chain step it belongs to. Both outcomes are written into the shared
 * runState().CalcReport before another window opens.
 */
#include "calc/calc_window.h"

#include "calc/family/calc_zeroed.h"
#include "calc/frm_keisan_ifm.h"
#include "platform/core/palette.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/fonts.h"
#include "platform/ui/screen.h"
#include "platform/ui/system.h"
#include "shared/model/grid/grid_files.h"
#include "shared/model/jobfiles/job_settings.h"
#include "shared/model/state/job_context.h"
#include "shared/model/state/plan_view_state.h"
#include "shared/model/state/run_state.h"
#include "shared/ui/canvas/canvas_frame.h"
#include "shared/ui/canvas/canvas_sheet_labels.h"
#include "shared/ui/forms/form_fit.h"
#include "shared/ui/forms/form_state.h"
#include "shared/ui/grid/grid_draw.h"
#include "shared/ui/nav/calc_windows.h"
#include "shared/ui/nav/step_handover.h"
#include "calc/calcstart/calc_start_logic.h"

using namespace qrt95;

namespace calc {

namespace {
constexpr int kFit10 = 8;   // ScrnFit entry of the base size
constexpr int kFit14 = 10;  // 1.4 times the base size

// The plan view a calculation window draws each floor in: scale 150 when none is set, no pan,
// and the sheet view when no zoom is set yet; a view a plan window left stays.
void prepareView()
{
    qrt95::PlanViewState& v = qrt95::planView();
    // A scale of 0 means none is set. It is filled in first because the sheet extents below are
    // multiples of it.
    if (v.ZuScale == 0)
        v.ZuScale = 150;
    v.PanX = 0;
    v.PanY = 0;
    // At scale 150 the sheet view is 47550 wide from -4800, and runs from 32175 at the top down by
    // about 33580. The height is negative because the vertical axis grows upwards.
    if (v.ViewRitu == 0) {
        v.ViewRitu = 1;
        v.ViewWidth = 317 * v.ZuScale;
        v.ViewHeight = -(210 + 6.8655f + 7) * v.ZuScale;
        v.ViewLeft = -32 * v.ZuScale + v.PanX;
        v.ViewTop = (195 + 7.5f + 7) * v.ZuScale + v.PanY;
    }
}
} // namespace

// The caption set here lasts only until Form_Load, which replaces it with one that holds the job
// name.
CalcWindow::CalcWindow(const QString& name, const QString& caption, const QString& headingName, CalcWindowTexts texts)
    : FormShell(name), texts_(std::move(texts))
{
    setCaption(caption);
    // the run cannot be interrupted: no close box
    setControlBox(false);
    heading_ = new vbui::Label(MidasiPicture);
    heading_->setName(headingName);
    heading_->setAutoSize(true);
    heading_->setBackStyle(0);
    heading_->setFontBold(true);
    CMDIfmLabel->setBackColor(vb::palette::kWhite);
    CMDIfmLabel->setForeColor(vb::palette::kBlack);
    ComHelpBotn->vbui::Control::setVisible(false);
    // The shared canvas code asks for Picture2; it stays hidden here.
    Picture2 = new vbui::PictureBox(Picture1);
    Picture2->setName(QStringLiteral("Picture2"));
    Picture2->vbui::Control::setVisible(false);
}

void CalcWindow::Form_Load()
{
    setCurForm(this);
    FormServicesState& st = formState();
    float width = 0, height = 0;
    Form_FitScreen(*this, st.ScrnFit, width, height);
    f = 0;
    setFontSize(st.ScrnFit[kFit10]);
    // A saved left of 0 counts as no saved place and centres the window: a screen 15360 wide and a
    // window 12000 wide give 1680.
    const float left = runState().FrmLeftSave;
    setLeft(left != 0 ? left : (vbui::Screen::Width() - Width()) / 2);
    setTop(0);
    setBackColor(vb::palette::kLightGrey);
    const QString head = captionHead_.isEmpty() ? QStringLiteral("zize ") + texts_.title : captionHead_;
    setCaption(head + QStringLiteral(" 工事名(") + jobContext().KojiMei + QLatin1Char(')'));
    Shell_Layout();
    VuvSyoki_Open();
    GridFiles_LoadWork();
    // An error place noted by an earlier calculation must not carry over into this run.
    calcErrors().SikiErrBasyo.clear();
    calcErrors().SikiErrBasyoRow = 0;
}

// Font name and size are set before any measuring: the heading sizes itself to its text, and its
// height sets both the strip's height and where the canvas begins. A heading 400 high gives a
// strip of 480.
void CalcWindow::Shell_Layout()
{
    const FormServicesState& st = formState();
    heading_->setFontName(vbui::kGothic);
    heading_->setFontSize(st.ScrnFit[kFit14]);
    heading_->setLeft(0);
    heading_->setTop(0);
    MidasiPicture->setTop(0);
    MidasiPicture->setHeight(1.2 * heading_->Height());
    MidasiPicture->setWidth(Width() * 29 / 30);
    MidasiPicture->setLeft((ScaleWidth() - MidasiPicture->Width()) / 2);
    layoutCanvas(heading_->Top() + heading_->Height());
    CMDIfmLabel->setFontSize(st.ScrnFit[kFit10]);
    CMDIfmLabel->setTop((MidasiPicture->ScaleHeight() - CMDIfmLabel->Height()) / 2);
    if (Picture2)
        Picture2->vbui::Control::setVisible(false);
}

// The width is read after the new caption is in, as the label resizes with it. The prompt then
// starts a fifth of that width past the heading: 1000 wide puts it at 1200.
void CalcWindow::floorHeading(int16_t floor, const QString& suffix)
{
    heading_->setCaption(KaiName_At(floor) + suffix);
    const double w = heading_->Width();
    CMDIfmLabel->setLeft(w / 5 + w);
}

QString CalcWindow::floorsText(int floors)
{
    const QString first = qrt95::KaiName_At(1), last = qrt95::KaiName_At(floors);
    return floors == 1 ? first + QStringLiteral("階") : first + QStringLiteral("階～") + last + QStringLiteral("階");
}

void CalcWindow::Form_Activate()
{
    if (started_)
        return;
    // Set before anything that lets events run. A message box or DoEvents can activate the window
    // again, and that nested call would otherwise start a second run.
    started_ = true;
    beforeRun();

    CalcProgress progress;
    progress.floorStart = [this](int16_t floor) {
        f = floor;
        floorHeading(floor, texts_.readingSuffix);
        CMDIfmLabel->setCaption(QString());
        CMDIfmLabel->vbui::Control::setVisible(true);
        Picture1->Cls();
        prepareView();
    };
    progress.processEvents = [] { vbui::DoEvents(); };
    progress.floorLoaded = [this](int16_t floor) {
        Frame_Draw(*this);
        Grid_Load_Draw(*this);
        floorHeading(floor, texts_.runningSuffix);
        CMDIfmLabel->setCaption(texts_.busy);
        // painted at once, without letting events run: the floor is calculated next
        repaint();
    };
    progress.stepStart = [this](int16_t floor, const CalcStepShown& step) {
        floorHeading(floor, step.heading);
        CMDIfmLabel->setCaption(step.prompt);
        vbui::DoEvents();
        // The two flags are independent: clearing alone leaves an empty plan, and redrawing alone
        // paints the frame and grid over what is there.
        if (step.clearPlan)
            Picture1->Cls();
        if (step.redrawPlan) {
            Frame_Draw(*this);
            vbui::DoEvents();
            Grid_Load_Draw(*this);
            vbui::DoEvents();
        }
    };
    progress.label = CalcSheet_PlanLabels();
    const Calculation calc = calculation(marks_);
    step_ = calc.step;
    lastRun = CalcRun(calc, progress, qrt95::planView().ZuScale);
    if (!lastRun.completed) {
        chainStopped();
        return;
    }
    chainGoesOn();
}

// The copies are put back before the failure text is stored, so the names that could not be
// restored reach both the report and the message box. They follow a line break, and
// CalcStart_ReportLines takes just the first line, so they stay out of it.
void CalcWindow::chainStopped()
{
    CalcChainReport& report = runState().CalcReport;
    report.failed = stepCode(step_);
    // the working copies the start panel deleted that no completed calculation wrote again
    for (const QString& name : CalcStart_PutBackCopies(report))
        lastRun.failure.text += QStringLiteral("\r") + name + QStringLiteral(" を元に戻せませんでした。");
    report.failure = lastRun.failure.text;
    const CalcFailure& e = lastRun.failure;
    vbui::MsgBox(e.text, e.nameError ? vbui::vbOKOnly : vbui::vbOKOnly + vbui::vbCritical, e.title);
    // The chain stops here: the start panel says what ran, and a new start can follow.
    Unload();
    vbui::DoEvents();
    vbui::Forms::show(FrmKeisanIFM::kName);
}

// Records the step first, then tells the user, then opens the next window. step_ and lastRun are
// still read after Unload, so unloading must not destroy this object.
void CalcWindow::chainGoesOn()
{
    CalcChainReport& report = runState().CalcReport;
    report.ran.append(stepCode(step_));
    CalcStart_CopiesRewritten(report);
    if (lastRun.droppedRows > 0)
        vbui::MsgBox(QStringLiteral("計算書の行数が5000行を超えたため、%1行を書き込めませんでした。").arg(lastRun.droppedRows),
                     vbui::vbOKOnly + vbui::vbExclamation, texts_.title);
    // the stored values no entry could have written, counted as 0, and the parts whose geometry
    // left them no quantity: one message
    QStringList ended;
    for (const QString& said : {CalcZeroed_Message(lastRun.zeroed), CalcLeftOut_Message(lastRun)})
        if (!said.isEmpty())
            ended << said;
    if (!ended.isEmpty())
        vbui::MsgBox(ended.join(QLatin1Char('\r')), vbui::vbOKOnly + vbui::vbExclamation, texts_.title);
    if (!handsBack())
        return;
    Unload();
    vbui::DoEvents();
    const WorkStep next = calcChainNext(step_, jobContext().EntryWork);
    if (next == WorkStep::None) {
        returnToStartWindow();
        return;
    }
    if (!openCalcWindow(next)) {
        vbui::MsgBox(writtenText(lastRun.floors) + QLatin1Char('\n') + stepMissingText(next), vbui::vbExclamation,
                     QStringLiteral("zize"));
        returnToStartWindow();
    }
}

// Only a close asked for from the control menu is refused. The Unload calls above arrive with
// another mode and go through.
void CalcWindow::Form_QueryUnload(int& cancel, int unloadMode)
{
    if (unloadMode == vbui::vbFormControlMenu)
        cancel = 1;
}

} // namespace calc
