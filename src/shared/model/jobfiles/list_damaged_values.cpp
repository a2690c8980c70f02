#include "shared/model/jobfiles/list_damaged_values.h"

#include "shared/model/formula/number_reading.h"

#include <QStringList>

namespace qrt95 {

namespace {

// The whole digits of a bar count a sheet's count cell holds.
constexpr int kCountDigits = 4;

void add(std::vector<ListDamagedValue>& out, const QString& mark, const char* field, const QString& value,
         int digits)
{
    if (StoredNumber_Damaged(value, digits))
        out.push_back({mark, QString::fromUtf8(field), value});
}

} // namespace

std::vector<ListDamagedValue> KdnList_DamagedValues(const std::vector<KdnListRec>& marks)
{
    using R = KdnListRec;
    // the base layer code ("Sc50f30p1s40") is read by its own parts; the others are one value each
    static const struct {
        QString R::*field;
        const char* name;
        int digits;
    } fields[] = {
        {&R::KdnSyaAT, "斜版厚さ", kEntryWholeDigits},        {&R::KdnGRisi, "砂利厚さ", kEntryWholeDigits},
        {&R::KdnDanHon, "段筋本数", kCountDigits},            {&R::KdnDanKei, "段筋径", kEntryWholeDigits},
        {&R::KdnInaZumaKei, "稲妻筋径", kEntryWholeDigits},   {&R::KdnInaZumaKan, "稲妻筋間隔", kEntryWholeDigits},
        {&R::KdnDanDneKei, "段下筋径", kEntryWholeDigits},    {&R::KdnSyaTyoUpKei, "斜長上筋径", kEntryWholeDigits},
        {&R::KdnSyaTyoUpKan, "斜長上筋間隔", kEntryWholeDigits}, {&R::KdnSyaTyoDnKei, "斜長下筋径", kEntryWholeDigits},
        {&R::KdnSyaTyoDnKan, "斜長下筋間隔", kEntryWholeDigits},
    };
    std::vector<ListDamagedValue> out;
    for (const R& m : marks)
        for (const auto& f : fields)
            add(out, m.KdnName, f.name, m.*f.field, f.digits);
    return out;
}

std::vector<ListDamagedValue> DoorList_DamagedValues(const std::vector<DoorMark>& marks)
{
    std::vector<ListDamagedValue> out;
    for (const DoorMark& m : marks)
        for (const DoorItem& it : kDoorItems)
            add(out, m.Symbol + m.Number, it.name, m.*it.field,
                it.kind == DoorItemKind::Count ? kCountDigits : kEntryWholeDigits);
    return out;
}

QString ListDamagedValues_Note(const QString& list, const std::vector<ListDamagedValue>& values)
{
    if (values.empty())
        return {};
    QStringList lines{list + QStringLiteral("に入力できない値があります。計算ではこの値を 0 とします。")};
    for (const ListDamagedValue& v : values)
        lines << QLatin1Char('<') + v.mark + QStringLiteral("> ") + v.field + QLatin1Char(' ') + v.value;
    return lines.join(QLatin1Char('\r'));
}

} // namespace qrt95
