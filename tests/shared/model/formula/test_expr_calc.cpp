// Expr_Calc and Formula_AtExpand: one operation a pass, and the text each operation leaves.
#include "shared/model/formula/formula_eval.h"

#include <gtest/gtest.h>

using namespace qrt95;

namespace {

struct Case {
    QString text;
    QString result;
};

void expectCalc(const std::vector<Case>& cases)
{
    for (const Case& c : cases)
        EXPECT_EQ(Expr_Calc(c.text), c.result) << c.text.toStdString();
}

QString repeat(const QString& s, int n)
{
    return s.repeated(n);
}

} // namespace

// Spacings, then divisions from the left, multiplications, subtractions from the left,
// additions; each pass leaves the form of its own operation in the text.
TEST(ExprCalc, PassOrderAndTheTextEachOperationLeaves)
{
    expectCalc({
        {"2+3*4", "14."},       // " 12" replaces 3*4, the blank is skipped by the next pass
        {"2*3+4", "10."},
        {"8-2-1", "5."},        // from the left: (8-2)-1
        {"8/4/2", "1."},
        {"2*3/4", " 1.5"},      // the division first, the product last
        {"10-2*3", "4."},
        {"1+2-3", "."},         // 2-3 first gives 1+-1.; "+-" loses its "+"
        {"6-1+2", "7."},
        {"1-2+3", "2."},        // -1. starts the next pass's first token
        {"2-3*4+5@1000", "-5."},
        {"0.1*3", " .3"},
        {"0.1+0.2", ".3"},      // decided on the 15-digit text of 0.30000000000000004
        {"100000*100000", " 10000000000"},
        {"0.001*0.01", " .00001"},   // never an exponent form, which the next pass would split
        {"-2*3", "-6"},
        {"5--3", "8."},         // a sign after an operator belongs to the number
        {"5+-3", "2."},
        {"5-+3", "2."},
        {"2*-3", "-6"},
        {"1+2*-3", "-5."},
        {"4/-2", "-2."},
        {"2*--3", " 6"},        // signs fold
        {"3*-", "ERROR"},       // a sign without a number is no operand
    });
}

TEST(ExprCalc, TextsWithoutAnOperationComeBackAsTheyAre)
{
    expectCalc({
        {"7", "7"},
        {"1.5 m", "1.5 m"},
        {"12 34", "12 34"},
        {"abc", "abc"},
        {"-6", "-6"},
        {"+3", "+3"},
        {"-", "-"},
        {"", ""},
        {"DPL1+2", ""},          // everything from "DPL" on is ignored
        {"1.2*3DPL-5", " 3.6"},
        {"1.2*3B", " 3.6"},      // letters are skipped
        {"3+", "3."},            // a missing last operand counts 0
        {"3-", "3."},
    });
}

TEST(ExprCalc, TenDecimalTextRoundsOnTheDecimalDigits)
{
    // 1.23456789015 lies below the half in binary; its decimal digits round up.
    expectCalc({
        {"1.23456789015-0", "1.2345678902"},
        {"0.12345678905+0", ".1234567891"},
        {"-1.23456789015+0", "-1.2345678902"},
        {"3-3.00000000004", "."},
        {"0-0.00000000005", "-.0000000001"},
    });
}

TEST(ExprCalc, DivisionRoundsOperandsAndQuotientToFourDecimals)
{
    expectCalc({
        {"1/3", ".3333"},
        {"2/3", ".6667"},
        {"10/4", "2.5"},
        {"4/2", "2."},
        {"1/8", ".125"},
        {"1/32", ".0312"},        // .03125: halves go to the even digit
        {"1.00005/1", "1."},      // decided on the decimal digits, not the binary value
        {"1.00015/1", "1.0002"},
        {"1/20000", "."},
        {"3/20000", ".0002"},
        {"1.00004/2", ".5"},      // 1.00004 is taken as 1
        {"2/0.33334", "6.0006"},  // 0.33334 is taken as .3333
        {"0.00004/1", "."},
        {"1/3*3", " .9999"},
    });
}

