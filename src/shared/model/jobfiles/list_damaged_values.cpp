#include "shared/model/jobfiles/list_damaged_values.h"

#include "shared/model/formula/number_reading.h"
#include "shared/model/formula/rebar_dia.h"
#include "shared/model/jobfiles/clm_list_joints.h"
#include "shared/model/jobfiles/slb_sub_base.h"

#include "platform/core/vb_runtime.h"

#include <QStringList>

#include <algorithm>
#include <cmath>
#include <utility>

namespace qrt95 {

namespace {

// Where a number starts in a bar text: a digit (full-width ones too), or "&" (a radix prefix).
bool numberStart(QStringView s, qsizetype i)
{
    const QChar c = vb::NumberChar_Narrow(s[i]);
    return c == QLatin1Char('&') || (c >= QLatin1Char('0') && c <= QLatin1Char('9'));
}

bool digitOrPoint(QChar c)
{
    c = vb::NumberChar_Narrow(c);
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('.');
}

// Each number of a bar text read from where it starts; the digits and point of one number are
// passed over, so that where "D" joins two numbers "22D19" is 22 and 19. A number before "-" is a
// count of bars ("9-10", "13+2-10"), read as counts are: at most the digits of a count cell; so
// is one before "D" where the text counts its bars so ("3D10+1D13").
bool barsDamaged(QStringView s, int digits, bool dJoins, bool countedBars)
{
    for (qsizetype i = 0; i < s.size();) {
        if (!numberStart(s, i)) {
            ++i;
            continue;
        }
        qsizetype end = i + 1;
        while (end < s.size() && digitOrPoint(s[end]))
            ++end;
        const QChar next = end < s.size() ? vb::NumberChar_Narrow(s[end]) : QChar();
        const bool count = next == QLatin1Char('-') || (countedBars && next == QLatin1Char('D'));
        if (StoredNumber_Damaged(s.mid(i), count ? kCountDigits : digits, dJoins ? DMark::Joins : DMark::Exponent))
            return true;
        i = end;
    }
    return false;
}

// A count read from its start as the calculations count it (CalcField_Count): in a form no entry
// writes, of more digits than a count cell holds, rounding to a count beyond it ("9999.6"), or
// below 0 ("-500", "-0.5").
bool countDamaged(QStringView s)
{
    if (StoredNumber_Damaged(s, kCountDigits))
        return true;
    const FieldNumber f = CalcField_Read(s);
    if (f.isNumber() && !(std::fabs(std::nearbyint(f.value)) <= kBarCountMax))
        return true;
    const FieldNumber entered = CalcField_Entered(s);
    return entered.isNumber() && entered.value < 0;
}

// Each count of a mixed count ("3+2", "10＋8") read from its start, as the calculations split it;
// a text whose first number is damaged across a "+" ("1E+308", an exponent with its sign) is no
// count at all (CalcField_CountsDamaged).
bool countsDamaged(QStringView s)
{
    if (CalcField_CountsDamaged(s))
        return true;
    qsizetype from = 0;
    for (qsizetype i = 0; i <= s.size(); ++i)
        if (i == s.size() || s[i] == QLatin1Char('+') || s[i] == QChar(0xFF0B)) {
            if (countDamaged(s.mid(from, i - from)))
                return true;
            from = i + 1;
        }
    return false;
}

// Whether a text is a plain decimal once its full-width characters read as narrow ones: a form
// the calculations take as typed.
bool plainAsTyped(QStringView s)
{
    QString narrow(s.size(), QChar());
    for (qsizetype i = 0; i < s.size(); ++i)
        narrow[i] = vb::NumberChar_Narrow(s[i]);
    return StoredNumber_IsPlain(narrow);
}

// A count or value that holds a number but not as a plain decimal.
bool notAsTyped(QStringView s) { return CalcField_Read(s).isNumber() && !plainAsTyped(s); }

// A slab's sub-base code read by its parts as the slab calculations read them: the older layout's
// value alone when no entry writes it so, else the code as they count it (SlbSubBase_Counted:
// parts named by their letters without "Sc" too) by the ten characters after "Sc", "f", "p" and "s".
bool subBaseDamaged(const QString& stored)
{
    if (!stored.contains(QLatin1String("Sc")) && StoredNumber_Damaged(stored))
        return true;
    const QString code = SlbSubBase_Counted(stored);
    const QStringView c(code);
    if (StoredNumber_Damaged(c.mid(2, 10)))
        return true;
    for (QChar marker : {QLatin1Char('f'), QLatin1Char('p'), QLatin1Char('s')})
        if (const qsizetype i = code.indexOf(marker); i >= 0 && StoredNumber_Damaged(c.mid(i + 1, 10)))
            return true;
    return false;
}

// The end bars with their ties: a damaged number anywhere, or, where the end bars are not left
// out (their diameter no bar but 0), a diameter of either that gives no bar ("100", "13+2-100").
bool endBarsDamaged(const QString& s)
{
    if (barsDamaged(s, kEntryWholeDigits, false, false))
        return true;
    const DksEndBars b = DksEndBars_Split(s);
    if (BarDia_Blank(b.end))
        return false;
    return BarDias_Read(b.end).none() || (b.ties && BarDias_Read(b.tieDia).none());
}

// The haunch bars by counts: a damaged number anywhere, or a group's diameter that gives no bar
// but no bar written so.
bool haunchBarsDamaged(const QString& s)
{
    if (barsDamaged(s, kEntryWholeDigits, false, false))
        return true;
    for (const DksHaunchGroup& g : DksHaunchBars_Split(s))
        if (BarDia_Zeroed(g.dia, BarDiaField::One))
            return true;
    return false;
}

// The column list's hoops read by their parts, as the calculations split them (the main hoops,
// the joint hoops at the head and the foot): a part that gives no bar but no bar written so.
bool hoopDiasDamaged(const QString& s)
{
    if (barsDamaged(s, kEntryWholeDigits, false, false))
        return true;
    const ClmHoopValues v = ClmHoop_Split(s, QString(), QString());
    return BarDia_Zeroed(v.HPkei, BarDiaField::One) || BarDia_Zeroed(v.TopHPkei, BarDiaField::One) ||
           BarDia_Zeroed(v.BotHPkei, BarDiaField::One);
}

} // namespace

std::optional<BarDiaField> ListValueForm_DiaField(ListValueForm form)
{
    switch (form) {
    case ListValueForm::Dia: return BarDiaField::One;
    case ListValueForm::Dias: return BarDiaField::Pair;
    case ListValueForm::JoinedDias:
    case ListValueForm::MixedJoinedDias: return BarDiaField::Joined;
    case ListValueForm::AdjoinedDias: return BarDiaField::Adjoined;
    default: return std::nullopt;
    }
}

QString ListValue_Counted(const QString& stored, ListValueForm form)
{
    switch (form) {
    case ListValueForm::Value: return notAsTyped(stored) ? CalcField_SpacingAsEntered(stored).text() : QString();
    case ListValueForm::Count: return notAsTyped(stored) ? CalcField_CountAsEntered(stored).text() : QString();
    case ListValueForm::Counts: {
        QStringList counts;
        bool any = false;
        qsizetype from = 0;
        for (qsizetype i = 0; i <= stored.size(); ++i)
            if (i == stored.size() || stored[i] == QLatin1Char('+') || stored[i] == QChar(0xFF0B)) {
                const QString part = stored.mid(from, i - from);
                any = any || notAsTyped(part);
                counts << CalcField_CountAsEntered(part).text();
                from = i + 1;
            }
        return any ? counts.join(QLatin1Char('+')) : QString();
    }
    case ListValueForm::Bars:
    case ListValueForm::CountedBars:
    case ListValueForm::Dia:
    case ListValueForm::Dias:
    case ListValueForm::JoinedDias:
    case ListValueForm::MixedJoinedDias:
    case ListValueForm::AdjoinedDias:
    case ListValueForm::HoopDias:
    case ListValueForm::HaunchBars:
    case ListValueForm::EndBars:
    case ListValueForm::SubBase:
    case ListValueForm::NotRead: return {};
    }
    return {};
}

namespace {

// What nearly every value of a list is: empty, or a few plain digits, which every form takes as
// typed and none names; told at once, without reading the value as a number. A diameter's form
// takes no more digits than a diameter has ("100" is no bar).
bool shortPlainDigits(const QString& value, ListValueForm form)
{
    // one whole diameter is a diameter too few where the counts are mixed
    if (form == ListValueForm::MixedJoinedDias)
        return BarDia_Blank(value);
    const bool dia = form == ListValueForm::Dia || form == ListValueForm::Dias || form == ListValueForm::JoinedDias ||
                     form == ListValueForm::AdjoinedDias || form == ListValueForm::HoopDias || form == ListValueForm::HaunchBars ||
                     form == ListValueForm::EndBars;
    return ListValue_FewPlainDigits(value, dia ? kBarDiaDigits : kCountDigits);
}

} // namespace

bool ListValue_MayCountAsZeroInForm(const QString& value, ListValueForm form)
{
    switch (form) {
    case ListValueForm::NotRead: return false;
    case ListValueForm::Value:
    case ListValueForm::SubBase:
    case ListValueForm::Count:
    case ListValueForm::Counts: {
        // a plain decimal of no more whole digits than its entry takes (a count's a count cell's)
        const int most = form == ListValueForm::Value || form == ListValueForm::SubBase ? kEntryWholeDigits : kCountDigits;
        qsizetype i = 0;
        // a count below 0 counts as 0 bars
        if (i < value.size() && value[i] == QLatin1Char('-') && most == kCountDigits)
            return true;
        if (i < value.size() && (value[i] == QLatin1Char('-') || value[i] == QLatin1Char('+')))
            ++i;
        int whole = 0;
        for (; i < value.size() && value[i] >= QLatin1Char('0') && value[i] <= QLatin1Char('9'); ++i)
            ++whole;
        // a count's fraction may round it past a count cell ("9999.6")
        if (i < value.size() && value[i] == QLatin1Char('.') && most == kEntryWholeDigits)
            for (++i; i < value.size() && value[i] >= QLatin1Char('0') && value[i] <= QLatin1Char('9'); ++i) {
            }
        return i < value.size() || whole > most;
    }
    case ListValueForm::Bars:
    case ListValueForm::Dia:
    case ListValueForm::Dias:
    case ListValueForm::JoinedDias:
    case ListValueForm::AdjoinedDias:
    case ListValueForm::HoopDias:
    case ListValueForm::CountedBars:
    case ListValueForm::HaunchBars:
    case ListValueForm::EndBars: return !ListValue_FewPlainDigits(value, kBarDiaDigits);
    case ListValueForm::MixedJoinedDias: return !BarDia_Blank(value);
    }
    return true;
}

void ListValue_Name(std::vector<ListDamagedValue>& out, const QString& mark, const char* field, const QString& value,
                    ListValueForm form)
{
    if (shortPlainDigits(value, form))
        return;
    if (ListValue_Damaged(value, form))
        out.push_back({mark, QString::fromUtf8(field), value});
    else if (QString counted = ListValue_Counted(value, form); !counted.isEmpty())
        out.push_back({mark, QString::fromUtf8(field), value, std::move(counted)});
}

bool ListValue_Zeroed(const QString& stored, ListValueForm form)
{
    return !shortPlainDigits(stored, form) && ListValue_Damaged(stored, form);
}

bool ListZeroedMemo::zeroed(const QString& stored, ListValueForm form)
{
    if (shortPlainDigits(stored, form))
        return false;
    const std::pair<int, QString> key{int(form), stored};
    if (const auto it = known_.constFind(key); it != known_.cend())
        return *it;
    const bool z = ListValue_Damaged(stored, form);
    known_.insert(key, z);
    return z;
}

bool ListValue_Damaged(const QString& stored, ListValueForm form)
{
    switch (form) {
    case ListValueForm::Value: return StoredNumber_Damaged(stored, kEntryWholeDigits);
    case ListValueForm::Count: return countDamaged(stored);
    case ListValueForm::Counts: return countsDamaged(stored);
    case ListValueForm::Bars: return barsDamaged(stored, kEntryWholeDigits, false, false);
    case ListValueForm::Dia: return BarDia_Zeroed(stored, BarDiaField::One);
    case ListValueForm::Dias: return BarDia_Zeroed(stored, BarDiaField::Pair);
    case ListValueForm::JoinedDias: return BarDia_Zeroed(stored, BarDiaField::Joined);
    case ListValueForm::MixedJoinedDias: return !BarDia_Blank(stored) && BarDias_Read(stored, BarDiaField::Joined).count < 2;
    case ListValueForm::AdjoinedDias: return BarDia_Zeroed(stored, BarDiaField::Adjoined);
    case ListValueForm::HoopDias: return hoopDiasDamaged(stored);
    case ListValueForm::CountedBars:
        return barsDamaged(stored, kEntryWholeDigits, true, true) ||
               (SlbCell_DiaText(stored).isEmpty() && !BarDia_Blank(stored));
    case ListValueForm::EndBars: return endBarsDamaged(stored);
    case ListValueForm::HaunchBars: return haunchBarsDamaged(stored);
    case ListValueForm::SubBase: return subBaseDamaged(stored);
    case ListValueForm::NotRead: return false;
    }
    return false;
}

namespace {

QString slbCellDias(const QString& stored)
{
    if (!stored.contains(QLatin1Char('D')))
        return BarDias_FieldText(stored, BarDiaField::Pair);
    const QStringList groups = stored.split(QLatin1Char('+'));
    if (groups.size() > 2)
        return {};
    QString out;
    for (const QString& g : groups) {
        // the count as stored (its reading is the count's), the diameter whole; the second group
        // may be a diameter alone ("3D10+13")
        const qsizetype d = g.indexOf(QLatin1Char('D'));
        const BarDias dia = d < 0 && out.isEmpty() ? BarDias{} : BarDias_Read(QStringView(g).mid(d + 1));
        if (dia.none())
            return {};
        if (!out.isEmpty())
            out += QLatin1Char('+');
        out += g.left(d + 1) + dia.text(0);
    }
    return out;
}

} // namespace

QString SlbCell_DiaText(const QString& stored)
{
    if (BarDia_Blank(stored))
        return stored;   // no bar as the entry writes it ("0")
    QString out = slbCellDias(stored);
    // a cell of no bar is counted as 0 as a whole, though its groups are read from copies
    if (out.isEmpty())
        StoredZero_Report(stored);
    return out;
}

void SlbList_CellsAsCounted(std::vector<SlbListRec>& marks)
{
    for (SlbListRec& m : marks)
        for (QString& cell : m.SlbKei)
            cell = SlbCell_DiaText(cell);
}

std::vector<DksHaunchGroup> DksHaunchBars_Split(const QString& stored)
{
    const qsizetype plus = stored.indexOf(QLatin1Char('+'));
    std::vector<DksHaunchGroup> out;
    for (const QString& g : plus < 0 ? QStringList{stored} : QStringList{stored.left(plus), stored.mid(plus + 1)}) {
        const qsizetype dash = g.indexOf(QLatin1Char('-'));
        out.push_back({g, dash < 0 ? g : g.mid(dash + 1)});
    }
    return out;
}

bool DksHaunch_Spaced(const DksListRec& m)
{
    return CalcField_Entered(m.v(DKSHakKan)).orZero() > 100 && IsRebarDia(m.v(DKSHakKei)) == 1;
}

DksEndBars DksEndBars_Split(const QString& stored)
{
    DksEndBars b;
    b.ties = stored.contains(QLatin1Char('+')) && stored.contains(QLatin1Char('-'));
    b.end = b.ties ? stored.left(stored.indexOf(QLatin1Char('+'))) : stored;
    if (b.ties)
        b.tieDia = stored.right(2);
    return b;
}

bool MixedCount_GivesSecondBars(const QString& count)
{
    const qsizetype plus = MixedCount_Join(count);
    if (plus < 0 || CalcField_CountsDamaged(count))
        return false;
    // as the count is counted (CalcField_Count) and written whole: a number of one bar or more
    // that a count cell holds
    const FieldNumber n = CalcField_Entered(QStringView(count).mid(plus + 1, 4));
    return n.isNumber() && n.value >= 1 && std::fabs(std::nearbyint(n.value)) <= kBarCountMax;
}

namespace {

using F = ListValueForm;

template <class Rec, size_t N> std::span<const ListValueField<Rec>> tableOf(const ListValueField<Rec> (&t)[N])
{
    return {t, N};
}

template <int Cell> const QString& slbKei(const SlbListRec& r) { return r.kei(Cell); }

// A diameter that is a mixed pair where its bars' count is mixed ("2+3", "2＋3": MixedCount_Join),
// else one diameter: as its rows split it.
template <class Rec, QString Rec::*Count> ListValueForm mixedCountDiasForm(const Rec& r)
{
    return MixedCount_Join(r.*Count) >= 0 ? ListValueForm::Dias : ListValueForm::Dia;
}
template <int Cell> const QString& slbKan(const SlbListRec& r) { return r.kan(Cell); }

// A beam mark's main-bar diameter at position Pos (BarPos order): a foundation beam's at the first
// position whose count is mixed takes two diameters, one for each count (MainBars_MixedSplit reads
// the pair there alone); every other one as a joined field is read.
template <size_t Pos> ListValueForm mainBarDiasForm(const BeamMarkRecord& r)
{
    static constexpr std::array<BemText, 6> counts{kBemTopCount.L,    kBemTopCount.M,    kBemTopCount.R,
                                                   kBemBottomCount.L, kBemBottomCount.M, kBemBottomCount.R};
    if (!BeamName_IsFoundation(r.MarkName))
        return ListValueForm::JoinedDias;
    for (size_t p = 0; p < counts.size(); ++p) {
        if (MixedCount_Join(r.*counts[p]) < 0)
            continue;
        if (p != Pos)
            return ListValueForm::JoinedDias;
        // a second diameter is wanted only where a count gives bars of it ("2+0" wants none)
        const bool wanted = std::any_of(counts.begin(), counts.end(),
                                        [&r](BemText c) { return MixedCount_GivesSecondBars(r.*c); });
        return wanted ? ListValueForm::MixedJoinedDias : ListValueForm::JoinedDias;
    }
    return ListValueForm::JoinedDias;
}

} // namespace

std::span<const ListValueField<WallListRecord>> WallList_ValueFields()
{
    using R = WallListRecord;
    // the key holds the floor, the code, the number and the height: it is read by its parts;
    // the layout is a choice ("1", "2")
    static const ListValueField<R> t[] = {
        {"縦筋径", F::AdjoinedDias, &ListValue_Member<R, &R::VKei>},     {"縦筋間隔", F::Value, &ListValue_Member<R, &R::VKan>},
        {"横筋径", F::AdjoinedDias, &ListValue_Member<R, &R::HKei>},     {"横筋間隔", F::Value, &ListValue_Member<R, &R::HKan>},
        {"端部筋本数", F::Count, &ListValue_Member<R, &R::TanHon>}, {"端部筋径", F::Dia, &ListValue_Member<R, &R::TanKei>},
    };
    return tableOf(t);
}

std::vector<ListDamagedValue> WallList_DamagedValues(const std::vector<WallListRecord>& marks)
{
    return List_DamagedValues<WallListRecord>(marks, WallList_ValueFields(),
                                              [](const WallListRecord& m) { return m.Key; });
}

void WallList_DiametersAsCounted(std::vector<WallListRecord>& marks)
{
    for (WallListRecord& m : marks)
        ListMark_DiametersAsCounted(m, WallList_ValueFields());
}

std::span<const ListValueField<SlbListRec>> SlbList_ValueFields()
{
    using R = SlbListRec;
    // the type is a word; the sub-base code is read by its parts; the bar cells as the card
    // numbers them (径01 .. 径12, 間隔01 .. 間隔12)
    static const ListValueField<R> t[] = {
        {"ｽﾗﾌﾞ厚さ", F::Value, &ListValue_Member<R, &R::SlbAtu>}, {"砂利厚さ", F::Value, &ListValue_Member<R, &R::SlbGuri>},
        {"下地", F::SubBase, &ListValue_Member<R, &R::SlbSubBase>},
        {"径01", F::CountedBars, &slbKei<1>},     {"間隔01", F::Value, &slbKan<1>},   {"径02", F::CountedBars, &slbKei<2>},
        {"間隔02", F::Value, &slbKan<2>},  {"径03", F::CountedBars, &slbKei<3>},      {"間隔03", F::Value, &slbKan<3>},
        {"径04", F::CountedBars, &slbKei<4>},     {"間隔04", F::Value, &slbKan<4>},   {"径05", F::CountedBars, &slbKei<5>},
        {"間隔05", F::Value, &slbKan<5>},  {"径06", F::CountedBars, &slbKei<6>},      {"間隔06", F::Value, &slbKan<6>},
        {"径07", F::CountedBars, &slbKei<7>},     {"間隔07", F::Value, &slbKan<7>},   {"径08", F::CountedBars, &slbKei<8>},
        {"間隔08", F::Value, &slbKan<8>},  {"径09", F::CountedBars, &slbKei<9>},      {"間隔09", F::Value, &slbKan<9>},
        {"径10", F::CountedBars, &slbKei<10>},    {"間隔10", F::Value, &slbKan<10>},  {"径11", F::CountedBars, &slbKei<11>},
        {"間隔11", F::Value, &slbKan<11>}, {"径12", F::CountedBars, &slbKei<12>},     {"間隔12", F::Value, &slbKan<12>},
    };
    return tableOf(t);
}

std::vector<ListDamagedValue> SlbList_DamagedValues(const std::vector<SlbListRec>& marks)
{
    return List_DamagedValues<SlbListRec>(marks, SlbList_ValueFields(), [](const SlbListRec& m) { return m.SlbName; });
}

std::span<const ListValueField<BeamMarkRecord>> BemList_ValueFields()
{
    using R = BeamMarkRecord;
    // the section type and the stirrup kinds are words; the plan width, which the window takes from
    // the plan, is one value all the same (the slab joints count it); the joint stirrups' anchorage
    // ("35d", "L2") is read as a bar text is, each number of it
    static const ListValueField<R> t[] = {
        {"平面の梁幅", F::Value, &ListValue_Member<R, &R::PlanWidth>},
        {"上左本", F::Counts, &ListValue_Member<R, &R::UpLhon>},
        {"上中本", F::Counts, &ListValue_Member<R, &R::UpMhon>},
        {"上右本", F::Counts, &ListValue_Member<R, &R::UpRhon>},
        {"上左径", F::JoinedDias, &ListValue_Member<R, &R::UpLkei>, &mainBarDiasForm<0>},
        {"上中径", F::JoinedDias, &ListValue_Member<R, &R::UpMkei>, &mainBarDiasForm<1>},
        {"上右径", F::JoinedDias, &ListValue_Member<R, &R::UpRkei>, &mainBarDiasForm<2>},
        {"下左本", F::Counts, &ListValue_Member<R, &R::DnLhon>},
        {"下中本", F::Counts, &ListValue_Member<R, &R::DnMhon>},
        {"下右本", F::Counts, &ListValue_Member<R, &R::DnRhon>},
        {"下左径", F::JoinedDias, &ListValue_Member<R, &R::DnLkei>, &mainBarDiasForm<3>},
        {"下中径", F::JoinedDias, &ListValue_Member<R, &R::DnMkei>, &mainBarDiasForm<4>},
        {"下右径", F::JoinedDias, &ListValue_Member<R, &R::DnRkei>, &mainBarDiasForm<5>},
        {"左strp径", F::Dias, &ListValue_Member<R, &R::LstrpKei>},
        {"中strp径", F::Dias, &ListValue_Member<R, &R::MstrpKei>},
        {"右strp径", F::Dias, &ListValue_Member<R, &R::RstrpKei>},
        {"左strp間隔", F::Value, &ListValue_Member<R, &R::LstrpKan>},
        {"中strp間隔", F::Value, &ListValue_Member<R, &R::MstrpKan>},
        {"右strp間隔", F::Value, &ListValue_Member<R, &R::RstrpKan>},
        {"腹本数", F::Count, &ListValue_Member<R, &R::BodyHon>},
        {"腹径", F::Dia, &ListValue_Member<R, &R::BodyKei>},
        {"巾止径", F::Dia, &ListValue_Member<R, &R::HBtomeKei>},
        {"巾止間隔", F::Value, &ListValue_Member<R, &R::HBtomeKan>},
        {"地中梁天端位置", F::Value, &ListValue_Member<R, &R::GLCL>},
        {"左ﾊﾝﾁ長さ", F::Value, &ListValue_Member<R, &R::Lhanti>},
        {"右ﾊﾝﾁ長さ", F::Value, &ListValue_Member<R, &R::Rhanti>},
        {"左梁巾", F::Value, &ListValue_Member<R, &R::Lwide>},
        {"中梁巾", F::Value, &ListValue_Member<R, &R::Mwide>},
        {"右梁巾", F::Value, &ListValue_Member<R, &R::Rwide>},
        {"左梁高", F::Value, &ListValue_Member<R, &R::Lheigt>},
        {"中梁高", F::Value, &ListValue_Member<R, &R::Mheigt>},
        {"右梁高", F::Value, &ListValue_Member<R, &R::Rheigt>},
        {"捨ｺﾝ", F::Value, &ListValue_Member<R, &R::StCon>},
        {"栗石", F::Value, &ListValue_Member<R, &R::Guri>},
        {"補強受筋径", F::Dias, &ListValue_Member<R, &R::RkSkKei>, &mixedCountDiasForm<R, &R::RkSkHon>},
        {"補強受筋本数", F::Counts, &ListValue_Member<R, &R::RkSkHon>},
        {"補強ｽﾀﾗｯﾌﾟ径", F::Dias, &ListValue_Member<R, &R::RkStrpKei>},
        {"補強ｽﾀﾗｯﾌﾟ間隔", F::Value, &ListValue_Member<R, &R::RkStrpKan>},
        {"補強ｽﾀﾗｯﾌﾟ定着", F::Bars, &ListValue_Member<R, &R::RkStrpAnkL>},
    };
    return tableOf(t);
}

std::vector<ListDamagedValue> BemList_DamagedValues(const std::vector<BeamMarkRecord>& marks)
{
    return List_DamagedValues<BeamMarkRecord>(marks, BemList_ValueFields(),
                                              [](const BeamMarkRecord& m) { return m.MarkName; });
}

std::span<const ListValueField<ClmListRec>> ClmList_ValueFields()
{
    using R = ClmListRec;
    // the hoop and diamond types are words ("2diaVH3" is read by its own parts); the hoop texts
    // carry the joint hoops ("13T10B10"), each number of them read; the main, foot, head and sub
    // bars are one diameter each, as their rows take them
    static const ListValueField<R> t[] = {
        {"主筋本数", F::Counts, &ListValue_Member<R, &R::SKhon>},
        {"主筋径", F::Dia, &ListValue_Member<R, &R::SKkei>},
        {"柱脚筋本数", F::Count, &ListValue_Member<R, &R::KYhon>},
        {"柱脚筋径", F::Dia, &ListValue_Member<R, &R::KYkei>},
        {"柱頭筋本数", F::Count, &ListValue_Member<R, &R::CThon>},
        {"柱頭筋径", F::Dia, &ListValue_Member<R, &R::CTkei>},
        {"副筋本数", F::Count, &ListValue_Member<R, &R::HKhon>},
        {"副筋径", F::Dia, &ListValue_Member<R, &R::HKkei>},
        {"帯筋径", F::HoopDias, &ListValue_Member<R, &R::HoopDia>},
        {"帯筋間隔", F::Bars, &ListValue_Member<R, &R::HoopPitch>},
        {"ダイヤフープ径", F::Dia, &ListValue_Member<R, &R::DHPkei>},
        {"ダイヤフープ間隔", F::Value, &ListValue_Member<R, &R::DHPkan>},
        {"縦中子本数", F::Count, &ListValue_Member<R, &R::VhoopHon>},
        {"横中子本数", F::Count, &ListValue_Member<R, &R::HhoopHon>},
    };
    return tableOf(t);
}

std::span<const ListValueField<ClmListCornerRec>> ClmListCorner_ValueFields()
{
    using R = ClmListCornerRec;
    static const ListValueField<R> t[] = {
        {"壁柱主筋本数", F::Counts, &ListValue_Member<R, &R::WcSKhon>},
        {"壁柱主筋径", F::Dias, &ListValue_Member<R, &R::WcSKkei>, &mixedCountDiasForm<R, &R::WcSKhon>},
    };
    return tableOf(t);
}

std::span<const ListValueField<ClmListHoopRec>> ClmListHoop_ValueFields()
{
    using R = ClmListHoopRec;
    static const ListValueField<R> t[] = {
        {"壁柱帯筋径", F::Dias, &ListValue_Member<R, &R::WcHPkei>},
        {"壁柱帯筋間隔", F::Value, &ListValue_Member<R, &R::WcHPkan>},
        {"壁柱副筋本数", F::Count, &ListValue_Member<R, &R::WcHKhon>},
        {"壁柱副筋径", F::Dias, &ListValue_Member<R, &R::WcHKkei>},
    };
    return tableOf(t);
}

namespace {

// A footing's base-bar diameters, read for the form of another field: the run is not told of a
// diameter that gives no bar, as this reading counts nothing (a footing left out for its base
// height reads none of its bars).
BarDias baseDiasOf(const DksListRec& m, DksItem dia)
{
    const StoredZeroRecorderScope untold(nullptr);
    return BarDias_Read(m.v(dia), BarDiaField::Pair);
}

// A footing's base-bar count as its calculation counts it: split at its "+" where the bars'
// diameters are a mixed pair, else read whole ("4+99999" of one diameter is 4 bars).
template <DksItem Dia> ListValueForm baseCountsForm(const DksListRec& m)
{
    return baseDiasOf(m, Dia).count == 2 ? ListValueForm::Counts : ListValueForm::Count;
}

// A footing's rise (ﾍﾞｰｽ立上): read for the base bars' rows alone, so not read where neither base
// bar field gives a bar (baseBars in the footing calculation).
ListValueForm riseForm(const DksListRec& m)
{
    for (const DksItem dia : {DKSVkei, DKSHkei})
        if (!baseDiasOf(m, dia).none())
            return ListValueForm::Bars;
    return ListValueForm::NotRead;
}

// A haunch field: a diameter or a spacing (`spaced`) where the mark's haunch bars are spaced, else
// bars by counts.
template <ListValueForm Spaced> ListValueForm haunchForm(const DksListRec& m)
{
    return DksHaunch_Spaced(m) ? Spaced : ListValueForm::HaunchBars;
}

} // namespace

std::span<const ListValueField<DksListRec>> DksList_ValueFields()
{
    using R = DksListRec;
    // the skirt bars hold counts and diameters ("9-10+9-13", "13+2-10"): each number read; the
    // rise's value after "+" is read as its first is
    static const ListValueField<R> t[] = {
        {"柱脚長", F::Value, &ListValue_Item<R, DKSkb>},       {"法面高", F::Value, &ListValue_Item<R, DKSnr>},
        {"ベース高", F::Value, &ListValue_Item<R, DKSbs>},     {"捨ｺﾝ高", F::Value, &ListValue_Item<R, DKSsc>},
        {"砂利高", F::Value, &ListValue_Item<R, DKSgr>},
        {"縦筋本数", F::Counts, &ListValue_Item<R, DKSVhon>, &baseCountsForm<DKSVkei>},
        {"縦筋径", F::Dias, &ListValue_Item<R, DKSVkei>},      {"横筋本数", F::Counts, &ListValue_Item<R, DKSHhon>, &baseCountsForm<DKSHkei>},
        {"横筋径", F::Dias, &ListValue_Item<R, DKSHkei>},      {"斜筋本数", F::Count, &ListValue_Item<R, DKSBhon>},
        {"斜筋径", F::Dia, &ListValue_Item<R, DKSBkei>},
        {"ﾊｶﾏ筋縦", F::HaunchBars, &ListValue_Item<R, DKSHakKei>, &haunchForm<F::Dia>},
        {"ﾊｶﾏ筋横", F::HaunchBars, &ListValue_Item<R, DKSHakKan>, &haunchForm<F::Value>},   {"端筋径", F::EndBars, &ListValue_Item<R, DKSTanKei>},
        {"ﾍﾞｰｽ立上", F::Bars, &ListValue_Item<R, DKSTatiag>, &riseForm},
    };
    return tableOf(t);
}

std::span<const ListValueField<CftListRec>> CftList_ValueFields()
{
    using R = CftListRec;
    static const ListValueField<R> t[] = {
        {"立上壁厚さ", F::Value, &ListValue_Item<R, CFTHb>},
        {"立上壁高さ", F::Value, &ListValue_Item<R, CFTkb>},
        {"法面高", F::Value, &ListValue_Item<R, CFTnr>},
        {"ベース高", F::Value, &ListValue_Item<R, CFTbs>},
        {"捨ｺﾝ高", F::Value, &ListValue_Item<R, CFTsc>},
        {"砂利高", F::Value, &ListValue_Item<R, CFTgr>},
        {"基礎両端筋径", F::Dia, &ListValue_Item<R, CFTEdgKei>},
        {"基礎短辺主筋径", F::Dias, &ListValue_Item<R, CFTtankei>},
        {"基礎短辺主筋間隔", F::Value, &ListValue_Item<R, CFTtanKan>},
        {"基礎長辺残本数", F::Count, &ListValue_Item<R, CFTtyoHon>},
        {"基礎長辺残筋径", F::Dia, &ListValue_Item<R, CFTtyoKei>},
        {"布基礎壁上端筋本数", F::Count, &ListValue_Item<R, CFTtopHon>},
        {"布基礎壁上端筋径", F::Dia, &ListValue_Item<R, CFTtopKei>},
        {"布基礎壁下端筋本数", F::Count, &ListValue_Item<R, CFTbotHon>},
        {"布基礎壁下端筋径", F::Dia, &ListValue_Item<R, CFTbotKei>},
        {"布基礎壁縦筋径", F::Dia, &ListValue_Item<R, CFTVkei>},
        {"布基礎壁縦筋間隔", F::Value, &ListValue_Item<R, CFTVkan>},
        {"布基礎壁横筋本数", F::Count, &ListValue_Item<R, CFTHhon>},
        {"布基礎壁横筋径", F::Dia, &ListValue_Item<R, CFTHkei>},
        {"ﾊｶﾏ筋径", F::Dia, &ListValue_Item<R, CFTHakKei>},
        {"ﾊｶﾏ間隔", F::Value, &ListValue_Item<R, CFTHakKan>},
        {"ﾊｶﾏ端筋本数", F::Count, &ListValue_Item<R, CFTHakEdgHon>},
        {"ﾊｶﾏ端筋径", F::Dia, &ListValue_Item<R, CFTHakEdgKei>},
        {"ﾊｶﾏ残り筋本数", F::Count, &ListValue_Item<R, CFTHaktyoHon>},
        {"ﾊｶﾏ残り筋径", F::Dia, &ListValue_Item<R, CFTHaktyoKei>},
    };
    return tableOf(t);
}

std::span<const ListValueField<KdnListRec>> KdnList_ValueFields()
{
    using R = KdnListRec;
    // the base layer code ("Sc50f30p1s40") is read by its parts; the others are one value each
    static const ListValueField<R> t[] = {
        {"斜版厚さ", F::Value, &ListValue_Member<R, &R::KdnSyaAT>},
        {"砂利厚さ", F::Value, &ListValue_Member<R, &R::KdnGRisi>},
        {"下地", F::SubBase, &ListValue_Member<R, &R::KdnBaseCode>},
        {"段筋本数", F::Count, &ListValue_Member<R, &R::KdnDanHon>},
        {"段筋径", F::Dia, &ListValue_Member<R, &R::KdnDanKei>},
        {"稲妻筋径", F::Dias, &ListValue_Member<R, &R::KdnInaZumaKei>},
        {"稲妻筋間隔", F::Value, &ListValue_Member<R, &R::KdnInaZumaKan>},
        {"段下筋径", F::Dia, &ListValue_Member<R, &R::KdnDanDneKei>},
        {"斜長上筋径", F::Dias, &ListValue_Member<R, &R::KdnSyaTyoUpKei>},
        {"斜長上筋間隔", F::Value, &ListValue_Member<R, &R::KdnSyaTyoUpKan>},
        {"斜長下筋径", F::Dias, &ListValue_Member<R, &R::KdnSyaTyoDnKei>},
        {"斜長下筋間隔", F::Value, &ListValue_Member<R, &R::KdnSyaTyoDnKan>},
    };
    return tableOf(t);
}

std::vector<ListDamagedValue> KdnList_DamagedValues(const std::vector<KdnListRec>& marks)
{
    return List_DamagedValues<KdnListRec>(marks, KdnList_ValueFields(), [](const KdnListRec& m) { return m.KdnName; });
}

ListValueForm DoorItem_Form(const DoorItem& item)
{
    switch (item.kind) {
    case DoorItemKind::Count: return F::Count;
    case DoorItemKind::Diameter: return F::Dia;
    case DoorItemKind::Size: return F::Value;
    }
    return F::Value;
}

std::vector<ListDamagedValue> DoorList_DamagedValues(const std::vector<DoorMark>& marks)
{
    std::vector<ListDamagedValue> out;
    for (const DoorMark& m : marks) {
        const QString name = m.Symbol + m.Number;
        for (const DoorItem& it : kDoorItems)
            // the openings list's items are a table of their own (kDoorItems), one value each
            ListValue_Name(out, name, it.name, m.*it.field, DoorItem_Form(it));
    }
    return out;
}

std::vector<ListDamagedValue> DoorList_ZeroedValues(const std::vector<DoorMark>& marks, std::span<const DoorText> taken)
{
    std::vector<ListDamagedValue> out;
    ListZeroedMemo memo;
    for (const DoorMark& m : marks) {
        const QString name = m.Symbol + m.Number;
        for (const DoorItem& it : kDoorItems)
            if ((taken.empty() || std::find(taken.begin(), taken.end(), it.field) != taken.end()) &&
                memo.zeroed(m.*it.field, DoorItem_Form(it)))
                out.push_back({name, QString::fromUtf8(it.name), m.*it.field});
    }
    return out;
}

QString ListDamagedValues_Note(const QString& list, const std::vector<ListDamagedValue>& values)
{
    QStringList damaged, counted;
    for (const ListDamagedValue& v : values) {
        const QString line = QLatin1Char('<') + v.mark + QStringLiteral("> ") + v.field + QLatin1Char(' ') + v.value;
        if (v.counted.isEmpty())
            damaged << line;
        else
            counted << line + QStringLiteral(" (") + v.counted + QLatin1Char(')');
    }
    // a line for each sentence and each value: the box is as wide as its longest line, none broken
    if (!damaged.isEmpty())
        damaged.prepend(list + QStringLiteral("に入力できない値があります。\r計算ではこの値を 0 とします。"));
    if (!counted.isEmpty())
        counted.prepend(list + QStringLiteral("に書かれたとおりには数えない値があります。\r計算では ( ) 内の数とします。"));
    return (damaged + counted).join(QLatin1Char('\r'));
}

QString ListNotes_Join(std::initializer_list<QString> notes)
{
    QStringList shown;
    for (const QString& n : notes)
        if (!n.isEmpty())
            shown << n;
    return shown.join(QStringLiteral("\r\r"));
}

} // namespace qrt95
