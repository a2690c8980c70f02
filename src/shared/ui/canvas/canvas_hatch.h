#pragma once
// Horizontal hatching of a closed outline of line and arc edges, on screen and on paper.
#include "platform/core/vbarray.h"

#include <QPolygonF>
#include <QString>
#include <QVector>
#include <cstdint>

namespace qrt95 {

// One hatch stroke: from (x1, y1) to (x2, y2) on a scan line.
struct HatchStroke {
    float x1, y1, x2, y2;
};

// Scan-line strokes of outline p: offsets from `first` in steps of `step` above the box's
// lower margin; with insideOnly, pairs whose middle lies outside the outline are dropped.
QVector<HatchStroke> Polygon_Hatch_Strokes(int16_t p, int16_t count, const vb::Array2<float>& x1,
                                          const vb::Array2<float>& y1, const vb::Array2<float>& R,
                                          const vb::Array2<float>& x2, const vb::Array2<float>& y2, double first,
                                          double step, bool wholeOffsets, bool insideOnly);

// The edges of outline p joined end to end into closed loops (arcs cut into chords of a degree);
// empty when an edge is no number or the edges do not close.
QVector<QPolygonF> Outline_Loops(int16_t p, int16_t count, const vb::Array2<float>& x1, const vb::Array2<float>& y1,
                                 const vb::Array2<float>& R, const vb::Array2<float>& x2, const vb::Array2<float>& y2);

void Polygon_Hatch_Draw(int16_t p, int16_t count, const QString& mode, int32_t colour, const vb::Array2<float>& x1,
                        const vb::Array2<float>& y1, const vb::Array2<float>& R, const vb::Array2<float>& x2,
                        const vb::Array2<float>& y2);
void Polygon_Hatch_Print(int16_t p, int16_t count, const QString& mode, int32_t colour,
                         const vb::Array2<float>& x1, const vb::Array2<float>& y1, const vb::Array2<float>& R,
                         const vb::Array2<float>& x2, const vb::Array2<float>& y2);

} // namespace qrt95
