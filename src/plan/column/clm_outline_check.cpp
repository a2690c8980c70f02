#include "plan/column/clm_outline_check.h"

#include "shared/model/geom/geom_point.h"

#include <algorithm>
#include <cmath>

namespace plan {

void PartCLMchk(int16_t ten, const vb::Array1<float>& TenX, const vb::Array1<float>& TenY, int16_t& Er)
{
    const int last = std::min({int(ten), TenX.UBound(), TenY.UBound()});
    const int first = std::max({1, TenX.LBound(), TenY.LBound()});
    for (int i = first; i <= last - 1; ++i) {
        float d = 0;
        qrt95::Dist(TenX(i), TenY(i), TenX(i + 1), TenY(i + 1), d);
        if (std::trunc(d) == 0) {
            Er = 1;
            return;
        }
    }
}

} // namespace plan
