#pragma once
// A beam mark's whole figure: its detail sheet with the cell labels, its index card and its
// printed card, drawn piece by piece from the mark's values for the env's target.
#include "lists/beam/bem_fig_pieces.h"

namespace lists {

// The values a detail sheet settles before it shows the mark, kept in the record: a V mark's
// "全断", the middle width from the plan, the stirrup types "2" where bars are entered and none is
// chosen, the haunch lengths "0" where none is entered with the end sizes of a beam without haunch,
// a cantilever's widths from the plan, and "0" in the joint stirrup's values of a joint without
// reinforcement.
void BemMark_SheetSettle(BeamMarkRecord& m, const QString& tekkinInpSw);
// What an index card settles: a V mark's "全断" and its stirrup types "2", and the joint stirrup's
// "0"s as on the sheet.
void BemMark_CardSettle(BeamMarkRecord& m, const QString& tekkinInpSw);

// The detail sheet (env target Sheet): the mark name, the sections of its type with stirrups,
// break marks and dimensions, the bar, web and tie bar labels and the joint or ground-beam figures.
// A mark without a section type gets its name only and wants the section-type panel.
struct BemSheetResult {
    BemFigure figure;
    bool askSectionType = false;
};
BemSheetResult BemSheet_Draw(const BeamMarkRecord& m, const BemFigEnv& env);

// The index card (target Card, in colour) or the printed card (target Paper, black).
BemFigure BemCard_Draw(const BeamMarkRecord& m, const BemFigEnv& env, int colour);

} // namespace lists
