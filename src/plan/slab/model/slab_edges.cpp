/*
 * Decides how each edge of a slab meets its surroundings and answers the geometric questions this
 * needs. Judging offsets the slab's outline outwards to find a probe point per edge, tests that
 * point against the scene's outlines, and offsets it inwards to place the edge's mark. Picking and
 * cycling work later on the stored edges, without looking at the scene again. Offsets and edges
 * are matched by index, so their order must stay the same.
 */
#include "plan/slab/model/slab_edges.h"

#include "shared/model/geom/geom_arc.h"
#include "shared/model/geom/geom_construct.h"
#include "shared/model/geom/geom_polygon.h"

#include <cmath>

namespace plan::slab {

using qrt95::LineArc;
using qrt95::SlabRec;

QString SlabEdgeKind_Next(const QString& kind)
{
    if (kind == QLatin1String("A"))
        return QStringLiteral("P");
    if (kind == QLatin1String("P"))
        return QStringLiteral("E");
    if (kind == QLatin1String("E"))
        return QString();
    // Any value other than the three letters, not just the empty kind, restarts the cycle here.
    return QStringLiteral("A");
}

void SlabEdge_Middle(const LineArc& e, float& mx, float& my)
{
    if (e.R == 0) {
        mx = float((double(e.x1) + e.x2) / 2);
        my = float((double(e.y1) + e.y2) / 2);
        return;
    }
    constexpr double kDegToRad = 0.01745329277777778;
    // An arc holds its centre in x1, y1, its start angle in x2 and its sweep in y2, both in
    // degrees. Start 90 with sweep 180 gives 180 degrees, so radius 1000 round (0, 0) has its
    // middle at (-1000, 0).
    const double a = (double(e.x2) + double(e.y2) / 2) * kDegToRad;
    mx = float(e.x1 + e.R * std::cos(a));
    my = float(e.y1 + e.R * std::sin(a));
}

std::vector<LineArc> SlabRec_Outline(const SlabRec& s)
{
    return qrt95::SlabEdge_Lines(s.SlabEdges);
}

bool Outline_Contains(const std::vector<LineArc>& outline, float x, float y)
{
    if (outline.empty())
        return false;
    const qrt95::OutlineRow row(outline);
    return qrt95::Point_InPolygon({x, y}, 1, row.n, row.X1, row.Y1, row.R, row.X2, row.Y2);
}

std::vector<LineArc> Outline_Offset(const std::vector<LineArc>& outline, float distance)
{
    qrt95::OutlineRow row(outline);
    return qrt95::Polygon_Offset(1, row.n, distance, 999, 0, row.X1, row.Y1, row.R, row.X2, row.Y2);
}

namespace {

// 0 nothing, 1 a member or stair, 2 a slab, 3 a hollow slab.
int probeState(float x, float y, const SlabJudgeScene& scene)
{
    // The first group that contains the point decides: a beam running over a neighbouring slab
    // counts as the beam, and a slab overlapping a stair area counts as the slab.
    for (const auto& m : scene.members)
        if (Outline_Contains(m, x, y))
            return 1;
    for (const SlabRec& s : scene.slabs)
        if (Outline_Contains(SlabRec_Outline(s), x, y))
            return qrt95::SlabName_HasVoid(s.SlabName) ? 3 : 2;
    for (const auto& a : scene.stairs)
        if (Outline_Contains(a, x, y))
            return 1;
    return 0;
}

} // namespace

void SlabEdgeKind_Judge(SlabRec& s, const SlabJudgeScene& scene)
{
    const std::vector<LineArc> outline = SlabRec_Outline(s);
    // Such a slab keeps the kinds and marks it had; the upper limit is the one Outline_Offset can
    // handle.
    if (outline.empty() || outline.size() > 256)
        return;
    const std::vector<LineArc> outward = Outline_Offset(outline, -kEdgeProbeOffset);
    const std::vector<LineArc> inward = Outline_Offset(outline, kEdgeProbeOffset);
    for (size_t j = 0; j < s.SlabEdges.size(); ++j) {
        float px, py;
        SlabEdge_Middle(outward[j], px, py);
        const int state = probeState(px, py, scene);
        // States 1 and 3 both fall through to "A", so a hollow neighbour is treated like a member.
        s.SlabEdges[j].SlabEdgeKind = state == 2 ? QString() : state == 0 ? QStringLiteral("E") : QStringLiteral("A");
        float mx, my;
        SlabEdge_Middle(inward[j], mx, my);
        // For the edge (0,0)-(6000,0) of a slab lying above it, the inward middle is (3000,100)
        // and the mark goes to (2950,150).
        s.SlabEdges[j].SlabEdgeMarkX = mx - kEdgeMarkShift;
        s.SlabEdges[j].SlabEdgeMarkY = my + kEdgeMarkShift;
    }
}

int SlabEdgeKind_PickEdge(const SlabRec& s, float x, float y)
{
    for (size_t j = 0; j < s.SlabEdges.size(); ++j) {
        const LineArc& e = s.SlabEdges[j].SlabEdge;
        float d = 0;
        // When no distance can be had it counts as 0, and the test against the middle decides
        // alone.
        d = qrt95::Dist_PointElement({x, y}, e).value_or(0);
        float mx = 0, my = 0;
        const auto mid = qrt95::Element_MidPoint(e);
        mx = mid.x;
        my = mid.y;
        // With the middle at (3000,0), a click at (3200,250) is 250 from the edge but about 320
        // from the middle, so it misses.
        if (d < kEdgePickDistance && std::hypot(double(x) - mx, double(y) - my) < kEdgePickDistance)
            return int(j);
    }
    return -1;
}

bool SlabRec_IsRectangle(const SlabRec& s)
{
    if (s.SlabEdges.size() != 4)
        return false;
    for (const qrt95::SlabEdgeRec& e : s.SlabEdges)
        if (e.SlabEdge.R != 0)
            return false;
    const LineArc& a = s.SlabEdges[0].SlabEdge;
    const LineArc& b = s.SlabEdges[1].SlabEdge;
    const LineArc& c = s.SlabEdges[2].SlabEdge;
    const LineArc& d = s.SlabEdges[3].SlabEdge;
    // Both diagonals are taken between edge starts, so the edges must be stored in order round the
    // slab.
    const double d1 = std::hypot(double(c.x1) - a.x1, double(c.y1) - a.y1);
    const double d2 = std::hypot(double(d.x1) - b.x1, double(d.y1) - b.y1);
    return std::trunc(d1 - d2) == 0;
}

} // namespace plan::slab
