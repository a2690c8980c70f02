/*
 * Turns two column points, a side point and a width into a provisional straight beam: a centre
 * line and two side lines. ClmKanHari_Make rounds the width first, then lays the lines either to
 * one side of e1–e2 or centred on it. Ends are cut at the points ClmOutline_Cross collects where a
 * lengthened line meets the column outlines; the two trim functions choose among those points by
 * different rules. Column searches go through the columns' box cells first, so that exact tests
 * run only on what may be near enough.
 */
#include "plan/beam/model/beam_c2c.h"

#include "plan/beam/model/beam_boxes.h"

#include "platform/core/vb_runtime.h"
#include "shared/model/geom/geom.h"
#include "shared/model/geom/geom_tolerance.h"
#include "shared/model/grid/nearest_points.h"
#include "shared/model/formula/number_reading.h"

#include <cmath>

namespace plan {

using namespace qrt95;

namespace {

constexpr double kDegree = 0.01745329277777778;

double dist(qrt95::PlanPoint a, float x, float y) { return std::hypot(double(a.x) - x, double(a.y) - y); }

LineArc extended(const LineArc& e, float by)
{
    LineArc r;
    if (const auto extended = Element_Extend(e, by))
        r = *extended;
    return r;
}

LineArc moved(const LineArc& e, float dx, float dy) { return LineArc{e.x1 + dx, e.y1 + dy, 0, e.x2 + dx, e.y2 + dy}; }

// pts must not be empty; of points equally near, the first listed wins.
qrt95::PlanPoint nearestTo(const std::vector<qrt95::PlanPoint>& pts, float x, float y)
{
    qrt95::PlanPoint best = pts.front();
    for (const qrt95::PlanPoint& p : pts)
        if (dist(p, x, y) < dist(best, x, y))
            best = p;
    return best;
}

// Direction of e1 → e2 in degrees, 0 to under 360.
double angleOf(qrt95::PlanPoint e1, qrt95::PlanPoint e2)
{
    // The x difference goes first here, the reverse of std::atan2. Callers turn the result back to
    // radians with the same kDegree, so the two must stay in step.
    double a = geom::vecAtn2(double(e2.x) - e1.x, double(e2.y) - e1.y) / kDegree;
    if (a < 0)
        a += 360;
    return a;
}

} // namespace

int16_t BemHaba_Round(double width)
{
    if (!std::isfinite(width))
        return 0;
    const double r = std::round(width);
    // Tested before the cast, since a double outside the int16_t range has no defined conversion:
    // 32767.4 is kept as 32767, 32767.5 rounds to 32768 and gives 0.
    if (r > 32767 || r < -32768)
        return 0;
    return int16_t(r);
}

QString ClmKanHari_Entry(const QString& calcText, const QString& calcMaeText)
{
    return qrt95::Entry_Number(calcText) == 0 && qrt95::Entry_Number(calcMaeText) != 0 ? calcMaeText : calcText;
}

bool ClmKanHari_WidthRefused(double width) { return width > 0 && width < 100; }

std::optional<qrt95::PlanPoint> ClmKanHari_ColumnPoint(const BeamColumns& c, float x, float y)
{
    // A column of three edges or more offers only corners and edge middles less than 100 mm away in
    // x and in y: one whose edges all lie farther off is passed over (edge count 0).
    vb::Array1<int16_t> edges = c.EdgeCount;
    const BeamColumnBoxes& boxes = c.boxes();
    // Columns the cell search does not return stay 0, as do returned ones whose own box proves
    // clear.
    std::vector<int8_t> near(size_t(std::max<int>(c.count, 0)), 0);
    for (int i : boxes.cells.near(x, y, kNearestWindow + 1))
        if (i <= c.count && !boxes.of(i).clear(x, y, kNearestWindow + 1))
            near[size_t(i - 1)] = 1;
    for (int i = 1; i <= c.count; ++i)
        if (edges(i) >= 3 && !near[size_t(i - 1)])
            edges(i) = 0;
    return Column_Point_Snap(x, y, c.count, edges, c.RefX, c.RefY, c.X1, c.Y1, c.X2, c.Y2);
}

std::vector<qrt95::PlanPoint> ClmOutline_Cross(const BeamColumns& c, bool wallColumnsOn, const LineArc& s)
{
    std::vector<qrt95::PlanPoint> pts;
    auto add = [&pts](double x, double y) {
        // A corner shared by two edges can be crossed twice; the first point is kept. 1500.2 and
        // 1500.9 count as one, 1500.2 and 1501.3 as two.
        for (const qrt95::PlanPoint& p : pts)
            if (std::trunc(double(p.x) - x) == 0 && std::trunc(double(p.y) - y) == 0)
                return;
        pts.push_back(qrt95::PlanPoint{float(x), float(y)});
    };
    const BeamNearBox sBox = BeamNearBox::of(LineArc{s.x1, s.y1, 0, s.x2, s.y2});
    // Doubled because a crossing may lie one reach outside each of the two boxes. At scale 100
    // BeamBox_OnReach is 1.2, BeamBox_CrossReach 3.2 and apart 6.4.
    const double apart = 2 * BeamBox_CrossReach(planTolerance().scale);
    const BeamColumnBoxes& boxes = c.boxes();
    // The list belongs to cells and lasts until its next search, so the loop body must not search
    // them again.
    for (int i : boxes.cells.near(sBox, apart)) {
        // Numbers ascend, so those after this one are beyond c.count too.
        if (i > c.count)
            break;
        if (boxes.of(i).clear(sBox, apart) || !BeamColumn_TakesPart(c.Name(i), wallColumnsOn))
            continue;
        for (int k = 1; k <= c.EdgeCount(i); ++k) {
            BeamNearBox edge;
            edge.add(c.X1(i, k), c.Y1(i, k));
            edge.add(c.X2(i, k), c.Y2(i, k));
            if (edge.clear(sBox, apart))   // as the column's box: no crossing so far apart
                continue;
            int16_t n = 0;
            double px = 0, py = 0, qx = 0, qy = 0;
            const auto crossings = Element_Intersect_D(1, LineArc{s.x1, s.y1, 0, s.x2, s.y2},
                                                       LineArc{c.X1(i, k), c.Y1(i, k), 0, c.X2(i, k), c.Y2(i, k)});
            n = crossings.count;
            px = crossings.first.x;
            py = crossings.first.y;
            qx = crossings.second.x;
            qy = crossings.second.y;
            if (n >= 1)
                add(px, py);
            if (n >= 2)
                add(qx, qy);
        }
    }
    return pts;
}

std::array<LineArc, 2> ClmKanHari_CentreMarks(qrt95::PlanPoint e1, qrt95::PlanPoint e2)
{
    // A quarter turn on from the line's direction: for (0, 0) to (6000, 0) the offset is (0, 200),
    // so the marks lie at y 200 and y -200.
    const double r = (angleOf(e1, e2) + 90) * kDegree;
    const float dx = float(200 * std::cos(r)), dy = float(200 * std::sin(r));
    const LineArc l{e1.x, e1.y, 0, e2.x, e2.y};
    return {moved(l, dx, dy), moved(l, -dx, -dy)};
}

bool ClmKanHari_NearLine(qrt95::PlanPoint e1, qrt95::PlanPoint e2, qrt95::PlanPoint p)
{
    float fx = 0, fy = 0;
    if (const auto foot = Point_FootOnElement(p, LineArc{e1.x, e1.y, 0, e2.x, e2.y})) {
        fx = foot->x;
        fy = foot->y;
    }
    return std::hypot(double(p.x) - fx, double(p.y) - fy) <= 100;
}

LineArc ClmKanHari_CenterTrim(const BeamColumns& columns, bool wallColumnsOn, const LineArc& line)
{
    const std::vector<qrt95::PlanPoint> pts = ClmOutline_Cross(columns, wallColumnsOn, Line_Lengthened(line, 10000));
    // nearestTo needs at least one point; without a crossing the line comes back at its old
    // length, not the lengthened one.
    if (pts.empty())
        return line;
    const qrt95::PlanPoint s = nearestTo(pts, line.x1, line.y1);
    const qrt95::PlanPoint e = nearestTo(pts, line.x2, line.y2);
    return LineArc{s.x, s.y, 0, e.x, e.y};
}

LineArc ClmKanHari_SideTrim(const BeamColumns& columns, bool wallColumnsOn, const LineArc& line)
{
    const double mx = (double(line.x1) + line.x2) / 2, my = (double(line.y1) + line.y2) / 2;
    const double ux = double(line.x2) - line.x1, uy = double(line.y2) - line.y1;
    std::optional<qrt95::PlanPoint> toStart, toEnd;
    double dStart = 0, dEnd = 0;
    for (const qrt95::PlanPoint& p : ClmOutline_Cross(columns, wallColumnsOn, Line_Lengthened(line, 1000))) {
        if (!(dist(p, line.x1, line.y1) < 1000 || dist(p, line.x2, line.y2) < 1000))
            continue;
        // Along the line from its middle: negative towards the start, positive towards the end.
        const double t = (double(p.x) - mx) * ux + (double(p.y) - my) * uy;
        const double d = std::hypot(double(p.x) - mx, double(p.y) - my);
        // The crossing nearest the middle wins on each side. For (0, 0) to (6000, 0) with
        // crossings at x -250, 250, 5750 and 6250, the distances from 3000 are 3250, 2750, 2750
        // and 3250, so the line becomes 250 to 5750.
        if (t < 0 && (!toStart || d < dStart)) {
            toStart = p;
            dStart = d;
        } else if (t > 0 && (!toEnd || d < dEnd)) {
            toEnd = p;
            dEnd = d;
        }
    }
    LineArc r = line;
    if (toStart) {
        r.x1 = toStart->x;
        r.y1 = toStart->y;
    }
    if (toEnd) {
        r.x2 = toEnd->x;
        r.y2 = toEnd->y;
    }
    return r;
}

std::optional<ProvisionalMember> ClmKanHari_Make(const BeamColumns& columns, bool wallColumnsOn, qrt95::PlanPoint e1, qrt95::PlanPoint e2,
                                              qrt95::PlanPoint side, bool centred, double width)
{
    // A width of 300.6 is kept as 301, and h is then 150.5, not 150.3.
    const int16_t haba = BemHaba_Round(width);
    if (haba <= 0 || e1 == e2)
        return std::nullopt;
    // The faces stand at the width kept, so that they match it.
    const float h = float(haba) / 2;
    const LineArc L{e1.x, e1.y, 0, e2.x, e2.y};
    ProvisionalMember k;
    k.width = haba;
    k.squareFreeEnds = true;
    if (!centred) {
        k.side1 = extended(L, 1000);
        const auto offset = Side_Offset(side, L, h);
        if (!offset)
            return std::nullopt;
        const float vx = offset->x, vy = offset->y;
        // With width 200, the line at y 0 and the side point above, the offset is (0, 100): the
        // centre goes to y 100 and is trimmed, and the second move puts side2 at y 200. side2 thus
        // takes its ends from the trimmed centre, side1 from the untrimmed L.
        k.centre = ClmKanHari_CenterTrim(columns, wallColumnsOn, moved(L, vx, vy));
        k.side2 = extended(moved(k.centre, vx, vy), 1000);
        return k;
    }
    const double r = (angleOf(e1, e2) + 90) * kDegree;
    const float dx = float(h * std::cos(r)), dy = float(h * std::sin(r));
    k.centre = L;
    // Trimmed first, so the extension starts from the cut ends; the centre keeps the column points
    // as its ends.
    k.side1 = extended(ClmKanHari_SideTrim(columns, wallColumnsOn, moved(L, dx, dy)), 1000);
    k.side2 = extended(ClmKanHari_SideTrim(columns, wallColumnsOn, moved(L, -dx, -dy)), 1000);
    return k;
}

} // namespace plan
