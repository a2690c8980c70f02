/*
 * Turns a cell's text into a BemEntry in two steps: BemEntry_Recall, or the haunch's own rule,
 * picks the entry or what stands in for an empty one, then the picked text is stored or refused.
 * The range tests read a number from the text, but the text itself is what gets stored, so it
 * keeps the form it was typed in; only the ground-beam top level and the anchorage may rewrite it.
 * A proposal has no privilege: it goes through the same test as typed text and can be refused. No
 * state is held between calls.
 */
#include "shared/model/beamlist/bem_entry_items.h"

#include "platform/core/vb_runtime.h"
#include "shared/model/formula/number_reading.h"
#include "shared/model/formula/number_text.h"
#include "shared/model/formula/rebar_dia.h"

#include <cmath>

namespace qrt95 {

namespace {

// The count test depends on this reading stopping at a "+": "3+2" has to read as 3.
double value(const QString& t) { return LeadNum(t); }

// The text serves as both the stored value and the next proposal, since these cells have no
// separate stored form such as "22D19" for "22+19".
BemEntry stored(const QString& text) { return {BemEntry::Outcome::Stored, text, text, QString()}; }
// The message has to end in a null character, because fromUtf16 is given no length here.
BemEntry refused(const char16_t* message)
{
    return {BemEntry::Outcome::Refused, QString(), QString(), QString::fromUtf16(message)};
}

// Accepted when the test holds for the entry (the proposal for an empty one).
template <typename Test> BemEntry takeIf(const QString& text, Test ok, const char16_t* message)
{
    return ok(text) ? stored(text) : refused(message);
}

// A count of 1 to 127, or two of 1 to 49 joined by "+" ("＋": MixedCount_Join), each without its sign.
bool countFits(const QString& t)
{
    // For "3+2" the join is at 1, so a reads 3 and b reads the "2" after it. A result below 1
    // means no count stands before a join, and the text is judged as a single count.
    const qsizetype plus = MixedCount_Join(t);
    if (plus < 1) {
        const double n = value(t);
        return n > 0 && n < 128;
    }
    const double a = value(t), b = value(t.mid(plus + 1, 10));
    return a > 0 && a < 50 && b > 0 && b < 50;
}

constexpr const char16_t* kDiaTakes = u"径は10･13･16･19･22･25･29･32･35のいずれかを入力して下さい";

} // namespace

BemEntry BemHaunch_Parse(const QString& entry, const QString& proposal)
{
    QString t = entry;
    // With nothing typed, a proposal of 150 is stored and an empty one gives "0". A proposal of 80
    // is over 0, so it is taken, and then refused by the test below just as a typed 80 would be.
    if (t.isEmpty())
        t = value(proposal) > 0 ? proposal : QStringLiteral("0");
    return takeIf(t, [](const QString& s) { return s == QLatin1String("0") || value(s) > 100; },
                  u"ハンチ長さは100を超える値で入力して下さい(無ければ０)");
}

BemEntry BemWidth_Parse(const QString& entry, const QString& proposal, const QString& planWidth)
{
    const QString t = BemEntry_Recall(entry, proposal);
    // Equal widths pass: with a plan width of 600, 600 is stored and 599 refused. The refusal is
    // built here and not by refused() because its message carries the plan width.
    if (value(planWidth) <= value(t))
        return stored(t);
    return {BemEntry::Outcome::Refused, QString(), QString(),
            QStringLiteral("梁巾は") + planWidth + QStringLiteral("以上で入力して下さい")};
}

BemEntry BemHeight_Parse(const QString& entry, const QString& proposal)
{
    return takeIf(BemEntry_Recall(entry, proposal), [](const QString& s) { return value(s) > 100; },
                  u"梁高は100を超える値で入力して下さい");
}

BemEntry BemGLCL_Parse(const QString& entry, const QString& proposal)
{
    const QString t = BemEntry_Recall(entry, proposal);
    // Empty is caught before the number is read; otherwise it would read as 0 and be stored as
    // "+0".
    if (t.isEmpty())
        return refused(u"この階ＧＬと地中梁天端との高低差を入力して下さい");
    const double v = value(t);
    // The sign is taken off before formatting and put back below, so -300 becomes "300" and then
    // "-300". A negative text is cut again after its sign is added, which keeps it within ten
    // characters.
    const QString digits = vb::Left(PlainText(std::fabs(v)), 10);
    return stored(v < 0 ? vb::Left(QStringLiteral("-") + digits, 10) : QStringLiteral("+") + digits);
}

BemEntry BemJointCount_Parse(const QString& entry, const QString& proposal)
{
    // "0" is matched as text because countFits takes no count of 0; another way of writing zero,
    // such as "00", is refused.
    return takeIf(BemEntry_Recall(entry, proposal),
                  [](const QString& s) { return s == QLatin1String("0") || countFits(s); },
                  u"受筋本数は1以上127以下で入力して下さい(混合→２+３、無ければ０)");
}

BemEntry BemJointKei_Parse(const QString& entry, const QString& proposal, const QString& count)
{
    const QString t = BemEntry_Recall(entry, proposal);
    // The count decides which form is due: with "3+2", "13+16" is stored and a lone "13" refused.
    // The count itself is not checked here.
    if (MixedCount_Join(count) >= 0)
        return takeIf(t, [](const QString& s) { return s.contains(QLatin1Char('+')) && IsRebarDiaPair(s) == 1; },
                      u"受筋本数が混合です｡径を２つ入力して下さい(例→13+16)");
    return takeIf(t, [](const QString& s) { return IsRebarDia(s) == 1; }, kDiaTakes);
}

BemEntry BemJointStrpKei_Parse(const QString& entry, const QString& proposal)
{
    return takeIf(BemEntry_Recall(entry, proposal),
                  [](const QString& s) { return s.contains(QLatin1Char('+')) ? IsRebarDiaPair(s) == 1 : IsRebarDia(s) == 1; },
                  u"補強ｽﾀﾗｯﾌﾟ径は10･13･16･19･22･25･29･32･35、または混合(例→10+13)を入力して下さい");
}

BemEntry BemJointStrpKan_Parse(const QString& entry, const QString& proposal)
{
    return takeIf(BemEntry_Recall(entry, proposal),
                  [](const QString& s) { return value(s) > 25 && value(s) < 1001; },
                  u"補強ｽﾀﾗｯﾌﾟ間隔は26以上1000以下で入力して下さい");
}

BemEntry BemJointAnkL_Parse(const QString& entry, const QString& proposal)
{
    const QString t = BemEntry_Recall(entry, proposal);
    const double v = value(t);
    // The bounds are exclusive: 35 stays as typed, while 10, 50 and an empty text all become "L2".
    return stored((v > 10 && v < 50) || t == QLatin1String("L2") ? t : QStringLiteral("L2"));
}

BemEntry BemWebCount_Parse(const QString& entry, const QString& proposal)
{
    // The empty test is needed because an empty text reads as 0 and would pass as a count.
    return takeIf(BemEntry_Recall(entry, proposal), [](const QString& s) { return !s.isEmpty() && value(s) >= 0; },
                  u"腹筋本数を0以上で入力(偶数値)して下さい(無ければ０)");
}

BemEntry BemWebKei_Parse(const QString& entry, const QString& proposal)
{
    return takeIf(BemEntry_Recall(entry, proposal), [](const QString& s) { return IsRebarDia(s) == 1; },
                  u"腹筋径は10･13･16･19･22･25･29･32･35のいずれかを入力して下さい");
}

BemEntry BemTieKei_Parse(const QString& entry, const QString& proposal)
{
    return takeIf(BemEntry_Recall(entry, proposal),
                  [](const QString& s) { return s == QLatin1String("0") || IsRebarDia(s) == 1; },
                  u"巾止め筋径は10･13･16･19･22･25･29･32･35のいずれか(無ければ０)を入力して下さい");
}

BemEntry BemTieKan_Parse(const QString& entry, const QString& proposal)
{
    return takeIf(BemEntry_Recall(entry, proposal), [](const QString& s) { return value(s) > 0 && value(s) < 2001; },
                  u"巾止め間隔は1以上2000以下で入力して下さい");
}

BemEntry BemStCon_Parse(const QString& entry, const QString& proposal)
{
    // An empty text reads as 0 and passes, so it comes back as Stored with an empty value, not as
    // Ignored.
    return takeIf(BemEntry_Recall(entry, proposal), [](const QString& s) { return value(s) >= 0 && value(s) < 5000; },
                  u"捨ｺﾝ厚は0以上5000未満で入力して下さい");
}

BemEntry BemGuri_Parse(const QString& entry, const QString& proposal)
{
    return takeIf(BemEntry_Recall(entry, proposal), [](const QString& s) { return value(s) >= 0 && value(s) < 2000; },
                  u"砂利厚は0以上2000未満で入力して下さい");
}

} // namespace qrt95
