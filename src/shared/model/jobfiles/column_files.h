#pragma once
// The column files of a floor: "PartCLUM"NN".d8e" (the drawn parts) and "TogoCLUM"NN".d8e"
// (the named columns made of them), and their work-folder copies of the same format.
//
// How a job file is kept (copy this for the next file):
//  - one struct per record of the file, each field named once, with operator==;
//  - one function builds the file's name;
//  - <File>_Read returns the records (no arrays to fill), <File>_Write takes them; both in
//    one .cpp, the write through vb::OutputFile (the atomic rewrite);
//  - the reader keeps the whole records before the first fault, a missing file gives none;
//  - Single fields go out as vb::Field(float) (seven digits), never widened to double;
//  - a stored CP932 fixture in tests/fixtures/jobs/files/ that reads and writes back to the
//    same bytes, and a fuzz target fuzz/<file>_fuzz.cpp (read, write, read: same records).
#include "shared/model/geom/linearc.h"
#include "shared/model/jobfiles/job_files.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace qrt95 {

inline constexpr int kClmMaxParts = 512;    // parts a floor
inline constexpr int kClmMaxColumns = 512;  // columns a floor
inline constexpr int kClmMaxEdges = 64;     // edges a part or a column
inline constexpr int kClmMaxMembers = 64;   // member parts a column

// One edge of a part: kind 2 straight, 3 arc.
struct ClmEdge {
    int16_t Kind = 2;
    LineArc e;
    bool operator==(const ClmEdge&) const = default;
};

// A drawn part (one closed outline), a record of "PartCLUM".
struct ColumnPartRec {
    int16_t TogoFlag = 0;  // 1 member of a named column, 0 free part
    int16_t EnFlag = 0;    // 1 round column: four edges, standing for the inscribed circle
    std::vector<ClmEdge> Edges;
    PlanFieldsUnread unread = {};   // the values its file's reader could not read, each kept as 0

    // The edges' geometry without their kinds.
    std::vector<LineArc> lineArcs() const;
    bool operator==(const ColumnPartRec&) const = default;
};

// A named column made of one or more parts, a record of "TogoCLUM". Its outline edges are
// written straight (kind 2, R 0); the kinds and radii read are dropped (R 0 in memory too).
struct ColumnRec {
    QString Name;                // "" not named; "W"/"w" first: wall column; "h"/"H" in it: half column
    int16_t Yobi = 0;            // spare value, kept as read
    int16_t EnFlag = 0;          // 1 round column (0 polygon; read as above 0)
    float X = 0, Y = 0;          // label point, also its centre
    float Menseki = 0;           // section area, m2
    float Syutyo = 0;            // perimeter, m
    std::vector<int16_t> Parts;  // member part numbers
    std::vector<LineArc> Edges;
    PlanFieldsUnread unread = {};   // the values its file's reader could not read, each kept as 0

    bool operator==(const ColumnRec&) const = default;
};

// Both files of a floor. Parts and columns are numbered from 1 as in the files (member
// lists refer to part numbers).
struct ClmFloorData {
    std::vector<ColumnPartRec> parts;
    std::vector<ColumnRec> columns;

    int partSu() const { return int(parts.size()); }
    int clmSu() const { return int(columns.size()); }
    ColumnPartRec& part(int i) { return parts.at(size_t(i - 1)); }
    const ColumnPartRec& part(int i) const { return parts.at(size_t(i - 1)); }
    ColumnRec& column(int k) { return columns.at(size_t(k - 1)); }
    const ColumnRec& column(int k) const { return columns.at(size_t(k - 1)); }
    bool operator==(const ClmFloorData&) const = default;
};

// What a reader keeps: records beyond maxRecords are not read; edges and member numbers
// beyond their limits are dropped, or end the reading when longEnds.
struct ClmReadLimits {
    int maxRecords = kClmMaxColumns;
    int maxPartEdges = kClmMaxEdges;
    int maxColumnEdges = kClmMaxEdges;
    int maxMembers = kClmMaxMembers;
    bool longEnds = false;
};

// "PartCLUM" / "TogoCLUM" with the floor as two digits and ".d8e".
QString ClmPartFileName(double floor);
QString ClmTogoFileName(double floor);

// The records of a parts or columns file (any path: the job's or a work-folder copy). `report`,
// when given, says whether the file was read whole (JobFileReader_Report), and the file is then
// read afresh.
std::vector<ColumnPartRec> PartClum_Read(const QString& winPath, const ClmReadLimits& lim = {},
                                         ReadReport* report = nullptr);
