#pragma once
// Crossings of lines, circles and ellipses. Each crossing carries its code in `valid`: 0 no point
// in this slot; 1 a point of the two whole curves; +1 when it lies on the first operand (within
// a segment's box or an arc's angle range); +2 when on the second; 4 on both.
#include "cadpick/doc/jww_document.h"

#include <vector>

namespace cadpick {

JwwPickPoint Cross_SenSen(const CDataSen& a, const CDataSen& b);
// The segment with the circle of the arc's radius (its flatness not looked at): two slots.
std::vector<JwwPickPoint> Cross_SenEn(const CDataSen& line, const CDataEnko& circle);
// The segment with a circle, arc or elliptic arc: two slots.
std::vector<JwwPickPoint> Cross_SenEnko(const CDataSen& line, const CDataEnko& arc);
// Two slots for two circles, four when either is an ellipse.
std::vector<JwwPickPoint> Cross_EnkoEnko(const CDataEnko& a, const CDataEnko& b);
std::vector<JwwPickPoint> Cross_EnDaen(const CDataEnko& circle, const CDataEnko& ellipse);
// On the ellipse's polyline, so within about one flattening step of the true crossings.
std::vector<JwwPickPoint> Cross_EnDaenPoly(const CDataEnko& circle, const CDataEnko& ellipse);
std::vector<JwwPickPoint> Cross_EnEn(const CDataEnko& a, const CDataEnko& b);

}  // namespace cadpick
