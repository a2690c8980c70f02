#pragma once
// Small helpers for the plan geometry tests.
#include "platform/core/vbarray.h"
#include "shared/model/geom/linearc.h"
#include "shared/model/geom/geom_tolerance.h"
#include <gtest/gtest.h>
#include <initializer_list>
#include <vector>

namespace geomtest {

// Scale 1:150, zoom 1 on the plan canvas.
struct GeomView : ::testing::Test {
    qrt95::PlanToleranceScope tolerance{qrt95::PlanTolerance{150, 1}};
};

inline vb::Array1<float> arr(std::initializer_list<float> v)
{
    vb::Array1<float> a(int(v.size()));
    int i = 1;
    for (float f : v)
        a(i++) = f;
    return a;
}

// One outline (index p) in five 2-D arrays.
struct Outline {
    vb::Array2<float> x1, y1, R, x2, y2;
    std::vector<int16_t> counts;
    explicit Outline(int outlines = 1, int edges = 64)
        : x1(outlines, edges), y1(outlines, edges), R(outlines, edges), x2(outlines, edges), y2(outlines, edges),
          counts(size_t(outlines) + 1, 0)
    {
    }
    int16_t count(int p = 1) const { return counts[size_t(p)]; }
    void add(int p, qrt95::LineArc e)
    {
        const int n = ++counts[size_t(p)];
        x1(p, n) = e.x1;
        y1(p, n) = e.y1;
        R(p, n) = e.R;
        x2(p, n) = e.x2;
        y2(p, n) = e.y2;
    }
    // Closed polygon of straight edges through the points.
    void polygon(int p, std::vector<std::pair<float, float>> pts)
    {
        for (size_t i = 0; i < pts.size(); ++i) {
            const auto& a = pts[i];
            const auto& b = pts[(i + 1) % pts.size()];
            add(p, {a.first, a.second, 0, b.first, b.second});
        }
    }
};

// Element list in five 1-D arrays.
struct Elements {
    vb::Array1<float> x1, y1, R, x2, y2;
    int16_t n = 0;
    explicit Elements(int cap = 16) : x1(cap), y1(cap), R(cap), x2(cap), y2(cap) {}
    void add(qrt95::LineArc e)
    {
        ++n;
        x1(n) = e.x1;
        y1(n) = e.y1;
        R(n) = e.R;
        x2(n) = e.x2;
        y2(n) = e.y2;
    }
};

} // namespace geomtest
