#pragma once
// The wall file of a floor, "Wall"NN".d8e" in the job folder: one wall a line, twenty values,
// no count line. The record, its file name, its reader and its writer.
#include "shared/model/geom/linearc.h"
#include "shared/model/geom/member_piece.h"
#include "shared/model/jobfiles/plan_fields_unread.h"
#include "shared/model/jobfiles/read_report.h"

#include <QString>
#include <cstdint>
#include <vector>

namespace qrt95 {

inline constexpr int kMaxWalls = 500;   // walls a floor

struct WallRec {
    int16_t WallSelFlg = 0;   // 1 inside the last box of a copy command
    int16_t WallAtu = 0;      // thickness, mm
    QString WallZokusei;      // attribute ("A150H1200"); "" none
    LineArc Sin;              // centre line
    LineArc L1;               // first side line
    LineArc L2;               // second side line
    QString WallJointS;       // what the start end meets ("C1Eg*12"); "" free
    QString WallJointE;       // what the finish end meets
    PlanFieldsUnread unread = {};   // the values its file's reader could not read, each kept as 0

    bool isArc() const { return Sin.R > 0; }
    // The wall with its lines as the file holds them (each Single in its seven-digit form): a
    // wall is kept so when it is made, so that the wall shown and the wall saved are one.
    WallRec stored() const;
    // Its centre line and sides as the geometry takes them.
    MemberPiece piece() const { return {Sin, L1, L2}; }
    bool operator==(const WallRec&) const = default;
};

// Every wall held as stored() gives it. Walls found again at their place since the last call are
// taken from what that call gave, so that a floor rewritten after each command converts only its
// new and changed walls.
void WallRecs_Store(std::vector<WallRec>& walls);

// "Wall" & two-digit floor & ".d8e"; the semi-frame walls, "VezWall" & two-digit floor & ".d8e",
// of the same record.
QString WallFileName(double floor);
QString VezWallFileName(double floor);

enum class WallReadMode {
    Kept,   // a record whose thickness is 0 or less is dropped (the floor's walls)
    All     // every record as it stands (the previous-floor copy, the undo copies)
};

// The records of a wall file at a Windows path, in file order, at most `limit`. A missing file
// gives none; a damaged line keeps the values that could be read and reading goes on with the
// next field; a line cut short by the end of the file is kept as far as it was read. `report`,
// when given, says whether the file was read whole (JobFileReader_Report; the records the mode
// drops were read).
// `unreadDropped`, when given, gets the records the Kept mode dropped for a thickness the
// reader could not read (with their `unread`), whose walls no one takes.
std::vector<WallRec> WallFile_ReadPath(const QString& winPath, WallReadMode mode = WallReadMode::Kept,
                                       int limit = kMaxWalls, ReadReport* report = nullptr,
                                       std::vector<WallRec>* unreadDropped = nullptr);
// The floor's wall file in the job folder.
std::vector<WallRec> WallFile_Read(int floor, WallReadMode mode = WallReadMode::Kept, int limit = kMaxWalls,
                                   ReadReport* report = nullptr, std::vector<WallRec>* unreadDropped = nullptr);

// Whether the wall file takes the wall: its side lines are set (a straight side line has four
// non-zero end coordinates; an arc side line a non-zero centre and radius, its start angle may be
// 0), every value is a finite number, and its centre line is longer than 0.05 m as the length
// rule rounds it (compared in single precision, so 50 mm is not longer); a centre line whose
// length overflows a single is not taken.
bool WallRec_IsWritable(const WallRec& w);

// Writes the walls that the file takes (or, with writeAll, every wall) to the path, whole through
// the one guard (JobFile_GuardedRewrite; `rewrite` the answer of the file's reading). False,
// leaving the file as it was, when it cannot be written or may not be written over.
bool WallFile_WritePath(const QString& winPath, const std::vector<WallRec>& walls, MayRewrite rewrite,
                        bool writeAll = false);
// The floor's wall file in the job folder (walls the file takes).
bool WallFile_Write(int floor, const std::vector<WallRec>& walls, MayRewrite rewrite);

// The walls' pieces in wall order (wall n is element n - 1), as the shared outline, joint and
// drawing routines take them.
std::vector<MemberPiece> MemberPieces(const std::vector<WallRec>& walls);

} // namespace qrt95
