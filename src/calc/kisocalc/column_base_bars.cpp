// The bar rows of a column base: main, column-base and sub bars with their joints, the hoops of
// the foot joint by hoop type, and a wall column's corner groups, sub bars and hoop segments.
#include "calc/kisocalc/column_base_calc.h"
#include "calc/family/calc_fields.h"

#include "platform/core/vb_runtime.h"
#include "shared/model/formula/formula_eval.h"
#include "shared/model/formula/number_reading.h"
#include "shared/model/formula/number_text.h"
#include "shared/model/formula/rounding.h"
#include "shared/model/formula/sheet_text.h"
#include "shared/model/geom/geom_length.h"
#include "shared/model/jobfiles/list_damaged_values.h"
#include "shared/model/geom/geom_point.h"
#include "shared/model/rebar/bar_count_runs.h"
#include "shared/model/rebar/lap_joints.h"

#include <cmath>

using namespace qrt95;

namespace calc {

namespace {

using vb::InStr;
using vb::Mid;

constexpr float kJointLength = 3.0f;   // m from which a bar has one joint
constexpr int kMainFree = 4;           // byte columns that must stay free before "主筋"

const QString kMain = QStringLiteral("主筋");
const QString kSevenHoop = QStringLiteral("７形ﾌｰﾌﾟ");

// Cuts the number to ten characters; plain4 cuts to four for the leg counts in hoop lengths.
QString plain(double v) { return PlainText(v).left(10); }
QString plain4(double v) { return PlainText(v).left(4); }
// A count the calculation counted, as plain() writes it.
SheetCount counted(double v) { return SheetCount::Counted(v, &plain); }

// Where a mixed count "4+2" or a mixed diameter "22+19" joins its two parts, counted from 1; 0 for
// one bar size.
int plusAt(const QString& t) { return int(MixedCount_Plus(t)) + 1; }

// Appends one bar row and leaves its joint cell alone. The two BarJoints functions work on the row
// at rows.barCount, so they must follow the addBar they belong to before another row is added.
int addBar(KisoRows& rows, const QString& name, const QString& dia, const SheetFormula& length, const SheetCount& count)
{
    const int r = rows.nextBar();
    rows.at(r, kKisoBarName) = name;
    rows.at(r, kKisoDiameter) = dia;
    rows.setLength(r, length);
    rows.setCount(r, count);
    return r;
}

void BarJoints_ByLength(KisoRows& rows)
{
    const int r = rows.barCount;
    // The "d" in the length stands for the bar diameter and has to be replaced before evaluation.
    // A length of 0.15+2.90 comes to 3.05 and gets one joint, 0.15+2.50 comes to 2.65 and gets
    // none.
    const QString formula = Formula_dToDia(rows.at(r, kKisoDiameter), rows.at(r, kKisoLength));
    rows.at(r, kKisoJoints) = LeadDecimal(Formula_Eval(formula)) >= kJointLength ? QStringLiteral("1") : QStringLiteral("0");
}

void BarJoints_ByCount(KisoRows& rows)
{
    const int r = rows.barCount;
    // Unlike the version by length, this lets Joint_Count_Text write the joint cell from the
    // diameter and the length formula.
    Joint_Count_Text(rows.at(r, kKisoDiameter), rows.at(r, kKisoLength), rows.at(r, kKisoJoints));
}

QString headed(const ColumnBaseBarInput& in, bool needRoom)
{
    const QString head = in.label + QStringLiteral("(H") + in.heights.H1.text() + QLatin1Char(')');
    // The blanks push "主筋" to the right edge of the name column. With a width of 30, a head of 9
    // bytes and 4 for "主筋", 17 are free. If the head doesn't fit it is dropped whole; with
    // needRoom at least 5 free bytes are required, otherwise 0 will do.
    const int free = kSheetNameWidth - StrByteWidth(head) - StrByteWidth(kMain);
    if (needRoom ? free <= kMainFree : free < 0)
        return kMain;
    return head + QString(free, QLatin1Char(' ')) + kMain;
}

void WallMainBar_Row(const ColumnBaseBarInput& in, const QString& dia, const SheetCount& count, KisoRows& rows)
{
    addBar(rows, headed(in, false), dia, "0.15+" + in.heights.H1, count);
    BarJoints_ByCount(rows);
}

// The distinct names of a list in order of first appearance, with the sum of their values.
struct NameSums {
    int16_t count = 0;
    QStringList names;
    std::vector<SheetCount> sums;
};
template <typename T, typename Name, typename Value>
NameSums sumByName(const std::vector<T>& items, Name name, Value value)
{
    const int n = int(items.size());
    // At least one element is allocated so that an empty list still gives valid arrays; the range
    // 1 .. 0 passed below then covers nothing.
    vb::Array2<QString> names(std::max(n, 1), 1), values(std::max(n, 1), 1);
    for (int k = 1; k <= n; ++k) {
        names(k, 1) = name(items[size_t(k - 1)]);
        values(k, 1) = value(items[size_t(k - 1)]);
    }
    NameSums s;
    Values_SumByName(1, n, names, values, s.count, s.names, s.sums);
    return s;
}

// Writes the main bars of the wall column's corner groups. Groups that share one diameter text are
// added up into one row, or two when the count is mixed; with different diameters the groups get
// rows of their own in list order. The mark must have at least one corner group, because groups[0]
// is read; ColumnBase_Bars checks this first.
void wallMainBars(const ColumnBaseBarInput& in, KisoRows& rows)
{
    // the diameters as the column list's table reads them ("13", "13+19", "" for no bar)
    std::vector<ClmListCornerRec> groups = in.mark.WcSK;
    // Works on a copy, so the column list keeps its texts as entered.
    for (ClmListCornerRec& g : groups)
        g.WcSKkei = ListField_DiaText(ClmListCorner_ValueFields(), g, g.WcSKkei);
    const NameSums d = sumByName(groups, [](const ClmListCornerRec& g) { return g.WcSKkei; },
                                 [](const ClmListCornerRec& g) { return g.WcSKhon; });
    const QString& dia1 = groups[0].WcSKkei;
    if (d.count == 1 && plusAt(groups[0].WcSKhon) > 0) {
        // For "22+19" the plus is at 3, so the first diameter is characters 1 to 2 and the second
        // starts at 4. A diameter without a plus goes to the first row, and the second row gets an
        // empty one.
        const int p = plusAt(dia1);
        const QString first = p > 0 ? Mid(dia1, 1, p - 1) : dia1;
        const QString second = p > 0 ? Mid(dia1, p + 1, 2) : QString();
        double a = 0, b = 0;
        for (const ClmListCornerRec& g : groups) {
            const int q = plusAt(g.WcSKhon);
            a = std::nearbyint(a + CalcField_Count(g.WcSKhon));
            b = std::nearbyint(b + CalcField_Count(q > 0 ? Mid(g.WcSKhon, q + 1, 2) : Mid(g.WcSKhon, 1, 2)));
        }
        WallMainBar_Row(in, first, counted(a), rows);
        WallMainBar_Row(in, second, counted(b), rows);
    } else if (d.count == 1) {
        double a = 0;
        for (const ClmListCornerRec& g : groups)
            a = std::nearbyint(a + CalcField_Count(g.WcSKhon));
        WallMainBar_Row(in, dia1, counted(a), rows);
    } else {
        for (const ClmListCornerRec& g : groups) {
            // Here the split is decided for each group by its own count, since the groups are not
            // added together.
            const int q = plusAt(g.WcSKhon);
            if (q > 0) {
                const int p = plusAt(g.WcSKkei);
                WallMainBar_Row(in, p > 0 ? Mid(g.WcSKkei, 1, p - 1) : g.WcSKkei,
                                counted(std::nearbyint(CalcField_Count(g.WcSKhon))), rows);
                WallMainBar_Row(in, p > 0 ? Mid(g.WcSKkei, p + 1, 2) : QString(),
                                counted(std::nearbyint(CalcField_Count(Mid(g.WcSKhon, q + 1, 2)))), rows);
            } else {
                // An unmixed count is passed on as entered instead of being written anew from a
                // number.
                WallMainBar_Row(in, g.WcSKkei, CalcField_CountAsEntered(g.WcSKhon), rows);
            }
        }
    }
}

// Serves both as the grouping name and as the comparison in wallSubBars; the two must read the
// diameter alike or the second pass would miss hoops of the group.
QString subBarDia(const ClmListHoopRec& h) { return ListField_DiaText(ClmListHoop_ValueFields(), h, h.WcHKkei); }

void wallSubBars(const ColumnBaseBarInput& in, KisoRows& rows)
{
    // One entry for each distinct diameter text, so segments with the same bars share their rows.
    const NameSums d = sumByName(in.mark.WcHP, subBarDia, [](const ClmListHoopRec& h) { return h.WcHKhon; });
    const QString name = Str_PadLeftBytes(QStringLiteral("副筋"));
    const SheetFormula length = "0.15+" + in.heights.H1;
    for (int i = 0; i < d.count; ++i) {
        const QString dia = d.names.value(i);
        const BarDias pair = BarDias_Read(dia, BarDiaField::Pair);
        if (pair.count < 2) {
            addBar(rows, name, dia, length, d.sums[size_t(i)]);
            continue;
        }
        // two diameters alternate in each segment, as the column calculation writes them
        double first = 0, second = 0;
        // The sum by name has a single total, so for a pair the matching segments are gone through
        // again to split their counts between the two diameters.
        for (const ClmListHoopRec& h : in.mark.WcHP)
            if (subBarDia(h) == dia) {
                const AlternateCounts n = Alternate_Counts(h.WcHKhon);
                first += n.first;
                second += n.second;
            }
        addBar(rows, name, pair.row(0), length, counted(first));
        addBar(rows, name, pair.row(1), length, counted(second));
    }
}

// One row a part of the wall column, with the hoop segment of the same number; the shape of
// the last segment written, "" none.
QString hoopSegmentRows(const ColumnBaseBarInput& in, KisoRows& rows)
{
    const ColumnRec& c = in.floor.columns.column(in.column);
    QString last;
    bool any = false;
    for (size_t k = 0; k < c.Parts.size(); ++k) {
        const int p = c.Parts[k];
        // Part numbers count from 1; one outside the table is skipped.
        if (p < 1 || p > in.floor.columns.partSu())
            continue;
        // The two sides are measured on the first two edges, so a part with fewer is passed over.
        const std::vector<LineArc> edges = in.floor.columns.part(p).lineArcs();
        if (edges.size() < 2)
            continue;
        const auto side = [](const LineArc& e) {
            // Divides by 1000 to get metres and rounds to the centimetre: 1234 becomes 1.23.
            float v = Dist({e.x1, e.y1}, {e.x2, e.y2}) / 1000;
            Round_ToUnit(0.01f, v);
            return v;
        };
        float L = side(edges[0]), W = side(edges[1]);
        // The longer side comes first whichever edge was drawn first, so a part of 0.2 by 0.8 is
        // written as 0.8 by 0.2.
        if (L < W)
            std::swap(L, W);
        const QString Lt = Fmt2dec(L), Wt = Fmt2dec(W);
        const SheetFormula Lf = SheetFormula::Figure(Lt), Wf = SheetFormula::Figure(Wt);
        // The segment is matched by the part's position in Parts, so a skipped part doesn't shift
        // the later ones. Past the end of the list an empty segment is used.
        const ClmListHoopRec seg = k < in.mark.WcHP.size() ? in.mark.WcHP[k] : ClmListHoopRec{};
        const SheetCount spacing = qrt95::CalcField_SpacingAsEntered(seg.WcHPkan);
        QString name;
        SheetFormula length;
        // A single line runs along the longer side, an ordinary hoop goes round all four, and the
        // 7-shaped one adds the anchorage to one long and one short side before doubling. Any
        // other shape leaves the length and the name empty.
        if (seg.WcHPkj == QStringLiteral("単線ﾌｰﾌﾟ"))
            length = Lf;
        else if (seg.WcHPkj == QStringLiteral("普通ﾌｰﾌﾟ"))
            length = QLatin1Char('(') + Lf + QLatin1Char('+') + Wf + ")*2";
        else if (seg.WcHPkj == kSevenHoop)
            length = QLatin1Char('(') + Lf + QLatin1Char('+') + Wf + QLatin1Char('+') + in.anchorage + "d)*2";
        if (!length.isEmpty())
            name = Str_PadLeftBytes(seg.WcHPkj + QLatin1Char('(') + Lt + QStringLiteral("×") + Wt + QStringLiteral(")@") +
                                    spacing.text());
        // two diameters alternate, each at twice the spacing, as the column calculation writes them
        const BarDias dias = ListField_BarDias(ClmListHoop_ValueFields(), seg, seg.WcHPkei);
        // Two diameters at a spacing of 150 give 300 for each of the two rows, so that together
        // they keep the entered spacing.
        const SheetCount each = dias.count < 2 ? spacing : counted(2 * CalcField_Entered(spacing.text()).orZero());
        const SheetCount count = SheetCount(in.heights.H1) + QLatin1Char('@') + each + "*1.5+1";
        addBar(rows, name, dias.row(0), length, count);
        if (dias.count >= 2)
            addBar(rows, QString(), dias.row(1), length, count);
        last = seg.WcHPkj;
        any = true;
    }
    // With no row written the result is the 7 shape, which makes the caller skip the joint count;
    // that count would otherwise land on the last row of an earlier group.
    return any ? last : kSevenHoop;
}

// Values shared by the outer hoop and tie rows, worked out once in hoopTexts. q and r stay empty
// when the column has fewer than two edges, and pval stays empty unless the perimeter is labelled.
struct HoopTexts {
    SheetCount s;          // foot joint spacing, plain
    bool ordinary = false; // the spacing marked "普"
    bool labelled = false; // the perimeter is a value, not a formula
    SheetFormula pval;
    SheetFormula q, r;     // extents across and along the first edge
};

HoopTexts hoopTexts(const ColumnBaseBarInput& in)
{
    HoopTexts t;
    t.s = counted(Field_Value(in.hoops.BotHPkan));
    t.ordinary = in.hoops.BotHPkan.contains(QStringLiteral("普"));
    const QString& perimeter = in.perimeter.text();
    t.labelled = perimeter.contains(QStringLiteral("周長="));
    // Takes up to five characters after the equals sign: "周長=3.14" gives 3.14.
    if (t.labelled)
        t.pval = SheetFormula::Figure(plain(Field_Value(Mid(perimeter, InStr(perimeter, QStringLiteral("=")) + 1, 5))));
    const ColumnRec& c = in.floor.columns.column(in.column);
    // No more than the first 32 edges go into the extents.
    const int n = int(std::min<size_t>(c.Edges.size(), 32));
    if (n >= 2) {
        vb::Array1<float> xs(n), ys(n), xe(n), ye(n);
        for (int i = 1; i <= n; ++i) {
            const LineArc& e = c.Edges[size_t(i - 1)];
            xs(i) = e.x1, ys(i) = e.y1, xe(i) = e.x2, ye(i) = e.y2;
        }
        const OutlineExtents x = Outline_Extents(int16_t(n), xs, ys, xe, ye);
        t.q = SheetFormula::Figure(Fmt2dec(x.across));
        t.r = SheetFormula::Figure(Fmt2dec(x.along));
    }
    return t;
}

SheetCount hoopCount(const ColumnBaseBarInput& in, const HoopTexts& t)
{
    // Foot height over spacing plus one closing hoop: a height of 1.50 at 100 is written as
    // 1.50@100+1.
    return SheetCount(in.heights.H1) + QLatin1Char('@') + t.s + "+1";
}

} // namespace

void OuterHoop_Row(const ColumnBaseBarInput& in, KisoRows& rows)
{
    const HoopTexts t = hoopTexts(in);
    const QString& type = in.mark.HPtyp;
    QString name = QStringLiteral("通常ﾌｰﾌﾟ筋");
    if (type == QStringLiteral("ｽﾊﾟｲﾗﾙ"))
        name = QStringLiteral("スパイﾗﾙ→通常ﾌｰﾌﾟ筋");
    else if (type == QStringLiteral("中子入ｽﾊﾟｲﾗﾙ"))
        name = QStringLiteral("スパイﾗﾙ仕口部外周→普筋");
    SheetCount count = hoopCount(in, t);
    // On a support beam with a positive h2 the hoops are counted over H2 instead of H1.
    if (in.heights.h2 > 0 && in.heights.supportBeam != 0)
        count = SheetCount(in.heights.H2) + QLatin1Char('@') + t.s + "+1";
    addBar(rows, Str_PadLeftBytes(name), in.hoops.BotHPkei, t.labelled ? t.pval : in.perimeter, count);
}

// Writes the hoops given by numbers of legs, VhoopHon for legs of length q and HhoopHon for legs
// of length r. Small counts fit into one row; with more than one leg each way, other than two by
// two, an outer hoop row and an inner leg row are needed. For a spiral with ties the outer hoop
// was already written by OuterHoop_Row, so just the inner row follows.
void TieHoop_Rows(const ColumnBaseBarInput& in, KisoRows& rows)
{
    const HoopTexts t = hoopTexts(in);
    const QString& type = in.mark.HPtyp;
    const bool spiral = type == QStringLiteral("中子入ｽﾊﾟｲﾗﾙ");
    const bool urbon = type == QStringLiteral("ウルボン縦横指定");
    QString name = Str_PadLeftBytes(QStringLiteral("縦横指定ﾌｰﾌﾟ外周"));
    SheetCount a, b;
    if (spiral) {
        name = Str_PadLeftBytes(QStringLiteral("スパイﾗﾙの中子ﾌｰﾌﾟ→普筋"));
        // The spiral itself is the outer hoop, so the ties keep their full entered counts; the
        // other types set a and b further down.
        a = CalcField_CountAsEntered(in.mark.VhoopHon);
        b = CalcField_CountAsEntered(in.mark.HhoopHon);
    } else if (urbon) {
        name = t.ordinary ? Str_PadLeftBytes(QStringLiteral("ウルホン→ﾌｰﾌﾟ普通筋"))
                          : QString(kSheetNameWidth - StrByteWidth(QStringLiteral("ﾌｰﾌﾟウルボン筋")), QLatin1Char(' ')) +
                                QStringLiteral("ウルボン筋");
    }
    const SheetCount count = hoopCount(in, t);
    const double nv = CalcField_Count(in.mark.VhoopHon), nh = CalcField_Count(in.mark.HhoopHon);
    const SheetFormula &q = t.q, &r = t.r, &pval = t.pval;
    const SheetFormula loop = QLatin1Char('(') + r + QLatin1Char('+') + q + ")*2";
    SheetFormula length;
    bool inner = false;
    if (nv == 1 && nh == 1)
        length = q + QLatin1Char('+') + r;
    else if (nv == 1 && nh == 0)
        length = q;
    else if (nv == 0 && nh == 1)
        length = r;
    else if (nv == 0 && nh > 1)
        length = t.labelled ? pval + (nh - 2 > 0 ? QLatin1Char('+') + r + QLatin1Char('*') + SheetCount::Counted(nh - 2, &plain4) : SheetFormula())
                            : r + QLatin1Char('*') + CalcField_CountAsEntered(in.mark.HhoopHon);
    else if (nv > 1 && nh == 0)
        length = t.labelled ? pval + (nv - 2 > 0 ? QLatin1Char('+') + q + QLatin1Char('*') + SheetCount::Counted(nv - 2, &plain4) : SheetFormula())
                            : q + QLatin1Char('*') + CalcField_CountAsEntered(in.mark.VhoopHon);
    else if (nv == 2 && nh == 2)
        length = loop;
    else if (nv > 1 && nh > 1)
        inner = true;

    if (!inner || !spiral) {
        addBar(rows, name, in.hoops.BotHPkei, inner ? loop : length, count);
        // The single row held everything, so there are no inner legs to write.
        if (!inner)
            return;
        name = Str_PadLeftBytes(urbon ? (t.ordinary ? QStringLiteral("ﾌｰﾌﾟウルホン中子→普通筋") : QStringLiteral("ﾌｰﾌﾟウルボン中子"))
                                      : QStringLiteral("縦横指定ﾌｰﾌﾟ中子"));
        // The outer hoop just written supplies two legs each way. With 4 and 3 legs, a is 2 and b
        // is 1, and the inner length becomes q*2+r*1.
        a = SheetCount::Counted(nv - 2, &plain4);
        b = SheetCount::Counted(nh - 2, &plain4);
    }
    // each leg count as the sheet reads it: a written count counts as it stands
    const bool aLegs = CalcField_Count(a.text()) > 0, bLegs = CalcField_Count(b.text()) > 0;
    SheetFormula legs;
    if (t.labelled) {
        legs = pval;
        if (aLegs)
            legs += QLatin1Char('+') + q + QLatin1Char('*') + a;
        if (bLegs)
            legs += QLatin1Char('+') + r + QLatin1Char('*') + b;
    } else if (aLegs && bLegs) {
        legs = q + QLatin1Char('*') + a + QLatin1Char('+') + r + QLatin1Char('*') + b;
    } else if (aLegs) {
        legs = q + QLatin1Char('*') + a;
    } else if (bLegs) {
        legs = r + QLatin1Char('*') + b;
    }
    addBar(rows, name, in.hoops.BotHPkei, legs, count);
}

// Writes the bar rows of one column base in sheet order: main, column-base and sub bars, hoops,
// then the wall column's bars. The joint calls stand directly after their rows because they act on
// the last bar row.
void ColumnBase_Bars(const ColumnBaseBarInput& in, KisoRows& rows)
{
    const ClmListRec& m = in.mark;
    const QString& label = in.label;
    const int h0 = InStr(label, QStringLiteral("H0"));
    // The text after the "H" is read as a number, so a label ending in "H0" reads 0 and lengthens
    // the bars by 12d, while "H0.50" reads 0.5 and adds nothing.
    const bool zeroHeight = h0 > 0 && Field_Value(Mid(label, h0 + 1, 10)) == 0;
    const SheetFormula length = "0.15+" + in.heights.H1 + (zeroHeight ? SheetFormula(u"+12d") : SheetFormula());

    // The main bar count governs the whole block: when it is 0 the column-base bars, sub bars and
    // hoops are left out too.
    if (CalcField_Count(m.SKhon) > 0) {
        addBar(rows, headed(in, true), BarDia_RowText(m.SKkei), length, CalcField_CountAsEntered(m.SKhon));
        BarJoints_ByLength(rows);
        if (CalcField_Count(m.KYhon) > 0) {
            addBar(rows, Str_PadLeftBytes(QStringLiteral("柱脚筋")), BarDia_RowText(m.KYkei), length, CalcField_CountAsEntered(m.KYhon));
            BarJoints_ByCount(rows);
        }
        if (CalcField_Count(m.HKhon) > 0) {
            addBar(rows, Str_PadLeftBytes(QStringLiteral("副筋")), BarDia_RowText(m.HKkei), length, CalcField_CountAsEntered(m.HKhon));
            BarJoints_ByLength(rows);
        }
        const QString& type = m.HPtyp;
        // Plain and spiral hoops need the outer row alone, the types given by legs need the tie
        // rows, and a spiral with ties needs both, outer row first. Another type text writes no
        // hoops.
        if (type == QStringLiteral("通常") || type == QStringLiteral("ｽﾊﾟｲﾗﾙ")) {
            OuterHoop_Row(in, rows);
        } else if (type == QStringLiteral("縦横指定") || type == QStringLiteral("ウルボン縦横指定")) {
            TieHoop_Rows(in, rows);
        } else if (type == QStringLiteral("中子入ｽﾊﾟｲﾗﾙ")) {
            OuterHoop_Row(in, rows);
            TieHoop_Rows(in, rows);
        }
    }
    // Returning here also guarantees wallMainBars the first group that it reads.
    if (m.WcSK.empty())
        return;
    wallMainBars(in, rows);
    // On a support beam the wall column gets its main bars and nothing more.
    if (in.heights.supportBeam != 0)
        return;
    wallSubBars(in, rows);
    // A beam mark leaves the sub bars in place but stops before the hoop segments.
    if (in.heights.beamMark != 0)
        return;
    // The shape of the last segment decides, and the joint text is set on the last bar row, not on
    // those of earlier segments.
    if (hoopSegmentRows(in, rows) != kSevenHoop)
        BarJoints_ByCount(rows);
}

} // namespace calc
