#pragma once
// The stirrups of a void slab, kept in its name's suffix: the shape choice and the entries of
// diameter and spacing, each giving the mark's new name.
#include <QString>

namespace qrt95 {

// "ｽﾀﾗｯﾌﾟなし", "ﾌｯｸ型", "Z型", "C型" for type "0" to "3"; "" for any other.
QString SlbStrpType_Caption(const QString& type);

// The name after choosing shape "0" (none: T0K0A0) to "3"; a shape keeps the diameter and
// spacing, a 0 or empty one becoming 10 and 200.
QString SlbVoidStrp_Choose(const QString& name, const QString& type);

struct SlbStrpEntry {
    bool accepted = false;
    QString value;   // accepted: the stored diameter or spacing
    QString name;    // accepted: the mark's new name
};
// A diameter 10 to 35 of the bar list, no "+"; an empty entry takes `offered`.
SlbStrpEntry SlbVoidStrpKei_Enter(const QString& name, const QString& entry, const QString& offered);
// A spacing above 0 and below 1000; an empty entry takes `offered`.
SlbStrpEntry SlbVoidStrpKan_Enter(const QString& name, const QString& entry, const QString& offered);

} // namespace qrt95
