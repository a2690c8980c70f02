#include "shared/model/jobfiles/clm_list_joints.h"

#include "platform/core/vb_runtime.h"
#include "shared/model/jobfiles/job_settings.h"
#include "shared/model/formula/number_reading.h"

namespace qrt95 {

namespace {

const QString kFutu = QStringLiteral("普");

// The leading number of a part as written: its sign, digits and first point.
QString leadingNumber(const QString& part)
{
    qsizetype i = 0;
    while (i < part.size() && (part[i] == QLatin1Char(' ') || part[i] == QLatin1Char('\t')))
        ++i;
    const qsizetype from = i;
    if (i < part.size() && (part[i] == QLatin1Char('-') || part[i] == QLatin1Char('+')))
        ++i;
    bool dot = false;
    for (; i < part.size(); ++i) {
        if (part[i] == QLatin1Char('.') && !dot)
            dot = true;
        else if (part[i] < QLatin1Char('0') || part[i] > QLatin1Char('9'))
            break;
    }
    return part.mid(from, i - from);
}

// The text of the leading number of a part; an empty part stays empty. A number whose text
// would not read back as itself (sixteen digits and more are written with an exponent) keeps
// its digits as written.
QString numberPart(const QString& part)
{
    if (part.isEmpty())
        return QString();
    // a number in a form no entry writes ("1e3", twenty digits) stays as written, never its
    // leading digits: it is read as the 0 it counts as
    if (StoredNumber_Damaged(part))
        return part.endsWith(kFutu) ? part.chopped(1) : part;
    // its number as the calculations read it ("１００" is 100)
    const double v = CalcField_Entered(part).orZero();
    const QString text = vb::NumText(v);
    // the text NumText made reads back as the plain decimal it must be (no exponent)
    return SheetText_Lead(text) == v ? text : leadingNumber(part);
}

QString spacingPart(const QString& part)
{
    if (part.isEmpty())
        return QString();
    QString out = numberPart(part);
    if (part.endsWith(kFutu))
        out += kFutu;
    return out;
}

} // namespace

QString ClmHoop_Join(const QString& main, const QString& head, const QString& foot)
{
    return main + QLatin1Char('T') + head + QLatin1Char('B') + foot;
}

ClmHoopValues ClmHoop_Split(const QString& item13, const QString& item14, const QString& hoopRitu)
{
    ClmHoopValues v;
    const qsizetype t13 = item13.indexOf(QLatin1Char('T'));
    if (t13 >= 0) {
        const qsizetype b13 = item13.indexOf(QLatin1Char('B'), t13 + 1);
        v.HPkei = numberPart(item13.left(t13));
        v.TopHPkei = b13 < 0 ? item13.mid(t13 + 1) : item13.mid(t13 + 1, b13 - t13 - 1);
        v.BotHPkei = b13 < 0 ? QString() : item13.mid(b13 + 1);
        const qsizetype t14 = item14.indexOf(QLatin1Char('T'));
        if (t14 < 0) {
            // Only the joints may carry "普"; the main spacing is its number, as when joined.
            v.HPkan = numberPart(item14);
            return v;
        }
        const qsizetype b14 = item14.indexOf(QLatin1Char('B'), t14 + 1);
        v.HPkan = numberPart(item14.left(t14));
        v.TopHPkan = spacingPart(b14 < 0 ? item14.mid(t14 + 1) : item14.mid(t14 + 1, b14 - t14 - 1));
        v.BotHPkan = b14 < 0 ? QString() : spacingPart(item14.mid(b14 + 1));
        return v;
    }
    // Older file: no joint values of its own.
    v.HPkei = item13;
    v.HPkan = item14;
    v.TopHPkei = item13;
    v.BotHPkei = item13;
    if (hoopRitu == QStringLiteral("1.0"))
        v.TopHPkan = item14;
    else if ((hoopRitu.isEmpty() || hoopRitu == QStringLiteral("1.5")) && !item14.isEmpty())
        v.TopHPkan = StoredNumber_Damaged(item14) ? item14 : vb::NumText(1.5 * CalcField_Entered(item14).orZero());
    v.BotHPkan = v.TopHPkan;
    return v;
}

ClmHoopValues ClmHoop_Read(const QString& item13, const QString& item14, const QString& hoopRitu)
{
    return ClmHoop_Read(ClmHoop_Split(item13, item14, hoopRitu), item13);
}

ClmHoopValues ClmHoop_Read(ClmHoopValues split, const QString& item13)
{
    const StoredZero_From from(item13);
    for (QString* dia : {&split.HPkei, &split.TopHPkei, &split.BotHPkei})
        *dia = BarDia_RowText(*dia);
    return split;
}

ClmHoopItems ClmHoop_Items(const ClmHoopValues& v, const QString& hoopRitu)
{
    const ClmHoopItems joined{ClmHoop_Join(v.HPkei, v.TopHPkei, v.BotHPkei), ClmHoop_Join(v.HPkan, v.TopHPkan, v.BotHPkan)};
    if (ClmHoop_Split(joined.dia, joined.pitch, hoopRitu) != v && !v.HPkei.contains(QLatin1Char('T')) &&
        ClmHoop_Split(v.HPkei, v.HPkan, hoopRitu) == v)
        return {v.HPkei, v.HPkan};
    return joined;
}

void ClmDiaCounts_Split(const QString& dhpTyp, QString& vdiaHon, QString& hdiaHon)
{
    const qsizetype at = dhpTyp.indexOf(QStringLiteral("diaVH"));
    if (at < 0) {
        vdiaHon.clear();
        hdiaHon.clear();
        return;
    }
    vdiaHon = dhpTyp.left(at);
    hdiaHon = dhpTyp.mid(at + 5, 2);
}

} // namespace qrt95
