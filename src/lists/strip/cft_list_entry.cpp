/*
 * Commits the text typed into a strip footing's list cells and picks the cell to ask for next. A
 * commit looks the cell up in the static cell table, may replace a blank or zero entry with the
 * last accepted value, tests the result against the field's row, then stores it or refuses it. The
 * next-cell search looks only at the mark and the reinforcement switch, so what a commit clears or
 * sets to "0" decides where entry goes on.
 */
#include "lists/strip/cft_list_entry.h"

#include "platform/core/vb_runtime.h"
#include "shared/model/rebar/bar_specs.h"
#include "shared/model/formula/number_reading.h"

#include <cmath>

namespace lists {

namespace {


// When the last accepted value stands in for the entry: Z when the entry reads as 0, Z0 likewise
// except for a typed "0", E when it is empty, S when it is empty and the last value is not 0. None
// has no fallback.
enum class Default { None, Z, Z0, E, S };

// One field's fallback and acceptance test. The bounds of a diameter row are not read.
struct Row {
    CftItem field;
    Default def;
    double lo;        // bound below
    bool loIncl;
    double hi;        // bound above (excluded)
    bool dia;         // a diameter checked by IsRebarDia instead of bounds
};

// The number in s as plain text without its sign, at most 10 characters: "-13" gives "13", "0.5"
// gives ".5".
QString valueText(const QString& s)
{
    QString t = QString::number(std::fabs(qrt95::Entry_Number(s)), 'g', 15);
    if (t.startsWith(QLatin1String("0.")))
        t.remove(0, 1);
    return t.left(10);
}

// The sizes stand as two-digit pairs in one string, so a real size starts at an odd position: "13"
// is found at 3, while "01" is found at 2 and fails. Empty or longer texts can match too, so
// callers check for a length of 2 as well.
bool listed(const QString& t)
{
    const int p = int(QStringLiteral("1013161922252932353841").indexOf(t)) + 1;
    return p > 0 && p % 2 == 1;
}

} // namespace

const ListCellTable& CftCells_All()
{
    // Built once on the first call; the cell pointers handed out stay valid because the table is
    // static.
    static const ListCellTable cells{
        {"LblCFTHb", "立上壁厚さ", CFTHb, CftSizeGroup, " 布基礎立ち上がり壁の厚さを入力して下さい ", 0, 0, CFTHb},
        {"LblCFTkb", "立上壁高さ", CFTkb, CftSizeGroup, " 布基礎立上壁高さ(ＧＬ～ﾍﾞｰｽ首付け根まで)を入力して下さい ", 0, 0, CFTkb},
        {"LblCFTnr", "法面高", CFTnr, CftSizeGroup, " 法面高さを入力して下さい（無い場合は０[Ret]） ", 0, 0, CFTnr},
        {"LblCFTbs", "ベース高", CFTbs, CftSizeGroup, " ベース高さ入力して下さい（１５０以上） ", 0, 0, CFTbs},
        {"LblCFTsc", "捨ｺﾝ高", CFTsc, CftSizeGroup, " 捨コン厚さを入力して下さい（５０以上） ", 0, 0, CFTsc},
        {"LblCFTgr", "砂利高", CFTgr, CftSizeGroup, " 砂利厚さを入力して下さい（５０以上） ", 0, 0, CFTgr},
        {"LblCFTedgKei", "基礎両端筋径", CFTEdgKei, CftBaseBarGroup, " 布基礎両端筋の径を入力して下さい（10,13,16など） ", 0, 0, CFTEdgKei},
        {"LblCFTtankei", "基礎短辺主筋径", CFTtankei, CftBaseBarGroup,
         " 布基礎短辺主筋径を入力(混合配筋の場合 例→10+13[Ret] ", 0, 0, CFTtankei},
        {"LblCFTtanKan", "基礎短辺主筋間隔", CFTtanKan, CftBaseBarGroup, " 短辺主筋の間隔を入力して下さい（100以上） ", 0, 0, CFTtanKan},
        {"LblCFTtyoHon", "基礎長辺残本数", CFTtyoHon, CftBaseBarGroup, " 布基礎長辺残り筋の本数を入力 ", 0, 0, CFTtyoHon},
        {"LblCFTtyoKei", "基礎長辺残筋径", CFTtyoKei, CftBaseBarGroup, " 基礎長辺残り筋の径を入力して下さい（10,13,など） ", 0, 0, CFTtyoKei},
        {"LblCFTTopHon", "布基礎壁上端筋本数", CFTtopHon, CftBarGroup, " 布基礎立上壁の上端筋本数を入力して下さい", 0, 0, CFTtopHon},
        {"LblCFTtopKei", "布基礎壁上端筋径", CFTtopKei, CftBarGroup, " 布基礎壁上端筋の径を入力して下さい（10,13 など )", 0, 0, CFTtopKei},
        {"LblCFTbotHon", "布基礎壁下端筋本数", CFTbotHon, CftBarGroup, " 布基礎立上壁の下端筋本数を入力して下さい", 0, 0, CFTbotHon},
        {"LblCFTbotKei", "布基礎壁下端筋径", CFTbotKei, CftBarGroup, " 布基礎壁下端流し筋の径を入力して下さい（10,13 など )", 0, 0, CFTbotKei},
        {"LblCFTVkei", "布基礎壁縦筋径", CFTVkei, CftBarGroup, " 布基礎壁縦筋の径を入力して下さい（10,13 など )", 0, 0, CFTVkei},
        {"LblCFTVkan", "布基礎壁縦筋間隔", CFTVkan, CftBarGroup, " 布基礎壁縦筋の間隔を入力して下さい（50以上） ", 0, 0, CFTVkan},
        {"LblCFTHhon", "布基礎壁横筋本数", CFTHhon, CftBarGroup, " 布基礎立上壁の横筋本数を入力して下さい", 0, 0, CFTHhon},
        {"LblCFTHkei", "布基礎壁横筋径", CFTHkei, CftBarGroup, " 布基礎壁横筋の径を入力して下さい（10,13 など )", 0, 0, CFTHkei},
        {"LblCFTHakKei", "ﾊｶﾏ筋径", CFTHakKei, CftBarGroup, " ハカマ筋の径を入力して下さい（10,13,16,19 など） ", 0, 0, CFTHakKei},
        {"LblCFTHakKan", "ﾊｶﾏ間隔", CFTHakKan, CftBarGroup, " ハカマ筋の間隔を入力して下さい（100以上） ", 0, 0, CFTHakKan},
        {"LblCFTHakEdgHon", "ﾊｶﾏ端筋本数", CFTHakEdgHon, CftBarGroup, " 布基礎ﾊｶﾏ筋端部の流し筋本数を入力して下さい", 0, 0, CFTHakEdgHon},
        {"LblCFTHakEdgKei", "ﾊｶﾏ端筋径", CFTHakEdgKei, CftBarGroup,
         " 布基礎ﾊｶﾏ筋 端部の流し筋の径を入力して下さい（10,13 など） ", 0, 0, CFTHakEdgKei},
        {"LblCFTHaktyoHon", "ﾊｶﾏ残り筋本数", CFTHaktyoHon, CftBarGroup, " 布基礎ﾊｶﾏ筋残り流し筋本数を入力して下さい", 0, 0, CFTHaktyoHon},
        {"LblCFTHaktyoKei", "ﾊｶﾏ残り筋径", CFTHaktyoKei, CftBarGroup,
         " 布基礎ﾊｶﾏ筋 残りの流し筋の径を入力して下さい（10,13 など） ", 0, 0, CFTHaktyoKei},
    };
    return cells;
}

bool CftMixedDia_Check(const QString& entry)
{
    // Counted from 1, so p is also the 0-based index just after the plus: "10+13" gives 3, and
    // mid(3) is "13".
    const int p = int(entry.indexOf(QLatin1Char('+'))) + 1;
    // No plus, or fewer than two characters before it: only a single two-character size passes, so
    // "9+10" fails.
    if (p < 3)
        return entry.size() == 2 && listed(valueText(entry));
    const QString a = valueText(entry), b = valueText(entry.mid(p, 10));
    return a.size() == 2 && listed(a) && b.size() == 2 && listed(b);
}

ListCommitResult CftCell_Commit(int id, QString& calcText, CftMark& m, CftLastValues& last)
{
    // Indexed by the field's offset from CFTHb, so the rows must keep the order of CftItem; a row
    // out of place would write and test another field.
    static const Row rows[] = {
        {CFTHb, Default::Z, 0, true, 2000, false},       {CFTkb, Default::Z, 0, true, 8000, false},
        {CFTnr, Default::E, 0, true, 1999, false},       {CFTbs, Default::Z, 100, false, 5000, false},
        {CFTsc, Default::Z0, 0, true, 5000, false},      {CFTgr, Default::Z0, 0, true, 2000, false},
        {CFTEdgKei, Default::E, 0, false, 0, true},      {CFTtankei, Default::None, 0, false, 0, false},
        {CFTtanKan, Default::S, 50, false, 1000, false}, {CFTtyoHon, Default::Z0, 0, true, 100, false},
        {CFTtyoKei, Default::E, 0, false, 0, true},      {CFTtopHon, Default::Z, 0, false, 30, false},
        {CFTtopKei, Default::E, 0, false, 0, true},      {CFTbotHon, Default::Z, 0, false, 30, false},
        {CFTbotKei, Default::E, 0, false, 0, true},      {CFTVkei, Default::E, 0, false, 0, true},
        {CFTVkan, Default::S, 50, false, 1000, false},   {CFTHhon, Default::Z, 0, false, 99, false},
        {CFTHkei, Default::E, 0, false, 0, true},        {CFTHakKei, Default::E, 0, false, 0, true},
        {CFTHakKan, Default::S, 50, false, 1000, false}, {CFTHakEdgHon, Default::Z, 0, false, 30, false},
        {CFTHakEdgKei, Default::E, 0, false, 0, true},   {CFTHaktyoHon, Default::Z, 0, false, 30, false},
        {CFTHaktyoKei, Default::E, 0, false, 0, true},
    };
    ListCommitResult r;
    const ListCellDef* c = ListCell_ById(CftCells_All(), id);
    // With a long-side bar count of "0" the diameter cannot be edited; mark, entry and last values
    // stay as they are.
    if (c == nullptr || (c->field == CFTtyoKei && m.v(CFTtyoHon) == QLatin1String("0")))
        return r;
    const Row& row = rows[c->field - CFTHb];
    QString& F = m.v(row.field);
    const QString& M = last[row.field];
    F = calcText;
    switch (row.def) {
    case Default::Z:
    // With a last base depth of 300, an entry of "0" becomes "300" and is then tested like a typed
    // value.
    case Default::Z0:
        if (qrt95::Entry_Number(calcText) == 0 && qrt95::Entry_Number(M) != 0)
            F = M;
        // A typed "0" is a real answer here and undoes the fallback just made.
        if (row.def == Default::Z0 && calcText == QLatin1String("0"))
            F = QStringLiteral("0");
        break;
    case Default::E:
        if (calcText.isEmpty() && !M.isEmpty())
            F = M;
        break;
    case Default::S:
        if (calcText.isEmpty() && qrt95::Entry_Number(M) != 0)
            F = M;
        break;
    case Default::None: break;
    }
    const double v = qrt95::Entry_Number(F);
    bool ok = false;
    // A typed "0" means no hakama bars. It must be caught before the diameter test, and it zeroes
    // the related fields in the last values too.
    if (row.field == CFTHakKei && calcText == QLatin1String("0")) {
        for (CftItem i : {CFTHakKei, CFTHakKan, CFTHakEdgHon, CFTHakEdgKei})
            m.v(i) = last[i] = QStringLiteral("0");
        r.kind = ListCommitKind::Accepted;
        return r;
    }
    // Needs its own test ahead of the bounds: its row has both at 0, which no value could meet.
    if (row.field == CFTtankei)
        ok = CftMixedDia_Check(calcText);
    else if (row.dia)
        ok = qrt95::IsRebarDia(F) == 1;
    else {
        // The wall thickness may not go below the mark's wall width: at 150, 150 passes and 149 is
        // refused.
        const double lo = row.field == CFTHb ? double(m.CftWallWidth) : row.lo;
        ok = (row.loIncl || row.field == CFTHb ? v >= lo : v > lo) && v < row.hi;
    }
    if (!ok) {
        r.kind = ListCommitKind::Refused;
        if (row.field != CFTgr) {
            // An emptied field is found again by CftEntry_NextCell. The last value is left alone,
            // so a refused entry never becomes a fallback.
            F.clear();
            calcText.clear();
        }
        return r;
    }
    // Stores F rather than the typed text, so a fallback that was used is remembered again.
    last[row.field] = F;
    r.kind = ListCommitKind::Accepted;
    // No bars need no diameter; "0" is not empty, so the search for the next cell passes over it.
    if (row.field == CFTtyoHon && F == QLatin1String("0"))
        m.v(CFTtyoKei) = QStringLiteral("0");
    // The cell shows the value with its marks, 200 as "@200" and a hakama diameter of 13 as
    // "D13-", while the mark keeps the bare number.
    if (row.field == CFTVkan || row.field == CFTHakKan)
        r.captions.push_back({QString::fromLatin1(c->label), QStringLiteral("@") + F});
    if (row.field == CFTHakKei)
        r.captions.push_back({QString::fromLatin1(c->label), QStringLiteral("D") + F + QLatin1Char('-')});
    return r;
}

// The first cell still to be filled, in the order of the loops below, or null when none is left.
const ListCellDef* CftEntry_NextCell(const CftMark& m, const QString& sw)
{
    const ListCellTable& cells = CftCells_All();
    auto cell = [&](CftItem f) -> const ListCellDef* {
        for (const ListCellDef& c : cells)
            if (c.field == f)
                return &c;
        return nullptr;
    };
    // Only an empty text counts as open, so a slope height of "0" is not asked for again.
    for (CftItem f : {CFTHb, CFTkb, CFTnr, CFTbs, CFTsc, CFTgr})
        if (m.v(f).isEmpty())
            return cell(f);
    // Any other switch value ends the entry after the sizes.
    if (sw != QLatin1String("1"))
        return nullptr;
    for (CftItem f : {CFTEdgKei, CFTtankei, CFTtanKan, CFTtyoHon, CFTtyoKei, CFTHakKei, CFTHakKan, CFTHakEdgHon,
                      CFTHakEdgKei, CFTHaktyoHon, CFTHaktyoKei})
        if (m.v(f).isEmpty())
            return cell(f);
    // With a hakama diameter above 0, a "0" in these fields counts as open too. After "0" and then
    // "13" in the diameter cell, the spacing still holds "0", passes the loop above and is caught
    // here.
    if (qrt95::ListField_Number(m.v(CFTHakKei)) > 0)
        for (CftItem f : {CFTHakKan, CFTHakEdgHon, CFTHakEdgKei, CFTHaktyoHon, CFTHaktyoKei})
            if (qrt95::ListField_Number(m.v(f)) == 0)
                return cell(f);
    for (CftItem f : {CFTtopHon, CFTtopKei, CFTbotHon, CFTbotKei, CFTVkei, CFTVkan, CFTHhon, CFTHkei})
        if (m.v(f).isEmpty())
            return cell(f);
    return nullptr;
}

} // namespace lists
