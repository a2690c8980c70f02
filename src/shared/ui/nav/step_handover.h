#pragma once
// Handing over between windows: a window unloads itself and shows the window of
// the next step, the start window, or nothing when the program ends. Windows
// reach each other only through these and the step table, never through each
// other's headers.
#include "shared/model/state/work_step.h"

#include <QString>
#include <functional>

namespace vbui {
class Form;
}

namespace qrt95 {

// Name under which the start window is registered with vbui::Forms.
inline const QString kStartWindowName = QStringLiteral("QRT95StartFrm");

// True when the step has a window; otherwise the user is told that the step is
// not available (stepMissingText) and the result is false.
bool stepWindowOrReport(int step);

// Unloads `from` (when given) and shows the window of the step. A step without
// a window gives the message of stepWindowOrReport, leaves `from` as it is and
// returns false.
bool handOverToStep(int step, vbui::Form* from);
inline bool handOverToStep(WorkStep step, vbui::Form* from) { return handOverToStep(stepCode(step), from); }

// Unloads `from` (when given) and shows the start window, loaded afresh.
void returnToStartWindow(vbui::Form* from = nullptr);

// Ends the program: every window is unloaded and the event loop left.
void endProgram();

// The suspend of a window once the user agreed: write records where to resume; when it raises
// a vb::Error the user is told and `from` stays open (false), else `from` is unloaded and the
// program ends.
bool suspendAndEnd(vbui::Form& from, const std::function<void()>& write);
// The suspend of a plan window at its step and floor: asked first (Ask_Chudan); on OK the resume
// code step*floor+000 is written and the program ends. False when the user cancelled or the
// record could not be written (the window stays).
bool suspendPlanWindow(vbui::Form& from, WorkStep step, int floor);

// The grid-line edit from a plan window at its step and floor: ReturnWork takes the step's grid
// return code, the grid-line window opens and shows that window again on the floor when it is
// done. False, nothing kept, when it cannot open.
bool handOverToGridEdit(vbui::Form& from, WorkStep step, int floor);

// Rewrites the job's title file with the progress and scale of the run; a failure is told to the
// user under the caption and the run goes on.
void titleFile_Rewrite(const QString& caption, float scale);

// Replaces what endProgram does (tests); an empty function restores it.
void setProgramEnd(std::function<void()> end);

} // namespace qrt95
