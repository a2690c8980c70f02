// "BetaKiso"NN: the mats read back the same after writing; a refused write leaves the file.
#include "fuzz_job.h"

#include "shared/model/jobfiles/foundation_files.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace qrt95;
    return fuzzjob::jobFileInPlace(BetaKisoFileName(1), data, size, [] { return BetaKisoFile_Read(1); },
                                   [](const std::vector<BetaKisoRec>& m) { return BetaKisoFile_Write(1, m, qrt95::MayRewrite::Yes); });
}
