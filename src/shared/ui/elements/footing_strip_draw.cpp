/*
 * Draws each strip footing as caps, end lines, sides, hatch and name, in that order. The outline
 * is four edges built from the two sides: 0 and 2 are drawn as the sides, 1 is the cap at the end
 * and 3 the cap at the start. Names are drawn through the footing drawing shared with other
 * elements, on a beam or wall looked up by number in the caller's lists.
 */
#include "shared/ui/elements/footing_strip_draw.h"
#include "platform/core/palette.h"

#include "shared/ui/canvas/canvas_draw.h"
#include "shared/ui/canvas/canvas_hatch.h"
#include "shared/ui/elements/element_draw.h"

namespace qrt95 {

namespace {

// The local names are shifted against the palette: kCyan here is the palette's dark cyan, and the
// palette's own kCyan is called kLightCyan below.
constexpr int32_t kCyan = vb::palette::kDarkCyan;
using vb::palette::kGreen;
constexpr int32_t kLightCyan = vb::palette::kCyan;
using vb::palette::kWhite;
constexpr int32_t kBlack = vb::palette::kBlack;

void draw(const LineArc& e, int32_t colour)
{
    if (LineArc_IsDrawable(e))
        Shape_Draw(Element_Kind(e.R), e.x1, e.y1, e.R, e.x2, e.y2, colour, 0);
}

void drawLine(float ax, float ay, float bx, float by, int32_t colour) { draw({ax, ay, 0, bx, by}, colour); }

void drawCaps(const StripFootingListRef& f, int i, const std::array<LineArc, 4>& edges)
{
    // A code that is neither open nor cut draws no cap. The end lines further down are drawn
    // whatever the codes say.
    const int16_t start = f.startCode(i), end = f.endCode(i);
    if (end == kStripEndOpen)
        draw(edges[1], kGreen);
    if (start == kStripEndOpen)
        draw(edges[3], kGreen);
    if (end == kStripEndCut)
        draw(edges[1], kBlack);
    if (start == kStripEndCut)
        draw(edges[3], kBlack);

    const LineArc s1 = f.side1.at(i), s2 = f.side2.at(i), axis = f.axis.at(i);
    const PlanEnds e1 = LineArc_Ends(s1), e2 = LineArc_Ends(s2);
    const float s1x = e1.start.x, s1y = e1.start.y, e1x = e1.end.x, e1y = e1.end.y;
    const float s2x = e2.start.x, s2y = e2.start.y, e2x = e2.end.x, e2y = e2.end.y;
    // Side 1's radius decides for both sides. An arc footing is joined straight across; a straight
    // one is joined in two pieces through the axis end.
    if (s1.R > 0) {
        drawLine(s1x, s1y, s2x, s2y, kGreen);
        drawLine(e1x, e1y, e2x, e2y, kGreen);
        return;
    }
    drawLine(s1x, s1y, axis.x1, axis.y1, kGreen);
    drawLine(s2x, s2y, axis.x1, axis.y1, kGreen);
    drawLine(e1x, e1y, axis.x2, axis.y2, kGreen);
    drawLine(e2x, e2y, axis.x2, axis.y2, kGreen);
}

void hatch(const std::array<LineArc, 4>& edges)
{
    vb::Array2<float> x1(1, 4), y1(1, 4), R(1, 4), x2(1, 4), y2(1, 4);
    for (int e = 1; e <= 4; ++e) {
        const LineArc& g = edges[size_t(e - 1)];
        // All four edges are checked before the hatch call, so one bad edge means no hatch rather
        // than a hatch over an open outline.
        if (!LineArc_IsDrawable(g))
            return;
        x1(1, e) = g.x1;
        y1(1, e) = g.y1;
        R(1, e) = g.R;
        x2(1, e) = g.x2;
        y2(1, e) = g.y2;
    }
    Polygon_Hatch_Draw(1, 4, QStringLiteral("1"), kCyan, x1, y1, R, x2, y2);
}

void drawName(const StripFootingListRef& f, int i, std::span<const BeamRec> beams, std::span<const WallRec> walls)
{
    const QString& name = f.names(i);
    // The related number is 1-based: 1 picks the first list entry, and 0 or a number past the end
    // draws no name.
    const int k = f.related(i);
    switch (StripFooting_NameRule(name)) {
    case StripNameRule::Beam:
        if (k >= 1 && k <= int(beams.size())) {
            const BeamRec& b = beams[size_t(k - 1)];
            // This also repaints the beam's sides and end lines in light cyan, not just the name.
            Footing_Name_Draw(name, b.Sin, b.A, b.B, kLightCyan, kWhite);
        }
        break;
    case StripNameRule::Wall:
        if (k >= 1 && k <= int(walls.size())) {
            LineArc face1, face2;
            const WallRec& w = walls[size_t(k - 1)];
            // The wall supplies only L1 and L2; the position comes from the footing's own axis,
            // from which both faces are built.
            StripFooting_WallFaceLines(f.axis.at(i), w.L1, w.L2, face1, face2);
            if (LineArc_IsDrawable(face1) && LineArc_IsDrawable(face2))
                Footing_Name_Draw(name, f.axis.at(i), face1, face2, kLightCyan, kWhite);
        }
        break;
    case StripNameRule::None:
        break;
    }
}

} // namespace

void StripFooting_DrawAll(const StripFootingListRef& footings, std::span<const BeamRec> beams,
                          std::span<const WallRec> walls)
{
    for (int i = 1; i <= footings.count; ++i) {
        // The first number the arrays do not hold ends the loop, whereas a footing with an
        // undrawable side is merely skipped.
        if (!footings.has(i))
            break;
        const LineArc s1 = footings.side1.at(i), s2 = footings.side2.at(i);
        if (!LineArc_IsDrawable(s1) || !LineArc_IsDrawable(s2))
            continue;
        const std::array<LineArc, 4> edges = StripFooting_Outline(s1, s2);
        // The sides follow the caps so that a black cap cannot leave gaps in the green sides where
        // they meet.
        drawCaps(footings, i, edges);
        draw(edges[0], kGreen);
        draw(edges[2], kGreen);
        hatch(edges);
        drawName(footings, i, beams, walls);
    }
}

} // namespace qrt95
