// Formulas of numbers, the four operations, signs and groups, built from the input, against
// an exact decimal evaluation of their own: every formula the evaluator accepts has exactly
// that value, and every one whose value cannot be held is refused.
//
// The rules: a product is rounded to 15 significant digits, a sum or difference to 15
// significant digits and then to ten decimals, halves away from zero; a quotient takes both
// operands and itself at four decimals, halves to the even digit; operations go divisions
// first, then products, then differences, then sums, each from the left; every result stays
// below 10^15 and the formula's value at most 9999999.
#include "shared/model/formula/formula_eval.h"

#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

using i128 = __int128;

// m / 10^s exactly; `skip` when the model cannot hold a step in 128 bits.
struct Dec {
    i128 m = 0;
    int s = 0;
};

struct Outcome {
    Dec v;
    bool invalid = false;
    bool skip = false;
};

i128 abs128(i128 v) { return v < 0 ? -v : v; }

bool pow10(int n, i128& p)
{
    p = 1;
    for (int i = 0; i < n; ++i)
        if (__builtin_mul_overflow(p, i128(10), &p))
            return false;
    return n >= 0;
}

Dec normalised(Dec d)
{
    if (d.m == 0)
        return {};
    while (d.m % 10 == 0) {
        d.m /= 10;
        --d.s;
    }
    return d;
}

int digits(i128 m)
{
    int n = 0;
    for (m = abs128(m); m != 0; m /= 10)
        ++n;
    return n;
}

// Brings d to scale s >= d.s; false on overflow.
bool scaled(const Dec& d, int s, i128& m)
{
    i128 p;
    return pow10(s - d.s, p) && !__builtin_mul_overflow(d.m, p, &m);
}

Dec roundAt(const Dec& d, int places, bool halfEven)
{
    if (d.s <= places)
        return d;
    i128 unit;
    if (!pow10(d.s - places, unit))
        return {};
    i128 q = abs128(d.m) / unit;
    const i128 rem = abs128(d.m) % unit;
    if (rem > unit - rem || (rem == unit - rem && (!halfEven || q % 2 != 0)))
        ++q;
    return normalised({d.m < 0 ? -q : q, places});
}

Dec roundSignificant(const Dec& d, int sig)
{
    if (d.m == 0)
        return d;
    return roundAt(d, sig - (digits(d.m) - d.s), false);
}

// |d| < 10^k
bool below(const Dec& d, int k)
{
    return d.m == 0 || digits(d.m) - d.s <= k;
}

Outcome apply(char op, const Dec& l, const Dec& r)
{
    Outcome o;
    switch (op) {
    case '/': {
        const Dec a = roundAt(l, 4, true), b = roundAt(r, 4, true);
        i128 num, den;
        if (b.m == 0) {
            o.invalid = true;
            return o;
        }
        if (!scaled(a, 8, num) || !scaled(b, 4, den)) {
            o.skip = true;
            return o;
        }
        if (den < 0) {
            num = -num;
            den = -den;
        }
        i128 q = abs128(num) / den;
        const i128 rem = abs128(num) % den;
        if (rem > den - rem || (rem == den - rem && q % 2 != 0))
            ++q;
        o.v = normalised({num < 0 ? -q : q, 4});
        break;
    }
    case '*': {
        i128 m;
        if (__builtin_mul_overflow(l.m, r.m, &m)) {
            o.skip = true;
            return o;
        }
        o.v = roundSignificant(normalised({m, l.s + r.s}), 15);
        break;
    }
    default: {
        const int s = std::max(l.s, r.s);
        i128 a, b, m;
        if (!scaled(l, s, a) || !scaled(r, s, b) || __builtin_add_overflow(a, op == '-' ? -b : b, &m)) {
            o.skip = true;
            return o;
        }
        o.v = roundAt(roundSignificant(normalised({m, s}), 15), 10, false);
        break;
    }
    }
    o.invalid = !below(o.v, 15);
    return o;
}

// The input as a source of small numbers.
class Bytes {
public:
    Bytes(const uint8_t* d, size_t n) : d_(d), n_(n) {}
    int next(int range) { return range <= 1 ? 0 : (i_ < n_ ? d_[i_++] : 0) % range; }
    bool empty() const { return i_ >= n_; }

private:
    const uint8_t* d_;
    size_t n_;
    size_t i_ = 0;
};

struct Expr;
struct Term {
    std::string signs;
    Dec number;
    std::string text;
    std::unique_ptr<Expr> group;
};
struct Expr {
    std::vector<Term> terms;
    std::string ops;
};

std::unique_ptr<Expr> expr(Bytes& in, int depth);

