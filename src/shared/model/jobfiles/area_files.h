#pragma once
// The boundary-line and region files of a floor, "KyoKaiSen"NN".d8e" and "AllArea"NN".d8e" in the
// job folder: their records, file names, readers and writers.
#include "shared/model/geom/linearc.h"
#include "shared/model/jobfiles/plan_fields_unread.h"
#include "shared/model/jobfiles/read_report.h"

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

// One attributed region. The name and the eleven values (AreaVal1 .. AreaVal11, kAreaValueFields)
// by kind:
//  水平:   name = level text ("+350", "-150", "±0"); values all 0.
//  斜版:   name "0"; Height the level on the top level line, Gradient the level change per mm
//          (negative), Spacing the plan distance per 100 of level, Line1 the top level line, Line2
//          from the high end (X1, Y1) to the low end (X2, Y2).
//  階段:   name "K1"/"KD1"; Height the rise, Spacing the steps, Line1 the entry line, Line2 the top line.
//  アーチ: name "0"; Height the radius, Line1 the span-direction line, Line2 the crown line from the
//          span line's midpoint (X1, Y1) to its end (X2, Y2).
struct AreaRec {
    QString AreaKind;
    float AreaX = 0;   // label point inside the outline
    float AreaY = 0;
    std::vector<LineArc> AreaHen;   // outline edges in order
    QString AreaName;
    float Height = 0, Gradient = 0, Spacing = 0;
    float Line1X1 = 0, Line1Y1 = 0, Line1X2 = 0, Line1Y2 = 0;
    float Line2X1 = 0, Line2Y1 = 0, Line2X2 = 0, Line2Y2 = 0;
    PlanFieldsUnread unread = {};   // the values its file's reader could not read, each kept as 0

    LineArc line1() const { return {Line1X1, Line1Y1, 0, Line1X2, Line1Y2}; }
    LineArc line2() const { return {Line2X1, Line2Y1, 0, Line2X2, Line2Y2}; }
    void setLine1(float x1, float y1, float x2, float y2);
    void setLine2(float x1, float y1, float x2, float y2);
    // The eleven values in file order (kAreaValueFields).
    std::array<float, 11> values() const;
    bool operator==(const AreaRec&) const = default;
    // The region as its file lines read back: every value in the Single form.
    AreaRec stored() const;
};

// The eleven values after the name, in file order.
inline constexpr std::array<float AreaRec::*, 11> kAreaValueFields = {
    &AreaRec::Height,  &AreaRec::Gradient, &AreaRec::Spacing, &AreaRec::Line1X1, &AreaRec::Line1Y1, &AreaRec::Line1X2,
    &AreaRec::Line1Y2, &AreaRec::Line2X1,  &AreaRec::Line2Y1, &AreaRec::Line2X2, &AreaRec::Line2Y2};

// "KyoKaiSen" & two-digit floor & ".d8e"; "AllArea" & two-digit floor & ".d8e".
QString KyoKaiSenFileName(int floor);
QString AllAreaFileName(int floor);

struct BoundaryLinesRead {
    std::vector<LineArc> lines;
    // The block kept held more lines than the limit: the lines are its first `limit`, not the
    // whole block, and the file must not be written over with them.
    bool damaged = false;
    // Whether the file was read whole (JobFileReader_Report; not where damaged).
    ReadReport report;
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
// edges are read and dropped, the file then not read whole). A missing file gives none; a damaged
// field reads as 0 (a kind or name as "") and reading goes on; a region cut short by the end of
// the file keeps what was read.
// `report`, when given, says whether the file was read whole (JobFileReader_Report).
std::vector<AreaRec> AllAreaFile_ReadPath(const QString& winPath, int limit = kMaxAreas, ReadReport* report = nullptr);
std::vector<AreaRec> AllAreaFile_Read(int floor, int limit = kMaxAreas, ReadReport* report = nullptr);

// Whether a stair name is one the file takes: not empty; "kd"/"KD" followed by a non-zero number;
// "k" followed by a non-zero number; any other name (an upper-case "K" first included) passes.
bool StairName_IsWritable(const QString& name);

// Whether the area file takes the region: every edge's ends lie at least 1 from both axes and at
// least 1 apart in x or y (truncated); a stair region has a name the file takes; the kind is set.
bool AreaRec_IsWritable(const AreaRec& a);

// Writers: the whole file through the one guard (JobFile_GuardedRewrite; `rewrite` the answer of
// the file's reading); false, leaving the file as it was, when it cannot be written or may not be
// written over. The boundary file takes at most kMaxBoundaryLines lines (more are refused, never
// cut); the area file takes only the regions that pass AreaRec_IsWritable.
bool KyoKaiSenFile_WritePath(const QString& winPath, const std::vector<LineArc>& lines, MayRewrite rewrite);
bool KyoKaiSenFile_Write(int floor, const std::vector<LineArc>& lines, MayRewrite rewrite);
bool AllAreaFile_WritePath(const QString& winPath, const std::vector<AreaRec>& areas, MayRewrite rewrite);
bool AllAreaFile_Write(int floor, const std::vector<AreaRec>& areas, MayRewrite rewrite);

// Both files of a floor, each with its reading's answer. The area file is written only when the
// boundary file was. `failed`, where given, is set when a file that may be written over could not
// be written (a file not read whole, and the area file after it, are left as they were).
bool KyokaiData_Save(int floor, const std::vector<LineArc>& lines, MayRewrite linesRewrite,
                     const std::vector<AreaRec>& areas, MayRewrite areasRewrite, bool* failed = nullptr);

} // namespace qrt95
