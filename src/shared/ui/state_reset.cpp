/*
 * Connects the model to the UI and brings shared state back to its start. resetSharedState clears
 * the model first and connects the hooks after it, so that they stand whatever the model's reset
 * did to them.
 */
#include "shared/ui/state_reset.h"

#include "shared/model/reset/state_reset.h"
#include "shared/ui/canvas/canvas_draw.h"
#include "shared/ui/canvas/canvas_snap.h"
#include "shared/ui/canvas/canvas_view.h"
#include "shared/ui/canvas/canvas_xor.h"
#include "shared/ui/forms/form_formula.h"
#include "shared/ui/forms/form_shell.h"
#include "shared/ui/forms/form_state.h"
#include "shared/ui/grid/grid_extent.h"
#include "shared/ui/nav/step_dispatch.h"

namespace qrt95 {

void installSharedHooks()
{
    installCanvasDrawing();
    installViewTolerance();
    installGridExtent();
    Formula_InstallMessageBox();
}

void resetSharedState()
{
    resetModelState();
    installSharedHooks();
    resetFormState();
    resetPlanPick();
    SnapFlag().count = 0;
    setCurForm(nullptr);
    clearStepWindows();
}

} // namespace qrt95
