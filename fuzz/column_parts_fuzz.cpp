// "PartCLUM01.d8e" read and written twice gives the same bytes.
#include "fuzz_job.h"

#include "shared/model/jobfiles/column_files.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    return fuzzjob::roundTrip("PartCLUM01.d8e", data, size, [](const QString& p) { return qrt95::PartClum_Read(p); }, fuzzjob::afresh(qrt95::PartClum_Write));
}
