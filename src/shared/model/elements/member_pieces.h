#pragma once
// Building walls and beams from a provisional member: its centre line cut into pieces at the
// points where it meets columns and other members, and each piece's face lines cut back to the
// faces its two ends lie on.
#include "shared/model/geom/geom_intersect.h"
#include "shared/model/geom/linearc.h"
#include "shared/model/geom/plan_point.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace qrt95 {

// The part of e's line or circle from a to b, an arc turning the way of e's sweep.
LineArc Element_Between(const LineArc& e, float ax, float ay, float bx, float by);

// The pieces of the centre line between its division points taken in order along it. Points
// with a coordinate that truncates to 0 are left out (a crossing on an axis cannot be told from
// none), a point less than 1 mm from a kept one in x and in y is dropped, and the rest are
// ordered by their length from the centre line's start, in metres to 0.01 (the exchange sort).
// kept receives the ordered points when given.
std::vector<LineArc> CentreLine_Pieces(const LineArc& centre, const std::vector<float>& xs,
                                       const std::vector<float>& ys,
                                       std::vector<PlanPoint>* kept = nullptr);

// A face line between new ends: at the piece's start (sx, sy) its crossing with atStart nearer
// that point, both taken whole, else its own start; at the end the same with atEnd. An element
// whose x1, y1 or y2 is 0 counts as not found.
LineArc FaceLine_Trim(const LineArc& face, const LineArc& atStart, const LineArc& atEnd, float sx, float sy,
                      float ex, float ey);

// Whether the line closing the start of the two face lines crosses the line closing their ends:
// a twisted piece.
bool FaceLines_Twisted(const LineArc& a, const LineArc& b, float gx, float gy);

// Of the centre lines of guide sets, the first (1-based) that carries both points and fits the
// mode: a straight line for mode.R 0, else an arc whose radius and centre (x1, y1) lie within 1
// of mode's. 0 when none.
int CentreLine_Carrying(const std::vector<LineArc>& centres, float sx, float sy, float ex, float ey,
                        const LineArc& mode);

// The first arc centre line (1-based) that the click picks and that carries the start point; 0
// when none.
int CentreLine_ArcAt(const std::vector<LineArc>& centres, float x, float y, float sx, float sy);

// The signed angle (−180 to 180) by which the click lies from the start point about the centre.
float ArcSweep_Hint(float cx, float cy, float sx, float sy, float x, float y);

} // namespace qrt95
