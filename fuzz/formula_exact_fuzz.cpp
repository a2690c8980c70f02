// Formulas of numbers, the four operations, signs and groups, built from the input, against
// the exact decimal model of tests/support: every formula the evaluator accepts has exactly
// that value, and every one whose value cannot be held is refused (a formula's value is at
// most 9999999).
#include "shared/model/formula/formula_eval.h"
#include "support/formula_exact_model.h"

#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

using namespace formula_exact;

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
    const Outcome want = evaluateFormula(*e);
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
