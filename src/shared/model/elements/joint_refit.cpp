/*
 * Puts a member's ends back onto the columns or members they were attached to, after those have
 * moved a little. Only the kind in each code is used, not its number: the kind selects the line to
 * follow and the search to run, and the search looks for a point near the end's present place. The
 * shift found is applied to the centre line and both sides alike, in place. A member too short, or
 * an end with nothing in reach, stays as it is.
 */
#include "shared/model/elements/joint_refit.h"

#include "shared/model/elements/joint_codes.h"
#include "shared/model/geom/geom.h"

#include <algorithm>

namespace qrt95 {

namespace {

constexpr float kReach = 220;          // how far an attachment may have moved
constexpr float kShortest = 330;       // shorter members are copied as they are
constexpr float kSearchLength = 20000;

enum class Search { Corner, Edge, Member };
enum class Along { SideA, SideB, Centre };

// The nearest point offered so far. The distance must be below 220, and the first of two equally
// near points stays.
struct Found {
    bool any = false;
    float x = 0, y = 0, d = 0;
    void offer(float px, float py, float qx, float qy)
    {
        float dist = Dist({px, py}, {qx, qy});
        // Written as a negation so that a NaN distance is refused too.
        if (!(dist < kReach))
            return;
        if (!any || dist < d) {
            any = true;
            x = qx;
            y = qy;
            d = dist;
        }
    }
};

// Carries no column kind, so the searches look at columns of all kinds.
struct Columns {
    int16_t count;
    const vb::Array1<int16_t>& edgeCount;
    const vb::Array2<float>& X1;
    const vb::Array2<float>& Y1;
    const vb::Array2<float>& X2;
    const vb::Array2<float>& Y2;
    int last() const
    {
        return std::min({int(count), edgeCount.UBound(), X1.UBound(1), Y1.UBound(1), X2.UBound(1), Y2.UBound(1)});
    }
    int edges(int c) const
    {
        return std::min({int(edgeCount(c)), X1.UBound(2), Y1.UBound(2), X2.UBound(2), Y2.UBound(2)});
    }
};

// The segment from the middle of the line through P on to 20000 from the middle.
bool searchSegment(const LineArc& line, float px, float py, LineArc& seg)
{
    // Starting from the middle keeps the search on this end's half, and running far past P lets it
    // meet an attachment that has moved away. For a line from (0, 0) to (1000, 0) and P at (1000,
    // 0), the segment runs from (500, 0) to (20500, 0).
    float mx = 0, my = 0, fx = 0, fy = 0;
    const auto mid = Element_MidPoint(LineArc{line.x1, line.y1, 0, line.x2, line.y2});
    mx = mid.x;
    my = mid.y;
    int16_t flag = 0;
    if (const auto at = Point_AtDist({mx, my}, {px, py}, kSearchLength)) {
        fx = at->x;
        fy = at->y;
        flag = 0;
    } else {
        flag = 1;
    }
    if (flag != 0)
        return false;
    seg = LineArc{mx, my, 0, fx, fy};
    return true;
}

// The nearest corner counts only within one column; the first column with a corner in reach ends
// the search. With column 2 at 150 and column 5 at 30, column 2 is taken.
Found cornerSearch(const Columns& cols, float px, float py)
{
    for (int c = 1; c <= cols.last(); ++c) {
        Found f;
        for (int k = 1; k <= cols.edges(c); ++k)
            f.offer(px, py, cols.X1(c, k), cols.Y1(c, k));
        if (f.any)
            return f;
    }
    return {};
}

Found edgeSearch(const Columns& cols, const LineArc& along, float px, float py)
{
    LineArc seg;
    if (!searchSegment(along, px, py, seg))
        return {};
    for (int c = 1; c <= cols.last(); ++c) {
        Found f;
        for (int k = 1; k <= cols.edges(c); ++k) {
            const LineArc edge{cols.X1(c, k), cols.Y1(c, k), 0, cols.X2(c, k), cols.Y2(c, k)};
            // The segment is far longer than the reach, so distant edges can be crossed; offer
            // drops them by their distance from P.
            if (const auto x = Element_Crossing(px, py, 1, seg, edge))
                f.offer(px, py, x->x, x->y);
        }
        if (f.any)
            return f;
    }
    return {};
}

Found memberSearch(int16_t memberCount, std::span<const MemberPiece> members, const LineArc& along, float px,
                   float py)
{
    // One result for all members, unlike the column searches: the nearest side of any member wins.
    // Both sides are tried, whichever one the code names.
    Found f;
    LineArc seg;
    if (!searchSegment(along, px, py, seg))
        return f;
    const int last = std::min(int(memberCount), int(members.size()));
    for (int i = 1; i <= last; ++i) {
        const MemberPiece& m = members[size_t(i - 1)];
        for (const LineArc* side : {&m.sideA, &m.sideB}) {
            if (const auto x = Element_Crossing(px, py, 1, seg, *side))
                f.offer(px, py, x->x, x->y);
        }
    }
    return f;
}

// Adds to stored coordinates as end points, which suits straight lines only.
void moveEnd(LineArc& e, bool start, float dx, float dy)
{
    if (start) {
        e.x1 += dx;
        e.y1 += dy;
    } else {
        e.x2 += dx;
        e.y2 += dy;
    }
}

} // namespace

void Joint_Codes_Refit(MemberPiece& m, const JointCodes& codes, const ColumnEdgesRef& columns, int16_t memberCount,
                       std::span<const MemberPiece> members)
{
    LineArc& centre = m.centre;
    LineArc& sideA = m.sideA;
    LineArc& sideB = m.sideB;
    float len = Dist({centre.x1, centre.y1}, {centre.x2, centre.y2});
    // A NaN length also leaves the member alone.
    if (!(len >= kShortest))
        return;
    const Columns cols{columns.count, columns.edgeCount, columns.X1, columns.Y1, columns.X2, columns.Y2};
    const QString sk = JointCode_Kind(codes.start);
    const QString ek = JointCode_Kind(codes.end);
    const bool startOnMember = sk == kJointMemberA || sk == kJointMemberB;
    const bool endOnMember = ek == kJointMemberA || ek == kJointMemberB;

    struct Rule {
        bool applies;
        bool start;
        Along along;
        Search search;
    };
    // The kinds differ from one another, so at most one rule applies to each end. Empty codes and
    // the cut kinds match none, and those ends do not move.
    const Rule rules[] = {
        {sk == kJointCornerA, true, Along::SideA, Search::Corner},
        {ek == kJointCornerA, false, Along::SideA, Search::Corner},
        {sk == kJointCornerB, true, Along::SideB, Search::Corner},
        {ek == kJointCornerB, false, Along::SideB, Search::Corner},
        {sk == kJointEdgeA, true, Along::SideA, Search::Edge},
        {ek == kJointEdgeA, false, Along::SideA, Search::Edge},
        {sk == kJointEdgeB, true, Along::SideB, Search::Edge},
        {ek == kJointEdgeB, false, Along::SideB, Search::Edge},
        {startOnMember, true, Along::Centre, Search::Member},
        {endOnMember, false, Along::Centre, Search::Member},
    };
    for (const Rule& r : rules) {
        if (!r.applies)
            continue;
        // A reference into m: when the end's rule runs, it sees the line with its start already
        // shifted.
        const LineArc& line = r.along == Along::SideA ? sideA : (r.along == Along::SideB ? sideB : centre);
        // Copied out before the moves below change the line it comes from.
        const float px = r.start ? line.x1 : line.x2;
        const float py = r.start ? line.y1 : line.y2;
        Found n;
        if (r.search == Search::Corner)
            n = cornerSearch(cols, px, py);
        else if (r.search == Search::Edge)
            n = edgeSearch(cols, line, px, py);
        else
            n = memberSearch(memberCount, members, line, px, py);
        if (!n.any || n.x == 0 || n.y == 0)
            continue;
        // The same shift goes to all three lines, which keeps their spacing at this end. If side A
        // ends at (1000, 100) and the point found is (1030, 100), all three ends move by 30 in x.
        const float dx = n.x - px, dy = n.y - py;
        moveEnd(centre, r.start, dx, dy);
        moveEnd(sideA, r.start, dx, dy);
        moveEnd(sideB, r.start, dx, dy);
    }
}

} // namespace qrt95
