#pragma once
// Direction guide of the draw-by-direction commands: a line through the base point turned
// in 15-degree steps with the pointer, and the angle shown in LabelKaku.
#include <QString>

namespace qrt95 {

inline constexpr float kGuideFar = 50000.0f;

// Snapped magnitude (0, 15, ... 165) of an absolute deviation in degrees.
float Angle_Snap15(float deviation);

// Lays out the guide for the base point (bx, by) on the reference element.
void Rect_Corners_Rotate(float bx, float by, float x1, float y1, float R, float x2, float y2, float& c, float& qx,
                         float& qy, float& dx, float& dy, float& fx, float& fy);

// Erases the previous arrow and guide, draws the new ones and shows the snapped angle.
void Angle_Label_Show(double px, double py, float& prevX, float& prevY, double bx, double by, double c, double dx,
                      double dy, double fx, double fy, float& gx1, float& gy1, float& gR, float& gx2, float& gy2,
                      float& pgx1, float& pgy1, float& pgR, float& pgx2, float& pgy2);

// "15度" for a snapped angle of ±15.
QString Angle_Caption(float snapped);

} // namespace qrt95
