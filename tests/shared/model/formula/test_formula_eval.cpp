#include "shared/model/formula/formula_eval.h"

#include "formula_test_support.h"
#include "shared/model/formula/number_text.h"

using namespace qrt95;
using qrt95::testing::FormulaTest;

namespace {

struct EvalCase {
    const char* text;
    const char* result;
    bool reported;
};

void expectTable(const std::vector<EvalCase>& cases, const QStringList& shown)
{
    int reports = 0;
    for (const EvalCase& c : cases) {
        const int before = int(shown.size());
        QString text = QString::fromUtf8(c.text);
        QString result = "stale";
        Formula_Eval(text, result);
        EXPECT_EQ(result, QString::fromUtf8(c.result)) << c.text;
        EXPECT_EQ(int(shown.size()) - before, c.reported ? 1 : 0) << c.text;
        reports += c.reported;
    }
    EXPECT_EQ(int(shown.size()), reports);
}

} // namespace

// Worked by hand: the text form each result takes comes from the last operation done.
TEST_F(FormulaTest, ResultsTakeTheFormOfTheLastOperation)
{
    expectTable({
                    {"1.2*3", " 3.6", false},
                    {"(600+600)*2*3.1", " 7440", false},
                    {"(2+3)*(4-1)", " 15", false},
                    {"3.6-1.2-0.4", "2.", false},
                    {"0.1+0.2", ".3", false},
                    {"1-1", ".", false},
                    {"10/4", "2.5", false},
                    {"4/2", "2.", false},
                    {"1/3", ".3333", false},
                    {"1.25*4/2", " 2.5", false},
                    {"5.4@200", "27", false},
                    {"5.4@0.2", "27", false},
                    {"5.5@200", "28", false},
                    {"5.4@200+1", "28.", false},
                    {"0@200", "", false},
                    {"(5.4@200+3.0@150)", "48.", false},
                    {"5.4@200+3.0@150", "47.", false},
                    {"▲0.5*0.3*2", "-.3", false},
                    {"-(1+2)*3", "-9", false},
                    {"2*-3", "-6", false},
                    {"2*(1-3)", "-4", false},
                    {"√(2)", "1.4142", false},
                    {"(面積=3.5*4)", " 14", false},
                    {"面積=3.5*4", " 14", false},
                    {"1.5 m", "1.5 m", false},
                    {"", "", false},
                    {"3+", "3.", false},
                },
                shown);
}

TEST_F(FormulaTest, InvalidTextsAreShownOutsideACalculation)
{
    expectTable({
                    {"1/0", "ERROR", true},
                    {"3*", "ERROR", true},
                    {"40d", "ERROR", true},
                    {"(1+2", "", true},
                    {"12345678", "12345678", true},
                    {"√2", "ERROR", true},      // a root without its group
                    {"√2+1", "ERROR", true},
                },
                shown);
    ASSERT_FALSE(shown.isEmpty());
    EXPECT_EQ(shown.front(), "計算式入力エラー: 計算式が正確ではありません｡");
}

TEST_F(FormulaTest, GroupsAndSquareRoots)
{
    expectTable({
                    {"√(9)*2", " 6", false},
                    {"√(2)*√(2)", " 1.99996164", false},   // each root cut to six characters
                    {"√(0)", "0", false},
                    {"((1+2)*3)", " 9", false},
                    {"(1)+(2)", "3.", false},
                    {"2*(3)", " 6", false},
                    {"(5.4@200+3.0@150)*2", " 96", false},
                    {"(1/0)+1", "ERROR", true},      // a group that cannot be evaluated
                    {"√(1-5)", "ERROR", true},       // the root of a negative group
                    {"1)+(2", "", true},             // a ")" before any "("
                    {"(1)(2)", "", true},
                    {"((1)", "", true},
                },
                shown);
}

