/*
 * Computes angle lines and parallel lines from picked points and typed values. For an angle line
 * the reference direction leads to the base ray, and the base ray with the pointer direction gives
 * the guide sweep and the end point. A LineArc with R = 0 is a line between two ends; otherwise
 * x1, y1 is the centre, x2 the start angle and y2 the signed sweep, and its initializer takes R
 * third. A parallel that cannot be built is left out, so a result may hold fewer elements than
 * were asked for.
 */
#include "plan/grid/kjs_construct.h"

#include "platform/core/vb_error.h"
#include "platform/core/vb_runtime.h"
#include "shared/model/geom/geom_arc.h"
#include "shared/model/geom/geom_intersect.h"
#include "shared/model/geom/geom_round.h"
#include "shared/model/formula/number_reading.h"

#include <cmath>

namespace plan {

using qrt95::kDegToRad;

namespace {

double degrees(double dx, double dy)
{
    double a = qrt95::geom::vecAtn2(dx, dy) / kDegToRad;
    // Negative directions are lifted by a turn, so -30 becomes 330. The sweeps in Parallel_Between
    // rely on both angles being brought to this range.
    if (a < 0)
        a += 360;
    return a;
}

// Crossing of the carriers (unbounded line, full circle) of two elements nearest to (gx, gy).
bool carrierCrossing(const qrt95::LineArc& a, const qrt95::LineArc& b, float gx, float gy, double& x, double& y)
{
    int16_t n = 0;
    try {
        const auto cross = qrt95::Element_Intersect({gx, gy}, 0, a, b);
        n = cross.count;
        // x and y are overwritten before the count is tested, so callers may use them only when
        // the result is true.
        x = cross.at.x;
        y = cross.at.y;
    } catch (const vb::Error&) {
        return false;   // a boundary without length meets nothing
    }
    return n > 0;
}

// The picked arc with another radius (the carriers are full circles).
qrt95::LineArc withRadius(const qrt95::LineArc& e, double r)
{
    qrt95::LineArc c = e;
    c.R = float(r);
    return c;
}

} // namespace

double AngleLine_Reference(float x1, float y1, float x2, float y2)
{
    double a = qrt95::geom::vecAtn2(double(x2) - x1, double(y2) - y1) / kDegToRad;
    // Rounding comes before the lift by 360: -0.0002 becomes 0 and not 359.9998.
    qrt95::Round_ToUnit(0.001f, a);
    if (a < 0)
        a += 360;
    if (std::fabs(a) == 360)
        a = 0;
    return a;
}

// Keeps R when M lies within 90 degrees of it, else returns the opposite ray. The four cases exist
// because the half turn around R crosses 0 for R up to 90 and above 270: with R = 30 the pointer
// at 310 keeps 30, while 200 gives 210. With R = 300 the pointer at 20 keeps 300, while 100 gives
// 120.
double AngleLine_BaseRay(double R, double M)
{
    double B = R;
    if (R <= 90) {
        if (!(M < R + 90 || M > R + 270))
            B = R + 180;
    } else if (R <= 180) {
        if (!(R - 90 < M && M < R + 90))
            B = R + 180;
    } else if (R <= 270) {
        if (!(R - 90 <= M && M < R + 90))
            B = R - 180;
    } else {
        if (!(M > R - 90 || M < R - 270))
            B = R - 180;
    }
    // Only R = 180 turned to its opposite gives 360.
    if (B == 360)
        B = 0;
    return B;
}

double AngleLine_GuideSweep(double B, double M)
{
    // The base ray is at most 90 degrees from the pointer, so a difference of 270 or more means
    // that 0 lies between them. B = 350 and M = 20 give -330 and then 30; B = 10 and M = 350 give
    // 340 and then -20.
    double D = M - B;
    if (D <= -270)
        D = 360 - B + M;
    else if (D >= 270)
        D = -(B + 360 - M);
    return D;
}

void AngleLine_End(float bx, float by, double B, double M, double A, float lx, float ly, double& ex, double& ey)
{
    // The larger angle lies on the anticlockwise side unless 0 is between the two: B = 10 and M =
    // 350 turn clockwise, so A = 30 gives T = -20, which the loops bring to 340.
    bool anticlockwise = false;
    if (M > B)
        anticlockwise = !(B < 90 && M > 270);
    else if (M < B)
        anticlockwise = B > 270 && M < 90;
    else
        anticlockwise = true;   // on the base ray itself: the angle is turned anticlockwise
    double T = anticlockwise ? B + A : B - A;
    while (T >= 360)
        T -= 360;
    while (T < 0)
        T += 360;
    const double L = std::hypot(double(lx) - bx, double(ly) - by);
    ex = bx + L * std::cos(T * kDegToRad);
    ey = by + L * std::sin(T * kDegToRad);
}

// The text is cut at six characters, not rounded to them.
QString AngleLine_Text(double angle) { return vb::NumText(float(angle)).left(6); }

QVector<qrt95::LineArc> Parallel_Copies(const qrt95::LineArc& e, float sx, float sy, const QVector<QString>& blok)
{
    QVector<qrt95::LineArc> out;
    double s = 0;
    if (e.R == 0) {
        float fx = 0, fy = 0;
        int16_t err = 0;
        if (const auto foot = qrt95::Point_FootOnElement({sx, sy}, qrt95::LineArc{e.x1, e.y1, 0, e.x2, e.y2})) {
            fx = foot->x;
            fy = foot->y;
        } else {
            err = 1;
        }
        // With the side point on the line there is no direction to offset in.
        if (err || std::hypot(double(sx) - fx, double(sy) - fy) < 0.01)
            return out;
        for (const QString& t : blok) {
            // Distances add up from the picked element: 1000 and 500 put copies at 1000 and 1500.
            // The sum is advanced before a copy can be skipped, so later copies keep their place.
            s += qrt95::Entry_Number(t);
            float px = 0, py = 0;
            int16_t flag = 0;
            if (const auto at = qrt95::Point_AtDist({fx, fy}, {sx, sy}, float(s))) {
                px = at->x;
                py = at->y;
                flag = 0;
            } else {
                flag = 1;
            }
            if (flag)
                continue;
            const double vx = double(px) - fx, vy = double(py) - fy;
            qrt95::LineArc c;
            c.x1 = float(e.x1 + vx);
            c.y1 = float(e.y1 + vy);
            c.x2 = float(e.x2 + vx);
            c.y2 = float(e.y2 + vy);
            out.push_back(c);
        }
        return out;
    }
    const double toCentre = std::hypot(double(sx) - e.x1, double(sy) - e.y1);
    // Positive when the side point is outside the circle, negative when inside. With R = 3000, an
    // inside click and three distances of 1000, the radii are 2000, 1000 and 0, and the last is
    // dropped.
    const int sigma = qrt95::geom::sgn(toCentre - e.R);
    if (sigma == 0)
        return out;
    for (const QString& t : blok) {
        s += qrt95::Entry_Number(t);
        const double r = sigma * s + e.R;
        if (r <= 0)
            continue;
        qrt95::LineArc c = e;
        c.R = float(r);
        out.push_back(c);
    }
    return out;
}

// The boundary runs from the foot or the centre to the click. A click exactly on the picked line
// gives a boundary without length, which carrierCrossing reports as no crossing. The click is
// stored as well, since it later selects which crossing is used.
ParallelBound Parallel_ClickBound(const qrt95::LineArc& picked, float cx, float cy)
{
    ParallelBound b;
    b.clickX = cx;
    b.clickY = cy;
    b.element.x2 = cx;
    b.element.y2 = cy;
    if (picked.R == 0) {
        if (const auto foot =
                qrt95::Point_FootOnElement({cx, cy}, qrt95::LineArc{picked.x1, picked.y1, 0, picked.x2, picked.y2})) {
            b.element.x1 = foot->x;
            b.element.y1 = foot->y;
        }
    } else {
        b.element.x1 = picked.x1;
        b.element.y1 = picked.y1;
    }
    return b;
}

QVector<qrt95::LineArc> Parallel_Between(const qrt95::LineArc& e, float sx, float sy, float px, float py,
                                      const ParallelBound& b1, const ParallelBound& b2, double d, int n)
{
    QVector<qrt95::LineArc> out;
    if (e.R == 0) {
        float fx = 0, fy = 0, qx = 0, qy = 0;
        int16_t err = 0, flag = 0;
        if (const auto foot = qrt95::Point_FootOnElement({sx, sy}, qrt95::LineArc{e.x1, e.y1, 0, e.x2, e.y2})) {
            fx = foot->x;
            fy = foot->y;
        } else {
            err = 1;
        }
        if (const auto at = qrt95::Point_AtDist({fx, fy}, {sx, sy}, float(d))) {
            qx = at->x;
            qy = at->y;
            flag = 0;
        } else {
            flag = 1;
        }
        if (err || flag)
            return out;
        const double vx = double(qx) - fx, vy = double(qy) - fy;
        // Each offset is a multiple of v taken from the picked line itself, so float rounding does
        // not build up from one parallel to the next.
        for (int i = 1; i <= n; ++i) {
            qrt95::LineArc moved = e;
            moved.x1 = float(e.x1 + i * vx);
            moved.y1 = float(e.y1 + i * vy);
            moved.x2 = float(e.x2 + i * vx);
            moved.y2 = float(e.y2 + i * vy);
            double ax = 0, ay = 0, bx = 0, by = 0;
            // Each end is the crossing nearest to its own boundary's click. If either boundary is
            // missed, this parallel is dropped and the next one is still tried.
            if (!carrierCrossing(moved, b1.element, b1.clickX, b1.clickY, ax, ay) ||
                !carrierCrossing(moved, b2.element, b2.clickX, b2.clickY, bx, by))
                continue;
            qrt95::LineArc c;
            c.x1 = float(ax);
            c.y1 = float(ay);
            c.x2 = float(bx);
            c.y2 = float(by);
            out.push_back(c);
        }
        return out;
    }
    const int sigma = qrt95::geom::sgn(std::hypot(double(sx) - e.x1, double(sy) - e.y1) - e.R);
    const qrt95::LineArc circle = e;
    double c1x = 0, c1y = 0, c2x = 0, c2y = 0;
    if (sigma == 0 || !carrierCrossing(circle, b1.element, b1.clickX, b1.clickY, c1x, c1y) ||
        !carrierCrossing(circle, b2.element, b2.clickX, b2.clickY, c2x, c2y))
        return out;
    // The crossings of the picked circle with both boundaries, and the click between them, settle
    // once which way round the arcs run. That sense then holds for all radii in the loop.
    const double a1 = degrees(c1x - e.x1, c1y - e.y1);
    const double a2 = degrees(c2x - e.x1, c2y - e.y1);
    const double a0 = degrees(double(px) - e.x1, double(py) - e.y1);
    double o2 = 0;
    const auto sweep2 = qrt95::Arc_Sweep_Find(a1, a0, a2);
    o2 = sweep2.Q;
    const int rho = qrt95::geom::sgn(o2);
    if (rho == 0)
        return out;
    for (int i = 1; i <= n; ++i) {
        const double r = sigma * d * i + e.R;
        if (r <= 0)
            continue;
        const qrt95::LineArc ci = withRadius(e, r);
        double ax = 0, ay = 0, bx = 0, by = 0;
        if (!carrierCrossing(ci, b1.element, b1.clickX, b1.clickY, ax, ay) ||
            !carrierCrossing(ci, b2.element, b2.clickX, b2.clickY, bx, by))
            continue;
        const double st = degrees(ax - e.x1, ay - e.y1);
        const double en = degrees(bx - e.x1, by - e.y1);
        double sweep = 0;
        // The sweep goes from the first boundary to the second in the chosen sense. Anticlockwise,
        // 350 to 20 gives -330 and then 30; clockwise, 100 to 40 gives w = 420, then 60, stored as
        // -60.
        if (rho > 0) {
            sweep = en - st;
            if (sweep < 0)
                sweep += 360;
        } else {
            double w = 360 - (en - st);
            if (w > 360)
                w -= 360;
            sweep = -w;
        }
        qrt95::LineArc c;
        c.x1 = e.x1;
        c.y1 = e.y1;
        c.R = float(r);
        c.x2 = float(st);
        c.y2 = float(sweep);
        out.push_back(c);
    }
    return out;
}

void Parallel_SpacingCount(const QString& answer, double& d, int& n)
{
    d = qrt95::Entry_Number(answer);
    n = 1;
    const int at = answer.indexOf(QLatin1Char('@'));
    if (at >= 0) {
        const double c = qrt95::Entry_Number(answer.mid(at + 1, 5));
        // Five characters can reach 99999, so the count is held at 32767. A count of 0 is raised
        // to 1 below.
        n = c > 32767 ? 32767 : int(c);
    }
    if (n == 0)
        n = 1;
}

} // namespace plan
