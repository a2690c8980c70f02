/*
 * Shifts, turns or mirrors grid records in memory, without files or drawing. Transform_Apply picks
 * out the marked records and passes each to the Transform function of its type, all of which rest
 * on movePoint and moveElement. Taisyo_Copy takes another path: it mirrors marked grid lines only,
 * then rebuilds the whole list through a merge. In an arc, x1 and y1 are the centre, x2 the start
 * direction in degrees and y2 the signed sweep, so these must not be moved like the ends of a
 * line.
 */
#include "plan/grid/kjs_transform_geom.h"

#include "plan/grid/kjs_arc_geom.h"
#include "plan/grid/kjs_geom_common.h"
#include "platform/core/vbarray.h"
#include "shared/model/geom/geom_arc.h"
#include "shared/model/geom/geom_construct.h"
#include "shared/model/geom/geom_intersect.h"
#include "shared/model/grid/edge_lists.h"

#include <cmath>

namespace plan {

using namespace kjsgeom;
using qrt95::GridBall;
using qrt95::GridDimension;
using qrt95::GridLine;
using qrt95::LineArc;

double Rotation_Angle(double a0, double a1) { return Arc_ShortSweep(a0, a1); }

namespace {

void movePoint(float& x, float& y, const KjsTransform& t)
{
    if (t.rotate) {
        double qx = 0, qy = 0;
        const auto turned = qrt95::Rotate_Point({x, y}, {t.cx, t.cy}, t.angle);
        qx = turned.x;
        qy = turned.y;
        x = float(qx);
        y = float(qy);
    } else {
        x = float(x + t.mvx);
        y = float(y + t.mvy);
    }
}

// A grid element of the given kind (a radius makes it an arc whatever the kind).
void moveElement(int16_t kind, LineArc& e, const KjsTransform& t)
{
    movePoint(e.x1, e.y1, t);
    if (e.R > 0) {
        // A shift leaves the directions of an arc alone. A turn changes the start direction only:
        // an arc from 10 with a sweep of 90, turned by 30, starts at 40 and still sweeps 90.
        if (t.rotate)
            e.x2 = float(turn360(double(e.x2) + t.angle));
    } else if (kind == 1) {
        // A point has no second end, so its unused fields are set to zero and not moved.
        e.R = e.x2 = e.y2 = 0;
    } else {
        movePoint(e.x2, e.y2, t);
    }
}

} // namespace

void Transform_Line(GridLine& r, const KjsTransform& t) { moveElement(r.kind, r.e, t); }

void Transform_Dim(GridDimension& d, const KjsTransform& t)
{
    // A head of kind 1 is passed as 2, since moveElement would otherwise treat it as a point and
    // wipe its second end.
    moveElement(d.head.kind == 1 ? 2 : d.head.kind, d.head.e, t);
    for (qrt95::GridDimPoint& p : d.pts) {
        movePoint(p.hx, p.hy, t);
        movePoint(p.hxs, p.hys, t);
        movePoint(p.hxe, p.hye, t);
        movePoint(p.mjx, p.mjy, t);
        // mj_k is an angle, so it follows a turn but not a shift.
        if (t.rotate)
            p.mj_k = float(turn360(double(p.mj_k) + t.angle));
    }
}

void Transform_Ball(GridBall& b, const KjsTransform& t)
{
    movePoint(b.x, b.y, t);
    // lvr takes the place of the kind: with 1 and no radius only the first point of the line is
    // kept.
    moveElement(b.lvr, b.line, t);
}

namespace {

// Shared by the three record types; mark must return a reference to the flag, because it is both
// read and cleared through it.
template <class Rec, class Mark, class Move>
void applyTo(QVector<Rec>& recs, bool copy, Mark mark, Move move, QVector<QPair<Rec, Rec>>& pairs)
{
    QVector<Rec> copies;
    for (Rec& r : recs) {
        if (mark(r) != 1)
            continue;
        // Cleared before the record is copied, so that the original, the moved record and the pair
        // all end up unmarked.
        mark(r) = 0;
        Rec moved = r;
        move(moved);
        pairs << qMakePair(r, moved);
        if (copy)
            copies << moved;
        else
            r = moved;
    }
    // Added after the loop: growing recs inside it could invalidate the reference r and the
    // iteration.
    recs += copies;
}

} // namespace

TransformPairs Transform_Apply(GridWork& w, const KjsTransform& t, bool copy)
{
    TransformPairs p;
    applyTo(
        w.lines, copy, [](GridLine& r) -> int16_t& { return r.flag; }, [&](GridLine& r) { Transform_Line(r, t); },
        p.lines);
    applyTo(
        w.dims, copy, [](GridDimension& d) -> int16_t& { return d.head.flag; },
        [&](GridDimension& d) { Transform_Dim(d, t); }, p.dims);
    applyTo(
        w.balls, copy, [](GridBall& b) -> int16_t& { return b.flag; }, [&](GridBall& b) { Transform_Ball(b, t); },
        p.balls);
    return p;
}

namespace {

LineArc mirrorElement(int16_t kind, const LineArc& e, float b1x, float b1y, float b2x, float b2y)
{
    LineArc m;
    if (e.R > 0) {
        float sx = 0, sy = 0, ex = 0, ey = 0, mx = 0, my = 0;
        const qrt95::PlanEnds ends = qrt95::ArcEnds_FromCentre(e);
        sx = ends.start.x;
        sy = ends.start.y;
        ex = ends.end.x;
        ey = ends.end.y;
        // The mirrored ends alone fit two arcs, one on each side. The mirrored middle point tells
        // which of them is the image.
        const auto mid = qrt95::Element_MidPoint(e);
        mx = mid.x;
        my = mid.y;
        float cx = 0, cy = 0, msx = 0, msy = 0, mex = 0, mey = 0, mmx = 0, mmy = 0;
        const auto mirrored = qrt95::Point_Mirror({e.x1, e.y1}, {b1x, b1y}, {b2x, b2y});
        cx = mirrored.x;
        cy = mirrored.y;
        const auto mirrored2 = qrt95::Point_Mirror({sx, sy}, {b1x, b1y}, {b2x, b2y});
        msx = mirrored2.x;
        msy = mirrored2.y;
        const auto mirrored3 = qrt95::Point_Mirror({ex, ey}, {b1x, b1y}, {b2x, b2y});
        mex = mirrored3.x;
        mey = mirrored3.y;
        const auto mirrored4 = qrt95::Point_Mirror({mx, my}, {b1x, b1y}, {b2x, b2y});
        mmx = mirrored4.x;
        mmy = mirrored4.y;
        // A full circle keeps its radius, starts at the mirrored start point and runs the other
        // way: a sweep of 360 becomes -360.
        if (std::fabs(e.y2) >= 360 || samePoint(sx, sy, ex, ey)) {
            // start and end coincide: the three points give no sweep
            return LineArc{cx, cy, e.R, float(dirTo(cx, cy, msx, msy)), -e.y2};
        }
        m = qrt95::Arc_FromCentre3Points2({msx, msy}, {mex, mey}, {cx, cy}, e.R, {mmx, mmy});
        return m;
    }
    const auto mirrored5 = qrt95::Point_Mirror({e.x1, e.y1}, {b1x, b1y}, {b2x, b2y});
    m.x1 = mirrored5.x;
    m.y1 = mirrored5.y;
    if (kind != 1) {
        const auto mirrored6 = qrt95::Point_Mirror({e.x2, e.y2}, {b1x, b1y}, {b2x, b2y});
        m.x2 = mirrored6.x;
        m.y2 = mirrored6.y;
    }
    return m;
}

} // namespace

// Works in three stages: unmarked copies of all records with the images behind them, a split into
// points and mergeable elements, and the merge. The originals go through the merge too, so
// unmarked lines can also be joined or dropped.
bool Taisyo_Copy(const QVector<GridLine>& lines, float b1x, float b1y, float b2x, float b2y, QVector<GridLine>& out)
{
    constexpr int kMergeLimit = 8000;
    QVector<GridLine> work;
    QVector<GridLine> images;
    for (const GridLine& r : lines) {
        GridLine plain = r;
        plain.flag = 0;
        work << plain;
        if (r.flag != 1 || r.e.x1 == 0 || r.e.y1 == 0)
            continue;
        // The image of the base line would lie on the line itself.
        const bool same = qrt95::Element_Same_Check(r.e, qrt95::LineArc{b1x, b1y, 0, b2x, b2y});
        if (same == 1)
            continue;
        GridLine m = plain;
        m.e = mirrorElement(r.kind, r.e, b1x, b1y, b2x, b2y);
        images << m;
    }
    work += images;

    QVector<GridLine> points;
    vb::Array1<float> X1, Y1, R, X2, Y2;
    int n = 0;
    for (const GridLine& r : work)
        if (r.kind > 1 || r.e.R > 0)
            ++n;
        else
            points << r;
    // Exactly 8000 still passes. The limit also keeps n within the int16_t handed to the merge,
    // and on false out has not been touched.
    if (n > kMergeLimit)
        return false;
    X1.ReDim(n);
    Y1.ReDim(n);
    R.ReDim(n);
    X2.ReDim(n);
    Y2.ReDim(n);
    int i = 0;
    for (const GridLine& r : work) {
        // This must stay the same test as in the counting loop, or i would no longer end at n, the
        // size of the arrays, which are filled from index 1.
        if (!(r.kind > 1 || r.e.R > 0))
            continue;
        ++i;
        X1(i) = r.e.x1;
        Y1(i) = r.e.y1;
        R(i) = r.e.R;
        X2(i) = r.e.x2;
        Y2(i) = r.e.y2;
    }
    vb::Array1<float> oX1(n), oY1(n), oR(n), oX2(n), oY2(n);
    int16_t m = 0;
    qrt95::Lines_MergeOverlaps(int16_t(n), X1, Y1, R, X2, Y2, m, oX1, oY1, oR, oX2, oY2);
    out.clear();
    for (int k = 1; k <= m; ++k) {
        GridLine g;
        // Only kind and element are set on the new record. The kind is derived from the radius, so
        // a line that had a kind above 3 comes back as 2.
        g.kind = oR(k) > 0 ? 3 : 2;
        g.e = LineArc{oX1(k), oY1(k), oR(k), oX2(k), oY2(k)};
        out << g;
    }
    out += points;
    return true;
}

} // namespace plan
