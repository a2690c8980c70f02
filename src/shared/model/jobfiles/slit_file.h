#pragma once
// The seismic slits of a floor, "Slit"NN".d8e", and the slit kinds of the floor's slit sheet,
// "SlitKakuKai"NN".d8e": each a count line, then one record a line. The records, their file
// names, their readers and their writer.
#include "shared/model/geom/linearc.h"
#include "shared/model/jobfiles/plan_fields_unread.h"
#include "shared/model/jobfiles/read_report.h"

#include <QString>
#include <cstdint>
#include <vector>

namespace qrt95 {

inline constexpr int kMaxSlits = 256;       // slits a floor
inline constexpr int kMaxSlitKinds = 20;    // kinds of a floor's slit sheet

struct SlitRec {
    float SlitX = 0, SlitY = 0;   // slit point on its wall's centre line
    int16_t SlitThick = 0;        // thickness of its wall
    int16_t SlitKind = 0;         // 1 vertical (wall end), 2 horizontal (middle of the wall)
    LineArc SlitFace1;            // the wall's first side line when the slit was placed
    LineArc SlitFace2;            // its second side line
    int16_t SlitDoorNo = 0;       // list position of the opening deducted; 0 none
    QString SlitName;             // slit type text, "縦t=150)"; names the slit's kind
    QString SlitSki;              // length formula (m)
    QString SlitDoorText;         // opening deduction, "▲AW1(1.20"
    // Held by the window only, never stored: the opening's vertical and horizontal deduction
    // texts (m); empty for a slit read from the file.
    QString SlitDoorV, SlitDoorH;
    PlanFieldsUnread unread = {};   // the values its file's reader could not read, each kept as 0

    bool operator==(const SlitRec&) const = default;
};

struct SlitSheetRow {
    QString SlitKindName;       // the slit type text of the kind
    float SlitKindTotal = 0;    // total net length of the floor's slits of the kind (m)
    PlanFieldsUnread unread = {};   // the total where its file's reader could not read it, kept as 0

    bool operator==(const SlitSheetRow&) const = default;
};

// "Slit" / "SlitKakuKai" & two-digit floor & ".d8e".
QString SlitFileName(int floor);
QString SlitKakuKaiFileName(int floor);

// The slits of the floor (at most kMaxSlits). A missing file gives none; a value that cannot be
// read is passed over (the field keeps its empty value; a number the file holds that cannot be
// read is kept in the slit's `unread` with its caption and text); a count beyond the lines gives
// the records that are there.
// `report`, when given, says whether the file was read whole (JobFileReader_Report).
std::vector<SlitRec> Slit_Read(int floor, ReadReport* report = nullptr);
// The kinds of the floor's slit sheet (at most kMaxSlitKinds), likewise (a total that cannot be
// read kept in the kind's `unread`).
std::vector<SlitSheetRow> SlitKakuKai_Read(int floor, ReadReport* report = nullptr);
// The same from a file at a Windows path.
std::vector<SlitRec> SlitFile_ReadPath(const QString& winPath, ReadReport* report = nullptr);
std::vector<SlitSheetRow> SlitKakuKaiFile_ReadPath(const QString& winPath, ReadReport* report = nullptr);

// Writes both files of the floor, each whole through the one guard (JobFile_GuardedRewrite, each
// given its reading's answer); a value that is no finite number is written as 0, so that the
// readers read what was written. False when a file cannot be written or may not be written over
// (that file keeps its previous contents). `failed`, where given, is set when a file that may be
// written over could not be written, so that a caller tells a failure from a file left as it was.
bool Slit_Write(int floor, const std::vector<SlitRec>& slits, MayRewrite slitsRewrite,
                const std::vector<SlitSheetRow>& kinds, MayRewrite kindsRewrite, bool* failed = nullptr);
// Each file alone at a Windows path; false when it cannot be written (it keeps its contents).
bool SlitFile_WritePath(const QString& winPath, const std::vector<SlitRec>& slits, MayRewrite rewrite);
bool SlitKakuKaiFile_WritePath(const QString& winPath, const std::vector<SlitSheetRow>& kinds, MayRewrite rewrite);

} // namespace qrt95
