// The last used row of a sheet and of each of its three parts.
#include "shared/model/sheets/sheet_scan_rows.h"
#include "shared/model/formula/sheet_text.h"

#include <gtest/gtest.h>

#include <functional>

using namespace qrt95;

namespace {

// Shortens the Currency amounts in the table below.
vb::Currency cur(double v)
{
    return vb::Currency::fromDouble(v);
}

// One field filled at row 11 of an otherwise blank sheet, and what each scan makes of it.
TEST(SheetScanRows, EachScanWeighsItsOwnFields)
{
    // A scan returns 11 if it counts the field and 0 if it finds no used row. The whole-sheet scan
    // is not the largest of the other three: it looks at names, formulas and some sub-base
    // figures, so a concrete volume alone gives 0 there and 11 in the concrete and formwork scan.
    // A bar name does the opposite, 11 for the whole sheet and 0 for the rebar part. Negative
    // amounts count in the part scans, but a negative blinding thickness is passed over by the
    // whole-sheet scan.
    const struct {
        const char* what;
        std::function<void(SheetRow&)> fill;
        int whole, concForm, rebar, subBase;
    } cases[] = {
        {"name", [](SheetRow& r) { r.C_MeiSyo = "C1"; }, 11, 11, 0, 0},
        {"concrete formula", [](SheetRow& r) { r.C_ConcSiki = "1*2"; }, 11, 11, 0, 0},
        {"formwork formula", [](SheetRow& r) { r.C_KataSiki = "2*3"; }, 11, 11, 0, 0},
        {"concrete value", [](SheetRow& r) { r.C_ConcTi = cur(1); }, 0, 0, 0, 0},
        {"concrete count", [](SheetRow& r) { r.C_ConcKasyo = 2; }, 0, 0, 0, 0},
        {"concrete", [](SheetRow& r) { r.C_ConcVol = cur(-0.5); }, 0, 11, 0, 0},
        {"formwork value", [](SheetRow& r) { r.C_KataTi = cur(1); }, 0, 0, 0, 0},
        {"formwork count", [](SheetRow& r) { r.C_KataKasyo = 1; }, 0, 0, 0, 0},
        {"plane formwork", [](SheetRow& r) { r.C_HeimenKata = cur(1); }, 0, 11, 0, 0},
        {"curved formwork", [](SheetRow& r) { r.C_KyokumenKata = cur(1); }, 0, 11, 0, 0},
        {"deck formwork", [](SheetRow& r) { r.C_DeckKata = cur(1); }, 0, 0, 0, 0},
        {"bar name", [](SheetRow& r) { r.T_MeiSyo = "主筋"; }, 11, 0, 0, 0},
        {"diameter", [](SheetRow& r) { r.T_Kei = 13; }, 0, 0, 0, 0},
        {"length formula", [](SheetRow& r) { r.T_NagaSiki = "3.5"; }, 11, 0, 11, 0},
        {"unit length", [](SheetRow& r) { r.T_TaniNaga = cur(3.5); }, 0, 0, 11, 0},
        {"single joints", [](SheetRow& r) { r.T_TugiteSu = -1; }, 0, 0, 11, 0},
        {"count formula", [](SheetRow& r) { r.T_HonSiki = "4"; }, 11, 0, 11, 0},
        {"bar count", [](SheetRow& r) { r.T_HonSu = cur(4); }, 0, 0, 11, 0},
        {"places", [](SheetRow& r) { r.T_Kasyo = 2; }, 0, 0, 0, 0},
        {"bar length", [](SheetRow& r) { r.T_ZenNaga = cur(0.01); }, 0, 0, 11, 0},
        {"joints", [](SheetRow& r) { r.T_TugiteKasyo = cur(1); }, 0, 0, 11, 0},
        {"sub-base name", [](SheetRow& r) { r.StGr_MeiSyo = "F1"; }, 11, 0, 0, 11},
        {"sub-base formula", [](SheetRow& r) { r.StGr_Siki = "1*1"; }, 0, 0, 0, 11},
        {"unit area", [](SheetRow& r) { r.StGr_Menseki = 1.5f; }, 0, 0, 0, 11},
        {"sub-base count", [](SheetRow& r) { r.StGr_Kasyo = 3; }, 0, 0, 0, 0},
        {"sub-base area", [](SheetRow& r) { r.StGr_MensekiKei = cur(2); }, 0, 0, 0, 11},
        {"blinding thickness", [](SheetRow& r) { r.KisoSuteAtu = 0.05f; }, 11, 0, 0, 11},
        {"negative blinding thickness", [](SheetRow& r) { r.KisoSuteAtu = -2.5f; }, 0, 0, 0, 11},
        {"blinding area", [](SheetRow& r) { r.KisoSuteM2 = 4; }, 0, 0, 0, 11},
        {"footing moisture-proof area", [](SheetRow& r) { r.KisoBousituM2 = 0.3f; }, 11, 0, 0, 11},
        {"slab moisture-proof area", [](SheetRow& r) { r.DomaBousituM2 = 0.3f; }, 11, 0, 0, 11},
        {"slab sand volume", [](SheetRow& r) { r.DomaSunaM3 = 1; }, 0, 0, 0, 11},
    };
    for (const auto& c : cases) {
        // A new full-size array for every case keeps row 11 the one place where data can be found.
        vb::Array1<SheetRow> rows(kSheetMaxRows);
        c.fill(rows(11));
        EXPECT_EQ(Sheet_LastRow(rows), c.whole) << c.what;
        EXPECT_EQ(Sheet_LastRow2(rows), c.concForm) << c.what;
        EXPECT_EQ(Sheet_LastRow3(rows), c.rebar) << c.what;
        EXPECT_EQ(Sheet_LastRow4(rows), c.subBase) << c.what;
    }
}

TEST(SheetScanRows, BlankRowsBeforeTheLastDoNotStopTheScan)
{
    // An untouched sheet reports 0, which is no valid row number, so callers can use it as
    // "nothing used".
    vb::Array1<SheetRow> rows(kSheetMaxRows);
    EXPECT_EQ(Sheet_LastRow(rows), 0);
    EXPECT_EQ(Sheet_LastRow4(rows), 0);
    rows(2).C_MeiSyo = "a";
    // Row 5000 is the last one a scan may reach. Three fields are filled because the part scans
    // look at different ones: the rebar scan needs the length formula and the sub-base scan its
    // own name.
    rows(5000).C_MeiSyo = "b";
    rows(5000).T_NagaSiki = "1";
    rows(5000).StGr_MeiSyo = "c";
    EXPECT_EQ(Sheet_LastRow(rows), 5000);
    EXPECT_EQ(Sheet_LastRow2(rows), 5000);
    EXPECT_EQ(Sheet_LastRow3(rows), 5000);
    EXPECT_EQ(Sheet_LastRow4(rows), 5000);
    // The overload that returns through its first argument; -1 shows that it really wrote there.
    int16_t last = -1;
    Sheet_LastRow2(last, rows);
    EXPECT_EQ(last, 5000);

    // A shorter array and one longer than the sheet limit: rows outside 1 .. 5000 are not read.
    vb::Array1<SheetRow> shortRows(12);
    shortRows(12).C_ConcSiki = "1";
    EXPECT_EQ(Sheet_LastRow2(shortRows), 12);
    // This array starts at index 0 and ends past the limit. Rows 0 and 5003 are filled, yet the
    // scan must report 0 because neither is a sheet row.
    vb::Array1<SheetRow> longRows(0, 5005);
    longRows(0).C_ConcSiki = "1";
    longRows(5003).C_ConcSiki = "1";
    EXPECT_EQ(Sheet_LastRow2(longRows), 0);
    // Row 5001 exists in this array but not in a sheet, so the result is null. Row 13 below is
    // null for the other reason: the array ends at 12.
    EXPECT_EQ(SheetRows_At(longRows, 5001), nullptr);
    EXPECT_EQ(SheetRows_At(shortRows, 13), nullptr);
    // The pointer leads to the element itself, not to a copy.
    EXPECT_EQ(SheetRows_At(shortRows, 12), &shortRows(12));
}

TEST(SheetScanRows, ByteWidthSkipsTheNulCharacter)
{
    // Built in pieces because a literal with the character inside would end there when converted
    // to a QString. A and B give one each.
    EXPECT_EQ(StrByteWidth(QString("A") + QChar(0) + "B"), 2);
    // The kanji counts as two and the Latin letter and digit as one each: 2 + 1 + 1.
    EXPECT_EQ(StrByteWidth(QString::fromUtf8("基D1")), 4);
}

} // namespace
