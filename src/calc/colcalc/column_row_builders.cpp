#include "calc/colcalc/column_calc.h"

namespace calc {

// The bar and hoop builders plug in here.
const ColumnRowBuilders& columnRowBuilders()
{
    static const ColumnRowBuilders builders{};
    return builders;
}

} // namespace calc
