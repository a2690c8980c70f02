/*
 * Gathers the stairs of a job from its floors' area records and puts them in list order.
 * KdnAreas_Read supplies the floors; KdnNames_Collect makes one mark per stair name, sorts the
 * marks by KdnSort_Key and only then fills them from the stored records. Names past the capacity
 * are kept apart, for KdnLeftOut_Text to word as a message.
 */
#include "shared/model/stairlist/kdn_names.h"

#include "platform/core/vb_runtime.h"
#include "shared/model/formula/number_reading.h"

#include <algorithm>
#include <cmath>

namespace qrt95 {

int64_t KdnSort_Key(const QString& name)
{
    QString group, part;
    // Tested before the plain K, since KD1 begins with K as well and would otherwise fall into
    // group 02.
    if (name.contains(QStringLiteral("KD"))) {
        group = QStringLiteral("01");
        part = name.mid(2, 3);
    } else if (name.startsWith(QLatin1Char('K'))) {
        group = QStringLiteral("02");
        part = name.mid(1, 3);
    } else {
        return 0;
    }
    const double v = qrt95::Stored_Number(part);
    // The sign is dropped and the number padded to three digits: 7 becomes 007, so K7 (2007) sorts
    // before K10 (2010).
    const QString digits = vb::LTrim(vb::Str(std::fabs(v)));
    const QString number = (QStringLiteral("000") + digits).right(3);
    // the key as the fixed-point amount holds it
    return int64_t(std::llround(qrt95::Stored_Number(group + number) * 10000.0));
}

KdnCollected KdnNames_Collect(const std::vector<std::vector<AreaRec>>& floors, const std::vector<KdnListRec>& stored,
                              int capacity)
{
    KdnCollected c;
    for (const std::vector<AreaRec>& areas : floors)
        for (const AreaRec& a : areas) {
            if (a.AreaKind != kAreaStairs)
                continue;
            const auto same = [&](const KdnListRec& r) { return r.KdnName == a.AreaName; };
            // Names already left out are checked too, so each is listed once however many areas
            // carry it.
            if (std::any_of(c.marks.begin(), c.marks.end(), same) || c.leftOut.contains(a.AreaName))
                continue;
            if (int(c.marks.size()) >= capacity) {
                c.leftOut << a.AreaName;
                continue;
            }
            KdnListRec r;
            r.KdnName = a.AreaName;
            c.marks.push_back(r);
        }
    // the exchange sort of the list: not stable
    std::vector<int64_t> keys;
    for (const KdnListRec& r : c.marks)
        keys.push_back(KdnSort_Key(r.KdnName));
    // Keys and marks are swapped together, as keys[i] must stay the key of marks[i]. Equal keys
    // can change places: 1002, 1002, 1001 ends with the first two reversed.
    for (size_t i = 0; i + 1 < c.marks.size(); ++i)
        for (size_t j = i + 1; j < c.marks.size(); ++j)
            if (keys[j] < keys[i]) {
                std::swap(keys[i], keys[j]);
                std::swap(c.marks[i], c.marks[j]);
            }
    for (KdnListRec& m : c.marks)
        for (const KdnListRec& s : stored)
            if (s.KdnName == m.KdnName)
                m = s;
    return c;
}

std::vector<std::vector<AreaRec>> KdnAreas_Read(int kaiSu)
{
    std::vector<std::vector<AreaRec>> floors;
    for (int f = 1; f <= kaiSu + 1; ++f)
        floors.push_back(AllAreaFile_Read(f));
    return floors;
}

QString KdnLeftOut_Text(const QStringList& names, int capacity)
{
    if (names.isEmpty())
        return QString();
    QString list = names.mid(0, 10).join(QStringLiteral("、"));
    if (names.size() > 10)
        list += QStringLiteral("…ほか%1階段").arg(names.size() - 10);
    // The names go in last, so that a % and digit within a stair name is not taken for a
    // placeholder.
    return QStringLiteral("階段リストは%1階段までです。次の%2階段はリストに入れていません：%3")
        .arg(capacity)
        .arg(names.size())
        .arg(list);
}

} // namespace qrt95
