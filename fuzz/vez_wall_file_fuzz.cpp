// "VezWall"NN: the semi-frame walls read back the same after writing; a file not read whole, or a
// refused write, leaves the file.
#include "fuzz_job.h"

#include "shared/model/jobfiles/vez_files.h"
#include "shared/model/jobfiles/wall_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace qrt95;
    const QString name = VezWallFileName(1);
    ReadReport report;
    return fuzzjob::jobFileInPlace(
        name, data, size,
        [&] {
            auto r = VezWallFile_Read(1);
            report = r.report;
            return r.recs;
        },
        [&](const std::vector<VezWallRec>& walls) {
            return VezWallFile_Write(1, walls, report.mayRewrite()) == VezWriteStatus::Written;
        });
}
