// The semi-frame wall symbols as recorded on the canvas and on the printer.
#include "semiframe/draw/vez_wall_draw.h"
#include "shared/ui/test_canvas_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace {

using qrt95::LineArc;
using vbui::Primitive;

// In straight() the third number of each entry is 0 and the others are the two end points. In
// arcWall() the third is the radius, with the centre before it and the start and end angles in
// degrees after it.
struct WallGeom {
    LineArc cen, f1, f2;
};

// A straight wall along +x from the origin: face 1 on y = 0, face 2 on y = side * t.
WallGeom straight(float length, float t, float side = 1)
{
    // Face 1 stays on y = 0 for both values of side, so side = -1 mirrors only the centre line and
    // face 2: with t = 100 they lie at y = -50 and y = -100.
    return {{0, side * t / 2, 0, length, side * t / 2}, {0, 0, 0, length, 0}, {0, side * t, 0, length, side * t}};
}

// An arc wall about the origin: centre line of radius 5000, faces 5000 -/+ t/2, a quarter turn.
WallGeom arcWall(float t)
{
    return {{0, 0, 5000, 0, 90}, {0, 0, 5000 - t / 2, 0, 90}, {0, 0, 5000 + t / 2, 0, 90}};
}

// Each test gets a fresh rig, but within one test the recordings pile up. A test that draws more
// than once has to call clear() before it counts or compares what the later draw recorded.
struct Draws : ::testing::Test {
    canvas_test::Rig rig;
    vbui::RecordingSurface& screen() { return rig.rec(rig.p1); }
    vbui::RecordingSurface& paper() { return rig.rec(rig.printer); }
    void draw(const QString& kind, const WallGeom& g, int32_t colour = semiframe::kVezWallWhite)
    {
        semiframe::VezWall_Draw(kind, g.cen, g.f1, g.f2, colour, semiframe::kVezWallMagenta);
        // A white wall goes to the printer as colour 0; other colours pass through unchanged.
        // Tests that need the same colour on both surfaces, or a different last argument, call the
        // two functions directly.
        semiframe::VezWall_Print(kind, g.cen, g.f1, g.f2, colour == semiframe::kVezWallWhite ? 0 : colour, 0xFF);
    }
};

QVector<Primitive> of(const vbui::RecordingSurface& s, Primitive::Kind k)
{
    return s.ofKind(k);
}

// A line between the two points, either way round, within 0.05 mm.
bool hasLine(const vbui::RecordingSurface& s, double ax, double ay, double bx, double by)
{
    auto near = [](double a, double b) { return std::fabs(a - b) < 0.05; };
    for (const Primitive& p : s.ofKind(Primitive::Line))
        if ((near(p.v[0], ax) && near(p.v[1], ay) && near(p.v[2], bx) && near(p.v[3], by)) ||
            (near(p.v[0], bx) && near(p.v[1], by) && near(p.v[2], ax) && near(p.v[3], ay)))
            return true;
    return false;
}

// Full circles (holes and marks): their centres' x, in order.
std::vector<double> circleXs(const vbui::RecordingSurface& s)
{
    // The order is that of recording, not sorted by x. The block tests compare whole lists and so
    // fix the drawing order too.
    std::vector<double> xs;
    for (const Primitive& p : s.ofKind(Primitive::Circle))
        if (std::isnan(p.v[3]))
            xs.push_back(p.v[0]);
    return xs;
}

// The half circles of the joints (arcs with angles).
QVector<Primitive> arcs(const vbui::RecordingSurface& s)
{
    QVector<Primitive> r;
    // A circle with a number in v[3] is an arc; v[3] and v[4] are its start and end angles in
    // radians.
    for (const Primitive& p : s.ofKind(Primitive::Circle))
        if (!std::isnan(p.v[3]))
            r.append(p);
    return r;
}

// The joints' half circles by their centres (one drawn in two pieces where it passes 0 degrees).
size_t grooveCount(const vbui::RecordingSurface& s)
{
    std::vector<std::pair<double, double>> centres;
    for (const Primitive& p : arcs(s)) {
        // Rounding to tenths of a millimetre lets the centres be compared exactly, so the two
        // pieces of one split half circle count once despite float noise.
        const std::pair<double, double> c{std::round(p.v[0] * 10), std::round(p.v[1] * 10)};
        if (std::find(centres.begin(), centres.end(), c) == centres.end())
            centres.push_back(c);
    }
    return centres.size();
}

