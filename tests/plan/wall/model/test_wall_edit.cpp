// Deleting walls, box selection, parallel and mirror copy.
#include "wall_test_fixture.h"

#include "plan/wall/model/wall_edit.h"

namespace plan {
namespace {

using namespace walltest;

class WallEditTest : public ::testing::Test {
protected:
    WallFloor f;
    void SetUp() override { setPlanScale(); }
    // Five horizontal walls 2000 apart, thickness 100 + row.
    void fiveWalls()
    {
        // The thickness also serves as identity: wall n starts with 100 + n, which still names it
        // after a deletion has renumbered the list.
        for (int i = 0; i < 5; ++i)
            addWall(f, 10000, 10000 + 2000 * float(i), 16000, 10000 + 2000 * float(i), int16_t(101 + i));
    }
    // Gives the thicknesses in list order, so one comparison shows which walls are left and that
    // their order is kept.
    std::vector<int> thicknesses() const
    {
        std::vector<int> t;
        for (const WallRec& w : f.walls)
            t.push_back(w.WallAtu);
        return t;
    }
};

TEST_F(WallEditTest, DeletingOneWallClosesTheGapAndClearsTheMarks)
{
    fiveWalls();
    // The mark is put on a wall that stays. It becomes number 4 after the deletion and must have
    // lost its mark.
    f.wall(5).WallSelFlg = 1;
    const int i = WallAt_Pick(f.walls, 13000, 14000);
    ASSERT_EQ(i, 3);
    ASSERT_TRUE(Wall_Delete(f.walls, i));
    EXPECT_EQ(thicknesses(), (std::vector<int>{101, 102, 104, 105}));
    EXPECT_EQ(f.wall(4).WallSelFlg, 0);
    EXPECT_EQ(WallAt_Pick(f.walls, 13000, 15000), 0);
    // Four walls are left, so number 5 is past the end and is refused.
    EXPECT_FALSE(Wall_Delete(f.walls, 5));
}

TEST_F(WallEditTest, OverlappingWallsTheLowerNumberFirst)
{
    addWall(f, 10000, 10000, 16000, 10000, 150);
    addWall(f, 13000, 7000, 13000, 13000, 200);
    EXPECT_EQ(WallAt_Pick(f.walls, 13000, 10000), 1);
    ASSERT_TRUE(Wall_Delete(f.walls, 1));
    EXPECT_EQ(WallAt_Pick(f.walls, 13000, 10000), 1);
    // The thickness shows that the former second wall has moved up to number 1.
    EXPECT_EQ(f.wall(1).WallAtu, 200);
}

TEST_F(WallEditTest, BoxTakesWallsWithBothCentreLineEndsInside)
{
    fiveWalls();
    // Only the centre line is stretched. The side lines still end inside the box, so the wall
    // survives because of its centre line alone.
    f.wall(2).Sin.x2 = 30000;   // one end outside
    WallRec a = f.wall(1);
    // The ends lie at (23000, 20000) and (17000, 20000), inside the box, while the top of the arc
    // at y = 23000 is above its edge at 20500.
    a.Sin = {20000, 20000, 3000, 0, 180};   // ends inside, the bulge outside
    f.walls.push_back(a);
    const WallBox box{9000, 9000, 24000, 20500};
    EXPECT_EQ(WallBox_Delete(f.walls, box), 5);   // walls 1, 3, 4, 5 and the arc
    EXPECT_EQ(thicknesses(), (std::vector<int>{102}));
}

TEST_F(WallEditTest, BoxMarkReplacesEveryEarlierMark)
{
    fiveWalls();
    f.wall(5).WallSelFlg = 1;
    WallBox_Mark(f.walls, {9000, 9000, 17000, 13000});
    std::vector<int> marks;
    for (const WallRec& w : f.walls)
        marks.push_back(w.WallSelFlg);
    EXPECT_EQ(marks, (std::vector<int>{1, 1, 0, 0, 0}));
}

TEST_F(WallEditTest, ParallelCopyOntoAMarkedWallIsRefusedWhole)
{
    fiveWalls();
    WallBox_Mark(f.walls, {9000, 9000, 17000, 13000});   // walls at 10000 and 12000
    const WallCopyResult r = Wall_HeikoCopy(f, 0, 2000);  // the first copy would lie on the second
    EXPECT_TRUE(r.refused);
    EXPECT_EQ(r.copied, 0);
    EXPECT_EQ(f.wallSu(), 5);
    // A refusal clears the marks too, so nothing stays selected for another try.
    EXPECT_EQ(f.wall(1).WallSelFlg, 0);
}

TEST_F(WallEditTest, ParallelCopyMovesTheMarkedWalls)
{
    fiveWalls();
    f.walls.push_back(WallRec{0, 120, "A120", {30000, 30000, 3000, 0, 90}, {30000, 30000, 3060, 0, 90},
                              {30000, 30000, 2940, 0, 90}, {}, {}});
    WallBox_Mark(f.walls, {9000, 9000, 17000, 11000});
    // Marked after the box, because WallBox_Mark would have removed a mark set before it.
    f.wall(6).WallSelFlg = 1;
    // The limit applies to each axis: the combined distance is about 1.03, yet nothing is copied.
    // The marks must survive this call, since the next one copies both walls without marking them
    // again.
    EXPECT_EQ(Wall_HeikoCopy(f, 0.5f, 0.9f).copied, 0);   // under 1 mm: nothing
    const WallCopyResult r = Wall_HeikoCopy(f, 500, -20000);
    EXPECT_EQ(r.copied, 2);
    ASSERT_EQ(f.wallSu(), 8);
    EXPECT_FLOAT_EQ(f.wall(7).Sin.y1, -10000);
    EXPECT_FLOAT_EQ(f.wall(7).L1.x2, 16500);
    // An arc wall's centres move; radius, start and sweep stay.
    EXPECT_EQ(f.wall(8).Sin, (LineArc{30500, 10000, 3000, 0, 90}));
    EXPECT_EQ(f.wall(8).WallZokusei, QStringLiteral("A120"));
}

TEST_F(WallEditTest, MirrorCopyStopsAtTheFirstOverlapAndKeepsEarlierCopies)
{
    addWall(f, 10000, 10000, 10000, 14000, 150);    // copied to x 30000
    addWall(f, 20000, 10000, 20000, 14000, 150);    // lies on the mirror line: its image is itself
    addWall(f, 12000, 10000, 12000, 14000, 150);    // not reached
    for (WallRec& w : f.walls)
        w.WallSelFlg = 1;
    // Mirroring about x = 20000 turns x into 40000 - x. The third wall would land free at 28000,
    // so its absence shows that the loop stops at the refusal. Unlike the parallel copy, the copy
    // already made stays.
    const WallCopyResult r = Wall_TaiSyouCopy(f, LineArc{20000, 5000, 0, 20000, 20000});
    EXPECT_TRUE(r.refused);
    EXPECT_EQ(r.copied, 1);
    ASSERT_EQ(f.wallSu(), 4);
    EXPECT_FLOAT_EQ(f.wall(4).Sin.x1, 30000);
    // Side lines are mirrored: the first side line stays the first.
    EXPECT_FLOAT_EQ(f.wall(4).L1.x1, 30075);
    // The refusal clears the marks on the copied wall, the refused one, the unreached one and the
    // copy.
    for (const WallRec& w : f.walls)
        EXPECT_EQ(w.WallSelFlg, 0);
}

TEST(WallMirror, ArcAboutAVerticalLineThroughItsCentre)
{
    const WallRec w{0, 150, {}, {20000, 20000, 3000, 0, 90}, {20000, 20000, 3075, 0, 90},
                    {20000, 20000, 2925, 0, 90}, {}, {}};
    // For an arc x2 is the start angle and y2 the sweep. Mirroring turns an angle a into 180 - a,
    // so the arc from 0 to 90 becomes one from 180 back to 90, with a sweep of -90.
    const WallRec m = Wall_Mirrored(w, {20000, 5000, 0, 20000, 30000});
    EXPECT_FLOAT_EQ(m.Sin.x1, 20000);
    EXPECT_NEAR(m.Sin.x2, 180, 1e-3);
    EXPECT_FLOAT_EQ(m.Sin.y2, -90);
    EXPECT_NEAR(m.L2.x2, 180, 1e-3);
}

} // namespace
} // namespace plan
