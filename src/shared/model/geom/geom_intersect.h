#pragma once
// Plan geometry: crossing of two elements, element relations, on-element and pick tests.
// The on-element tests follow the drawing scale, the pick test also the zoom of the clicked
// view: both as the tolerance in force (geom_tolerance.h).
#include "shared/model/geom/geom_arc.h"
#include "shared/model/geom/geom_tolerance.h"

#include <optional>

namespace qrt95 {

// The crossing of two elements: count 1 and the point, or count 0. With count 0 the point may
// still hold what the search left there (two lines: where their carriers cross outside them).
struct Crossing {
    int16_t count = 0;
    PlanPointD at;
};
// Up to two crossings, first and second in the order found.
struct Crossings {
    int16_t count = 0;
    PlanPointD first;
    PlanPointD second;
};

namespace geom {
bool pointOnElement(double px, double py, double x1, double y1, double R, double x2, double y2);
bool pointOnLineCircle(double px, double py, double x1, double y1, double R, double x2, double y2);
// The pick zoom z of a tolerance, 0 taken as 1; vb::Error 9 when the clicked view does not exist.
double pickZoom(const PlanTolerance& t);
} // namespace geom

// At most one crossing; the reference point g chooses between two. Throws vb::Error 11 for a
// zero-length line against an arc.
Crossing Element_Intersect(PlanPointD g, int16_t mode, const LineArc& a, const LineArc& b);

// The crossing of a and b (mode 0 their whole lines or circles, 1 only points on both), the one
// nearer (gx, gy) where there are two; none when none (also for a zero line against an arc, where
// Element_Intersect throws).
std::optional<PlanPoint> Element_Crossing(double gx, double gy, int16_t mode, const LineArc& a, const LineArc& b);

// Up to two crossings. Never fails: a line shorter than 1 mm against an arc gives count 0.
Crossings Element_Intersect_D(int16_t mode, const LineArc& a, const LineArc& b);

// Relations between two lines or arcs: parallel, same, overlapping.
bool Element_Parallel_Check(const LineArc& a, const LineArc& b);
bool Element_Same_Check(const LineArc& a, const LineArc& b);
bool Element_Overlap_Check(const LineArc& a, const LineArc& b);
bool Lines_Overlap_Check(const LineArc& a, const LineArc& b);

inline bool Point_OnElement_Check(PlanPointD p, const LineArc& e)
{
    return geom::pointOnElement(p.x, p.y, e.x1, e.y1, e.R, e.x2, e.y2);
}

inline bool Point_OnLineCircle_Check(PlanPointD p, const LineArc& e)
{
    return geom::pointOnLineCircle(p.x, p.y, e.x1, e.y1, e.R, e.x2, e.y2);
}

bool Element_Pick_Check(PlanPoint p, const LineArc& e);
// The same with the tolerance asked for before (a run of checks asks once).
bool Element_Pick_Check(PlanPoint p, const LineArc& e, const PlanTolerance& t);
// The foot of p on a line, or the nearest point of an arc's circle; none for a negative radius,
// for the point at an arc's centre or when the foot is not finite.
std::optional<PlanPoint> Point_FootOnElement(PlanPoint p, const LineArc& e);
// The vector of length s from the foot of `side` on `line` towards `side`; empty where
// there is no foot or the side lies on the line.
std::optional<PlanPoint> Side_Offset(PlanPoint side, const LineArc& line, float s);

// The part of the segment from (x1, y1) to (x2, y2) inside the box (its edges included) as the
// range of the segment's parameter, 0 at its start and 1 at its end (Liang-Barsky clipping); none
// where it misses the box.
struct SegmentRange {
    double from = 0, to = 1;
};
std::optional<SegmentRange> Segment_InBox(double x1, double y1, double x2, double y2, double left, double bottom,
                                          double right, double top);

} // namespace qrt95
