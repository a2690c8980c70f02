/*
 * Exercises the geometry that turns a click near drawn lines and arcs into a pair of matching
 * faces. Guide_Element_Make stretches one element around the click, TwoLine_Pick turns a second
 * element to run with the first, and LinePair_Find searches a list of guides for both faces. Each
 * is called directly on hand-written elements and hands its result back through reference
 * arguments. An element with R = 0 is a line between two points; with R above 0 it is an arc with
 * centre (x1, y1), start angle x2 and sweep y2, both in degrees.
 */
#include "test_geom_helpers.h"

#include "shared/model/elements/face_search.h"
#include "shared/model/geom/geom_point.h"

#include <cmath>

#include <gtest/gtest.h>

using namespace qrt95;

namespace {

// Serves lines and arcs alike, so the 1e-2 tolerance on x2 and y2 is a length for a line but
// degrees for an arc.
void expectElement(const LineArc& got, const LineArc& want)
{
    EXPECT_NEAR(got.x1, want.x1, 1e-2);
    EXPECT_NEAR(got.y1, want.y1, 1e-2);
    EXPECT_FLOAT_EQ(got.R, want.R);
    EXPECT_NEAR(got.x2, want.x2, 1e-2);
    EXPECT_NEAR(got.y2, want.y2, 1e-2);
}

// Each end moves 100000 away from the foot of the click on the line, so 0 becomes -100000 and 5000
// becomes 105000. An end that coincides with the foot stays where it is.
TEST(GuideElementMake, LinesReachFarBeyondBothEnds)
{
    const struct {
        LineArc e;
        float X, Y;
        LineArc guide;
    } cases[] = {
        {{0, 1000, 0, 5000, 1000}, 1000, 900, {-100000, 1000, 0, 105000, 1000}},
        {{1000, 1000, 0, 5000, 1000}, 1000, 900, {1000, 1000, 0, 105000, 1000}},   // the foot is the start
        {{3000, 8000, 0, 3000, 2000}, 2900, 5000, {3000, 108000, 0, 3000, -98000}},
    };
    for (const auto& c : cases) {
        LineArc g{1, 1, 1, 1, 1};
        Guide_Element_Make(c.X, c.Y, c.e, g);
        expectElement(g, c.guide);
    }
}

// The sweep is 300 degrees centred on the click, so the start is the click's angle minus 150,
// brought into 0 to 360. A click at 200 degrees starts the guide at 50. The source arc's own start
// 10 and sweep 45 have no influence.
TEST(GuideElementMake, ArcsOpenTo300DegreesAroundTheClick)
{
    const struct {
        float X, Y;
        float start;
    } cases[] = {
        {5000, 8000, 300},   // straight above the centre: 90 - 150 = -60
        {8000, 5000, 210},   // 0 degrees
        {5000 + 3000 * -0.8660254f, 5000 + 3000 * 0.5f, 0},   // 150 degrees: exactly 0
        {5000 + 3000 * -0.9396926f, 5000 + 3000 * -0.3420201f, 50},   // 200 degrees
    };
    for (const auto& c : cases) {
        LineArc g;
        Guide_Element_Make(c.X, c.Y, {5000, 5000, 3000, 10, 45}, g);
        EXPECT_EQ(g.x1, 5000);
        EXPECT_EQ(g.R, 3000);
        EXPECT_NEAR(g.x2, c.start, 1e-2);
        EXPECT_EQ(g.y2, 300);
    }
    // A negative radius must overwrite the output with zeros; presetting ones shows that old
    // values do not survive.
    LineArc g{1, 1, 1, 1, 1};
    Guide_Element_Make(5000, 8000, {5000, 5000, -1, 10, 45}, g);
    expectElement(g, {0, 0, 0, 0, 0});
}

// A line is reversed when its end lies nearer the first line's start than its own start does: in
// the first case 200 against about 4005. An arc from 90 sweeping -60 ends at 30, so restated it is
// 30 with sweep 60. On refusal the result still holds the second element as given.
TEST(TwoLinePick, SecondFaceTurnedToRunWithTheFirst)
{
    const struct {
        LineArc first, second;
        int16_t failed;
        LineArc result;
    } cases[] = {
        // parallel lines drawn in opposite directions: reversed
        {{1000, 1000, 0, 5000, 1000}, {5000, 1200, 0, 1000, 1200}, 0, {1000, 1200, 0, 5000, 1200}},
        // same direction: unchanged
        {{1000, 1000, 0, 5000, 1000}, {1000, 1200, 0, 5000, 1200}, 0, {1000, 1200, 0, 5000, 1200}},
        // both ends of the second equally far from the first's start: unchanged
        {{3000, 1000, 0, 5000, 1000}, {1000, 1200, 0, 5000, 1200}, 0, {1000, 1200, 0, 5000, 1200}},
        // concentric arcs of one turning: unchanged; of opposite turning: restated from the other end
        {{5000, 5000, 1900, 30, 60}, {5000, 5000, 2100, 30, 60}, 0, {5000, 5000, 2100, 30, 60}},
        {{5000, 5000, 1900, 30, 60}, {5000, 5000, 2100, 90, -60}, 0, {5000, 5000, 2100, 30, 60}},
        // refused: a line with an arc, lines not parallel, arcs about different centres
        {{1000, 1000, 0, 5000, 1000}, {5000, 5000, 2100, 30, 60}, 1, {5000, 5000, 2100, 30, 60}},
        {{1000, 1000, 0, 5000, 1000}, {1000, 1200, 0, 5000, 1500}, 1, {1000, 1200, 0, 5000, 1500}},
        {{5000, 5000, 1900, 30, 60}, {5100, 5000, 2100, 30, 60}, 1, {5100, 5000, 2100, 30, 60}},
        {{5000, 5000, -1, 30, 60}, {5000, 5000, -1, 30, 60}, 1, {5000, 5000, -1, 30, 60}},
    };
    for (const auto& c : cases) {
        LineArc r;
        // Neither 0 nor 1, so the call has to set the flag on success as well as on refusal.
        int16_t failed = 7;
        TwoLine_Pick(c.first, c.second, r, failed);
        EXPECT_EQ(failed, c.failed);
        expectElement(r, c.result);
    }
}

} // namespace

