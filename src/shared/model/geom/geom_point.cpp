/*
 * Supplies the distances, directions and small constructions that the other plan geometry builds
 * on. Directions come from vecAtn2 in radians, and segAngle turns them into degrees from 0 up to
 * but not including 360. Many intermediate values are narrowed to single precision on
 * purpose-built steps, so moving a cast changes results. Overflow is reported as vb::Error 6 where
 * a result passes through finite or finiteF.
 */
#include "shared/model/geom/geom_point.h"
#include "platform/core/vb_error.h"
#include "platform/core/vb_runtime.h"

namespace qrt95 {

namespace geom {

double finite(double v)
{
    if (!std::isfinite(v))
        throw vb::Error(6, QStringLiteral("Overflow"));
    return v;
}

float finiteF(double v)
{
    // The check follows the narrowing, so a finite double too large for single precision, such as
    // 1e39, is refused too.
    const float f = static_cast<float>(v);
    if (!std::isfinite(f))
        throw vb::Error(6, QStringLiteral("Overflow"));
    return f;
}

double vecAtn2(double dx, double dy)
{
    if (dx > 0)
        return std::atan(dy / dx);
    if (dx == 0) {
        if (dy > 0)
            return kHalfPi;
        if (dy < 0)
            return -kHalfPi;
        return 0;
    }
    // atan covers just the right half plane, so a vector to the left is shifted by half a turn:
    // (-1, 1) gives -45 + 180 = 135 degrees. A zero vector has returned 0 above.
    if (dy >= 0)
        return std::atan(dy / dx) + kPi;
    return std::atan(dy / dx) - kPi;
}

// The direction runs from (bx, by) to (px, py), so swapping the points turns it by 180 degrees.
double segAngle(double px, double py, double bx, double by)
{
    const float dx = static_cast<float>(px - bx);
    const float dy = static_cast<float>(py - by);
    const float r = static_cast<float>(vecAtn2(dx, dy));
    double a = r / kDegToRad;
    if (a < 0)
        a += 360;
    if (a >= 360)
        a -= 360;
    // Less than 0.001 degree below 360 counts as 0: 359.9995 gives -0.5 here and is reset.
    if (fixZero((a - 360) * 1000))
        a = 0;
    return a;
}

PlanPointD rotatePoint(PlanPointD p, PlanPointD c, double t)
{
    const double px = p.x, py = p.y, cx = c.x, cy = c.y;
    // Goes through polar form about C; radius and angle are held in single precision before the
    // double result is formed.
    const float d = static_cast<float>(std::sqrt((px - cx) * (px - cx) + (py - cy) * (py - cy)));
    const float r = static_cast<float>(vecAtn2(px - cx, py - cy));
    float a = static_cast<float>(r / kDegToRad);
    if (a < 0)
        a += 360;
    float b = static_cast<float>(t + a);
    if (b >= 360)
        b -= 360;
    if (b < 0)
        b += 360;
    return {cx + d * std::cos(b * kDegToRad), cy + d * std::sin(b * kDegToRad)};
}

} // namespace geom

float Dist(PlanPoint a, PlanPoint b)
{
    const double dx = double(b.x) - a.x;
    const double dy = double(b.y) - a.y;
    return static_cast<float>(std::sqrt(dx * dx + dy * dy));
}

std::optional<PlanPoint> Point_AtDist(PlanPoint a, PlanPoint b, float s)
{
    const float len = Dist(a, b);
    if (len < 0.01f)
        return std::nullopt;
    // The divisions need the length check above. s is not limited to the segment: a negative value
    // goes away from B and a large one goes past it.
    const float ux = static_cast<float>((double(b.x) - a.x) / len);
    const float uy = static_cast<float>((double(b.y) - a.y) / len);
    return PlanPoint{static_cast<float>(a.x + double(s) * ux), static_cast<float>(a.y + double(s) * uy)};
}

PlanPoint Unit_Vector(PlanPoint a, PlanPoint b, float s)
{
    const float len = Dist(a, b);
    if (len == 0)
        return {};
    return {static_cast<float>(double(s) * (double(b.x) - a.x) / len),
            static_cast<float>(double(s) * (double(b.y) - a.y) / len)};
}

PlanPoint Seg_Rotate90(PlanPoint a, PlanPoint b)
{
    // Coincident points give length 0, and the result is then A itself.
    const float len = Dist(a, b);
    const double th = geom::segAngle(b.x, b.y, a.x, a.y);
    return {static_cast<float>(a.x + len * std::cos((th + 90) * kDegToRad)),
            static_cast<float>(a.y + len * std::sin((th + 90) * kDegToRad))};
}

PlanEnds Seg_ToLongLine(PlanPoint a, PlanPoint b)
{
    if (Dist(a, b) < 0.02f)
        return {};
    const PlanPoint m{static_cast<float>((double(a.x) + b.x) / 2), static_cast<float>((double(a.y) + b.y) / 2)};
    return {Point_AtDist(m, a, 75000).value_or(PlanPoint{}), Point_AtDist(m, b, 75000).value_or(PlanPoint{})};
}

bool Point_InList(PlanPoint p, int16_t n, const vb::Array1<float>& xs, const vb::Array1<float>& ys)
{
    // The tolerance is under one unit in x and in y separately, not a distance.
    for (int i = 1; i <= n; ++i)
        if (geom::fixZero(double(p.x) - xs(i)) && geom::fixZero(double(p.y) - ys(i)))
            return true;
    return false;
}

float Points_Area(int16_t n, const vb::Array1<float>& xs, const vb::Array1<float>& ys)
{
    // An empty list has no area (the closing term would read point 0).
    if (n < 1)
        return 0;
    // Scaling to metres first makes the result square metres. The cross products sum to twice the
    // signed area, and fabs drops the direction: a 2000 by 1000 rectangle sums to 4 and gives 2.
    auto x = [&](int i) { return static_cast<float>(xs(i) / 1000.0); };
    auto y = [&](int i) { return static_cast<float>(ys(i) / 1000.0); };
    float s = 0;
    for (int i = 1; i <= n - 1; ++i)
        s = static_cast<float>(s + double(x(i)) * y(i + 1) - double(y(i)) * x(i + 1));
    s = static_cast<float>(s + double(x(n)) * y(1) - double(y(n)) * x(1));
    return geom::finiteF(std::fabs(double(s)) / 2);
}

QString Lengths_Sum(int16_t n, const vb::Array1<float>& x1s, const vb::Array1<float>& y1s,
                    const vb::Array1<float>& x2s, const vb::Array1<float>& y2s)
{
    float s = 0;
    for (int i = 1; i <= n; ++i) {
        const double dx = double(x2s(i)) - x1s(i);
        const double dy = double(y2s(i)) - y1s(i);
        s = static_cast<float>(s + std::sqrt(dx * dx + dy * dy));
    }
    // "######" of the Single: its 7-digit decimal value rounded half away from zero,
    // empty for 0 (1234.49988 reads 1234.5 and gives "1235").
    return vb::Format(geom::finiteF(s), QStringLiteral("######"));
}

} // namespace qrt95
