/*
 * Holds one maker of the slit panels for the whole program; registering another replaces it.
 */
#include "shared/ui/nav/slit_panels.h"

namespace qrt95 {

namespace {
SlitPanelsFactory& factory()
{
    static SlitPanelsFactory f;
    return f;
}
} // namespace

void registerSlitPanels(SlitPanelsFactory f) { factory() = std::move(f); }

std::unique_ptr<SlitPanels> makeSlitPanels(SlitSheetHost& host)
{
    return factory() ? factory()(host) : nullptr;
}

} // namespace qrt95
