/*
 * Arithmetic typed as text is worked out by rewriting the text itself. SikiKeisan splits the entry
 * at commas and gives the pieces to evalPiece, which swaps the innermost parentheses for their
 * value until evalFlat can finish the piece. A failure anywhere comes back as false and turns the
 * whole answer into the error word. The key, value text and quote helpers beside it stand alone
 * and share no state with the reader.
 */
#include "shared/model/plancmd/plan_entry.h"

#include "platform/core/vb_runtime.h"
#include "shared/model/formula/number_text.h"
#include "shared/model/formula/number_reading.h"

#include <QStringList>
#include <algorithm>

namespace qrt95 {

namespace {

const QString kError = QStringLiteral("Error");
const QString kOperators = QStringLiteral("+-*/");
const QString kNumberChars = QStringLiteral(".0123456789");

// The number written at the front: optional sign, digits, at most one point.
double frontNumber(const QString& t)
{
    // Reading stops at the first character that does not fit, so "12+5" gives 12; an empty text or
    // a bare sign gives 0.
    int i = 0;
    QString s;
    if (i < t.size() && (t[i] == QLatin1Char('+') || t[i] == QLatin1Char('-')))
        s += t[i++];
    bool point = false;
    for (; i < t.size(); ++i) {
        const QChar c = t[i];
        if (c.isDigit() && c.unicode() < 128)
            s += c;
        else if (c == QLatin1Char('.') && !point) {
            point = true;
            s += c;
        } else
            break;
    }
    bool ok = false;
    const double v = s.toDouble(&ok);
    return ok ? v : 0.0;
}

// One text without parentheses; false when it fails.
bool evalFlat(QString text, QString& value)
{
    // One operator is worked out per pass and the text rebuilt, so the checks below also see
    // intermediate results: "6/2*0" becomes "6/0" and is refused there.
    for (;;) {
        if (text.isEmpty())
            return false;
        const QChar last = text.back();
        if (last == QLatin1Char('*') || last == QLatin1Char('/') || kOperators.contains(last))
            return false;
        const int slash = text.indexOf(QLatin1Char('/'));
        if (slash >= 0 && qrt95::Entry_Number(text.mid(slash + 1)) == 0)
            return false;
        // Two operators side by side are refused even where the second could be a sign, as in
        // "2*-3".
        for (int i = 0; i + 1 < text.size(); ++i)
            if (kOperators.contains(text[i]) && kOperators.contains(text[i + 1]))
                return false;

        // There is always one more number than operators; a sign at the very front belongs to the
        // first number.
        QStringList numbers{QString()};
        QString ops;
        for (int i = 0; i < text.size(); ++i) {
            const QChar c = text[i];
            if (kNumberChars.contains(c))
                numbers.back() += c;
            else if (i == 0 && (c == QLatin1Char('+') || c == QLatin1Char('-')))
                numbers.back() += c;
            else if (kOperators.contains(c)) {
                ops += c;
                numbers << QString();
            }
        }
        if (numbers.size() > 64)
            return false;
        // A lone number is handed back as its text, not reformatted: "1.50" stays "1.50".
        if (ops.isEmpty()) {
            value = text;
            return true;
        }
        int k = -1;
        // The order of this list is the precedence: "8/2*4" takes 2*4 first and gives 1, and
        // "10-2+3" takes 2+3 first and gives 5.
        for (QChar kind : {QLatin1Char('*'), QLatin1Char('/'), QLatin1Char('+'), QLatin1Char('-')}) {
            k = ops.indexOf(kind);
            if (k >= 0)
                break;
        }
        const double a = qrt95::Entry_Number(numbers[k]), b = qrt95::Entry_Number(numbers[k + 1]);
        double r = 0;
        switch (ops[k].toLatin1()) {
        case '*': r = a * b; break;
        case '/': r = a / b; break;
        case '+': r = a + b; break;
        default: r = a - b; break;
        }
        const QString rt = vb::NumText(r);
        // A value that needs an exponent could not be read back as written.
        if (rt.contains(QLatin1Char('E')) || rt.contains(QLatin1Char('e')))
            return false;
        // The result takes the left number's place, and the right number and the operator go:
        // "1+2*3" has k = 1 and is rebuilt as "1+6".
        numbers[k] = rt;
        numbers.removeAt(k + 1);
        ops.remove(k, 1);
        QString rebuilt = numbers[0];
        for (int i = 0; i < ops.size(); ++i)
            rebuilt += ops[i] + numbers[i + 1];
        text = rebuilt;
    }
}

// One comma piece with its parentheses reduced from the inside out.
bool evalPiece(QString piece, QString& value)
{
    for (;;) {
        // The first ")" and the last "(" before it enclose an innermost pair, so evalFlat never
        // gets nested ones: "2*(3+(4-1))" becomes "2*(3+3)", then "2*6".
        const int close = piece.indexOf(QLatin1Char(')'));
        if (close < 0)
            return evalFlat(piece, value);
        const int open = piece.lastIndexOf(QLatin1Char('('), close);
        if (open < 0)
            return false;   // a ")" before any "(" of its piece
        QString inner;
        if (!evalFlat(piece.mid(open + 1, close - open - 1), inner))
            return false;
        piece = piece.left(open) + inner + piece.mid(close + 1);
    }
}

} // namespace

int CalcKey_ForChar(int keyAscii)
{
    // The range test comes before the cast to char16_t, which would cut a larger code down to some
    // other character.
    if (keyAscii <= 0 || keyAscii > 0xFFFF)
        return -1;
    const QChar c(char16_t(NumberKey_Narrow(keyAscii)));
    if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
        return c.unicode() - '0';
    switch (c.unicode()) {
    case 8: return 17;
    case 13: return 16;
    case '*': return 14;
    case '+': return 12;
    case ',': return 10;
    case '-': return 13;
    case '.': return 11;
    case '/': return 15;
    default: return -1;
    }
}

PlanNameQuote PlanName_Quote(const QString& what)
{
    // The title is always filled, so refuses() is true for this result, while a default-built
    // PlanNameQuote refuses nothing.
    return {QStringLiteral("ダッシュは%1に使えない").arg(what),
            QStringLiteral("%1に¨や´は使えません\rｱﾙﾌｧﾍﾞｯﾄ（ダッシュのｄなど）を使ってください").arg(what)};
}

bool PlanName_QuoteChar(QChar ch)
{
    return ch == QLatin1Char('"') || ch == QLatin1Char('\'');
}

bool PlanName_HoldsQuote(const QString& text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) { return PlanName_QuoteChar(c); });
}

