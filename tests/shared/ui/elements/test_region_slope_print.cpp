#include "test_region_support.h"

#include "shared/ui/elements/region_print.h"
#include "shared/ui/elements/region_slope_print.h"

#include <cmath>

using namespace qrt95;
using region_test::hasLine;
using region_test::PrintRig;
using region_test::Regions;
using vbui::Primitive;

namespace {

const Primitive* textOf(const QVector<Primitive>& texts, const QString& t, double x, double y)
{
    for (const Primitive& p : texts)
        if (p.text == t && std::fabs(p.v[0] - x) < 1e-3 && std::fabs(p.v[1] - y) < 1e-3)
            return &p;
    return nullptr;
}

TEST(RegionSlopePrint, ContoursAndCornerLevels)
{
    PrintRig rig;
    Regions r;
    r.rect(1, 1000, 1000, 5000, 4000);
    // Level line along y = 2000, slope line up x = 3000: they cross at (3000, 2000).
    // Reference 350, 0.1 per millimetre, contours every 800 up the slope line.
    SlopedSlab_Print(5, 0, 1000, 2000, 5000, 2000, 3000, 1000, 3000, 4000, 350, 0.1f, 800, 1, r.ref());
    const QVector<Primitive> lines = rig.lines();
    EXPECT_TRUE(hasLine(lines, 1000, 2800, 5000, 2800));
    EXPECT_TRUE(hasLine(lines, 1000, 3600, 5000, 3600));
    EXPECT_EQ(lines.size(), 4 + 2);   // 4400 lies outside the region

    // Corners 1000 below the crossing: 450; 2000 above: 550. Each text stands towards the
    // inner offset corner, which lies diagonally inwards.
    vbui::RecordingSurface& pr = rig.pr();
    EXPECT_DOUBLE_EQ(pr.FontSize(), 5);
    const QString lo = QStringLiteral("+450"), hi = QStringLiteral("+550");
    const double w = pr.TextWidth(lo), h = pr.TextHeight(lo);   // h < 0 on the y-up page
    ASSERT_LT(h, 0);
    const QVector<Primitive> texts = rig.texts();
    ASSERT_EQ(texts.size(), 4);
    EXPECT_NE(textOf(texts, lo, 1000, 1000 - h), nullptr);       // north-east of (1000, 1000)
    EXPECT_NE(textOf(texts, lo, 5000 - w, 1000 - h), nullptr);   // north-west of (5000, 1000)
    EXPECT_NE(textOf(texts, hi, 5000 - pr.TextWidth(hi), 4000), nullptr);   // south-west of (5000, 4000)
    EXPECT_NE(textOf(texts, hi, 1000, 4000), nullptr);           // south-east of (1000, 4000)

    // The offset outline is only measured: nothing is drawn on the screen canvas.
    EXPECT_TRUE(rig.rec(rig.p1).primitives().isEmpty());
    region_test::expectClean(pr.primitives());
}

TEST(RegionSlopePrint, ArcEdgeCornerIsItsCentre)
{
    PrintRig rig;
    Regions r;
    r.edge(1, {1000, 1000, 0, 5000, 1000});
    r.edge(1, {3000, 1000, 2000, 0, 180});
    SlopedSlab_Print(5, 0, 1000, 1500, 5000, 1500, 3000, 1000, 3000, 3000, 0, 1, 5000, 1, r.ref());
    vbui::RecordingSurface& pr = rig.pr();
    // The arc's corner is its centre (3000, 1000), 500 below the crossing (3000, 1500); its
    // offset keeps the centre, so the text is centred there.
    const QString t = QStringLiteral("+500");
    EXPECT_NE(textOf(rig.texts(), t, 3000 - pr.TextWidth(t) / 2, 1000 + pr.TextHeight(t) / 2), nullptr);
}

// Corners on the axes and at the origin get their level texts as the others do.
TEST(RegionSlopePrint, CornersOnTheAxesGetTheirLevels)
{
    PrintRig rig;
    Regions r;
    r.rect(1, 0, 0, 4000, 3000);
    SlopedSlab_Print(5, 0, 0, 1000, 4000, 1000, 2000, 0, 2000, 3000, 350, 0.1f, 5000, 1, r.ref());
    vbui::RecordingSurface& pr = rig.pr();
    const QString lo = QStringLiteral("+450"), hi = QStringLiteral("+550");
    const QVector<Primitive> texts = rig.texts();
    EXPECT_EQ(texts.size(), 4);
    EXPECT_NE(textOf(texts, lo, 0, -pr.TextHeight(lo)), nullptr);   // the corner at the origin
    EXPECT_NE(textOf(texts, hi, 0, 3000), nullptr);
}

TEST(RegionSlopePrint, ParallelLinesOrNoSpacing)
{
    {
        PrintRig rig;
        Regions r;
        r.rect(1, 1000, 1000, 5000, 4000);
        // The slope line runs parallel to the level line: contours print, levels do not.
        SlopedSlab_Print(5, 0, 2000, 500, 2000, 4500, 1200, 1500, 1200, 3500, 0, 1, 400, 1, r.ref());
        EXPECT_TRUE(hasLine(rig.lines(), 2000, 1000, 2000, 4000));
        EXPECT_TRUE(rig.texts().isEmpty());
        EXPECT_GT(rig.lines().size(), 4);
    }
    {
        PrintRig rig;
        Regions r;
        r.rect(1, 1000, 1000, 5000, 4000);
        for (float spacing : {0.0f, -800.0f, std::nanf(""), 5000.0f})
            SlopedSlab_Print(5, 0, 1000, 2000, 5000, 2000, 3000, 1000, 3000, 4000, 0, 0, spacing, 1, r.ref());
        EXPECT_EQ(rig.lines().size(), 4 * 4);    // outlines only
        EXPECT_EQ(rig.texts().size(), 4 * 4);    // levels "±0" at every corner
        for (const Primitive& t : rig.texts())
            EXPECT_EQ(t.text, QStringLiteral("±0"));
    }
}

TEST(RegionArchPrint, ContoursOnBothSidesOfTheCrownAndTheMark)
{
    PrintRig rig;
    Regions r;
    r.rect(1, 1000, 1000, 7000, 5000);
    // Span 6000 across, crown up the middle, radius 5000: rise 1000, contours every 100 of height.
    Arch_Print(0, 1000, 3000, 7000, 3000, 4000, 1000, 4000, 5000, 5000, 1, r.ref());
    const QVector<Primitive> lines = rig.lines();
    auto verticalAt = [&](double x) {
        int n = 0;
        for (const Primitive& l : lines)
            if (std::fabs(l.v[0] - x) < 0.05 && std::fabs(l.v[2] - x) < 0.05 &&
                std::fabs(std::fabs(l.v[1] - l.v[3]) - 4000) < 0.05)
                ++n;
        return n;
    };
    EXPECT_EQ(verticalAt(4000), 2);   // the crown line, printed for both sides
    for (int i = 1; i <= 9; ++i) {
        const double below = 5000 - 100.0 * i;
        const double w = std::sqrt(5000.0 * 5000 - below * below);
        EXPECT_EQ(verticalAt(4000 - w), 1) << i;
        EXPECT_EQ(verticalAt(4000 + w), 1) << i;
    }
    // The mark: a black circle of radius 100 at the crown's midpoint and two arrows 1000 long
    // across the span.
    const QVector<Primitive> circles = rig.circles();
    ASSERT_EQ(circles.size(), 1);
    EXPECT_EQ(circles[0].v.mid(0, 3), (QVector<double>{4000, 3000, 100}));
    EXPECT_EQ(circles[0].color, 0);
    EXPECT_TRUE(hasLine(lines, 3000, 3000, 4000, 3000, 0.05));
    EXPECT_TRUE(hasLine(lines, 5000, 3000, 4000, 3000, 0.05));
    region_test::expectClean(rig.pr().primitives());
}

// A crown line on the x axis: the contours beside it and the mark at its middle print. (The
// crown line itself crosses the outline only on the axis, where crossings are not counted.)
TEST(RegionArchPrint, CrownOnTheAxisPrintsContoursAndTheMark)
{
    PrintRig rig;
    Regions r;
    r.rect(1, 1000, -2000, 5000, 2000);
    Arch_Print(0, 3000, -2000, 3000, 2000, 1000, 0, 5000, 0, 5000, 1, r.ref());
    const QVector<Primitive> lines = rig.lines();
    for (int i = 1; i <= 4; ++i) {
        const double w = std::sqrt(5000.0 * 5000 - (5000.0 - 100 * i) * (5000.0 - 100 * i));
        EXPECT_TRUE(hasLine(lines, 1000, w, 5000, w, 0.05)) << i;
        EXPECT_TRUE(hasLine(lines, 1000, -w, 5000, -w, 0.05)) << i;
    }
    const QVector<Primitive> circles = rig.circles();
    ASSERT_EQ(circles.size(), 1);
    EXPECT_EQ(circles[0].v.mid(0, 3), (QVector<double>{3000, 0, 100}));
    EXPECT_TRUE(hasLine(lines, 3000, 1000, 3000, 0, 0.05));
    EXPECT_TRUE(hasLine(lines, 3000, -1000, 3000, 0, 0.05));
}

TEST(RegionArchPrint, LowArchAndMarkOutsideTheRegion)
{
    PrintRig rig;
    Regions r;
    r.rect(1, 1000, 1000, 7000, 2500);
    // Radius 50000 over a span of 6000: a rise of 90, the crown line alone. The crown's middle
    // (4000, 3000) lies above the region; the mark is printed there all the same.
    Arch_Print(0, 1000, 3000, 7000, 3000, 4000, 1000, 4000, 5000, 50000, 1, r.ref());
    int crown = 0;
    for (const Primitive& l : rig.lines())
        crown += hasLine({l}, 4000, 1000, 4000, 2500, 0.05) ? 1 : 0;
    EXPECT_EQ(crown, 2);
    ASSERT_EQ(rig.circles().size(), 1);
    EXPECT_EQ(rig.circles()[0].v.mid(0, 2), (QVector<double>{4000, 3000}));

    // A radius too small for the span and a crown line without length print no stray lines.
    rig.pr().clear();
    Arch_Print(0, 1000, 3000, 7000, 3000, 4000, 1000, 4000, 5000, 1000, 1, r.ref());
    Arch_Print(0, 1000, 3000, 7000, 3000, 4000, 3000, 4000, 3000, 5000, 1, r.ref());
    Arch_Print(0, std::nanf(""), 3000, 7000, 3000, 4000, 1000, 4000, 5000, 5000, 1, r.ref());
    region_test::expectClean(rig.pr().primitives());
}

} // namespace
