/*
 * Cuts a line or arc at the footings of a floor and gives back the pieces outside them.
 * Footing_Shapes prepares the outlines and bounds once, and the list can then serve for many
 * elements. The trim works in positions along the element, 0 at its start and 1 at its end:
 * crossings become positions, the stretch between two neighbours is tested at its middle, and the
 * stretches that remain are joined and turned back into geometry.
 */
#include "plan/foundation/model/kiso_trim.h"

#include "shared/model/geom/geom_intersect.h"

#include <algorithm>
#include <cmath>

namespace plan {

namespace {

constexpr double kPiD = 3.14159265358979;

// Position along the element: a line's fraction, an arc's turned share of its sweep.
double paramOf(const LineArc& e, double x, double y)
{
    if (e.R == 0) {
        const double dx = double(e.x2) - e.x1, dy = double(e.y2) - e.y1, l2 = dx * dx + dy * dy;
        // A line of no length has no direction, so every point counts as its start and the
        // division by zero is avoided.
        return l2 > 0 ? ((x - e.x1) * dx + (y - e.y1) * dy) / l2 : 0;
    }
    // The angle is counted from the arc's start in its turning direction, then brought into 0 to
    // 360. For start 350, sweep 40 and a point at 10 degrees, -340 becomes 20 and the position
    // 0.5. A point past the arc's end gives more than 1, which the caller clamps.
    double a = std::atan2(y - e.y1, x - e.x1) * 180 / kPiD - e.x2;
    if (e.y2 < 0)
        a = -a;
    a = std::fmod(a, 360.0);
    if (a < 0)
        a += 360;
    return a / std::fabs(double(e.y2));
}

void pointAt(const LineArc& e, double t, float& x, float& y)
{
    if (e.R == 0) {
        x = float(e.x1 + (double(e.x2) - e.x1) * t);
        y = float(e.y1 + (double(e.y2) - e.y1) * t);
        return;
    }
    const double a = (e.x2 + e.y2 * t) * kPiD / 180;
    x = float(e.x1 + e.R * std::cos(a));
    y = float(e.y1 + e.R * std::sin(a));
}

LineArc pieceOf(const LineArc& e, double t0, double t1)
{
    // An uncut element is returned as it is, so its values do not pass through the conversion and
    // rounding.
    if (t0 <= 0 && t1 >= 1)
        return e;
    if (e.R == 0) {
        LineArc p;
        pointAt(e, t0, p.x1, p.y1);
        pointAt(e, t1, p.x2, p.y2);
        return p;
    }
    // The start angle is kept within one turn and the sweep keeps its sign. For start 300 and
    // sweep 100, the piece from 0.75 to 1 starts at 375, stored as 15, and sweeps 25.
    float start = float(e.x2 + e.y2 * t0);
    if (start >= 360)
        start -= 360;
    else if (start < 0)
        start += 360;
    return {e.x1, e.y1, e.R, start, float(e.y2 * (t1 - t0))};
}

} // namespace

std::vector<FootingShape> Footing_Shapes(const KisoFloor& f, bool skipNoCut)
{
    std::vector<FootingShape> out;
    for (int i = 1; i <= f.DksCount(); ++i) {
        const KisoRec& k = f.Dks[size_t(i - 1)];
        if (k.DksEdge.empty() || (skipNoCut && size_t(i) <= f.DksNoCut.size() && f.DksNoCut[size_t(i - 1)] == 1))
            continue;
        FootingShape s{i, qrt95::OutlineRow(k.DksEdge), k.DksEdge, 1e30f, 1e30f, -1e30f, -1e30f};
        for (const LineArc& e : k.DksEdge) {
            s.minX = std::min({s.minX, e.x1, e.x2});
            s.maxX = std::max({s.maxX, e.x1, e.x2});
            s.minY = std::min({s.minY, e.y1, e.y2});
            s.maxY = std::max({s.maxY, e.y1, e.y2});
        }
        out.push_back(std::move(s));
    }
    return out;
}

std::vector<LineArc> Element_TrimByFootings(const LineArc& e, const std::vector<FootingShape>& feet)
{
    float bx0 = 0, by0 = 0, bx1 = 0, by1 = 0;
    if (e.R == 0) {
        bx0 = std::min(e.x1, e.x2), bx1 = std::max(e.x1, e.x2), by0 = std::min(e.y1, e.y2), by1 = std::max(e.y1, e.y2);
    } else {
        // An arc is given the bounds of its full circle. That can let in footings the arc does not
        // reach, but leaves out none that it does.
        bx0 = e.x1 - e.R, bx1 = e.x1 + e.R, by0 = e.y1 - e.R, by1 = e.y1 + e.R;
    }
    std::vector<const FootingShape*> near;
    for (const FootingShape& s : feet)
        if (s.maxX >= bx0 && s.minX <= bx1 && s.maxY >= by0 && s.minY <= by1)
            near.push_back(&s);
    // Where the element crosses the footings' edges (Element_FootingCrossings), as positions along it.
    std::vector<double> ts = {0, 1};
    for (const FootingShape* s : near) {
        for (const LineArc& g : s->edges) {
            int16_t n = 0;
            double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
            const auto crossings = qrt95::Element_Intersect_D(1, e, g);
            n = crossings.count;
            X1 = crossings.first.x;
            Y1 = crossings.first.y;
            X2 = crossings.second.x;
            Y2 = crossings.second.y;
            auto clear = [&g](double x, double y) {   // more than 5 mm from both ends of the edge
                return std::hypot(x - g.x1, y - g.y1) > 5 && std::hypot(x - g.x2, y - g.y2) > 5;
            };
            if (n >= 1 && clear(X1, Y1))
                ts.push_back(paramOf(e, X1, Y1));
            if (n >= 2 && clear(X2, Y2))
                ts.push_back(paramOf(e, X2, Y2));
        }
    }
    // Crossings were gathered footing by footing, so they must be sorted before neighbours can
    // form stretches.
    std::sort(ts.begin(), ts.end());
    std::vector<std::pair<double, double>> ranges;
    for (size_t a = 0; a + 1 < ts.size(); ++a) {
        const double t0 = std::clamp(ts[a], 0.0, 1.0), t1 = std::clamp(ts[a + 1], 0.0, 1.0);
        // The same crossing found twice, or positions clamped to the same end, give a stretch of
        // no length, which is skipped.
        if (t1 - t0 < 1e-9)
            continue;
        float mx = 0, my = 0;
        pointAt(e, (t0 + t1) / 2, mx, my);
        const bool inside = std::any_of(near.begin(), near.end(), [&](const FootingShape* s) {
            return qrt95::Point_InOffsetPolygon({mx, my}, 1, s->row.n, s->row.X1, s->row.Y1, s->row.R, s->row.X2,
                                                s->row.Y2);
        });
        if (inside)
            continue;
        // Two neighbouring stretches that are both outside become one, so a cut that led into no
        // footing leaves no seam. Cuts at 0.3 and 0.6 with the middle inside give 0 to 0.3 and 0.6
        // to 1; with the middle outside too, the result is the whole element.
        if (!ranges.empty() && std::fabs(ranges.back().second - t0) < 1e-9)
            ranges.back().second = t1;
        else
            ranges.push_back({t0, t1});
    }
    std::vector<LineArc> pieces;
    for (const auto& [t0, t1] : ranges)
        pieces.push_back(pieceOf(e, t0, t1));
    return pieces;
}

} // namespace plan
