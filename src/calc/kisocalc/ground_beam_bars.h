#pragma once
// The bar rows of the ground beams: main, end and middle bars with their anchorage at each
// support, bent bars at steep haunches, stirrups, web bars and spacer bars. The support codes of
// all ground beams are worked out once a floor; each beam's rows go into columns 4 to 8.
#include "calc/kisocalc/ground_beam_calc.h"
#include "calc/family/plan_box_grid.h"
#include "calc/kisocalc/ground_beam_deduct.h"
#include "shared/model/rebar/bar_rows.h"
#include "shared/model/rebar/beam_pass_counts.h"
#include "shared/model/rebar/beam_plan.h"

#include <QString>
#include <array>
#include <vector>

namespace calc {

// The rows of one count position split into main, end and middle bars.
struct GroundBeamBarSplit {
    int main = 0;
    int startEnd = 0, endEnd = 0;   // reaching a quarter of the span (ﾄｯﾌﾟ筋)
    int startMid = 0, endMid = 0;   // reaching three quarters (ﾄｯﾌﾟ中央筋)
    int middle = 0;                 // in the middle of the span (中央筋)
    bool operator==(const GroundBeamBarSplit&) const = default;
};
// Counts at start, middle and end of one layer.
GroundBeamBarSplit Range_Check(int s, int m, int e);

// The support code of a ground beam's end after the floor's codes are read: "K" none, a run-on
// code "A" when the own mark is haunched or differs from the mark beyond in 項目 2, 29 or 36.
QString GroundBeam_BarCodeAdjust(const QString& code, const qrt95::BeamMarkRecord* own,
                                 const std::vector<qrt95::BeamMarkRecord>& list);

// BeamEnd_Support_Get of beam n (from start to end) with the beams and columns the grids find
// near its ends only; the grids are of the beams' sides and the columns' edges.
void BeamEnd_Support_GetNear(qrt95::PlanPoint start, qrt95::PlanPoint end, int16_t n, const qrt95::ColumnPlan& columns,
                             const qrt95::BeamPlan& beams, const PlanLinesGrid& columnEdges,
                             const PlanLinesGrid& beamSides, QString& startKind, QString& endKind);

class GroundBeamBars {
public:
    GroundBeamBars(const GroundBeamPlan& plan, const std::vector<GroundBeamEntry>& beams,
                   const std::vector<qrt95::BeamMarkRecord>& list, const qrt95::JobSettings& settings);

    // The rows of ground beam n (1-based) into the bar columns of `rows`; KisoRowsFull past 32.
    void plain(int16_t n, const qrt95::BeamMarkRecord& mark, const GroundBeamSection& s, KisoRows& rows);
    void haunched(int16_t n, const qrt95::BeamMarkRecord& mark, const GroundBeamSection& s, KisoRows& rows);

    const QString& startCode(int16_t n) const { return start_[size_t(n - 1)]; }
    const QString& endCode(int16_t n) const { return end_[size_t(n - 1)]; }

private:
    struct Beam;   // the beam in hand
    void layers(Beam& b, bool haunch);
    // The longitudinal rows of one diameter of a beam without haunches, and of a haunched one.
    void GroundBeam_BarRows(Beam& b, const QString& dia, const qrt95::BarPosCounts& counts);
    void GroundBeam_HaunchBarRows(Beam& b, const QString& dia, const qrt95::BarPosCounts& counts);
    // One row of main bars; of bent bars at a steep haunch; an end-bar row; a middle-bar row; a bottom
    // end-bar row bent with the haunch.
    void GroundBeam_MainBarRow(Beam& b, const QString& bar, int count, const QString& dia, int layer);
    void GroundBeam_BentBarRow(Beam& b, const QString& bar, int count, const QString& dia, int bend, int layer);
    void endRow(Beam& b, const QString& bar, int count, const QString& dia, bool atStart, bool mid, int layer);
    void GroundBeam_MiddleBarRow(Beam& b, const QString& bar, int count, const QString& dia);
    void GroundBeam_HaunchEndBarRow(Beam& b, const QString& bar, int count, const QString& dia,
                                    const qrt95::SheetFormula& formula);
    // The stirrup, web-bar and spacer-bar rows.
    void GroundBeam_StirrupRows(Beam& b);
    void copy(const qrt95::BarRows& bars, KisoRows& rows) const;

    const GroundBeamPlan& plan_;
    const std::vector<GroundBeamEntry>& beams_;
    const std::vector<qrt95::BeamMarkRecord>& list_;
    const qrt95::JobSettings& settings_;
    // the job's L1, L2 and L3 as the formulas take them: "0" for one no entry writes
    const qrt95::SheetDimension L1_, L2_, L3_;   // as counted
    qrt95::BeamPlan beamPlan_;
    qrt95::ColumnPlan columnPlan_;
    ColumnPlanGrid columnGrid_;   // of columnPlan_
    PlanLinesGrid beamSides_;     // of beamPlan_
    PlanLinesGrid columnEdges_;   // of columnPlan_
    qrt95::BeamMarkBars markBars_;
    std::vector<QString> start_, end_;
};

} // namespace calc
