/*
 * Builds grid dimensions for points, lines, concentric arcs and angles: the head, the extension
 * lines and the span texts. The chain builders bring the measured points onto the dimension line
 * or arc, sort them together with what they belong to, and derive everything else from the sorted
 * order. A chain that cannot be built comes back without points, and an angle that cannot be built
 * returns false. The parallel and concentric tests are separate questions that the builders do not
 * ask themselves. Gaps follow the plan tolerance's scale at the time of the call.
 */
#include "plan/grid/kjs_dim_geom.h"

#include "plan/grid/kjs_geom_common.h"
#include "platform/core/vb_runtime.h"
#include "shared/model/geom/geom_arc.h"
#include "shared/model/geom/geom_intersect.h"
#include "shared/model/geom/geom_point.h"
#include "shared/model/geom/geom_round.h"
#include "shared/model/geom/geom_tolerance.h"

#include <cmath>
#include <utility>

namespace plan {

using namespace kjsgeom;
using qrt95::GridDimension;
using qrt95::GridDimPoint;
using qrt95::LineArc;

namespace {

int sgn(double v) { return v > 0 ? 1 : (v < 0 ? -1 : 0); }
double gap() { return 0.5 * qrt95::planTolerance().scale; }

// The vector of length len from a towards b; zero when they coincide.
qrt95::PlanPointD towards(qrt95::PlanPointD a, qrt95::PlanPointD b, double len)
{
    const double d = std::hypot(b.x - a.x, b.y - a.y);
    // Written as a negation so that a distance that is not a number also gives the zero vector
    // instead of a division.
    if (!(d > 0))
        return {0, 0};
    return {(b.x - a.x) * len / d, (b.y - a.y) * len / d};
}

// Exchange sort by ascending key: for each i < j, i and j change places when key(j) <= key(i).
template <class... Lists>
void exchangeSort(QVector<double>& key, Lists&... lists)
{
    for (int i = 0; i < key.size() - 1; ++i)
        for (int j = i + 1; j < key.size(); ++j)
            if (key[j] <= key[i]) {
                std::swap(key[i], key[j]);
                (std::swap(lists[i], lists[j]), ...);
            }
}

void setPoint(float& x, float& y, qrt95::PlanPointD p)
{
    x = float(p.x);
    y = float(p.y);
}

// The straight head from the first to the last dimension point, g beyond each.
void straightHead(GridDimension& d, qrt95::PlanPointD h1, qrt95::PlanPointD hn)
{
    const qrt95::PlanPointD m = (h1 + hn) / 2;
    // The vectors point from the middle outwards, so each end moves away from the other. If both
    // points coincide the vectors are zero and the head has no length.
    const qrt95::PlanPointD a = h1 + towards(m, h1, gap()), b = hn + towards(m, hn, gap());
    d.head.kind = 2;
    d.head.e = LineArc{float(a.x), float(a.y), 0, float(b.x), float(b.y)};
}

// Shifts both ends by the same vector e. Pointing from the measured point to the dimension point,
// it opens a gap at the start and overshoots the dimension line by the same length.
void extensionLine(GridDimPoint& p, qrt95::PlanPointD from, qrt95::PlanPointD to, qrt95::PlanPointD e)
{
    setPoint(p.hxs, p.hys, from + e);
    setPoint(p.hxe, p.hye, to + e);
}

qrt95::PlanPointD ptOnCircle(double cx, double cy, double r, double a)
{
    double x = 0, y = 0;
    onCircle(cx, cy, r, a, x, y);
    return {x, y};
}

// Corrects by a single turn, so the input has to lie between -360 and 720. Exactly 360 is left as
// it is.
double oneTurn(double a)
{
    if (a < 0)
        a += 360;
    else if (a > 360)
        a -= 360;
    return a;
}

// The extension line of a measured line i at its dimension point: none when the point lies on
// the line, else from the nearer end, a gap off the line, to a gap beyond the point.
void lineExtension(GridDimPoint& p, const LineArc& l, qrt95::PlanPointD di)
{
    const bool on = qrt95::Element_Pick_Check({float(di.x), float(di.y)}, l);
    if (on == 1) {
        // Both ends on the same point stand for no extension line.
        setPoint(p.hxs, p.hys, di);
        setPoint(p.hxe, p.hye, di);
        return;
    }
    const qrt95::PlanPointD s{l.x1, l.y1}, t{l.x2, l.y2};
    const double ds = std::pow(di.x - s.x, 2) + std::pow(di.y - s.y, 2);
    const double dt = std::pow(di.x - t.x, 2) + std::pow(di.y - t.y, 2);
    // With both ends equally far, the start is taken.
    const qrt95::PlanPointD E = ds <= dt ? s : t;
    extensionLine(p, E, di, towards(E, di, gap()));
}

// The texts and head of a straight chain whose dimension points are h (after the sort).
void straightSpans(DimChain& c, const QVector<qrt95::PlanPointD>& measured, const QVector<qrt95::PlanPointD>& h, float px, float py,
                   qrt95::PlanPointD foot, bool headStartAsClick)
{
    // n points make n - 1 spans. Each value is stored at the span's first point, so c.d.pts must
    // have its size before this is called. Values come from measured and text positions from h,
    // which may lie elsewhere.
    for (int i = 0; i + 1 < h.size(); ++i) {
        const qrt95::PlanPointD a = measured[i], b = measured[i + 1];
        c.d.pts[i].snp = Dim_ValueText(std::hypot(b.x - a.x, b.y - a.y));
        DimSpanText t;
        setPoint(t.mx, t.my, (h[i] + h[i + 1]) / 2);
        t.px = px;
        t.py = py;
        setPoint(t.fx, t.fy, foot);
        t.headStartAsClick = headStartAsClick;
        c.texts << t;
    }
}

} // namespace

QString Dim_ValueText(double value)
{
    // The sign is dropped and halves round up to a tenth: -1234.56 gives 1234.6.
    const float v = float(std::floor(std::fabs(value) * 10 + 0.5) / 10);
    return vb::NumText(v);
}

DimChain PointDim_Build(int mode, const LineArc& e, const QVector<qrt95::PlanPointD>& points, float px, float py)
{
    DimChain c;
    const int n = int(points.size());
    if (n < 2)
        return c;
    c.d.h = int16_t(n);
    c.d.pts.resize(n);
    const qrt95::PlanPointD P{px, py};

    if (mode == 3) {
        const double C_x = e.x1, C_y = e.y1, a = e.x2, s = e.y2;
        // The dimension arc shares the centre of the measured arc and passes through the click.
        const double R = std::hypot(px - C_x, py - C_y);
        if (!(R > 0.01))
            return DimChain{};
        QVector<qrt95::PlanPointD> pts = points;
        QVector<double> D;
        for (const qrt95::PlanPointD& p : pts) {
            const double A = dirTo(C_x, C_y, p.x, p.y);
            // d is the angle from the arc's start, counted along its sweep. When it exceeds the
            // sweep by a whole degree or more, 0 lies in between: a = 350, s = 40 and A = 20 give
            // -330, then 360 - 350 + 20 = 30. Dropping the fraction leaves a point just past the
            // end, by less than a degree, unwrapped.
            double d = s > 0 ? A - a : a - A;
            if (std::trunc(std::fabs(d) - std::fabs(s)) > 0)
                d = s > 0 ? 360 - std::fabs(a) + std::fabs(A) : 360 - std::fabs(A) + std::fabs(a);
            D << d;
        }
        exchangeSort(D, pts);
        // The gap expressed in degrees at radius R. The head is widened by it at both ends, hence
        // twice in the sweep.
        const double delta = 0.5 * qrt95::planTolerance().scale / R / qrt95::kDegToRad;
        double start = 0, sweep = 0;
        if (s > 0) {
            start = a + D.front() - delta;
            if (start < 0)
                start += 360;
            sweep = D.back() - D.front() + 2 * delta;
        } else {
            start = a - D.front() + delta;
            if (start > 360)
                start -= 360;
            sweep = D.front() - D.back() - 2 * delta;
        }
        c.d.head.kind = 3;
        c.d.head.e = LineArc{e.x1, e.y1, float(R), float(start), float(sweep)};
        // The point of the measured arc in the direction of the click.
        const qrt95::PlanPointD foot = qrt95::PlanPointD{C_x, C_y} + towards(qrt95::PlanPointD{C_x, C_y}, P, e.R);
        for (int i = 0; i + 1 < n; ++i) {
            c.d.pts[i].snp =
                Dim_ValueText(e.R * 2 * qrt95::kDegToRad * 180 * (D[i + 1] - D[i]) / 360);
            // D counts along the sweep, so it takes the sweep's sign before it is added to the
            // start: a = 90, a negative sweep and D of 10 and 30 give 70.
            const double m = oneTurn((D[i] + D[i + 1]) * sgn(s) / 2 + a);
            const qrt95::PlanPointD Q = ptOnCircle(C_x, C_y, R, m);
            DimSpanText t;
            t.useHead = false;
            // The two points lie at R on either side of Q along the tangent there, which gives the
            // text a straight line to follow in place of the curved head.
            setPoint(t.ax, t.ay, ptOnCircle(Q.x, Q.y, R, m + 90));
            setPoint(t.bx, t.by, ptOnCircle(Q.x, Q.y, R, m - 90));
            setPoint(t.mx, t.my, Q);
            t.px = px;
            t.py = py;
            setPoint(t.fx, t.fy, foot);
            c.texts << t;
        }
        for (int i = 0; i < n; ++i) {
            const qrt95::PlanPointD H = ptOnCircle(C_x, C_y, R, sgn(s) * D[i] + a);
            setPoint(c.d.pts[i].hx, c.d.pts[i].hy, H);
            extensionLine(c.d.pts[i], pts[i], H, towards(pts[i], H, gap()));
        }
        return c;
    }

    // Mode 1 measures between feet on the line through the first two points. The picked points are
    // kept beside them because the extension lines start there.
    QVector<qrt95::PlanPointD> measured = points, picked = points;
    if (mode == 1) {
        for (qrt95::PlanPointD& p : measured) {
            double fx = 0, fy = 0;
            footOnLine(p.x, p.y, points[0].x, points[0].y, points[1].x, points[1].y, fx, fy);
            p = qrt95::PlanPointD{fx, fy};
        }
    }
    QVector<double> key;
    // The squared distance from the first measured point orders the chain; the root is not needed
    // for comparing.
    for (const qrt95::PlanPointD& p : measured)
        key << std::pow(p.x - measured[0].x, 2) + std::pow(p.y - measured[0].y, 2);
    exchangeSort(key, measured, picked);
    double fx = 0, fy = 0;
    footOnLine(px, py, measured.front().x, measured.front().y, measured.back().x, measured.back().y, fx, fy);
    // The offset from the measured line to the click is square to it. Adding it to each measured
    // point makes the dimension line run through the click.
    const qrt95::PlanPointD F{fx, fy}, o = P - F;
    QVector<qrt95::PlanPointD> h;
    for (const qrt95::PlanPointD& p : measured)
        h << p + o;
    straightHead(c.d, h.front(), h.back());
    straightSpans(c, measured, h, px, py, F, false);
    // All extension lines run along the same offset, so one gap vector serves them all. It is zero
    // when the click lies on the measured line.
    const qrt95::PlanPointD ev = towards(measured.front(), h.front(), gap());
    for (int i = 0; i < n; ++i) {
        setPoint(c.d.pts[i].hx, c.d.pts[i].hy, h[i]);
        extensionLine(c.d.pts[i], mode == 1 ? picked[i] : measured[i], h[i], ev);
    }
    return c;
}

// Measures along one straight line through the click: square to the lines, or along the radius for
// arcs. The caller's elements are reordered to match the chain, and they stay as they were when an
// empty chain is returned.
DimChain LineDim_Build(bool arcs, QVector<LineArc>& elements, float px, float py)
{
    DimChain c;
    const int n = int(elements.size());
    if (n < 2)
        return c;
    const qrt95::PlanPointD P{px, py};
    QVector<qrt95::PlanPointD> D;
    if (arcs) {
        // The ray starts at the first element's centre and is used for each arc, so the arcs are
        // expected to be concentric, as LineDim_Concentric tests.
        const LineArc ray{elements[0].x1, elements[0].y1, 0, px, py};
        if (std::hypot(double(px) - ray.x1, double(py) - ray.y1) < 0.01)
            return c;
        for (const LineArc& e : elements) {
            double x = 0, y = 0;
            // Each arc is taken as a full circle, so the ray may meet it outside its drawn part.
            // One miss gives up the whole chain.
            if (!carrierCrossing(LineArc{e.x1, e.y1, e.R, 0, 360}, ray, px, py, x, y))
                return DimChain{};
            D << qrt95::PlanPointD{x, y};
        }
    } else {
        for (const LineArc& e : elements) {
            double x = 0, y = 0;
            footOnLine(px, py, e.x1, e.y1, e.x2, e.y2, x, y);
            D << qrt95::PlanPointD{x, y};
        }
    }
    QVector<double> key;
    for (const qrt95::PlanPointD& d : D)
        key << std::pow(D[0].x - d.x, 2) + std::pow(D[0].y - d.y, 2);
    exchangeSort(key, elements, D);

    c.d.h = int16_t(n);
    c.d.pts.resize(n);
    straightHead(c.d, D.front(), D.back());
    if (arcs) {
        // the text stands beside the radius: lifted square to it
        const qrt95::PlanPointD u = towards(qrt95::PlanPointD{elements[0].x1, elements[0].y1}, P, 1000);
        // With the radius along +x, u is (1000, 0) and the foot lies 1000 below the click. D
        // serves as both lists because the values are measured on the dimension line itself.
        straightSpans(c, D, D, px, py, P - qrt95::PlanPointD{-u.y, u.x}, false);
    } else {
        straightSpans(c, D, D, px, py, qrt95::PlanPointD{elements[0].x1, elements[0].y1}, true);
    }
    for (int i = 0; i < n; ++i) {
        GridDimPoint& p = c.d.pts[i];
        setPoint(p.hx, p.hy, D[i]);
        if (arcs) {
            // The dimension points lie on the circles themselves, so no extension line is needed.
            setPoint(p.hxs, p.hys, D[i]);
            setPoint(p.hxe, p.hye, D[i]);
        } else {
            lineExtension(p, elements[i], D[i]);
        }
    }
    return c;
}

namespace {

double lineDirection(const LineArc& l)
{
    double a = qrt95::Seg_Angle({l.x2, l.y2}, {l.x1, l.y1});
    return std::floor(a * 1000 + 0.5) / 1000;   // "####.###"
}

} // namespace

bool LineDim_Parallel(const LineArc& a, const LineArc& b)
{
    // Only whole degrees count: directions of 30.2 and 30.9 pass as parallel. AngleDim_Parallel
    // compares the thousandths as well and would not pass them.
    const double w = std::trunc(std::fabs(lineDirection(a) - lineDirection(b)));
    return w == 0 || w == 180;
}

bool LineDim_Concentric(const LineArc& a, const LineArc& b) { return same(a.x1, b.x1) && same(a.y1, b.y1); }

bool AngleDim_Parallel(const LineArc& a, const LineArc& b)
{
    const float w = float(std::fabs(float(lineDirection(b)) - float(lineDirection(a))));
    return w == 0 || w == 180;
}

bool AngleDim_Build(const LineArc& l1, float k1x, float k1y, const LineArc& l2, float k2x, float k2y, float px,
                    float py, GridDimension& d)
{
    double vx = 0, vy = 0;
    // The corner is the crossing of the unbounded lines, so the lines need not touch. d is first
    // written after all crossings are found and keeps its contents when the result is false.
    if (!carrierCrossing(l1, l2, px, py, vx, vy))
        return false;
    const float R = float(std::hypot(double(px) - vx, double(py) - vy));
    if (!(R > 0.01))
        return false;
    const LineArc circle{float(vx), float(vy), R, 0, 360};
    double e1x = 0, e1y = 0, e2x = 0, e2y = 0;
    // Each line cuts the circle on both sides of the corner. The crossing nearest to its pick
    // decides which side the angle is measured from.
    if (!carrierCrossing(l1, circle, k1x, k1y, e1x, e1y) || !carrierCrossing(l2, circle, k2x, k2y, e2x, e2y))
        return false;
    const double t1 = dirTo(vx, vy, e1x, e1y), t2 = dirTo(vx, vy, e2x, e2y), tc = dirTo(vx, vy, px, py);
    double s1 = 0, s2 = 0;
    const auto sweep2 = qrt95::Arc_Sweep_Find(t1, tc, t2);
    s1 = sweep2.P;
    s2 = sweep2.Q;
    double start = 0, S = 0;
    if (s1 != 0 || s2 != 0) {
        start = t1;
        // The two parts of the sweep, split at the click's direction, add up to the measured angle
        // and take the sign of the second.
        S = (std::fabs(s1) + std::fabs(s2)) * sgn(s2);
    }
    // The head reaches past both lines by an arc of 1.5 times the scale. The text below uses s1
    // and s2, so this does not enter the value.
    const double delta = 1.5 * qrt95::planTolerance().scale / R / qrt95::kDegToRad;
    if (S > 0) {
        start -= delta;
        if (start < 0)
            start += 360;
        S += 2 * delta;
    } else if (S < 0) {
        start += delta;
        if (start > 360)
            start -= 360;
        S -= 2 * delta;
    }
    d.head.kind = 3;
    d.head.flag = 0;
    d.head.e = LineArc{float(vx), float(vy), R, float(start), float(S)};
    d.h = 2;
    d.pts = QVector<GridDimPoint>(2);
    d.pts[0].snp = Dim_ValueText(std::fabs(s1) + std::fabs(s2)) + QStringLiteral("゜");
    // Widening both ends equally keeps the middle in place: t1 = 0, S = 60 and delta = 1 give
    // start 359 and S = 62, so 390 and then 30.
    const double m = oneTurn(start + S / 2);
    setPoint(d.pts[0].mjx, d.pts[0].mjy, ptOnCircle(vx, vy, R, m));
    d.pts[0].mj_k = 0;
    setPoint(d.pts[0].hx, d.pts[0].hy, qrt95::PlanPointD{e1x, e1y});
    setPoint(d.pts[1].hx, d.pts[1].hy, qrt95::PlanPointD{e2x, e2y});
    lineExtension(d.pts[0], l1, qrt95::PlanPointD{e1x, e1y});
    lineExtension(d.pts[1], l2, qrt95::PlanPointD{e2x, e2y});
    return true;
}

bool ElementDim_Align(const LineArc& element, float pickX, float pickY, const LineArc& head, float& x, float& y)
{
    if (!(head.R > 0)) {
        if (element.R > 0)
            return false;
        const double dx1 = double(element.x2) - element.x1, dy1 = double(element.y2) - element.y1;
        const double dx2 = double(head.x2) - head.x1, dy2 = double(head.y2) - head.y1;
        auto rho = [](double dx, double dy) {
            // The direction in whole hundredths of a radian, without its sign.
            return std::fabs(std::floor(qrt95::geom::vecAtn2(dx, dy) * 100 + 0.5));
        };
        const double r1 = rho(dx1, dy1), r2 = rho(dx2, dy2);
        // Equal values mean the same direction, and a sum of 314 opposite ones, as 0 and 314 for
        // two horizontal lines drawn in opposite ways. Slopes of 45 and -45 degrees also give
        // equal values, so the signs of dx and dy have to tell them apart.
        if (sgn(dx1) * sgn(dy1) != sgn(dx2) * sgn(dy2) || !(r1 + r2 == 314 || r1 == r2))
            return false;
        double fx = 0, fy = 0;
        footOnLine(pickX, pickY, head.x1, head.y1, head.x2, head.y2, fx, fy);
        x = float(fx);
        y = float(fy);
        return true;
    }
    if (!(element.R > 0) || !same(element.x1, head.x1) || !same(element.y1, head.y1))
        return false;
    double cx = 0, cy = 0;
    // The pick is carried along its radius to the head's circle, on the side nearest to the pick.
    // x and y are set only when this succeeds.
    if (!carrierCrossing(LineArc{head.x1, head.y1, head.R, 0, 360},
                         LineArc{element.x1, element.y1, 0, pickX, pickY}, pickX, pickY, cx, cy))
        return false;
    x = float(cx);
    y = float(cy);
    return true;
}

} // namespace plan
