// The wall builder: a provisional wall cut at columns and earlier walls, pieces dropped inside
// them, side lines trimmed to the faces the piece ends meet, joint texts.
#include "wall_test_fixture.h"

#include "shared/model/state/outline_state.h"

#include <functional>
#include <gmock/gmock.h>

namespace plan {
namespace {

using namespace walltest;

// A stored wall as the test expects it: the ends of its centre line after cutting are compared to
// within 0.05, the joint texts exactly.
struct Expected {
    float sx, sy, ex, ey;   // centre line
    QString jointS, jointE;
};

// One build on a floor of its own: setup places the columns and earlier walls, then wall is cut
// against them. An empty made means that Wall_Make must return 0 and leave the wall count as it
// was.
struct BuilderCase {
    const char* name;
    std::function<void(WallFloor&)> setup;
    ProvisionalMember wall;
    qrt95::ColumnCrossFor crossFor;
    int16_t hanClmFlag;
    std::vector<Expected> made;   // the new walls, after those the setup placed
};

void PrintTo(const BuilderCase& c, std::ostream* os) { *os << c.name; }

// Two columns 6000 apart on y = 10000. Their half size is 300, so a wall between the centres keeps
// the span from 10300 to 15700. It is a named lambda so that it serves as a whole setup and can
// also be called at the start of a longer one.
const auto twoColumns = [](WallFloor& f) {
    addSquare(f, "C1", 10000, 10000);
    addSquare(f, "C1", 16000, 10000);
};

class WallBuilderTable : public ::testing::TestWithParam<BuilderCase> {};

TEST_P(WallBuilderTable, StoresThePiecesThatSurvive)
{
    setPlanScale();
    const BuilderCase& c = GetParam();
    // The flag lives in the outline state and not in the floor, so every case sets it. Otherwise a
    // case would run with the value left by the one before.
    qrt95::outlineState().HanClmFlag = c.hanClmFlag;
    WallFloor f;
    c.setup(f);
    // Earlier walls keep the lower numbers, so the count taken here tells where the new ones
    // begin.
    const int before = f.wallSu();
    const int stored = Wall_Make(f, c.wall, c.crossFor);
    // An ASSERT, because the loop below reads one stored wall for each expected one and must not
    // run past the end of the list.
    ASSERT_EQ(stored, int(c.made.size()));
    ASSERT_EQ(f.wallSu(), before + stored);
    for (size_t i = 0; i < c.made.size(); ++i) {
        // Walls are numbered from 1: with one wall from the setup, before is 1 and the first new
        // wall is number 2.
        const WallRec& w = f.wall(before + int(i) + 1);
        const Expected& e = c.made[i];
        SCOPED_TRACE(testing::Message() << "new wall " << i + 1);
        EXPECT_NEAR(w.Sin.x1, e.sx, 0.05);
        EXPECT_NEAR(w.Sin.y1, e.sy, 0.05);
        EXPECT_NEAR(w.Sin.x2, e.ex, 0.05);
        EXPECT_NEAR(w.Sin.y2, e.ey, 0.05);
        EXPECT_EQ(w.WallJointS, e.jointS);
        EXPECT_EQ(w.WallJointE, e.jointE);
        EXPECT_EQ(w.WallAtu, c.wall.width);
    }
}

// In the expected joint texts the number after the star is that of the column or wall met, counted
// from 1 in the order the setup adds them. W1 and W2 tell the two faces of one wall apart: the
// wall at x = 13000, 200 thick, is met at 12900 on W1 and left at 13100 on W2, both with the
// number 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, WallBuilderTable,
    ::testing::Values(
        BuilderCase{"centre to centre: one wall between the faces", twoColumns,
                    straightWall(10000, 10000, 16000, 10000, 200), qrt95::ColumnCrossFor::Wall, 1,
                    {{10300, 10000, 15700, 10000, "C1On*1", "C1On*2"}}},
        BuilderCase{"over an intermediate column: a wall each side",
                    [](WallFloor& f) {
                        addSquare(f, "C1", 10000, 10000);
                        // Added second, so it is number 2 in both joint texts: the first piece
                        // ends at 13000 - 300 = 12700 and the second starts at 13300.
                        addSquare(f, "C1", 13000, 10000);
                        addSquare(f, "C1", 16000, 10000);
                    },
                    straightWall(10000, 10000, 16000, 10000, 200), qrt95::ColumnCrossFor::Wall, 1,
                    {{10300, 10000, 12700, 10000, "C1On*1", "C1On*2"},
                     {13300, 10000, 15700, 10000, "C1On*2", "C1On*3"}}},
        BuilderCase{"across an earlier wall: stops at both its faces",
                    [](WallFloor& f) { addWall(f, 13000, 7000, 13000, 13000, 200); },
                    straightWall(10000, 10000, 16000, 10000, 200), qrt95::ColumnCrossFor::DrawnWall, 0,
                    {{10000, 10000, 12900, 10000, "", "W1On*1"}, {13100, 10000, 16000, 10000, "W2On*1", ""}}},
        BuilderCase{"drawn again over an earlier wall: nothing",
                    [](WallFloor& f) { addWall(f, 10000, 10000, 16000, 10000, 200); },
                    straightWall(11000, 10000, 15000, 10000, 200), qrt95::ColumnCrossFor::DrawnWall, 0, {}},
        BuilderCase{"T-junction: ends on the face of the wall it meets",
                    [](WallFloor& f) { addWall(f, 10000, 10000, 16000, 10000, 200); },
                    straightWall(13000, 10000, 13000, 14000, 150), qrt95::ColumnCrossFor::DrawnWall, 0,
                    {{13000, 10100, 13000, 14000, "W1On*1", ""}}},
        BuilderCase{"half column counted: cut as a column",
                    [](WallFloor& f) {
                        twoColumns(f);
                        // Added after the two outer columns, so it is number 3 although it stands
                        // between them. Its half size of 200 puts the cuts at 12800 and 13200.
                        addSquare(f, "HC1", 13000, 10000, 200);
                    },
                    straightWall(10000, 10000, 16000, 10000, 200), qrt95::ColumnCrossFor::Wall, 1,
                    {{10300, 10000, 12800, 10000, "C1On*1", "C1On*3"},
                     {13200, 10000, 15700, 10000, "C1On*3", "C1On*2"}}},
        BuilderCase{"half column not counted while drawing: the wall runs through",
                    [](WallFloor& f) {
                        twoColumns(f);
                        // The same floor as in the case before. Only the crossing mode and the
                        // flag differ, and the span stays in one piece.
                        addSquare(f, "HC1", 13000, 10000, 200);
                    },
                    straightWall(10000, 10000, 16000, 10000, 200), qrt95::ColumnCrossFor::DrawnWall, 0,
                    {{10300, 10000, 15700, 10000, "C1On*1", "C1On*2"}}},
        BuilderCase{"half column not counted between columns: cut, the piece inside kept",
                    [](WallFloor& f) {
                        twoColumns(f);
                        // With the flag at 0 in this mode the crossings at 12800 and 13200 still
                        // cut the wall, but the piece between them is not dropped. It therefore
                        // has column 3 at both its ends.
                        addSquare(f, "HC1", 13000, 10000, 200);
                    },
                    straightWall(10000, 10000, 16000, 10000, 200), qrt95::ColumnCrossFor::Wall, 0,
                    {{10300, 10000, 12800, 10000, "C1On*1", "C1On*3"},
                     {12800, 10000, 13200, 10000, "C1On*3", "C1On*3"},
                     {13200, 10000, 15700, 10000, "C1On*3", "C1On*2"}}},
        BuilderCase{"round column: the end cut back to its circle",
                    [](WallFloor& f) { addSquare(f, "C2", 10000, 10000, 300, 1); },
                    straightWall(10000, 10000, 14000, 10000, 200), qrt95::ColumnCrossFor::DrawnWall, 0,
                    {{10300, 10000, 14000, 10000, "ScEN*1", ""}}},
        BuilderCase{"a wall along the line y = 0 is not made", [](WallFloor&) {},
                    straightWall(1000, 0, 5000, 0, 200), qrt95::ColumnCrossFor::DrawnWall, 0, {}},
        BuilderCase{"a zero side line makes no wall", [](WallFloor&) {},
                    [] {
                        ProvisionalMember k = straightWall(10000, 10000, 16000, 10000, 200);
                        // Only the second side line is zeroed. Centre line, first side and
                        // thickness stay good, so this line alone must stop the wall.
                        k.side2 = {};
                        return k;
                    }(),
                    qrt95::ColumnCrossFor::Wall, 1, {}},
        BuilderCase{"a thickness of 0 makes no wall", [](WallFloor&) {},
                    straightWall(10000, 10000, 16000, 10000, 0), qrt95::ColumnCrossFor::Wall, 1, {}}));

TEST(WallBuilder, SideLinesEndOnTheFacesTheyMeet)
{
    setPlanScale();
    WallFloor f;
    twoColumns(f);
    // Side lines shorter and longer than the span: both are brought to the column faces.
    ProvisionalMember k = straightWall(10000, 10000, 16000, 10000, 200);
    // This side starts 200 after the left face and ends 200 before the right one, so it has to be
    // lengthened. The other overshoots each face by 1300 and has to be shortened.
    k.side1 = {10500, 10100, 0, 15500, 10100};
    k.side2 = {9000, 9900, 0, 17000, 9900};
    ASSERT_EQ(Wall_Make(f, k, qrt95::ColumnCrossFor::Wall), 1);
    const WallRec& w = f.wall(1);
    EXPECT_FLOAT_EQ(w.L1.x1, 10300);
    EXPECT_FLOAT_EQ(w.L1.x2, 15700);
    EXPECT_FLOAT_EQ(w.L2.x1, 10300);
    EXPECT_FLOAT_EQ(w.L2.x2, 15700);
}

// The table checks centre lines only. Here the centre line would start at 10300, but the side
// lines reach the circle 17.16 earlier, so cutting them at the centre line's x would be wrong.
TEST(WallBuilder, RoundColumnCutsTheSideLinesOnItsCircle)
{
    setPlanScale();
    WallFloor f;
    addSquare(f, "C2", 10000, 10000, 300, 1);
    ASSERT_EQ(Wall_Make(f, straightWall(10000, 10000, 14000, 10000, 200), qrt95::ColumnCrossFor::DrawnWall), 1);
    const WallRec& w = f.wall(1);
    // Radius 300: the faces 100 off the axis meet the circle at 282.84 from the centre.
    EXPECT_NEAR(w.L1.x1, 10282.84, 0.05);
    EXPECT_NEAR(w.L2.x1, 10282.84, 0.05);
}

TEST(WallBuilder, UndoCopyBeforeAndSaveAfterEveryStoredWall)
{
    setPlanScale();
    WallFloor f;
    // Four columns leave three spans, so one call of Wall_Make has to go through the two callbacks
    // three times.
    for (float x : {10000.f, 13000.f, 16000.f, 19000.f})
        addSquare(f, "C1", x, 10000);
    std::vector<std::string> calls;
    // The count is read when the callback runs, so each entry shows whether the new wall was
    // already in the list.
    f.keep = [&] { calls.push_back("keep " + std::to_string(f.wallSu())); };
    f.save = [&] { calls.push_back("save " + std::to_string(f.wallSu())); };
    ASSERT_EQ(Wall_Make(f, straightWall(10000, 10000, 19000, 10000, 200), qrt95::ColumnCrossFor::Wall), 3);
    // Order and counts both matter: a single undo copy at the start, or a single save at the end,
    // would fail here.
    EXPECT_THAT(calls, ::testing::ElementsAre("keep 0", "save 1", "keep 1", "save 2", "keep 2", "save 3"));
}

TEST(WallBuilder, TheFloorHoldsAtMostFiveHundredWalls)
{
    setPlanScale();
    WallFloor f;
    // Rows 1000 apart and 100 thick never touch, so every one of them is placed.
    for (int i = 0; i < qrt95::kMaxWalls; ++i)
        addWall(f, 1000, 1000 + 1000 * float(i), 5000, 1000 + 1000 * float(i), 100);
    // The new wall lies at negative coordinates, clear of all rows, so the refusal can come only
    // from the full list and not from an overlap.
    EXPECT_EQ(Wall_Make(f, straightWall(-50000, -7000, -40000, -7000, 200), qrt95::ColumnCrossFor::DrawnWall), 0);
    EXPECT_EQ(f.wallSu(), qrt95::kMaxWalls);
}

} // namespace
} // namespace plan
