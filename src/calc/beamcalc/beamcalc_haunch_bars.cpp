// Main bars of a haunched beam: continuous bars that follow a steep haunch, the haunch forms
// of the bottom end bars, then the cut-off and centre bars as on a plain beam.
#include "calc/beamcalc/beam_work.h"
#include "platform/core/vb_runtime.h"
#include "shared/model/formula/rounding.h"
#include "shared/model/formula/sheet_text.h"
#include "shared/model/rebar/bar_count_runs.h"
#include "shared/model/rebar/bar_rows.h"
#include "shared/model/rebar/beam_extra_bars.h"
#include "shared/model/rebar/lap_joints.h"
#include "shared/model/formula/number_reading.h"

using namespace qrt95;

namespace calc {

namespace {

// Works through the one or two diameter layers of the beam's list entry and appends rows for their
// through, cut-off and centre bars. HaunchPass holds the state of one layer: the through bars set
// `mode`, and the bottom extra bars read it to take either the plain extra row or a formula that
// follows the haunch. End terms and passing counts travel from row to row in w.lastEnds, so the
// order of the calls in BeamHaunchBars_Rows matters.
enum class Follow { Straight = 0, OneEnd = 1, BothEnds = 2 };

struct HaunchPass {
    BeamWork& w;
    const BeamHaunchTexts& h;
    QString dia;
    qrt95::SheetDimension L1, L2;
    Follow mode = Follow::Straight;

