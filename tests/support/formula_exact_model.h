#pragma once
// An exact decimal evaluation of formulas of numbers, the four operations, signs and
// groups, for checking the formula evaluator against it.
//
// The rules: a product is rounded to 15 significant digits, a sum or difference to 15
// significant digits and then to ten decimals, halves away from zero; a quotient takes both
// operands and itself at four decimals, halves to the even digit; operations go divisions
// first, then products, then differences, then sums, each from the left; every result stays
// below 10^15. `skip` marks a step the model cannot hold in 128 bits.
#include <QString>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace formula_exact {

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

inline i128 abs128(i128 v) { return v < 0 ? -v : v; }

inline bool pow10(int n, i128& p)
{
    p = 1;
    for (int i = 0; i < n; ++i)
        if (__builtin_mul_overflow(p, i128(10), &p))
            return false;
    return n >= 0;
}

inline Dec normalised(Dec d)
{
    if (d.m == 0)
        return {};
    while (d.m % 10 == 0) {
        d.m /= 10;
        --d.s;
    }
    return d;
}

inline int digits(i128 m)
{
    int n = 0;
    for (m = abs128(m); m != 0; m /= 10)
        ++n;
    return n;
}

// Brings d to scale s >= d.s; false on overflow.
inline bool scaled(const Dec& d, int s, i128& m)
{
    i128 p;
    return pow10(s - d.s, p) && !__builtin_mul_overflow(d.m, p, &m);
}

inline Dec roundAt(const Dec& d, int places, bool halfEven)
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

inline Dec roundSignificant(const Dec& d, int sig)
{
    if (d.m == 0)
        return d;
    return roundAt(d, sig - (digits(d.m) - d.s), false);
}

// |d| < 10^k
inline bool below(const Dec& d, int k)
{
    return d.m == 0 || digits(d.m) - d.s <= k;
}

inline Outcome apply(char op, const Dec& l, const Dec& r)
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

inline std::string text(const Expr& e);

inline std::string text(const Term& t)
{
    return t.signs + (t.group ? "(" + text(*t.group) + ")" : t.text);
}

inline std::string text(const Expr& e)
{
    std::string s = text(e.terms[0]);
    for (size_t i = 0; i < e.ops.size(); ++i)
        s += e.ops[i] + text(e.terms[i + 1]);
    return s;
}

inline Outcome evaluate(const Expr& e);

inline Outcome evaluate(const Term& t)
{
    Outcome o = t.group ? evaluate(*t.group) : Outcome{t.number};
    int minus = 0;
    for (char c : t.signs)
        minus += c == '-';
    if (minus % 2)
        o.v.m = -o.v.m;
    return o;
}

inline Outcome evaluate(const Expr& e)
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
inline bool readExact(const QString& t, Dec& out)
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

// The value of a whole formula: one that begins with "-(" is -1 times the rest, a product
// among the others.
inline Outcome evaluateFormula(Expr& e)
{
    if (e.terms[0].group && e.terms[0].signs == "-") {
        Term minusOne;
        minusOne.number = {-1, 0};
        e.terms[0].signs.clear();
        e.terms.insert(e.terms.begin(), std::move(minusOne));
        e.ops.insert(0, 1, '*');
    }
    return evaluate(e);
}

} // namespace formula_exact
