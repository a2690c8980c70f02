#pragma once
// Views of the parallel arrays in which the windows keep their elements: five arrays holding
// one LineArc per element number, and the two sides of a two-sided family (walls, beams,
// strip footings). A view borrows the caller's arrays; it never resizes them.
#include "platform/core/vbarray.h"
#include "shared/model/geom/linearc.h"
#include "shared/model/geom/member_piece.h"
#include "shared/model/geom/plan_point.h"

#include <cmath>
#include <cstdint>
#include <span>

namespace qrt95 {

// A point of a plan list: finite, and neither coordinate exactly 0 (such an entry marks an
// empty slot or a search that found nothing).
inline bool Point_IsSet(double x, double y)
{
    return std::isfinite(x) && std::isfinite(y) && x != 0 && y != 0;
}

// Start and end point of a line or arc (ArcEnds_FromCentre); (0, 0) both for a negative radius.
PlanEnds LineArc_Ends(const LineArc& e);

// A line or arc that can be drawn or measured without reaching the origin: finite, R not
// negative, a line with both ends set, an arc with its centre set and a radius above 0.
bool LineArc_IsDrawable(const LineArc& e);

// Element i of five parallel arrays (read only).
struct ElementListRef {
    const vb::Array1<float>& x1;
    const vb::Array1<float>& y1;
    const vb::Array1<float>& R;
    const vb::Array1<float>& x2;
    const vb::Array1<float>& y2;

    bool has(int i) const
    {
        return x1.inRange(i) && y1.inRange(i) && R.inRange(i) && x2.inRange(i) && y2.inRange(i);
    }
    // The element; a zero element for a number the arrays do not hold.
    LineArc at(int i) const;
    // The highest element number that all five arrays hold.
    int capacity() const;
};

// Five parallel arrays to write elements into.
struct ElementListOut {
    vb::Array1<float>& x1;
    vb::Array1<float>& y1;
    vb::Array1<float>& R;
    vb::Array1<float>& x2;
    vb::Array1<float>& y2;

    bool has(int i) const
    {
        return x1.inRange(i) && y1.inRange(i) && R.inRange(i) && x2.inRange(i) && y2.inRange(i);
    }
    // Writes element i; false (nothing written) when the arrays do not hold i.
    bool put(int i, const LineArc& e);
};

// A two-sided family: side 1 and side 2 of each member.
struct TwoSidedRef {
    ElementListRef side1;
    ElementListRef side2;

    bool has(int i) const { return side1.has(i) && side2.has(i); }
    // Members 1..count that the arrays hold (count cut to the arrays' size, never below 0).
    int16_t members(int count) const;
};

// Side arrays of a family kept as member pieces (side 1 side A, side 2 side B), copied into
// parallel arrays for the routines that take those.
struct TwoSidedArrays {
    vb::Array1<float> ax1, ay1, aR, ax2, ay2, bx1, by1, bR, bx2, by2;
    int16_t count = 0;

    // Members 1..count that the records hold.
    static TwoSidedArrays of(std::span<const MemberPiece> members, int count);
    TwoSidedRef ref() const { return {{ax1, ay1, aR, ax2, ay2}, {bx1, by1, bR, bx2, by2}}; }
};

// One outline taken out of row p of five 2-D edge arrays (edges 1..count of that row), as
// outline 1 of arrays of its own, so that routines which adjust their edge arrays leave the
// caller's rows alone. The count is cut to the edges the arrays hold.
struct OutlineCopy {
    vb::Array2<float> x1, y1, R, x2, y2;
    int16_t n = 0;

    static OutlineCopy of(const vb::Array2<float>& x1, const vb::Array2<float>& y1, const vb::Array2<float>& R,
                          const vb::Array2<float>& x2, const vb::Array2<float>& y2, int p, int count);
    // Straight edges only (a zero radius for every edge).
    static OutlineCopy ofLines(const vb::Array2<float>& x1, const vb::Array2<float>& y1,
                               const vb::Array2<float>& x2, const vb::Array2<float>& y2, int p, int count);
    LineArc edge(int e) const { return {x1(1, e), y1(1, e), R(1, e), x2(1, e), y2(1, e)}; }
    // At least one edge, every edge drawable (LineArc_IsDrawable).
    bool drawable() const;
};

} // namespace qrt95
