#include "calc/colcalc/column_output.h"

#include "platform/core/seqfile.h"
#include "platform/core/vb_error.h"
#include "shared/model/jobfiles/job_files.h"
#include "shared/model/jobfiles/zunb_file.h"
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

bool ClmZuNb_Write(int floor, const CalcRowGroups& groups)
{
    std::vector<ZuNbType> types;
    for (const CalcRowType& type : groups.types) {
        ZuNbType& t = types.emplace_back();
        for (const CalcPlace& p : type.places)
            t.push_back({p.elementNo, float(p.x), float(p.y)});
    }
    return ZuNbFile_WritePath(ClmZuNb_Path(floor), types);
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
    if (!ClmZuNb_Write(floor, groups)) {
        r.errorTitle = kWriteTitle;
        r.errorText = writeFailure(ClmZuNbFileName(floor));
        return r;
    }
    r.written = true;
    r.droppedRows = dropped;
    return r;
}

} // namespace calc
