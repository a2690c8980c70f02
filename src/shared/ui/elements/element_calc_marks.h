#pragma once
// The calculations' painter with the element drawings of this layer: outlines with their names.
#include "shared/ui/canvas/canvas_calc_marks.h"

namespace qrt95 {

class ElementCalcMarks : public CanvasCalcMarks {
public:
    void named(const QString& name, const LineArc& centre, const LineArc& side1, const LineArc& side2,
               int32_t colour) override;
};

} // namespace qrt95
