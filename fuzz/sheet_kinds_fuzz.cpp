// Every kind of calculation sheet ("KISO_CTG_LST"NN .. "ZAT3_CTG_LST"NN): the rows read from
// the input read back the same after writing them. The first byte picks the kind.
#include "fuzz_job.h"
#include "fuzz_reread.h"

#include "shared/model/jobfiles/job_sheets.h"
#include "shared/model/sheets/sheet_file.h"

namespace {

using fuzzjob::checkSame;
using fuzzjob::checkSameValue;

void checkSameRow(const qrt95::SheetRow& a, const qrt95::SheetRow& b)
{
    checkSameValue(int(a.RowNo), int(b.RowNo), "row number");
    checkSame(a.F1, b.F1, "field 1");
    checkSame(a.F2, b.F2, "field 2");
    checkSameValue(a.F3, b.F3, "field 3");
    checkSameValue(int(a.F4), int(b.F4), "field 4");
    checkSameValue(a.F5, b.F5, "field 5");
    checkSame(a.F6, b.F6, "field 6");
    checkSameValue(a.F7, b.F7, "field 7");
    checkSameValue(int(a.F8), int(b.F8), "field 8");
    checkSameValue(a.F9, b.F9, "field 9");
    checkSameValue(a.F10, b.F10, "field 10");
    checkSameValue(a.F11, b.F11, "field 11");
    checkSame(a.F12, b.F12, "field 12");
    checkSameValue(int(a.F13), int(b.F13), "field 13");
    checkSame(a.F14, b.F14, "field 14");
    checkSameValue(a.F15, b.F15, "field 15");
    checkSameValue(a.F16, b.F16, "field 16");
    checkSame(a.F17, b.F17, "field 17");
    checkSameValue(a.F18, b.F18, "field 18");
    checkSameValue(int(a.F19), int(b.F19), "field 19");
    checkSameValue(a.F20, b.F20, "field 20");
    checkSameValue(a.F21, b.F21, "field 21");
    checkSame(a.F22, b.F22, "field 22");
    checkSame(a.F23, b.F23, "field 23");
    checkSameValue(a.F24, b.F24, "field 24");
    checkSameValue(int(a.F25), int(b.F25), "field 25");
    checkSameValue(a.F26, b.F26, "field 26");
    for (int f = 27; f <= 52; ++f)
        checkSameValue(a.F(f), b.F(f), "sub-base field");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0 || !fuzzjob::decodable(data + 1, size - 1))
        return 0;
    const int16_t kind = int16_t(data[0] % qrt95::kSheetKinds);
    const QString key = qrt95::SheetCategory_Key(kind);
    fuzzjob::putJobFile(key + QStringLiteral("01.d8e"), data + 1, size - 1);

    vb::Array1<qrt95::SheetRow> first, reread;
    first.ReDim(qrt95::kSheetMaxRows);
    reread.ReDim(qrt95::kSheetMaxRows);
    int16_t count = 0, countAgain = 0;
    qrt95::SheetCategory_Read(kind, 1, count, first);
    if (!qrt95::SheetCategory_Write(kind, 2, count, first, true))
        std::abort();
    qrt95::SheetCategory_Read(kind, 2, countAgain, reread);
    checkSameValue(int(count), int(countAgain), "row count");
    for (int r = 1; r <= count; ++r)
        checkSameRow(first(r), reread(r));
    return 0;
}
