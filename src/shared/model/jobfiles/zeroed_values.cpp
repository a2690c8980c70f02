/*
 * Collects the stored values that calculations counted as 0 and turns them into the lines of one
 * message. Values are first held with their place and field, each in a text of its own; when a
 * reading reports a text, its address finds the held value, which is then put in `told_` once and
 * handed out by `take`. Plan values are not held: a `ZeroedPlanValue` scope describes the one
 * being read. A thread-local pointer, set by `ZeroedReadingsScope`, leads the scopes to the run,
 * so the run's scope must be opened before them. The `Zeroed_` functions append to a caller's
 * vector and need no run.
 */
#include "shared/model/jobfiles/zeroed_values.h"

#include "shared/model/formula/number_reading.h"
#include "shared/model/jobfiles/area_files.h"
#include "shared/model/jobfiles/beam_file.h"
#include "shared/model/jobfiles/column_files.h"
#include "shared/model/jobfiles/door_file.h"
#include "shared/model/jobfiles/foundation_files.h"
#include "shared/model/jobfiles/job_settings.h"
#include "shared/model/jobfiles/list_damaged_values.h"
#include "shared/model/jobfiles/settings_cantilever.h"
#include "shared/model/jobfiles/slab_file.h"
#include "shared/model/jobfiles/slit_file.h"
#include "shared/model/jobfiles/wall_file.h"

#include <QStringList>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <utility>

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

namespace {

// The run that scopes on this thread report to. `ZeroedReadingsScope` sets it and puts the former
// one back, so runs can nest and threads do not mix.
thread_local ZeroedReadings* tReadings = nullptr;

const QString& settingsPlace()
{
    static const QString where = QStringLiteral("初期設定(VuvSyoki.d8e)");
    return where;
}

// What nearly every value is: empty or a few plain digits, which no reading counts as 0 (a
// diameter of more than two digits is no bar), so not held.
bool neverZeroed(const QString& value) { return ListValue_FewPlainDigits(value, kBarDiaDigits); }

} // namespace

int ZeroedReadings::list(int16_t floor, const QString& list, const QString& file)
{
    // The same floor and place text give the same number again, so a list held twice adds no
    // second place. The number is an index into `places_`, which only grows, so it stays good for
    // the whole run.
    const QString where = list + QLatin1Char('(') + file + QLatin1Char(')');
    for (size_t k = 0; k < places_.size(); ++k)
        if (places_[k].floor == floor && places_[k].where == where)
            return int(k);
    places_.push_back({floor, where});
    return int(places_.size() - 1);
}

QString ZeroedReadings::ownText(const QString& value)
{
    constexpr qsizetype kBlock = 4096, kLongest = 256;
    const qsizetype n = value.size();
    if (n > kLongest)
        return QString(value.constData(), n);
    // The 1 is for the closing 0. With 4000 characters used, a text of 95 still fits (4096), one
    // of 96 starts a new block. The old block lives on as long as a text cut from it does.
    if (block_.isNull() || blockUsed_ + n + 1 > block_.size()) {
        block_ = QString(kBlock, Qt::Uninitialized);
        blockUsed_ = 0;
    }
    // written through the block's data pointer, where no text was cut from it yet: through the
    // block's QString, which shares its data with the texts cut from it, it would be copied
    QString::DataPointer& block = block_.data_ptr();
    char16_t* at = block.data() + blockUsed_;
    std::memcpy(at, value.constData(), size_t(n) * sizeof(char16_t));
    at[n] = u'\0';
    blockUsed_ += n + 1;
    // Counts the QString made on the next line, which takes the pointer over without counting
    // itself. Without this the block would be freed while texts still lie in it.
    block.d_ptr()->ref();
    return QString(QString::DataPointer(block.d_ptr(), at, n));
}

void ZeroedReadings::add(QString& value, Held held)
{
    // (the callers hold only values a reading may count as 0: not neverZeroed)
    value = ownText(value);
    // Shares the characters with the caller's `value`, so a reading of that value passes an
    // address inside the held text. A later change of the caller's string moves it to other
    // characters and leaves these in place.
    held.value = value;
    held_.push_back(std::move(held));
}

