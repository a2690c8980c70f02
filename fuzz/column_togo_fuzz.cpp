// "TogoCLUM01.d8e" read and written twice gives the same bytes; the storey heights in the names
// read are looked for as the column window does.
#include "fuzz_job.h"

#include "shared/model/elements/column_heights.h"
#include "shared/model/jobfiles/column_files.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    return fuzzjob::roundTrip(
        "TogoCLUM01.d8e", data, size,
        [](const QString& p) {
            qrt95::ClmFloorData floor;
            floor.columns = qrt95::TogoClum_ReadFile(p);
            qrt95::ClmColumns_FirstWithoutHeight(floor);
            return floor.columns;
        },
        fuzzjob::afresh(qrt95::TogoClum_Write));
}
