// "NegiriZuNb.d8e", the excavation regions' drawing numbers: the numbers read for as many regions
// as the file holds read back the same after writing.
#include "fuzz_job.h"

#include "shared/model/jobfiles/job_files.h"
#include "shared/model/jobfiles/negiri_zunb_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace qrt95;
    const QString name = NegiriZuNbFileName();
    constexpr int kRegions = 40;
    return fuzzjob::jobFileInPlace(name, data, size, [&] { return NegiriZuNbFile_ReadPath(JobFilePath(name), kRegions); },
                                   [&](const std::vector<int16_t>& n) {
                                       return NegiriZuNbFile_WritePath(JobFilePath(name), n, MayRewrite::Yes);
                                   });
}
