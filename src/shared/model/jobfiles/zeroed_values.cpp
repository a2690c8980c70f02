#include "shared/model/jobfiles/zeroed_values.h"

#include "shared/model/formula/number_reading.h"
#include "shared/model/jobfiles/job_settings.h"
#include "shared/model/jobfiles/list_damaged_values.h"

#include <QStringList>

namespace qrt95 {

void Zeroed_StoreyHeight(QVector<ZeroedValue>& out, int16_t floor, const QString& stored)
{
    if (StoreyHeight_Damaged(stored))
        out.append({floor, QStringLiteral("初期設定(VuvSyoki.d8e)"), QStringLiteral("階高"), stored});
}

void Zeroed_ListValues(QVector<ZeroedValue>& out, int16_t floor, const QString& list, const QString& file,
                       const std::vector<ListDamagedValue>& values)
{
    for (const ListDamagedValue& v : values)
        // a value with a count of its own was counted as that number, which its list names
        if (v.counted.isEmpty())
            out.append({floor, list + QLatin1Char('(') + file + QStringLiteral(")の符号<") + v.mark + QLatin1Char('>'),
                        v.field, v.value});
}

QString ZeroedValue_Text(const ZeroedValue& v)
{
    const QString floor = v.floor > 0 ? KaiName_At(v.floor) + QStringLiteral("階の") : QString();
    return floor + v.where + QStringLiteral("の") + v.field + QLatin1Char(' ') + v.value;
}

QString Zeroed_Message(const QVector<ZeroedValue>& values)
{
    if (values.isEmpty())
        return {};
    QStringList lines{QStringLiteral("入力できない値を 0 として計算しました。")};
    for (const ZeroedValue& v : values)
        lines << ZeroedValue_Text(v);
    return lines.join(QLatin1Char('\r'));
}

} // namespace qrt95
