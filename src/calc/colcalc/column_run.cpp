#include "calc/colcalc/column_run.h"

#include "platform/core/vb_error.h"
#include "shared/model/jobfiles/job_files.h"
#include "shared/model/jobfiles/job_title.h"
#include "shared/model/state/job_context.h"
#include "shared/model/state/work_step.h"
#include "shared/model/geom/geom_tolerance.h"

using namespace qrt95;

namespace calc {

ColumnRunResult ColumnCalc_Run(const ColumnRunHooks& hooks, const ColumnRowBuilders& builders, float drawingScale)
{
    const PlanTolerance tolerance = PlanTolerance::calculation(drawingScale);
    const PlanToleranceScope scope(tolerance);
    ColumnRunResult result;
    JobSettings& settings = jobSettings();
    const int16_t n = settings.KaiSu;
    ColumnCalcInput in;
    for (int16_t f = 1; f <= n + 1; ++f) {
        jobContext().FloorNo = FloorSuffix(f);
        if (hooks.floorStart)
            hooks.floorStart(f);
        ColumnCalcInput_Read(in, f, n, settings.ClmHoopRitu, hooks.processEvents);
        if (hooks.floorLoaded)
            hooks.floorLoaded(f);
        const ColumnFloorResult floor = ColumnFloor_Calc(in, settings, hooks.canvas, builders);
        if (!floor.written) {
            result.errorTitle = floor.errorTitle;
            result.errorText = floor.errorText;
            return result;
        }
        result.droppedRows += floor.droppedRows;
        ++result.floors;
    }
    JobContext& job = jobContext();
    if (job.EntryWork == 0) {
        job.SinkouStep = stepProgress(WorkStep::ColumnCalc);
        try {
            Tytle_Write(job.KojiMei, job.SekiDay, job.SinkouStep, tolerance.scale);
        } catch (const vb::Error&) {
            result.errorTitle = QStringLiteral("柱計算");
            result.errorText = QStringLiteral("tytle.d8e を書き込めませんでした。");
            return result;
        }
    }
    result.completed = true;
    return result;
}

} // namespace calc
