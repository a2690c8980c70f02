#pragma once
// One wall, beam or strip footing as the geometry takes it: its centre line and its two side
// lines (a beam's faces A and B), each a line or an arc.
#include "shared/model/geom/linearc.h"

namespace qrt95 {

struct MemberPiece {
    LineArc centre;
    LineArc sideA;
    LineArc sideB;

    bool operator==(const MemberPiece&) const = default;
};

} // namespace qrt95
