/*
 * Supplies a view ratio that is never zero or negative, and keeps unusable font sizes away from
 * the surface.
 */
#include "lists/column/clm_fig_font.h"

#include "platform/ui/surface.h"
#include "shared/model/state/plan_view_state.h"

#include <cmath>

namespace clm {

double sheetViewRitu()
{
    const float v = qrt95::planView().ViewRitu;
    return v > 0 ? v : 1;
}

void setFontSizeIfUsable(vbui::Surface& s, double size)
{
    if (size > 0 && std::isfinite(size))
        s.setFontSize(size);
}

} // namespace clm
