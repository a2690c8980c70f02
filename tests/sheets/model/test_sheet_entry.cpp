// Entries into the cells of the editor's three pages, and the one computation per row
// that the display, the entry, the paste and the diameter box share.
#include "sheets/model/sheet_entry.h"

#include "sheets/model/sheet_totals.h"
#include "support/want_texts.h"

#include <gtest/gtest.h>

#include <utility>

using namespace qrt95;

namespace {

vb::Currency cur(double v) { return vb::Currency::fromDouble(v); }

} // namespace

TEST(SheetEntry, ConcreteAndFormworkPage)
{
    OpenSheet s;
    auto apply = [&](int col, const char* text, const char* shown = "") {
        return ConcEntry_Apply(s, 3, col, QString::fromUtf8(text), QString::fromUtf8(shown));
    };
    EXPECT_EQ(apply(2, "0.6*0.6*3.2").result, EntryResult::Stored);
    EXPECT_EQ(s.row(3).C_ConcTi, cur(1.15));
    EXPECT_EQ(s.row(3).C_ConcVol, cur(0));   // no count yet
    EXPECT_EQ(apply(4, "2").result, EntryResult::Stored);
    EXPECT_EQ(s.row(3).C_ConcVol, cur(2.3));
    EXPECT_EQ(s.row(3).C_KataKasyo, 2);        // the formwork count follows
    EXPECT_EQ(s.row(3).T_Kasyo, 2);       // and the rebar places
    EXPECT_EQ(apply(6, "2.4*3.2").result, EntryResult::Stored);
    EXPECT_EQ(s.row(3).C_HeimenKata, cur(15.36));
    EXPECT_EQ(apply(6, "2.4*3.2B").result, EntryResult::Stored);   // curved formwork
    EXPECT_EQ(s.row(3).C_HeimenKata, cur(0));
    EXPECT_EQ(s.row(3).C_KyokumenKata, cur(15.36));
    EXPECT_EQ(apply(2, "r(4)*2").result, EntryResult::Stored);     // "r" is the root sign
    EXPECT_EQ(s.row(3).C_ConcSiki, QString::fromUtf8("√(4)*2"));
    EXPECT_EQ(s.row(3).C_ConcTi, cur(4));

    // refused: a foreign character; an invalid formula empties the box
    EXPECT_EQ(apply(2, "1.2x3").result, EntryResult::Refused);
    const EntryOutcome bad = apply(2, "1.2**");
    EXPECT_EQ(bad.result, EntryResult::Refused);
    EXPECT_TRUE(bad.emptyBox);
    EXPECT_EQ(apply(4, "a").message, want::kCountRefusedText);
    EXPECT_EQ(s.row(3).C_ConcSiki, QString::fromUtf8("√(4)*2"));

    // cleared
    EXPECT_EQ(apply(4, "0").result, EntryResult::Cleared);
    EXPECT_EQ(s.row(3).C_ConcVol, cur(0));
    EXPECT_EQ(s.row(3).C_KataKasyo, 0);
    EXPECT_EQ(apply(6, " ", "2.4*3.2B").result, EntryResult::Cleared);
    EXPECT_TRUE(s.row(3).C_KataSiki.isEmpty());
    EXPECT_EQ(apply(5, "9").result, EntryResult::Ignored);   // a computed column

    // full-width digits from the input method count as narrow ones
    const EntryOutcome wide = apply(4, "３");
    EXPECT_EQ(wide.result, EntryResult::Stored);
    EXPECT_EQ(wide.text, QStringLiteral("3"));
    EXPECT_EQ(s.row(3).C_ConcKasyo, 3);
    EXPECT_EQ(apply(4, "０").result, EntryResult::Cleared);
    EXPECT_EQ(s.row(3).C_ConcKasyo, 0);
}

TEST(SheetEntry, AnUnchangedEntryChangesNothing)
{
    OpenSheet s;
    s.row(1).C_MeiSyo = QStringLiteral("            帯筋");   // a right-aligned bar label
    const SheetRow before = s.row(1);
    // the box shows the label trimmed; Enter gives the same words
    const EntryOutcome o = ConcEntry_Apply(s, 1, 1, QStringLiteral("帯筋"), s.row(1).C_MeiSyo);
    EXPECT_EQ(o.result, EntryResult::Unchanged);
    EXPECT_EQ(s.row(1).C_MeiSyo, before.C_MeiSyo);
    EXPECT_EQ(RebarEntry_Apply(s, 1, 1, QStringLiteral("x"), QStringLiteral("x")).result, EntryResult::Unchanged);
}

