// "CopyData.d8e" in the program folder: the row copy waiting to be pasted reads back the same
// after writing; a refused write leaves the file.
#include "fuzz_job.h"
#include "fuzz_sheet.h"

#include "sheets/model/sheet_legend.h"

namespace {

using namespace qrt95;

struct Copy {
    CopyBuffer c;
    bool operator==(const Copy& o) const
    {
        if (c.kind != o.c.kind || c.firstRow != o.c.firstRow || c.lastRow != o.c.lastRow || c.firstCol != o.c.firstCol
            || c.lastCol != o.c.lastCol)
            return false;
        for (size_t r = 0; r < c.rows.size(); ++r)
            if (fuzzjob::rowText(c.rows[r]) != fuzzjob::rowText(o.c.rows[r]) || c.anc[r] != o.c.anc[r])
                return false;
        return true;
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    return fuzzjob::inPlace(fuzzjob::programDir() + QStringLiteral("CopyData.d8e"), data, size,
                            [] { return Copy{CopyData_Read()}; }, [](const Copy& c) { return CopyData_Write(c.c); });
}
