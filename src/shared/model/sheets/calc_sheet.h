#pragma once
// Calculation sheets from a calculation window's table of element types: the rows
// with every formula evaluated, the type numbers on the plan, and the sheet file.
#include "shared/model/sheets/sheet_file.h"
#include "shared/model/sheets/calc_row_groups.h"

#include <QString>
#include <QVector>

#include <functional>

namespace qrt95 {

// Draws a type number ("【1】") at a place of the type on the plan of the calling
// window; the user interface passes a function that draws it (size 6, pure red).
using PlanLabelSink = std::function<void(double x, double y, const QString& text)>;

// The sheet rows of the table for the floor index kaiNo, at most kSheetMaxRows;
// `dropped` receives the number of rows beyond that. Invalid formulas are recorded
// under their location tags in the order concrete, formwork, sub-base, bar count,
// bar length. Rows are numbered from 1 (RowNo).
QVector<SheetRow> CalcSheet_Rows(int kaiNo, const CalcRowGroups& groups, int* dropped = nullptr);

struct SheetWriteResult {
    bool written = false;   // the file holds the new rows
    int rows = 0;           // rows written
    int droppedRows = 0;    // rows beyond kSheetMaxRows, not written
    QString error;          // why the file could not be written (the old file stays)
};

// Builds the rows (floor index from the two characters before ".d8e" of path),
// labels the places of every type that have an element number through `label`,
// and replaces the file at the Windows path.
SheetWriteResult CalcSheet_Write(const QString& path, const CalcRowGroups& groups, const PlanLabelSink& label = {});

} // namespace qrt95
