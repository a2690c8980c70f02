/*
 * Finds the corner groups of a wall column: where its parts meet, where a part has a free edge,
 * and where a wall runs into it. deriveCorners works on the card's coordinates and collects the
 * groups, and the wall faces met on the way, in a CornerDerivation without touching the figure.
 * The part groups must have their positions before the walls are tried, because a wall group is
 * dropped when it lies near one of them. storeCorners then writes the result into the figure and
 * turns card positions back into plan positions with cardOffset.
 */
#include "lists/column/clm_wall_corners.h"

#include "shared/model/geom/geom_arc.h"
#include "shared/model/geom/geom_intersect.h"
#include "shared/model/geom/geom_length.h"
#include "shared/model/geom/geom_point.h"
#include "shared/model/geom/geom_polygon.h"

#include <cmath>

namespace clm {

namespace {

// Upper limits, not expected counts: points, parts or group members beyond them are left out
// silently.
constexpr int kPointMax = 64;
constexpr int kPolysPerPoint = 10;
constexpr int kGroupPointMax = 32;

bool samePoint(float ax, float ay, float bx, float by)
{
    return std::fabs(ax - bx) < 1 && std::fabs(ay - by) < 1;
}

// The distance is taken on each axis by itself, so a point 190 away in both x and y is still near.
bool nearPoint(float ax, float ay, float bx, float by)
{
    return std::fabs(ax - bx) < 200 && std::fabs(ay - by) < 200;
}

bool onStraight(float px, float py, const qrt95::LineArc& e)
{
    return qrt95::Point_OnElement_Check({px, py}, qrt95::LineArc{e.x1, e.y1, 0, e.x2, e.y2});
}

// polys holds the numbers of the parts that have an edge through the point, in segment order.
// key() uses the first two only, so a point on parts 1, 2 and 3 joins the group of parts 1 and 2;
// a missing number reads as 0.
struct ListedPoint {
    qrt95::PlanPoint at;
    QVector<int> polys;
    bool junction() const { return polys.size() >= 2; }
    QPair<int, int> key() const { return {polys.value(0), polys.value(1)}; }
};

void addGroup(CornerDerivation& d, const QVector<qrt95::PlanPoint>& pts, bool wall = false)
{
    if (d.groups.size() >= kFigCornerMax)
        return;
    CornerGroupFound g;
    g.points = pts;
    g.fromWall = wall;
    d.groups.append(g);
}

// Lists the corner points, notes which parts touch each, then forms groups from the shared points
// and the free edges.
void partGroups(const ClmFig& m, CornerDerivation& d)
{
    QVector<ListedPoint> pts;
    for (int e = 1; e <= m.EdgeSu && pts.size() < kPointMax; ++e)
        pts.append(ListedPoint{{m.X1(1, e), m.Y1(1, e)}, {}});
    for (int s = 1; s <= m.SegSu; ++s) {
        const int q = m.PartNo(s, 1);
        for (int e = 1; e <= m.PartEdgeSu(q); ++e) {
            const float x = m.PX1(q, e), y = m.PY1(q, e);
            bool known = false;
            for (const ListedPoint& p : pts)
                known = known || samePoint(p.at.x, p.at.y, x, y);
            if (!known && pts.size() < kPointMax)
                pts.append(ListedPoint{{x, y}, {}});
        }
    }
    // Any position along an edge counts, not just its ends. Where the end of part 2 butts against
    // the long side of part 1, both end corners of part 2 get the parts 1 and 2 and fall into one
    // group.
    for (ListedPoint& p : pts) {
        for (int s = 1; s <= m.SegSu; ++s) {
            const int q = m.PartNo(s, 1);
            for (int e = 1; e <= m.PartEdgeSu(q); ++e) {
                if (onStraight(p.at.x, p.at.y, m.partEdge(q, e)) && !p.polys.contains(q) && p.polys.size() < kPolysPerPoint)
                    p.polys.append(q);
            }
        }
    }
    // junction groups
    QVector<QPair<int, int>> keys;
    for (const ListedPoint& p : pts) {
        if (!p.junction())
            continue;
        // keys runs parallel to d.groups, so the index found in one serves for the other. The
        // limit is checked before addGroup for this reason: a group refused there would still get
        // a key and shift the later ones.
        const int k = keys.indexOf(p.key());
        if (k >= 0) {
            if (d.groups[k].points.size() < kGroupPointMax)
                d.groups[k].points.append(p.at);
            continue;
        }
        // A meeting of another pair of parts within 200 of a grouped point gets no group of its
        // own, which keeps two groups from standing on the same spot.
        bool near = false;
        for (const CornerGroupFound& g : d.groups)
            for (const auto& gp : g.points)
                near = near || nearPoint(gp.x, gp.y, p.at.x, p.at.y);
        if (near || d.groups.size() >= kFigCornerMax)
            continue;
        addGroup(d, {p.at});
        keys.append(p.key());
    }
    // free edges
    auto freeListed = [&](float x, float y) {
        for (const ListedPoint& p : pts)
            if (!p.junction() && samePoint(p.at.x, p.at.y, x, y))
                return true;
        return false;
    };
    for (int s = 1; s <= m.SegSu; ++s) {
        const int q = m.PartNo(s, 1);
        for (int e = 1; e <= m.PartEdgeSu(q); ++e) {
            const qrt95::LineArc edge = m.partEdge(q, e);
            if (!freeListed(edge.x1, edge.y1) || !freeListed(edge.x2, edge.y2))
                continue;
            // An edge with free ends can still have another part joined along it; such an edge is
            // not free and gives no group. A free edge contributes both its ends, and position()
            // later puts the group at its middle.
            bool crossed = false;
            for (const ListedPoint& p : pts)
                crossed = crossed || (p.junction() && onStraight(p.at.x, p.at.y, edge));
            if (!crossed)
                addGroup(d, {{edge.x1, edge.y1}, {edge.x2, edge.y2}});
        }
    }
    // a single part: its short sides, or its centre when square
    if (m.SegSu == 1) {
        // With one part nothing is shared, so the pass above made a group of each side; these are
        // replaced. A part with fewer than four edges ends up with no group.
        d.groups.clear();
        const int q = m.PartNo(1, 1);
        if (m.PartEdgeSu(q) < 4)
            return;
        float len1 = 0, len2 = 0;
        QString t;
        const qrt95::LineArc L1 = m.partEdge(q, 1), L2 = m.partEdge(q, 2), L3 = m.partEdge(q, 3),
                             L4 = m.partEdge(q, 4);
        const auto len = qrt95::Element_Length(L1);
        len1 = len.metres;
        t = len.text;
        const auto len3 = qrt95::Element_Length(L2);
        len2 = len3.metres;
        t = len3.text;
        // Sides of 0.80 and 0.75 count as square and get one group; 0.80 and 0.60 do not, and the
        // shorter pair gets two. The centre is the middle of the diagonal: (0, 0) and (800, 800)
        // give (400, 400).
        if (std::fabs(len1 - len2) < 0.1f) {
            addGroup(d, {{(L1.x1 + L2.x2) / 2, (L1.y1 + L2.y2) / 2}});
        } else if (len1 < len2) {
            addGroup(d, {{L1.x1, L1.y1}, {L1.x2, L1.y2}});
            addGroup(d, {{L3.x1, L3.y1}, {L3.x2, L3.y2}});
        } else {
            addGroup(d, {{L2.x1, L2.y1}, {L2.x2, L2.y2}});
            addGroup(d, {{L4.x1, L4.y1}, {L4.x2, L4.y2}});
        }
    }
}

// Takes the middle of the points' extent, not their mean, so x values of 0, 0 and 600 give 300.
// The group needs at least one point.
void position(CornerGroupFound& g)
{
    float xmin = 1000000, xmax = -1000000, ymin = 1000000, ymax = -1000000;
    for (const auto& p : g.points) {
        xmin = std::min(xmin, p.x);
        xmax = std::max(xmax, p.x);
        ymin = std::min(ymin, p.y);
        ymax = std::max(ymax, p.y);
    }
    g.sheetX = (xmin + xmax) / 2;
    g.sheetY = (ymin + ymax) / 2;
}

qrt95::LineArc shifted(qrt95::LineArc e, float dx, float dy)
{
    e.x1 += dx;
    e.y1 += dy;
    // Only a straight element has a second point to move. For an arc x2 and y2 are not a position
    // and stay as they are.
    if (e.R == 0) {
        e.x2 += dx;
        e.y2 += dy;
    }
    return e;
}

// A group at the middle of the lengthened centre line's two crossings with the outline.
void wallGroup(const ClmFig& m, CornerDerivation& d, float ax, float ay, float bx, float by)
{
    QVector<qrt95::PlanPointD> hits;
    for (int e = 1; e <= m.EdgeSu; ++e) {
        int16_t count = 0;
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        const auto crossings2 = qrt95::Element_Intersect_D(
            1, qrt95::LineArc{ax, ay, 0, bx, by}, qrt95::LineArc{m.X1(1, e), m.Y1(1, e), 0, m.X2(1, e), m.Y2(1, e)});
        count = crossings2.count;
        x1 = crossings2.first.x;
        y1 = crossings2.first.y;
        x2 = crossings2.second.x;
        y2 = crossings2.second.y;
        if (count >= 1 && x1 != 0 && y1 != 0)
            hits.append({x1, y1});
        if (count >= 2 && x2 != 0 && y2 != 0)
            hits.append({x2, y2});
    }
    // Anything but two crossings gives no clear passage through the column, and no group is made.
    if (hits.size() != 2)
        return;
    const float mx = float((hits[0].x + hits[1].x) / 2), my = float((hits[0].y + hits[1].y) / 2);
    // Also keeps a wall from adding the same group twice when its end touches two edges of the
    // outline.
    for (const CornerGroupFound& g : d.groups)
        if (nearPoint(g.sheetX, g.sheetY, mx, my))
            return;
    // In a recessed outline the middle between two crossings can fall into the recess, outside the
    // column; such a point is refused.
    const bool inside = qrt95::Point_InPolygon({mx, my}, 1, m.EdgeSu, m.X1, m.Y1, m.R, m.X2, m.Y2);
    if (inside != 1 || d.groups.size() >= kFigCornerMax)
        return;
    CornerGroupFound g;
    g.points = {{mx, my}};
    g.fromWall = true;
    g.sheetX = mx;
    g.sheetY = my;
    d.groups.append(g);
}

void wallGroups(const ClmFig& m, const QVector<FigWall>& walls, CornerDerivation& d)
{
    // The walls come in plan coordinates and are moved onto the card, where the outline is.
    float dx = 0, dy = 0;
    cardOffset(m, dx, dy);
    for (int k = 1; k <= m.EdgeSu; ++k) {
        const qrt95::LineArc edge = m.edge(k);
        for (const FigWall& w : walls) {
            if (w.WallAtu <= 10)
                continue;
            const qrt95::LineArc cen = shifted(w.WallCen, dx, dy);
            const qrt95::LineArc f1 = shifted(w.WallFace1, dx, dy), f2 = shifted(w.WallFace2, dx, dy);
            float sx = 0, sy = 0, ex = 0, ey = 0, mx = 0, my = 0;
            const qrt95::PlanEnds ends = qrt95::ArcEnds_FromCentre(cen);
            sx = ends.start.x;
            sy = ends.start.y;
            ex = ends.end.x;
            ey = ends.end.y;
            const auto mid = qrt95::Element_MidPoint(cen);
            mx = mid.x;
            my = mid.y;
            if (onStraight(sx, sy, edge)) {
                // Both faces are noted for each edge the wall end touches, even if no group
                // follows; the flag tells the wall's start (true) from its end (false).
                d.faces.append({f1, true});
                d.faces.append({f2, true});
                if (cen.R == 0) {
                    float vx = 0, vy = 0;
                    // The touching end is pushed 350 further into the column so that the line can
                    // reach the far side. For a wall starting at x = 0 and running right, the line
                    // begins at -350; a column 200 thick is crossed at 0 and -200, and the group
                    // stands at -100.
                    const auto v = qrt95::Unit_Vector({mx, my}, {sx, sy}, 350);
                    vx = v.x;
                    vy = v.y;
                    wallGroup(m, d, sx + vx, sy + vy, ex, ey);
                }
            }
            if (onStraight(ex, ey, edge)) {
                d.faces.append({f1, false});
                d.faces.append({f2, false});
                if (cen.R == 0) {
                    float vx = 0, vy = 0;
                    const auto v2 = qrt95::Unit_Vector({mx, my}, {ex, ey}, 350);
                    vx = v2.x;
                    vy = v2.y;
                    wallGroup(m, d, sx, sy, ex + vx, ey + vy);
                }
            }
        }
    }
}

} // namespace

// What to add to a plan position to get the card position: a card centre of 6500, a plan centre of
// 1500 and an offset of 200 give 5200.
void cardOffset(const ClmFig& m, float& dx, float& dy)
{
    dx = m.CardCenX - m.ClmPlanX + m.CardOfsX;
    dy = m.CardCenY - m.ClmPlanY + m.CardOfsY;
}

CornerDerivation deriveCorners(const ClmFig& m, const QVector<FigWall>& walls)
{
    CornerDerivation d;
    partGroups(m, d);
    for (CornerGroupFound& g : d.groups)
        position(g);
    wallGroups(m, walls, d);
    return d;
}

void storeCorners(ClmFig& m, const CornerDerivation& d, bool setWallPlan)
{
    float dx = 0, dy = 0;
    cardOffset(m, dx, dy);
    // Entries that already exist keep their other values, and surplus ones are dropped.
    m.corners.resize(d.groups.size());
    for (int g = 0; g < d.groups.size(); ++g) {
        WcCorner& c = m.corners[g];
        c.SheetX = d.groups[g].sheetX;
        c.SheetY = d.groups[g].sheetY;
        // Without setWallPlan a group from a wall keeps the plan position its entry had before;
        // only its sheet position is renewed.
        if (!d.groups[g].fromWall || setWallPlan) {
            c.CornerX = c.SheetX - dx;
            c.CornerY = c.SheetY - dy;
        }
    }
}

} // namespace clm
