#include "shared/model/formula/formula_eval.h"

#include "formula_test_support.h"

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
                    {"√2", "√2", false},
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
                },
                shown);
    ASSERT_FALSE(shown.isEmpty());
    EXPECT_EQ(shown.front(), "計算式入力エラー: 計算式が正確ではありません｡");
}
