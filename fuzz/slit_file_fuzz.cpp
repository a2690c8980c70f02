// "Slit"NN: the slits read back the same after writing; a value kept as 0 for its reader could
// not read it leaves the file not read whole.
#include "fuzz_job.h"

#include "shared/model/jobfiles/slit_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    return fuzzjob::readBack(
        "Slit01.d8e", data, size,
        [](const QString& p) {
            qrt95::ReadReport report;
            std::vector<qrt95::SlitRec> slits = qrt95::SlitFile_ReadPath(p, &report);
            fuzzjob::unreadTold("Slit01.d8e", slits, report);
            return slits;
        },
        fuzzjob::afresh(qrt95::SlitFile_WritePath));
}
