#pragma once
// Drawing one part or column outline of the column window on the plan canvas: round entries as
// the circle inscribed in their square (the square itself painted out), the others edge by edge.
#include "plan/column/clm_model.h"
#include "platform/core/palette.h"

#include <cstdint>

namespace plan {

inline constexpr int32_t kClmDimColour = vb::palette::kDarkYellow;   // dimension lines
inline constexpr int32_t kClmMarkColour = vb::palette::kYellow;   // "?" and names
inline constexpr int32_t kClmPendingColour = vb::palette::kWhite;   // a column waiting for its name

// A round outline (four edges standing for the inscribed circle) as its circle, the square
// painted out.
void ClmRound_Draw(const std::vector<qrt95::LineArc>& edges, int32_t colour);
// A part's edges in their own kind (arcs as arcs); a column's outline edges, all straight.
void ClmPartEdges_Draw(const ColumnPartRec& p, int32_t colour);
void ClmColumnEdges_Draw(const ColumnRec& c, int32_t colour);
// A part in the colour: edges in their own kind (arcs as arcs), or its circle when round.
void ClmPartShape_Draw(const ColumnPartRec& p, int32_t colour);
// A column's outline in the colour: straight edges, or its circle when round.
void ClmColumnShape_Draw(const ColumnRec& c, int32_t colour);

} // namespace plan
