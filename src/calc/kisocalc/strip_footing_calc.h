#pragma once
// The strip footings (布基礎) of one foundation floor: per strip its concrete, formwork and
// sub-base rows, the analysis of its two ends and its reinforcement rows, and the floor's
// table of strip types that the foundation sheet writes after the isolated footings.
#include "shared/model/sheets/left_out.h"
#include "calc/family/plan_box_grid.h"
#include "calc/kisocalc/kiso_rows.h"
#include "shared/model/calcgeom/calc_marks.h"
#include "shared/model/elements/footing_lists.h"
#include "shared/model/geom/geom_polygon.h"
#include "shared/model/jobfiles/beam_file.h"
#include "shared/model/jobfiles/column_files.h"
#include "shared/model/jobfiles/foundation_files.h"
#include "shared/model/formula/number_reading.h"
#include "shared/model/jobfiles/job_settings.h"
#include "shared/model/jobfiles/list_files.h"
#include "shared/model/sheets/calc_row_groups.h"
#include "platform/core/palette.h"

#include <QHash>
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

namespace calc {

// The type table of a floor's strip footings.
constexpr qrt95::CalcRowLimits kStripFootingGroups{256, 128, 128};

// Canvas colours of the strip-footing calculation.
inline constexpr int32_t kStripSideColour = vb::palette::kYellow;   // the side lines
inline constexpr int32_t kStripAxisColour = vb::palette::kCyan;   // the axis of a joined end
inline constexpr int32_t kStripEndColour = vb::palette::kWhite;   // the circle of an end without partner
inline constexpr float kStripEndMarkRadius = 100;

// The window's heading after the floor name and its prompt while the strips are calculated.
inline const QString kStripHeading = QStringLiteral("階基礎･布基礎計算 ");
inline const QString kStripPrompt = QStringLiteral("布基礎を計算しています");

// The sheet's settings for the strip footings: element word, drawing-number file stem and the
// location tags put after the floor name.
inline const QString kStripElementWord = QStringLiteral("布基礎");
inline const QString kStripZuNbStem = QStringLiteral("CftKisoZuNb");
inline const QString kStripTagConcrete = QStringLiteral("階･布基礎ｺﾝｸﾘｰﾄ");
inline const QString kStripTagFormwork = QStringLiteral("階･布基礎型枠");
inline const QString kStripTagBarLength = QStringLiteral("階･布基礎鉄筋長");
inline const QString kStripTagBarCount = QStringLiteral("階･布基礎鉄筋本数");
inline const QString kStripTagSubBase = QStringLiteral("階･布基礎捨砂利面積");

// The floor's data the strip footings are calculated from, as the driver loaded it.
struct StripFootingInput {
    int16_t floor = 0;                                        // the floor being calculated
    const std::vector<qrt95::CfKisoRec>& strips;              // "CFKiso" of the floor
    const std::vector<qrt95::CftListRec>& list;               // "CFTlist"
    const qrt95::ClmFloorData& columns;                       // outlines for the end check
    const std::vector<qrt95::BeamRec>& beams;                 // faces for the end check
};

// The measures of one strip (metres; texts two-decimal unless told).
struct StripFootingMeasures {
    int16_t listRow = 0;        // 0: the plan name has no mark
    bool wallRow = false;       // a "+" mark: the strip has its own rising wall
    bool haunchLeftOut = false; // a haunch over a wall thickness below 0: none of it is written
    QString rowName;            // "布基礎(" mark ")"
    float x = 0, y = 0;         // plan position (mm): the middle of the axis
    qrt95::SheetFormula B, H;   // base width and height
    float L = 0;                // mean length of the two sides
    qrt95::SheetFormula Lt;
    qrt95::SheetFormula Lb;     // axis length ("+" marks)
    float d1 = 0, d2 = 0;       // side lengths, mm (straight strips)
    float h = 0;                // haunch height
    qrt95::SheetFormula ht;
    float t = 0;                // wall thickness, not rounded
    qrt95::SheetFormula tt;
    qrt95::SheetFormula Hw;     // wall height
    float s1 = 0, s2 = 0;       // haunch slope lengths (h > 0)
    qrt95::SheetFormula s1t, s2t;   // "#0.#0"
};

// What the analysis of the two ends gives the reinforcement rows.
struct StripFootingEnds {
    qrt95::SheetCount pitch;            // pitch of the short-side main bars, mm
    qrt95::PlanPoint startCentre, endCentre;
    float startJoint = 0, endJoint = 0; // length of the axis inside the strip met there
    qrt95::SheetFormula startJointText, endJointText;
    qrt95::SheetCount startBars, endBars;   // short-side bars over a joint, "" none (a1, a2)
    float run = 0;                      // length the short-side bars are counted over
    qrt95::SheetFormula runText;
};

// One strip's rows as they go to the grouping.
struct StripFootingResult {
    int16_t strip = 0;
    StripFootingMeasures m;
    StripFootingEnds ends;
    KisoRows rows;
    QVector<qrt95::LeftOutPart> leftOut;   // the strip or its wall without a height or thickness
};

// A strip footing the floor cannot be calculated with: its mark is not in the list (nameError),
// or the type table is full. title and text are the message to show.
struct StripFootingProblem {
    int16_t strip = 0;
    QString name;
    QString title;
    QString text;
    bool nameError = false;
};

struct StripFootingFloorResult {
    qrt95::CalcRowGroups types{kStripFootingGroups};
    std::vector<StripFootingProblem> problems;
    QVector<qrt95::LeftOutPart> leftOut;   // named where the run ends
    // No sheet of the floor may be written from a result with problems.
    bool ok() const { return problems.empty(); }
};

// Works through the strips of one floor in file order. The joints' flag tables live as long
// as the object: make one per floor and take the strips in order.
class StripFootingFloor {
public:
    StripFootingFloor(const StripFootingInput& in, const qrt95::JobSettings& settings,
                      qrt95::CalcMarks& marks = qrt95::noCalcMarks());

