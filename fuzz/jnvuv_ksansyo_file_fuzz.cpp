// "jnVuvKsansyo"NN: the estimate sheet read back the same after writing; a file not read whole, or a
// refused write, leaves the file.
#include "fuzz_job.h"

#include "shared/model/jobfiles/vez_files.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace qrt95;
    const QString name = JnVuvKsansyoFileName(1);
    ReadReport report;
    return fuzzjob::jobFileInPlace(
        name, data, size,
        [&] {
            auto r = JnVuvKsansyoFile_Read(1);
            report = r.report;
            return r.recs;
        },
        [&](const VezSheetRec& sheet) {
            return JnVuvKsansyoFile_Write(1, sheet, report.mayRewrite()) == VezWriteStatus::Written;
        });
}
