/*
 * Each public builder is one call of extraBar with two switches: the beam end it works for and the
 * reach of the bar. The routine appends a row, fills in count, length formula and joints, and,
 * where the support code yields a continuation term, splits the bars into those that run on and
 * those that stop. Passing counts and end terms are updated in place, so the order in which
 * builders share one BeamEndTerms decides which bars get to run on.
 */
#include "shared/model/rebar/beam_extra_bars.h"

#include "platform/core/vb_runtime.h"
#include "shared/model/formula/rounding.h"
#include "shared/model/jobfiles/job_settings.h"
#include "shared/model/rebar/lap_joints.h"
#include "shared/model/formula/sheet_text.h"
#include "shared/model/formula/number_reading.h"

namespace qrt95 {

namespace {

struct ExtraKind {
    bool atEnd;   // the builder's end: start or end of the beam
    bool longBar; // reaching three quarters of the span
};

// Formula of the builder's shape: X+T+hook at the start, hook+T+X at the end.
SheetFormula joinExtra(const ExtraKind& k, const SheetFormula& x, const SheetFormula& t, const SheetFormula& hook)
{
    SheetFormula f;
    if (k.atEnd)
        Str_JoinPlus3(hook, t, x, f);
    else
        Str_JoinPlus3(x, t, hook, f);
    return f;
}

// The references c, r and term point into e on the builder's own side, so assigning to them
// changes what the next builder finds. If no row can be appended, e stays untouched and only
// nameWidth has been set.
void extraBar(const ExtraKind& k, const QString& beamName, int16_t n, const QString& dia, const QString& startCode,
              const QString& endCode, BeamEndTerms& e, float span, const QString& rowName, int16_t& nameWidth,
              BarRows& rows)
{
    const QString& code = k.atEnd ? endCode : startCode;
    SheetFormula& c = k.atEnd ? e.cB : e.cA;
    SheetCount& r = k.atEnd ? e.rB : e.rA;
    SheetFormula& term = k.atEnd ? e.tB : e.tA;
    const SheetFormula hook = k.longBar ? SheetFormula("20d") : SheetFormula("15d");
    const SheetDimension L2 = CalcField_AsEntered(jobSettings().Syoki_L2);

    nameWidth = StrByteWidth(rowName);
    if (!BarRow_Append(rows, rowName, nameWidth, vb::NumText(qrt95::CalcField_Entered(dia).orOverflow())))
        return;
    int row = rows.Rows;
    rows.Count(row) = SheetCount::Counted(n, &BarCount_Text);

    // A span of 6 gives a reach of 1.5, a long bar 4.5, and a short bar on a beam named with c or
    // C 4.0; a long bar ignores the name.
    float t = span / 4;
    if (k.longBar)
        t = span / 4 * 3;
    else if (beamName.startsWith(QLatin1Char('c')) || beamName.startsWith(QLatin1Char('C')))
        t = span * 2 / 3;
    Round_ToUnit(0.01f, t);
    const SheetFormula T = SheetFormula::Counted(t, &Fmt2dec<float>);

    // Holds row by reference, so once the split moves row on, the same lambda fills the second
    // row. The formula goes in first because the joint count is worked from it.
    auto write = [&](const SheetFormula& x) {
        rows.Formula(row) = joinExtra(k, x, T, hook);
        Joint_Count_Text(rows.Dia(row), rows.Formula(row), rows.Joint(row));
    };
    if (code == QStringLiteral("A")) {
        write(term);
    } else if (code.isEmpty()) {
        write(SheetFormula());
    } else if (code == QStringLiteral("J")) {
        SheetFormula a = SheetFormula(L2) + QLatin1Char('d');
        Anchor_Min40d(a, beamName, L2);
        write(a);
    }

    // Refreshes both continuation terms, c among them. Without a positive one the row written
    // above from the code stands.
    LenPair_Fmt(startCode, endCode, e.cA, e.cB);
    if (!(qrt95::CalcField_Entered(c.text()).orOverflow() > 0))
        return;
    const double have = qrt95::CalcField_Entered(r.text()).orOverflow();
    if (have >= n) {
        write(c);
        r = SheetCount::Counted(have - n, &BarCount_Text);
    } else if (have == 0) {
        write(term);
        r = SheetCount::Counted(0);
    } else {
        // With n = 5 and have = 2 this row shrinks to 2 bars running on and a second row takes the
        // other 3. The count is copied before r is cleared below.
        rows.Count(row) = r;
        write(c);
        if (BarRow_Append(rows, rowName, nameWidth, vb::NumText(qrt95::CalcField_Entered(dia).orOverflow()))) {
            row = rows.Rows;
            rows.Count(row) = SheetCount::Counted(n - have, &BarCount_Text);
            // The later of the two overrides wins: a name containing a lower-case g or b gets the
            // plain L2 length even when L2 is under 40.
            if (L2.value() < 40)
                term = "40d";
            if (beamName.contains(QLatin1Char('g')) || beamName.contains(QLatin1Char('b')))
                term = SheetFormula(L2) + QLatin1Char('d');
            write(term);
        }
        r = SheetCount::Counted(0);
    }
}

} // namespace

// Start of the beam, short reach, 15d hook.
void BeamBar_TopEnd_Text(const QString& beamName, int16_t n, const QString& dia, const QString& startCode,
                             const QString& endCode, BeamEndTerms& ends, float span, const QString& rowName,
                             int16_t& nameWidth, BarRows& rows)
{
    extraBar({false, false}, beamName, n, dia, startCode, endCode, ends, span, rowName, nameWidth, rows);
}

// End of the beam, short reach, 15d hook.
void BeamBar_TopCont_Text(const QString& beamName, int16_t n, const QString& dia, const QString& startCode,
                           const QString& endCode, BeamEndTerms& ends, float span, const QString& rowName,
                           int16_t& nameWidth, BarRows& rows)
{
    extraBar({true, false}, beamName, n, dia, startCode, endCode, ends, span, rowName, nameWidth, rows);
}

// Start of the beam, long reach, 20d hook.
void BeamBar_BottomEnd_Text(const QString& beamName, int16_t n, const QString& dia, const QString& startCode,
                                const QString& endCode, BeamEndTerms& ends, float span, const QString& rowName,
                                int16_t& nameWidth, BarRows& rows)
{
    extraBar({false, true}, beamName, n, dia, startCode, endCode, ends, span, rowName, nameWidth, rows);
}

// End of the beam, long reach, 20d hook.
void BeamBar_Bottom_Text(const QString& beamName, int16_t n, const QString& dia, const QString& startCode,
                              const QString& endCode, BeamEndTerms& ends, float span, const QString& rowName,
                              int16_t& nameWidth, BarRows& rows)
{
    extraBar({true, true}, beamName, n, dia, startCode, endCode, ends, span, rowName, nameWidth, rows);
}

} // namespace qrt95
