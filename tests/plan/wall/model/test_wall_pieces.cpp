// Wall pieces point by point and arc pieces, and the previous-floor copy.
#include "wall_test_fixture.h"

#include "plan/wall/model/wall_pieces.h"
#include "platform/core/vbpath.h"
#include "shared/model/jobfiles/job_files.h"
#include "shared/model/state/job_context.h"
#include "support/test_support.h"

#include <QDir>

namespace plan {
namespace {

using namespace walltest;

// Tests how a provisional set is found and cut down to a wall piece, and how a stored floor's
// walls are copied onto another floor. The sets are built by hand. KariSen_SetFor or KariSen_ArcAt
// names the set a piece lies on, and WallPiece_Straight or WallPiece_Arc then cuts it between two
// points. Set numbers count from 1, with 0 for no match, so an answer of 2 belongs to sets[1]. The
// copy tests depend on the job folder made in SetUp, because WallFloor_CopyFrom takes its walls
// from a file there.
ProvisionalMember straightSet(float y, float atu)
{
    return ProvisionalMember{atu, {9000, y, 0, 17000, y}, {9000, y + atu / 2, 0, 17000, y + atu / 2},
                      {9000, y - atu / 2, 0, 17000, y - atu / 2}};
}

ProvisionalMember arcSet()
{
    // With a radius the five numbers are centre, radius, start angle and sweep in degrees.
    // Thickness 150 puts the faces at 3000 + 75 and 3000 - 75.
    return ProvisionalMember{150, {20000, 20000, 3000, 0, 180}, {20000, 20000, 3075, 0, 180}, {20000, 20000, 2925, 0, 180}};
}

TEST(WallPieces, StraightPieceTakesTheSetsFacesAndThickness)
{
    setPlanScale();
    const std::vector<ProvisionalMember> sets{straightSet(8000, 100), straightSet(10000, 150.5f)};
    ASSERT_EQ(KariSen_SetFor(sets, 11000, 10000, 14000, 10000, LineArc{11000, 10000, 0, 0, 0}), 2);
    // The start lies on the first set and the end on the second. One set has to hold both points,
    // so the answer is 0.
    EXPECT_EQ(KariSen_SetFor(sets, 11000, 8000, 14000, 10000, LineArc{11000, 8000, 0, 0, 0}), 0);
    const ProvisionalMember k = WallPiece_Straight(sets[1], 11000, 10000, 14000, 10000);
    EXPECT_EQ(k.width, 150);   // 150.5 to the even neighbour
    EXPECT_EQ(k.centre, (LineArc{11000, 10000, 0, 14000, 10000}));
    EXPECT_FLOAT_EQ(k.side1.x1, 11000);
    // The faces keep the unrounded thickness: 10000 + 150.5 / 2 = 10075.25, although width is
    // already 150.
    EXPECT_FLOAT_EQ(k.side1.y1, 10075.25f);
    EXPECT_FLOAT_EQ(k.side2.x2, 14000);
}

TEST(WallPieces, ASetOfThicknessZeroGivesTwoEqualFaces)
{
    const ProvisionalMember k = WallPiece_Straight(straightSet(10000, 0), 11000, 10000, 14000, 10000);
    EXPECT_EQ(k.width, 0);
    EXPECT_EQ(k.side1, k.side2);
}

TEST(WallPieces, ArcPieceRunsTheWayOfTheClick)
{
    setPlanScale();
    const std::vector<ProvisionalMember> sets{straightSet(10000, 150), arcSet()};
    // Start at 0 degrees; the arc clicked at 45 degrees; the end at 90 degrees.
    ASSERT_EQ(KariSen_ArcAt(sets, 22121.32f, 22121.32f, 23000, 20000), 2);
    // 3000 * cos 45° is 2121.32, so the click lies on the arc at 45 degrees. The sign of the hint
    // gives the turning direction of the piece.
    const float near = qrt95::ArcSweep_Hint(20000, 20000, 23000, 20000, 22121.32f, 22121.32f);
    EXPECT_NEAR(near, 45, 1e-3);
    const LineArc jissen{20000, 20000, 3000, 0, near};
    ASSERT_EQ(KariSen_SetFor(sets, 23000, 20000, 20000, 23000, jissen), 2);
    const ProvisionalMember k = WallPiece_Arc(sets[1], 23000, 20000, 20000, 23000, near);
    EXPECT_NEAR(k.centre.x2, 0, 1e-3);
    EXPECT_NEAR(k.centre.y2, 90, 1e-3);
    EXPECT_FLOAT_EQ(k.side1.R, 3075);
    EXPECT_FLOAT_EQ(k.side2.R, 2925);
    // Clicked on the other side of the start: the piece turns the other way round.
    const float far = qrt95::ArcSweep_Hint(20000, 20000, 23000, 20000, 22121.32f, 17878.68f);
    EXPECT_NEAR(far, -45, 1e-3);
    // Turning clockwise from 0 to the end at 90 degrees takes 90 - 360 = -270.
    EXPECT_NEAR(WallPiece_Arc(sets[1], 23000, 20000, 20000, 23000, far).centre.y2, -270, 1e-3);
}

class WallCopyFromTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        setPlanScale();
        ASSERT_TRUE(QDir(testsupport::driveRoot()).mkpath(QStringLiteral("D/job")));
        qrt95::jobContext().DriveInUse = QStringLiteral("D:");
        qrt95::jobContext().KojiFolder = QStringLiteral("\\job\\");
    }
};

