/*
 * Marks free parts and columns for copying, and appends their moved or mirrored copies to the
 * floor. A selection is built by box or toggled by click, and ClmCopy_Apply sends the marked items
 * through a point map made by ClmCopy_Translation or ClmCopy_Mirror. It first tests every copy
 * against the unchanged floor and only then appends, so a refusal leaves the floor as it was.
 * Selection marks go by position, so they fit only the floor they were sized for.
 */
#include "plan/column/clm_copy.h"

#include "plan/column/clm_outline_check.h"
#include "plan/column/clm_round.h"
#include "shared/model/geom/geom_construct.h"
#include "shared/model/geom/geom_intersect.h"
#include "shared/model/geom/geom_polygon.h"

#include <cmath>

namespace plan {

namespace {

// Each edge needs its own entry in kinds. An empty edge list counts as inside.
bool edgesInside(const std::vector<qrt95::LineArc>& edges, const std::vector<int16_t>& kinds, float x1, float y1,
                 float x2, float y2)
{
    for (size_t j = 0; j < edges.size(); ++j) {
        const qrt95::LineArc& e = edges[j];
        const bool in = qrt95::Element_InWindow_Check({x1, y1}, {x2, y2}, kinds[j], e);
        if (!in)
            return false;
    }
    return true;
}

bool inside(const std::vector<qrt95::LineArc>& edges, float x, float y)
{
    // An outline without edges holds no point, so it can never be picked by a click.
    if (edges.empty())
        return false;
    const qrt95::OutlineRow o(edges);
    return qrt95::Point_InPolygon({x, y}, 1, o.n, o.X1, o.Y1, o.R, o.X2, o.Y2);
}


// Writes the value to every member, so it clears marks as well as setting them. Member numbers
// outside the selection are skipped.
void markMembers(const ColumnRec& c, ClmSelection& sel, int16_t value)
{
    for (int16_t m : c.Parts)
        if (m >= 1 && m <= int(sel.part.size()))
            sel.part[size_t(m - 1)] = value;
}

qrt95::LineArc mapped(const ClmPointMap& map, const qrt95::LineArc& e)
{
    // Only the two end points go through the map; the rest of the edge is carried over as it is.
    qrt95::LineArc o = e;
    map(e.x1, e.y1, o.x1, o.y1);
    map(e.x2, e.y2, o.x2, o.y2);
    return o;
}

bool sameMm(float a, float b) { return std::trunc(double(a) - double(b)) == 0; }

// Every corner of `a` is a corner of `b` (within whole millimetres), whatever their order.
bool cornersIn(const std::vector<qrt95::LineArc>& a, const std::vector<qrt95::LineArc>& b)
{
    // Comparing start points is enough, since each corner of a closed outline is the start of an
    // edge.
    for (const qrt95::LineArc& e : a) {
        bool found = false;
        for (const qrt95::LineArc& f : b)
            if (sameMm(e.x1, f.x1) && sameMm(e.y1, f.y1)) {
                found = true;
                break;
            }
        if (!found)
            return false;
    }
    return true;
}

// Whether a copied part would lie on a part of the floor: the same outline, or insides that
// share an area.
bool landsOnPart(const ClmFloorData& floor, const std::vector<qrt95::LineArc>& copy)
{
    // Every part of the floor is tested, including the members of columns and the source itself,
    // so a copy that does not move is refused. Corners are compared both ways because one way
    // alone would let two corners of the copy match the same corner of the part.
    for (const ColumnPartRec& p : floor.parts) {
        const std::vector<qrt95::LineArc> edges = p.lineArcs();
        if (edges.size() == copy.size() && cornersIn(copy, edges) && cornersIn(edges, copy))
            return true;
        if (ClmOutlines_Overlap(copy, edges))
            return true;
    }
    return false;
}

std::vector<qrt95::LineArc> mappedPart(const ClmPointMap& map, const ColumnPartRec& p)
{
    std::vector<qrt95::LineArc> out;
    for (const qrt95::LineArc& e : p.lineArcs())
        out.push_back(mapped(map, e));
    return out;
}

} // namespace

void ClmSelection::reset(const ClmFloorData& floor)
{
    part.assign(size_t(floor.partSu()), 0);
    clm.assign(size_t(floor.clmSu()), 0);
}

void ClmCopy_WakuHani(const ClmFloorData& floor, ClmSelection& sel, float x1, float y1, float x2, float y2)
{
    sel.reset(floor);
    for (int i = 1; i <= floor.partSu(); ++i) {
        const ColumnPartRec& p = floor.part(i);
        // A part that belongs to a column keeps this 1 only until the column loop below writes its
        // column's result over it, so that loop has to run second.
        sel.part[size_t(i - 1)] = 1;
        if (p.TogoFlag != 0)
            continue;
        std::vector<int16_t> kinds;
        for (const ClmEdge& e : p.Edges)
            kinds.push_back(e.Kind);
        if (!edgesInside(p.lineArcs(), kinds, x1, y1, x2, y2))
            sel.part[size_t(i - 1)] = 0;
    }
    for (int k = 1; k <= floor.clmSu(); ++k) {
        const ColumnRec& c = floor.column(k);
        // Column edges carry no Kind of their own, so one value is passed for all of them, while
        // parts use their stored kinds.
        const bool in = edgesInside(c.Edges, std::vector<int16_t>(c.Edges.size(), 2), x1, y1, x2, y2);
        sel.clm[size_t(k - 1)] = in ? 1 : 0;
        markMembers(c, sel, in ? 1 : 0);
    }
}

ClmToggle ClmCopy_TuikaSakujyo(const ClmFloorData& floor, ClmSelection& sel, float x, float y)
{
    ClmToggle t;
    // A selection whose sizes no longer match the floor is cleared, and all its earlier marks are
    // lost, before the click is applied.
    if (sel.part.size() != size_t(floor.partSu()) || sel.clm.size() != size_t(floor.clmSu()))
        sel.reset(floor);
    // Free parts are tried before columns and the first hit ends the search, so one click changes
    // one item at most.
    for (int i = 1; i <= floor.partSu(); ++i) {
        const ColumnPartRec& p = floor.part(i);
        if (p.TogoFlag != 0 || !inside(p.lineArcs(), x, y))
            continue;
        int16_t& m = sel.part[size_t(i - 1)];
        m = m ? 0 : 1;
        t.part = i;
        t.selected = m != 0;
        return t;
    }
    for (int k = 1; k <= floor.clmSu(); ++k) {
        const ColumnRec& c = floor.column(k);
        if (!inside(c.Edges, x, y))
            continue;
        int16_t& m = sel.clm[size_t(k - 1)];
        m = m ? 0 : 1;
        // ClmCopy_Apply reads part marks only for free parts; a member is copied through the mark
        // of its column.
        if (m)
            markMembers(c, sel, 1);
        t.column = k;
        t.selected = m != 0;
        return t;
    }
    // Both numbers are still 0 here: the point hit nothing.
    return t;
}

bool ClmCopy_KasanariChk(const ClmFloorData& floor, float x1, float y1, float x2, float y2)
{
    for (const ColumnRec& c : floor.columns)
        for (const qrt95::LineArc& e : c.Edges) {
            const bool flag = qrt95::Lines_Overlap_Check(qrt95::LineArc{x1, y1, 0, x2, y2},
                                              qrt95::LineArc{e.x1, e.y1, 0, e.x2, e.y2});
            if (flag)
                return true;
        }
    return false;
}

ClmPointMap ClmCopy_Translation(float dx, float dy)
{
    // The offsets are captured by value, so the map stays usable after this function returns.
    return [dx, dy](float x, float y, float& ox, float& oy) {
        ox = x + dx;
        oy = y + dy;
    };
}

ClmPointMap ClmCopy_Mirror(float lx1, float ly1, float lx2, float ly2)
{
    return [=](float x, float y, float& ox, float& oy) {
        const qrt95::PlanPoint m = qrt95::Point_Mirror({x, y}, {lx1, ly1}, {lx2, ly2});
        ox = m.x;
        oy = m.y;
    };
}

ClmCopyOutcome ClmCopy_Apply(ClmFloorData& floor, const ClmSelection& sel, const ClmPointMap& map,
                             bool roundCentreFromOutline)
{
    ClmCopyOutcome out;
    // The counts are fixed before anything is appended, so the copying loops below stop at the
    // originals and never copy a copy.
    const int partSu0 = floor.partSu();
    const int clmSu0 = floor.clmSu();

    int addParts = 0, addColumns = 0;
    for (int i = 1; i <= partSu0; ++i)
        if (floor.part(i).TogoFlag == 0 && sel.partSel(i)) {
            ++addParts;
            // Copies are tested against the floor as it stands, not against one another.
            if (landsOnPart(floor, mappedPart(map, floor.part(i)))) {
                out.result = ClmCopyResult::Overlap;
                return out;
            }
        }
    for (int k = 1; k <= clmSu0; ++k)
        if (sel.clmSel(k)) {
            ++addColumns;
            // One new part is counted per member, matching the copying loop, which appends a part
            // for every member number.
            addParts += int(floor.column(k).Parts.size());
            std::vector<qrt95::LineArc> outline;
            for (const qrt95::LineArc& e : floor.column(k).Edges) {
                const qrt95::LineArc m = mapped(map, e);
                if (ClmCopy_KasanariChk(floor, m.x1, m.y1, m.x2, m.y2)) {
                    out.result = ClmCopyResult::Overlap;
                    return out;
                }
                outline.push_back(m);
            }
            // A copy over the inside of a column would have its concrete counted twice.
            for (const ColumnRec& other : floor.columns)
                if (ClmOutlines_Overlap(outline, other.Edges)) {
                    out.result = ClmCopyResult::Overlap;
                    return out;
                }
            // So would a copy onto parts not yet made into columns.
            for (int16_t m : floor.column(k).Parts)
                if (m >= 1 && m <= partSu0 && landsOnPart(floor, mappedPart(map, floor.part(m)))) {
                    out.result = ClmCopyResult::Overlap;
                    return out;
                }
        }
    // Reaching a limit exactly is allowed; only going over it refuses the copy.
    if (partSu0 + addParts > kClmMaxParts || clmSu0 + addColumns > kClmMaxColumns) {
        out.result = ClmCopyResult::TooMany;
        return out;
    }

    for (int i = 1; i <= partSu0; ++i) {
        if (floor.part(i).TogoFlag != 0 || !sel.partSel(i))
            continue;
        // The part is copied out first, because push_back can move the storage that floor.part(i)
        // refers to.
        ColumnPartRec c = floor.part(i);
        for (ClmEdge& e : c.Edges)
            e.e = mapped(map, e.e);
        floor.parts.push_back(std::move(c));
        out.newParts.push_back(floor.partSu());
    }
    for (int k = 1; k <= clmSu0; ++k) {
        if (!sel.clmSel(k))
            continue;
        ColumnRec c = floor.column(k);
        c.Parts.clear();
        // The member list is read from the source column, as the copy's own list was just emptied.
        // Only floor.parts grows inside this loop, so the list being walked stays in place.
        for (int16_t m : floor.column(k).Parts) {
            // A member number outside the original parts still yields a part, without edges, so
            // the copy has as many members as its source.
            ColumnPartRec p;
            if (m >= 1 && m <= partSu0) {
                p.EnFlag = floor.part(m).EnFlag;
                for (const ClmEdge& e : floor.part(m).Edges)
                    p.Edges.push_back(ClmEdge{2, mapped(map, qrt95::LineArc{e.e.x1, e.e.y1, 0, e.e.x2, e.e.y2})});
            }
            p.TogoFlag = 1;
            floor.parts.push_back(std::move(p));
            // The new part's number is the list size after the append; this ties the copied column
            // to its own parts and not to the source's.
            c.Parts.push_back(int16_t(floor.partSu()));
        }
        for (qrt95::LineArc& e : c.Edges)
            e = mapped(map, qrt95::LineArc{e.x1, e.y1, 0, e.x2, e.y2});
        // The outline must already be mapped here, because the round centre is worked out from the
        // new edges. The radius is not used. Other columns map the source's label point.
        float r = 0;
        if (roundCentreFromOutline && c.EnFlag == 1)
            ClmRound_Circle(c.Edges, c.X, c.Y, r);
        else
            map(floor.column(k).X, floor.column(k).Y, c.X, c.Y);
        // Menseki and Syutyo come over unchanged with the copied record; neither a translation nor
        // a mirror image alters an area or a perimeter.
        floor.columns.push_back(std::move(c));
        out.newColumns.push_back(floor.clmSu());
    }
    return out;
}

} // namespace plan
