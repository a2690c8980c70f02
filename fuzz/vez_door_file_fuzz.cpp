// "vezDoor"NN: the semi-frame openings read back the same after writing; a file not read whole, or a
// refused write, leaves the file.
#include "fuzz_job.h"

#include "shared/model/jobfiles/vez_files.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace qrt95;
    const QString name = VezDoorFileName(1);
    VezFileRead report;
    return fuzzjob::jobFileInPlace(
        name, data, size,
        [&] {
            auto r = VezDoorFile_Read(1);
            report = r.report;
            return r.recs;
        },
        [&](const std::vector<VezDoorRec>& doors) {
            return VezDoorFile_Write(1, doors, &report) == VezWriteStatus::Written;
        });
}
