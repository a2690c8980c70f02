#pragma once
// The slabs on grade (土間) of a floor into their table of types: each matched to its mark and
// measured on its span rectangle, then its concrete, sub-base, stop-end and gravel rows, its
// field bars with the bar-entry switch on, and the perimeter formwork over ground beams.
#include "calc/family/calc_run.h"
#include "calc/slabcalc/slab_floor.h"
#include "shared/model/calcgeom/calc_marks.h"
#include "shared/model/jobfiles/beam_top_strip_file.h"
#include "shared/model/jobfiles/job_settings.h"
#include "shared/model/jobfiles/slab_list_file.h"
#include "shared/model/sheets/calc_row_groups.h"

#include <QString>
#include <QVector>
#include <optional>
#include <vector>

namespace calc {

// The list entry of a slab-on-grade bar row without a diameter.
QString GroundSlabBar_NoDiameterTag(int16_t floor, const QString& slab, const QString& bar);

// The floor's table, or why the floor stops (a name no mark names, a slab with more rows or a
// floor with more types than the table holds).
struct GroundSlabTypes {
    qrt95::CalcRowGroups groups{qrt95::kGroundSlabGroups};
    QVector<CalcInvalidFormula> noDiameter;   // bar rows the tally cannot weigh
    std::vector<qrt95::BeamTopStripRec> strips;   // the floor's beam tops under slab edges, these slabs' last
    QVector<qrt95::LeftOutPart> leftOut;   // the slabs of a thickness below 0, named where the run ends
    std::optional<CalcFailure> failure;
};
// `strips`: the beam tops the floor's slabs recorded before.
GroundSlabTypes GroundSlab_Calc(const SlabFloor& floor, const std::vector<qrt95::SlbListRec>& marks,
                                const qrt95::JobSettings& settings, qrt95::CalcMarks& draw = qrt95::noCalcMarks(),
                                std::vector<qrt95::BeamTopStripRec> strips = {});

} // namespace calc
