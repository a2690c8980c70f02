#pragma once
// Entry into the strip footing sheet without the window: the cell table, the last entry of each
// item, the commit of an entry by its item's row (default, bounds, effects), and the order in
// which Enter opens the next empty cell.
#include "lists/common/list_cells.h"
#include "lists/strip/cft_list_model.h"

#include <array>

namespace lists {

enum CftGroup : int { CftSizeGroup = 1, CftBaseBarGroup = 2, CftBarGroup = 3 };

// A cell's id is its item (CftItem), as its field.
const ListCellTable& CftCells_All();

struct CftLastValues {
    std::array<QString, 25> v;
    QString& operator[](CftItem i) { return v[size_t(i - CFTHb)]; }
    const QString& operator[](CftItem i) const { return v[size_t(i - CFTHb)]; }
};

// Commits calcText into the cell `id` (its CftItem) of mark m.
ListCommitResult CftCell_Commit(int id, QString& calcText, CftMark& m, CftLastValues& last);

// One diameter ("13") or two joined by "+" ("10+13"), each a listed two-figure diameter.
bool CftMixedDia_Check(const QString& entry);

// The cell Enter opens next: the first of the entry order whose condition holds; nullptr none.
const ListCellDef* CftEntry_NextCell(const CftMark& m, const QString& tekkinInpSw);

} // namespace lists
