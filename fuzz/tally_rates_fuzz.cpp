// "TKNritu.d8e": the premium rates read back the same after writing (an empty value as the job
// rate); a refused write leaves the file.
#include "fuzz_job.h"

#include "shared/model/jobfiles/job_files.h"
#include "shared/model/tally/tally_job_files.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace qrt95;
    return fuzzjob::jobFileInPlace(TknRituFileName(), data, size, [] { return TallyRatesFile_Read(4.0f).rates; },
                                   [](const GrpDiaF& rates) { return TallyRatesFile_Write(rates).isEmpty(); });
}
