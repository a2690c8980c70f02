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

// The fifteen cells in the order of the form.
const ListCellTable& DksCells_All();

// The value last committed into each item, shared by all marks (DksMaeValue).
struct DksLastValues {
    std::array<QString, 15> v;
    QString& operator[](DksItem i) { return v[size_t(i - DKSkb)]; }
    const QString& operator[](DksItem i) const { return v[size_t(i - DKSkb)]; }
};

using DksCommitKind = ListCommitKind;
using DksCommitResult = ListCommitResult;

// Commits calcText into the cell of itemName of mark m.
DksCommitResult DksCell_Commit(const QString& itemName, QString& calcText, DksMark& m, DksLastValues& last);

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
