// The formula evaluator on any text: it ends, a formula it accepts gives a text that reads
// as a value within the evaluator's limit, and where the one-pass path for plain formulas
// gives a result, the general evaluator accepts the formula with the same text.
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
    QString general = text;
    QString generalResult;
    const bool generalValid = qrt95::Formula_EvalGeneral(general, generalResult);
    QString plainResult;
    if (qrt95::Formula_EvalPlain(general, plainResult) &&
        (!generalValid || plainResult != generalResult || plainResult.isNull() != generalResult.isNull()))
        std::abort();
    if (t != general || result != generalResult || result.isNull() != generalResult.isNull())
        std::abort();
    qrt95::Expr_Calc(text);
    QString expanded = text;
    qrt95::Formula_AtExpand(expanded);
    return 0;
}