TEST(SheetEntry, RebarRowsWithLengthCountPlacesAndDiameter)
{
    OpenSheet s;
    auto apply = [&](int col, const char* text) {
        return RebarEntry_Apply(s, 2, col, QString::fromUtf8(text), QString());
    };
    EXPECT_EQ(apply(3, "3.2+40d").result, EntryResult::Refused);   // no diameter yet
    EXPECT_EQ(RebarDiameter_Apply(s, 2, QStringLiteral("D22")).result, EntryResult::Stored);
    EXPECT_EQ(apply(3, "3.2+40d").result, EntryResult::Stored);
    EXPECT_EQ(s.row(2).T_TaniNaga, cur(4.08));
    EXPECT_EQ(s.row(2).T_TugiteSu, 0.0f);   // below 7 m: no joint
    EXPECT_EQ(apply(6, "(3.50-0.70)@100+1").result, EntryResult::Stored);
    EXPECT_EQ(s.row(2).T_HonSu, cur(29));
    EXPECT_EQ(apply(8, "2").result, EntryResult::Stored);
    EXPECT_EQ(s.row(2).T_ZenNaga, cur(236.64));   // 4.08 × 29 × 2
    EXPECT_EQ(apply(5, "1").result, EntryResult::Stored);
    EXPECT_EQ(s.row(2).T_TugiteKasyo, cur(58));

    // a count that is not whole is rounded half up, the total to 0.01, at every use
    EXPECT_EQ(apply(6, "2.5").result, EntryResult::Stored);
    EXPECT_EQ(s.row(2).T_HonSu, cur(3));
    EXPECT_EQ(s.row(2).T_ZenNaga, cur(24.48));

    // the diameter box recomputes the length with the new diameter
    EXPECT_EQ(RebarDiameter_Apply(s, 2, QStringLiteral("d25")).result, EntryResult::Stored);
    EXPECT_EQ(s.row(2).T_TaniNaga, cur(4.2));
    EXPECT_EQ(s.row(2).T_ZenNaga, cur(25.2));
    for (const char* bad : {"D", "d", "D2", "D20", "x13", "D1.5"}) {
        const EntryOutcome o = RebarDiameter_Apply(s, 2, QString::fromUtf8(bad));
        EXPECT_EQ(o.result, EntryResult::Refused) << bad;
        EXPECT_EQ(s.row(2).T_Kei, 25) << bad;
    }
    EXPECT_EQ(RebarDiameter_Apply(s, 2, QString()).result, EntryResult::Cleared);
    EXPECT_EQ(s.row(2).T_Kei, 0);
    EXPECT_EQ(s.row(2).T_ZenNaga, cur(0));
}

TEST(SheetEntry, AnchoragesFromPMarksAndTyped)
{
    OpenSheet s;
    RebarDiameter_Apply(s, 1, QStringLiteral("D25"));
    RebarEntry_Apply(s, 1, 6, QStringLiteral("4"), {});
    RebarEntry_Apply(s, 1, 8, QStringLiteral("2"), {});
    RebarEntry_Apply(s, 1, 3, QStringLiteral("3+PP"), {});
    EXPECT_EQ(s.KikaiAnc(1), cur(16));   // 2 P × 4 bars × 2 places
    RebarEntry_Apply(s, 1, 11, QStringLiteral("5"), {});
    RebarEntry_Apply(s, 1, 3, QStringLiteral("3.5+P"), {});
    EXPECT_EQ(s.KikaiAnc(1), cur(5));    // a typed count stays
}

TEST(SheetRowCompute, RebarTotalColumnByName)
{
    SheetRow r;
    r.T_MeiSyo = QStringLiteral("HOOP SPR");
    EXPECT_EQ(RebarRow_TotalColumn(r), 12);
    r.T_MeiSyo = QStringLiteral("ウルボン");
    EXPECT_EQ(RebarRow_TotalColumn(r), 13);
    r.T_MeiSyo = QStringLiteral("主筋");
    EXPECT_EQ(RebarRow_TotalColumn(r), 9);
}

