#pragma once
// Walls between two column points (柱間壁), the part that computes: from the two points, the
// point showing the side and the typed thickness to the provisional wall for the builder.
#include "plan/wall/model/wall_floor.h"
#include "shared/model/geom/plan_point.h"

#include <QString>
#include <optional>

namespace plan {

// The guide lines 100 mm either side of the picked line, as the rubber band of the side step
// left them (x1, y1, x2, y2 each): all eight values set means a centred wall, all zero an offset
// wall, anything else no wall.
struct ClmKanGuides {
    float HabaSen1[4] = {0, 0, 0, 0};
    float HabaSen2[4] = {0, 0, 0, 0};
    bool allSet() const;
    bool allClear() const;
};

// The entry the thickness step takes: an entry of value 0 is replaced by the previous entry when
// that is not 0.
QString ClmKan_Entry(const QString& calcText, const QString& calcMaeText);

// The thickness the entry gives: its value rounded half to even; 0 when it gives none (0, below
// 0, or beyond the integer range).
int16_t ClmKan_Thickness(const QString& calcText);

// The provisional wall from the first point p1 to the second p2 (the line L), the side point
// and the thickness: an offset wall (one face on L, the wall on the side of the side point) when
// the guides are clear, a centred wall when they are all set. No wall for a thickness of 0, for
// mixed guides, or when a line of the wall finds no column edge to end on.
std::optional<ProvisionalMember> ClmKan_Wall(const WallFloor& floor, qrt95::PlanPoint p1, qrt95::PlanPoint p2, qrt95::PlanPoint side,
                                           const ClmKanGuides& guides, int16_t atu,
                                           qrt95::ColumnCrossFor crossFor = qrt95::ColumnCrossFor::Wall);

} // namespace plan
