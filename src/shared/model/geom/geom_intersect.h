#pragma once
// Plan geometry: crossing of two elements, element relations, on-element and pick tests.
// The on-element tests follow the drawing scale, the pick test also the zoom of the clicked
// view: both as the tolerance in force (geom_tolerance.h).
#include "shared/model/geom/geom_arc.h"
#include "shared/model/geom/geom_tolerance.h"

namespace qrt95 {

namespace geom {
// Element_Intersect with double outputs; throws vb::Error 11 for a zero-length line
// against an arc.
void elementIntersect(double gx, double gy, int16_t mode, int16_t& count, double& X, double& Y, float ax1,
                      float ay1, float aR, float ax2, float ay2, float bx1, float by1, float bR, float bx2,
                      float by2);
bool pointOnElement(double px, double py, double x1, double y1, double R, double x2, double y2);
bool pointOnLineCircle(double px, double py, double x1, double y1, double R, double x2, double y2);
// The pick zoom z of a tolerance, 0 taken as 1; vb::Error 9 when the clicked view does not exist.
double pickZoom(const PlanTolerance& t);
} // namespace geom

// At most one crossing; the reference point (gx, gy) chooses between two.
template <GeomNumber T>
void Element_Intersect(double gx, double gy, int16_t mode, int16_t& count, T& X, T& Y, float ax1, float ay1,
                       float aR, float ax2, float ay2, float bx1, float by1, float bR, float bx2, float by2)
{
    double x = 0, y = 0;
    geom::elementIntersect(gx, gy, mode, count, x, y, ax1, ay1, aR, ax2, ay2, bx1, by1, bR, bx2, by2);
    X = static_cast<T>(x);
    Y = static_cast<T>(y);
}

// Up to two crossings. Never fails: a line shorter than 1 mm against an arc gives count 0.
void Element_Intersect_D(int16_t mode, int16_t& count, double& X1, double& Y1, double& X2, double& Y2,
                         float ax1, float ay1, float aR, float ax2, float ay2, float bx1, float by1, float bR,
                         float bx2, float by2);

// Relations between two lines or arcs: parallel, same, overlapping.
void Element_Parallel_Check(float ax1, float ay1, float aR, float ax2, float ay2, float bx1, float by1,
                            float bR, float bx2, float by2, int16_t& flag);
void Element_Same_Check(float ax1, float ay1, float aR, float ax2, float ay2, float bx1, float by1, float bR,
                        float bx2, float by2, int16_t& flag);
void Element_Overlap_Check(float ax1, float ay1, float aR, float ax2, float ay2, float bx1, float by1,
                           float bR, float bx2, float by2, int16_t& flag);
void Lines_Overlap_Check(float ax1, float ay1, float aR, float ax2, float ay2, float bx1, float by1, float bR,
                         float bx2, float by2, int16_t& flag);

inline void Point_OnElement_Check(double px, double py, double x1, double y1, double R, double x2, double y2,
                                  int16_t& flag)
{
    flag = geom::pointOnElement(px, py, x1, y1, R, x2, y2) ? 1 : 0;
}

inline void Point_OnLineCircle_Check(double px, double py, double x1, double y1, double R, double x2,
                                     double y2, int16_t& flag)
{
    flag = geom::pointOnLineCircle(px, py, x1, y1, R, x2, y2) ? 1 : 0;
}

void Element_Pick_Check(float px, float py, float x1, float y1, float R, float x2, float y2, int16_t& flag);
void Point_FootOnElement(float px, float py, float x1, float y1, float R, float x2, float y2, float& fx,
                         float& fy, int16_t& errFlag);

} // namespace qrt95
