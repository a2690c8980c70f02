#pragma once
// The command groups of the grid-line window beyond the lines: names, view, edits, dimensions and
// the import.
#include "plan/grid/kjs_dims.h"
#include "plan/grid/kjs_edit.h"
#include "plan/grid/kjs_jw.h"
#include "plan/grid/kjs_names.h"
#include "plan/grid/kjs_view.h"

#include <array>

namespace plan {

struct KjsParts {
    explicit KjsParts(frmKJS& w);
    KjsNames names;
    KjsView view;
    KjsEdit edit;
    KjsDims dims;
    KjsJw jw;

    void registerCommands();
    void clear();

private:
    std::array<KjsPart*, 5> all();
};

} // namespace plan
