#include "test_region_support.h"

#include "shared/ui/elements/region_print.h"
#include "shared/ui/elements/region_stair_print.h"

#include <cmath>

using namespace qrt95;
using region_test::hasLine;
using region_test::PrintRig;
using region_test::Regions;
using vbui::Primitive;

namespace {

constexpr double kDeg = 0.01745329277777778;

// Horizontal lines printed at height y (from x1 to x2, either way round).
bool hasTread(const QVector<Primitive>& lines, double y, double x1, double x2) { return hasLine(lines, x1, y, x2, y); }

const Primitive* circleAt(const QVector<Primitive>& circles, double x, double y, double r)
{
    for (const Primitive& c : circles)
        if (std::fabs(c.v[0] - x) < 0.5 && std::fabs(c.v[1] - y) < 0.5 && std::fabs(c.v[2] - r) < 0.5)
            return &c;
    return nullptr;
}

TEST(RegionStairPrint, StraightStairTreadsDotArrowAndTexts)
{
    PrintRig rig;
    Regions r;
    r.rect(1, 1000, 1000, 4000, 5000);
    r.label(1, 2500, 3000);
    // First step at y = 1500, last at 4500: 3000 apart, 7 steps, treads every 500.
    Stair_Print(5, 0, 1000, 1500, 4000, 1500, 1000, 4500, 4000, 4500, 7, 1800, QStringLiteral("Ｋ１"), 1, r.ref());
    const QVector<Primitive> lines = rig.lines();
    for (double y : {2000, 2500, 3000, 3500, 4000})
        EXPECT_TRUE(hasTread(lines, y, 1000, 4000)) << y;
    EXPECT_FALSE(hasTread(lines, 1500, 1000, 4000));
    EXPECT_FALSE(hasTread(lines, 4500, 1000, 4000));
    // Outline, treads: blue in the caller's style.
    for (const Primitive& l : lines)
        EXPECT_EQ(l.color, kRegionBlue);
    // Start dot of radius 0.25 × 100 at A's midpoint; arrow from it to B's midpoint.
    EXPECT_NE(circleAt(rig.circles(), 2500, 1500, 25), nullptr);
    EXPECT_TRUE(hasLine(lines, 2500, 4500, 2500, 1500));

    const QVector<Primitive> texts = rig.texts();
    ASSERT_EQ(texts.size(), 2);
    vbui::RecordingSurface& pr = rig.pr();
    EXPECT_EQ(texts[0].text, "1800");
    EXPECT_EQ(texts[0].fontName, QStringLiteral("ＭＳ ゴシック"));
    EXPECT_DOUBLE_EQ(texts[0].fontSize, 5);
    EXPECT_NEAR(texts[0].v[0], 2500 - pr.TextWidth("1800") / 2, 1e-6);
    EXPECT_NEAR(texts[0].v[1], 3000, 1e-6);
    EXPECT_EQ(texts[1].text, QStringLiteral("Ｋ１"));
    EXPECT_NEAR(texts[1].v[0], 2500 - pr.TextWidth(QStringLiteral("Ｋ１")) / 2, 1e-6);
    EXPECT_NEAR(texts[1].v[1], 3000 - pr.TextHeight(QStringLiteral("Ｋ１")), 1e-6);
    region_test::expectClean(rig.pr().primitives());
}

// A stair whose first step line lies on the x axis, its label on the axis too: treads, dot,
// arrow and texts all print.
TEST(RegionStairPrint, StairOnTheAxisPrintsItsWholeSymbol)
{
    PrintRig rig;
    Regions r;
    r.rect(1, 1000, 0, 4000, 3000);
    r.label(1, 2500, 0);
    Stair_Print(5, 0, 1000, 0, 4000, 0, 1000, 3000, 4000, 3000, 7, 1800, QStringLiteral("Ｋ１"), 1, r.ref());
    const QVector<Primitive> lines = rig.lines();
    for (double y : {500, 1000, 1500, 2000, 2500})
        EXPECT_TRUE(hasTread(lines, y, 1000, 4000)) << y;
    EXPECT_NE(circleAt(rig.circles(), 2500, 0, 25), nullptr);
    EXPECT_TRUE(hasLine(lines, 2500, 3000, 2500, 0));
    EXPECT_EQ(rig.texts().size(), 2);
}

TEST(RegionStairPrint, TwoStepsNoTreadsAndAnOddTreadIsLeftOut)
{
    {
        PrintRig rig;
        Regions r;
        r.rect(1, 1000, 1000, 4000, 5000);
        r.label(1, 2500, 3000);
        Stair_Print(5, 0, 1000, 1500, 4000, 1500, 1000, 4500, 4000, 4500, 2, 900, QStringLiteral("K2"), 1, r.ref());
        EXPECT_EQ(rig.lines().size(), 4 + 4);   // outline and arrow only
        EXPECT_EQ(rig.texts().size(), 2);
    }
    {
        // A notch whose point (2500, 3000) lies on the tread y = 3000: that tread meets the outline
        // three times and is left out; the treads above it print in two pieces.
        PrintRig rig;
        Regions r;
        r.polygon(1, {{1000, 1000}, {4000, 1000}, {4000, 5000}, {2500, 3000}, {1000, 5000}});
        r.label(1, 2500, 2000);
        Stair_Print(5, 0, 1000, 1500, 4000, 1500, 1000, 4500, 4000, 4500, 7, 0, QString(), 1, r.ref());
        const QVector<Primitive> lines = rig.lines();
        EXPECT_TRUE(hasTread(lines, 2000, 1000, 4000));
        EXPECT_TRUE(hasTread(lines, 2500, 1000, 4000));
        for (const Primitive& l : lines)
            EXPECT_FALSE(std::fabs(l.v[1] - 3000) < 0.5 && std::fabs(l.v[3] - 3000) < 0.5) << "tread at 3000";
        EXPECT_TRUE(hasTread(lines, 3500, 1000, 2125));
        EXPECT_TRUE(hasTread(lines, 3500, 2875, 4000));
        EXPECT_TRUE(rig.texts().isEmpty());   // no rise, no name
    }
}

TEST(RegionStairPrint, RiseZeroKeepsThePrintersFontForTheName)
{
    PrintRig rig;
    Regions r;
    r.rect(1, 1000, 1000, 4000, 5000);
    r.label(1, 2500, 3000);
    rig.pr().setFontName(QStringLiteral("ＭＳ 明朝"));
    rig.pr().setFontSize(7);
    Stair_Print(5, 0, 1000, 1500, 4000, 1500, 1000, 4500, 4000, 4500, 5, 0, QStringLiteral("ＫＤ１"), 1, r.ref());
    const QVector<Primitive> texts = rig.texts();
    ASSERT_EQ(texts.size(), 1);
    EXPECT_EQ(texts[0].text, QStringLiteral("ＫＤ１"));
    EXPECT_EQ(texts[0].fontName, QStringLiteral("ＭＳ 明朝"));
    EXPECT_DOUBLE_EQ(texts[0].fontSize, 7);

    // A region without a label point prints no texts.
    rig.pr().clear();
    r.label(1, 0, 0);
    Stair_Print(5, 0, 1000, 1500, 4000, 1500, 1000, 4500, 4000, 4500, 5, 1000, QStringLiteral("K"), 1, r.ref());
    EXPECT_TRUE(rig.texts().isEmpty());
}

TEST(RegionStairPrint, TurningBackStairTurnsAboutTheCentreBetweenTheFlights)
{
    PrintRig rig;
    Regions r;
    r.rect(1, 1000, 1000, 5000, 4000);
    r.label(1, 3000, 3000);
    // A on the first flight, B on the second, 300 apart; the ends A2 (2800, 1500) and B2
    // (3200, 1800) are closest: the turn centre is (3000, 1500), radius 1100 to A's midpoint.
    float s = 0, w = 0;
    Stair_TurnLine_Print({1000, 1500, 2800, 1500}, {5000, 1800, 3200, 1800}, 1, r.ref(), s, w);
    EXPECT_NEAR(s, 180, 0.01);
    EXPECT_FLOAT_EQ(w, -177);   // the half-way point above the centre lies inside
    const Primitive* dot = circleAt(rig.circles(), 1900, 1500, 25);
    ASSERT_NE(dot, nullptr);
    EXPECT_EQ(dot->drawStyle, 0);
    ASSERT_NE(circleAt(rig.circles(), 3000, 1500, 1100), nullptr);
    // Arrow from the arc's end (3 degrees) to 6 degrees further (354 degrees).
    EXPECT_TRUE(hasLine(rig.lines(), 3000 + 1100 * std::cos(354 * kDeg), 1500 + 1100 * std::sin(354 * kDeg),
                        3000 + 1100 * std::cos(3 * kDeg), 1500 + 1100 * std::sin(3 * kDeg), 1));

    rig.pr().clear();
    Stair_Print(5, 0, 1000, 1500, 2800, 1500, 5000, 1800, 3200, 1800, 5, 0, QString(), 1, r.ref());
    // Five steps: rays at 135, 90 and 45 degrees from the centre to the outline.
    const QVector<Primitive> lines = rig.lines();
    EXPECT_TRUE(hasLine(lines, 3000, 1500, 1000, 3500, 1));
    EXPECT_TRUE(hasLine(lines, 3000, 1500, 3000, 4000, 1));
    EXPECT_TRUE(hasLine(lines, 3000, 1500, 5000, 3500, 1));
    region_test::expectClean(rig.pr().primitives());
}

TEST(RegionStairPrint, TurningBackWithNeitherSideInsidePrintsNoArc)
{
    PrintRig rig;
    Regions r;
    r.rect(1, 1000, 1400, 5000, 1900);   // too thin for either half-way point
    float s = 0, w = 0;
    Stair_TurnLine_Print({1000, 1500, 2800, 1500}, {5000, 1800, 3200, 1800}, 1, r.ref(), s, w);
    EXPECT_FLOAT_EQ(w, -177);
    EXPECT_EQ(circleAt(rig.circles(), 3000, 1500, 1100), nullptr);
    EXPECT_NE(circleAt(rig.circles(), 1900, 1500, 25), nullptr);   // the start dot still prints
}

TEST(RegionStairPrint, WindingStairWalksTheArcThatStaysInside)
{
    PrintRig rig;
    Regions r;
    r.rect(1, 1000, 1000, 5000, 5000);
    // A leaves X = (2000, 2000) eastwards, B northwards: a quarter turn anticlockwise, radius 2000.
    float s = -1, w = -1;
    Stair_WindingLine_Print({2000, 2000}, {3000, 2000, 5000, 2000}, {2000, 3000, 2000, 5000}, 1, r.ref(), s, w);
    EXPECT_NEAR(s, 0, 0.01);
    EXPECT_NEAR(w, 90, 0.01);
    const Primitive* arc = circleAt(rig.circles(), 2000, 2000, 2000);
    ASSERT_NE(arc, nullptr);
    EXPECT_NEAR(arc->v[3], 0, 1e-4);
    EXPECT_NEAR(arc->v[4], 85 * kDeg, 1e-4);   // 5 degrees short of the end
    EXPECT_TRUE(hasLine(rig.lines(), 2000, 4000, 2000 + 2000 * std::cos(85 * kDeg), 2000 + 2000 * std::sin(85 * kDeg),
                        1));

    rig.pr().clear();
    Stair_Print(5, 0, 3000, 2000, 5000, 2000, 2000, 3000, 2000, 5000, 4, 0, QString(), 1, r.ref());
    // Four steps: rays at 30 and 60 degrees from X to the outline.
    const double t30 = std::tan(30 * kDeg);
    EXPECT_TRUE(hasLine(rig.lines(), 2000, 2000, 5000, 2000 + 3000 * t30, 1));
    EXPECT_TRUE(hasLine(rig.lines(), 2000, 2000, 2000 + 3000 * t30, 5000, 1));
}

TEST(RegionStairPrint, WindingStairWithNeitherWayInsideKeepsItsRaysAtTheStart)
{
    PrintRig rig;
    Regions r;
    r.rect(1, 2500, 1500, 5000, 2500);
    float s = -1, w = -1;
    Stair_WindingLine_Print({2000, 2000}, {3000, 2000, 5000, 2000}, {2000, 3000, 2000, 5000}, 1, r.ref(), s, w);
    EXPECT_EQ(w, 0);
    EXPECT_TRUE(rig.pr().primitives().isEmpty());   // no walking arc, no arrow

    Stair_Print(5, 0, 3000, 2000, 5000, 2000, 2000, 3000, 2000, 5000, 4, 0, QString(), 1, r.ref());
    // Both rays lie along 0 degrees: from the edge x = 2500 to x = 5000.
    int along = 0;
    for (const Primitive& l : rig.lines())
        along += hasLine({l}, 2500, 2000, 5000, 2000, 1) ? 1 : 0;
    EXPECT_EQ(along, 2);
}

TEST(RegionStairPrint, BadLinesAndRegionsPrintNoStrayLines)
{
    PrintRig rig;
    Regions r;
    r.rect(1, 1000, 1000, 4000, 5000);
    r.label(1, 2500, 3000);
    const float nan = std::nanf("");
    Stair_Print(5, 0, nan, 1500, 4000, 1500, 1000, 4500, 4000, 4500, 7, 100, QStringLiteral("K"), 1, r.ref());
    Stair_Print(5, 0, 1000, 1500, 1000, 1500, 1000, 4500, 4000, 4500, 7, 100, QStringLiteral("K"), 1, r.ref());
    Stair_Print(5, 0, 1000, 1500, 4000, 1500, 1000, 4500, 4000, 4500, 7, 100, QStringLiteral("K"), 8, r.ref());
    Stair_Print(5, 0, 1000, 1500, 4000, 1500, 1000, 4500, 4000, 4500, 7, 100, QStringLiteral("K"), -3, r.ref());
    Stair_Print(5, 0, 1000, 1500, 4000, 1500, 1000, 4500, 4000, 4500, 1, 100, QStringLiteral("K"), 1, r.ref());
    region_test::expectClean(rig.pr().primitives());
}

} // namespace
