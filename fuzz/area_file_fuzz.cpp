// "AllArea"NN: the regions the file takes read back the same after writing.
#include "fuzz_job.h"

#include "shared/model/jobfiles/area_files.h"

#include <algorithm>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    return fuzzjob::readBack(
        "AllArea01.d8e", data, size, [](const QString& p) { return qrt95::AllAreaFile_ReadPath(p); },
        fuzzjob::afresh(qrt95::AllAreaFile_WritePath), [](std::vector<qrt95::AreaRec> a) {
            a.erase(std::remove_if(a.begin(), a.end(), [](const qrt95::AreaRec& r) { return !qrt95::AreaRec_IsWritable(r); }),
                    a.end());
            return a;
        });
}