QString Calc_ValueText(const QString& entry, int n)
{
    // Going through a number normalizes the text, and an entry with no number in front gives "0".
    // The sign goes before the cut, so it uses up none of the n characters.
    QString t = vb::NumText(frontNumber(entry));
    if (t.startsWith(QLatin1Char('-')))
        t.remove(0, 1);
    return t.left(n);
}

void SikiKeisan(const QString& entry, QString& answer)
{
    // entry and answer must be different strings, as answer is emptied before entry is read.
    answer.clear();
    const QStringList pieces = entry.split(QLatin1Char(','));
    // Parentheses must balance within a piece, so "(1,2)" is an error. Only the counts are
    // compared here; a wrong order such as ")(" is left to evalPiece.
    for (const QString& p : pieces)
        if (p.count(QLatin1Char('(')) != p.count(QLatin1Char(')'))) {
            answer = kError;
            return;
        }
    QStringList values;
    // One bad piece discards the values already found: "1+1,2/0" gives only the error word. An
    // empty piece fails too, and so does an empty entry, which splits into one empty piece.
    for (const QString& p : pieces) {
        QString v;
        if (!evalPiece(p, v)) {
            answer = kError;
            return;
        }
        values << v;
    }
    answer = values.join(QLatin1Char(','));
}

} // namespace qrt95
