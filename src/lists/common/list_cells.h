#pragma once
// The cell table of a list sheet: per cell its label, item name, the value it opens (a field
// number of the list's record), its figure group and its prompt; lookups by label and item, and
// the next empty cell after an entry.
#include <QString>
#include <functional>
#include <vector>

namespace lists {

struct ListCellDef {
    const char* label;      // "LblDKSkb"
    const char* itemName;   // "柱脚長"
    int field = 0;          // value number of the list's record
    int group = 0;          // the figure group redrawn after a commit
    const char* prompt;     // shown while the cell is open
    int sister = 0;         // field whose remembered value the cell proposes when its own is empty; 0 none
};

using ListCellTable = std::vector<ListCellDef>;

const ListCellDef* ListCell_ByLabel(const ListCellTable& cells, const QString& label);
const ListCellDef* ListCell_ByItem(const ListCellTable& cells, const QString& itemName);
// The first cell after `from` (or from the first, when from is null) whose value is empty, in
// table order; nullptr when every later cell is filled.
const ListCellDef* ListCell_NextEmpty(const ListCellTable& cells, const ListCellDef* from,
                                      const std::function<bool(int field)>& isEmpty);

} // namespace lists
