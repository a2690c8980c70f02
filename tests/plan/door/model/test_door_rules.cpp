// The openings plan's rules: the point on a wall, the picks of walls and symbols, which openings a
// floor keeps and takes over, the symbol and number entries, and the floor with its undo copy.
#include "plan/door/model/door_floor.h"
#include "shared/model/formula/number_text.h"
#include "test_job_fixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using door::EntryCheck;
using qrt95::DoorRec;
using qrt95::LineArc;
using qrt95::WallRec;

// In the centre line a third value of 0 means a straight wall between two end points. Otherwise it
// is a radius, with the centre before it and the start and end angles in degrees after it.
WallRec wall(const QString& name, const LineArc& centre)
{
    WallRec w;
    w.WallAtu = 200;
    w.WallZokusei = name;
    w.Sin = centre;
    return w;
}

// Two straight walls along y = 10000 and x = 16000, and a quarter arc of radius 5000 about
// (10000, 17000) from 0 to 90 degrees.
const std::vector<WallRec> kWalls = {wall("W18", {10000, 10000, 0, 16000, 10000}),
                                     wall("", {16000, 10000, 0, 16000, 17000}),
                                     wall("RW", {10000, 17000, 5000, 0, 90})};

// A reach of 150 at zoom 1. The reach shrinks as the zoom grows, so a click 100 off a wall hits at
// zoom 1 and misses at zoom 2.
const qrt95::PlanTolerance kHome{150, 1, true};

TEST(DoorWallPoint, TheFootOnAStraightWallAndTheCirclePointTowardsTheClickOnAnArc)
{
    struct Case {
        const char* label;
        LineArc e;
        float x, y;
        float wx, wy;
    } cases[] = {
        {"above a horizontal wall", {10000, 10000, 0, 16000, 10000}, 12000, 10090, 12000, 10000},
        {"below it", {10000, 10000, 0, 16000, 10000}, 12000, 9900, 12000, 10000},
        {"beside a diagonal wall", {0, 0, 0, 1000, 1000}, 0, 1000, 500, 500},
        {"beyond the wall's end: on its line", {10000, 10000, 0, 16000, 10000}, 17000, 10050, 17000, 10000},
        {"outside an arc", {10000, 17000, 5000, 0, 90}, 10000 + 4000, 17000 + 4000, 10000 + 3535.534f, 17000 + 3535.534f},
        {"inside an arc", {10000, 17000, 5000, 0, 90}, 10000, 18000, 10000, 22000},
    };
    // On a straight wall the foot is not held to the wall's ends, so x 17000 stays 17000 on a wall
    // ending at 16000. On an arc the click's direction from the centre is stretched to the radius:
    // (4000, 4000) is 5656.85 long and becomes (3535.534, 3535.534) at radius 5000.
    for (const Case& c : cases) {
        const qrt95::PlanPoint p = door::DoorWall_Point(c.e, c.x, c.y);
        EXPECT_NEAR(p.x, c.wx, 0.01) << c.label;
        EXPECT_NEAR(p.y, c.wy, 0.01) << c.label;
    }
}

TEST(DoorWallPick, TheFirstWallWithinThePickToleranceOfTheView)
{
    struct Case {
        const char* label;
        float x, y;
        qrt95::PlanTolerance tol;
        int wall;
    } cases[] = {
        {"on the first wall", 12000, 10000, kHome, 1},
        {"100 mm off at zoom 1", 12000, 10100, kHome, 1},
        {"200 mm off at zoom 1", 12000, 10200, kHome, 0},
        {"100 mm off at zoom 2", 12000, 10100, {150, 2, true}, 0},
        {"the crossing of both: the first", 16000, 10000, kHome, 1},
        {"on the second", 16050, 14000, kHome, 2},
        {"past the second wall's end", 16000, 18000, kHome, 0},
        {"on the arc", 10000 + 3536, 17000 + 3536, kHome, 3},
        {"outside the arc's sweep", 10000 - 3536, 17000 + 3536, kHome, 0},
    };
    // Results count from 1 and 0 means no wall. Unlike DoorWall_Point, the pick respects a wall's
    // extent: the last arc case lies at 135 degrees, past the sweep's end at 90. At a crossing the
    // list order decides.
    for (const Case& c : cases)
        EXPECT_EQ(door::DoorWall_Pick(kWalls, c.x, c.y, c.tol), c.wall) << c.label;
    EXPECT_EQ(door::DoorWall_Pick({}, 12000, 10000, kHome), 0);
}

