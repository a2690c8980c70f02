#pragma once
// The drawing scale of the grid-line window and its dimension-text size button; the view buttons
// and magnifier windows are the framework's (PlanViewCommands).
#include "plan/grid/kjs_part.h"

namespace plan {

class KjsView : public KjsPart {
public:
    using KjsPart::KjsPart;
    void registerCommands() override;
};

} // namespace plan
