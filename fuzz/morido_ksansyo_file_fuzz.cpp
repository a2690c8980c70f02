// "MoridoKsanSyo.d8e", the fill sheet: read back the same after writing, singles as their written
// form reads them.
#include "fuzz_job.h"

#include "shared/model/jobfiles/earth_sheet_files.h"
#include "shared/model/jobfiles/job_files.h"
#include "shared/model/jobfiles/record_fields.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace qrt95;
    const QString name = MoridoKsanSyoFileName();
    return fuzzjob::jobFileInPlace(
        name, data, size, [&] { return MoridoKsansyo_ReadPath(JobFilePath(name)).sheet; },
        [&](const FillSheet& s) { return MoridoKsansyo_WritePath(JobFilePath(name), s, MayRewrite::Yes); },
        [](FillSheet s) {
            for (int i = 1; i <= s.MoridoGyoNb; ++i) {
                FillSheetRow& r = s.row(i);
                for (float* v : {&r.MDm2_ANS, &r.MD_AT, &r.MDm3_ANS})
                    *v = StoredSingle(*v);
            }
            return s;
        });
}
