// "vezDoor"NN: the semi-frame openings read back the same after writing; a file not read whole, or a
// refused write, leaves the file; what a reading takes whole, the writer writes (a text it could not
// write back makes the file damaged at the reading).
#include "fuzz_job.h"

#include "shared/model/jobfiles/vez_files.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace qrt95;
    const QString name = VezDoorFileName(1);
    ReadReport report, firstReport;
    std::vector<VezDoorRec> first;
    bool read = false;
    fuzzjob::jobFileInPlace(
        name, data, size,
        [&] {
            auto r = VezDoorFile_Read(1);
            report = r.report;
            if (!std::exchange(read, true)) {
                firstReport = r.report;
                first = r.recs;
            }
            return r.recs;
        },
        [&](const std::vector<VezDoorRec>& doors) {
            return VezDoorFile_Write(1, doors, report.mayRewrite()) == VezWriteStatus::Written;
        });
    if (firstReport.whole() &&
        VezDoorFile_WritePath(JobFilePath(QStringLiteral("taken.d8e")), first, MayRewrite::Yes) == VezWriteStatus::Unreadable) {
        std::fprintf(stderr, "vezDoor: read whole, refused by the writer\n");
        std::abort();
    }
    return 0;
}
