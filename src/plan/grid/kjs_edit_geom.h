#pragma once
// The edits of grid lines without a window: the two pieces of a cut, the stretched element,
// the stretch direction arrow, the crossing finder of the intersection delete and the points
// and pieces of that delete. Plan millimetres, angles in degrees.
#include "shared/model/geom/linearc.h"
#include "shared/model/grid/grid_records.h"

#include "shared/model/geom/plan_point.h"
#include <QVector>

namespace plan {

// The pieces of an element cut at p: a straight element into start–p and p–end; an arc into
// the arcs from p back to its start and from p on to its end (both starting at p's direction).
// False when an arc piece would be shorter than 1° (a full circle cannot be cut).
bool Cut_Pieces(const qrt95::LineArc& e, double px, double py, qrt95::LineArc& p1, qrt95::LineArc& p2);

// The element with the end nearer to the first click k moved to t. A straight element keeps its
// farther end as its start (so the record may run the other way); an arc keeps its far end fixed
// and sweeps from there to t's direction in the sense of the part it keeps.
qrt95::LineArc Stretch_Element(const qrt95::LineArc& e, double kx, double ky, double tx, double ty);

// The stretch direction arrow for the click k beside the element: tip and base (the arrow runs
// from its base towards the end nearer to k). useRef takes (refX, refY) as the reference point
// instead of the element's far end (the on-line points take their base point). False when the
// foot of k cannot be taken.
bool Stretch_Arrow(const qrt95::LineArc& e, double kx, double ky, double zuScale, double zoom, bool useRef,
                   double refX, double refY, double& tipX, double& tipY, double& baseX, double& baseY);

// Up to two crossings of two elements that lie on both (within the pick tolerance), into slot 1
// and slot 2 (a slot without a crossing stays (0, 0)); returns how many were found.
int MakeAnyKtn(const qrt95::LineArc& a, const qrt95::LineArc& b, double& kx1, double& ky1, double& kx2,
               double& ky2);

// The point list of the intersection delete: the element's start and end point, then its crossings
// with the other records (in file order; a record whose crossing falls on an end of the element adds
// none). At most 80 points.
QVector<qrt95::PlanPointD> Koten_Points(const qrt95::LineArc& e, const QVector<qrt95::GridLine>& records);

// The two pieces left when the part of the element around the click, bounded by the nearest
// listed points on either side, is taken out. False when the list is beyond the routine's range.
bool Koten_Pieces(const qrt95::LineArc& e, double cx, double cy, const QVector<qrt95::PlanPointD>& points, qrt95::LineArc& p1,
                  qrt95::LineArc& p2);

} // namespace plan
