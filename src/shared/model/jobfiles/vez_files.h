#pragma once
// The semi-frame wall window's files of a floor, each record beside its reader and writer:
//  "VezWall"NN".d8e"       one wall a line, twenty values, no count line;
//  "vezDoor"NN".d8e"       a count line, then one opening a line (four singles, ten texts);
//  "jnVuvKsansyo"NN".d8e"  the estimate sheet: a type count and its types (name, area and lintel
//                          sums), then a row count and its rows (six texts).
// A reader takes what can be read and says what it could not (ReadReport); a writer given that
// reading refuses to replace a file that was not read whole.
#include "shared/model/geom/linearc.h"
#include "shared/model/jobfiles/job_files.h"
#include "shared/model/jobfiles/read_report.h"

#include <QString>
#include <cstdint>
#include <vector>

namespace qrt95 {

inline constexpr int kMaxVezWalls = 399;        // walls a floor
inline constexpr int kMaxVezDoors = 399;        // openings a floor
inline constexpr int kMaxVezSheetTypes = 64;    // wall types of a sheet
inline constexpr int kMaxVezSheetRows = 460;    // rows of a sheet (the grid keeps 40 spare rows of 500)

// One semi-frame wall.
struct VezWallRec {
    int16_t SelMark = 0;   // 1 picked by a selection
    int16_t Thick = 0;     // thickness, mm; a line of 0 or less is no wall
    QString KindText;      // kind code, then "H" and a height once typed ("CB100H1200")
    LineArc Cen;           // centre line
    LineArc Face1;         // first face
    LineArc Face2;         // second face
    QString EndMark1;      // joint marks, "" for every semi-frame wall
    QString EndMark2;
    bool operator==(const VezWallRec&) const = default;
};

// One opening in a semi-frame wall.
struct VezDoorRec {
    float Drmx = 0, Drmy = 0;     // point on its wall's centre line, mm
    float jDhjX = 0, jDhjY = 0;   // label point, mm
    QString jDkg;                 // symbol ("AW")
    QString jDnb;                 // number as typed ("1", "01")
    QString jDrsv;                // reserved: kept as read, "" for a new opening
    QString jDtp;                 // shape code "1" to "8"
    QString SnpA, SnpB, SnpC, SnpD, SnpE, SnpF;   // sizes in metres as typed
    bool operator==(const VezDoorRec&) const = default;
};

// A type of the estimate sheet with its sums (what the tally reads).
struct VezSheetTypeRec {
    QString TypeName;
    float VezTypeAreaSum = 0;
    float VezTypeLintelSum = 0;
    bool operator==(const VezSheetTypeRec&) const = default;
};

// A row of the estimate sheet.
struct VezSheetRowRec {
    QString VezSheetName, VezSheetFormula, VezSheetLintelFormula, VezSheetArea, VezSheetLintel, VezSheetType;
    bool operator==(const VezSheetRowRec&) const = default;
};

struct VezSheetRec {
    std::vector<VezSheetTypeRec> types;
    std::vector<VezSheetRowRec> rows;
    bool operator==(const VezSheetRec&) const = default;
};

QString VezDoorFileName(double floor);        // "vezDoor" & NN & ".d8e"
QString JnVuvKsansyoFileName(double floor);   // "jnVuvKsansyo" & NN & ".d8e"
// "VezWall" & NN & ".d8e": VezWallFileName of wall_file.h.

// The records and what the reading found; a file not read whole is never written over.
template <class Rec> struct VezRead {
    Rec recs;
    ReadReport report;
};

// NotReadWhole: the file on disk was not read whole; left as it is.
using VezWriteStatus = JobFileWriteStatus;
// The message of a write, "" when written.
QString VezWrite_Message(VezWriteStatus status, const QString& file);

// Readers: a missing file gives no records and found false.
VezRead<std::vector<VezWallRec>> VezWallFile_ReadPath(const QString& winPath);
VezRead<std::vector<VezDoorRec>> VezDoorFile_ReadPath(const QString& winPath);
VezRead<VezSheetRec> JnVuvKsansyoFile_ReadPath(const QString& winPath);
VezRead<std::vector<VezWallRec>> VezWallFile_Read(int floor);
VezRead<std::vector<VezDoorRec>> VezDoorFile_Read(int floor);   // (c) VezDoor_Read
VezRead<VezSheetRec> JnVuvKsansyoFile_Read(int floor);

// Writers, whole through the atomic rewrite or nothing (JobFile_GuardedRewrite). `rewrite` is the
// answer of the reading of the file being replaced (ReadReport::mayRewrite(); Yes for a file
// made afresh): a file not read whole is not written over.
VezWriteStatus VezWallFile_WritePath(const QString& winPath, const std::vector<VezWallRec>& walls, MayRewrite rewrite);
VezWriteStatus VezDoorFile_WritePath(const QString& winPath, const std::vector<VezDoorRec>& doors, MayRewrite rewrite);
VezWriteStatus JnVuvKsansyoFile_WritePath(const QString& winPath, const VezSheetRec& sheet, MayRewrite rewrite);
VezWriteStatus VezWallFile_Write(int floor, const std::vector<VezWallRec>& walls, MayRewrite rewrite);
VezWriteStatus VezDoorFile_Write(int floor, const std::vector<VezDoorRec>& doors, MayRewrite rewrite);
VezWriteStatus JnVuvKsansyoFile_Write(int floor, const VezSheetRec& sheet, MayRewrite rewrite);

} // namespace qrt95
