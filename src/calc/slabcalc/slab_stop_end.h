#pragma once
// The formwork of a slab's edge faces: stop-end formwork along its free ("E") edges, or, for a
// floor-step slab, step formwork along its neighbours as high as the step between the slabs.
#include "calc/slabcalc/slab_floor.h"
#include "calc/slabcalc/slab_identify.h"
#include "calc/slabcalc/slab_rows.h"
#include "shared/model/jobfiles/slab_list_file.h"

#include <QString>
#include <vector>

namespace calc {

// A floor-step slab: "V" as its first or second character (case-sensitive). A void slab
// ("VS…@…") is not one: it takes stop-end formwork like any other slab.
bool SlabName_IsStep(const QString& name);
// A slab whose free edges take stop-end formwork, and that counts as a neighbour of a step
// slab: no "V" in its name, or a void slab.
bool SlabName_TakesStopEnds(const QString& name);

// The length of the neighbours' edges along a step slab's edges (each shortened by 100 mm at
// both ends), and the step: the difference to the first neighbour of another thickness ("" no
// neighbour), both to three decimals.
struct SlabStepSum {
    qrt95::SheetFormula lengthText;
    qrt95::SheetFormula heightText;
};
SlabStepSum SlabStep_EdgeSum(size_t slab, float thick, const std::vector<SlabEntry>& slabs,
                             const std::vector<qrt95::SlbListRec>& marks);

// A length appended to a "+"-joined list of lengths.
void SlabLengths_Append(qrt95::SheetFormula& list, const qrt95::SheetFormula& length);

// What the edge rows work on later: the stop-end lengths, straight and curved ("+"-joined m).
struct SlabStopTexts {
    qrt95::SheetFormula edgeText, arcText;
};

// The lengths of the free ("E") edges, straight and curved.
SlabStopTexts SlabStop_FreeEdges(const std::vector<qrt95::SlabEdgeRec>& edges);

// "(lengths)*thick", or the sum's value & "*thick" for a "+"-joined list of more than 20
// characters.
qrt95::SheetFormula SlabStop_FormText(const qrt95::SheetFormula& lengths, const qrt95::SheetFormula& thickText);

// The straight row (labelled `straightLabel`) and the curved row ("止め型枠", "B" at the end) of
// the lists, each only when its list reads other than 0; each on a row whose name it does not
// write over (below the concrete rows when the next formwork row is named).
void SlabStop_Rows(const SlabStopTexts& t, const QString& straightLabel, const qrt95::SheetFormula& thickText, SlabRows& rows);

// The stop-end (or step) formwork rows of slab `slab` of the list; a step slab's thickness text
// becomes the step height when there is one.
SlabStopTexts Slab_StopEndRows(size_t slab, const std::vector<SlabEntry>& slabs,
                               const std::vector<qrt95::SlbListRec>& marks, SlabIdentity& id, SlabRows& rows);

} // namespace calc