void ZeroedReadings::hold(QString& value, int list, const QString& mark, const char* field)
{
    // a short value too: the caller holds only what a reading of its field may count as 0
    if (list < 0 || size_t(list) >= places_.size())
        return;
    add(value, Held{{}, list, places_[size_t(list)].floor, mark, field, {}, false});
}

void ZeroedReadings::holdSettings(JobSettings& s)
{
    // The settings' place is looked up or added only when the first value is held, so settings of
    // plain digits alone add none. It carries floor 0; each item's own floor goes into its `Held`.
    int place = -1;
    const auto holdItem = [&](QString& value, int16_t floor, const QString& item, bool heldAnyway = false) {
        if (neverZeroed(value) && !heldAnyway)
            return;
        if (place < 0) {
            const auto at = std::find_if(places_.begin(), places_.end(), [](const Place& p) { return p.where == settingsPlace(); });
            place = int(at - places_.begin());
            if (at == places_.end())
                places_.push_back({0, settingsPlace()});
        }
        add(value, Held{{}, place, floor, {}, nullptr, item, false});
    };
    Settings_ForEachValue(s, [&](SettingsDamagedValue::Kind kind, int floor, const QString& item, const QString& stored) {
        // a level belongs to the job, whatever its index
        const int16_t f = kind == SettingsDamagedValue::Kind::Level ? int16_t(0) : int16_t(floor);
        holdItem(const_cast<QString&>(stored), f, item);   // a member of `s`, which is not const
    });
    // the cantilever slabs' end-bar diameters and counts, which the slab calculation reads
    for (const CantileverEndFields& e : kCantileverEnds) {
        holdItem(s.*e.dia, 0, QString::fromUtf8(e.diaName));
        holdItem(s.*e.count, 0, QString::fromUtf8(e.countName));
    }
    // the option items: a lean-concrete projection of other digits ("80") counts as 0 too
    holdItem(s.KBemSuteHaba, 0, Settings_LeanConcreteItem(), Settings_LeanConcreteDamaged(s.KBemSuteHaba));
    holdItem(s.ClmTopHook, 0, Settings_TopHookItem());
}

// Finds the held value whose text contains the address, so a reading may pass just a part of a
// value. Equal characters elsewhere do not match.
ZeroedReadings::Held* ZeroedReadings::heldAt(const QChar* at)
{
    if (!at || held_.empty())
        return nullptr;
    const auto begin = [](const Held& h) { return h.value.constData(); };
    // Sorting waits until a reading asks, and is done again only if values were added since; as
    // `held_` never shrinks, its size shows that. It moves the entries, so a `Held*` must not be
    // kept past the next call.
    if (sorted_ != held_.size()) {
        std::sort(held_.begin(), held_.end(), [&](const Held& a, const Held& b) { return begin(a) < begin(b); });
        sorted_ = held_.size();
    }
    // Takes the last text that begins at or before the address. With texts at 0 (5 long) and 6 (3
    // long), address 8 finds the second; address 5, the closing 0 between them, steps back to the
    // first and fails the length test.
    auto it = std::upper_bound(held_.begin(), held_.end(), at, [&](const QChar* p, const Held& h) { return p < begin(h); });
    if (it == held_.begin())
        return nullptr;
    --it;
    return at < begin(*it) + it->value.size() ? &*it : nullptr;
}

ZeroedValue ZeroedReadings::valueOf(const Held& h) const
{
    // `field` is nullptr for a setting, which is named by `item` and has no mark. The floor comes
    // from the value, not the place, as one settings place serves all floors.
    const Place& p = places_[size_t(h.place)];
    QString where = h.field ? p.where + QStringLiteral("の符号<") + h.mark + QLatin1Char('>') : p.where;
    return {h.floor, std::move(where), h.field ? QString::fromUtf8(h.field) : h.item, h.value};
}

// True means that a held value contains the text, also when it was named before or is only kept
// back; false leaves it to others to tell.
bool ZeroedReadings::countedAsZero(QStringView stored)
{
    Held* h = heldAt(stored.data());
    if (!h)
        return false;
    if (h->named)
        return true;
    if (keepBack_) {
        // Keeps the text's address, not the `Held*`, which the next sort could make point at
        // another value. The same value may be queued several times; `markTaken` names it once.
        keptBack_.push_back({h->place, h->mark, h->value.constData()});
        return true;
    }
    h->named = true;
    told_.append(valueOf(*h));
    return true;
}

