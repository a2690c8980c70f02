#pragma once
// Hoop shapes of wall-column hoop segments, window-free: the shape texts and their anchor
// suffixes, the hoop outline of a part, picking a segment and its side on the sheet, the
// middle line of a single-line hoop.
#include "lists/column/clm_list_model.h"

#include <QString>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace lists {

// The five shape choices, in the order of the picker's design names (1, 2, 3, 5, 6).
enum class WcHoopChoice { Single, Normal, Seven, SingleAnchor, NormalAnchor };
// The stored text of a choice, without an anchor suffix ("単線ﾌｰﾌﾟ" ...).
QString WcHoopShape_Text(WcHoopChoice choice);
// The plain shape a choice falls back to when no end can be anchored.
WcHoopChoice WcHoopShape_Fallback(WcHoopChoice choice);
bool WcHoopShape_IsAnchored(WcHoopChoice choice);
// The message shown when an anchored shape has nowhere to anchor.
QString WcHoopAnchor_Refusal(WcHoopChoice choice);

// Which ends of the middle line are anchored: "*SE", "*S", "*E", or "" for none.
QString WcHoopAnchor_Suffix(float s1x, float s1y, float s2x, float s2y, float e1x, float e1y, float e2x, float e2y);
// What the shape label shows: the text up to its first "*".
QString WcHoopShape_Label(const QString& stored);

// The hoop outline of a part: its edges offset 30 inwards, in the order of the part's edges.
std::vector<qrt95::LineArc> WcHoop_Outline(const std::vector<qrt95::LineArc>& partEdges);

// The two sides of a four-sided hoop outline that are not taken as the labelled side, by the
// lengths and parallels of sides 1 to 4; prev stands when no rule applies.
std::pair<int, int> WcHoop_ExcludedSides(const std::vector<qrt95::LineArc>& outline, std::pair<int, int> prev);

// A picked hoop segment: its number, the picked side and the anchor point on it.
struct WcHoopPick {
    int seg = 0;
    qrt95::LineArc side;
    float fx = 0, fy = 0;
};

// The part edges of hoop segment s (1-based), in sheet units.
using WcPartEdgesOf = std::function<std::vector<qrt95::LineArc>(int s)>;

// A click on the sheet: the first segment whose hoop outline holds the point; its side nearest
// the point (the lower number on a tie) and the foot of the point on it. A segment whose foot
// fails passes the click on to the next one.
std::optional<WcHoopPick> WcHoop_PickAt(float x, float y, int segments, const WcPartEdgesOf& partEdges);

// Picking a segment again from its stored anchor a and label point l (sheet units): the segment
// whose outline holds a on a side that is not excluded, or whose side the line from a to l
// crosses; then the first side of its part's outline that the anchor picks.
std::optional<WcHoopPick> WcHoop_PickStored(float ax, float ay, float lx, float ly, int segments,
                                            const WcPartEdgesOf& partEdges);

// The middle line of a segment: the picked side moved parallel through the inner point of the part.
qrt95::LineArc WcHoop_MiddleLine(const std::vector<qrt95::LineArc>& partEdges, const qrt95::LineArc& side);

// After the last shape is set: the segment whose hoop diameter cell opens (the first whose
// diameter reads 0, else 1), or 0 when that cell already holds a value.
int WcHoop_DiameterCellToOpen(const ClmListMark& mark);

} // namespace lists
