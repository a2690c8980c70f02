// "KyoKaiSen"NN: the boundary lines read back the same after writing.
#include "fuzz_job.h"

#include "shared/model/jobfiles/area_files.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    return fuzzjob::readBack("KyoKaiSen01.d8e", data, size,
                             [](const QString& p) { return qrt95::KyoKaiSenFile_ReadPath(p); },
                             fuzzjob::afresh(qrt95::KyoKaiSenFile_WritePath));
}
