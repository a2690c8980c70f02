#pragma once
// The drawn walls of "作図壁" from provisional lines to walls: the cross points of the provisional
// lines (壁仮線終了), a solid line picked between two of them (壁実線作図), and the joint of the
// solid lines' ends and their walls (壁実線終了). Each list holds at most kVezDrawnRoom entries.
#include "semiframe/model/vez_cross.h"
#include "semiframe/model/vez_floor.h"
#include "semiframe/model/vez_make.h"
#include "shared/model/elements/provisional_member.h"

#include <QString>
#include <optional>
#include <vector>

namespace qrt95 {

inline constexpr int kVezDrawnRoom = 399;   // provisional lines, cross points, solid lines

// A provisional line (VezKariLine) or a solid line (VezJituLine): thickness, centre line, face A
// (side1) and face B (side2).
using VezDrawnLine = ProvisionalMember;

// "…は399までです。…": the message of a list refused at its limit.
QString VezKariLine_FullMessage();
QString VezCrossPts_FullMessage();
QString VezJituLine_FullMessage();

// The cross points of the provisional lines: for each line its centre line's crossings with the
// edges of the floor's columns (half columns only while HanClmFlag is 1), for a line thicker
// than 10 mm with the outlines of the structural and the semi-frame walls, and with the centre
// lines of all provisional lines; no point twice. None (nothing stored) when they pass
// kVezDrawnRoom.
std::optional<std::vector<PlanPoint>> VezCrossPts_Make(const VezPlanFloor& f, const std::vector<VezDrawnLine>& kari);

// The solid line from s to e on the provisional line carrying both (the first in list order whose
// centre line holds them and matches the shape: straight for a straight `arc`, else an arc of its
// centre and radius in whole mm). Straight: the faces between the feet of s and e on the
// provisional faces; a provisional line of thickness 0 gives none. Arc: from s turning the way of
// arc's sweep to e, the faces on the provisional faces' radii. None when no line carries both.
std::optional<VezDrawnLine> VezJituLine_Make(const std::vector<VezDrawnLine>& kari, PlanPoint s, PlanPoint e,
                                             const LineArc& arc);

// The joint of the solid lines' ends: for i and j ≠ i in order, start–start, start–end,
// end–start, end–end; ends less than 1 mm apart in x and y meet; each end takes part in one
// joint at most; two straight lines continuing each other are not joined; every other pair gets
// its faces closed at the corner.
void VezJituLines_Join(std::vector<VezDrawnLine>& jitu);

// 壁実線終了 without the window: the joint, then every solid line made into walls of `kind`
// (VezWall_Make). Returns the walls made and the first refusal's message.
VezMakeResult VezJituLines_WallsMake(VezPlanFloor& f, std::vector<VezDrawnLine>& jitu, const QString& kind);

} // namespace qrt95
