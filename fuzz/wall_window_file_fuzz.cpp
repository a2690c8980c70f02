// "Wall"NN as the wall window reads and saves it: walls of thickness 0 or less left out on
// reading, the walls held in their stored form, only the walls the file takes written, the save
// given the reading's answer. What reads back is what the window held, as far as the file takes
// it; a file not read whole, or any other refused save, leaves the file as it was.
#include "fuzz_job.h"

#include "shared/model/jobfiles/wall_file.h"

#include <algorithm>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace qrt95;
    const QString name = WallFileName(1);
    MayRewrite rewrite = MayRewrite::No;
    auto read = [&] {
        ReadReport report;
        std::vector<WallRec> walls = WallFile_ReadPath(JobFilePath(name), WallReadMode::Kept, kMaxWalls, &report);
        rewrite = report.mayRewrite();
        WallRecs_Store(walls);
        return walls;
    };
    auto kept = [](std::vector<WallRec> walls) {
        walls.erase(std::remove_if(walls.begin(), walls.end(), [](const WallRec& w) { return !WallRec_IsWritable(w); }),
                    walls.end());
        return walls;
    };
    return fuzzjob::jobFileInPlace(
        name, data, size, read,
        [&](const std::vector<WallRec>& walls) { return WallFile_WritePath(JobFilePath(name), walls, rewrite); }, kept);
}
