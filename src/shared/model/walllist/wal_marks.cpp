/*
 * Builds the wall list's marks from the floor plans and tells whether a mark's entries are
 * complete. WallPlans_Read gives the walls floor by floor; WallMarks_Gather turns them into keys,
 * holds one record a key up to kWallListMaxMarks, sorts the records and copies in the stored
 * entries that match. The key is a digit string that WallKey_Parts cuts by position, and both the
 * sort value and the upstand test rest on that cut.
 */
#include "shared/model/walllist/wal_marks.h"

#include "platform/core/vb_runtime.h"
#include "shared/model/formula/number_reading.h"
#include "shared/model/formula/number_text.h"
#include "shared/model/jobfiles/job_readers_walls.h"
#include "shared/model/jobfiles/list_damaged_values.h"
#include "shared/model/rebar/wall_list_keys.h"

#include <algorithm>
#include <cmath>

namespace qrt95 {

namespace {

// The clamp comes before the cast because a double beyond the range of int64_t has no defined
// conversion.
int64_t digitsValue(const QString& t) { return int64_t(std::clamp(Stored_Number(t), -1e15, 1e15)); }

} // namespace

int WallKeyParts::floorNo() const { return int(digitsValue(floor)); }
int WallKeyParts::codeNo() const { return int(digitsValue(code)); }
bool WallKeyParts::upstand() const { return Stored_Number(height.left(5)) > 0; }

QString WallKeyParts::markText() const
{
    if (common())
        return number;
    // a two-byte letter's code was kept without its sign; a code no letter has shows none
    const int c = codeNo();
    // 32768 is the largest code whose negative still fits a signed 16-bit character code. A code
    // up to 255 goes to Chr as it is: 87 gives "W".
    if (c < 0 || c > 32768)
        return number;
    return number + vb::Chr(c > 255 ? -c : c);
}

int WallKeyParts::thickness() const { return int(std::min<int64_t>(digitsValue(number), 500)); }

WallKeyParts WallKey_Parts(const QString& key)
{
    WallKeyParts p;
    const qsizetype dot = key.indexOf(QLatin1Char('.'));
    const QString before = dot < 0 ? key : key.left(dot);
    p.height = dot < 0 ? QString() : key.mid(dot + 1);
    p.floor = before.left(2);
    // The last four digits are the number: "02870150.2400" gives floor 02, code 87, number 0150
    // and height 2400. The lower limit of 2 keeps a short number off the floor's digits, so
    // "01150" gives 150 and not 1150.
    p.number = before.size() > 2 ? before.mid(std::max<qsizetype>(2, before.size() - 4)) : QString();
    p.code = before.size() > 6 ? before.mid(2, before.size() - 6) : QString();
    return p;
}

WallSortValue WallKey_SortValue(const QString& key)
{
    const WallKeyParts p = WallKey_Parts(key);
    // Read as a fraction, a short height counts by its leading digits: "24" and "2400" both end as
    // 2400. The rounding takes up the binary error of the product.
    const double h = Stored_Number(QStringLiteral("0.") + p.height.left(4));
    return {digitsValue(p.floor), digitsValue(p.code), digitsValue(p.number), int64_t(std::nearbyint(h * 10000))};
}

std::vector<WallFloorPlan> WallPlans_Read(int kaiSu)
{
    std::vector<WallFloorPlan> plans;
    for (int floor = 1; floor <= kaiSu + 1; ++floor) {
        WallFloorPlan p{floor, {}};
        for (const WallRec& w : Wall_Read(floor))
            if (w.WallAtu > 0)
                p.walls.push_back({w.WallAtu, w.WallZokusei});
        plans.push_back(std::move(p));
    }
    return plans;
}

QString WallGatherResult::leftOutText() const
{
    if (leftOut.isEmpty())
        return QString();
    QString names = leftOut.mid(0, 10).join(QStringLiteral("、"));
    if (leftOut.size() > 10)
        names += QStringLiteral("…ほか%1").arg(leftOut.size() - 10);
    // The names go in last, so a percent sign in a wall's name is not taken for a place marker.
    return QStringLiteral("壁リストは%1符号までです。次の壁の符号はリストに入っていません：\r%2")
        .arg(kWallListMaxMarks)
        .arg(names);
}

WallGatherResult WallMarks_Gather(const std::vector<WallFloorPlan>& plans, const std::vector<WallListRecord>& stored)
{
    struct Gathered {
        WallListRecord rec;
        QString key2;
        WallSortValue value;
    };
    WallGatherResult r;
    std::vector<Gathered> marks;
    for (const WallFloorPlan& p : plans)
        for (const WallOnPlan& w : p.walls) {
            QString k1, k2;
            WallName_SortKeys(int16_t(p.floor), w.thickness, w.name, k1, k2);
            // a short number part ("EW200" gives 0269000.) is kept as the file reads it back
            k1 = WallListMark_Upgrade(k1);
            if (k1.isEmpty())
                continue;
            const bool listed = std::any_of(marks.begin(), marks.end(),
                                            [&](const Gathered& g) { return g.rec.Key == k1 || g.rec.Key == k2; });
            if (listed)
                continue;
            // Tested after the duplicate check, so a wall whose mark is already held is not
            // reported as left out. The sort runs later, so a full list holds the marks met first,
            // not those lowest in order.
            if (int(marks.size()) >= kWallListMaxMarks) {
                const QString name = QStringLiteral("%1階 %2").arg(p.floor).arg(
                    w.name.isEmpty() ? QStringLiteral("t=%1").arg(w.thickness) : w.name);
                if (!r.leftOut.contains(name))
                    r.leftOut << name;
                continue;
            }
            Gathered g;
            g.rec.Key = k1;
            g.key2 = k2;
            g.value = WallKey_SortValue(k1);
            marks.push_back(g);
        }
    for (size_t i = 0; i + 1 < marks.size(); ++i)
        for (size_t j = i + 1; j < marks.size(); ++j)
            if (marks[j].value < marks[i].value)
                std::swap(marks[i], marks[j]);
    for (Gathered& g : marks) {
        for (const WallListRecord& s : stored)
            if (s.Key == g.rec.Key || s.Key == g.key2) {
                // The stored record may have been found by key 2, and copying it whole brings its
                // key along, so key 1 is put back.
                const QString key = g.rec.Key;
                g.rec = s;
                g.rec.Key = key;
                break;
            }
        r.marks.push_back(g.rec);
    }
    return r;
}

bool WallMark_IsComplete(const WallListRecord& m, const QString& tekkinInpSw)
{
    if (tekkinInpSw != QLatin1String("1"))
        return true;
    // A field that reads as 0 counts as not entered.
    for (const QString* v : {&m.Haikin, &m.VKan, &m.HKan})
        if (ListField_Number(*v) == 0)
            return false;
    // a diameter as the wall calculation reads its field (two side by side, "1013"): no bar where
    // it gives none ("4*5000", "13+19", "100")
    const auto noBar = [&m](const QString& dia) { return ListField_BarDias(WallList_ValueFields(), m, dia).none(); };
    if (noBar(m.VKei) || noBar(m.HKei))
        return false;
    if (WallKey_Parts(m.Key).upstand() && (ListField_Count(m.TanHon) == 0 || noBar(m.TanKei)))
        return false;
    return true;
}

} // namespace qrt95
