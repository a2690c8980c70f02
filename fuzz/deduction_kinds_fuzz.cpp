// The deduction files other than "COLM_M_BEM" ("BEAM_M_SLB", "BEAM_M_WAL", "COLM_M_WAL" and the
// ground stairs' "STEP_DM"): the rows read back the same after writing, a row read as a
// deduction line too; a refused write leaves the file. The first byte picks the file.
#include "fuzz_job.h"
#include "fuzz_sheet.h"

#include "shared/model/sheets/deduction_files.h"

#include <QStringList>
#include <array>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace qrt95;
    static constexpr std::array files{DeductionFile::BeamMSlb, DeductionFile::BeamMWal, DeductionFile::ColmMWal,
                                      DeductionFile::StepDm};
    if (size == 0)
        return 0;
    const DeductionFile file = files[data[0] % files.size()];
    DeductionFileRec rec{file, 1, {}};
    auto read = [&] {
        rec = DeductionFile_Read(file, 1);
        QStringList lines;
        for (const SheetRow& r : rec.rows) {
            lines << fuzzjob::rowText(r);
            (void)DeductionLine_OfRow(r);
        }
        return lines;
    };
    return fuzzjob::jobFileInPlace(DeductionFile_Name(file, 1), data + 1, size - 1, read,
                                   [&](const QStringList&) { return DeductionFile_Write(rec); });
}
