// Wall end codes: a corner at another wall's end, a wall running into another's face, a
// straight run and a free end.
#include "shared/model/rebar/wall_end_codes.h"

#include "rebar/rebar_test_support.h"

#include <cmath>

using namespace qrt95;

namespace {

// Lays out small wall plans and checks the two codes WallEnds_JointCode gives for the start and
// the end of one wall. The fixture keeps centre lines and both face lines in parallel tables; wall
// and arcWall append to them, and codes asks about one wall against all those added so far. An end
// meeting another wall's end gives "j", an end on a face gives "A", and a straight run or a free
// end gives an empty code.
class WallEndCodesTest : public qrt95::testing::RebarTest {
protected:
    // One index means the same wall in all three tables, counted from 1. SetUp makes room for 8
    // walls.
    ElementLines centres, faces1, faces2;
    int count = 0;

    void SetUp() override
    {
        RebarTest::SetUp();
        for (auto* l : {&centres, &faces1, &faces2})
            l->ReDim(8);
    }
    // A straight wall of the given thickness; its faces run alongside the centre line.
    void wall(float x1, float y1, float x2, float y2, float t = 200)
    {
        ++count;
        const double len = std::hypot(double(x2) - x1, double(y2) - y1);
        // The unit normal times half the thickness: a wall from (0, 0) to (3000, 0) gets faces at
        // y = 100 and y = -100. The two ends must differ, as the length is the divisor.
        const float nx = float(-(double(y2) - y1) / len * t / 2), ny = float((double(x2) - x1) / len * t / 2);
        centres.set(count, {x1, y1, 0, x2, y2});
        faces1.set(count, {x1 + nx, y1 + ny, 0, x2 + nx, y2 + ny});
        faces2.set(count, {x1 - nx, y1 - ny, 0, x2 - nx, y2 - ny});
    }
    // Centre, radius, start angle and sweep in degrees; the faces lie 100 to either side, matching
    // the default thickness of a straight wall.
    void arcWall(float cx, float cy, float R, float start, float sweep)
    {
        ++count;
        centres.set(count, {cx, cy, R, start, sweep});
        faces1.set(count, {cx, cy, R - 100, start, sweep});
        faces2.set(count, {cx, cy, R + 100, start, sweep});
    }
    std::pair<QString, QString> codes(int own)
    {
        // Filled beforehand so that an expected empty code proves the call cleared the old text.
        QString a = "old", b = "old";
        WallEnds_JointCode(int16_t(own), centres.at(own), int16_t(count), centres, faces1, faces2, a, b);
        return {a, b};
    }
};

} // namespace

TEST_F(WallEndCodesTest, CornerGivesJAtTheSharedEnds)
{
    wall(0, 0, 3000, 0);
    wall(3000, 0, 3000, 3000);
    EXPECT_EQ(codes(1), std::make_pair(QString(), QString("j")));
    EXPECT_EQ(codes(2), std::make_pair(QString("j"), QString()));
}

TEST_F(WallEndCodesTest, StraightRunEndsTheSearchWithNoCode)
{
    wall(0, 0, 3000, 0);
    wall(3000, 0, 6000, 0);
    wall(3000, 0, 3000, 3000);   // a corner later in index order is not looked at
    EXPECT_EQ(codes(1).second, "");
    EXPECT_EQ(codes(2).first, "");
    EXPECT_EQ(codes(3).first, "j");
}

TEST_F(WallEndCodesTest, TheFirstWallInIndexOrderDecides)
{
    wall(0, 0, 3000, 0);
    wall(3000, 0, 3000, 3000);      // corner
    wall(3100, -2000, 3100, 2000);  // its face x = 3000 passes the same end
    EXPECT_EQ(codes(1).second, "j");

    // Restarting the count is enough: new walls overwrite the entries from 1 on, and the call is
    // told how many to look at.
    WallEndCodesTest::count = 0;
    wall(0, 0, 3000, 0);
    wall(3100, -2000, 3100, 2000);
    wall(3000, 0, 3000, 3000);
    EXPECT_EQ(codes(1).second, "A");
}

TEST_F(WallEndCodesTest, EndOnAFaceGivesA)
{
    wall(0, 0, 3000, 0);
    // Starts on the upper face of the first wall, y = 100, away from both of its ends.
    wall(1500, 100, 1500, 3000);
    EXPECT_EQ(codes(2), std::make_pair(QString("A"), QString()));
    EXPECT_EQ(codes(1), std::make_pair(QString(), QString()));
}

TEST_F(WallEndCodesTest, ArcContinuingAStraightWallIsNoStraightRun)
{
    wall(0, 0, 3000, 0);
    arcWall(3000, 5000, 5000, 270, 30);   // starts at (3000, 0) along the wall's direction
    EXPECT_EQ(codes(1).second, "j");
    EXPECT_EQ(codes(2).first, "j");
}

TEST_F(WallEndCodesTest, EndsWithinOneMillimetreCoincide)
{
    // The shift applies to x and y alike. At 0.9 the points are about 1.27 apart and still
    // coincide, so the limit holds for each coordinate, and exactly 1.0 is already outside it.
    const struct {
        float d;
        const char* code;
    } cases[] = {{0.9f, "j"}, {1.0f, ""}, {-0.9f, "j"}};
    for (const auto& c : cases) {
        WallEndCodesTest::count = 0;
        wall(0, 0, 3000, 0);
        wall(3000 + c.d, c.d, 3000 + c.d, 3000);
        EXPECT_EQ(codes(1).second, c.code) << c.d;
    }
}

TEST_F(WallEndCodesTest, LoneWallHasNoCodes)
{
    wall(0, 0, 3000, 0);
    EXPECT_EQ(codes(1), std::make_pair(QString(), QString()));
    // On the same line but 7000 away, so it neither touches nor continues the first wall.
    wall(10000, 0, 13000, 0);
    EXPECT_EQ(codes(1), std::make_pair(QString(), QString()));
}
