#pragma once
// Attributed areas of a floor on the plan canvas: level areas hatched and labelled, sloped slabs
// with lines of equal level and corner levels, stairs with tread lines and walking arrows, arches
// with contour lines and span marks, and boundary lines in one colour.
#include "shared/model/elements/region_symbols.h"

#include <QString>
#include <cstdint>
#include <vector>

namespace qrt95 {

struct AllAreaArrays;

// Kind of drawing: above 0 grey with texts; 0 dark blue without texts (a negative kind hatches
// level areas in black).
void Areas_Attr_Draw(int16_t kind, int16_t count, const AllAreaArrays& areas);

// One arch of area p: grey outline, contour lines every 100 below the crown on both sides of the
// axis line, and the span mark.
void Boundary_Attr_Draw(const PlanSegment& span, const PlanSegment& axis, float radius, int16_t p,
                        const RegionArraysRef& regions);
// The span mark of an arch in exclusive-or: drawn twice it is gone.
void Boundary_Mark_Draw(const PlanSegment& span, const PlanSegment& axis);
// Boundary lines 1..count in one colour: arcs at once, straight lines in one pass.
void Boundary_Lines_Draw(int32_t colour, int16_t count, const vb::Array1<float>& X1, const vb::Array1<float>& Y1,
                         const vb::Array1<float>& R, const vb::Array1<float>& X2, const vb::Array1<float>& Y2);

// Boundary lines in the colour, each with Shape_Draw on the canvas and the open magnifier views;
// in black they come off the black canvas.
void Region_OutlineFill_Draw(const std::vector<LineArc>& lines, int32_t colour);

// The parts inside area p of the line moved by (dx, dy), grey for a kind above 0, else dark blue.
void Polygon_ClipLine_Draw(int16_t kind, float dx, float dy, const PlanSegment& line, int16_t p,
                           const RegionArraysRef& regions);
// A sloped slab: outline, lines of equal level every pitch along the direction segment and, with
// kind 1, the inset outline and the level of every corner.
void Boundary_LevelText_Draw(int16_t kind, const PlanSegment& base, const PlanSegment& direction, float baseLevel,
                             float gradient, float pitch, int16_t p, const RegionArraysRef& regions);
// Walking arrows of fan and U-turn stairs (exclusive-or, red), with their start angle and sweep.
void Stair_FanArrow_Draw(PlanPoint crossing, const PlanSegment& first, const PlanSegment& second, int16_t p,
                         const RegionArraysRef& regions, float& start, float& sweep);
void Stair_TurnArrow_Draw(const PlanSegment& first, const PlanSegment& second, int16_t p,
                          const RegionArraysRef& regions, float& start, float& sweep);
// A stair: outline, tread lines, the walking arrow and, with kind 1, its climb height and name.
void Slope_Draw(int16_t kind, const PlanSegment& first, const PlanSegment& second, int16_t steps, float climb,
                const QString& name, int16_t p, const RegionArraysRef& regions);

} // namespace qrt95
