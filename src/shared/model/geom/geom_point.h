#pragma once
// Plan geometry: points, distances and angles.
// Plan millimetres, y up, single precision; angles in degrees anticlockwise from +x.
// Procedures that compute in double give double results; the caller's variable keeps its
// own precision.
#include "platform/core/vbarray.h"
#include "shared/model/geom/plan_point.h"
#include <QString>
#include <cmath>
#include <cstdint>
#include <optional>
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
PlanPointD rotatePoint(PlanPointD p, PlanPointD c, double t);
} // namespace geom

float Dist(PlanPoint a, PlanPoint b);

// The distances of P from A and from B.
struct PointDistances {
    double toA = 0;
    double toB = 0;
};
inline PointDistances Dist_PointToTwo(PlanPointD p, PlanPointD a, PlanPointD b)
{
    return {std::sqrt((a.x - p.x) * (a.x - p.x) + (a.y - p.y) * (a.y - p.y)),
            std::sqrt((b.x - p.x) * (b.x - p.x) + (b.y - p.y) * (b.y - p.y))};
}

// The point at distance s from A towards B; none when A and B are less than 0.01 apart.
std::optional<PlanPoint> Point_AtDist(PlanPoint a, PlanPoint b, float s);
// The vector of length s from A towards B; (0, 0) when A and B coincide.
PlanPoint Unit_Vector(PlanPoint a, PlanPoint b, float s);

inline double Vec_Atn2(double dx, double dy) { return geom::vecAtn2(dx, dy); }

inline double Seg_Angle(PlanPointD p, PlanPointD b) { return geom::segAngle(p.x, p.y, b.x, b.y); }

// P turned about C by t degrees.
inline PlanPointD Rotate_Point(PlanPointD p, PlanPointD c, double t) { return geom::rotatePoint(p, c, t); }

// The segment A-B moved by the step from F to T (the step in single precision).
inline PlanEndsD Seg_Move(PlanPointD a, PlanPointD b, PlanPointD f, PlanPointD t)
{
    const double mx = static_cast<float>(t.x - f.x);
    const double my = static_cast<float>(t.y - f.y);
    return {{a.x + mx, a.y + my}, {b.x + mx, b.y + my}};
}

// B turned a quarter anticlockwise about A.
PlanPoint Seg_Rotate90(PlanPoint a, PlanPoint b);
// The line through A and B drawn 75 m each way from its middle; (0, 0) for a segment under 0.02
// and for an end that lies within 0.01 of the middle.
PlanEnds Seg_ToLongLine(PlanPoint a, PlanPoint b);
bool Point_InList(PlanPoint p, int16_t n, const vb::Array1<float>& xs, const vb::Array1<float>& ys);
float Points_Area(int16_t n, const vb::Array1<float>& xs, const vb::Array1<float>& ys);
QString Lengths_Sum(int16_t n, const vb::Array1<float>& x1s, const vb::Array1<float>& y1s,
                    const vb::Array1<float>& x2s, const vb::Array1<float>& y2s);

} // namespace qrt95
