// Every sheet print with figures of eight digits and counts of six: each figure stands whole
// inside its cell, clear of its rules, on the page and in the totals.
#include "sheet_print_support.h"

#include "support/print_cells.h"

#include "shared/model/jobfiles/job_settings.h"
#include "shared/model/sheets/sheet_kinds.h"
#include "shared/ui/sheetprint/sheet_concform_print.h"
#include "shared/ui/sheetprint/sheet_gravel_print.h"
#include "shared/ui/sheetprint/sheet_rebar_print.h"

using namespace qrt95;
using namespace sheetprint_test;

namespace {

// Fixture for the two print tests below. SetUp gives both the same job settings, and expectWhole
// judges whatever the last print left in rec, so a test calls record() before each print to keep
// the earlier one's texts out of the check.
class SheetPrintCells : public SheetPrintTest {
protected:
    void SetUp() override
    {
        SheetPrintTest::SetUp();
        JobSettings& s = jobSettings();
        // Floor 2 is the one every print in these tests is asked for, so it gets its name here and
        // KaiSu reaches up to it.
        s.KaiName(2) = "1";
        s.KaiSu = 2;
        s.Syoki_L1 = "35";
        s.AssetuSpec = "1";
        s.Syoki2_2 = "19";
    }
    // No figure crosses a rule of its cell (the sheets' fields end at their rules), and each of
    // `figures` stands whole, not cut to its field.
    void expectWhole(const char* what, const QStringList& figures)
    {
        // The two checks complement each other: a figure cut short to fit its cell would cross no
        // rule and pass here, and only the search for the whole text below notices it.
        const QStringList faults = testsupport::figuresOutsideTheirCells(*rec, rec->primitives(), 0);
        EXPECT_TRUE(faults.isEmpty()) << what << ":\n" << faults.join("\n").toStdString();
        const QStringList missing = testsupport::figuresNotShownWhole(*rec, figures);
        EXPECT_TRUE(missing.isEmpty()) << what << ": " << missing.join("\n").toStdString();
    }
};

TEST_F(SheetPrintCells, ConcreteFormworkAndSubBaseSheets)
{
    vb::Array1<SheetRow> rows(kSheetMaxRows);
    // Row 1 carries the wide concrete and formwork figures and rows 2 and 3 small ones, so a
    // column's total keeps eight digits before the point: 87654321.09 + 1.5 + 1.5 = 87654324.09.
    for (int i = 1; i <= 3; ++i) {
        SheetRow& r = rows(i);
        r.RowNo = int16_t(i);
        r.C_MeiSyo = QStringLiteral("F%1 4000x4000").arg(i);
        r.C_ConcSiki = QStringLiteral("4000.00*4000.00*1.50");
        r.C_ConcTi = cur(i == 1 ? 12345678.91 : 1.5);
        // 32000 is a five-digit count that still fits int16_t, whose limit is 32767.
        r.C_ConcKasyo = int16_t(i == 1 ? 32000 : 1);
        r.C_ConcVol = cur(i == 1 ? 87654321.09 : 1.5);
        r.C_KataSiki = QStringLiteral("4000.00*4*1.50");
        r.C_KataTi = cur(i == 1 ? 23456789.12 : 2);
        r.C_KataKasyo = int16_t(i == 1 ? 32000 : 1);
        r.C_HeimenKata = cur(i == 1 ? 98765432.1 : 2);
        r.C_KyokumenKata = cur(i == 1 ? 34567891.23 : 0);
        r.C_DeckKata = cur(i == 1 ? 45678912.34 : 0);
        r.StGr_MeiSyo = r.C_MeiSyo;
        r.StGr_Siki = QStringLiteral("4000.00*4000.00");
        r.StGr_Menseki = i == 1 ? 1234567.f : 4.f;
        r.StGr_Kasyo = int16_t(i == 1 ? 32000 : 1);
        r.StGr_MensekiKei = cur(i == 1 ? 12345678.9 : 4);
        r.KisoSuteAtu = r.KisoJariAtu = r.DomaSuteAtu = r.DomaJariAtu = 0.05f;
        // Positive areas in both the Kiso and the Doma fields make both sets present, so both
        // sheets are printed. All three rows hold the same value, which makes the column total
        // 3703701, still seven digits.
        r.KisoSuteM2 = r.KisoJariM2 = r.DomaSuteM2 = r.DomaJariM2 = r.KisoBousituM2 = r.DomaBousituM2 = 1234567.f;
        // A float holds 123456.7 as 123456.703125, which still reads 123456.70 at two decimals,
        // the text expected below.
        r.KisoSuteM3 = r.KisoJariM3 = r.DomaSuteM3 = r.DomaJariM3 = 123456.7f;
        r.KisoDannetuAtu = r.KisoSunaAtu = r.DomaDannetuAtu = r.DomaSunaAtu = 0.05f;
        r.KisoDannetuM2 = r.KisoSunaM2 = r.DomaDannetuM2 = r.DomaSunaM2 = 1234567.f;
        r.KisoDannetuM3 = r.KisoSunaM3 = r.DomaDannetuM3 = r.DomaSunaM3 = 123456.7f;
    }
    record();
    Sheet_ConcForm_Print(KISO, 2, 1, 3, rows);
    // These are row 1's figures as printed, with two decimals, so 98765432.1 is looked for as
    // 98765432.10. Totals are not listed; they are covered by the rule check alone.
    const QStringList concForm{"12345678.91", "32000", "87654321.09", "23456789.12", "98765432.10",
                               "34567891.23", "45678912.34"};
    expectWhole("concrete and formwork", concForm);
    record();
    Sheet_ConcForm_PrintPacked(KISO, 2, 3, rows);
    expectWhole("concrete and formwork, packed", concForm);
    record();
    Sheet_Gravel_Print(KISO, 2, 1, 3, rows);
    expectWhole("sub-base", {"1234567.00", "32000", "123456.70"});
    record();
    // The packed print takes no page number: the 3 is the last row, where the call above passes
    // page 1 and then row 3.
    Sheet_Gravel_PrintPacked(KISO, 2, 3, rows);
    expectWhole("sub-base, packed", {"1234567.00", "32000", "123456.70"});
}

TEST_F(SheetPrintCells, RebarSheetAndItsTotalBlocks)
{
    vb::Array1<SheetRow> rows(kSheetMaxRows);
    vb::Array1<vb::Currency> mech(kSheetMaxRows);
    // One row per diameter, in the order of the total block's columns, so each diameter's total is
    // a single row's figure and is as wide as the row itself.
    static const int dias[] = {10, 13, 16, 19, 22, 25, 29, 32, 35, 38, 41};
    int i = 0;
    for (const int d : dias) {
        // i is raised before use because rows start at 1. It stands at 11 after this loop, so the
        // two special rows below land in 12 and 13.
        SheetRow& r = rows(++i);
        r.RowNo = int16_t(i);
        r.T_MeiSyo = QStringLiteral("C1 主筋");
        r.T_Kei = int16_t(d);
        r.T_NagaSiki = QStringLiteral("3.50+40d");
        r.T_TaniNaga = cur(4.38);
        r.T_TugiteSu = 1;
        r.T_HonSiki = QStringLiteral("123456");
        r.T_HonSu = cur(123456);
        r.T_Kasyo = 32000;
        r.T_ZenNaga = cur(12345678.9);
        r.T_TugiteKasyo = cur(123456);
        // mech runs parallel to rows, with the anchorage count of a row under the same index.
        mech(i) = cur(123456);
    }
    for (const char* name : {"ｽﾊﾟｲﾗﾙ筋", "URB"}) {
        rows(++i).T_MeiSyo = QString::fromUtf8(name);
        rows(i).RowNo = int16_t(i);
        rows(i).T_Kei = 13;
        rows(i).T_ZenNaga = cur(1234567.9);   // seven digits fill the field's ten places
    }
    record();
    // All 13 rows fit on page 1, which therefore holds the last used row and prints the sheet
    // totals along with the page totals.
    Sheet_Rebar_Print(COLM, 2, 1, rows, mech);
    expectWhole("rebar", {"12345678.90", "123456", "32000", "123456.0", "1234567.90"});
}

} // namespace

