// "Wall"NN: every wall read (thickness 0 included, as the undo copies hold them) reads back the
// same after writing.
#include "fuzz_job.h"

#include "shared/model/jobfiles/wall_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    return fuzzjob::readBack(
        "Wall01.d8e", data, size, [](const QString& p) { return qrt95::WallFile_ReadPath(p, qrt95::WallReadMode::All); },
        [](const QString& p, const std::vector<qrt95::WallRec>& w) { qrt95::WallFile_WritePath(p, w, qrt95::MayRewrite::Yes, true); });
}
