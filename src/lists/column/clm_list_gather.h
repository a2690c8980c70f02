#pragma once
// Reading a floor's plan for the column list and gathering its column marks: one mark per
// name and round-column flag, in the order of their sort keys, with the outline and parts
// of its first column, and the entries saved for it merged back.
#include "lists/column/clm_list_model.h"

#include <QString>
#include <QStringList>

namespace lists {

// Position code of a wall column at (x, y): the digits of Fix(x / 100) + Fix(y / 100)
// without sign, at most four ("190" for (12345, 6789)).
QString ClmWall_PositionCode(float x, float y);

// The floor's columns, parts and walls. Wall columns get "+" and their position code.
// Columns with more than 32 edges or parts are left out; their names are returned in
// tooLarge so the window can say so.
ClmPlanData ClmPlan_Read(int floor, QStringList* tooLarge = nullptr);

// The job's grid lines, each named after the first grid ball lying on it.
std::vector<ClmGridLine> ClmGrid_Read();

// Sort key of a column name: class ("10" ordinary, "20" wall, "30" any other first
// letter) & three-digit number & wall-column position. Its value as a number orders the
// columns.
QString ClmTogo_Key(const QString& name);

// Builds m.marks from m.plan (sorted in place) and merges m.saved into them; sets the
// floor's figure scale m.st.ClmScale (kept when the floor has no marks). A saved mark whose name
// the plan has but whose round-column flag no column of that name shares is not taken: the
// message naming them goes to `unfit` ("" none).
void ClmMarks_Gather(ClmListModel& m, QString* unfit = nullptr);

} // namespace lists