void ZeroedReadings::markTaken(int list, const QString& mark)
{
    // The entries stay queued after their mark is taken. When a further element takes the same
    // mark, `named` keeps its values from being told again.
    for (const KeptBack& k : keptBack_)
        if (k.place == list && k.mark == mark)
            if (Held* h = heldAt(k.text); h && !h->named) {
                h->named = true;
                told_.append(valueOf(*h));
            }
}

ZeroedReadingsKeptBack::ZeroedReadingsKeptBack() noexcept : readings_(tReadings)
{
    if (readings_) {
        // The former state is restored at the end, so closing an inner scope leaves an outer one
        // still keeping values back.
        before_ = readings_->keepBack_;
        readings_->keepBack_ = true;
    }
}

ZeroedReadingsKeptBack::~ZeroedReadingsKeptBack()
{
    if (readings_)
        readings_->keepBack_ = before_;
}

void ZeroedReadings::tellPlan(int floor, ZeroedPlan plan, const QString* element, const QString& field,
                              const QString& value)
{
    struct PlanPlace {
        const char16_t* plan;
        QString (*file)(int floor);
        const char16_t* element;   // nullptr: the element is named by the value itself
    };
    // Indexed by `ZeroedPlan`, so the rows must stand in the order of its enumerators. The
    // assertion below checks their number, not their order.
    static constexpr PlanPlace kPlaces[] = {
        {u"梁伏図", [](int f) { return BeamFileName(f); }, u"梁"},
        {u"壁伏図", [](int f) { return WallFileName(f); }, u"壁"},
        {u"柱伏図", [](int f) { return ClmTogoFileName(f); }, u"柱"},
        {u"床版伏図", [](int f) { return SlabFileName(f); }, u"スラブ"},
        // (a level region's level names the region by itself: no element given)
        {u"領域属性", [](int f) { return AllAreaFileName(f); }, u"領域"},
        {u"基礎伏図", [](int f) { return BetaKisoFileName(f); }, u"べた基礎"},
        {u"基礎伏図", [](int f) { return KisoFileName(f); }, u"独立基礎"},
        {u"基礎伏図", [](int f) { return CfKisoFileName(f); }, u"布基礎"},
        {u"柱伏図", [](int f) { return ClmPartFileName(f); }, u"部材"},
        {u"建具伏図", [](int f) { return DoorFileName(f); }, u"建具"},
        {u"耐震スリット", [](int f) { return SlitFileName(f); }, u"スリット"},
        {u"耐震スリット", [](int f) { return SlitKakuKaiFileName(f); }, u"種類"},
    };
    static_assert(std::size(kPlaces) == size_t(ZeroedPlan::SlitKinds) + 1, "a place for every plan");
    const PlanPlace& p = kPlaces[size_t(plan)];
    QString where = QString::fromUtf16(p.plan) + QLatin1Char('(') + p.file(floor) + QLatin1Char(')');
    if (p.element && element)
        where += QStringLiteral("の") + QString::fromUtf16(p.element) + QLatin1Char('<') + *element + QLatin1Char('>');
    ZeroedValue z{int16_t(floor), std::move(where), field, value};
    // a value read for every element of a floor is told once
    if (!told_.contains(z))
        told_.append(std::move(z));
}

void ZeroedReadings::countedAsZeroElsewhere()
{
    // Tells the whole value of the innermost scope, not the text the reading had at hand. The
    // element and value are read through the scope's pointers only now, which is why they must
    // still be alive. With no scope open, nothing is told.
    if (const ZeroedPlanValue* v = plan_)
        tellPlan(v->floor_, v->plan_, v->element_, QString::fromUtf8(v->field_), v->value_.toString());
}

void ZeroedReadings::planUnread(int floor, ZeroedPlan plan, const QString& element, const PlanFieldsUnread& unread,
                                std::initializer_list<const char*> fields)
{
    // An empty `fields` lets every unread value through. Captions are compared by their
    // characters, as equal literals may have different addresses.
    for (const PlanFieldsUnread::Field& f : unread.fields())
        if (fields.size() == 0 ||
            std::any_of(fields.begin(), fields.end(), [&f](const char* c) { return std::strcmp(c, f.caption) == 0; }))
            tellPlan(floor, plan, &element, QString::fromUtf8(f.caption), f.text);
}

