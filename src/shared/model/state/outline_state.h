#pragma once
// The half-column toggle of the wall windows, read by the crossing-point routines.
#include <cstdint>

namespace qrt95 {

struct OutlineState {
    int16_t HanClmFlag = 0;     // 1: half columns cut drawn walls ("半柱有効"), 0: they do not
};

inline OutlineState& outlineState()
{
    static OutlineState s;
    return s;
}

inline void resetOutlineState() { outlineState() = OutlineState{}; }

} // namespace qrt95
