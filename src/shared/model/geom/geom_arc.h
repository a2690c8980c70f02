#pragma once
// Plan geometry: arcs and element construction. An element is a LineArc passed
// field by field: R = 0 the line (x1, y1)-(x2, y2); R > 0 the arc about (x1, y1)
// from the start angle x2 through the signed sweep y2 (degrees, anticlockwise +).
#include "shared/model/geom/geom_point.h"
#include "shared/model/geom/linearc.h"
#include "shared/model/geom/plan_point.h"

namespace qrt95 {

// The angle rule of every arc test. A direction is folded into 0 <= a < 360. An arc covers the
// directions met going from its start through its signed sweep (anticlockwise +), whatever turn
// its start is written in (a start of 408 is a start of 48, 360 is 0); a sweep of 360 or more
// covers the whole circle.
double Angle_Fold(double a);
// How far the direction th lies from the arc's start, going the way the arc turns (0 <= d < 360).
double Arc_AngleAlong(double th, double start, double sweep);
// True when the direction th lies on the arc, each end widened by tol degrees.
bool Arc_HoldsAngle(double th, double start, double sweep, double tol);
// The arc's end direction, folded.
double Arc_EndAngle(double start, double sweep);

namespace geom {
void arcSweepFind(double a, double m, double b, double& P, double& Q);
void arcFromCentre2Points(double cx, double cy, double g, double sx, double sy, double ex, double ey,
                          double& start, double& end, double& sweep);
void elementMidPointV(double x1, double y1, double R, double x2, double y2, double& mx, double& my);
} // namespace geom

// The ends of a line (R = 0: its two points) or an arc (R > 0: centre x1, y1, start angle x2 and
// sweep y2 in degrees); both (0, 0) for a negative radius.
PlanEnds ArcEnds_FromCentre(float x1, float y1, float R, float x2, float y2);
void Element_MidPoint(float x1, float y1, float R, float x2, float y2, float& mx, float& my);

template <GeomNumber T>
void Element_MidPoint_V(double x1, double y1, double R, double x2, double y2, T& mx, T& my)
{
    if (R < 0)
        return;
    double x, y;
    geom::elementMidPointV(x1, y1, R, x2, y2, x, y);
    mx = static_cast<T>(x);
    my = static_cast<T>(y);
}

void Element_FromEnds(float x1, float y1, float R, float x2, float y2, float sx, float sy, float ex, float ey,
                      float& ox1, float& oy1, float& oR, float& ox2, float& oy2);
void Element_Reverse(float& x1, float& y1, float& R, float& x2, float& y2);
// The element run the other way, into the result (the element itself is left as it is).
void Element_ReverseCopy(float x1, float y1, float R, float x2, float y2, float& ox1, float& oy1, float& oR,
                         float& ox2, float& oy2);

template <GeomNumber T>
void Arc_Sweep_Find(double a, double m, double b, T& P, T& Q)
{
    double p = P, q = Q;
    geom::arcSweepFind(a, m, b, p, q);
    P = static_cast<T>(p);
    Q = static_cast<T>(q);
}

template <GeomNumber TS, GeomNumber TE, GeomNumber TW>
void Arc_FromCentre2Points(double x1, double y1, double /*R*/, double /*x2*/, double y2, double sx, double sy,
                           double ex, double ey, TS& startAngle, TE& endAngle, TW& sweep)
{
    double s, e, w;
    geom::arcFromCentre2Points(x1, y1, y2, sx, sy, ex, ey, s, e, w);
    startAngle = static_cast<TS>(s);
    endAngle = static_cast<TE>(e);
    sweep = static_cast<TW>(w);
}

void Arc_FromCentre3Points(float x1, float y1, float R, float x2, float y2, float sx, float sy, float tx,
                           float ty, float ex, float ey, float& ox1, float& oy1, float& oR, float& ox2,
                           float& oy2);
void Arc_FromCentre3Points2(float sx, float sy, float ex, float ey, float cx, float cy, float R, float tx,
                            float ty, float& ox1, float& oy1, float& oR, float& ox2, float& oy2);
void Outline_FromSides(float ax1, float ay1, float aR, float ax2, float ay2, float bx1, float by1, float bR,
                       float bx2, float by2, vb::Array1<float>& X1, vb::Array1<float>& Y1,
                       vb::Array1<float>& R, vb::Array1<float>& X2, vb::Array1<float>& Y2);
void Element_Extend(float x1, float y1, float R, float x2, float y2, float L, float& ox1, float& oy1,
                    float& oR, float& ox2, float& oy2);
void Element_InList(float x1, float y1, float R, float x2, float y2, int16_t n, const vb::Array1<float>& X1,
                    const vb::Array1<float>& Y1, const vb::Array1<float>& R_, const vb::Array1<float>& X2,
                    const vb::Array1<float>& Y2, int16_t& flag);

// The element with its start (start = true) or end moved to (x, y), the other end kept;
// an arc keeps its centre.
LineArc Element_WithEnd(const LineArc& e, bool start, float x, float y);

} // namespace qrt95
