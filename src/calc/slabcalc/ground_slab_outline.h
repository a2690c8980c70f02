#pragma once
// A slab on grade (土間) matched to its slab-list mark, and its span rectangle: four straight
// sides with their bar-end kinds and anchorage texts, on which its area, spans and bars are
// measured. A parallelogram, or a trapezoid its edge order accepts, gives the rectangle from its
// own edges, developed to their true lengths; any other slab a rectangle of the same area
// (1 : 1.4) about its name point.
#include "calc/slabcalc/slab_identify.h"
#include "calc/slabcalc/slab_outline.h"
#include "calc/slabcalc/slab_supports.h"
#include "shared/model/formula/number_reading.h"
#include "shared/model/calcgeom/calc_marks.h"
#include "shared/model/jobfiles/slab_file.h"
#include "shared/model/jobfiles/slab_list_file.h"

#include <QString>
#include <optional>
#include <vector>

namespace calc {

// The first mark equal to the name before its first "*" (every mark compared whole, a void
// mark too); none when no mark names it.
std::optional<SlabIdentity> GroundSlab_Identify(const QString& name, const std::vector<qrt95::SlbListRec>& marks);

// The slab's own four edges serve: four straight edges whose diagonals bisect each other to
// within 10 mm, or a trapezoid (its edges then reordered in `slab`).
bool GroundSlab_OwnEdges(qrt95::SlabRec& slab);

// The anchorage text of a passing ("P") side: half the width (m) of the beam 100 mm beyond the
// side's middle, away from the centre; "" when no beam lies there.
qrt95::SheetFormula GroundSlab_PassAnchor(const qrt95::LineArc& side, qrt95::PlanPoint centre, const SlabSupports& supports);

// The span rectangle. Own edges (isSlab): the edges chained at their lengths along the slab
// surface, each side with its edge's kind and anchorage (L2 & "d" anchored, half a beam's width
// passing on); the spans are left to the bar step. Otherwise the equal-area rectangle with
// its spans, every side anchored when the anchored edges make up half the perimeter, else side 2
// alone, none without an anchored edge.
CalcOutline GroundSlab_SpanRect(qrt95::SlabRec& slab, const qrt95::SheetDimension& floorL2, const SlabSupports& supports);

} // namespace calc