// Whether every part of the symbol was recorded in one colour.
bool allIn(const vbui::RecordingSurface& s, int colour)
{
    // Kinds other than lines and circles are skipped, and an empty recording gives true, so
    // callers must first check that something was drawn.
    for (const Primitive& p : s.primitives())
        if ((p.kind == Primitive::Line || p.kind == Primitive::Circle) && p.color != colour)
            return false;
    return true;
}

// ------------------------------------------------------------------ dispatch and colours

TEST_F(Draws, KindTextsWithoutAClassPrefixDrawNothing)
{
    // The class prefix must match in case, stand at the very start and be complete: A_PC counts,
    // PC alone does not.
    for (const char* kind : {"", "PC70", "cb100", "XCB100", "H2400"}) {
        draw(QString::fromUtf8(kind), straight(2000, 100));
        EXPECT_TRUE(screen().primitives().isEmpty()) << kind;
        EXPECT_TRUE(paper().primitives().isEmpty()) << kind;
    }
}

TEST_F(Draws, HeightSuffixChangesNeitherClassNorSymbol)
{
    draw("CB100", straight(1000, 100));
    // This has to be a copy, because the clear() below empties the recording it came from.
    const QVector<Primitive> plain = screen().primitives();
    screen().clear();
    draw("CB100H1800", straight(1000, 100));
    // Stops the test on a size mismatch, since the loop indexes both lists by the length of the
    // first.
    ASSERT_EQ(screen().primitives().size(), plain.size());
    for (int i = 0; i < plain.size(); ++i)
        EXPECT_EQ(screen().primitives()[i].v, plain[i].v);
}

TEST_F(Draws, ColourZeroDrawsEveryLineDetailsIncludedInBlack)
{
    // At 2300 long, the panel kinds have joints and cut end pieces, so their edge details are
    // covered as well as plain outlines.
    for (const char* kind : {"CB100", "A_PC100", "ALC100", "LGS50_450", "WD45_300"}) {
        screen().clear();
        semiframe::VezWall_Draw(kind, straight(2300, 100).cen, straight(2300, 100).f1, straight(2300, 100).f2, 0, 0);
        EXPECT_FALSE(screen().primitives().isEmpty()) << kind;
        EXPECT_TRUE(allIn(screen(), 0)) << kind;
    }
}

TEST_F(Draws, DetailLinesAreDarkYellowBesideTheWallColour)
{
    semiframe::VezWall_Draw("LGS50_450", straight(2000, 100).cen, straight(2000, 100).f1, straight(2000, 100).f2,
                            semiframe::kVezWallPicked, 0);
    int faces = 0, studs = 0;
    for (const Primitive& p : of(screen(), Primitive::Line)) {
        faces += p.color == semiframe::kVezDetailColour;
        studs += p.color == semiframe::kVezWallPicked;
    }
    // In a steel stud wall the two face lines take the detail colour and the studs take the
    // wall's. The 2000 wall has six studs of five lines each, 30 in all.
    EXPECT_EQ(faces, 2);
    EXPECT_EQ(studs, 6 * 5);
}

// The printer twin issues the screen's lines and arcs in the same order; only the holes and marks
// of the middle panels and blocks differ.
TEST_F(Draws, PrinterTwinRepeatsTheScreenLinesAndArcs)
{
    for (const char* kind : {"CB100", "A_PC100", "ALC100", "LGS50_450", "WD45_300"})
        for (float length : {300.f, 1000.f, 2300.f, 6000.f}) {
            // The lengths run from a single cut piece to walls of many panels. Both surfaces are
            // emptied each round so that only one wall is compared.
            screen().clear();
            paper().clear();
            const WallGeom g = straight(length, 100, -1);
            semiframe::VezWall_Draw(kind, g.cen, g.f1, g.f2, semiframe::kVezWallWhite, 0);
            semiframe::VezWall_Print(kind, g.cen, g.f1, g.f2, semiframe::kVezWallWhite, 0);
            auto linesAndArcs = [](const vbui::RecordingSurface& s) {
                QVector<QVector<double>> r;
                for (const Primitive& p : s.primitives())
                    if (p.kind == Primitive::Line || (p.kind == Primitive::Circle && !std::isnan(p.v[3])))
                        r.append(p.v);
                return r;
            };
            // Only coordinates are compared, exactly and in order; colours play no part here.
            EXPECT_EQ(linesAndArcs(screen()), linesAndArcs(paper())) << kind << " " << length;
            EXPECT_LE(circleXs(screen()).size(), circleXs(paper()).size()) << kind << " " << length;
        }
}

