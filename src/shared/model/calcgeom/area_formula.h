#pragma once
// Area and perimeter of a plan outline as formula texts: triangles, rectangles,
// trapezoids, general four-sided outlines and six-sided outlines of two alternating
// edge lengths get a formula; every other outline only its values.
#include "platform/core/vbarray.h"
#include "shared/model/formula/number_reading.h"

#include <QString>
#include <cstdint>

namespace qrt95 {

// Edges 1 .. n of the five arrays, each ending where the next begins. Texts are "" when
// no formula is built; area in square metres and perimeter in metres, rounded to 0.01.
void Area_Formula_Text(int16_t n, const vb::Array1<float>& X1, const vb::Array1<float>& Y1,
                       const vb::Array1<float>& R, const vb::Array1<float>& X2, const vb::Array1<float>& Y2,
                       QString& areaText, QString& perimeterText, float& area, float& perimeter);

// The same as formulas of the calculation's own figures (the outline's measured lengths), which
// the concrete, formwork and sub-base cells take.
struct AreaFormula {
    SheetFormula area, perimeter;
    float A = 0, P = 0;
};
AreaFormula Area_Formula(int16_t n, const vb::Array1<float>& X1, const vb::Array1<float>& Y1, const vb::Array1<float>& R,
                         const vb::Array1<float>& X2, const vb::Array1<float>& Y2);

} // namespace qrt95
