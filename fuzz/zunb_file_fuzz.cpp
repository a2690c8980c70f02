// "ClmZuNb"NN, the drawing-number file: the types and their places read back the same after
// writing; a refused write leaves the file.
#include "fuzz_job.h"

#include "shared/model/jobfiles/job_files.h"
#include "shared/model/jobfiles/zunb_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace qrt95;
    const QString name = ClmZuNbFileName(1);
    return fuzzjob::jobFileInPlace(name, data, size, [&] { return ZuNbFile_ReadPath(JobFilePath(name)); },
                                   [&](const std::vector<ZuNbType>& t) { return ZuNbFile_WritePath(JobFilePath(name), t); });
}
