// "SlitKakuKai"NN: the slit kinds of the sheet read back the same after writing; a total kept as 0
// for its reader could not read it leaves the file not read whole.
#include "fuzz_job.h"

#include "shared/model/jobfiles/slit_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    return fuzzjob::readBack(
        "SlitKakuKai01.d8e", data, size,
        [](const QString& p) {
            qrt95::ReadReport report;
            std::vector<qrt95::SlitSheetRow> kinds = qrt95::SlitKakuKaiFile_ReadPath(p, &report);
            fuzzjob::unreadTold("SlitKakuKai01.d8e", kinds, report);
            return kinds;
        },
        fuzzjob::afresh(qrt95::SlitKakuKaiFile_WritePath));
}
