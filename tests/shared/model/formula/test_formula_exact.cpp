// Random formulas of numbers, the four operations, signs, groups and deductions against
// the exact decimal model of tests/support: a formula the evaluator accepts has exactly
// that value, and one whose value cannot be held is refused.
#include "shared/model/formula/exact_decimal.h"
#include "shared/model/formula/formula_eval.h"
#include "support/formula_exact_model.h"

#include "formula_test_support.h"

#include <memory>
#include <random>
#include <cstdint>
#include <string>

using namespace qrt95;
using qrt95::testing::FormulaTest;

namespace {

using namespace formula_exact;

class Generator {
public:
    explicit Generator(unsigned seed) : rng_(seed) {}

    std::unique_ptr<Expr> expr(int depth)
    {
        auto e = std::make_unique<Expr>();
        const int n = pick(1, depth == 0 ? 5 : 3);
        for (int i = 0; i < n; ++i) {
            if (i > 0)
                e->ops += "+-*/"[pick(0, 3)];
            e->terms.push_back(term(depth, i == 0));
        }
        return e;
    }

    int pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }

private:
    Term term(int depth, bool first)
    {
        Term t;
        static const char* const signs[] = {"", "", "", "", "-", "-", "+", "--"};
        t.signs = signs[pick(0, 7)];
        // a sign at the very start of a group or the formula is at most one
        if (first && t.signs.size() > 1)
            t.signs = "-";
        if (depth < 3 && pick(0, 4) == 0) {
            t.group = expr(depth + 1);
            return t;
        }
        const int whole = pick(0, 9) == 0 ? 0 : pick(0, 999);
        const int decimals = pick(0, 2);
        const int frac = decimals == 0 ? 0 : pick(0, decimals == 1 ? 9 : 99);
        t.number = normalised({i128(whole) * (decimals == 2 ? 100 : decimals == 1 ? 10 : 1) + frac, decimals});
        t.text = std::to_string(whole);
        if (decimals > 0) {
            std::string f = std::to_string(frac);
            f.insert(0, size_t(decimals) - f.size(), '0');
            t.text += '.';
            t.text += f;
        }
        return t;
    }

    std::mt19937 rng_;
};

} // namespace

TEST_F(FormulaTest, RandomFormulasHaveTheirExactValueOrAreRefused)
{
    Generator gen(715517u);
    const Dec limit{9999999, 0};
    int compared = 0;
    for (int i = 0; i < 20000; ++i) {
        const std::unique_ptr<Expr> e = gen.expr(0);
        std::string formula = text(*e);
        bool deduction = false;
        switch (gen.pick(0, 5)) {
        case 0:   // the deduction mark negates the whole formula
            formula.insert(0, "▲");
            deduction = true;
            break;
        case 1:   // a leading "-(" makes the whole formula -1 times the rest
            if (e->terms[0].group && e->terms[0].signs.empty()) {
                e->terms[0].signs.push_back('-');
                formula = text(*e);
            }
            break;
        default:
            break;
        }
        Outcome want = evaluateFormula(*e);
        if (want.skip)
            continue;
        if (deduction)
            want.v.m = -want.v.m;
        QString t = QString::fromStdString(formula);
        QString result;
        const bool accepted = Formula_Eval(t, result);
        SCOPED_TRACE(formula);
        i128 a = 0, b = 0;
        const int s = std::max(want.v.s, 0);
        ASSERT_TRUE(scaled(want.v, s, a) && scaled(limit, s, b));
        if (want.invalid || a > b) {   // the limit holds for positive values only
            EXPECT_FALSE(accepted) << result.toStdString();
        } else {
            ASSERT_TRUE(accepted) << result.toStdString();
            Dec got;
            ASSERT_TRUE(readExact(result, got)) << result.toStdString();
            EXPECT_TRUE(got.m == want.v.m && got.s == want.v.s) << result.toStdString();
            ++compared;
        }
        if (::testing::Test::HasFailure())
            break;
    }
    // the generator stays mostly within what the evaluator holds
    EXPECT_GT(compared, 10000);
}

// The digit count of a mantissa on both sides of every power of ten and of two, either sign,
// across the 64-bit and the wider range.
TEST(ExactDecimal, DigitCountAtPowersOfTenAndTwo)
{
    using qrt95::exact::digitCount;
    EXPECT_EQ(digitCount(0), 0);
    i128 p = 1;   // 10^k
    for (int k = 0; k <= 38; ++k) {
        SCOPED_TRACE(k);
        if (k > 0)
            p *= 10;   // 10^38 is the largest power of ten an i128 holds
        EXPECT_EQ(digitCount(p), k + 1);
        EXPECT_EQ(digitCount(-p), k + 1);
        EXPECT_EQ(digitCount(p + 1), k + 1);
        if (k > 0) {
            EXPECT_EQ(digitCount(p - 1), k);
            EXPECT_EQ(digitCount(1 - p), k);
        }
    }
    for (int b = 1; b <= 64; ++b) {   // 2^b - 1 and, below 2^64, 2^b
        SCOPED_TRACE(b);
        const uint64_t below = b == 64 ? UINT64_MAX : (uint64_t(1) << b) - 1;
        EXPECT_EQ(digitCount(i128(below)), int(std::to_string(below).size()));
        if (b < 64) {
            EXPECT_EQ(digitCount(i128(below) + 1), int(std::to_string(below + 1).size()));
        }
    }
    EXPECT_EQ(digitCount(i128(UINT64_MAX)), 20);
    EXPECT_EQ(digitCount(i128(UINT64_MAX) + 1), 20);
    EXPECT_EQ(digitCount(-i128(INT64_MAX) - 1), 19);
}
