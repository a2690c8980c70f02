#pragma once
// The naming click without the window: the column or free part under the click, a free part
// turned into a new (unnamed) column, the name proposed for it, and the name applied.
#include "plan/column/clm_compose.h"
#include "plan/column/clm_model.h"

#include <QString>

namespace plan {

struct ClmNamingPick {
    int column = 0;   // a column under the click
    int part = 0;     // else the free part under the click
    int target = 0;   // the column the name entry names; 0 when nothing was picked or the making was refused
    bool made = false;       // target is a new column made of the free part
    bool round = false;      // ... a round one
    TogoWork work;           // the composition's members and pieces, as they stood
    QString message, title;  // the refusal of the making (a message box), empty when none
};

// Picks at the click: a column first, then a free part, which becomes a new column (a round
// part directly, any other part with every free part touching it). The floor is changed only
// when a new column is made.
ClmNamingPick ClmName_Pick(ClmFloorData& floor, float x, float y);

// The text the name entry opens with: a named column's own name; for a new column of the same
// shape as the column made before it, the remembered name; else the default prefix.
QString ClmName_Proposal(const ClmFloorData& floor, const ClmNamingPick& pick, const QString& keyMaeText);

// Gives the column its name.
void ClmName_Store(ClmFloorData& floor, int column, const QString& name);

inline const QString kClmTooManyColumns = QStringLiteral("１つの階の柱は５１２までです。");

} // namespace plan
