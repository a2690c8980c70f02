// "Beam"NN: the beams the file takes read back the same after writing.
#include "fuzz_job.h"

#include "shared/model/jobfiles/beam_file.h"

#include <algorithm>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Takes a reader, a writer and a filter that reduces the beams to those expected back.
    return fuzzjob::readBack(
        "Beam01.d8e", data, size, [](const QString& p) { return qrt95::BeamFile_ReadPath(p); },
        [](const QString& p, const std::vector<qrt95::BeamRec>& b) { qrt95::BeamFile_WritePath(p, b, qrt95::MayRewrite::Yes); },
        [](std::vector<qrt95::BeamRec> b) {
            // Unwritable beams cannot come back, so they are dropped; the rest keep their order:
            // of three with the second unwritable, first and third remain.
            b.erase(std::remove_if(b.begin(), b.end(), [](const qrt95::BeamRec& r) { return !qrt95::BeamRec_IsWritable(r); }),
                    b.end());
            return b;
        });
}
