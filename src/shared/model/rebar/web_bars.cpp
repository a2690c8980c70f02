/*
 * Appends the rows for a beam's web bars and for the spacer bars across them. Each function first
 * claims a row through BarRow_Append and then fills the cells at rows.Rows; both take the same
 * web-bar count, from which the spacer row derives its tiers.
 */
#include "shared/model/rebar/web_bars.h"

#include "platform/core/vb_runtime.h"
#include "shared/model/formula/formula_eval.h"
#include "shared/model/formula/number_text.h"
#include "shared/model/formula/rounding.h"
#include "shared/model/jobfiles/job_settings.h"
#include "shared/model/sheets/calc_row_groups.h"
#include "shared/model/formula/sheet_text.h"
#include "shared/model/formula/number_reading.h"

#include <cmath>

namespace qrt95 {

void BeamBar_Web_Text(const SheetFormula& span, const SheetCount& webCount, const QString& webDia, BarRows& rows)
{
    const QString name = QStringLiteral("腹筋");
    if (!BarRow_Append(rows, name, StrByteWidth(name), webDia))
        return;
    const int r = rows.Rows;
    rows.Count(r) = webCount;
    // Cleared first because a hook setting that none of the cases below takes leaves the length
    // empty.
    rows.Formula(r) = SheetFormula();
    rows.Joint(r).clear();

    const QString& hook = jobSettings().BeamHukuSpec;
    const double v = qrt95::CalcField_Entered(hook).orOverflow();
    // The setting "0.03" is matched as text, while a number above 9 and up to 50 is a multiple of
    // the diameter: 15 gives 15d+span+15d.
    if (hook.isEmpty())
        rows.Formula(r) = span;
    else if (hook == QStringLiteral("0.03"))
        rows.Formula(r) = SheetFormula::Joined("0.03+", span, "+0.03");
    else if (const SheetDimension d = CalcField_AsEntered(hook); v > 9 && v <= 50)   // as counted
        rows.Formula(r) = SheetFormula::Joined(d, "d+", span, QLatin1Char('+'), d, QLatin1Char('d'));

    // The d terms are resolved with the bar's own diameter before the formula is evaluated.
    const double length = LeadDecimal(Formula_Eval(Formula_dToDia(webDia, rows.Formula(r).text())));
    // A length of 20 gives 3 joints for diameter 13 (20/6) and 2 for diameter 16 (20/7).
    const double n = std::trunc(length / (qrt95::CalcField_Entered(webDia).orOverflow() > 13 ? 7.0 : 6.0));
    rows.Joint(r) = vb::Str(n);
}

void Spacer_Bar_Text(const QString& spacerLength, const SheetFormula& span, const SheetCount& webCount,
                     const QString& spacerDia, const SheetCount& pitch, BarRows& rows)
{
    const QString name = QStringLiteral("巾止め筋");
    if (!BarRow_Append(rows, name, StrByteWidth(name), spacerDia))
        return;
    const int r = rows.Rows;
    // the tiers of the web bars as their row counts them: none where that count is no count
    const SheetCount tiers = SheetCount::Counted(std::trunc(qrt95::CalcField_Count(webCount.text()) / 2), &BarCount_Text);
    // Two web bars make one tier and an odd one is dropped, so 5 bars count as 2 tiers. Span 6.00,
    // pitch 1000 and 4 bars give (6.00@1000+1)*2段.
    rows.Count(r) = SheetCount(QLatin1Char('(') + span) + QLatin1Char('@') + pitch + "+1)*" + tiers + u"段";
    rows.Formula(r) = SheetFormula::Counted(qrt95::CalcField_Entered(spacerLength).orOverflow(), &Fmt2dec<double>);
}

} // namespace qrt95
