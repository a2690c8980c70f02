// "KDNlist": the stair list reads back the same after writing, a damaged stair written back as
// the file held it reading again as it read; a refused write leaves the file, and no text the
// reader gave is refused as unreadable.
#include "fuzz_job.h"

#include "shared/model/jobfiles/stair_list_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace qrt95;
    return fuzzjob::jobFileInPlace(
        KdnListFileName(), data, size,
        [] {
            const KdnListRead r = KdnList_Read();
            return std::pair{r.marks, r.kept.marks.size()};
        },
        [](const std::pair<std::vector<KdnListRec>, size_t>& read) {
            return fuzzjob::listWritten(KdnList_Write(read.first, KdnList_Read().kept));
        });
}
