/*
 * Turns a wall's length, height and thickness into its concrete and formwork rows, then into the
 * formwork deductions where it meets the member above or columns. WallConcForm_Rows needs the
 * lenText and heightText that WallHeight_Calc sets, and leaves thickText and columnEnds in the
 * pass; WallJoint_Rows reads these, so it runs second. The wall's own rows stay in its pass, while
 * the deductions gather over the floor in beamJointRows and columnJointRows.
 */
#include "calc/wallcalc/wall_calc.h"

#include "calc/family/calc_fields.h"
#include "shared/model/formula/formula_eval.h"
#include "shared/model/formula/number_text.h"
#include "shared/model/formula/rounding.h"
#include "shared/model/formula/sheet_text.h"

using namespace qrt95;

namespace calc {

namespace {

constexpr int kSizedNameWidth = 25;   // a row name with the sizes, at most

double valueOf(const QString& formula) { return LeadDecimal(Formula_Eval(formula)); }

} // namespace

void WallFloorCalc::WallConcForm_Rows(WallPass& w)
{
    const WallRec& wall = floor_.walls[size_t(w.index - 1)];
    const SheetFormula& L = w.lenText;
    const SheetFormula& H = w.h.heightText;
    w.thickText = Wall_Thickness(wall.WallAtu);
    w.rowName = Wall_RowName(wall);
    w.heightValueText = SheetFormula::Counted(valueOf(H.text()), &Fmt2dec<double>);
    const SheetFormula& T = w.thickText;
    const SheetFormula faces = wall.isArc() ? SheetFormula(u"*2B") : SheetFormula(u"*2");

    const int16_t c = w.rows.next(WallRows::Concrete);
    const int16_t f = w.rows.next(WallRows::Formwork);
    // A height from the wall mark is a single figure and needs no brackets. One built from terms
    // does: 5.00*(3.50-0.60)*0.150 gives 2.175, while without brackets the 0.60 would be
    // multiplied by the thickness alone.
    if (w.h.nameHeight != 0) {
        w.rows.setConcrete(c, SheetFormula::Joined(L, QLatin1Char('*'), H, QLatin1Char('*'), T));
        w.rows.setFormwork(f, SheetFormula::Joined(L, QLatin1Char('*'), H, faces));
    } else {
        SheetFormula full = SheetFormula::Joined(L, "*(", H, ")*", T);
        // a formula of 30 columns or more takes the height's value, written as every value is
        w.rows.setConcrete(c, StrByteWidth(full.text()) < kSheetNameWidth
                                  ? std::move(full)
                                  : SheetFormula::Joined(L, QLatin1Char('*'), w.heightValueText, QLatin1Char('*'), T));
        w.rows.setFormwork(f, SheetFormula::Joined(L, "*(", H, QLatin1Char(')'), faces));
    }
    const QString sized = w.rowName + QLatin1Char('w') + L.text() + QStringLiteral("×") + w.heightValueText.text() + QLatin1Char('h');
    w.rows.at(c, kWallName) = StrByteWidth(sized) > kSizedNameWidth ? w.rowName : sized;
    for (const QString* end : {&wall.WallJointS, &wall.WallJointE})
        if (end->startsWith(QLatin1Char('C')))
            ++w.columnEnds;
}

void WallFloorCalc::WallJoint_Rows(WallPass& w)
{
    const double settingCode = Field_Value(settings_.KataSasihiki);
    // The bound is tested before the cast, so a code too large for an int never reaches it.
    // Setting 2 deducts a joint of whatever size, setting 1 one with an area above 1.0; other
    // codes make no rows.
    const int setting = std::fabs(settingCode) < 3 ? int(settingCode) : 0;
    if (setting != 1 && setting != 2)
        return;
    const QString name = Str_PadLeftBytes(KaiName_At(floor_.floor) + QStringLiteral("階･壁取継部差引"));
    const SheetFormula& L = w.lenText;
    const SheetFormula& T = w.thickText;
    const SheetFormula& H = w.h.heightText;
    const double t = LeadDecimal(T.text());

    if (w.h.topMember != 0 && w.h.nameHeight == 0 && (setting == 2 || LeadDecimal(L.text()) * t > 1.0))
        beamJointRows.push_back({name, SheetFormula::Joined("-1*(", L, QLatin1Char('*'), T, QLatin1Char(')'))});

    if (w.columnEnds > 0) {
        // the joint's area is that of the whole height, not of the formula's first term
        const double h = valueOf(H.text());
        // The limit looks at one end's area, and the formula doubles it for two ends: 2.90 high
        // and 0.400 thick is 1.16, which passes under setting 1, and two ends then deduct 2.32.
        if (h > 0 && (setting == 2 || h * t > 1.0)) {
            SheetFormula formula = w.columnEnds == 2 ? SheetFormula::Joined("-1*(", H, ")*", T, "*2")
                                                     : SheetFormula::Joined("-1*(", H, ")*", T);
            columnJointRows.push_back({name, std::move(formula)});
        }
    }
}

} // namespace calc
