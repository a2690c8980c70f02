#pragma once
// The sides of a region found around a click: each bounding edge cut off at its crossings
// with the edge before and the edge after it (the last with the first).
#include "shared/model/geom/linearc.h"
#include "shared/model/geom/plan_point.h"

#include <QString>
#include <optional>
#include <vector>

namespace qrt95 {

// A command whose name holds "境界" takes the edges as they are. Otherwise an arc edge runs
// anticlockwise when the region lies inside its circle: when its circle holds the click, or
// when the click lies outside and sees no part of the drawn arc (the arc was met through its
// circle); else clockwise (a click less than 0.5 from the circle leaves the arc as drawn). The
// corners are the carriers' crossings nearest the click, except that of an arc's two the one
// nearer the drawn arc is taken; each side is its edge between its two corners. None when two neighbours do not cross, when a side has a coordinate of exactly 0, when a
// side's ends agree to the millimetre, or when a side does not end where the next begins (1 mm
// or more apart).
std::optional<std::vector<LineArc>> Element_AreaEdges_Collect(const QString& cmdName, PlanPoint at,
                                                              const std::vector<LineArc>& edges);

} // namespace qrt95
