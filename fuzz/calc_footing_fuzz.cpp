// The isolated footing calculation's bar rows over stored counts, spacings and the rise (the
// input's lines: the base bars' counts and diameters across and along, the diagonal count, the
// haunch bars across and along, the end bars, ﾍﾞｰｽ立上): every count cell reads on the sheet (the
// formula evaluator the sheet writer uses) as the calculation counted it, a count no sheet row
// holds as 0; the base bars' length formulas read on the sheet as those of the rise written as it
// was counted.
#include "fuzz_count_cell.h"
#include "fuzz_job.h"

#include "calc/family/calc_fields.h"
#include "calc/kisocalc/footing_bars.h"
#include "calc/kisocalc/kiso_rows.h"
#include "shared/model/formula/formula_eval.h"
#include "shared/model/formula/number_reading.h"
#include "shared/model/formula/number_text.h"
#include "shared/model/jobfiles/list_files.h"
#include "shared/model/sheets/calc_row_groups.h"

#include <vector>

namespace {

using namespace qrt95;

// The count cells of the rows whose name ends with the label, in order.
std::vector<QString> cells(const calc::KisoRows& rows, const QString& label)
{
    return fuzzjob::countCells(rows, rows.barCount, calc::kKisoBarName, calc::kKisoCount, label);
}

void checkFirst(const calc::KisoRows& rows, const char* label, const QString& field, double counted)
{
    const std::vector<QString> c = cells(rows, QString::fromUtf8(label));
    if (!c.empty() && !fuzzjob::readsAsCount(c.front(), counted))
        fuzzjob::countFails(label, field, c.front(), PlainText(counted));
}

QString afterPlus(const QString& t) { return t.mid(t.indexOf(QLatin1Char('+')) + 1); }

// The base bars' length of a rise is that of the rise written as the calculation counted each of
// its values (the value before "+" and the one after it, a "d" of bar diameters kept), and the
// first base row takes it: no stored value reaches the formula as it stands.
void checkRise(const calc::KisoRows& rows, const QString& rise)
{
    const qsizetype plus = rise.indexOf(QLatin1Char('+'));
    if (plus == 0)
        return;   // a rise of no first value
    // a second value with a sign of its own ("150++11") is no second value to the calculation,
    // which reads it with the "+" before it: it goes into the formula as 0, never as it stands
    const QString after = afterPlus(rise).trimmed();
    const bool ownSign = plus > 0 && !after.isEmpty() && QStringLiteral("+-\uFF0B\uFF0D").contains(after.front());
    const QString head = plus > 0 ? rise.left(plus) : rise;
    // the rise as a whole decides ("12d+5" is an exponent no entry writes: 0); one it counts as 0
    // (damaged, or no number before its "+") adds nothing, whatever its second value holds
    const double v = calc::Field_Value(rise);
    QString counted = v == calc::Field_Value(head) ? calc::Field_AsEntered(head).text() : PlainText(v);
    if (v == 0)
        counted = QStringLiteral("0");
    else if (plus > 0)
        counted += QLatin1Char('+') + (ownSign ? QStringLiteral("0") : CalcField_LengthAsEntered(afterPlus(rise)).text());
    for (const bool second : {false, true}) {
        const QString length = calc::FootingBaseBar_Length("2.00", rise, second).text();
        const QString expected = calc::FootingBaseBar_Length("2.00", counted, second).text();
        // as the sheet reads them, a D13 bar's ("09d" reads as "9d")
        const auto read = [](const QString& formula) { return Formula_Eval(Formula_dToDia(QStringLiteral("13"), formula)); };
        if (length != expected && read(length) != read(expected))
            fuzzjob::countFails("ﾍﾞｰｽ立上", rise, length, expected);
    }
    for (int k = 1; k <= rows.barCount; ++k)
        if (rows.at(k, calc::kKisoBarName).trimmed().endsWith(QStringLiteral("ﾍﾞｰｽ縦筋"))) {
            const QString& length = rows.at(k, calc::kKisoLength);
            const QString expected = calc::FootingBaseBar_Length("2.00", rise, false).text();
            if (length != expected)
                fuzzjob::countFails("ﾍﾞｰｽ縦筋", rise, length, expected);
            break;
        }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::vector<QString> f = fuzzjob::fieldsOf(data, size, 9);
    const FormulaQuietScope quiet;
    DksListRec m;
    m.MarkName() = QStringLiteral("01+F1*C3");
    m.v(DKSnr) = QStringLiteral("0");
    m.v(DKSbs) = QStringLiteral("500");
    const DksItem fuzzed[] = {DKSVhon, DKSVkei, DKSHhon, DKSHkei, DKSBhon, DKSHakKei, DKSHakKan, DKSTanKei, DKSTatiag};
    for (size_t k = 0; k < f.size(); ++k)
        m.v(fuzzed[k]) = f[k];
    KisoRec footing;
    footing.DksName = QStringLiteral("F1");
    footing.DksEdge = {{1000, 1000, 0, 4000, 1000}, {4000, 1000, 0, 4000, 3000}, {4000, 3000, 0, 1000, 3000},
                       {1000, 3000, 0, 1000, 1000}};
    const calc::FootingSection s{footing, m, QStringLiteral("独基礎(F1+C3)"), 0.36f};
    calc::KisoRows rows;
    const calc::FootingTexts t = calc::FootingConcForm_Rows(s, rows);
    calc::FootingBar_Rows(s, t, rows);

    // every count cell that is no spacing formula: the sheet reads it as the calculation counts
    // its own text, within a count cell's four digits
    for (int k = 1; k <= rows.barCount; ++k) {
        const QString& cell = rows.at(k, calc::kKisoCount);
        if (!cell.contains(QLatin1Char('@')) && !fuzzjob::readsAsCount(cell, CalcField_Count(cell)))
            fuzzjob::countFails("a count cell", QString(), cell, PlainText(CalcField_Count(cell)));
    }
    const auto first = [](const QString& dia, const QString& count) {
        return CalcField_Count(dia.contains(QLatin1Char('+')) ? PlainText(calc::Field_Value(count)) : count);
    };
    checkFirst(rows, "ﾍﾞｰｽ縦筋", m.v(DKSVhon), first(m.v(DKSVkei), m.v(DKSVhon)));
    checkFirst(rows, "ﾍﾞｰｽ横筋", m.v(DKSHhon), first(m.v(DKSHkei), m.v(DKSHhon)));
    checkFirst(rows, "ﾍﾞｰｽ斜筋", m.v(DKSBhon), CalcField_Count(m.v(DKSBhon)));
    const QString& end = m.v(DKSTanKei);
    checkFirst(rows, "ﾊｶﾏ鉢巻筋", end, CalcField_Count(PlainText(calc::Field_Value(afterPlus(end)))));
    // the haunch bars at a spacing: the run at the spacing the calculation read
    const QString spacing = PlainText(fuzzjob::spacingCounted(m.v(DKSHakKan)));
    for (const char* label : {"縦方向ﾊｶﾏ筋", "横方向ﾊｶﾏ筋"})
        for (const QString& cell : cells(rows, QString::fromUtf8(label)))
            if (cell.contains(QLatin1Char('@'))) {
                const QString counted = cell.left(cell.indexOf(QLatin1Char('@')) + 1) + spacing + QStringLiteral("+1");
                if (!fuzzjob::readsAsFormula(cell, counted))
                    fuzzjob::countFails(label, m.v(DKSHakKan), cell, counted);
            }
    checkRise(rows, m.v(DKSTatiag));
    return 0;
}
