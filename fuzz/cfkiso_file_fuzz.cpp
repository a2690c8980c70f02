// "CFKiso"NN: the strip footings read back the same after writing; a refused write leaves the file.
#include "fuzz_job.h"

#include "shared/model/jobfiles/foundation_files.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace qrt95;
    return fuzzjob::jobFileInPlace(CfKisoFileName(1), data, size, [] { return CfKisoFile_Read(1); },
                                   [](const std::vector<CfKisoRec>& s) { return CfKisoFile_Write(1, s, qrt95::MayRewrite::Yes); });
}
