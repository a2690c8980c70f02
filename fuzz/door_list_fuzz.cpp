// "Doorlist": the openings list reads back the same after writing;
// a refused write leaves the file, and no text the reader gave is refused as unreadable.
#include "fuzz_job.h"

#include "shared/model/jobfiles/door_list_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace qrt95;
    return fuzzjob::jobFileInPlace(
        DoorListFileName(), data, size,
        [] {
            const DoorListRead r = DoorList_Read();
            if (r.marks.size() > size_t(kMaxDoorListMarks))
                std::abort();
            return r.marks;
        },
        [](const std::vector<DoorMark>& marks) { return fuzzjob::listWritten(DoorList_Write(marks)); });
}
