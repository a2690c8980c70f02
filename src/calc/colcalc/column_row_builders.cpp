#include "calc/colcalc/colcalc_bars_column.h"
#include "calc/colcalc/colcalc_wall_column.h"
#include "calc/colcalc/column_calc.h"

namespace calc {

// The bar and hoop builders plug in here.
const ColumnRowBuilders& columnRowBuilders()
{
    static const ColumnRowBuilders builders{ClmOrdinaryBar_Rows, WallColumn_Calc};
    return builders;
}

} // namespace calc
