// Extra bars at the ends of a beam, with the bars that run on through a support.
#include "shared/model/rebar/beam_extra_bars.h"

#include "shared/model/rebar/lap_joints.h"
#include "shared/model/formula/sheet_text.h"

#include "rebar/rebar_test_support.h"

using namespace qrt95;

namespace {

// A passing count as the rows take it.
SheetCount heldPassing(const char* text) { return CalcField_CountAsEntered(QString::fromUtf8(text)); }

using Builder = void (*)(const QString&, int16_t, const QString&, const QString&, const QString&, BeamEndTerms&, float,
                         const QString&, int16_t&, BarRows&);

class BeamExtraBarsTest : public qrt95::testing::RebarTest {};

} // namespace

// The middle term is a share of the span. Top bars take a quarter (6 / 4 = 1.50), or two thirds
// for a beam named with C or c (3 × 2/3 = 2.00); bottom bars take three quarters for either
// (4.50). 6.1 × 3/4 = 4.575 is written 4.58. Code A uses the caller's term, an empty code drops
// the term with its plus sign, and J uses the job's length, raised to 40 for G1 but not for b1.
TEST_F(BeamExtraBarsTest, FormulasByBuilderCodeAndBeam)
{
    const struct {
        Builder build;
        const char* beam;
        float span;
        const char* sc;
        const char* ec;
        const char* L2;
        const char* formula;
    } cases[] = {
        {BeamBar_TopEnd_Text, "G1", 6, "A", "", "35", "45d+1.50+15d"},
        {BeamBar_TopEnd_Text, "C1", 3, "A", "", "35", "45d+2.00+15d"},
        {BeamBar_TopEnd_Text, "c1", 3, "A", "", "35", "45d+2.00+15d"},
        {BeamBar_TopEnd_Text, "G1", 6, "J", "", "35", "40d+1.50+15d"},
        {BeamBar_TopEnd_Text, "G1", 6, "J", "", "45", "45d+1.50+15d"},
        {BeamBar_TopEnd_Text, "b1", 6, "J", "", "35", "35d+1.50+15d"},
        {BeamBar_TopEnd_Text, "G1", 6, "", "", "35", "1.50+15d"},
        {BeamBar_TopCont_Text, "G1", 6, "", "", "35", "15d+1.50"},
        {BeamBar_TopCont_Text, "G1", 6, "", "A", "35", "15d+1.50+45d"},
        {BeamBar_TopCont_Text, "G1", 6, "", "J", "35", "15d+1.50+40d"},
        {BeamBar_TopCont_Text, "C2", 3, "", "A", "35", "15d+2.00+45d"},
        {BeamBar_BottomEnd_Text, "G1", 6, "", "", "35", "4.50+20d"},
        {BeamBar_BottomEnd_Text, "C1", 6, "A", "", "35", "45d+4.50+20d"},   // no cantilever reach here
        {BeamBar_Bottom_Text, "G1", 6, "", "A", "35", "20d+4.50+45d"},
        {BeamBar_Bottom_Text, "G1", 6, "", "J", "35", "20d+4.50+40d"},
        {BeamBar_Bottom_Text, "G1", 6.1f, "", "", "35", "20d+4.58"},
        // a code the builders do not know leaves the cells empty
        {BeamBar_TopEnd_Text, "G1", 6, "K", "", "35", ""},
    };
    for (const auto& c : cases) {
        jobSettings().Syoki_L2 = c.L2;
        BarRows rows;
        // In order: the run-on terms of start and end, their passing counts, and their anchor
        // terms. With empty counts no bar runs on.
        BeamEndTerms e{"", "", heldPassing(""), heldPassing(""), "45d", "45d"};
        int16_t width = 0;
        c.build(c.beam, 2, "25", c.sc, c.ec, e, c.span, "始端上ﾄｯﾌﾟ筋", width, rows);
        ASSERT_EQ(rows.Rows, 1) << c.formula;
        EXPECT_EQ(rows.Formula(1), c.formula) << c.beam << " " << c.sc << "/" << c.ec;
        EXPECT_EQ(rows.Count(1).text(), "2");
        EXPECT_EQ(rows.Dia(1), "25");
        // Width in byte columns: four wide characters at 2 and four half-width ones at 1 make 12.
        // The name is padded in front to 30, hence the 18 blanks.
        EXPECT_EQ(width, 12);
        EXPECT_EQ(rows.Name(1), QString(18, ' ') + "始端上ﾄｯﾌﾟ筋");
        // The joints must be those of the finished formula; a row whose formula stayed empty has
        // an empty joint cell.
        QString joints;
        if (*c.formula)
            Joint_Count_Text("25", c.formula, joints);
        EXPECT_EQ(rows.Joint(1), joints) << c.formula;
    }
}

