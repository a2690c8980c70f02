#pragma once
// A plan figure of a list card: outlines fitted into a box of a screen or printer surface.
#include "shared/model/geom/linearc.h"

#include <QRectF>
#include <vector>

namespace vbui {
class Surface;
}

namespace lists {

struct ListOutline {
    std::vector<qrt95::LineArc> edges;
    int colour = 0;
};
// Draws the outlines at one scale, centred in the box on the first outline's extent.
void ListPlanFigure_Draw(vbui::Surface& s, const std::vector<ListOutline>& outlines, const QRectF& box);

} // namespace lists
