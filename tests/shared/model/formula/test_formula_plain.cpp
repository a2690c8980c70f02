// The one-pass path for plain formulas against the general evaluator: where it gives a
// result, the general evaluator accepts the formula with the same text; where it does not,
// Formula_Eval still gives and reports what the general evaluator does.
#include "shared/model/formula/formula_eval.h"

#include "formula_test_support.h"

#include <random>

using namespace qrt95;
using qrt95::testing::FormulaTest;

namespace {

class FormulaPlainTest : public FormulaTest {
protected:
    // Compares the paths on one text; true when the one-pass path took it.
    bool compare(const QString& original)
    {
        const std::string at = original.toStdString();
        QString general = original, generalResult = "stale";
        const qsizetype before = shown.size();
        const bool generalValid = Formula_EvalGeneral(general, generalResult);
        const qsizetype generalShown = shown.size() - before;

        QString plainResult = "stale";
        const bool taken = Formula_EvalPlain(general, plainResult);
        if (taken) {
            EXPECT_TRUE(generalValid) << at;
            EXPECT_EQ(plainResult, generalResult) << at;
            EXPECT_EQ(plainResult.isNull(), generalResult.isNull()) << at;
        }
        EXPECT_EQ(shown.size() - before, generalShown) << at << ": the one-pass path reported";

        QString text = original, result = "stale";
        const bool valid = Formula_Eval(text, result);
        EXPECT_EQ(valid, generalValid) << at;
        EXPECT_EQ(result, generalResult) << at;
        EXPECT_EQ(result.isNull(), generalResult.isNull()) << at;
        EXPECT_EQ(text, general) << at;
        EXPECT_EQ(shown.size() - before, 2 * generalShown) << at;
        return taken;
    }
};

struct PlainCase {
    const char* text;
    bool taken;   // by the one-pass path
};

// Full-width forms of the ASCII characters in it, where `mask` has the character's bit.
QString widened(const QString& t, unsigned mask)
{
    QString w = t;
    for (qsizetype i = 0; i < w.size(); ++i) {
        const char16_t c = w[i].unicode();
        if (c > 0x20 && c < 0x7F && (mask >> (i % 32)) & 1u)
            w[i] = QChar(char16_t(c + 0xFEE0));
    }
    return w;
}

} // namespace

TEST_F(FormulaPlainTest, EdgeCasesGiveWhatTheGeneralEvaluatorGives)
{
    const std::vector<PlainCase> cases = {
        // the common forms
        {"1.2*3", true},
        {"0.55*0.55*3.5", true},
        {"(600+600)*2*3.1", true},
        {"3.5+40*.013+15*.013", true},
        {"5.4@200+1", true},
        {"(5.4@200+3.0@150)", true},
        {"5.4@200+3.0@150", true},
        {"▲0.5*0.3*2", true},
        {"面積=3.5*4", true},
        {"周長=(2+3)*2", true},
        {"-(1+2)*3", true},
        {"√(16)*2.5", true},
        {"√(2)", true},
        {"12", true},
        {"-5", true},
        {"", true},
        // rounding: the last operation's form, four decimals half to even, 15 digits
        {"1/3", true},
        {"2/3*3", true},
        {"0.00005/1", true},
        {"0.00015/1", true},
        {"0.00025/1", true},
        {"1/3*3-1", true},
        {"0.1+0.2", true},
        {"1-1", true},
        {"1-2+3", true},
        {"3-2-1", true},
        {"1234567.89012345*1", true},
        {"123456789.012345*1", false},
        {"0.123456789012345678*1", true},
        {"0.1234567890123456789*1", true},
        {"0.12345678901234567890*1", true},
        {"0.12345678901234567891*1", false},
        {"99999999999999.95+0", false},
        {"0.00000000001+0", true},
        {"0.000000000005+0", true},
        {"0.000000000005*1", true},
        // signs
        {"2*-3", true},
        {"5-(1-3)", true},
        {"5+(1-3)", true},
        {"(1-3)*2", true},
        {"--5", false},
        {"+5", false},
        {"-+5", false},
        {"5--3", true},
        {"5+-3", true},
        {"5*--3", true},
        {"-", true},
        {"5-", false},
        {"-(-(1))", true},
        {"▲-3", true},
        {"面積=-(2+3)*2", true},
        // division by zero and spacings without pitch
        {"1/0", false},
        {"1/(2-2)", false},
        {"0/0", false},
        {"1/0.00004", false},
        {"6/0@200", false},
        {"5@0", false},
        {"5@-200", false},
        {"0@200", true},
        {"(0@200)", false},
        {"(0@200)+1", true},
        // overflow and the largest value
        {"123456789012345*10", false},
        {"999999999999999+1", false},
        {"9999999", true},
        {"9999999.0001", false},
        {"1234567.5", true},
        {"10000000", false},
        {"9999999+1", false},
        {"2000000*5", false},
        {"1000000000000000", false},
        {"12345678901234567890123", false},
        // full-width forms and blanks
        {"１２＊３", true},
        {"（１＋２）＊３", true},
        {"面積＝３．５＊４", true},
        {"－（１＋２）", true},
        {"1 + 2", false},
        {" 1+2", false},
        {"1　+2", false},
        {"1+2 ", false},
        // groups that do not pair, empty groups, groups side by side
        {"(1+2", false},
        {"1+2)", false},
        {")1+2(", false},
        {"(1)(2)", false},
        {"2(3)", true},
        {"(2)3", true},
        {"()", false},
        {"(())", false},
        {"2*()", false},
        {"√()", false},
        {"((((1+2))))", true},
        {"(1+(2*(3-(4/5))))", true},
        // roots
        {"√2", false},
        {"√(-4)", false},
        {"√(0)", true},
        {"√(2)*√(3)", true},
        {"√(√(16))", true},
        // operations with nothing on one side, points, letters, marks
        {"1+", false},
        {"1*", false},
        {"*1", false},
        {"/2", false},
        {"@3", false},
        {"1.2.3", false},
        {"1.2.3*2", false},
        {".", true},
        {".*2", true},
        {"2D13", false},
        {"1E3*2", false},
        {"12B", false},
        {"10.23*20.11B", true},
        {"2*3Bx", true},
        {"2*3B4", false},
        {"▲2*3B", true},
        {"(2+3)B", false},
        {"2*(2+3)B", true},
        {"5*B", false},
        {"2*3D", false},
        {"2*3E", false},
        {"2*3e", false},
        {"2*3ｂ", true},
        {"√B", false},
        {"DPL100", false},
        {"3.5DPL", false},
        {"1.2*3***", true},
        {"***", true},
        {"▲", false},
        {"面積=", false},
        {"捨ｺﾝ面積=2*3", false},
        {"2≦3", false},
        {"1=2", false},
    };
    for (const PlainCase& c : cases) {
        const bool taken = compare(QString::fromUtf8(c.text));
        EXPECT_EQ(taken, c.taken) << c.text;
    }
}

