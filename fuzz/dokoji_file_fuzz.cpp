// "Dokoji.d8e", the earthwork of a job: what was read, damaged or not, reads back the same after
// writing; a refused write leaves the file.
#include "fuzz_job.h"

#include "shared/model/jobfiles/earth_files.h"
#include "shared/model/jobfiles/job_files.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace qrt95;
    const QString name = DokojiFileName();
    return fuzzjob::jobFileInPlace(name, data, size, [&] { return DokojiFile_ReadPath(JobFilePath(name)).rec; },
                                   [&](const DokojiRec& r) { return DokojiFile_WritePath(JobFilePath(name), r, MayRewrite::Yes); });
}