// ------------------------------------------------------------------ perforated PC panels

TEST_F(Draws, PcPanelOfOneMetreIsOnePanelWithElevenHoles)
{
    draw("A_PC100", straight(1000, 100));
    EXPECT_EQ(of(screen(), Primitive::Line).size(), 4);
    // Holes sit 980 / 12 = 81.67 apart, the first one step from the start. The eleventh is at
    // 898.3; a twelfth would be centred at 980.
    EXPECT_EQ(circleXs(screen()).size(), 11u);
    EXPECT_TRUE(arcs(screen()).isEmpty());
}

TEST_F(Draws, ShortPcPanelKeepsTheHolesThatFit)
{
    draw("A_PC70", straight(500, 70));
    const std::vector<double> xs = circleXs(screen());
    // The fifth hole is at 408.3. A sixth at 490, with its radius of 70 / 4 = 17.5, would reach
    // 507.5, past the wall's end at 500.
    ASSERT_EQ(xs.size(), 5u);
    EXPECT_NEAR(xs[0], 980.0 / 12, 0.01);
    EXPECT_NEAR(xs[4], 5 * 980.0 / 12, 0.01);
    EXPECT_NEAR(of(screen(), Primitive::Circle)[0].v[2], 17.5, 1e-3);
    EXPECT_NEAR(of(screen(), Primitive::Circle)[0].v[1], 35, 1e-3);
}

TEST_F(Draws, PcWallWithARemainderHasTwoEndPanels)
{
    draw("A_PC100", straight(2300, 100));
    // Panels repeat every 1000 with a 20 joint. The 300 left over is pooled with one whole panel
    // and split between the ends: (1000 + 300) / 2 = 650 puts the first joint's middle at 650, so
    // the end piece stops at 640.
    EXPECT_TRUE(hasLine(screen(), 0, 0, 640, 0));
    EXPECT_TRUE(hasLine(screen(), 660, 0, 1640, 0));
    EXPECT_TRUE(hasLine(screen(), 1660, 0, 2300, 0));
    EXPECT_TRUE(hasLine(screen(), 0, 0, 0, 100));
    EXPECT_TRUE(hasLine(screen(), 2300, 0, 2300, 100));
    // An end piece of 640 has room for seven holes, the last at 571.7; the eighth would be at 653.
    EXPECT_EQ(circleXs(screen()).size(), 7u + 11u + 7u);
    // Two joints with a groove in the panel edge on each side.
    EXPECT_EQ(grooveCount(screen()), 4u);
}

TEST_F(Draws, PcWallOfWholePanelsHasNoEndLinesAndFewerHolesOnScreen)
{
    draw("A_PC100", straight(3000, 100));
    EXPECT_TRUE(hasLine(screen(), 10, 0, 990, 0));
    EXPECT_TRUE(hasLine(screen(), 2010, 0, 2990, 0));
    EXPECT_FALSE(hasLine(screen(), 0, 0, 0, 100));
    // With no remainder, half a joint is left at each wall end. The screen leaves out the middle
    // panel's 11 holes, while the printer draws all three sets.
    EXPECT_EQ(circleXs(screen()).size(), 22u);   // panels 1 and 3
    EXPECT_EQ(circleXs(paper()).size(), 33u);
}

// Each groove is a half circle of radius t/4 at the joint edge's middle, cutting into its panel:
// its middle lies on the panel's side of the edge, whichever side face 2 is on.
TEST_F(Draws, GroovesCutIntoTheirPanelsOnEitherSide)
{
    for (float side : {1.f, -1.f}) {
        screen().clear();
        draw("A_PC100", straight(3000, 100, side));
        const QVector<Primitive> a = arcs(screen());
        ASSERT_GE(a.size(), 6);   // a half circle through 0 degrees is drawn in two pieces
        for (const Primitive& p : a) {
            EXPECT_NEAR(p.v[2], 25, 1e-3);
            EXPECT_NEAR(p.v[1], side * 50, 1e-2);
            // The mean angle also works for split grooves. At edge x = 1010 the pieces have their
            // middles at 45 and 315 degrees, both giving 1010 + 17.7 = 1027.7, or 27.7 within the
            // panel. At x = 990 an unsplit groove gives 965.
            const double midAngle = (p.v[3] + p.v[4]) / 2;
            const double mx = p.v[0] + 25 * std::cos(midAngle);
            // A panel runs 10..990 + k * 1000: the groove's middle is inside one.
            const double inPanel = std::fmod(mx, 1000);
            EXPECT_TRUE(inPanel > 10 && inPanel < 990) << side << " at " << mx;
        }
    }
}