    void appendRow(const QString& barName, int16_t count, const SheetFormula& formula, bool first)
    {
        BarRows& bars = w.rows.bars;
        const QString name = first ? BeamBar_RowName(w, barName) : barName;
        if (!BarRow_Append(bars, name, int16_t(StrByteWidth(name)), vb::NumText(qrt95::MainBarDia_Value(dia))))
            return;
        // The beam's first row carries its name unpadded, so the name stored by the append is
        // overwritten.
        if (first)
            bars.Name(bars.Rows) = name;
        bars.Count(bars.Rows) = SheetCount::Counted(count, &BarCount_Text);
        bars.Formula(bars.Rows) = formula;
    }
    void followRow(const QString& barName, int16_t count, Follow m)
    {
        // One haunch followed adds twice L1, two add four times. With L1 40, L2 35, a slope text
        // of "5.00" and one end the row reads "35d+5.00+40d*2+35d".
        const SheetFormula times = m == Follow::BothEnds ? SheetFormula("d*4+") : SheetFormula("d*2+");
        // the slope's length as the calculation measured it
        appendRow(barName, count,
                  SheetFormula::Joined(L2, "d+", w.b.BmSlopeText, QLatin1Char('+'), L1, times,
                                       L2, QLatin1Char('d')),
                  w.rows.bars.Rows == 0);
        w.lastEnds.rA = w.lastEnds.rB = qrt95::SheetCount::Counted(0);
    }
    void mainRow(const QString& barName, int16_t count)
    {
        // A copy, because BeamMainBar_Row changes the terms it is given and stores them in
        // w.lastEnds itself.
        BeamEndTerms ends = w.lastEnds;
        BeamMainBar_Row(w, barName, count, dia, ends, true);
    }
    // Two of the bars follow the haunch where it is steeper than the bars can bend.
    void widthRule(const QString& barName, int16_t n)
    {
        if (n == 1) {
            mainRow(barName, 1);
            return;
        }
        // Half the widening times 6 is held against the haunch length. From 0.80 to 0.50 this
        // gives 0.15 * 6 = 0.90: a haunch 0.80 long is followed, one 1.00 long is not. Equality
        // counts as straight.
        const float gS = (h.Ws - h.Wc) / 2 * 6, gE = (h.We - h.Wc) / 2 * 6;
        if (gS > h.Ls && gE > h.Le)
            mode = Follow::BothEnds;
        else if (gS <= h.Ls && gE <= h.Le)
            mode = Follow::Straight;
        else
            mode = Follow::OneEnd;
        if (mode == Follow::Straight) {
            mainRow(barName, n);
            return;
        }
        // The following bars are a pair and the rest run straight: of 5 bars 2 follow and 3 go to
        // mainRow, which then starts from the zero passing counts followRow left.
        followRow(barName, 2, mode);
        if (n - 2 > 0)
            mainRow(barName, int16_t(n - 2));
    }
    // With one depth throughout, the width rule decides as for the top bars, and `mode` goes back
    // to Straight so that the bottom extras take their plain rows. With a deeper end the bars
    // follow together, not just two of them.
    void bottomRule(int16_t n)
    {
        const QString name = QStringLiteral("下主筋");
        if (h.Ds == h.Dc && h.Dc == h.De) {
            if (n > 0)
                widthRule(name, n);
            mode = Follow::Straight;
            return;
        }
        if (!(h.Ds > h.Dc || h.De > h.Dc) || n <= 0)
            return;
        if (n == 1) {
            mainRow(name, 1);
            mode = Follow::Straight;
            return;
        }
        // Here the whole depth difference counts, not half: 0.90 against 0.70 gives 1.20, steeper
        // than a haunch 1.00 long.
        const float hS = (h.Ds - h.Dc) * 6, hE = (h.De - h.Dc) * 6;
        if (hS > h.Ls && hE > h.Le)
            mode = Follow::BothEnds;
        else if (hS <= h.Ls && hE <= h.Le)
            mode = Follow::Straight;
        else
            mode = Follow::OneEnd;
        if (mode == Follow::Straight)
            mainRow(name, n);
        else
            followRow(name, n, mode);
    }
    void extra(void (*build)(const QString&, int16_t, const QString&, const QString&, const QString&, BeamEndTerms&,
                             float, const QString&, int16_t&, BarRows&),
               const QString& name, int16_t count)
    {
        int16_t width = 0;
        build(w.b.BmName, count, dia, w.b.BmBarEnd1, w.b.BmBarEnd2, w.lastEnds, w.span, name, width, w.rows.bars);
    }
    void haunchForm(const QString& name, int16_t count, const SheetFormula& formula)
    {
        appendRow(name, count, formula, false);
        BarRows& bars = w.rows.bars;
        bars.Name(bars.Rows) = BarRow_PaddedName(name, int16_t(StrByteWidth(name)));
    }
    // A bottom extra bar: the plain extra row on a straight beam, else its haunch-following form.
    void bottomExtra(void (*build)(const QString&, int16_t, const QString&, const QString&, const QString&,
                                   BeamEndTerms&, float, const QString&, int16_t&, BarRows&),
                     const QString& name, int16_t count, const SheetFormula& haunchFormula)
    {
        if (count <= 0)
            return;
        if (mode == Follow::Straight)
            extra(build, name, count);
        else
            haunchForm(name + QStringLiteral("(ﾊﾝﾁ)"), count, haunchFormula);
    }
};

} // namespace

void BeamHaunchBars_Rows(BeamWork& w, const BeamHaunchTexts& h)
{
    const MixedSplit& split = BeamMainBars_SplitOf(w);
    for (int pass = 0; pass < 2; ++pass) {
        const QString dia = pass == 0 ? split.dia1 : split.dia2;
        if (!(qrt95::MainBarDia_Value(dia) > 0) || (pass == 1 && split.diaCount < 2))
            continue;
        const BarPosCounts& counts = pass == 0 ? split.first : split.second;
        // a count as counts are read: 0 bars where it is damaged or beyond a count cell
        const auto num = [&](BarPos p) { return int16_t(qrt95::CalcField_Count(counts[size_t(p)].text())); };
        BarRuns top, bot;
        BarCounts_RunSplit(num(TopStart), num(TopMid), num(TopEnd), num(BotStart), num(BotMid), num(BotEnd), top, bot);
        HaunchPass p{w, h, dia, {}, {}};
        SD390_AnchorLap_Adjust(dia, w.len.L1, w.len.L2, p.L1, p.L2);
        if (top.through > 0)
            p.widthRule(QStringLiteral("上主筋"), top.through);
        p.bottomRule(bot.through);
        // The builder is chosen by the run, not by the face its name suggests: top and bottom bars
        // from the start to the centre both use BeamBar_BottomEnd_Text.
        if (top.startToCentre > 0)
            p.extra(BeamBar_BottomEnd_Text, QStringLiteral("始端上ﾄｯﾌﾟ中央筋"), top.startToCentre);
        if (top.centreToEnd > 0)
            p.extra(BeamBar_Bottom_Text, QStringLiteral("終端上ﾄｯﾌﾟ中央筋"), top.centreToEnd);
        if (top.startOnly > 0)
            p.extra(BeamBar_TopEnd_Text, QStringLiteral("始端上ﾄｯﾌﾟ筋"), top.startOnly);
        if (top.endOnly > 0)
            p.extra(BeamBar_TopCont_Text, QStringLiteral("終端上ﾄｯﾌﾟ筋"), top.endOnly);
        if (top.centreOnly > 0)
            BeamCentreBar_Row(w, QStringLiteral("上中央筋"), top.centreOnly, dia);
        if (bot.centreOnly > 0)
            BeamCentreBar_Row(w, QStringLiteral("下中央筋"), bot.centreOnly, dia);

        float P = w.span * 3 / 4, Q = w.span / 4;
        Round_ToUnit(0.01f, P);
        Round_ToUnit(0.01f, Q);
        const SheetFormula PT = SheetFormula::Counted(P, &Fmt2dec<float>), QT = SheetFormula::Counted(Q, &Fmt2dec<float>);
        const SheetFormula L1x2 = SheetFormula(p.L1) + "d*2+";
        // With a span of 6.40, L1 40 and L2 35 the haunch form is "35d+4.80+40d*2+20d"; the
        // cut-off bar at the start below takes the quarter span, "35d+1.60+40d*2+15d".
        p.bottomExtra(BeamBar_BottomEnd_Text, QStringLiteral("始端下ﾄｯﾌﾟ中央筋"), bot.startToCentre,
                      SheetFormula::Joined(p.L2, "d+", PT, QLatin1Char('+'), L1x2, "20d"));
        // The end term left by the rows before is used when there is one, so this formula depends
        // on what ran earlier.
        p.bottomExtra(BeamBar_Bottom_Text, QStringLiteral("終端下ﾄｯﾌﾟ中央筋"), bot.centreToEnd,
                      SheetFormula::Joined("20d+", L1x2, PT, QLatin1Char('+'),
                                           w.lastEnds.tB.isEmpty() ? SheetFormula(p.L2) + QLatin1Char('d')
                                                                   : w.lastEnds.tB));
        p.bottomExtra(BeamBar_TopEnd_Text, QStringLiteral("始端下ﾄｯﾌﾟ筋"), bot.startOnly,
                      SheetFormula::Joined(p.L2, "d+", QT, QLatin1Char('+'), L1x2, "15d"));
        p.bottomExtra(BeamBar_TopCont_Text, QStringLiteral("終端下ﾄｯﾌﾟ筋"), bot.endOnly,
                      SheetFormula::Joined("15d+", QT, QLatin1Char('+'), L1x2, p.L2, QLatin1Char('d')));
        // The next layer must not start with passing counts left by this one.
        w.lastEnds.rA = w.lastEnds.rB = qrt95::SheetCount::Counted(0);
    }
}

} // namespace calc
