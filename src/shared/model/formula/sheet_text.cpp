/*
 * Measures, cuts, pads and joins sheet texts by byte columns, and edits formula texts by
 * characters. The column helpers rest on byteWidth, so a text's length and its width differ as
 * soon as it holds double-byte characters.
 */
#include "shared/model/formula/sheet_text.h"

#include "platform/core/cp932.h"

namespace qrt95 {

namespace {

// 1 for a character with a single-byte code (half-width katakana included, and a
// character without a code, which is written as "?"), 2 for a double-byte one; the
// NUL character takes no column.
int byteWidth(QChar c)
{
    if (c.unicode() == 0)
        return 0;
    if (c.unicode() < 0x80)
        return 1;
    return vb::cp932Code(c) > 0xFF ? 2 : 1;
}

} // namespace

int16_t StrByteWidth(const QString& text)
{
    return StrByteWidth(QStringView(text));
}

int16_t StrByteWidth(QStringView text)
{
    int w = 0;
    for (QChar c : text)
        w += byteWidth(c);
    // The sum is capped at 32767, as a longer text would not fit the 16-bit result.
    return int16_t(w > 32767 ? 32767 : w);
}

QString Str_FitWidth(int width, const QString& text)
{
    int w = 0;
    qsizetype n = 0;
    for (QChar c : text) {
        w += byteWidth(c);
        // A double-byte character that would straddle the limit is left out whole: three of them
        // at width 5 give two characters, 4 columns.
        if (w > width)
            break;
        ++n;
    }
    return text.left(n);
}

QString Str_PadLeftBytes(const QString& text, int width)
{
    const int w = StrByteWidth(text);
    if (w >= width)
        return text;
    QString out;
    out.reserve(width - w + text.size());
    // The blanks are counted from columns, not characters: two double-byte characters at width 10
    // get 6 blanks.
    out.fill(QLatin1Char(' '), width - w);
    out += text;
    return out;
}

QString Str_JoinAtWidth(const QString& name, const QString& label, int width)
{
    const int w = StrByteWidth(name) + StrByteWidth(label);
    const int blanks = w > width ? 0 : width - w;
    QString out;
    out.reserve(name.size() + blanks + label.size());
    out += name;
    out.resize(name.size() + blanks, QLatin1Char(' '));
    out += label;
    return out;
}

void Str_RemoveFirst(QString& text, const QString& find)
{
    const qsizetype pos = text.indexOf(find);
    // An empty find is found at position 0; without this test the text would be cut to its first
    // 30 characters.
    if (pos < 0 || find.isEmpty())
        return;
    text = text.left(pos) + text.mid(pos + find.size(), kFormulaKeep);
}

void Str_ReplaceFirst(QString& text, const QString& find, const QString& replacement)
{
    const qsizetype pos = find.isEmpty() ? -1 : text.indexOf(find);
    if (pos < 0)
        return;
    // When find ends the text, no character follows to be dropped and the replacement comes last.
    text = text.left(pos) + replacement + text.mid(pos + find.size() + 1);
}

void Str_AppendFit30(const QString& prefix, QString& text)
{
    QString joined = prefix + text;
    // Exactly 30 columns still fit and keep their blanks; beyond that the blanks of the prefix go
    // too.
    if (StrByteWidth(joined) > kSheetNameWidth)
        joined.remove(QLatin1Char(' '));
    text = joined;
}

} // namespace qrt95
