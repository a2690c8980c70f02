#pragma once
// The strips of beam top under slab edges: where a slab edge lies on a beam's side line, the
// four-sided strip between the edge and the beam's other side. Each strip is recorded once a
// floor (the slab on the other side of the beam finds it taken) for the wall calculation.
#include "calc/slabcalc/slab_supports.h"
#include "shared/model/calcgeom/calc_marks.h"
#include "shared/model/jobfiles/beam_file.h"
#include "shared/model/jobfiles/beam_top_strip_file.h"
#include "shared/model/jobfiles/slab_file.h"

#include <QString>
#include <vector>

namespace calc {

// A strip newly recorded for a slab: the beam's name, the slab edge and the opposite element on
// the beam's other side, cut to the edge's length.
struct SlabBeamStrip {
    QString beamName;
    qrt95::LineArc edge;
    qrt95::LineArc far;
    bool operator==(const SlabBeamStrip&) const = default;
};

// The strips of the slab's edges that no earlier slab of the floor recorded, in edge order, each
// recorded in `recorded` under `kind` ("Slab" or "Doma"). An edge takes the first beam whose
// side A lies along it, else the first whose side B does; an edge on no beam side gives none.
// The outline 100 mm outside the slab, on which the edges are tested, and each recorded strip
// are marked.
// With the floor's supports (laid out from `beams`) only the beams along each edge are tested.
std::vector<SlabBeamStrip> SlabEdge_BeamTop_Find(const qrt95::SlabRec& slab, const QString& kind,
                                                 const std::vector<qrt95::BeamRec>& beams,
                                                 std::vector<qrt95::BeamTopStripRec>& recorded,
                                                 qrt95::CalcMarks& marks = qrt95::noCalcMarks(),
                                                 const SlabSupports* supports = nullptr);

} // namespace calc
