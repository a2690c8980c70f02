/*
 * Passes a calculation's named element to the footing drawing, using one colour for both outline
 * and name.
 */
#include "shared/ui/elements/element_calc_marks.h"

#include "shared/ui/elements/element_draw.h"

namespace qrt95 {

void ElementCalcMarks::named(const QString& name, const LineArc& centre, const LineArc& side1, const LineArc& side2,
                             int32_t colour)
{
    Footing_Name_Draw(name, centre, side1, side2, colour, colour);
}

} // namespace qrt95
