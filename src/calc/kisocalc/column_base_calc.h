#pragma once
// The column bases of a floor: every listed column that stands on a foundation element (a
// foundation beam, a strip footing, an isolated footing or a mat) rather than on a column of the
// floor below gets the part of it between that element and the floor: its concrete and
// formwork row and, when bars are entered, its main, column-base, sub-bar and hoop rows. Identical
// column bases are grouped into the floor's table of types for the "KCLM" sheets.
#include "calc/family/calc_run.h"
#include "calc/family/plan_box_grid.h"
#include "calc/kisocalc/footing_outlines.h"
#include "calc/kisocalc/kiso_floor.h"
#include "calc/kisocalc/kiso_rows.h"
#include "shared/model/calcgeom/calc_marks.h"
#include "shared/model/elements/footing_lists.h"
#include "shared/model/jobfiles/beam_list_file.h"
#include "shared/model/jobfiles/clm_list_joints.h"
#include "shared/model/jobfiles/column_list_file.h"
#include "shared/model/jobfiles/job_settings.h"
#include "shared/model/jobfiles/list_files.h"
#include "shared/model/jobfiles/slab_list_file.h"
#include "shared/model/sheets/calc_row_groups.h"

#include <QString>
#include <QVector>
#include <cstdint>
#include <memory>
#include <vector>

namespace calc {

constexpr qrt95::CalcRowLimits kColumnBaseGroups{256, 32, 256};

// The lists the column bases read besides the floor's plan.
struct ColumnBaseLists {
    const std::vector<qrt95::SlbListRec>& slabs;
    const std::vector<qrt95::DksListRec>& footings;
    const std::vector<qrt95::CftListRec>& strips;
    // the outlines of the floor's footings when made before (else made for the column bases)
    std::shared_ptr<const FootingOutlines> footingOutlines = nullptr;
};

// What a column base stands on.
enum class ColumnBaseSupport : uint8_t { None, GroundBeam, Strip, Footing, Mat };

// The support found for a column and the two heights it gives (m, two decimals).
struct ColumnBaseHeights {
    ColumnBaseSupport support = ColumnBaseSupport::None;
    QString supportName;
    int16_t supportBeam = 0;   // the foundation beam under a part of the column (1-based), 0 none
    int16_t beamMark = 0;      // its beam-list mark, or the strip footing's (1-based), 0 none
    qrt95::SheetFormula H1;    // full height (bars), written into the bars' lengths and counts
    qrt95::SheetFormula H2;    // base height (concrete, formwork)
    float h2 = 0;
};

// The extra height written in a column name after "-" and "H" (C1-H300: 300 mm), read as the
// column calculation reads a name's height; 0 otherwise. One too large to hold raises vb::Error.
float ColumnBase_NameHeight(const QString& name);

// What the supports of a floor's column bases are looked up in, made once a floor: the side
// arrays of its beams and strip footings with their grids, and its isolated footings' outlines.
class ColumnBaseFloor {
public:
    // `outlines`: those of the floor's footings when made before, else made here.
    explicit ColumnBaseFloor(const KisoFloor& floor, std::shared_ptr<const FootingOutlines> outlines = nullptr);
    // The beam, the strip footing (1-based; 0 none) whose body holds p, as Element_Find_AtPoint
    // finds it among the first 999.
    int16_t beamAt(qrt95::PlanPoint p) const { return beamGrid_.findAtPoint(beams_, p, 0); }
    int16_t stripAt(qrt95::PlanPoint p) const { return stripGrid_.findAtPoint(strips_, p, 0); }
    const FootingOutlines& footings() const { return footings_; }
    // Whether a column of the floor below stands closer than `reach` to p.
    bool nearColumnBelow(qrt95::PlanPoint p, float reach) const;

private:
    const KisoFloor& floor_;
    qrt95::TwoSidedArrays beams_, strips_;
    TwoSidedGrid beamGrid_, stripGrid_;   // of beams_, strips_
    std::shared_ptr<const FootingOutlines> footingsMade_;
    const FootingOutlines& footings_;
    PlanBoxGrid below_;                   // the points of the columns below, numbered from 1
    std::vector<int> belowUnplaced_;      // of no place the grid holds (1-based): always tested
};

// The support and heights of column `k` (1-based) of the floor; support None when it has no base.
ColumnBaseHeights ColumnBase_Support(const KisoFloor& floor, int k, const ColumnBaseLists& lists,
                                     const qrt95::JobSettings& settings, qrt95::CalcMarks& marks);
// The same with the floor's look-ups made before (of the same floor).
ColumnBaseHeights ColumnBase_Support(const KisoFloor& floor, const ColumnBaseFloor& sites, int k,
                                     const ColumnBaseLists& lists, const qrt95::JobSettings& settings,
                                     qrt95::CalcMarks& marks);

// The section of a column as the rows write it: area and perimeter formulas, or "面積= " and
// "周長= " with the value where a formula is missing or 24 byte columns wide or wider.
struct ColumnSection {
    qrt95::SheetFormula area;
    qrt95::SheetFormula perimeter;
    float A = 0, P = 0;
};
ColumnSection ColumnBase_Section(const qrt95::ColumnRec& column);

// What the bar rows of one column base read.
struct ColumnBaseBarInput {
    const KisoFloor& floor;
    int column = 0;                      // 1-based
    const qrt95::ClmListRec& mark;
    const qrt95::ClmHoopValues& hoops;   // the mark's joint hoops
    const ColumnBaseHeights& heights;
    QString label;                       // "柱脚" & name & "-" & support
    qrt95::SheetFormula perimeter;       // the section's perimeter formula or "周長= " and its value
    qrt95::SheetDimension anchorage;     // Syoki_L1, as counted
};

// The main, column-base and sub-bar rows and the hoop rows of an ordinary column; the
// corner-group main bars, sub bars and hoop-segment rows of a wall column.
void ColumnBase_Bars(const ColumnBaseBarInput& in, KisoRows& rows);
// The closed hoop along the perimeter, and the legs counted in two directions.
void OuterHoop_Row(const ColumnBaseBarInput& in, KisoRows& rows);
void TieHoop_Rows(const ColumnBaseBarInput& in, KisoRows& rows);

// A column base the table had no room for.
struct ColumnBaseProblem {
    int16_t column = 0;
    QString name;
    bool operator==(const ColumnBaseProblem&) const = default;
};

struct ColumnBaseResult {
    qrt95::CalcRowGroups groups{kColumnBaseGroups};
    QVector<ColumnBaseProblem> problems;
    QVector<qrt95::LeftOutPart> leftOut;   // the column bases without a height, named where the run ends
};

// The column bases of the floor: a column without a column-list mark, standing within 300 mm of
// a column of the floor below, or without a support that has a list mark gets none.
ColumnBaseResult ColumnBase_Calc(const KisoFloor& floor, const ColumnBaseLists& lists,
                                 const qrt95::JobSettings& settings, qrt95::CalcMarks& marks = qrt95::noCalcMarks());

// Every column base of the table once numbered: its column's outline in yellow.
void ColumnBase_DrawTypes(const KisoFloor& floor, const qrt95::CalcRowGroups& groups, qrt95::CalcMarks& marks);

// The floor's "KCLM" sheet, its plan numbers and its drawing-number file "KSclmZuNb" of the floor.
void ColumnBase_SheetOut(CalcFloorOutput& out, int16_t floor, const qrt95::CalcRowGroups& groups,
                         const qrt95::JobSettings& settings);

} // namespace calc
