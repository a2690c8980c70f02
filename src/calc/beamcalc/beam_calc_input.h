#pragma once
// What the beam calculation of one floor reads: the floor's beams (their end supports found
// again against the columns), its beam list, the slab list, the slabs, areas and columns of
// the floor and the walls of the storey below.
#include "calc/beamcalc/beam_plan_key.h"
#include "shared/model/elements/joint_codes.h"
#include "shared/model/jobfiles/beam_file.h"
#include "shared/model/jobfiles/beam_list_file.h"
#include "shared/model/jobfiles/column_files.h"
#include "shared/model/jobfiles/job_readers_plan.h"
#include "shared/model/jobfiles/slab_file.h"
#include "shared/model/jobfiles/slab_list_file.h"
#include "shared/model/jobfiles/wall_file.h"
#include "shared/model/rebar/beam_plan.h"

#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

namespace calc {

struct BeamCalcInput {
    int16_t floor = 0;                           // Kai, 1 .. KaiSu + 1
    std::vector<qrt95::BeamRec> beams;           // the beam file's, supports recomputed
    std::vector<qrt95::BeamMarkRecord> marks;    // the floor's beam list
    std::vector<qrt95::SlbListRec> slabMarks;    // the slab list
    std::vector<qrt95::SlabRec> slabs;
    qrt95::SlabArrays slabOutlines;
    int16_t slabCount = 0;                       // slabs in the outlines
    int16_t areaCount = 0;
    qrt95::AllAreaArrays areas;
    std::vector<qrt95::FloorColumn> columns;     // the floor's and the floor below's
    qrt95::ColumnPlan columnPlan;                // the same as outlines
    // the floor's composite columns (none where null), shared with the run's one read of its file
    std::shared_ptr<const std::vector<qrt95::ColumnRec>> togoColumns;
    std::vector<qrt95::WallRec> wallsBelow;      // walls of floor - 1 (none on floor 1)

    // The composite columns, none where togoColumns is null.
    const std::vector<qrt95::ColumnRec>& togo() const;
};

// A foundation beam ("F" or "f" anywhere in its name): the foundation calculation's, left out here.
bool Beam_IsFoundation(const QString& name);
// A void-slab step beam the calculation takes: a name beginning with "V", not a foundation beam.
bool Beam_IsVoidStep(const QString& name);

// The columns as the beam routines index them (column n of the support codes is columns[n - 1]).
qrt95::ColumnPlan BeamCalc_ColumnPlan(const std::vector<qrt95::FloorColumn>& columns);

// What a run's reading keeps from floor to floor: the end supports found on the floor before,
// with its plan.
struct BeamInputKept {
    BeamPlanKey plan;
    std::vector<qrt95::JointCodes> supports;
};

// Whether a support text asks for mechanical anchorage: it holds "ANC".
bool BeamSupport_HasAnc(const QString& support);

// The end support texts of every beam found against the columns and the other beams; an
// "ANC" of the old text is kept at the end of the new one. With `kept`, a plan equal to the one
// it holds takes the supports it holds, and it is left holding this one's.
void BeamSupports_Recompute(std::vector<qrt95::BeamRec>& beams, const std::vector<qrt95::FloorColumn>& columns,
                            BeamInputKept* kept = nullptr);

// Fills the derived tables (column plan, slab outlines) from the records.
void BeamCalcInput_Prepare(BeamCalcInput& in);

// The files of floor f as the readers give them (supports as the beam file holds them, no
// derived tables). A beam list or slab list that cannot be read whole gives its message in
// `damaged` and the file's name in `damagedFile`.
BeamCalcInput BeamCalcInput_Load(int16_t f, QString& damaged, QString& damagedFile);

// Floor f read and made ready: BeamCalcInput_Load, the supports recomputed (with `kept` where
// given), the tables filled.
BeamCalcInput BeamCalcInput_Read(int16_t f, QString& damaged, QString& damagedFile, BeamInputKept* kept = nullptr);

} // namespace calc
