#pragma once
// The command groups of the grid-line window beyond the lines: names, points, arcs, view, edits,
// selection with move and copy, dimensions and the import.
#include "plan/kjs/kjs_arcs.h"
#include "plan/kjs/kjs_dims.h"
#include "plan/kjs/kjs_edit.h"
#include "plan/kjs/kjs_jw.h"
#include "plan/kjs/kjs_names.h"
#include "plan/kjs/kjs_points.h"
#include "plan/kjs/kjs_select.h"
#include "plan/kjs/kjs_view.h"

#include <array>

namespace plan {

struct KjsParts {
    explicit KjsParts(frmKJS& w);
    KjsNames names;
    KjsPoints points;
    KjsArcs arcs;
    KjsView view;
    KjsEdit edit;
    KjsSelect select;
    KjsDims dims;
    KjsJw jw;

    void registerCommands();
    void clear();
    void afterView();

private:
    std::array<KjsPart*, 8> all();
};

} // namespace plan