std::vector<ColumnRec> TogoClum_ReadFile(const QString& winPath, const ClmReadLimits& lim = {},
                                         ReadReport* report = nullptr);
// Writers of the same, through the one guard (JobFile_GuardedRewrite; `rewrite` the answer of
// the file's reading); anything but Written leaves the file as it was.
JobFileWriteStatus PartClum_Write(const QString& winPath, const std::vector<ColumnPartRec>& parts, MayRewrite rewrite);
JobFileWriteStatus TogoClum_Write(const QString& winPath, const std::vector<ColumnRec>& columns, MayRewrite rewrite);

// The answers of the readings of a floor's two files, each handed to its writer. Nothing read
// is No; two files made afresh, not read, are afresh().
struct ClmFloorRewrite {
    MayRewrite parts = MayRewrite::No;
    MayRewrite columns = MayRewrite::No;
    static ClmFloorRewrite afresh() { return {MayRewrite::Yes, MayRewrite::Yes}; }
};

// Both files of a floor of the job; sets FloorNo. A missing file gives no records. `rewrite`,
// when given, receives the answers of the two readings.
ClmFloorData PartTogoClum_Read(double floor, const ClmReadLimits& lim = {}, ClmFloorRewrite* rewrite = nullptr);
// The floor's columns; sets FloorNo.
std::vector<ColumnRec> TogoClum_Read(double floor);
// The columns of floor - 1. Leaves FloorNo alone.
std::vector<ColumnRec> TogoClum_ReadLower(double floor);

// A column of Clum_TwoFloor_Read with its floor code: "DN" from the floor below, "NW"
// starting on the floor itself ("" on floor 1).
struct FloorColumn {
    ColumnRec rec;
    QString Code;
    bool operator==(const FloorColumn&) const = default;
};

// The columns of the floor below (coded "DN", half columns left out) followed by the
// columns that start on the floor itself ("NW": no lower column within 500 mm, not a wall
// column). Floor 1 gives the floor's own columns, uncoded. At most 512 columns with 64
// edges a file.
std::vector<FloorColumn> Clum_TwoFloor_Read(double floor);
// The same from the columns of the floor and of the floor below as a read with longEnds
// gives them (the floor below unused on floor 1). Leaves FloorNo alone.
std::vector<FloorColumn> Clum_TwoFloor_Of(double floor, std::span<const ColumnRec> current,
                                          std::span<const ColumnRec> lower);

// The floor's columns read once for both of the above: every record as TogoClum_Read gives
// them, and how many lead up to the first record with more edges than a column keeps.
struct TogoClumRead {
    std::vector<ColumnRec> columns;   // as TogoClum_Read
    size_t whole = 0;
    // The leading records: what a read with longEnds gives.
    std::vector<ColumnRec> wholeColumns() const;
    // The same records where they stand.
    std::span<const ColumnRec> wholeView() const;
};
// Sets FloorNo.
TogoClumRead TogoClum_ReadWhole(double floor);
// The same of the file at a Windows path, leaving FloorNo alone. Within a KeptReadsScope a file
// read so before is not read again.
TogoClumRead TogoClum_ReadWholeFile(const QString& winPath);
// The same shared with the scope's later reads of the file: for readers that only look.
std::shared_ptr<const TogoClumRead> TogoClum_ReadWholeShared(const QString& winPath);

// A part is written when it has edges, every edge has a kind, and every edge end lies
// away from the axes (whole-number part not 0) and within 300000 mm of them on either side.
bool ClmPart_IsWritable(const ColumnPartRec& p);
// A column is written when it is named, has area, perimeter and edges, and no edge end
// has a whole-number part of 0.
bool ClmColumn_IsWritable(const ColumnRec& c);

// The floor as it goes to the job files: invalid parts and columns left out, member lists
// renumbered to the parts kept (a member that is not kept is dropped from the list).
ClmFloorData ClmFloor_ForFile(const ClmFloorData& floor);

// Writes both files of the floor into the job folder (CLMdataOut), through the validity
// filter, given the answers of their readings: where either file may not be written over,
// neither is (the columns name their parts by number). A file that cannot be written or may not
// be written over keeps its previous contents; the names of such files are returned (empty when
// both were written).
QStringList CLMdataOut(double floor, const ClmFloorData& data, ClmFloorRewrite rewrite);
// The same for any two paths (the work-folder copies), without the validity filter.
QStringList ClmData_WriteAll(const QString& partPath, const QString& togoPath, const ClmFloorData& data,
                             ClmFloorRewrite rewrite);
// Both files at any two paths, read as the job readers read them.
ClmFloorData ClmData_ReadAll(const QString& partPath, const QString& togoPath);

} // namespace qrt95
