#include "calc/colcalc/column_run.h"

#include "platform/core/vb_error.h"
#include "shared/model/jobfiles/job_files.h"
#include "shared/model/jobfiles/job_title.h"
#include "shared/model/state/job_context.h"
#include "shared/model/state/plan_view_state.h"

using namespace qrt95;

namespace calc {

namespace {
constexpr int16_t kColumnsDone = 19;   // progress after the column calculation
constexpr float kDefaultScale = 150;
} // namespace

void ColumnCalc_PrepareView()
{
    PlanViewState& v = planView();
    if (v.ZuScale == 0)
        v.ZuScale = kDefaultScale;
    v.PanX = 0;
    v.PanY = 0;
    if (v.ViewRitu == 0) {
        v.ViewRitu = 1;
        v.ViewWidth = 317 * v.ZuScale;
        v.ViewHeight = -(210 + 6.8655f + 7) * v.ZuScale;
        v.ViewLeft = -32 * v.ZuScale + v.PanX;
        v.ViewTop = (195 + 7.5f + 7) * v.ZuScale + v.PanY;
    }
}

ColumnRunResult ColumnCalc_Run(const ColumnRunHooks& hooks, const ColumnRowBuilders& builders)
{
    ColumnRunResult result;
    JobSettings& settings = jobSettings();
    const int16_t n = settings.KaiSu;
    ColumnCalcInput in;
    for (int16_t f = 1; f <= n + 1; ++f) {
        jobContext().FloorNo = FloorSuffix(f);
        if (hooks.floorStart)
            hooks.floorStart(f);
        ColumnCalc_PrepareView();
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
        job.SinkouStep = kColumnsDone;
        try {
            Tytle_Write(job.KojiMei, job.SekiDay, job.SinkouStep, planView().ZuScale);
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
