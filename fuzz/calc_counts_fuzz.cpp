// The stair calculation over a damaged "KDNlist": every count cell of every mark's bar rows reads
// on the sheet (the formula evaluator the sheet writer uses) as the calculation counted it, and no
// spacing in a form no entry writes reaches a formula.
#include "fuzz_count_cell.h"
#include "fuzz_job.h"

#include "calc/staircalc/stair_rows.h"
#include "shared/model/formula/formula_eval.h"
#include "shared/model/formula/number_reading.h"
#include "shared/model/formula/number_text.h"
#include "shared/model/jobfiles/stair_list_file.h"

#include <cstdio>
#include <cstdlib>

namespace {

constexpr int16_t kSteps = 12;

void fail(const char* what, const QString& field, const QString& cell)
{
    std::fprintf(stderr, "%s: field \"%s\" written \"%s\"\n", what, field.toUtf8().constData(), cell.toUtf8().constData());
    std::abort();
}

// A spacing written into a count formula: the field as its entry wrote it, or the 0 it counts as.
void checkSpacing(const QString& field, const QString& cell, const QString& run)
{
    if (!cell.startsWith(run + QLatin1Char('@')))
        fail("a spacing's count formula lost its run", field, cell);
    const QString spacing = cell.mid(run.size() + 1).chopped(2);
    if (qrt95::StoredNumber_Damaged(spacing) || (qrt95::StoredNumber_Damaged(field) && spacing != QLatin1String("0")))
        fail("a damaged spacing reached a formula", field, cell);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace qrt95;
    fuzzjob::putJobFile(KdnListFileName(), data, size);
    const KdnListRead read = KdnList_Read();
    const FormulaQuietScope quiet;
    calc::StairMeasure m;
    m.n = kSteps;
    m.dims = {"1.20", "3.35", "0.18", "0.25"};
    for (const KdnListRec& mark : read.marks) {
        calc::StairRows rows;
        calc::StairBar_Rows({mark.KdnName, &mark, m}, {"40", "35"}, rows);
        const calc::StairRowList& list = rows.ordinary.barRows > 0 ? rows.ordinary : rows.ground;
        if (list.barRows < 3 || list.rows.size() < 3)
            std::abort();   // the step bars, the bars under them and the zigzag bars at least
        const QString& step = list.rows[0].col(8);
        const double counted = CalcField_Count(mark.KdnDanHon) * kSteps;
        if (!fuzzjob::readsAsCount(step, counted))
            fail("the step-bar count reads otherwise on the sheet", mark.KdnDanHon, step);
        if (!mark.KdnInaZumaKei.contains(QLatin1Char('+')))
            checkSpacing(mark.KdnInaZumaKan, list.rows[2].col(8), m.dims.W.text());
    }
    return 0;
}
