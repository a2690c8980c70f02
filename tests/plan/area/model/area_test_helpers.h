#pragma once
#include "shared/model/geom/geom_tolerance.h"
// Shared pieces of the area model tests: the plan scale the pick tests read, and a line compared
// to a tenth of a millimetre.
#include "shared/model/geom/linearc.h"
#include "shared/model/state/plan_view_state.h"

#include <gtest/gtest.h>

namespace plan::area::test {

// 1:100 at the base view: a pick within 100 mm.
// Picks at scale 1:100 in the home view (the test reset takes the source off again).
inline void setPickScale()
{
    qrt95::planView().ZuScale = 100;
    qrt95::planView().ViewRitu = 1;
    qrt95::setPlanToleranceSource([] { return qrt95::PlanTolerance{100, 1, true}; });
}

inline void expectLineNear(const qrt95::LineArc& got, const qrt95::LineArc& want, const char* label = "")
{
    EXPECT_NEAR(got.x1, want.x1, 0.05) << label;
    EXPECT_NEAR(got.y1, want.y1, 0.05) << label;
    EXPECT_NEAR(got.R, want.R, 0.05) << label;
    EXPECT_NEAR(got.x2, want.x2, 0.05) << label;
    EXPECT_NEAR(got.y2, want.y2, 0.05) << label;
}

} // namespace plan::area::test
