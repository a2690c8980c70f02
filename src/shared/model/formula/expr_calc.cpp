// Expr_Calc and Formula_AtExpand: formulas without parentheses.
#include "shared/model/formula/formula_eval.h"

#include "shared/model/formula/decimal_digits.h"
#include "shared/model/formula/number_text.h"
#include "shared/model/formula/text_scan.h"
#include "shared/model/sheets/sheet_text.h"

#include <QVarLengthArray>

#include <cmath>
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

bool isDigit(char16_t c)
{
    return c >= u'0' && c <= u'9';
}

// Operands and results stay below this size, where the 15-digit texts hold them exactly.
constexpr double kExactLimit = 1e15;

// A pitch above 1 is in millimetres.
double pitchInMetres(double pitch)
{
    if (pitch > 1)
        return LeadNum(PlainText(pitch / 1000));
    return pitch;
}

// T split into tokens: number tokens at even indexes, operator tokens between them.
// A "+" or "-" where a number has no digits yet is the number's sign; signs that
// follow one another fold into one ("--3" is "+3").
struct Tokens {
    QVarLengthArray<char16_t, 128> chars;   // the kept characters of T, tokens one after another
    QVarLengthArray<int, 66> start;         // token k is chars[start[k] .. start[k + 1])

    int count() const { return int(start.size()) - 1; }
    QStringView token(int k) const { return QStringView(chars.data() + start[k], start[k + 1] - start[k]); }
    // Characters from token `from` up to (not including) token `to`.
    QStringView span(int from, int to) const
    {
        return QStringView(chars.data() + start[from], start[to] - start[from]);
    }
};

