/*
 * Turns the corner bar groups of a wall column into main-bar rows. WallCornerGroups_Continuation
 * has to run first, because the flag it sets on each group is one of the values uniform compares.
 * WallColumnMainBar_Rows then writes either one total for the whole column or separate rows for
 * the groups, and both ways pass through addRow. The caller's row list is only appended to.
 */
#include "calc/colcalc/colcalc_wall_bars.h"

#include "calc/colcalc/colcalc_wall_parts.h"
#include "calc/family/calc_fields.h"
#include "shared/model/formula/number_reading.h"
#include "shared/model/formula/number_text.h"
#include "shared/model/formula/rounding.h"
#include "shared/model/geom/geom_point.h"

namespace calc {

using namespace qrt95;

namespace {

// Gives a level its sign so that it can be joined straight behind the height: 0.1 becomes "+0.10",
// -0.05 brings its own minus, and 0 adds no text.
SheetFormula levelText(float v)
{
    if (v > 0)
        return QLatin1Char('+') + SheetFormula::Counted(v, &Fmt2dec<float>);
    if (v < 0)
        return SheetFormula::Counted(v, &Fmt2dec<float>);
    return SheetFormula();
}

// The storey height as the calculation counts it, and the group's levels.
SheetFormula barFormula(const WallMainBarInput& in, const WallCornerGroup& g)
{
    // The entered millimetres become metres rounded to 0.01 before they are written. A storey of
    // 3000 with a = 0.1 and b = -0.05 reads "3.00+0.10-0.05".
    float H = float(StoreyHeight_Entered(in.storeyHeight).orZero() / 1000);
    Round_ToUnit(0.01f, H);
    return SheetFormula::Joined(SheetFormula::Counted(H, &Fmt2dec<float>), levelText(g.a), levelText(g.b));
}

void addRow(const WallMainBarInput& in, const WallCornerGroup& g, const QString& label, const QString& dia,
            const SheetCount& count, ClmBarRowList& rows)
{
    ClmBarRow r;
    r.title = QStringLiteral("壁柱・(") + WallColumn_DisplayName(in.name) + QLatin1Char(')') + label;
    r.dia = dia;
    const SheetFormula formula = barFormula(in, g);
    // Only the top storey adds the anchorage, as L2 bar diameters in front of the height.
    r.length = in.topStorey ? SheetFormula::Joined(in.L2, "d+", formula) : formula;
    r.joint = QStringLiteral("1");
    r.count = count;
    rows.append(r);
}

// The first count of a count text and, for a mixed count, the second one.
bool mixed(const QString& count) { return MixedCount_Plus(count) >= 0; }
int firstCount(const QString& count) { return ClmWholeCount(count); }
int secondCount(const QString& count)
{
    const qsizetype plus = MixedCount_Plus(count);
    const StoredZero_From from(count);   // the second count is cut from the field
    return plus < 0 ? 0 : ClmWholeCount(count.mid(plus + 1, 2));
}

// "22+19" gives "22" and "19"; a single size leaves s2 empty.
void splitDia(const QString& dia, QString& s1, QString& s2)
{
    const int plus = int(dia.indexOf(QLatin1Char('+')));
    s1 = plus < 0 ? dia : dia.left(plus);
    s2 = plus < 0 ? QString() : dia.mid(plus + 1, 2);
}

// Counts are left out of the comparison because the caller adds them up. An empty or
// single-element list is uniform.
bool uniform(const QVector<WallCornerGroup>& groups)
{
    for (int k = 1; k < groups.size(); ++k) {
        const WallCornerGroup& g = groups.at(k);
        const WallCornerGroup& f = groups.first();
        if (g.dia != f.dia || g.a != f.a || g.b != f.b || g.continues != f.continues)
            return false;
    }
    return true;
}

} // namespace

void WallCornerGroups_Continuation(QVector<WallCornerGroup>& groups, const QVector<qrt95::PlanPoint>& abovePoints)
{
    // The flag is reset first, so a repeated call with other points leaves no old result. The
    // limit is strict: a point exactly 100 mm away does not count.
    for (WallCornerGroup& g : groups) {
        g.continues = false;
        for (const qrt95::PlanPoint& p : abovePoints) {
            float d = Dist({g.x, g.y}, p);
            if (d < 100) {
                g.continues = true;
                break;
            }
        }
    }
}

void WallColumnMainBar_Rows(const WallMainBarInput& in, const QVector<WallCornerGroup>& groups, ClmBarRowList& rows)
{
    const QString all = QStringLiteral("全主筋");
    if (uniform(groups)) {
        // An empty list also comes this way, so a default group stands in for first() and the
        // total stays 0.
        const WallCornerGroup first = groups.isEmpty() ? WallCornerGroup() : groups.first();
        double n1 = 0, n2 = 0;
        for (const WallCornerGroup& g : groups) {
            n1 += firstCount(g.count);
            n2 += secondCount(g.count);
        }
        // The first group decides whether there are two sizes. Groups of "4+2" and "6+2" with
        // "22+19" give 10 bars of 22 and 4 bars of 19.
        if (mixed(first.count)) {
            QString s1, s2;
            splitDia(first.dia, s1, s2);
            addRow(in, first, all, s1, SheetCount::Counted(n1), rows);
            addRow(in, first, all, s2, SheetCount::Counted(n2), rows);
        } else {
            addRow(in, first, all, first.dia, SheetCount::Counted(n1), rows);
        }
        return;
    }
    // k counts from 1 because it is also the number shown in the row label.
    for (int k = 1; k <= groups.size(); ++k) {
        const WallCornerGroup& g = groups.at(k - 1);
        const QString label = QStringLiteral("主筋(") + QString::number(k) + QLatin1Char(')');
        if (mixed(g.count)) {
            QString s1, s2;
            splitDia(g.dia, s1, s2);
            addRow(in, g, label, s1, SheetCount::Counted(double(firstCount(g.count))), rows);
            addRow(in, g, label, s2, SheetCount::Counted(double(secondCount(g.count))), rows);
        } else {
            addRow(in, g, label, g.dia, CalcField_CountAsEntered(g.count), rows);
        }
    }
}

} // namespace calc
