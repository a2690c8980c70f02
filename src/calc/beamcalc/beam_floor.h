#pragma once
// The beams of one floor calculated into the floor's table of beam types: the table of the
// beams to calculate (foundation beams left out) matched with their list marks, and per beam
// its concrete, formwork and bar rows and its end deductions.
#include "calc/beamcalc/beam_calc_input.h"
#include "calc/family/calc_run.h"
#include "shared/model/calcgeom/calc_marks.h"
#include "shared/model/geom/plan_point.h"
#include "shared/model/jobfiles/job_settings.h"
#include "shared/model/rebar/bar_rows.h"
#include "shared/model/sheets/calc_row_groups.h"
#include "shared/model/sheets/deduction_files.h"
#include "shared/model/sheets/left_out.h"
#include "shared/model/sheets/sheet_file.h"

#include <QString>
#include <QVector>
#include <array>
#include <optional>
#include <vector>

namespace calc {

// Deduction groups a list: as many as a sheet holds rows.
inline constexpr int kBeamDeductionGroups = qrt95::kSheetMaxRows;

// One beam to calculate.
struct FloorBeam {
    int16_t BmOrigNo = 0;   // position in the floor's beam file
    float BmWidth = 0;      // plan width, mm
    QString BmName;
    qrt95::LineArc BmCore, BmSide1, BmSide2;
    QString BmSupp1, BmSupp2;     // support texts of the start and the end
    QString BmBarEnd1, BmBarEnd2; // main-bar end codes
    float BmSpan = 0;             // plan length, m
    int16_t BmSlopeFlag = 0;      // 29999 when a piece lies under a sloped or arch area, level or not
    int16_t BmArchFlag = 0;       // 1 under an arch area
    float BmSlopeVal = 0;         // length along the slopes, m
    qrt95::SheetFormula BmSlopeText;   // the same as a "+"-joined formula
    int mark = 0;                 // its list mark, 1-based
};

// The anchorage lengths of a floor in bar diameters, as counted.
struct BeamAnchorLengths {
    qrt95::SheetDimension L1, L2, L3;
};
BeamAnchorLengths BeamAnchor_Lengths(const qrt95::JobSettings& s, int16_t floor);

// The floor's beams to calculate with their marks, support codes and slope lengths. A beam
// without a list mark is a failure naming the beam.
struct FloorBeamSet {
    std::vector<FloorBeam> beams;
    std::optional<CalcFailure> failure;
};
// The centre lines are drawn in blue on `marks` as the beams are gathered.
FloorBeamSet FloorBeam_Build(const BeamCalcInput& in, qrt95::CalcMarks& marks = qrt95::noCalcMarks());

// The rows of the beam being calculated: its concrete and formwork rows and its bar rows.
struct BeamRowBuffer {
    QVector<QString> name;
    QVector<qrt95::SheetFormula> concrete, formwork;
    qrt95::BarRows bars{qrt95::kBeamBarRows + 1};   // one more to tell a full buffer
    qrt95::SheetFormula& addConcrete(const QString& rowName);
    void clear();
    int rowCount() const;
    // Kept rows taken after those of `bars`, written into it by settle(): a beam whose rows
    // repeat another's needs them not. Each must fit and stay valid until settled.
    void pend(const qrt95::KeptBarRows& kept);
    void settle();
    int barRows() const { return bars.Rows + pendingRows_; }
    // With nothing pending.
    QVector<qrt95::CalcRow> forGrouping() const;
    // The same into `out`, whose rows are written over (a vector kept from beam to beam), with
    // the texts moved out of the buffer, which is left to be cleared; settles first.
    void takeForGrouping(QVector<qrt95::CalcRow>& out);

private:
    std::array<const qrt95::KeptBarRows*, 2> pending_{};
    int pendingCount_ = 0, pendingRows_ = 0;
};

// The floor's beam types and its two deduction lists.
struct BeamFloorResult {
    qrt95::CalcRowGroups groups{qrt95::kBeamGroups};
    QVector<qrt95::DeductionLine> columnEnds;   // beam ends at columns
    QVector<qrt95::DeductionLine> beamEnds;     // beam ends on other beams
    int beamsCalculated = 0;
    QVector<qrt95::LeftOutPart> leftOut;   // beams a plan width or haunch length below 0 leaves out, named where the run ends
    std::optional<CalcFailure> failure;
};

class BeamRunKept;
// Beam_Calc: calculates every beam of the floor; `kept`, where given, keeps rows for the run's next
// floors.
BeamFloorResult BeamFloor_Calc(const BeamCalcInput& in, const qrt95::JobSettings& s,
                               qrt95::CalcMarks& marks = qrt95::noCalcMarks(), BeamRunKept* kept = nullptr);

// The title of the calculation's messages and the texts of its failures.
QString BeamCalc_Title();
QString BeamNameError_Title();
QString BeamNameError_Text(const QString& beamName);

// Joint counts are written as Str writes a number (" 1", " .5"); an empty count stays empty.
QString BeamJoint_Text(const QString& joints);
// Joints by span: half a joint below 5 m, one up to 10 m, two up to 15 m, above by the bar's length.
QString BeamJoints_BySpan(float span, const QString& dia, const QString& formula);

} // namespace calc
