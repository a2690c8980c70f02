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

    DeductionFileRec ded;
    ded.file = DeductionFile::ColmMBem;
    ded.nn = nn;
    ded.rows = DeductionLines_Rows(r.columnEnds);
    out.deductions.append(ded);

    const int16_t kind = floor == 1 ? KCLM : COLM;
    const QString autoSheet = JobFilePath(SheetFile_Name(kind, nn, false));
    if (!JobFileExists(SheetFile_Name(kind, nn, false)))
        return o;
    int16_t damaged = 0;
    const QVector<SheetRow> rows = SheetFile_ReadPath(autoSheet, kind, &damaged);
    if (damaged > 0) {
        o.failure = CalcFailure{BeamCalc_Title(),
                                SheetFile_Name(kind, nn, false) + QStringLiteral("の") + QString::number(damaged) +
                                    QStringLiteral("行目を読めないため、柱の作業用計算書を作り直せません。"),
                                SheetFile_Name(kind, nn, false), QString()};
        return o;
    }
    CalcSheetOut copy;
    copy.kind = kind;
    copy.kaiNo = nn;
    copy.automatic = false;
    copy.working = true;
    copy.rows = rows + DeductionLines_Rows(r.columnEnds);
    out.sheets.append(copy);
    return o;
}

} // namespace calc
