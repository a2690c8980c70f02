// Main-bar length formulas with their end terms, and the split of a row into bars that run
// on through a support and bars that end there.
#include "shared/model/rebar/beam_main_bars.h"
#include "support/sheet_formula.h"

#include "shared/model/formula/sheet_text.h"

#include "rebar/rebar_test_support.h"

using namespace qrt95;

namespace {

// A passing count as the rows take it.
SheetCount passing(const char* text) { return CalcField_CountAsEntered(QString::fromUtf8(text)); }

class BeamMainBarsTest : public qrt95::testing::RebarTest {
protected:
    void SetUp() override
    {
        // The base clears the job settings, so the lengths have to be set after it, not before.
        RebarTest::SetUp();
        jobSettings().Syoki_L2 = "35";
        jobSettings().Syoki_L3 = "20";
    }
};

// One main-bar row as the beam calculation starts it before the split.
BarRows startedRow(const QString& name, const QString& dia, int capacity = kBeamBarRows)
{
    BarRows rows(capacity);
    BarRow_Append(rows, name, StrByteWidth(name), dia);
    // A marker for what the anchorage wrote: the split must overwrite it when an end runs on and
    // leave it when neither does.
    rows.Formula(1) = "anchor";
    return rows;
}

} // namespace

TEST_F(BeamMainBarsTest, AnchorFormulaFollowsCodesTermsAndWallSetting)
{
    const struct {
        const char* beam;
        const char* pos;
        const char* sc;
        const char* ec;
        const char* dia;
        const char* mid;
        // At 0 the wall setting is ignored, so the bottom row with 30d keeps 30d.
        int16_t wall;
        // The setting has a half for the top bars (上) and one for the bottom bars (下). With
        // 上伸長下ｱﾝｶｰ a top row keeps the caller's 30d and a bottom row is anchored with the job's
        // length: 35 raised to 40d for G1, but 20d from Syoki_L3 for b1. An end term that is empty
        // stays empty.
        const char* wallSw;
        const char* t1;
        const char* t2;
        const char* formula;
        // By stock length D25 of 6.00+40d is 7.00 m and has one joint, 6.00+15d is 6.375 m and has
        // none. By the 5 m rule, exactly 5.00 already starts the second step: 2 × .5 = 1.
        const char* joints;
    } cases[] = {
        // anchored both ends: stock-length joints (8.00 m of D25)
        {"G1", "上主筋", "A", "A", "25", "6.00", 0, "", "40d", "40d", "40d+6.00+40d", " 1"},
        {"G1", "上主筋", "A", "A", "13", "4.00", 0, "", "40d", "40d", "40d+4.00+40d", " 0"},
        // a pair outside the list: half a joint per started 5 m of the middle term
        {"G1", "上主筋", "A", "J", "13", "4.00", 0, "", "40d", "40d", "40d+4.00+40d", " .5"},
        {"G1", "上主筋", "", "", "13", "5.00", 0, "", "40d", "40d", "40d+5.00+40d", " 1"},
        {"G1", "上主筋", "", "", "13", "10.00", 0, "", "40d", "40d", "40d+10.00+40d", " 1.5"},
        // empty end terms
        {"G1", "上主筋", "A", "A", "25", "6.00", 0, "", "", "40d", "6.00+40d", " 1"},
        {"G1", "上主筋", "A", "A", "25", "6.00", 0, "", "40d", "", "40d+6.00", " 1"},
        {"G1", "下主筋", "A", "A", "25", "6.00", 0, "", "", "", "+6.00", " 0"},
        // "j" anchors with the job's length, at least 40 for a large beam
        {"G1", "上主筋", "j", "A", "25", "6.00", 0, "", "", "45d", "40d+6.00+45d", " 1"},
        {"b1", "上主筋", "j", "A", "25", "6.00", 0, "", "", "45d", "35d+6.00+45d", " 1"},
        // a pass code stands in with its term for the end term until the split rewrites the row
        {"G1", "上主筋", "0.60/2№12(G3", "A", "25", "6.00", 0, "", "40d", "40d", "0.60/2+6.00+40d", " 1"},
        // wall columns: both ends anchored with the job's length, whatever the caller's terms
        {"G1", "上主筋", "A", "A", "25", "6.00", 1, "上ｱﾝｶｰ下ｱﾝｶｰ", "15d", "15d", "40d+6.00+40d", " 1"},
        {"G1", "上主筋", "A", "A", "25", "6.00", 1, "上ｱﾝｶｰ下ｱﾝｶｰ", "", "15d", "6.00+15d", " 0"},
        {"G1", "上主筋", "A", "A", "25", "6.00", 1, "上伸長下ｱﾝｶｰ", "30d", "30d", "30d+6.00+30d", " 1"},
        {"G1", "下主筋", "A", "A", "25", "6.00", 1, "上伸長下ｱﾝｶｰ", "30d", "30d", "40d+6.00+40d", " 1"},
        {"b1", "下主筋", "A", "A", "25", "6.00", 1, "上伸長下ｱﾝｶｰ", "30d", "30d", "20d+6.00+20d", " 1"},
        {"b1", "上主筋", "A", "A", "25", "6.00", 1, "上伸長下ｱﾝｶｰ", "30d", "30d", "30d+6.00+30d", " 1"},
        {"G1", "下主筋", "A", "A", "25", "6.00", 1, "上伸長下伸長", "30d", "30d", "30d+6.00+30d", " 1"},
        {"G1", "下主筋", "A", "A", "25", "6.00", 0, "上ｱﾝｶｰ下ｱﾝｶｰ", "30d", "30d", "30d+6.00+30d", " 1"},
        // neither top nor bottom: nothing
        {"G1", "腹筋", "A", "A", "25", "6.00", 0, "", "40d", "40d", "", ""},
    };
    for (const auto& c : cases) {
        jobSettings().WallBeamSw = c.wallSw;
        // Old contents show that a row that is neither top nor bottom is emptied, not skipped.
        SheetFormula formula = "old";
        QString joints = "old";
        BeamBar_Anchor_Text(c.beam, c.pos, c.sc, c.ec, c.dia, testsupport::FormulaOf(c.mid), c.wall,
                            testsupport::FormulaOf(c.t1), testsupport::FormulaOf(c.t2), formula, joints);
        EXPECT_EQ(formula, c.formula) << c.beam << " " << c.pos << " " << c.sc << "/" << c.ec << " " << c.wallSw;
        EXPECT_EQ(joints, c.joints) << c.beam << " " << c.formula;
    }
}

