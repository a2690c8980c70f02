#pragma once
// The attributed regions of a floor as the print windows pass them (edge counts, label points
// and the edges per region), and the clipping of a segment to one region.
#include "shared/model/elements/footing_lists.h"
#include "shared/model/geom/plan_point.h"

#include <QVector>

namespace qrt95 {

struct AllAreaArrays;

using PlanSegment = PlanEnds;

// The region arrays (read only): per region an edge count and a label point, per region and
// edge one LineArc.
struct RegionArraysRef {
    const vb::Array1<int16_t>& edgeCount;
    const vb::Array1<float>& labelX;
    const vb::Array1<float>& labelY;
    const vb::Array2<float>& x1;
    const vb::Array2<float>& y1;
    const vb::Array2<float>& R;
    const vb::Array2<float>& x2;
    const vb::Array2<float>& y2;

    // The regions of a floor's "AllArea" file as its reader gives them.
    static RegionArraysRef of(const AllAreaArrays& a);

    bool has(int p) const;
    // Edges of region p that the arrays hold: its count cut to the edge arrays, 0 for a region
    // the arrays do not hold.
    int16_t edges(int p) const;
    LineArc edge(int p, int e) const;
    // The label point; (0, 0) for a region the arrays do not hold.
    PlanPoint label(int p) const;
};

// Appends to the list the crossings of the segment with the edges of region p that lie on both,
// in edge order: a crossing with a zero coordinate is left out (unless `keepAxisPoints`), and so
// is one closer than 1 in both x and y to a point already listed. With `singleOnly` an edge
// crossed twice gives nothing; the list grows to `most` points at most.
void Region_SegmentCrossings(const RegionArraysRef& regions, int p, float x1, float y1, float x2, float y2,
                             QVector<PlanPoint>& list, bool singleOnly = false, int most = -1,
                             bool keepAxisPoints = false);

// The pieces of the segment inside region p: its crossings ordered by distance from (x1, y1),
// paired first with second, third with fourth ... None when the count is odd.
QVector<PlanSegment> Region_SegmentPieces(const RegionArraysRef& regions, int p, float x1, float y1, float x2,
                                          float y2);

// Points ordered by ascending distance from (fx, fy) (the exchange sort of Points_Order).
void Points_OrderFrom(float fx, float fy, QVector<PlanPoint>& points);

} // namespace qrt95
