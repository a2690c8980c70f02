/*
 * Finds the circle inscribed in a four-edged part, marks a clicked part as round, and turns a
 * round part into a column. ClmEn_Henko goes from the pick through the circle test to the flag,
 * while ClmRound_MakeColumn computes the same circle again for the label point, area and
 * perimeter. Both change the floor in memory only; saving and drawing are left to the caller.
 */
#include "plan/column/clm_round.h"

#include "shared/model/elements/element_marks.h"
#include "shared/model/geom/geom_intersect.h"
#include "shared/model/geom/geom_round.h"

namespace plan {

namespace {
constexpr double kRoundPi = 3.1415927;
}

bool ClmRound_Circle(const std::vector<qrt95::LineArc>& edges, float& cx, float& cy, float& r)
{
    cx = cy = r = 0;
    if (edges.size() < 4)
        return false;
    // The arrays are 1-based with a single row. Edges after the fourth are not looked at.
    vb::Array2<float> x1(1, 4), y1(1, 4), x2(1, 4), y2(1, 4);
    for (int k = 1; k <= 4; ++k) {
        const qrt95::LineArc& e = edges[size_t(k - 1)];
        x1(1, k) = e.x1;
        y1(1, k) = e.y1;
        x2(1, k) = e.x2;
        y2(1, k) = e.y2;
    }
    const auto c = qrt95::ColumnQuad_Circle(1, x1, y1, x2, y2, false);
    cx = c ? c->centre.x : 0;
    cy = c ? c->centre.y : 0;
    r = c ? c->r : 0;
    return c.has_value();
}

bool ClmRound_Circle(const ColumnPartRec& part, float& cx, float& cy, float& r)
{
    std::vector<qrt95::LineArc> edges;
    for (const ClmEdge& e : part.Edges)
        edges.push_back(e.e);
    return ClmRound_Circle(edges, cx, cy, r);
}

int ClmEn_PickPart(const ClmFloorData& floor, float x, float y)
{
    for (int i = 1; i <= floor.partSu(); ++i) {
        const ColumnPartRec& p = floor.part(i);
        // A part with TogoFlag set, as ClmRound_MakeColumn does, already belongs to a column and
        // is passed over.
        if (p.Edges.size() != 4 || p.TogoFlag != 0)
            continue;
        for (const ClmEdge& e : p.Edges) {
            const bool hit = qrt95::Element_Pick_Check({x, y}, qrt95::LineArc{e.e.x1, e.e.y1, 0, e.e.x2, e.e.y2});
            if (hit)
                return i;
        }
    }
    return 0;
}

int ClmEn_Henko(ClmFloorData& floor, float x, float y)
{
    const int p = ClmEn_PickPart(floor, x, y);
    float cx = 0, cy = 0, r = 0;
    // The zero test must come first: part numbers start at 1, so part(0) must not be read.
    if (p == 0 || !ClmRound_Circle(floor.part(p), cx, cy, r) || r <= 0)
        return 0;
    floor.part(p).EnFlag = 1;
    return p;
}

int ClmRound_MakeColumn(ClmFloorData& floor, int p)
{
    ColumnPartRec& part = floor.part(p);
    ColumnRec c;
    c.EnFlag = 1;
    for (int k = 0; k < 4 && k < int(part.Edges.size()); ++k)
        c.Edges.push_back(qrt95::LineArc{part.Edges[size_t(k)].e.x1, part.Edges[size_t(k)].e.y1, 0,
                                         part.Edges[size_t(k)].e.x2, part.Edges[size_t(k)].e.y2});
    c.Parts = {int16_t(p)};
    part.TogoFlag = 1;
    float r = 0;
    ClmRound_Circle(c.Edges, c.X, c.Y, r);
    // The radius is in millimetres: r = 300 gives 0.2827 m2, kept as 0.28, and a perimeter of
    // 1.885 m, kept as 1.88.
    c.Menseki = float(double(r) * r * kRoundPi / 1000000);
    c.Syutyo = float(double(r) / 1000 * 2 * kRoundPi);
    qrt95::Round_ToUnit(0.01f, c.Menseki);
    qrt95::Round_ToUnit(0.01f, c.Syutyo);
    floor.columns.push_back(std::move(c));
    return floor.clmSu();
}

} // namespace plan
