// Web-bar rows by the job's anchorage setting and spacer-bar rows.
#include "shared/model/rebar/web_bars.h"

#include "rebar/rebar_test_support.h"
#include "support/sheet_count_expect.h"

using namespace qrt95;

namespace {
// Checks the single row that BeamBar_Web_Text and Spacer_Bar_Text each add to a BarRows table. Web
// bars take their anchorage from the job settings, which a test must therefore set before the
// call, while spacer bars get all they need as arguments. Formula, count and joints are compared
// as texts, and a full table must stay as it is.
class WebBarsTest : public qrt95::testing::RebarTest {};
} // namespace

TEST_F(WebBarsTest, WebBarFormulaFollowsTheAnchorageSetting)
{
    // A whole number is an anchorage in diameters, with 10 and 50 accepted but 09 and 51 refused;
    // 0.03 is added as a length, while 0.05 is refused. A refused setting still writes the row,
    // with an empty formula and no joints. For 50d of D25 the bar is 1.25 + 5.40 + 1.25 = 7.90 m,
    // hence one joint.
    const struct {
        const char* hook;
        const char* dia;
        const char* formula;
        const char* joints;
    } cases[] = {
        {"", "13", "5.40", " 0"},
        {"35", "13", "35d+5.40+35d", " 1"},   // 0.455 + 5.40 + 0.455 = 6.31 m of D13
        {"35", "16", "35d+5.40+35d", " 0"},   // 6.52 m of D16, 7 m stock
        {"10", "13", "10d+5.40+10d", " 0"},
        {"50", "25", "50d+5.40+50d", " 1"},
        {"0.03", "13", "0.03+5.40+0.03", " 0"},
        {"05", "13", "", " 0"},
        {"09", "13", "", " 0"},
        {"0.05", "13", "", " 0"},
        {"51", "13", "", " 0"},
    };
    for (const auto& c : cases) {
        jobSettings().BeamHukuSpec = c.hook;
        BarRows rows;
        BeamBar_Web_Text("5.40", SheetCount::Counted(4), c.dia, rows);
        ASSERT_EQ(rows.Rows, 1);
        EXPECT_EQ(rows.Formula(1), c.formula) << c.hook;
        EXPECT_EQ(rows.Joint(1), c.joints) << c.hook;
        EXPECT_EQ(rows.Name(1), QString(26, ' ') + "腹筋");
        EXPECT_EQ(rows.Dia(1), c.dia);
        EXPECT_EQ(rows.Count(1).text(), "4");
    }
}

// Two web bars make a tier and an odd one is dropped: 4 gives 2 tiers, 3 gives 1, and 1 or an
// empty count gives 0, with the row still written. The length is rewritten with two decimals, so
// 0.3 reads 0.30 and an empty one 0.00.
TEST_F(WebBarsTest, SpacerBarsCountTiersOfWebBars)
{
    const struct {
        const char* webCount;
        const char* length;
        const char* count;
        const char* formula;
    } cases[] = {
        {"4", "0.25", "(5.40@1000+1)*2段", "0.25"},
        {"3", "0.3", "(5.40@1000+1)*1段", "0.30"},
        {"1", "0.3", "(5.40@1000+1)*0段", "0.30"},
        {"", "", "(5.40@1000+1)*0段", "0.00"},
    };
    for (const auto& c : cases) {
        BarRows rows;
        // Set before the row exists, to show that the spacer writer leaves the joint cell alone.
        rows.Joint(1) = "kept";
        Spacer_Bar_Text(c.length, "5.40", CalcField_CountAsEntered(c.webCount), "10", SheetCount::Counted(1000), rows);
        ASSERT_EQ(rows.Rows, 1);
        EXPECT_EQ(rows.Count(1).text(), c.count) << c.webCount;
        EXPECT_EQ(rows.Formula(1), c.formula) << c.length;
        EXPECT_EQ(rows.Joint(1), "kept");
        EXPECT_EQ(rows.Name(1), QString(22, ' ') + "巾止め筋");
        EXPECT_EQ(rows.Dia(1), "10");
    }
}

TEST_F(WebBarsTest, FullRowsTakeNoWebOrSpacerRow)
{
    // Room for one row: the web bar takes it, and the spacer call must neither add a row nor
    // overwrite that one.
    BarRows rows(1);
    BeamBar_Web_Text("5.40", SheetCount::Counted(4), "13", rows);
    Spacer_Bar_Text("0.25", "5.40", SheetCount::Counted(4), "10", SheetCount::Counted(1000), rows);
    EXPECT_EQ(rows.Rows, 1);
    EXPECT_EQ(rows.Name(1), QString(26, ' ') + "腹筋");
}

// The spacer bars' count reads on the sheet as at the spacing the calculation counts.
TEST_F(WebBarsTest, SpacerCountReadsOnTheSheetAsTheSpacingCounted)
{
    for (const sheetcount::SpacingCase& c : sheetcount::kSpacings) {
        SCOPED_TRACE(c.stored);
        // Two tables from the same call, one with the spacing as stored and one as counted, so
        // their first count cells can be compared directly.
        BarRows written, want;
        Spacer_Bar_Text("0.25", "5.40", SheetCount::Counted(4), "10", CalcField_SpacingAsEntered(QString::fromUtf8(c.stored)),
                        written);
        Spacer_Bar_Text("0.25", "5.40", SheetCount::Counted(4), "10", CalcField_SpacingAsEntered(c.counted), want);
        ASSERT_EQ(written.Rows, 1);
        sheetcount::expectReadsAsCounted({written.Count(1).text()}, {want.Count(1).text()});
    }
}
