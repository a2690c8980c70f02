// Random formulas of numbers, the four operations, signs, groups and deductions against
// an exact decimal evaluation that follows the evaluator's passes and roundings: a
// formula the evaluator accepts has exactly that value.
#include "shared/model/formula/formula_eval.h"
#include "shared/model/formula/number_text.h"

#include "formula_test_support.h"

#include <memory>
#include <random>
#include <string>
#include <vector>

using namespace qrt95;
using qrt95::testing::FormulaTest;

namespace {

using i128 = __int128;

// m / 10^s, exactly.
struct Dec {
    i128 m = 0;
    int s = 0;
};

i128 pow10(int n)
{
    i128 p = 1;
    while (n-- > 0)
        p *= 10;
    return p;
}

i128 abs128(i128 v)
{
    return v < 0 ? -v : v;
}

// The result of an evaluation: its value, or that the evaluator must refuse it, or
// that it went beyond 15 significant digits, where the texts round and any answer or
// a refusal is right.
struct Outcome {
    Dec v;
    bool invalid = false;
    bool beyond = false;
};

Dec normalised(Dec d)
{
    while (d.s > 0 && d.m % 10 == 0) {
        d.m /= 10;
        --d.s;
    }
    return d;
}

int significant(Dec d)
{
    d = normalised(d);
    i128 m = abs128(d.m);
    while (m != 0 && m % 10 == 0)
        m /= 10;
    int n = 0;
    for (; m != 0; m /= 10)
        ++n;
    return n;
}

// Beyond what the 15-digit texts and the evaluator's size limit hold exactly.
bool tooLong(const Dec& d)
{
    const Dec n = normalised(d);
    return significant(n) > 15 || abs128(n.m) >= pow10(15 + n.s) || n.s > 24;
}

Dec withScale(const Dec& d, int s)
{
    return {d.m * pow10(s - d.s), s};
}

// Rounds at `places` decimals; halves away from zero, or to the even digit.
Dec roundAt(const Dec& d, int places, bool halfEven)
{
    if (d.s <= places)
        return d;
    const i128 unit = pow10(d.s - places);
    i128 q = abs128(d.m) / unit;
    const i128 rem = abs128(d.m) % unit;
    if (2 * rem > unit || (2 * rem == unit && (!halfEven || q % 2 != 0)))
        ++q;
    return normalised({d.m < 0 ? -q : q, places});
}

// One operation as the evaluator's passes do it.
Outcome apply(char op, const Dec& l, const Dec& r)
{
    Outcome o;
    const int s = std::max(l.s, r.s);
    switch (op) {
    case '/': {
        const Dec a = withScale(roundAt(l, 4, true), 4);
        const Dec b = withScale(roundAt(r, 4, true), 4);
        if (b.m == 0) {
            o.invalid = true;
            return o;
        }
        i128 num = a.m * 10000, den = b.m;
        if (den < 0) {
            num = -num;
            den = -den;
        }
        i128 q = abs128(num) / den;
        const i128 rem = abs128(num) % den;
        if (2 * rem > den || (2 * rem == den && q % 2 != 0))
            ++q;
        o.v = normalised({num < 0 ? -q : q, 4});
        break;
    }
    case '*':
        o.v = normalised({l.m * r.m, l.s + r.s});
        break;
    case '-':
        o.v = normalised({withScale(l, s).m - withScale(r, s).m, s});
        break;
    default:
        o.v = normalised({withScale(l, s).m + withScale(r, s).m, s});
        break;
    }
    o.beyond = tooLong(o.v);
    if ((op == '+' || op == '-') && !o.beyond)
        o.v = roundAt(o.v, 10, false);   // the ten-decimal text
    return o;
}

// A formula as it is generated: terms joined by operators; a term is a number or a
// group, either with signs before it.
struct Expr;
struct Term {
    std::string signs;   // "", "-", "+", "--"
    Dec number;
    std::string numberText;
    std::unique_ptr<Expr> group;
};
struct Expr {
    std::vector<Term> terms;
    std::string ops;   // ops[i] joins terms[i] and terms[i + 1]
};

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
        t.number = normalised({i128(whole) * pow10(decimals) + frac, decimals});
        t.numberText = std::to_string(whole);
        if (decimals > 0) {
            std::string f = std::to_string(frac);
            f.insert(0, size_t(decimals) - f.size(), '0');
            t.numberText += '.';
            t.numberText += f;
        }
        return t;
    }

    std::mt19937 rng_;
};

