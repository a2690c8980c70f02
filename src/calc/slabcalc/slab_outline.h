#pragma once
// The calculation outline of a slab: four straight edges with their bar-end kinds and texts and
// the two spans, on which its concrete, formwork and bar rows are measured. A trapezoid is
// measured on its own sides and reinforced on a parallelogram of its mean width; a parallelogram
// on its own sides; every other slab on a rectangle of the same area (1 : 1.4, or standing on
// the anchored side of a cantilever).
#include "calc/slabcalc/slab_supports.h"
#include "shared/model/formula/number_reading.h"
#include "shared/model/geom/plan_point.h"
#include "shared/model/jobfiles/area_files.h"
#include "shared/model/jobfiles/slab_file.h"

#include <QString>
#include <array>
#include <vector>

namespace calc {

struct CalcOutline {
    std::array<qrt95::LineArc, 4> edges{};
    std::array<QString, 4> kinds;   // "A", "E", "P" or ""
    std::array<qrt95::SheetFormula, 4> texts;   // bar-end terms: FloorL2 & "d", "0.30+40d", "0.30/2" or ""
    bool isSlab = false;            // the slab's own sides (OutlineIsSlab)
    float span1 = 0, span2 = 0;     // m: short and long span
    qrt95::SheetFormula span1Text, span2Text;
};

enum class SlabOutlineKind { Trapezoid, Parallelogram, EqualArea, Cantilever };

struct SlabOutlines {
    SlabOutlineKind kind = SlabOutlineKind::EqualArea;
    std::array<qrt95::LineArc, 4> concrete{};   // the outline the concrete and formwork rows measure
    CalcOutline bars;                            // the outline of the bar rows
};

// The slab against the floor's areas: a point inside it, whether an arch area holds it, the
// first area that holds it (0 none).
struct SlabOnAreas {
    qrt95::PlanPoint inner;
    bool onArch = false;
    int areaNo = 0;
};

// Relates the slab to the areas and, on a sloped area ("斜版") and without arc edges, develops
// its outline to true size: every corner at least 1 mm off the slope's reference line moves away
// from it to its distance along the slope.
SlabOnAreas Slab_OutlinePrepare(qrt95::SlabRec& slab, const std::vector<qrt95::AreaRec>& areas);

// Two points within 1 mm of each other in x and in y.
bool SlabPoint_Same(qrt95::PlanPoint a, qrt95::PlanPoint b);

// Four straight edges whose two longest sides are parallel are put in the order: long side,
// a short side meeting it, the opposite side, the other short side; each edge keeps its own
// direction, kind and mark. False, the edges as they were, when the longest sides are not
// parallel.
bool Slab_Trapezoid_Order(std::vector<qrt95::SlabEdgeRec>& edges);

// The rectangle of the slab's area: a cantilever's standing on its one straight anchored side
// when at least three sides are free (towards the name point; towards a point inside the slab
// when the name stands on the side's line), else 1 : 1.4 centred on the name point.
CalcOutline Slab_EqualAreaOutline(const std::vector<qrt95::SlabEdgeRec>& edges, qrt95::PlanPoint namePoint,
                                  const qrt95::SheetDimension& floorL2, SlabOutlineKind* kind = nullptr);

// The bar ends of an equal-area rectangle by how much of the slab is anchored: every side when
// half the perimeter or more, side `anchoredSide` (0-based) alone when less, none without an
// anchored edge.
void Slab_EqualAreaEnds(CalcOutline& o, const std::vector<qrt95::SlabEdgeRec>& edges, size_t anchoredSide,
                        const qrt95::SheetDimension& floorL2);

// What a parallelogram's outline is measured against: the slab's key name (a "CS"/"cs" name
// takes the support width on its anchored sides), whether it lies on a sloped area (its
// developed sides kept as they are), the floor's beams, columns and areas (none when null).
struct SlabParallelogramInput {
    QString keyName;
    bool onSlope = false;
    const SlabSupports* supports = nullptr;
};

// The parallelogram's own sides with their kinds and bar-end texts ("A": FloorL2 & "d", a
// cantilever's with the support width before it "0.35+40d"; "P": half the support width
// "0.30/2", "" with none; "E" and none: ""), laid out at their true lengths off a slope; a void
// slab's void lines marked.
CalcOutline Slab_ParallelogramOutline(const qrt95::SlabRec& slab, const qrt95::SheetDimension& floorL2,
                                      const SlabParallelogramInput& in);

// The outline of the slab by its shape; a trapezoid's edges are reordered in `slab`.
SlabOutlines Slab_FourSideOutline(qrt95::SlabRec& slab, const qrt95::SheetDimension& floorL2,
                                  const SlabParallelogramInput& parallelogram = {});

} // namespace calc
