// "CFTlist": the strip-footing list reads back the same after writing and a refused write leaves the
// file; one field of a valid file damaged leaves every other mark as it read undamaged, and a
// write of that reading puts its lines back.
#include "fuzz_job.h"
#include "fuzz_list_damage.h"

#include "shared/model/jobfiles/list_files.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace qrt95;
    fuzzjob::jobFileInPlace(CftListFileName(), data, size, [] { return CftListFile_Read(); },
                            [](const std::vector<CftListRec>& m) { return CftListFile_Write(m).ok(); });
    return fuzzjob::listMarkDamage<CftListRec>(
        CftListFileName(), data, size, [] { return CftList_Read(); },
        [](const std::vector<CftListRec>& m, const CftListRead* read) {
            return read ? CftListFile_Write(m, *read).ok() : CftListFile_Write(m).ok();
        });
}
