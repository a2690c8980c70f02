/*
 * Builds the grid-line window's view and import parts and registers their commands, followed by
 * the edit, dimension and name commands.
 */
#include "plan/grid/kjs_parts.h"

#include "plan/grid/frm_kjs.h"
#include "plan/grid/kjs_dims.h"
#include "plan/grid/kjs_edit.h"
#include "plan/grid/kjs_names.h"

namespace plan {

KjsParts::KjsParts(frmKJS& w) : view(w), jw(w) {}

std::array<KjsPart*, 2> KjsParts::all()
{
    // The pointers refer to members of this object and are valid only while it lives.
    return {&view, &jw};
}

void KjsParts::registerCommands()
{
    for (KjsPart* p : all())
        p->registerCommands();
}

// ---------------------------------------------------------------- the window's hooks

void frmKJS::registerFurtherCommands()
{
    parts_ = std::make_unique<KjsParts>(*this);
    parts_->registerCommands();
    addEditCommands(*this);
    addDimensionCommands(*this);
    addNameCommand(*this);
}

} // namespace plan
