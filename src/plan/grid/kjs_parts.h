#pragma once
// The command groups of the grid-line window beyond the lines: names, view, edits, selection with
// move and copy, dimensions and the import.
#include "plan/grid/kjs_dims.h"
#include "plan/grid/kjs_edit.h"
#include "plan/grid/kjs_jw.h"
#include "plan/grid/kjs_names.h"
#include "plan/grid/kjs_select.h"
#include "plan/grid/kjs_view.h"

#include <array>

namespace plan {

struct KjsParts {
    explicit KjsParts(frmKJS& w);
    KjsNames names;
    KjsView view;
    KjsEdit edit;
    KjsSelect select;
    KjsDims dims;
    KjsJw jw;

    void registerCommands();
    void clear();

private:
    std::array<KjsPart*, 6> all();
};

} // namespace plan
