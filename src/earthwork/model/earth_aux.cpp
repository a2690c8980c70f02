/*
 * Finds and deletes auxiliary points and lines under a pick and computes parallel lines, with no
 * canvas involved. Snap, line search and deletion test points with the same box and lines with the
 * same pick check, so one tolerance governs them alike. Deletion alone changes the state; the
 * parallel lines are only returned, and storing them is up to the caller.
 */
#include "earthwork/model/earth_aux.h"

#include "shared/model/geom/geom_arc.h"
#include "shared/model/geom/geom_intersect.h"
#include "shared/model/geom/geom_point.h"
#include "shared/model/regions/earth_geom.h"

#include <cmath>

namespace qrt95 {

namespace {

// The reach is a box, not a circle, and a point exactly at the reach is outside. A larger zoom
// makes the reach smaller.
bool withinReach(PlanPoint a, PlanPoint b, const PlanTolerance& t)
{
    const double reach = double(t.scale) / geom::pickZoom(t);
    return std::abs(double(a.x) - b.x) < reach && std::abs(double(a.y) - b.y) < reach;
}

} // namespace

std::optional<PlanPoint> Earth_HojoKoten_Snap(const EarthworkState& s, PlanPoint pick, const PlanTolerance& t)
{
    for (const PlanPoint& p : s.HojoTen)
        if (withinReach(p, pick, t))
            return p;
    const LineArc* first = nullptr;
    for (const LineArc& e : s.HojoSen) {
        if (!Element_Pick_Check(pick, e, t))
            continue;
        if (!first) {
            first = &e;
            continue;
        }
        // Later lines are compared with the first hit only: with A and B parallel and C across
        // them, B is passed over and A with C gives the crossing.
        if (Element_Parallel_Check(*first, e))
            continue;
        const Crossings c = Element_Intersect_D(1, *first, e);
        if (c.count == 0)
            return std::nullopt;
        const PlanPoint a{float(c.first.x), float(c.first.y)};
        if (c.count == 1)
            return a;
        const PlanPoint b{float(c.second.x), float(c.second.y)};
        return Dist(pick, a) < Dist(pick, b) ? a : b;
    }
    return std::nullopt;
}

std::optional<LineArc> Earth_HojoSen_Find(const EarthworkState& s, PlanPoint pick, const PlanTolerance& t)
{
    for (const LineArc& e : s.HojoSen)
        if (Element_Pick_Check(pick, e, t))
            return e;
    return std::nullopt;
}

bool Earth_Line_Along(const std::vector<LineArc>& lines, const LineArc& edge)
{
    const PlanEnds ends = ArcEnds_FromCentre(edge);
    // R above 0 marks an arc, so arcs are matched with arcs and straight lines with straight ones.
    // Both ends must lie on the same line of the list.
    for (const LineArc& e : lines)
        if ((e.R > 0) == (edge.R > 0) && Element_Parallel_Check(edge, e) &&
            Point_OnElement_Check({ends.start.x, ends.start.y}, e) && Point_OnElement_Check({ends.end.x, ends.end.y}, e))
            return true;
    return false;
}

HeikoLines Earth_Heiko_Lines(const LineArc& base, PlanPoint side, const std::vector<float>& distances, float zuScale)
{
    HeikoLines r;
    if (base.R > 0) {
        const double d = std::hypot(double(side.x) - base.x1, double(side.y) - base.y1) - base.R;
        const int sign = d > 0 ? 1 : (d < 0 ? -1 : 0);
        float total = 0;
        for (float dist : distances) {
            total += std::abs(dist);
            const float radius = float(sign) * total + base.R;
            // Base radius 1000, side inside, distances 300 and 800: the first gives 700, the
            // second -100 and is left out. R 0 would read as a straight line.
            if (radius > 0)
                r.lines.push_back({base.x1, base.y1, radius, base.x2, base.y2});
        }
        return r;
    }
    const std::optional<PlanPoint> foot = Point_FootOnElement(side, base);
    if (!foot)
        return r;
    float total = 0;
    for (float dist : distances) {
        total += std::abs(dist);
        const std::optional<PlanPoint> p = Point_AtDist(*foot, side, total);
        if (!p)
            return {};
        // Each line is shifted from the base itself, not from the line before: distances 1000 and
        // 500 give shifts of 1000 and 1500.
        const PlanPoint step = *p - *foot;
        LineArc moved{base.x1 + step.x, base.y1 + step.y, 0, base.x2 + step.x, base.y2 + step.y};
        const PlanEnds across = Seg_ToSheetFrame(moved.x1, moved.y1, moved.x2, moved.y2, zuScale);
        // Both ends at the origin count as no result from the sheet frame; the shifted line then
        // keeps the base line's length.
        if (!(across.start == PlanPoint{} && across.end == PlanPoint{}))
            moved = {across.start.x, across.start.y, 0, across.end.x, across.end.y};
        r.lines.push_back(moved);
        r.snpo.push_back({foot->x, foot->y, 0, p->x, p->y});
    }
    return r;
}

HojoRemoved Earth_HojoTenSen_Delete(EarthworkState& s, PlanPoint& pick, const PlanTolerance& t)
{
    HojoRemoved r;
    std::vector<PlanPoint> keptPoints;
    for (const PlanPoint& p : s.HojoTen) {
        if (withinReach(p, pick, t)) {
            // The moved pick serves the points and lines that follow, so list order matters: with
            // reach 10 and pick 0, points at 5 then 12 both go, but 12 listed before 5 stays.
            pick = p;
            r.points.push_back(p);
        } else {
            keptPoints.push_back(p);
        }
    }
    std::vector<LineArc> keptLines;
    for (const LineArc& e : s.HojoSen) {
        if (Element_Pick_Check(pick, e, t))
            r.lines.push_back(e);
        else
            keptLines.push_back(e);
    }
    s.HojoTen = std::move(keptPoints);
    s.HojoSen = std::move(keptLines);
    return r;
}

} // namespace qrt95
