#pragma once
// The beam list of a floor, "BEMlist"NN".d8e" in the job folder: a count line, then four lines
// a mark (15, 13, 11 and 9 values; the second value of line 4 a number, the rest texts). Files
// of the older layout have three lines a mark; they are read, never written. The record, its
// file name, its reader and its writer.
#include "shared/model/jobfiles/list_lines.h"
#include "shared/model/jobfiles/list_read.h"

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace qrt95 {

// Marks a floor: the list, its file and every reader of it hold this many.
inline constexpr int kBemListMaxMarks = 300;

// The positions along a beam: left (start, root), middle, right (end, tip).
enum class BemPos { L, M, R };

// One beam mark of a floor. Texts as entered ("" not entered); a mixed count is two counts
// joined by "+" (3+2), a mixed main-bar diameter two diameters joined by "D" (22D19).
struct BeamMarkRecord {
    // line 1
    QString MarkName;     // as the beam plan names it
    QString PlanWidth;    // width of the mark's first beam on the plan, decimal digits
    QString DanmenType;   // "全断", "両端中央", "始端中央終端", "元端先端"; "" not chosen
    QString UpLhon, UpMhon, UpRhon;   // top main bars: count
    QString UpLkei, UpMkei, UpRkei;   // top main bars: diameter
    QString DnLhon, DnMhon, DnRhon;   // bottom main bars: count
    QString DnLkei, DnMkei, DnRkei;   // bottom main bars: diameter
    // line 2
    QString LstrpType, MstrpType, RstrpType;   // leg count and kind word
    QString LstrpKei, MstrpKei, RstrpKei;
    QString LstrpKan, MstrpKan, RstrpKan;
    QString BodyHon, BodyKei;         // web bars
    QString HBtomeKei, HBtomeKan;     // tie bars
    // line 3
    QString GLCL;                     // foundation beams: floor GL to beam top, mm
    QString Lhanti, Rhanti;           // haunch lengths
    QString Lwide, Mwide, Rwide;
    QString Lheigt, Mheigt, Rheigt;
    QString StCon, Guri;              // foundation beams: blinding and gravel
    // line 4
    QString SpareText1;               // "" in every file the list writes
    int16_t SpareInt = 0;
    QString RkSkKei, RkSkHon;         // slab joint: receiving bars
    QString RkStrpKei, RkStrpKan;     // slab joint: reinforcing stirrups
    QString RkStrpAnkL;               // their anchorage as a multiple of d ("35d"; "L2")
    QString SpareText8, SpareText9;

    bool operator==(const BeamMarkRecord&) const = default;
};

using BemText = QString BeamMarkRecord::*;

// A value entered per position.
struct BemPosField {
    BemText L, M, R;
    BemText at(BemPos p) const { return p == BemPos::L ? L : p == BemPos::M ? M : R; }
};

// The seven bar groups, and the groups in their order: top count and diameter, bottom count and
// diameter, stirrup type, diameter and spacing.
inline constexpr BemPosField kBemTopCount{&BeamMarkRecord::UpLhon, &BeamMarkRecord::UpMhon, &BeamMarkRecord::UpRhon};
inline constexpr BemPosField kBemTopDia{&BeamMarkRecord::UpLkei, &BeamMarkRecord::UpMkei, &BeamMarkRecord::UpRkei};
inline constexpr BemPosField kBemBottomCount{&BeamMarkRecord::DnLhon, &BeamMarkRecord::DnMhon,
                                             &BeamMarkRecord::DnRhon};
inline constexpr BemPosField kBemBottomDia{&BeamMarkRecord::DnLkei, &BeamMarkRecord::DnMkei, &BeamMarkRecord::DnRkei};
inline constexpr BemPosField kBemStrpType{&BeamMarkRecord::LstrpType, &BeamMarkRecord::MstrpType,
                                          &BeamMarkRecord::RstrpType};
inline constexpr BemPosField kBemStrpDia{&BeamMarkRecord::LstrpKei, &BeamMarkRecord::MstrpKei,
                                         &BeamMarkRecord::RstrpKei};
inline constexpr BemPosField kBemStrpSpacing{&BeamMarkRecord::LstrpKan, &BeamMarkRecord::MstrpKan,
                                             &BeamMarkRecord::RstrpKan};
// The main-bar diameter fields: the only fields whose entry joins two diameters by "D"
// ("22D19"), which every reader reads so (BarDiaField::Joined, DMark::Joins); every other field
// reads a "D" after a number as an exponent.
inline constexpr std::array<BemText, 6> kBemMainBarDias{kBemTopDia.L,    kBemTopDia.M,    kBemTopDia.R,
                                                       kBemBottomDia.L, kBemBottomDia.M, kBemBottomDia.R};
constexpr bool BemField_JoinsDias(BemText f)
{
    for (BemText d : kBemMainBarDias)
        if (f == d)
            return true;
    return false;
}
inline constexpr std::array<BemPosField, 7> kBemBarGroups{kBemTopCount,  kBemTopDia,  kBemBottomCount, kBemBottomDia,
                                                          kBemStrpType, kBemStrpDia, kBemStrpSpacing};
inline constexpr BemPosField kBemWidths{&BeamMarkRecord::Lwide, &BeamMarkRecord::Mwide, &BeamMarkRecord::Rwide};
inline constexpr BemPosField kBemHeights{&BeamMarkRecord::Lheigt, &BeamMarkRecord::Mheigt, &BeamMarkRecord::Rheigt};

// A field's number as the calculations count it and the windows read it (ListField_Number): the
// main-bar diameters join two diameters by "D" ("22D19" is 22); in every other field a "D" is an
// exponent, which no entry writes ("1D400" is 0).
double BemField_Number(const BeamMarkRecord& m, BemText f);

// Whether a beam of the name (a plan's beam, its list mark) is a foundation beam: "F" or "f"
// anywhere in it. The foundation calculation takes it; the beam calculation leaves it out.
inline bool BeamName_IsFoundation(const QString& name)
{
    return name.contains(QLatin1Char('F')) || name.contains(QLatin1Char('f'));
}

// The first mark of the name (exact, case-sensitive); null when the list has none.
const BeamMarkRecord* BemMark_Find(const std::vector<BeamMarkRecord>& marks, const QString& name);

// "BEMlist" & two-digit floor & ".d8e".
QString BemListFileName(double floor);

// Mark names for a message: the first ten, then how many more ("…ほか5符号").
QString BemMarkNames_Text(const QStringList& names);

// What a reading found. The marks are the file's as far as they could be read, with the
// reading rules applied: the earlier section type "内端中央外端" becomes "始端中央終端"; a
// "両端中央" mark's right stirrup diameter and spacing are its left ones; an anchorage over 100
// with a joint stirrup diameter is taken for millimetres and becomes the multiple of the
// diameter (rounded values, truncating division), unless that is over 100 too. `damaged`
// numbers the marks (1-based) not read whole; leftOutNames names the marks past kBemListMaxMarks.
struct BemListRead : ListReadReport {
    std::vector<BeamMarkRecord> marks;
    bool olderLayout = false;    // three lines a mark
    ListKept<BeamMarkRecord> kept;   // the damaged marks among them, as the file holds them
    // "" when whole; otherwise what was read and what was not, for the file's name.
    QString message(const QString& fileName) const;
};

// The first mark (1-based) of the plan beam's name, its level step included ("G2H-50"), as the
// list gathers the plan's names; 0 when none.
int BemListMark_Find(const std::vector<BeamMarkRecord>& marks, const QString& planBeamName);

// The list at a Windows path; a missing file gives no marks and found false. With texts named
// in `only`, each mark holds those texts as a whole reading gives them and its other texts may
// be left empty; what is told of the file besides the marks is the same, but its kept marks
// never let a write replace the file (kept.rewrite No).
BemListRead BemList_ReadFile(const QString& winPath, std::span<const BemText> only = {});
// The floor's list in the job folder. Leaves FloorNo alone.
BemListRead BemList_Read(double floor);
// The same with only the named texts of each mark sure to be read, as BemList_ReadFile.
BemListRead BemList_ReadTexts(double floor, std::span<const BemText> only);

// The copy made as a mark is written: a "全断" mark's left and right stirrup diameter and
// spacing become its middle ones. Whether that changed the mark.
bool BemMark_WriteCopy(BeamMarkRecord& m);

using BemListWriteStatus = ListFileWriteStatus;
using BemListWriteResult = ListFileWriteResult;

// Writes the marks whole, each after BemMark_WriteCopy (made in the marks themselves, also
// when the write is refused). A mark that is one of `kept` unchanged is written back as the file
// held it; a file the reading may not write over is left as it was.
BemListWriteResult BemList_WriteFile(const QString& winPath, std::vector<BeamMarkRecord>& marks,
                                     const ListKept<BeamMarkRecord>& kept);
// The floor's file in the job folder; sets FloorNo to the floor's two digits.
BemListWriteResult BemList_Write(double floor, std::vector<BeamMarkRecord>& marks,
                                 const ListKept<BeamMarkRecord>& kept);
QString BemListWrite_Message(const BemListWriteResult& r, const QString& fileName);

// Whether a text comes back from the file as it is written (Windows-31J, no line break, no
// quote that would end the field early).
bool BemText_ReadsBack(const QString& text);

} // namespace qrt95
