#pragma once
// The estimate sheet of a floor from its semi-frame walls and openings: per wall a row of its area
// as length × height, the height from the storey height corrected by the areas under and over
// the wall, the beam or slab over it and a low structural wall under it (or typed); per opening
// on the wall a deduction row with its lintel. Then the per-type columns and sums of the sheet.
#include "semiframe/model/vez_floor.h"
#include "semiframe/model/vez_types.h"
#include "shared/model/calcgeom/calc_marks.h"
#include "shared/model/jobfiles/zeroed_values.h"
#include "shared/model/sheets/left_out.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace qrt95 {

// The five look-ups at the middle of a wall's centre line, in metres, 0 when nothing applies.
// The areas, beams and slabs they find are outlined on `marks` (exclusive-or, red).
// U: the level of the upper area over the wall (0 on the roof level).
float VezWall_UpperAreaLevel(const VezPlanFloor& f, const LineArc& cen, CalcMarks& marks = noCalcMarks());
// A: minus the level of the own area under the wall, for level, sloped and arched areas alike:
// a raised floor shortens the wall, a lowered one lengthens it.
float VezWall_AreaLevel(const VezPlanFloor& f, const LineArc& cen, CalcMarks& marks = noCalcMarks());
// B: the depth of the upper beam over the wall, by the beam list's own key.
float VezWall_BeamDepth(const VezPlanFloor& f, const LineArc& cen, CalcMarks& marks = noCalcMarks());
// S: the thickness of the first upper slab over the wall that the slab list holds.
float VezWall_SlabThick(const VezPlanFloor& f, const LineArc& cen, CalcMarks& marks = noCalcMarks());
// R: the height of the low structural wall ("W15H1200") under the wall, along it.
float VezWall_RcWallH(const VezPlanFloor& f, const LineArc& cen);

// "##0.#0": two decimals, a negative value with its "-".
QString VezFmt(double v);

// The height text H of a wall and the formula of its row, from the pieces found.
struct VezHeightParts {
    double typed = 0;   // m, a typed height (0 none)
    float U = 0, A = 0, B = 0, S = 0, R = 0;
};
QString VezWall_HeightText(const QString& storeyText, const VezHeightParts& h);
QString VezWall_AreaFormula(const QString& lengthText, const QString& storeyText, const QString& heightText);

// The area and lintel formulas of an opening by its shape code; both empty for a code of no shape.
struct VezOpeningFormulas {
    QString area, lintel;
};
VezOpeningFormulas VezDoor_Formulas(const VezDoorRec& d);
// The 16-character right-aligned name of an opening's deduction row.
QString VezDoor_RowName(const VezDoorRec& d);

// A value text of a formula: "####0.00" of its value, "" when it has none (then `bad` is set).
QString VezSheet_Value(const QString& formula, bool* bad = nullptr);

// VezWall_Height: the height (m) of wall `wall` (1-based) as its sheet row reckons it, the value
// of its height text; 0 for no such wall or no value.
double VezWall_Height(const VezPlanFloor& f, int wall);

struct VezQuantities {
    VezSheetRec sheet;           // types in sort order (sums by VezTally_Sum), rows
    VezTypeList types{kMaxVezSheetTypes};
    QStringList badFormulas;     // formulas without a value, each once, in row order
    QString refused;             // why no sheet was made ("" when made)
    QVector<ZeroedValue> zeroed;  // the storey height, beam depths and slab thicknesses the walls read in a damaged form (as 0)
    QVector<LeftOutPart> leftOut;  // the walls the storey leaves no height: no area, their openings deduct nothing
};

// VezWall_Quantities: the type list and the rows of all walls and their openings, an opening
// under the first wall in list order whose centre line holds its point. Refused with a message
// when the floor has more than kMaxVezSheetTypes types or more than kMaxVezSheetRows rows. The
// evaluator says nothing per formula: the bad ones are listed once.
VezQuantities VezWall_Quantities(const VezPlanFloor& f, CalcMarks& marks = noCalcMarks());

// The per-type columns of the rows and the sums (VezTally_Sum): each row's area and lintel,
// written "###0.#0", in the column of its type; the sums of the types in single precision.
struct VezTypeColumns {
    std::vector<int> typeOfRow;          // 1-based type of each row, 0 none
    std::vector<QString> area, lintel;   // per row, "" for a row of no type
};
VezTypeColumns VezTally_Sum(VezSheetRec& sheet);

// A formula typed into the sheet's formula cell: the row's formula and area when it evaluates,
// then the sums again. False, changing nothing, for a row past the saved rows or a formula
// without a value (`message` says why).
bool VezSheet_FormulaEdit(VezSheetRec& sheet, int row, const QString& formula, QString* message = nullptr);

// The wall rows of the sheet ("[図番" names) whose area less the deductions of the opening rows
// under them is below 0, by name in row order; `row` (1-based) > 0: only the wall of that row.
QStringList VezSheet_OverDeducted(const VezSheetRec& sheet, int row = 0);
// The word said of them: "開口の差引が壁の面積を超えています。…" and the names, a line each.
QString VezSheet_OverDeductedMessage(const QStringList& walls);

} // namespace qrt95
