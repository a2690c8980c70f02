// "KDNlist": the stair list reads back the same after writing, a damaged stair written back as
// the file held it reading again as it read; a refused write leaves the file, and no text the
// reader gave is refused as unreadable.
// One text of a valid file damaged leaves every other mark as the undamaged file reads.
#include "fuzz_job.h"

#include "shared/model/jobfiles/stair_list_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace qrt95;
    const int done = fuzzjob::jobFileInPlace(
        KdnListFileName(), data, size,
        [] {
            const KdnListRead r = KdnList_Read();
            return std::pair{r.marks, r.kept.marks.size()};
        },
        [](const std::pair<std::vector<KdnListRec>, size_t>& read) {
            return fuzzjob::listWritten(KdnList_Write(read.first, KdnList_Read().kept));
        });
    // one text of a file its writer wrote damaged: every other mark reads as it stood
    fuzzjob::otherMarksStand(
        KdnListFileName(), data, size, [](const KdnListRec&) { return 1; }, [] { return KdnList_Read(); },
        [](const std::vector<KdnListRec>& m, const KdnListRead* r) {
            return fuzzjob::listWritten(KdnList_Write(m, r ? r->kept : ListKept<KdnListRec>::afresh()));
        });
    return done;
}
