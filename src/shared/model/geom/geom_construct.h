#pragma once
// Plan geometry: constructions built on the crossing search, element distances.
#include "shared/model/geom/geom_intersect.h"

namespace qrt95 {

void Dist_PointElement(float px, float py, float x1, float y1, float R, float x2, float y2, float& d,
                       int16_t& status);
void Dist_MidToLine(float ax, float ay, float bx, float by, float l1x, float l1y, float l2x, float l2y,
                    float& d);
void Point_Mirror(float px, float py, float l1x, float l1y, float l2x, float l2y, float& qx, float& qy);
// The element moved by (dx, dy): a line with both ends, an arc with its centre (radius, start
// angle and sweep kept).
LineArc Element_Moved(const LineArc& e, float dx, float dy);
// The element mirrored about the endless line through the mirror's two ends: a line's ends; an
// arc's centre, its start angle taken from the mirrored start point, its sweep negated.
LineArc Element_Mirrored(const LineArc& e, const LineArc& mirror);
// mode 1 point (x1, y1), 2 line, 3 arc; any other mode gives 0.
void Element_InWindow_Check(float w1x, float w1y, float w2x, float w2y, int16_t mode, float x1, float y1,
                            float R, float x2, float y2, int16_t& flag);
void Arc_Through3Points(float ax, float ay, float bx, float by, float dx, float dy, float& ox1, float& oy1,
                        float& oR, float& ox2, float& oy2);
void Arc_Points_Make(float ax, float ay, float bx, float by, float cx, float cy, float R, float start,
                     float sweep, float& qx, float& qy);
void Element_Cross_Nearest(int16_t mode, float fx, float fy, float ax1, float ay1, float aR, float ax2,
                           float ay2, float bx1, float by1, float bR, float bx2, float by2, int16_t& count,
                           float& qx, float& qy);

} // namespace qrt95
