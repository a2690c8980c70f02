// "StzkArea"NN: the strips the file takes read back the same after writing, and the writer
// takes every strip the reader gives.
#include "fuzz_job.h"

#include "shared/model/jobfiles/beam_top_strip_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    return fuzzjob::readBack(
        "StzkArea00.d8e", data, size, [](const QString& p) { return qrt95::BeamTopStripFile_ReadPath(p); },
        fuzzjob::afresh(qrt95::BeamTopStripFile_WritePath),
        [](std::vector<qrt95::BeamTopStripRec> s) {
            if (!qrt95::BeamTopStrips_AreWritable(s)) {
                std::fprintf(stderr, "StzkArea00.d8e: the writer refuses strips the reader gave\n");
                std::abort();
            }
            for (qrt95::BeamTopStripRec& r : s)
                r = r.stored();
            return s;
        });
}
