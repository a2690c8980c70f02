#pragma once
// The openings list's detail sheet as cells: one cell a value field in record order (field 2 to
// 47), the opening type's picker cell (field 1), the keyboard's order through the cells the
// mark's type shows, and the press inside the opening that asks for the type again.
#include "lists/common/list_cells.h"
#include "shared/model/jobfiles/door_list_file.h"

namespace lists {

inline constexpr int kDoorTypeField = 1;     // OpeningType
inline constexpr int kDoorFirstValueField = 2;   // kDoorItems[0]
inline constexpr int kDoorLastField = kDoorFirstValueField + qrt95::kDoorValueFields - 1;
inline const QString kDoorTypeLabel = QStringLiteral("LblDoorType");

// The cells' ids are their field numbers: the type cell, then the value cells in record order
// (kDoorItems[id - kDoorFirstValueCell]).
enum DoorCellId : int {
    kDoorTypeCell = kDoorTypeField,
    kDoorFirstValueCell = kDoorFirstValueField,
    kDoorLastValueCell = kDoorLastField,
};

// The 46 value cells in record order, then the type cell (it opens the type picker, not the
// calculator).
const ListCellTable& DoorCells_All();
// The field's text in the mark: 1 the type, 2 to 47 the value fields.
QString& DoorField(qrt95::DoorMark& m, int field);
const QString& DoorField(const qrt95::DoorMark& m, int field);

// Whether the cell of the label stands on the mark's sheet: the sizes of its type, with bars the
// positions of its type; the type's own cell never.
bool DoorCell_Shown(const QString& label, const qrt95::DoorMark& m, const QString& tekkinInpSw);
// The keyboard's Enter order: the first cell of it shown on the sheet and still empty, the bar
// cells only with bar entry ("1"); nullptr when none.
const ListCellDef* DoorCell_Next(const qrt95::DoorMark& m, const QString& tekkinInpSw);

// A press at (x, y) on the sheet (page units, y up) lies inside the mark's opening centred on
// (cx, cy): its sizes, 0 taken as the type's default size and notch.
bool DoorOpening_Hit(const qrt95::DoorMark& m, double cx, double cy, double x, double y);

// The type a press in the type picker takes (its scale -150 to 150 across, 50 to -50 down): "1",
// "2" or "3" inside the three regions (bounds excluded), "" elsewhere.
QString DoorTypePick_At(double x, double y);

} // namespace lists
