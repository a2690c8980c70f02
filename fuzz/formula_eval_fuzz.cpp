// The formula evaluator on any text: it ends, and a formula it accepts gives a
// text that reads as a value within the evaluator's limit.
#include "shared/model/formula/formula_eval.h"
#include "shared/model/formula/number_text.h"

#include <QString>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > 256)
        return 0;
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    QString t = text;
    QString result;
    if (qrt95::Formula_Eval(t, result) && !result.isEmpty()) {
        const double v = qrt95::LeadNum(result);
        if (!std::isfinite(v) || v > 9999999 || qrt95::LeadNum(result) != qrt95::LoneTokenValue(result))
            std::abort();
    }
    qrt95::Expr_Calc(text);
    QString expanded = text;
    qrt95::Formula_AtExpand(expanded);
    return 0;
}
