#pragma once
// The slab calculation of a job as a calculation of the family: floors 1 to KaiSu + 1, each
// read into a SlabFloor, its slabs calculated into "SLAB" and "SlabZuNb", its slabs on grade into
// "DOMA" and "DomaZuNb" (both numbered by the floor index − 1).
#include "calc/family/calc_run.h"
#include "calc/slabcalc/slab_floor.h"
#include "calc/slabcalc/slab_joints.h"
#include "calc/slabcalc/slab_outline.h"
#include "shared/model/calcgeom/calc_marks.h"
#include "shared/model/jobfiles/beam_top_strip_file.h"
#include "shared/model/jobfiles/job_settings.h"
#include "shared/model/jobfiles/slab_list_file.h"

#include <QString>
#include <vector>

namespace calc {

inline constexpr qrt95::CalcRowLimits kSlabGroups{512, 64, 240};

// "スラブ計算": the title of the slab calculation's messages.
QString SlabCalc_Title();

// The headings of the floor's two calculations (after the floor name) and their prompts.
inline const QString kSlabHeadingSuffix = QStringLiteral("階 スラブ計算 ");
inline const QString kSlabBusyText = QStringLiteral("スラブを計算しています");
inline const QString kGroundSlabHeadingSuffix = QStringLiteral("階 土間計算 ");
inline const QString kGroundSlabBusyText = QStringLiteral("土間を計算しています");
QString SlabCalc_Heading(int16_t floor);
QString GroundSlabCalc_Heading(int16_t floor);

// The floor's lap length L2 in bar diameters: the job's on floor 1, else the floor below's
// entry; a value that reads 0 falls back to KaiL2(1). Slabs on grade take the job's second L2.
qrt95::SheetDimension SlabFloor_L2(const qrt95::JobSettings& settings, int16_t floor);
qrt95::SheetDimension GroundSlabFloor_L2(const qrt95::JobSettings& settings);

// The list entry of a bar row without a diameter: the floor, the slab and the bar, with the
// slab's number on the floor as its row.
QString SlabBar_NoDiameterTag(int16_t floor, const QString& slab, const QString& bar);

// The slab rows of the floor into its table of types, or why the floor stops (a slab name no
// mark names, a slab with more rows or a floor with more types than the table holds).
struct SlabTypes {
    qrt95::CalcRowGroups groups{kSlabGroups};
    QVector<CalcInvalidFormula> noDiameter;   // bar rows the tally cannot weigh
    SlabFloorJoints joints;                   // for the ground-beam and beam sheets and the walls
    std::vector<qrt95::BeamTopStripRec> strips;   // beam tops under slab edges, once a floor ("StzkArea")
    QVector<qrt95::LeftOutPart> leftOut;          // the slabs of a thickness below 0, named where the run ends
    std::optional<CalcFailure> failure;
};
SlabTypes Slab_Calc(const SlabFloor& floor, const std::vector<qrt95::SlbListRec>& marks,
                    const qrt95::JobSettings& settings, qrt95::CalcMarks& painter = qrt95::noCalcMarks());

// What the slab's outline steps mark on the plan (its outline itself is marked in blue before
// them): a developed outline again in blue, an equal-area rectangle in blue, a cantilever
// rectangle in yellow.
void SlabOutline_Mark(qrt95::CalcMarks& painter, const qrt95::SlabRec& slab, const SlabOutlines& outline,
                      bool developed);

// A floor whose beam tops under slab edges are more than the strip file holds.
QString BeamTopStrips_TooManyText(int16_t floor);

// The floor's output: the sheets and drawing-number files of its slabs and slabs on grade, and
// its beam tops under slab edges ("StzkArea"); the ground-slab step is shown through `progress`
// as it begins.
CalcFloorResult SlabFloor_Calc(const SlabFloor& floor, const std::vector<qrt95::SlbListRec>& marks,
                               const qrt95::JobSettings& settings, qrt95::CalcMarks& painter = qrt95::noCalcMarks(),
                               const CalcProgress* progress = nullptr);

// The calculation for the open job with the loaded settings; what it measures is marked with the
// painter (none when null).
Calculation SlabCalculation(qrt95::CalcMarks* painter = nullptr);

} // namespace calc