// ------------------------------------------------------------------ ALC panels

TEST_F(Draws, AlcPanelsWithChamfersOnFaceTwo)
{
    draw("ALC100", straight(2000, 100));
    // ALC panels repeat every 600 with a 10 joint. The remainder of 200 is shared as in the PC
    // wall: (600 + 200) / 2 = 400, so the first joint runs from 395 to 405.
    EXPECT_TRUE(hasLine(screen(), 0, 0, 395, 0));
    EXPECT_TRUE(hasLine(screen(), 405, 0, 995, 0));
    EXPECT_TRUE(hasLine(screen(), 1005, 0, 1595, 0));
    EXPECT_TRUE(hasLine(screen(), 1605, 0, 2000, 0));
    EXPECT_TRUE(hasLine(screen(), 995, 0, 995, 80));     // panel edge t - 20
    EXPECT_TRUE(hasLine(screen(), 995, 80, 975, 100));   // chamfer
    EXPECT_TRUE(hasLine(screen(), 975, 100, 425, 100));  // 550 on face 2
    EXPECT_TRUE(hasLine(screen(), 425, 100, 405, 80));
}

TEST_F(Draws, AlcShortOrWholeWalls)
{
    draw("ALC100", straight(600, 100));
    // A wall of exactly one panel is a closed outline without joints, whereas two whole panels
    // leave 5 free at each end and get no end lines.
    EXPECT_EQ(of(screen(), Primitive::Line).size(), 4);
    screen().clear();
    draw("ALC100", straight(1200, 100));
    EXPECT_TRUE(hasLine(screen(), 5, 0, 595, 0));
    EXPECT_TRUE(hasLine(screen(), 605, 0, 1195, 0));
    EXPECT_FALSE(hasLine(screen(), 0, 0, 0, 100));
    EXPECT_FALSE(hasLine(screen(), 1200, 0, 1200, 100));
}

TEST_F(Draws, AlcWallPastThirtyThreeMetresIsLaidOutWhole)
{
    draw("ALC100", straight(36000, 100));
    // 36000 / 600 = 60 panels; the last starts at 59 * 600 + 5 = 35405.
    EXPECT_TRUE(hasLine(screen(), 35405, 0, 35995, 0));   // the 60th panel
}

// ------------------------------------------------------------------ stud walls

TEST_F(Draws, SteelStudsFlushAtTheEndsAndCentredBetween)
{
    draw("LGS50_450", straight(2000, 100));
    // The end studs fill 0 to 50 and 1950 to 2000. The four between are 450 apart and centred on
    // the wall: (2000 - 3 * 450) / 2 = 325 is the first one's middle, so it starts at 300.
    for (double s : {0.0, 300.0, 750.0, 1200.0, 1650.0, 1950.0})
        EXPECT_TRUE(hasLine(screen(), s, 0, s + 50, 0)) << s;
    EXPECT_TRUE(hasLine(screen(), 350, 0, 350, 10));     // lip
    EXPECT_TRUE(hasLine(screen(), 350, 90, 350, 100));
    EXPECT_FALSE(hasLine(screen(), 300, 0, 350, 100));   // no diagonal
}

TEST_F(Draws, WoodStudsOfWholeSpacingsStartAcrossTheWallStart)
{
    draw("WD45_300", straight(2700, 100));
    // Nine spacings give nine studs, centred on 0 to 2400 and reaching 25 to either side. The
    // wall's end at 2700 gets none.
    for (int i = 0; i < 9; ++i)
        EXPECT_TRUE(hasLine(screen(), i * 300 - 25, 0, i * 300 + 25, 0)) << i;
    EXPECT_FALSE(hasLine(screen(), 2675, 0, 2725, 0));
    EXPECT_TRUE(hasLine(screen(), -25, 0, 25, 100));     // diagonal
}

TEST_F(Draws, SkewedStartPutsTheStartStudAtFaceTwosStart)
{
    WallGeom g = straight(2000, 100);
    g.f2.x1 = 100;   // face 2 starts 100 further on: the foot of face 1's start lies off it
    draw("LGS50_450", g);
    // On an unskewed wall this stud would span 0 to 50.
    EXPECT_TRUE(hasLine(screen(), 100, 0, 150, 0));
}

// ------------------------------------------------------------------ concrete blocks

