/*
 * Strokes a wall column's hoops on the detail sheet in a given colour, and takes them off again by
 * stroking the same shapes in kPalNavy. hoopOutline and singleBar derive the geometry from the
 * mark, strokeHoop chooses between them by the shape name, and WcHoop_Draw repeats that for the
 * selected segment with its stored shape and leader. Because removal retraces the drawing, the
 * shape, baseline and leader in the mark must still be those that were drawn. WcOutline_Rubber
 * keeps its own record of what it drew last.
 */
#include "lists/column/clm_fig_column.h"
#include "lists/column/clm_wall_hoops.h"

#include "shared/model/geom/geom_intersect.h"
#include "shared/model/geom/geom_point.h"
#include "shared/model/geom/geom_polygon.h"
#include "shared/ui/canvas/canvas_draw.h"
#include "shared/ui/canvas/canvas_surfaces.h"
#include "shared/ui/canvas/canvas_xor.h"
#include "shared/ui/elements/hoop_anchor_draw.h"

namespace clm {

namespace {

// Zero-length strokes (the legs of an end without a neighbouring part) are left out.
void stroke(float x1, float y1, float x2, float y2, int32_t colour)
{
    if (x1 == x2 && y1 == y2)
        return;
    ClmLines_Draw(qrt95::Canvas_Picture2(), {{x1, y1, x2, y2}}, colour, 0);
}

} // namespace

// A segment or part number out of range, or a part without edges, gives n = 0; loops from 1 to n,
// such as the one in strokeOutline, then do nothing.
HoopOutline hoopOutline(ClmFig& m, int s, int32_t colour)
{
    HoopOutline o;
    if (s < 1 || s > m.SegSu)
        return o;
    const int16_t q = m.PartNo(s, 1);
    if (q < 1 || q > kFigPartMax || m.PartEdgeSu(q) < 1)
        return o;
    o.n = m.PartEdgeSu(q);
    // Polygon_Offset draws in the colour itself, so a caller that wants coordinates alone passes
    // kNoDraw. Its result counts from 0 and the outline arrays from 1: edges[0] becomes edge 1.
    const auto edges = qrt95::Polygon_Offset(q, o.n, 30, colour, 0, m.PX1, m.PY1, m.PR, m.PX2, m.PY2);
    for (int e = 1; e <= o.n; ++e) {
        const qrt95::LineArc& g = edges[size_t(e - 1)];
        o.x1(e) = g.x1;
        o.y1(e) = g.y1;
        o.R(e) = g.R;
        o.x2(e) = g.x2;
        o.y2(e) = g.y2;
    }
    return o;
}

void strokeOutline(const HoopOutline& o, int32_t colour)
{
    for (int e = 1; e <= o.n; ++e)
        qrt95::Shape_Draw_Pic(o.R(e) > 0 ? qrt95::kKindArc : qrt95::kKindLine, o.x1(e), o.y1(e), o.R(e), o.x2(e),
                              o.y2(e), colour, 0);
}

qrt95::HoopParts hoopParts(const ClmFig& m)
{
    return qrt95::HoopParts{m.PartNo, m.PartEdgeSu, m.PX1, m.PY1, m.PR, m.PX2, m.PY2};
}

void singleBar(const ClmFig& m, int s, float& ax, float& ay, float& bx, float& by)
{
    const WcSeg g = m.segs.value(s - 1);
    const int q = m.PartNo(s, 1);
    float ix = 0, iy = 0, fx = 0, fy = 0;
    const auto inner = qrt95::ArcPolygon_InnerPoint(q, m.PartEdgeSu(q), m.PX1, m.PY1, m.PR, m.PX2, m.PY2);
    ix = inner.x;
    iy = inner.y;
    if (const auto foot = qrt95::Point_FootOnElement({ix, iy},
                                                     qrt95::LineArc{g.EdgeX1, g.EdgeY1, 0, g.EdgeX2, g.EdgeY2})) {
        fx = foot->x;
        fy = foot->y;
    }
    // The label edge shifts by the vector from the foot to the inner point and stays parallel to
    // itself: edge (0,0)-(1000,0) with inner point (500,100) has its foot at (500,0) and becomes
    // (0,100)-(1000,100).
    const auto moved = qrt95::Seg_Move({g.EdgeX1, g.EdgeY1}, {g.EdgeX2, g.EdgeY2}, {fx, fy}, {ix, iy});
    ax = moved.start.x;
    ay = moved.start.y;
    bx = moved.end.x;
    by = moved.end.y;
}

AnchorLegs strokeHoop(ClmFig& m, int s, const QString& t, int32_t colour)
{
    AnchorLegs legs;
    const qrt95::HoopParts parts = hoopParts(m);
    // Anchored names can carry a suffix such as *S or *SE from anchoredShape, so they are matched
    // with contains, while the plain names must match exactly. A name that fits no branch draws
    // nothing and returns default legs.
    if (t == QStringLiteral("単線ﾌｰﾌﾟ")) {
        float ax = 0, ay = 0, bx = 0, by = 0;
        singleBar(m, s, ax, ay, bx, by);
        stroke(ax, ay, bx, by, colour);
    } else if (t.contains(qrt95::kHoopSingleAnchor)) {
        float ax = 0, ay = 0, bx = 0, by = 0;
        singleBar(m, s, ax, ay, bx, by);
        const qrt95::HoopAnchorShape h =
            qrt95::Column_HoopAnchor_Shape(qrt95::kHoopSingleAnchor, 1, int16_t(s), m.SegSu, parts, {ax, ay}, {bx, by});
        // The ends that come with the anchor shape replace those of singleBar, so that bar and
        // legs meet. Each second leg starts where the first stops: end (100,0) with a1 (0,50) and
        // a2 (30,0) runs through (100,50) to (130,50).
        ax = h.end1.x;
        ay = h.end1.y;
        bx = h.end2.x;
        by = h.end2.y;
        legs = {h.anchor1, h.anchor2, h.hook1, h.hook2};
        stroke(bx, by, ax, ay, colour);
        stroke(ax, ay, ax + legs.a1.x, ay + legs.a1.y, colour);
        stroke(ax + legs.a1.x, ay + legs.a1.y, ax + legs.a1.x + legs.a2.x, ay + legs.a1.y + legs.a2.y, colour);
        stroke(bx, by, bx + legs.b1.x, by + legs.b1.y, colour);
        stroke(bx + legs.b1.x, by + legs.b1.y, bx + legs.b1.x + legs.b2.x, by + legs.b1.y + legs.b2.y, colour);
    } else if (t.contains(qrt95::kHoopNormalAnchor)) {
        // The outline is wanted as coordinates only, since Column_NormalHoopAnchor_Draw strokes it
        // together with the legs. The anchor shape is worked out from the label edge as stored,
        // not from the bar of singleBar.
        const HoopOutline o = hoopOutline(m, s, kNoDraw);
        const WcSeg g = m.segs.value(s - 1);
        const qrt95::HoopAnchorShape h = qrt95::Column_HoopAnchor_Shape(
            qrt95::kHoopNormalAnchor, 1, int16_t(s), m.SegSu, parts, {g.EdgeX1, g.EdgeY1}, {g.EdgeX2, g.EdgeY2});
        const float ax = h.end1.x, ay = h.end1.y, bx = h.end2.x, by = h.end2.y;
        legs = {h.anchor1, h.anchor2, h.hook1, h.hook2};
        qrt95::Column_NormalHoopAnchor_Draw(colour, 1, int16_t(s), m.SegSu, parts, ax, ay, bx, by, o.x1, o.y1, o.R,
                                            o.x2, o.y2, legs.a1, legs.b1, legs.a2, legs.b2);
    } else if (t == QStringLiteral("普通ﾌｰﾌﾟ") || t == QStringLiteral("７形ﾌｰﾌﾟ")) {
        strokeOutline(hoopOutline(m, s, kNoDraw), colour);
    }
    return legs;
}

void WcHoop_Draw(ClmFig& m, ClmSheetEnv& env)
{
    const int s = env.sel.WcHoopSel;
    if (s < 1 || s > m.SegSu || s > m.segs.size())
        return;
    const WcSeg g = m.segs[s - 1];
    if (!g.WcHPkj.isEmpty())
        strokeHoop(m, s, g.WcHPkj, kPalNavy);
    // The leader is stored relative to FigCX, FigCY, so the centre must be the same as when it was
    // drawn.
    stroke(g.LeadX1 + m.FigCX, g.LeadY1 + m.FigCY, g.LeadX2 + m.FigCX, g.LeadY2 + m.FigCY, kPalNavy);
    if (env.labels) {
        for (const char* id : {"LblWcHPkj", "LblWcHPkei", "LblWcHPkan", "LblWcHKhon", "LblWcHKkei"})
            env.labels->setVisible(QString::fromLatin1(id), s, false);
    }
}

void WcOutline_Rubber(const ClmFig& m, RubberOutline& rub)
{
    // Rubber strokes invert what lies under them, so stroking the remembered edges a second time
    // removes them. This must come before the list is cleared and filled with the new outline.
    if (!rub.edges.isEmpty() && rub.edges.first().x1 != 0) {
        for (const qrt95::LineArc& e : rub.edges)
            qrt95::Rubber_Draw(qrt95::kKindLine, e.x1, e.y1, 0, e.x2, e.y2, kPalRed, 0);
    }
    rub.edges.clear();
    for (int e = 1; e <= m.EdgeSu; ++e) {
        const qrt95::LineArc edge = m.edge(e);
        qrt95::Rubber_Draw(qrt95::kKindLine, edge.x1, edge.y1, 0, edge.x2, edge.y2, kPalRed, 0);
        rub.edges.append(edge);
    }
}

} // namespace clm
