/*
 * Builds the output of one floor index from its wall types: the type output and drawing numbers
 * first, then the joint deductions, then the beam and column working copies rebuilt with those
 * deductions. WallFloor_Output drives the order, grouping both joint lists before
 * SheetDeduct_Merge reads a sheet file. A failure at either stage empties the output, so the
 * caller gets a full floor or a reason, not a half-built floor.
 */
#include "calc/wallcalc/wall_sheets.h"

#include "calc/wallcalc/wall_beam_deduct.h"

#include "shared/model/jobfiles/job_files.h"
#include "shared/model/sheets/sheet_file.h"
#include "shared/model/sheets/sheet_kinds.h"

using namespace qrt95;

namespace calc {

namespace {

// The rows of a file of sheet rows, or the failure naming it when a row cannot be read.
std::optional<CalcFailure> readRows(const QString& fileName, int kind, QVector<SheetRow>& rows)
{
    // The reader reports through damaged, which the message prints as a row number; 0 means the
    // file was read whole.
    int16_t damaged = 0;
    rows = SheetFile_ReadPath(JobFilePath(fileName), kind, &damaged);
    if (damaged == 0)
        return std::nullopt;
    return CalcFailure{WallCalc_Title(),
                       fileName + QStringLiteral("の") + QString::number(damaged) +
                           QStringLiteral("行目を読めないため、作業用計算書を作り直せません。"),
                       fileName, QString()};
}

CalcFailure fullFailure(int16_t floor, const QString& what)
{
    return CalcFailure{WallCalc_Title(),
                       QStringLiteral("%1階の%2が多すぎるため、計算できません。").arg(KaiName_At(floor), what),
                       QString(), QString()};
}

} // namespace

bool JointRows_Group(const std::vector<WallJointRow>& rows, QVector<DeductionLine>& lines)
{
    // Emptied first, so counts of an earlier call do not carry over. Two rows alike in name and
    // formula plus a different one give two lines, counted 2 and 1.
    lines.clear();
    for (const WallJointRow& r : rows)
        if (!DeductionLines_Add(lines, r.name, r.formula.text(), kWallJointGroups))
            return false;
    return true;
}

SheetMergeResult SheetDeduct_Merge(const SheetMerge& merge, const QVector<DeductionLine>& lines)
{
    SheetMergeResult r;
    r.sheet.kind = merge.kind;
    r.sheet.kaiNo = merge.kaiNo;
    r.sheet.automatic = false;
    r.sheet.working = true;
    QVector<SheetRow> rows;
    if ((r.failure = readRows(SheetFile_Name(merge.kind, merge.kaiNo, false), merge.kind, rows)))
        return r;
    r.sheet.rows = rows;
    r.held = rows.size();
    // The automatic rows are already copied and counted in held, so rows can be overwritten by the
    // earlier deductions.
    if (merge.earlier) {
        const QString name = DeductionFile_Name(*merge.earlier, merge.kaiNo);
        if ((r.failure = readRows(name, merge.kind, rows)))
            return r;
        r.sheet.rows += rows;
    }
    r.sheet.rows += DeductionLines_Rows(lines);
    // The joined parts are numbered as one run: 10 automatic, 3 earlier and 2 wall rows become 1
    // to 15, while held stays 10.
    for (int i = 0; i < r.sheet.rows.size(); ++i)
        r.sheet.rows[i].RowNo = int16_t(i + 1);
    return r;
}

CalcFloorResult WallFloor_Output(int16_t floor, int16_t kaiSu, const WallTypes& types)
{
    CalcFloorResult r;
    CalcFloorOutput& out = r.output;
    // WallSheets_Write
    CalcOutput_AddTypes(out, WALL, floor, types.groups, ZuNbFile::Wall, floor);
    LeftOut_Add(out.leftOut, types.leftOut);
    // the drawing numbers list the types of the walls and deductions, not those of the openings after them
    out.drawingNumbers.back() = WallDrawingNumbers(floor, types.groups, types.drawingTypes);

    QVector<DeductionLine> beamLines, columnLines;
    if (!JointRows_Group(types.beamJointRows, beamLines) || !JointRows_Group(types.columnJointRows, columnLines)) {
        r.output = {};
        r.failure = fullFailure(floor, QStringLiteral("壁取継部差引"));
        return r;
    }
    // JointDeduct_Write of the beam and the column list
    out.deductions.append({DeductionFile::BeamMWal, int16_t(floor + 1), DeductionLines_Rows(beamLines)});
    out.deductions.append({DeductionFile::ColmMWal, floor, DeductionLines_Rows(columnLines)});

    // The column sheet takes earlier deductions only up to kaiSu: with kaiSu 3, floor 3 merges
    // them and floor 4 does not.
    const SheetMerge merges[] = {
        {BEAM, floor, DeductionFile::BeamMSlb},
        {COLM, floor, floor <= kaiSu ? std::optional(DeductionFile::ColmMBem) : std::nullopt},
    };
    // Same order as merges, since one index k picks from both.
    const QVector<DeductionLine>* lines[] = {&beamLines, &columnLines};
    for (int k = 0; k < 2; ++k) {
        SheetMergeResult m = SheetDeduct_Merge(merges[k], *lines[k]);
        if (m.failure) {
            r.output = {};
            r.failure = std::move(m.failure);
            return r;
        }
        CalcOutput_DeductFromWhatIsHeld(out, m.sheet, m.held);
        out.sheets.append(m.sheet);
    }
    return r;
}

} // namespace calc
