#include "shared/model/jobfiles/job_settings.h"

#include "shared/model/jobfiles/job_files.h"
#include "shared/model/jobfiles/settings_cantilever.h"

#include <algorithm>

#include "platform/core/vb_runtime.h"
#include "shared/model/formula/number_reading.h"

#include <array>

namespace qrt95 {

JobSettings& jobSettings()
{
    static JobSettings s;
    return s;
}

void resetJobSettings() { jobSettings() = JobSettings{}; }

namespace {

#define ITEM(line, field, count, emptyAs) SettingsItem{line, &JobSettings::field, #field, count, emptyAs}
// The last column: what an item left empty counts as, the value the settings window shows for it
// and writes (nullptr: empty is a value of its own).
const std::array kItems = {
    ITEM(1, KataSasihiki, false, "1"), ITEM(1, TekkinInpSw, false, "1"), ITEM(1, Syoki3, false, nullptr),
    ITEM(1, TekkinRitu, false, "4"),   ITEM(1, ConcClass, false, nullptr), ITEM(1, Syoki_L1, false, "40"),
    ITEM(1, Syoki_L2, false, "35"),    ITEM(1, Syoki_L3, false, "20"),
    ITEM(2, AssetuSpec, false, "0"),   ITEM(2, Syoki2_2, false, nullptr), ITEM(2, TikaSu, true, nullptr),
    ITEM(2, TijoSu, true, nullptr),    ITEM(2, ToyaSu, true, nullptr),
    ITEM(33, ClmHoopRitu, false, "1.5"), ITEM(33, WallBeamSw, false, "上伸長下ｱﾝｶｰ"),
    ITEM(33, BeamHukuSpec, false, nullptr), ITEM(33, PassSlabSpec, false, "1/2"),
    ITEM(33, cSlabBotKei, false, nullptr), ITEM(33, cSlabBotHon, false, nullptr),
    ITEM(33, cSlabTopKei, false, nullptr), ITEM(33, cSlabTopHon, false, nullptr),
    ITEM(34, KBemSuteHaba, false, "100"),
    ITEM(35, ClmTopHook, false, "0"),
};
#undef ITEM

} // namespace

std::span<const SettingsItem> settingsItems() { return kItems; }

bool Settings_LineUnread(const JobSettings& s, int line)
{
    return std::any_of(s.heldLines.begin(), s.heldLines.end(),
                       [&](const JobSettings::HeldLine& h) { return !h.stray && h.line == line; });
}

// A line not read keeps its items empty: counted as 0 and named, never as a default.
void Settings_FillEmptyItems(JobSettings& s, int firstLine, int lastLine)
{
    // a file of the earlier layout names its foundation lengths by the concrete class
    if (firstLine <= 1 && 1 <= lastLine && s.Syoki_L1.isEmpty() && !Settings_LineUnread(s, 1)) {
        static const char* const lengths[3][3] = {{"45", "40", "20"}, {"40", "35", "20"}, {"35", "30", "20"}};
        QString* fields[3] = {&s.Syoki_L1, &s.Syoki_L2, &s.Syoki_L3};
        for (int c = 0; c < 3; ++c)
            if (s.ConcClass == QString::number(c))
                for (int k = 0; k < 3; ++k)
                    if (fields[k]->isEmpty())
                        *fields[k] = QString::fromUtf8(lengths[c][k]);
    }
    for (const SettingsItem& it : kItems) {
        if (!it.emptyAs || it.line < firstLine || it.line > lastLine)
            continue;
        if ((s.*it.field).isEmpty() && !Settings_LineUnread(s, it.line))
            s.*it.field = QString::fromUtf8(it.emptyAs);
    }
}

// Whether the record holds a value of the item that the file held: not empty, and not what
// Settings_FillEmptyItems puts into the item where the last reading found it empty or not at all.
static bool heldByFile(const JobSettings& s, const SettingsItem& item)
{
    const QString& value = s.*item.field;
    if (value.isEmpty())
        return false;
    if (!item.emptyAs || value != QString::fromUtf8(item.emptyAs) || Settings_LineUnread(s, item.line))
        return true;
    const std::span<const SettingsFileItem> items = settingsFileItems();
    const auto at = std::find_if(items.begin(), items.end(), [&](const SettingsFileItem& f) { return f.fixed == &item; });
    const size_t n = size_t(at - items.begin());
    if (n >= s.stored.size())
        return true;   // set since the items were cleared, with no reading
    return s.stored[n].present && !s.stored[n].text.isEmpty();
}

QString floorItem(const JobSettings& s, int i)
{
    // "-+35" would read "+3" as L1: no L1 is "00", which reads as the foundation length
    const QString l1 = s.KaiL1(i).isEmpty() ? QStringLiteral("00") : s.KaiL1(i);
    return s.KaiHeight(i) + QLatin1Char('-') + l1 + QLatin1Char('+') + s.KaiL2(i);
}

namespace {

// Where the height of a floor item in the writer's form ends: the item is the height, "-", two
// characters without "+", "+" and at most two characters. The longest height first; -1 for an
// item of another form.
qsizetype writtenHeightEnd(const QString& item)
{
    const qsizetype n = item.size();
    for (qsizetype h = n - 4; h >= 0 && h >= n - 6; --h)
        if (item[h] == QLatin1Char('-') && item[h + 1] != QLatin1Char('+') && item[h + 2] != QLatin1Char('+')
            && item[h + 3] == QLatin1Char('+'))
            return h;
    return -1;
}

} // namespace

void splitFloorItem(JobSettings& s, int i, const QString& item)
{
    qsizetype minus = writtenHeightEnd(item);
    qsizetype plus = minus >= 0 ? minus + 3 : -1;
    if (minus < 0) {
        minus = item.indexOf(QLatin1Char('-'));
        plus = minus >= 0 ? item.indexOf(QLatin1Char('+'), minus + 1) : -1;
    }
    if (minus < 0) {
        s.KaiHeight(i) = item;
        s.KaiL1(i) = s.Syoki_L1;
        s.KaiL2(i) = s.Syoki_L2;
        return;
    }
    s.KaiHeight(i) = item.left(minus);
    const QString l1 = item.mid(minus + 1, 2);
    const QString l2 = plus >= 0 ? item.mid(plus + 1, 2) : QString();
    // two characters cannot overflow a number
    s.KaiL1(i) = qrt95::Stored_Number(l1) == 0 ? s.Syoki_L1 : l1;
    s.KaiL2(i) = qrt95::Stored_Number(l2) == 0 ? s.Syoki_L2 : l2;
}

std::span<const SettingsFileItem> settingsFileItems()
{
    static const std::vector<SettingsFileItem> items = [] {
        using K = SettingsFileItem::Kind;
        std::vector<SettingsFileItem> v;
        for (const SettingsItem& it : kItems)
            if (it.line < kFirstFloorLine)
                v.push_back({K::Fixed, it.line, &it, 0});
        for (int i = 1; i <= kMaxFloors; ++i) {
            v.push_back({K::FloorName, kFirstFloorLine + i - 1, nullptr, i});
            v.push_back({K::Floor, kFirstFloorLine + i - 1, nullptr, i});
        }
        for (int k = 1; k <= kLevelCount; ++k)
            v.push_back({K::Level, kFirstLevelLine + k - 1, nullptr, k});
        for (const SettingsItem& it : kItems)
            if (it.line >= kFirstLevelLine + kLevelCount)
                v.push_back({K::Fixed, it.line, &it, 0});
        return v;
    }();
    return items;
}

QStringList settingsItemValues(const JobSettings& s, const SettingsFileItem& item)
{
    using K = SettingsFileItem::Kind;
    switch (item.kind) {
    case K::Fixed:
        if (item.fixed->field == &JobSettings::ConcClass)
            return {s.Syoki_dmL1, s.Syoki_dmL2, s.Syoki_dmL3};
        if (item.fixed->field == &JobSettings::Syoki3)
            return {s.SD390Dia};
        return {s.*item.fixed->field};
    case K::FloorName:
        return {s.KaiName(item.index)};
    case K::Floor:
        // a length the item does not hold reads as the foundation length: the item is written
        // anew when that changes, with the lengths the floor had
        return {s.KaiHeight(item.index), s.KaiL1(item.index), s.KaiL2(item.index), s.Syoki_L1, s.Syoki_L2};
    case K::Level:
        return {s.KisoSyoki(item.index)};
    }
    return {};
}

void clearSettingsItems(JobSettings& s, int lastLine)
{
    for (const SettingsItem& it : kItems)
        if (it.line <= lastLine)
            (s.*it.field).clear();
    for (int i = 0; i <= kFloorSlots; ++i) {
        s.KaiName(i).clear();
        s.KaiHeight(i).clear();
    }
    for (int k = 1; k <= kLevelCount; ++k)
        s.KisoSyoki(k).clear();
    s.stored.clear();
}

void clearStartSettings()
{
    JobSettings& s = jobSettings();
    clearSettingsItems(s, 2);
    s.KaiSu = 0;
}

QString KaiName_At(int floor)
{
    const JobSettings& s = jobSettings();
    if (floor < s.KaiName.LBound() || floor > s.KaiName.UBound())
        return QString();
    return s.KaiName(floor);
}

int Settings_FloorGridRows()
{
    const JobSettings& s = jobSettings();
    // a job whose file holds none of the items of its first two lines has no settings
    for (const SettingsItem& it : kItems)
        if (it.line <= 2 && heldByFile(s, it))
            return std::clamp<int>(s.KaiSu, 0, kMaxFloors) + 3;
    return 27;
}

QString Settings_FloorGridLevel(int floor) { return FloorSuffix(floor) + QStringLiteral("層"); }

QString Settings_FloorGridFloor(int floor)
{
    if (floor == 0)
        return QStringLiteral("基礎");
    const QString name = floor < 26 ? KaiName_At(floor) : QString();
    return name.isEmpty() ? QString() : name + QStringLiteral("階");
}

double LeadDecimal(const QString& text)
{
    int i = 0;
    const int n = text.size();
    while (i < n && (text[i] == QLatin1Char(' ') || text[i] == QLatin1Char('\t')))
        ++i;
    const int start = i;
    bool neg = false;
    if (i < n && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+')))
        neg = text[i++] == QLatin1Char('-');
    int dot = -1;
    int digits = 0;
    uint64_t mantissa = 0;
    const int first = i;
    for (; i < n; ++i) {
        const QChar c = text[i];
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
            mantissa = mantissa * 10 + uint64_t(c.unicode() - u'0');
            ++digits;
        } else if (c == QLatin1Char('.') && dot < 0) {
            dot = i;
        } else {
            break;
        }
    }
    if (digits == 0)
        return 0.0;
    // Up to 15 digits with digits on both sides of a point: exact, one correctly rounded
    // division, as toDouble gives it.
    if (digits <= 15 && (dot < 0 || (dot > first && dot < i - 1))) {
        static constexpr double kPow10[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7,
                                            1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
        const double v = dot < 0 ? double(mantissa) : double(mantissa) / kPow10[i - 1 - dot];
        return neg ? -v : v;
    }
    return FileField_Whole(QStringView(text).mid(start, i - start)).value_or(0.0);
}

int LeadSign(const QString& text)
{
    const double v = LeadDecimal(text);
    return v > 0 ? 1 : (v < 0 ? -1 : 0);
}

void Settings_ForEachValue(const JobSettings& s,
                           const std::function<void(SettingsDamagedValue::Kind, int floor, const QString& item,
                                                    const QString& value)>& visit)
{
    using K = SettingsDamagedValue::Kind;
    for (int i = 1; i <= kMaxFloors; ++i) {
        visit(K::StoreyHeight, i, QStringLiteral("階高"), s.KaiHeight(i));
        visit(K::Lap, i, QStringLiteral("L1"), s.KaiL1(i));
        visit(K::Lap, i, QStringLiteral("L2"), s.KaiL2(i));
    }
    visit(K::Lap, 0, QStringLiteral("L1"), s.Syoki_L1);
    visit(K::Lap, 0, QStringLiteral("L2"), s.Syoki_L2);
    visit(K::Lap, 0, QStringLiteral("L3"), s.Syoki_L3);
    visit(K::Rate, 0, QStringLiteral("鉄筋割増率"), s.TekkinRitu);
    for (int k = 1; k <= kLevelCount; ++k)
        visit(K::Level, k, QStringLiteral("CL-GL(%1)").arg(k), s.KisoSyoki(k));
}

QString Settings_LeanConcreteItem() { return QStringLiteral("地中梁捨コンの出巾"); }
QString Settings_TopHookItem() { return QStringLiteral("柱筋頂上のフック"); }

std::vector<SettingsDamagedValue> Settings_DamagedItems(const JobSettings& s)
{
    using K = SettingsDamagedValue::Kind;
    std::vector<SettingsDamagedValue> out;
    // The storey heights, the levels and the rate: their entries write a plain number alone. The
    // laps' boxes keep what is typed, a text after the number too ("40d"): only a number in a
    // form no entry writes is damaged there.
    // A value of a line the reading could not read whole holds nothing read: named by that line.
    const auto lineOf = [](K kind, int floor) {
        if (kind == K::Level)
            return kFirstLevelLine + floor - 1;
        return floor > 0 ? kFirstFloorLine + floor - 1 : 1;
    };
    Settings_ForEachValue(s, [&](K kind, int floor, const QString& item, const QString& value) {
        if (const int line = lineOf(kind, floor); Settings_LineUnread(s, line)) {
            out.push_back({kind, floor, item, QStringLiteral("(%1 行目を読めません)").arg(line), true});
            return;
        }
        const bool damaged = kind == K::StoreyHeight ? StoreyHeight_Damaged(value)
                             : kind == K::Lap        ? StoredNumber_Damaged(value)
                                                     : StoredPlain_Damaged(value);
        if (damaged)
            out.push_back({kind, floor, item, value});
    });
    // the cantilever slabs' end bars as the slab calculation reads them: a diameter that gives no
    // bar, and the count of one that gives bars where it counts none
    for (const CantileverEndFields& e : kCantileverEnds) {
        const CantileverEndZeroed z = CantileverEnd_Zeroed(s.*e.dia, s.*e.count);
        if (z.dia)
            out.push_back({K::Bars, 0, QString::fromUtf8(e.diaName), s.*e.dia});
        if (z.count)
            out.push_back({K::Bars, 0, QString::fromUtf8(e.countName), s.*e.count});
    }
    // the two options as the foundation and column calculations read them
    if (Settings_LeanConcreteDamaged(s.KBemSuteHaba))
        out.push_back({K::Option, 0, Settings_LeanConcreteItem(), s.KBemSuteHaba});
    if (Settings_TopHookDamaged(s.ClmTopHook))
        out.push_back({K::Option, 0, Settings_TopHookItem(), s.ClmTopHook});
    return out;
}

QStringList Settings_DamagedValues(const JobSettings& s)
{
    QStringList out;
    for (const SettingsDamagedValue& v : Settings_DamagedItems(s)) {
        // a floor's values after its name; the levels name their floor index themselves
        QString where;
        if (v.floor > 0 && v.kind != SettingsDamagedValue::Kind::Level)
            where = (s.KaiName(v.floor).isEmpty() ? Settings_FloorGridLevel(v.floor) : s.KaiName(v.floor) + QStringLiteral("階")) +
                    QLatin1Char(' ');
        out << where + v.item + QLatin1Char(' ') + v.value;
    }
    return out;
}

QString Settings_DamagedMessage(const JobSettings& s)
{
    QStringList damaged = Settings_DamagedValues(s);
    // a line not read that holds none of those values (the floor counts, the options) is named
    // by itself
    for (const JobSettings::HeldLine& h : s.heldLines)
        if (const QString line = QStringLiteral("(%1 行目を読めません)").arg(h.line);
            !h.stray && !damaged.join(QLatin1Char('\r')).contains(line))
            damaged << line;
    if (damaged.isEmpty())
        return {};
    // a line for each sentence and each value: the box is as wide as its longest line, none broken
    return QStringLiteral("初期設定(VuvSyoki.d8e)に入力できない値があります。\r計算ではこの値を 0 とします。\r") +
           damaged.join(QLatin1Char('\r'));
}

} // namespace qrt95
