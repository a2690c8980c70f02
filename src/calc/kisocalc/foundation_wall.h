#pragma once
// The foundation walls (基礎壁, sheet "KWAL") of a foundation floor: the walls standing on an
// isolated footing or in a mat foundation, each with its concrete and formwork row and, with
// bar entry on, its vertical and horizontal bar rows; grouped into the floor's wall types.
#include "shared/model/sheets/left_out.h"
#include "calc/kisocalc/kiso_floor.h"
#include "calc/kisocalc/kiso_rows.h"
#include "shared/model/calcgeom/calc_marks.h"
#include "shared/model/elements/footing_lists.h"
#include "shared/model/geom/geom_polygon.h"
#include "shared/model/jobfiles/job_settings.h"
#include "shared/model/jobfiles/list_files.h"
#include "shared/model/jobfiles/wall_list_file.h"
#include "shared/model/jobfiles/zunb_file.h"
#include "shared/model/sheets/calc_row_groups.h"

#include <QString>
#include <vector>

namespace calc {

constexpr qrt95::CalcRowLimits kFoundationWallGroups{256, 32, 128};

inline const QString kFoundationWallHeading = QStringLiteral("階基礎･基礎壁計算 ");
inline const QString kFoundationWallPrompt = QStringLiteral("基礎壁を計算しています");

// Where a wall stands, as the selection found it.
enum class FoundationWallBase : uint8_t { None, Footing, Mat };

// One wall's values and rows.
struct FoundationWallRows {
    int16_t wall = 0;          // its number on the floor
    int16_t mark = 0;          // its wall-list mark, 0 none
    FoundationWallBase base = FoundationWallBase::None;
    qrt95::PlanPoint M;        // the middle of its base line
    qrt95::SheetFormula L, H;   // length, height (m, two decimals)
    qrt95::SheetFormula T;     // thickness (m, two decimals)
    QString baseName;          // "基礎壁t=180"
    bool noHeight = false;     // its base leaves it no height: no rows
    KisoRows rows;
};

// The floor's lap and anchorage length L2: the floor's own, the floor below's above the last
// floor, floor 1's when that reads 0.
qrt95::SheetDimension FoundationWall_L2(const qrt95::JobSettings& settings, int floor);

// The end codes of wall i's horizontal bars: "j" another wall's end meets it at an angle, "A"
// it butts into another wall's side, "" free or running straight on.
struct WallBarEnds {
    QString start, end;
};
WallBarEnds Wall_Bar_Calc(int i, const std::vector<qrt95::WallRec>& walls);

class FoundationWallFloor {
public:
    FoundationWallFloor(const KisoFloor& floor, const std::vector<qrt95::DksListRec>& footingList,
                        const std::vector<qrt95::WallListRecord>& wallList, const qrt95::JobSettings& settings,
                        qrt95::CalcMarks& marks = qrt95::noCalcMarks());

    // Wall i (1-based): its base and, when it stands on a footing or a mat, its rows.
    FoundationWallRows calc(int16_t i);

    // Where wall i stands and its height H; None for a wall the foundation walls leave out.
    FoundationWallBase FoundationWall_Select(int16_t i, FoundationWallRows& r);
    // The concrete and formwork rows.
    void FoundationWall_Rows(const qrt95::WallRec& w, FoundationWallRows& r);
    // The vertical and horizontal bar rows.
    void FoundationWallBar_Rows(const qrt95::WallRec& w, FoundationWallRows& r);

private:
    const KisoFloor& floor_;
    const std::vector<qrt95::DksListRec>& footingList_;
    const std::vector<qrt95::WallListRecord>& wallList_;
    const qrt95::JobSettings& settings_;
    qrt95::CalcMarks& marks_;
    qrt95::SheetDimension L2_;
    QString level_;   // the floor's foundation level, mm
    qrt95::TwoSidedArrays beams_, strips_;
    std::vector<qrt95::OutlineRow> columns_, footings_, slabs_, matCuts_;
};

struct FoundationWallResult {
    qrt95::CalcRowGroups types{kFoundationWallGroups};
    bool full = false;   // a wall did not fit the table
    QVector<qrt95::LeftOutPart> leftOut;   // the walls without a height, named where the run ends
};

// Every wall of the floor into the table of wall types (element number the wall's, position its
// middle).
FoundationWallResult FoundationWall_Calc(const KisoFloor& floor, const std::vector<qrt95::DksListRec>& footingList,
                                         const std::vector<qrt95::WallListRecord>& wallList,
                                         const qrt95::JobSettings& settings,
                                         qrt95::CalcMarks& marks = qrt95::noCalcMarks());

// The drawing-number lines of the wall types: each wall with its base and side lines.
std::vector<qrt95::ZuNbWallType> FoundationWall_DrawingNumbers(const qrt95::CalcRowGroups& types,
                                                               const std::vector<qrt95::WallRec>& walls);

} // namespace calc
