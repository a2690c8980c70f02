/*
 * Builds the name of a hollow slab from its direction and layout text, and judges that layout by
 * reading numbers back out of the same text. The figures are found by tag: a search locates the
 * tag and the number behind it is read. The checks show nothing themselves; the caller puts up the
 * message and decides whether the slab stays.
 */
#include "plan/slab/model/slab_void.h"

#include "platform/core/vb_runtime.h"
#include "shared/model/formula/number_reading.h"

#include <cmath>

namespace plan::slab {

QString SlabName_WithLayout(const QString& name, const QString& angleText, const QString& layout)
{
    QString out = name;
    if (!out.contains(QLatin1Char('*')))
        out += QLatin1Char('*') + angleText;
    return out + layout;
}

QString VoidAngle_Text(float degrees) { return vb::Str(degrees).trimmed().left(15); }

namespace {

// Reads at most ten characters behind the first occurrence of the tag. A missing tag gives 0, so
// callers cannot tell it from a written zero.
double valueAfterTag(const QString& t, const QString& tag)
{
    const int i = t.indexOf(tag);
    return i < 0 ? 0.0 : qrt95::Stored_Number(t.mid(i + tag.size(), 10));
}

} // namespace

// Volume 0.05, count 80 and area 10 give 0.05 × 80 / 10 = 0.4, which is above 0.35, so the warning
// names 400. An empty area leaves before the division.
CushionCheck SlabCushion_Check(const QString& name, const QString& layout, float area)
{
    CushionCheck c;
    if (!layout.contains(QStringLiteral("ヵ所")) || !(area > 0))
        return c;
    const double n = std::trunc(valueAfterTag(layout, QStringLiteral("所")));
    const int plus = name.indexOf(QLatin1Char('+'));
    const int at = name.indexOf(QLatin1Char('@'), plus + 1);
    if (plus < 0 || at < 0)
        return c;
    const float v = float(qrt95::Stored_Number(name.mid(plus + 1, at - plus - 1)));
    c.thickness = float(double(v) * n / area);
    if (!(c.thickness > 0.35f))
        return c;
    c.warn = true;
    // The volume and spacing as typed: the name from "+" up to the direction's "*".
    int star = name.indexOf(QLatin1Char('*'), at);
    if (star < 0)
        star = int(name.size());
    const QString typed = name.mid(plus + 1, star - plus - 1);
    c.text = QStringLiteral("ボイドの体積と間隔の数値(") + typed + QStringLiteral(")だと") + QStringLiteral("\r\r")
             + QString::number(qint64(std::trunc(double(c.thickness) * 1000)))
             + QStringLiteral("以上のｽﾗﾌﾞ厚にしないとスラブ体積がﾏｲﾅｽになります。このまま続けますか？")
             + QStringLiteral("\r\r") + QStringLiteral("続ける→OK　取り消し描きなおす→ｷｬﾝｾﾙ");
    return c;
}

bool SlabVoid_TooNarrow(const QString& layout)
{
    const double l = valueAfterTag(layout, QStringLiteral("L1L"));
    const double n = layout.contains(QStringLiteral("ヵ所")) ? valueAfterTag(layout, QStringLiteral("所")) : 0.0;
    return l == 0 && n == 0;
}

} // namespace plan::slab
