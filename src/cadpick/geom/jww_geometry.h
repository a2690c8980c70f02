#pragma once
// Plane geometry of CadPick: distances, directions, crossings, feet, arc range tests, and the
// point lists of flattened arcs, arc ends and point markers. Angles in radians, anticlockwise;
// pi is taken as 3.14159265358979 throughout.
#include "cadpick/doc/jww_document.h"

#include <vector>

namespace cadpick {

double Geo_Distance(double x1, double y1, double x2, double y2);
// Direction of point 2 seen from point 1 in [0, 2pi); -1 when the points coincide.
double Geo_Angle(double x1, double y1, double x2, double y2);
// Geo_Angle from (0, 0) to (q cos a, r sin a).
double Geo_EllipseAngle(double a, double q, double r);
// The point at distance d from point 1 towards point 2 (point 1 when they coincide); code 1.
JwwPickPoint Geo_PointToward(double x1, double y1, double x2, double y2, double d);
// Whether (x, y) lies in the box of the segment; slack 1e-5 for exactly upright or level ones.
bool Geo_InSegmentBox(double x, double y, double x1, double y1, double x2, double y2);
// Crossing of two lines: code 0 when parallel, else 1, +1 within the first segment's box, +2
// within the second's.
JwwPickPoint Geo_LineCross(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4);
JwwPickPoint Geo_PerpendicularFoot(double px, double py, double x1, double y1, double x2, double y2);
// Whether the direction of the point from the centre lies from start to end; both angles are
// normalised in place.
bool Geo_AngleInArc(double px, double py, double cx, double cy, float& start, float& end);
bool Enko_AngleOnArc(double px, double py, const CDataEnko& arc);

// v - Int(v / 2pi) * 2pi, Int rounding down: into [0, 2pi).
double Angle_Wrap(double v);
// v - Fix(v / 2pi) * 2pi, Fix dropping the fraction: keeps the sign of v. An angle not finite
// is returned as it is; one too large for that formula gives its exact remainder.
double Angle_Truncate(double v);

// The arc as a polyline from its start to its end. A flatness of 0 gives the point (0, 0); a
// flatness that is negative or not finite, or angles that are not finite or beyond a few turns,
// give the start point alone. An arc whose step cannot carry its angle further (a flatness or
// span near the least double) gives no point: it cannot be drawn.
std::vector<JwwPickPoint> JwwEnko_Flatten(const CDataEnko& arc);
// Start and end point of an arc (angles in single precision).
std::vector<JwwPickPoint> JwwEnko_EndPoints(const CDataEnko& arc);
// The outline of a marker point at scale 1.
std::vector<JwwPickPoint> JwwTen_MarkShape(double x, double y, int32_t code);

}  // namespace cadpick