// Bars running on at both ends come first, then those with one such end, then those anchored at
// both; the counts add up to n. For 4 bars with 2 and 3 passing, 2 run on at both ends, 1 at the
// far end alone, and the last gets 40d and 45d. What is left of the passing counts goes back in e
// for the next row.
TEST_F(BeamMainBarsTest, PassRowsShareTheBarsBetweenContinuationAndEndTerms)
{
    struct Row {
        const char* count;
        const char* formula;
    };
    const struct {
        int16_t n;
        const char* cA;
        const char* cB;
        const char* rA;
        const char* rB;
        const char* endCode;
        std::vector<Row> rows;
        const char* rAout;
        const char* rBout;
    } cases[] = {
        // both ends run on
        {2, "0.60/2", "0.50/2", "4", "3", "A", {{"2", "0.60/2+6.00+0.50/2"}}, "2", "1"},
        {4, "0.60/2", "0.50/2", "2", "3", "A",
         {{"2", "0.60/2+6.00+0.50/2"}, {"1", "40d+6.00+0.50/2"}, {"1", "40d+6.00+45d"}}, "0", "0"},
        {4, "0.60/2", "0.50/2", "0", "5", "A", {{"4", "40d+6.00+0.50/2"}}, "0", "1"},
        {4, "0.60/2", "0.50/2", "2", "5", "A", {{"2", "0.60/2+6.00+0.50/2"}, {"2", "40d+6.00+0.50/2"}}, "0", "1"},
        {3, "0.60/2", "0.50/2", "5", "1", "A", {{"1", "0.60/2+6.00+0.50/2"}, {"2", "0.60/2+6.00+45d"}}, "2", "0"},
        {3, "0.60/2", "0.50/2", "5", "0", "A", {{"3", "0.60/2+6.00+45d"}}, "2", "0"},
        {4, "0.60/2", "0.50/2", "1", "1", "A", {{"1", "0.60/2+6.00+0.50/2"}, {"3", "40d+6.00+45d"}}, "0", "0"},
        {4, "0.60/2", "0.50/2", "0", "0", "A", {{"4", "40d+6.00+45d"}}, "0", "0"},
        {4, "0.60/2", "0.50/2", "0", "2", "A", {{"2", "40d+6.00+0.50/2"}, {"2", "40d+6.00+45d"}}, "0", "0"},
        {5, "0.60/2", "0.50/2", "3", "0", "A", {{"3", "0.60/2+6.00+45d"}, {"2", "40d+6.00+45d"}}, "0", "0"},
        {5, "0.60/2", "0.50/2", "3", "1", "A",
         {{"1", "0.60/2+6.00+0.50/2"}, {"2", "0.60/2+6.00+45d"}, {"2", "40d+6.00+45d"}}, "0", "0"},
        // only the start runs on
        {4, "0.60/2", "", "6", "", "A", {{"4", "0.60/2+6.00+45d"}}, "2", ""},
        {4, "0.60/2", "", "1", "", "A", {{"1", "0.60/2+6.00+45d"}, {"3", "40d+6.00+45d"}}, "0", ""},
        {4, "0.60/2", "", "0", "", "A", {{"4", "40d+6.00+45d"}}, "0", ""},
        {4, "0.60/2", "", "6", "", "J", {{"4", "0.60/2+6.00+35d"}}, "2", ""},
        // only the end runs on
        {4, "", "0.50/2", "", "1", "A", {{"1", "40d+6.00+0.50/2"}, {"3", "40d+6.00+45d"}}, "", "0"},
        {4, "", "0.50/2", "", "4", "A", {{"4", "40d+6.00+0.50/2"}}, "", "0"},
        {4, "", "0.50/2", "", "0", "A", {{"4", "40d+6.00+45d"}}, "", "0"},
        // neither: the row keeps what the anchorage wrote
        {4, "", "", "3", "3", "A", {{"", "anchor"}}, "3", "3"},
    };
    for (const auto& c : cases) {
        // The split rewrites this row with the first group and appends a row for each further one.
        // When neither end has a run-on term the row keeps its marker and its empty count, and the
        // passing counts stay at 3.
        BarRows rows = startedRow("上主筋", "25");
        // The anchor terms differ, 40d at the start and 45d at the end, so a swap of the ends
        // would show. End code J replaces the 45d with the job's length, and here 35 is not raised
        // to 40.
        BeamEndTerms e{testsupport::FormulaOf(c.cA), testsupport::FormulaOf(c.cB), passing(c.rA), passing(c.rB), "40d", "45d"};
        BeamBar_Pass_Rows(c.n, "25", "", c.endCode, e, 6.0f, "6.00", "上主筋", StrByteWidth("上主筋"), rows);
        const QString label = QString("n=%1 rA=%2 rB=%3").arg(c.n).arg(c.rA).arg(c.rB);
        ASSERT_EQ(rows.Rows, int(c.rows.size())) << label.toStdString();
        for (int r = 1; r <= rows.Rows; ++r) {
            EXPECT_EQ(rows.Count(r).text(), c.rows[size_t(r - 1)].count) << label.toStdString() << " row " << r;
            EXPECT_EQ(rows.Formula(r), c.rows[size_t(r - 1)].formula) << label.toStdString() << " row " << r;
            EXPECT_EQ(rows.Name(r), QString(24, ' ') + "上主筋");
            EXPECT_EQ(rows.Dia(r), "25");
        }
        EXPECT_EQ(e.rA.text(), c.rAout) << label.toStdString();
        EXPECT_EQ(e.rB.text(), c.rBout) << label.toStdString();
    }
}

