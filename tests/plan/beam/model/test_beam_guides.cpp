// Guide lines of drawn beams: faces from distance and width, crossing points, provisional beams
// between two points, the joins of their ends and the finishing into beams.
#include "beam_test_fixture.h"

#include "plan/beam/model/beam_guides.h"
#include "shared/model/elements/member_pieces.h"

#include <gmock/gmock.h>

namespace plan {
namespace {

using namespace beamtest;
using ::testing::ElementsAre;

// Runs the guide-line functions on a small plan and compares the lines they return; this helper
// allows 0.05 on each of the five numbers of a LineArc. With R at 0 a LineArc runs straight from
// (x1, y1) to (x2, y2); otherwise (x1, y1) is the centre, x2 the start angle and y2 the signed
// sweep in degrees. The tests follow a drawn beam: faces from a width, crossing points, the guide
// line carrying both ends, the provisional beam cut from it, the corner joins and the finished
// beams. The plan itself comes from a Floor, passed on through site().
void expectLine(const LineArc& e, const LineArc& want)
{
    EXPECT_NEAR(e.x1, want.x1, 0.05);
    EXPECT_NEAR(e.y1, want.y1, 0.05);
    EXPECT_NEAR(e.R, want.R, 0.05);
    EXPECT_NEAR(e.x2, want.x2, 0.05);
    EXPECT_NEAR(e.y2, want.y2, 0.05);
}

const LineArc kGrid{10000, 10000, 0, 20000, 10000};
const LineArc kGridArc{10000, 10000, 5000, 0, 90};

// The side point only chooses the side; how far away it lies does not matter, and a negative
// distance turns the choice round. On an arc the choice is between a smaller and a larger radius:
// (11000, 11000) is about 1414 from the centre, inside radius 5000, so 300 gives 4700 and -300
// gives 5300.
TEST(BeamGuideFaces, FirstFaceAtTheDistanceTowardsTheSidePoint)
{
    struct Case {
        const char* name;
        LineArc line;
        float px, py, distance;
        LineArc face;
    };
    const Case cases[] = {
        {"above the line", kGrid, 15000, 12000, 200, {10000, 10200, 0, 20000, 10200}},
        {"below the line", kGrid, 15000, 8000, 200, {10000, 9800, 0, 20000, 9800}},
        {"no distance: on the line", kGrid, 15000, 12000, 0, kGrid},
        {"negative: the other side", kGrid, 15000, 12000, -200, {10000, 9800, 0, 20000, 9800}},
        {"arc, point inside", kGridArc, 11000, 11000, 300, {10000, 10000, 4700, 0, 90}},
        {"arc, point outside", kGridArc, 16000, 16000, 300, {10000, 10000, 5300, 0, 90}},
        {"arc, inside, negative", kGridArc, 11000, 11000, -300, {10000, 10000, 5300, 0, 90}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        expectLine(Kasen_FirstFace(c.line, c.px, c.py, c.distance), c.face);
    }
}

// Face B lies the rounded width from face A, on the side of the point. With 300.4 it goes 300 down
// from 10200 to 9900 and the centre to 10050, while the guide line keeps 300.4 as its width.
TEST(BeamGuideFaces, SecondFaceAtTheStoredWidthAndTheCentreHalfway)
{
    struct Case {
        const char* name;
        LineArc faceA;
        float px, py, width;
        LineArc faceB, centre;
    };
    const LineArc a{10000, 10200, 0, 20000, 10200};
    const Case cases[] = {
        {"towards the grid line", a, 15000, 9000, 300, {10000, 9900, 0, 20000, 9900}, {10000, 10050, 0, 20000, 10050}},
        {"fraction: faces at the rounded width", a, 15000, 9000, 300.4f, {10000, 9900, 0, 20000, 9900},
         {10000, 10050, 0, 20000, 10050}},
        {"width 0: B on A", a, 15000, 9000, 0, a, a},
        {"arc, point inside", {10000, 10000, 5000, 0, 90}, 11000, 11000, 400, {10000, 10000, 4600, 0, 90},
         {10000, 10000, 4800, 0, 90}},
        {"arc, point outside", {10000, 10000, 5000, 0, 90}, 16000, 16000, 400, {10000, 10000, 5400, 0, 90},
         {10000, 10000, 5200, 0, 90}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ProvisionalMember k = Kasen_Make(c.faceA, c.px, c.py, c.width);
        EXPECT_EQ(k.width, c.width);
        // Face A is handed through unchanged, hence the exact comparison; the other two lines are
        // computed and get the tolerance.
        EXPECT_EQ(k.side1, c.faceA);
        expectLine(k.side2, c.faceB);
        expectLine(k.centre, c.centre);
    }
}

// A guide line of the width on the centre line from (x1, y1) to (x2, y2).
ProvisionalMember guide(float x1, float y1, float x2, float y2, float width)
{
    // The sides lie half the width from the centre, side1 to the left of the drawing direction and
    // side2 to the right: a line drawn to the right at y = 10000 with width 300 has them at 10150
    // and 9850.
    const ProvisionalMember k = KariBeam_Straight(x1, y1, x2, y2, width);
    return ProvisionalMember{width, k.centre, k.side1, k.side2};
}

// The expected lists fix the order of collection too: guide lines, columns, beam faces, wall
// faces, boundaries. C1 gives 12000 ± 300, the beam 18000 ± 150 and the wall 19000 ± 100. The
// boundary at 19500 drops out together with the wall faces when wall lines are off.
TEST(BeamGuidePoints, CrossingsWithGuideLinesColumnsBeamsWallsAndBoundaries)
{
    setPlanScale();
    Floor f;
    f.column("C1", 12000, 10000);
    f.column("P1", 14000, 10000);      // never gives points
    f.column("wC1", 16000, 10000);     // only while wall columns count
    f.beam(18000, 5000, 18000, 15000, 300);
    f.wall(19000, 5000, 19000, 15000, 200);
    f.boundaries.push_back({19500, 5000, 0, 19500, 15000});
    const std::vector<ProvisionalMember> guides{guide(10000, 10000, 20000, 10000, 300), guide(11000, 5000, 11000, 15000, 300)};
    struct Case {
        const char* name;
        bool wallColumns, wallLines;
        float width;
        std::vector<float> xs;   // of the points on the first guide line, in list order (a column edge by edge)
    };
    const Case cases[] = {
        {"everything counts", true, true, 300,
         {11000, 12300, 11700, 16300, 15700, 17850, 18150, 18900, 19100, 19500}},
        {"wall columns off", false, true, 300, {11000, 12300, 11700, 17850, 18150, 18900, 19100, 19500}},
        {"wall lines off", true, false, 300, {11000, 12300, 11700, 16300, 15700, 17850, 18150}},
        {"width 10: no beam crossings", true, true, 10, {11000, 12300, 11700, 16300, 15700, 18900, 19100, 19500}},
        {"width 10.5: beam crossings", true, true, 10.5f,
         {11000, 12300, 11700, 16300, 15700, 17850, 18150, 18900, 19100, 19500}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        f.wallColumnsOn = c.wallColumns;
        f.wallLinesOn = c.wallLines;
        // A fresh copy for each case, because the widths are overwritten. Only the number changes,
        // the side lines stay 300 apart, so the beam crossings that vanish at width 10 depend on
        // the number alone.
        std::vector<ProvisionalMember> g = guides;
        g[0].width = g[1].width = c.width;
        std::vector<float> xs;
        // The filter on y keeps the points of the first, level guide line and leaves their order
        // as collected.
        for (const qrt95::PlanPoint& p : KasenTen_Collect(f.site(), g))
            if (p.y == 10000)
                xs.push_back(p.x);
        EXPECT_THAT(xs, ::testing::ElementsAreArray(c.xs));
    }
}

// The guide line also passes through the column corner (13600, 11800), where two edges meet, and
// that point is listed once. The boundary meets it at (13000.9, 11500.45), too near the listed
// (13000, 11500) to be added. Wall faces are not held back by this check.
TEST(BeamGuidePoints, NearPointsListedOnceExceptOnWallFaces)
{
    setPlanScale();
    Floor f;
    // The guide line rises 1 in 2: the column edge x = 13000 meets it at (13000, 11500).
    f.column("C1", 13300, 11500);
    f.boundaries.push_back({13000.9f, 5000, 0, 13000.9f, 15000});   // 0.9 and 0.45 away: not again
    const std::vector<ProvisionalMember> g{guide(10000, 10000, 20000, 15000, 300)};
    EXPECT_THAT(KasenTen_Collect(f.site(), g),
                ElementsAre(qrt95::PlanPoint{13600, 11800}, qrt95::PlanPoint{13000, 11500}));
    // The wall is 200 wide about x = 13100, so its other face is at 13200, where the guide line
    // has y = 10000 + 3200 / 2 = 11600.
    f.wall(13100, 5000, 13100, 15000, 200);   // face A at x = 13000: listed again
    EXPECT_THAT(KasenTen_Collect(f.site(), g),
                ElementsAre(qrt95::PlanPoint{13600, 11800}, qrt95::PlanPoint{13000, 11500},
                            qrt95::PlanPoint{13000, 11500}, qrt95::PlanPoint{13200, 11600}));
}

// The 1100 upright lines cross the level one 100 apart, so nearness drops none of the points and
// the cut comes from the limit alone.
TEST(BeamGuidePoints, AtMost999)
{
    setPlanScale();
    Floor f;
    std::vector<ProvisionalMember> g{guide(10000, 10000, 2000000, 10000, 300)};
    for (int i = 0; i < 1100; ++i)
        g.push_back(guide(11000 + 100 * float(i), 5000, 11000 + 100 * float(i), 15000, 300));
    EXPECT_EQ(int(KasenTen_Collect(f.site(), g).size()), kMaxKasenTen);
}

TEST(BeamProvisional, TheGuideLineCarryingBothEnds)
{
    setPlanScale();
    const std::vector<ProvisionalMember> g{guide(10000, 10000, 20000, 10000, 300), guide(10000, 12000, 20000, 12000, 300),
                               ProvisionalMember{300, {10000, 10000, 6000, 0, 90}, {10000, 10000, 5850, 0, 90},
                                     {10000, 10000, 6150, 0, 90}}};
    // The result is the place in the list counted from 1, with 0 for none. Both ends must lie on
    // the same line: (16000, 10000) is on the first one, but (10000, 16000) is not.
    EXPECT_EQ(Kasen_Carrying(g, 12000, 10000, 15000, 10000), 1);
    EXPECT_EQ(Kasen_Carrying(g, 12000, 12000, 15000, 12000), 2);
    EXPECT_EQ(Kasen_Carrying(g, 12000, 10000, 15000, 12000), 0);          // start and end on parallel lines
    EXPECT_EQ(Kasen_Carrying(g, 16000, 10000, 10000, 16000), 0);          // arc ends, straight mode
    // A radius and a centre after the ends select arc mode. Both ends are 6000 from (10000,
    // 10000); a centre 2 off already counts as another arc.
    EXPECT_EQ(Kasen_Carrying(g, 16000, 10000, 10000, 16000, 6000, 10000, 10000), 3);
    EXPECT_EQ(Kasen_Carrying(g, 16000, 10000, 10000, 16000, 6000, 10002, 10000), 0);   // another centre
    // An arc click near the arc's middle with the start on it; nowhere near, none.
    EXPECT_EQ(Kasen_ArcAt(g, 14243, 14243, 16000, 10000), 3);
    EXPECT_EQ(Kasen_ArcAt(g, 13000, 13000, 16000, 10000), 0);
    // The hint is the angle at the centre from the start to the click, positive anticlockwise.
    EXPECT_NEAR(qrt95::ArcSweep_Hint(10000, 10000, 16000, 10000, 14243, 14243), 45, 0.01);
    EXPECT_NEAR(qrt95::ArcSweep_Hint(10000, 10000, 16000, 10000, 14243, 5757), -45, 0.01);
}

// The faces come from the side lines of the guide line, not from its width, so they stay at 10150
// and 9850 whatever the number. The stored width is made positive and rounded to a whole number, a
// half going up.
TEST(BeamProvisional, FacesBetweenTheFeetAndTheWidthRounded)
{
    struct Case {
        float width;
        float stored;
    };
    for (const Case& c : {Case{300, 300}, Case{300.5f, 301}, Case{301.4f, 301}, Case{-300, 300}}) {
        SCOPED_TRACE(c.width);
        ProvisionalMember k = guide(10000, 10000, 20000, 10000, 300);
        k.width = c.width;
        const ProvisionalMember b = KariBem_Make(k, 12000, 10000, 15000, 10000);
        EXPECT_EQ(b.width, c.stored);
        EXPECT_EQ(b.centre, (LineArc{12000, 10000, 0, 15000, 10000}));
        expectLine(b.side1, {12000, 10150, 0, 15000, 10150});
        expectLine(b.side2, {12000, 9850, 0, 15000, 9850});
    }
}

// Two ways lead from angle 0 to the end at 90, and the sign of the last argument picks one: 45
// gives a sweep of 90, -45 the long way round, 90 - 360 = -270.
TEST(BeamProvisional, ArcFromStartToEndTheWayOfTheClick)
{
    const ProvisionalMember k{300, {10000, 10000, 6000, 0, 180}, {10000, 10000, 5850, 0, 180}, {10000, 10000, 6150, 0, 180}};
    const ProvisionalMember ccw = KariBem_Make(k, 16000, 10000, 10000, 16000, 45);
    expectLine(ccw.centre, {10000, 10000, 6000, 0, 90});
    expectLine(ccw.side1, {10000, 10000, 5850, 0, 90});
    expectLine(ccw.side2, {10000, 10000, 6150, 0, 90});
    const ProvisionalMember cw = KariBem_Make(k, 16000, 10000, 10000, 16000, -45);
    expectLine(cw.centre, {10000, 10000, 6000, 0, -270});
}

// At a corner each side line is moved to where it crosses the same side of the neighbour, side1
// with side1 and side2 with side2. The turn at (14000, 14000) goes the other way from the first,
// so there side1 is the outer face and is stretched to (13850, 14150).
TEST(BeamProvisional, JoinsAtCornersButNotInOneLine)
{
    std::vector<ProvisionalMember> kari{KariBeam_Straight(10000, 10000, 14000, 10000, 300),
                               KariBeam_Straight(14000, 10000, 14000, 14000, 300),
                               KariBeam_Straight(14000, 14000, 18000, 14000, 300),
                               KariBeam_Straight(18000, 14000, 22000, 14000, 300)};
    KariBem_Join(kari);
    // The corner at (14000, 10000): inner faces cut back, outer faces stretched.
    expectLine(kari[0].side1, {10000, 10150, 0, 13850, 10150});
    expectLine(kari[0].side2, {10000, 9850, 0, 14150, 9850});
    expectLine(kari[1].side1, {13850, 10150, 0, 13850, 14150});
    expectLine(kari[1].side2, {14150, 9850, 0, 14150, 13850});
    // Beams 3 and 4 continue each other: their shared end stays as drawn.
    expectLine(kari[2].side1, {13850, 14150, 0, 18000, 14150});
    expectLine(kari[3].side1, {18000, 14150, 0, 22000, 14150});
    expectLine(kari[3].side2, {18000, 13850, 0, 22000, 13850});
}

// The join has to come before the building, as it sets the face ends at the shared corner: A of
// the first beam stops at 13850 while its centre line still runs to 14000. The column takes the
// start back to its edge, 10000 + 300 = 10300, for the centre and both faces.
TEST(BeamProvisional, FinishingJoinsThenBuildsEveryProvisionalBeam)
{
    setPlanScale();
    Floor f;
    f.column("C1", 10000, 10000);
    std::vector<ProvisionalMember> kari{KariBeam_Straight(10000, 10000, 14000, 10000, 300),
                               KariBeam_Straight(14000, 10000, 14000, 14000, 300)};
    BeamSite site = f.site();
    // The numbers returned are the places of the new beams counted from 1; the beams arrive in
    // f.beams through the site.
    EXPECT_THAT(KariBem_Finish(site, kari), ElementsAre(1, 2));
    ASSERT_EQ(f.beams.size(), 2u);
    expectLine(f.beams[0].Sin, {10300, 10000, 0, 14000, 10000});
    expectLine(f.beams[0].A, {10300, 10150, 0, 13850, 10150});
    expectLine(f.beams[0].B, {10300, 9850, 0, 14150, 9850});
    // The far end has no neighbour, so both faces stop level with the centre at y = 14000.
    expectLine(f.beams[1].A, {13850, 10150, 0, 13850, 14000});
    expectLine(f.beams[1].B, {14150, 9850, 0, 14150, 14000});
    EXPECT_EQ(f.beams[0].BemTanS, "C1On*1");
}

} // namespace
} // namespace plan
