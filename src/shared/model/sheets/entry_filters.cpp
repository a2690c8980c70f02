/*
 * Checks typed cell entries character by character against a list for each kind of cell. The
 * filters test characters, not syntax, so an accepted formula can still fail to evaluate, and an
 * empty entry passes. The area filter checks a rewritten copy, while the bar and step filters
 * change the entry itself.
 */
#include "shared/model/sheets/entry_filters.h"

#include "platform/core/cp932.h"
#include "shared/model/formula/number_text.h"
#include "shared/model/sheets/calc_row_groups.h"

#include <cmath>

namespace qrt95 {

namespace {

// Half-width katakana lie above 0x80 but have one-byte codes in code page 932, so they count as
// single-byte.
bool isDoubleByte(QChar c)
{
    return c.unicode() >= 0x80 && vb::cp932Code(c) > 0xFF;
}

// True when every character is allowed: single-byte ones from `single`, double-byte ones from `wide`.
bool allowed(const QString& work, QStringView single, QStringView wide)
{
    for (QChar c : work) {
        if (isDoubleByte(c)) {
            if (!wide.contains(c))
                return false;
        } else if (!single.contains(c)) {
            return false;
        }
    }
    return true;
}

void refuse(QString& text, int16_t& flag)
{
    text.clear();
    flag = 1;
}

QString withoutBlanks(const QString& text)
{
    QString t = text;
    t.remove(QLatin1Char(' '));
    return t;
}

} // namespace

void Formula_KeyFilter_Area(QString& text, int16_t& flag)
{
    flag = 0;
    QString work = withoutBlanks(text);
    if (text.startsWith(QStringLiteral("(面積=")) || text.startsWith(QStringLiteral("(捨ｺﾝ面積="))
        || text.startsWith(QStringLiteral("(周長="))) {
        // only the label's first number and what follows its group are checked
        const qsizetype eq = work.indexOf(QLatin1Char('='));
        const qsizetype close = work.indexOf(QLatin1Char(')'));
        // "(面積=12.5)*2" is checked as "12.5*2": the number after "=" without its sign, then up to
        // 30 characters after the first ")".
        const double first = std::fabs(LeadNum(QStringView(work).mid(eq + 1, 10)));
        work = PlainText(first).left(10) + (close >= 0 ? work.mid(close + 1, 30) : QString());
    } else if (text.startsWith(QStringLiteral("面積=")) || text.startsWith(QStringLiteral("捨ｺﾝ面積="))
               || text.startsWith(QStringLiteral("周長="))) {
        // a label the evaluator drops, as the calculations write it ("周長= 2.40*(3.50+0.15)")
        work = work.mid(work.indexOf(QLatin1Char('=')) + 1);
    }
    // "▲2.5*3" is checked as "-1*(2.5*3)", because "▲" is not in this filter's list; a second one
    // is therefore refused.
    if (text.startsWith(QStringLiteral("▲")))
        work = QStringLiteral("-1*(") + text.mid(1, 50) + QLatin1Char(')');
    if (!allowed(work, u"1234567890.*+/-()Bb", u"√"))
        refuse(text, flag);
}

void Formula_KeyFilter_Bar(QString& text, int16_t& flag)
{
    flag = 0;
    // Comes before the check, whose list holds only the capital "P".
    text.replace(QLatin1Char('p'), QLatin1Char('P'));
    text.remove(QLatin1Char(' '));
    if (!allowed(text, u"1234567890.*+/-()dDP", u"√▲"))
        refuse(text, flag);
}

void Formula_KeyFilter_Step(QString& text, int16_t& flag)
{
    flag = 0;
    text.remove(QLatin1Char(' '));
    if (!allowed(text, u"1234567890.*+/-()@", u"√段▲"))
        refuse(text, flag);
}

void Formula_KeyFilter_Num(QString& text, int16_t& flag)
{
    // Blanks are not removed here, so an entry containing one is refused.
    flag = allowed(text, u"1234567890.", u"") ? 0 : 1;
}

void Formula_dToDia2(int16_t diameter, const QString& formula, QString& result)
{
    Formula_dToDia(QString::number(diameter), formula, result);
}

} // namespace qrt95
