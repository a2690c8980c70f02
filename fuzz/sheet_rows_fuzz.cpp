// A calculation sheet ("COLM_CTG_LST"NN) read and written twice gives the same bytes.
#include "fuzz_job.h"

#include "shared/model/sheets/sheet_file.h"
#include "shared/model/sheets/sheet_file.h"

namespace {

constexpr int16_t kColumnSheet = 6;

// Floor `from` read and written as floor `to`.
void copyFloor(int16_t from, int16_t to)
{
    vb::Array1<qrt95::SheetRow> rows;
    rows.ReDim(qrt95::kSheetMaxRows);
    int16_t count = 0;
    qrt95::SheetCategory_Read(kColumnSheet, from, count, rows);
    qrt95::SheetCategory_Write(kColumnSheet, to, count, rows, true);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzjob::putJobFile(QStringLiteral("COLM_CTG_LST01.d8e"), data, size);
    copyFloor(1, 2);
    copyFloor(2, 3);
    fuzzjob::checkSameWrite(fuzzjob::jobFileBytes(QStringLiteral("COLM_CTG_LST02.d8e")),
                            fuzzjob::jobFileBytes(QStringLiteral("COLM_CTG_LST03.d8e")), "COLM_CTG_LST");
    return 0;
}