TEST_F(FormulaTest, LabelsMarksAndDeductions)
{
    expectTable({
                    {"周長=2*(3+4)", " 14", false},
                    {"捨ｺﾝ面積=1.2*3", " 3.6", false},
                    {"(捨ｺﾝ面積=1.2*3)", " 3.6", false},
                    {"1.2*3B", " 3.6", false},
                    {"-(2+3)", "-5", false},
                    {"▲2*3", "-6", false},
                    {"▲(1+1)", "-2", false},
                    {"≦3", "", false},
                    {"D13 デッキプレート", "", false},
                    {"土間仕様A 1.2*3", "", false},
                    {"ﾎﾞｲﾄﾞｽﾗﾌﾞVS12に含む", "", false},   // the slab books it: the mark's digits are no figure
                    {"ﾎﾞｲﾄﾞｽﾗﾌﾞに含む", "", false},
                    {"40d", "ERROR", true},
                },
                shown);
}

TEST_F(FormulaTest, TheAutomaticRowMarkIsRemovedInTheCallersText)
{
    const struct {
        const char* text;
        const char* after;
        const char* result;
    } cases[] = {
        {"1.2*3***", "1.2*3", " 3.6"},
        {"1.2***+3", "1.2+3", "4.2"},
        {"***", "", ""},
        {"1*2******", "1*2***", "ERROR"},   // only the first mark goes; the second ends in "*"
    };
    for (const auto& c : cases) {
        QString text = QString::fromUtf8(c.text);
        QString result;
        Formula_Eval(text, result);
        EXPECT_EQ(text, QString::fromUtf8(c.after)) << c.text;
        EXPECT_EQ(result, QString::fromUtf8(c.result)) << c.text;
    }
    EXPECT_EQ(shown.size(), 1);
}

// A sign after an operator, or a negative group value after one, belongs to the
// number that follows.
TEST_F(FormulaTest, SignedOperandsAfterAnOperator)
{
    expectTable({
                    {"(2*-3)", "-6", false},
                    {"▲2*-3", " 6", false},
                    {"5-(1-3)", "7.", false},
                    {"-(-(-(1)))", "-1", false},
                    {"(--1)", "+1", false},
                    {"2+(-1)", "1.", false},
                    {"-2*-3", " 6", false},
                    {"-6/-2", "3.", false},
                    {"-(1-3)", " 2", false},
                    {"▲(1-3)", " 2", false},
                    {"2*(1-3)*(1-3)", " 8", false},
                    {"2*-3*-4", " 24", false},
                    {"2*--3", " 6", false},
                    {"-0*-3", " 0", false},
                    {"-5+2*-3", "-11.", false},
                    {"2*-3", "-6", false},
                    {"6/-2", "-3.", false},
                    {"1+2*-3", "-5.", false},
                    {"3-1*-2", "5.", false},
                    {"-2**-3", "ERROR", true},
                    {"(0)+0000000000000000000-2*(1-3*-2)", "-14.", false},
                },
                shown);
}

// Texts longer than 30 characters are evaluated whole: no part after a mark, a
// label, a deduction or a group is dropped.
TEST_F(FormulaTest, LongTextsAreEvaluatedWhole)
{
    const QString ones20 = QString("1+").repeated(20) + "1";
    const struct {
        QString text;
        QString result;
    } cases[] = {
        {"1+***" + ones20, "22."},
        {"面積=" + ones20, "21."},
        {"周長=" + ones20, "21."},
        {"-(1)" + QString("+1").repeated(20), "19."},
        {"▲1+" + QString("1+").repeated(20), "-21"},
        {"(1)" + QString("+1").repeated(20), "21."},
        {QString("(").repeated(12) + "1" + QString(")").repeated(12) + QString("+1").repeated(12), "13."},
        {"2*-" + ones20, "18."},
    };
    for (const auto& c : cases) {
        QString text = c.text;
        QString result;
        EXPECT_TRUE(Formula_Eval(text, result)) << c.text.toStdString();
        EXPECT_EQ(result, c.result) << c.text.toStdString();
    }
    QString marked = "1+***" + ones20;
    QString result;
    Formula_Eval(marked, result);
    EXPECT_EQ(marked, "1+" + ones20);
    EXPECT_TRUE(shown.isEmpty());
}