    // Strip i (1-based): measures, quantity rows and, with bar entry on, its ends and bar rows.
    // A strip without a mark stops after its lookup (listRow 0, no rows).
    StripFootingResult calc(int16_t i);

    // The measures and the concrete, formwork and sub-base rows.
    void StripFooting_Quantities(int16_t i, StripFootingResult& r);
    // The two ends: joint lengths, joint bar texts, run length and pitch.
    void StripFooting_EndJoints(int16_t i, StripFootingResult& r);
    // The reinforcement rows.
    void StripFooting_BarRows(int16_t i, StripFootingResult& r);

    int16_t stripCount() const { return int16_t(in_.strips.size()); }
    const qrt95::CfKisoRec& strip(int16_t i) const { return in_.strips[size_t(i - 1)]; }

private:
    struct EndState;   // the anchorage texts while the bar rows are built

    // CftMark_Find of the floor's list, each plan name looked up once.
    int16_t markRow(const QString& planName) const;
    qrt95::PlanEnds centres(const qrt95::CfKisoRec& s) const;
    void endJoint(int16_t i, bool atStart, StripFootingResult& r);
    qrt95::SheetCount jointBarText(const qrt95::SheetFormula& joint, const qrt95::SheetCount& pitch, int16_t other) const;
    bool anchoredAt(const qrt95::PlanPoint& p) const;
    void endCheck(EndState& e, StripFootingResult& r) const;
    void ruleA(EndState& e, const QString& dia, StripFootingResult& r) const;
    void ruleB(EndState& e, StripFootingResult& r) const;

    StripFootingInput in_;   // its references must outlive the object
    bool barsEntered_ = false;
    qrt95::SheetDimension L2_;   // Syoki_dmL2, as counted
    qrt95::CalcMarks& marks_;
    qrt95::TwoSidedArrays stripSides_;
    qrt95::TwoSidedArrays beamSides_;
    TwoSidedGrid stripGrid_, beamGrid_;   // of stripSides_, beamSides_
    std::vector<qrt95::OutlineRow> columnOutlines_;
    std::unique_ptr<qrt95::OutlineIndex> columnIndex_;
    std::vector<int16_t> startMet_, endMet_;   // by strip number
    mutable QHash<QString, int16_t> markRows_;
};

// The message of a strip footing whose plan name has no mark.
StripFootingProblem StripFooting_NameProblem(int16_t strip, const QString& planName);

// All strips of the floor into the type table (element number the strip's, position the middle
// of its axis). Strips without a mark are listed as problems, the others still calculated.
StripFootingFloorResult StripFooting_Calc(const StripFootingInput& in, const qrt95::JobSettings& settings,
                                          qrt95::CalcMarks& marks = qrt95::noCalcMarks());

} // namespace calc
