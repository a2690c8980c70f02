// Lap joints by stock length, small beams, the 40d floor, SD390 additions, joined
// terms and continuation terms.
#include "shared/model/rebar/lap_joints.h"
#include "support/sheet_formula.h"

#include "shared/model/jobfiles/job_settings.h"

#include "formula/formula_test_support.h"

using namespace qrt95;

namespace {

// Checks how bar lengths turn into lap joint counts, and how anchorage and continuation terms are
// written into formulas. Most functions under test hand their result back through a reference
// argument, so the tests preset it to a text such as "old" to show whether it was written. The
// fixture resets the job settings around each test, because the SD390 limit is set through
// jobSettings(), which outlives a single test. Tests that need neither these settings nor the
// formula error records use plain TEST.
class LapJointTest : public qrt95::testing::FormulaTest {
protected:
    void SetUp() override
    {
        FormulaTest::SetUp();
        resetJobSettings();
    }
    void TearDown() override
    {
        // Undone in the reverse order of SetUp, while the base fixture is still in place.
        resetJobSettings();
        FormulaTest::TearDown();
    }
};

} // namespace

TEST_F(LapJointTest, JointsByStockLength)
{
    // The count is the number of whole stock lengths in the formula's value, and reaching one
    // exactly counts: 6 m for 13, so 5.99 gives 0 and 6.00 gives 1; 7 m for 16, so 14.00 gives 2.
    // A term in d is multiplied by the diameter: 6+40d at 25 is 6 + 1.00 = 7.00, one joint. The
    // leading blank is the place of the sign, as "-1" shows.
    const struct {
        const char* dia;
        const char* formula;
        const char* joints;
    } cases[] = {
        {"13", "6.00", " 1"},         {"13", "5.99", " 0"},       {"16", "13.99", " 1"},
        {"16", "14.00", " 2"},        {"10", "12", " 2"},         {"25", "40d", " 0"},   // 1.00 m
        {"25", "6+40d", " 1"},        {"22", "3.5+40d+15d", " 0"}, {"13", "", " 0"},
        {"13", "3*", " 0"},           {"D13", "6", " 1"},         {"29", "-7", "-1"},
    };
    for (const auto& c : cases) {
        QString joints = "old";
        Joint_Count_Text(c.dia, c.formula, joints);
        EXPECT_EQ(joints, c.joints) << c.dia << " " << c.formula;
    }
    // The empty formula also gives 0 joints, but without a message.
    EXPECT_EQ(shown.size(), 1);   // "3*" is an invalid formula
}

TEST_F(LapJointTest, SlabJointsChooseTheirRuleByTheEndTerms)
{
    // With both terms empty, or d in each term that is filled, the formula is counted by stock
    // length and the length is ignored. One filled term without d switches to the length: half a
    // joint, plus another half for each 4.5 m. So 9.0 gives 1.5 and 0 still gives .5. The length
    // acts as if rounded to one decimal: 4.46 counts as 4.5, 4.45 does not.
    const struct {
        float length;
        const char* formula;
        const char* first;
        const char* second;
        const char* joints;
    } cases[] = {
        {4.4f, "13.0", "", "", " 2"},          // stock length: 13 m of D13
        {4.4f, "13.0", "10d", "15d", " 2"},
        {4.4f, "13.0", "10d", "", " 2"},
        {4.4f, "13.0", "", "15d", " 2"},
        {4.4f, "13.0", "10d", "0.15", " .5"},  // length steps: only one holds "d"
        {4.4f, "13.0", "", "0.15", " .5"},
        {4.4f, "13.0", "0.15", "0.15", " .5"},
        {4.45f, "", "0.1", "", " .5"},
        {4.46f, "", "0.1", "", " 1"},
        {4.5f, "", "0.1", "", " 1"},
        {9.0f, "", "0.1", "", " 1.5"},
        {13.5f, "", "0.1", "", " 2"},
        {0, "", "0.1", "", " .5"},
    };
    for (const auto& c : cases) {
        QString joints = "old";
        SlabJoint_Count_Text(c.length, "13", c.formula, c.first, c.second, joints);
        EXPECT_EQ(joints, c.joints) << c.length << " " << c.first << " " << c.second;
    }
}

