#pragma once
// Mat foundations and isolated footings on the plan canvas (and the open magnifier windows).
#include "platform/core/vbarray.h"

#include <QString>
#include <cstdint>

namespace qrt95 {

// The edge sets of one mat, rows of five 2-D arrays (mat, edge) holding LineArc edges.
struct MatEdgeSetRef {
    int16_t count;
    const vb::Array2<float>& x1;
    const vb::Array2<float>& y1;
    const vb::Array2<float>& R;
    const vb::Array2<float>& x2;
    const vb::Array2<float>& y2;
};

// One mat foundation: a hatch over its second edge set (dark yellow, or colour 0 when the text
// colour is 0), the first set 50 inside its edges (dotted for an outline colour above 0), the
// second set 100 inside, solid, both in the outline colour; its name ("?" when empty) and its
// second text at the label point. All colours 0 wipe the mat from the black canvas. An edge set
// with an edge that is not drawable (a coordinate that is not a number, an end on an axis) is
// left out; so are texts at a label point that is not set.
void MatFoundation_Draw(int16_t mat, int32_t outlineColour, int32_t textColour, int32_t text2Colour, float labelX,
                        float labelY, const QString& name, const QString& text2, const MatEdgeSetRef& first,
                        const MatEdgeSetRef& second);

// All isolated footings 1..count: edges in the outline colour, a grey fill from the label point
// inside a white border, the name halfway between the label point and the first corner. A
// footing without a label point ((0, 0)) gets a point inside its outline, stored in the label
// arrays. A label point outside the outline is not filled from (the fill would spread over the
// canvas).
void Footing_Fill_Draw(int16_t count, const vb::Array1<QString>& names, vb::Array1<float>& labelX,
                       vb::Array1<float>& labelY, const vb::Array1<int16_t>& edgeCounts,
                       const vb::Array2<float>& x1, const vb::Array2<float>& y1, const vb::Array2<float>& x2,
                       const vb::Array2<float>& y2, int32_t outlineColour, int32_t nameColour);

// The name of an isolated footing where Footing_Fill_Draw writes it: halfway between its label
// point and its first corner.
void Footing_NameDraw(const QString& name, float labelX, float labelY, float cornerX, float cornerY, int32_t colour);

} // namespace qrt95
