// "JwCLM"NN (and the other kept drafting-line files): the lines read back the same after writing.
#include "fuzz_job.h"

#include "shared/model/jobfiles/jw_lines_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    return fuzzjob::readBack(
        "JwCLM01.d8e", data, size, [](const QString& p) { return qrt95::JwLines_ReadPath(p).lines; },
        [](const QString& p, const std::vector<qrt95::LineArc>& l) { qrt95::JwLines_WritePath(p, l, qrt95::MayRewrite::Yes); });
}
