// Expr_Calc and Formula_AtExpand: formulas without parentheses.
#include "shared/model/formula/formula_eval.h"

#include "shared/model/formula/exact_decimal.h"
#include "shared/model/formula/number_text.h"
#include "shared/model/formula/sheet_text.h"
#include "shared/model/formula/text_scan.h"

#include <QVarLengthArray>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

namespace qrt95 {

namespace {

bool isOperator(char16_t c)
{
    return c == u'+' || c == u'-' || c == u'*' || c == u'/' || c == u'@';
}

bool isNumberChar(char16_t c)
{
    return (c >= u'0' && c <= u'9') || c == u'.';
}

// T split into tokens: number tokens at even indexes, operator tokens between them.
// A "+" or "-" where a number has no digits yet is the number's sign; signs that
// follow one another fold into one ("--3" is "+3"). In the first token a character
// other than a blank or sign before it makes it an operator instead: "B-2" is 0 - 2.
struct Tokens {
    QVarLengthArray<char16_t, 128> chars;   // the kept characters of T, tokens one after another
    QVarLengthArray<int, 66> start;         // token k is chars[start[k] .. start[k + 1])
    QVarLengthArray<int, 8> skipped;        // the tokens in which a character was skipped

    int count() const { return int(start.size()) - 1; }
    QStringView token(int k) const { return QStringView(chars.data() + start[k], start[k + 1] - start[k]); }
    bool skippedIn(int k) const { return std::find(skipped.begin(), skipped.end(), k) != skipped.end(); }
    // Characters from token `from` up to (not including) token `to`.
    QStringView span(int from, int to) const
    {
        return QStringView(chars.data() + start[from], start[to] - start[from]);
    }
};

void tokenize(QStringView t, Tokens& out, bool strayBefore = false)
{
    out.chars.clear();
    out.start.clear();
    out.skipped.clear();
    out.start.append(0);
    bool digits = false;         // the current number token has a digit or point
    bool stray = strayBefore;    // a skipped character stood before the first token's number
    for (const QChar ch : t) {
        const char16_t c = ch.unicode();
        if (isNumberChar(c)) {
            out.chars.append(c);
            digits = true;
        } else if ((c == u'+' || c == u'-') && !digits && !(stray && out.start.size() == 1)) {
            const int first = out.start.back();
            if (out.chars.size() > first) {
                char16_t& sign = out.chars[first];
                sign = (sign == u'-') != (c == u'-') ? u'-' : u'+';
            } else {
                out.chars.append(c);
            }
        } else if (isOperator(c)) {
            out.start.append(int(out.chars.size()));
            out.chars.append(c);
            out.start.append(int(out.chars.size()));
            digits = false;
        } else if (c != u' ') {
            stray = true;
            const int current = int(out.start.size()) - 1;
            if (out.skipped.isEmpty() || out.skipped.back() != current)
                out.skipped.append(current);
        }
    }
    out.start.append(int(out.chars.size()));
}

bool hasDigits(QStringView token)
{
    for (QChar c : token)
        if (isNumberChar(c.unicode()))
            return true;
    return false;
}

// Operands and results stay below 10^15; an operand has at most 19 significant digits
// (a quotient's four decimals included); products and sums keep 15.
constexpr int kLimitDigits = 15;
constexpr int kOperandDigits = 19;
constexpr int kSignificant = 15;
// The largest bar count of one spacing term in a sum.
constexpr int kLargestTermCount = 9999;

// The text form an operation leaves: the count text after a spacing, the blank-signed
// text after a product, the ten-decimal text after the others.
enum class Form { Count, BlankSigned, Point };

// An operand between passes: its exact value, whether its token stood in the text (digits,
// or characters the arithmetic skips, which count 0) and whether it is a number the
// arithmetic takes.
struct Operand {
    exact::Decimal value;
    bool given = false;
    bool valid = true;
};

Operand operandOf(QStringView token, bool skipped)
{
    Operand o;
    o.given = skipped || hasDigits(token);
    o.valid = exact::parse(token, o.value, kOperandDigits) && exact::below(o.value, kLimitDigits);
    return o;
}

// A pitch above 1 is in millimetres.
exact::Decimal pitchInMetres(exact::Decimal pitch)
{
    if (!pitch.negative() && !exact::below(pitch, 0) && !(pitch.m == 1 && pitch.s == 0))
        pitch.s += 3;
    return pitch;
}

// One operation on exact values; false when the formula is invalid.
bool applyOperation(char16_t op, const Operand& left, const Operand& right, exact::Decimal& v, Form& form)
{
    const bool spacingOrProduct = op == u'@' || op == u'/' || op == u'*';
    if (spacingOrProduct && (!left.given || !right.given))
        return false;   // nothing at all to multiply, divide or space ("2**3")
    if (!left.valid || !right.valid)
        return false;
    const exact::Decimal& L = left.value;
    switch (op) {
    case u'@': {
        const exact::Decimal R = pitchInMetres(right.value);
        if (R.zero() || R.negative())
            return false;
        const exact::Decimal q = exact::quotient(L, R, kSignificant);
        // a part space is one bar more
        v = q.s > 0 ? exact::sum(exact::floor(q), exact::Decimal{1, 0}, kSignificant) : q;
        form = Form::Count;
        break;
    }
    case u'/':
        if (!exact::quotientFourDecimals(L, right.value, kLimitDigits, v))
            return false;
        form = Form::Point;
        break;
    case u'*':
        v = exact::product(L, right.value, kSignificant);
        form = Form::BlankSigned;
        break;
    default: {
        exact::Decimal R = right.value;
        if (op == u'-')
            R.m = -R.m;
        // the 15 significant digits of the sum, then at most ten decimals
        v = exact::roundAt(exact::sum(L, R, kSignificant), 10);
        form = Form::Point;
        break;
    }
    }
    return exact::below(v, kLimitDigits);
}

void formText(const exact::Decimal& v, Form form, QString& out)
{
    switch (form) {
    case Form::Count: exact::countText(v, out); return;
    case Form::BlankSigned: exact::blankSignedText(v, out); return;
    default: exact::pointText(v, out); return;
    }
}

// The leading number at the 15 significant digits of its double (exact::fromDouble(LeadNum)),
// read from its digits where they give it; `finite` false where the double is not.
exact::Decimal leadValue(QStringView t, bool& finite)
{
    bool negative = false;
    uint64_t m = 0;
    int scale = 0;
    if (LeadNumDigits(t, negative, m, scale)) {
        if (m == 0)
            return {};
        while (m % 10 == 0) {
            m /= 10;
            --scale;
        }
        return exact::Decimal{negative ? -exact::i128(m) : exact::i128(m), scale};
    }
    const double v = LeadNum(t);
    finite = finite && std::isfinite(v);
    return exact::fromDouble(v);
}

// True when the text after the first `op` of t, past its signs, reads as 0.
bool zeroAfter(QStringView t, QChar op)
{
    qsizetype p = scan::findChar(t, op.unicode());
    if (p < 0)
        return false;
    for (++p; p < t.size() && (t[p] == u'-' || t[p] == u'+' || t[p] == u' '); ++p) {
    }
    return LeadNum(t.mid(p)) == 0;
}

// A text of signs, blanks and one number with more than one sign before it. The blanks
// are those the leading number skips, so that the folded number is the one a reader of
// the text finds.
bool signsFolded(QStringView t)
{
    int signs = 0;
    for (QChar ch : t) {
        const char16_t c = ch.unicode();
        if (c == u'+' || c == u'-')
            ++signs;
        else if (c != u' ' && c != u'\t' && c != u'\n' && !isNumberChar(c))
            return false;
    }
    return signs > 1;
}

bool leadsWithOperand(QChar c)
{
    return c == u'*' || c == u'/' || c == u'@';
}

// The passes on exact values: operands[k] and ops[k] between operands k and k + 1 (`count`
// operations); each operation in turn, spacings first, then divisions, products, differences
// and sums, each from the left. False when the formula is invalid.
bool applyPasses(Operand* operands, char16_t* ops, qsizetype count, exact::Decimal& v, Form& form)
{
    static const char16_t order[] = {u'@', u'/', u'*', u'-', u'+'};
    for (const char16_t o : order) {
        if (std::find(ops, ops + count, o) == ops + count)
            continue;
        // Each `o` from the left takes its right operand into its left one; the rest close up.
        qsizetype kept = 0;   // operands[0 .. kept] and ops[0 .. kept) stay
        for (qsizetype i = 0; i < count; ++i) {
            if (ops[i] == o) {
                if (!applyOperation(o, operands[kept], operands[i + 1], v, form))
                    return false;
                operands[kept] = Operand{v, true, true};
            } else {
                ops[kept] = ops[i];
                ++kept;
                operands[kept] = operands[i + 1];
            }
        }
        count = kept;
    }
    return true;
}

// An operand's decimals in the one-pass reading: far beyond any formula's, and small enough
// that the leading number of its text is never read as 0 where it is not.
constexpr int kPlainScale = 300;

// One number token read as it is scanned: its folded sign, then exact::parse's reading of
// its digits and points.
struct PlainToken {
    char16_t signChar = 0;
    bool digits = false;     // a digit or point
    bool fraction = false;
    uint64_t m = 0;
    int significant = 0;
    int pendingZeros = 0;
    int scale = 0;

