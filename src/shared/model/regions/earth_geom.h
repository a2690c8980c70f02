#pragma once
// Small geometry of the earthwork outlines: a box crossing test, points on shared boundaries, a
// circle crossing, the extension of a segment to the sheet frame, the semicircles of a wave line
// and the grouping of identical sheet blocks.
#include "shared/model/geom/geom_polygon.h"
#include "shared/model/geom/linearc.h"
#include "shared/model/geom/plan_point.h"

#include <QString>
#include <array>
#include <vector>

namespace qrt95 {

// 1 when the element crosses a side of the axis-parallel box with corners (x1, y1), (x2, y2).
int16_t Element_BoxCross_Check(float x1, float y1, float x2, float y2, const LineArc& e);

// 1 when the point lies on edges of at least two of polygons 1..count (two edges of one polygon
// count once).
int16_t Point_OnPolygons_Check(float x, float y, int16_t count, const vb::Array1<int16_t>& edgeCounts,
                               const OutlineArray& X1, const OutlineArray& Y1, const OutlineArray& R,
                               const OutlineArray& X2, const OutlineArray& Y2);

// The same over outlines given as edge lists.
bool Point_OnPolygons_Check(PlanPoint p, const std::vector<std::vector<LineArc>>& outlines);

// The crossing of the circle (centre, radius) with the element nearer the centre; (0, 0) when none.
PlanPoint Circle_Element_Cross(float cx, float cy, float radius, const LineArc& e);

// The segment's line extended to the frame of a landscape sheet of 297 × 210 at the drawing
// scale zuScale: start beyond its first point, end beyond its second; 0 where none.
PlanEnds Seg_ToSheetFrame(float x1, float y1, float x2, float y2, float zuScale);

// The semicircles (radius 100) of a wave line along the element, alternating from one side to
// the other: along a line every 200 from its start, along an arc in pieces of its chord 200.
inline constexpr int kWavePointsMax = 512;
std::vector<LineArc> Earth_WaveLine_Arcs(const LineArc& e);

// One row of a sheet block and the blocks of at most 16 rows grouped when identical.
struct SheetBlockRow {
    QString text1, text2;
    float value1 = 0;
    QString text3, text4;
    float value2 = 0;
    bool empty() const;
    bool operator==(const SheetBlockRow& o) const;
};
inline constexpr int kSheetBlockRows = 16;
using SheetBlock = std::array<SheetBlockRow, kSheetBlockRows>;

struct SheetBlockGroup {
    SheetBlock rows{};
    int16_t rowCount = 0;
    int16_t members = 0;
};

// The rows before the first empty row form the item; it joins the first group of the same rows
// (exact values, case-sensitive texts), else starts a new one. Returns its group number (1-based).
// (c) Earth_PitRegion_Group
int16_t Earth_Rows_GroupSame(const SheetBlock& item, std::vector<SheetBlockGroup>& groups);

} // namespace qrt95
