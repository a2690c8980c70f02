// The drafting-program lines of the beam plan: which lines are taken, the fallback pick lines,
// the face pair around a click with its width and message, the guide lines of a pair found by a
// click or picked line by line.
#include <gtest/gtest.h>

#include "plan/beam/model/beam_jw.h"
#include "shared/model/geom/geom_tolerance.h"

namespace plan {
namespace {

using qrt95::LineArc;

// Checks how lines of a drafting file become the guide line of a beam. Lines are first filtered,
// by length or by sameness. From there either one click finds the pair around it, which
// JwPair_Kasen turns into a guide line, or the two faces are picked in turn, the result of
// JwFirstFace going into JwSecondFace. Straight pairs round their width to 1 mm on the first way
// and to 5 mm on the second. Arcs hold the start angle in x2 and the sweep in y2; this helper
// builds straight lines, with R at 0.
LineArc line(float x1, float y1, float x2, float y2) { return LineArc{x1, y1, 0, x2, y2}; }

class BeamJwTest : public ::testing::Test {
protected:
    // As a member it is set up before a test body and taken down after it, since the framework
    // builds a new fixture object for each test.
    qrt95::PlanToleranceScope tolerance{qrt95::PlanTolerance{150, 1, true}};
};

// The true length decides, not the extent in x or y: (60, 80) is exactly 100 long and is dropped
// like (100, 0), while 100.01 stays. Arcs are exempt, and the lines taken keep their order.
TEST_F(BeamJwTest, StraightLinesOfOneHundredMillimetresOrLessAreLeftOut)
{
    const QVector<LineArc> file = {line(0, 0, 100, 0),   line(0, 0, 60, 80),  line(0, 0, 100.01f, 0),
                                   LineArc{0, 0, 1, 0, 5}, line(5, 5, 5, 5),   line(0, 0, 0, -3000)};
    const std::vector<LineArc> taken = JwBeam_Usable(file, 3000);
    ASSERT_EQ(taken.size(), 3u);
    EXPECT_EQ(taken[0], file[2]);
    EXPECT_EQ(taken[1], file[3]) << "an arc of any size";
    EXPECT_EQ(taken[2], file[5]);
    // If the limit counted the lines read, nothing would come back here, as the first two are too
    // short.
    EXPECT_EQ(JwBeam_Usable(file, 2).size(), 2u) << "the limit counts the lines taken";
}

// A difference of 0.9 makes a repeat, while exactly 1 in x1 or in R makes a new line. The ends are
// compared in order, so the reversed line survives. Of equal lines the first is kept.
TEST_F(BeamJwTest, FallbackPickLinesLeaveOutEqualOnes)
{
    const std::vector<LineArc> candidates = {
        line(1000, 1000, 2000, 1000),      line(1000.9f, 999.1f, 2000, 1000), // within 1 mm: the same
        line(2000, 1000, 1000, 1000),      // the other way round: kept
        LineArc{5000, 5000, 1000, 0, 90},  LineArc{5000, 5000, 1000, 0, 90},   // equal arcs
        LineArc{5000, 5000, 1001, 0, 90},  line(1001, 1000, 2000, 1000),       // 1 mm off: kept
    };
    const std::vector<LineArc> lines = JwPick_Unique(candidates, 3000);
    EXPECT_EQ(lines, (std::vector<LineArc>{candidates[0], candidates[2], candidates[3], candidates[5], candidates[6]}));
    EXPECT_EQ(JwPick_Unique(candidates, 2).size(), 2u);
}

// The click at 10125 is equally far from the two lower lines and gives no pair while the third is
// there; at 10050 the lowest is clearly nearest and the pair is 250 wide. At 1200 apart the click
// is 600 from both lines and neither is reached. The message judges how well the faces match: 1000
// of extra length makes it the unsure one.
TEST_F(BeamJwTest, PairAroundAClick)
{
    const LineArc low = line(1000, 10000, 7000, 10000);
    const LineArc high = line(1000, 10250, 7000, 10250);
    const LineArc highBack = line(7000, 10250, 1000, 10250);
    const LineArc highLonger = line(1000, 10250, 8000, 10250);
    const LineArc far = line(1000, 10550, 7000, 10550);
    struct Case {
        const char* what;
        std::vector<LineArc> placed;
        float x, y;
        bool found;
        float width;
        QString message;
    } cases[] = {
        {"two lines 250 apart", {low, high}, 4000, 10100, true, 250, kJwRegionSure},
        {"the second drawn the other way", {low, highBack}, 4000, 10100, true, 250, kJwRegionSure},
        {"one face 1000 longer", {low, highLonger}, 4000, 10100, true, 250, kJwRegionUnsure},
        {"three lines, click 125 from two of them", {low, high, far}, 4000, 10125, false, 0, {}},
        {"three lines, click 50 from the lowest", {low, high, far}, 4000, 10050, true, 250, kJwRegionSure},
        {"lines 1200 apart: out of reach", {low, line(1000, 11200, 7000, 11200)}, 4000, 10600, false, 0, {}},
        {"a line on the axis is no line", {line(1000, 0, 7000, 0), line(1000, 250, 7000, 250)}, 4000, 100, false, 0,
         {}},
        {"a single line", {low}, 4000, 10100, false, 0, {}},
    };
    for (const Case& c : cases) {
        const JwPair p = JwPair_AroundPoint(c.placed, c.x, c.y);
        // An expectation does not stop the test, so a missing or unexpected pair has to be skipped
        // before its fields are compared.
        EXPECT_EQ(p.found, c.found) << c.what;
        if (!p.found || !c.found)
            continue;
        EXPECT_EQ(p.width, c.width) << c.what;
        EXPECT_TRUE(p.widthTaken()) << c.what;
        EXPECT_EQ(JwRegion_Message(p), c.message) << c.what;
        EXPECT_NEAR(p.centre.y1, 10125, 0.01) << c.what;
        EXPECT_NEAR(p.centre.y2, 10125, 0.01) << c.what;
        // Averaging the ends of opposed faces as drawn would give (1000 + 7000) / 2 = 4000; 1000
        // shows that the second face was turned first.
        EXPECT_EQ(p.centre.x1, 1000) << c.what << ": faces turned to run one way";
    }
}

// Finding a pair and taking its width are separate answers: the first pair is found, yet
// widthTaken() refuses it. Halves round up before that check, which puts 999.5 just outside and
// 98.5 just inside.
TEST_F(BeamJwTest, PairWidthsAreRoundedAndBounded)
{
    // 999.5 apart rounds to 1000, beyond the widths a pair may have
    JwPair p = JwPair_AroundPoint({line(1000, 10000, 7000, 10000), line(1000, 10999.5f, 7000, 10999.5f)}, 4000, 10499);
    ASSERT_TRUE(p.found);
    EXPECT_EQ(p.width, 1000);
    EXPECT_FALSE(p.widthTaken());
    // 98.5 apart: 99, the narrowest taken
    p = JwPair_AroundPoint({line(1000, 10000, 7000, 10000), line(1000, 10098.5f, 7000, 10098.5f)}, 4000, 10050);
    ASSERT_TRUE(p.found);
    EXPECT_EQ(p.width, 99);
    EXPECT_TRUE(p.widthTaken());
    // concentric arcs: the difference of the radii, the centre arc between them on A's angles
    p = JwPair_AroundPoint({LineArc{20000, 20000, 5000, 10, 80}, LineArc{20000, 20000, 5300, 5, 85}}, 23606.2f,
                           23606.2f);
    ASSERT_TRUE(p.found);
    EXPECT_EQ(p.width, 300);
    EXPECT_EQ(p.centre, (LineArc{20000, 20000, 5150, 10, 80}));
}

TEST_F(BeamJwTest, PickedPairsTakeTheWidthRoundedToFiveMillimetres)
{
    struct Case {
        float gap, width;
    } cases[] = {{248, 250}, {247, 245}, {247.5f, 250}, {1200, 1200}, {2.4f, 0}};
    for (const Case& c : cases) {
        const LineArc first = line(-100000, 10000, 106000, 10000);
        // Made anew for each gap because the call shifts it.
        LineArc second = line(-100000, 10000 + c.gap, 106000, 10000 + c.gap);
        EXPECT_EQ(JwGuide_Width(first, second), c.width) << c.gap;
        EXPECT_NEAR(second.y1, 10000 + c.width, 0.01) << c.gap;
        EXPECT_NEAR(second.y2, 10000 + c.width, 0.01) << c.gap;
        EXPECT_EQ(second.x1, -100000);
    }
    // a line under 1 mm from the first is refused and left as it was
    const LineArc first = line(1000, 10000, 7000, 10000);
    LineArc near = line(1000, 10000.5f, 7000, 10000.5f);
    EXPECT_EQ(JwGuide_Width(first, near), -1);
    EXPECT_EQ(near.y1, 10000.5f);
    // arcs: the difference of the radii, unrounded; under 1 mm refused
    LineArc arc = LineArc{0, 0, 5248, 0, 300};
    EXPECT_EQ(JwGuide_Width(LineArc{0, 0, 5000, 0, 300}, arc), 248);
    arc.R = 5000.5f;
    EXPECT_EQ(JwGuide_Width(LineArc{0, 0, 5000, 0, 300}, arc), -1);
}

// Two limits apply to parallel lines: the midpoint of the pick may be 1500 from the first face but
// not 1600, and the rounded width must not be 0. The line rising from 10250 to 10400 fails on
// direction, although its distance would do.
TEST_F(BeamJwTest, SecondFaceOfAPickedPair)
{
    // First face: a line 6000 long picked at its middle, stretched 100000 past both ends.
    LineArc first;
    // All the cases build on this face, so a failure stops the test. Its ends become 1000 - 100000
    // and 7000 + 100000.
    ASSERT_TRUE(JwFirstFace(line(1000, 10000, 7000, 10000), 4000, 10000, {}, first));
    EXPECT_EQ(first, line(-99000, 10000, 107000, 10000));
    struct Case {
        const char* what;
        LineArc picked;
        bool made;
        float width;
    } cases[] = {
        {"248 apart: 250, face B moved out by 2", line(1000, 10248, 7000, 10248), true, 250},
        {"247 apart: 245", line(1000, 10247, 7000, 10247), true, 245},
        {"below the first", line(2000, 9700, 5000, 9700), true, 300},
        {"drawn the other way", line(7000, 10248, 1000, 10248), true, 250},
        {"1200 apart", line(1000, 11200, 7000, 11200), true, 1200},
        {"midpoint 1500 from the first", line(1000, 11500, 7000, 11500), true, 1500},
        {"midpoint 1600 from the first", line(1000, 11600, 7000, 11600), false, 0},
        {"not parallel", line(1000, 10250, 7000, 10400), false, 0},
        {"the first line again", line(1000, 10000, 7000, 10000), false, 0},
        {"2 mm apart rounds to no width", line(1000, 10002, 7000, 10002), false, 0},
        {"an arc against a line", LineArc{4000, 5000, 5250, 30, 120}, false, 0},
    };
    for (const Case& c : cases) {
        const JwBeamSecondPick r = JwSecondFace(first, c.picked, 4000, c.picked.y1);
        EXPECT_EQ(r.made, c.made) << c.what;
        if (!r.made || !c.made)
            continue;
        // Face B belongs on the side where the line was picked: 9700 gives -1 and a face expected
        // at 10000 - 300.
        const float side = c.picked.y1 > 10000 ? 1.0f : -1.0f;
        EXPECT_EQ(r.kasen.width, c.width) << c.what;
        EXPECT_EQ(r.kasen.side1, first) << c.what;
        EXPECT_NEAR(r.kasen.side2.y1, 10000 + side * c.width, 0.01) << c.what;
        EXPECT_NEAR(r.kasen.side2.y2, 10000 + side * c.width, 0.01) << c.what;
        EXPECT_LT(r.kasen.side2.x1, r.kasen.side2.x2) << c.what << ": face B runs like face A";
        // The bound is loose because the picks start at different places: 2000 - 100000 would be
        // -98000.
        EXPECT_LT(r.kasen.side2.x1, -90000) << c.what << ": face B stretched like face A";
        EXPECT_NEAR(r.kasen.centre.y1, 10000 + side * c.width / 2, 0.01) << c.what;
        EXPECT_EQ(r.kasen.centre.R, 0) << c.what;
    }
}

// The click lies at 45 degrees on radius 5000. Face A becomes an arc of sweep 300 about it,
// whatever the drawn sweep of 80, and the centre arc takes its start and sweep rather than the 20
// and 60 of the second pick. The centre radius is (5000 + 5248) / 2 = 5124.
TEST_F(BeamJwTest, SecondFaceOfAnArcPairKeepsTheDifferenceOfTheRadii)
{
    const LineArc inner{20000, 20000, 5000, 10, 80};
    LineArc first;
    ASSERT_TRUE(JwFirstFace(inner, 23535.5f, 23535.5f, {}, first));
    EXPECT_EQ(first.R, 5000);
    EXPECT_EQ(first.y2, 300) << "150 degrees either side of the click";
    const JwBeamSecondPick r = JwSecondFace(first, LineArc{20000, 20000, 5248, 20, 60}, 23711, 23711);
    ASSERT_TRUE(r.made);
    EXPECT_EQ(r.kasen.width, 248) << "not rounded to 5";
    EXPECT_EQ(r.kasen.side2.R, 5248);
    EXPECT_EQ(r.kasen.centre, (LineArc{20000, 20000, 5124, first.x2, first.y2}));

    EXPECT_FALSE(JwSecondFace(first, LineArc{20000, 20000, 5000.5f, 20, 60}, 23711, 23711).made)
        << "radii under 1 mm apart";
    EXPECT_FALSE(JwSecondFace(first, LineArc{20010, 20000, 5248, 20, 60}, 23711, 23711).made)
        << "another centre";
}

// JwPair_Kasen stretches both faces and the centre by 100000 at each end, as JwFirstFace does for
// a single line. The later picks at x = 2000 and 6000 lie away from the click at 4000 and are
// still recognised as sides of k.
TEST_F(BeamJwTest, GuideLineOfARegionPairAndItsFacesPickedAgain)
{
    const LineArc low = line(1000, 10000, 7000, 10000);
    const LineArc high = line(1000, 10250, 7000, 10250);
    const LineArc other = line(1000, 10600, 7000, 10600);
    const JwPair p = JwPair_AroundPoint({low, high, other}, 4000, 10050);
    ASSERT_TRUE(p.found);
    const ProvisionalMember k = JwPair_Kasen(p, 4000, 10050);
    EXPECT_EQ(k.width, 250);
    EXPECT_EQ(k.side1, line(-99000, 10000, 107000, 10000));
    EXPECT_EQ(k.side2, line(-99000, 10250, 107000, 10250));
    EXPECT_EQ(k.centre, line(-99000, 10125, 107000, 10125));

    // A face of a listed guide line cannot start another pair, wherever it is picked.
    LineArc face;
    EXPECT_FALSE(JwFirstFace(low, 2000, 10000, {k}, face)) << "face A";
    EXPECT_FALSE(JwFirstFace(high, 6000, 10250, {k}, face)) << "face B";
    EXPECT_TRUE(JwFirstFace(other, 2000, 10600, {k}, face));
    // The same line and click as in the first refusal, but with an empty list: the refusal came
    // from the listed guide line, not from the line itself.
    EXPECT_TRUE(JwFirstFace(low, 2000, 10000, {}, face));
}

} // namespace
} // namespace plan
