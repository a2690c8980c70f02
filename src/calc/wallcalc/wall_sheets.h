#pragma once
// The files of a floor index's wall calculation: the wall sheets, the wall deduction files and
// the beam and column working copies rebuilt from their automatic sheets with every deduction of
// the chain.
#include "calc/family/calc_run.h"
#include "calc/wallcalc/wall_calc.h"
#include "shared/model/sheets/deduction_files.h"

#include <QString>
#include <QVector>
#include <optional>

namespace calc {

// JointRows_Group: identical joint rows (name and formula) as one line with their count, in
// order of first appearance; false when the lines would pass kWallJointGroups.
bool JointRows_Group(const std::vector<WallJointRow>& rows, QVector<qrt95::DeductionLine>& lines);

// SheetDeduct_Merge: a working copy as its automatic sheet, then the earlier calculation's
// deduction rows, then the wall's deduction lines. A missing file counts as empty; a file that
// cannot be read whole stops the floor, naming it.
struct SheetMerge {
    int16_t kind = 0;         // BuiKind of the sheet
    int16_t kaiNo = 0;        // floor index of the sheet and of the earlier deduction file
    std::optional<qrt95::DeductionFile> earlier;   // none: no earlier deduction file is read
};
struct SheetMergeResult {
    CalcSheetOut sheet;       // the working copy only
    qsizetype held = 0;       // its rows of the automatic sheet, the deductions after them
    std::optional<CalcFailure> failure;
};
SheetMergeResult SheetDeduct_Merge(const SheetMerge& merge, const QVector<qrt95::DeductionLine>& lines);

// WallSheets_Write, JointDeduct_Write and the two SheetDeduct_Merge of the floor: its output
// "WALL_CT" and "WALL_CTG_LST" with "WallZuNb" of the wall types,
// "BEAM_M_WAL" (numbered floor + 1) and "COLM_M_WAL", and the rebuilt "BEAM_CTG_LST" and
// "COLM_CTG_LST" of the floor index ("COLM_M_BEM" merged up to KaiSu).
CalcFloorResult WallFloor_Output(int16_t floor, int16_t kaiSu, const WallTypes& types);

} // namespace calc
