// "SkMrFlg.d8e", whether stripping and fill have been run: written through its writer with its
// reading's answer, a file not read whole is left byte for byte; one written reads back the same.
#include "fuzz_job.h"

#include "shared/model/jobfiles/earth_files.h"
#include "shared/model/jobfiles/job_files.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace qrt95;
    const QString name = SkMrFlgFileName();
    MayRewrite answer = MayRewrite::No;
    return fuzzjob::jobFileInPlace(name, data, size,
                                   [&] {
                                       const SkMrFlgRead r = SkMrFlgFile_ReadPath(JobFilePath(name));
                                       answer = r.status.mayRewrite();
                                       return r.flag;
                                   },
                                   [&](int16_t flag) { return SkMrFlg_Write(flag, answer); });
}
