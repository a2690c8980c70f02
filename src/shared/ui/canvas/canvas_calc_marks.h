#pragma once
// The plan-canvas painter of the calculations' marks: plain drawings through Shape_Draw,
// exclusive-or marks through Rubber_Draw, Circle_XorDraw and Elements_XorDraw.
#include "shared/model/calcgeom/calc_marks.h"

namespace qrt95 {

class CanvasCalcMarks : public CalcMarks {
public:
    void shape(int16_t kind, const LineArc& e, int32_t colour) override;
    void styled(int16_t kind, const LineArc& e, int32_t colour, int16_t style) override;
    void text(float x, float y, const QString& text, float size, int32_t colour) override;
    void rubber(int16_t kind, const LineArc& e, int32_t colour) override;
    void circle(float x, float y, int32_t colour, float radius) override;
    void outline(int16_t row, int16_t n, const vb::Array2<float>& x1, const vb::Array2<float>& y1,
                 const vb::Array2<float>& R, const vb::Array2<float>& x2, const vb::Array2<float>& y2,
                 int32_t colour) override;
};

} // namespace qrt95
