// The automatic sheets of the calculations (kind key & "_CT" & NN), as a calculation reads one to
// rebuild its working copy: the rows read (a damaged row ends the reading) read back the same
// after writing; a refused write leaves the file. The first byte picks the kind.
#include "fuzz_job.h"
#include "fuzz_sheet.h"

#include "shared/model/sheets/sheet_file.h"
#include "shared/model/sheets/sheet_kinds.h"

#include <QStringList>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace qrt95;
    if (size == 0)
        return 0;
    const int kind = data[0] % kSheetKinds;
    const QString name = SheetFile_Name(kind, 1, false);
    QVector<SheetRow> rows;
    auto read = [&] {
        rows = SheetFile_ReadPath(JobFilePath(name), kind);
        QStringList lines;
        for (const SheetRow& r : rows)
            lines << fuzzjob::rowText(r);
        return lines;
    };
    return fuzzjob::jobFileInPlace(name, data + 1, size - 1, read,
                                   [&](const QStringList&) { return SheetFile_Write(JobFilePath(name), rows); });
}
