// "DoKJKsanSyo.d8e", the earthwork sheet in either layout: read back the same after writing (in
// the current layout), singles as their written form reads them.
#include "fuzz_job.h"

#include "shared/model/jobfiles/earth_sheet_files.h"
#include "shared/model/jobfiles/job_files.h"
#include "shared/model/jobfiles/record_fields.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace qrt95;
    const QString name = DoKJKsanSyoFileName();
    return fuzzjob::jobFileInPlace(
        name, data, size, [&] { return DokojiKsansyo_ReadPath(JobFilePath(name)).sheet; },
        [&](const EarthSheet& s) { return DokojiKsansyo_WritePath(JobFilePath(name), s, MayRewrite::Yes); },
        [](EarthSheet s) {
            for (float* v : {&s.SO_GK, &s.NG_GK, &s.H_GK})
                *v = StoredSingle(*v);
            for (int i = 1; i <= s.GNB; ++i) {
                EarthSheetRow& r = s.row(i);
                for (float* v : {&r.Tb_key, &r.So_ANS, &r.Tb_ANS, &r.H_key, &r.H_ANS})
                    *v = StoredSingle(*v);
                EarthSheetRow_SetReadTexts(r);
            }
            return s;
        });
}
