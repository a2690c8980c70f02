#pragma once
// Entry into the openings list's detail sheet without the window: the value last accepted per
// item, and the commit of an entry into the open cell by its item's rule (sizes above 100,
// counts 0 to 10, the nine bar diameters).
#include "lists/common/list_cells.h"
#include "shared/model/jobfiles/door_list_file.h"

#include <array>

namespace lists {

// DoorLastEntry: the value last accepted for each item (not per mark), in record order.
struct DoorLastEntry {
    std::array<QString, qrt95::kDoorValueFields> v;
    QString& of(const qrt95::DoorItem& it) { return v[size_t(&it - qrt95::kDoorItems.data())]; }
    const QString& of(const qrt95::DoorItem& it) const { return v[size_t(&it - qrt95::kDoorItems.data())]; }
};

inline const QString kDoorDiameterCodes = QStringLiteral("101316192225293235");

// The decimal text of a number: shortest form, no leading blank, no zero before a fraction's point.
QString Door_NumberText(double v);

// Commits the entry into the cell `id` (DoorCellId) of mark m. Accepted: stored (the first count or diameter of a
// mark into all 20 positions); Invalid: the field emptied, the cell stays open; Refused: a
// diameter that is none of the codes stays in the field, the cell stays open; NoCell: no value cell.
// An empty entry takes the item's last value.
ListCommitResult DoorCell_Commit(int id, QString& entry, qrt95::DoorMark& m, DoorLastEntry& last);

} // namespace lists
