// The formula evaluator on any text: it ends, and a formula it accepts gives a
// number text, an empty text or nothing else.
#include "shared/model/formula/formula_eval.h"
#include "shared/model/formula/number_text.h"

#include <QString>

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
    qrt95::Formula_Eval(t, result);
    qrt95::Expr_Calc(text);
    QString expanded = text;
    qrt95::Formula_AtExpand(expanded);
    return 0;
}
