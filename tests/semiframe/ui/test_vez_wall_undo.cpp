// The one-level undo of the semi-frame walls and the openings that stand on them.
#include "semiframe/vez_floor_state.h"
#include "shared/model/state/plan_view_state.h"

#include <gtest/gtest.h>

namespace {

qrt95::VezWallRec undoWall(float y)
{
    qrt95::VezWallRec w;
    w.Thick = 100;
    w.KindText = "CB100";
    w.Cen = {0, y, 0, 3000, y};
    w.Face1 = {0, y - 50, 0, 3000, y - 50};
    w.Face2 = {0, y + 50, 0, 3000, y + 50};
    return w;
}

qrt95::VezDoorRec undoDoor(float x, float y, const char* number)
{
    qrt95::VezDoorRec d;
    d.Drmx = x;
    d.Drmy = y;
    d.jDkg = "AW";
    d.jDnb = number;
    d.jDtp = "1";
    d.SnpA = "0.9";
    return d;
}

TEST(VezWallUndo, NothingHeldChangesNothing)
{
    semiframe::VezFloorState f;
    f.plan.walls = {undoWall(0)};
    semiframe::VezWallUndo u;
    EXPECT_FALSE(u.swap(f));
    EXPECT_EQ(f.plan.walls.size(), 1u);
    u.snapshot(f);
    u.clear();
    f.plan.walls.clear();
    EXPECT_FALSE(u.swap(f));
    EXPECT_TRUE(f.plan.walls.empty()) << "a cleared undo gives nothing back";
}

// A wall deleted with its opening comes back with it, and goes again with the second undo; an
// opening deleted by itself stays deleted; one that stood on no wall stays where it is.
TEST(VezWallUndo, OpeningsFollowTheirWalls)
{
    qrt95::planView().ZuScale = 150;   // an opening's point is on its wall within the drawing's tolerance
    semiframe::VezFloorState f;
    f.plan.walls = {undoWall(0), undoWall(5000)};
    const qrt95::VezDoorRec onFirst = undoDoor(1000, 0, "1"), onSecond = undoDoor(1000, 5000, "2"),
                            loose = undoDoor(1000, 9000, "3");
    f.plan.doors = {onFirst, onSecond, loose};
    semiframe::VezWallUndo u;
    u.snapshot(f);
    // The first wall deleted with its opening; then the second wall's opening deleted alone.
    f.plan.walls = {undoWall(5000)};
    f.plan.doors = {loose};

    EXPECT_TRUE(u.swap(f));
    EXPECT_EQ(f.plan.walls.size(), 2u);
    EXPECT_EQ(f.plan.doors, (std::vector<qrt95::VezDoorRec>{loose, onFirst}));

    EXPECT_TRUE(u.swap(f));
    EXPECT_EQ(f.plan.walls, std::vector<qrt95::VezWallRec>{undoWall(5000)});
    EXPECT_EQ(f.plan.doors, std::vector<qrt95::VezDoorRec>{loose});

    EXPECT_TRUE(u.swap(f));
    EXPECT_EQ(f.plan.doors, (std::vector<qrt95::VezDoorRec>{loose, onFirst}));
}

// An opening deleted by itself (the walls unchanged) comes back with the undo and goes again.
TEST(VezWallUndo, AnOpeningDeletedAloneComesBack)
{
    qrt95::planView().ZuScale = 150;
    semiframe::VezFloorState f;
    f.plan.walls = {undoWall(0)};
    const qrt95::VezDoorRec a = undoDoor(1000, 0, "1"), b = undoDoor(2000, 0, "2");
    f.plan.doors = {a, b};
    semiframe::VezWallUndo u;
    u.snapshot(f);
    f.plan.doors = {b};
    EXPECT_TRUE(u.swap(f));
    EXPECT_EQ(f.plan.doors, (std::vector<qrt95::VezDoorRec>{a, b}));
    EXPECT_EQ(f.plan.walls.size(), 1u);
    EXPECT_TRUE(u.swap(f));
    EXPECT_EQ(f.plan.doors, std::vector<qrt95::VezDoorRec>{b});
}

} // namespace
