#pragma once
// The drawing scale of the grid-line window (縮尺設定, up to 800, read by the window's calculator
// rules); the view buttons and magnifier windows are the framework's (PlanViewCommands).
#include "plan/grid/kjs_part.h"

namespace plan {

class KjsView : public KjsPart {
public:
    using KjsPart::KjsPart;
    void registerCommands() override;
};

} // namespace plan
