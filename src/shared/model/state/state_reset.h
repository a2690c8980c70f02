#pragma once
// One reset of every piece of model state that lives for the run (job context, settings,
// run-wide state, invalid-formula list, plan view, outline toggles). The UI's resetSharedState adds its own.

namespace qrt95 {

void resetModelState();

} // namespace qrt95
