#pragma once
// The step of the grid-line window's active command, when it is a C (nullopt otherwise).
#include <optional>

#include "plan/grid/frm_kjs.h"

namespace kjstest {

template <class C>
std::optional<typename C::Step> stepOf(const plan::frmKJS& w)
{
    const C* c = w.Command_As<C>();
    return c ? std::optional<typename C::Step>(c->step()) : std::nullopt;
}

} // namespace kjstest
