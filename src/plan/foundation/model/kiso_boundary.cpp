/*
 * Closes picked lines and arcs into an outline, finds a point inside it and hands both to
 * MatRegion_FromClick, which does the building. Two elements are cut at their two crossings and
 * flattened into chords; a longer chain is closed at the corner of its first and last element and
 * turned round if an arc runs the wrong way. In the geometry used here an R above 0 means an arc,
 * with its centre in x1 and y1, its start angle in x2 and its signed sweep in y2, both in degrees.
 * When no outline can be closed, the floor is left untouched.
 */
#include "plan/foundation/model/kiso_boundary.h"

#include "shared/model/elements/footing_lists.h"
#include "shared/model/geom/geom_arc.h"
#include "shared/model/geom/geom_intersect.h"
#include "shared/model/geom/geom_polygon.h"
#include "shared/model/regions/region_outline.h"

#include <cmath>

namespace plan {

namespace {

// Radians in one degree, from pi rounded to 3.1415927; dividing by it turns atan2's result into
// degrees.
constexpr double kRad = 0.01745329277777778;

// Brings an angle into one turn by whole circles: 725 becomes 5 and -30 becomes 330.
float angleIn360(float a)
{
    while (a >= 360)
        a -= 360;
    while (a < 0)
        a += 360;
    return a;
}

// Whether the direction of (x, y) from the arc's centre lies on the arc.
bool onArcPart(const LineArc& a, float x, float y)
{
    const float t = angleIn360(float(std::atan2(y - a.y1, x - a.x1) / kRad));
    // A negative sweep is measured from its far end, so the test can run one way round. Start 30
    // with sweep -60 gives 330: direction 10 lies 40 further on and is on the arc, direction 100
    // lies 130 further on and is not.
    const float from = a.y2 >= 0 ? a.x2 : angleIn360(a.x2 + a.y2);
    return angleIn360(t - from) <= std::fabs(a.y2);
}

// The arc from point s to point e turning its own way (sense < 0: the other way).
LineArc arcCut(const LineArc& a, float sense, float sx, float sy, float ex, float ey)
{
    float start = 0, sweep = 0;
    const auto angles = qrt95::Arc_FromCentre2Points(qrt95::LineArc{a.x1, a.y1, a.R, a.x2, sense}, {sx, sy}, {ex, ey});
    start = angles.start;
    sweep = angles.sweep;
    return {a.x1, a.y1, a.R, start, sweep};
}

// The part of arc a between p1 and p2 that passes the point it was picked at.
LineArc arcTrim(const LineArc& a, float p1x, float p1y, float p2x, float p2y, float refX, float refY)
{
    // Two points divide the circle into two arcs. The one in the arc's own turning sense is tried
    // first, and if the picked point is not on it, the opposite sense gives the other.
    LineArc part = arcCut(a, a.y2, p1x, p1y, p2x, p2y);
    if (!onArcPart(part, refX, refY))
        part = arcCut(a, -a.y2, p1x, p1y, p2x, p2y);
    return part;
}

} // namespace

void MatChain_Reverse(std::vector<LineArc>& chain)
{
    std::vector<LineArc> rev(chain.rbegin(), chain.rend());
    for (LineArc& e : rev) {
        if (e.R <= 0) {
            std::swap(e.x1, e.x2);
            std::swap(e.y1, e.y2);
        } else {
            // The new start is the old end: start 300 with sweep 90 ends at 390, so the reversed
            // arc starts at 30 with sweep -90.
            float s = e.x2 + e.y2;
            if (s >= 360)
                s -= 360;
            else if (s <= 0)
                s += 360;
            // An end at exactly 0 was raised to 360 just above; it is written as 0 so that one
            // direction has one value.
            if (s == 360)
                s = 0;
            e.x2 = s;
            e.y2 = -e.y2;
        }
    }
    chain.swap(rev);
}

MatBoundaryOutcome MatBoundary_Close(KisoFloor& f, const std::vector<BetaPick>& picks, QString& KisoCmd)
{
    MatBoundaryOutcome out;
    const size_t n = picks.size();
    if (n == 0)
        return out;
    if (n == 2) {
        const LineArc &a = picks[0].line, &b = picks[1].line;
        int16_t c = 0;
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        const auto crossings = qrt95::Element_Intersect_D(0, a, b);
        c = crossings.count;
        x1 = crossings.first.x;
        y1 = crossings.first.y;
        x2 = crossings.second.x;
        y2 = crossings.second.y;
        // Two lines bound no region; a single touching point neither.
        if (c < 2 || (a.R <= 0 && b.R <= 0)) {
            out.result = MatBoundaryOutcome::NoCrossing;
            return out;
        }
        const float p1x = float(x1), p1y = float(y1), p2x = float(x2), p2y = float(y2);
        std::vector<LineArc> edges;
        // One arc and one line: the line only supplies the crossings, and the outline is closed by
        // a chord from the end of the trimmed arc back to its start.
        auto withChord = [&](const BetaPick& arc) {
            const LineArc e = arcTrim(arc.line, p1x, p1y, p2x, p2y, arc.px, arc.py);
            const qrt95::PlanEnds ends = qrt95::LineArc_Ends(e);
            edges = {e, {ends.end.x, ends.end.y, 0, ends.start.x, ends.start.y}};
        };
        if (a.R > 0 && b.R <= 0)
            withChord(picks[0]);
        else if (a.R <= 0)
            withChord(picks[1]);
        else
            edges = {arcTrim(a, p1x, p1y, p2x, p2y, picks[0].px, picks[0].py),
                     arcTrim(b, p1x, p1y, p2x, p2y, picks[1].px, picks[1].py)};
        for (const LineArc& e : edges) {
            const std::vector<LineArc> chords = qrt95::Arc_Chords(e, qrt95::ChordAngles::Single);
            out.handed.insert(out.handed.end(), chords.begin(), chords.end());
        }
        // The inner point is taken from the true arcs, not from the chords that are handed on.
        const qrt95::PlanPoint inner = qrt95::Outline_InnerPoint(edges);
        out.Ix = inner.x;
        out.Iy = inner.y;
    } else {
        std::vector<LineArc> chain;
        for (const BetaPick& p : picks)
            chain.push_back(p.line);
        LineArc &first = chain.front(), &last = chain.back();
        // A single pick has nothing to cross, so the count stays 0 and the result is Open.
        int16_t c = 0;
        float px = 0, py = 0;
        if (n > 1) {
            const auto cross = qrt95::Element_Intersect({picks.back().px, picks.back().py}, 0, first, last);
            c = cross.count;
            px = cross.at.x;
            py = cross.at.y;
        }
        if (c == 0) {
            out.result = MatBoundaryOutcome::Open;
            return out;
        }
        // Both pairs of ends are read before either element is cut, because first and last refer
        // into the chain and change below.
        const qrt95::PlanEnds firstEnds = qrt95::LineArc_Ends(first), lastEnds = qrt95::LineArc_Ends(last);
        if (last.R > 0)
            last = arcCut(last, last.y2, lastEnds.start.x, lastEnds.start.y, px, py);
        else {
            last.x2 = px;
            last.y2 = py;
        }
        if (first.R > 0)
            first = arcCut(first, first.y2, px, py, firstEnds.end.x, firstEnds.end.y);
        else {
            first.x1 = px;
            first.y1 = py;
        }
        const qrt95::PlanPoint inner = qrt95::Outline_InnerPoint(chain);
        out.Ix = inner.x;
        out.Iy = inner.y;
        for (const LineArc& e : chain) {
            if (e.R <= 0)
                continue;
            const float d = std::hypot(out.Ix - e.x1, out.Iy - e.y1);
            // An arc with the inner point inside its circle must have a positive sweep, one with
            // the point outside a negative sweep. With radius 1000 and the point 400 from the
            // centre, a sweep of -90 is wrong. The first such arc turns the whole chain, since the
            // elements must keep following one another.
            if ((d < e.R && e.y2 < 0) || (d > e.R && e.y2 > 0)) {
                MatChain_Reverse(chain);
                break;
            }
        }
        out.handed = chain;
    }
    out.result = MatBoundaryOutcome::Traced;
    // The builder gets a copy, so the lines reported in the outcome and kept in BetaLine are those
    // handed over.
    std::vector<LineArc> lines = out.handed;
    out.region = MatRegion_FromClick(f, out.Ix, out.Iy, lines, KisoCmd, false);
    f.BetaLine = out.handed;
    return out;
}

} // namespace plan
