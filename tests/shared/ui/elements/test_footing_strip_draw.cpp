/*
 * Fills small tables of strip footings, has StripFooting_DrawAll draw them, and checks the
 * recorded lines, arcs, texts and colours, or in one test the real pixels. A test creates its Rig
 * first, then fills a Strips through add or straight and draws it. The draw call names no canvas,
 * so the result is read back from the rig's p1. lineIndex searches that recording, and the index
 * it returns doubles as the drawing order. Footing, beam and wall numbers start at 1, while the
 * beam and wall vectors start at 0.
 */
#include "test_canvas_support.h"

#include "shared/ui/canvas/canvas_fill.h"
#include "shared/ui/elements/footing_strip_draw.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace qrt95;
using canvas_test::Rig;
using canvas_test::rgbOf;
using vbui::Primitive;

namespace {

// Colours hold blue in the high byte and red in the low one, so 0x808000 is a dark cyan and
// 0xFFFF00 a bright one. Image pixels have the opposite order and are compared through rgbOf.
constexpr int32_t kGreen = 0x00FF00;
constexpr int32_t kCyan = 0x808000;
constexpr int32_t kLightCyan = 0xFFFF00;

// Strip footings in the foundation window's arrays.
struct Strips {
    // The arrays have six slots and add does not check for room, so one Strips takes at most six
    // footings.
    vb::Array1<int16_t> start{6}, end{6}, related{6};
    vb::Array1<QString> names{6};
    vb::Array1<float> ax1{6}, ay1{6}, aR{6}, ax2{6}, ay2{6};
    vb::Array1<float> s1x1{6}, s1y1{6}, s1R{6}, s1x2{6}, s1y2{6};
    vb::Array1<float> s2x1{6}, s2y1{6}, s2R{6}, s2x2{6}, s2y2{6};
    int16_t n = 0;
    std::vector<BeamRec> beams{6};
    std::vector<WallRec> walls{6};

