// "BemWallMyns"NN, the beam-wall pairs the slab calculation hands to the wall calculation: the
// pairs read back the same after writing; a refused write leaves the file.
#include "fuzz_job.h"

#include "shared/model/sheets/deduction_files.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace qrt95;
    return fuzzjob::jobFileInPlace(BemWallPairFile_Name(1), data, size, [] { return BemWallPairFile_Read(1); },
                                   [](const BemWallPairFileRec& rec) { return BemWallPairFile_WritePath(rec); });
}
