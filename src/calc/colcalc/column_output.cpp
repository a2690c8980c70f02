#include "calc/colcalc/column_output.h"

#include "platform/core/seqfile.h"
#include "platform/core/vb_error.h"
#include "shared/model/jobfiles/job_files.h"
#include "shared/model/sheets/sheet_file.h"
#include "shared/model/sheets/sheet_kinds.h"

using namespace qrt95;

namespace calc {

namespace {
const QString kWriteTitle = QStringLiteral("柱計算");
QString writeFailure(const QString& file) { return file + QStringLiteral(" を書き込めませんでした。"); }
} // namespace

QString ClmZuNb_Path(int floor)
{
    return JobFilePath(ClmZuNbFileName(floor));
}

void ClmZuNb_Write(int floor, const CalcRowGroups& groups)
{
    vb::OutputFile out(ClmZuNb_Path(floor));
    out.write({int16_t(groups.typeCount())});
    for (const CalcRowType& type : groups.types) {
        out.write({int16_t(type.places.size())});
        for (const CalcPlace& p : type.places)
            out.write({p.elementNo, float(p.x), float(p.y)});
    }
    out.close();
}

ColumnFloorResult ColumnFloor_Write(int floor, const CalcRowGroups& groups, const PlanLabelSink& label)
{
    ColumnFloorResult r;
    r.types = groups.typeCount();
    int dropped = 0;
    const QVector<SheetRow> rows = CalcSheet_Rows(floor, groups, &dropped);
    if (label) {
        for (int t = 0; t < groups.typeCount(); ++t) {
            const QString text = QStringLiteral("【%1】").arg(t + 1);
            for (const CalcPlace& p : groups.types[t].places)
                label(p.x, p.y, text);
        }
    }
    const QString text = SheetFile_Text(rows);
    for (bool working : {false, true}) {
        const QString name = SheetFile_Name(COLM, floor, working);
        QString error;
        if (!SheetFile_WriteText(JobFilePath(name), text, &error)) {
            r.errorTitle = kWriteTitle;
            r.errorText = writeFailure(name);
            return r;
        }
    }
    try {
        ClmZuNb_Write(floor, groups);
    } catch (const vb::Error&) {
        r.errorTitle = kWriteTitle;
        r.errorText = writeFailure(ClmZuNbFileName(floor));
        return r;
    }
    r.written = true;
    r.droppedRows = dropped;
    return r;
}

} // namespace calc
