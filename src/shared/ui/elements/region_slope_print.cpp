/*
 * Prints sloped-slab and arch regions: the outline first, then contour lines, then level texts or
 * the arch mark. Contours are copies of one base line, each shifted by a vector and cut to the
 * region by Line_InRegion_Print. The outline goes out before the coordinates are tested, so a
 * region whose lines hold a NaN or an infinity still shows its edges. Lines and arcs pass through
 * the region_print functions, while texts go straight to the Canvas_Printer surface.
 */
#include "shared/ui/elements/region_slope_print.h"

#include "platform/core/palette.h"
#include "platform/core/vb_error.h"
#include "platform/ui/surface.h"
#include "shared/model/elements/element_marks.h"
#include "shared/model/geom/geom_intersect.h"
#include "shared/model/geom/geom_polygon.h"
#include "shared/model/state/plan_view_state.h"
#include "shared/ui/canvas/canvas_surfaces.h"
#include "shared/ui/elements/region_print.h"

#include <cmath>
#include <optional>
#include <vector>

namespace qrt95 {

namespace {

constexpr float kLevelInset = 500;   // level texts stand at the outline offset this far inwards

bool allFinite(std::initializer_list<float> values)
{
    for (float v : values)
        if (!std::isfinite(v))
            return false;
    return true;
}

PlanPoint midOf(float x1, float y1, float x2, float y2)
{
    // Added in double, so that two large floats cannot overflow and rounding to float happens
    // once, at the end.
    return {float((double(x1) + x2) / 2), float((double(y1) + y2) / 2)};
}

// The first points of the region's edges offset inwards; none when the outline gives none.
std::optional<std::vector<PlanPoint>> innerCorners(int16_t p, const RegionArraysRef& regions)
{
    OutlineCopy c = OutlineCopy::of(regions.x1, regions.y1, regions.R, regions.x2, regions.y2, p, regions.edges(p));
    if (c.n < 1)
        return std::nullopt;
    std::vector<LineArc> inner;
    try {
        // Colour 999: the offset outline is only measured, never drawn on a screen canvas.
        inner = Polygon_Offset(1, c.n, kLevelInset, 999, 0, c.x1, c.y1, c.R, c.x2, c.y2);
    } catch (const vb::Error&) {
        // A failed offset becomes "no corners": the slab then loses its level texts but keeps the
        // outline and contours printed before.
        return std::nullopt;
    }
    std::vector<PlanPoint> corners;
    corners.reserve(inner.size());
    // The corners stay in edge order, because SlopedSlab_Print reads index e - 1 here for its
    // 1-based edge e.
    for (const LineArc& e : inner)
        corners.push_back({e.x1, e.y1});
    return corners;
}

} // namespace

void SlopedSlab_Print(float fontSize, int16_t lineStyle, float L1x, float L1y, float L2x, float L2y, float S1x,
                      float S1y, float S2x, float S2y, float reference, float change, float spacing, int16_t p,
                      const RegionArraysRef& regions)
{
    Region_Outline_Print(p, regions, lineStyle);
    if (!allFinite({L1x, L1y, L2x, L2y, S1x, S1y, S2x, S2y}))
        return;

    if (std::isfinite(spacing) && spacing > 0) {
        float ux = 0, uy = 0;
        const auto v2 = Unit_Vector({S1x, S1y}, {S2x, S2y}, spacing);
        ux = v2.x;
        uy = v2.y;
        const double steps = std::trunc(std::hypot(double(S2x) - S1x, double(S2y) - S1y) / spacing);
        for (long i = 1; i <= long(steps); ++i)
            Line_InRegion_Print(lineStyle, double(i) * ux, double(i) * uy, L1x, L1y, L2x, L2y, p, regions);
    }

    int16_t found = 0;
    float xx = 0, xy = 0;
    // Every corner level is worked out from this crossing, so without one the function ends with
    // only the outline and contours printed.
    const auto cross = Element_Intersect({L1x, L1y}, 0, LineArc{L1x, L1y, 0, L2x, L2y}, LineArc{S1x, S1y, 0, S2x, S2y});
    found = cross.count;
    xx = cross.at.x;
    xy = cross.at.y;
    if (found == 0)
        return;
    const auto inner = innerCorners(p, regions);
    if (!inner)
        return;

    vbui::Surface& pr = Canvas_Printer();
    // The size has to be set before the texts are measured below; one that is not a positive
    // number leaves the printer's current size in force.
    if (std::isfinite(fontSize) && fontSize > 0)
        pr.setFontSize(fontSize);
    const PlanSegment slope{{S1x, S1y}, {S2x, S2y}};
    const int n = regions.edges(p);
    for (int e = 1; e <= n; ++e) {
        const LineArc g = regions.edge(p, e);
        const PlanPoint V{g.x1, g.y1};
        const PlanPoint O = inner->at(size_t(e - 1));
        // A corner that fails here loses only its own text, and the loop goes on with the next
        // edge.
        if (!Element_IsDrawable(g) || !Point_IsDrawable(O.x, O.y))
            continue;
        const QString text = SlopedSlab_LevelText(SlopedSlab_CornerLevel(reference, change, {xx, xy}, slope, V));
        if (text.isEmpty())
            continue;
        // The position depends on the printed width and height, so the text is composed and
        // measured before it is placed.
        const PlanPoint at = SlopedSlab_TextPosition(V, O, pr.TextWidth(text), pr.TextHeight(text));
        pr.setCurrentX(at.x);
        pr.setCurrentY(at.y);
        pr.Print(text);
    }
}

void Arch_Symbol_Print(float A1x, float A1y, float A2x, float A2y, float B1x, float B1y, float B2x, float B2y)
{
    if (!allFinite({A1x, A1y, A2x, A2y, B1x, B1y, B2x, B2y}))
        return;
    const float zu = planView().ZuScale;
    const PlanPoint ma = midOf(A1x, A1y, A2x, A2y), mb = midOf(B1x, B1y, B2x, B2y);
    float a1x = 0, a1y = 0, a2x = 0, a2y = 0;
    // The span is carried from its own midpoint to the crown line's, so that both arrows point
    // along the span but start at the circle.
    const auto moved = Seg_Move({A1x, A1y}, {A2x, A2y}, {ma.x, ma.y}, {mb.x, mb.y});
    a1x = moved.start.x;
    a1y = moved.start.y;
    a2x = moved.end.x;
    a2y = moved.end.y;
    Region_Arc_Print(mb.x, mb.y, zu, 0, 360, 0, vb::palette::kBlack);
    // Both arrows run outwards, with the tail at the circle's centre and the tip 10 × ZuScale
    // away. At ZuScale 100 that is a circle of radius 100, arrows 1000 long and heads of 200
    // before the zoom is applied.
    for (const PlanPoint& toward : {PlanPoint{a1x, a1y}, PlanPoint{a2x, a2y}}) {
        float px = 0, py = 0;
        int16_t same = 0;
        if (const auto at = Point_AtDist(mb, toward, 10 * zu)) {
            px = at->x;
            py = at->y;
            same = 0;
        } else {
            // No point at that distance means no direction to draw in, so this arrow alone is left
            // out.
            same = 1;
        }
        if (same == 0)
            Arrow_Print(px, py, mb.x, mb.y, 15, 2 * zu);
    }
}

void Arch_Print(int16_t lineStyle, float A1x, float A1y, float A2x, float A2y, float B1x, float B1y, float B2x,
                float B2y, float radius, int16_t p, const RegionArraysRef& regions)
{
    Region_Outline_Print(p, regions, lineStyle);
    if (!allFinite({A1x, A1y, A2x, A2y, B1x, B1y, B2x, B2y}))
        return;
    const PlanPoint ma = midOf(A1x, A1y, A2x, A2y);
    float l1x = 0, l1y = 0, l2x = 0, l2y = 0;
    // The crown line is lengthened so that its shifted copies can reach across the region; the
    // clipping cuts them back to the outline.
    const auto longLine = Seg_ToLongLine({B1x, B1y}, {B2x, B2y});
    l1x = longLine.start.x;
    l1y = longLine.start.y;
    l2x = longLine.end.x;
    l2y = longLine.end.y;
    // A crown line without length gives no contour lines.
    if (Element_IsDrawable(LineArc{l1x, l1y, 0, l2x, l2y})) {
        for (float w : Arch_ContourOffsets({A1x, A1y, A2x, A2y}, radius)) {
            // Each offset is used twice, from the span's midpoint towards A1 and towards A2, which
            // puts a contour on either side of the crown line.
            for (const PlanPoint& toward : {PlanPoint{A1x, A1y}, PlanPoint{A2x, A2y}}) {
                float vx = 0, vy = 0;
                const auto v3 = Unit_Vector(ma, toward, w);
                vx = v3.x;
                vy = v3.y;
                Line_InRegion_Print(lineStyle, vx, vy, l1x, l1y, l2x, l2y, p, regions);
            }
        }
    }
    // Stands outside the test above, so the mark does not depend on the contour lines.
    Arch_Symbol_Print(A1x, A1y, A2x, A2y, B1x, B1y, B2x, B2y);
}

} // namespace qrt95