Term term(Bytes& in, int depth, bool first)
{
    Term t;
    static const char* const signs[] = {"", "", "", "", "-", "-", "+", "--"};
    t.signs = signs[in.next(8)];
    if (first && t.signs.size() > 1)
        t.signs = "-";
    if (depth < 3 && in.next(5) == 0) {
        t.group = expr(in, depth + 1);
        return t;
    }
    // up to 15 digits, the point anywhere among them
    const int count = 1 + in.next(15);
    const int decimals = in.next(std::min(count, 10) + 1);
    i128 m = 0;
    for (int i = 0; i < count; ++i) {
        const int d = in.next(10);
        m = m * 10 + d;
        if (i == count - decimals)
            t.text += '.';
        t.text += char('0' + d);
    }
    if (decimals == count && in.next(2) == 0)
        t.text.insert(0, "0");
    t.number = normalised({m, decimals});
    return t;
}

std::unique_ptr<Expr> expr(Bytes& in, int depth)
{
    auto e = std::make_unique<Expr>();
    const int n = 1 + in.next(depth == 0 ? 6 : 4);
    for (int i = 0; i < n; ++i) {
        if (i > 0)
            e->ops += "+-*/"[in.next(4)];
        e->terms.push_back(term(in, depth, i == 0));
    }
    return e;
}

std::string text(const Expr& e);

std::string text(const Term& t)
{
    return t.signs + (t.group ? "(" + text(*t.group) + ")" : t.text);
}

std::string text(const Expr& e)
{
    std::string s = text(e.terms[0]);
    for (size_t i = 0; i < e.ops.size(); ++i)
        s += e.ops[i] + text(e.terms[i + 1]);
    return s;
}

Outcome evaluate(const Expr& e);

Outcome evaluate(const Term& t)
{
    Outcome o = t.group ? evaluate(*t.group) : Outcome{t.number};
    int minus = 0;
    for (char c : t.signs)
        minus += c == '-';
    if (minus % 2)
        o.v.m = -o.v.m;
    return o;
}

Outcome evaluate(const Expr& e)
{
    std::vector<Dec> values;
    for (const Term& t : e.terms) {
        const Outcome v = evaluate(t);
        if (v.invalid || v.skip)
            return v;
        values.push_back(v.v);
    }
    std::string ops = e.ops;
    while (!ops.empty()) {
        size_t at = std::string::npos;
        for (char op : std::string("/*-+"))
            if ((at = ops.find(op)) != std::string::npos)
                break;
        const Outcome r = apply(ops[at], values[at], values[at + 1]);
        if (r.invalid || r.skip)
            return r;
        values[at] = r.v;
        values.erase(values.begin() + long(at) + 1);
        ops.erase(at, 1);
    }
    return {values[0]};
}

// A result text read exactly: blanks, a sign, digits and one point.
bool readExact(const QString& t, Dec& out)
{
    i128 m = 0;
    int s = 0;
    bool neg = false, point = false, any = false;
    for (QChar ch : t) {
        const char16_t c = ch.unicode();
        if (c == u' ' && !any)
            continue;
        if ((c == u'-' || c == u'+') && !any && m == 0 && !point) {
            neg = c == u'-';
            continue;
        }
        if (c == u'.' && !point) {
            point = any = true;
            continue;
        }
        if (c < u'0' || c > u'9' || digits(m) > 36)
            return false;
        any = true;
        m = m * 10 + (c - u'0');
        s += point;
    }
    out = normalised({neg ? -m : m, s});
    return true;
}

[[noreturn]] void fail(const std::string& formula, const QString& result, const char* why)
{
    std::fprintf(stderr, "%s: %s gave \"%s\"\n", why, formula.c_str(), result.toUtf8().constData());
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > 512)
        return 0;
    Bytes in(data, size);
    const std::unique_ptr<Expr> e = expr(in, 0);
    const std::string formula = text(*e);
    // a formula that begins with "-(" is -1 times the rest: a product among the others
    if (e->terms[0].group && e->terms[0].signs == "-") {
        Term minusOne;
        minusOne.number = {-1, 0};
        e->terms[0].signs.clear();
        e->terms.insert(e->terms.begin(), std::move(minusOne));
        e->ops.insert(0, 1, '*');
    }
    const Outcome want = evaluate(*e);
    if (want.skip)
        return 0;
    QString t = QString::fromStdString(formula);
    QString result;
    const bool accepted = qrt95::Formula_Eval(t, result);
    // a formula's value is at most 9999999
    const Dec limit{9999999, 0};
    i128 a = 0, b = 0;
    const int s = std::max(want.v.s, 0);
    const bool comparable = scaled(want.v, s, a) && scaled(limit, s, b);
    if (!comparable)
        return 0;
    const bool valid = !want.invalid && a <= b;
    if (!valid) {
        if (accepted)
            fail(formula, result, "accepted where the exact value cannot be held");
        return 0;
    }
    if (!accepted)
        fail(formula, result, "refused where the exact value is held");
    Dec got;
    if (!readExact(result, got) || got.m != want.v.m || got.s != want.v.s)
        fail(formula, result, "value differs from the exact one");
    return 0;
}
