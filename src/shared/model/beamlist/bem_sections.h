#pragma once
// The kinds of beam mark and their section types: the types a mark is offered, the copies and
// clearing that a type implies, and the main-bar diameter check of a closing detail sheet.
#include "shared/model/jobfiles/beam_list_file.h"

#include <QString>
#include <vector>

namespace qrt95 {

// Section types as stored in DanmenType.
inline const QString kBemZendan = QStringLiteral("全断");
inline const QString kBemRyotanChuo = QStringLiteral("両端中央");
inline const QString kBemShitanChuoShutan = QStringLiteral("始端中央終端");
inline const QString kBemMotoSaki = QStringLiteral("元端先端");

// Kinds read from the mark name, upper and lower case distinct.
bool BemName_IsVMark(const QString& name);          // first character "V" or "v"
bool BemName_IsCantilever(const QString& name);     // first character "C" or "c"
bool BemName_IsFoundation(const QString& name);     // "F" or "f" among the first three
// The number after the first capital "H" (at most ten characters, single precision); 0 none.
float BemName_LevelStep(const QString& name);

// A choice of the section-type panel: its index (1 to 4), caption and stored type.
struct BemSectionChoice {
    int index;
    QString caption;
    QString type;
};
// The choices a mark is offered: 1, 2 and 3, or 1 and 4 for a cantilever.
std::vector<BemSectionChoice> BemSectionType_Choices(const QString& markName);
// Sets the type of choice `index` (1 to 4); "全断" also empties both haunch lengths. False for
// another index, with nothing changed.
bool BemSectionType_Choose(BeamMarkRecord& m, int index);

// The copies of a closing sheet, then the main-bar diameter check: true (the Part's flag 1)
// when the mark's diameters do not fit its counts. The copies stay in the record either way.
bool BemBarKei_Check(BeamMarkRecord& m);
// The message of a failed check: title and text.
QString BemBarKei_Title();
QString BemBarKei_Message();

// The haunch check of a closing sheet: a haunch needs its section to differ from the next one.
// The height entry to open instead of closing, or none.
enum class BemHaunchFix { None, LeftHeight, RightHeight };
BemHaunchFix BemHaunch_Check(const BeamMarkRecord& m);

// The stirrup check of a closing sheet: true when a position holds two stirrup diameters with a
// spiral type.
bool BemStrpKei_Check(const BeamMarkRecord& m);
QString BemStrpKei_Title();
QString BemStrpKei_Message();

// Empties what the mark's kind and section type do not use, after data were copied into it.
void BemUnusedFields_Clear(BeamMarkRecord& m);

} // namespace qrt95
