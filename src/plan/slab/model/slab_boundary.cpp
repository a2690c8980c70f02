/*
 * Builds the helper lines and snap points used to draw a slab's boundary lines. A side click
 * passes through a search for the element under it and then a parallel test before it yields a
 * line. Temporary lines are crossed with each other and with the scene's members to give the snap
 * points. The presets of a bay take a separate path that reads the bay's outline alone. No state
 * is kept between calls: the inputs stay unchanged and results come back by value.
 */
#include "plan/slab/model/slab_boundary.h"

#include "plan/slab/model/slab_edges.h"
#include "shared/model/geom/geom_arc.h"
#include "shared/model/geom/geom_intersect.h"
#include "shared/model/geom/geom_point.h"
#include "shared/model/plancmd/boundary_lines.h"

#include <cmath>

namespace plan::slab {

using qrt95::LineArc;
using qrt95::PlanPoint;

LineArc KariSen_Extend(const LineArc& e)
{
    LineArc o;
    // There is no failure signal: when no extension comes back, the caller gets a
    // default-constructed LineArc.
    if (const auto extended = qrt95::Element_Extend(e, 100000))
        o = *extended;
    return o;
}

std::vector<PlanPoint> KariTen_Make(const std::vector<LineArc>& kari, const SlabScene& s)
{
    qrt95::MarkList marks(0, kMaxKariTen);
    for (const LineArc& k : kari)
        marks.addEnds(k);
    // Three lines give six calls here; i != j keeps a line from being crossed with itself.
    for (size_t i = 0; i < kari.size(); ++i)
        for (size_t j = 0; j < kari.size(); ++j)
            if (i != j)
                marks.addCrossings(kari[i], kari[j]);
    for (const LineArc& k : kari)
        for (const LineArc& b : s.boundary)
            marks.addCrossings(k, b);
    for (const LineArc& k : kari)
        for (const qrt95::WallRec& w : s.walls) {
            marks.addCrossings(k, w.L1);
            marks.addCrossings(k, w.L2);
        }
    for (const LineArc& k : kari)
        for (const qrt95::ColumnRec& c : s.columns)
            for (LineArc e : c.Edges) {
                // e is a copy, so clearing R straightens the edge for this crossing only and
                // leaves the scene's column as it is.
                e.R = 0;
                marks.addCrossings(k, e);
            }
    for (const LineArc& k : kari)
        for (const qrt95::BeamRec& b : s.beams) {
            marks.addCrossings(k, b.A);
            marks.addCrossings(k, b.B);
        }
    return marks.take();
}

// The first hit wins, so where a column edge and a wall side coincide the column edge is returned,
// with its R cleared.
std::optional<LineArc> Get_Wall_Kyokai_Line_On_SijiTen(const SlabScene& s, float x, float y)
{
    const PlanPoint p{x, y};
    for (const qrt95::ColumnRec& c : s.columns)
        for (LineArc e : c.Edges) {
            e.R = 0;
            if (qrt95::KyoSen_Picked(e, p))
                return e;
        }
    for (const LineArc& e : s.boundary)
        if (qrt95::KyoSen_Picked(e, p))
            return e;
    for (const qrt95::BeamRec& b : s.beams) {
        // Joining start to start and end to end closes the outline only while both faces run the
        // same way: A (0,0)-(5000,0) with B (0,300)-(5000,300) gives end lines at x = 0 and x =
        // 5000, a reversed B would give two diagonals.
        const PlanPoint as = qrt95::LineArc_Start(b.A), ae = qrt95::LineArc_End(b.A);
        const PlanPoint bs = qrt95::LineArc_Start(b.B), be = qrt95::LineArc_End(b.B);
        const LineArc outline[] = {b.A, b.B, {as.x, as.y, 0, bs.x, bs.y}, {ae.x, ae.y, 0, be.x, be.y}};
        for (const LineArc& e : outline)
            if (qrt95::KyoSen_Picked(e, p))
                return e;
    }
    for (const qrt95::WallRec& w : s.walls)
        for (const LineArc* e : {&w.L1, &w.L2})
            if (qrt95::KyoSen_Picked(*e, p))
                return *e;
    return std::nullopt;
}

std::optional<LineArc> KariLine_Along(const SlabScene& s, float x, float y, const LineArc& g)
{
    const std::optional<LineArc> e = Get_Wall_Kyokai_Line_On_SijiTen(s, x, y);
    if (!e)
        return std::nullopt;
    const bool parallel = qrt95::Element_Parallel_Check(qrt95::LineArc{e->x1, e->y1, e->R, e->x2, e->y2}, g);
    if (parallel != 1)
        return std::nullopt;
    // The element comes back at its own length; lengthening is left to KariSen_Extend.
    return e;
}

std::optional<std::vector<LineArc>> PriSetLine_Make(const std::vector<LineArc>& bay)
{
    if (bay.size() != 4)
        return std::nullopt;
    for (const LineArc& e : bay)
        if (e.R != 0)
            return std::nullopt;
    auto dist = [](float ax, float ay, float bx, float by) {
        return qrt95::Dist({ax, ay}, {bx, by});
    };
    // These are the two diagonals only if the sides follow one another head to tail, since starts
    // and ends stand in for corners.
    const float d1 = dist(bay[0].x1, bay[0].y1, bay[2].x1, bay[2].y1);
    const float d2 = dist(bay[0].x2, bay[0].y2, bay[2].x2, bay[2].y2);
    // A difference of 0.9 truncates to 0 and passes, 1.0 does not; a zero diagonal means a
    // collapsed bay.
    if (d1 * d2 == 0 || std::trunc(d1 - d2) != 0)
        return std::nullopt;
    const float side1 = dist(bay[0].x1, bay[0].y1, bay[0].x2, bay[0].y2);
    const float side2 = dist(bay[1].x1, bay[1].y1, bay[1].x2, bay[1].y2);
    // For a 6000 by 4000 bay e is 1000: the inner sides measure 4000 and 2000, and 1000 more at
    // both ends brings them back to 6000 and 4000, so they reach the bay's outline.
    const float e = (side1 > side2 ? side2 : side1) / 4;
    const std::vector<LineArc> inner = Outline_Offset(bay, e);
    PlanPoint m[4];
    for (int k = 0; k < 4; ++k)
        m[k] = qrt95::Element_MidPoint(
            qrt95::LineArc{bay[size_t(k)].x1, bay[size_t(k)].y1, 0, bay[size_t(k)].x2, bay[size_t(k)].y2});
    std::vector<LineArc> lines{{m[0].x, m[0].y, 0, m[2].x, m[2].y},
                               {m[1].x, m[1].y, 0, m[3].x, m[3].y},
                               {bay[0].x1, bay[0].y1, 0, bay[2].x1, bay[2].y1},
                               {bay[1].x1, bay[1].y1, 0, bay[3].x1, bay[3].y1}};
    for (const LineArc& i : inner) {
        LineArc o;
        if (const auto extended = qrt95::Element_Extend(qrt95::LineArc{i.x1, i.y1, 0, i.x2, i.y2}, e))
            o = *extended;
        lines.push_back(o);
    }
    return lines;
}

} // namespace plan::slab
