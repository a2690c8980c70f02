#pragma once
// Lists of edges turned into outlines: overlapping collinear lines merged into one, and the
// ordered edges around a clicked region closed at their crossings.
#include "platform/core/vbarray.h"

#include "shared/model/geom/linearc.h"

#include <QString>
#include <cstdint>
#include <vector>

namespace qrt95 {

// Merges every group of parallel lines that overlap into the line between the group's two
// outermost ends (taken by distance from the origin) and appends each result longer than
// 0.1 m after outCount, which is raised. Arcs pass through unmerged.
void Lines_MergeOverlaps(int16_t count, const vb::Array1<float>& X1, const vb::Array1<float>& Y1,
                         const vb::Array1<float>& R, const vb::Array1<float>& X2, const vb::Array1<float>& Y2,
                         int16_t& outCount, vb::Array1<float>& oX1, vb::Array1<float>& oY1, vb::Array1<float>& oR,
                         vb::Array1<float>& oX2, vb::Array1<float>& oY2);
// The same over a list of any length: the merged lines in the order of their first members.
std::vector<LineArc> Lines_Join_Collinear(const std::vector<LineArc>& edges);

// Closes edges 1..count (ordered around the click) into an outline in the o-arrays: arcs are
// turned to run anticlockwise when the click lies inside their circle (reversed in place),
// each edge starts and ends at its crossings with its neighbours. A kind holding "境界" copies
// the edges unchanged. failed = 1, count = 0 and the o-arrays emptied when an edge ends on an
// empty slot or a line shrinks to nothing.
void Region_Edges_Close(const QString& kind, float px, float py, int16_t& count, vb::Array1<float>& X1,
                        vb::Array1<float>& Y1, vb::Array1<float>& R, vb::Array1<float>& X2, vb::Array1<float>& Y2,
                        vb::Array1<float>& oX1, vb::Array1<float>& oY1, vb::Array1<float>& oR,
                        vb::Array1<float>& oX2, vb::Array1<float>& oY2, int16_t& failed);

} // namespace qrt95