namespace {

class LinePair : public geomtest::GeomView {
protected:
    geomtest::Elements guides{16};
    LineArc first, second;
    void find(float X, float Y, float D)
    {
        // Clears both results, so a face found by an earlier call in the same test cannot pass for
        // a new one.
        first = second = LineArc{};
        LinePair_Find(X, Y, D, guides.n, guides.x1, guides.y1, guides.R, guides.x2, guides.y2, first, second);
    }
};

TEST_F(LinePair, BandBetweenTwoFaces)
{
    guides.add({1000, 1000, 0, 9000, 1000});
    guides.add({1000, 1200, 0, 9000, 1200});
    guides.add({1000, 5000, 0, 9000, 5000});
    // The nearest guide becomes the first face: y = 1000 is 60 away and y = 1200 is 140 away. At
    // 1190 the distances are 190 and 10, so the roles swap.
    find(5000, 1060, 150);
    expectElement(first, {1000, 1000, 0, 9000, 1000});
    expectElement(second, {1000, 1200, 0, 9000, 1200});
    find(5000, 1190, 150);
    expectElement(first, {1000, 1200, 0, 9000, 1200});
    expectElement(second, {1000, 1000, 0, 9000, 1000});
    find(5000, 1351, 150);   // 151 from every line
    expectElement(first, {});
    expectElement(second, {});
}

TEST_F(LinePair, FirstFaceOnlyWhenTheOtherIsOutOfReach)
{
    guides.add({1000, 1000, 0, 9000, 1000});
    guides.add({1000, 1400, 0, 9000, 1400});
    // The second search starts on the first face and runs through the click for twice D, here from
    // 1000 to 1300, which stops short of 1400.
    find(5000, 1100, 150);   // the search ends 300 from the first face
    expectElement(first, {1000, 1000, 0, 9000, 1000});
    expectElement(second, {});
    find(5000, 1000, 150);   // on a guide line: the search segment has no length
    expectElement(first, {1000, 1000, 0, 9000, 1000});
    expectElement(second, {});
}

TEST_F(LinePair, FootBeyondTheEndAndEmptySlotsAreNotTaken)
{
    guides.add({1000, 1000, 0, 3000, 1000});
    guides.add({0, 1200, 0, 9000, 1200});
    guides.add({1000, 1250, 0, 9000, 1250});
    // The first guide is only 100 away, but its foot at x = 4000 lies past its end at 3000. The
    // second is also 100 away, but x1 = 0 marks its slot as empty. That leaves the third, at 150.
    find(4000, 1100, 200);
    expectElement(first, {1000, 1250, 0, 9000, 1250});
    expectElement(second, {});
}

TEST_F(LinePair, OppositeFacesComeBackRunningTheSameWay)
{
    guides.add({1000, 1000, 0, 9000, 1000});
    guides.add({9000, 1200, 0, 1000, 1200});
    find(5000, 1050, 150);
    expectElement(second, {1000, 1200, 0, 9000, 1200});

    geomtest::Elements arcs(4);
    arcs.add({5000, 5000, 2000, 10, 80});
    arcs.add({5000, 5000, 2200, 10, 80});
    first = second = LineArc{};
    const float c = std::cos(45 * kDegToRad), s = std::sin(45 * kDegToRad);
    // The click at radius 2050 is 50 from the inner arc and 150 from the outer, and both arcs
    // already turn the same way, so neither is restated.
    LinePair_Find(5000 + 2050 * c, 5000 + 2050 * s, 150, arcs.n, arcs.x1, arcs.y1, arcs.R, arcs.x2, arcs.y2, first,
                  second);
    expectElement(first, {5000, 5000, 2000, 10, 80});
    expectElement(second, {5000, 5000, 2200, 10, 80});
}

} // namespace
