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
    if (dy >= 0)
        return std::atan(dy / dx) + kPi;
    return std::atan(dy / dx) - kPi;
}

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
    if (fixZero((a - 360) * 1000))
        a = 0;
    return a;
}

void rotatePoint(double px, double py, double cx, double cy, double t, double& qx, double& qy)
{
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
    qx = cx + d * std::cos(b * kDegToRad);
    qy = cy + d * std::sin(b * kDegToRad);
}

} // namespace geom

void Dist(float x1, float y1, float x2, float y2, float& d)
{
    const double dx = double(x2) - x1;
    const double dy = double(y2) - y1;
    d = static_cast<float>(std::sqrt(dx * dx + dy * dy));
}

void Point_AtDist(float ax, float ay, float bx, float by, float s, float& qx, float& qy, int16_t& flag)
{
    float len;
    Dist(ax, ay, bx, by, len);
    if (len < 0.01f) {
        flag = 1;
        return;
    }
    const float ux = static_cast<float>((double(bx) - ax) / len);
    const float uy = static_cast<float>((double(by) - ay) / len);
    flag = 0;
    qx = static_cast<float>(ax + double(s) * ux);
    qy = static_cast<float>(ay + double(s) * uy);
}

void Unit_Vector(float ax, float ay, float bx, float by, float s, float& vx, float& vy)
{
    float len;
    Dist(ax, ay, bx, by, len);
    if (len == 0) {
        vx = 0;
        vy = 0;
        return;
    }
    vx = static_cast<float>(double(s) * (double(bx) - ax) / len);
    vy = static_cast<float>(double(s) * (double(by) - ay) / len);
}

void Seg_Rotate90(float ax, float ay, float bx, float by, float& qx, float& qy)
{
    float len;
    Dist(ax, ay, bx, by, len);
    const double th = geom::segAngle(bx, by, ax, ay);
    qx = static_cast<float>(ax + len * std::cos((th + 90) * kDegToRad));
    qy = static_cast<float>(ay + len * std::sin((th + 90) * kDegToRad));
}

void Seg_ToLongLine(float ax, float ay, float bx, float by, float& e1x, float& e1y, float& e2x, float& e2y)
{
    float len;
    Dist(ax, ay, bx, by, len);
    if (len < 0.02f)
        return;
    const float mx = static_cast<float>((double(ax) + bx) / 2);
    const float my = static_cast<float>((double(ay) + by) / 2);
    int16_t flag = 0;
    Point_AtDist(mx, my, ax, ay, 75000, e1x, e1y, flag);
    Point_AtDist(mx, my, bx, by, 75000, e2x, e2y, flag);
}

void Point_InList(float px, float py, int16_t n, const vb::Array1<float>& xs, const vb::Array1<float>& ys,
                  int16_t& flag)
{
    flag = 0;
    for (int i = 1; i <= n; ++i) {
        if (geom::fixZero(double(px) - xs(i)) && geom::fixZero(double(py) - ys(i))) {
            flag = 1;
            return;
        }
    }
}

void Points_Area(int16_t n, const vb::Array1<float>& xs, const vb::Array1<float>& ys, float& area)
{
    // An empty list has no area (the closing term would read point 0).
    if (n < 1) {
        area = 0;
        return;
    }
    auto x = [&](int i) { return static_cast<float>(xs(i) / 1000.0); };
    auto y = [&](int i) { return static_cast<float>(ys(i) / 1000.0); };
    float s = 0;
    for (int i = 1; i <= n - 1; ++i)
        s = static_cast<float>(s + double(x(i)) * y(i + 1) - double(y(i)) * x(i + 1));
    s = static_cast<float>(s + double(x(n)) * y(1) - double(y(n)) * x(1));
    area = geom::finiteF(std::fabs(double(s)) / 2);
}

void Lengths_Sum(int16_t n, const vb::Array1<float>& x1s, const vb::Array1<float>& y1s,
                 const vb::Array1<float>& x2s, const vb::Array1<float>& y2s, QString& text)
{
    float s = 0;
    for (int i = 1; i <= n; ++i) {
        const double dx = double(x2s(i)) - x1s(i);
        const double dy = double(y2s(i)) - y1s(i);
        s = static_cast<float>(s + std::sqrt(dx * dx + dy * dy));
    }
    // "######" of the Single: its 7-digit decimal value rounded half away from zero,
    // empty for 0 (1234.49988 reads 1234.5 and gives "1235").
    text = vb::Format(geom::finiteF(s), QStringLiteral("######"));
}

} // namespace qrt95
