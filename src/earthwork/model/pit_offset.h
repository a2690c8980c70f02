#pragma once
// The outline of a region moved sideways by a distance (DokojiAreaOffSetDraw): every edge moved
// by itself (a line sideways, an arc by its radius) and joined again with its neighbours at their
// crossings. A join that finds no crossing leaves zero coordinates in its edge; callers test the
// result with PitOutline_HasZero before they use it.
#include "earthwork/model/pit_marks.h"
#include "shared/model/geom/linearc.h"

#include <QString>
#include <span>
#include <vector>

namespace qrt95 {

inline constexpr int kOffsetEdgesMax = 256;

// Edges 1..n of the outline moved by OfSet (positive inwards, negative outwards). "J" in SJ keeps
// edge 4 in place, in EJ edge 2 (the closing edges of a strip's start and end). An arc start
// angle within a degree of 360 is set to 0 in the outline given. Col 0 draws no result; the raw
// moved edges are always traced in light red. An outline of fewer than two or more than 256 edges
// gives every edge zero.
std::vector<LineArc> DokojiAreaOffSetDraw(std::span<LineArc> outline, float OfSet, int32_t Col, int16_t Style,
                                          const QString& SJ, const QString& EJ, const PitMarkHook* marks = nullptr);

// True when some edge has an exact 0 in x1, y1, x2 or y2 (a failed join).
bool PitOutline_HasZero(std::span<const LineArc> edges);

// What is wrong with a member or region outline, "" when nothing: fewer than three edges (two
// when one is an arc), an edge
// of no length, an edge not ending where the next begins (1 mm rule), a value not a number.
QString PitOutline_Problem(std::span<const LineArc> edges);

} // namespace qrt95
