/*
 * Puts a new number into a dimension's text and measures how wide a text draws. The formatter cuts
 * the old text into prefix, number and suffix, rounds the value to a whole count of its last
 * decimal place, and builds the new digits from that count. The width function walks the text
 * once, adding a step for what draws and passing over codes that begin with a caret. Small helpers
 * tell full-width from half-width characters for both, and nothing is kept between calls.
 */
#include "cadpick/geom/jww_dimtext.h"

#include <cmath>
#include <cstdio>

namespace cadpick {

namespace {

// The half-width form of a full-width ASCII character or space; the character itself otherwise.
QChar toHalf(QChar c)
{
    // Both ranges run in the same order, so one shift converts them: 0xFF21 gives 0x41.
    if (c.unicode() >= 0xFF01 && c.unicode() <= 0xFF5E)
        return QChar(c.unicode() - 0xFF01 + 0x21);
    if (c.unicode() == 0x3000)
        return QChar(0x20);
    return c;
}

bool isDigit(QChar c)
{
    const QChar h = toHalf(c);
    return h >= QLatin1Char('0') && h <= QLatin1Char('9');
}

bool inNumber(QChar c)
{
    const QChar h = toHalf(c);
    return isDigit(c) || h == QLatin1Char('.') || h == QLatin1Char(',') || h == QLatin1Char(' ');
}

// Unchanged by the conversion to full width: neither ASCII nor a half-width form.
bool isFullWidth(QChar c)
{
    const ushort u = c.unicode();
    return !(u < 0x80 || (u >= 0xFF61 && u <= 0xFFDC) || (u >= 0xFFE8 && u <= 0xFFEE));
}

QString toFull(const QString& s)
{
    QString r;
    for (QChar c : s) {
        const ushort u = c.unicode();
        if (u >= 0x21 && u <= 0x7E)
            r += QChar(u - 0x21 + 0xFF01);
        else if (u == 0x20)
            r += QChar(0x3000);
        else
            r += c;
    }
    return r;
}

}  // namespace

bool JwwChar_FullWidth(QChar c) { return isFullWidth(c); }

QString JwwSunpou_FormatValue(const QString& oldText, double value, int16_t bits)
{
    // Later tests win, so a full-width comma beats either space, and the plain comma stands when
    // none is found.
    QString sep = QStringLiteral(",");
    if (oldText.contains(QLatin1Char(' ')))
        sep = QStringLiteral(" ");
    if (oldText.contains(QChar(0x3000)))
        sep = QString(QChar(0x3000));
    if (oldText.contains(QChar(0xFF0C)))
        sep = QString(QChar(0xFF0C));
    // Without a digit the whole text becomes the prefix and the number is appended to it.
    int start = 0;
    while (start < oldText.size() && !isDigit(oldText[start]))
        ++start;
    int end = start;
    while (end < oldText.size() && inNumber(oldText[end]))
        ++end;
    const QString prefix = oldText.left(start), suffix = oldText.mid(end);

    int decimals = 0;
    double offset = 0;
    switch (bits & 0x7000) {
    case 0x1000: decimals = 1, offset = 0.05; break;
    case 0x2000: decimals = 2, offset = 0.005; break;
    case 0x4000: decimals = 3, offset = 0.0005; break;
    default: break;
    }
    if (bits & 0x10)
        value /= 1000;
    // Half a unit of the last place turns the rounding below into rounding down or up: to one
    // place, 1.27 lowered to 1.22 gives 1.2, and 1.23 raised to 1.28 gives 1.3. Without decimal
    // places the offset is 0.
    if ((bits & 0x300) == 0x100)
        value -= offset;
    else if ((bits & 0x300) == 0x200)
        value += offset;
    if (!std::isfinite(value))
        return oldText;

    // Rounded half away from zero to the decimal places.
    const double scale = std::pow(10.0, decimals);
    const double rounded = std::round(std::fabs(value) * scale);
    char buf[400];
    std::snprintf(buf, sizeof buf, "%.0f", rounded);
    QString digits = QString::fromLatin1(buf);
    // At least one digit must stay left of the point: 0.05 to two places is 5, padded to 005 and
    // split into 0 and 05.
    while (digits.size() <= decimals)
        digits.prepend(QLatin1Char('0'));
    QString whole = digits.left(digits.size() - decimals);
    QString fraction = digits.right(decimals);
    // Working from the right keeps the positions still to come valid: 1234567 is cut at 4, then at
    // 1.
    if (bits & 0x40)
        for (int i = int(whole.size()) - 3; i > 0; i -= 3)
            whole.insert(i, sep);
    if (!(bits & 0x80))
        while (fraction.endsWith(QLatin1Char('0')))
            fraction.chop(1);
    // A value that rounds to zero loses its minus sign.
    QString number = (value < 0 && rounded != 0 ? QStringLiteral("-") : QString()) + whole;
    if (!fraction.isEmpty())
        number += QLatin1Char('.') + fraction;
    if (bits & 0x08)
        number = toFull(number);
    return prefix + number + suffix;
}

float JwwMoji_TextWidth(const CDataMoji& t)
{
    const double W = t.sizeX, G = t.spacing;
    const QString& s = t.text;
    const int n = int(s.size());
    // share is the spacing within the latest step, taken off at the end: with W 2 and G 1, a half
    // and a full character give 1.5 + 3 - 1 = 3.5.
    double width = 0, share = 0;
    bool codes = false;
    const auto full = [&] {
        width += W + G;
        share = G;
    };
    const auto half = [&] {
        width += (W + G) / 2;
        share = G / 2;
    };
    const auto digit19 = [&](int i) { return i < n && s[i] >= QLatin1Char('1') && s[i] <= QLatin1Char('9'); };
    for (int i = 0; i < n;) {
        if (s[i] != QLatin1Char('^')) {
            isFullWidth(s[i]) ? full() : half();
            ++i;
            continue;
        }
        if (i == n - 2 && digit19(i + 1))
            break;
        // A doubled caret turns the codes on until ^* turns them off; before that a single caret
        // is merely dropped.
        if (i + 1 < n && s[i + 1] == QLatin1Char('^')) {
            codes = true;
            i += 2;
            continue;
        }
        if (!codes || i + 1 >= n) {
            ++i;   // the next character is taken normally
            continue;
        }
        const QChar k = s[i + 1];
        if (QStringLiteral("!/_-#%\\&").contains(k)) {
            i += 2;
        } else if (k == QLatin1Char('$')) {
            if (digit19(i + 2)) {
                i += 3;
            } else {
                full();
                ++i;
            }
        } else if (k == QLatin1Char('*')) {
            codes = false;
            i += 2;
        } else if (k == QLatin1Char('b') || k == QLatin1Char('B') || k == QLatin1Char('n')) {
            i += 3;
        } else if (k == QLatin1Char('u') || k == QLatin1Char('d') || k == QLatin1Char('c') || k == QLatin1Char('o')) {
            // The half-size character after the code letter: a full step when it is full-width.
            if (i + 2 < n && isFullWidth(s[i + 2]))
                full();
            i += 3;
        } else if (k == QLatin1Char('w')) {
            ++i;
        } else {
            // For an unknown code the caret counts as a half character, and the character after it
            // is counted on its own turn.
            half();
            ++i;
        }
    }
    return float(width - share);
}

}  // namespace cadpick
