#pragma once
// What a calculation marks on the plan canvas while it measures, so that the user sees
// where each element was measured. The model only names the marks; the calculation
// window hands in a painter that draws them (nothing is drawn without one).
#include "platform/core/vbarray.h"
#include "shared/model/geom/linearc.h"
#include "platform/core/palette.h"

#include <QString>

#include <cstdint>

namespace qrt95 {

inline constexpr int32_t kMarkWhite = vb::palette::kWhite;
inline constexpr int32_t kMarkLightMagenta = vb::palette::kMagenta;
inline constexpr int32_t kMarkLightGreen = vb::palette::kGreen;
inline constexpr int32_t kMarkRed = vb::palette::kRed;
inline constexpr int32_t kMarkBlue = vb::palette::kBlue;
inline constexpr int32_t kMarkYellow = vb::palette::kYellow;

inline constexpr int16_t kMarkPoint = 1;
inline constexpr int16_t kMarkLine = 2;
inline constexpr int16_t kMarkArc = 3;

inline constexpr int16_t kMarkSolid = 0;
inline constexpr int16_t kMarkDotted = 2;

class CalcMarks {
public:
    virtual ~CalcMarks() = default;
    // False for noCalcMarks(): what only the marks need can be left unmade.
    bool draws() const;
    // A plain drawing of the element (kind kMarkLine or kMarkArc).
    virtual void shape(int16_t kind, const LineArc& e, int32_t colour) { (void)kind, (void)e, (void)colour; }
    // The same in a draw style (kMarkSolid, kMarkDotted); a painter without styles draws it plain.
    virtual void styled(int16_t kind, const LineArc& e, int32_t colour, int16_t style)
    {
        (void)style;
        shape(kind, e, colour);
    }
    // A text centred on the point, its size scaled by the view.
    virtual void text(float x, float y, const QString& text, float size, int32_t colour)
    {
        (void)x, (void)y, (void)text, (void)size, (void)colour;
    }
    // An element's outline (its two side lines closed at the ends) with its name at the centre line.
    virtual void named(const QString& name, const LineArc& centre, const LineArc& side1, const LineArc& side2,
                       int32_t colour)
    {
        (void)name, (void)centre, (void)side1, (void)side2, (void)colour;
    }
    // Exclusive-or drawings: a second identical call removes the first.
    virtual void rubber(int16_t kind, const LineArc& e, int32_t colour) { (void)kind, (void)e, (void)colour; }
    virtual void circle(float x, float y, int32_t colour, float radius)
    {
        (void)x, (void)y, (void)colour, (void)radius;
    }
    // Edges 1 .. n of outline `row` of the five tables.
    virtual void outline(int16_t row, int16_t n, const vb::Array2<float>& x1, const vb::Array2<float>& y1,
                         const vb::Array2<float>& R, const vb::Array2<float>& x2, const vb::Array2<float>& y2,
                         int32_t colour)
    {
        (void)row, (void)n, (void)x1, (void)y1, (void)R, (void)x2, (void)y2, (void)colour;
    }
};

// A painter that draws nothing.
CalcMarks& noCalcMarks();

} // namespace qrt95
