// Depth and width of a closed straight outline against its first edge.
#include <gtest/gtest.h>

#include "shared/model/geom/geom_outline_size.h"

using namespace qrt95;

namespace {

struct Outline {
    vb::Array1<float> x1{8}, y1{8}, x2{8}, y2{8};
    int16_t n = 0;
    void to(float ax, float ay, float bx, float by)
    {
        ++n;
        x1(n) = ax;
        y1(n) = ay;
        x2(n) = bx;
        y2(n) = by;
    }
};

TEST(OutlineDepthWidth, AgainstTheFirstEdge)
{
    Outline r;   // 800 wide along the first edge, 600 deep
    r.to(0, 0, 800, 0);
    r.to(800, 0, 800, 600);
    r.to(800, 600, 0, 600);
    r.to(0, 600, 0, 0);
    float d = 0, w = 0;
    const auto size = Outline_DepthWidth(r.n, r.x1, r.y1, r.x2, r.y2);
    d = size.depth;
    w = size.width;
    EXPECT_FLOAT_EQ(d, 0.6f);
    EXPECT_FLOAT_EQ(w, 0.8f);

    Outline s;   // the same turned to start on a short side, and measured to 0.01 m
    s.to(800, 0, 800, 605);
    s.to(800, 605, 0, 605);
    s.to(0, 605, 0, 0);
    s.to(0, 0, 800, 0);
    const auto size2 = Outline_DepthWidth(s.n, s.x1, s.y1, s.x2, s.y2);
    d = size2.depth;
    w = size2.width;
    EXPECT_FLOAT_EQ(d, 0.8f);
    EXPECT_FLOAT_EQ(w, 0.61f);

    Outline one;
    one.to(0, 0, 100, 0);
    const auto size3 = Outline_DepthWidth(one.n, one.x1, one.y1, one.x2, one.y2);
    d = size3.depth;
    w = size3.width;
    EXPECT_EQ(d, 0);
    EXPECT_EQ(w, 0);
}

} // namespace
