/*
 * Draws mat foundations and isolated footings from rows of edge arrays. Each outline is first
 * taken into an OutlineCopy, whose single row 1 is what the geometry, hatch and fill calls work
 * on. Mats are drawn one per call, as a hatch, two inset outlines and texts. Isolated footings are
 * drawn in two passes over the whole list, edges first, then fills and names, and label points
 * found on the way are stored for the caller.
 */
#include "shared/ui/elements/footing_pad_draw.h"
#include "platform/core/palette.h"

#include "platform/core/vb_error.h"
#include "shared/model/elements/footing_lists.h"
#include "shared/model/geom/geom_polygon.h"
#include "shared/ui/canvas/canvas_draw.h"
#include "shared/ui/canvas/canvas_fill.h"
#include "shared/ui/canvas/canvas_hatch.h"
#include "shared/ui/canvas/canvas_text.h"

#include <algorithm>
#include <optional>

namespace qrt95 {

namespace {

using vb::palette::kDarkYellow;   // palette 6, RGB(128, 128, 0)
using vb::palette::kGrey;         // palette 8
using vb::palette::kWhite;        // palette 15
constexpr float kFirstInset = 50;
constexpr float kSecondInset = 100;
constexpr double kMatTextSize = 10;
constexpr double kFootingNameSize = 8;

OutlineCopy copyOf(int16_t mat, const MatEdgeSetRef& set)
{
    return OutlineCopy::of(set.x1, set.y1, set.R, set.x2, set.y2, mat, set.count);
}

// Draws the outline offset inwards through Polygon_Offset's drawing.
void drawInset(OutlineCopy& c, float inset, int32_t colour, int16_t style)
{
    try {
        Polygon_Offset(1, c.n, inset, colour, style, c.x1, c.y1, c.R, c.x2, c.y2);
    } catch (const vb::Error&) {
        // An outline that cannot be offset (an arc edge shrinking to nothing) is not drawn.
    }
}

} // namespace

void MatFoundation_Draw(int16_t mat, int32_t outlineColour, int32_t textColour, int32_t text2Colour, float labelX,
                        float labelY, const QString& name, const QString& text2, const MatEdgeSetRef& first,
                        const MatEdgeSetRef& second)
{
    OutlineCopy a = copyOf(mat, first);
    OutlineCopy b = copyOf(mat, second);
    // The hatch needs the second outline as given. drawInset hands b on by non-const reference, so
    // it has to come later.
    if (b.drawable())
        Polygon_Hatch_Draw(1, b.n, QStringLiteral("H"), textColour != 0 ? kDarkYellow : 0, b.x1, b.y1, b.R, b.x2,
                           b.y2);
    // The dotted style applies only to a visible colour; wiping uses a solid line, which also
    // covers the gaps between the dots.
    if (a.drawable())
        drawInset(a, kFirstInset, outlineColour, outlineColour > 0 ? 2 : 0);
    if (b.drawable())
        drawInset(b, kSecondInset, outlineColour, 0);
    if (!Point_IsSet(labelX, labelY))
        return;
    // The name falls back to "?", while an empty second text is simply not drawn.
    Label_Text_Draw(labelX, labelY, name.isEmpty() ? QStringLiteral("?") : name, kMatTextSize, textColour);
    if (!text2.isEmpty())
        Label_Text_Draw2(labelX, labelY, float(kMatTextSize), text2, text2Colour);
}

void Footing_Fill_Draw(int16_t count, const vb::Array1<QString>& names, vb::Array1<float>& labelX,
                       vb::Array1<float>& labelY, const vb::Array1<int16_t>& edgeCounts,
                       const vb::Array2<float>& x1, const vb::Array2<float>& y1, const vb::Array2<float>& x2,
                       const vb::Array2<float>& y2, int32_t outlineColour, int32_t nameColour)
{
    auto outlineOf = [&](int f) {
        // A footing without an entry in edgeCounts counts as having no edges, so the first pass
        // draws nothing for it.
        const int n = edgeCounts.inRange(f) ? edgeCounts(f) : 0;
        return OutlineCopy::ofLines(x1, y1, x2, y2, f, n);
    };
    std::optional<ShapeTargets> on;   // looked up at the first edge drawn
    // All edges are drawn before any fill, so no later edge crosses a finished fill or name. This
    // pass skips only the edge that is not drawable; the next one skips the whole footing, as it
    // needs a closed outline.
    for (int f = 1; f <= count; ++f) {
        const OutlineCopy c = outlineOf(f);
        for (int e = 1; e <= c.n; ++e) {
            const LineArc g = c.edge(e);
            if (!LineArc_IsDrawable(g))
                continue;
            if (!on)
                on.emplace();
            Shape_DrawOn(*on, kKindLine, g.x1, g.y1, 0, g.x2, g.y2, outlineColour, 0);
        }
    }
    for (int f = 1; f <= count; ++f) {
        OutlineCopy c = outlineOf(f);
        if (!c.drawable() || !labelX.inRange(f) || !labelY.inRange(f))
            continue;
        // Both coordinates must be exactly 0 to count as missing. A point found is written back,
        // so the next call with the same arrays reuses it; if none is found, the label stays at
        // (0, 0).
        if (labelX(f) == 0 && labelY(f) == 0) {
            float px = 0, py = 0;
            const auto inner = ArcPolygon_InnerPoint(1, c.n, c.x1, c.y1, c.R, c.x2, c.y2);
            px = inner.x;
            py = inner.y;
            if (Point_IsSet(px, py)) {
                labelX(f) = px;
                labelY(f) = py;
            }
        }
        const float lx = labelX(f), ly = labelY(f);
        if (!Point_IsSet(lx, ly))
            continue;
        const bool inside = Point_InPolygon({lx, ly}, 1, c.n, c.x1, c.y1, c.R, c.x2, c.y2);
        // Only the fill depends on the inside test; a label outside the outline still gets its
        // name.
        if (inside > 0)
            Polygon_Fill_List(1, lx, ly, kWhite, kGrey, c.n, c.x1, c.y1, c.R, c.x2, c.y2);
        Footing_NameDraw(names.inRange(f) ? names(f) : QString(), lx, ly, c.x1(1, 1), c.y1(1, 1), nameColour);
    }
}

void Footing_NameDraw(const QString& name, float labelX, float labelY, float cornerX, float cornerY, int32_t colour)
{
    // With the label at (400, 300) and the corner at (200, 100), the name goes to (300, 200).
    // Converting to double first keeps the sum from being rounded to float.
    Label_Text_Draw((double(labelX) + cornerX) / 2, (double(labelY) + cornerY) / 2, name, kFootingNameSize, colour);
}

} // namespace qrt95
