// "Door"NN: the openings read back the same after writing; a value kept as 0 for its reader could
// not read it leaves the file not read whole.
#include "fuzz_job.h"

#include "shared/model/jobfiles/door_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    return fuzzjob::readBack(
        "Door01.d8e", data, size,
        [](const QString& p) {
            qrt95::ReadReport report;
            std::vector<qrt95::DoorRec> doors = qrt95::DoorFile_ReadPath(p, qrt95::kMaxDoors, &report);
            fuzzjob::unreadTold("Door01.d8e", doors, report);
            return doors;
        },
        fuzzjob::afresh(qrt95::DoorFile_WritePath));
}
