#pragma once
// The cells of the openings list's detail sheet: one per value field of the record, in record
// order, with its label, item name, prompt and the caption the label carries before a sheet
// replaces it.
#include "lists/common/list_cells.h"
#include "shared/model/jobfiles/door_list_file.h"

namespace lists {

// What a commit of the cell redraws: a size the whole sheet, a bar the figure over it.
inline constexpr int kDoorSizeGroup = 1, kDoorBarGroup = 2;

// The 46 cells; a cell's field is its record number (1 to 46).
const ListCellTable& DoorCells_All();
const ListCellDef* DoorCell(const QString& label);
// The label's design caption ("最大縦長" for LblmaxH, whose item is "最大縦高").
QString DoorCell_Caption(const QString& label);
// The record's text of a cell.
QString& DoorCell_Value(qrt95::DoorMark& m, const ListCellDef& c);

} // namespace lists
