#pragma once
// Levels of regions: the level text of a 水平 region, the calculator entry handed to a step, and
// the plane of a sloped slab from three corner levels.
#include "shared/model/jobfiles/area_files.h"
#include "shared/model/plancmd/boundary_lines.h"

#include <QString>
#include <array>
#include <optional>

namespace plan::area {

using qrt95::AreaRec;

// The number a text begins with (0 when it begins with none): "±0" and "abc" are 0.
double LevelText_Value(const QString& text);

// The stored form of a level: a signed entry is first evaluated as the calculator does ("+350"
// becomes 350, "+0" becomes 0, "-500" stays -500); then a text without "+" and "-" becomes "±0"
// when its value is 0 and gets "+" in front when it is above 0. So "+350" and "350" both store
// "+350", whichever way they arrive.
QString LevelText_Normalise(const QString& text);

using qrt95::CalcEntry_HandOver;

// The level of a 水平 region: stores the normalised text as its name and returns it (the next
// previous entry).
QString Level_Commit(AreaRec& area, const QString& text);

struct SlopeCorner {
    float x = 0, y = 0;
    float level = 0;
};

// The plane of a sloped slab through three corners of its outline: the values 1 to 11 of kind
// 斜版 (level on the top level line, minus the gradient, spacing per 100 of level, the top level
// line, the high end and the low end). None when the three levels are equal, or when the corners
// give no plane (two at one point, or all three on one line).
std::optional<std::array<float, 11>> SlopePlane_Compute(std::array<SlopeCorner, 3> corners, const AreaRec& area);

// Stores the plane into a sloped region: name "0" and the eleven values.
void SlopePlane_Store(AreaRec& area, const std::array<float, 11>& values);

} // namespace plan::area