    void sign(char16_t c)
    {
        signChar = signChar == 0 ? c : (signChar == u'-') != (c == u'-') ? u'-' : u'+';
    }
    // False when the token can no longer be a number the arithmetic takes.
    bool take(char16_t c)
    {
        static constexpr auto kPow = [] {
            std::array<uint64_t, 20> p{};
            p[0] = 1;
            for (size_t i = 1; i < p.size(); ++i)
                p[i] = p[i - 1] * 10;
            return p;
        }();
        digits = true;
        if (c == u'.') {
            if (fraction)
                return false;
            fraction = true;
            return true;
        }
        if (fraction)
            ++scale;
        if (c == u'0') {
            if (significant > 0)
                ++pendingZeros;
            return true;
        }
        const int grown = significant == 0 ? 1 : significant + pendingZeros + 1;
        if (grown > kOperandDigits)
            return false;
        m = significant == 0 ? uint64_t(c - u'0') : m * kPow[pendingZeros + 1] + uint64_t(c - u'0');
        significant = grown;
        pendingZeros = 0;
        return true;
    }
    // Below 10^15 (the digits of m before its point), and of the decimals the reading takes.
    bool takenAsOperand() const
    {
        const int s = scale - pendingZeros;
        return m == 0 || (significant - s <= kLimitDigits && s <= kPlainScale);
    }
    // The operand of a token takenAsOperand().
    Operand operand() const
    {
        Operand o;
        o.given = true;
        if (m != 0) {
            o.value.m = signChar == u'-' ? -exact::i128(m) : exact::i128(m);
            o.value.s = scale - pendingZeros;
        }
        return o;
    }
};

} // namespace

namespace {

bool isWideForm(char16_t u)
{
    return (u >= 0xFF01 && u <= 0xFF5E) || u == 0x3000;
}

} // namespace

namespace {

qsizetype firstWideForm(const QString& text)
{
    return std::find_if(text.cbegin(), text.cend(), [](QChar c) { return isWideForm(c.unicode()); }) - text.cbegin();
}

void narrowFrom(QString& t, qsizetype first)
{
    for (qsizetype i = first; i < t.size(); ++i) {
        const char16_t u = t[i].unicode();
        if (u >= 0xFF01 && u <= 0xFF5E)
            t[i] = QChar(char16_t(u - 0xFEE0));
        else if (u == 0x3000)
            t[i] = QLatin1Char(' ');
    }
}

} // namespace

QString NarrowFormulaText(const QString& text)
{
    const qsizetype first = firstWideForm(text);
    if (first == text.size())
        return text;   // shared, not copied
    QString t = text;
    narrowFrom(t, first);
    return t;
}

const QString& NarrowFormulaText(const QString& text, QString& kept)
{
    const qsizetype first = firstWideForm(text);
    if (first == text.size())
        return text;
    exact::emptyKeepingRoom(kept);
    kept.append(text);
    narrowFrom(kept, first);
    return kept;
}

bool PlainNumber(QStringView text)
{
    qsizetype i = 0;
    if (i < text.size() && (text[i] == u' ' || text[i] == u'-'))
        ++i;
    for (; i < text.size(); ++i)
        if (!isNumberChar(text[i].unicode()))
            return false;
    return true;
}

bool DigitsSplit(QStringView text)
{
    qsizetype first = -1, last = -1;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (isNumberChar(text[i].unicode())) {
            if (first < 0)
                first = i;
            last = i;
        }
    }
    for (qsizetype i = first + 1; i < last; ++i) {
        const char16_t c = text[i].unicode();
        if (!isNumberChar(c) && c != u' ' && c != u'\t' && c != u'\n')
            return true;
    }
    return false;
}

