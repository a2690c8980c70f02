// "DoKJmorido.d8e", the fill regions: read back the same after writing.
#include "fuzz_job.h"

#include "shared/model/jobfiles/earth_files.h"
#include "shared/model/jobfiles/job_files.h"

// Runs the areas through jobFileInPlace, which also stops the run if a refused write alters the
// input's bytes.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace qrt95;
    const QString name = DoKJmoridoFileName();
    // Yes is passed whatever the reading met, so areas from damaged input are written too.
    return fuzzjob::jobFileInPlace(
        name, data, size, [&] { return MoridoFile_ReadPath(JobFilePath(name)).areas; },
        [&](const std::vector<MoridoAreaRec>& a) { return MoridoFile_WritePath(JobFilePath(name), a, MayRewrite::Yes); });
}
