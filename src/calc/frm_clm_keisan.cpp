#include "calc/frm_clm_keisan.h"

#include "calc/colcalc/column_marks.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/fonts.h"
#include "platform/ui/screen.h"
#include "platform/ui/system.h"
#include "shared/model/jobfiles/job_settings.h"
#include "shared/model/state/job_context.h"
#include "shared/model/state/plan_view_state.h"
#include "shared/model/state/run_state.h"
#include "shared/ui/canvas/canvas_frame.h"
#include "shared/ui/canvas/canvas_sheet_labels.h"
#include "shared/ui/forms/form_fit.h"
#include "shared/ui/forms/form_state.h"
#include "shared/ui/grid/grid_draw.h"
#include "shared/model/grid/grid_files.h"
#include "shared/ui/nav/calc_windows.h"
#include "shared/ui/nav/step_handover.h"

using namespace qrt95;

namespace calc {

namespace {
constexpr int kFit10 = 8;   // ScrnFit entry of the base size
constexpr int kFit14 = 10;  // 1.4 times the base size
const QString kBusy = QStringLiteral("柱を計算しています");
} // namespace

FrmCLMkeisan::FrmCLMkeisan() : FormShell(kName)
{
    setCaption(kCaption);
    CLMKeisanMidasiLAbel = new vbui::Label(MidasiPicture);
    CLMKeisanMidasiLAbel->setName(QStringLiteral("CLMKeisanMidasiLAbel"));
    CLMKeisanMidasiLAbel->setAutoSize(true);
    CLMKeisanMidasiLAbel->setBackStyle(0);
    CLMKeisanMidasiLAbel->setFontBold(true);
    CMDIfmLabel->setBackColor(0xFFFFFF);
    CMDIfmLabel->setForeColor(0x000000);
    ComHelpBotn->vbui::Control::setVisible(false);
    // The shared canvas code asks for Picture2; it stays hidden here.
    Picture2 = new vbui::PictureBox(Picture1);
    Picture2->setName(QStringLiteral("Picture2"));
    Picture2->vbui::Control::setVisible(false);
}

void FrmCLMkeisan::Form_Load()
{
    setCurForm(this);
    FormServicesState& st = formState();
    float width = 0, height = 0;
    Form_FitScreen(*this, st.ScrnFit, width, height);
    f = 0;
    setFontSize(st.ScrnFit[kFit10]);
    const float left = runState().FrmLeftSave;
    setLeft(left != 0 ? left : (vbui::Screen::Width() - Width()) / 2);
    setTop(0);
    setBackColor(0xC0C0C0);
    setCaption(QStringLiteral("zize 柱計算 工事名(") + jobContext().KojiMei + QLatin1Char(')'));
    Shell_Layout();
    VuvSyoki_Open();
    GridFiles_LoadWork();
    calcErrors().SikiErrBasyo.clear();
    calcErrors().SikiErrBasyoRow = 0;
}

void FrmCLMkeisan::Shell_Layout()
{
    const FormServicesState& st = formState();
    CLMKeisanMidasiLAbel->setFontName(vbui::kGothic);
    CLMKeisanMidasiLAbel->setFontSize(st.ScrnFit[kFit14]);
    CLMKeisanMidasiLAbel->setLeft(0);
    CLMKeisanMidasiLAbel->setTop(0);
    MidasiPicture->setTop(0);
    MidasiPicture->setHeight(1.2 * CLMKeisanMidasiLAbel->Height());
    MidasiPicture->setWidth(Width() * 29 / 30);
    MidasiPicture->setLeft((ScaleWidth() - MidasiPicture->Width()) / 2);
    layoutCanvas(CLMKeisanMidasiLAbel->Top() + CLMKeisanMidasiLAbel->Height());
    CMDIfmLabel->setFontSize(st.ScrnFit[kFit10]);
    CMDIfmLabel->setTop((MidasiPicture->ScaleHeight() - CMDIfmLabel->Height()) / 2);
    if (Picture2)
        Picture2->vbui::Control::setVisible(false);
}

void FrmCLMkeisan::floorHeading(int16_t floor, const QString& suffix)
{
    CLMKeisanMidasiLAbel->setCaption(KaiName_At(floor) + suffix);
    const double w = CLMKeisanMidasiLAbel->Width();
    CMDIfmLabel->setLeft(w / 5 + w);
}

namespace {
// The plan view this window draws each floor in: scale 150 when none is set, no pan, and the
// sheet view when no zoom is set yet; a view a plan window left stays.
void prepareView()
{
    qrt95::PlanViewState& v = qrt95::planView();
    if (v.ZuScale == 0)
        v.ZuScale = 150;
    v.PanX = 0;
    v.PanY = 0;
    if (v.ViewRitu == 0) {
        v.ViewRitu = 1;
        v.ViewWidth = 317 * v.ZuScale;
        v.ViewHeight = -(210 + 6.8655f + 7) * v.ZuScale;
        v.ViewLeft = -32 * v.ZuScale + v.PanX;
        v.ViewTop = (195 + 7.5f + 7) * v.ZuScale + v.PanY;
    }
}
} // namespace

QString FrmCLMkeisan::writtenText(int floors)
{
    if (floors < 1)
        return QStringLiteral("柱計算が終わりました。");
    const QString first = qrt95::KaiName_At(1), last = qrt95::KaiName_At(floors);
    const QString range = floors == 1 ? first + QStringLiteral("階") : first + QStringLiteral("階～") + last + QStringLiteral("階");
    return QStringLiteral("柱計算が終わりました。%1の柱計算書を書き込みました。").arg(range);
}

void FrmCLMkeisan::Form_Activate()
{
    if (started_)
        return;
    started_ = true;

    ColumnRunHooks hooks;
    hooks.floorStart = [this](int16_t floor) {
        f = floor;
        floorHeading(floor, QStringLiteral("階 柱 計算 "));
        CMDIfmLabel->setCaption(QString());
        CMDIfmLabel->vbui::Control::setVisible(true);
        Picture1->Cls();
        prepareView();
    };
    hooks.processEvents = [] { vbui::DoEvents(); };
    hooks.floorLoaded = [this](int16_t floor) {
        Frame_Draw(*this);
        Grid_Load_Draw(*this);
        floorHeading(floor, QStringLiteral("階 柱計算 "));
        CMDIfmLabel->setCaption(kBusy);
    };
    hooks.canvas.marks = &marks_;
    hooks.canvas.label = CalcSheet_PlanLabels();
    lastRun = ColumnCalc_Run(hooks, columnRowBuilders(), qrt95::planView().ZuScale);

    if (!lastRun.completed) {
        const bool nameError = lastRun.errorTitle == ColumnNameError_Title();
        vbui::MsgBox(lastRun.errorText, nameError ? vbui::vbOKOnly : vbui::vbOKOnly + vbui::vbCritical,
                     lastRun.errorTitle);
        // The message asks for a restart: nothing more is written or shown.
        if (nameError)
            endProgram();
        else
            returnToStartWindow(this);
        return;
    }
    if (lastRun.droppedRows > 0)
        vbui::MsgBox(QStringLiteral("計算書の行数が5000行を超えたため、%1行を書き込めませんでした。").arg(lastRun.droppedRows),
                     vbui::vbOKOnly + vbui::vbExclamation, QStringLiteral("柱計算"));
    Unload();
    vbui::DoEvents();
    const WorkStep next = firstPassNext(WorkStep::ColumnCalc);
    if (!openCalcWindow(next)) {
        vbui::MsgBox(writtenText(lastRun.floors) + QLatin1Char('\n') + stepMissingText(next),
                     vbui::vbExclamation, QStringLiteral("zize"));
        returnToStartWindow();
    }
}

void FrmCLMkeisan::Form_QueryUnload(int& cancel, int unloadMode)
{
    if (unloadMode == vbui::vbFormControlMenu)
        cancel = 1;
}

} // namespace calc
