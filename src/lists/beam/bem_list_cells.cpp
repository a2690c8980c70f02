/*
 * Describes the input cells of a beam mark, decides which of them a given mark shows, words their
 * captions, offers default values and picks the cell that Enter goes to next. A cell is known by
 * its ASCII label and reaches its data through a field number, which kFields turns into a pointer
 * to a QString member of BeamMarkRecord. The cell table, the captions and the lookups by label all
 * come from rows(). DanmenType and the kind of mark read from MarkName decide visibility, and
 * BemCell_Next returns a cell only after BemCell_Shown has passed it. Proposals live in the
 * caller's BemProposals and carry over from one call to the next.
 */
#include "lists/beam/bem_list_cells.h"

#include "shared/model/beamlist/bem_sections.h"
#include "shared/model/formula/number_text.h"
#include "shared/model/formula/number_reading.h"

#include <array>

namespace lists {

namespace {

using qrt95::BeamMarkRecord;
using qrt95::BemText;
using R = BeamMarkRecord;

// The index plus one is the field number: MarkName is 1, DanmenType 3, UpLhon 4. Inserting or
// moving an entry renumbers those after it, so a number kept elsewhere would then address another
// text.
const std::array<BemText, kBemFieldCount> kFields{
    &R::MarkName,  &R::PlanWidth,  &R::DanmenType, &R::UpLhon,     &R::UpMhon,    &R::UpRhon,    &R::UpLkei,
    &R::UpMkei,    &R::UpRkei,     &R::DnLhon,     &R::DnMhon,     &R::DnRhon,    &R::DnLkei,    &R::DnMkei,
    &R::DnRkei,    &R::LstrpType,  &R::MstrpType,  &R::RstrpType,  &R::LstrpKei,  &R::MstrpKei,  &R::RstrpKei,
    &R::LstrpKan,  &R::MstrpKan,   &R::RstrpKan,   &R::BodyHon,    &R::BodyKei,   &R::HBtomeKei, &R::HBtomeKan,
    &R::GLCL,      &R::Lhanti,     &R::Rhanti,     &R::Lwide,      &R::Mwide,     &R::Rwide,     &R::Lheigt,
    &R::Mheigt,    &R::Rheigt,     &R::StCon,      &R::Guri,       &R::SpareText1, &R::RkSkKei,  &R::RkSkHon,
    &R::RkStrpKei, &R::RkStrpKan,  &R::RkStrpAnkL, &R::SpareText8, &R::SpareText9};

// Lets rows() name a member instead of a number. A member absent from kFields would give 0, which
// BemField_Text does not accept.
int f(BemText t) { return BemField_Of(t); }

// A cell of the sheet with its caption; the positions it belongs to (none: every type's).
struct Row {
    ListCellDef def;
    const char* caption;
};

// Mixed bars are typed with a plus in both count and diameter, 3+2 bars of 22+19, which is the
// form plusForm produces and BemCell_Proposal looks for.
const char* kHon = "主筋本数を入力(混合配筋の場合 例→３＋２[Ret])";
const char* kKei = "主筋径を入力(混合配筋の場合 例→22+19[Ret])";
const char* kKan = "ｽﾀﾗｯﾌﾟ間隔を入力して下さい";
const char* kSKei = "ｽﾀﾗｯﾌﾟ径を入力して下さい";
const char* kHanti = "ハンチ長さを入力して下さい(100以上3000以内 無ければ０)";
const char* kHHeigt = "ﾊﾝﾁを含む梁高を入力して下さい";
const char* kWide = "水平ハンチを含めた梁巾を入力して下さい(";
const char* kStrpType = "ｽﾀﾗｯﾌﾟの種類を選んで下さい";

// Labels must be unique, as rowOf takes the first match. They also steer the rules: positionOf,
// isJoint, isBar and BemCell_Shown go by the label or its prefix, so renaming one changes when its
// cell appears. The second string of a row is the title that kFollowOn compares with the previous
// cell, so the two must stay identical.
const std::vector<Row>& rows()
{
    static const std::vector<Row> t = {
        {{"LblBvDanmen", "断面種類", f(&R::DanmenType), 0, " 断面表示のタイプを指示して下さい", 0, kBemSectionPicker, f(&R::DanmenType)}, "位置"},
        {{"LblBvLhanti", "左ハンチ長入力", f(&R::Lhanti), 0, kHanti, 0, 0, f(&R::Lhanti)}, "左ﾊﾝﾁ長さ"},
        {{"LblBvRhanti", "右ハンチ長入力", f(&R::Rhanti), 0, kHanti, 0, 0, f(&R::Rhanti)}, "右ﾊﾝﾁ長さ"},
        {{"LblBvLwide", "左梁巾入力", f(&R::Lwide), 0, kWide, 0, 0, f(&R::Lwide)}, "左梁巾"},
        {{"LblBvRwide", "右梁巾入力", f(&R::Rwide), 0, kWide, 0, 0, f(&R::Rwide)}, "右梁巾"},
        {{"LblBvLheigt", "左ﾊﾝﾁ梁高入力", f(&R::Lheigt), 0, kHHeigt, 0, 0, f(&R::Lheigt)}, "左梁高"},
        {{"LblBvMheigt", "梁高入力", f(&R::Mheigt), 0, "中央梁高を入力して下さい", 0, 0, f(&R::Mheigt)}, "中梁高"},
        {{"LblBvRheigt", "右ﾊﾝﾁ梁高入力", f(&R::Rheigt), 0, kHHeigt, 0, 0, f(&R::Rheigt)}, "右梁高"},
        {{"LblBvStCon", "捨ｺﾝ厚入力", f(&R::StCon), 0, "捨ｺﾝ厚を入力して下さい", 0, 0, f(&R::StCon)}, "捨ｺﾝ"},
        {{"LblBvGuri", "砂利厚入力", f(&R::Guri), 0, "砂利厚さを入力して下さい", 0, 0, f(&R::Guri)}, "栗石"},
        {{"LblGLCL", "GLCL入力", f(&R::GLCL), 0, "この階ＧＬと地中梁天端との高低差を入力して下さい", 0, 0, f(&R::GLCL)}, "地中梁天端位置"},
        {{"LblBvUpLhon", "左上本数入力", f(&R::UpLhon), 0, kHon, 0, 0, f(&R::UpLhon)}, "上左本"},
        {{"LblBvUpLkei", "左上径入力", f(&R::UpLkei), 0, kKei, 0, 0, f(&R::UpLkei)}, "上左径"},
        {{"LblBvUpMhon", "中上本数入力", f(&R::UpMhon), 0, kHon, 0, 0, f(&R::UpMhon)}, "上中本"},
        {{"LblBvUpMkei", "中上径入力", f(&R::UpMkei), 0, kKei, 0, 0, f(&R::UpMkei)}, "上中径"},
        {{"LblBvUpRhon", "右上本数入力", f(&R::UpRhon), 0, kHon, 0, 0, f(&R::UpRhon)}, "上右本"},
        {{"LblBvUpRkei", "右上径入力", f(&R::UpRkei), 0, kKei, 0, 0, f(&R::UpRkei)}, "上右径"},
        {{"LblBvDnLhon", "左下本数入力", f(&R::DnLhon), 0, kHon, 0, 0, f(&R::DnLhon)}, "下左本"},
        {{"LblBvDnLkei", "左下径入力", f(&R::DnLkei), 0, kKei, 0, 0, f(&R::DnLkei)}, "下左径"},
        {{"LblBvDnMhon", "中下本数入力", f(&R::DnMhon), 0, kHon, 0, 0, f(&R::DnMhon)}, "下中本"},
        {{"LblBvDnMkei", "中下径入力", f(&R::DnMkei), 0, kKei, 0, 0, f(&R::DnMkei)}, "下中径"},
        {{"LblBvDnRhon", "右下本数入力", f(&R::DnRhon), 0, kHon, 0, 0, f(&R::DnRhon)}, "下右本"},
        {{"LblBvDnRkei", "右下径入力", f(&R::DnRkei), 0, kKei, 0, 0, f(&R::DnRkei)}, "下右径"},
        {{"LblLstrpType", "ｽﾀﾗｯﾌﾟ種類", f(&R::LstrpType), 0, kStrpType, 0, kBemStirrupPicker, f(&R::LstrpType)}, "左strp種類"},
        {{"LblLstrpKei", "左ｽﾀﾗｯﾌﾟ径入力", f(&R::LstrpKei), 0, kSKei, 0, 0, f(&R::LstrpKei)}, "左strp径"},
        {{"LblLstrpKan", "左ｽﾀﾗｯﾌﾟ間隔入力", f(&R::LstrpKan), 0, kKan, 0, 0, f(&R::LstrpKan)}, "左strp間隔"},
        {{"LblMstrpType", "ｽﾀﾗｯﾌﾟ種類", f(&R::MstrpType), 0, kStrpType, 0, kBemStirrupPicker, f(&R::MstrpType)}, "中strp種類"},
        {{"LblMstrpKei", "中ｽﾀﾗｯﾌﾟ径入力", f(&R::MstrpKei), 0, kSKei, 0, 0, f(&R::MstrpKei)}, "中strp径"},
        {{"LblMstrpKan", "中ｽﾀﾗｯﾌﾟ間隔入力", f(&R::MstrpKan), 0, kKan, 0, 0, f(&R::MstrpKan)}, "中strp間隔"},
        {{"LblRstrpType", "ｽﾀﾗｯﾌﾟ種類", f(&R::RstrpType), 0, kStrpType, 0, kBemStirrupPicker, f(&R::RstrpType)}, "右strp種類"},
        {{"LblRstrpKei", "右ｽﾀﾗｯﾌﾟ径入力", f(&R::RstrpKei), 0, kSKei, 0, 0, f(&R::RstrpKei)}, "右strp径"},
        {{"LblRstrpKan", "右ｽﾀﾗｯﾌﾟ間隔入力", f(&R::RstrpKan), 0, kKan, 0, 0, f(&R::RstrpKan)}, "右strp間隔"},
        {{"LblBodyhon", "腹筋本数入力", f(&R::BodyHon), 0, "腹筋本数を入力(偶数値)して下さい", 0, 0, f(&R::BodyHon)}, "腹本数"},
        {{"LblBodyKei", "腹筋径入力", f(&R::BodyKei), 0, "腹筋径を入力(10･13･16など)して下さい", 0, 0, f(&R::BodyKei)}, "腹径"},
        {{"LblHBtomeKei", "巾止め径入力", f(&R::HBtomeKei), 0, "巾止め筋径を入力(10･13･16など)して下さい", 0, 0, f(&R::HBtomeKei)}, "巾止径"},
        {{"LblHBtomeKan", "巾止め間隔入力", f(&R::HBtomeKan), 0, "巾止め間隔を入力して下さい", 0, 0, f(&R::HBtomeKan)}, "巾止間隔"},
        {{"LblRkSkHon", "接合部受筋本数入力", f(&R::RkSkHon), 0,
          "梁･床接合補強ｽﾀﾗｯﾌ(梁方向)受筋本数を入力(混合→２+３)", 0, 0, f(&R::RkSkHon)}, "補強受筋本数"},
        {{"LblRkSkKei", "接合部受筋径入力", f(&R::RkSkKei), 0,
          "梁･床接合補強ｽﾀﾗｯﾌ(梁方向)受筋の、径を入力(混合→１３+１６) ", 0, 0, f(&R::RkSkKei)}, "補強受筋径"},
        {{"LblRkStrpKei", "継部補強ｽﾀﾗｯﾌﾟ径入力", f(&R::RkStrpKei), 0, "梁･床継部補強ｽﾀﾗｯﾌ筋の径を入力(混合→10+13)", 0, 0,
          f(&R::RkStrpKei)},
         "補強ｽﾀﾗｯﾌﾟ径"},
        {{"LblRkStrpKan", "継部補強ｽﾀﾗｯﾌﾟ間隔入力", f(&R::RkStrpKan), 0, "梁･床継部補強ｽﾀﾗｯﾌ筋の、間隔(ﾋﾟｯﾁ)を入力 ", 0, 0,
          f(&R::RkStrpKan)},
         "補強ｽﾀﾗｯﾌﾟ間隔"},
        {{"LblRkStrpAnkL", "継部補強ｽﾀﾗｯﾌﾟｱﾝｶｰ長入力", f(&R::RkStrpAnkL), 0,
          "梁･床補強ﾊｯﾄ形Strpｱﾝｶｰ長さを入力(35dなど→Ｌ２に戻す場合は0) ", 0, 0, f(&R::RkStrpAnkL)},
         "補強ｽﾀﾗｯﾌﾟAnk長"},
    };
    return t;
}

// Compares the label text and not the address, because BemCells_All hands out copies of these
// definitions.
const Row* rowOf(const ListCellDef& c)
{
    for (const Row& r : rows())
        if (QLatin1String(r.def.label) == QLatin1String(c.label))
            return &r;
    return nullptr;
}

// The positions a section type shows.
struct Positions {
    bool L = false, M = false, R = false;
};
// The type text must match exactly. Any other text gives no position at all, which hides the cells
// that depend on one.
Positions positionsOf(const QString& t)
{
    if (t == qrt95::kBemZendan)
        return {false, true, false};
    if (t == qrt95::kBemRyotanChuo)
        return {true, true, false};
    if (t == qrt95::kBemShitanChuoShutan)
        return {true, true, true};
    // Base and tip only: the base uses the left fields and the tip the right ones, as the captions
    // in BemCell_Caption show.
    if (t == qrt95::kBemMotoSaki)
        return {true, false, true};
    return {};
}

// The position letter of a label ("LblBvUpLhon" L, "LblMstrpKei" M), '\0' for none.
char positionOf(const QString& label)
{
    // Matched as prefixes, so "LblBvUpL" covers both LblBvUpLhon and LblBvUpLkei. Size cells such
    // as LblBvLwide are not listed and give '\0'; BemCell_Shown settles those by their full
    // labels.
    static const struct {
        const char* label;
        char pos;
    } table[] = {{"LblBvUpL", 'L'}, {"LblBvUpM", 'M'}, {"LblBvUpR", 'R'}, {"LblBvDnL", 'L'}, {"LblBvDnM", 'M'},
                 {"LblBvDnR", 'R'}, {"LblLstrp", 'L'}, {"LblMstrp", 'M'}, {"LblRstrp", 'R'}};
    for (const auto& e : table)
        if (label.startsWith(QLatin1String(e.label)))
            return e.pos;
    return '\0';
}

bool isJoint(const QString& label) { return label.startsWith(QLatin1String("LblRk")); }
// The cells governed by the reinforcement switch: bars and stirrups with a position, plus the web
// bars and width ties, which have none. Joint cells are not among them.
bool isBar(const QString& label)
{
    return positionOf(label) != '\0' || label == QLatin1String("LblBodyhon") || label == QLatin1String("LblBodyKei") ||
           label.startsWith(QLatin1String("LblHBtome"));
}

// The field's other positions, in the order a proposal takes them (the second wins).
std::pair<BemText, BemText> others(const qrt95::BemPosField& g, char pos)
{
    if (pos == 'L')
        return {g.M, g.R};
    if (pos == 'M')
        return {g.L, g.R};
    return {g.M, g.L};
}

// Finds the group that holds this member at any position, or null for a cell outside the groups.
// The loop variable has to be a reference, since BemCell_Proposal compares the returned address
// with elements of kBemBarGroups.
const qrt95::BemPosField* groupOf(BemText t)
{
    for (const qrt95::BemPosField& g : qrt95::kBemBarGroups)
        if (g.L == t || g.M == t || g.R == t)
            return &g;
    return nullptr;
}

// "22D19" offered as "22+19": a "D" at the third character or later.
QString plusForm(const QString& d)
{
    // "D22" has its D at index 0 and a text without D gives -1, so both come back unchanged. Only
    // two characters after the D are kept.
    const qsizetype at = d.indexOf(QLatin1Char('D'));
    return at >= 2 ? d.left(at) + QLatin1Char('+') + d.mid(at + 1, 2) : d;
}

} // namespace

// Field numbers start at 1. With 0 the subtraction wraps to a huge index, and at() throws
// std::out_of_range for it as for a number past the end.
BemText BemField_Text(int field) { return kFields.at(size_t(field - 1)); }

int BemField_Of(BemText text)
{
    for (size_t i = 0; i < kFields.size(); ++i)
        if (kFields[i] == text)
            return int(i) + 1;
    return 0;
}

// Gives a reference into the record itself, so assigning to it edits m; it must not outlive m.
QString& BemField(BeamMarkRecord& m, int field) { return m.*BemField_Text(field); }

const ListCellTable& BemCells_All()
{
    // Filled once on first use and constant afterwards, so pointers to its cells stay valid
    // between calls.
    static const ListCellTable t = [] {
        ListCellTable cells;
        for (const Row& r : rows())
            cells.push_back(r.def);
        return cells;
    }();
    return t;
}

const ListCellDef* BemCell(const QString& label) { return ListCell_ByLabel(BemCells_All(), label); }

QString BemCell_Caption(const ListCellDef& c, const BeamMarkRecord& m)
{
    const Row* r = rowOf(c);
    const QString v = m.*BemField_Text(c.field);
    QString caption = QString::fromUtf8(r ? r->caption : c.label);
    const QString label = QLatin1String(c.label);
    // A V mark's middle height is captioned as slab thickness only while the field reads as zero;
    // once a non-zero number is entered, the caption from rows() is back.
    if (label == QLatin1String("LblBvMheigt") && qrt95::BemName_IsVMark(m.MarkName) && qrt95::ListField_Number(v) == 0)
        caption = QStringLiteral("床厚");
    if (m.DanmenType == qrt95::kBemMotoSaki) {
        if (label == QLatin1String("LblBvLheigt"))
            caption = QStringLiteral("元端梁高");
        else if (label == QLatin1String("LblBvRheigt"))
            caption = QStringLiteral("先端梁高");
    }
    return caption + QStringLiteral("：") + (v.isEmpty() ? QStringLiteral("＿＿") : v);
}

// The order of the tests matters: the section type cell comes first, because it must be reachable
// while DanmenType is still empty and everything else is hidden.
bool BemCell_Shown(const ListCellDef& c, const BeamMarkRecord& m, const QString& tekkinInpSw)
{
    const QString label = QLatin1String(c.label);
    if (label == QLatin1String("LblBvDanmen"))
        return true;
    const QString& t = m.DanmenType;
    if (t.isEmpty())
        return false;
    const Positions p = positionsOf(t);
    const bool vMark = qrt95::BemName_IsVMark(m.MarkName);
    // A V mark never counts as a foundation beam here, even if its name passes the foundation
    // test, so it gets no blinding, gravel or ground level cell.
    const bool foundation = qrt95::BemName_IsFoundation(m.MarkName) && !vMark;
    // Decided before the bar test, so these cells do not depend on tekkinInpSw. An ordinary beam
    // gets them only with a negative level step: -50 shows them, 0 or 50 does not.
    if (isJoint(label))
        return !vMark && (foundation || qrt95::BemName_LevelStep(m.MarkName) < 0);
    if (label == QLatin1String("LblBvStCon") || label == QLatin1String("LblBvGuri") || label == QLatin1String("LblGLCL"))
        return foundation;
    if (isBar(label)) {
        if (tekkinInpSw != QLatin1String("1"))
            return false;
        // Cells without a position, the web bars and width ties, show for every section type once
        // the switch is "1".
        const char pos = positionOf(label);
        return pos == '\0' || (pos == 'L' && p.L) || (pos == 'M' && p.M) || (pos == 'R' && p.R);
    }
    if (label == QLatin1String("LblBvLhanti") || label == QLatin1String("LblBvLwide") ||
        label == QLatin1String("LblBvLheigt"))
        return p.L;
    // Cannot use p.R: a kBemMotoSaki section has a right position but takes its haunch length from
    // the left cell alone.
    if (label == QLatin1String("LblBvRhanti"))
        return t == qrt95::kBemShitanChuoShutan;
    if (label == QLatin1String("LblBvRwide") || label == QLatin1String("LblBvRheigt"))
        return p.R;
    if (label == QLatin1String("LblBvMheigt"))
        return p.M;
    return true;
}

// Returns the text to offer for a cell and updates the stored proposal on the way. What is
// returned and what is left in def can differ, because borrowing from another position happens
// after the result is taken.
QString BemCell_Proposal(const ListCellDef& c, const BeamMarkRecord& m, BemProposals& def)
{
    const BemText field = BemField_Text(c.field);
    QString& d = def[field];
    const QString own = m.*field;
    const QString label = QLatin1String(c.label);
    // An empty end width offers the plan width. A filled one gets whatever def already holds,
    // which this function does not set for these cells.
    if (label == QLatin1String("LblBvLwide") || label == QLatin1String("LblBvRwide"))
        return own.isEmpty() ? m.PlanWidth : d;
    const qrt95::BemPosField* g = groupOf(field);
    if (g == nullptr || g == &qrt95::kBemBarGroups[4])   // other cells and the stirrup types
        return d;
    // The groups are told apart by their index in kBemBarGroups, so reordering that array would
    // change how values are treated: 0 and 2 are counts, 1 and 3 main bar diameters, 4 stirrup
    // types, 6 spacings.
    const bool count = g == &qrt95::kBemBarGroups[0] || g == &qrt95::kBemBarGroups[2];
    const bool mainDia = g == &qrt95::kBemBarGroups[1] || g == &qrt95::kBemBarGroups[3];
    const bool spacing = g == &qrt95::kBemBarGroups[6];
    // Spacings and the upper left count follow the record even when it is empty, which clears the
    // stored proposal. The other bar cells keep their last value: a middle count of 4 that is then
    // erased is still offered as 4.
    if (spacing || label == QLatin1String("LblBvUpLhon"))
        d = own;
    else if (!own.isEmpty())
        d = mainDia ? plusForm(own) : own;
    // Applies to the group left over after counts, main diameters and spacings. At most five
    // characters survive after the first plus, so "10+13" stays as it is.
    if (!spacing && !count && !mainDia && own.contains(QLatin1Char('+')))
        d = own.left(own.indexOf(QLatin1Char('+'))) + QLatin1Char('+') + own.mid(own.indexOf(QLatin1Char('+')) + 1, 5);
    // Copied before the borrowing below, so a value taken from another position is not returned by
    // this call. A later call returns it if the cell is still empty, except for spacings and the
    // upper left count, which are reset from the record first.
    const QString shown = d;
    if (d.isEmpty()) {
        const auto [first, second] = others(*g, positionOf(label));
        // The loop does not stop at the first hit, so the second position wins. For an empty left
        // count with 3 in the middle and 4 at the right, the proposal becomes 4; if the right one
        // is empty or zero, it stays 3.
        for (BemText o : {first, second})
            if (qrt95::BemField_Number(m, o) > 0)
                d = m.*o;
        if (mainDia && d.contains(QLatin1Char('D')) && d.size() >= 3)
            d[2] = QLatin1Char('+');
    }
    return shown;
}

namespace {

// With byValue, a text that reads as zero counts as unfilled, so a width of "0" is asked for
// again. Without it only an empty text does, so "0" is a valid answer, as for a haunch length
// where there is no haunch. The label must be one from rows(), because the cell found is
// dereferenced directly.
bool shownAndEmpty(const char* label, const BeamMarkRecord& m, const QString& sw, bool byValue)
{
    const ListCellDef* c = BemCell(QLatin1String(label));
    if (!BemCell_Shown(*c, m, sw))
        return false;
    const QString& v = m.*BemField_Text(c->field);
    return byValue ? qrt95::ListField_Number(v) == 0 : v.isEmpty();
}

// The bar cells that Enter moves on to from the cell just committed, filled or not.
struct FollowOn {
    // The title of the cell just left, not its label; it must equal the second string of that cell
    // in rows(), half-width characters included.
    const char* previous;
    const char* label;
    BemText a, b;   // opens when one of them is not empty
};
// Several rows may share a previous title, and the first one that applies wins. After the upper
// middle diameter of a kBemZendan mark, the right and left cells are hidden, so the step goes to
// LblBvDnMhon. The stirrup rows test the target's own field, so they lead only to cells already
// filled.
const FollowOn kFollowOn[] = {
    {"左上本数入力", "LblBvUpLkei", &R::UpLhon, nullptr},   {"左上径入力", "LblBvUpMhon", &R::UpLkei, nullptr},
    {"中上本数入力", "LblBvUpMkei", &R::UpMhon, nullptr},   {"中上径入力", "LblBvUpRhon", &R::UpMkei, nullptr},
    {"中上径入力", "LblBvDnLhon", &R::UpRkei, nullptr},     {"中上径入力", "LblBvDnMhon", &R::UpMkei, nullptr},
    {"右上本数入力", "LblBvUpRkei", &R::UpRhon, nullptr},   {"右上径入力", "LblBvDnLhon", &R::UpRkei, nullptr},
    {"左下本数入力", "LblBvDnLkei", &R::DnLkei, &R::DnLhon}, {"左下径入力", "LblBvDnMhon", &R::DnLkei, nullptr},
    {"中下本数入力", "LblBvDnMkei", &R::DnRhon, &R::DnMhon}, {"中下径入力", "LblBvDnRhon", &R::DnMkei, nullptr},
    {"右下本数入力", "LblBvDnRkei", &R::DnRhon, nullptr},
    {"左ｽﾀﾗｯﾌﾟ径入力", "LblLstrpKan", &R::LstrpKan, nullptr}, {"左ｽﾀﾗｯﾌﾟ間隔入力", "LblMstrpKei", &R::MstrpKei, nullptr},
    {"中ｽﾀﾗｯﾌﾟ径入力", "LblMstrpKan", &R::MstrpKan, nullptr}, {"中ｽﾀﾗｯﾌﾟ間隔入力", "LblRstrpKei", &R::RstrpKei, nullptr},
    {"右ｽﾀﾗｯﾌﾟ径入力", "LblRstrpKan", &R::RstrpKan, nullptr},
};

// Runs over either the main bar rows or the stirrup rows, told apart by the stirrup word in the
// title, so that BemCell_Next can place each pass after its own search for empty cells.
const ListCellDef* followOn(const BeamMarkRecord& m, const QString& previous, const QString& sw, bool stirrups)
{
    for (const FollowOn& r : kFollowOn) {
        const bool stirrup = QString::fromUtf8(r.previous).contains(QStringLiteral("ｽﾀﾗｯﾌﾟ"));
        if (stirrup != stirrups || previous != QString::fromUtf8(r.previous))
            continue;
        const ListCellDef* c = BemCell(QLatin1String(r.label));
        if (!BemCell_Shown(*c, m, sw))
            continue;
        if (!(m.*r.a).isEmpty() || (r.b != nullptr && !(m.*r.b).isEmpty()))
            return c;
    }
    return nullptr;
}

} // namespace

// Goes through sizes, main bars, stirrups and finally web bars, ties and joint cells. Empty cells
// of a stage come before stepping through filled ones, and null means that nothing is left to move
// to.
const ListCellDef* BemCell_Next(const BeamMarkRecord& m, const QString& previous, const QString& sw)
{
    // Array order is the order of asking. Widths and heights need a non-zero number; the others
    // only need some text, so "0" settles them.
    const struct {
        const char* label;
        bool byValue;
    } sizes[] = {{"LblBvLhanti", false}, {"LblBvRhanti", false}, {"LblBvLwide", true}, {"LblBvRwide", true},
                 {"LblBvLheigt", true},  {"LblBvMheigt", true},  {"LblBvRheigt", true}, {"LblBvStCon", false},
                 {"LblBvGuri", false},   {"LblGLCL", false}};
    for (const auto& s : sizes)
        if (shownAndEmpty(s.label, m, sw, s.byValue))
            return BemCell(QLatin1String(s.label));
    // With the switch off, entry ends after the sizes. That also leaves out the joint cells,
    // although BemCell_Shown would show them.
    if (sw != QLatin1String("1"))
        return nullptr;
    auto firstEmpty = [&](std::initializer_list<const char*> labels) -> const ListCellDef* {
        for (const char* l : labels)
            if (shownAndEmpty(l, m, sw, false))
                return BemCell(QLatin1String(l));
        return nullptr;
    };
    if (const ListCellDef* c =
            firstEmpty({"LblBvUpLhon", "LblBvUpLkei", "LblBvUpMhon", "LblBvUpMkei", "LblBvUpRhon", "LblBvUpRkei",
                        "LblBvDnLhon", "LblBvDnLkei", "LblBvDnMhon", "LblBvDnMkei", "LblBvDnRhon", "LblBvDnRkei"}))
        return c;
    // Reached only when every visible main bar cell has text, so Enter can walk through existing
    // values. After the last diameter no row applies, and the stirrups follow.
    if (const ListCellDef* c = followOn(m, previous, sw, false))
        return c;
    if (const ListCellDef* c =
            firstEmpty({"LblLstrpKei", "LblLstrpKan", "LblMstrpKei", "LblMstrpKan", "LblRstrpKei", "LblRstrpKan"}))
        return c;
    if (const ListCellDef* c = followOn(m, previous, sw, true))
        return c;
    // LblRkStrpAnkL is not in this list, so Enter never leads to the anchor length even when its
    // cell is visible and empty.
    return firstEmpty({"LblBodyhon", "LblBodyKei", "LblHBtomeKei", "LblHBtomeKan", "LblRkSkHon", "LblRkSkKei",
                       "LblRkStrpKei", "LblRkStrpKan"});
}

} // namespace lists
