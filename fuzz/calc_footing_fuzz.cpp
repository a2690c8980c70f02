// The isolated footing calculation's bar rows over stored counts and spacings (the input's lines:
// the base bars' counts and diameters across and along, the diagonal count, the haunch bars
// across and along, the end bars): every count cell reads on the sheet (the formula evaluator the
// sheet writer uses) as the calculation counted it, a count no sheet row holds as 0.
#include "fuzz_count_cell.h"
#include "fuzz_job.h"

#include "calc/family/calc_fields.h"
#include "calc/kisocalc/footing_bars.h"
#include "calc/kisocalc/kiso_rows.h"
#include "shared/model/formula/number_reading.h"
#include "shared/model/formula/number_text.h"
#include "shared/model/jobfiles/list_files.h"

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

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::vector<QString> f = fuzzjob::fieldsOf(data, size, 8);
    const FormulaQuietScope quiet;
    DksListRec m;
    m.MarkName() = QStringLiteral("01+F1*C3");
    m.v(DKSnr) = QStringLiteral("0");
    m.v(DKSbs) = QStringLiteral("500");
    const DksItem fuzzed[] = {DKSVhon, DKSVkei, DKSHhon, DKSHkei, DKSBhon, DKSHakKei, DKSHakKan, DKSTanKei};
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
    return 0;
}