TEST(LapJoints, SmallBeamNamesAndTheAnchorageFloor)
{
    for (const char* small : {"b1", "fg2", "fb1", "Cb1", "cfg3", "vb3", "Vfb1", "Wg2", "rb1", "wfg1"})
        EXPECT_EQ(IsSmallBeamName(small), 1) << small;
    // Case decides: fb1 is small but Fb1 is not, and rb1 is small but Rb1 is not. A g alone is no
    // small beam, though Wg2 is one.
    for (const char* large : {"G1", "FG1", "g1", "Fb1", "B1", "Rg1", "Rb1", "CG1", "", "Bb"})
        EXPECT_EQ(IsSmallBeamName(large), 0) << large;

    // Below 40 the term is raised to 40d unless the name is a small beam's, which keeps 35d. An
    // empty length counts as below 40.
    const struct {
        const char* name;
        const char* length;
        const char* term;
    } cases[] = {{"G1", "35", "40d"}, {"b1", "35", "35d"}, {"G1", "45", "45d"}, {"b1", "45", "45d"},
                 {"G1", "40", "40d"}, {"G1", "", "40d"}};
    for (const auto& c : cases) {
        SheetFormula term = testsupport::FormulaOf(QString(c.length) + "d");
        Anchor_Min40d(term, c.name, CalcField_AsEntered(QString::fromUtf8(c.length)));
        EXPECT_EQ(term, c.term) << c.name << " " << c.length;
    }
}

TEST_F(LapJointTest, SD390AddsFiveDiameters)
{
    // The setting is the smallest diameter that gets 5 added to both lengths: with 29, both 29 and
    // 32 qualify and 25 does not. Empty or 0 means no diameter qualifies. An unreadable length
    // counts as 0 and becomes 5. The result is held to five characters: 123456 + 5 = 123461 is
    // written 12346.
    const struct {
        const char* sd390;
        const char* dia;
        const char* L1;
        const char* L2;
        const char* L1out;
        const char* L2out;
    } cases[] = {
        {"29", "29", "45", "35", "50", "40"},   {"29", "32", "40.5", "35", "45.5", "40"},
        {"29", "25", "45", "35", "45", "35"},   {"0", "35", "45", "35", "45", "35"},
        {"", "35", "45", "35", "45", "35"},     {"19", "19", "123456", "x", "12346", "5"},
        // a number too large to hold is 0: no grade limit, no length
        {"1e999", "35", "45", "35", "45", "35"}, {"29", "29", "1e999", "35", "5", "40"},
    };
    for (const auto& c : cases) {
        jobSettings().SD390Dia = c.sd390;
        SheetDimension a, b;
        SD390_AnchorLap_Adjust(c.dia, CalcField_AsEntered(QString::fromUtf8(c.L1)), CalcField_AsEntered(QString::fromUtf8(c.L2)), a, b);
        EXPECT_EQ(a.text(), c.L1out) << c.sd390 << " " << c.dia;
        EXPECT_EQ(b.text(), c.L2out) << c.sd390 << " " << c.dia;
    }
    jobSettings().SD390Dia = "29";
    for (const char* kind : {"地中梁", "柱", "梁"}) {
        QString len = "45";
        SD390_Lap_Adjust(kind, "29", len);
        EXPECT_EQ(len, "50") << kind;
        // The length is changed in place, so it has to be set back before the next call.
        len = "45";
        SD390_Lap_Adjust(kind, "25", len);
        EXPECT_EQ(len, "45") << kind;
    }
    QString wall = "45";
    // Same diameter as above, so the kind alone keeps the wall's length at 45.
    SD390_Lap_Adjust("壁", "29", wall);
    EXPECT_EQ(wall, "45");
}

