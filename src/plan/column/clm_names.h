#pragma once
// The rules a column name must satisfy when the name entry ends with Return: ordinary
// columns "C1", wall columns "wC1", pole columns "pC1", half and extension columns with a
// height after "H" ("C1H500", "C1H-200").
#include "plan/column/clm_model.h"

#include <QString>

namespace plan {

// The column being named: its number in the floor (0 = none).
struct ClmNameTarget {
    const ClmFloorData* floor = nullptr;
    int column = 0;
};

// "wC" for a column of more than one member part, "C" otherwise.
QString ClmName_DefaultPrefix(const ClmNameTarget& t);

enum class ClmNameAction {
    Nothing,        // empty entry: nothing is applied
    Apply,          // apply `name`
    Refuse,         // message box `message` titled "柱名称エラー"; the entry reopens with `name` (the prefix)
    RefuseDelete,   // as Refuse, then the column is deleted and the command cancelled
    AskWall,        // the wall-column question `message` (OK / Cancel)
};

struct ClmNameOutcome {
    ClmNameAction action = ClmNameAction::Nothing;
    QString name;
    QString message;
};

inline const QString kClmNameTitle = QStringLiteral("柱名称エラー");

// The Return of the name entry. keyText is the entry's text, keyMaeText the remembered name.
// wallConfirmed: the user answered OK to the wall-column question, so it is not asked again.
// After a refusal the caller empties the remembered name; after the question's Cancel the
// entry becomes "wC" and the remembered name is emptied.
ClmNameOutcome ClmName_Return(const QString& keyText, const QString& keyMaeText, const ClmNameTarget& target,
                              bool wallConfirmed = false);

// A key of the name panel other than Return. ch is the key's character ("" for CAPS, BS and
// Return). The back-space (kKeyBs) forgets the remembered name and removes the last character (a
// wall column keeps its "wC"); the w key (12) on fewer than two characters gives "wC", and on
// a single part that does not have four edges is refused as with Return (RefuseDelete).
struct ClmKeyOutcome {
    QString keyText;
    bool forgetRemembered = false;
    ClmNameAction action = ClmNameAction::Nothing;  // RefuseDelete for the w key's refusal
    QString message;
};
ClmKeyOutcome ClmKey_Click(int index, const QString& ch, const QString& keyText, const ClmNameTarget& target);

// The number written right after the first `mark` in the text (at most 10 characters read
// as a leading number; 0 when there is none).
double ClmName_NumberAfter(const QString& text, const QString& mark);

} // namespace plan
