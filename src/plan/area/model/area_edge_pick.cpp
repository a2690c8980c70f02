/*
 * Finds the element under a click and turns a chain of picked edges into a closed outline. Arcs
 * hold their centre in x1 and y1, the radius in R, the start angle in x2 and the signed sweep in
 * y2, both in degrees; R = 0 marks a straight line given by its two ends. Two picks are cut at
 * their crossings and flattened into chords, while in longer chains the first and last edges are
 * refitted to their common point.
 */
#include "plan/area/model/area_edge_pick.h"

#include "shared/model/geom/geom_arc.h"
#include "shared/model/geom/geom_intersect.h"
#include "shared/model/geom/geom_point.h"

#include <cmath>

namespace plan::area {

namespace {

constexpr double kDeg = 0.01745329277777778;

bool under(const LineArc& e, PlanPoint p)
{
    return qrt95::Element_Pick_Check(p, e);
}

// The arc of `e`'s circle from `from` to `to` in the sense of `sense` (its sign).
LineArc arcBetween(const LineArc& e, double sense, PlanPoint from, PlanPoint to)
{
    float start = 0, sweep = 0;
    const auto angles = qrt95::Arc_FromCentre2Points(qrt95::LineArc{e.x1, e.y1, e.R, e.x2, float(sense)},
                                                     {from.x, from.y}, {to.x, to.y});
    start = angles.start;
    sweep = angles.sweep;
    return LineArc{e.x1, e.y1, e.R, start, sweep};
}

// Whether the direction of p seen from the arc's centre lies inside its sweep.
bool holdsDirection(const LineArc& arc, PlanPoint p)
{
    const double a = qrt95::geom::vecAtn2(double(p.x) - arc.x1, double(p.y) - arc.y1) / kDeg;
    // A sweep of 0 is taken as the full circle.
    return qrt95::Arc_HoldsAngle(a, arc.x2, arc.y2 == 0 ? 360 : arc.y2, 0);
}

// The piece of a picked edge between two crossings: a straight line, or the arc that holds the
// direction of its click.
LineArc pieceBetween(const PickedEdge& p, PlanPoint from, PlanPoint to)
{
    if (p.e.R <= 0)
        return LineArc{from.x, from.y, 0, to.x, to.y};
    const double sense = p.e.y2 < 0 ? -1 : 1;
    // Two arcs of the circle join the same two points. The one in the picked edge's own sense is
    // tried first; if it does not hold the click's direction, the opposite sense gives the other
    // arc.
    const LineArc arc = arcBetween(p.e, sense, from, to);
    return holdsDirection(arc, p.click) ? arc : arcBetween(p.e, -sense, from, to);
}

void chords(const LineArc& e, std::vector<LineArc>& out)
{
    if (e.R <= 0) {
        out.push_back(e);
        return;
    }
    auto at = [&](int j) {
        const double a = (double(e.x2) + double(e.y2) * j / 10) * kDeg;
        return PlanPoint{float(e.x1 + e.R * std::cos(a)), float(e.y1 + e.R * std::sin(a))};
    };
    // A start of 0 and a sweep of 90 give points at 0, 9, 18 and so on up to 90 degrees.
    // Neighbouring chords compute their shared point from the same j, so they join exactly.
    for (int j = 0; j < 10; ++j) {
        const PlanPoint a = at(j), b = at(j + 1);
        out.push_back(LineArc{a.x, a.y, 0, b.x, b.y});
    }
}

std::optional<std::vector<LineArc>> closeTwo(const PickedEdge& p1, const PickedEdge& p2)
{
    int16_t n = 0;
    double ax = 0, ay = 0, bx = 0, by = 0;
    const LineArc &e1 = p1.e, &e2 = p2.e;
    const auto crossings2 = qrt95::Element_Intersect_D(0, e1, e2);
    n = crossings2.count;
    ax = crossings2.first.x;
    ay = crossings2.first.y;
    bx = crossings2.second.x;
    by = crossings2.second.y;
    if (n < 2)
        return std::nullopt;
    const PlanPoint a{float(ax), float(ay)}, b{float(bx), float(by)};
    std::vector<LineArc> out;
    chords(pieceBetween(p1, a, b), out);
    // Runs from b back to a, so that the two pieces follow one another round the outline.
    chords(pieceBetween(p2, b, a), out);
    return out;
}

} // namespace

std::optional<LineArc> AreaEdge_Find(const RegionSources& s, PlanPoint click)
{
    for (const auto& [side1, side2] : s.WallSides)
        for (const LineArc* side : {&side1, &side2})
            if (under(*side, click))
                return *side;
    for (const auto& column : s.ColumnEdges)
        for (LineArc e : column) {
            // The loop variable is a copy, so the column keeps its own R.
            e.R = 0;
            if (under(e, click))
                return e;
        }
    for (const LineArc& e : s.KyoSen)
        if (under(e, click))
            return e;
    if (s.Areas)
        for (const AreaRec& a : *s.Areas)
            for (const LineArc& e : a.AreaHen)
                if (under(e, click))
                    return e;
    return std::nullopt;
}

std::optional<std::vector<LineArc>> PickedEdges_Close(std::vector<PickedEdge> picked)
{
    if (picked.size() < 2)
        return std::nullopt;
    if (picked.size() == 2)
        return closeTwo(picked[0], picked[1]);
    // References into the by-value copy: the edits below reach the output loop but not the
    // caller's chain. The middle edges go out as they are, so they must already join their
    // neighbours.
    LineArc& first = picked.front().e;
    LineArc& last = picked.back().e;
    const PlanPoint ref = picked.back().click;
    int16_t n = 0;
    float cx = 0, cy = 0;
    const auto cross = qrt95::Element_Intersect({double(ref.x), double(ref.y)}, 0, first, last);
    n = cross.count;
    cx = cross.at.x;
    cy = cross.at.y;
    if (n == 0)
        return std::nullopt;
    const PlanPoint c{cx, cy};
    // The end of the last edge and the start of the first both move to c, which closes the
    // outline. An arc keeps its other end and its sense of turn while its angles are computed
    // anew.
    if (last.R > 0)
        last = arcBetween(last, last.y2, qrt95::LineArc_Start(last), c);
    else
        last.x2 = c.x, last.y2 = c.y;
    if (first.R > 0)
        first = arcBetween(first, first.y2, c, qrt95::LineArc_End(first));
    else
        first.x1 = c.x, first.y1 = c.y;
    std::vector<LineArc> out;
    for (const PickedEdge& p : picked)
        out.push_back(p.e);
    return out;
}

} // namespace plan::area
