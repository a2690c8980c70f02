#pragma once
// The wall calculation of one floor index (Wall_Calc): the set-up of the floor, then per wall its
// identification, heights, concrete and formwork rows, bar rows and joint deductions, each wall's
// rows grouped into the floor's table of wall types.
#include "calc/family/calc_run.h"
#include "calc/wallcalc/wall_floor.h"
#include "calc/wallcalc/wall_rows.h"
#include "shared/model/calcgeom/calc_marks.h"
#include "shared/model/calcgeom/element_lines.h"
#include "shared/model/elements/footing_lists.h"
#include "shared/model/geom/geom_polygon.h"
#include "shared/model/geom/plan_point.h"
#include "shared/model/formula/number_reading.h"
#include "shared/model/jobfiles/job_settings.h"

#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

namespace calc {

inline constexpr float kSlitReach = 300;        // a slit this near a point of the wall marks it
inline constexpr float kSecondProbe = 500;      // the second look for the beam above, towards the end
inline constexpr int kWallJointGroups = 500;    // distinct joint deductions a floor

// The heights of one wall: the foot and top terms and the height formula.
struct WallHeights {
    double nameHeight = 0;     // mm, the height after "H" in the wall mark; 0 none
    double footAdjust = 0;     // m, change of height at the foot
    double footStep = 0;       // m, level step of the beam under the wall
    qrt95::SheetFormula footText;     // footAdjust, two decimals; "" when 0
    double topMember = 0;      // m, minus the depth of the beam or the thickness of the slab above
    double topAreaLevel = 0;   // m, level of the area above
    double topStep = 0;        // level step of the beam above (mm as found, m once rounded)
    qrt95::SheetFormula topText;      // signed terms of the top
    qrt95::SheetFormula storeyText;   // "+" and the storey height
    qrt95::SheetFormula heightText;   // the height formula
};

// A formwork deduction row where a wall meets the member above or a column.
struct WallJointRow {
    QString name;
    qrt95::SheetFormula formula;
};

// One wall's pass through the floor's calculation: its identification, heights, texts and rows.
struct WallPass {
    int16_t index = 0;             // its number among the floor's walls (1-based, file order)
    QString key1, key2;            // WallKey1 (four-digit number), WallKey2 (three)
    int16_t listIndex = 0;         // WallListIndex, 1-based
    qrt95::PlanPoint mid, start, end;   // of the centre line
    bool slitAtMiddle = false, slitAtStart = false, slitAtEnd = false;
    WallHeights h;
    qrt95::SheetFormula lenText;   // WallLenText
    qrt95::SheetFormula thickText;       // Wall_Thickness
    QString rowName;               // WallRowName
    qrt95::SheetFormula heightValueText; // the height formula's value, two decimals
    int16_t columnEnds = 0;        // ColumnEndCount: ends whose attribute begins with "C"
    bool noHeight = false;         // its height is 0 or less: no rows, its openings deduct nothing
    WallRows rows;
};

// A signed term: "+" and the two-decimal text of a positive value, the text of a negative one,
// nothing for 0.
QString Wall_SignedTerm(double v);

// The wall's row name "壁・(t=" mark ")", the thickness in mm for a wall without a mark.
QString Wall_RowName(const qrt95::WallRec& w);
// The thickness in metres as the formulas write it ("0.150"), a figure a formula takes.
qrt95::SheetFormula Wall_Thickness(int16_t mm);

// The floor's anchorage (L1) or lap (L2) multiple: the floor's own, the floor below's on the top
// floor index, floor 1's when that reads 0 (a number too large to hold reads 0, and is written "0").
qrt95::SheetDimension WallFloor_Multiple(const vb::Array1<QString>& perFloor, int16_t floor, int16_t kaiSu);

// The texts of one opening reinforcement row.
struct OpeningBarRow {
    QString label, bar;
    qrt95::SheetFormula length;
    qrt95::SheetCount count;
};
// One opening reinforcement row (the row counter raised): the first row begins with the names,
// later rows carry the bar name right-aligned; an empty bar has "なし" as length and count.
OpeningBarRow OpeningBarRow_Make(const qrt95::SheetDimension& anchorL1, const QString& name1, const QString& name2,
                                 const QString& barName, const QString& barText, const qrt95::SheetFormula& length,
                                 const qrt95::SheetCount& count, int16_t& rowCounter);

// Exclusive-or marks of the calculation: an element's outline (both side lines and the end
// connectors), and the edges of an outline.
void WallMarks_Outline(qrt95::CalcMarks& marks, const qrt95::MemberPiece& piece, int32_t colour);
void WallMarks_Edges(qrt95::CalcMarks& marks, const qrt95::OutlineRow& outline, int32_t colour);

// The name error of a wall whose keys no wall-list mark holds.
QString WallName_ErrorTitle();
QString WallName_ErrorText(const QString& key1);

class WallFloorCalc {
public:
    WallFloorCalc(const WallFloor& floor, const WallLists& lists, const qrt95::JobSettings& settings,
                  qrt95::CalcMarks& marks = qrt95::noCalcMarks());