TEST(SheetRowCompute, DisplayRecomputesAsEntryStores)
{
    // a row as a file holds it: the display gives the entry's values
    SheetRow r;
    r.T_Kei = 13;
    r.T_NagaSiki = QStringLiteral("6.5");
    r.T_HonSiki = QStringLiteral("2.4");   // rounded to 2
    r.T_Kasyo = 3;
    r.T_TugiteSu = 1;
    vb::Currency anc;
    RebarRow_Compute(r, anc);
    EXPECT_EQ(r.T_TaniNaga, cur(6.5));
    EXPECT_EQ(r.T_HonSu, cur(2));
    EXPECT_EQ(r.T_ZenNaga, cur(39));
    EXPECT_EQ(r.T_TugiteKasyo, cur(6));
}

TEST(SheetEntry, SubBasePage)
{
    OpenSheet s;
    auto apply = [&](int col, const char* text, const char* shown = "") {
        return SubBaseEntry_Apply(s, 5, col, QString::fromUtf8(text), QString::fromUtf8(shown));
    };
    EXPECT_EQ(apply(2, "2.5*2").result, EntryResult::Stored);
    EXPECT_FLOAT_EQ(s.row(5).StGr_Menseki, 5.0f);
    EXPECT_EQ(apply(4, "2.7").result, EntryResult::Stored);   // whole part
    EXPECT_EQ(s.row(5).StGr_Kasyo, 2);
    EXPECT_EQ(s.row(5).StGr_MensekiKei, cur(10));
    EXPECT_EQ(apply(6, "50").result, EntryResult::Stored);    // millimetres
    EXPECT_FLOAT_EQ(s.row(5).KisoSuteAtu, 0.05f);
    EXPECT_FLOAT_EQ(s.row(5).KisoSuteM2, 10.0f);
    EXPECT_FLOAT_EQ(s.row(5).KisoSuteM3, 0.5f);
    EXPECT_EQ(apply(9, "0.1").result, EntryResult::Stored);   // metres
    EXPECT_FLOAT_EQ(s.row(5).KisoJariM3, 1.0f);
    EXPECT_EQ(apply(14, "1").result, EntryResult::Stored);    // damp-proofing on
    EXPECT_FLOAT_EQ(s.row(5).KisoBousituM2, 10.0f);

    for (const char* bad : {"1", "9", "5.5", "-0.1", "-50"}) {
        const EntryOutcome o = apply(19, bad);
        EXPECT_EQ(o.result, EntryResult::Refused) << bad;
        EXPECT_EQ(o.message, want::kThicknessRefusedText) << bad;
        EXPECT_FLOAT_EQ(s.row(5).DomaSuteAtu, 0.0f) << bad;
    }
    EXPECT_EQ(apply(19, "9.5").result, EntryResult::Stored);
    EXPECT_FLOAT_EQ(s.row(5).DomaSuteAtu, 0.0095f);

    const SubBaseTotalsView t = SubBaseTotals_Compute(s, 1);
    EXPECT_FLOAT_EQ(t.page[0], 10.0f);
    EXPECT_FLOAT_EQ(t.sheet[1], 0.5f);

    EXPECT_EQ(apply(4, "", "2").result, EntryResult::Cleared);
    EXPECT_EQ(s.row(5).StGr_MensekiKei, cur(0));
    EXPECT_FLOAT_EQ(s.row(5).KisoSuteAtu, 0.0f);
    EXPECT_FLOAT_EQ(s.row(5).StGr_Menseki, 5.0f);   // the formula and unit area stay
}

TEST(SheetTotals, ConcretePageAndSheet)
{
    OpenSheet s;
    s.row(1).C_ConcSiki = QStringLiteral("1");
    s.row(1).C_ConcVol = cur(2.5);
    s.row(2).C_ConcSiki = QStringLiteral("1");
    s.row(2).C_ConcVol = cur(-2.5);
    s.row(41).C_ConcSiki = QStringLiteral("1");
    s.row(41).C_ConcVol = cur(1);
    s.row(41).C_HeimenKata = cur(3);
    ConcTotalsView p1 = ConcTotals_Compute(s, 1);
    EXPECT_EQ(p1.page.conc, cur(0));
    EXPECT_FALSE(p1.sheetShown);
    EXPECT_EQ(p1.rowCount, 41);
    ConcTotalsView p2 = ConcTotals_Compute(s, 2);
    EXPECT_TRUE(p2.sheetShown);
    EXPECT_EQ(p2.sheet.conc, cur(1));
    EXPECT_EQ(p2.sheet.plane, cur(3));
}

