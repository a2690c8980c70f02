/*
 * Packs the column calculation into a function called once per floor and runs it through the
 * family's run. Each call reads the floor's input, refuses damaged lists, calculates the types
 * into row groups and turns those into output; a failure at either check returns before any output
 * is built. The input and the memo live across floors, so the calls depend on the floors coming in
 * sequence.
 */
#include "calc/colcalc/column_run.h"

#include "calc/colcalc/colcalc_bars_column.h"
#include "calc/colcalc/column_marks.h"
#include "calc/colcalc/column_output.h"
#include "shared/model/jobfiles/job_settings.h"

#include <memory>
#include <optional>
#include <utility>
#include <vector>

using namespace qrt95;

namespace calc {

namespace {

// A column or beam list the floor reads, not read whole, would give the floor's columns bars or
// beam depths the lists do not hold: the floor stops naming the first such file.
std::optional<CalcFailure> ListDamage_Failure(const ColumnCalcInput& in)
{
    // A floor without columns takes nothing from the lists, so damage in them does not stop it.
    if (in.columns.count() == 0)
        return std::nullopt;
    std::vector<std::pair<QString, QString>> lists;   // damage, file
    // The order decides which file is named: with both the list above and a beam list damaged, the
    // column list is reported.
    for (const ClmListSet* l : {&in.list, &in.listAbove, &in.listBelow})
        lists.emplace_back(l->damage, l->file);
    for (const BemListSet* l : {&in.beamListThis, &in.beamListAbove})
        lists.emplace_back(l->damage, l->file);
    for (const auto& [damage, file] : lists)
        if (!damage.isEmpty())
            return CalcFailure{ColumnCalc_Title(), damage, file, QString()};
    return std::nullopt;
}

} // namespace

Calculation ColumnCalculation(CalcMarks* marks, const ColumnRowBuilders& builders)
{
    JobSettings& settings = jobSettings();
    const int16_t n = settings.KaiSu;
    Calculation c = Calculation_EveryFloor(WorkStep::ColumnCalc, ColumnCalc_Title());
    // the floor before is taken over by the next floor's read
    auto in = std::make_shared<ColumnCalcInput>();
    // Shared pointers, because the function object can be copied: every copy then works on the
    // same input and memo, which live as long as the last of them.
    auto memo = std::make_shared<ColumnRunMemo>();
    c.floor = [in, memo, n, marks, builders](int16_t f, const CalcProgress& progress) {
        JobSettings& s = jobSettings();
        ColumnCalcInput_Read(*in, f, n, s.ClmHoopRitu, progress.processEvents);
        if (progress.floorLoaded)
            progress.floorLoaded(f);
        CalcFloorResult r;
        // Checked after the floor has been announced as loaded, so a damaged floor is still shown
        // before the run stops.
        if (std::optional<CalcFailure> damaged = ListDamage_Failure(*in)) {
            r.failure = std::move(damaged);
            return r;
        }
        CalcRowGroups groups(kColumnGroups);
        const ColumnFloorResult types = ColumnFloor_Types(*in, s, ColumnCalcCanvas{marks, {}}, builders, groups, memo.get());
        if (!types.written) {
            r.failure = CalcFailure{types.errorTitle, types.errorText, QString(), types.mark};
            // The title is what tells a missing column name from other errors, so both sides must
            // come from the same function.
            r.failure->nameError = types.errorTitle == ColumnNameError_Title();
            return r;
        }
        r.output = ColumnFloor_Output(f, groups);
        r.output.leftOut = types.leftOut;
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
