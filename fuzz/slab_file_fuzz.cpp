// "Slab"NN: the slabs read back the same after writing; a refused write leaves the file.
#include "fuzz_job.h"

#include "shared/model/jobfiles/slab_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace qrt95;
    return fuzzjob::jobFileInPlace(SlabFileName(1), data, size, [] { return SlabFile_Read(1); },
                                   [](const std::vector<SlabRec>& s) { return SlabFile_Write(1, s, qrt95::MayRewrite::Yes); });
}