// Sums, differences and products are decimal: the exact value rounded to 15 significant
// digits and, after a sum or difference, ten decimals, halves away from zero.
TEST(ExprCalc, ArithmeticIsDecimal)
{
    expectCalc({
        {"10000000.1-10000000", ".1"},                 // not the binary .0999999996
        {"123456789.12-123456789", ".12"},
        {"99999999999.1+0.2", "99999999999.3"},
        {"1234567+.001953125", "1234567.00195313"},    // a half at the 15th digit goes up
        {"-1234567-.001953125", "-1234567.00195313"},
        {"1+.000000000000005", "1."},                  // 15 digits give 1.00000000000001, ten decimals 1.
        {"3*0.333333333333335", " 1.00000000000001"},  // the product 1.000000000000005
        {"0.5*2.00000000000003", " 1.00000000000002"},
        {"0.000000000000001*0.000000000000001", " .000000000000000000000000000001"},
        {"999999999999999+.000000000000000000000000000001", "999999999999999."},
        {"1-.000000000000000000000000000001", "1."},
        {"100000000000000-.000000000000000000000000000001", "100000000000000."},
    });
}

// A quotient past 10^15 is refused; below it, all its four decimals are kept.
TEST(ExprCalc, QuotientsBeyondTheLimitAreRefused)
{
    expectCalc({
        {"99999999999/.0001", "999999999990000."},
        {"-99999999999/.0001", "-999999999990000."},
        {"100000000000/.0001", "ERROR"},
        {"999999999999/.0001", "ERROR"},
        {"99999999999999/.0001", "ERROR"},
        {"999999999999999/.0002", "ERROR"},
        {"999999999999999/1", "999999999999999."},
        {"1000000000000/3", "333333333333.3333"},
        {"999999999998/7", "142857142856.8571"},
    });
}

// A character the arithmetic does not know before a first sign leaves that sign an
// operation with an empty first operand.
TEST(ExprCalc, AStrayCharacterBeforeASign)
{
    expectCalc({
        {"B-2", "-2."},
        {"B+2", "2."},
        {"B--2", "2."},
        {"x-2*3", "-6."},
        {" -2", " -2"},         // a blank is no stray character
        {"-B-2", "-2."},
        {"*-5", "-5."},         // an operation in the first place is skipped like one
        {"/+2", "2."},
        {"@-1+3", "2."},
        {"*-", "ERROR"},
    });
}

TEST(ExprCalc, SpacingCountsInMetresAndMillimetres)
{
    expectCalc({
        {"5.4@200", "27"},
        {"5.4@0.2", "27"},
        {"5.5@200", "28"},        // a part space is one more
        {"6@200", "30"},
        {"6.01@200", "31"},
        {"3@1", "3"},             // 1 is metres
        {"3@1500", "2"},
        {"2.2@1234", "2"},
        {"2.468@1234", "2"},      // 1234 mm is 1.234 m, not cut to 1.23
        {"10000@50000000", "1"},  // a pitch of many digits keeps them all
        {"0@200+", "."},          // no bars is 0 beside the rest, no lone sign
        {"0@200+3", "3."},
        {"2*0@200", " 0"},
        {"1@0.3", "4"},
        {"0@200", ""},            // no bars
        {"5.4@200+1", "28."},
        {"5.4@200*2", " 54"},
        {"5.4@200+3.0@150", "47."},
    });
}

