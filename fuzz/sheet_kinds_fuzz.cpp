// Every kind of calculation sheet ("KISO_CTG_LST"NN .. "ZAT3_CTG_LST"NN): the rows read from
// the input read back the same after writing them. The first byte picks the kind.
#include "fuzz_job.h"
#include "fuzz_reread.h"

#include "shared/model/sheets/sheet_file.h"
#include "shared/model/sheets/sheet_file.h"

namespace {

using fuzzjob::checkSame;
using fuzzjob::checkSameValue;

// Compares two rows value by value; the label passed with each pair tells which one differed. A
// value added to the row needs its own line here, or its loss in writing goes unnoticed.
void checkSameRow(const qrt95::SheetRow& a, const qrt95::SheetRow& b)
{
    checkSameValue(int(a.RowNo), int(b.RowNo), "row number");
    checkSame(a.C_MeiSyo, b.C_MeiSyo, "field 1");
    checkSame(a.C_ConcSiki, b.C_ConcSiki, "field 2");
    checkSameValue(a.C_ConcTi, b.C_ConcTi, "field 3");
    checkSameValue(int(a.C_ConcKasyo), int(b.C_ConcKasyo), "field 4");
    checkSameValue(a.C_ConcVol, b.C_ConcVol, "field 5");
    checkSame(a.C_KataSiki, b.C_KataSiki, "field 6");
    checkSameValue(a.C_KataTi, b.C_KataTi, "field 7");
    checkSameValue(int(a.C_KataKasyo), int(b.C_KataKasyo), "field 8");
    checkSameValue(a.C_HeimenKata, b.C_HeimenKata, "field 9");
    checkSameValue(a.C_KyokumenKata, b.C_KyokumenKata, "field 10");
    checkSameValue(a.C_DeckKata, b.C_DeckKata, "field 11");
    checkSame(a.T_MeiSyo, b.T_MeiSyo, "field 12");
    checkSameValue(int(a.T_Kei), int(b.T_Kei), "field 13");
    checkSame(a.T_NagaSiki, b.T_NagaSiki, "field 14");
    checkSameValue(a.T_TaniNaga, b.T_TaniNaga, "field 15");
    checkSameValue(a.T_TugiteSu, b.T_TugiteSu, "field 16");
    checkSame(a.T_HonSiki, b.T_HonSiki, "field 17");
    checkSameValue(a.T_HonSu, b.T_HonSu, "field 18");
    checkSameValue(int(a.T_Kasyo), int(b.T_Kasyo), "field 19");
    checkSameValue(a.T_ZenNaga, b.T_ZenNaga, "field 20");
    checkSameValue(a.T_TugiteKasyo, b.T_TugiteKasyo, "field 21");
    checkSame(a.StGr_MeiSyo, b.StGr_MeiSyo, "field 22");
    checkSame(a.StGr_Siki, b.StGr_Siki, "field 23");
    checkSameValue(a.StGr_Menseki, b.StGr_Menseki, "field 24");
    checkSameValue(int(a.StGr_Kasyo), int(b.StGr_Kasyo), "field 25");
    checkSameValue(a.StGr_MensekiKei, b.StGr_MensekiKei, "field 26");
    const auto subA = a.subBaseValues(), subB = b.subBaseValues();
    for (size_t k = 0; k < subA.size(); ++k)
        checkSameValue(subA[k], subB[k], "sub-base field");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The empty input is turned away first, because data[0] needs one byte and size - 1 would wrap
    // round to a huge length at 0.
    if (size == 0 || !fuzzjob::decodable(data + 1, size - 1))
        return 0;
    // The remainder keeps the kind within 0 to kSheetKinds - 1 whatever the byte; a first byte of
    // 0 gives kind 0.
    const int16_t kind = int16_t(data[0] % qrt95::kSheetKinds);
    const QString key = qrt95::SheetCategory_Key(kind);
    // The kind byte is not part of the sheet, so the file starts at the second byte. The "01" in
    // its name matches the sheet number 1 read below.
    fuzzjob::putJobFile(key + QStringLiteral("01.d8e"), data + 1, size - 1);

    vb::Array1<qrt95::SheetRow> first, reread;
    first.ReDim(qrt95::kSheetMaxRows);
    reread.ReDim(qrt95::kSheetMaxRows);
    int16_t count = 0, countAgain = 0;
    qrt95::SheetCategory_Read(kind, 1, count, first);
    // Written as sheet 2, so the second read takes what the writer made and not the input left in
    // sheet 1. A refused write counts as a failure here.
    if (!qrt95::SheetCategory_Write(kind, 2, count, first, true))
        std::abort();
    qrt95::SheetCategory_Read(kind, 2, countAgain, reread);
    // The counts are compared before the rows, as the loop below takes the first count for both
    // arrays.
    checkSameValue(int(count), int(countAgain), "row count");
    // Rows are numbered from 1, so a count of 3 compares rows 1, 2 and 3, and a count of 0
    // compares none.
    for (int r = 1; r <= count; ++r)
        checkSameRow(first(r), reread(r));
    return 0;
}
