#pragma once
// Readers of the per-floor files of WallBeamRec lines: "Wall"NN".d8e",
// "Beam"NN".d8e" and "VezWall"NN".d8e" (no count line, one element per line).
#include "platform/core/vbarray.h"
#include "shared/model/geom/linearc.h"

#include <QString>
#include <cstdint>

namespace qrt95 {

// One wall, beam or semi-frame wall line: 20 items.
struct WallBeamRec {
    int16_t Value1 = 0;   // item 1
    int16_t Value2 = 0;   // item 2; a wall line with Value2 <= 0 is no element
    QString Name;         // item 3
    LineArc Line;         // items 4 to 8
    LineArc Line2;        // items 9 to 13
    LineArc Line3;        // items 14 to 18
    QString Text1;        // item 19
    QString Text2;        // item 20
};

// Each reader clears every element of the array and the count, sets FloorNo, and
// stores the floor's elements from index 1. Elements beyond the array's bound are
// neither stored nor counted. A missing file gives count 0.
void Wall_Read(double floor, int16_t& count, vb::Array1<WallBeamRec>& walls);
void VezWall_Read(double floor, int16_t& count, vb::Array1<WallBeamRec>& walls);
// Every line is a beam; item 1 is read and dropped (Value1 stays 0).
void Beam_Read(double floor, int16_t& count, vb::Array1<WallBeamRec>& beams);

} // namespace qrt95
