// "LINE.d8e" read and written twice gives the same bytes.
#include "fuzz_job.h"

#include "shared/model/grid/grid_records.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    return fuzzjob::roundTrip("LINE.d8e", data, size, [](const QString& p) { return qrt95::GridLines_Read(p); }, qrt95::GridLines_Write);
}
