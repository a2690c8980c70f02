// "DKSlist": the footing list reads back the same after writing and a refused write leaves the
// file; one field of a valid file damaged leaves every other mark as it read undamaged, and a
// write of that reading puts its lines back.
#include "fuzz_job.h"
#include "fuzz_list_damage.h"

#include "shared/model/jobfiles/list_files.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace qrt95;
    fuzzjob::jobFileInPlace(DksListFileName(), data, size, [] { return DksListFile_Read(); },
                            [](const std::vector<DksListRec>& m) { return DksListFile_Write(m).ok(); });
    return fuzzjob::listMarkDamage<DksListRec>(
        DksListFileName(), data, size, [] { return DksList_Read(); },
        [](const std::vector<DksListRec>& m, const DksListRead* read) {
            return read ? DksListFile_Write(m, *read).ok() : DksListFile_Write(m).ok();
        });
}
