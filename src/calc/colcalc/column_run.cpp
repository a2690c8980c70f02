#include "calc/colcalc/column_run.h"

#include "calc/colcalc/colcalc_bars_column.h"
#include "calc/colcalc/column_marks.h"
#include "calc/colcalc/column_output.h"
#include "shared/model/jobfiles/job_settings.h"

#include <memory>

using namespace qrt95;

namespace calc {

Calculation ColumnCalculation(CalcMarks* marks, const ColumnRowBuilders& builders)
{
    JobSettings& settings = jobSettings();
    const int16_t n = settings.KaiSu;
    Calculation c = Calculation_EveryFloor(WorkStep::ColumnCalc, ColumnCalc_Title());
    // the floor before is taken over by the next floor's read
    auto in = std::make_shared<ColumnCalcInput>();
    auto memo = std::make_shared<ColumnRunMemo>();
    c.floor = [in, memo, n, marks, builders](int16_t f, const CalcProgress& progress) {
        JobSettings& s = jobSettings();
        ColumnCalcInput_Read(*in, f, n, s.ClmHoopRitu, progress.processEvents);
        if (progress.floorLoaded)
            progress.floorLoaded(f);
        CalcFloorResult r;
        // A column list not read whole would give the floor's columns bars it does not hold.
        if (in->columns.count() > 0)
            for (const ClmListSet* list : {&in->list, &in->listAbove, &in->listBelow})
                if (!list->damage.isEmpty()) {
                    r.failure = CalcFailure{ColumnCalc_Title(), list->damage, list->file, QString()};
                    return r;
                }
        CalcRowGroups groups(kColumnGroups);
        const ColumnFloorResult types = ColumnFloor_Types(*in, s, ColumnCalcCanvas{marks, {}}, builders, groups, memo.get());
        if (!types.written) {
            r.failure = CalcFailure{types.errorTitle, types.errorText, QString(), types.mark};
            r.failure->nameError = types.errorTitle == ColumnNameError_Title();
            return r;
        }
        r.output = ColumnFloor_Output(f, groups);
        return r;
    };
    return c;
}

ColumnRunResult ColumnCalc_Run(const ColumnRunHooks& hooks, const ColumnRowBuilders& builders, float drawingScale)
{
    const CalcProgress progress{hooks.floorStart, hooks.processEvents, hooks.floorLoaded, hooks.canvas.label, {}};
    const CalcRunResult run = CalcRun(ColumnCalculation(hooks.canvas.marks, builders), progress, drawingScale);
    ColumnRunResult r;
    r.completed = run.completed;
    r.floors = run.floors;
    r.droppedRows = run.droppedRows;
    r.errorTitle = run.failure.title;
    r.errorText = run.failure.text;
    return r;
}

} // namespace calc
