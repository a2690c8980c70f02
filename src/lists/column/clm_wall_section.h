#pragma once
// The section of a wall column on its open detail sheet and on paper: wall faces, corner
// groups with their leaders and labels (texts on paper), and once every group has its bars,
// each hoop segment's hoop in its shape with its labels.
#include "lists/column/clm_sheet_env.h"

namespace clm {

void WcSection_Draw(ClmFig& m, ClmSheetEnv& env);
void WcSection_Print(ClmFig& m, ClmSheetEnv& env);

// Whether every corner group has a count and a diameter (a mark without groups counts so).
bool cornersComplete(const ClmFig& m);
// The default offset of a corner group's texts from its position: `length` toward the group
// from the figure centre, or (fallback, fallback) when the group is level with the centre.
void cornerOffset(const ClmFig& m, const WcCorner& c, float length, float fallback, float& ox, float& oy);
// The shape with the suffix of its anchored ends: "*SE", "*E", "*S".
QString anchoredShape(const QString& base, bool start, bool end);

} // namespace clm
