#pragma once
// Plan geometry: constructions built on the crossing search, element distances.
#include "shared/model/geom/geom_intersect.h"

#include <optional>

namespace qrt95 {

// The distance of p from a line (none when its foot cannot be found) or from an arc's circle.
std::optional<float> Dist_PointElement(PlanPoint p, const LineArc& e);
// The distance of the middle of a-b from the line through l1 and l2.
float Dist_MidToLine(PlanPoint a, PlanPoint b, PlanPoint l1, PlanPoint l2);
// p mirrored about the line through l1 and l2; p itself when it lies on the line.
PlanPoint Point_Mirror(PlanPoint p, PlanPoint l1, PlanPoint l2);
// The element moved by (dx, dy): a line with both ends, an arc with its centre (radius, start
// angle and sweep kept).
LineArc Element_Moved(const LineArc& e, float dx, float dy);
// The element mirrored about the endless line through the mirror's two ends: a line's ends; an
// arc's centre, its start angle taken from the mirrored start point, its sweep negated.
LineArc Element_Mirrored(const LineArc& e, const LineArc& mirror);
// mode 1 point (x1, y1), 2 line, 3 arc; any other mode gives false.
bool Element_InWindow_Check(PlanPoint w1, PlanPoint w2, int16_t mode, const LineArc& e);
// The arc from a through b to d; none when the three lie on a line.
std::optional<LineArc> Arc_Through3Points(PlanPoint a, PlanPoint b, PlanPoint d);
// The point of the arc halfway between a and b (the middle of a-b for a line, R = 0).
PlanPoint Arc_Points_Make(PlanPoint a, PlanPoint b, const LineArc& arc);
// Of the crossings of a and b, the one nearer f; none when they do not cross.
std::optional<PlanPoint> Element_Cross_Nearest(int16_t mode, PlanPoint f, const LineArc& a, const LineArc& b);

} // namespace qrt95
