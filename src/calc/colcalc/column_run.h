#pragma once
// The column calculation of a whole job as a calculation of the family: every floor from the
// first to the top, then the progress of a sequential run. The window hands in what it shows
// per floor.
#include "calc/colcalc/column_calc.h"
#include "calc/family/calc_run.h"

#include <functional>

namespace calc {

struct ColumnRunHooks {
    std::function<void(int16_t floor)> floorStart;   // before the floor is read (heading)
    std::function<void()> processEvents;             // once per floor, after the beam lists
    std::function<void(int16_t floor)> floorLoaded;  // after the read (frame and grid drawn)
    ColumnCalcCanvas canvas;
};

struct ColumnRunResult {
    bool completed = false;   // every floor written
    int16_t floors = 0;       // floors written
    int droppedRows = 0;      // rows beyond what a sheet holds, all floors
    QString errorTitle;       // why the run stopped
    QString errorText;
};

// The column calculation of the open job with the loaded settings: floors 1 .. KaiSu + 1, each
// read through the column calculation's input (the floor before it taken over), its columns
// calculated into the table of types and given as "COLM_CT", "COLM_CTG_LST" and "ClmZuNb". A
// column name without a list mark stops the run (the failure names the column). The marks are
// drawn on `marks` when given.
Calculation ColumnCalculation(qrt95::CalcMarks* marks = nullptr, const ColumnRowBuilders& builders = columnRowBuilders());

// Runs ColumnCalculation through the family's run (calc_run.h): a floor that cannot be
// calculated stops the run before its files are written; the floors before it stay written. A
// completed sequential run (EntryWork 0) raises the progress to 19 and rewrites the title file
// with the drawing scale. The geometry's tolerances are those of the job's drawing scale (150
// when 0) at zoom 1, whatever view a plan window was left in.
ColumnRunResult ColumnCalc_Run(const ColumnRunHooks& hooks = {},
                               const ColumnRowBuilders& builders = columnRowBuilders(), float drawingScale = 0);

} // namespace calc
