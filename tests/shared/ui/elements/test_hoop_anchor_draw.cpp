/*
 * Computes the anchor shape of a column hoop with Column_HoopAnchor_Shape, passes its ends,
 * anchors and hooks on to Column_NormalHoopAnchor_Draw, and checks that the strokes reach p2 and
 * leave p1 empty.
 */
#include "elements_test_support.h"

#include "shared/ui/elements/hoop_anchor_draw.h"

#include <gtest/gtest.h>

using namespace qrt95;
using canvas_test::Rig;
using elements_test::hasLine;

namespace {

TEST(NormalHoopAnchorDraw, StrokesGoToTheListSheetInTheColour)
{
    Rig rig;
    qrt95::planView().ZuScale = 150;
    // Two legs: the hoop of the horizontal one is anchored into the vertical one at end 1.
    vb::Array2<int16_t> segPoly(2, 1);
    segPoly(1, 1) = 1;
    segPoly(2, 1) = 2;
    vb::Array1<int16_t> edges(2);
    edges(1) = edges(2) = 4;
    // R is never filled, so the edges count as straight lines.
    vb::Array2<float> x1(2, 4), y1(2, 4), R(2, 4), x2(2, 4), y2(2, 4);
    // Writes a rectangle as four edges in a closed ring. The remainder by 4 brings the last edge
    // back to the first corner.
    auto box = [&](int p, float ax, float ay, float bx, float by) {
        const float px[4] = {ax, bx, bx, ax}, py[4] = {ay, ay, by, by};
        for (int k = 0; k < 4; ++k) {
            x1(p, k + 1) = px[k];
            y1(p, k + 1) = py[k];
            x2(p, k + 1) = px[(k + 1) % 4];
            y2(p, k + 1) = py[(k + 1) % 4];
        }
    };
    // The legs overlap in the square from (2700, 1000) to (3000, 1300), and the first end point
    // passed below, (2850, 1150), is its centre.
    box(1, 1000, 1000, 3000, 1300);
    box(2, 2700, 1000, 3000, 3000);
    const HoopParts parts{segPoly, edges, x1, y1, R, x2, y2};
    const HoopAnchorShape s = Column_HoopAnchor_Shape(kHoopNormalAnchor, 1, 1, 2, parts, {2850, 1150}, {1030, 1150});
    const float e1x = s.end1.x, e1y = s.end1.y, e2x = s.end2.x, e2y = s.end2.y;
    const HoopVector a1 = s.anchor1, a2 = s.anchor2, h1 = s.hook1, h2 = s.hook2;
    vb::Array1<float> ox1(4), oy1(4), oR(4), ox2(4), oy2(4);
    // The hoop lies 30 inside the horizontal leg on its four sides, so 1000 to 3000 becomes 1030
    // to 2970.
    const float px[4] = {1030, 2970, 2970, 1030}, py[4] = {1030, 1030, 1270, 1270};
    for (int k = 0; k < 4; ++k) {
        ox1(k + 1) = px[k];
        oy1(k + 1) = py[k];
        ox2(k + 1) = px[(k + 1) % 4];
        oy2(k + 1) = py[(k + 1) % 4];
    }
    Column_NormalHoopAnchor_Draw(0xFF, 1, 1, 2, parts, e1x, e1y, e2x, e2y, ox1, oy1, oR, ox2, oy2, a1, a2, h1, h2);
    const auto& p2 = rig.rec(rig.p2);
    EXPECT_EQ(p2.ofKind(vbui::Primitive::Line).size(), 7);
    // The left side is drawn whole, while the stroke at x = 2870 runs on to 1330, past the hoop's
    // top at 1270.
    EXPECT_TRUE(hasLine(p2, 1030, 1030, 1030, 1270, 0xFF));
    EXPECT_TRUE(hasLine(p2, 2870, 1030, 2870, 1330, 0xFF));
    EXPECT_TRUE(rig.rec(rig.p1).primitives().isEmpty());
}

} // namespace
