#pragma once
// Where a ground beam meets the footings under it: the rows that take off (or add) concrete and
// formwork where it passes through or ends in an isolated footing or ends in a strip footing,
// the length its blinding strip loses over the footings, and the depth of the column at an
// anchored end along a mat foundation's edge.
#include "calc/family/plan_box_grid.h"
#include "calc/kisocalc/footing_outlines.h"
#include "calc/kisocalc/kiso_floor.h"
#include "calc/kisocalc/kiso_rows.h"
#include "platform/core/vbarray.h"
#include "shared/model/calcgeom/calc_marks.h"
#include "shared/model/elements/footing_lists.h"
#include "shared/model/geom/geom_polygon.h"
#include "shared/model/jobfiles/list_files.h"

#include "shared/model/sheets/left_out.h"

#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

namespace calc {

// The floor's footings, strips, columns and beams in the tables the searches take, built once a floor.
struct GroundBeamPlan {
    const KisoFloor& floor;
    const std::vector<qrt95::DksListRec>& footingList;
    const std::vector<qrt95::CftListRec>& stripList;
    std::shared_ptr<const FootingOutlines> footingOutlinesMade;
    const FootingOutlines& footingOutlines;   // of the floor's footings
    qrt95::TwoSidedArrays stripSides;
    qrt95::TwoSidedArrays beamSides;
    TwoSidedGrid stripGrid, beamGrid;   // of stripSides, beamSides
    vb::Array1<int16_t> columnEdges;
    vb::Array2<float> cX1, cY1, cX2, cY2;
    ColumnPlanGrid columnGrid;   // of the column tables

    // `outlines`: those of f's footings when made before, else made here.
    GroundBeamPlan(const KisoFloor& f, const std::vector<qrt95::DksListRec>& footings,
                   const std::vector<qrt95::CftListRec>& strips,
                   std::shared_ptr<const FootingOutlines> outlines = nullptr);
    // The column with an edge through p (1-based; 0 none).
    int16_t columnAt(qrt95::PlanPoint p) const;
    bool inFooting(qrt95::PlanPoint p, size_t k) const { return footingOutlines.holds(p, k); }
    const std::vector<qrt95::LineArc>& footingEdges(size_t k) const { return footingOutlines.edges(k); }
    // The footings (0-based, ascending) that may hold p or cross the element e: all but those
    // whose edges lie wholly farther than the outline margin from it.
    std::vector<size_t> footingsNear(qrt95::PlanPoint p) const { return footingOutlines.near(p); }
    std::vector<size_t> footingsNear(const qrt95::LineArc& e) const;
};

// The projection of the blinding beyond each face of the beam ("100" 0.10, "50" 0.05, else 0).
float GroundBeam_BlindingProjection(const QString& KBemSuteHaba);

// The level term of the ground-beam top level G (m) inside a height formula: "-" and G below
// GL (or at it: "-0.0"), "+" and -G above it, written "#####0.0#" ("-0.15", "+0.2").
QString GroundBeam_LevelTerm(float G);

// The deduction and addition rows of a beam (centre line `axis`, level text of its mark, width
// and height texts) at the footings and strip footings, appended to concrete and formwork rows
// in pairs. The centre line is marked in magenta. A footing's column base length, a strip's wall
// height or a slope height below 0 would take off more than the beam holds: that deduction is
// left out, named in `leftOut` as of `beam` ("地中梁<FG1>").
void KisoBeam_FootingDeduct_Rows(const GroundBeamPlan& plan, const qrt95::LineArc& axis, const QString& level,
                                 const qrt95::SheetFormula& W, const qrt95::SheetFormula& H, KisoRows& rows,
                                 qrt95::CalcMarks& marks = qrt95::noCalcMarks(),
                                 QVector<qrt95::LeftOutPart>* leftOut = nullptr, const QString& beam = {});

// The length (m, to 0.01) taken off the beam's sub-base strip: the parts over footings it
// passes through (+0.2 each), the part from an end inside a footing to its edge (+0.1), and the
// blinding projection at each end whose text begins with "W".
float KisoBeam_SubBaseDeduct_Len(const GroundBeamPlan& plan, const qrt95::LineArc& axis, const QString& startText,
                                 const QString& endText, const QString& KBemSuteHaba);

// The depths (m, to 0.01) of the columns at the beam's ends marked "A" when the beam runs along
// a mat foundation's edge and no other beam goes on beyond the column; 0 otherwise.
struct EndColumnDepths {
    float start = 0, end = 0;
};
EndColumnDepths KisoBeam_EndColumn_Len(const GroundBeamPlan& plan, int16_t beamIndex, const QString& startMark,
                                       const QString& endMark, qrt95::CalcMarks& marks = qrt95::noCalcMarks());

} // namespace calc
