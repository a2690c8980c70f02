#pragma once
// The naming rules of the foundation window: an isolated footing's name, a wall strip's name and
// a mat's name as the keyboard entry confirms them, with their messages; the mat depth entry.
#include "plan/foundation/model/kiso_floor.h"

#include <QString>
#include <vector>

namespace plan {

inline const QString kKisoNameTitle = QStringLiteral("基礎名称エラー");

// The answer to a confirmed name: the name to store (as the rule made it), or a refusal with its
// message (title kKisoNameTitle) and the text the keyboard starts again with.
struct KisoNameCheck {
    QString name;
    QString message;
    QString restart;
    bool ok() const { return message.isEmpty(); }
};

// Whether footing n (1-based) may not take the name: a footing before it has exactly that name
// and another area or perimeter (area "##0.00" in m2, perimeter "##0.00" in m).
bool FootingName_UsedElsewhere(const std::vector<KisoRec>& Dks, int n, const QString& name);

// The name of the last footing of the table: "F" or "V" first; a digit 1 to 9 second ("VF": third);
// not used by an earlier footing of another area or perimeter. Restart "F".
KisoNameCheck FootingName_Check(const std::vector<KisoRec>& Dks, const QString& name);

// The name proposed for footing n: the previous footing's name when its area and perimeter are
// this footing's, else "F".
QString FootingName_Proposal(const std::vector<KisoRec>& Dks, int n);

// The name of the last working strip under a wall: a leading "F" becomes "f"; the name must read
// as a wall strip's (StripFooting_IsWallStrip); no earlier working strip has it with another
// width. Restart "f".
KisoNameCheck WallStripName_Check(const std::vector<WkCftRec>& WkCft, const QString& name);

// The name proposed for working strip n (1-based, not yet named; its width set): the previous
// working strip's name when the widths agree, else "f".
QString WallStripName_Proposal(const std::vector<WkCftRec>& WkCft, int n);

// A mat's name: "FS" or "fs" followed by a digit ("FS1", "fs0"), as every reader of the mat
// file expects; anything else is refused. Restart "FS".
KisoNameCheck MatName_Check(const QString& name);

// A mat's name after the keyboard panel's BS: its last character off, but never the "FS" it
// starts with ("FS" stays "FS", "FS12" gives "FS1").
QString MatName_AfterBs(const QString& keyText);

// The depth entry of a mat.
struct MatDepthEntry {
    QString text;           // the depth to store
    QString depth;          // up to five characters after "GL-", the number the warning quotes
    bool keepOpen = false;  // "GL-" alone: the calculator stays open
    bool confirm = false;   // the number after "GL-" is above 4999: ask "数値ﾁｪｯｸ" first
};
// entry: what was typed; previous: the depth entered last, "GL-" when none (taken when the entry
// holds no "GL-").
MatDepthEntry MatDepth_Entry(const QString& entry, const QString& previous);
// The warning of a depth above 4999 (title "数値ﾁｪｯｸ", OK and Cancel): depth as MatDepthEntry
// quotes it, floorName the name of the window's floor.
QString MatDepth_WarningText(const QString& depth, const QString& floorName);

} // namespace plan
