#pragma once
// Making semi-frame walls: the wall maker that cuts a provisional wall at the columns and walls it
// meets and appends what survives, the wall between two column corners, its end snap and column
// clip, and the look-up of the plan element under a point.
#include "semiframe/model/vez_floor.h"
#include "shared/model/geom/plan_point.h"

#include <QString>
#include <optional>

namespace qrt95 {

// The command a wall is made by: between columns every column cuts; drawn walls ("作図壁",
// "壁実線作図") pass through half columns while HanClmFlag is 0.
enum class VezWallCommand { ClmKan, Drawn };

// A provisional wall: thickness (whole mm), centre line, and faces reaching at least as far.
struct VezProvWall {
    int16_t ProvThick = 0;
    LineArc ProvCen, ProvFace1, ProvFace2;
};

struct VezMakeResult {
    int made = 0;        // walls appended
    QString message;     // why walls were refused ("" when none was)
};

// The element under a point: a column edge, a boundary line, an edge of an upper beam's
// outline, a structural wall's side line, a semi-frame wall's face, first found in that order.
std::optional<LineArc> GetCGWLine_On_SijiTen(const VezPlanFloor& f, PlanPoint p);

// Turns provisional wall p into walls of kind `kind`: its centre line cut at the column edges and
// the faces of the structural and semi-frame walls, a piece dropped where its middle lies in a wall
// (a structural wall named with "H" counting as none) and in a column, each face trimmed to the
// element under the piece's ends (where none crosses a face: a drawn wall's face keeps its own
// end, a wall between columns' face ends square with the piece), pieces with crossed faces dropped. Refused whole, with a
// message, when the cut points pass kVezCutPointRoom; walls past kMaxVezWalls are refused and said.
VezMakeResult VezWall_Make(VezPlanFloor& f, const VezProvWall& p, VezWallCommand command, const QString& kind);

// Both ends of the straight line a-b moved onto the nearest cut point (column edges, structural
// and semi-frame wall outlines) of its extension by 10,000 mm that lies within `reach` of the end
// (the face the end stands at, not a wall met farther along or inside the line); an end keeps its
// place when there is none.
PlanEnds VezWall_EndSnap(const VezPlanFloor& f, PlanPoint a, PlanPoint b, double reach);

// The straight line a-b trimmed to the column edges met within 1000 mm of its ends: from the
// crossing nearest its middle on one side to the one nearest on the other. An end with no
// crossing on its side keeps its place.
PlanEnds VezWall_ColumnClip(const VezPlanFloor& f, PlanPoint a, PlanPoint b);

// The last step of "柱間壁": corners c1 and c2, the side point, whether the centring guides were
// shown (a wall centred on the corner line) and the thickness entry (its leading number; 0 makes
// nothing).
struct VezClmKanPick {
    PlanPoint c1, c2, side;
    bool centred = false;
    QString calcText;
};
VezMakeResult VezClmKanWall_Pick(VezPlanFloor& f, const VezClmKanPick& pick, const QString& kind);
// The provisional wall VezClmKanWall_Pick builds; none for a thickness of 0 or a zero line.
std::optional<VezProvWall> VezClmKan_ProvWall(const VezPlanFloor& f, const VezClmKanPick& pick);

} // namespace qrt95
