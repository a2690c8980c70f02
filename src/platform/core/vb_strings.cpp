/*
 * Implements the VB string functions on QString, counting in UTF-16 units and translating VB's
 * one-based positions to Qt's zero-based ones and back. Arguments out of range throw
 * ErrInvalidCall before any text is built. StrConv chains private per-character passes for width
 * and kana. Both width directions rest on the same kana array: toWide indexes it directly, while
 * narrowTable inverts it once into a hash that toNarrow searches. Chr and Asc leave the code page
 * mapping to the cp932 helpers and handle only the signed 16-bit form of the codes.
 */
#include "platform/core/vb_runtime.h"

#include "platform/core/cp932.h"

#include <QHash>

#include <algorithm>

namespace vb {

// ---------------------------------------------------------------- strings

QString Mid(const QString& s, int start1, int len)
{
    // A len of -1 is the default and means "to the end", so only values below it are rejected.
    if (start1 < 1 || len < -1)
        throw Error(ErrInvalidCall);
    if (start1 > s.size())
        return QString();
    return len < 0 ? s.mid(start1 - 1) : s.mid(start1 - 1, len);
}

QString Left(const QString& s, int n)
{
    // QString::left returns the whole text for a negative count, so the check must come first. A
    // count beyond the length also gives the whole text.
    if (n < 0)
        throw Error(ErrInvalidCall);
    return s.left(n);
}

QString Right(const QString& s, int n)
{
    if (n < 0)
        throw Error(ErrInvalidCall);
    return s.right(n);
}

int InStr(int start1, const QString& s, const QString& find)
{
    if (start1 < 1)
        throw Error(ErrInvalidCall);
    // This test precedes the empty-find case, so InStr("", "") is 0, not 1.
    if (start1 > s.size())
        return 0;
    if (find.isEmpty())
        return start1;
    // indexOf gives -1 when nothing is found, which the + 1 turns into VB's 0. InStr(3, "abcabc",
    // "a") searches from index 2, finds index 3 and returns 4.
    return int(s.indexOf(find, start1 - 1)) + 1;
}

int InStr(const QString& s, const QString& find)
{
    return InStr(1, s, find);
}

int InStrRev(const QString& s, const QString& find)
{
    if (find.isEmpty())
        return int(s.size());
    return int(s.lastIndexOf(find)) + 1;
}

int Len(const QString& s)
{
    return int(s.size());
}

QString LTrim(const QString& s)
{
    qsizetype i = 0;
    while (i < s.size() && s[i] == QLatin1Char(' '))
        ++i;
    return s.mid(i);
}

QString RTrim(const QString& s)
{
    qsizetype n = s.size();
    while (n > 0 && s[n - 1] == QLatin1Char(' '))
        --n;
    return s.left(n);
}

QString Trim(const QString& s)
{
    return LTrim(RTrim(s));
}

QString UCase(const QString& s)
{
    return s.toUpper();
}

QString LCase(const QString& s)
{
    return s.toLower();
}

QString Space(int n)
{
    if (n < 0)
        throw Error(ErrInvalidCall);
    return QString(n, QLatin1Char(' '));
}

QString String(int n, QChar ch)
{
    if (n < 0)
        throw Error(ErrInvalidCall);
    return QString(n, ch);
}

QString String(int n, const QString& first)
{
    if (first.isEmpty())
        throw Error(ErrInvalidCall);
    return String(n, first[0]);
}

QString Replace(const QString& s, const QString& find, const QString& with)
{
    // An empty search text would match between characters, so the text is returned unchanged.
    if (find.isEmpty())
        return s;
    QString r = s;
    return r.replace(find, with);
}

// ---------------------------------------------------------------- StrConv

namespace {

// half-width katakana U+FF61..U+FF9F → full width
const char16_t kKanaWide[] = {
    0x3002, 0x300C, 0x300D, 0x3001, 0x30FB, 0x30F2, 0x30A1, 0x30A3, 0x30A5, 0x30A7, 0x30A9, 0x30E3,
    0x30E5, 0x30E7, 0x30C3, 0x30FC, 0x30A2, 0x30A4, 0x30A6, 0x30A8, 0x30AA, 0x30AB, 0x30AD, 0x30AF,
    0x30B1, 0x30B3, 0x30B5, 0x30B7, 0x30B9, 0x30BB, 0x30BD, 0x30BF, 0x30C1, 0x30C4, 0x30C6, 0x30C8,
    0x30CA, 0x30CB, 0x30CC, 0x30CD, 0x30CE, 0x30CF, 0x30D2, 0x30D5, 0x30D8, 0x30DB, 0x30DE, 0x30DF,
    0x30E0, 0x30E1, 0x30E2, 0x30E4, 0x30E6, 0x30E8, 0x30E9, 0x30EA, 0x30EB, 0x30EC, 0x30ED, 0x30EF,
    0x30F3, 0x309B, 0x309C,
};

// Tells whether a full-width kana has a voiced form. From 0x30AB to 0x30C1 plain and voiced kana
// alternate; the small tsu at 0x30C3 breaks that step, so the next three are listed singly. The
// 0x30CF row goes in threes: plain, voiced, semi-voiced. 0x30A6 is apart because its voiced form
// is 0x30F4, not the next code.
bool takesDakuten(char16_t k)
{
    return (k >= 0x30AB && k <= 0x30C2 && (k - 0x30AB) % 2 == 0) || k == 0x30C4 || k == 0x30C6 || k == 0x30C8
        || (k >= 0x30CF && k <= 0x30DB && (k - 0x30CF) % 3 == 0) || k == 0x30A6;
}

bool takesHandakuten(char16_t k)
{
    return k >= 0x30CF && k <= 0x30DB && (k - 0x30CF) % 3 == 0;
}

// Expects c within 0x20..0x7E. The default case shifts by a fixed distance, so 'A' (0x41) becomes
// 0xFF21; the five listed characters go elsewhere.
char16_t asciiWide(char16_t c)
{
    switch (c) {
    case u' ': return 0x3000;
    case u'"': return 0x201D;
    case u'\'': return 0x2019;
    case u'\\': return 0xFFE5;
    case u'~': return 0xFFE3;
    default: return char16_t(0xFF01 + (c - 0x21));
    }
}

const QHash<char16_t, QString>& narrowTable()
{
    static const QHash<char16_t, QString> table = [] {
        QHash<char16_t, QString> t;
        for (char16_t c = 0x20; c <= 0x7E; ++c)
            t.insert(asciiWide(c), QString(QChar(c)));
        // asciiWide sends these four characters to other codes, so their regular full-width forms
        // are added by hand. Both 0xFFE5 and 0xFF3C therefore narrow to a backslash.
        t.insert(0xFF02, QStringLiteral("\""));
        t.insert(0xFF07, QStringLiteral("'"));
        t.insert(0xFF3C, QStringLiteral("\\"));
        t.insert(0xFF5E, QStringLiteral("~"));
        for (int i = 0; i < int(std::size(kKanaWide)); ++i) {
            const char16_t full = kKanaWide[i];
            const QString half(QChar(char16_t(0xFF61 + i)));
            if (!t.contains(full))
                t.insert(full, half);
            // A voiced kana narrows to two characters: 0x30AC becomes 0xFF76 followed by the mark
            // 0xFF9E.
            if (takesDakuten(full))
                t.insert(full == 0x30A6 ? char16_t(0x30F4) : char16_t(full + 1), half + QChar(0xFF9E));
            if (takesHandakuten(full))
                t.insert(char16_t(full + 2), half + QChar(0xFF9F));
        }
        return t;
    }();
    return table;
}

QString toWide(const QString& s)
{
    QString out;
    out.reserve(s.size());
    for (qsizetype i = 0; i < s.size(); ++i) {
        const char16_t c = s[i].unicode();
        if (c >= 0x20 && c <= 0x7E) {
            out += QChar(asciiWide(c));
        } else if (c >= 0xFF61 && c <= 0xFF9F) {
            const char16_t k = kKanaWide[c - 0xFF61];
            // Looks one character ahead so that a base and its sound mark merge into one kana; the
            // extra ++i then consumes the mark. A mark that cannot combine is widened by itself on
            // the next round.
            const char16_t next = i + 1 < s.size() ? s[i + 1].unicode() : 0;
            if (next == 0xFF9E && takesDakuten(k)) {
                out += QChar(k == 0x30A6 ? char16_t(0x30F4) : char16_t(k + 1));
                ++i;
            } else if (next == 0xFF9F && takesHandakuten(k)) {
                out += QChar(char16_t(k + 2));
                ++i;
            } else {
                out += QChar(k);
            }
        } else {
            out += QChar(c);
        }
    }
    return out;
}

QString toNarrow(const QString& s)
{
    const auto& t = narrowTable();
    QString out;
    out.reserve(s.size());
    for (QChar c : s) {
        const auto it = t.constFind(c.unicode());
        if (it != t.constEnd())
            out += *it;
        else
            out += c;
    }
    return out;
}

QString toKatakana(const QString& s)
{
    QString out = s;
    for (QChar& c : out) {
        const char16_t u = c.unicode();
        // Hiragana and katakana lie 0x60 apart, as do the iteration marks 0x309D and 0x309E.
        // Half-width katakana is outside these ranges.
        if ((u >= 0x3041 && u <= 0x3096) || u == 0x309D || u == 0x309E)
            c = QChar(char16_t(u + 0x60));
    }
    return out;
}

QString toHiragana(const QString& s)
{
    QString out = s;
    for (QChar& c : out) {
        const char16_t u = c.unicode();
        if ((u >= 0x30A1 && u <= 0x30F6) || u == 0x30FD || u == 0x30FE)
            c = QChar(char16_t(u - 0x60));
    }
    return out;
}

}  // namespace

QString StrConv(const QString& s, int conversion)
{
    const auto both = [&](int a, int b) { return (conversion & a) && (conversion & b); };
    if (both(vbUpperCase, vbLowerCase) || both(vbWide, vbNarrow) || both(vbKatakana, vbHiragana)
        || (conversion & ~(vbUpperCase | vbLowerCase | vbWide | vbNarrow | vbKatakana | vbHiragana)))
        throw Error(ErrInvalidCall);
    // Widening has to run before the hiragana pass, which knows only full-width katakana: 0xFF76
    // becomes 0x30AB, then 0x304B. With conversion 0 the text comes back as it was.
    QString r = s;
    if (conversion & vbUpperCase)
        r = r.toUpper();
    if (conversion & vbLowerCase)
        r = r.toLower();
    if (conversion & vbWide)
        r = toWide(r);
    if (conversion & vbNarrow)
        r = toNarrow(r);
    if (conversion & vbKatakana)
        r = toKatakana(r);
    if (conversion & vbHiragana)
        r = toHiragana(r);
    return r;
}

int LenB932(const QString& s)
{
    return int(toCp932(s).size());
}

QString Chr(int code)
{
    if (code < -32768 || code > 65535)
        throw Error(ErrInvalidCall);
    // Accepts what Asc returns for double-byte characters: -32096 + 65536 = 33440, which is
    // 0x82A0.
    if (code < 0)
        code += 65536;
    return QString(cp932Char(code));
}

int Asc(const QString& s)
{
    if (s.isEmpty())
        throw Error(ErrInvalidCall);
    // Only the first character counts. A negative code means it has no Windows-31J form, and '?'
    // stands in for it.
    const int code = cp932Code(s[0]);
    if (code < 0)
        return '?';
    return code > 0xFF ? int(int16_t(uint16_t(code))) : code;
}

}  // namespace vb

