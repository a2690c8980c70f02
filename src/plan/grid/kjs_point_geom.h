#pragma once
// The construction points of the grid-line window without a window: relative offsets, division
// points and points at an interval along a line or arc. Plan millimetres, angles in degrees.
#include "shared/model/geom/linearc.h"

#include "shared/model/geom/plan_point.h"
#include <QString>
#include <QVector>

namespace plan {

enum class RelativeEntry { Ignored, OutOfRange, Accepted };

// The offsets of a relative point from the calculator's answer "dx,dy", each rounded to a
// whole millimetre (halves to even). Ignored without a comma; OutOfRange when an offset does
// not fit the 16-bit range of the stored whole millimetres.
RelativeEntry Relative_Offsets(const QString& answer, int& dx, int& dy);

// The n − 1 points dividing a piece of an element into n equal parts. A straight element from
// the start point s to the end point e; an arc element (centre x1, y1, radius R) the way round
// from s to e that passes the pick click p. Empty when the arc's way has no length.
QVector<qrt95::PlanPointD> Divide_Points(const qrt95::LineArc& e, qrt95::PlanPointD p, qrt95::PlanPointD s, qrt95::PlanPointD end, double n);

// The interval and count of an answer "a@c" (a count of 0 counts as 1); false when the
// interval is under 10 or the count over 99.
bool OnLine_Entry(const QString& answer, double& interval, int& count);

// count points at the interval a from the base point b: on a straight element towards the
// direction point d (past the element's end too); on an arc (centre x1, y1, radius R) along its
// circle in the sense of the way from b through the pick click p to d. Empty when b and d give
// no direction.
QVector<qrt95::PlanPointD> OnLine_Points(const qrt95::LineArc& e, qrt95::PlanPointD p, qrt95::PlanPointD b, qrt95::PlanPointD d, double a, int count);

} // namespace plan
