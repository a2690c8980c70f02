// Temporary and real boundary lines: turning, offsetting, taking points, arcs, ending the real lines.
#include "test_job_fixture.h"

#include "plan/area/model/area_lines.h"
#include "area_test_helpers.h"

namespace plan::area {
namespace {

using qrt95::testing::JobFolderTest;

// Goes through drawing boundary lines: turning and offsetting a reference line, collecting
// temporary lines, taking points, and building straight or arc lines from a draft. Temporary lines
// are a plain list that KariSen_Add keeps free of repeats and within its limit. A RealLineDraft
// carries the start point and, after RealLine_FollowArc, the arc to follow; RealLine_Finish makes
// the line from it. RealLines_Commit then appends the finished lines to a floor and writes them.
// The angles of the turn are held to steps of 15, but not to the nearest: 40 gives 30 and 160
// gives 150.
TEST(OffsetTurn, AngleBandsAndLabel)
{
    struct Case {
        double c;
        int angle;
    } cases[] = {{0, 0},    {7.5, 0},    {7.6, 15},  {-20, -15}, {40, 30},   {42.5, 30}, {45, 45},   {50, 45},
                 {55, 60},  {90, 90},    {160, 150}, {170, 165}, {172.5, 165}, {175, 0}, {180, 0},   {-179, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(OffsetTurn_Angle(c.c), c.angle) << c.c;
    // The label drops the sign, so -15 and 15 read the same.
    EXPECT_EQ(OffsetTurn_Label(-15), QStringLiteral("15度"));
    EXPECT_EQ(OffsetTurn_Label(0), QStringLiteral("0度"));
}


TEST(OffsetTurn, TurnedLineThroughTheCentre)
{
    // a grid line along x through the centre (5000, 5000)
    const PlanPoint c{5000, 5000}, p1{-45000, 5000}, p2{55000, 5000};
    const LineArc plain = OffsetTurn_Line(c, p1, p2, 0);
    // The turned line keeps the length of the line between the two given points, 100000.
    EXPECT_NEAR(std::hypot(plain.x2 - plain.x1, plain.y2 - plain.y1), 100000, 0.5);
    EXPECT_NEAR(plain.y1, 5000, 0.05);
    EXPECT_NEAR(plain.y2, 5000, 0.05);
    const LineArc turned = OffsetTurn_Line(c, p1, p2, 90);
    EXPECT_NEAR(turned.x1, 5000, 0.05);
    EXPECT_NEAR(turned.x2, 5000, 0.05);
    // Either direction along the turned line is accepted, hence the absolute value.
    EXPECT_NEAR(std::abs(turned.y2 - turned.y1), 100000, 0.5);
}

TEST(KariSen, OffsetAcrossTheReferenceLine)
{
    const LineArc grid{0 + 1000, 1000, 0, 9000, 1000};
    const LineArc arc{5000, 5000, 3000, 0, 90};
    // The direction point chooses the side and the sign of the distance can reverse it. For an arc
    // the radius changes: 3000 - 1000 = 2000 with the point inside, 3000 + 1000 = 4000 outside. A
    // radius of 0, or a point on the arc itself, which has no side, gives no line.
    struct Case {
        const char* label;
        LineArc ofs;
        PlanPoint dir;
        float s;
        std::optional<LineArc> want;
    } cases[] = {
        {"above", grid, {4000, 3000}, 1200, LineArc{1000, 2200, 0, 9000, 2200}},
        {"below", grid, {4000, -500}, 1200, LineArc{1000, -200, 0, 9000, -200}},
        {"distance 0 lies on the line", grid, {4000, 3000}, 0, grid},
        {"negative distance goes the other way", grid, {4000, 3000}, -300, LineArc{1000, 700, 0, 9000, 700}},
        {"arc, direction inside", arc, {5500, 5500}, 1000, LineArc{5000, 5000, 2000, 0, 90}},
        {"arc, direction outside", arc, {9000, 9000}, 1000, LineArc{5000, 5000, 4000, 0, 90}},
        {"arc shrunk to nothing", arc, {5500, 5500}, 3000, std::nullopt},
        {"direction on the arc", arc, {8000, 5000}, 500, std::nullopt},
    };
    for (const Case& c : cases) {
        const auto got = KariSen_Offset(c.ofs, c.dir, c.s);
        // Asserted before the comparison, because c.want is read below whenever a line was
        // returned.
        ASSERT_EQ(got.has_value(), c.want.has_value()) << c.label;
        if (got)
            test::expectLineNear(*got, *c.want, c.label);
    }
}

TEST(KariSen, SameLineOnceAndAtMostSixtyFour)
{
    std::vector<LineArc> k;
    EXPECT_TRUE(KariSen_Add(k, {1000, 2200, 0, 9000, 2200}));
    // Neither the reversed ends nor the difference of 0.5 at one of them makes it a new line.
    EXPECT_FALSE(KariSen_Add(k, {9000, 2200.5f, 0, 1000, 2200})) << "the same line drawn the other way";
    // Counting starts at 1 because one line is already held; the loop fills the list exactly to
    // the limit.
    for (int i = 1; i < kMaxKariSen; ++i)
        EXPECT_TRUE(KariSen_Add(k, {1000, 3000.f + i * 100, 0, 9000, 3000.f + i * 100}));
    // This line is far from the held ones, so the refusal comes from the limit and not from the
    // test for repeats.
    EXPECT_FALSE(KariSen_Add(k, {1000, 50000, 0, 9000, 50000}));
    EXPECT_EQ(int(k.size()), kMaxKariSen);
}

class RealLineTest : public JobFolderTest {
protected:
    void SetUp() override
    {
        // The base has to be called by hand, since this override replaces its set-up of the job
        // folder.
        JobFolderTest::SetUp();
        test::setPickScale();
    }
};

TEST_F(RealLineTest, PointsTakenFromMarksColumnsAndWalls)
{
    CornerSources corners;
    corners.ColumnEdges = {{{3000, 3000, 0, 3600, 3000}, {3600, 3000, 0, 3600, 3600}}};
    corners.WallSides = {{{6000, 1000, 0, 9000, 1000}, {6000, 1150, 0, 9000, 1150}}};

    std::vector<PlanPoint> one = {{1000, 1000}};
    // The click is 39000 away in both directions: a single mark is taken without any test of
    // distance.
    EXPECT_EQ(RealLine_TakePoint({40000, 40000}, one, corners), (PlanPoint{1000, 1000})) << "one mark: always";
    std::vector<PlanPoint> two = {{1000, 1000}, {20000, 1000}};
    // The distances are about 9400 and 16100; neither mark is near, but with two the closer is
    // still taken.
    EXPECT_EQ(RealLine_TakePoint({15000, 9000}, two, corners), (PlanPoint{20000, 1000})) << "two: the nearer";

    std::vector<PlanPoint> marks = {{1000, 1000}, {20000, 1000}, {20000, 9000}};
    // From three marks on, the click has to be near one.
    EXPECT_EQ(RealLine_TakePoint({1080, 950}, marks, corners), (PlanPoint{1000, 1000}));
    // No mark is near, so the column edges are searched, and the corner found is added to the
    // caller's list.
    EXPECT_EQ(RealLine_TakePoint({3550, 3050}, marks, corners), (PlanPoint{3600, 3000})) << "column corner";
    EXPECT_EQ(marks.size(), 4u) << "the corner joins the marks";
    // The corner is a mark by now and is found as one, so the list does not grow again.
    EXPECT_EQ(RealLine_TakePoint({3560, 3020}, marks, corners), (PlanPoint{3600, 3000}));
    EXPECT_EQ(marks.size(), 4u);
    // The start of the other wall side, (6000, 1000), is about 130 away and this one about 58, so
    // the nearer corner wins.
    EXPECT_EQ(RealLine_TakePoint({6050, 1120}, marks, corners), (PlanPoint{6000, 1150})) << "wall side start";
    EXPECT_FALSE(RealLine_TakePoint({12000, 5000}, marks, corners));
}

TEST_F(RealLineTest, StraightAndArcRealLines)
{
    RealLineDraft d;
    d.started = true;
    d.start = {8000, 5000};
    // An end 0.5 off in x and y counts as the start point; a line of almost no length is not made.
    EXPECT_FALSE(RealLine_Finish(d, {8000.5f, 5000.5f}, {8000, 5000})) << "the start point again";
    EXPECT_EQ(*RealLine_Finish(d, {8000, 9000}, {8000, 9000}), (LineArc{8000, 5000, 0, 8000, 9000}));

    // a temporary circle about (5000, 5000) through the start point; the click on it anticlockwise
    const std::vector<LineArc> kari = {{1000, 1000, 0, 9000, 1000}, {5000, 5000, 3000, 0, 360}};
    // The click is 4000 from the centre, so 1000 off the circle of radius 3000.
    EXPECT_FALSE(RealLine_FollowArc(d, {1000, 5000}, kari)) << "not on a temporary arc";
    // The angle is in radians here, about 28.6 degrees, while the angles stored in a LineArc are
    // in degrees.
    ASSERT_TRUE(RealLine_FollowArc(d, {5000 + 3000 * std::cos(0.5f), 5000 + 3000 * std::sin(0.5f)}, kari));
    EXPECT_FLOAT_EQ(d.arc.R, 3000);
    // The start point (8000, 5000) lies at 0 degrees on the circle, and that becomes the arc's
    // start angle.
    EXPECT_NEAR(d.arc.x2, 0, 0.01);
    EXPECT_GT(d.arc.y2, 0) << "anticlockwise, the shorter way";
    // The end point lies at 90 degrees; the direction kept in the draft makes the sweep +90 and
    // not -270.
    const auto arc = RealLine_Finish(d, {5000, 8000}, {5000, 8000});
    ASSERT_TRUE(arc);
    test::expectLineNear(*arc, LineArc{5000, 5000, 3000, 0, 90}, "quarter arc");

    // A fresh draft is used because d already carries an arc with its direction.
    RealLineDraft cw;
    cw.started = true;
    cw.start = {8000, 5000};
    ASSERT_TRUE(RealLine_FollowArc(cw, {5000 + 3000 * std::cos(-0.5f), 5000 + 3000 * std::sin(-0.5f)}, kari));
    const auto back = RealLine_Finish(cw, {5000, 2000}, {5000, 2000});
    ASSERT_TRUE(back);
    // The end lies at 270 degrees. Reached clockwise from 0 that is a sweep of -90; anticlockwise
    // it would be 270.
    EXPECT_NEAR(back->y2, -90, 0.01) << "clockwise";
}

TEST_F(RealLineTest, EndingTheRealLinesAppendsAndWrites)
{
    AreaFloor f = AreaFloor::Load(3);
    f.Data.KyoSen = {{1000, 1000, 0, 9000, 1000}};
    const std::vector<LineArc> real = {{1000, 1000, 0, 9000, 1000}, {9000, 1000, 0, 9000, 6000}};
    EXPECT_EQ(RealLines_Commit(f, real), 2);
    EXPECT_EQ(f.Data.KyoSen.size(), 3u) << "a line equal to a held one is appended again";
    EXPECT_EQ(qrt95::KyoKaiSenFile_Read(3), f.Data.KyoSen);
    // Undo holds the one line from before the command, not the two added ones.
    EXPECT_EQ(f.Undo.KyoSen.size(), 1u);

    // One place is left, so only the first of the two lines fits and the result counts just that
    // one.
    f.Data.KyoSen.assign(qrt95::kMaxBoundaryLines - 1, LineArc{1000, 1000, 0, 2000, 1000});
    EXPECT_EQ(RealLines_Commit(f, real), 1) << "as far as there is room";
    EXPECT_EQ(int(f.Data.KyoSen.size()), qrt95::kMaxBoundaryLines);
}

} // namespace
} // namespace plan::area
