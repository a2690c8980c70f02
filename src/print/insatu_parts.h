#pragma once
// What the plan printers share (insatu_parts.cpp).
#include "print/insatu_plans.h"
#include "shared/model/jobfiles/area_files.h"
#include "shared/model/jobfiles/column_files.h"
#include "shared/model/jobfiles/job_readers_plan.h"
#include "shared/model/jobfiles/slab_file.h"

namespace insatu {

// "№" & the group's position in its file.
QString Number_Text(const QString& prefix, size_t group);

using qrt95::ColumnMarks;
using qrt95::Columns_Print;
using qrt95::PlanColumn;
std::vector<PlanColumn> Columns_Of(const std::vector<qrt95::FloorColumn>& merged);
std::vector<PlanColumn> Columns_Of(const std::vector<qrt95::ColumnRec>& columns);


std::vector<qrt95::LineArc> Slab_Edges(const qrt95::SlabRec& s);
void Slab_Hatch_Print(const std::vector<qrt95::LineArc>& edges, int32_t colour);
void VoidSlab_Print(PlanSheet& sheet, const qrt95::SlabRec& s);
// Slab and ground-slab numbers at the label point of the slab each place names.
void SlabNumbers_Print(PlanSheet& sheet, const std::vector<qrt95::ZuNbType>& groups,
                       const std::vector<qrt95::SlabRec>& slabs, const QString& prefix, double fx, bool skipSD,
                       const QString& file);

// The attributed areas of a floor as records and as the arrays the region printers take.
struct PlanAreas {
    explicit PlanAreas(int floor);
    std::vector<qrt95::AreaRec> recs;
    qrt95::AllAreaArrays arrays;
    int16_t count = 0;
};
// Level areas hatched and named, sloped slabs, stairs and arches in the line style; the canvas
// shows all areas when previewAreas.
void Areas_Print(PlanSheet& sheet, const PlanAreas& areas, int16_t style, int32_t levelHatch, bool previewAreas);
// Stairs whose name holds "D".
void GroundStairs_Print(PlanSheet& sheet, const PlanAreas& areas);

} // namespace insatu