ZeroedPlanValue::ZeroedPlanValue(int floor, ZeroedPlan plan, const QString* element, const char* field,
                                 QStringView value) noexcept
    : readings_(tReadings), floor_(int16_t(floor)), plan_(plan), element_(element), field_(field), value_(value)
{
    if (readings_) {
        before_ = readings_->plan_;
        // The scope's own address becomes the innermost value, and the destructor puts the outer
        // one back; scopes must therefore end in the reverse order of their opening.
        readings_->plan_ = this;
    }
}

ZeroedPlanValue::~ZeroedPlanValue()
{
    if (readings_)
        readings_->plan_ = before_;
}

// Empties `told_` but leaves `named` set on the held values, so one already handed out does not
// come back in a later take.
QVector<ZeroedValue> ZeroedReadings::take() { return std::exchange(told_, {}); }

ZeroedReadings* ZeroedReadings_Current() { return tReadings; }

namespace {
// A nameless element is named by its number in its file.
QString planElementName(const QString& name, const PlanFieldsUnread& unread)
{
    return name.isEmpty() ? QString::number(unread.number()) + QStringLiteral("番目") : name;
}
} // namespace

void ZeroedReadings_PlanUnread(int floor, ZeroedPlan plan, const QString& name, const PlanFieldsUnread& unread,
                               std::initializer_list<const char*> fields)
{
    if (tReadings)
        tReadings->planUnread(floor, plan, planElementName(name, unread), unread, fields);
}

void Zeroed_PlanValues(QVector<ZeroedValue>& out, int floor, ZeroedPlan plan, const QString& name,
                       const PlanFieldsUnread& unread, std::initializer_list<const char*> fields)
{
    if (unread.empty())
        return;
    // Serves only to build the texts. It is not made the thread's current run, so a run in
    // progress gets none of these values.
    ZeroedReadings r;
    r.planUnread(floor, plan, planElementName(name, unread), unread, fields);
    for (ZeroedValue& v : r.take())
        if (!out.contains(v))
            out.append(std::move(v));
}

// Two things are set: `tReadings` for the plan and keep-back scopes, and through the member
// `readings_` the recorder scope for stored zeros. `r` must outlive both.
ZeroedReadingsScope::ZeroedReadingsScope(ZeroedReadings& r) : before_(tReadings), readings_(&r) { tReadings = &r; }
ZeroedReadingsScope::~ZeroedReadingsScope() { tReadings = before_; }

void Zeroed_SettingsUnread(QVector<ZeroedValue>& out, int16_t floor, const JobSettings& s)
{
    for (const SettingsDamagedValue& v : Settings_DamagedItems(s)) {
        if (!v.unread)
            continue;
        // a level belongs to the job, whatever its index
        const bool ofJob = v.kind == SettingsDamagedValue::Kind::Level || v.floor == 0;
        // For floor 2, a storey value of floor 3 is passed over, while a level with index 3 is
        // taken and put under floor 0.
        if (ofJob || v.floor == floor)
            out.append({ofJob ? int16_t(0) : floor, settingsPlace(), v.item, v.value});
    }
}

QString ZeroedValue_Text(const ZeroedValue& v)
{
    // (a floor whose name was not read, by its level)
    const QString name = v.floor > 0 ? KaiName_At(v.floor) : QString();
    // Floor 0 gives no prefix, as the value belongs to the job; a floor named "2" gives "2階の".
    const QString floor = v.floor <= 0  ? QString()
                          : name.isEmpty() ? Settings_FloorGridLevel(v.floor) + QStringLiteral("の")
                                           : name + QStringLiteral("階の");
    return floor + v.where + QStringLiteral("の") + v.field + QLatin1Char(' ') + v.value;
}

QString Zeroed_Message(const QVector<ZeroedValue>& values)
{
    // No values give an empty text, not the heading alone, so a caller can test for it.
    if (values.isEmpty())
        return {};
    QStringList lines{QStringLiteral("入力できない値を 0 として計算しました。")};
    for (const ZeroedValue& v : values)
        lines << ZeroedValue_Text(v);
    return lines.join(QLatin1Char('\r'));
}

} // namespace qrt95
