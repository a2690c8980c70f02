#pragma once
// Plan geometry: points, distances and angles.
// Plan millimetres, y up, single precision; angles in degrees anticlockwise from +x.
// Results are delivered through the output arguments. Procedures whose outputs are
// templates accept float or double variables and compute in double.
#include "platform/core/vbarray.h"
#include <QString>
#include <cmath>
#include <cstdint>
#include <type_traits>

namespace qrt95 {

// Degrees to radians (3.1415927 / 180); the plan's value of pi and pi/2.
inline constexpr double kDegToRad = 0.01745329277777778;
inline constexpr double kPi = 3.1415927;
inline constexpr double kHalfPi = 1.57079635;

template <typename T>
concept GeomNumber = std::is_arithmetic_v<T>;

namespace geom {
// True when v truncated toward zero is 0 (strictly between -1 and 1).
inline bool fixZero(double v) { return v > -1.0 && v < 1.0; }
inline int sgn(double v) { return v > 0 ? 1 : (v < 0 ? -1 : 0); }
// Throws vb::Error 6 (overflow) when v is not finite; returns v.
double finite(double v);
float finiteF(double v);
double vecAtn2(double dx, double dy);
double segAngle(double px, double py, double bx, double by);
void rotatePoint(double px, double py, double cx, double cy, double t, double& qx, double& qy);
} // namespace geom

void Dist(float x1, float y1, float x2, float y2, float& d);

template <GeomNumber T>
void Dist_PointToTwo(double px, double py, double ax, double ay, double bx, double by, T& dA, T& dB)
{
    dA = static_cast<T>(std::sqrt((ax - px) * (ax - px) + (ay - py) * (ay - py)));
    dB = static_cast<T>(std::sqrt((bx - px) * (bx - px) + (by - py) * (by - py)));
}

void Point_AtDist(float ax, float ay, float bx, float by, float s, float& qx, float& qy, int16_t& flag);
void Unit_Vector(float ax, float ay, float bx, float by, float s, float& vx, float& vy);

template <GeomNumber T>
void Vec_Atn2(double dx, double dy, T& r) { r = static_cast<T>(geom::vecAtn2(dx, dy)); }

template <GeomNumber T>
void Seg_Angle(double px, double py, double bx, double by, T& a)
{
    a = static_cast<T>(geom::segAngle(px, py, bx, by));
}

template <GeomNumber T>
void Rotate_Point(double px, double py, double cx, double cy, double t, T& qx, T& qy)
{
    double x, y;
    geom::rotatePoint(px, py, cx, cy, t, x, y);
    qx = static_cast<T>(x);
    qy = static_cast<T>(y);
}

template <GeomNumber T>
void Seg_Move(double ax, double ay, double bx, double by, double fx, double fy, double tx, double ty,
              T& a2x, T& a2y, T& b2x, T& b2y)
{
    const double mx = static_cast<float>(tx - fx);
    const double my = static_cast<float>(ty - fy);
    a2x = static_cast<T>(ax + mx);
    a2y = static_cast<T>(ay + my);
    b2x = static_cast<T>(bx + mx);
    b2y = static_cast<T>(by + my);
}

void Seg_Rotate90(float ax, float ay, float bx, float by, float& qx, float& qy);
void Seg_ToLongLine(float ax, float ay, float bx, float by, float& e1x, float& e1y, float& e2x, float& e2y);
void Point_InList(float px, float py, int16_t n, const vb::Array1<float>& xs, const vb::Array1<float>& ys,
                  int16_t& flag);
void Points_Area(int16_t n, const vb::Array1<float>& xs, const vb::Array1<float>& ys, float& area);
void Lengths_Sum(int16_t n, const vb::Array1<float>& x1s, const vb::Array1<float>& y1s,
                 const vb::Array1<float>& x2s, const vb::Array1<float>& y2s, QString& text);

} // namespace qrt95
