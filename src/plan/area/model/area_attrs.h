#pragma once
// Stair and arch regions: the lines picked on a new region's outline, the values typed for them,
// and what is stored in the region.
#include "shared/model/jobfiles/area_files.h"

#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

namespace plan::area {

using qrt95::AreaRec;
using qrt95::LineArc;

// The first straight edge of the outline, in outline order, that the click picks (the pick distance
// of the view); arcs are never taken.
std::optional<LineArc> Outline_PickStraight(const AreaRec& area, float x, float y);

enum class StairKind { Straight, LTurn, UTurn };

struct StairLines {
    LineArc entry;   // 昇り口
    LineArc top;     // 階段ﾄｯﾌﾟ
};

// L-turn when the lines' carriers cross; otherwise straight when the entry line's midpoint lies
// more than 400 from the top line's carrier or its foot falls on the top line; else U-turn.
StairKind Stair_Classify(const StairLines& s);

// Whether two picks name one edge (every end coordinate less than 1 apart).
bool StairLines_SameEdge(const LineArc& a, const LineArc& b);

// One edge picked as entry and top line: split at its midpoint; the half holding the first click's
// foot on the edge is the entry line.
StairLines StairLines_FromOneEdge(const LineArc& edge, float footX, float footY);

// The line stretched along its carrier to the nearest crossing with the obstacles (wall faces,
// column edges, boundary lines) on each side of its midpoint; a side without a crossing keeps the
// line's own end.
LineArc StairLine_Stretch(const LineArc& line, const std::vector<LineArc>& obstacles);

// The step count taken (2 to 49, halves to even), or none.
std::optional<int16_t> StairDanSu_Accept(double v);
// Whether the rise is taken (150 to 20000).
bool StairTakasa_Accept(double v);
// Whether the stair name is taken: its second character is a digit 1 to 9 or "D"/"d", and the
// area file takes it (a name such as "KD" or "KD0" would otherwise be dropped at the next save).
bool StairName_Accept(const QString& name);

// Stores the stairs into the region: the name, rise, steps, entry and top line.
void Stair_Store(AreaRec& area, const StairLines& s, int16_t steps, float rise, const QString& name);

struct ArchLines {
    LineArc span;          // span-direction line, a straight edge of the outline
    float crownX1 = 0;     // its midpoint
    float crownY1 = 0;
    float crownX2 = 0;     // where the perpendicular from the midpoint meets another edge
    float crownY2 = 0;
    float minRadius = 0;   // half the span-direction line
};

// The span-direction line under the click and its crown line: the first straight edge picked from
// whose midpoint a perpendicular (to the left of the edge first, then to the right) crosses another
// edge; the crown ends on the first edge crossed in outline order. None when no edge gives one.
std::optional<ArchLines> Arch_Pick(const AreaRec& area, float x, float y);

// The radius prompt; the number shown is the smallest whole radius that is taken.
QString ArchRadius_Prompt(float minRadius);
bool ArchRadius_Accept(float v, float minRadius);
void Arch_Store(AreaRec& area, const ArchLines& a, float radius);

} // namespace plan::area
