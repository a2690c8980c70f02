// "KSwallZuNb"NN, the foundation walls' drawing numbers in their own layout (a wall's number,
// then its 15 values): the walls read back the same after writing; a refused write leaves the file.
#include "fuzz_job.h"

#include "shared/model/jobfiles/job_files.h"
#include "shared/model/jobfiles/zunb_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace qrt95;
    const QString path = JobFilePath(ZuNbFile_Name(ZuNbFile::KSwall, 1));
    return fuzzjob::jobFileInPlace(ZuNbFile_Name(ZuNbFile::KSwall, 1), data, size,
                                   [&] { return ZuNbWallFile_ReadPath(path); },
                                   [&](const std::vector<ZuNbWallType>& t) {
                                       return ZuNbWallFile_Fits(t) &&
                                              JobFile_Rewrite(path, [&](vb::OutputFile& o) { ZuNbWallFile_Write(o, t); });
                                   });
}