// Generated formulas of the pieces plain formulas are made of, now and then with a piece that
// is not plain, in narrow and full-width forms.
TEST_F(FormulaPlainTest, GeneratedFormulasGiveWhatTheGeneralEvaluatorGives)
{
    static const char* const numbers[] = {
        "0", "1", "2", "3", "5", "9", "10", "12", "200", "150", "0.5", ".5", "5.", ".", "1.25", "0.013", "3.5",
        "0.00005", "0.00015", "9999999", "1234567.5", "123456789012345", "99999999999999.99",
        "0.1234567890123456789", "00000000000000000001", "1.2.3",
    };
    static const char* const operators[] = {"+", "-", "*", "/", "@", "*-", "/-", "--", "+-", "-+"};
    static const char* const odd[] = {" ", "B", "D", "E", "e9", "≦", "=", ")(", "()", "×"};
    static const char* const marks[] = {"B", "b", "BC", "x", "D", "E", "B2", "m2"};
    static const char* const prefixes[] = {"", "", "", "", "▲", "-(", "面積=", "周長=", "-", "√("};
    std::mt19937 rng(20261230u);
    auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };
    for (int i = 0; i < 60000; ++i) {
        QString t = QString::fromUtf8(prefixes[pick(10)]);
        int open = 0;
        const int terms = 1 + pick(6);
        for (int k = 0; k < terms; ++k) {
            if (k > 0)
                t += QString::fromUtf8(operators[pick(10)]);
            while (pick(4) == 0) {
                t += pick(3) == 0 ? QStringLiteral("√(") : QStringLiteral("(");
                ++open;
            }
            t += QString::fromUtf8(numbers[pick(int(std::size(numbers)))]);
            while (open > 0 && pick(3) == 0) {
                t += QLatin1Char(')');
                --open;
            }
            if (pick(40) == 0)
                t += QString::fromUtf8(odd[pick(10)]);
        }
        // mostly paired, sometimes not
        if (pick(10) != 0)
            t += QString(QLatin1Char(')')).repeated(open);
        if (pick(6) == 0)
            t += QString::fromUtf8(marks[pick(int(std::size(marks)))]);
        if (pick(8) == 0)
            t = widened(t, unsigned(rng()));
        compare(t);
        if (::testing::Test::HasFailure())
            break;   // the first difference says it
    }
}
