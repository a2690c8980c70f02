#pragma once
// A job folder on drive D: for the column model, at the scale 1:100 and the home zoom.
#include <gtest/gtest.h>

#include "plan/column/clm_model.h"
#include "platform/core/vbpath.h"
#include "shared/model/state/job_context.h"
#include "shared/model/state/plan_view_state.h"
#include "support/test_support.h"
#include "support/window_job_fixture.h"

namespace clmtest {

inline const QString kJobFolder = QStringLiteral("\\data\\d8e_001_柱\\");
inline QString jobFile(const QString& name) { return QStringLiteral("D:") + kJobFolder + name; }

class ClmTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        winfix::setUpJobFolder(kJobFolder, QStringLiteral("柱"));
        qrt95::planView().ZuScale = 100;
        qrt95::planView().ViewRitu = 1;
    }
};

// A rectangle part drawn anticlockwise from (x0, y0) to the opposite corner (x1, y1).
inline plan::ColumnPartRec rectPart(float x0, float y0, float x1, float y1)
{
    plan::ColumnPartRec p;
    const float xs[5] = {x0, x1, x1, x0, x0};
    const float ys[5] = {y0, y0, y1, y1, y0};
    for (int k = 0; k < 4; ++k)
        p.Edges.push_back(plan::ClmEdge{2, qrt95::LineArc{xs[k], ys[k], 0, xs[k + 1], ys[k + 1]}});
    return p;
}

// A part through the given corners in order (closed back to the first).
inline plan::ColumnPartRec polyPart(std::initializer_list<std::pair<float, float>> pts)
{
    plan::ColumnPartRec p;
    const std::vector<std::pair<float, float>> v(pts);
    for (size_t k = 0; k < v.size(); ++k) {
        const auto& a = v[k];
        const auto& b = v[(k + 1) % v.size()];
        p.Edges.push_back(plan::ClmEdge{2, qrt95::LineArc{a.first, a.second, 0, b.first, b.second}});
    }
    return p;
}

} // namespace clmtest