// A formula missing an operand, a root without its group, or numbers beyond what
// the arithmetic holds exactly are reported, never given a wrong value.
TEST_F(FormulaTest, WhatCannotBeExactIsReported)
{
    expectTable({
                    {"*3+1", "ERROR", true},
                    {"/2+1", "ERROR", true},
                    {"@2+1", "ERROR", true},
                    {"*3", "*3", true},          // left as it is, and reported
                    {"(*3)+1", "ERROR", true},
                    {"12345678901234567-12345678901234566", "ERROR", true},
                    {"99999999*99999999-9999999800000000", "ERROR", true},
                },
                shown);
}

TEST_F(FormulaTest, SpacingsRootsAndDivisionsKeepTheirDigits)
{
    expectTable({
                    {"(123456@100000+1@1)", "1237.", false},   // a run of six digits
                    {"(9999@1+1@1)", "10001.", false},         // a count of four digits
                    {"(2.468@1234+1@1)", "4.", false},         // 1234 mm is 1.234 m
                    {"√(1000000000000)", "1000000", false},   // a root of seven whole digits
                    {"√(2000000)", "1414.2", false},           // only decimals are cut
                    {"1.00005/1", "1.", false},
                    {"0@200+", ".", false},                    // a value, no lone sign
                    {"(0@200)*2", " 0", false},
                },
                shown);
}

// A stray letter never makes a formula invalid: it is skipped.
TEST_F(FormulaTest, StrayLettersAreSkipped)
{
    expectTable({
                    {"B-2", "-2.", false},
                    {"B2", "2", false},
                    {"(B-2)*3", "-6", false},
                    {"2m", "2m", false},
                    {"1.5 m", "1.5 m", false},
                    // an operand of skipped characters alone counts 0
                    {"▲壁に計上", " 0", false},
                    {"2*B", " 0", false},
                    {"B*2", " 0", false},
                    {"(B)*2", " 0", false},
                    {"6/B", "ERROR", true},        // a division by it is one by 0
                    {"5.4@B", "ERROR", true},
                    {"B@200", "", false},          // no run, no bars
                    {"2**3", "ERROR", true},       // no operand at all is still refused
                    {"2* *3", "ERROR", true},
                },
                shown);
}

// What would be read as another number is reported: a spacing count too long for its
// four digits, a number a reader takes with an exponent and the arithmetic without.
// A leading operation followed by a sign is that sign's operation on nothing.
TEST_F(FormulaTest, NoOtherNumberIsGivenWithoutAReport)
{
    expectTable({
                    {"(1@200+310@4)", "ERROR", true},   // 77500 bars, not cut to 7750
                    {"(12345@1+1@1)", "ERROR", true},
                    {"2D13", "2D13", true},             // 2E13 to a reader, 213 to the arithmetic
                    {"2d13", "2d13", true},
                    {"2E3", "2E3", true},
                    {"1.5 D2", "1.5 D2", true},
                    {"(2D13)*1", "ERROR", true},
                    {"2E", "2E", false},                // no exponent digits: a stray letter
                    {"3.5 m2", "3.5 m2", false},        // the number before its unit
                    {"(3.5 m2)*2", " 7", false},
                    {"*-5", "-5.", false},
                    {"(*-5)*2", "-10", false},
                    {"*-", "ERROR", true},
                },
                shown);
}

// A value past the limit, however it arises, is reported and never given wrapped.
TEST_F(FormulaTest, LargeQuotientsAreReported)
{
    expectTable({
                    {"99999999999/.0001", "999999999990000.", true},
                    {"999999999999/.0001", "ERROR", true},
                    {"(999999999999/.0001)*0", "ERROR", true},
                    {"19999999.98/2", "9999999.99", true},
                    {"19999999.98/2-1", "9999998.99", false},
                },
                shown);
}

TEST_F(FormulaTest, FullWidthFormsReadAsNarrow)
{
    expectTable({
                    {"１２３*2", " 246", false},
                    {"（１＋２）＊３", " 9", false},
                    {"面積＝３*4", " 12", false},
                    {"▲１２３*2", "-246", false},
                    {"１２００", "1200", false},
                },
                shown);
}

