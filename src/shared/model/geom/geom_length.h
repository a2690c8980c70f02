#pragma once
// Element lengths and outline extents in metres, with the sheet rounding.
#include "shared/model/geom/geom_construct.h"
#include "shared/model/geom/geom_round.h"

namespace qrt95 {

// A length in metres rounded as the sheets hold it, and its text with two decimals.
struct SheetLength {
    float metres = 0;
    QString text;
};
// The length of a line or arc; 0 and no text for a negative radius.
SheetLength Element_Length(const LineArc& e);
// The length of the piece of e between a and b; for a negative radius the given millimetres.
SheetLength Element_PartLength(const LineArc& e, PlanPoint a, PlanPoint b, float givenMm);

// The extents of an outline across and along its first edge, metres to 0.01.
struct OutlineExtents {
    float across = 0;
    float along = 0;
};
// At most maxEdges edges (vb::Error 9 beyond): 32 for the column and footing outlines.
// The foundation calculation's Polyline_Length.
OutlineExtents Outline_Extents(int16_t n, const vb::Array1<float>& XS, const vb::Array1<float>& YS,
                               const vb::Array1<float>& XE, const vb::Array1<float>& YE, int maxEdges = 32);

} // namespace qrt95