double LoneTokenValue(const QString& text)
{
    QStringView t(text);
    if (!t.isEmpty() && leadsWithOperand(t.front()))
        t = t.mid(1);
    Tokens tok;
    tokenize(t, tok);
    return tok.count() == 1 && !DigitsSplit(t) ? LeadNum(tok.token(0)) : LeadNum(t);
}

// Expr_Calc of a text already in narrow forms; `whole` the text t is all of, or null.
// The result goes into the room `result` has.
void ExprCalc_Narrow(QStringView narrow, const QString* whole, QString& result)
{
    const qsizetype dpl = scan::find(narrow, "DPL");
    const QStringView t = dpl >= 0 ? narrow.left(dpl) : narrow;
    if (t.isEmpty()) {
        result.clear();
        return;
    }
    const char16_t last = t.back().unicode();
    if (last == u'*' || last == u'/' || last == u'@' || last == u'D' || last == u'd') {
        result = kFormulaError;
        return;
    }
    if (zeroAfter(t, QLatin1Char('/')) || zeroAfter(t, QLatin1Char('@'))) {
        result = kFormulaError;
        return;
    }
    // An operation in the first place has no first operand; alone, the operator is
    // skipped and the text is a single token. A sign right after it is an operation on an
    // empty first operand, as after a stray character: "*-5" is 0 - 5.
    const bool leadingOperation = leadsWithOperand(t.front());
    const bool signAfterLeading = leadingOperation && t.size() > 1 && (t[1] == u'-' || t[1] == u'+');
    Tokens tok;
    tokenize(leadingOperation ? t.mid(1) : t, tok, signAfterLeading);
    const int count = tok.count();
    if (count == 1) {
        // a number after folded signs ("+-2" from a group) is that number
        const QStringView r = signsFolded(t) ? tok.token(0) : t;
        // shared where the result has no room of its own for it
        if (whole && r.size() == whole->size() && !(result.isDetached() && result.capacity() >= r.size())) {
            result = *whole;
        } else {
            exact::emptyKeepingRoom(result);
            result.append(r);
        }
        return;
    }
    if (leadingOperation && !(signAfterLeading && hasDigits(tok.token(2)))) {
        result = kFormulaError;
        return;
    }
    // The passes on exact values: operands[k] and ops[k] between operands k and k + 1.
    QVarLengthArray<Operand, 33> operands;
    QVarLengthArray<char16_t, 32> ops;
    for (int k = 0; k < count; k += 2) {
        operands.append(operandOf(tok.token(k), tok.skippedIn(k)));
        if (k + 1 < count)
            ops.append(tok.token(k + 1).front().unicode());
    }
    exact::Decimal v;
    Form form = Form::Point;
    if (!applyPasses(operands.data(), ops.data(), ops.size(), v, form)) {
        result = kFormulaError;
        return;
    }
    // no bars is a count of 0 beside the rest of the text, and no text alone
    formText(v, form, result);
}

