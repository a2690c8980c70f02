#pragma once
// The foundation calculation of a job as a calculation of the family: floors 1 to KaiSu + 1 (at
// most 5), each read into a KisoFloor and calculated element kind by element kind in a fixed
// order: isolated footings and strip footings into the floor's "KISO" sheets, ground beams, mat
// slabs, column bases, foundation walls into "KWAL"; each kind with its drawing-number file.
#include "calc/family/calc_run.h"
#include "calc/kisocalc/kiso_floor.h"
#include "shared/model/calcgeom/calc_marks.h"
#include "shared/model/jobfiles/job_settings.h"
#include "shared/model/jobfiles/list_files.h"
#include "shared/model/jobfiles/slab_list_file.h"
#include "shared/model/jobfiles/wall_list_file.h"

#include <optional>

#include <QString>
#include <vector>

namespace calc {

constexpr int16_t kKisoLastFloor = 5;

// "基礎計算": the title of the foundation calculation's messages.
QString KisoCalc_Title();

// The two foundation lists, read once a run.
struct KisoLists {
    std::vector<qrt95::DksListRec> footings;   // "DKSlist"
    std::vector<qrt95::CftListRec> strips;     // "CFTlist"
    std::vector<qrt95::WallListRecord> walls;  // "Walllist"
    std::vector<qrt95::SlbListRec> slabs;      // "SLBlist": the mats' marks
};
// The lists of the job; a wall, slab, footing or strip-footing list that could not be read whole
// is a failure naming the file (the first such list).
KisoLists KisoLists_Read(std::optional<CalcFailure>* failure = nullptr, int16_t floor = 1);

// The floor's plan records: its columns (wall columns keyed by their position), the floor
// below's columns, beams, walls, footings, strips, slabs and mats. A missing file gives none; a
// footing or strip plan not read whole is told in planDamage, which stops the floor.
KisoFloor KisoFloor_Read(int16_t floor);

// The wall columns and the other columns of a floor.
struct KisoColumnCounts {
    int wallColumns = 0;
    int others = 0;
};
KisoColumnCounts KisoFloor_ColumnCounts(const qrt95::ClmFloorData& columns);

// The formwork-deduction question: a floor built mainly of wall columns while the deduction at
// member joints follows the estimating standard (KataSasihiki below 2).
bool KisoFormwork_QuestionDue(const KisoColumnCounts& counts, const qrt95::JobSettings& settings);
QString KisoFormwork_QuestionTitle();
QString KisoFormwork_QuestionText();
// The floors of the run that ask it, in order.
std::vector<int16_t> KisoFormwork_QuestionFloors(const qrt95::JobSettings& settings);
// A Yes: formwork deducted at every member joint, and the job settings file rewritten (vb::Error
// when it cannot be written; the old file stays).
void KisoFormwork_DeductAll(qrt95::JobSettings& settings);

// The floor's output: the sheets, drawing-number files and plan numbers of every element kind,
// or the failure naming the element or list mark that cannot be calculated.
// The mat-slab and column-base steps show their heading and prompt through `progress` when given.
CalcFloorResult KisoFloor_Calc(const KisoFloor& floor, const KisoLists& lists, const qrt95::JobSettings& settings,
                               qrt95::CalcMarks& marks = qrt95::noCalcMarks(),
                               const CalcProgress* progress = nullptr);

// The ground beams of a floor: a beam whose name holds "F" or "f", unless it holds both and
// each first stands at the third character or later (FG1, 2F1, G1F are; G1, G1Ff are not).
bool GroundBeam_IsSelected(const QString& name);

// The calculation for the open job with the loaded settings, drawing on `marks` when given.
Calculation KisoCalculation(qrt95::CalcMarks* marks = nullptr);

} // namespace calc
