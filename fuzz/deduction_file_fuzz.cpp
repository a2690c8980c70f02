// A deduction file ("COLM_M_BEM"NN) read and written twice gives the same bytes, and its rows
// read back as deduction lines.
#include "fuzz_job.h"

#include "shared/model/sheets/deduction_files.h"

namespace {

// Number `from` read and written as number `to`.
void copyFile(int from, int to)
{
    qrt95::DeductionFileRec rec = qrt95::DeductionFile_Read(qrt95::DeductionFile::ColmMBem, from);
    for (const qrt95::SheetRow& r : rec.rows)
        (void)qrt95::DeductionLine_OfRow(r);
    rec.nn = int16_t(to);
    qrt95::DeductionFile_Write(rec);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzjob::putJobFile(QStringLiteral("COLM_M_BEM01.d8e"), data, size);
    copyFile(1, 2);
    copyFile(2, 3);
    fuzzjob::checkSameWrite(fuzzjob::jobFileBytes(QStringLiteral("COLM_M_BEM02.d8e")),
                            fuzzjob::jobFileBytes(QStringLiteral("COLM_M_BEM03.d8e")), "COLM_M_BEM");
    return 0;
}
