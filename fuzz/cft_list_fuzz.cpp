// "CFTlist": the strip-footing list read as the file stands and written back (its reading's answer agreed to)
// reads the same; no text the reader gives is refused. A valid file with one damage in the first,
// a middle or the last mark, in its count line or cut within its last mark keeps every other
// mark as the undamaged file reads, and a write of what was read leaves the file or writes every
// line as the file held it (fuzz_list_damage.h).
#include "fuzz_job.h"
#include "fuzz_list_damage.h"

#include "shared/model/jobfiles/list_files.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace qrt95;
    fuzzjob::jobFileInPlace(CftListFileName(), data, size, [] { return CftList_Read().marks; },
                            [](const std::vector<CftListRec>& m) {
                                return fuzzjob::listWritten(CftListFile_Write(m, CftList_Read().kept.agreed()));
                            });
    return fuzzjob::listMarkDamage<CftListRec>(CftListFileName(), data, size, [] { return CftList_Read(); },
                                             [](const std::vector<CftListRec>& m, const ListKept<CftListRec>& kept) {
                                                 return CftListFile_Write(m, kept);
                                             });
}
