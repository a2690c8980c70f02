#include "plan/grid/kjs_calc.h"

#include "platform/core/vb_runtime.h"

#include <QStringList>

namespace plan {

namespace {

const QString kError = QStringLiteral("Error");
const QString kOperators = QStringLiteral("+-*/");
const QString kNumberChars = QStringLiteral(".0123456789");

// The number written at the front: optional sign, digits, at most one point.
double frontNumber(const QString& t)
{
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
    for (;;) {
        if (text.isEmpty())
            return false;
        const QChar last = text.back();
        if (last == QLatin1Char('*') || last == QLatin1Char('/') || kOperators.contains(last))
            return false;
        const int slash = text.indexOf(QLatin1Char('/'));
        if (slash >= 0 && vb::Val(text.mid(slash + 1)) == 0)
            return false;
        for (int i = 0; i + 1 < text.size(); ++i)
            if (kOperators.contains(text[i]) && kOperators.contains(text[i + 1]))
                return false;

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
        if (ops.isEmpty()) {
            value = text;
            return true;
        }
        int k = -1;
        for (QChar kind : {QLatin1Char('*'), QLatin1Char('/'), QLatin1Char('+'), QLatin1Char('-')}) {
            k = ops.indexOf(kind);
            if (k >= 0)
                break;
        }
        const double a = vb::Val(numbers[k]), b = vb::Val(numbers[k + 1]);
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

KjsEntry refused()
{
    KjsEntry e;
    e.refused = true;
    e.answer = kError;
    return e;
}

KjsEntry valued(const QString& answer)
{
    KjsEntry e;
    e.answer = answer;
    return e;
}

KjsEntry expressionPath(const QString& entry)
{
    KjsEntry e;
    e.expression = true;
    SikiKeisan(entry, e.answer);
    return e;
}

// Distance times count, as "a*b" after the first character.
bool timesForm(const QString& entry, double& value, double& count, QString& valueText, QString& countText)
{
    const int star = entry.indexOf(QLatin1Char('*'));
    if (star <= 0)
        return false;
    valueText = Calc_ValueText(entry, 5);
    countText = Calc_ValueText(entry.mid(star + 1), 5);
    value = vb::Val(valueText);
    count = vb::Val(countText);
    return true;
}

KjsEntry parallelEntry(const QString& entry, bool capDistances)
{
    KjsEntry e;
    if (entry.contains(QLatin1Char(','))) {
        if (entry.contains(QLatin1Char('*')))
            return refused();
        const QStringList parts = entry.split(QLatin1Char(','));
        e.blok << parts[0];
        for (int i = 1; i < parts.size(); ++i) {
            QString piece = parts[i].left(10);
            if (vb::Val(piece) == 0) {
                piece = e.blok.back();
                if (vb::Val(piece) == 0)
                    return refused();
            }
            e.blok << piece;
        }
        e.answer = QStringList(e.blok.begin(), e.blok.end()).join(QLatin1Char(','));
    } else if (entry.indexOf(QLatin1Char('*')) > 0) {
        double d = 0, n = 0;
        QString dt, nt;
        timesForm(entry, d, n, dt, nt);
        if (d == 0 || n == 0)
            return refused();
        const int count = vb::CInt(n);
        if (count > kMaxParallelDistances && capDistances)
            return refused();
        for (int i = 0; i < count; ++i)
            e.blok << dt;
        e.answer = dt + QLatin1Char('@') + nt;
    } else if (entry.startsWith(QLatin1Char('*'))) {
        // A count without a distance makes no lines.
        return refused();
    } else {
        const QString dt = Calc_ValueText(entry, 10);
        if (vb::Val(dt) == 0)
            return refused();
        e.blok << dt;
        e.answer = entry;
    }
    if (capDistances && e.blok.size() > kMaxParallelDistances)
        return refused();
    return e;
}

} // namespace

QString Calc_ValueText(const QString& entry, int n)
{
    QString t = vb::NumText(frontNumber(entry));
    if (t.startsWith(QLatin1Char('-')))
        t.remove(0, 1);
    return t.left(n);
}

void SikiKeisan(const QString& entry, QString& answer)
{
    answer.clear();
    const QStringList pieces = entry.split(QLatin1Char(','));
    for (const QString& p : pieces)
        if (p.count(QLatin1Char('(')) != p.count(QLatin1Char(')'))) {
            answer = kError;
            return;
        }
    QStringList values;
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

KjsEntry Kjs_EntryFor(const QString& cmd, const QString& entry, double halfChord)
{
    auto one = [&](int n) { return Calc_ValueText(entry, n); };
    if (cmd == QStringLiteral("縮尺設定")) {
        const QString v = one(5);
        const double s = vb::Val(v);
        if (s < 10 || s > 800)
            return refused();
        KjsEntry e = valued(v);
        e.expression = true;
        return e;
    }
    if (cmd == QStringLiteral("線上点")) {
        double d = 0, n = 0;
        QString dt, nt;
        if (timesForm(entry, d, n, dt, nt))
            return d == 0 || n == 0 ? refused() : valued(dt + QLatin1Char('@') + nt);
        if (entry.startsWith(QLatin1Char('*')))
            return refused();
        const QString v = one(6);
        return vb::Val(v) == 0 ? refused() : valued(v + QStringLiteral("@1"));
    }
    if (cmd == QStringLiteral("角度線")) {
        const QString v = one(5);
        return vb::Val(v) <= 90 ? valued(v) : refused();
    }
    if (cmd == QStringLiteral("普通平行線") || cmd == QStringLiteral("両端平行線"))
        return parallelEntry(entry, cmd == QStringLiteral("普通平行線"));
    if (cmd == QStringLiteral("半径円")) {
        const QString v = one(6);
        return vb::Val(v) > 999999 ? refused() : valued(v);
    }
    if (cmd == QStringLiteral("２点円弧")) {
        const QString v = one(6);
        const double r = vb::Val(v);
        return halfChord > r || r > 999999 ? refused() : valued(v);
    }
    if (cmd == QStringLiteral("２直円弧")) {
        const QString v = one(5);
        return vb::Val(v) >= 10 ? valued(v) : refused();
    }
    KjsEntry e = expressionPath(entry);
    if (cmd == QStringLiteral("分割点")) {
        const double n = vb::Val(e.answer);
        if (n < 2 || n > 99)
            e.refused = true;
    }
    return e;
}

} // namespace plan
