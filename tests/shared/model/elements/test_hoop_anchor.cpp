/*
 * Checks how the end of a hoop line that runs into another leg of a wall column is moved to that
 * leg's face and given an anchor and a hook, and which strokes then draw the hoop. Column supplies
 * the legs as box polygons. shapeOf() finds the moved ends and the vectors, and strokes() needs
 * that result together with the inset outline of the same segment. Strokes are compared one by
 * one, so their order is tested too.
 */
#include "test_geom_helpers.h"

#include "shared/model/elements/hoop_anchor.h"

#include <gtest/gtest.h>
#include <utility>
#include <vector>

using namespace qrt95;

namespace {

// Part polygons of one wall column (mark 1), one per hoop segment, as axis-parallel boxes.
struct Column {
    // The row is the segment and the column the mark of the wall column; the value is a polygon
    // number, the first index of the edge arrays below.
    vb::Array2<int16_t> segPoly{8, 2};
    vb::Array1<int16_t> edges{8};
    vb::Array2<float> x1{8, 8}, y1{8, 8}, R{8, 8}, x2{8, 8}, y2{8, 8};
    int16_t n = 0;
    // The edges run round from (ax, ay) over (bx, ay), (bx, by) and (ax, by). Keep this order: a
    // hook with equally near corners starts from the edge's second point.
    int leg(float ax, float ay, float bx, float by)
    {
        ++n;
        segPoly(n, 1) = n;
        const std::pair<float, float> p[4] = {{ax, ay}, {bx, ay}, {bx, by}, {ax, by}};
        for (int k = 0; k < 4; ++k) {
            x1(n, k + 1) = p[k].first;
            y1(n, k + 1) = p[k].second;
            x2(n, k + 1) = p[(k + 1) % 4].first;
            y2(n, k + 1) = p[(k + 1) % 4].second;
        }
        edges(n) = 4;
        return n;
    }
    HoopParts parts() const { return HoopParts{segPoly, edges, x1, y1, R, x2, y2}; }
};

struct Shape {
    float e1x, e1y, e2x, e2y;
    HoopVector a1, a2, h1, h2;
};

Shape shapeOf(const Column& c, const QString& text, int16_t r, float e1x, float e1y, float e2x, float e2y)
{
    const HoopAnchorShape a = Column_HoopAnchor_Shape(text, 1, r, c.n, c.parts(), {e1x, e1y}, {e2x, e2y});
    return {a.end1.x, a.end1.y, a.end2.x, a.end2.y, a.anchor1, a.anchor2, a.hook1, a.hook2};
}

// The part polygon of segment r offset 30 inwards, as the window passes it.
struct Outline {
    vb::Array1<float> x1{4}, y1{4}, R{4}, x2{4}, y2{4};
    Outline(float ax, float ay, float bx, float by)
    {
        // This insets only if a is the lower corner and b the upper: (1000, 1000) to (3000, 1300)
        // becomes (1030, 1030) to (2970, 1270).
        ax += 30, ay += 30, bx -= 30, by -= 30;
        const std::pair<float, float> p[4] = {{ax, ay}, {bx, ay}, {bx, by}, {ax, by}};
        for (int k = 0; k < 4; ++k) {
            x1(k + 1) = p[k].first;
            y1(k + 1) = p[k].second;
            x2(k + 1) = p[(k + 1) % 4].first;
            y2(k + 1) = p[(k + 1) % 4].second;
        }
    }
};

using Stroke = std::pair<std::pair<float, float>, std::pair<float, float>>;

std::vector<Stroke> strokes(const Column& c, int16_t r, const Shape& s, const Outline& o)
{
    std::vector<Stroke> out;
    for (const LineArc& e : NormalHoopAnchor_Strokes(1, r, c.n, c.parts(), s.e1x, s.e1y, s.e2x, s.e2y, o.x1, o.y1,
                                                     o.R, o.x2, o.y2, s.a1, s.a2, s.h1, s.h2))
        out.push_back({{e.x1, e.y1}, {e.x2, e.y2}});
    return out;
}

void expectStrokes(const std::vector<Stroke>& got, const std::vector<Stroke>& want)
{
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < got.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(got[i].first.first, want[i].first.first, 0.01);
        EXPECT_NEAR(got[i].first.second, want[i].first.second, 0.01);
        EXPECT_NEAR(got[i].second.first, want[i].second.first, 0.01);
        EXPECT_NEAR(got[i].second.second, want[i].second.second, 0.01);
    }
}

class HoopAnchor : public geomtest::GeomView {
protected:
    // An L-shaped wall column: a horizontal leg overlapped at its right end by a vertical leg.
    Column L;
    void SetUp() override
    {
        geomtest::GeomView::SetUp();
        // The order gives the segment numbers, and the tests pass 1, the horizontal leg, as the
        // hoop's own segment.
        L.leg(1000, 1000, 3000, 1300);
        L.leg(2700, 1000, 3000, 3000);
    }
};

