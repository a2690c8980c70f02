// "Slit"NN: the slits read back the same after writing.
#include "fuzz_job.h"

#include "shared/model/jobfiles/slit_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    return fuzzjob::readBack("Slit01.d8e", data, size, [](const QString& p) { return qrt95::SlitFile_ReadPath(p); },
                             fuzzjob::afresh(qrt95::SlitFile_WritePath));
}
