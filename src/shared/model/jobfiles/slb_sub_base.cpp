#include "shared/model/jobfiles/slb_sub_base.h"

#include "shared/model/formula/number_reading.h"
#include "shared/model/formula/number_text.h"

#include <cmath>

namespace qrt95 {

double SlbValue(const QString& text)
{
    const double v = LeadNum(text);
    return std::isfinite(v) ? v : 0;
}

QString SlbNumText(double v) { return PlainText(std::fabs(v)); }

namespace {

// The part after a marker: "nl" when the two characters after it are empty or "nl", else the
// number that begins there; a part in a form no entry writes ("1e3", as the calculations read the
// ten characters there) as it stands up to the next marker, so that a code rebuilt around it
// keeps it as the file holds it rather than as another number.
QString part(const QString& code, qsizetype at)
{
    if (at < 0)
        return QStringLiteral("nl");
    const QString two = code.mid(at, 2);
    if (two.isEmpty() || two == QLatin1String("nl"))
        return QStringLiteral("nl");
    if (StoredNumber_Damaged(QStringView(code).mid(at, 10))) {
        qsizetype end = at;
        while (end < code.size() && code[end] != QLatin1Char('f') && code[end] != QLatin1Char('p') &&
               code[end] != QLatin1Char('s'))
            ++end;
        return code.mid(at, end - at);
    }
    return SlbNumText(SlbValue(code.mid(at)));
}

qsizetype after(const QString& code, QChar marker)
{
    const qsizetype i = code.indexOf(marker);
    return i < 0 ? -1 : i + 1;
}

} // namespace

SlbSubBase SlbSubBase_Parse(const QString& code)
{
    SlbSubBase b;
    if (code.isEmpty())
        return b;
    b.Lean = part(code, code.startsWith(QLatin1String("Sc")) ? 2 : -1);
    b.Foam = part(code, after(code, QLatin1Char('f')));
    b.Sheet = part(code, after(code, QLatin1Char('p')));
    b.Sand = part(code, after(code, QLatin1Char('s')));
    return b;
}

QString SlbSubBase_Text(const SlbSubBase& p)
{
    return QStringLiteral("Sc") + p.Lean + QLatin1Char('f') + p.Foam + QLatin1Char('p') + p.Sheet + QLatin1Char('s')
        + p.Sand;
}

QString SlbSubBase_Upgrade(const QString& code)
{
    if (code.contains(QLatin1String("Sc")) || StoredNumber_Damaged(code) || !(SlbValue(code) > 0))
        return code;
    return QStringLiteral("Sc") + SlbNumText(SlbValue(code)) + QStringLiteral("f0p0s0");
}

QString SlbSubBase_Counted(const QString& code)
{
    if (code.contains(QLatin1String("Sc")))
        return code;
    if (StoredNumber_Damaged(code))
        return QStringLiteral("Sc0f0p0s0");
    const QString widened = SlbSubBase_Upgrade(code);
    if (widened != code)
        return widened;
    // parts named by their letters without "Sc" are those parts, as the list window shows them,
    // and no lean concrete (not the digits that happen to stand third: "5" of "f25p1s40")
    for (qsizetype i = 0; i < code.size(); ++i)
        if (code[i] == QLatin1Char('f') || code[i] == QLatin1Char('p') || code[i] == QLatin1Char('s'))
            return QStringLiteral("Sc0") + code.mid(i);
    // the older layout's lean concrete of 0 or below (or no number): that thickness as counted
    // and no other layer, as a widened code holds it
    return QStringLiteral("Sc") + PlainText(CalcField_Entered(code).orZero()) + QStringLiteral("f0p0s0");
}

} // namespace qrt95
