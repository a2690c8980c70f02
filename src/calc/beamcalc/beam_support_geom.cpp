/*
 * Answers plan questions about a beam's ends: how far a support column reaches past the end,
 * whether a wall lies just beyond it, and how long the beam's line runs within a column. The
 * searches lengthen the beam's line and test it, or a point on it, against outlines. Plan
 * coordinates are in mm and the lengths returned in metres, rounded to a unit of 0.01. Columns and
 * walls are numbered from 1, and 0 means none found.
 */
#include "calc/beamcalc/beam_support_geom.h"

#include "shared/model/jobfiles/zeroed_values.h"
#include "shared/model/elements/wall_name.h"

#include "platform/core/vb_runtime.h"
#include "shared/model/formula/rounding.h"
#include "shared/model/geom/geom_arc.h"
#include "shared/model/geom/geom_intersect.h"
#include "shared/model/geom/geom_point.h"
#include "shared/model/geom/geom_polygon.h"
#include "shared/model/formula/number_reading.h"

#include <array>
#include <cmath>

using namespace qrt95;

namespace calc {

namespace {

constexpr float kProbeReach = 10000;   // mm beyond the middle of the beam
constexpr float kOnAbove = 250;        // a composite column this near goes on above the beam
constexpr float kWallProbe = 50;       // mm beyond the beam's end

float rounded(float v)
{
    Round_ToUnit(0.01f, v);
    return v;
}

// Folds by one turn only, which is enough from -360 up to just below 720: -10 gives 350 and 370
// gives 10.
double fold360(double a)
{
    if (a < 0)
        a += 360;
    if (a >= 360)
        a -= 360;
    return a;
}

// The far-face distance from the beam end p into column n along the probe.
float farFace(const LineArc& core, PlanPoint p, PlanPoint mid, bool atStart, const ColumnRec& column)
{
    LineArc probe;
    if (core.R > 0) {
        // On an arc x2 is the start angle and y2 the signed sweep, so theta is the middle of the
        // beam and g its direction. A is the angle that kProbeReach spans on the radius: R = 20000
        // gives about 28.6 degrees.
        const double g = core.y2 >= 0 ? 1 : -1;
        const double theta = fold360(core.x2 + core.y2 / 2);
        const double A = kProbeReach / (2 * core.R * 3.1415927) * 360;
        probe = {core.x1, core.y1, core.R, float(theta), float(atStart ? theta - g * A : theta + g * A)};
    } else {
        // Starts from the middle, so the probe passes through p and on: a beam 6000 long gets a
        // probe of 13000, 3000 to its end and 10000 past it.
        const auto f = Point_AtDist(mid, p, Dist(p, mid) + kProbeReach);
        if (!f)
            return 0;
        probe = {mid.x, mid.y, 0, f->x, f->y};
    }
    std::array<PlanPointD, 2> hits;
    int found = 0;
    for (const LineArc& e : column.Edges) {
        const Crossings c = Element_Intersect_D(1, e, probe);
        for (int k = 0; k < c.count && found < 2; ++k)
            hits[size_t(found++)] = k == 0 ? c.first : c.second;
        if (found == 2)
            break;
    }
    // A probe that does not cross the outline twice has no far face.
    if (found < 2)
        return 0;
    // The two crossings may come in either order, so the greater distance is the far face: 150 and
    // 750 mm give 0.75.
    const float d1 = Dist(p, PlanPoint{float(hits[0].x), float(hits[0].y)});
    const float d2 = Dist(p, PlanPoint{float(hits[1].x), float(hits[1].y)});
    return rounded(std::max(d1, d2) / 1000);
}

float topColumnEnd(const LineArc& core, const QString& supp, PlanPoint p, PlanPoint mid, bool atStart,
                   const std::vector<FloorColumn>& columns, const std::vector<ColumnRec>& togo)
{
    const int n = BeamSupport_Column(supp);
    if (n < 1 || n > int(columns.size()))
        return 0;
    const ColumnRec& c = columns[size_t(n - 1)].rec;
    // A column that goes on above at nearly the same place leaves no top end to measure. Both
    // offsets must be under the limit: 249 and 100 match, 250 and 0 do not.
    for (const ColumnRec& t : togo)
        if (std::abs(t.X - c.X) < kOnAbove && std::abs(t.Y - c.Y) < kOnAbove)
            return 0;
    return farFace(core, p, mid, atStart, c);
}

bool wallBeyond(const LineArc& core, bool atEnd, const std::vector<WallRec>& walls, int wallFloor)
{
    if (walls.empty())
        return false;
    const PlanPoint m = Element_MidPoint(core);
    const PlanEnds se = ArcEnds_FromCentre(core);
    const PlanPoint toward = atEnd ? se.end : se.start;
    // The point lies on the straight line from the beam's middle through its end, for an arc too,
    // so just past the end and not on the arc carried on.
    const auto p = Point_AtDist(m, toward, Dist(toward, m) + kWallProbe);
    return p && WallBelow_AtPoint_Find(*p, walls, wallFloor) > 0;
}

} // namespace

// Reads the column number from a support code that starts with C, from up to 4 characters after
// the first star: C1*12 gives 12. A code of another form gives 0, which callers take as no column.
int BeamSupport_Column(const QString& supportCode)
{
    if (!supportCode.startsWith(QLatin1Char('C')))
        return 0;
    const int star = supportCode.indexOf(QLatin1Char('*'));
    if (star < 0)
        return 0;
    return int(qrt95::CalcField_Entered(supportCode.mid(star + 1, 4)).orOverflow());
}

TopColumnLengths BeamEnd_TopColumn_Len(const LineArc& core, const QString& supp1, const QString& supp2,
                                       const QString& code1, const QString& code2,
                                       const std::vector<FloorColumn>& columns, const std::vector<ColumnRec>& togo)
{
    TopColumnLengths r;
    const PlanEnds se = ArcEnds_FromCentre(core);
    // The middle of an arc is the end of the same arc with half its sweep: a sweep of 60 degrees
    // is cut to 30.
    const PlanPoint mid = core.R > 0 ? ArcEnds_FromCentre({core.x1, core.y1, core.R, core.x2, core.y2 / 2}).end
                                     : PlanPoint{(se.start.x + se.end.x) / 2, (se.start.y + se.end.y) / 2};
    const QString A = QStringLiteral("A");
    // An end with another code is not searched and keeps the initial value of its length.
    if (code1 == A)
        r.start = topColumnEnd(core, supp1, se.start, mid, true, columns, togo);
    if (code2 == A)
        r.end = topColumnEnd(core, supp2, se.end, mid, false, columns, togo);
    return r;
}

// Gives the first wall in list order that holds the point and has no reduced height. A reduced
// wall is passed over and the search goes on, so a later wall at the same point can still be
// found.
int WallBelow_AtPoint_Find(PlanPoint p, const std::vector<WallRec>& walls, int wallFloor)
{
    // The height of a wall whose name gives one, as the wall calculation reads it: only a wall
    // that holds the point is asked.
    const auto reducedHeight = [](const WallRec& w) {
        return qrt95::WallName_HasHeightMark(w.WallZokusei) && qrt95::WallName_Height(w.WallZokusei) > 0;
    };
    for (size_t i = 0; i < walls.size(); ++i) {
        const WallRec& w = walls[i];
        if (wallFloor > 0)   // (its lines are read)
            ZeroedReadings_PlanTaken(wallFloor, ZeroedPlan::Walls, w.WallZokusei, w.unread);
        // The four edges make one closed loop: along L1, across to the end of L2, back along L2
        // and across to the start of L1. L2 has to be turned round, or the outline would cross
        // itself.
        std::array<LineArc, 4> edges;
        const bool arc = w.L1.R > 0;
        const PlanEnds a = arc ? ArcEnds_FromCentre(w.L1) : PlanEnds{{w.L1.x1, w.L1.y1}, {w.L1.x2, w.L1.y2}};
        const PlanEnds b = arc ? ArcEnds_FromCentre(w.L2) : PlanEnds{{w.L2.x1, w.L2.y1}, {w.L2.x2, w.L2.y2}};
        edges[0] = w.L1;
        edges[1] = {a.end.x, a.end.y, 0, b.end.x, b.end.y};
        if (arc) {
            // The reversed arc starts where L2 ends and sweeps the other way: start 300 and sweep
            // 90 give 390, folded to 30, with sweep -90.
            double start = w.L2.x2 + w.L2.y2;
            if (start > 360)
                start -= 360;
            edges[2] = {w.L2.x1, w.L2.y1, w.L2.R, float(start), -w.L2.y2};
        } else {
            edges[2] = {w.L2.x2, w.L2.y2, 0, w.L2.x1, w.L2.y1};
        }
        edges[3] = {b.start.x, b.start.y, 0, a.start.x, a.start.y};
        const OutlineRow row(edges);
        if (Point_InPolygon(p, 1, row.n, row.X1, row.Y1, row.R, row.X2, row.Y2) && !reducedHeight(w))
            return int(i) + 1;
    }
    return 0;
}

bool WallBelow_AtStart_Chk(const LineArc& core, const std::vector<WallRec>& walls, int wallFloor)
{
    return wallBeyond(core, false, walls, wallFloor);
}

bool WallBelow_AtEnd_Chk(const LineArc& core, const std::vector<WallRec>& walls, int wallFloor)
{
    return wallBeyond(core, true, walls, wallFloor);
}

// Gives the first column with an edge on which the point lies. The edges are taken as straight,
// with radius 0.
int Elem_AtPoint_Find(PlanPoint p, const ColumnPlan& columns)
{
    for (int c = 1; c <= columns.Count; ++c)
        for (int e = 1; e <= columns.edges(c); ++e) {
            const LineArc edge{columns.Outlines.X1(c, e), columns.Outlines.Y1(c, e), 0, columns.Outlines.X2(c, e),
                               columns.Outlines.Y2(c, e)};
            if (Point_OnElement_Check(PlanPointD{p.x, p.y}, edge))
                return c;
        }
    return 0;
}

float Line_CrossSpan_Len(const LineArc& core, int column, const ColumnPlan& columns)
{
    if (!columns.valid(column))
        return 0;
    const PlanEnds se = ArcEnds_FromCentre(core);
    // An arc beam is measured along its chord. The line is lengthened because a beam may stop at
    // or inside the column, where its own line would not cross both faces.
    const LineArc line = Line_Lengthened({se.start.x, se.start.y, 0, se.end.x, se.end.y}, 3000);
    std::array<PlanPointD, 2> hits;
    int found = 0;
    for (int e = 1; e <= columns.edges(column) && found < 2; ++e) {
        const LineArc edge{columns.Outlines.X1(column, e), columns.Outlines.Y1(column, e), 0,
                           columns.Outlines.X2(column, e), columns.Outlines.Y2(column, e)};
        const Crossings c = Element_Intersect_D(1, line, edge);
        for (int k = 0; k < c.count && found < 2; ++k) {
            const PlanPointD q = k == 0 ? c.first : c.second;
            // Without this a line through a corner would meet both edges at one point, fill both
            // places with it and give a length of 0.
            if (found == 1 && std::abs(q.x - hits[0].x) < 0.5 && std::abs(q.y - hits[0].y) < 0.5)
                continue;   // a corner shared by two edges
            hits[size_t(found++)] = q;
        }
    }
    if (found < 2)
        return 0;
    // The distance between the two crossings, so faces met 600 mm apart give 0.6.
    return rounded(Dist(PlanPoint{float(hits[0].x), float(hits[0].y)}, PlanPoint{float(hits[1].x), float(hits[1].y)}) /
                   1000);
}

} // namespace calc
