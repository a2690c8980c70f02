#include "elements_model_support.h"
#include "test_geom_helpers.h"

#include "shared/model/elements/end_join.h"
#include "shared/model/geom/geom_point.h"

#include <cmath>

#include <gtest/gtest.h>

using namespace qrt95;
using elements_model_test::Members;

namespace {

class EndJoin : public geomtest::GeomView {};

void expectPoint(float x, float y, float ex, float ey)
{
    EXPECT_NEAR(x, ex, 1e-2);
    EXPECT_NEAR(y, ey, 1e-2);
}

TEST_F(EndJoin, RightAngleCornerWhicheverSideIsA)
{
    // Member 1 runs along x and ends at (0, 0); member 2 starts there and runs up y; 200 wide.
    const LineArc upper{-1000, 100, 0, 0, 100}, lower{-1000, -100, 0, 0, -100};
    const LineArc right{100, 0, 0, 100, 1000}, left{-100, 0, 0, -100, 1000};
    for (int swap1 = 0; swap1 < 2; ++swap1) {
        for (int swap2 = 0; swap2 < 2; ++swap2) {
            SCOPED_TRACE(testing::Message() << swap1 << swap2);
            LineArc a1 = swap1 ? lower : upper, b1 = swap1 ? upper : lower;
            LineArc a2 = swap2 ? left : right, b2 = swap2 ? right : left;
            Element_EndJoin(QStringLiteral("ES"), 0, 0, a1, b1, a2, b2);
            const LineArc& lo = swap1 ? a1 : b1;
            const LineArc& up = swap1 ? b1 : a1;
            const LineArc& ri = swap2 ? b2 : a2;
            const LineArc& le = swap2 ? a2 : b2;
            expectPoint(lo.x2, lo.y2, 100, -100);   // outer sides stretched to the outer corner
            expectPoint(ri.x1, ri.y1, 100, -100);
            expectPoint(up.x2, up.y2, -100, 100);   // inner sides cut back to the inner corner
            expectPoint(le.x1, le.y1, -100, 100);
            expectPoint(lo.x1, lo.y1, -1000, -100);   // the far ends stay
            expectPoint(le.x2, le.y2, -100, 1000);
        }
    }
}

TEST_F(EndJoin, StartToStartCorner)
{
    // Member 1 runs from (0, 0) to the left, member 2 from (0, 0) upwards: code "SS".
    LineArc a1{0, 100, 0, -1000, 100}, b1{0, -100, 0, -1000, -100};
    LineArc a2{100, 0, 0, 100, 1000}, b2{-100, 0, 0, -100, 1000};
    Element_EndJoin(QStringLiteral("SS"), 0, 0, a1, b1, a2, b2);
    expectPoint(b1.x1, b1.y1, 100, -100);
    expectPoint(a2.x1, a2.y1, 100, -100);
    expectPoint(a1.x1, a1.y1, -100, 100);
    expectPoint(b2.x1, b2.y1, -100, 100);
}

TEST_F(EndJoin, NoJoinForContinuingArcsBadCodesOrOverlappingMembers)
{
    struct Case {
        const char* code;
        LineArc a1, b1, a2, b2;
    };
    const Case cases[] = {
        {"ES", {5000, 5000, 1900, 0, 90}, {5000, 5000, 2100, 0, 90}, {5000, 5000, 1900, 90, 90},
         {5000, 5000, 2100, 90, 90}},
        {"XE", {-1000, 100, 0, 0, 100}, {-1000, -100, 0, 0, -100}, {100, 0, 0, 100, 1000}, {-100, 0, 0, -100, 1000}},
        {"", {-1000, 100, 0, 0, 100}, {-1000, -100, 0, 0, -100}, {100, 0, 0, 100, 1000}, {-100, 0, 0, -100, 1000}},
        // member 1 already runs past the corner: every outer crossing lies on a drawn side
        {"ES", {-1000, 100, 0, 200, 100}, {-1000, -100, 0, 200, -100}, {100, 0, 0, 100, 1000},
         {-100, 0, 0, -100, 1000}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        LineArc a1 = c.a1, b1 = c.b1, a2 = c.a2, b2 = c.b2;
        Element_EndJoin(QString::fromLatin1(c.code), 0, 0, a1, b1, a2, b2);
        for (auto [got, was] : {std::pair{a1, c.a1}, {b1, c.b1}, {a2, c.a2}, {b2, c.b2}}) {
            EXPECT_EQ(got.x1, was.x1);
            EXPECT_EQ(got.y1, was.y1);
            EXPECT_EQ(got.x2, was.x2);
            EXPECT_EQ(got.y2, was.y2);
        }
    }
}

TEST_F(EndJoin, ArcMeetingALineAtACorner)
{
    // A straight member along x ending at (3000, 5000), then an arc about (5000, 5000) turning
    // clockwise from 180 degrees, so that it leaves the corner upwards.
    LineArc a1{1000, 5100, 0, 3000, 5100}, b1{1000, 4900, 0, 3000, 4900};
    LineArc a2{5000, 5000, 2100, 180, -90}, b2{5000, 5000, 1900, 180, -90};
    Element_EndJoin(QStringLiteral("ES"), 3000, 5000, a1, b1, a2, b2);
    const float outerX = 5000 - std::sqrt(1900.0f * 1900 - 100 * 100);
    const float innerX = 5000 - std::sqrt(2100.0f * 2100 - 100 * 100);
    expectPoint(b1.x2, b1.y2, outerX, 4900);
    expectPoint(a1.x2, a1.y2, innerX, 5100);
    // The arcs keep centre, radius and turning, and start at the corners.
    EXPECT_EQ(b2.R, 1900);
    EXPECT_EQ(a2.x1, 5000);
    EXPECT_LT(b2.y2, 0);
    EXPECT_NEAR(5000 + 1900 * std::cos(b2.x2 * kDegToRad), outerX, 0.05);
    EXPECT_NEAR(5000 + 1900 * std::sin(b2.x2 * kDegToRad), 4900, 0.05);
    EXPECT_NEAR(5000 + 2100 * std::cos(a2.x2 * kDegToRad), innerX, 0.05);
    EXPECT_NEAR(b2.x2 + b2.y2, 90, 1e-3);   // the far end stays at 90 degrees
}

class WidthFind : public geomtest::GeomView {};

TEST_F(WidthFind, WidthOfTheMemberUnderTheClick)
{
    const struct {
        float width;
        const char* text;
    } cases[] = {{200, "200"}, {180.04f, "180"}, {180.44f, "180.4"}, {180.46f, "180.5"}};
    for (const auto& c : cases) {
        Members m;
        m.add({1000, 3000, 0, 9000, 3000}, {1000, 3000 - c.width / 2, 0, 9000, 3000 - c.width / 2},
              {1000, 3000 + c.width / 2, 0, 9000, 3000 + c.width / 2});
        // A list of one member is measured wherever the click is.
        const std::optional<WidthDim> d = Width_Dim_Find(20000, 20000, m.n, m.list);
        ASSERT_TRUE(d);
        EXPECT_EQ(d->text, QString::fromLatin1(c.text));
        EXPECT_FLOAT_EQ(d->p1.x, 20000);
        EXPECT_NEAR(d->p1.y, 3000 - c.width / 2, 1e-3);
        EXPECT_NEAR(d->p2.y, 3000 + c.width / 2, 1e-3);
    }
}

TEST_F(WidthFind, ClickOutsideEveryMemberOfSeveralFindsNothing)
{
    Members m;
    m.straight(1000, 3000, 9000, 3000, 200);
    m.straight(1000, 6000, 9000, 6000, 150);
    EXPECT_FALSE(Width_Dim_Find(5000, 4500, m.n, m.list));
    const std::optional<WidthDim> d = Width_Dim_Find(5000, 6010, m.n, m.list);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->text, QStringLiteral("150"));
    EXPECT_FALSE(Width_Dim_Find(5000, 6010, 0, m.list));
}

} // namespace
