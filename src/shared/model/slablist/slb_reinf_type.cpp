/*
 * Classifies a slab mark's reinforcement by comparing the diameter and spacing keys of its twelve
 * bar cells. The cells are read once into keys, then tested for no bars at all, for the
 * single-layer type E, and for completeness. Only then is each side of six cells classified on its
 * own, by the void rules if a cell has a bar count and by the ordinary rules otherwise. The two
 * side types are merged into one text; an empty text means that no type was found.
 */
#include "shared/model/slablist/slb_reinf_type.h"

#include "shared/model/formula/number_reading.h"
#include "shared/model/formula/rebar_dia.h"
#include "shared/model/jobfiles/list_damaged_values.h"
#include "shared/model/slablist/slb_names.h"

#include <algorithm>
#include <cmath>

namespace qrt95 {

namespace {

// Positions within one side, in the order side() copies them: t1 to b3 are cells 1 to 6 of the
// mark for the first side and 7 to 12 for the second.
enum Cell { t1, t2, t3, b1, b2, b3 };

// A count before a joined diameter ("3" of "3D10") as the calculation counts it.
int16_t roundedCount(const QString& front)
{
    // In the default rounding mode nearbyint takes halves to the even number, so 2.5 counts as 2
    // and 3.5 as 4. The clamp comes before the cast because a double outside the int16_t range has
    // no defined conversion.
    const double v = std::nearbyint(ListField_Count(front));
    return int16_t(std::clamp(v, -32768.0, 32767.0));
}

// The part of a type text before "形": "A", "vF".
QString letters(const QString& type) { return type.left(type.indexOf(QStringLiteral("形"))); }

// The twelve bar cells of a mark, cell n at n - 1.
using SlbMarkCells = std::array<SlbCellKeys, kSlbBarCells>;

SlbMarkCells markCells(const SlbListRec& m)
{
    SlbMarkCells c;
    for (int n = 1; n <= kSlbBarCells; ++n)
        c[size_t(n - 1)] = SlbCell_Keys(m.kei(n), m.kan(n));
    return c;
}

// The six cells of the side whose first cell is `first`.
SlbSideCells side(const SlbMarkCells& c, int first)
{
    SlbSideCells s;
    for (int k = 0; k < 6; ++k)
        s[size_t(k)] = c[size_t(first - 1 + k)];
    return s;
}

bool allPositive(const SlbMarkCells& c)
{
    for (int n = 1; n <= kSlbBarCells; ++n) {
        // Cells 2 and 8 are the t2 cell of each side, which types A and Sa require to be empty.
        if (n == 2 || n == 8)
            continue;
        const SlbCellKeys& k = c[size_t(n - 1)];
        if (!(SlbValue(k.diaKey()) > 0 && k.spacing > 0))
            return false;
    }
    return true;
}

// The first rule that fits wins. C has to stay ahead of Sb: a side with spacings t1 100, t2 200
// and a uniform bottom can meet both. Keys are compared as text, spacings as exact floats.
QString ordinaryType(const SlbSideCells& c)
{
    auto D = [&](Cell x) { return c[x].diaKey(); };
    auto S = [&](Cell x) { return c[x].spacing; };
    auto rel = [](const QString& a, const QString& b) { return SlbDia_Related(a, b); };
    const QString zero = QStringLiteral("0");
    // False when t2 has a four-character key such as "1013" and t1 has two or four characters. So
    // t1 "10" with t2 "1013" is refused for B, C and Sb, while t1 "1013" with t2 "10" passes.
    const bool pairGuard = !(D(t2).size() == 4 && (D(t1).size() == 2 || D(t1).size() == 4));
    const bool topUniformD = D(t1) == D(t2) && D(t2) == D(t3);
    const bool botUniformD = D(b1) == D(b2) && D(b2) == D(b3);
    const bool topUniformS = S(t1) == S(t2) && S(t2) == S(t3);
    const bool botUniformS = S(b1) == S(b2) && S(b2) == S(b3);

    if (topUniformS && botUniformS && S(t1) == S(b1) && topUniformD && botUniformD && D(t1) == D(b1))
        return kSlbTypeD;
    if (topUniformD && botUniformD && topUniformS && botUniformS && !(D(t1) == D(b1) && S(t1) == S(b1)))
        return kSlbTypeF;
    if (D(t1) == D(t2) && D(b1) == D(b2) && S(t1) == S(t2) && S(b1) == S(b2)
        && !(D(t2) == D(t3) && S(t2) == S(t3) && D(b2) == D(b3) && S(b2) == S(b3)))
        return kSlbTypeNF;
    // Example for A with equal diameters: t1 200, t2 empty, b1 400, b2 200; the bottom's first
    // spacing is twice its second.
    if (S(t2) == 0 && D(t2) == zero && D(t3) == D(b3) && rel(D(t1), D(b2)) && rel(D(b1), D(b2)) && S(t1) == S(b2)
        && S(b1) / 2 == S(b2))
        return kSlbTypeA;
    // Example for B with equal diameters: t1 200, t2 400, b1 400, b2 200. Unlike A, t2 carries
    // bars here, at twice the spacing of t1.
    if (S(t2) > 0 && D(t2) != zero && D(t3) == D(b3) && pairGuard && rel(D(t1), D(t2)) && rel(D(t1), D(b2))
        && rel(D(b1), D(b2)) && S(t1) == S(b2) && S(t2) / 2 == S(t1) && S(t2) == S(b1) && S(b1) / 2 == S(b2))
        return kSlbTypeB;
    if (S(t1) > 0 && S(t2) / 2 == S(t1) && pairGuard && rel(D(t1), D(t2)) && rel(D(t2), D(t3)) && botUniformD
        && botUniformS)
        return kSlbTypeC;
    if (SlbValue(D(t1)) > 0 && S(t1) > 0 && S(t2) == 0 && D(t2) == zero && SlbValue(D(t3)) > 0
        && SlbValue(D(b3)) > 0 && rel(D(b1), D(b2)) && S(b1) == S(b2))
        return kSlbTypeSa;
    if (S(t2) > 0 && D(t2) != zero && pairGuard && !(S(b1) == S(b2) && D(b1).size() == 2 && D(b2).size() == 4)
        && rel(D(t1), D(t2)) && rel(D(b1), D(b2)) && S(t2) / 2 == S(t1) && S(b1) == S(b2))
        return kSlbTypeSb;
    return QString();
}

// Here the bar counts do the work that spacings do in ordinaryType: all six cells must share one
// positive spacing, and a cell without diameter or count leaves the side unclassified.
QString voidType(const SlbSideCells& c)
{
    auto D = [&](Cell x) { return c[x].diaKey(); };
    auto N = [&](Cell x) { return c[x].countKey(); };
    if (!(c[t1].spacing > 0))
        return QString();
    for (const SlbCellKeys& k : c)
        if (k.spacing != c[t1].spacing || !(SlbValue(k.diaKey()) > 0) || !(SlbValue(k.countKey()) > 0))
            return QString();
    const bool topD = D(t1) == D(t2) && D(t2) == D(t3), botD = D(b1) == D(b2) && D(b2) == D(b3);
    const bool topN = N(t1) == N(t2) && N(t2) == N(t3), botN = N(b1) == N(b2) && N(b2) == N(b3);
    if (topD && botD && D(t1) == D(b1) && topN && botN && N(t1) == N(b1))
        return kSlbTypeVD;
    if (topD && botD && topN && botN && !(N(t1) == N(b1) && D(t1) == D(b1)))
        return kSlbTypeVF;
    if (D(t1) == D(t2) && D(b1) == D(b2) && D(t3) == D(b3) && N(t1) == N(t2) && N(b1) == N(b2) && N(t3) == N(b3))
        return kSlbTypeVF;
    // With one diameter throughout, counts of 3 in t1 and 2 in t2 give vB: more bars at t1 than
    // t2, or fewer at b1 than b2, is enough.
    if (SlbDia_Related(D(t1), D(t2)) && SlbDia_Related(D(b1), D(b2))
        && (c[t1].cnt1 > c[t2].cnt1 || c[t1].cnt2 > c[t2].cnt2 || c[b1].cnt1 < c[b2].cnt1
            || c[b1].cnt2 < c[b2].cnt2))
        return kSlbTypeVB;
    return QString();
}

} // namespace

QString SlbCellKeys::countKey() const { return QString::number(cnt1) + QLatin1Char('+') + QString::number(cnt2); }

SlbCellKeys SlbCell_Keys(const QString& kei, const QString& kan)
{
    SlbCellKeys k;
    // a cell the calculation counts as no bar ("1e3", "10+1e999") is none here too
    if (ListValue_Damaged(kei, ListValueForm::CountedBars)) {
        k.dia1 = QStringLiteral("0");
        return k;
    }
    QString front1, front2;
    SlabList_BarSpec_Split(SlbCell_DiaText(kei), k.dia1, k.dia2, front1, front2);
    // The empty key is written as "0" because the side rules compare it with that text.
    if ((k.dia1 + k.dia2).isEmpty())
        k.dia1 = QStringLiteral("0");
    k.cnt1 = roundedCount(front1);
    k.cnt2 = roundedCount(front2);
    // the spacing as the calculation counts it (a damaged one, "1e3", is 0)
    k.spacing = SlbValue(kei) == 0 ? 0.0f : float(ListField_Number(kan));
    return k;
}

QString SlbDirType_Classify(const SlbSideCells& side)
{
    // A single counted cell sends the whole side to the void rules, which then demand a count in
    // the other five as well.
    for (const SlbCellKeys& k : side)
        if (k.cnt1 != 0 || k.cnt2 != 0)
            return voidType(side);
    return ordinaryType(side);
}

bool SlbBars_AllPositive(const SlbListRec& m) { return allPositive(markCells(m)); }

bool SlbDia_Related(const QString& a, const QString& b)
{
    if (a.size() == b.size())
        return a == b;
    // Containment lets a single diameter match a joined pair: "13" is related to "1013", but
    // "1013" and "1016", being equally long, must be identical.
    return a.size() < b.size() ? b.contains(a) : a.contains(b);
}

QString SlbTypeResult::shown() const
{
    return type.isEmpty() ? QStringLiteral("【配筋判定不可!!】") : QStringLiteral("【") + type + QStringLiteral("】");
}

SlbTypeResult SlbReinfType_Classify(const SlbListRec& m)
{
    SlbTypeResult r;
    // each cell read once, for every rule below
    const SlbMarkCells c = markCells(m);
    auto D = [&](int n) { return c[size_t(n - 1)].diaKey(); };
    auto S = [&](int n) { return c[size_t(n - 1)].spacing; };
    auto filled = [&](int n) { return SlbValue(D(n)) > 0 && S(n) > 0; };
    auto none = [&](int n) { return SlbValue(D(n)) == 0 && S(n) == 0; };

    bool empty = true;
    for (int n = 1; n <= kSlbBarCells; ++n)
        empty = empty && none(n);
    if (empty) {
        r.type = kSlbTypeNone;
        return r;
    }
    bool single = true;
    // Type E has only the t cells of both sides filled, the b cells empty, and each side uniform.
    // It is settled before allPositive, which would reject the empty b cells.
    for (int n : {1, 2, 3, 7, 8, 9})
        single = single && filled(n);
    for (int n : {4, 5, 6, 10, 11, 12})
        single = single && none(n);
    if (single && D(1) == D(2) && D(2) == D(3) && S(1) == S(2) && S(2) == S(3) && D(7) == D(8) && D(8) == D(9)
        && S(7) == S(8) && S(8) == S(9)) {
        r.type = kSlbTypeE;
        return r;
    }
    if (!allPositive(c))
        return r;
    const QString shortSide = SlbDirType_Classify(side(c, 1));
    QString longSide = SlbDirType_Classify(side(c, 7));
    static const QStringList bentTypes{kSlbTypeA, kSlbTypeB, kSlbTypeC, kSlbTypeSa, kSlbTypeSb};
    // A pipe void is recognised by a "v" type on the first side and a "-" in the name. Clearing
    // the long side's type leaves the result empty, and the flag tells this case from an ordinary
    // failure.
    if (shortSide.contains(QLatin1Char('v')) && m.SlbName.contains(QLatin1Char('-')) && bentTypes.contains(longSide)) {
        r.pipeVoidError = true;
        longSide.clear();
    }
    if (shortSide.isEmpty() || longSide.isEmpty())
        return r;
    // letters() drops the common ending before joining: "vF形配筋" and "D形配筋" give "vF/D形配筋".
    r.type = shortSide == longSide ? shortSide
                                   : letters(shortSide) + QLatin1Char('/') + letters(longSide) + QStringLiteral("形配筋");
    return r;
}

SlbTypeResult SlbReinfType_Apply(SlbListRec& m)
{
    const SlbTypeResult r = SlbReinfType_Classify(m);
    // Stored even when empty, so a mark that can no longer be classified loses its earlier type.
    m.SlbType = r.type;
    return r;
}

} // namespace qrt95
