/*
 * Turns a floor's table of column types into its drawing-number file, written straight to the job
 * folder, or into an output object that is handed back to the caller unwritten.
 */
#include "calc/colcalc/column_output.h"

#include "shared/model/jobfiles/job_files.h"
#include "shared/model/sheets/sheet_kinds.h"

using namespace qrt95;

namespace calc {

QString ClmZuNb_Path(int floor)
{
    return JobFilePath(ClmZuNbFileName(floor));
}

bool ClmZuNb_Write(int floor, const CalcRowGroups& groups)
{
    return ZuNbFile_WritePath(ClmZuNb_Path(floor), CalcOutput_DrawingNumbers(groups));
}

CalcFloorOutput ColumnFloor_Output(int floor, const CalcRowGroups& groups)
{
    CalcFloorOutput out;
    CalcOutput_AddTypes(out, COLM, int16_t(floor), groups, ZuNbFile::Clm, int16_t(floor));
    return out;
}

} // namespace calc
