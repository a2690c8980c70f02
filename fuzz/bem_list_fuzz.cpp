// "BEMlist"NN: the beam list reader, into arrays that hold fewer marks than a file may claim.
#include "fuzz_job.h"

#include "shared/model/jobfiles/job_readers_lists.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace qrt95;
    return fuzzjob::readOnly(fuzzjob::jobDir() + BemListFileName(1), data, size, [] {
        BemListArrays a;
        a.ReDim(4);
        int16_t count = 0;
        BemList_Read(1, count, a);
        if (count < 0 || count > 4)
            std::abort();
    });
}