TEST_F(WallCopyFromTest, StraightWallsFollowTheColumnsOfTheNewFloor)
{
    // The ends stop at the faces of columns 600 wide, 10000 + 300 and 16000 - 300, and the joint
    // texts tie them to columns 1 and 2.
    const WallRec straight{0, 150, "A150", {10300, 10000, 0, 15700, 10000}, {10300, 10075, 0, 15700, 10075},
                           {10300, 9925, 0, 15700, 9925}, "C1On*1", "C1On*2"};
    const WallRec arc{0, 150, "", {20000, 20000, 3000, 0, 90}, {20000, 20000, 3075, 0, 90},
                      {20000, 20000, 2925, 0, 90}, "C1On*1", ""};
    WallRec thin = straight;
    thin.WallAtu = 0;
    ASSERT_TRUE(qrt95::WallFile_WritePath(qrt95::JobFilePath(qrt95::WallFileName(1)), {straight, arc, thin}, qrt95::MayRewrite::Yes, true));

    WallFloor f;   // the columns of this floor are 800 wide
    addSquare(f, "C1", 10000, 10000, 400);
    addSquare(f, "C1", 16000, 10000, 400);
    ASSERT_EQ(WallFloor_CopyFrom(f, 1), 3);
    // The end moves to the face of the wider column: 10000 + 400 at the start, 16000 - 400 at the
    // other end.
    EXPECT_FLOAT_EQ(f.wall(1).Sin.x1, 10400);
    EXPECT_FLOAT_EQ(f.wall(1).Sin.x2, 15600);
    EXPECT_FLOAT_EQ(f.wall(1).L1.x1, 10400);
    // An arc wall comes over unchanged, even with a joint text at its start.
    EXPECT_EQ(f.wall(2), arc);
    EXPECT_EQ(f.wall(3).WallAtu, 0);
}

TEST_F(WallCopyFromTest, NoSourceFileCopiesNothingAndAFullFloorTakesNoMore)
{
    WallFloor f;
    EXPECT_EQ(WallFloor_CopyFrom(f, 9), 0);
    for (int i = 0; i < qrt95::kMaxWalls; ++i)
        addWall(f, 1000, 1000 + 1000 * float(i), 5000, 1000 + 1000 * float(i), 100);
    // Floor 1 now has a wall to copy, so the 0 below comes from the full floor and not from a
    // missing file.
    ASSERT_TRUE(qrt95::WallFile_Write(1, {f.wall(1)}, qrt95::MayRewrite::Yes));
    EXPECT_EQ(WallFloor_CopyFrom(f, 1), 0);
    EXPECT_EQ(f.wallSu(), qrt95::kMaxWalls);
}

} // namespace
} // namespace plan