    // Wall i (1-based): drawn, keyed, matched with its wall-list mark, its points and slit
    // flags; the name error when no mark holds its keys.
    std::optional<CalcFailure> Wall_Identify(int16_t i, WallPass& w);
    // The foot, top and storey terms and the height formula.
    void WallHeight_Calc(WallPass& w);
    // The concrete and formwork row.
    void WallConcForm_Rows(WallPass& w);
    // The vertical, horizontal and upstand top bar rows.
    void WallBarRows_Make(WallPass& w);
    // The formwork deductions against the member above and against columns.
    void WallJoint_Rows(WallPass& w);
    // The whole pass of wall i up to its grouping; WallRowsFull for a wall of more than 32 rows.
    std::optional<CalcFailure> Wall_Rows(int16_t i, WallPass& w);

    // Does the wall continue on the floor above with the same bar layout (ContinuesAbove).
    bool UpperWall_Find(const WallPass& w);

    const WallFloor& floor() const { return floor_; }
    const WallLists& lists() const { return lists_; }
    const qrt95::JobSettings& settings() const { return settings_; }
    qrt95::CalcMarks& marks() const { return marks_; }

    qrt95::SheetDimension floorL1, floorL2;       // FloorL1, FloorL2, as counted
    std::vector<WallJointRow> beamJointRows;      // BeamJointRows
    std::vector<WallJointRow> columnJointRows;    // ColumnJointRows

private:
    double footOfBeamAndAreas(const WallPass& w);
    void topOfMembers(WallPass& w, const qrt95::WallRec& wall);
    double areaLevels(const std::vector<qrt95::AreaRec>& areas, const std::vector<qrt95::OutlineRow>& outlines,
                      const qrt95::WallRec& wall, qrt95::PlanPoint at, double sign, bool& found, bool greatest,
                      int floor);
    int16_t beamAt(const qrt95::TwoSidedArrays& beams, qrt95::PlanPoint at) const;
    void beamMark(const qrt95::BeamRec& b) const;
    void VerticalBarLength(WallPass& w, qrt95::SheetFormula& length, QString& joints);

    const WallFloor& floor_;
    const WallLists& lists_;
    const qrt95::JobSettings& settings_;
    qrt95::CalcMarks& marks_;
    qrt95::TwoSidedArrays beams_, beamsAbove_, walls_;
    std::vector<qrt95::OutlineRow> areas_, areasAbove_, slabsAbove_;
    qrt95::ElementLines centres_, faces1_, faces2_;   // the floor's walls for their end codes
};

// The floor's walls grouped into its types, and its joint deductions.
struct WallTypes {
    qrt95::CalcRowGroups groups{qrt95::kWallGroups};
    int16_t drawingTypes = 0;    // the types the drawing-number file lists (walls, beam-wall deductions)
    std::vector<WallJointRow> beamJointRows;
    std::vector<WallJointRow> columnJointRows;
    std::vector<WallPass> walls;   // the walls' passes, for the phases after the wall loop
    QVector<qrt95::LeftOutPart> leftOut;   // the walls without a height, named where the run ends
    std::optional<CalcFailure> failure;
};

// The wall loop: walls 1 to count in file order, each one's rows (Wall_Rows) added to the floor's
// types with its number and midpoint; false, t.failure set, at the first wall that stops the floor.
bool WallLoop_Run(WallFloorCalc& calc, WallTypes& t, const CalcProgress* progress = nullptr);

// Wall_Calc of one floor index up to its sheets: the set-up and the wall loop. A wall that no mark
// names, a wall of more than 32 rows, and a wall whose type has no room for it (500 types, 220
// places a type) stop it.
WallTypes Wall_Calc(const WallFloor& floor, const WallLists& lists, const qrt95::JobSettings& settings,
                    qrt95::CalcMarks& marks = qrt95::noCalcMarks(), const CalcProgress* progress = nullptr);

} // namespace calc
