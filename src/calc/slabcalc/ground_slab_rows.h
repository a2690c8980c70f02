#pragma once
// The rows of one slab on grade (土間): concrete and the sub-base of its area, stop-end formwork
// along its free edges with the gravel that reaches past that formwork, and the field bars of
// both directions.
#include "calc/slabcalc/slab_identify.h"
#include "calc/slabcalc/slab_outline.h"
#include "calc/slabcalc/slab_rows.h"
#include "calc/slabcalc/slab_stop_end.h"
#include "shared/model/sheets/left_out.h"
#include "shared/model/jobfiles/slab_file.h"
#include "shared/model/jobfiles/slab_list_file.h"

#include <QString>
#include <QStringList>

namespace calc {

// The sub-base numbers of a mark's code, mm: a plain number is the blinding concrete alone
// ("60" reads as Sc60f0p0s0); a part the code lacks reads 0.
struct GroundSlabSubBase {
    double blind = 0;   // Sc: blinding concrete
    double foam = 0;    // f: insulation foam
    double sheet = 0;   // p: damp-proof sheet, 1 laid
    double sand = 0;    // s: sand bed
};
GroundSlabSubBase GroundSlab_SubBase(const QString& code);

// Structural slabs on grade ("SD…", "FVS…" as stored, leading digits included): the slab
// calculation counts their concrete; they take no stop-ends, gravel or bars here.
bool GroundSlabName_IsStructural(const QString& name);

// "土間・" & the name: the title the bar builders name the rows by.
QString GroundSlab_Title(const QString& name);

// Row 1: "土間・(name)", the concrete "(area)*thickness" ("(構造)" for a structural slab), no
// formwork, and the sub-base of the area; then the stop-end rows of the free edges and, beside
// the first of them, the gravel that reaches 0.10 m beyond them. A layer below 0 is no layer,
// named in `leftOut`.
void Doma_ConcFormRows(const qrt95::SlabRec& slab, const SlabIdentity& id, const CalcOutline& rect,
                       const qrt95::SlbListRec& mark, const GroundSlabSubBase& subBase, SlabRows& rows,
                       QVector<qrt95::LeftOutPart>* leftOut = nullptr);

// Spans from sides 1 and 2 of an own-edge rectangle; when side 1 is the longer, the spans change
// places and so do the kinds and anchorage texts of sides 1 and 2 and of sides 3 and 4.
void GroundSlabRebar_Orient(CalcOutline& rect);

// The field bars of both directions from the builders of the mark's type, for every slab on
// grade but the structural ones; rows without a diameter named in `noDiameter`.
void GroundSlabRebar_Rows(const QString& name, const SlabIdentity& id, const qrt95::SlbListRec& mark, CalcOutline rect,
                          SlabRows& rows, QStringList* noDiameter = nullptr);

} // namespace calc
