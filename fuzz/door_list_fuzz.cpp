// "Doorlist": the openings list reads back the same after writing;
// a refused write leaves the file, and no text the reader gave is refused as unreadable.
// One text of a valid file damaged leaves every other mark as the undamaged file reads.
#include "fuzz_job.h"

#include "shared/model/jobfiles/door_list_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace qrt95;
    const int done = fuzzjob::jobFileInPlace(
        DoorListFileName(), data, size,
        [] {
            const DoorListRead r = DoorList_Read();
            if (r.marks.size() > size_t(kMaxDoorListMarks))
                std::abort();
            return r.marks;
        },
        [](const std::vector<DoorMark>& marks) { return fuzzjob::listWritten(DoorList_Write(marks, DoorList_Read().kept)); });
    // one text of a file its writer wrote damaged: every other mark reads as it stood
    fuzzjob::otherMarksStand(
        DoorListFileName(), data, size, [](const DoorMark&) { return 2; }, [] { return DoorList_Read(); },
        [](const std::vector<DoorMark>& m, const DoorListRead* r) {
            return fuzzjob::listWritten(DoorList_Write(m, r ? r->kept : ListKept<DoorMark>::afresh()));
        });
    return done;
}
