// "Walllist": the wall list reads back the same after writing, a damaged mark written back as
// the file held it reading again as it read; a refused write leaves the file, and no text the
// reader gave is refused as unreadable.
#include "fuzz_job.h"

#include "shared/model/jobfiles/wall_list_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace qrt95;
    return fuzzjob::jobFileInPlace(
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
}
