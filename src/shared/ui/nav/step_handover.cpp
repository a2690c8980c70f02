/*
 * Moves control from one window to another, or out of the program. A hand-over to a step first
 * checks that the step has a window, then unloads the current one and opens the next, so a refusal
 * leaves the user where they were. Suspending puts a write in front of this, and its success leads
 * to the same program end that a test can replace.
 */
#include "shared/ui/nav/step_handover.h"

#include "shared/ui/nav/step_dispatch.h"

#include "platform/core/vb_error.h"
#include "shared/model/jobfiles/job_title.h"
#include "shared/model/state/job_context.h"
#include "shared/model/state/run_state.h"
#include "shared/model/state/work_step.h"
#include "shared/ui/forms/job_ask.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/form.h"

#include <QCoreApplication>
#include <QTimer>

namespace qrt95 {

namespace {

// Being a function-local static, the replacement is built on first use, and endProgram and
// setProgramEnd share the one copy.
std::function<void()>& programEndFn()
{
    static std::function<void()> f;
    return f;
}

} // namespace

bool stepWindowOrReport(int step)
{
    if (hasStepWindow(step))
        return true;
    vbui::MsgBox(stepMissingText(step), vbui::vbExclamation, QStringLiteral("zize"));
    return false;
}

bool handOverToStep(int step, vbui::Form* from)
{
    if (!stepWindowOrReport(step))
        return false;
    if (from)
        from->Unload();
    // the calculation start panel runs the board step's calculations
    if (calcChainFirst(step) != WorkStep::None)
        runState().BoardWork = int16_t(step);
    openStepWindow(step);
    return true;
}

void returnToStartWindow(vbui::Form* from)
{
    if (from)
        from->Unload();
    vbui::Forms::show(kStartWindowName);
}

void endProgram()
{
    // A replacement runs at once, inside the caller's call. The default end is only queued for the
    // event loop, so endProgram returns first and the caller's remaining lines still run.
    if (programEndFn()) {
        programEndFn()();
        return;
    }
    // After the handler that asked for it has returned.
    QTimer::singleShot(0, QCoreApplication::instance(), [] {
        vbui::Forms::reset();
        QCoreApplication::quit();
    });
}

void setProgramEnd(std::function<void()> end) { programEndFn() = std::move(end); }

bool suspendAndEnd(vbui::Form& from, const std::function<void()>& write)
{
    try {
        // Only vb::Error is turned into a message; another exception passes to the caller with the
        // window still loaded.
        write();
    } catch (const vb::Error& e) {
        // Ending now would lose the place to resume from: the window stays open.
        vbui::MsgBox(QStringLiteral("中断の記録を書き込めませんでした。\r") + e.text, vbui::vbExclamation,
                     QStringLiteral("中断します。"));
        return false;
    }
    from.Unload();
    endProgram();
    return true;
}

bool suspendPlanWindow(vbui::Form& from, WorkStep step, int floor)
{
    // Starting at 0 makes an answer that was never set count as a cancel.
    int16_t answer = 0;
    Ask_Chudan(answer);
    if (answer != 1)
        return false;
    return suspendAndEnd(from, [&] { StrStop_Write(makeResumeCode(step, floor, 0)); });
}

bool handOverToGridEdit(vbui::Form& from, WorkStep step, int floor)
{
    JobContext& c = jobContext();
    c.ReturnKai = int16_t(floor);
    c.ReturnWork = gridReturnCode(step);
    if (handOverToStep(WorkStep::GridPlan, &from))
        return true;
    // The two values had to be set before the window opened; a refused hand-over takes them back,
    // so no stale return target remains.
    c.ReturnKai = 0;
    c.ReturnWork = 0;
    return false;
}

void titleFile_Rewrite(const QString& caption, float scale)
{
    JobContext& c = jobContext();
    try {
        Tytle_Write(c.KojiMei, c.SekiDay, c.SinkouStep, scale);
    } catch (const vb::Error& e) {
        vbui::MsgBox(QStringLiteral("工事ファイル「tytle.d8e」を書き込めませんでした。\r") + e.text, vbui::vbExclamation,
                     caption);
    }
}

} // namespace qrt95
