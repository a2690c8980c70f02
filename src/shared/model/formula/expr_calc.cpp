// Expr_Calc and Formula_AtExpand: formulas without parentheses.
#include "shared/model/formula/formula_eval.h"

#include "platform/core/vb_runtime.h"
#include "shared/model/formula/number_text.h"
#include "shared/model/formula/sheet_text.h"
#include "shared/model/formula/text_scan.h"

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

// A pitch above 1 is in millimetres: the first four characters of its value in metres.
double pitchInMetres(double pitch)
{
    if (pitch > 1)
        return LeadNum(PlainText(pitch / 1000).left(4));
    return pitch;
}

// T split into tokens: number tokens at even indexes, operator tokens between them.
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

void tokenize(const QString& t, Tokens& out)
{
    out.chars.clear();
    out.start.clear();
    out.start.append(0);
    const qsizetype n = t.size();
    qsizetype i = 0;
    if (n > 0 && (t[0] == u'+' || t[0] == u'-')) {
        out.chars.append(t[0].unicode());
        i = 1;
    }
    for (; i < n; ++i) {
        const char16_t c = t[i].unicode();
        if (isNumberChar(c)) {
            out.chars.append(c);
        } else if (isOperator(c)) {
            // i > 0 here: an operator ends the number token and stands alone
            out.start.append(int(out.chars.size()));
            out.chars.append(c);
            out.start.append(int(out.chars.size()));
        }
    }
    out.start.append(int(out.chars.size()));
}

// The value text of one operation, or "ERROR".
QString applyOperation(char16_t op, double L, double R)
{
    switch (op) {
    case u'@': {
        R = pitchInMetres(R);
        if (R == 0)
            return kFormulaError;
        const double q = L / R;
        if (!std::isfinite(q))
            return kFormulaError;
        if (PlainText(q).contains(QLatin1Char('.')))
            return CountText(std::floor(q) + 1);
        return CountText(q);
    }
    case u'/': {
        L = vb::Round(L, 4);
        R = vb::Round(R, 4);
        if (R == 0)
            return kFormulaError;
        const double q = vb::Round(L / R, 4);
        if (!std::isfinite(q))
            return kFormulaError;
        return TenDecimalText(q);
    }
    case u'*': {
        const double p = L * R;
        if (!std::isfinite(p))
            return kFormulaError;
        return BlankSignedText(p);
    }
    default: {
        const double s = op == u'-' ? L - R : L + R;
        if (!std::isfinite(s))
            return kFormulaError;
        return TenDecimalText(LeadNum(PlainText(s)));
    }
    }
}

// True when the at most 30 characters after the first `op` of t read as 0.
bool zeroAfter(const QString& t, QChar op)
{
    const qsizetype p = t.indexOf(op);
    return p >= 0 && LeadNum(QStringView(t).mid(p + 1, kFormulaKeep)) == 0;
}

} // namespace

void Expr_Calc(const QString& text, QString& result)
{
    const qsizetype dpl = scan::find(text, "DPL");
    QString t = dpl >= 0 ? text.left(dpl) : text;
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
        tokenize(t, tok);
        const int count = tok.count();
        if (count == 1) {
            result = t;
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
        const QString v = applyOperation(op, LeadNum(tok.token(at - 1)), LeadNum(tok.token(at + 1)));
        if (v == kFormulaError) {
            result = kFormulaError;
            return;
        }
        QString rebuilt;
        rebuilt.reserve(tok.chars.size() + v.size());
        rebuilt += tok.span(0, at - 1);
        rebuilt += v;
        rebuilt += tok.span(at + 2, count);
        const qsizetype pm = scan::find(rebuilt, "+-");
        if (pm >= 0)
            rebuilt = rebuilt.left(pm) + rebuilt.mid(pm + 1, kFormulaKeep);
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
        QString run;     // A
        QString pitch;   // B
    };
    std::vector<Term> terms;
    QString r = text;
    for (;;) {
        Term term;
        term.run = PlainText(std::fabs(LeadNum(r))).left(5);
        if (LeadNum(term.run) == 0)
            return;
        const qsizetype at = r.indexOf(QLatin1Char('@'));
        term.pitch = PlainText(LeadNum(QStringView(r).mid(at + 1, kFormulaKeep)));
        if (LeadNum(term.pitch) == 0)
            return;
        terms.push_back(term);
        const qsizetype plus = r.indexOf(QLatin1Char('+'));
        if (plus < 0)
            break;
        r = r.mid(plus + 1, kFormulaKeep);
        if (!r.contains(QLatin1Char('@')))
            break;
    }
    if (terms.size() < 2)
        return;
    QString out;
    for (Term& term : terms) {
        if (LeadNum(term.pitch) > 1)
            term.pitch = PlainText(LeadNum(term.pitch) / 1000).left(4);
        const double a = LeadNum(term.run);
        const double b = LeadNum(term.pitch);
        double n = std::floor(a / b);
        if (!std::isfinite(n))
            return;   // left to Expr_Calc, which refuses it
        if (std::fabs(a - n * b) >= 0.01)
            n += 1;
        out += PlainText(n).left(4);
        out += QLatin1Char('+');
    }
    out += QLatin1Char('1');
    text = out;
}

} // namespace qrt95
