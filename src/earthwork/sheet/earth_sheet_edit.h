#pragma once
// The earthwork and fill sheets as their grids show and edit them, without a window: the texts
// of a row's cells, what a fill of the grid leaves in the sheet, a cell entry with the values and
// totals that follow from it, and the move of a volume between the overall and pit columns.
#include "shared/model/jobfiles/earth_sheet_files.h"

#include <QString>
#include <QStringList>

namespace qrt95 {

// Grid columns of the earthwork sheet (0 the row number).
enum EarthSheetCol {
    kEsName = 1, kEsFormula, kEsValue, kEsCount, kEsOverall, kEsPit,
    kEsSoilName, kEsSoilFormula, kEsSoilValue, kEsSoilCount, kEsSoilVolume, kEsCols
};
// Grid columns of the fill sheet.
enum FillSheetCol { kFsName = 1, kFsFormula, kFsArea, kFsThickness, kFsVolume, kFsCols };

// A single as the sheets show it: up to seven significant digits, no trailing zeros (3, 2.5).
QString Sheet_PlainNumber(float v);

// The lasting part of `EarthSheet_GridFill` over the whole sheet: Tb_key with two decimals, the
// overall volume of each overall-excavation row ("総" in its name) from its places, the display
// texts of the volumes (an overall volume kept on a row without "総" too), the totals.
void EarthSheet_FillValues(EarthSheet& s);
// The texts of cells 1 .. 11 of a row as the grid shows them (index 0 left empty).
QStringList EarthSheet_RowTexts(const EarthSheetRow& r);
// The totals line: "計", SO_GK, NG_GK, H_GK in their columns.
QStringList EarthSheet_TotalsTexts(const EarthSheet& s);

// `MoridoGrid`'s part: the volumes with two decimals.
void FillSheet_FillValues(FillSheet& s);
QStringList FillSheet_RowTexts(const FillSheetRow& r);
QStringList FillSheet_TotalsTexts(const FillSheet& s);

// Enter on the overall column of a pit row with a volume: the volume moves there and the name
// takes "総"; on the pit column of a row with an overall volume the mirror, its first "総" taken
// off. The two excavation totals follow; the surplus total stays as it is. False (nothing
// changed) when the row has no volume to move.
bool EarthSheet_MoveToOverall(EarthSheet& s, int row);
bool EarthSheet_MoveToPit(EarthSheet& s, int row);

// The columns the cell editor stores into, and the box's length limit there (0 not editable).
int EarthSheet_EntryLimit(int col);
int FillSheet_EntryLimit(int col);
// The characters the cell editor refuses: they would break the sheet's file.
bool SheetEntry_Refused(QChar c);

// The entry of a cell: stored (the row's values and the totals worked out again), or refused
// with the message (nothing changed). An entry outside the sheet's rows or in a column that is
// not edited is refused without a message.
struct SheetEntry {
    bool stored = false;
    QString refusal;
};
SheetEntry EarthSheet_CellEntry(EarthSheet& s, int row, int col, const QString& text);
SheetEntry FillSheet_CellEntry(FillSheet& s, int row, int col, const QString& text);

} // namespace qrt95
