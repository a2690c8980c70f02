#include "calc/family/calc_zeroed.h"

#include "shared/model/jobfiles/job_settings.h"
#include "shared/model/jobfiles/list_damaged_values.h"

#include <array>

using namespace qrt95;

namespace calc {

namespace {

// A footing list's marks by their name, as its calculation names them.
template <class Rec> QString footingName(const Rec& m) { return m.item(1); }

// The beam list's fields the beam and foundation calculations count: every one but those only
// the slab joints count (the plan width, the joint stirrups' anchorage).
std::span<const ListValueField<BeamMarkRecord>> beamFieldsCounted()
{
    static const std::vector<ListValueField<BeamMarkRecord>> fields = [] {
        static constexpr std::array<BemText, 2> jointsOnly{&BeamMarkRecord::PlanWidth, &BeamMarkRecord::RkStrpAnkL};
        const std::vector<ListValueField<BeamMarkRecord>> joints =
            ListValueFields_Taken(BemList_ValueFields(), std::span<const BemText>(jointsOnly));
        std::vector<ListValueField<BeamMarkRecord>> v;
        for (const ListValueField<BeamMarkRecord>& f : BemList_ValueFields())
            if (std::none_of(joints.begin(), joints.end(), [&f](const auto& j) { return j.value == f.value; }))
                v.push_back(f);
        return v;
    }();
    return fields;
}

void zeroedOfList(QVector<CalcZeroedValue>& out, int16_t floor, const QString& list, const QString& file,
            const std::vector<ListDamagedValue>& values)
{
    Zeroed_ListValues(out, floor, list, file, values);
}

} // namespace

void CalcZeroed_Settings(QVector<CalcZeroedValue>& out, int16_t floor, unsigned reads)
{
    using K = SettingsDamagedValue::Kind;
    const QString where = QStringLiteral("初期設定(VuvSyoki.d8e)");
    for (const SettingsDamagedValue& v : Settings_DamagedItems(jobSettings())) {
        const bool read = (v.kind == K::StoreyHeight && (reads & kReadsStoreyHeight) && v.floor == floor) ||
                          (v.kind == K::Lap && (reads & kReadsLaps) && (v.floor == floor || v.floor == 0)) ||
                          (v.kind == K::Level && (reads & kReadsLevels));
        if (read)
            out.append({int16_t(v.kind == K::Level ? 0 : v.floor), where, v.item, v.value});
    }
}

void CalcZeroed_ColumnList(QVector<CalcZeroedValue>& out, int16_t floor, const std::vector<ClmListRec>& marks)
{
    zeroedOfList(out, floor, QStringLiteral("柱リスト"), ClmListFileName(floor), ClmList_ZeroedValues(marks));
}

void CalcZeroed_BeamList(QVector<CalcZeroedValue>& out, int16_t floor, const std::vector<BeamMarkRecord>& marks,
                         std::span<const BemText> taken)
{
    const auto name = [](const BeamMarkRecord& m) { return m.MarkName; };
    zeroedOfList(out, floor, QStringLiteral("梁リスト"), BemListFileName(floor),
           taken.empty() ? List_ZeroedValues<BeamMarkRecord>(marks, beamFieldsCounted(), name)
                         : List_ZeroedValuesTaken<BeamMarkRecord>(marks, BemList_ValueFields(), taken, name));
}

void CalcZeroed_WallList(QVector<CalcZeroedValue>& out, const std::vector<WallListRecord>& marks)
{
    zeroedOfList(out, 0, QStringLiteral("壁リスト"), WallListFileName(),
           List_ZeroedValues<WallListRecord>(marks, WallList_ValueFields(), [](const WallListRecord& m) { return m.Key; }));
}

void CalcZeroed_DoorList(QVector<CalcZeroedValue>& out, const std::vector<DoorMark>& marks)
{
    zeroedOfList(out, 0, QStringLiteral("開口リスト"), DoorListFileName(), DoorList_ZeroedValues(marks));
}

void CalcZeroed_SlabList(QVector<CalcZeroedValue>& out, const std::vector<SlbListRec>& marks,
                         std::span<const QString SlbListRec::* const> taken)
{
    const auto name = [](const SlbListRec& m) { return m.SlbName; };
    zeroedOfList(out, 0, QStringLiteral("床版リスト"), SlbListFileName(),
           taken.empty() ? List_ZeroedValues<SlbListRec>(marks, SlbList_ValueFields(), name)
                         : List_ZeroedValuesTaken<SlbListRec>(marks, SlbList_ValueFields(), taken, name));
}

void CalcZeroed_StairList(QVector<CalcZeroedValue>& out, const std::vector<KdnListRec>& marks)
{
    std::vector<ListDamagedValue> values = KdnList_DamagedValues(marks);
    std::erase_if(values, [](const ListDamagedValue& v) { return !v.counted.isEmpty(); });
    zeroedOfList(out, 0, QStringLiteral("階段リスト"), KdnListFileName(), values);
}

void CalcZeroed_FootingLists(QVector<CalcZeroedValue>& out, const std::vector<DksListRec>& footings,
                             const std::vector<CftListRec>& strips)
{
    zeroedOfList(out, 0, QStringLiteral("独立基礎リスト"), DksListFileName(),
           List_ZeroedValues<DksListRec>(footings, DksList_ValueFields(), footingName<DksListRec>));
    zeroedOfList(out, 0, QStringLiteral("布基礎リスト"), CftListFileName(),
           List_ZeroedValues<CftListRec>(strips, CftList_ValueFields(), footingName<CftListRec>));
}

void CalcZeroed_SlabValue(QVector<CalcZeroedValue>& out, const SlbListRec& mark, const QString& held)
{
    const ListValueField<SlbListRec>* f = ListValueField_Held(SlbList_ValueFields(), mark, held);
    if (!f || !ListValue_Zeroed(held, f->formIn(mark)))
        return;
    zeroedOfList(out, 0, QStringLiteral("床版リスト"), SlbListFileName(),
           {ListDamagedValue{mark.SlbName, QString::fromUtf8(f->name), held}});
}

QString CalcZeroedValue_Text(const CalcZeroedValue& v) { return ZeroedValue_Text(v); }

QString CalcZeroed_Message(const QVector<CalcZeroedValue>& values) { return Zeroed_Message(values); }

} // namespace calc