    int add(LineArc axis, LineArc side1, LineArc side2, int16_t s, int16_t e, const QString& name, int16_t k)
    {
        // The count goes up before the slot is written, because the arrays are filled from index
        // 1. The returned value is thus the number of the new footing.
        ++n;
        ax1(n) = axis.x1; ay1(n) = axis.y1; aR(n) = axis.R; ax2(n) = axis.x2; ay2(n) = axis.y2;
        s1x1(n) = side1.x1; s1y1(n) = side1.y1; s1R(n) = side1.R; s1x2(n) = side1.x2; s1y2(n) = side1.y2;
        s2x1(n) = side2.x1; s2y1(n) = side2.y1; s2R(n) = side2.R; s2x2(n) = side2.x2; s2y2(n) = side2.y2;
        start(n) = s;
        end(n) = e;
        names(n) = name;
        related(n) = k;
        return n;
    }
    // A straight footing along y = 2000 from x = 1000 to 7000, 600 wide.
    int straight(int16_t s, int16_t e, const QString& name = QStringLiteral("x"), int16_t k = 0)
    {
        return add({1000, 2000, 0, 7000, 2000}, {1000, 2300, 0, 7000, 2300}, {1000, 1700, 0, 7000, 1700}, s, e, name,
                   k);
    }
    StripFootingListRef ref() const
    {
        // The count is taken at the time of the call, so a list fetched before a further add would
        // not include that footing.
        return {n, start, end, related, names, {ax1, ay1, aR, ax2, ay2}, {s1x1, s1y1, s1R, s1x2, s1y2},
                {s2x1, s2y1, s2R, s2x2, s2y2}};
    }
    void draw() const { StripFooting_DrawAll(ref(), beams, walls); }
};

// Index of a line (either way round) in the colour; -1 when none.
int lineIndex(const QVector<Primitive>& prims, double ax, double ay, double bx, double by, int colour)
{
    // The first match wins. A test that compares two indexes therefore compares the earliest
    // drawing of either line.
    for (int i = 0; i < prims.size(); ++i) {
        const Primitive& l = prims[i];
        if (l.kind != Primitive::Line || l.color != colour)
            continue;
        // Half a unit of tolerance absorbs float rounding yet keeps apart the lines used here,
        // which lie at least 75 units from one another.
        auto near = [&](double x1, double y1, double x2, double y2) {
            return std::fabs(l.v[0] - x1) < 0.5 && std::fabs(l.v[1] - y1) < 0.5 && std::fabs(l.v[2] - x2) < 0.5 &&
                   std::fabs(l.v[3] - y2) < 0.5;
        };
        if (near(ax, ay, bx, by) || near(bx, by, ax, ay))
            return i;
    }
    return -1;
}

TEST(FootingStripDraw, OpenEndsSidesCapLinesAndHatch)
{
    Rig rig;
    Strips s;
    // End code 0 at both ends means open ends, which get a cap.
    s.straight(0, 0);
    s.draw();
    const QVector<Primitive> prims = rig.rec(rig.p1).primitives();
    // Sides and both caps, each cap also as two lines through the axis end.
    for (const auto& l : std::vector<std::array<double, 4>>{{1000, 2300, 7000, 2300},
                                                            {1000, 1700, 7000, 1700},
                                                            {7000, 2300, 7000, 1700},
                                                            {1000, 1700, 1000, 2300},
                                                            {1000, 2300, 1000, 2000},
                                                            {1000, 1700, 1000, 2000},
                                                            {7000, 2300, 7000, 2000},
                                                            {7000, 1700, 7000, 2000}})
        EXPECT_GE(lineIndex(prims, l[0], l[1], l[2], l[3], kGreen), 0) << l[0] << "," << l[1] << "-" << l[2];
    int hatch = 0;
    for (const Primitive& p : prims) {
        if (p.color != kCyan)
            continue;
        // Hatch lines must be level and lie strictly between the sides at 1700 and 2300; one drawn
        // on a side would fail.
        ++hatch;
        EXPECT_DOUBLE_EQ(p.v[1], p.v[3]);
        EXPECT_GT(p.v[1], 1700);
        EXPECT_LT(p.v[1], 2300);
    }
    // Without this count the loop above would also pass when no hatching was drawn at all.
    EXPECT_GT(hatch, 0);
    EXPECT_TRUE(rig.rec(rig.p1).texts().isEmpty());   // "x" names nothing
}

TEST(FootingStripDraw, CutEndIsWipedBeforeItsCapLinesJoinedEndHasNoCap)
{
    Rig rig;
    Strips s;
    // Code 2 joins the start at x = 1000 to something else, and code 3 cuts the end at x = 7000.
    s.straight(2, 3);
    s.draw();
    const QVector<Primitive> prims = rig.rec(rig.p1).primitives();
    // A cut end is wiped by drawing its cap in colour 0. The assertion has to stop the test when
    // that line is absent, since an index of -1 would let the order checks below pass.
    const int wiped = lineIndex(prims, 7000, 2300, 7000, 1700, 0);
    ASSERT_GE(wiped, 0);
    // The wipe covers the same stretch as these two lines, so drawn later it would erase them. A
    // missing green line gives -1 and fails here too.
    EXPECT_GT(lineIndex(prims, 7000, 2300, 7000, 2000, kGreen), wiped);
    EXPECT_GT(lineIndex(prims, 7000, 1700, 7000, 2000, kGreen), wiped);
    EXPECT_LT(lineIndex(prims, 7000, 2300, 7000, 1700, kGreen), 0);
    // The joined start: no cap from the code, only the lines through the axis start.
    EXPECT_LT(lineIndex(prims, 1000, 1700, 1000, 2300, kGreen), 0);
    // A joined start is not wiped either, so neither green nor colour 0 may appear across it.
    EXPECT_LT(lineIndex(prims, 1000, 1700, 1000, 2300, 0), 0);
    EXPECT_GE(lineIndex(prims, 1000, 2300, 1000, 2000, kGreen), 0);
}

TEST(FootingStripDraw, PixelsOfAFootingOnTheCanvas)
{
    Rig rig(true);
    canvas_test::setScale(*rig.p1, 0, 10000, 634, -448);   // one millimetre a pixel
    Strips s;
    // The scale shows x from 0 to 634 and y from 9552 to 10000, so this footing, 400 long and 100
    // wide, fits with background around it to probe.
    s.add({100, 9750, 0, 500, 9750}, {100, 9800, 0, 500, 9800}, {100, 9700, 0, 500, 9700}, 0, 0,
          QStringLiteral("x"), 0);
    s.draw();
    const QImage img = rig.image(rig.p1);
    auto at = [&](double x, double y) {
        // The expectation inside the helper reports a probe point that falls off the canvas. The
        // mask drops the alpha byte so that only the colour is compared.
        int px = 0, py = 0;
        EXPECT_TRUE(Surface_ModelToPixel(*rig.p1, x, y, px, py));
        return img.pixel(px, py) & 0xFFFFFF;
    };
    int capGreen = 0, hatchCyan = 0, sideGreen = 0;
    // The 97 rows from 9702 to 9798 stay clear of the side lines, so green at x = 500 comes from
    // the cap and cyan at x = 300 from the hatching.
    for (int y = 9702; y <= 9798; ++y) {
        capGreen += at(500, y) == rgbOf(kGreen) ? 1 : 0;
        hatchCyan += at(300, y) == rgbOf(kCyan) ? 1 : 0;
    }
    for (int x = 150; x <= 450; ++x)
        sideGreen += at(x, 9800) == rgbOf(kGreen) ? 1 : 0;
    // The limits leave room for rounding to pixels: over 50 of 97 rows for the cap, over 250 of
    // 301 columns for the side.
    EXPECT_GT(capGreen, 50);
    EXPECT_GT(hatchCyan, 0);
    EXPECT_GT(sideGreen, 250);
    // One point lies 100 beyond the end and the other 50 below the lower side. Both must still be
    // black, so nothing spills out of the footing.
    EXPECT_EQ(at(600, 9750), rgbOf(0));
    EXPECT_EQ(at(300, 9650), rgbOf(0));
}

TEST(FootingStripDraw, BeamNameOnItsBeamWallNameBetweenTheWallFaces)
{
    Rig rig;
    Strips s;
    BeamRec beam;
    beam.Sin = {1000, 2000, 0, 7000, 2000};
    beam.A = {1000, 2200, 0, 7000, 2200};
    beam.B = {1000, 1800, 0, 7000, 1800};
    // Index 4 holds beam number 5, the number given to the footing below as its related member.
    s.beams[4] = beam;
    s.straight(0, 0, QStringLiteral("FG1"), 5);
    s.draw();
    auto& p1 = rig.rec(rig.p1);
    EXPECT_GE(lineIndex(p1.primitives(), 1000, 2200, 7000, 2200, kLightCyan), 0);
    EXPECT_GE(lineIndex(p1.primitives(), 1000, 1800, 7000, 1800, kLightCyan), 0);
    // The size has to be certain before the first text is indexed on the next line.
    ASSERT_EQ(p1.texts(), QStringList{"FG1"});
    EXPECT_EQ(p1.ofKind(Primitive::Text)[0].color, 0xFFFFFF);

    // "f3" under wall 2: the wall's faces (only 3000 long) projected along the footing's axis.
    Rig wallRig;
    Strips w;
    WallRec wall;
    // The faces lie 75 to either side of the axis at y = 2000. They run only from x = 2000 to
    // 5000, yet the lines expected below span the footing's full 1000 to 7000.
    wall.L1 = {2000, 2075, 0, 5000, 2075};
    wall.L2 = {2000, 1925, 0, 5000, 1925};
    w.walls[1] = wall;
    w.straight(0, 0, QStringLiteral("f3"), 2);
    w.draw();
    auto& q1 = wallRig.rec(wallRig.p1);
    EXPECT_GE(lineIndex(q1.primitives(), 1000, 2075, 7000, 2075, kLightCyan), 0);
    EXPECT_GE(lineIndex(q1.primitives(), 1000, 1925, 7000, 1925, kLightCyan), 0);
    EXPECT_EQ(q1.texts(), QStringList{"f3"});
}

TEST(FootingStripDraw, NamesThatNameNothing)
{
    Rig rig;
    Strips s;
    // Beam 1 gets usable geometry so that a name wrongly taken for a beam's would leave visible
    // lines and a text.
    s.beams[0].Sin = {1000, 2000, 0, 7000, 2000};
    s.beams[0].A = {1000, 2200, 0, 7000, 2200};
    s.beams[0].B = {1000, 1800, 0, 7000, 1800};
    s.straight(0, 0, QStringLiteral("F1"), 1);
    s.straight(0, 0, QStringLiteral("f-1"), 1);
    s.straight(0, 0, QStringLiteral("FG2"), 9);    // beam 9 is not in the list
    s.straight(0, 0, QStringLiteral("f2"), 0);     // wall 0 is not in the list
    s.draw();
    EXPECT_TRUE(rig.rec(rig.p1).texts().isEmpty());
    EXPECT_LT(lineIndex(rig.rec(rig.p1).primitives(), 1000, 2200, 7000, 2200, kLightCyan), 0);
}

TEST(FootingStripDraw, ArcFootingCapsBetweenTheSideEnds)
{
    Rig rig;
    Strips s;
    // With a radius other than 0 the five values are centre, radius, start angle and sweep in
    // degrees. This footing therefore runs from 30 to 30 + 60 = 90 degrees, with sides 300 inside
    // and outside the axis.
    s.add({10000, 10000, 5000, 30, 60}, {10000, 10000, 4700, 30, 60}, {10000, 10000, 5300, 30, 60}, 0, 0,
          QStringLiteral("x"), 0);
    s.draw();
    auto& p1 = rig.rec(rig.p1);
    // Degrees to radians; 180 times this value is 3.1415927.
    const double k = 0.01745329277777778;
    auto pt = [&](double r, double a) { return std::array<double, 2>{10000 + r * std::cos(a * k), 10000 + r * std::sin(a * k)}; };
    for (double a : {30.0, 90.0}) {
        // The caps run radially between the side ends. At 30 degrees that is from about (14070.3,
        // 12350) to (14589.9, 12650).
        const auto p = pt(4700, a), q = pt(5300, a);
        EXPECT_GE(lineIndex(p1.primitives(), p[0], p[1], q[0], q[1], kGreen), 0) << a;
    }
    const QVector<Primitive> arcs = p1.ofKind(Primitive::Circle);
    int sides = 0;
    // Arcs are recorded as circles with the radius in v[2]. The axis radius of 5000 matches
    // neither side and is not counted.
    for (const Primitive& c : arcs)
        sides += (c.color == kGreen && (std::fabs(c.v[2] - 4700) < 0.01 || std::fabs(c.v[2] - 5300) < 0.01)) ? 1 : 0;
    EXPECT_GE(sides, 2);
}

TEST(FootingStripDraw, DamagedFootingsAreLeftOut)
{
    Rig rig;
    Strips s;
    s.straight(0, 0);
    // Footing 1 gets a side 1 whose start is not a number.
    s.s1y1(1) = std::nanf("");
    // Footing 2 has a side 1 that starts at (0, 0), which here marks an empty point and not a
    // place on the plan.
    s.add({1000, 2000, 0, 7000, 2000}, {0, 0, 0, 7000, 2300}, {1000, 1700, 0, 7000, 1700}, 0, 0, "x", 0);
    s.add({0, 0, 0, 0, 0}, {1000, 2300, 0, 7000, 2300}, {1000, 1700, 0, 7000, 1700}, 0, 0, "x", 0);
    StripFootingListRef more = s.ref();
    // The drawing has to stop at the six slots the arrays really have, whatever the count says.
    more.count = 40;   // beyond the arrays
    StripFooting_DrawAll(more, s.beams, s.walls);
    for (const Primitive& p : rig.rec(rig.p1).primitives()) {
        EXPECT_TRUE(canvas_test::finiteValues(p));
        if (p.kind == Primitive::Line) {
            // None of the three footings has a real point at the origin, so a line ending there
            // would come from an empty value.
            EXPECT_FALSE(p.v[0] == 0 && p.v[1] == 0);
            EXPECT_FALSE(p.v[2] == 0 && p.v[3] == 0);
        }
    }
    // The third footing (axis empty) still shows its sides and caps, without the axis lines.
    EXPECT_GE(lineIndex(rig.rec(rig.p1).primitives(), 1000, 2300, 7000, 2300, kGreen), 0);
}

} // namespace