// Up to 15 m the span alone decides: below 5 m 0.5, from 5 to 10 m 1.0, above 10 m 2.0. The limits
// fall on different sides, 5.0 belonging to the higher step and 10.0 and 15.0 to the lower. These
// are written with one decimal, while a count by stock length has a leading blank.
TEST_F(BeamMainBarsTest, PassRowJointsFollowTheSpan)
{
    const struct {
        float span;
        const char* joints;
    } cases[] = {{4.99f, "0.5"}, {5.0f, "1.0"}, {10.0f, "1.0"}, {10.01f, "2.0"}, {15.0f, "2.0"},
                 // beyond 15 m by stock length: 0.30 + 15.01 + 40 × 0.025 = 16.31 m of D25
                 {15.01f, " 2"}};
    for (const auto& c : cases) {
        BarRows rows = startedRow("上主筋", "25");
        // One bar and one passing bar, so the split stays in a single row and Joint(1) is the row
        // looked at.
        BeamEndTerms e{"0.60/2", "", passing("1"), passing(""), "40d", "40d"};
        // The span goes in twice, as a number for the steps and as text for the formula, and the
        // two have to agree to the centimetre.
        const QString mid = QString::number(double(c.span), 'f', 2);
        BeamBar_Pass_Rows(1, "25", "", "A", e, c.span, testsupport::FormulaOf(mid), "上主筋", StrByteWidth("上主筋"), rows);
        EXPECT_EQ(rows.Joint(1), c.joints) << c.span;
    }
}

TEST_F(BeamMainBarsTest, FullRowsTakeNoSplitRows)
{
    BarRows rows = startedRow("上主筋", "25", 2);
    // This second row is the current one, which the split rewrites; the row before it belongs to
    // other bars.
    BarRow_Append(rows, "x", 1, "25");
    BeamEndTerms e{"0.60/2", "0.50/2", passing("2"), passing("3"), "40d", "40d"};
    // The counts 4, 2 and 3 would make three rows. With the table full the first group still goes
    // into row 2, the other two are dropped, and both passing bars at the start are used up.
    BeamBar_Pass_Rows(4, "25", "", "A", e, 6.0f, "6.00", "上主筋", StrByteWidth("上主筋"), rows);
    EXPECT_EQ(rows.Rows, 2);
    EXPECT_EQ(rows.Formula(2), "0.60/2+6.00+0.50/2");   // the current row is still rewritten
    EXPECT_EQ(e.rA.text(), "0");
}

TEST_F(BeamMainBarsTest, WideNamesAreNotPadded)
{
    // Names are padded to 30 columns, so this one leaves no room, and the padding length of 30 -
    // 32 must not go below zero.
    const QString wide = QString(16, QChar(0x6881));   // 32 byte columns
    BarRows rows = startedRow(wide, "25");
    BeamEndTerms e{"0.60/2", "", passing("1"), passing(""), "40d", "40d"};
    BeamBar_Pass_Rows(3, "25", "", "A", e, 6.0f, "6.00", wide, StrByteWidth(wide), rows);
    // Three bars with one passing make two rows; the second is the appended one, whose name the
    // split writes itself.
    ASSERT_EQ(rows.Rows, 2);
    EXPECT_EQ(rows.Name(2), wide);
}
