/*
 * Puts shared model state back by calling the reset functions of other modules, then clears the
 * error list, hooks and tolerance source directly.
 */
#include "shared/model/reset/state_reset.h"

#include "shared/model/formula/formula_eval.h"
#include "shared/model/geom/geom_polygon.h"
#include "shared/model/geom/geom_tolerance.h"
#include "shared/model/jobfiles/job_settings.h"
#include "shared/model/state/job_context.h"
#include "shared/model/state/outline_state.h"
#include "shared/model/state/plan_view_state.h"
#include "shared/model/state/run_state.h"

namespace qrt95 {

void resetModelState()
{
    resetJobContext();
    resetJobSettings();
    resetRunState();
    calcErrors().clear();
    resetPlanView();
    resetOutlineState();
    // The accessor gives the stored hook itself, so assigning null here unhooks it.
    polygonOffsetDrawHook() = nullptr;
    setPlanToleranceSource({});
    setFormulaMessageHook({});
}

} // namespace qrt95
