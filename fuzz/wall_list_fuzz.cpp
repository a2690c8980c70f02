// "Walllist": the wall list reads back the same after writing; a refused write leaves the file.
#include "fuzz_job.h"

#include "shared/model/jobfiles/list_files.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace qrt95;
    return fuzzjob::jobFileInPlace(WallListFileName(), data, size, [] { return WallListFile_Read(); }, WallListFile_Write);
}
