#pragma once
// Wall lines point by point (壁実線作図) and arc walls, the part that computes: which
// provisional set a piece between two candidate points belongs to, the arc chosen by a click,
// its sweep hint, and the drawn wall piece (a provisional wall for the builder).
#include "plan/wall/model/wall_floor.h"
#include "shared/model/elements/member_pieces.h"

#include <vector>

namespace plan {

// A provisional wall-line set is a provisional member: its thickness (0 for a single line), centre
// line and two faces.

// The first set (1-based) whose centre line holds both points: a straight set for a straight
// piece (jissen.R 0); for an arc piece a set whose centre-line radius and centre are those of
// jissen within 1. 0 when none.
int KariSen_SetFor(const std::vector<ProvisionalMember>& sets, float sx, float sy, float ex, float ey, const LineArc& jissen);

// The first arc set (1-based) the click picks whose centre line holds the start point; 0 none.
int KariSen_ArcAt(const std::vector<ProvisionalMember>& sets, float x, float y, float sx, float sy);

// A straight piece from the start to the end point: faces between the feet of the two points on
// the set's faces; thickness the set's, rounded half to even.
ProvisionalMember WallPiece_Straight(const ProvisionalMember& set, float sx, float sy, float ex, float ey);

// An arc piece of the set from the start to the end point, turning the way of the sweep hint.
ProvisionalMember WallPiece_Arc(const ProvisionalMember& set, float sx, float sy, float ex, float ey, float hint);

// The previous-floor copy: every record of that floor's wall file as it stands (no thickness
// filter) is appended, up to the floor's room; a straight wall's coded ends follow the columns
// and walls of this floor. Returns the number of walls copied.
int WallFloor_CopyFrom(WallFloor& floor, int fromFloor);

} // namespace plan
