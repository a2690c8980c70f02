// The column calculation's main, base, head and sub bar rows and its ordinary hoops over stored
// counts and spacings (the input's lines: the mark's main, base, head and sub counts, the upper
// mark's main and base counts, the lower mark's main and head counts, the hoop spacing): every
// count cell reads on the sheet (the formula evaluator the sheet writer uses) as the calculation
// counted it.
#include "fuzz_count_cell.h"
#include "fuzz_job.h"

#include "calc/colcalc/colcalc_bars.h"
#include "calc/colcalc/colcalc_hoops.h"
#include "calc/family/calc_fields.h"
#include "shared/model/formula/number_reading.h"
#include "shared/model/formula/number_text.h"

#include <cmath>

namespace {

using calc::ClmBarRowList;

// The sum the sheet reads from the count cells of the rows whose title ends with the label.
double sheetSum(const ClmBarRowList& rows, const QString& label)
{
    double n = 0;
    for (const calc::ClmBarRow& r : rows)
        if (r.title.endsWith(label))
            n += fuzzjob::sheetCount(r.count.text());
    return n;
}

// A member's rows count its bars as the calculation read them (each storey's part a whole count,
// the whole as entered), or make no row at all where the marks above or below leave none.
void checkMember(const ClmBarRowList& rows, const QString& label, const QString& field)
{
    const double n = sheetSum(rows, label);
    const double counted = qrt95::CalcField_Count(field);
    if (n == 0 || fuzzjob::sameCount(n, counted) || fuzzjob::sameCount(n, calc::ClmWholeCount(field)))
        return;
    fuzzjob::countFails(label.toUtf8().constData(), field, QString::number(n, 'g', 17), qrt95::PlainText(counted));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::vector<QString> f = fuzzjob::fieldsOf(data, size, 9);
    const qrt95::FormulaQuietScope quiet;
    const QString dia = QStringLiteral("22");
    calc::ClmBarInput in;
    in.name = QStringLiteral("C1");
    in.title = QStringLiteral("柱・(C1)");
    in.h = "3.50";
    in.Dt = "0";
    in.L2 = "40";
    in.topHook = QStringLiteral("0");
    in.self = {f[0], dia, f[1], dia, f[2], dia, f[3], dia};
    in.upper = {f[4], dia, f[5], dia, QString(), dia, QString(), dia};
    in.lower = {f[6], dia, QString(), dia, f[7], dia, QString(), dia};
    ClmBarRowList rows;
    calc::ClmBar_Rows(in, rows);
    for (const calc::ClmBarRow& r : rows) {
        const double n = fuzzjob::sheetCount(r.count.text());
        if (!(std::fabs(std::nearbyint(n)) <= qrt95::kBarCountMax))   // a whole count a count cell holds
            fuzzjob::countFails(r.title.toUtf8().constData(), QString(), r.count.text(), QStringLiteral("a count cell's four digits"));
    }
    checkMember(rows, QStringLiteral("主筋"), f[0]);
    checkMember(rows, QStringLiteral("柱脚筋"), f[1]);
    checkMember(rows, QStringLiteral("柱頭筋"), f[2]);
    checkMember(rows, QStringLiteral("副筋"), f[3]);

    calc::ClmHoopInput h;
    h.mainCount = QStringLiteral("8");
    h.hoopType = QStringLiteral("通常");
    h.mainDia = QStringLiteral("10");
    h.mainPitch = f[8];
    h.outline = {{0, 0, 0, 600, 0}, {600, 0, 0, 600, 600}, {600, 600, 0, 0, 600}, {0, 600, 0, 0, 0}};
    h.perimeterText = "2.40";
    h.barHeightFormula = "3.50";
    h.barHeightValue = 3.5f;
    h.Dt = "0";
    ClmBarRowList hoops;
    calc::ClmHoop_Rows(h, hoops);
    const QString counted = QStringLiteral("(3.50)@") + qrt95::PlainText(fuzzjob::spacingCounted(h.mainPitch)) + QStringLiteral("+1");
    for (const calc::ClmBarRow& r : hoops)
        if (r.title.endsWith(QStringLiteral("通常ﾌｰﾌﾟ筋")) && !fuzzjob::readsAsFormula(r.count.text(), counted))
            fuzzjob::countFails("通常ﾌｰﾌﾟ筋", h.mainPitch, r.count.text(), counted);
    return 0;
}
