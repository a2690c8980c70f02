// "Door"NN: the openings read back the same after writing.
#include "fuzz_job.h"

#include "shared/model/jobfiles/door_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    return fuzzjob::readBack("Door01.d8e", data, size, [](const QString& p) { return qrt95::DoorFile_ReadPath(p); },
                             fuzzjob::afresh(qrt95::DoorFile_WritePath));
}
