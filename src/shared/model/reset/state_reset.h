#pragma once
// One reset of every piece of model state that lives for the run (job context, settings,
// run-wide state, invalid-formula list, plan view, outline toggles, the hooks and the
// geometry's tolerance source). The UI's resetSharedState adds its own.

namespace qrt95 {

void resetModelState();

} // namespace qrt95
