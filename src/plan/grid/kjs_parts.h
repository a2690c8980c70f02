#pragma once
// The command groups of the grid-line window that are not command classes: the view and the import.
#include "plan/grid/kjs_jw.h"
#include "plan/grid/kjs_view.h"

#include <array>

namespace plan {

struct KjsParts {
    explicit KjsParts(frmKJS& w);
    KjsView view;
    KjsJw jw;

    void registerCommands();

private:
    std::array<KjsPart*, 2> all();
};

} // namespace plan