// The bars of the row use up the passing count first, and those left over are anchored in a second
// row. With 3 bars and a count of 1, one bar gets 0.60/2 and two get the job's length, 35 raised
// to 40d for G1. That length replaces the start term in e; when no bar runs on, the caller's 45d
// stays in use.
TEST_F(BeamExtraBarsTest, ExtraBarsRunOnWhileThePassingCountLasts)
{
    jobSettings().Syoki_L2 = "35";
    const QString code = "0.60/2№12(G3";
    const struct {
        const char* beam;
        int16_t n;
        const char* rA;
        const char* L2;
        std::vector<std::pair<const char*, const char*>> rows;
        const char* rAout;
        const char* tAout;
    } cases[] = {
        {"G1", 2, "4", "35", {{"2", "0.60/2+1.50+15d"}}, "2", "45d"},
        {"G1", 2, "2", "35", {{"2", "0.60/2+1.50+15d"}}, "0", "45d"},
        {"G1", 3, "1", "35", {{"1", "0.60/2+1.50+15d"}, {"2", "40d+1.50+15d"}}, "0", "40d"},
        {"G1", 3, "1", "45", {{"1", "0.60/2+1.50+15d"}, {"2", "45d+1.50+15d"}}, "0", "45d"},
        {"b1", 3, "1", "35", {{"1", "0.60/2+1.50+15d"}, {"2", "35d+1.50+15d"}}, "0", "35d"},
        {"G1", 2, "0", "35", {{"2", "45d+1.50+15d"}}, "0", "45d"},
        {"G1", 2, "", "35", {{"2", "45d+1.50+15d"}}, "0", "45d"},
    };
    for (const auto& c : cases) {
        jobSettings().Syoki_L2 = c.L2;
        BarRows rows;
        BeamEndTerms e{"", "", heldPassing(c.rA), heldPassing(""), "45d", "45d"};
        int16_t width = 0;
        BeamBar_TopEnd_Text(c.beam, c.n, "25", code, "", e, 6, "始端上ﾄｯﾌﾟ筋", width, rows);
        ASSERT_EQ(rows.Rows, int(c.rows.size())) << c.beam << " " << c.rA;
        for (int r = 1; r <= rows.Rows; ++r) {
            EXPECT_EQ(rows.Count(r).text(), c.rows[size_t(r - 1)].first) << c.beam << " " << c.rA;
            EXPECT_EQ(rows.Formula(r), c.rows[size_t(r - 1)].second) << c.beam << " " << c.rA;
            EXPECT_EQ(rows.Name(r), QString(18, ' ') + "始端上ﾄｯﾌﾟ筋");
        }
        // The run-on term is the part of the code before the № sign, and it is stored even when
        // the passing count is 0 or empty.
        EXPECT_EQ(e.cA, "0.60/2");
        EXPECT_EQ(e.rA.text(), c.rAout);
        EXPECT_EQ(e.tA, c.tAout);
    }
}

TEST_F(BeamExtraBarsTest, MainBarsHandTheirPassingCountToTheExtraBars)
{
    jobSettings().Syoki_L2 = "35";
    const QString code = "0.60/2№12(G3";
    BarRows rows;
    BarRow_Append(rows, "上主筋", StrByteWidth("上主筋"), "25");
    BeamEndTerms e{"", "", heldPassing("3"), heldPassing(""), "40d", "40d"};
    // Fills the run-on terms from the codes; the split below reads them from e, so this has to
    // come first.
    LenPair_Fmt(code, "A", e.cA, e.cB);
    BeamBar_Pass_Rows(2, "25", code, "A", e, 6, "6.00", "上主筋", StrByteWidth("上主筋"), rows);
    // The two main bars used 2 of the 3 passing bars. The same e goes on to the extra bars, so
    // they can have just the one that is left.
    ASSERT_EQ(e.rA.text(), "1");
    int16_t width = 0;
    BeamBar_TopEnd_Text("G1", 2, "25", code, "A", e, 6, "始端上ﾄｯﾌﾟ筋", width, rows);
    BeamBar_TopCont_Text("G1", 2, "25", code, "A", e, 6, "終端上ﾄｯﾌﾟ筋", width, rows);
    // One main row, two for the start bars (one running on, one anchored) and one for the end
    // bars.
    ASSERT_EQ(rows.Rows, 4);
    EXPECT_EQ(rows.Formula(1), "0.60/2+6.00+40d");
    EXPECT_EQ(rows.Count(2).text(), "1");
    EXPECT_EQ(rows.Formula(2), "0.60/2+1.50+15d");
    EXPECT_EQ(rows.Count(3).text(), "1");
    EXPECT_EQ(rows.Formula(3), "40d+1.50+15d");
    EXPECT_EQ(rows.Formula(4), "15d+1.50+40d");
    EXPECT_EQ(e.rA.text(), "0");
}

TEST_F(BeamExtraBarsTest, FullRowsTakeNothing)
{
    BarRows rows(1);
    BarRow_Append(rows, "x", 1, "25");
    // Three bars with a passing count of 1 would need two rows. The table has no free row, and its
    // one row must keep its name.
    BeamEndTerms e{"", "", heldPassing("1"), heldPassing(""), "45d", "45d"};
    int16_t width = 0;
    BeamBar_TopEnd_Text("G1", 3, "25", "0.60/2№12(G3", "", e, 6, "始端上ﾄｯﾌﾟ筋", width, rows);
    EXPECT_EQ(rows.Rows, 1);
    EXPECT_EQ(rows.Name(1), QString(29, ' ') + "x");
}
