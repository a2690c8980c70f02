/*
 * Moves elements and outlines between parallel arrays and single LineArc values, with the bounds
 * checks kept in one place. TwoSidedArrays::of writes member pieces through ElementListOut::put,
 * and its ref() then gives the view that the search routines take. OutlineCopy takes one row out
 * of 2-D arrays, and drawable() tells whether the copy can be drawn. Counts are cut to what the
 * arrays hold, so a caller may pass one that is too high.
 */
#include "shared/model/elements/footing_lists.h"

#include "shared/model/geom/geom_arc.h"

#include <algorithm>

namespace qrt95 {

PlanEnds LineArc_Ends(const LineArc& e) { return ArcEnds_FromCentre(e); }

bool LineArc_IsDrawable(const LineArc& e)
{
    if (!LineArc_IsFinite(e) || e.R < 0)
        return false;
    // A line needs both ends. An arc keeps its start angle and sweep in x2 and y2, where 0 is an
    // ordinary value, so only its centre is checked.
    if (e.R == 0)
        return Point_IsSet(e.x1, e.y1) && Point_IsSet(e.x2, e.y2);
    return Point_IsSet(e.x1, e.y1);
}

LineArc ElementListRef::at(int i) const
{
    if (!has(i))
        return {};
    return {x1(i), y1(i), R(i), x2(i), y2(i)};
}

int ElementListRef::capacity() const
{
    int top = x1.UBound();
    for (const vb::Array1<float>* a : {&y1, &R, &x2, &y2})
        top = std::min(top, a->UBound());
    return std::max(top, 0);
}

bool ElementListOut::put(int i, const LineArc& e)
{
    // The bounds of all five arrays are checked before the first write, so an element is never
    // left half written.
    if (!has(i))
        return false;
    x1(i) = e.x1;
    y1(i) = e.y1;
    R(i) = e.R;
    x2(i) = e.x2;
    y2(i) = e.y2;
    return true;
}

int16_t TwoSidedRef::members(int count) const
{
    // With sides holding 30 and 20 members, a count of 50 gives 20 and a count of -1 gives 0.
    const int top = std::min(side1.capacity(), side2.capacity());
    return int16_t(std::clamp(count, 0, top));
}

TwoSidedArrays TwoSidedArrays::of(std::span<const MemberPiece> members, int count)
{
    TwoSidedArrays t;
    t.count = int16_t(std::clamp(count, 0, std::min(int(members.size()), 32767)));
    // An empty family still gets arrays of one element; count stays 0 and tells that the slot
    // holds no member.
    for (vb::Array1<float>* a : {&t.ax1, &t.ay1, &t.aR, &t.ax2, &t.ay2, &t.bx1, &t.by1, &t.bR, &t.bx2, &t.by2})
        a->ReDim(1, std::max<int>(t.count, 1));
    ElementListOut side1{t.ax1, t.ay1, t.aR, t.ax2, t.ay2}, side2{t.bx1, t.by1, t.bR, t.bx2, t.by2};
    for (int i = 1; i <= t.count; ++i) {
        side1.put(i, members[size_t(i - 1)].sideA);
        side2.put(i, members[size_t(i - 1)].sideB);
    }
    return t;
}

namespace {

bool holdsRow(const vb::Array2<float>& a, int p) { return p >= a.LBound(1) && p <= a.UBound(1); }

// Row p of the arrays (R may be absent: straight edges) as outline 1 of the copy.
OutlineCopy copyRow(const vb::Array2<float>& x1, const vb::Array2<float>& y1, const vb::Array2<float>* R,
                    const vb::Array2<float>& x2, const vb::Array2<float>& y2, int p, int count)
{
    int top = count;
    for (const vb::Array2<float>* a : {&x1, &y1, R, &x2, &y2}) {
        if (!a)
            continue;
        // A row missing from one array leaves no edges at all, so the copy loop below does not
        // read that row.
        if (!holdsRow(*a, p))
            top = 0;
        top = std::min(top, a->UBound(2));
    }
    OutlineCopy c;
    c.n = int16_t(std::clamp(top, 0, 32767));
    for (vb::Array2<float>* a : {&c.x1, &c.y1, &c.R, &c.x2, &c.y2})
        a->ReDim(1, 1, 1, std::max<int>(c.n, 1));
    for (int e = 1; e <= c.n; ++e) {
        c.x1(1, e) = x1(p, e);
        c.y1(1, e) = y1(p, e);
        c.R(1, e) = R ? (*R)(p, e) : 0.0f;
        c.x2(1, e) = x2(p, e);
        c.y2(1, e) = y2(p, e);
    }
    return c;
}

} // namespace

OutlineCopy OutlineCopy::of(const vb::Array2<float>& x1, const vb::Array2<float>& y1, const vb::Array2<float>& R,
                            const vb::Array2<float>& x2, const vb::Array2<float>& y2, int p, int count)
{
    return copyRow(x1, y1, &R, x2, y2, p, count);
}

OutlineCopy OutlineCopy::ofLines(const vb::Array2<float>& x1, const vb::Array2<float>& y1,
                                 const vb::Array2<float>& x2, const vb::Array2<float>& y2, int p, int count)
{
    return copyRow(x1, y1, nullptr, x2, y2, p, count);
}

bool OutlineCopy::drawable() const
{
    // An empty copy has to be refused here, since the loop alone would let it pass.
    if (n < 1)
        return false;
    for (int e = 1; e <= n; ++e)
        if (!LineArc_IsDrawable(edge(e)))
            return false;
    return true;
}

} // namespace qrt95
