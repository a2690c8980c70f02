#pragma once
// The boundary-line and region files of a floor, "KyoKaiSen"NN".d8e" and "AllArea"NN".d8e" in the
// job folder: their records, file names, readers and writers.
#include "shared/model/geom/linearc.h"

#include <QString>
#include <array>
#include <vector>

namespace qrt95 {

inline constexpr int kMaxBoundaryLines = 1024;   // boundary lines a floor
inline constexpr int kMaxAreas = 128;            // regions a floor
inline constexpr int kMaxAreaEdges = 64;         // edges of a region's outline

// Region kinds as the file spells them.
inline const QString kAreaLevel = QStringLiteral("水平");
inline const QString kAreaSloped = QStringLiteral("斜版");
inline const QString kAreaStairs = QStringLiteral("階段");
inline const QString kAreaArch = QStringLiteral("アーチ");

// One attributed region. The values by kind:
//  水平:   name = level text ("+350", "-150", "±0"); values all 0.
//  斜版:   name "0"; 1 level on the top level line, 2 level change per mm (negative), 3 plan distance
//          per 100 of level, 4-7 top level line, 8-9 high end, 10-11 low end.
//  階段:   name "K1"/"KD1"; 1 rise, 3 steps, 4-7 entry line, 8-11 top line.
//  アーチ: name "0"; 1 radius, 4-7 span-direction line, 8-9 its midpoint, 10-11 end of the crown line.
struct AreaRec {
    QString AreaKind;
    float AreaX = 0;   // label point inside the outline
    float AreaY = 0;
    std::vector<LineArc> AreaHen;   // outline edges in order
    QString AreaName;
    std::array<float, 11> AreaVal{};   // AreaVal1 .. AreaVal11

    float& val(int n) { return AreaVal[size_t(n - 1)]; }
    float val(int n) const { return AreaVal[size_t(n - 1)]; }
    bool operator==(const AreaRec&) const = default;
    // The region as its file lines read back: every value in the Single form.
    AreaRec stored() const;
};

// "KyoKaiSen" & two-digit floor & ".d8e"; "AllArea" & two-digit floor & ".d8e".
QString KyoKaiSenFileName(int floor);
QString AllAreaFileName(int floor);

struct BoundaryLinesRead {
    std::vector<LineArc> lines;
    // The block kept held more lines than the limit: the lines are its first `limit`, not the
    // whole block, and the file must not be written over with them.
    bool damaged = false;
};

// Boundary lines of a file, at most `limit`. The file may hold several blocks of a count line and
// its lines; the last block wins. A missing file gives none; a damaged field reads as 0 and reading
// goes on; a block cut short by the end of the file keeps its whole lines. A block of more lines
// than the limit keeps its first `limit`, the rest of it read and dropped so that the blocks after
// it read in place; when it is the block kept, the result is marked damaged.
BoundaryLinesRead KyoKaiSenFile_ReadChecked(const QString& winPath, int limit = kMaxBoundaryLines);
std::vector<LineArc> KyoKaiSenFile_ReadPath(const QString& winPath, int limit = kMaxBoundaryLines);
// The floor's file (KyoKaiSen_Read); sets FloorNo.
std::vector<LineArc> KyoKaiSenFile_Read(int floor, int limit = kMaxBoundaryLines);

// Regions of a file in file order, at most `limit`, each with at most kMaxAreaEdges edges (further
// edges are read and dropped). A missing file gives none; a damaged field reads as 0 (a kind or
// name as "") and reading goes on; a region cut short by the end of the file keeps what was read.
std::vector<AreaRec> AllAreaFile_ReadPath(const QString& winPath, int limit = kMaxAreas);
std::vector<AreaRec> AllAreaFile_Read(int floor, int limit = kMaxAreas);

// Whether a stair name is one the file takes: not empty; "kd"/"KD" followed by a non-zero number;
// "k" followed by a non-zero number; any other name (an upper-case "K" first included) passes.
bool StairName_IsWritable(const QString& name);

// Whether the area file takes the region: every edge's ends lie at least 1 from both axes and at
// least 1 apart in x or y (truncated); a stair region has a name the file takes; the kind is set.
bool AreaRec_IsWritable(const AreaRec& a);

// Writers: the whole file through the atomic rewrite; false, leaving the file as it was, when it
// cannot be written. The boundary file takes at most kMaxBoundaryLines lines (more are refused,
// never cut); the area file takes only the regions that pass AreaRec_IsWritable.
bool KyoKaiSenFile_WritePath(const QString& winPath, const std::vector<LineArc>& lines);
bool KyoKaiSenFile_Write(int floor, const std::vector<LineArc>& lines);
bool AllAreaFile_WritePath(const QString& winPath, const std::vector<AreaRec>& areas);
bool AllAreaFile_Write(int floor, const std::vector<AreaRec>& areas);

// Both files of a floor. The area file is written only when the boundary file was.
bool KyokaiData_Save(int floor, const std::vector<LineArc>& lines, const std::vector<AreaRec>& areas);

} // namespace qrt95
