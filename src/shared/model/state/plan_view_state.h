#pragma once
// Which part of the drawing sheet the plan canvas shows, and the magnifier scales.
#include <cstdint>

namespace qrt95 {

struct PlanViewState {
    float ZuScale = 0;      // drawing scale 1:n
    float ViewRitu = 0;     // zoom relative to the home view
    float ViewLeft = 0;
    float ViewTop = 0;
    float ViewWidth = 0;
    float ViewHeight = 0;   // negative: y axis up
    float PanX = 0;
    float PanY = 0;
    float WinRitu[3] = {0, 0, 0};   // magnifier k = 1, 2; 0 = closed; index 0 unused
    int16_t WinNo = 0;
    int16_t PickWinNo = 0;
    int16_t SnpoMojiSize = 1;   // size of the dimension texts on the plans: 1 normal, 2 large
};

inline PlanViewState& planView()
{
    static PlanViewState v;
    return v;
}

inline void resetPlanView() { planView() = PlanViewState{}; }

} // namespace qrt95
