#pragma once
// Cut, stretch and intersection delete of grid lines and arcs already drawn.
#include "plan/grid/kjs_part.h"

namespace plan {

class KjsEdit : public KjsPart {
public:
    using KjsPart::KjsPart;
    void registerCommands() override;
    void clear() override;
    void afterView() override;

    // The cutting element of the cut, the target element of the stretch.
    qrt95::PickedElement Cutter;

    void Setudan(float& x, float& y);
    void SinSyuku(float& x, float& y);
    // Draws the stretch direction arrow for the click k beside the element (the previous arrow
    // goes); false when none can be drawn.
    bool SinSyukuHoukou(float kx, float ky, const qrt95::PickedElement& e);
    void KotenSakujyo(float& x, float& y);

private:
    bool cutPoint(float& x, float& y, double& px, double& py);
    bool stretchTarget(float x, float y, bool snapped, double& tx, double& ty);
    void resetCut();
    void resetStretch();
};

} // namespace plan
