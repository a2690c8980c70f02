#pragma once
// The resume marker "StrStop.d8e" of a suspended job and its resume code
// "ss*ff+nnn": work step, floor, page or mark number.
#include "shared/model/state/work_step.h"

#include <QString>

namespace qrt95 {

// Work step at the start of a code ("03*02+000" → 3); 0 when there is none.
int resumeCodeStep(const QString& code);
// Floor after the "*", read up to the "+" ("03*02+000" → 2); 0 when there is none.
int resumeCodeFloor(const QString& code);
// "03*02+000" from step 3, floor 2, number 0.
QString makeResumeCode(int step, int floor, int number);
inline QString makeResumeCode(WorkStep step, int floor, int number) { return makeResumeCode(stepCode(step), floor, number); }

// Suspends the open job: ResumeCode becomes code and the marker of the job
// folder is rewritten with the code, SinkouStep and EntryWork. Errors (job
// folder not writable) reach the caller as vb::Error.
void StrStop_Write(const QString& code);
// Deletes the marker of the open job when there is one.
void StrStop_Kill();

} // namespace qrt95