TEST(LapJoints, JoinedTermsAndContinuationTerms)
{
    // An empty outer part drops out together with its plus sign. When both are empty the result is
    // left untouched; the middle part alone is not written.
    const struct {
        const char* a;
        const char* m;
        const char* c;
        const char* result;
    } joins[] = {{"40d", "5.40", "15d", "40d+5.40+15d"}, {"", "5.40", "15d", "5.40+15d"},
                 {"40d", "5.40", "", "40d+5.40"},        {"", "5.40", "", "earlier"}};
    for (const auto& j : joins) {
        SheetFormula r = "earlier";
        Str_JoinPlus3(testsupport::FormulaOf(j.a), testsupport::FormulaOf(j.m), testsupport::FormulaOf(j.c), r);
        EXPECT_EQ(r, j.result) << j.a << "|" << j.c;
    }
    // the result may be one of the parts
    SheetFormula a = "40d", c = "15d";
    // Here the result is also the first part, and in the next call the third. Writing it before
    // all parts are read would lose the 40d or the 15d.
    Str_JoinPlus3(a, "5.40", c, a);
    Str_JoinPlus3("20d", "5.40", c, c);
    EXPECT_EQ(a, "40d+5.40+15d");
    EXPECT_EQ(c, "20d+5.40+15d");

    // A positive plain number is written with two decimals, and a pass code keeps only what
    // precedes the number sign. Letters, zero and negative numbers give an empty term.
    const struct {
        const char* code;
        const char* term;
    } codes[] = {{"1.2", "1.20"}, {"0.60/2№12(G3", "0.60/2"}, {"A", ""}, {"J", ""}, {"", ""},
                 {"0", ""},       {"-0.3", ""},                {"2", "2.00"}};
    for (const auto& c : codes) {
        SheetFormula first = "old", second = "old";
        LenPair_Fmt(QString::fromUtf8(c.code), "A", first, second);
        EXPECT_EQ(first, QString::fromUtf8(c.term)) << c.code;
        EXPECT_EQ(second, "");
    }
}

TEST_F(LapJointTest, BarFormulaValuesAreKeptButInvalidOnesAreRecordedEachTime)
{
    for (int pass = 0; pass < 2; ++pass) {
        Formula_SetErrorPlace(QStringLiteral("梁"), 3);
        // 40d at 13 is 40 * 0.013 = 0.52, added to 6.
        EXPECT_EQ(BarFormula_Value(QStringLiteral("13"), QStringLiteral("6+40d")), 6.52);
        EXPECT_EQ(BarFormula_Value(QStringLiteral("13"), QStringLiteral("3*")), 0);
        // The second pass must reach 2: a value kept for "3*" and returned without recording the
        // error again would leave the count at 1.
        EXPECT_EQ(calcErrors().SikiErrCount, pass + 1);
    }
}

// The terms of codes asked for in any order and again and again are those of each code.
TEST_F(LapJointTest, ContinuationTermsRepeatedInAnyOrderStayThoseOfTheirCodes)
{
    // Some codes differ but share a term, such as 1.2 and 1.20, or the two that differ only in the
    // beam number, so a mix-up shows between codes with different terms.
    const std::vector<std::pair<QString, QString>> codes = {
        {"1.2", "1.20"}, {"0.60/2№12(G3", "0.60/2"}, {"A", ""}, {"0.60/2№13(G3", "0.60/2"}, {"", ""},
        {"2", "2.00"},   {"0.45/2№7(B1", "0.45/2"},  {"J", ""}, {"1.20", "1.20"}};
    uint32_t seed = 7;
    for (int k = 0; k < 400; ++k) {
        // A fixed seed and unsigned wrap-around give the same sequence on every run. The picks use
        // shifted bits because the lowest bits of such a generator repeat after few steps.
        seed = seed * 1103515245u + 12345u;
        const auto& a = codes[(seed >> 8) % codes.size()];
        const auto& b = codes[(seed >> 20) % codes.size()];
        // Both are preset on each round, so a term left over from an earlier round cannot pass for
        // a fresh one.
        SheetFormula first = "old", second = "old";
        LenPair_Fmt(a.first, b.first, first, second);
        ASSERT_EQ(first, a.second) << k << " " << a.first.toStdString();
        ASSERT_EQ(second, b.second) << k << " " << b.first.toStdString();
    }
}
