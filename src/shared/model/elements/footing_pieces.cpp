/*
 * Cuts lines and arcs at the outlines of a two-sided family and keeps what lies outside. Both
 * cutters sort the cut points and the element's ends along the element, then test a point between
 * each two neighbours with Element_Find_AtPoint_All; one point is enough, as no outline is crossed
 * between neighbours. Element_FreePieces collects its own crossings and appends the free pieces,
 * while Element_FirstFreePiece stops at the first and needs crossings from its caller, such as
 * those of Element_OutlineCrossings.
 */
#include "shared/model/elements/footing_pieces.h"

#include "shared/model/elements/wall_edges.h"
#include "shared/model/geom/geom_arc.h"
#include "shared/model/geom/geom_construct.h"
#include "shared/model/geom/geom_intersect.h"
#include "shared/model/geom/geom_length.h"
#include "shared/model/geom/geom_polygon.h"
#include "shared/model/geom/geom_sort.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <vector>

namespace qrt95 {

namespace {

// The coordinates are compared one by one, not by distance, and subtracted in double before
// fixZero judges the difference.
bool coincide(float ax, float ay, float bx, float by)
{
    return geom::fixZero(double(ax) - bx) && geom::fixZero(double(ay) - by);
}

bool listed(const std::vector<PlanPoint>& pts, float x, float y)
{
    return std::any_of(pts.begin(), pts.end(), [&](const PlanPoint& p) { return coincide(p.x, p.y, x, y); });
}

// Points sorted by ascending key with the exchange sort of Points_Order.
void orderBy(std::vector<PlanPoint>& pts, const std::vector<float>& keys)
{
    const int n = int(pts.size());
    if (n < 2 || n > SHRT_MAX)
        return;
    // keys[i] must belong to pts[i]. Only the points are copied back, so the caller's keys stay in
    // the old order and no longer match them.
    vb::Array1<float> xs(n), ys(n), ks(n);
    for (int i = 1; i <= n; ++i) {
        xs(i) = pts[size_t(i - 1)].x;
        ys(i) = pts[size_t(i - 1)].y;
        ks(i) = keys[size_t(i - 1)];
    }
    Points_Order(int16_t(n), xs, ys, ks);
    for (int i = 1; i <= n; ++i)
        pts[size_t(i - 1)] = {xs(i), ys(i)};
}

// Position of a point along an arc from its start in its turning sense (0 to under 360), as
// Points_SortByAngle keys it.
float arcPosition(const LineArc& e, const PlanPoint& p)
{
    const float a = float(geom::vecAtn2(double(p.x) - e.x1, double(p.y) - e.y1) / kDegToRad);
    // With start angle 350 and sweep 40, a point at 10 degrees has position 20.
    float pos = e.y2 == 0 ? 0 : float(Arc_AngleAlong(a, e.x2, e.y2));
    // Rounding can put the start point itself just below 360, which would sort it last; it is
    // brought back to 0.
    if (geom::fixZero(double(pos) - 360))
        pos = 0;
    return pos;
}

// Four zeros together mark an empty slot. A single zero is allowed, so an element that begins on a
// coordinate axis passes.
bool usable(const LineArc& e)
{
    return LineArc_IsFinite(e) && e.R >= 0 && !(e.x1 == 0 && e.y1 == 0 && e.x2 == 0 && e.y2 == 0);
}

} // namespace

void Element_Find_AtPoint_All(float x, float y, int16_t& result, int16_t count, const TwoSidedRef& family)
{
    result = 0;
    // Members past number 999 are not searched.
    const int16_t n = family.members(std::min<int>(count, 999));
    if (!std::isfinite(x) || !std::isfinite(y) || n < 1)
        return;
    int16_t found = 0;
    const ElementListRef& a = family.side1;
    const ElementListRef& b = family.side2;
    found = Element_Find_AtPoint({x, y}, 0, n, a.x1, a.y1, a.R, a.x2, a.y2, b.x1, b.y1, b.R, b.x2, b.y2);
    if (found > 0)
        result = found;
}

// Copies the member sides at each call; for many points, build TwoSidedArrays once and use the
// other overload, as Element_FreePieces does.
void Element_Find_AtPoint_All(float x, float y, int16_t& result, int16_t count,
                              std::span<const MemberPiece> members)
{
    const TwoSidedArrays sides = TwoSidedArrays::of(members, count);
    Element_Find_AtPoint_All(x, y, result, sides.count, sides.ref());
}

void Element_FreePieces(const LineArc& element, int16_t count, std::span<const MemberPiece> members,
                        int16_t& pieceCount, ElementListOut pieces)
{
    if (!usable(element))
        return;
    const TwoSidedArrays sides = TwoSidedArrays::of(members, count);
    // An outline has four edges and a line or arc meets each at most twice, hence 8 places a
    // member: 3 members give room for 26.
    const int room = 8 * std::max<int>(sides.count, 0) + 2;
    vb::Array1<float> X(room), Y(room);
    int16_t found = 0;
    Wall_CrossPts_Collect(element, sides.count, members, found, X, Y);
    std::vector<PlanPoint> pts;
    for (int i = 1; i <= found; ++i)
        pts.push_back({X(i), Y(i)});
    const PlanEnds ends = LineArc_Ends(element);
    float sx = ends.start.x, sy = ends.start.y, ex = ends.end.x, ey = ends.end.y;
    // An end that is already listed as a crossing is not added again, since the doubled point
    // would make a piece of no length.
    for (const PlanPoint& end : {PlanPoint{sx, sy}, PlanPoint{ex, ey}})
        if (!listed(pts, end.x, end.y))
            pts.push_back(end);

    std::vector<float> keys;
    // Lines are keyed by distance from the start, arcs by degrees from the start; either way the
    // key grows along the element.
    for (const PlanPoint& p : pts)
        keys.push_back(element.R == 0 ? float(std::hypot(double(p.x) - element.x1, double(p.y) - element.y1))
                                      : arcPosition(element, p));
    orderBy(pts, keys);

    for (size_t i = 0; i + 1 < pts.size(); ++i) {
        const PlanPoint& a = pts[i];
        const PlanPoint& b = pts[i + 1];
        LineArc piece;
        float mx = 0, my = 0;
        if (element.R == 0) {
            mx = float((double(a.x) + b.x) / 2);
            my = float((double(a.y) + b.y) / 2);
            piece = {a.x, a.y, 0, b.x, b.y};
        } else {
            float start = 0, sweep = 0;
            const auto angles = Arc_FromCentre2Points(element, {a.x, a.y}, {b.x, b.y});
            start = angles.start;
            sweep = angles.sweep;
            // Half the sweep ends at the middle of the piece: start 30 and sweep 40 give the point
            // at 50 degrees. The mean of a and b would lie on the chord, off the arc.
            const qrt95::PlanEnds ends =
                ArcEnds_FromCentre(LineArc{element.x1, element.y1, element.R, start, sweep / 2});
            mx = ends.end.x;
            my = ends.end.y;
            piece = {element.x1, element.y1, element.R, start, sweep};
        }
        int16_t inside = 0;
        Element_Find_AtPoint_All(mx, my, inside, sides.count, sides.ref());
        if (inside > 0)
            continue;
        // The count rises only after a successful write, so when the arrays are full it still
        // covers just the pieces written.
        if (pieceCount >= SHRT_MAX || !pieces.put(pieceCount + 1, piece))
            return;
        ++pieceCount;
    }
}

void Element_OutlineCrossings(const LineArc& element, int16_t n, const TwoSidedRef& family, int16_t& count,
                              vb::Array1<float>& X, vb::Array1<float>& Y)
{
    count = 0;
    if (!usable(element))
        return;
    const PlanEnds ends = LineArc_Ends(element);
    float sx = ends.start.x, sy = ends.start.y, ex = ends.end.x, ey = ends.end.y;
    const int cap = std::min({X.UBound(), Y.UBound(), int(SHRT_MAX)});
    std::vector<PlanPoint> pts;
    const int16_t members = family.members(n);
    for (int m = 1; m <= members; ++m) {
        const LineArc a = family.side1.at(m), b = family.side2.at(m);
        // The result of Outline_FromSides is dereferenced below without a test, so a negative
        // radius has to be turned away first.
        if (!LineArc_IsFinite(a) || !LineArc_IsFinite(b) || a.R < 0)
            continue;
        const std::array<LineArc, 4> sides = *Outline_FromSides(a, b);   // a.R >= 0
        for (const LineArc& side : sides) {
            int16_t c = 0;
            double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
            const auto crossings = Element_Intersect_D(1, element, side);
            c = crossings.count;
            x1 = crossings.first.x;
            y1 = crossings.first.y;
            x2 = crossings.second.x;
            y2 = crossings.second.y;
            for (int j = 0; j < c && j < 2; ++j) {
                const float px = float(j == 0 ? x1 : x2), py = float(j == 0 ? y1 : y2);
                // Neighbouring edges share a corner, so a crossing there is found twice and the
                // list check keeps one. Crossings at the element's ends are dropped;
                // Element_FirstFreePiece adds the ends itself.
                if (!Point_IsSet(px, py) || listed(pts, px, py) || coincide(px, py, sx, sy) ||
                    coincide(px, py, ex, ey))
                    continue;
                if (int(pts.size()) >= cap)
                    return;
                pts.push_back({px, py});
                // Updated with each point, so the early return on full arrays leaves a valid list
                // behind.
                count = int16_t(pts.size());
                X(count) = px;
                Y(count) = py;
            }
        }
    }
}

bool Element_FirstFreePiece(const LineArc& element, int16_t crossCount, const vb::Array1<float>& X,
                            const vb::Array1<float>& Y, int16_t count, const TwoSidedRef& family, LineArc& piece,
                            int16_t& startCut, int16_t& endCut)
{
    startCut = 0;
    endCut = 0;
    if (!usable(element))
        return false;
    const PlanEnds ends = LineArc_Ends(element);
    float sx = ends.start.x, sy = ends.start.y, ex = ends.end.x, ey = ends.end.y;
    std::vector<PlanPoint> pts{{sx, sy}, {ex, ey}};
    const int given = std::min({int(crossCount), X.UBound(), Y.UBound()});
    for (int i = 1; i <= given; ++i)
        if (Point_IsSet(X(i), Y(i)))
            pts.push_back({X(i), Y(i)});

    // Length along the element between two of its points, in metres; it serves both as sort key
    // and for the cut flags.
    auto along = [&](const PlanPoint& a, const PlanPoint& b) {
        float length = 0;
        QString text;
        const auto len = Element_PartLength(element, a, b, length);
        length = len.metres;
        text = len.text;
        return length;
    };
    const PlanPoint start{sx, sy}, end{ex, ey};
    std::vector<float> keys;
    for (const PlanPoint& p : pts)
        keys.push_back(along(start, p));
    orderBy(pts, keys);

    for (size_t i = 0; i + 1 < pts.size(); ++i) {
        const PlanPoint& a = pts[i];
        const PlanPoint& b = pts[i + 1];
        float mx = 0, my = 0;
        const auto q = Arc_Points_Make(a, b, element);
        mx = q.x;
        my = q.y;
        int16_t inside = 0;
        Element_Find_AtPoint_All(mx, my, inside, count, family);
        if (inside > 0)
            continue;
        piece = Arc_FromCentre3Points(element, a, {mx, my}, b);
        // The length in metres times 1000 loses its fraction: 0.0004 gives 0 and no flag, 0.25
        // gives 250 and sets it. The end is measured back from the element's own end.
        startCut = std::trunc(double(along(start, a)) * 1000) != 0 ? 1 : 0;
        endCut = std::trunc(double(along(end, b)) * 1000) != 0 ? 1 : 0;
        return true;
    }
    return false;
}

} // namespace qrt95
