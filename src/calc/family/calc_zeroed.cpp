#include "calc/family/calc_zeroed.h"

#include "shared/model/jobfiles/list_damaged_values.h"
#include "shared/model/jobfiles/zeroed_values.h"

#include <algorithm>

using namespace qrt95;

namespace calc {

namespace {

// What nearly every value is: empty or a few plain digits, which no reading counts as 0 and the
// recorder holds no place for (ZeroedReadings::hold), told before the field's form is looked at.
bool neverHeld(const QString& v) { return ListValue_FewPlainDigits(v, kBarDiaDigits); }

// The value of a field, held where a reading may count it as 0.
template <class Rec, class Field>
void holdValue(ZeroedReadings& r, int place, const QString& name, Rec& rec, const Field& f)
{
    const QString& v = f.value(rec);
    // a form chosen by the mark may count a short value as 0 (a foundation beam's one diameter
    // where its counts are mixed)
    if ((!neverHeld(v) || f.formOf) && ListValue_MayCountAsZero(v, f.formIn(rec)))
        r.hold(const_cast<QString&>(v), place, name, f.name);
}

// The marks of a list, each field of `fields` under the mark's name.
template <class Rec, class NameOf>
void holdList(int16_t floor, const QString& list, const QString& file, std::vector<Rec>& marks,
              std::span<const ListValueField<Rec>> fields, NameOf&& nameOf)
{
    ZeroedReadings* r = ZeroedReadings_Current();
    if (!r || marks.empty())
        return;
    const int place = r->list(floor, list, file);
    for (Rec& m : marks) {
        const QString& name = nameOf(m);
        for (const ListValueField<Rec>& f : fields)
            holdValue(*r, place, name, m, f);
    }
}

template <class Rec> const QString& footingName(const Rec& m) { return m.item(1); }

} // namespace

void CalcReadings_ColumnList(int16_t floor, std::vector<ClmListRec>& marks)
{
    ZeroedReadings* r = ZeroedReadings_Current();
    if (!r || marks.empty())
        return;
    const int place = r->list(floor, QStringLiteral("柱リスト"), ClmListFileName(floor));
    // a mark's corner groups and hoop segments under the mark
    const auto hold = [&](auto& rec, const QString& name, auto fields) {
        for (const auto& f : fields)
            holdValue(*r, place, name, rec, f);
    };
    for (ClmListRec& m : marks) {
        hold(m, m.ClmName, ClmList_ValueFields());
        for (ClmListCornerRec& c : m.WcSK)
            hold(c, m.ClmName, ClmListCorner_ValueFields());
        for (ClmListHoopRec& h : m.WcHP)
            hold(h, m.ClmName, ClmListHoop_ValueFields());
    }
}

void CalcReadings_BeamList(int16_t floor, std::vector<BeamMarkRecord>& marks)
{
    holdList<BeamMarkRecord>(floor, QStringLiteral("梁リスト"), BemListFileName(floor), marks, BemList_ValueFields(),
                             [](const BeamMarkRecord& m) -> const QString& { return m.MarkName; });
}

void CalcReadings_BeamList(int16_t floor, std::vector<BeamMarkRecord>& marks, std::span<const BemText> read)
{
    if (!ZeroedReadings_Current() || marks.empty())
        return;
    // only the fields read hold a text: an empty one is never held, so the others are passed over
    const BeamMarkRecord& first = marks.front();
    std::vector<ListValueField<BeamMarkRecord>> fields;
    for (const ListValueField<BeamMarkRecord>& f : BemList_ValueFields())
        if (std::any_of(read.begin(), read.end(), [&](BemText t) { return &f.value(first) == &(first.*t); }))
            fields.push_back(f);
    holdList<BeamMarkRecord>(floor, QStringLiteral("梁リスト"), BemListFileName(floor), marks, fields,
                             [](const BeamMarkRecord& m) -> const QString& { return m.MarkName; });
}

void CalcReadings_WallList(std::vector<WallListRecord>& marks)
{
    holdList<WallListRecord>(0, QStringLiteral("壁リスト"), WallListFileName(), marks, WallList_ValueFields(),
                             [](const WallListRecord& m) -> const QString& { return m.Key; });
}

void CalcReadings_DoorList(std::vector<DoorMark>& marks)
{
    ZeroedReadings* r = ZeroedReadings_Current();
    if (!r || marks.empty())
        return;
    const int place = r->list(0, QStringLiteral("開口リスト"), DoorListFileName());
    for (DoorMark& m : marks) {
        const QString name = m.Symbol + m.Number;
        for (const DoorItem& it : kDoorItems)
            if (!neverHeld(m.*it.field) && ListValue_MayCountAsZero(m.*it.field, DoorItem_Form(it)))
                r->hold(m.*it.field, place, name, it.name);
    }
}

void CalcReadings_SlabList(std::vector<SlbListRec>& marks)
{
    holdList<SlbListRec>(0, QStringLiteral("床版リスト"), SlbListFileName(), marks, SlbList_ValueFields(),
                         [](const SlbListRec& m) -> const QString& { return m.SlbName; });
}

void CalcReadings_StairList(std::vector<KdnListRec>& marks)
{
    holdList<KdnListRec>(0, QStringLiteral("階段リスト"), KdnListFileName(), marks, KdnList_ValueFields(),
                         [](const KdnListRec& m) -> const QString& { return m.KdnName; });
}

void CalcReadings_FootingLists(std::vector<DksListRec>& footings, std::vector<CftListRec>& strips)
{
    holdList<DksListRec>(0, QStringLiteral("独立基礎リスト"), DksListFileName(), footings, DksList_ValueFields(),
                         footingName<DksListRec>);
    holdList<CftListRec>(0, QStringLiteral("布基礎リスト"), CftListFileName(), strips, CftList_ValueFields(),
                         footingName<CftListRec>);
}

namespace {

// The recorder of the run, where values wait for their marks; nullptr otherwise.
ZeroedReadings* keptBackBy()
{
    ZeroedReadings* r = ZeroedReadings_Current();
    return r && r->keepsBack() ? r : nullptr;
}

} // namespace

void CalcReadings_ColumnMarkTaken(int16_t floor, const QString& mark)
{
    if (ZeroedReadings* r = keptBackBy())
        r->markTaken(r->list(floor, QStringLiteral("柱リスト"), ClmListFileName(floor)), mark);
}

void CalcReadings_WallMarkTaken(const QString& key)
{
    if (ZeroedReadings* r = keptBackBy())
        r->markTaken(r->list(0, QStringLiteral("壁リスト"), WallListFileName()), key);
}

void CalcReadings_DoorMarkTaken(const QString& name)
{
    if (ZeroedReadings* r = keptBackBy())
        r->markTaken(r->list(0, QStringLiteral("開口リスト"), DoorListFileName()), name);
}

void CalcReadings_SlabMarkTaken(const QString& name)
{
    if (ZeroedReadings* r = keptBackBy())
        r->markTaken(r->list(0, QStringLiteral("床版リスト"), SlbListFileName()), name);
}

CalcReadings_Unnamed::CalcReadings_Unnamed()
{
    if (!ZeroedReadings_Current())
        return;
    readings_ = std::make_unique<ZeroedReadings>();
    scope_ = std::make_unique<ZeroedReadingsScope>(*readings_);
}

CalcReadings_Unnamed::~CalcReadings_Unnamed() { scope_.reset(); }

QString CalcZeroedValue_Text(const CalcZeroedValue& v) { return ZeroedValue_Text(v); }

QString CalcZeroed_Message(const QVector<CalcZeroedValue>& values) { return Zeroed_Message(values); }

} // namespace calc
