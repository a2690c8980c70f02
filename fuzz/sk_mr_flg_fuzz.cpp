// "SkMrFlg.d8e", whether stripping and fill have been run: read back the same after writing.
#include "fuzz_job.h"

#include "shared/model/jobfiles/earth_files.h"
#include "shared/model/jobfiles/job_files.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace qrt95;
    const QString name = SkMrFlgFileName();
    return fuzzjob::jobFileInPlace(name, data, size, [&] { return SkMrFlgFile_ReadPath(JobFilePath(name)).flag; },
                                   [&](int16_t flag) {
                                       return JobFile_Rewrite(JobFilePath(name),
                                                              [&](vb::OutputFile& o) { SkMrFlgFile_Write(o, flag); });
                                   });
}
