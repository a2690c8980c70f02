/*
 * Checks what is typed into the bar fields of a beam mark, turns it into the text to store, and
 * names stored values that the beam calculation would refuse. The parse functions answer with a
 * BemEntry: text to store with a proposal, a refusal with its message, or an ignored entry.
 * BemStrpType_Fields and Positions_FillEmpty decide by section type which positions a value goes
 * to. The refusal functions work on whole records instead, and BemList_RefusedNote gathers their
 * findings into one message.
 */
#include "shared/model/beamlist/bem_entry.h"

#include "platform/core/vb_runtime.h"
#include "shared/model/beamlist/bem_sections.h"
#include "shared/model/formula/number_reading.h"
#include "shared/model/formula/number_text.h"
#include "shared/model/jobfiles/list_damaged_values.h"

#include <QStringList>
#include <array>

#include <cmath>

namespace qrt95 {

namespace {

using R = BeamMarkRecord;

// Reads the number at the start of the text, so "3+2" gives 3; the parsers rely on this to get the
// first part of a mixed entry.
double value(const QString& t) { return LeadNum(t); }

// The value without sign as plain decimal text, at most ten characters: 03 gives 3.
QString normalForm(const QString& t)
{
    // The sign is dropped here, so a negative count has to be caught before this call. A value
    // that is not finite becomes "0", which the range tests then refuse.
    const double v = value(t);
    return vb::Left(std::isfinite(v) ? PlainText(std::fabs(v)) : QStringLiteral("0"), 10);
}

// The text after the first "+", at most ten characters.
QString afterPlus(const QString& t, qsizetype plus) { return t.mid(plus + 1, 10); }

// A two-character diameter of the list (pairs of digits).
bool listed(const QString& d, const QString& list)
{
    if (d.size() != 2)
        return false;
    // Steps by two so that a match cannot straddle two diameters: in "1013" the text "01" is not
    // found.
    for (qsizetype i = 0; i + 1 < list.size(); i += 2)
        if (list.mid(i, 2) == d)
            return true;
    return false;
}

// The proposal may differ from the stored text: a mixed diameter stores "22D19" and proposes
// "22+19".
BemEntry stored(const QString& text, const QString& proposal)
{
    return {BemEntry::Outcome::Stored, text, proposal, QString()};
}
BemEntry refused(const QString& message) { return {BemEntry::Outcome::Refused, QString(), QString(), message}; }
BemEntry ignored() { return {}; }

const QString kHonTakes = QStringLiteral("主筋本数は1以上127以下で入力して下さい(混合配筋の場合 各1以上49以下 例→３＋２)");
const QString kHonNegative =
    QStringLiteral("主筋本数に負の数は入力できません｡1以上127以下で入力して下さい(混合配筋の場合 例→３＋２)");
const QString kKeiTakes =
    QStringLiteral("主筋径は10･13･16･19･22･25･29･32･35･38･41のいずれかを入力して下さい(混合配筋の場合 例→22+19)");
const QString kKeiNeedsPair = QStringLiteral("本数が混合配筋です｡主筋径を２つ入力して下さい(例→22+19)");
const QString kKeiNeedsSingle =
    QStringLiteral("本数が混合配筋ではありません｡主筋径を１つ入力して下さい(10･13･16･19･22･25･29･32･35･38･41)");
const QString kStrpKeiTakes = QStringLiteral(
    "ｽﾀﾗｯﾌﾟ径は10･13･16･19･22･25･29･32･35のいずれか､または10+13･13+16･16+19･19+22･22+25を入力して下さい");
const QString kStrpKanTakes = QStringLiteral("ｽﾀﾗｯﾌﾟ間隔は25以上300以内で入力して下さい");

// A count of two bar sizes, joined as every reader of a mixed count joins them ("3+2", "3＋2").
bool holdsMixedPlus(const QString& count) { return MixedCount_Join(count) >= 1; }

} // namespace

BemEntry BemMainHon_Parse(const QString& entry)
{
    // A plus in first place counts as no mixed entry and goes through the single-count test.
    const qsizetype plus = MixedCount_Join(entry);
    if (plus < 1) {
        if (value(entry) < 0)
            return refused(kHonNegative);
        const QString n = normalForm(entry);
        const double v = value(n);
        return v > 0 && v < 128 ? stored(n, n) : refused(kHonTakes);
    }
    const QString second = afterPlus(entry, plus);
    if (value(entry) < 0 || value(second) < 0)
        return refused(kHonNegative);
    const QString a = normalForm(entry), b = normalForm(second);
    const double va = value(a), vb = value(b);
    // Single counts run from 1 to 127, but in a mixed count either part has to stay below 50.
    if (!(va > 0 && va < 50 && vb > 0 && vb < 50))
        return refused(kHonTakes);
    // Rebuilt with a plain plus, so "03＋2" is stored as "3+2".
    const QString t = a + QLatin1Char('+') + b;
    return stored(t, t);
}

BemEntry BemMainKei_Parse(const QString& entry, const QString& count)
{
    // Empty text and zero are ignored without a message.
    if (!(value(entry) > 0))
        return ignored();
    const qsizetype plus = entry.indexOf(QLatin1Char('+'));
    // Two characters must stand before the plus. "2+19" is therefore taken as a single diameter
    // and refused for its length.
    const bool mixed = plus >= 2;
    BemEntry r;
    if (!mixed) {
        const QString n = normalForm(entry);
        // The length is tested on the entry itself, so "022" is refused although its normal form
        // 22 is two characters long.
        if (entry.size() != 2 || !listed(n, kBemMainBarDiameters))
            return refused(kKeiTakes);
        r = stored(n, n);
    } else {
        const QString a = normalForm(entry), b = normalForm(afterPlus(entry, plus));
        if (!listed(a, kBemMainBarDiameters) || !listed(b, kBemMainBarDiameters))
            return refused(kKeiTakes);
        r = stored(a + QLatin1Char('D') + b, a + QLatin1Char('+') + b);
    }
    // Count and diameter must agree on being mixed: "22" is refused beside the count "3+2", and
    // "22+19" beside "5". With no count yet there is nothing to compare.
    if (!count.isEmpty()) {
        if (!mixed && holdsMixedPlus(count))
            return refused(kKeiNeedsPair);
        if (mixed && MixedCount_Join(count) < 0)
            return refused(kKeiNeedsSingle);
    }
    return r;
}

BemEntry BemStrpKei_Parse(const QString& entry)
{
    if (!(value(entry) > 9))
        return ignored();
    static const QStringList pairs{QStringLiteral("10+13"), QStringLiteral("13+16"), QStringLiteral("16+19"),
                                   QStringLiteral("19+22"), QStringLiteral("22+25")};
    // A pair has to match one of the five texts exactly, smaller diameter first, so "13+10" is
    // refused.
    const bool ok = entry.contains(QLatin1Char('+')) ? pairs.contains(entry) : listed(entry, kBemStirrupDiameters);
    return ok ? stored(entry, entry) : refused(kStrpKeiTakes);
}

BemEntry BemStrpKan_Parse(const QString& entry)
{
    const double v = value(entry);
    if (!(v > 0))
        return ignored();
    // Both limits are allowed, and an accepted spacing is stored as typed, not in normal form.
    if (v < 25 || v > 300)
        return refused(kStrpKanTakes);
    return stored(entry, entry);
}

// Leaves kind untouched when it returns false, so the caller keeps its earlier choice.
bool BemStrpKind_FromItem(const QString& itemName, BemStrpKind& kind)
{
    const struct {
        const char16_t* item;
        BemStrpKind kind;
    } items[] = {{u"普通ｽﾀﾗｯﾌﾟ", BemStrpKind::Ordinary},
                 {u"Urboｽﾀﾗｯﾌﾟ", BemStrpKind::Urbo},
                 {u"Sprl普中", BemStrpKind::SpiralOrdinaryTie},
                 {u"SprlUr中", BemStrpKind::SpiralUrboTie}};
    for (const auto& i : items)
        if (itemName == QString::fromUtf16(i.item)) {
            kind = i.kind;
            return true;
        }
    return false;
}

BemEntry BemStrpType_Parse(const QString& entry, const QString& proposedLegs, BemStrpKind kind)
{
    QString legs = entry;
    // An empty entry accepts the proposed legs, unless they read as 0; then it is refused below.
    if (legs.isEmpty() && value(proposedLegs) != 0)
        legs = proposedLegs;
    struct Kind {
        const char16_t* word;
        int least;
        const char16_t* takes;
    };
    static const Kind kinds[] = {
        {u"", 1, u"普通ｽﾀﾗｯﾌﾟ縦筋全部の本数を入力して下さい(1以上10以内)"},
        {u"Urbｽﾀﾗｯﾌﾟ", 1, u"Urboｽﾀﾗｯﾌﾟ縦筋全部の本数を入力して下さい(1以上10以内)"},
        {u"Spir普中子", 3, u"スパイラルと中子(普通筋)を含む縦筋全部の本数を入力(3以上10以内)"},
        {u"SpirUrb中子", 3, u"スパイラルと中子(高強筋)を含む縦筋全部の本数を入力(3以上10以内)"},
    };
    // Indexed by the enum value, so the rows of kinds must keep the order of BemStrpKind.
    const Kind& k = kinds[int(kind)];
    const double v = value(legs);
    // Two legs pass for an ordinary stirrup but not for a spiral, which needs at least 3. Four
    // legs of the second kind are stored as "4Urbｽﾀﾗｯﾌﾟ".
    if (!(v > 0 && v < 11 && v >= k.least))
        return refused(QString::fromUtf16(k.takes));
    const QString t = legs + QString::fromUtf16(k.word);
    return stored(t, QString());
}

// The fields that an entry at this position writes. An empty result means the position takes no
// entry for the section type, as the right end of "両端中央".
std::vector<BemText> BemStrpType_Fields(const QString& danmenType, BemPos pos)
{
    if (danmenType == kBemZendan)
        return pos == BemPos::M ? std::vector<BemText>{&R::MstrpType, &R::LstrpType, &R::RstrpType}
                                : std::vector<BemText>{};
    const BemText at = kBemStrpType.at(pos);
    if (danmenType == kBemRyotanChuo)
        return pos == BemPos::R ? std::vector<BemText>{} : std::vector<BemText>{at};
    if (danmenType == kBemShitanChuoShutan)
        return {at};
    if (danmenType == kBemMotoSaki)
        return pos == BemPos::M ? std::vector<BemText>{} : std::vector<BemText>{at};
    return {};
}

// Writes value only where a field is still empty and tells whether anything changed. For "全断" main
// bars go to the middle alone, while stirrups go to three positions. An unknown section type has
// no positions, so nothing is filled.
bool Positions_FillEmpty(BeamMarkRecord& m, BemBarFamily family, const QString& value)
{
    const bool main = family == BemBarFamily::MainCount || family == BemBarFamily::MainDiameter;
    std::vector<BemPos> positions;
    const QString& t = m.DanmenType;
    if (t == kBemZendan)
        positions = main ? std::vector<BemPos>{BemPos::M} : std::vector<BemPos>{BemPos::L, BemPos::M, BemPos::R};
    else if (t == kBemRyotanChuo || t == kBemShitanChuoShutan)
        positions = {BemPos::L, BemPos::M, BemPos::R};
    else if (t == kBemMotoSaki)
        positions = {BemPos::L, BemPos::R};
    std::vector<BemPosField> fields;
    switch (family) {
    case BemBarFamily::MainCount:
        fields = {kBemTopCount, kBemBottomCount};
        break;
    case BemBarFamily::MainDiameter:
        fields = {kBemTopDia, kBemBottomDia};
        break;
    case BemBarFamily::StirrupDiameter:
        fields = {kBemStrpDia};
        break;
    case BemBarFamily::StirrupSpacing:
        fields = {kBemStrpSpacing};
        break;
    }
    bool filled = false;
    for (const BemPosField& f : fields)
        for (BemPos p : positions)
            if ((m.*f.at(p)).isEmpty()) {
                m.*f.at(p) = value;
                filled = true;
            }
    return filled;
}

// Returns the first refused value with its label, or an empty text. The order is main counts, main
// diameters, then stirrup diameter and spacing position by position, so later faults of the mark
// stay unnamed.
QString BemMark_RefusedField(const BeamMarkRecord& m, BemRefusals& refuses)
{
    for (const BemPosField& f : {kBemTopCount, kBemBottomCount})
        for (BemPos p : {BemPos::L, BemPos::M, BemPos::R}) {
            const QString& v = m.*f.at(p);
            // a count in a form no entry writes is no count: 0 bars, as the list window says
            if (!v.isEmpty() && v != QStringLiteral("0") && !ListValue_Damaged(v, ListValueForm::Counts) &&
                refuses.count(v))
                return QStringLiteral("主筋本数 ") + v;
        }
    const std::array<std::pair<BemPosField, BemPosField>, 2> dias{
        {{kBemTopDia, kBemTopCount}, {kBemBottomDia, kBemBottomCount}}};
    for (const auto& [dia, count] : dias)
        for (BemPos p : {BemPos::L, BemPos::M, BemPos::R}) {
            // a diameter the reading counts as no bar is named as counted as 0, not refused
            if (!(BarDia_Value(m.*dia.at(p), DMark::Joins) > 0))
                continue;
            QString v = m.*dia.at(p);
            // Turns the stored "22D19" back into the entry form "22+19" for the question, while
            // the note quotes the stored text.
            v.replace(QLatin1Char('D'), QLatin1Char('+'));
            if (refuses.dia(v, m.*count.at(p)))
                return QStringLiteral("主筋径 ") + m.*dia.at(p);
        }
    for (BemPos p : {BemPos::L, BemPos::M, BemPos::R}) {
        // as the calculation reads the diameter: one the reading counts as no bar is named as
        // counted as 0, not refused
        const QString& stored = m.*kBemStrpDia.at(p);
        const QString d = ListField_DiaText(BemList_ValueFields(), m, stored);
        // The limits match the parsers, where a stirrup diameter up to 9 or a spacing of 0 is
        // ignored rather than refused.
        if (!d.isEmpty() && CalcField_Entered(d).orOverflow() > 9 && refuses.stirrupDia(d))
            return QStringLiteral("ｽﾀﾗｯﾌﾟ径 ") + stored;
        const QString& s = m.*kBemStrpSpacing.at(p);
        if (!s.isEmpty() && CalcField_Entered(s).orOverflow() > 0 && refuses.spacing(s))
            return QStringLiteral("ｽﾀﾗｯﾌﾟ間隔 ") + s;
    }
    return {};
}

QString BemMark_RefusedField(const BeamMarkRecord& m)
{
    BemRefusals refuses;
    return BemMark_RefusedField(m, refuses);
}

QString BemList_RefusedNote(const std::vector<BeamMarkRecord>& marks)
{
    // One object serves the whole list; the overload for a single mark makes its own.
    BemRefusals refuses;
    QStringList lines;
    for (const BeamMarkRecord& m : marks)
        // a foundation beam's mark is the foundation calculation's, which refuses none of them
        if (const QString field = BeamName_IsFoundation(m.MarkName) ? QString() : BemMark_RefusedField(m, refuses);
            !field.isEmpty())
            lines << QLatin1Char('<') + m.MarkName + QStringLiteral("> ") + field;
    if (lines.isEmpty())
        return {};
    // The heading goes in after the empty test, so a list with nothing refused gives an empty text
    // and not a bare heading.
    lines.prepend(QStringLiteral("梁リストに梁計算が読めない値があります。梁計算はこの符号の梁で止まります。"));
    return lines.join(QLatin1Char('\r'));
}

} // namespace qrt95
