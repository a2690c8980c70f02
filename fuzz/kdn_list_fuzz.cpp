// "KDNlist": the stair list reads back the same after writing;
// a refused write leaves the file, and no text the reader gave is refused as unreadable.
#include "fuzz_job.h"

#include "shared/model/jobfiles/stair_list_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace qrt95;
    return fuzzjob::jobFileInPlace(
        KdnListFileName(), data, size, [] { return KdnListFile_Read(); },
        [](const std::vector<KdnListRec>& marks) { return fuzzjob::listWritten(KdnList_Write(marks)); });
}