TEST(ExprCalc, InvalidTextsGiveError)
{
    expectCalc({
        {"3*", "ERROR"},
        {"3/", "ERROR"},
        {"3@", "ERROR"},
        {"40d", "ERROR"},
        {"3.5+40D", "ERROR"},
        {"1/0", "ERROR"},
        {"1@0", "ERROR"},
        {"1/ 0", "ERROR"},
        {"1/abc5", "ERROR"},      // the text after "/" reads as 0
        {"5/2/0", "ERROR"},       // found on the second pass
        {"1/0.00004", "ERROR"},   // a divisor that is 0 at four decimals
        {"2**3", "ERROR"},        // an operation without its operand
        {"*3+1", "ERROR"},        // an operation in the first place
        {"/2+1", "ERROR"},
        {"@2+1", "ERROR"},
        {"12345678901234567-1", "ERROR"},   // more digits than the arithmetic holds
        {"99999999*99999999-1", "ERROR"},   // a result too large to hold exactly
        {"1.2.3*2", "ERROR"},     // not one number
    });
}

TEST(ExprCalc, LongTextsAreReadWhole)
{
    expectCalc({
        {"1/" + repeat(" ", 30) + "5", ".2"},
        {"1/" + repeat(" ", 40) + "0", "ERROR"},
        {"0+1-2" + repeat("+1", 20), "19."},
    });
}

TEST(ExprCalc, FullWidthFormsReadAsNarrow)
{
    expectCalc({
        {"１２３*2", " 246"},
        {"１２３＊２", " 246"},
        {"１．５－０．５", "1."},
        {"６／３＋１", "3."},
        {"5.4＠200", "27"},
        {"１２３", "123"},
        {QString("3") + QChar(0x3000) + "2+1", "33."},   // the ideographic blank is a blank
    });
}

TEST(ExprCalc, ALoneOperationIsLeftAsItIs)
{
    expectCalc({
        {"*3", "*3"},
        {"/2", "/2"},
        {"+-2", "-2"},   // signs before a lone number fold
        {"--1", "+1"},
        {"+-75\t3", "-753"},   // blanks inside it too, as the leading number skips them
        {"+-75\n3", "-753"},
        {"--7 5", "+75"},
    });
}

TEST(FormulaAtExpand, SumsOfSpacingTermsBecomeBarCounts)
{
    const Case cases[] = {
        {"5.4@200+3.0@150", "27+20+1"},
        {"5.4@200+3.0@150+2", "27+20+1"},   // what follows the last term is dropped
        {"5.4@0.2+3@0.15", "27+20+1"},
        {"5.5@200+3.1@150", "28+21+1"},     // a part space counts one more
        {"1@300+1@300+1@300", "4+4+4+1"},
        {"5.4@200", "5.4@200"},             // a single term is left to Expr_Calc
        {"5.4@200*2", "5.4@200*2"},
        {"0@200+3@150", "0@200+3@150"},     // a run of 0 leaves the text
        {"5@200+3@0", "5@200+3@0"},         // so does a pitch of 0
        {"5.4+3", "5.4+3"},                 // no spacing
        {"5.4@200+3", "5.4@200+3"},         // the second term has no "@"
        {"9999@1+1@1", "9999+1+1"},         // counts of four digits and long runs stay whole
        {"123456@100000+1@1", "1235+1+1"},
        {"5@-200+3@150", "5@-200+3@150"},   // a negative pitch is left to Expr_Calc
        {"2.01@0.5+1@1", "5+1+1"},          // a rest of exactly 0.01 (binary 0.0099999…) is one more
        {"2.01@500+1@1", "5+1+1"},
        {"0.005@1+1@1", "0+1+1"},
    };
    for (const Case& c : cases) {
        QString t = c.text;
        EXPECT_TRUE(Formula_AtExpand(t)) << c.text.toStdString();
        EXPECT_EQ(t, c.result) << c.text.toStdString();
    }
}

// A count is written in four digits: a longer one refuses the sum, which stays as it was.
TEST(FormulaAtExpand, ACountOfFiveDigitsIsRefused)
{
    for (const QString& text : {QString("1@200+310@4"), QString("12345@1+1@1"), QString("1@1+10000@1")}) {
        QString t = text;
        EXPECT_FALSE(Formula_AtExpand(t)) << text.toStdString();
        EXPECT_EQ(t, text);
    }
}