std::string text(const Expr& e);

std::string text(const Term& t)
{
    std::string s = t.signs;
    if (t.group) {
        s += '(';
        s += text(*t.group);
        s += ')';
    } else {
        s += t.numberText;
    }
    return s;
}

std::string text(const Expr& e)
{
    std::string s = text(e.terms[0]);
    for (size_t i = 0; i < e.ops.size(); ++i) {
        s += e.ops[i];
        s += text(e.terms[i + 1]);
    }
    return s;
}

Outcome evaluate(const Expr& e);

Outcome evaluate(const Term& t)
{
    Outcome o;
    if (t.group)
        o = evaluate(*t.group);
    else
        o.v = t.number;
    int minus = 0;
    for (char c : t.signs)
        minus += c == '-';
    if (minus % 2)
        o.v.m = -o.v.m;
    return o;
}

// The passes: the leftmost division, then multiplication, then the leftmost
// subtraction, then addition, one operation at a time.
Outcome evaluate(const Expr& e)
{
    std::vector<Dec> values;
    std::string ops = e.ops;
    Outcome o;
    for (const Term& t : e.terms) {
        const Outcome v = evaluate(t);
        if (v.invalid || v.beyond)
            return v;
        values.push_back(v.v);
    }
    while (!ops.empty()) {
        size_t at = std::string::npos;
        for (char op : std::string("/*-+")) {
            at = ops.find(op);
            if (at != std::string::npos)
                break;
        }
        const Outcome r = apply(ops[at], values[at], values[at + 1]);
        if (r.invalid || r.beyond)
            return r;
        values[at] = r.v;
        values.erase(values.begin() + long(at) + 1);
        ops.erase(at, 1);
    }
    o.v = values[0];
    o.beyond = tooLong(o.v);
    return o;
}

QString decText(const Dec& d)
{
    const bool neg = d.m < 0;
    std::string digits;
    for (i128 m = abs128(d.m); m != 0; m /= 10)
        digits.insert(digits.begin(), char('0' + int(m % 10)));
    if (digits.size() <= size_t(d.s))
        digits.insert(0, size_t(d.s) + 1 - digits.size(), '0');
    digits.insert(digits.size() - size_t(d.s), 1, '.');
    if (neg)
        digits.insert(digits.begin(), '-');
    return QString::fromStdString(digits);
}

} // namespace

TEST_F(FormulaTest, RandomFormulasHaveTheirExactValueOrAreRefused)
{
    Generator gen(715517u);
    int compared = 0;
    for (int i = 0; i < 20000; ++i) {
        const std::unique_ptr<Expr> e = gen.expr(0);
        std::string formula = text(*e);
        Outcome want = evaluate(*e);
        switch (gen.pick(0, 5)) {
        case 0:   // the deduction mark negates the whole formula
            formula.insert(0, "▲");
            want.v.m = -want.v.m;
            break;
        case 1:   // a leading "-(" makes the first group negative
            if (e->terms[0].group && e->terms[0].signs.empty()) {
                e->terms[0].signs.push_back('-');
                formula = text(*e);
                want = evaluate(*e);
            }
            break;
        default:
            break;
        }
        const QString q = QString::fromStdString(formula);
        QString t = q;
        QString result;
        const bool accepted = Formula_Eval(t, result);
        SCOPED_TRACE(formula);
        if (want.invalid) {
            EXPECT_FALSE(accepted) << result.toStdString();
        } else if (!want.beyond) {
            const double exact = LeadNum(decText(want.v));
            if (exact > 9999999) {
                EXPECT_FALSE(accepted) << result.toStdString();
            } else {
                EXPECT_TRUE(accepted) << result.toStdString();
                EXPECT_EQ(LeadNum(result), exact) << result.toStdString() << " want " << decText(want.v).toStdString();
                ++compared;
            }
        }
        if (::testing::Test::HasFailure())
            break;
    }
    // the generator stays mostly within what the texts hold exactly
    EXPECT_GT(compared, 10000);
}
