#pragma once
// Where the ends of a beam meet: how far bars anchored at an end run on into a column that
// stops at the beam, whether a wall of the storey below lies just beyond an end, and how long
// the beam's line is inside the column at an end.
#include "shared/model/geom/linearc.h"
#include "shared/model/geom/plan_point.h"
#include "shared/model/jobfiles/column_files.h"
#include "shared/model/jobfiles/wall_file.h"
#include "shared/model/rebar/beam_plan.h"

#include <QString>
#include <vector>

namespace calc {

struct TopColumnLengths {
    float start = 0, end = 0;   // metres
};

// The number of the column a support code names ("C1Eg*12" gives 12), 0 for none.
int BeamSupport_Column(const QString& supportCode);

// For the ends coded "A": the far-face distance (m, 0.01) of the column the end's support code
// names, when no composite column of the floor stands within 250 mm of it (a column going on
// above needs no extension).
TopColumnLengths BeamEnd_TopColumn_Len(const qrt95::LineArc& core, const QString& supp1, const QString& supp2,
                                       const QString& code1, const QString& code2,
                                       const std::vector<qrt95::FloorColumn>& columns,
                                       const std::vector<qrt95::ColumnRec>& togo);

// The first wall of the storey below whose outline holds the point; a wall of given reduced
// height (its name "H" and a positive number, WallName_Height) is passed over. 0 when none.
int WallBelow_AtPoint_Find(qrt95::PlanPoint p, const std::vector<qrt95::WallRec>& walls, int wallFloor = 0);
// Whether a wall of the storey below lies 50 mm beyond the start / the end of the beam.
// `wallFloor`, when given, is the walls' floor: each wall whose lines a search reads names the
// values its file's reader could not read (ZeroedReadings_PlanTaken).
bool WallBelow_AtStart_Chk(const qrt95::LineArc& core, const std::vector<qrt95::WallRec>& walls, int wallFloor = 0);
bool WallBelow_AtEnd_Chk(const qrt95::LineArc& core, const std::vector<qrt95::WallRec>& walls, int wallFloor = 0);

// The first column one of whose edges passes through the point, 0 when none.
int Elem_AtPoint_Find(qrt95::PlanPoint p, const qrt95::ColumnPlan& columns);
// The beam's line, lengthened 3000 mm at both ends, between its first two crossings with the
// column's edges (m, 0.01); 0 with fewer than two.
float Line_CrossSpan_Len(const qrt95::LineArc& core, int column, const qrt95::ColumnPlan& columns);

} // namespace calc
