/*
 * Writes one stair's rows as sheet formulas from its measured dimensions and its list row.
 * StairConcForm_Rows and StairBar_Rows both write into the list that listOf picks by the stair's
 * name. In that list each group of columns keeps its own row count and fills from row 1, so
 * concrete, bars and sub-base share rows, and rowCount gives the longest group. Sub-base layers
 * below 0 are counted as none and named in the rows' leftOut. The lap figures from StairFloor_Laps
 * are needed before the bar rows can be written.
 */
#include "calc/staircalc/stair_rows.h"

#include "calc/family/calc_fields.h"

#include "platform/core/vb_runtime.h"
#include "shared/model/formula/formula_eval.h"
#include "shared/model/formula/number_text.h"
#include "shared/model/formula/sheet_text.h"
#include "shared/model/jobfiles/list_damaged_values.h"
#include "shared/model/rebar/lap_joints.h"

#include <algorithm>

using namespace qrt95;

namespace calc {

namespace {

const QString kThreeBlanks = QStringLiteral("   ");

StairRowList& listOf(const QString& name, StairRows& rows)
{
    return StairName_IsGround(name) ? rows.ground : rows.ordinary;
}

// A number as a formula writes it: its plain digits, at most ten characters.
QString digits(double v) { return PlainText(v).left(10); }
QString stepDigits(int16_t n) { return QString::number(n).left(4); }
// SheetFormula and SheetCount hand their formatter a double, hence this form; the values come from
// an int16_t step count and fit the cast back.
QString stepCount(double n) { return stepDigits(int16_t(n)); }

// A sub-base thickness in metres as the layer columns hold it (" .05"); one below 0 is no layer,
// the stair named with the layer's caption.
QString layerText(const QString& mm, StairRows& rows, const QString& stair, const QString& caption)
{
    return BlankSignedText(LeftOut_AtLeastZero(Field_Value(mm), rows.leftOut, stair, caption) / 1000);
}

// The side formwork of a free stair: both sides, or one side beside another stair.
SheetFormula sideFormwork(const StairDims& d, const SheetFormula& N, const SheetFormula& t, int16_t stairSides)
{
    // One side is the step triangles plus the edge of the sloped slab. With R 0.20, T 0.25, N 10,
    // S 3.20 and t 0.15 that is 0.25 + 0.48 = 0.73, and 1.46 for both sides.
    const SheetFormula one = SheetFormula::Joined(d.R, QLatin1Char('*'), d.T, "/2*", N, QLatin1Char('+'), d.S, QLatin1Char('*'), t);
    return stairSides == 0 ? SheetFormula::Joined(QLatin1Char('('), one, ")*2") : one;
}

void addConcForm(StairRowList& list, const QString& title, SheetFormula conc, SheetFormula form)
{
    // Both counts advance together even when one formula is empty, so a title's concrete and
    // formwork stay on the same row.
    ++list.concRows;
    ++list.formRows;
    CalcRow& r = list.row(list.concRows);
    r.col(1) = title;
    r.setConcrete(std::move(conc));
    r.setFormwork(std::move(form));
}

void addBar(StairRowList& list, const QString& title, const QString& dia, const qrt95::SheetFormula& length,
            const qrt95::SheetCount& count)
{
    // Bars count from row 1 on their own, so the first bar row stands beside the first concrete
    // row whichever was written first.
    ++list.barRows;
    CalcRow& r = list.row(list.barRows);
    r.col(4) = Str_PadLeftBytes(title);
    r.col(5) = dia;
    r.setLength(length);
    QString joints;
    {
        const FormulaQuietScope quiet;   // the sheet writer lists a length it cannot evaluate
        Joint_Count_Text(dia, length.text(), joints);
    }
    r.col(7) = joints;
    r.setCount(count);
}

// A bar row of one list diameter, or two rows at double spacing for a mixed one ("10+13").
template <typename Length>
void addBarPair(StairRowList& list, const QString& title, const qrt95::KdnListRec& k, const QString& dia,
                const QString& entered, const qrt95::SheetFormula& W, Length length)
{
    // a spacing too large to hold is written as the 0 it counts as
    const qrt95::SheetCount spacing = qrt95::CalcField_SpacingAsEntered(entered);
    // a field of neither is no bar: its row is left out by the grouping, as every bar row
    // without a diameter
    const qrt95::BarDias dias = qrt95::ListField_BarDias(qrt95::KdnList_ValueFields(), k, dia);
    if (dias.count < 2) {
        const QString one = dias.none() ? QString() : dias.text(0);
        addBar(list, title, one, length(one), qrt95::SheetCount(W) + QLatin1Char('@') + spacing + "+1");
        return;
    }
    // Two diameters take turns in the slab, so each gets twice the spacing: "10+13" at 200 over a
    // width of 1.20 gives two rows, each counted as 1.20@400+1.
    const qrt95::SheetCount doubled = qrt95::SheetCount::Counted(2 * Field_Value(spacing.text()), &digits);
    const qrt95::SheetCount count = qrt95::SheetCount(W) + QLatin1Char('@') + doubled + "+1";
    for (int k = 0; k < 2; ++k)
        addBar(list, title, dias.text(k), length(dias.text(k)), count);
}

} // namespace

// Row k, counted from 1, with empty rows added up to it. Adding rows can move the storage, so a
// returned reference must not be used after a later call that grows the list.
CalcRow& StairRowList::row(int k)
{
    while (rows.size() < k)
        rows.append(CalcRow{});
    return rows[k - 1];
}

// The longest column group decides: 3 concrete rows beside 5 bar rows make 5 rows. Taking fewer
// would cut off rows when the list is grouped.
int16_t StairRowList::rowCount() const { return std::max({concRows, formRows, barRows, subBaseRows}); }

QString StairElement_Name(const QString& name) { return QStringLiteral("階段<") + name + QLatin1Char('>'); }

// Millimetres of the list become metres at two decimals: 150 is written as 0.15.
SheetFormula StairSlab_Thickness(const QString& item) { return SheetFormula::Counted(Field_Value(item) / 1000, &StairMetres); }

// Needs a list row and at least two steps; Stair_Calc sees to both before it calls.
void StairConcForm_Rows(const StairRowInput& in, StairRows& rows)
{
    const StairDims& d = in.measure.dims;
    const int16_t n = in.measure.n;
    const SheetFormula t = StairSlab_Thickness(in.list->KdnSyaAT);
    // A flight has one tread fewer than risers: 10 steps count 10 risers and 9 treads.
    const SheetFormula N = SheetFormula::Counted(double(n), &stepCount), N1 = SheetFormula::Counted(double(n - 1), &stepCount);
    const QString title = QStringLiteral("階段・") + in.name + QStringLiteral("斜版");
    const SheetFormula slabConc = SheetFormula::Joined(d.W, QLatin1Char('*'), d.S, QLatin1Char('*'), t);
    const SheetFormula area = SheetFormula::Joined(d.W, QLatin1Char('*'), d.S);
    StairRowList& list = listOf(in.name, rows);
    // A ground stair's sloped slab gets no formwork; its area W*S goes to the sub-base columns
    // instead.
    if (&list == &rows.ground) {
        addConcForm(list, kThreeBlanks + title, slabConc, SheetFormula());
        const StairLayers layers = StairLayers_Of(in.list->KdnBaseCode);
        ++list.subBaseRows;
        CalcRow& r = list.row(list.subBaseRows);
        // The first sub-base row is also the first concrete row, so column 1 already holds the
        // title; addConcForm has to run first.
        r.col(9) = r.col(1);
        r.setSubArea(area);
        const QString stair = StairElement_Name(in.name);
        r.col(11) = layerText(layers.foam, rows, stair, QStringLiteral("断熱ﾌｫｰﾑ厚さ"));
        // The film is a flag and not a thickness: Sgn makes 1 of whatever is above 0, and there is
        // no division by 1000.
        r.col(12) = BlankSignedText(vb::Sgn(LeftOut_AtLeastZero(Field_Value(layers.film), rows.leftOut, stair,
                                                                QStringLiteral("防湿ｼｰﾄ"))));
        r.col(13) = layerText(layers.sand, rows, stair, QStringLiteral("砂敷き厚さ"));
        r.col(14) = layerText(layers.blinding, rows, stair, QStringLiteral("捨ｺﾝ厚さ"));
        r.col(15) = layerText(in.list->KdnGRisi, rows, stair, QStringLiteral("砂利厚さ"));
    } else {
        addConcForm(list, Str_PadLeftBytes(title), slabConc, area);
    }
    // Concrete is the step triangles across the width, formwork the risers plus the treads. With W
    // 1.20, R 0.20, T 0.25 and 10 steps: concrete 0.025*1.20*10 = 0.30, formwork 2.40 + 2.70 =
    // 5.10.
    addConcForm(list, kThreeBlanks + QStringLiteral("蹴上・踏面"),
                SheetFormula::Joined(QLatin1Char('('), d.T, QLatin1Char('*'), d.R, "/2)*", d.W, QLatin1Char('*'), N),
                SheetFormula::Joined(d.R, QLatin1Char('*'), d.W, QLatin1Char('*'), N, QLatin1Char('+'), d.T, QLatin1Char('*'), d.W,
                                     QLatin1Char('*'), N1));
    // One side in a wall, or two beside other stairs, drops the side formwork row altogether. A
    // stair without four edges has both counts at 0 and is treated as free on both sides.
    if (in.measure.WallSideCount == 0 && in.measure.StairSideCount < 2)
        addConcForm(list, Str_PadLeftBytes(QStringLiteral("側面型枠")), SheetFormula(),
                    sideFormwork(d, N, t, in.measure.StairSideCount));
}

StairLaps StairFloor_Laps(const JobSettings& settings, int16_t floor)
{
    // A floor above the top storey takes the top storey's laps, and a lap that reads 0 then falls
    // back to floor 1, L1 and L2 separately. With KaiSu 3, floor 4 reads storey 3 first, then
    // storey 1.
    const int f = floor > settings.KaiSu ? std::max<int>(settings.KaiSu, 1) : floor;
    QString L1 = settings.KaiL1(f), L2 = settings.KaiL2(f);
    if (Field_Value(L1) == 0)
        L1 = settings.KaiL1(1);
    if (Field_Value(L2) == 0)
        L2 = settings.KaiL2(1);
    return {Field_AsEntered(L1), Field_AsEntered(L2)};
}

void StairBar_Rows(const StairRowInput& in, const StairLaps& laps, StairRows& rows)
{
    const KdnListRec& k = *in.list;
    const StairDims& d = in.measure.dims;
    const QString n = stepDigits(in.measure.n);
    const qrt95::SheetCount steps = qrt95::SheetCount::Counted(in.measure.n, &stepCount);
    using qrt95::SheetFormula;
    const SheetFormula L1d = SheetFormula(laps.L1) + QLatin1Char('d'), L2d = SheetFormula(laps.L2) + QLatin1Char('d');
    const SheetFormula W = d.W, S = d.S;
    const SheetFormula bothEnds = L2d + QLatin1Char('+') + W + QLatin1Char('+') + L2d;
    StairRowList& list = listOf(in.name, rows);
    const int16_t walls = in.measure.WallSideCount;

    // Only sides in walls lengthen the bar; a neighbouring stair does not. With L1 40, L2 30 and W
    // 1.20 the lengths are 1.20, 40d+1.20 and 30d+1.20+30d for no, one and two walls.
    const SheetFormula stepBar = walls == 0 ? W : walls == 1 ? L1d + QLatin1Char('+') + W : bothEnds;
    // the count per step as the sheet reads it as this calculation counts it (one below 0 as 0,
    // the field named by the run)
    const auto diaText = [&k](const QString& held) { return ListField_DiaText(KdnList_ValueFields(), k, held); };
    addBar(list, QStringLiteral("階段・") + in.name + QStringLiteral("段筋"), diaText(k.KdnDanKei), stepBar,
           CalcField_CountAsEntered(k.KdnDanHon) + QLatin1Char('*') + steps);
    // Differs from the step bar only at one wall, where L2 is added instead of L1.
    const SheetFormula underBar = walls == 0 ? W : walls == 1 ? L2d + QLatin1Char('+') + W : bothEnds;
    addBar(list, QStringLiteral("短辺段下筋"), diaText(k.KdnDanDneKei), underBar, steps);
    // The bar follows each riser and tread: R 0.20 and T 0.25 over 10 steps give 0.45*10 = 4.50,
    // plus an L2 lap at each end.
    const SheetFormula zigzag = L2d + "+(" + d.R + QLatin1Char('+') + d.T + ")*" +
                                SheetFormula::Figure(n) + QLatin1Char('+') + L2d;
    addBarPair(list, QStringLiteral("稲妻筋"), k, k.KdnInaZumaKei, k.KdnInaZumaKan, d.W,
               [&](const QString&) { return zigzag; });
    addBarPair(list, QStringLiteral("長辺下筋"), k, k.KdnSyaTyoDnKei, k.KdnSyaTyoDnKan, d.W, [&](const QString& dia) {
        // The length depends on the single diameter, so a mixed "13+16" gets two lengths: 0.15 at
        // each end for 13, 10d at each end for 16.
        return Field_Value(dia) > 13 ? "10d+" + S + "+10d" : "0.15+" + S + "+0.15";
    });
    // The upper long bars are optional: with a diameter field that reads 0 no row is written.
    if (Field_Value(k.KdnSyaTyoUpKei) > 0)
        addBarPair(list, QStringLiteral("長辺上筋"), k, k.KdnSyaTyoUpKei, k.KdnSyaTyoUpKan, d.W,
                   [&](const QString&) { return L2d + QLatin1Char('+') + S + QLatin1Char('+') + L2d; });
}

} // namespace calc
