/*
 * Formats numbers by a VB Format pattern. Each overload turns its value into decimal digits and a
 * point position, formatValue picks the pattern section for the sign or for zero, and
 * formatDecimal rounds those digits and lays them into the section's slots. From the Decimal on,
 * the work is done on digit characters, so no binary rounding enters after that step.
 */
#include "platform/core/vb_runtime.h"
#include "platform/core/vb_decimal.h"

#include <QStringList>

#include <cmath>
#include <string>

namespace vb {

using detail::Decimal;
using detail::exactDecimal;
using detail::singleToDecimal;
using detail::toDecimal;

// ---------------------------------------------------------------- Format

namespace {

struct Token {
    enum Kind { Literal, Zero, Hash, Point } kind;
    QString text;
    bool frac = false;
};

// Quotes and backslashes stay in the sections because formatDecimal parses them again. At least
// one section comes back, even an empty one, so sections[0] exists.
QStringList splitSections(const QString& pattern)
{
    QStringList out;
    QString cur;
    bool quoted = false;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern[i];
        if (c == QLatin1Char('"'))
            quoted = !quoted;
        if (!quoted && c == QLatin1Char('\\') && i + 1 < pattern.size()) {
            cur += c;
            cur += pattern[++i];
            continue;
        }
        if (!quoted && c == QLatin1Char(';')) {
            out << cur;
            cur.clear();
            continue;
        }
        cur += c;
    }
    out << cur;
    return out;
}

QString formatDecimal(Decimal d, const QString& section, bool autoMinus)
{
    QList<Token> toks;
    bool inFrac = false;
    bool grouping = false;
    bool percent = false;
    for (qsizetype i = 0; i < section.size(); ++i) {
        const QChar c = section[i];
        if (c == QLatin1Char('0') || c == QLatin1Char('#')) {
            toks.append({c == QLatin1Char('0') ? Token::Zero : Token::Hash, {}, inFrac});
        } else if (c == QLatin1Char('.') && !inFrac) {
            toks.append({Token::Point, {}, false});
            inFrac = true;
        } else if (c == QLatin1Char(',') && !inFrac) {
            grouping = true;
        } else if (c == QLatin1Char('\\') && i + 1 < section.size()) {
            toks.append({Token::Literal, QString(section[++i]), inFrac});
        } else if (c == QLatin1Char('"')) {
            const qsizetype end = section.indexOf(QLatin1Char('"'), i + 1);
            const qsizetype stop = end < 0 ? section.size() : end;
            toks.append({Token::Literal, section.mid(i + 1, stop - i - 1), inFrac});
            i = stop;
        } else {
            if (c == QLatin1Char('%'))
                percent = true;
            toks.append({Token::Literal, QString(c), inFrac});
        }
    }
    // minInt counts the whole-number slots from the first 0 on, minFrac the decimals up to the
    // last 0: "#,##0.0#" gives intSlots 4, minInt 1, decimals 2, minFrac 1.
    int intSlots = 0, minInt = 0, decimals = 0, minFrac = 0;
    bool seenZero = false;
    for (const Token& t : toks) {
        if (t.kind != Token::Zero && t.kind != Token::Hash)
            continue;
        if (!t.frac) {
            ++intSlots;
            if (t.kind == Token::Zero)
                seenZero = true;
            if (seenZero)
                ++minInt;
        } else {
            ++decimals;
            if (t.kind == Token::Zero)
                minFrac = decimals;
        }
    }
    if (grouping && intSlots == 0)
        grouping = false;
    // Moving the point multiplies by 100 exactly: 0.125 is "125" with point 0, then point 2, which
    // is 12.5.
    if (percent && !d.digits.empty())
        d.point += 2;

    // round half away from zero at `decimals` places
    std::string digits = d.digits;
    int point = d.point;
    // The count of digits that survive; it is 0 or less when the value starts at or beyond the
    // first dropped place. 1.25 with "0.0" keeps 2 of "125", and the 5 makes it "13".
    const int keep = point + decimals;
    if (keep < int(digits.size())) {
        const bool up = keep >= 0 && digits[size_t(keep)] >= '5';
        digits = keep > 0 ? digits.substr(0, size_t(keep)) : std::string();
        if (keep < 0)
            digits.clear();
        if (up) {
            int k = int(digits.size()) - 1;
            while (k >= 0 && digits[size_t(k)] == '9') {
                digits[size_t(k)] = '0';
                --k;
            }
            if (k >= 0) {
                digits[size_t(k)] += 1;
            } else {
                // The carry ran through every digit, or none was kept: 9.96 with "0.0" becomes
                // "100" with point 2, and 0.5 with "0" becomes "1" with point 1.
                digits.insert(digits.begin(), '1');
                ++point;
            }
        }
    }
    // Tested after rounding, so -0.4 with "0" gives "0" without a minus.
    const bool zero = digits.find_first_not_of('0') == std::string::npos;

    std::string intStr;
    if (!zero && point > 0) {
        for (int k = 0; k < point; ++k)
            intStr += k < int(digits.size()) ? digits[size_t(k)] : '0';
        const size_t nz = intStr.find_first_not_of('0');
        intStr = nz == std::string::npos ? std::string() : intStr.substr(nz);
    }
    if (int(intStr.size()) < minInt)
        intStr.insert(0, size_t(minInt) - intStr.size(), '0');
    std::string fracStr;
    if (!zero) {
        for (int k = 0; k < decimals; ++k) {
            // A negative index is a zero between the point and the first digit: 0.05 is "5" with
            // point -1, giving '0' and then '5'.
            const int idx = point + k;
            fracStr += (idx >= 0 && idx < int(digits.size())) ? digits[size_t(idx)] : '0';
        }
    }
    while (int(fracStr.size()) > minFrac && fracStr.back() == '0')
        fracStr.pop_back();
    if (int(fracStr.size()) < minFrac)
        fracStr.append(size_t(minFrac) - fracStr.size(), '0');

    QString out;
    if (autoMinus && d.neg && !zero)
        out += QLatin1Char('-');
    const int L = int(intStr.size());
    int intSlot = 0, fracSlot = 0;
    auto emitInt = [&](int from, int to) {
        for (int k = from; k < to; ++k) {
            out += QLatin1Char(intStr[size_t(k)]);
            const int rest = L - 1 - k;
            if (grouping && rest > 0 && rest % 3 == 0)
                out += QLatin1Char(',');
        }
    };
    for (const Token& t : toks) {
        switch (t.kind) {
        case Token::Literal:
            out += t.text;
            break;
        case Token::Point:
            // A pattern such as ".00" has no slot for the whole part, so its digits go out before
            // the point: 12.5 gives "12.50".
            if (intSlot == 0 && intSlots == 0 && L > 0)
                emitInt(0, L);
            out += QLatin1Char('.');
            break;
        case Token::Zero:
        case Token::Hash:
            if (!t.frac) {
                // the first slot takes any digits beyond the slots
                const int idx = L - intSlots + intSlot;
                if (intSlot == 0)
                    emitInt(0, std::max(0, idx + 1));
                else if (idx >= 0)
                    emitInt(idx, idx + 1);
                ++intSlot;
            } else {
                if (fracSlot < int(fracStr.size()))
                    out += QLatin1Char(fracStr[size_t(fracSlot)]);
                ++fracSlot;
            }
            break;
        }
    }
    return out;
}

QString formatValue(const Decimal& d, bool isZeroValue, const QString& pattern)
{
    if (pattern.isEmpty()) {
        // general number: shortest text with a leading zero
        QString t = QString::fromLatin1(d.neg ? "-" : "");
        Decimal a = d;
        a.neg = false;
        QString body = formatDecimal(a, QStringLiteral("0.###############"), false);
        // The point is written even when no decimals follow it, so 5 arrives here as "5.".
        if (body.endsWith(QLatin1Char('.')))
            body.chop(1);
        return body == QLatin1String("0") ? body : t + body;
    }
    const QStringList sections = splitSections(pattern);
    // The section's own text stands in for the minus: -5 with "0;(0)" gives "(5)". An empty second
    // section falls through to the first, with a minus.
    if (d.neg && sections.size() >= 2 && !sections[1].isEmpty()) {
        Decimal a = d;
        a.neg = false;
        return formatDecimal(a, sections[1], false);
    }
    // Goes by the value before rounding: 0.4 with "0;;\z" still uses the first section and gives
    // "0".
    if (isZeroValue && sections.size() >= 3 && !sections[2].isEmpty())
        return formatDecimal(d, sections[2], false);
    return formatDecimal(d, sections[0], true);
}

}  // namespace

// Fifteen digits first, then the pattern's rounding: 1.005 is slightly less in binary but becomes
// "1005" here, so "0.00" gives 1.01.
QString Format(double v, const QString& pattern)
{
    return formatValue(toDecimal(v, 15), v == 0, pattern);
}

QString Format(float v, const QString& pattern)
{
    return formatValue(singleToDecimal(v, 7), v == 0, pattern);
}

QString Format(int v, const QString& pattern)
{
    return Format(double(v), pattern);
}

QString Format(long v, const QString& pattern)
{
    return Format(static_cast<long long>(v), pattern);
}

// Stays out of double, since these values can have more than the 15 digits that overload keeps.
QString Format(long long v, const QString& pattern)
{
    return formatValue(exactDecimal(v, 0), v == 0, pattern);
}

QString Format(Currency v, const QString& pattern)
{
    // raw() counts ten-thousandths, so raw 12345 is formatted as 1.2345.
    return formatValue(exactDecimal(v.raw(), 4), v.raw() == 0, pattern);
}

}  // namespace vb
