/*
 * Turns slit formulas and opening deductions into net lengths, sums them by slit kind for one
 * floor, and gathers the stored kind totals of several floors into a matrix. The deduction texts
 * written by SlitDoor_Text are read back by SlitDeduction_Value, so both depend on the "(" before
 * each number. SlitSheet_Calc evaluates the texts and leaves the grouping to SlitSheet_FromValues,
 * which also serves callers that already hold the values. SlitTally_Gather works from the stored
 * floor totals and evaluates no formula.
 */
#include "shared/model/slits/slit_sheet.h"

#include "platform/core/vb_runtime.h"
#include "shared/model/formula/formula_eval.h"
#include "shared/model/formula/rounding.h"
#include "shared/model/geom/geom_sort.h"
#include "shared/model/jobfiles/job_files.h"
#include "shared/model/formula/number_reading.h"

#include <algorithm>

namespace qrt95 {

// A size of 1200 with notches of 100 and 50 gives 1050, written as "1.05".
QString SlitDoor_ValueText(const QString& size, const QStringList& notches)
{
    // the openings list's sizes as the openings calculation counts them: one no entry writes is 0
    double v = qrt95::CalcField_Entered(size).orZero();
    for (const QString& n : notches)
        v -= qrt95::CalcField_Entered(n).orZero();
    return Fmt2dec(v / 1000);
}

QString SlitDoor_Text(const QString& label, const QString& valueText)
{
    // The test is made on the written text, so a value shown as 0.00 leaves no deduction text.
    return qrt95::CalcField_Read(valueText).orOverflow() != 0 ? label + QStringLiteral("(") + valueText : QString();
}

// "▲AW1(1.05▲AW2(0.80" is rebuilt as "+1.05+0.80" and evaluated to 1.85.
float SlitDeduction_Value(const QString& doorText)
{
    QString work;
    for (qsizetype at = doorText.indexOf(QLatin1Char('(')); at >= 0; at = doorText.indexOf(QLatin1Char('('), at + 1))
        work += QStringLiteral("+") + Fmt2dec(qrt95::CalcField_Read(doorText.mid(at + 1, 10)).orZero());
    return work.isEmpty() ? 0.0f : float(qrt95::CalcField_Read(Formula_Eval(work)).orZero());
}

// An empty formula counts as 0 without calling the evaluator, so a row with only a deduction comes
// out negative.
float SlitRow_Value(const QString& formula, const QString& doorText)
{
    const float f = formula.isEmpty() ? 0.0f : float(qrt95::CalcField_Read(Formula_Eval(formula)).orZero());
    return f - SlitDeduction_Value(doorText);
}

SlitSheetCalc SlitSheet_Calc(const std::vector<SlitRec>& slits)
{
    std::vector<float> values;
    for (const SlitRec& s : slits)
        values.push_back(SlitRow_Value(s.SlitSki, s.SlitDoorText));
    return SlitSheet_FromValues(slits, values);
}

SlitSheetCalc SlitSheet_FromValues(const std::vector<SlitRec>& slits, const std::vector<float>& values)
{
    SlitSheetCalc c;
    for (size_t i = 0; i < slits.size(); ++i) {
        const SlitRec& s = slits[i];
        // Values are matched to slits by position, so both vectors must be in the same order.
        const float v = i < values.size() ? values[i] : 0.0f;
        int kind = 0;
        for (size_t k = 0; k < c.kinds.size(); ++k)
            if (c.kinds[k].SlitKindName == s.SlitName)
                kind = int(k) + 1;
        // Once the kinds are full, a new name keeps kind 0: its value stays in rowValue but enters
        // no total. Both row vectors still get one entry per slit.
        if (kind == 0 && int(c.kinds.size()) < kMaxSlitKinds) {
            c.kinds.push_back(SlitSheetRow{s.SlitName, 0});
            kind = int(c.kinds.size());
        }
        if (kind > 0)
            c.kinds[size_t(kind - 1)].SlitKindTotal += v;
        c.rowValue.push_back(v);
        c.rowKind.push_back(kind);
    }
    return c;
}

QString SlitValue_Text(float v, bool emptyForZero)
{
    if (emptyForZero && v == 0)
        return QString();
    return Fmt2dec(v);
}

// The kind must lie between 1 and kMaxTallyKinds, the width of the rows SlitTally_Gather makes.
float SlitTally::total(int kind) const
{
    float sum = 0;
    for (const std::vector<float>& row : matrix)
        sum += row[size_t(kind - 1)];
    return sum;
}

// A vertical 150 gets 160 and a horizontal 150 gets 170, so at equal thickness vertical comes
// first, while a vertical 180 with 190 follows both.
float SlitKind_SortKey(const QString& name)
{
    const qsizetype eq = name.indexOf(QLatin1Char('='));
    const float v = eq < 0 ? 0.0f : float(qrt95::CalcField_Read(name.mid(eq + 1, 5)).orZero());
    if (name.startsWith(QStringLiteral("縦")))
        return v + 10;
    if (name.startsWith(QStringLiteral("横")))
        return v + 20;
    return 0;
}

SlitTally SlitTally_Gather(int kaiSu)
{
    SlitTally t;
    std::vector<std::vector<SlitSheetRow>> floors;
    for (int f = 1; f <= kaiSu; ++f) {
        floors.push_back(SlitKakuKai_Read(f));
        if (!floors.back().empty())
            t.floorList += FloorSuffix(f) + QStringLiteral("階-");
        // The limit applies in floor order, before sorting, so the kinds left out are those met
        // last and not the thickest.
        for (const SlitSheetRow& k : floors.back())
            if (std::find(t.kindNames.begin(), t.kindNames.end(), k.SlitKindName) == t.kindNames.end() &&
                int(t.kindNames.size()) < kMaxTallyKinds)
                t.kindNames.push_back(k.SlitKindName);
    }
    // The arrays get at least one element even when no floor has a kind.
    const int n = int(t.kindNames.size());
    vb::Array1<float> keys(std::max(n, 1));
    vb::Array1<QString> names(std::max(n, 1));
    for (int k = 1; k <= n; ++k) {
        names(k) = t.kindNames[size_t(k - 1)];
        keys(k) = SlitKind_SortKey(names(k));
    }
    Values_Order1(int16_t(n), keys, names);
    for (int k = 1; k <= n; ++k)
        t.kindNames[size_t(k - 1)] = names(k);
    for (const std::vector<SlitSheetRow>& kinds : floors) {
        // Rows have full width whatever n is, and unused columns stay 0 for total().
        std::vector<float> row(kMaxTallyKinds, 0.0f);
        const int floor = int(t.matrix.size()) + 1;
        for (int k = 0; k < n; ++k)
            for (const SlitSheetRow& r : kinds)
                if (r.SlitKindName == t.kindNames[size_t(k)]) {
                    row[size_t(k)] = r.SlitKindTotal;
                    // Unread totals are noted only for kinds that have a column, under the 1-based
                    // floor number.
                    Zeroed_PlanValues(t.zeroed, floor, ZeroedPlan::SlitKinds, r.SlitKindName, r.unread);
                }
        t.matrix.push_back(row);
    }
    return t;
}

} // namespace qrt95
