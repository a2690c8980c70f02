/*
 * Resizes five parallel arrays together, so that one index addresses a whole element, and writes
 * an element across them.
 */
#include "shared/model/calcgeom/element_lines.h"

namespace qrt95 {

void ElementLines::ReDim(int n)
{
    for (auto* a : {&X1, &Y1, &R, &X2, &Y2})
        a->ReDim(n);
}

void ElementLines::ReDimPreserve(int n)
{
    for (auto* a : {&X1, &Y1, &R, &X2, &Y2})
        a->ReDimPreserve(n);
}

void ElementLines::set(int i, const LineArc& l)
{
    X1(i) = l.x1;
    Y1(i) = l.y1;
    R(i) = l.R;
    X2(i) = l.x2;
    Y2(i) = l.y2;
}

} // namespace qrt95
