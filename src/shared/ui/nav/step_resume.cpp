/*
 * Brings a suspended job back in two halves joined by the job context's ResumeCode. The first half
 * reads the step from the code and hands over, leaving the code set on success. The window then
 * opened calls the second half, which takes the floor and empties the code.
 */
#include "shared/ui/nav/step_resume.h"

#include "shared/ui/nav/step_dispatch.h"
#include "shared/ui/nav/step_handover.h"

#include "platform/core/vb_error.h"
#include "platform/ui/dialogs.h"
#include "shared/model/jobfiles/resume_marker.h"
#include "shared/model/state/job_context.h"

namespace qrt95 {

bool resumeSuspendedStep(vbui::Form* from)
{
    JobContext& job = jobContext();
    const int step = resumeCodeStep(job.ResumeCode);
    if (!isResumeStep(step)) {
        vbui::MsgBox(QStringLiteral("中断した作業を再開できません（再開コード「%1」）。\r"
                                    "作業進捗状況から作業を選んで下さい。")
                         .arg(job.ResumeCode),
                     vbui::vbExclamation, QStringLiteral("zize再開"));
        job.ResumeCode.clear();
        return false;
    }
    if (!handOverToStep(step, from)) {
        job.ResumeCode.clear();
        return false;
    }
    return true;
}

bool takeResume(int& floor)
{
    JobContext& job = jobContext();
    if (job.ResumeCode.isEmpty())
        return false;
    // Read before the clear below, which would take the floor with it.
    floor = resumeCodeFloor(job.ResumeCode);
    try {
        StrStop_Kill();
    } catch (const vb::Error&) {
        // A marker that cannot be deleted resumes the job again next time.
    }
    job.ResumeCode.clear();
    return true;
}

} // namespace qrt95
