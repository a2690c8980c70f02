/*
 * Holds the rules that tie a mark's fields to its name and section type. The type is kept as text
 * in DanmenType and decides which of the positions L, M and R count; the name decides whether the
 * mark is a cantilever or a foundation beam. BemBarKei_Check and BemUnusedFields_Clear both change
 * the record, in opposite directions: the first copies values into positions the type does not
 * use, the second empties them, so the order of the two calls decides what those positions hold.
 * The checks return true, or a fix other than None, when the input is at fault.
 */
#include "shared/model/beamlist/bem_sections.h"

#include "shared/model/elements/element_names.h"
#include "shared/model/formula/number_reading.h"
#include "shared/model/formula/number_text.h"

namespace qrt95 {

namespace {

using R = BeamMarkRecord;

// The empty test has to come first, as name[0] needs at least one character.
bool startsWithEither(const QString& name, QChar upper, QChar lower)
{
    return !name.isEmpty() && (name[0] == upper || name[0] == lower);
}

void clear(BeamMarkRecord& m, std::initializer_list<BemText> fields)
{
    for (BemText f : fields)
        m.*f = QString();
}

// The given positions of the seven bar groups emptied.
void clearGroups(BeamMarkRecord& m, std::initializer_list<BemPos> positions)
{
    for (const BemPosField& g : kBemBarGroups)
        for (BemPos p : positions)
            m.*g.at(p) = QString();
}

} // namespace

bool BemName_IsVMark(const QString& name) { return startsWithEither(name, QLatin1Char('V'), QLatin1Char('v')); }
bool BemName_IsCantilever(const QString& name) { return startsWithEither(name, QLatin1Char('C'), QLatin1Char('c')); }
bool BemName_IsFoundation(const QString& name) { return Str_F_InFirst3(name) == 1; }

float BemName_LevelStep(const QString& name)
{
    // Only a capital H counts, and the first one is taken: "G1H200" gives 200.
    const qsizetype h = name.indexOf(QLatin1Char('H'));
    if (h < 0)
        return 0;
    return float(Stored_Number(QStringView(name).mid(h + 1, 10)));
}

// The number in each choice is the index BemSectionType_Choose expects, so a cantilever's list
// goes from 1 to 4.
std::vector<BemSectionChoice> BemSectionType_Choices(const QString& markName)
{
    const BemSectionChoice zendan{1, QStringLiteral("全断として入力"), kBemZendan};
    if (BemName_IsCantilever(markName))
        return {zendan, {4, QStringLiteral("元端・先端として入力"), kBemMotoSaki}};
    return {zendan,
            {2, QStringLiteral("中央・両端として入力"), kBemRyotanChuo},
            {3, QStringLiteral("始端・中央・終端として入力"), kBemShitanChuoShutan}};
}

bool BemSectionType_Choose(BeamMarkRecord& m, int index)
{
    // The order must match the indexes handed out by BemSectionType_Choices.
    static const QString types[] = {kBemZendan, kBemRyotanChuo, kBemShitanChuoShutan, kBemMotoSaki};
    if (index < 1 || index > 4)
        return false;
    m.DanmenType = types[index - 1];
    // One section over the whole length leaves no change of section for a haunch, so both lengths
    // go.
    if (index == 1)
        clear(m, {&R::Lhanti, &R::Rhanti});
    return true;
}

bool BemBarKei_Check(BeamMarkRecord& m)
{
    // Positions the type does not use are overwritten from the ones it does, or emptied, before
    // anything is compared. Without this, an old diameter left there would count as a further one.
    if (m.DanmenType == kBemZendan) {
        m.Lwide = m.Rwide = m.Mwide;
        m.UpLhon = m.UpRhon = m.UpMhon;
        m.UpLkei = m.UpRkei = m.UpMkei;
        m.DnLhon = m.DnRhon = m.DnMhon;
        m.DnLkei = m.DnRkei = m.DnMkei;
    } else if (m.DanmenType == kBemRyotanChuo) {
        m.Rwide = m.Lwide;
        m.UpRhon = m.UpLhon;
        m.UpRkei = m.UpLkei;
        m.DnRhon = m.DnLhon;
        m.DnRkei = m.DnLkei;
    } else if (m.DanmenType == kBemMotoSaki) {
        clear(m, {&R::UpMhon, &R::UpMkei, &R::DnMhon, &R::DnMkei});
    }

    // One mixed count among the six top and bottom counts puts the whole mark under the rule for
    // mixed bars.
    bool mixed = false;
    for (const BemPosField& g : {kBemTopCount, kBemBottomCount})
        for (BemPos p : {BemPos::L, BemPos::M, BemPos::R})
            mixed = mixed || MixedCount_Join(m.*g.at(p)) >= 1;

    QStringList found;
    auto add = [&](const QString& d) {
        if (!found.contains(d))
            found << d;
    };
    // each diameter as the beam calculation reads it; a field it takes as no bar adds none
    for (BemText d : kBemMainBarDias) {
        const BarDias b = BarDias_Read(m.*d, BarDiaField::Joined);
        if (b.none())
            continue;
        // Without mixed counts a field adds its text as a whole; with them each diameter is added
        // by itself, so "22D19" gives 22 and 19.
        if (!mixed) {
            add(BarDias_FieldText(m.*d, BarDiaField::Joined));
        } else {
            for (int i = 0; i < b.count; ++i)
                add(b.text(i));
        }
    }
    // A mixed mark needs exactly two diameters in all: 22D19 beside 22 passes, adding a 25 makes
    // three and fails, and 22 alone fails too. An unmixed mark may have one at most. No diameter
    // at all passes in both cases.
    return mixed ? !(found.isEmpty() || found.size() == 2) : found.size() > 1;
}

QString BemBarKei_Title() { return QStringLiteral("梁主筋径データ不正"); }
QString BemBarKei_Message() { return QStringLiteral("梁主筋径のデータ入力が不正です｡確認して\r入力をやり直してください｡"); }

// A haunch needs a change of width or height to run between. A left haunch of 500 with 300 by 700
// at every position gives LeftHeight. Sizes are compared as numbers, so two empty ones count as
// equal. The left side is tested first, so when both sides are at fault only the left is reported.
BemHaunchFix BemHaunch_Check(const BeamMarkRecord& m)
{
    auto same = [](const QString& a, const QString& b) { return ListField_Number(a) == ListField_Number(b); };
    const bool left = ListField_Number(m.Lhanti) > 0, right = ListField_Number(m.Rhanti) > 0;
    if (m.DanmenType == kBemRyotanChuo) {
        if (left && same(m.Lwide, m.Mwide) && same(m.Mwide, m.Rwide) && same(m.Lheigt, m.Mheigt)
            && same(m.Mheigt, m.Rheigt))
            return BemHaunchFix::LeftHeight;
    } else if (m.DanmenType == kBemShitanChuoShutan) {
        if (left && same(m.Lwide, m.Mwide) && same(m.Lheigt, m.Mheigt))
            return BemHaunchFix::LeftHeight;
        if (right && same(m.Mwide, m.Rwide) && same(m.Mheigt, m.Rheigt))
            return BemHaunchFix::RightHeight;
    } else if (m.DanmenType == kBemMotoSaki) {
        if (left && same(m.Lwide, m.Rwide) && same(m.Lheigt, m.Rheigt))
            return BemHaunchFix::LeftHeight;
    }
    return BemHaunchFix::None;
}

bool BemStrpKei_Check(const BeamMarkRecord& m)
{
    // All three positions are tested whatever the section type. A spiral type is known by either
    // spelling, and with one a pair such as "10+13" is at fault.
    for (BemPos p : {BemPos::L, BemPos::M, BemPos::R}) {
        const QString& type = m.*kBemStrpType.at(p);
        const bool spiral = type.contains(QStringLiteral("ｽﾊﾟｲﾗﾙ")) || type.contains(QStringLiteral("Spir"));
        if (spiral && (m.*kBemStrpDia.at(p)).contains(QLatin1Char('+')))
            return true;
    }
    return false;
}

QString BemStrpKei_Title() { return QStringLiteral("梁ｽﾀﾗｯﾌﾟ径データ不正"); }
QString BemStrpKei_Message()
{
    return QStringLiteral("梁ｽﾀﾗｯﾌﾟ径のデータ入力が不正です｡確認して\r入力をやり直してください｡");
}

// For a mark that is no cantilever the haunches, widths and heights of unused positions go along
// with the bars. A cantilever loses only bar fields and keeps its sizes. A type with start, middle
// and end sections uses every position, so nothing is emptied for it here.
void BemUnusedFields_Clear(BeamMarkRecord& m)
{
    if (!BemName_IsCantilever(m.MarkName)) {
        if (m.DanmenType == kBemZendan) {
            clearGroups(m, {BemPos::L, BemPos::R});
            clear(m, {&R::Lhanti, &R::Rhanti, &R::Lwide, &R::Rwide, &R::Lheigt, &R::Rheigt});
        } else if (m.DanmenType == kBemRyotanChuo) {
            clearGroups(m, {BemPos::R});
            clear(m, {&R::Rhanti, &R::Rwide, &R::Rheigt});
        }
    } else if (m.DanmenType == kBemZendan) {
        clearGroups(m, {BemPos::L, BemPos::R});
    } else if (m.DanmenType == kBemMotoSaki) {
        clearGroups(m, {BemPos::M});
    }
    // This applies to every section type: blinding, gravel and the top level are kept for
    // foundation beams alone.
    if (!BemName_IsFoundation(m.MarkName))
        clear(m, {&R::StCon, &R::Guri, &R::GLCL});
}

} // namespace qrt95
