// The evaluator is total: any text gives a value text, an empty text or "ERROR".
#include "shared/model/formula/formula_eval.h"
#include "shared/model/formula/number_text.h"

#include "formula_test_support.h"

#include <random>

using namespace qrt95;
using qrt95::testing::FormulaTest;

namespace {

// Pieces that formula texts are made of, with the ones that steer the evaluator
// (signs after operators, groups, roots, labels, marks) given extra weight.
const QStringList& pieces()
{
    static const QStringList p = {
        "0", "1", "2", "3", "5", "9", ".", "0.5", "1.25", "200", "+", "-", "-", "*", "/", "@", "*-", "/-", "--", "+-",
        "(", "(", ")", ")", "√(", "▲", "-(", " ", "d", "D", "B", "E", "E-", "e9", "DPL", "***", "面積=", "周長=",
        "捨ｺﾝ面積=", "=", "≦", "段", "×", "m", "9999999", "1E308", "00000000000000000001",
    };
    return p;
}

QString randomText(std::mt19937& rng)
{
    std::uniform_int_distribution<int> count(0, 40);
    std::uniform_int_distribution<int> pick(0, int(pieces().size()) - 1);
    QString t;
    for (int i = count(rng); i > 0; --i)
        t += pieces()[pick(rng)];
    return t;
}

} // namespace

TEST_F(FormulaTest, AnyTextGivesAResultAndEnds)
{
    std::mt19937 rng(20240607u);
    for (int i = 0; i < 20000; ++i) {
        const QString original = randomText(rng);
        QString text = original;
        QString result;
        Formula_Eval(text, result);
        // the caller's text loses at most its first mark
        if (!original.contains("***")) {
            EXPECT_EQ(text, original);
        }
        // a result is read by the leading-number rule, whatever it holds
        const double v = LeadNum(result);
        (void)v;
        EXPECT_LT(result.size(), 1000) << original.toStdString();
        QString direct;
        Expr_Calc(original, direct);
        EXPECT_LT(direct.size(), 1000) << original.toStdString();
    }
}

TEST_F(FormulaTest, LongAndOddTextsEnd)
{
    const QString cases[] = {
        QString("(").repeated(300) + "1" + QString(")").repeated(300),
        QString("-2*-3").repeated(40),
        QString("2*(1-3)").repeated(30),
        QString("1").repeated(400) + "*" + QString("9").repeated(400),
        QString("1/").repeated(100) + "1",
        QString("√(").repeated(50) + "2" + QString(")").repeated(50),
        QString("▲-(").repeated(20),
        QString("@").repeated(100),
        QString(QChar(0xD83D)) + QChar(0xDE00) + "1+2",   // a character outside the code page
    };
    for (const QString& c : cases) {
        QString text = c;
        QString result;
        Formula_Eval(text, result);
        EXPECT_LT(result.size(), 1000) << c.left(40).toStdString();
    }
}
