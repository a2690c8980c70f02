/*
 * Turns one floor's beam result into the records to be written. The column-end rows go out twice,
 * as a deduction record and inside the column working copy. A failure of that last step is
 * returned beside the output gathered so far.
 */
#include "calc/beamcalc/beam_output.h"

#include "shared/model/jobfiles/job_files.h"
#include "shared/model/sheets/sheet_kinds.h"


using namespace qrt95;

namespace calc {

BeamFloorOutput BeamFloor_Output(int16_t floor, const BeamFloorResult& r)
{
    BeamFloorOutput o;
    CalcFloorOutput& out = o.output;
    const int16_t nn = BeamCalc_KaiNo(floor);
    CalcOutput_AddTypes(out, BEAM, nn, r.groups, ZuNbFile::Beam, nn);
    if (r.groups.typeCount() > 0 && !r.beamEnds.isEmpty())
        out.sheets.last().rows += DeductionLines_Rows(r.beamEnds);

    // the column-end rows go to the deduction file and into the column working copy
    const QVector<SheetRow> columnEnds = DeductionLines_Rows(r.columnEnds);
    DeductionFileRec ded;
    ded.file = DeductionFile::ColmMBem;
    ded.nn = nn;
    ded.rows = columnEnds;
    out.deductions.append(ded);

    // Floor index 1 takes kind KCLM, a higher one COLM: index 3 gives COLM with nn 2.
    const int16_t kind = floor == 1 ? KCLM : COLM;
    o.failure = CalcOutput_AddWorkingCopy(out, kind, nn, columnEnds, BeamCalc_Title(), QStringLiteral("柱"));
    return o;
}

} // namespace calc
