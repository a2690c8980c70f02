// "SLBlist": the slab list reads back the same after writing;
// a refused write leaves the file, and no text the reader gave is refused as unreadable.
#include "fuzz_job.h"

#include "shared/model/jobfiles/slab_list_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace qrt95;
    return fuzzjob::jobFileInPlace(
        SlbListFileName(), data, size,
        [] {
            const SlbListRead r = SlbList_Read();
            if (r.marks.size() > size_t(kMaxSlbListMarks))
                std::abort();
            return r.marks;
        },
        [](const std::vector<SlbListRec>& marks) { return fuzzjob::listWritten(SlbListFile_Write(marks)); });
}
