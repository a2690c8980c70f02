#pragma once
// The column calculation of a whole job: every floor from the first to the top, then the
// progress of a sequential run. The window hands in what it shows per floor.
#include "calc/colcalc/column_calc.h"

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

// Calculates floors 1 .. KaiSu + 1 of the open job with the loaded settings. A floor that
// cannot be calculated stops the run before its files are written; the floors before it
// stay written. A completed sequential run (EntryWork 0) raises the progress to 19 and
// rewrites the title file with the drawing scale. The geometry's tolerances are those of the
// job's drawing scale (150 when 0) at zoom 1, whatever view a plan window was left in.
ColumnRunResult ColumnCalc_Run(const ColumnRunHooks& hooks = {},
                               const ColumnRowBuilders& builders = columnRowBuilders(), float drawingScale = 0);

} // namespace calc
