#pragma once
// Block inserts turned into the placed entities of their definitions, and dimensions and solids
// broken into simpler entities.
#include "cadpick/doc/jww_document.h"

#include <vector>

namespace cadpick {

// What an expansion left out. An insert is left out when its definition is missing, when it
// inserts itself (directly or through others) or lies deeper than kExpandMaxDepth, when a scale
// is 0 or not finite, or when the expansion would pass kExpandMaxEntities.
struct JwwExpandFaults {
    int missing = 0;
    int recursive = 0;
    int badScale = 0;
    int tooLarge = 0;
    int total() const { return missing + recursive + badScale + tooLarge; }
};
inline constexpr int kExpandMaxDepth = 64;
inline constexpr size_t kExpandMaxEntities = 2000000;

// The entities of the insert's definition, nested inserts expanded, scaled, turned and moved into
// place, on the insert's layer unless its keep-layers bit (0x40 of penStyle) is set.
JwwEntityLists JwwBlock_Expand(const JwwDocument& doc, const CDataBlock& insert, JwwExpandFaults* faults = nullptr);
// Every record but inserts and those nested in dimensions put on layer group g, layer l.
JwwEntityLists JwwLists_SetLayer(const JwwEntityLists& lists, int16_t g, int16_t l);
JwwEntityLists JwwSunpou_ToEntities(const CDataSunpou& d);

}  // namespace cadpick
