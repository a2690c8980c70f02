#pragma once
// Resuming a suspended job: the start window opens the window of the step
// recorded in the job's resume marker; that window takes its floor from the
// code and removes the marker when it is activated.
#include "shared/model/state/work_step.h"

#include <QString>

namespace vbui {
class Form;
}

namespace qrt95 {

// The steps at which a job can be suspended and resumed are those of the work-step table
// with a resume form (isResumeStep): the settings, the plans, the lists and the sheet chooser.

// Opens the window of the open job's suspended step (ResumeCode as
// StrStop_Read left it), unloading `from` first. When no window can take the
// job, the user is told so, ResumeCode is emptied, the marker stays on disk,
// `from` stays, and the result is false.
bool resumeSuspendedStep(vbui::Form* from);

// For the window opened by a resume, on its activation: when ResumeCode is
// set, the marker of the open job is deleted, ResumeCode emptied, floor set to
// the code's floor, and the result is true. Otherwise nothing changes.
bool takeResume(int& floor);

} // namespace qrt95
