#pragma once
// The columns of one floor in the column window, without the window: the drawn parts, the
// named columns made of them, and the writer of the floor's two column files. Parts and
// columns are numbered from 1 as in the files (member lists refer to part numbers).
#include "shared/model/geom/linearc.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

namespace plan {

inline constexpr int kClmMaxParts = 512;    // parts a floor
inline constexpr int kClmMaxColumns = 512;  // columns a floor
inline constexpr int kClmMaxEdges = 64;     // edges a part or a column
inline constexpr int kClmMaxMembers = 64;   // member parts a column

// One edge of a part: kind 2 straight, 3 arc.
struct ClmEdge {
    int16_t Kind = 2;
    qrt95::LineArc e;
};

// A drawn part: one closed outline.
struct ColumnPartRec {
    int16_t TogoFlag = 0;  // 1 member of a named column, 0 free part
    int16_t EnFlag = 0;    // 1 round column: four edges, standing for the inscribed circle
    std::vector<ClmEdge> Edges;

    // The edges' geometry without their kinds.
    std::vector<qrt95::LineArc> lineArcs() const;
};

// A column made of one or more parts; its outline edges are always straight.
struct ColumnRec {
    QString Name;             // "" not named
    int16_t Yobi = 0;         // spare value, kept as read
    int16_t EnFlag = 0;       // 1 round column
    float X = 0, Y = 0;       // label point
    float Menseki = 0;        // section area, m2
    float Syutyo = 0;         // perimeter, m
    std::vector<int16_t> Parts;  // member part numbers
    std::vector<qrt95::LineArc> Edges;
};

struct ClmFloorData {
    std::vector<ColumnPartRec> parts;
    std::vector<ColumnRec> columns;

    int partSu() const { return int(parts.size()); }
    int clmSu() const { return int(columns.size()); }
    // 1-based access.
    ColumnPartRec& part(int i) { return parts.at(size_t(i - 1)); }
    const ColumnPartRec& part(int i) const { return parts.at(size_t(i - 1)); }
    ColumnRec& column(int k) { return columns.at(size_t(k - 1)); }
    const ColumnRec& column(int k) const { return columns.at(size_t(k - 1)); }
};

// "PartCLUM" / "TogoCLUM" with the floor as two digits and ".d8e".
QString ClmPartFileName(int floor);
QString ClmTogoFileName(int floor);

// A part is written when it has edges, every edge has a kind, and every edge end lies
// away from the axes (whole-number part not 0) and within 300000 mm of them on either side.
bool ClmPart_IsWritable(const ColumnPartRec& p);
// A column is written when it is named, has area, perimeter and edges, and no edge end
// has a whole-number part of 0.
bool ClmColumn_IsWritable(const ColumnRec& c);

// The floor as it goes to the files: invalid parts and columns left out, member lists
// renumbered to the parts kept (a member that is not kept is dropped from the list),
// column edges straight (kind 2, R 0).
ClmFloorData ClmFloor_ForFile(const ClmFloorData& floor);

// Writes both files of the floor into the job folder, each whole through the atomic
// rewrite. A file that cannot be written keeps its previous contents; the names of such
// files are returned (empty when both were written).
QStringList CLMdataOut(int floor, const ClmFloorData& data);
// The same for any two paths (the work-folder copies), without the validity filter.
QStringList ClmData_WriteAll(const QString& partPath, const QString& togoPath, const ClmFloorData& data);

// The floor's two files as the shared readers give them; a missing file reads as no
// parts or no columns, a damaged one as the whole records before the damage.
ClmFloorData ClmFloor_Read(int floor);

} // namespace plan