TEST(DoorPick, TheFirstSymbolWithinItsCircle)
{
    // The first two values are the point on the wall and the next two the symbol's place. Only the
    // symbol counts for the pick, so the wall points can stay at 0, 0.
    const std::vector<DoorRec> doors = {{0, 0, 1000, 1000, "A", "1", ""}, {0, 0, 1500, 1000, "B", "1", ""}};
    struct Case {
        float x, y;
        int door;
    } cases[] = {{1000, 1000, 1}, {1000, 1600, 1}, {1000, 1601, 0}, {1300, 1000, 1}, {2100, 1000, 2}, {2101, 1000, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(door::Door_Pick(doors, c.x, c.y, 150), c.door) << c.x << ", " << c.y;
    EXPECT_EQ(door::Door_Pick(doors, 1000, 1700, 200), 1) << "the circle grows with the drawing scale";
}

TEST(DoorsOnWalls, OpeningsWhoseWallWentAreDropped)
{
    const std::vector<DoorRec> doors = {{12000, 10000, 12000, 9000, "AW", "1", "W18"},
                                        {13000, 13000, 13000, 12000, "SD", "2", "gone"},
                                        {16000, 15000, 17000, 15000, "D", "3", ""}};
    // The position decides, not the name. The dropped point (13000, 13000) is 3000 from both
    // straight walls; it is exactly 5000 from the arc's centre, but below it and so outside the 0
    // to 90 degree sweep.
    const std::vector<DoorRec> kept = door::Doors_OnWalls(doors, kWalls, kHome);
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_EQ(kept[0], doors[0]);
    EXPECT_EQ(kept[1], doors[2]);
    EXPECT_TRUE(door::Doors_OnWalls(doors, {}, kHome).empty());
}

TEST(DoorsTakeOver, OnlyOpeningsOnAWallOfThisFloorComeOverNamedAfterIt)
{
    std::vector<WallRec> here = kWalls;
    // Renamed so that the result shows whose name is stored: the opening arrives with W18 and must
    // leave with this floor's W20.
    here[0].WallZokusei = QStringLiteral("W20");
    const std::vector<DoorRec> from = {{12000, 10000, 12000, 9000, "AW", "1", "W18"},
                                       {12000, 10001, 12000, 9000, "AX", "1", "W18"},   // 1 mm off: not on it
                                       {16000, 15000, 17000, 15000, "D", "3", "old"},
                                       {16000, 17500, 17000, 17500, "E", "4", ""}};   // past the wall's end
    // No view tolerance is passed here. An opening 1 mm off is refused, though the pick at zoom 1
    // would accept it.
    const std::vector<DoorRec> taken = door::Doors_TakeOver(from, here);
    ASSERT_EQ(taken.size(), 2u);
    EXPECT_EQ(taken[0], (DoorRec{12000, 10000, 12000, 9000, "AW", "1", "W20"}));
    EXPECT_EQ(taken[1].Kigo, QStringLiteral("D"));
    EXPECT_TRUE(taken[1].WallName.isEmpty()) << "the wall of this floor has no name";

    // Every copy lies on a wall, so nothing but the limit can shorten the list: three more than
    // kMaxDoors go in and kMaxDoors come out.
    const std::vector<DoorRec> many(qrt95::kMaxDoors + 3, from[0]);
    EXPECT_EQ(door::Doors_TakeOver(many, here).size(), size_t(qrt95::kMaxDoors));
}

TEST(DoorEntries, SymbolsAndNumbersAsEnterTakesThem)
{
    struct Case {
        const char* text;
        // For a symbol a digit counts before the length, so 1000 is Ignored, not TooLong. For a
        // number the length counts first, so AWDS is TooLong although it has no digit. A number
        // needs a positive value at its start: 5A passes, while A1, 0 and -1 do not.
        EntryCheck kigo, bango;
    } cases[] = {
        {"", EntryCheck::Ignored, EntryCheck::Ignored},
        {"A", EntryCheck::Taken, EntryCheck::Ignored},
        {"AWD", EntryCheck::Taken, EntryCheck::Ignored},
        {"AWDS", EntryCheck::TooLong, EntryCheck::TooLong},
        {"1", EntryCheck::Ignored, EntryCheck::Taken},
        {"0", EntryCheck::Ignored, EntryCheck::Ignored},
        {"5A", EntryCheck::Ignored, EntryCheck::Taken},
        {"999", EntryCheck::Ignored, EntryCheck::Taken},
        {"1000", EntryCheck::Ignored, EntryCheck::TooLong},
        {"-1", EntryCheck::Ignored, EntryCheck::Ignored},
        {"A1", EntryCheck::Ignored, EntryCheck::Ignored},
        {"A１", EntryCheck::Ignored, EntryCheck::Ignored},   // a full-width digit is a digit too
        {"A\"", EntryCheck::Ignored, EntryCheck::Ignored},
        {"5\"", EntryCheck::Ignored, EntryCheck::Ignored},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(door::DoorKigo_Check(QString::fromUtf8(c.text)), c.kigo) << c.text;
        EXPECT_EQ(door::DoorBango_Check(QString::fromUtf8(c.text)), c.bango) << c.text;
    }
    // The second argument is true for the symbol and false for the number. Digits of either width
    // are refused only for the symbol, a double quote also for the number.
    EXPECT_TRUE(door::DoorEntry_Refuses(QLatin1Char('7'), true));
    EXPECT_TRUE(door::DoorEntry_Refuses(QChar(0xFF17), true));   // "７"
    EXPECT_EQ(qrt95::NumberText_Narrow(QStringLiteral("１２A")), QStringLiteral("12A"));
    EXPECT_FALSE(door::DoorEntry_Refuses(QLatin1Char('7'), false));
    EXPECT_TRUE(door::DoorEntry_Refuses(QLatin1Char('"'), false));
    EXPECT_FALSE(door::DoorEntry_Refuses(QLatin1Char('A'), true));
}

using DoorFloorTest = qrt95::testing::JobFolderTest;

TEST_F(DoorFloorTest, LoadKeepsTheOpeningsOnWallsAndTheUndoSwapsTwice)
{
    const std::vector<DoorRec> stored = {{12000, 10000, 12000, 9000, "AW", "1", "W18"},
                                         {13000, 13000, 13000, 12000, "SD", "2", "gone"},
                                         {16000, 15000, 17000, 15000, "D", "3", ""}};
    ASSERT_TRUE(qrt95::DoorFile_Write(2, stored, qrt95::MayRewrite::Yes));
    door::DoorFloor f = door::DoorFloor::Load(2, kWalls, kHome);
    EXPECT_EQ(f.NowKai, 2);
    ASSERT_EQ(f.Doors.size(), 2u);
    // DoorsC is the undo copy. It is taken after the openings without a wall are dropped; a copy
    // of the full file would let the first undo bring the dropped one back.
    EXPECT_EQ(f.DoorsC, f.Doors);
    f.DoorDataRikabari();
    EXPECT_EQ(f.Doors.size(), 2u) << "an undo right after the load changes nothing";

    // The copy must be taken before the change, since the undo returns to whatever it holds: here
    // AW, D.
    f.Door_UndoSnapshot();
    f.Doors.push_back(stored[0]);
    // Delete counts from 1. The list AW, D, AW loses its first entry and becomes D, AW, so
    // position 3 no longer exists and the next call returns false.
    ASSERT_TRUE(f.Delete(1));
    EXPECT_FALSE(f.Delete(3));
    ASSERT_EQ(f.Doors.size(), 2u);
    EXPECT_EQ(f.Doors[0].Kigo, QStringLiteral("D"));
    EXPECT_EQ(f.Doors[1].Kigo, QStringLiteral("AW"));
    const std::vector<DoorRec> changed = f.Doors;
    // The undo swaps Doors with DoorsC instead of overwriting, which keeps D, AW in the copy for
    // the second undo.
    f.DoorDataRikabari();
    EXPECT_EQ(f.Doors[0].Kigo, QStringLiteral("AW"));
    EXPECT_EQ(f.Doors[1].Kigo, QStringLiteral("D"));
    f.DoorDataRikabari();
    EXPECT_EQ(f.Doors, changed) << "a second undo gives back the state before the first";

    // Doors holds D, AW again at this point and DoorsC holds AW, D, so reading the file back also
    // proves that Save writes the current list and not the copy.
    ASSERT_TRUE(f.Save());
    EXPECT_EQ(qrt95::DoorFile_Read(2), changed) << "the dropped opening is gone from the file";
    EXPECT_EQ(f.TakeOver(5, kWalls), 0) << "a floor without a file gives nothing";
}

} // namespace
