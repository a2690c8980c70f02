#include "shared/model/geom/geom_arc.h"

#include "shared/model/geom/plan_point.h"

namespace qrt95 {

double Angle_Fold(double a)
{
    if (!std::isfinite(a))
        return 0;
    double r = std::fmod(a, 360.0);
    if (r < 0)
        r += 360;
    if (r >= 360)
        r -= 360;
    return r;
}

double Arc_AngleAlong(double th, double start, double sweep)
{
    return Angle_Fold(sweep < 0 ? start - th : th - start);
}

bool Arc_HoldsAngle(double th, double start, double sweep, double tol)
{
    if (!std::isfinite(th) || !std::isfinite(start) || !std::isfinite(sweep))
        return false;
    if (std::fabs(sweep) >= 360)
        return true;
    const double d = Arc_AngleAlong(th, start, sweep);
    return d <= std::fabs(sweep) + tol || d >= 360 - tol;
}

double Arc_EndAngle(double start, double sweep) { return Angle_Fold(start + sweep); }

namespace geom {

void arcSweepFind(double a, double m, double b, double& P, double& Q)
{
    if (a < m && m < b) {
        P = a - m;
        Q = b - m;
    } else if (b < a && a < m) {
        P = a - m;
        Q = b + 360 - m;
    } else if (m < b && b < a) {
        P = a - m - 360;
        Q = b - m;
    } else if (b < m && m < a) {
        P = a - m;
        Q = b - m;
    } else if (a < b && b < m) {
        P = a + 360 - m;
        Q = b - m;
    } else if (m < a && a < b) {
        P = a - m;
        Q = b - m - 360;
    }
    if (std::floor(1000 * (m - a) + 0.5) == 0) {
        P = 0;
        Q = 0;
    }
    if (std::floor(1000 * (m - b) + 0.5) == 0) {
        P = 0;
        Q = 0;
    }
}

static double dirFromCentre(double cx, double cy, double px, double py)
{
    const float r = static_cast<float>(vecAtn2(static_cast<float>(px - cx), static_cast<float>(py - cy)));
    double a = r / kDegToRad;
    if (a < 0)
        a += 360;
    return a;
}

void arcFromCentre2Points(double cx, double cy, double g, double sx, double sy, double ex, double ey,
                          double& start, double& end, double& sweep)
{
    start = dirFromCentre(cx, cy, sx, sy);
    end = dirFromCentre(cx, cy, ex, ey);
    const int sg = sgn(g);
    float m = static_cast<float>(start + sg / 20.0);
    if (sg < 0)
        m += 360;
    if (m >= 360)
        m -= 360;
    double P = 0, Q = 0;
    arcSweepFind(start, m, end, P, Q);
    float w = static_cast<float>((std::fabs(P) + std::fabs(Q)) * sg);
    if (fixZero(double(w) - 360))
        w = 0;
    sweep = w;
}

void elementMidPointV(double x1, double y1, double R, double x2, double y2, double& mx, double& my)
{
    if (R == 0) {
        mx = (x1 + x2) / 2;
        my = (y1 + y2) / 2;
        return;
    }
    float a = static_cast<float>(x2 + y2 / 2);
    if (a < 0)
        a += 360;
    if (a >= 360)
        a -= 360;
    mx = x1 + R * std::cos(a * kDegToRad);
    my = y1 + R * std::sin(a * kDegToRad);
}

} // namespace geom

PlanEnds ArcEnds_FromCentre(float x1, float y1, float R, float x2, float y2)
{
    if (R < 0)
        return {};
    if (R == 0)
        return {{x1, y1}, {x2, y2}};
    const double a = double(x2) * kDegToRad;
    const double b = (double(x2) + y2) * kDegToRad;
    return {{static_cast<float>(x1 + double(R) * std::cos(a)), static_cast<float>(y1 + double(R) * std::sin(a))},
            {static_cast<float>(x1 + double(R) * std::cos(b)), static_cast<float>(y1 + double(R) * std::sin(b))}};
}

PlanPoint LineArc_Start(const LineArc& e) { return ArcEnds_FromCentre(e.x1, e.y1, e.R, e.x2, e.y2).start; }

PlanPoint LineArc_End(const LineArc& e) { return ArcEnds_FromCentre(e.x1, e.y1, e.R, e.x2, e.y2).end; }

void Element_MidPoint(float x1, float y1, float R, float x2, float y2, float& mx, float& my)
{
    mx = 0;
    my = 0;
    if (R < 0)
        return;
    if (R == 0) {
        mx = static_cast<float>((double(x1) + x2) / 2);
        my = static_cast<float>((double(y1) + y2) / 2);
        return;
    }
    const qrt95::PlanEnds ends = ArcEnds_FromCentre(x1, y1, R, x2, y2 / 2);
    mx = ends.end.x;
    my = ends.end.y;
}

void Element_FromEnds(float x1, float y1, float R, float x2, float y2, float sx, float sy, float ex, float ey,
                      float& ox1, float& oy1, float& oR, float& ox2, float& oy2)
{
    (void)x2;
    if (R == 0) {
        ox1 = sx;
        oy1 = sy;
        oR = 0;
        ox2 = ex;
        oy2 = ey;
        return;
    }
    const double a = geom::segAngle(sx, sy, x1, y1);
    const double b = geom::segAngle(ex, ey, x1, y1);
    double sweep = b - a;
    if (y2 > 0) {
        if (sweep <= 0)
            sweep += 360;
    } else {
        if (sweep >= 0)
            sweep -= 360;
    }
    ox1 = x1;
    oy1 = y1;
    oR = R;
    ox2 = static_cast<float>(a);
    oy2 = static_cast<float>(sweep);
}

void Element_Reverse(float& x1, float& y1, float& R, float& x2, float& y2)
{
    if (R == 0) {
        std::swap(x1, x2);
        std::swap(y1, y2);
        return;
    }
    if (R < 0)
        return; // neither a line nor an arc
    const PlanEnds ends = ArcEnds_FromCentre(x1, y1, R, x2, y2);
    Element_FromEnds(x1, y1, R, x2, -y2, ends.end.x, ends.end.y, ends.start.x, ends.start.y, x1, y1, R, x2, y2);
}

void Element_ReverseCopy(float x1, float y1, float R, float x2, float y2, float& ox1, float& oy1, float& oR,
                         float& ox2, float& oy2)
{
    Element_Reverse(x1, y1, R, x2, y2);
    ox1 = x1;
    oy1 = y1;
    oR = R;
    ox2 = x2;
    oy2 = y2;
}

void Arc_FromCentre3Points(float x1, float y1, float R, float x2, float y2, float sx, float sy, float tx,
                           float ty, float ex, float ey, float& ox1, float& oy1, float& oR, float& ox2,
                           float& oy2)
{
    (void)x2;
    (void)y2;
    if (R == 0) {
        ox1 = sx;
        oy1 = sy;
        oR = 0;
        ox2 = ex;
        oy2 = ey;
        return;
    }
    const double aS = geom::segAngle(sx, sy, x1, y1);
    const double aT = geom::segAngle(tx, ty, x1, y1);
    const double aE = geom::segAngle(ex, ey, x1, y1);
    double P = 0, Q = 0;
    geom::arcSweepFind(aS, aT, aE, P, Q);
    double start = aS;
    if (start < 0)
        start += 360;
    else if (start >= 360)
        start -= 360;
    ox1 = x1;
    oy1 = y1;
    oR = R;
    ox2 = static_cast<float>(start);
    oy2 = static_cast<float>((std::fabs(P) + std::fabs(Q)) * geom::sgn(Q));
}

void Arc_FromCentre3Points2(float sx, float sy, float ex, float ey, float cx, float cy, float R, float tx,
                            float ty, float& ox1, float& oy1, float& oR, float& ox2, float& oy2)
{
    Arc_FromCentre3Points(cx, cy, R, 0, 0, sx, sy, tx, ty, ex, ey, ox1, oy1, oR, ox2, oy2);
}

void Outline_FromSides(float ax1, float ay1, float aR, float ax2, float ay2, float bx1, float by1, float bR,
                       float bx2, float by2, vb::Array1<float>& X1, vb::Array1<float>& Y1,
                       vb::Array1<float>& R, vb::Array1<float>& X2, vb::Array1<float>& Y2)
{
    auto put = [&](int i, float a, float b, float r, float c, float d) {
        X1(i) = a;
        Y1(i) = b;
        R(i) = r;
        X2(i) = c;
        Y2(i) = d;
    };
    if (aR < 0)
        return;
    if (aR == 0) {
        put(1, ax1, ay1, 0, ax2, ay2);
        put(2, ax2, ay2, 0, bx2, by2);
        put(3, bx2, by2, 0, bx1, by1);
        put(4, bx1, by1, 0, ax1, ay1);
        return;
    }
    const auto [aS, aE] = ArcEnds_FromCentre(ax1, ay1, aR, ax2, ay2);
    const auto [bS, bE] = ArcEnds_FromCentre(bx1, by1, bR, bx2, by2);
    float bMx = 0, bMy = 0;
    Element_MidPoint(bx1, by1, bR, bx2, by2, bMx, bMy);
    float e1, e2, e3, e4, e5;
    Arc_FromCentre3Points(bx1, by1, bR, bx2, by2, bE.x, bE.y, bMx, bMy, bS.x, bS.y, e1, e2, e3, e4, e5);
    put(1, ax1, ay1, aR, ax2, ay2);
    put(2, aE.x, aE.y, 0, bE.x, bE.y);
    put(3, e1, e2, e3, e4, e5);
    put(4, bS.x, bS.y, 0, aS.x, aS.y);
}

void Element_Extend(float x1, float y1, float R, float x2, float y2, float L, float& ox1, float& oy1,
                    float& oR, float& ox2, float& oy2)
{
    if (R < 0)
        return;
    float mx, my;
    Element_MidPoint(x1, y1, R, x2, y2, mx, my);
    if (R == 0) {
        float v1x, v1y, v2x, v2y;
        const auto v = Unit_Vector({mx, my}, {x1, y1}, L);
        v1x = v.x;
        v1y = v.y;
        const auto v2 = Unit_Vector({mx, my}, {x2, y2}, L);
        v2x = v2.x;
        v2y = v2.y;
        ox1 = x1 + v1x;
        oy1 = y1 + v1y;
        ox2 = x2 + v2x;
        oy2 = y2 + v2y;
        return;
    }
    const double start = geom::segAngle(2.0 * x1 - mx, 2.0 * y1 - my, x1, y1);
    ox1 = x1;
    oy1 = y1;
    oR = R;
    ox2 = static_cast<float>(start);
    oy2 = static_cast<float>(geom::sgn(y2) * 350);
}

void Element_InList(float x1, float y1, float R, float x2, float y2, int16_t n, const vb::Array1<float>& X1,
                    const vb::Array1<float>& Y1, const vb::Array1<float>& R_, const vb::Array1<float>& X2,
                    const vb::Array1<float>& Y2, int16_t& flag)
{
    flag = 0;
    const PlanEnds ends = R > 0 ? ArcEnds_FromCentre(x1, y1, R, x2, y2) : PlanEnds{};
    for (int i = 1; i <= n; ++i) {
        const float ri = R_(i);
        if (R == 0 && ri == 0) {
            if (geom::fixZero(double(x1) - X1(i)) && geom::fixZero(double(y1) - Y1(i)) &&
                geom::fixZero(double(x2) - X2(i)) && geom::fixZero(double(y2) - Y2(i))) {
                flag = 1;
                return;
            }
        } else if (R > 0 && ri > 0 && R == ri) {
            const PlanEnds t = ArcEnds_FromCentre(X1(i), Y1(i), ri, X2(i), Y2(i));
            if (geom::fixZero(double(ends.start.x) - t.start.x) && geom::fixZero(double(ends.start.y) - t.start.y) &&
                geom::fixZero(double(ends.end.x) - t.end.x) && geom::fixZero(double(ends.end.y) - t.end.y)) {
                flag = 1;
                return;
            }
        }
    }
}

LineArc Element_WithEnd(const LineArc& e, bool start, float x, float y)
{
    PlanEnds ends = ArcEnds_FromCentre(e.x1, e.y1, e.R, e.x2, e.y2);
    (start ? ends.start : ends.end) = PlanPoint{x, y};
    LineArc o = e;
    Element_FromEnds(e.x1, e.y1, e.R, e.x2, e.y2, ends.start.x, ends.start.y, ends.end.x, ends.end.y, o.x1, o.y1, o.R,
                     o.x2, o.y2);
    return o;
}

} // namespace qrt95
