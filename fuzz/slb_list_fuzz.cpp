// "SLBlist": the slab list reads back the same after writing;
// a refused write leaves the file, and no text the reader gave is refused as unreadable.
// One text of a valid file damaged leaves every other mark as the undamaged file reads.
#include "fuzz_job.h"

#include "shared/model/jobfiles/slab_list_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace qrt95;
    const int done = fuzzjob::jobFileInPlace(
        SlbListFileName(), data, size,
        [] {
            const SlbListRead r = SlbList_Read();
            if (r.marks.size() > size_t(kMaxSlbListMarks))
                std::abort();
            return r.marks;
        },
        [](const std::vector<SlbListRec>& marks) { return fuzzjob::listWritten(SlbListFile_Write(marks, SlbList_Read().kept)); });
    // one text of a file its writer wrote damaged: every other mark reads as it stood
    fuzzjob::otherMarksStand(
        SlbListFileName(), data, size, [](const SlbListRec&) { return 2; }, [] { return SlbList_Read(); },
        [](const std::vector<SlbListRec>& m, const SlbListRead* r) {
            return fuzzjob::listWritten(SlbListFile_Write(m, r ? r->kept : ListKept<SlbListRec>::afresh()));
        });
    return done;
}
