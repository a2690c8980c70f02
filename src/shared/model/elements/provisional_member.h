#pragma once
// A provisional member (仮線, 仮梁, 仮壁): what the drawing commands of walls and beams lay out
// before the members are built. As a guide set it carries the width entered; as a piece cut from a
// set, the width stored. Its centre line and two sides are concentric arcs for an arc member;
// sides may run past the ends of the centre line.
#include "shared/model/geom/linearc.h"

#include <QString>

namespace qrt95 {

struct ProvisionalMember {
    ProvisionalMember() = default;
    ProvisionalMember(float width_, const LineArc& centre_, const LineArc& side1_, const LineArc& side2_,
                      bool squareFreeEnds_ = false, const QString& attribute_ = QString())
        : width(width_), centre(centre_), side1(side1_), side2(side2_), squareFreeEnds(squareFreeEnds_),
          attribute(attribute_)
    {
    }

    float width = 0;   // a beam's width, a wall's thickness; a set of width 0 is a single line
    LineArc centre, side1, side2;
    // Beams: the sides run past the ends only to find what they meet; at a straight piece's end
    // that meets no column, beam, wall or boundary line they are cut square instead.
    bool squareFreeEnds = false;
    QString attribute;   // walls: the attribute the wall is stored with
};

} // namespace qrt95
