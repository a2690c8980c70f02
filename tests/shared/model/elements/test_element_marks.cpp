#include "test_geom_helpers.h"

#include "shared/model/elements/element_marks.h"
#include "shared/model/elements/element_names.h"
#include "shared/model/geom/geom_point.h"

#include <gtest/gtest.h>
#include <cmath>

using namespace qrt95;

namespace {

constexpr double kSin15 = 0.25881904510252074, kCos15 = 0.9659258262890683;

TEST(ElementNames, GroundBeamCodesAreTheFixedCaseSensitivePrefixes)
{
    const struct {
        const char* name;
        bool ground;
    } cases[] = {
        {"FG1", true},  {"fb2", true},  {"cfg3", true},  {"Cfb1", true}, {"WFB2", true}, {"vFG1", true},
        {"VFB", true},  {"G1", false},  {"WFG1", false}, {"CFg1", false}, {"cFB", false}, {"Fg1", false},
        {"", false},    {" FG1", false}, {"xFG", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Name_IsGroundBeam(QString::fromLatin1(c.name)), c.ground) << c.name;
}

TEST(ElementNames, ListColourRulesOverrideInOrder)
{
    const struct {
        const char* name;
        int32_t caller, expected;
    } cases[] = {
        {"G1", kOutlineBlue, kOutlineYellow},  {"FG1", kOutlineBlue, kOutlineCyan},
        {"", kOutlineBlue, kOutlineWhite},     {"G1", kOutlineGreen, kOutlineGreen},
        {"", kOutlineGreen, kOutlineGreen},    {"fb2", kOutlineGreen, kOutlineCyan},
        {"WFG1", kOutlineYellow, kOutlineYellow},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Element_ListColour(QString::fromLatin1(c.name), c.caller), c.expected) << c.name;
}

TEST(ElementNames, VoidMarksAndAnchorageMarks)
{
    EXPECT_TRUE(Name_HasVoidMark(QStringLiteral("VG1")));
    EXPECT_TRUE(Name_HasVoidMark(QStringLiteral("G1V")));
    EXPECT_FALSE(Name_HasVoidMark(QStringLiteral("vg1")));
    EXPECT_TRUE(Name_StartsVoid(QStringLiteral("vg1")));
    EXPECT_FALSE(Name_StartsVoid(QStringLiteral("GV1")));

    const struct {
        const char *s, *e, *mark;
    } cases[] = {{"C1Eg*3ANC", "", "S"}, {"", "W1On*2ANC", "E"}, {"ANC", "ANC", "SE"}, {"anc", "", ""}, {"", "", ""}};
    for (const auto& c : cases)
        EXPECT_EQ(Anchor_Mark(QString::fromLatin1(c.s), QString::fromLatin1(c.e)), QString::fromLatin1(c.mark));
}

TEST(ElementMarks, ArcPairEndsWrapTheEndAngle)
{
    const auto [a, b] = ArcPair_Ends(1000, 1000, 500, 350, 20, 1000, 1000, 700, 90, -120);
    EXPECT_NEAR(a.start.x, 1000 + 500 * std::cos(350 * kDegToRad), 1e-3);
    EXPECT_NEAR(a.end.x, 1000 + 500 * std::cos(10 * kDegToRad), 1e-3);
    EXPECT_NEAR(a.end.y, 1000 + 500 * std::sin(10 * kDegToRad), 1e-3);
    EXPECT_NEAR(b.start.x, 1000, 1e-3);
    EXPECT_NEAR(b.start.y, 1700, 1e-3);
    EXPECT_NEAR(b.end.x, 1000 + 700 * std::cos(330 * kDegToRad), 1e-3);
    EXPECT_NEAR(b.end.y, 1000 + 700 * std::sin(330 * kDegToRad), 1e-3);
}

TEST(ElementMarks, ArrowHeadOpensBackTowardsTheTail)
{
    const std::optional<PlanEnds> c = ArrowHead_Corners(4750, 1000, 4375, 1000, 15, 400);
    ASSERT_TRUE(c);
    EXPECT_NEAR(c->start.x, 4750 - 400 * kCos15, 1e-2);
    EXPECT_NEAR(c->start.y, 1000 - 400 * kSin15, 1e-2);
    EXPECT_NEAR(c->end.x, 4750 - 400 * kCos15, 1e-2);
    EXPECT_NEAR(c->end.y, 1000 + 400 * kSin15, 1e-2);
    EXPECT_FALSE(ArrowHead_Corners(10, 10, 10, 10, 15, 400));
}

class DirArrow : public geomtest::GeomView {};

TEST_F(DirArrow, PointsByLength)
{
    const struct {
        LineArc n;
        float tailX, tailY, tipX, tipY;
    } cases[] = {
        {{1000, 1000, 0, 7000, 1000}, 4375, 1000, 4750, 1000},   // 6 m: 375 and 750 past the middle
        {{1000, 1000, 0, 2200, 1000}, 1600, 1000, 2200, 1000},   // 1.2 m: middle to end
        {{5000, 8000, 0, 5000, 2000}, 5000, 4625, 5000, 4250},   // runs downwards
        {{1000, 1000, 0, 2500, 1000}, 2125, 1000, 2500, 1000},   // 1.5 m: the tip reaches the end
        {{1000, 1000, 0, 2600, 1000}, 2175, 1000, 2550, 1000},   // 1.6 m
        {{1000, 1000, 0, 2449, 1000}, 1724.5, 1000, 2449, 1000}, // 1.449 m: short
        {{1000, 1000, 0, 2494.4f, 1000}, 1747.2f, 1000, 2494.4f, 1000},   // 1.4944 m rounds to 1.49 m: short
    };
    for (const auto& c : cases) {
        const std::optional<ArrowPoints> a = DirArrow_Points(c.n);
        ASSERT_TRUE(a);
        EXPECT_NEAR(a->tail.x, c.tailX, 0.05);
        EXPECT_NEAR(a->tail.y, c.tailY, 0.05);
        EXPECT_NEAR(a->tip.x, c.tipX, 0.05);
        EXPECT_NEAR(a->tip.y, c.tipY, 0.05);
    }
}

TEST_F(DirArrow, ArcArrowFollowsTheSweepAndZeroPointsFallBack)
{
    // Quarter arc of radius 5000 about (10000, 10000) from 0 to 90 degrees.
    const std::optional<ArrowPoints> a = DirArrow_Points({10000, 10000, 5000, 0, 90});
    ASSERT_TRUE(a);
    const float tx = a->tail.x, ty = a->tail.y, px = a->tip.x, py = a->tip.y;
    const double mx = 10000 + 5000 * std::cos(45 * kDegToRad), my = 10000 + 5000 * std::sin(45 * kDegToRad);
    EXPECT_NEAR(std::hypot(tx - mx, ty - my), 375, 0.5);
    EXPECT_NEAR(std::hypot(px - mx, py - my), 750, 0.5);
    EXPECT_GT(std::atan2(py - 10000, px - 10000), std::atan2(ty - 10000, tx - 10000));   // anticlockwise
    EXPECT_NEAR(std::hypot(px - 10000, py - 10000), 5000, 0.5);

    // An element on an axis has its arrow; an empty slot has none.
    EXPECT_TRUE(DirArrow_Points({1000, 0, 0, 7000, 0}));
    EXPECT_FALSE(DirArrow_Points({0, 0, 0, 0, 0}));
    EXPECT_FALSE(DirArrow_Points({1000, NAN, 0, 7000, 1000}));
}

TEST(ElementMarks, EndMarksOfStraightElements)
{
    const LineArc n{1000, 1000, 0, 7000, 1000};
    auto marks = EndMark_Shapes(QStringLiteral("SE"), n);
    ASSERT_EQ(marks.size(), 2);
    EXPECT_FLOAT_EQ(marks[0].tipX, 1500);   // 500 inside the start
    EXPECT_FLOAT_EQ(marks[0].tailX, 500);
    EXPECT_FLOAT_EQ(marks[0].axis.x1, 1500);
    EXPECT_FLOAT_EQ(marks[0].axis.x2, 500);
    EXPECT_FLOAT_EQ(marks[1].tipX, 6500);   // 500 inside the end
    EXPECT_FLOAT_EQ(marks[1].tailX, 7500);
    EXPECT_EQ(EndMark_Shapes(QStringLiteral("E"), n).size(), 1);
    EXPECT_FLOAT_EQ(EndMark_Shapes(QStringLiteral("S"), n)[0].tipX, 1500);
    EXPECT_TRUE(EndMark_Shapes(QStringLiteral("ES"), n).isEmpty());
    EXPECT_TRUE(EndMark_Shapes(QString(), n).isEmpty());
}

TEST(ElementMarks, EndMarksOfArcsPointInsideForEitherTurn)
{
    const double e = 500.0 / (5000 * 2 * 3.1415927) * 360;
    const struct {
        LineArc n;
        double startPiece, startSweep, endPiece, endSweep;
    } cases[] = {
        {{10000, 10000, 5000, 0, 90}, e, -2 * e, 90 - e, 2 * e},
        {{10000, 10000, 5000, 90, -90}, 90 - e, 2 * e, e, -2 * e},
        {{10000, 10000, 5000, 2, 90}, 2 + e, -2 * e, 92 - e, 2 * e},
        {{10000, 10000, 5000, 358, 20}, 358 + e - 360, -2 * e, 18 - e, 2 * e},
    };
    for (const auto& c : cases) {
        const auto m = EndMark_Shapes(QStringLiteral("SE"), c.n);
        ASSERT_EQ(m.size(), 2);
        EXPECT_NEAR(m[0].axis.x2, c.startPiece, 1e-3);
        EXPECT_NEAR(m[0].axis.y2, c.startSweep, 1e-3);
        EXPECT_NEAR(m[1].axis.x2, c.endPiece, 1e-3);
        EXPECT_NEAR(m[1].axis.y2, c.endSweep, 1e-3);
        // The tip is the piece's start, 500 mm of arc inside the element.
        EXPECT_NEAR(m[0].tipX, 10000 + 5000 * std::cos(c.startPiece * kDegToRad), 0.05);
        EXPECT_NEAR(m[1].tailY, 10000 + 5000 * std::sin((c.endPiece + c.endSweep) * kDegToRad), 0.05);
    }
}

TEST(ElementMarks, WedgeCornersAndDegenerateDirection)
{
    std::optional<PlanEnds> c = Wedge_Corners(1000, 1000, 1000, 1500, 15, 500);
    ASSERT_TRUE(c);
    EXPECT_NEAR(c->start.x, 1000 + 500 * kSin15, 1e-2);
    EXPECT_NEAR(c->start.y, 1000 + 500 * kCos15, 1e-2);
    EXPECT_NEAR(c->end.x, 1000 - 500 * kSin15, 1e-2);
    EXPECT_NEAR(c->end.y, 1000 + 500 * kCos15, 1e-2);
    c = Wedge_Corners(1000, 1000, 1500, 1000, 75, 500);
    ASSERT_TRUE(c);
    EXPECT_NEAR(c->start.y, 1000 - 500 * kCos15, 1e-2);
    EXPECT_NEAR(c->end.x, 1000 + 500 * kSin15, 1e-2);
    EXPECT_FALSE(Wedge_Corners(1000, 1000, 1000, 1000, 15, 500));
}

TEST(ElementMarks, ColumnCircleNeedsFourEdgesInTheArrays)
{
    vb::Array2<float> x1(2, 3), y1(2, 3), x2(2, 3), y2(2, 3);
    const auto none = ColumnQuad_Circle(1, x1, y1, x2, y2, false);
    EXPECT_FALSE(none);
    EXPECT_EQ(none.value_or(QuadCircle{}).r, 0);
    vb::Array2<float> a(2, 4), b(2, 4), c(2, 4), d(2, 4);
    EXPECT_FALSE(ColumnQuad_Circle(3, a, b, c, d, false));
    const auto quad = ColumnQuad_Circle(2, a, b, c, d, false);
    EXPECT_TRUE(quad);   // coinciding corners: radius 0
    EXPECT_EQ(quad->r, 0);
}

TEST(ElementMarks, DrawableElements)
{
    const struct {
        LineArc e;
        bool drawable;
    } cases[] = {
        {{1, 1, 0, 2, 2}, true},
        {{1, 0, 0, 2, 2}, true},        // on the x axis
        {{0, 0, 0, 6000, 0}, true},     // from the plan origin
        {{0, 0, 0, 0, 0}, false},       // an empty slot
        {{1, 1, 0, 2, INFINITY}, false},
        {{1, 1, 500, 0, 90}, true},     // an arc may start at 0 degrees
        {{0, 1, 500, 10, 90}, true},    // centred on the y axis
        {{0, 0, 500, 0, 0}, true},      // centred on the origin
        {{1, 1, -1, 10, 90}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Element_IsDrawable(c.e), c.drawable) << c.e.x1 << ' ' << c.e.y1 << ' ' << c.e.R << ' ' << c.e.x2 << ' ' << c.e.y2;
}

} // namespace
