/*
 * Supplies one shared painter that draws nothing, recognised by its address.
 */
#include "shared/model/calcgeom/calc_marks.h"

namespace qrt95 {

CalcMarks& noCalcMarks()
{
    static CalcMarks none;
    return none;
}

bool CalcMarks::draws() const { return this != &noCalcMarks(); }

} // namespace qrt95