TEST(SheetRowSwitch, FormworkAreaMovesWithItsMarker)
{
    SheetRow r;
    r.C_KataSiki = QStringLiteral("2.4*3.2");
    r.C_KataTi = cur(7.68);
    r.C_KataKasyo = 2;
    ConcRow_Compute(r);
    ASSERT_TRUE(ConcRow_SwapFormwork(r, 10));
    EXPECT_EQ(r.C_KataSiki, QStringLiteral("2.4*3.2B"));
    EXPECT_EQ(r.C_KyokumenKata, cur(15.36));
    ConcRow_Compute(r);   // the next display keeps it curved
    EXPECT_EQ(r.C_KyokumenKata, cur(15.36));
    ASSERT_TRUE(ConcRow_SwapFormwork(r, 11));
    EXPECT_EQ(r.C_KataSiki, QStringLiteral("2.4*3.2DPL"));
    ConcRow_Compute(r);
    EXPECT_EQ(r.C_DeckKata, cur(15.36));
    ASSERT_TRUE(ConcRow_SwapFormwork(r, 9));
    EXPECT_EQ(r.C_KataSiki, QStringLiteral("2.4*3.2"));
    EXPECT_FALSE(ConcRow_SwapFormwork(r, 9));   // already plane
}

TEST(SheetRowSwitch, RebarKindFollowsTheNameMarks)
{
    SheetRow r;
    r.T_MeiSyo = QStringLiteral("帯筋   D13");
    r.T_Kei = 13;
    r.T_ZenNaga = cur(30);
    ASSERT_TRUE(RebarRow_MakeKind(r, 12));
    EXPECT_EQ(r.T_MeiSyo, QStringLiteral("帯筋SPRD13"));   // the mark takes three blanks
    EXPECT_EQ(RebarRow_TotalColumn(r), 12);
    ASSERT_TRUE(RebarRow_MakeKind(r, 13));
    EXPECT_EQ(RebarRow_TotalColumn(r), 13);
    EXPECT_FALSE(RebarRow_MakeKind(r, 13));
    ASSERT_TRUE(RebarRow_MakeKind(r, 9));
    EXPECT_EQ(RebarRow_TotalColumn(r), 9);
    r.T_MeiSyo = QStringLiteral("スパイラル筋");
    ASSERT_TRUE(RebarRow_MakeKind(r, 9));
    EXPECT_EQ(r.T_MeiSyo, QStringLiteral("　　　　　筋"));   // full-width blanks keep the layout
    r.T_Kei = 19;
    EXPECT_FALSE(RebarRow_MakeKind(r, 12));         // D19 and up stay normal
    r.T_Kei = 13;
    r.T_ZenNaga = cur(0);
    EXPECT_FALSE(RebarRow_MakeKind(r, 12));
}

// A formula on a row without its count gives its value and leaves the volume or the areas as
// the row held them; with the count they follow the formula.
TEST(SheetEntry, AFormulaWithoutItsCountLeavesVolumeAndAreas)
{
    OpenSheet s;
    SheetRow& r = s.row(1);
    r.C_ConcVol = cur(3);
    r.C_HeimenKata = cur(4);
    EXPECT_EQ(ConcEntry_Apply(s, 1, 2, QStringLiteral("1.2*1.5"), {}).result, EntryResult::Stored);
    EXPECT_EQ(ConcEntry_Apply(s, 1, 6, QStringLiteral("2*2.5"), {}).result, EntryResult::Stored);
    EXPECT_EQ(r.C_ConcTi, cur(1.8));
    EXPECT_EQ(r.C_KataTi, cur(5));
    EXPECT_EQ(r.C_ConcVol, cur(3));
    EXPECT_EQ(r.C_HeimenKata, cur(4));
    r.C_ConcKasyo = 2;
    r.C_KataKasyo = 2;
    EXPECT_EQ(ConcEntry_Apply(s, 1, 2, QStringLiteral("1.2*1.5"), QStringLiteral("1.2")).result, EntryResult::Stored);
    EXPECT_EQ(ConcEntry_Apply(s, 1, 6, QStringLiteral("2*2.5"), QStringLiteral("2")).result, EntryResult::Stored);
    EXPECT_EQ(r.C_ConcVol, cur(3.6));
    EXPECT_EQ(r.C_HeimenKata, cur(10));
}

