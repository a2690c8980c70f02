#pragma once
// The numbers the semi-frame wall commands take from the calculator: an entry is evaluated as a
// whole by the formula evaluator (2*3 is 6) or refused; then each command's rules for the wall
// height, the wall thickness and the distance of a drawn wall.
#include "semiframe/model/vez_floor.h"
#include "semiframe/model/vez_make.h"

#include <QString>
#include <optional>

namespace qrt95 {

inline constexpr double kVezEntryMax = 32000;   // an entry above it is refused

// An entry's value: none for an empty entry; `ok` false for one the evaluator cannot evaluate
// or that is above kVezEntryMax (the calculator stays open with it).
struct VezEntryValue {
    bool ok = true;
    bool empty = true;
    double value = 0;
    QString text;   // the value as a plain number text ("1500"); "" when empty or refused
};
VezEntryValue VezCalc_Value(const QString& calcText);

// "壁高さ入力": the wall's new kind text, the base of its kind & "H" & the height; none when the
// entry is refused (more than five characters as a value, not evaluable, 0 or below) or empty.
std::optional<QString> VezWallHeight_Entry(const QString& kindText, const QString& calcText);
// VezWallHeight_Set: the wall's kind text replaced (wall 1-based); false for no such wall.
bool VezWallHeight_Set(VezPlanFloor& f, int wall, const QString& newText);

// A wall thickness entry of "作図壁" (step 4) and of "柱間壁" for wooden studs.
enum class VezThickVerdict {
    Accept,      // `value` is the thickness (0 allowed for a drawn stop line)
    Wait,        // refused (also above 0 and below 50): the calculator stays open with the entry
    Reconfirm,   // a fixed kind's thickness differs: `value` is the nominal one to confirm
};
struct VezThickEntry {
    VezThickVerdict verdict = VezThickVerdict::Wait;
    double value = 0;
};
// An empty entry (for "柱間壁" also one of 0) takes the previous one when that is not 0; a fixed
// kind (CB, A_PC, ALC, LGS) must be given its nominal thickness; wooden studs take any value of 50
// or more. A typed value above 0 and below 50 waits, whatever the previous entry.
VezThickEntry VezWallThick_Entry(const QString& kind, const QString& calcText, const QString& previous,
                                 VezWallCommand command);
// The distance of a drawn wall's face from its base line; an empty entry takes the previous one.
std::optional<double> VezDrawnDist_Entry(const QString& calcText, const QString& previous);

} // namespace qrt95
