#pragma once
// Regions and a printer rig for the tests of the printed region symbols.
#include "test_canvas_support.h"

#include "shared/model/elements/region_lists.h"

#include <gtest/gtest.h>

namespace region_test {

// Regions in the shape the area file gives them.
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

// A recording printer on a y-up scale (as the print windows set it), drawing scale 1:100.
struct PrintRig : canvas_test::Rig {
    PrintRig()
    {
        qrt95::planView().ZuScale = 100;
        qrt95::planView().ViewRitu = 1;
        canvas_test::setScale(*printer, 0, 20000, 30000, -20000);
    }
    vbui::RecordingSurface& pr() { return rec(printer); }
    QVector<vbui::Primitive> lines() { return pr().ofKind(vbui::Primitive::Line); }
    QVector<vbui::Primitive> circles() { return pr().ofKind(vbui::Primitive::Circle); }
    QVector<vbui::Primitive> texts() { return pr().ofKind(vbui::Primitive::Text); }
};

// Whether a line (either way round) from (ax, ay) to (bx, by) was printed.
inline bool hasLine(const QVector<vbui::Primitive>& lines, double ax, double ay, double bx, double by,
                    double tol = 0.5)
{
    for (const vbui::Primitive& l : lines) {
        auto near = [&](double x1, double y1, double x2, double y2) {
            return std::fabs(l.v[0] - x1) < tol && std::fabs(l.v[1] - y1) < tol && std::fabs(l.v[2] - x2) < tol &&
                   std::fabs(l.v[3] - y2) < tol;
        };
        if (near(ax, ay, bx, by) || near(bx, by, ax, ay))
            return true;
    }
    return false;
}

// No primitive reaches the origin or holds a value that is not a number.
inline void expectClean(const QVector<vbui::Primitive>& prims)
{
    for (const vbui::Primitive& p : prims) {
        EXPECT_TRUE(canvas_test::finiteValues(p));
        if (p.kind == vbui::Primitive::Line) {
            EXPECT_FALSE(p.v[0] == 0 && p.v[1] == 0);
            EXPECT_FALSE(p.v[2] == 0 && p.v[3] == 0);
        }
    }
}

} // namespace region_test
