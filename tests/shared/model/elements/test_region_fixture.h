/*
 * Gives tests room for regions up to number 8 with up to 16 edges each, held in parallel arrays
 * that edge() fills from index 1 and the functions under test read through ref().
 */
#pragma once
// Regions in the shape the area file gives them, built edge by edge for the region tests.
#include "shared/model/elements/region_lists.h"

#include <initializer_list>
#include <utility>
#include <vector>

namespace region_test {

struct Regions {
    vb::Array1<int16_t> count{8};
    vb::Array1<float> lx{8}, ly{8};
    vb::Array2<float> x1{8, 16}, y1{8, 16}, R{8, 16}, x2{8, 16}, y2{8, 16};
    qrt95::RegionArraysRef ref() const { return {count, lx, ly, x1, y1, R, x2, y2}; }
    void edge(int p, qrt95::LineArc e)
    {
        const int n = ++count(p);
        x1(p, n) = e.x1;
        y1(p, n) = e.y1;
        R(p, n) = e.R;
        x2(p, n) = e.x2;
        y2(p, n) = e.y2;
    }
    void polygon(int p, std::initializer_list<std::pair<float, float>> pts)
    {
        const std::vector<std::pair<float, float>> v(pts);
        for (size_t i = 0; i < v.size(); ++i) {
            const auto& a = v[i];
            // The modulo joins the last corner back to the first, so four points give four edges,
            // the last from point 4 to point 1; radius 0 makes each one straight.
            const auto& b = v[(i + 1) % v.size()];
            edge(p, {a.first, a.second, 0, b.first, b.second});
        }
    }
    void rect(int p, float ax, float ay, float bx, float by) { polygon(p, {{ax, ay}, {bx, ay}, {bx, by}, {ax, by}}); }
    void label(int p, float x, float y)
    {
        lx(p) = x;
        ly(p) = y;
    }
};

} // namespace region_test
