#pragma once
// Parallel arrays of one LineArc per element (centre lines, side lines), indexed from 1.
#include "platform/core/vbarray.h"
#include "shared/model/geom/linearc.h"

namespace qrt95 {

struct ElementLines {
    vb::Array1<float> X1, Y1, R, X2, Y2;

    void ReDim(int n);
    void ReDimPreserve(int n);
    LineArc at(int i) const { return {X1(i), Y1(i), R(i), X2(i), Y2(i)}; }
    void set(int i, const LineArc& l);
    int size() const { return X1.UBound(); }
};

} // namespace qrt95
