/*
 * Merges a clicked part and the free parts connected to it into one new column on the floor.
 * ClmParts_Compose drives three steps that share a TogoWork: TogoPart_Kouten fills the members and
 * crossings, TogoSen_Collect cuts the members' edges at those crossings and keeps the outer
 * pieces, and TogoCLM_Make chains the pieces and appends the column. Each step reads what the one
 * before left, so the order is fixed. The floor changes at both ends of the run: the members'
 * TogoFlag is set in the first step, and the column is added in the last.
 */
#include "plan/column/clm_compose.h"

#include "platform/core/vb_runtime.h"
#include "shared/model/geom/geom_intersect.h"
#include "shared/model/geom/geom_point.h"
#include "shared/model/formula/number_reading.h"

#include <cmath>

namespace plan {

namespace {

using qrt95::LineArc;

LineArc straight(const ClmEdge& e) { return LineArc{e.e.x1, e.e.y1, 0, e.e.x2, e.e.y2}; }

// The crossing of two straight segments (ends included), as the plan geometry finds it.
bool cross(const LineArc& a, const LineArc& b, double& x, double& y)
{
    int16_t found = 0;
    try {
        const auto cross2 = qrt95::Element_Intersect({0, 0}, 1, qrt95::LineArc{a.x1, a.y1, 0, a.x2, a.y2},
                                                     qrt95::LineArc{b.x1, b.y1, 0, b.x2, b.y2});
        found = cross2.count;
        x = cross2.at.x;
        // Both coordinates are written even when the count is 0, and a thrown vb::Error may leave
        // them untouched, so callers may read them only after a true result.
        y = cross2.at.y;
    } catch (const vb::Error&) {
        return false;
    }
    return found != 0;
}

bool onEdge(double x, double y, const LineArc& e) { return qrt95::geom::pointOnElement(x, y, e.x1, e.y1, 0, e.x2, e.y2); }

// True when any edge of part i meets any edge of a member. Segment ends count, so touching is
// enough to join.
bool touchesMembers(const ClmFloorData& floor, const std::vector<int>& members, int i)
{
    for (const ClmEdge& b : floor.part(i).Edges)
        for (int a : members) {
            if (a == i)
                continue;
            for (const ClmEdge& g : floor.part(a).Edges) {
                double x = 0, y = 0;
                if (cross(straight(b), straight(g), x, y))
                    return true;
            }
        }
    return false;
}

// Keeps the crossings distinct to the whole millimetre. The same point is reported several times,
// because TogoPart_Kouten visits each pair of members from both sides.
void addCrossing(TogoWork& work, double x, double y)
{
    for (const qrt95::PlanPointD& c : work.crossings)
        if (Clm_Coincide(c.x, c.y, x, y))
            return;
    if (int(work.crossings.size()) < kTogoMaxList)
        work.crossings.push_back({x, y});
}

// Direction of a vector in degrees, with negative angles moved up a full turn, so -90 becomes 270.
double degrees(double dx, double dy)
{
    double a = qrt95::geom::vecAtn2(dx, dy) / qrt95::kDegToRad;
    if (a < 0)
        a += 360;
    return a;
}

// Appends the pieces between consecutive sorted points that do not lie inside another member.
bool TogoSen_Split(const ClmFloorData& floor, TogoWork& work, const std::vector<qrt95::PlanPointD>& pts, int member)
{
    for (size_t k = 0; k + 1 < pts.size(); ++k) {
        const qrt95::PlanPointD& a = pts[k];
        const qrt95::PlanPointD& b = pts[k + 1];
        if (Clm_Coincide(a.x, a.y, b.x, b.y))
            continue;
        // A piece is dropped only when its quarter, middle and three-quarter points are all inside
        // another member. For a piece from x = 100 to x = 300 those are 150, 200 and 250.
        const double mx = (a.x + b.x) / 2, my = (a.y + b.y) / 2;
        const bool inside = TogoTen_InPart(floor, work, mx, my, member) &&
                            TogoTen_InPart(floor, work, (a.x + mx) / 2, (a.y + my) / 2, member) &&
                            TogoTen_InPart(floor, work, (mx + b.x) / 2, (my + b.y) / 2, member);
        if (inside)
            continue;
        // A full list ends in a refusal of the whole composition, not in an outline with a piece
        // left out.
        if (int(work.pieces.size()) >= kTogoMaxList)
            return false;
        work.pieces.push_back({float(a.x), float(a.y), float(b.x), float(b.y)});
    }
    return true;
}

// The piece is added before the test, so the 32nd passes and the 33rd fails. Split pieces already
// in the list count too.
bool addWhole(TogoWork& work, const LineArc& e)
{
    work.pieces.push_back({e.x1, e.y1, e.x2, e.y2});
    return int(work.pieces.size()) <= kTogoMaxCorners;
}

} // namespace

bool Clm_Coincide(double ax, double ay, double bx, double by)
{
    // The differences must both be below 1 in size: 100.0 and 100.9 coincide, 100.0 and 101.0 do
    // not. The relation does not chain: 0 matches 0.9 and 0.9 matches 1.8, but 0 does not match
    // 1.8.
    return std::trunc(ax - bx) == 0 && std::trunc(ay - by) == 0;
}

void TogoPart_Kouten(ClmFloorData& floor, int p, TogoWork& work)
{
    // Part numbers start at 1, hence the extra slot. Parts that already belong to a column are
    // marked from the start and can never join.
    const int n = floor.partSu();
    std::vector<bool> marked(size_t(n) + 1, false);
    for (int i = 1; i <= n; ++i)
        marked[size_t(i)] = floor.part(i).TogoFlag != 0;
    work.members = {p};
    marked[size_t(p)] = true;
    for (int i = 1; i <= n && int(work.members.size()) < kTogoMaxList;) {
        if (!marked[size_t(i)] && touchesMembers(floor, work.members, i)) {
            work.members.push_back(i);
            marked[size_t(i)] = true;
            // A new member may touch parts already passed over, so the scan starts again at part
            // 1. With part 3 clicked, part 2 touching 3 and part 1 touching only 2, the first pass
            // skips 1 and takes 2, and the restart then takes 1.
            i = 1;
            continue;
        }
        ++i;
    }
    // The flags are set before the outline is known to fit; ClmParts_Compose clears them again on
    // a refusal.
    for (int m : work.members)
        floor.part(m).TogoFlag = 1;

    for (int ki : work.members)
        for (const ClmEdge& ee : floor.part(ki).Edges)
            for (int kj : work.members) {
                if (kj == ki)
                    continue;
                for (const ClmEdge& ff : floor.part(kj).Edges) {
                    const LineArc e = straight(ee), f = straight(ff);
                    double x = 0, y = 0;
                    if (!cross(e, f, x, y))
                        continue;
                    // Only a crossing away from the ends of both edges is recorded. A meeting at
                    // an end of either edge adds no cutting point.
                    if (Clm_Coincide(x, y, e.x1, e.y1) || Clm_Coincide(x, y, e.x2, e.y2) ||
                        Clm_Coincide(x, y, f.x1, f.y1) || Clm_Coincide(x, y, f.x2, f.y2))
                        continue;
                    addCrossing(work, x, y);
                }
            }
}

bool TogoSen_OnEdgeChk(const ClmFloorData& floor, const TogoWork& work, float sx, float sy, float mx, float my,
                       float ex, float ey, int member)
{
    // Only the column's own parts: an edge along a neighbouring column is an outer edge.
    for (int i : work.members) {
        if (i == member)
            continue;
        for (const ClmEdge& g : floor.part(i).Edges) {
            const LineArc e = straight(g);
            // One single edge has to hold all three points; points spread over two edges of a
            // member do not count.
            if (onEdge(sx, sy, e) && onEdge(mx, my, e) && onEdge(ex, ey, e))
                return true;
        }
    }
    return false;
}

// Sends a horizontal line through the point and takes its first two crossings with each other
// member. The point is inside when they lie in different directions from it. For a square from x =
// 0 to x = 400, a point at 100 has one crossing on each side and is inside; a point at 500 has
// both on its left and is outside.
bool TogoTen_InPart(const ClmFloorData& floor, const TogoWork& work, double x, double y, int member)
{
    const LineArc ray{float(x - 100000), float(y), 0, float(x + 100000), float(y)};
    for (int t : work.members) {
        if (t == member)
            continue;
        int count = 0;
        qrt95::PlanPointD c1, c2;
        for (const ClmEdge& g : floor.part(t).Edges) {
            const LineArc e = straight(g);
            double cx = 0, cy = 0;
            if (!cross(ray, e, cx, cy))
                continue;
            // Two edges share a corner, so a line through it could be counted twice; hits at an
            // edge's end are left out.
            if (Clm_Coincide(cx, cy, e.x1, e.y1) || Clm_Coincide(cx, cy, e.x2, e.y2))
                continue;
            ++count;
            if (count == 1) {
                c1 = {cx, cy};
            } else {
                c2 = {cx, cy};
                break;
            }
        }
        if (count == 2 && degrees(c1.x - x, c1.y - y) != degrees(c2.x - x, c2.y - y))
            return true;
    }
    return false;
}

bool TogoSen_Collect(const ClmFloorData& floor, TogoWork& work)
{
    work.pieces.clear();
    if (work.crossings.empty()) {
        // The front member is the clicked part. With no crossing recorded, its own edges become
        // the pieces, uncut and in their stored order.
        for (const ClmEdge& g : floor.part(work.members.front()).Edges)
            if (!addWhole(work, straight(g)))
                return false;
        return true;
    }
    for (int m : work.members)
        for (const ClmEdge& g : floor.part(m).Edges) {
            const LineArc e = straight(g);
            std::vector<qrt95::PlanPointD> pts;
            std::vector<double> keys;
            for (const qrt95::PlanPointD& c : work.crossings)
                if (onEdge(c.x, c.y, e)) {
                    pts.push_back(c);
                    keys.push_back(std::hypot(c.x - e.x1, c.y - e.y1));
                }
            // The edge's two ends join the crossings, keyed by distance from its start. An edge
            // 500 long with crossings at 300 and 100 has keys 300, 100, 0, 500, which sort to 0,
            // 100, 300, 500 and give three candidate pieces.
            if (!pts.empty()) {
                pts.push_back({e.x1, e.y1});
                keys.push_back(0);
                pts.push_back({e.x2, e.y2});
                keys.push_back(std::hypot(double(e.x2) - e.x1, double(e.y2) - e.y1));
                // Exchange sort: equal keys keep their places.
                for (size_t i = 0; i + 1 < pts.size(); ++i)
                    for (size_t j = i + 1; j < pts.size(); ++j)
                        if (keys[j] < keys[i]) {
                            std::swap(keys[i], keys[j]);
                            std::swap(pts[i], pts[j]);
                        }
                if (!TogoSen_Split(floor, work, pts, m))
                    return false;
                continue;
            }
            // An edge without crossings is kept or dropped as a whole, so testing it along its
            // length or at its midpoint is enough.
            const float mx = (e.x1 + e.x2) / 2, my = (e.y1 + e.y2) / 2;
            if (TogoSen_OnEdgeChk(floor, work, e.x1, e.y1, mx, my, e.x2, e.y2, m))
                continue;
            // An edge lying wholly inside another member is no part of the outline; kept, it
            // could start the chain and leave the outline unclosed.
            if (TogoTen_InPart(floor, work, mx, my, m))
                continue;
            if (!addWhole(work, e))
                return false;
        }
    return true;
}

int TogoCLM_Make(ClmFloorData& floor, const TogoWork& work)
{
    const std::vector<ClmPiece>& pcs = work.pieces;
    const int n = int(pcs.size());
    std::vector<ClmPiece> chain;
    if (n > 0) {
        std::vector<bool> used(size_t(n), false);
        // The chain starts at the first piece and repeatedly takes an unused piece that meets its
        // open end. Pieces that start there are preferred over pieces that end there; a piece that
        // never connects stays out of the outline.
        chain.push_back(pcs[0]);
        used[0] = true;
        for (bool added = true; added;) {
            added = false;
            // This reference points into the chain, and push_back can move the chain's storage.
            // Both loops stop as soon as a piece is added, so it is not read after that.
            const ClmPiece& last = chain.back();
            for (int j = 1; j < n && !added; ++j)
                if (!used[size_t(j)] && Clm_Coincide(pcs[size_t(j)].x1, pcs[size_t(j)].y1, last.x2, last.y2)) {
                    chain.push_back(pcs[size_t(j)]);
                    used[size_t(j)] = added = true;
                }
            for (int j = 1; j < n && !added; ++j)
                if (!used[size_t(j)] && Clm_Coincide(pcs[size_t(j)].x2, pcs[size_t(j)].y2, last.x2, last.y2)) {
                    const ClmPiece& q = pcs[size_t(j)];
                    // The piece is turned round so that every edge of the chain runs on from the
                    // one before.
                    chain.push_back({q.x2, q.y2, q.x1, q.y1});
                    used[size_t(j)] = added = true;
                }
        }
    }
    const int c = int(chain.size());

    // Start points are enough for the bounds, because in a closed chain each end is the start of
    // the next piece.
    float minX = 1000000, minY = 1000000, maxX = -1000000, maxY = -1000000;
    for (const ClmPiece& e : chain) {
        minX = std::min(minX, e.x1);
        maxX = std::max(maxX, e.x1);
        minY = std::min(minY, e.y1);
        maxY = std::max(maxY, e.y1);
    }
    const float cx = (minX + maxX) / 2, cy = (minY + maxY) / 2;
    const float w = maxX - minX, h = maxY - minY;
    // The line crosses the box's shorter dimension, and the midpoint of its first two hits is the
    // label point. For an L 400 wide and 800 high with an upright from x = 0 to x = 200, the line
    // at half height hits 0 and 200, so the label sits at x = 100 and not at the box centre, 200.
    const LineArc centre = h > w ? LineArc{cx - 10000, cy, 0, cx + 10000, cy} : LineArc{cx, cy - 10000, 0, cx, cy + 10000};
    qrt95::PlanPointD hits[2];
    int found = 0;
    for (int j = 0; j < c && found < 2; ++j) {
        double x = 0, y = 0;
        if (cross(centre, LineArc{chain[size_t(j)].x1, chain[size_t(j)].y1, 0, chain[size_t(j)].x2, chain[size_t(j)].y2},
                  x, y))
            hits[found++] = {x, y};
    }

    ColumnRec col;
    for (int m : work.members)
        col.Parts.push_back(int16_t(m));
    // Four pieces with equal whole-millimetre width and height take the box centre directly.
    if (std::trunc(w) == std::trunc(h) && n == 4) {
        col.X = cx;
        col.Y = cy;
    } else {
        col.X = float((hits[0].x + hits[1].x) / 2);
        col.Y = float((hits[0].y + hits[1].y) / 2);
    }

    // These arrays count from 1 and the chain from 0, hence the j - 1 below.
    vb::Array1<float> xs(c), ys(c), xe(c), ye(c);
    for (int j = 1; j <= c; ++j) {
        const ClmPiece& e = chain[size_t(j - 1)];
        xs(j) = e.x1;
        ys(j) = e.y1;
        xe(j) = e.x2;
        ye(j) = e.y2;
        col.Edges.push_back(LineArc{e.x1, e.y1, 0, e.x2, e.y2});
    }
    col.Menseki = qrt95::Points_Area(int16_t(c), xs, ys);
    // The perimeter takes the whole millimetres of the length sum (halves away from zero).
    QString total = qrt95::Lengths_Sum(int16_t(c), xs, ys, xe, ye);
    // The sum comes back as text, is read as a number and turned from millimetres into metres:
    // 2400 gives 2.4.
    col.Syutyo = float(qrt95::Entry_Number(total) / 1000);

    floor.columns.push_back(std::move(col));
    return floor.clmSu();
}

// The clicked part must be a valid number of a free part; nothing here checks it. A refusal has
// only the flags to undo, since no column has been appended yet, and clearing them is right
// because every member was free before.
ClmComposeResult ClmParts_Compose(ClmFloorData& floor, int clickedPart)
{
    ClmComposeResult r;
    TogoPart_Kouten(floor, clickedPart, r.work);
    if (!TogoSen_Collect(floor, r.work)) {
        for (int m : r.work.members)
            floor.part(m).TogoFlag = 0;
        r.message = kClmTooManyCorners;
        r.title = kClmComposeTitle;
        return r;
    }
    r.column = TogoCLM_Make(floor, r.work);
    return r;
}

} // namespace plan