TEST_F(Draws, SingleBlocksCarryTheirMarksFromTheEndEdge)
{
    draw("CB100", straight(400, 100));
    EXPECT_EQ(of(screen(), Primitive::Line).size(), 4);
    // Marks are 100 apart, and none falls on the block's far edge: 400 gives three, 300 gives two.
    EXPECT_EQ(circleXs(screen()), (std::vector<double>{100, 200, 300}));
    EXPECT_NEAR(of(screen(), Primitive::Circle)[0].v[2], 40, 1e-3);
    screen().clear();
    draw("CB100", straight(300, 100));
    EXPECT_EQ(circleXs(screen()), (std::vector<double>{100, 200}));
}

TEST_F(Draws, BlockWallWithCutPieces)
{
    draw("CB100", straight(1000, 100));
    // Blocks repeat every 400 with a 20 joint. The remainder of 200 gives end pieces of (400 +
    // 200) / 2 - 10 = 290.
    EXPECT_TRUE(hasLine(screen(), 0, 0, 290, 0));
    EXPECT_TRUE(hasLine(screen(), 310, 0, 690, 0));
    EXPECT_TRUE(hasLine(screen(), 710, 0, 1000, 0));
    std::vector<double> xs = circleXs(screen());
    for (double& x : xs)
        x = std::round(x * 100) / 100;
    // Cut pieces measure their marks from the joint edge, the farther one first: 290 - 200 and 290
    // - 100, then 710 + 200 and 710 + 100. The whole block divides its 380 into quarters of 95,
    // starting at 310 + 95 = 405.
    EXPECT_EQ(xs, (std::vector<double>{90, 190, 405, 500, 595, 910, 810}));
    // CB100 edge: 10 of line, the 80 wide notch, 10 of line.
    EXPECT_TRUE(hasLine(screen(), 290, 0, 290, 10));
    EXPECT_TRUE(hasLine(screen(), 290, 90, 290, 100));
}

TEST_F(Draws, BlockWallOfWholeBlocksShowsMarksInThreeOnScreen)
{
    draw("CB100", straight(1600, 100));
    EXPECT_TRUE(hasLine(screen(), 10, 0, 390, 0));
    EXPECT_TRUE(hasLine(screen(), 1210, 0, 1590, 0));
    EXPECT_FALSE(hasLine(screen(), 0, 0, 0, 100));
    // Three marks a block; the third block's are left off the screen.
    EXPECT_EQ(circleXs(screen()).size(), 9u);   // blocks 1, 2 and 4
    EXPECT_EQ(circleXs(paper()).size(), 12u);
}

TEST_F(Draws, ThickBlockEdgeAndCutPiecesOnly)
{
    draw("CB190", straight(600, 190));
    // The notch is 80 wide here too, so the rest of the 190 thickness splits into 55 on each side.
    // With 600 = 400 + 200 there are two cut pieces and no whole block between them.
    EXPECT_TRUE(hasLine(screen(), 290, 0, 290, 55));
    EXPECT_TRUE(hasLine(screen(), 290, 135, 290, 190));
    EXPECT_TRUE(hasLine(screen(), 310, 0, 600, 0));
    EXPECT_EQ(grooveCount(screen()), 2u);
}

// ------------------------------------------------------------------ arc walls

TEST_F(Draws, ArcWallsDrawTheirFaceArcs)
{
    for (const char* kind : {"CB100", "A_PC100", "ALC100", "LGS50_450", "WD45_300"}) {
        screen().clear();
        const WallGeom g = arcWall(100);
        semiframe::VezWall_Draw(kind, g.cen, g.f1, g.f2, semiframe::kVezWallWhite, 0);
        int faceArcs = 0;
        for (const Primitive& p : of(screen(), Primitive::Circle))
            faceArcs += std::fabs(p.v[2] - 4950) < 0.01 || std::fabs(p.v[2] - 5050) < 0.01;
        // At least two, because a face may be recorded as several arcs where joints interrupt it.
        EXPECT_GE(faceArcs, 2) << kind;
        const bool studs = QString(kind).startsWith("LGS") || QString(kind).startsWith("WD");
        // Panels and blocks close the ends; stud walls show their faces only.
        EXPECT_EQ(of(screen(), Primitive::Line).size(), studs ? 0 : 2) << kind;
        // The 90 degree end of the wall lies on x = 0, so its closing line runs between the face
        // radii 4950 and 5050.
        EXPECT_TRUE(hasLine(screen(), 0, 4950, 0, 5050) || studs) << kind;
    }
}

} // namespace
