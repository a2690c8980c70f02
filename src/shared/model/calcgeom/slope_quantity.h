#pragma once
// An element measured under the floor's attributed areas: cut at the area edges, each piece
// with the level (or arch height) of its area and its true length along a slope or arch.
#include "shared/model/calcgeom/calc_marks.h"
#include "shared/model/formula/number_reading.h"
#include "shared/model/geom/linearc.h"
#include "shared/model/jobfiles/job_readers_plan.h"

#include <QString>
#include <cstdint>

namespace qrt95 {

inline constexpr int16_t kLevelVaries = 29999;   // level code of a piece whose level varies

struct SlopeResult {
    int16_t levelCode = 0;    // level in mm of the last piece in an area, or kLevelVaries
    int16_t archFlag = 0;     // 1 for an uncut element measured as an arch piece
    bool slopedArea = false;  // a piece lay in a "斜版" or "アーチ" area
    double totalLength = 0;   // metres
    SheetFormula lengthText;  // the pieces' lengths joined by "+"
    float levelResult = 0;    // metres: mean level along the element
};

// Kind ("水平", "斜版", "アーチ", "階段") and level text of area i of the reader's arrays.
QString Area_Kind(const AllAreaArrays& areas, int i);
QString Area_LevelText(const AllAreaArrays& areas, int i);

// Measures the element under areas 1 .. areaCount; marks what it measured with the painter.
void Slope_Quantity_Calc(const LineArc& element, SlopeResult& out, int16_t areaCount, const AllAreaArrays& areas,
                         CalcMarks& marks = noCalcMarks());

} // namespace qrt95