TEST_F(FormulaTest, InvalidFormulasAreRecordedUnderTheirTag)
{
    CalcErrorList& e = calcErrors();
    Formula_SetErrorPlace("2階･C1･ｺﾝｸﾘｰﾄ", 7);
    EXPECT_EQ(Formula_Eval(QString("1.2*3")), " 3.6");
    EXPECT_EQ(e.SikiErrBasyo, "2階･C1･ｺﾝｸﾘｰﾄ");   // a valid formula leaves the tag
    EXPECT_EQ(Formula_Eval(QString("1/0")), "ERROR");
    ASSERT_EQ(e.SikiErrCount, 1);
    EXPECT_EQ(e.SikiErrText[1], "2階･C1･ｺﾝｸﾘｰﾄ");
    EXPECT_EQ(e.SikiErrRow[1], 7);
    EXPECT_EQ(e.SikiErrBasyo, "");
    EXPECT_EQ(e.SikiErrBasyoRow, 0);
    EXPECT_TRUE(shown.isEmpty());

    Formula_SetErrorPlace("", 3);   // a row alone is a tag too
    EXPECT_EQ(Formula_Eval(QString("(1+2")), "");
    ASSERT_EQ(e.SikiErrCount, 2);
    EXPECT_EQ(e.SikiErrText[2], "");
    EXPECT_EQ(e.SikiErrRow[2], 3);

    EXPECT_EQ(Formula_Eval(QString("3*")), "ERROR");   // no tag now: shown
    EXPECT_EQ(e.SikiErrCount, 2);
    EXPECT_EQ(shown.size(), 1);
}

TEST_F(FormulaTest, AFullListKeepsItsEntries)
{
    CalcErrorList& e = calcErrors();
    for (int i = 1; i <= kMaxCalcErrors; ++i) {
        Formula_SetErrorPlace(QString("tag%1").arg(i), i);
        Formula_Eval(QString("1/0"));
    }
    ASSERT_EQ(e.SikiErrCount, kMaxCalcErrors);
    Formula_SetErrorPlace("one more", 999);
    Formula_Eval(QString("1/0"));
    EXPECT_EQ(e.SikiErrCount, kMaxCalcErrors);
    EXPECT_EQ(e.SikiErrText[kMaxCalcErrors], QString("tag%1").arg(kMaxCalcErrors));
    EXPECT_EQ(e.SikiErrBasyo, "");
    EXPECT_EQ(e.SikiErrBasyoRow, 0);
    EXPECT_TRUE(shown.isEmpty());
}

TEST_F(FormulaTest, AQuietScopeNeitherRecordsNorShows)
{
    CalcErrorList& e = calcErrors();
    {
        const FormulaQuietScope quiet;
        EXPECT_EQ(Formula_Eval(QString("3*")), "ERROR");
        Formula_SetErrorPlace("1階･K1", 2);
        EXPECT_EQ(Formula_Eval(QString("1/0")), "ERROR");
    }
    EXPECT_EQ(e.SikiErrCount, 0);
    EXPECT_TRUE(shown.isEmpty());
    EXPECT_EQ(Formula_Eval(QString("1/0")), "ERROR");   // the place set inside still stands
    EXPECT_EQ(e.SikiErrCount, 1);
}

// A formula without parentheses reads the same through either entry: Formula_Eval's value is
// the leading number of what Expr_Calc leaves, blanks of any kind included.
TEST_F(FormulaTest, ExprCalcAndFormulaEvalReadOneValue)
{
    const struct {
        const char* text;
        double value;
    } cases[] = {
        {"+-75\t3", -753}, {"+-75\n3", -753}, {"+-75 3", -753}, {"-+1\t2", -12},
        {"--4\t5", 45},    {"1\t2+3", 15},    {"2*\t3", 6},     {"+-\t8", -8},
    };
    for (const auto& c : cases) {
        const QString text = QString::fromLatin1(c.text);
        EXPECT_EQ(LeadNum(Expr_Calc(text)), c.value) << c.text;
        EXPECT_EQ(LeadNum(Formula_Eval(text)), c.value) << c.text;
    }
}