void tokenize(QStringView t, Tokens& out)
{
    out.chars.clear();
    out.start.clear();
    out.start.append(0);
    bool digits = false;   // the current number token has a digit or point
    for (const QChar ch : t) {
        const char16_t c = ch.unicode();
        if (isNumberChar(c)) {
            out.chars.append(c);
            digits = true;
        } else if ((c == u'+' || c == u'-') && !digits) {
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

// A number token the arithmetic holds exactly: one point at most, at most 15
// significant digits, below the exact limit.
bool exactOperand(QStringView token, double value)
{
    int points = 0;
    int first = -1, last = -1, at = 0;
    for (QChar ch : token) {
        const char16_t c = ch.unicode();
        if (c == u'.') {
            ++points;
        } else if (isDigit(c)) {
            if (c != u'0') {
                if (first < 0)
                    first = at;
                last = at;
            }
            ++at;
        }
    }
    return points <= 1 && (first < 0 || last - first < 15) && std::fabs(value) < kExactLimit;
}

// x rounded at four decimals on its decimal digits, an exact half to the even digit,
// in ten-thousandths; false when it does not fit.
bool fourDecimals(double x, int64_t& raw)
{
    dec::Digits d = dec::of(x, 15);
    dec::roundHalfEvenAt(d, 4);
    return dec::toRaw(d, 4, raw);
}

// The quotient of two amounts in ten-thousandths, rounded the same way.
int64_t quotientFourDecimals(int64_t l, int64_t r)
{
    __int128 num = __int128(l) * 10000;
    __int128 den = r;
    if (den < 0) {
        num = -num;
        den = -den;
    }
    __int128 q = num / den;
    __int128 rem = num % den;
    const bool neg = num < 0;
    if (neg)
        rem = -rem;
    if (2 * rem > den || (2 * rem == den && q % 2 != 0))
        q += neg ? -1 : 1;
    return int64_t(q);
}

// The value text of one operation, or "ERROR".
QString applyOperation(char16_t op, QStringView left, QStringView right)
{
    const bool spacingOrProduct = op == u'@' || op == u'/' || op == u'*';
    if (spacingOrProduct && (!hasDigits(left) || !hasDigits(right)))
        return kFormulaError;   // nothing to multiply, divide or space
    double L = LeadNum(left);
    double R = LeadNum(right);
    if (!exactOperand(left, L) || !exactOperand(right, R))
        return kFormulaError;
    QString v;
    switch (op) {
    case u'@': {
        R = pitchInMetres(R);
        if (R <= 0)
            return kFormulaError;
        const double q = L / R;
        if (!std::isfinite(q))
            return kFormulaError;
        if (PlainText(q).contains(QLatin1Char('.')))
            v = CountText(std::floor(q) + 1);
        else
            v = CountText(q);
        break;
    }
    case u'/': {
        int64_t l = 0, r = 0;
        if (!fourDecimals(L, l) || !fourDecimals(R, r) || r == 0)
            return kFormulaError;
        const int64_t q = quotientFourDecimals(l, r);
        v = TenDecimalText(dec::value(dec::ofRaw(q, 4)));
        break;
    }
    case u'*':
        v = BlankSignedText(L * R);
        break;
    default:
        v = TenDecimalText(LeadNum(PlainText(op == u'-' ? L - R : L + R)));
        break;
    }
    if (!(std::fabs(LeadNum(v)) < kExactLimit))
        return kFormulaError;
    return v;
}

// True when the text after the first `op` of t, past its signs, reads as 0.
bool zeroAfter(const QString& t, QChar op)
{
    qsizetype p = t.indexOf(op);
    if (p < 0)
        return false;
    for (++p; p < t.size() && (t[p] == u'-' || t[p] == u'+' || t[p] == u' '); ++p) {
    }
    return LeadNum(QStringView(t).mid(p)) == 0;
}

// A text of signs, blanks and one number with more than one sign before it.
bool signsFolded(const QString& t)
{
    int signs = 0;
    for (QChar ch : t) {
        const char16_t c = ch.unicode();
        if (c == u'+' || c == u'-')
            ++signs;
        else if (c != u' ' && !isNumberChar(c))
            return false;
    }
    return signs > 1;
}

bool leadsWithOperand(QChar c)
{
    return c == u'*' || c == u'/' || c == u'@';
}

} // namespace

QString NarrowFormulaText(const QString& text)
{
    QString t = text;
    for (QChar& c : t) {
        const char16_t u = c.unicode();
        if (u >= 0xFF01 && u <= 0xFF5E)
            c = QChar(char16_t(u - 0xFEE0));
        else if (u == 0x3000)
            c = QLatin1Char(' ');
    }
    return t;
}

double LoneTokenValue(const QString& text)
{
    QStringView t(text);
    if (!t.isEmpty() && leadsWithOperand(t.front()))
        t = t.mid(1);
    Tokens tok;
    tokenize(t, tok);
    return tok.count() == 1 ? LeadNum(tok.token(0)) : LeadNum(t);
}

void Expr_Calc(const QString& text, QString& result)
{
    const QString narrow = NarrowFormulaText(text);
    const qsizetype dpl = scan::find(narrow, "DPL");
    QString t = dpl >= 0 ? narrow.left(dpl) : narrow;
    Tokens tok;
    static const char16_t order[] = {u'@', u'/', u'*', u'-', u'+'};
    for (;;) {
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
        // An operation in the first place has no first operand; alone, the
        // operator is skipped and the text is a single token.
        const bool leadingOperation = leadsWithOperand(t.front());
        tokenize(leadingOperation ? QStringView(t).mid(1) : QStringView(t), tok);
        const int count = tok.count();
        if (count == 1) {
            // a number after folded signs ("+-2" from a group) is that number
            result = signsFolded(t) ? tok.token(0).toString() : t;
            return;
        }
        if (leadingOperation) {
            result = kFormulaError;
            return;
        }
        int at = -1;
        char16_t op = 0;
        for (char16_t o : order) {
            for (int k = 1; k < count; k += 2) {
                if (tok.token(k).front() == o) {
                    at = k;
                    break;
                }
            }
            if (at > 0) {
                op = o;
                break;
            }
        }
        QString v = applyOperation(op, tok.token(at - 1), tok.token(at + 1));
        if (v == kFormulaError) {
            result = kFormulaError;
            return;
        }
        // No bars is a count of 0 wherever more of the text follows.
        if (v.isEmpty() && count > 3)
            v = QStringLiteral("0");
        QString rebuilt;
        rebuilt.reserve(tok.chars.size() + v.size());
        rebuilt += tok.span(0, at - 1);
        rebuilt += v;
        rebuilt += tok.span(at + 2, count);
        t = std::move(rebuilt);
    }
}

QString Expr_Calc(const QString& text)
{
    QString r;
    Expr_Calc(text, r);
    return r;
}

void Formula_AtExpand(QString& text)
{
    if (!text.contains(QLatin1Char('@')))
        return;
    struct Term {
        double run = 0;     // A
        double pitch = 0;   // B
    };
    std::vector<Term> terms;
    QString r = text;
    for (;;) {
        Term term;
        term.run = std::fabs(LeadNum(r));
        if (term.run == 0)
            return;
        const qsizetype at = r.indexOf(QLatin1Char('@'));
        term.pitch = LeadNum(QStringView(r).mid(at + 1));
        if (!(term.pitch > 0))
            return;   // no pitch, or a negative one, is left to Expr_Calc
        terms.push_back(term);
        const qsizetype plus = r.indexOf(QLatin1Char('+'));
        if (plus < 0)
            break;
        r = r.mid(plus + 1);
        if (!r.contains(QLatin1Char('@')))
            break;
    }
    if (terms.size() < 2)
        return;
    QString out;
    for (Term& term : terms) {
        if (term.pitch > 1)
            term.pitch = LeadNum(PlainText(term.pitch / 1000));
        const double a = term.run;
        const double b = term.pitch;
        double n = std::floor(a / b);
        if (!std::isfinite(n) || std::fabs(n) >= 1e15)
            return;   // left to Expr_Calc, which refuses it
        if (std::fabs(a - n * b) >= 0.01)
            n += 1;
        out += PlainText(n);
        out += QLatin1Char('+');
    }
    out += QLatin1Char('1');
    text = out;
}

} // namespace qrt95
