/*
 * Fits the beam calculation into the run over all floors. Each floor is read, calculated and
 * turned into output, and a failure at any of these steps gives a result with that failure and no
 * output.
 */
#include "calc/beamcalc/beam_run.h"

#include "calc/beamcalc/beam_main_bars_memo.h"
#include "calc/beamcalc/beam_output.h"
#include "shared/model/jobfiles/job_settings.h"

#include <memory>

using namespace qrt95;

namespace calc {

CalcFloorResult BeamFloor_Result(const BeamCalcInput& in, const JobSettings& s, CalcMarks& marks, BeamRunKept* kept)
{
    CalcFloorResult r;
    const BeamFloorResult beams = BeamFloor_Calc(in, s, marks, kept);
    if (beams.failure) {
        r.failure = beams.failure;
        return r;
    }
    BeamFloorOutput out = BeamFloor_Output(in.floor, beams);
    // The beam sheets are already made here, but are given up with the column sheet.
    if (out.failure) {
        r.failure = out.failure;
        return r;
    }
    r.output = std::move(out.output);
    // Has to follow the move, which would overwrite entries added before it.
    LeftOut_Add(r.output.leftOut, beams.leftOut);
    return r;
}

Calculation BeamCalculation(CalcMarks* marks)
{
    Calculation c = Calculation_EveryFloor(WorkStep::BeamCalc, BeamCalc_Title());
    // the rows a floor keeps for the next floors of the run
    const auto kept = std::make_shared<BeamRunKept>();
    // Shared pointers, because the function stored in the calculation outlives this call. `marks`
    // is held as a plain pointer and must outlive the calculation.
    const auto read = std::make_shared<BeamInputKept>();
    c.floor = [marks, kept, read](int16_t f, const CalcProgress& progress) {
        // the window's pending events run once a floor, before its files are read
        if (progress.processEvents)
            progress.processEvents();
        QString damaged, file;
        const BeamCalcInput in = BeamCalcInput_Read(f, damaged, file, read.get());
        // Reported before the damage test, so a damaged floor counts as loaded too.
        if (progress.floorLoaded)
            progress.floorLoaded(f);
        if (!damaged.isEmpty()) {
            CalcFloorResult r;
            r.failure = CalcFailure{BeamCalc_Title(), damaged, file, QString()};
            return r;
        }
        return BeamFloor_Result(in, jobSettings(), marks ? *marks : noCalcMarks(), kept.get());
    };
    return c;
}

CalcRunResult BeamCalc_Run(const CalcProgress& progress, float drawingScale)
{
    return CalcRun(BeamCalculation(), progress, drawingScale);
}

} // namespace calc
