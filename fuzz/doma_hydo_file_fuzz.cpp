// "Doma_Hydo.d8e", the stripping outlines: read back the same after writing.
#include "fuzz_job.h"

#include "shared/model/jobfiles/earth_files.h"
#include "shared/model/jobfiles/job_files.h"

// Reads the input as outlines and, if it decodes as Windows-31J, writes them over it and compares
// a second reading.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace qrt95;
    const QString name = DomaHydoFileName();
    // With no kept argument, the outlines must equal the first reading unadjusted.
    return fuzzjob::jobFileInPlace(
        name, data, size, [&] { return DomaHydoFile_ReadPath(JobFilePath(name)).outlines; },
        [&](const std::vector<DomaHydoRec>& o) { return DomaHydoFile_WritePath(JobFilePath(name), o, MayRewrite::Yes); });
}
