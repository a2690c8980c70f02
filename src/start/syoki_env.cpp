/*
 * Thin adapters between the settings window and the shared records, dialogs, job folder and window
 * navigation. The accessors return references, so a value written through them changes the shared
 * record itself. Failures pass through to the caller as vb::Error, except in KillJobFile, which
 * swallows them.
 */
#include "start/syoki_env.h"

#include "start/start_form.h"
#include "shared/model/state/run_state.h"
#include "shared/ui/nav/step_dispatch.h"
#include "platform/core/vb_error.h"
#include "platform/core/vbpath.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/form.h"
#include "shared/ui/forms/form_fit.h"
#include "shared/ui/forms/form_shell.h"
#include "shared/ui/forms/form_state.h"
#include "shared/ui/forms/job_ask.h"
#include "shared/model/state/job_context.h"
#include "shared/model/jobfiles/job_settings.h"
#include "shared/model/jobfiles/job_title.h"
#include "shared/model/state/plan_view_state.h"

namespace syoki {

qrt95::JobSettings& S() { return qrt95::jobSettings(); }
qrt95::JobContext& Ctx() { return qrt95::jobContext(); }

QString& CalcTextRef() { return qrt95::formState().CalcText; }

QString& CalcValTextRef()
{
    // Lives here and not in formState; it starts empty and keeps its text between calls.
    static QString t;
    return t;
}

void ReadSettings() { qrt95::VuvSyoki_Open(); }

void WriteTitle()
{
    auto& c = Ctx();
    // Progress comes from the job context, so SinkouStep must be set before this call, as
    // SyokiEndCom_Click does.
    qrt95::Tytle_Write(c.KojiMei, c.SekiDay, c.SinkouStep, qrt95::planView().ZuScale);
}

bool AskSuspend()
{
    // Starts at 0, so an answer left unset counts as staying in the window.
    int16_t answer = 0;
    qrt95::Ask_Chudan(answer);
    return answer == 1;
}

void InfoBox(const QString& text, const QString& title) { vbui::MsgBox(text, vbui::vbOKOnly, title); }

bool YesNoWarning(const QString& text, const QString& title)
{
    return vbui::MsgBox(text, vbui::vbYesNo | vbui::vbExclamation, title) == vbui::vbYes;
}

void ErrorBox(const QString& text, const QString& title)
{
    vbui::MsgBox(text, vbui::vbOKOnly | vbui::vbCritical, title);
}

void EntryRefused(const QString& text, const QString& title)
{
    vbui::MsgBox(text, vbui::vbOKOnly | vbui::vbExclamation, title);
}

void FitScreen(vbui::Form* form, double& k, double& width, double& height)
{
    auto& fit = qrt95::formState().ScrnFit;
    // Form_FitScreen works in float; the sizes are widened to double afterwards.
    float fw = 0, fh = 0;
    qrt95::Form_FitScreen(*form, fit, fw, fh);
    width = fw;
    height = fh;
    k = fit[8];
}

void SetCurrentForm(vbui::Form* form) { qrt95::setCurForm(form); }
double SavedLeft() { return qrt95::runState().FrmLeftSave; }

void ClearFormulaPlace()
{
    qrt95::calcErrors().SikiErrBasyo.clear();
    qrt95::calcErrors().SikiErrBasyoRow = 0;
}

void KillJobFile(const QString& name)
{
    // Plain joining adds no separator, so KojiFolder must end with its own.
    const QString p = Ctx().DriveInUse + Ctx().KojiFolder + name;
    // A failed delete is not reported; a caller that depends on it can check JobFileExists
    // afterwards.
    try {
        if (vb::FileExists(p))
            vb::Kill(p);
    } catch (const vb::Error&) {
    }
}

bool JobFileExists(const QString& name)
{
    return vb::FileExists(Ctx().DriveInUse + Ctx().KojiFolder + name);
}

void ShowStartWindow() { vbui::Forms::show(start::QRT95StartFrm::kName); }

void OpenStepOrReturn(qrt95::WorkStep step)
{
    if (qrt95::openStepWindow(step))
        return;
    // SyokiEndCom_Click has already unloaded its window by now, so the start window gives the user
    // a place to continue.
    vbui::MsgBox(qrt95::stepMissingText(step), vbui::vbExclamation, QStringLiteral("zize"));
    ShowStartWindow();
}

} // namespace syoki
