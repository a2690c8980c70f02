#include "plan/grid/kjs_parts.h"

#include "plan/grid/frm_kjs.h"

namespace plan {

KjsParts::KjsParts(frmKJS& w) : names(w), view(w), edit(w), dims(w), jw(w) {}

std::array<KjsPart*, 5> KjsParts::all()
{
    return {&names, &view, &edit, &dims, &jw};
}

void KjsParts::registerCommands()
{
    for (KjsPart* p : all())
        p->registerCommands();
}

void KjsParts::clear()
{
    for (KjsPart* p : all())
        p->clear();
}

// ---------------------------------------------------------------- the window's hooks

void frmKJS::registerFurtherCommands()
{
    parts_ = std::make_unique<KjsParts>(*this);
    parts_->registerCommands();
}

void frmKJS::KeyCom_Click(int index)
{
    KjsPart::guard(*this, [&] { parts_->names.KeyCom_Click(index); });
}

void frmKJS::KeyDspText_KeyPress(int& keyAscii)
{
    KjsPart::guard(*this, [&] { parts_->names.KeyDspText_KeyPress(keyAscii); });
}

} // namespace plan
