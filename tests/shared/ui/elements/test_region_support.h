#pragma once
// Regions and a printer rig for the tests of the printed region symbols.
#include "test_canvas_support.h"

#include "../../model/elements/test_region_fixture.h"

#include <gtest/gtest.h>

namespace region_test {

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
