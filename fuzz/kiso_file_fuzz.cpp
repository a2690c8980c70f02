// "Kiso"NN: the footings the file keeps read back the same after writing; a refused write
// leaves the file.
#include "fuzz_job.h"

#include "shared/model/jobfiles/foundation_files.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace qrt95;
    return fuzzjob::jobFileInPlace(
        KisoFileName(1), data, size, [] { return KisoFile_Read(1); },
        [](const std::vector<KisoRec>& f) { return KisoFile_Write(1, f, qrt95::MayRewrite::Yes); },
        [](std::vector<KisoRec> f) {
            std::erase_if(f, KisoRec_IsLeftOut);
            return f;
        });
}