PlainCalc ExprCalc_Plain(QStringView t, QString& result)
{
    if (t.isEmpty())
        return PlainCalc::Other;
    const char16_t lastChar = t.back().unicode();
    if (lastChar == u'*' || lastChar == u'/' || lastChar == u'@' || leadsWithOperand(t.front()))
        return PlainCalc::Other;
    // Tokens as tokenize() makes them, each read as exact::parse reads it, in one pass.
    QVarLengthArray<Operand, 33> operands;
    QVarLengthArray<char16_t, 32> ops;
    PlainToken token;
    auto operation = [&](char16_t c) {
        // an operation on nothing, or on a number the arithmetic refuses
        if (!token.digits || !token.takenAsOperand())
            return false;
        operands.append(token.operand());
        ops.append(c);
        token = PlainToken();
        return true;
    };
    const qsizetype n = t.size();
    bool letters = false;   // a mark of letters ends the text
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = t[i].unicode();
        if (isNumberChar(c)) {
            if (!token.take(c))
                return PlainCalc::Other;
        } else if (c == u'+' || c == u'-') {
            if (!token.digits)
                token.sign(c);
            else if (!operation(c))
                return PlainCalc::Other;
        } else if (c == u'*' || c == u'/' || c == u'@') {
            if (!operation(c))
                return PlainCalc::Other;
        } else if (PlainMarkLetter(c) && token.digits) {
            for (qsizetype k = i + 1; k < n; ++k)
                if (!PlainMarkLetter(t[k].unicode()))
                    return PlainCalc::Other;
            letters = true;
            break;
        } else if (c != u' ') {
            return PlainCalc::Other;
        }
    }
    if (ops.isEmpty())
        return !letters && PlainNumber(t) ? PlainCalc::Plain : PlainCalc::Other;
    if (!token.digits || !token.takenAsOperand())
        return PlainCalc::Other;
    operands.append(token.operand());
    exact::Decimal v;
    Form form = Form::Point;
    if (!applyPasses(operands.data(), ops.data(), ops.size(), v, form))
        return PlainCalc::Other;
    formText(v, form, result);
    return PlainCalc::Written;
}

