/*
 * Turns two picked points, a side point and a typed thickness into a provisional wall: a centre
 * line and two face lines. The typed entry is first reduced to a thickness of 0 or more, and 0
 * ends the work at once. The guide values then choose the route: the offset route looks for column
 * edges along the centre line only, the centred route along both faces. Both routes search through
 * one floor index built for the call, and a failed search gives no wall.
 */
#include "plan/wall/model/clmkan.h"

#include "plan/wall/model/wall_index.h"

#include "platform/core/vb_error.h"
#include "platform/core/vb_runtime.h"
#include "shared/model/elements/wall_edges.h"
#include "shared/model/geom/geom.h"
#include "shared/model/formula/number_reading.h"

#include <cmath>
#include <vector>

namespace plan {

using namespace qrt95;

namespace {

// Radians per degree with pi taken as 3.1415927, so a converted angle departs from the exact one
// at about the ninth digit.
constexpr double kDegree = 0.01745329277777778;

// One odd value among the eight fails both questions, so mixed guides are neither all set nor all
// clear.
bool allOf(const ClmKanGuides& g, bool set)
{
    for (int i = 0; i < 4; ++i)
        if ((g.HabaSen1[i] != 0) != set || (g.HabaSen2[i] != 0) != set)
            return false;
    return true;
}

std::vector<qrt95::PlanPoint> edgeCrossings(WallFloorIndex& index, const LineArc& line, qrt95::ColumnCrossFor crossFor)
{
    std::vector<float> xs, ys;
    index.columnCrossings(crossFor, line, xs, ys);
    std::vector<qrt95::PlanPoint> pts;
    for (size_t i = 0; i < xs.size(); ++i)
        pts.push_back({xs[i], ys[i]});
    return pts;
}

double dist(qrt95::PlanPoint a, float x, float y) { return std::hypot(double(a.x) - x, double(a.y) - y); }

// Needs at least one point, because front() of an empty vector is undefined; at equal distances
// the earlier point stays.
qrt95::PlanPoint nearestTo(const std::vector<qrt95::PlanPoint>& pts, float x, float y)
{
    qrt95::PlanPoint best = pts.front();
    for (const qrt95::PlanPoint& p : pts)
        if (dist(p, x, y) < dist(best, x, y))
            best = p;
    return best;
}

// R is written as 0, so the result is a straight line whatever e was.
LineArc moved(const LineArc& e, float dx, float dy) { return LineArc{e.x1 + dx, e.y1 + dy, 0, e.x2 + dx, e.y2 + dy}; }

LineArc extended(const LineArc& e, float by)
{
    LineArc r;
    // When Element_Extend gives no value the result is a default LineArc, not e itself.
    if (const auto extended = Element_Extend(e, by))
        r = *extended;
    return r;
}

bool ClmKan_SinEnds(WallFloorIndex& index, const LineArc& line, qrt95::ColumnCrossFor crossFor, qrt95::PlanPoint& start, qrt95::PlanPoint& end)
{
    start = end = qrt95::PlanPoint{};
    const std::vector<qrt95::PlanPoint> pts = edgeCrossings(index, Line_Lengthened(line, 10000), crossFor);
    if (pts.empty())
        return false;
    // Each end is chosen on its own, so a single crossing becomes both start and end and the
    // search still succeeds.
    start = nearestTo(pts, line.x1, line.y1);
    end = nearestTo(pts, line.x2, line.y2);
    return true;
}

bool ClmKan_SideEnds(WallFloorIndex& index, const LineArc& line, qrt95::ColumnCrossFor crossFor, qrt95::PlanPoint& start, qrt95::PlanPoint& end)
{
    start = end = qrt95::PlanPoint{};
    std::vector<qrt95::PlanPoint> kept;
    // Only crossings within 1000 of an end of the line count. On a line from x = 0 to x = 5000 a
    // crossing at 600 is kept, while one at 2500 is dropped as too far from both ends.
    for (const qrt95::PlanPoint& p : edgeCrossings(index, Line_Lengthened(line, 1000), crossFor))
        if (dist(p, line.x1, line.y1) < 1000 || dist(p, line.x2, line.y2) < 1000)
            kept.push_back(p);
    if (kept.empty())
        return false;
    vb::Array1<float> X(int(kept.size())), Y(int(kept.size()));
    for (size_t i = 0; i < kept.size(); ++i) {
        // The array is filled from 1, the vector from 0, hence the shift by one.
        X(int(i) + 1) = kept[i].x;
        Y(int(i) + 1) = kept[i].y;
    }
    const float mx = (line.x1 + line.x2) / 2, my = (line.y1 + line.y2) / 2;
    const PlanEnds q = Points_NearestEachSide({mx, my}, int16_t(kept.size()), X, Y);
    start = q.start;
    end = q.end;
    // A line whose crossings all lie on one side of its middle gives no second end.
    return !(start.x == 0 && start.y == 0) && !(end.x == 0 && end.y == 0);
}

std::optional<LineArc> sideLine(WallFloorIndex& index, const LineArc& line, qrt95::ColumnCrossFor crossFor)
{
    qrt95::PlanPoint s, e;
    if (!ClmKan_SideEnds(index, line, crossFor, s, e))
        return std::nullopt;
    return extended(LineArc{s.x, s.y, 0, e.x, e.y}, 1000);
}

} // namespace

bool ClmKanGuides::allSet() const { return allOf(*this, true); }
bool ClmKanGuides::allClear() const { return allOf(*this, false); }

QString ClmKan_Entry(const QString& calcText, const QString& calcMaeText)
{
    return qrt95::Entry_Number(calcText) == 0 && qrt95::Entry_Number(calcMaeText) != 0 ? calcMaeText : calcText;
}

int16_t ClmKan_Thickness(const QString& calcText)
{
    try {
        // CInt raises an error beyond the int16_t range, and the handler turns that into 0. An
        // entry of 150.5 gives 150, one of -20 gives 0.
        const int16_t t = vb::CInt(qrt95::Entry_Number(calcText));
        return t > 0 ? t : int16_t(0);
    } catch (const vb::Error&) {
        return 0;
    }
}

std::optional<ProvisionalMember> ClmKan_Wall(const WallFloor& floor, qrt95::PlanPoint p1, qrt95::PlanPoint p2, qrt95::PlanPoint side,
                                           const ClmKanGuides& guides, int16_t atu, qrt95::ColumnCrossFor crossFor)
{
    if (atu <= 0)
        return std::nullopt;
    const float h = float(atu) / 2;
    const LineArc L{p1.x, p1.y, 0, p2.x, p2.y};
    WallFloorIndex index(floor);
    ProvisionalMember k;
    k.width = atu;
    if (guides.allClear()) {
        // This face stays on the picked line and is not searched for column edges.
        k.side1 = extended(L, 1000);
        const auto offset = Side_Offset(side, L, h);
        if (!offset)
            return std::nullopt;
        const float vx = offset->x, vy = offset->y;
        qrt95::PlanPoint s, e;
        if (!ClmKan_SinEnds(index, moved(L, vx, vy), crossFor, s, e))
            return std::nullopt;
        k.centre = LineArc{s.x, s.y, 0, e.x, e.y};
        // The same offset is applied a second time, now to the centre line already ended at the
        // columns. With atu 150, h is 75, so the centre lies 75 from L and this face 150.
        k.side2 = extended(moved(k.centre, vx, vy), 1000);
    } else if (guides.allSet()) {
        double a = Vec_Atn2(double(p2.x) - p1.x, double(p2.y) - p1.y);
        a /= kDegree;
        if (a < 0)
            a += 360;
        // a + 90 is square to L. For p1 (0, 0), p2 (1000, 0) and atu 150, a is 0, dx about 0 and
        // dy 75, so the faces lie at y = 75 and y = -75.
        const float dx = float(h * std::cos((a + 90) * kDegree)), dy = float(h * std::sin((a + 90) * kDegree));
        k.centre = L;
        const std::optional<LineArc> a1 = sideLine(index, moved(L, dx, dy), crossFor);
        const std::optional<LineArc> b1 = sideLine(index, moved(L, -dx, -dy), crossFor);
        if (!a1 || !b1)
            return std::nullopt;
        k.side1 = *a1;
        k.side2 = *b1;
    } else {
        return std::nullopt;
    }
    return k;
}

} // namespace plan