TEST_F(HoopAnchor, EndInsideTheOtherLegIsAnchoredAndHooked)
{
    // The text sets only the anchor length; with 0 the end is still moved and hooked. The crossing
    // (2700, 1150) is 150 from the corner (2700, 1000) and 1850 from (2700, 3000), so the hook
    // runs towards larger y.
    const struct {
        QString text;
        float anchor;
    } cases[] = {{kHoopSingleAnchor, 170}, {kHoopNormalAnchor, 150}, {QStringLiteral("普通のフープ "), 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        const Shape s = shapeOf(L, c.text, 1, 2850, 1150, 1030, 1150);
        EXPECT_NEAR(s.e1x, 2700, 1e-3);   // onto the other leg's near face
        EXPECT_NEAR(s.e1y, 1150, 1e-3);
        EXPECT_NEAR(s.a1.x, c.anchor, 1e-3);
        EXPECT_NEAR(s.a1.y, 0, 1e-3);
        EXPECT_NEAR(s.h1.x, 0, 1e-3);   // along the face, away from its nearer corner (2700, 1000)
        EXPECT_NEAR(s.h1.y, 300, 1e-3);
        EXPECT_FLOAT_EQ(s.e2x, 1030);     // the free end stays
        EXPECT_TRUE(s.a2.isZero());
        EXPECT_TRUE(s.h2.isZero());
    }
}

TEST_F(HoopAnchor, CrossingInTheEdgeMiddleHooksFromItsSecondPoint)
{
    // y = 2000 is 1000 from both corners of the face, so nearness alone cannot decide.
    const Shape s = shapeOf(L, kHoopNormalAnchor, 1, 2850, 2000, 1030, 2000);
    EXPECT_NEAR(s.e1x, 2700, 1e-3);
    EXPECT_NEAR(s.h1.y, 300, 1e-3);   // from (2700, 1000), the second point of the edge (2700, 3000)-(2700, 1000)
}

TEST_F(HoopAnchor, NormalHoopClosedAcrossTheFreeEnd)
{
    // The anchor ends at 2700 + 150 = 2850, which gives 2870 and 2830 for the two legs. Each hook
    // then adds 300 in y, as in 1270 + 300 = 1570. The first stroke closes the free end at x =
    // 1030.
    const Shape s = shapeOf(L, kHoopNormalAnchor, 1, 2850, 1150, 1030, 1150);
    const Outline o(1000, 1000, 3000, 1300);
    // The leg away from the hook (y = 1030) runs 20 further, the one on its side 20 less.
    expectStrokes(strokes(L, 1, s, o), {
                                           {{1030, 1030}, {1030, 1270}},
                                           {{1030, 1030}, {2700, 1030}},
                                           {{2700, 1030}, {2870, 1030}},
                                           {{2870, 1030}, {2870, 1330}},
                                           {{1030, 1270}, {2700, 1270}},
                                           {{2700, 1270}, {2830, 1270}},
                                           {{2830, 1270}, {2830, 1570}},
                                       });
}

TEST_F(HoopAnchor, LegBetweenTwoLegsIsAnchoredAtBothEnds)
{
    Column c;
    c.leg(1000, 1000, 1300, 3000);
    c.leg(1000, 1000, 5000, 1300);
    c.leg(4700, 1000, 5000, 3000);
    const Shape s = shapeOf(c, kHoopNormalAnchor, 2, 1150, 1150, 4850, 1150);
    EXPECT_NEAR(s.e1x, 1300, 1e-3);
    EXPECT_NEAR(s.e2x, 4700, 1e-3);
    EXPECT_NEAR(s.a1.x, -150, 1e-3);
    EXPECT_NEAR(s.a2.x, 150, 1e-3);
    const auto st = strokes(c, 2, s, Outline(1000, 1000, 5000, 1300));
    // Each of the two legs has one run plus an anchor and a hook at both ends, 2 * (1 + 4) = 10.
    // With one anchored end it is 2 * 3 and a closing stroke, 7.
    ASSERT_EQ(st.size(), 10u);
    EXPECT_NEAR(st[0].first.first, 1300, 1e-3);   // leg A runs face to face, no closing stroke
    EXPECT_NEAR(st[0].second.first, 4700, 1e-3);
}

TEST_F(HoopAnchor, NothingDrawnWithoutAnAnchoredEndOrAParallelSide)
{
    // Both ends inside the own leg only.
    const Shape free = shapeOf(L, kHoopNormalAnchor, 1, 2500, 1150, 1030, 1150);
    EXPECT_TRUE(free.a1.isZero() && free.a2.isZero());
    EXPECT_TRUE(strokes(L, 1, free, Outline(1000, 1000, 3000, 1300)).empty());

    // An outline without a side parallel to the hoop line.
    const Shape s = shapeOf(L, kHoopNormalAnchor, 1, 2850, 1150, 1030, 1150);
    Outline skew(1000, 1000, 3000, 1300);
    // Raising only the second points tilts the two horizontal sides. The shape s is still
    // anchored, so the empty result comes from the outline alone.
    for (int k = 1; k <= 4; ++k)
        skew.y2(k) += 50;
    EXPECT_TRUE(strokes(L, 1, s, skew).empty());
}

TEST_F(HoopAnchor, SegmentOrPolygonNumbersBeyondTheTablesAreSkipped)
{
    // The edge arrays hold 8 polygons. Segment 2 is passed over, so the end at 2850 meets no other
    // leg and stays.
    L.segPoly(2, 1) = 40;   // no such polygon in the arrays
    const Shape s = shapeOf(L, kHoopNormalAnchor, 1, 2850, 1150, 1030, 1150);
    EXPECT_FLOAT_EQ(s.e1x, 2850);
    EXPECT_TRUE(s.a1.isZero());
    const Shape t = shapeOf(L, kHoopNormalAnchor, 9, 2850, 1150, 1030, 1150);   // segment beyond the table
    EXPECT_FLOAT_EQ(t.e1x, 2850);
}

} // namespace
