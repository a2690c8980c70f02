// Pages, titles, labels, number cells, totals and packing of the printed sheets.
#include "shared/model/sheets/sheet_print_pages.h"
#include "platform/core/vb_runtime.h"

#include "shared/model/jobfiles/job_settings.h"
#include "shared/model/sheets/sheet_kinds.h"

#include <gtest/gtest.h>

#include <functional>
#include "support/want_texts.h"

using namespace qrt95;

namespace {

// Shortens the Currency amounts that the tests put into rows and expect back from the sums.
vb::Currency cur(double v)
{
    return vb::Currency::fromDouble(v);
}

TEST(SheetPrintPages, PagesOfASheetAndWhereTheSheetTotalsStand)
{
    // The count is the last row divided by 40, rounded down, plus one. Row 39 gives 0 + 1 = 1
    // page, but a full page already opens the next: row 40 gives 1 + 1 = 2, and row 5000 gives 125
    // + 1 = 126. An empty sheet still has one page.
    const struct {
        int last, pages;
    } counts[] = {{0, 1}, {1, 1}, {39, 1}, {40, 2}, {41, 2}, {80, 3}, {5000, 126}};
    for (const auto& c : counts)
        EXPECT_EQ(SheetPage_Count(c.last), c.pages) << c.last;

    // Page p runs from row (p - 1) * 40 + 1 to row p * 40, so page 3 starts at 81. Page 126 ends
    // at 5040, past the 5000 rows of a sheet, and code that walks a page's rows has to cope with
    // that.
    EXPECT_EQ(SheetPage_First(1), 1);
    EXPECT_EQ(SheetPage_Last(1), 40);
    EXPECT_EQ(SheetPage_First(3), 81);
    EXPECT_EQ(SheetPage_Last(126), 5040);
    // A last row of 80: pages 2 and 3 both carry the sheet totals, page 1 does not.
    EXPECT_FALSE(SheetPage_HasSheetTotals(1, 80));
    // Page 2 holds rows 41 to 80 and so the last used row; page 3 is the extra page that a full
    // page 2 brings with it.
    EXPECT_TRUE(SheetPage_HasSheetTotals(2, 80));
    EXPECT_TRUE(SheetPage_HasSheetTotals(3, 80));
    EXPECT_TRUE(SheetPage_HasSheetTotals(1, 0));
}

TEST(SheetPrintPages, TitlesByFloorNameAndKind)
{
    // SheetPage_Title is given no settings, so the floor names reach it through this shared
    // object. It is held by reference: a copy would leave the titles without names.
    JobSettings& s = jobSettings();
    // The names of floors 3 and 4 differ so that the titles show which one was read. A column on
    // floor 3 shows its own "2", while a beam with floorAbove shows "3", the name of floor 4.
    s.KaiName(3) = "2";
    s.KaiName(4) = "3";
    // Floor 26 has a name, but a beam title there asks for the floor above it. That lookup finds
    // nothing, which leaves the blank before 階 in the expected title.
    s.KaiName(26) = "R";
    const struct {
        int kind, floor;
        bool floorAbove;
        const char* title;
    } cases[] = {
        {COLM, 3, true, " 03層( 2階 )【柱】ｺﾝｸﾘｰﾄ･型枠計算書 "},
        {BEAM, 3, true, " 03層【 3階床梁】ｺﾝｸﾘｰﾄ･型枠計算書 "},
        {SLAB, 3, true, " 03層【 3階床ｽﾗﾌﾞ】ｺﾝｸﾘｰﾄ･型枠計算書 "},
        {BEAM, 3, false, " 03層( 2階 )【梁】ｺﾝｸﾘｰﾄ･型枠計算書 "},   // the sub-base page has no floor-above form
        {BEAM, 5, true, " 05層【梁】ｺﾝｸﾘｰﾄ･型枠計算書 "},           // a floor without a name
        {KISO, 0, true, " 00層【基礎】ｺﾝｸﾘｰﾄ･型枠計算書 "},
        {BEAM, 26, true, " 26層【 階床梁】ｺﾝｸﾘｰﾄ･型枠計算書 "},      // no floor beyond the table
        {14, 3, true, " 03層( 2階 )【】ｺﾝｸﾘｰﾄ･型枠計算書 "},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SheetPage_Title(c.kind, c.floor, want::kConcFormTitleEnd, c.floorAbove), QString::fromUtf8(c.title))
            << c.title;
    // Set after the loop, since no row of the table uses floor 1.
    s.KaiName(1) = "1";
    EXPECT_EQ(SheetPage_Title(DOMA, 1, want::kGravelSlabTitleEnd, false),
              QString::fromUtf8(" 01層( 1階 )【土間】土間　捨ｺﾝ砂利計算書 "));
    // floorAbove is true here, yet a column keeps the form with its own floor name: floor 4 is
    // named "3".
    EXPECT_EQ(SheetPage_Title(COLM, 4, want::kRebarTitleEnd, true), QString::fromUtf8(" 04層( 3階 )【柱】鉄 筋 計算書 "));
}

TEST(SheetPrintPages, PageLabels)
{
    // A label is the prefix, the letter and name of the kind, then floor and page in two digits
    // each. A page above 99 keeps its last two digits, so page 100 ends in 00 and page 126 in 26,
    // the same ending as page 26.
    const struct {
        const char* prefix;
        int kind, floor, page;
        const char* label;
    } cases[] = {
        {"ｺﾝ･型枠-", COLM, 3, 1, "ｺﾝ･型枠-G(柱)03-01"},
        {"捨砂利-", KISO, 0, 1, "捨砂利-A(基礎)00-01"},
        {"鉄筋-", ZAT3, 26, 12, "鉄筋-N(雑③)26-12"},
        {"鉄筋-", COLM, 3, 100, "鉄筋-G(柱)03-00"},
        {"鉄筋-", COLM, 3, 126, "鉄筋-G(柱)03-26"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SheetPage_Label(QString::fromUtf8(c.prefix), c.kind, c.floor, c.page), QString::fromUtf8(c.label));
}

TEST(SheetPrintPages, BannerWithFixedDateAndTimeForms)
{
    // Month, day, hour, minute and second are different one-digit values, so a swapped pair or a
    // lost leading zero shows in the text.
    const QDateTime at(QDate(2024, 3, 9), QTime(4, 5, 6));
    EXPECT_EQ(SheetBanner_Text(at), QString::fromUtf8("zize｢Frameqs｣ 03-09-2024 04:05:06"));
}

TEST(SheetPrintPages, RightAlignedNumberCells)
{
    // A figure longer than its cell comes back whole (its printer narrows it): a cell cut to its
    // last characters would read as another number.
    const struct {
        // The value goes through the pattern first, then into a cell k characters wide. For
        // example 12.345 becomes "12.35", five characters, and gets four blanks in front to fill
        // nine. 1000 in a cell of three stays "1000".
        double value;
        const char* pattern;
        int k;
        const char* cell;
    } cases[] = {
        {12.345, "#####0.00", 9, "    12.35"},
        {-3.5, "#####0.00", 9, "    -3.50"},
        {0.4, "######0.00", 10, "      0.40"},
        {1234567.5, "######0.00", 10, "1234567.50"},
        {12345678.25, "######0.00", 10, "12345678.25"},
        {1234567, "#####0.00", 9, "1234567.00"},
        {7, "###", 3, "  7"},
        {1000, "###", 3, "1000"},
        {123456.78, "####0.00", 8, "123456.78"},
        {2.5, "##0.0", 5, "  2.5"},
        {120000, "#####", 5, "120000"},
        {10.05, "0#.000", 5, "10.050"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Figure_RightIn(vb::Format(c.value, QString::fromUtf8(c.pattern)), c.k), QString::fromUtf8(c.cell))
            << c.value << " " << c.pattern;
    // Currency amounts take the same route as doubles: "100.20" is six characters, so three blanks
    // precede it.
    EXPECT_EQ(Figure_RightIn(vb::Format(cur(100.2), "#####0.00"), 9), "   100.20");
    // the pattern's leading zero gives way to the field
    EXPECT_EQ(Figure_RightIn(vb::Format(0.05f, "0#.000"), 5), "0.050");
    // The pattern yields "00.100", six characters for a cell of five, and the leading zero is
    // dropped to make it fit. In 10.050 the first digit is part of the value, so that figure keeps
    // all six.
    EXPECT_EQ(Figure_RightIn(vb::Format(0.1f, "0#.000"), 5), "0.100");
    EXPECT_EQ(Str_RightIn("17", 4), "  17");
    // Plain text is cut from the left to the cell width, in contrast to Figure_RightIn, which
    // never shortens the value of a number.
    EXPECT_EQ(Str_RightIn("12345", 4), "2345");
}

TEST(SheetPrintPages, ConcreteAndFormworkTotalsIncludeTheDeckColumn)
{
    // Fifty rows, so that the data lies on both sides of the page break after row 40 and the
    // sheet-wide sum below runs past the end of the array.
    vb::Array1<SheetRow> rows(50);
    rows(1).C_ConcVol = cur(1.25);
    rows(1).C_ConcTi = cur(99);   // formula values and counts are never summed
    rows(1).C_ConcKasyo = 3;
    rows(40).C_HeimenKata = cur(10.5);
    rows(40).C_KyokumenKata = cur(-2);
    rows(40).C_DeckKata = cur(3.33);
    rows(41).C_ConcVol = cur(4);
    rows(41).C_DeckKata = cur(1);
    // Both bounds are inclusive: row 40 counts and row 41 does not. Concrete therefore stays at
    // 1.25 and the deck column at 3.33.
    const ConcFormTotals page1 = ConcForm_Sum(rows, 1, 40);
    EXPECT_EQ(page1.conc, cur(1.25));
    EXPECT_EQ(page1.plane, cur(10.5));
    EXPECT_EQ(page1.curved, cur(-2));
    EXPECT_EQ(page1.deck, cur(3.33));
    const ConcFormTotals sheet = ConcForm_Sum(rows, 1, 5040);   // rows past the array are blank
    // Row 41 now joins in: 1.25 + 4 = 5.25 for concrete and 3.33 + 1 = 4.33 for the deck.
    EXPECT_EQ(sheet.conc, cur(5.25));
    EXPECT_EQ(sheet.deck, cur(4.33));
}

TEST(SheetPrintPages, BlankRowsOfBothSheets)
{
    // The two tests for blankness look at different fields, so a row can be blank on one sheet and
    // filled on the other. Names never fill a row. Counts do not fill a concrete row, but a
    // sub-base count does fill a gravel row. A negative amount counts as filled.
    const struct {
        const char* what;
        std::function<void(SheetRow&)> fill;
        bool concBlank, gravelBlank;
    } cases[] = {
        {"nothing", [](SheetRow&) {}, true, true},
        {"name only", [](SheetRow& r) { r.C_MeiSyo = "C1"; r.StGr_MeiSyo = "F1"; }, true, true},
        {"counts only", [](SheetRow& r) { r.C_ConcKasyo = 2; r.C_KataKasyo = 3; }, true, true},
        {"concrete formula", [](SheetRow& r) { r.C_ConcSiki = "1"; }, false, true},
        {"formwork formula", [](SheetRow& r) { r.C_KataSiki = "1"; }, false, true},
        {"concrete value", [](SheetRow& r) { r.C_ConcTi = cur(1); }, false, true},
        {"formwork value", [](SheetRow& r) { r.C_KataTi = cur(1); }, false, true},
        {"deck formwork", [](SheetRow& r) { r.C_DeckKata = cur(-1); }, false, true},
        {"sub-base formula", [](SheetRow& r) { r.StGr_Siki = "1*1"; }, true, false},
        {"unit area", [](SheetRow& r) { r.StGr_Menseki = 1; }, true, false},
        {"sub-base count", [](SheetRow& r) { r.StGr_Kasyo = 1; }, true, false},
        {"gravel thickness", [](SheetRow& r) { r.KisoJariAtu = 0.1f; }, true, false},
        {"slab moisture-proof area", [](SheetRow& r) { r.DomaBousituM2 = 2; }, true, false},
        {"footing area without thickness", [](SheetRow& r) { r.KisoSuteM2 = 5; }, true, false},
        {"slab volume without thickness", [](SheetRow& r) { r.DomaSuteM3 = -1; }, true, false},
    };
    for (const auto& c : cases) {
        // A new row for every case, so that no field set by an earlier case can decide the result.
        SheetRow r;
        c.fill(r);
        EXPECT_EQ(ConcFormRow_IsBlank(r), c.concBlank) << c.what;
        EXPECT_EQ(GravelRow_IsBlank(r), c.gravelBlank) << c.what;
    }
}

TEST(SheetPrintPages, PackingKeepsEachRowsPlaceInTheSheet)
{
    // Rows 1, 2, 5 and 9 carry a formula. Rows 3 and 4 hold a name and a count, which
    // ConcFormRow_IsBlank ignores, so they have to drop out.
    vb::Array1<SheetRow> rows(kSheetMaxRows);
    for (int i : {1, 2, 5, 9})
        rows(i).C_ConcSiki = QString::number(i);
    rows(3).C_MeiSyo = "name only";
    rows(4).C_ConcKasyo = 7;
    // The packed row must say 5, its index in the source array. A packer that copied RowNo along
    // with the row would give 77.
    rows(5).RowNo = 77;   // the row numbers passed in are not used
    // The packer is told 11 rows, so this filled row must not appear.
    rows(12).C_ConcSiki = "beyond the count";
    const vb::Array1<SheetRow> packed = SheetRows_Pack(rows, 11, ConcFormRow_IsBlank);
    // Stops the test on a wrong size, because the loop below indexes the packed array up to 4.
    ASSERT_EQ(packed.UBound(), 4);
    const int numbers[] = {1, 2, 5, 9};
    for (int k = 1; k <= 4; ++k) {
        EXPECT_EQ(packed(k).RowNo, numbers[k - 1]);
        EXPECT_EQ(packed(k).C_ConcSiki, QString::number(numbers[k - 1]));
    }
    // With nothing to pack the result is an array whose upper bound is 0, which a loop from 1 to
    // UBound() passes over.
    EXPECT_EQ(SheetRows_Pack(rows, 0, ConcFormRow_IsBlank).UBound(), 0);
    // A row count beyond the array reads no further than the array.
    vb::Array1<SheetRow> few(3);
    few(3).StGr_Siki = "1";
    const vb::Array1<SheetRow> p = SheetRows_Pack(few, 5000, GravelRow_IsBlank);
    ASSERT_EQ(p.UBound(), 1);
    EXPECT_EQ(p(1).RowNo, 3);
}

TEST(SheetPrintPages, SubBaseSetsArePresentByTheirOwnPage)
{
    // Presence is judged page by page: rows 5 to 7 lie on page 1 and row 45 on page 2.
    vb::Array1<SheetRow> rows(kSheetMaxRows);
    rows(5).DomaBousituM2 = 0.3f;       // a moisture-proof area alone makes the slab set present
    rows(6).KisoSuteAtu = -0.05f;     // negative values do not
    // A sub-base formula belongs to neither set, so page 1 still has no footing set despite this
    // row and the negative thickness above.
    rows(7).StGr_Siki = "1*1";
    rows(45).KisoJariM2 = 2;         // page 2: gravel area under a footing
    EXPECT_FALSE(SubBaseSet_Present(rows, 1, SubBaseSet::Footing));
    EXPECT_TRUE(SubBaseSet_Present(rows, 1, SubBaseSet::Slab));
    EXPECT_TRUE(SubBaseSet_Present(rows, 2, SubBaseSet::Footing));
    EXPECT_FALSE(SubBaseSet_Present(rows, 2, SubBaseSet::Slab));
    EXPECT_FALSE(SubBaseSet_Present(rows, 3, SubBaseSet::Footing));
    // Asking for a page beyond the data is allowed and answers no.
    EXPECT_FALSE(SubBaseSet_Present(rows, 126, SubBaseSet::Slab));   // rows 5001 .. 5040 lie outside the sheet

    EXPECT_EQ(SubBaseSet_FirstField(SubBaseSet::Footing), SheetField::KisoSuteAtu);
    EXPECT_EQ(SubBaseSet_FirstField(SubBaseSet::Slab), SheetField::DomaSuteAtu);
    EXPECT_EQ(SubBaseSet_Word(SubBaseSet::Slab), QString::fromUtf8("土間"));
}

// The nine areas and volumes of a set summed by hand; thicknesses are never summed.
TEST(SheetPrintPages, SubBaseSumsOfASet)
{
    // Rows 1 and 2 fall on page 1 and row 41 on page 2, so the page sum has two rows and the sheet
    // sum three.
    vb::Array1<SheetRow> rows(60);
    for (int i : {1, 2, 41}) {
        SheetRow& r = rows(i);
        r.DomaSuteAtu = 0.05f;   // slab blinding thickness
        r.DomaSuteM2 = 10;      // area
        r.DomaSuteM3 = 0.5f;    // volume
        r.DomaBousituM2 = 2.25f;   // moisture-proof area
        r.DomaSunaM2 = 1;       // sand area
        r.KisoSuteM2 = 100;     // the footing set stays apart
    }
    const std::array<float, 9> page1 = SubBase_Sum(rows, 1, 40, SubBaseSet::Slab);
    // Slot 0 is the blinding area, 10 + 10 = 20, slot 1 its volume, slot 6 the moisture-proof
    // area, 2 * 2.25 = 4.5, and slot 7 the sand area. The thickness 0.05 appears in no slot. The
    // summed inputs are exact in binary, which is why whole float arrays can be compared without a
    // tolerance.
    const std::array<float, 9> expected1 = {20, 1, 0, 0, 0, 0, 4.5f, 2, 0};
    EXPECT_EQ(page1, expected1);
    const std::array<float, 9> sheet = SubBase_Sum(rows, 1, 41, SubBaseSet::Slab);
    const std::array<float, 9> expected = {30, 1.5f, 0, 0, 0, 0, 6.75f, 3, 0};
    EXPECT_EQ(sheet, expected);
    // The same three rows, 3 * 100, read from the footing fields; the slab areas do not leak in.
    EXPECT_EQ(SubBase_Sum(rows, 1, 41, SubBaseSet::Footing)[0], 300);
}

} // namespace