void Expr_Calc(const QString& text, QString& result)
{
    const QString narrow = NarrowFormulaText(text);
    ExprCalc_Narrow(narrow, &narrow, result);
}

QString Expr_Calc(const QString& text)
{
    QString r;
    Expr_Calc(text, r);
    return r;
}

AtExpansion AtExpand_Into(QStringView text, QString& out)
{
    if (!text.contains(QLatin1Char('@')))
        return AtExpansion::Unchanged;
    struct Term {
        exact::Decimal run;     // A
        exact::Decimal pitch;   // B
    };
    QVarLengthArray<Term, 16> terms;
    QStringView r = text;
    for (;;) {
        Term term;
        bool finite = true;
        term.run = leadValue(r, finite);
        term.run.m = term.run.m < 0 ? -term.run.m : term.run.m;
        if (term.run.zero())
            return AtExpansion::Unchanged;
        const qsizetype at = scan::findChar(r, u'@');
        term.pitch = leadValue(r.mid(at + 1), finite);
        if (term.pitch.zero() || term.pitch.negative() || !finite)
            return AtExpansion::Unchanged;   // no pitch, or a negative one, is left to Expr_Calc
        terms.append(term);
        const qsizetype plus = scan::findChar(r, u'+');
        if (plus < 0)
            break;
        r = r.mid(plus + 1);
        if (scan::findChar(r, u'@') < 0)
            break;
    }
    if (terms.size() < 2)
        return AtExpansion::Unchanged;
    exact::emptyKeepingRoom(out);
    for (const Term& term : terms) {
        // n spaces of the pitch fit the run; a rest of 0.01 or more is one more
        const exact::Decimal& run = term.run;
        const exact::Decimal pitch = pitchInMetres(term.pitch);
        exact::i128 n = 0;
        exact::Decimal rest;
        if (!exact::wholeQuotient(run, pitch, n, rest))
            return AtExpansion::Unchanged;   // left to Expr_Calc
        if (!exact::below(rest, -2))
            n += 1;
        // A count is written in four digits: a longer one is refused, never cut.
        if (n > kLargestTermCount)
            return AtExpansion::Invalid;
        // no bars are written "0"
        out.append(IntDigits(int(n)).view());
        out.append(QLatin1Char('+'));
    }
    out.append(QLatin1Char('1'));
    return AtExpansion::Expanded;
}

bool Formula_AtExpand(QString& text)
{
    QString out;
    switch (AtExpand_Into(text, out)) {
    case AtExpansion::Invalid:
        return false;
    case AtExpansion::Expanded:
        text = out;
        return true;
    default:
        return true;
    }
}

} // namespace qrt95
