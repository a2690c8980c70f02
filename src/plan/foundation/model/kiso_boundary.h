#pragma once
// A mat closed from picked boundary elements (境界線べた基礎): the chain of picks closed at the
// crossing of its first and last element, or the region cut off between two elements of which
// one at least is an arc, handed to the mat builder with a point inside.
#include "plan/foundation/model/kiso_mats.h"

#include <vector>

namespace plan {

// One picked element and the point it was picked at.
struct BetaPick {
    LineArc line;
    float px = 0, py = 0;
};

struct MatBoundaryOutcome {
    enum Result {
        Open,        // the first and last element do not cross: nothing built, the picks stay
        NoCrossing,  // two elements that bound no region: nothing built, the picks stay
        Traced,      // handed to the builder: `region` says what it did
    } result = Open;
    MatRegionOutcome region;
    std::vector<LineArc> handed;   // the lines handed to the builder (MatRegionLines)
    float Ix = 0, Iy = 0;          // the point inside they were handed with
};

// MatChain_Reverse: the chain in reverse order, each line's ends exchanged, each arc starting at
// its far end and turning back.
void MatChain_Reverse(std::vector<LineArc>& chain);

// MatBoundary_Close without its drawing. picks in picking order; the last pick's point chooses
// between two closing corners. Two elements: each arc is cut at the two crossings, keeping the
// part through the point it was picked at; the region is flattened (an arc into 10 chords). One
// element, or three and more: the chain closed at the corner of the first and last element and
// reversed when an arc turns the wrong way round the inner point.
MatBoundaryOutcome MatBoundary_Close(KisoFloor& f, const std::vector<BetaPick>& picks, QString& KisoCmd);

} // namespace plan