// A length formula without "d" gives the unit length before the row has a diameter; one with
// "d" is refused until it has one.
TEST(SheetEntry, ALengthWithoutDNeedsNoDiameter)
{
    OpenSheet s;
    EXPECT_EQ(RebarEntry_Apply(s, 1, 6, QStringLiteral("4"), {}).result, EntryResult::Stored);
    EXPECT_EQ(RebarEntry_Apply(s, 1, 8, QStringLiteral("2"), {}).result, EntryResult::Stored);
    EXPECT_EQ(RebarEntry_Apply(s, 1, 3, QStringLiteral("40d"), {}).result, EntryResult::Refused);
    EXPECT_EQ(RebarEntry_Apply(s, 1, 3, QStringLiteral("6.5+1"), {}).result, EntryResult::Stored);
    EXPECT_EQ(s.row(1).T_TaniNaga, cur(7.5));
    EXPECT_EQ(s.row(1).T_TugiteSu, 1.0f);   // a full 6 m of bar
    EXPECT_EQ(s.row(1).T_ZenNaga, cur(60));
    EXPECT_EQ(s.row(1).T_TugiteKasyo, cur(8));
}

// A formula worth 0 on a row with its count gives the volume 0; a formwork formula with both
// markers is deck formwork, its area counted once, at the entry and when the row is computed.
TEST(SheetEntry, TheVolumeAndTheAreaFollowTheFormulaOnARowWithItsCount)
{
    OpenSheet s;
    SheetRow& r = s.row(1);
    r.C_ConcKasyo = 3;
    r.C_KataKasyo = 2;
    ASSERT_EQ(ConcEntry_Apply(s, 1, 2, QStringLiteral("2"), {}).result, EntryResult::Stored);
    EXPECT_EQ(r.C_ConcVol, cur(6));
    ASSERT_EQ(ConcEntry_Apply(s, 1, 2, QStringLiteral("0*2"), QStringLiteral("2")).result, EntryResult::Stored);
    EXPECT_EQ(r.C_ConcVol, cur(0));
    r.C_KataSiki = QStringLiteral("2.5BDPL");
    r.C_KataTi = cur(2.5);
    ASSERT_EQ(ConcEntry_Apply(s, 1, 8, QStringLiteral("2"), {}).result, EntryResult::Stored);
    for (const char* when : {"at the entry", "computed"}) {
        EXPECT_EQ(r.C_DeckKata, cur(5)) << when;
        EXPECT_EQ(r.C_KyokumenKata, cur(0)) << when;
        EXPECT_EQ(r.C_HeimenKata, cur(0)) << when;
        ConcRow_Compute(r);
    }
}

// An entry that makes a factor of a rebar row 0 (places typed as 00, a count or a length worth
// 0) takes the row's totals to 0 with it.
TEST(SheetEntry, RebarTotalsFollowAFactorOfZero)
{
    const struct {
        int col;
        const char* text;
        double joints;
    } cases[] = {{8, "00", 0}, {6, "0*4", 0}, {3, "0.001", 20}};
    for (const auto& c : cases) {
        OpenSheet s;
        ASSERT_EQ(RebarDiameter_Apply(s, 1, QStringLiteral("D13")).result, EntryResult::Stored);
        for (const auto& [col, text] : {std::pair{3, "1.5"}, {5, "1"}, {6, "10"}, {8, "2"}})
            ASSERT_EQ(RebarEntry_Apply(s, 1, col, QString::fromUtf8(text), {}).result, EntryResult::Stored) << col;
        const SheetRow& r = s.row(1);
        ASSERT_EQ(r.T_ZenNaga, cur(30));
        ASSERT_EQ(r.T_TugiteKasyo, cur(20));
        ASSERT_EQ(RebarEntry_Apply(s, 1, c.col, QString::fromUtf8(c.text), {}).result, EntryResult::Stored) << c.text;
        EXPECT_EQ(r.T_ZenNaga, cur(0)) << c.text;
        EXPECT_EQ(r.T_TugiteKasyo, cur(c.joints)) << c.text;
    }
}
