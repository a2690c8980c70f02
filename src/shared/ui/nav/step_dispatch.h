#pragma once
// One table from work step to the window that carries it out.
//
// The start window hands over to a work step (board step 1..27, the resume of a
// suspended step, the earthwork and semi-frame buttons) only through this table.
// The steps, their window names and board names are the table of work_step.h.
// Each window's library registers an opener for its step(s) once at program
// start, e.g. from main() or a static registration function of its library:
//
//   qrt95::registerStepWindow(qrt95::WorkStep::Settings, [] { showSyokiSetFrm(); });
//
// An opener makes the step's window visible (loading it first when needed).
// It is called after the start window has written the title file and unloaded
// itself, so it must not expect the start window to exist.
//
// The calculation steps (AllCalc, FoundationCalc .. StairCalc) all open the calculation start
// panel `FrmKeisanIFM`: an opener registered for AllCalc also serves the others unless those
// are registered on their own. The panel reads BoardWork to know where the chain starts.
#include "shared/model/state/work_step.h"

#include <QString>
#include <functional>

namespace qrt95 {

using StepOpener = std::function<void()>;

constexpr int kFirstBoardStep = stepCode(WorkStep::Settings);
constexpr int kLastBoardStep = stepCode(WorkStep::DrawingPrint);
constexpr int kStepEarthwork = stepCode(WorkStep::Earthwork);   // 土工事処理 → FrmDokoji
constexpr int kStepSemiFrame = stepCode(WorkStep::SemiFrame);   // 準躯体壁伏図 → frmJnVuvWall

// Registers (or replaces, or with an empty opener removes) the window of a step.
void registerStepWindow(int step, StepOpener opener);
// Removes every registration (tests).
void clearStepWindows();

// True when a window is registered for the step (steps 19..24 fall back to 18).
bool hasStepWindow(int step);
// Calls the opener of the step; false (and nothing done) when none is registered.
bool openStepWindow(int step);

// Name of the window that carries the step ("SyokiSetFrm", "frmKJS", ...),
// empty for a number that is no step.
QString stepWindowName(int step);
// Japanese name of the step as the board shows it ("初期設定", "通り芯図作成", ...).
QString stepTitle(int step);
// The message shown when the window of a step is not available: the step as
// the board names it, never the window behind it.
QString stepMissingText(int step);

inline void registerStepWindow(WorkStep step, StepOpener opener) { registerStepWindow(stepCode(step), std::move(opener)); }
inline bool hasStepWindow(WorkStep step) { return hasStepWindow(stepCode(step)); }
inline bool openStepWindow(WorkStep step) { return openStepWindow(stepCode(step)); }
inline QString stepMissingText(WorkStep step) { return stepMissingText(stepCode(step)); }

} // namespace qrt95
