#pragma once
// The command groups of the grid-line window beyond the lines: points, arcs, view, selection with
// move and copy, and the import.
#include "plan/grid/kjs_arcs.h"
#include "plan/grid/kjs_jw.h"
#include "plan/grid/kjs_points.h"
#include "plan/grid/kjs_select.h"
#include "plan/grid/kjs_view.h"

#include <array>

namespace plan {

struct KjsParts {
    explicit KjsParts(frmKJS& w);
    KjsPoints points;
    KjsArcs arcs;
    KjsView view;
    KjsSelect select;
    KjsJw jw;

    void registerCommands();
    void clear();

private:
    std::array<KjsPart*, 5> all();
};

} // namespace plan
