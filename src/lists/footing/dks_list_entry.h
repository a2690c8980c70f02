#pragma once
// Entry into the isolated footing sheet without the window: the cell table, the remembered value
// of each item, and the commit of an entry into the open cell with its rules (level items by
// range, reinforcement items by their written forms).
#include "lists/common/list_cells.h"
#include "lists/footing/dks_list_model.h"

#include <QString>
#include <array>
#include <utility>
#include <vector>

namespace lists {

// Figure groups redrawn after a commit.
enum DksGroup : int { DksLevelGroup = 1, DksBaseBarGroup = 2, DksSkirtGroup = 3 };

// The fifteen cells in the order of the form; a cell's id is its item (DksItem), as its field.
const ListCellTable& DksCells_All();
// The cell the keyboard's Enter opens next: the first empty size, then with bar entry ("1") the
// first empty bar value, a diagonal diameter for a count above 0, the skirt's horizontal bars and
// end bar for skirt bars above 0, the rise; nullptr when none.
const ListCellDef* DksEntry_NextCell(const DksMark& m, const QString& tekkinInpSw);
// The value a drawing of the mark stores: a footing without a column has no slope ("0").
void DksMark_PlanValues(DksMark& m);

// The value last committed into each item, shared by all marks (DksMaeValue).
struct DksLastValues {
    std::array<QString, 15> v;
    QString& operator[](DksItem i) { return v[size_t(i - DKSkb)]; }
    const QString& operator[](DksItem i) const { return v[size_t(i - DKSkb)]; }
};

using DksCommitKind = ListCommitKind;
using DksCommitResult = ListCommitResult;

// Commits calcText into the cell `id` (its DksItem) of mark m.
DksCommitResult DksCell_Commit(int id, QString& calcText, DksMark& m, DksLastValues& last);

// The count of bars a direction: valid flag and the normalised text ("010" -> "10", "10+8").
struct DksParsed {
    bool ok = false;
    QString text;
};
DksParsed DksBarCount_Parse(const QString& entry);
// A base-bar diameter, checked against the direction's count text.
DksParsed DksBarDia_Check(const QString& entry, const QString& countText);

// The decimal text of a value without sign, blank, leading zero or trailing zeros (0.5 -> ".5").
QString Dks_PlainNumber(double v);

} // namespace lists
