/*
 * Works out which free parts and columns a click or a box takes away, and rebuilds the floor
 * without them. Both finders return a ClmDeleteMarks numbered like the floor it was made from; the
 * caller can list the marked numbers, for instance to erase the drawings, and then hands the same
 * marks to ClmFloor_Compact. Compacting renumbers the entries, so marks made before it no longer
 * fit the floor afterwards.
 */
#include "plan/column/clm_delete.h"

#include "plan/column/clm_dims.h"
#include "shared/model/geom/geom_construct.h"

namespace plan {

namespace {

bool edgeInBox(float x1, float y1, float x2, float y2, int16_t kind, const qrt95::LineArc& e)
{
    return qrt95::Element_InWindow_Check({x1, y1}, {x2, y2}, kind, e);
}

// A member part as it is rebuilt for its column: straight edges, not round. An arc edge keeps
// its kind and radius, since its stored pairs are not the ends of a straight line.
ColumnPartRec asMember(const ColumnPartRec& p)
{
    ColumnPartRec m = p;
    m.TogoFlag = 1;
    m.EnFlag = 0;
    for (ClmEdge& e : m.Edges) {
        if (e.Kind == 3 || e.e.R > 0)
            continue;
        e.Kind = 2;
        e.e.R = 0;
    }
    return m;
}

} // namespace

std::vector<int> ClmDeleteMarks::markedParts(const ClmFloorData& floor) const
{
    std::vector<int> v;
    // Marks and floor both bound the loop, so a default-constructed set yields an empty list.
    // Member parts are left out even when marked, as they go with their column.
    for (int i = 1; i < int(parts.size()) && i <= floor.partSu(); ++i)
        if (parts[size_t(i)] && floor.part(i).TogoFlag == 0)
            v.push_back(i);
    return v;
}

std::vector<int> ClmDeleteMarks::markedColumns() const
{
    std::vector<int> v;
    for (int m = 1; m < int(columns.size()); ++m)
        if (columns[size_t(m)])
            v.push_back(m);
    return v;
}

ClmDeleteMarks ClmKobetu_Marks(const ClmFloorData& floor, float x, float y)
{
    ClmDeleteMarks marks(floor);
    if (const int p = ClmFreePart_At(floor, x, y))
        marks.parts[size_t(p)] = true;
    for (int m = 1; m <= floor.clmSu(); ++m)
        marks.columns[size_t(m)] = ClmColumn_Contains(floor.column(m), x, y);
    return marks;
}

ClmDeleteMarks ClmWaku_Marks(const ClmFloorData& floor, float x1, float y1, float x2, float y2)
{
    ClmDeleteMarks marks(floor);
    for (int i = 1; i <= floor.partSu(); ++i) {
        const ColumnPartRec& p = floor.part(i);
        if (p.TogoFlag != 0)
            continue;
        bool inside = true;
        for (const ClmEdge& e : p.Edges)
            if (!edgeInBox(x1, y1, x2, y2, e.Kind, e.e)) {
                inside = false;
                break;
            }
        marks.parts[size_t(i)] = inside;
    }
    for (int m = 1; m <= floor.clmSu(); ++m) {
        bool inside = true;
        for (const qrt95::LineArc& e : floor.column(m).Edges)
            if (!edgeInBox(x1, y1, x2, y2, 2, qrt95::LineArc{e.x1, e.y1, 0, e.x2, e.y2})) {
                inside = false;
                break;
            }
        marks.columns[size_t(m)] = inside;
    }
    return marks;
}

void ClmFloor_Compact(ClmFloorData& floor, const ClmDeleteMarks& marks)
{
    auto marked = [](const std::vector<bool>& v, int i) { return i < int(v.size()) && v[size_t(i)]; };
    ClmFloorData out;
    // Member parts are not copied here. They come back only through the Parts list of a kept
    // column, so deleting a column drops its members too. With free parts 1 and 3 and member 2,
    // deleting part 1 turns 3 into 1, and the member stays 2.
    for (int i = 1; i <= floor.partSu(); ++i)
        if (floor.part(i).TogoFlag == 0 && !marked(marks.parts, i))
            out.parts.push_back(floor.part(i));
    for (int m = 1; m <= floor.clmSu(); ++m) {
        if (marked(marks.columns, m))
            continue;
        ColumnRec c = floor.column(m);
        c.Parts.clear();
        for (int16_t k : floor.column(m).Parts) {
            // A number outside the old part list is passed over; the count in out already includes
            // the kept free parts.
            if (k < 1 || k > floor.partSu() || out.partSu() >= kClmMaxParts)
                continue;
            out.parts.push_back(asMember(floor.part(k)));
            // Read after the push, so the count is the new part's own number.
            c.Parts.push_back(int16_t(out.partSu()));
        }
        out.columns.push_back(std::move(c));
    }
    floor = std::move(out);
}

} // namespace plan
