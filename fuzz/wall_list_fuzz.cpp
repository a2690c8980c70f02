// "Walllist": the wall list reads back the same after writing, a damaged mark written back as
// the file held it reading again as it read; a refused write leaves the file, and no text the
// reader gave is refused as unreadable.
// One text of a valid file damaged leaves every other mark as the undamaged file reads.
#include "fuzz_job.h"

#include "shared/model/jobfiles/wall_list_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace qrt95;
    const int done = fuzzjob::jobFileInPlace(
        WallListFileName(), data, size,
        [] {
            const WallListRead r = WallList_Read();
            if (r.marks.size() > size_t(kWallListMaxMarks))
                std::abort();
            return std::pair{r.marks, r.kept.marks.size()};
        },
        [](const std::pair<std::vector<WallListRecord>, size_t>& read) {
            return fuzzjob::listWritten(WallList_Write(read.first, WallList_Read().kept));
        });
    // one text of a file its writer wrote damaged: every other mark reads as it stood
    fuzzjob::otherMarksStand(
        WallListFileName(), data, size, [](const WallListRecord&) { return 1; }, [] { return WallList_Read(); },
        [](const std::vector<WallListRecord>& m, const WallListRead* r) {
            return fuzzjob::listWritten(WallList_Write(m, r ? r->kept : ListKept<WallListRecord>::afresh()));
        });
    return done;
}
