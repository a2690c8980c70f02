/*
 * Searches a list's cell table from the front, so the first match wins where entries repeat. The
 * results point into the caller's table and hold only while it is unchanged; no match gives
 * nullptr.
 */
#include "lists/common/list_cells.h"

namespace lists {

const ListCellDef* ListCell_ByLabel(const ListCellTable& cells, const QString& label)
{
    for (const ListCellDef& c : cells)
        if (label == QLatin1String(c.label))
            return &c;
    return nullptr;
}

const ListCellDef* ListCell_ByItem(const ListCellTable& cells, const QString& itemName)
{
    // Item names hold Japanese text and are read as UTF-8, while the labels above are read as
    // Latin-1.
    for (const ListCellDef& c : cells)
        if (itemName == QString::fromUtf8(c.itemName))
            return &c;
    return nullptr;
}

const ListCellDef* ListCell_ById(const ListCellTable& cells, int id)
{
    for (const ListCellDef& c : cells)
        if (c.id == id)
            return &c;
    return nullptr;
}

const ListCellDef* ListCell_NextEmpty(const ListCellTable& cells, const ListCellDef* from,
                                      const std::function<bool(int field)>& isEmpty)
{
    bool after = from == nullptr;
    for (const ListCellDef& c : cells) {
        if (!after) {
            // Compares addresses, not contents: `from` must point into this very table, or no cell
            // counts as later and the result is nullptr.
            after = &c == from;
            continue;
        }
        if (isEmpty(c.field))
            return &c;
    }
    return nullptr;
}

} // namespace lists
