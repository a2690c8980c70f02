#pragma once
// Settings of the plan windows that the outline routines read: the half-column toggle of
// the wall windows and the dimension-text size setting.
#include <cstdint>

namespace qrt95 {

struct OutlineState {
    int16_t HanClmFlag = 0;     // 1: half columns cut drawn walls ("半柱有効"), 0: they do not
    float SnpoMojiSize = 1;     // dimension-text size setting, 1 or 2
};

inline OutlineState& outlineState()
{
    static OutlineState s;
    return s;
}

inline void resetOutlineState() { outlineState() = OutlineState{}; }

} // namespace qrt95
