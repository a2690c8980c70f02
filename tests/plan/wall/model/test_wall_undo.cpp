// The wall window's undo copy.
#include "wall_test_fixture.h"

#include "plan/wall/model/wall_undo.h"
#include "platform/core/vbpath.h"
#include "shared/model/state/run_state.h"
#include "support/test_support.h"

#include <QDir>

namespace plan {
namespace {

using namespace walltest;

// Tests the undo copy of the wall list. WallRikabari_Keep fills the copy before a change, and
// WallDataRikabari exchanges it with the current list, so calling it again brings the change back.
// SetUp first makes the work folder and enters it in the run state.
class WallUndoTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(QDir(testsupport::driveRoot()).mkpath(QStringLiteral("C/ZURodiDoderuz")));
        qrt95::runState().PrgWorkFolder = QStringLiteral("C:\\ZURodiDoderuz\\");
    }

    WallUndoCopy bak;

    static std::vector<WallRec> walls(int n)
    {
        WallFloor f;
        // The thickness grows with the index, so no two walls are equal. Each call gives the same
        // list, which lets tests compare against a fresh one.
        for (int i = 0; i < n; ++i)
            addWall(f, 1000, 1000 + 1000 * float(i), 5000, 1000 + 1000 * float(i), int16_t(100 + i));
        return f.walls;
    }
};

TEST_F(WallUndoTest, UndoChangesPlacesAndASecondUndoRedoes)
{
    std::vector<WallRec> w = walls(2);
    WallRikabari_Keep(w, bak);
    ASSERT_TRUE(bak.has_value());
    const std::vector<WallRec> before = w;
    w.push_back(walls(3).back());
    const std::vector<WallRec> after = w;

    ASSERT_TRUE(WallDataRikabari(w, bak));
    EXPECT_EQ(w, before);
    // The first exchange left the three walls in the copy, and this one returns them.
    ASSERT_TRUE(WallDataRikabari(w, bak));
    EXPECT_EQ(w, after);
}

TEST_F(WallUndoTest, KeepsWallsTheWallFileWouldLeaveOut)
{
    // A wall of 0 mm thickness and a wall of 40 mm stay in the undo copy.
    std::vector<WallRec> w = walls(2);
    w[0].WallAtu = 0;
    w[1].Sin.x2 = w[1].Sin.x1 + 40;
    WallRikabari_Keep(w, bak);
    ASSERT_TRUE(bak.has_value());
    // Starts empty, so whatever it holds afterwards came from the copy.
    std::vector<WallRec> now;
    ASSERT_TRUE(WallDataRikabari(now, bak));
    EXPECT_EQ(now, w);
}

TEST_F(WallUndoTest, NoCopyYetChangesNothing)
{
    std::vector<WallRec> w = walls(1);
    // Without a copy the call reports false and leaves the list alone.
    EXPECT_FALSE(WallDataRikabari(w, bak));
    EXPECT_EQ(w, walls(1));
}

TEST_F(WallUndoTest, UndoRightAfterTheCopyChangesNothing)
{
    std::vector<WallRec> w = walls(3);
    WallRikabari_Keep(w, bak);
    ASSERT_TRUE(bak.has_value());
    ASSERT_TRUE(WallDataRikabari(w, bak));
    EXPECT_EQ(w, walls(3));
}

} // namespace
} // namespace plan