namespace {

// The cell check itself, on a page drawn by hand: a cell of two rules, figures in it.
TEST(PrintCellCheck, FindsAFigureOverItsRuleOrAnotherTextAndTakesEachPageOnItsOwn)
{
    // Each text is an x position and a string; faults is the number of complaints expected, and a
    // clash between two texts counts once, not once for each.
    struct Case { const char* what; std::vector<std::pair<double, QString>> texts; bool secondPage; int faults; };
    const Case cases[] = {
        {"two figures apart", {{1200, "123"}, {2400, "456"}}, false, 0},
        {"a figure across the right rule", {{2900, "12345678"}}, false, 1},
        {"a figure run into the next", {{1200, "12345678"}, {1300, "200000.0"}}, false, 1},
        {"a figure run into a label", {{1200, "12345678"}, {1300, "本"}}, false, 1},
        {"the same place on the next page", {{1200, "12345678"}, {1200, "12345678"}}, true, 0},
    };
    for (const Case& c : cases) {
        vbui::RecordingSurface rec(QSize(4961, 7016), 600.0);
        rec.setFontSize(10);
        for (size_t i = 0; i < c.texts.size(); ++i) {
            // Only the second text moves to a new page. The rules are drawn again for every text,
            // so the new page has its own cell; on a single page they merely repeat in place.
            if (c.secondPage && i == 1)
                rec.NewPage();
            rec.Line(1000, 900, 1000, 1400);
            rec.Line(3000, 900, 3000, 1400);
            rec.setCurrentX(c.texts[i].first);
            rec.setCurrentY(1000);
            rec.Print(c.texts[i].second, false);
        }
        const QStringList faults = testsupport::figuresOutsideTheirCells(rec, rec.primitives(), 0);
        EXPECT_EQ(faults.size(), c.faults) << c.what << ": " << faults.join("\n").toStdString();
    }
}

} // namespace
