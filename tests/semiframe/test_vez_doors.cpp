// Openings as model steps: shapes and sizes, the symbol and number rules, the look-up of an
// earlier opening, the list limit and keeping an opening within its wall.
#include "semiframe/model/vez_doors.h"
#include "shared/model/state/plan_view_state.h"
#include "shared/model/test_job_fixture.h"

#include <gtest/gtest.h>

namespace vez_doors_test {

using namespace qrt95;
using qrt95::testing::JobFolderTest;

VezDoorRec opening(const char* kg, const char* nb, const char* tp, const char* a, const char* b = "", float x = 0,
                   float y = 0)
{
    VezDoorRec d;
    d.Drmx = x;
    d.Drmy = y;
    d.jDkg = kg;
    d.jDnb = nb;
    d.jDtp = tp;
    d.SnpA = a;
    d.SnpB = b;
    return d;
}

TEST(VezDoors, ShapesSizesAndEntries)
{
    struct Shape {
        const char* tp;
        const char* sizes;
        double widthForA1;
    };
    // Shapes 5 and 8 are twice A wide along the wall. An unknown or empty shape has no sizes to
    // fill in, yet its width is still A.
    for (const Shape s : {Shape{"1", "AB", 1}, Shape{"2", "ABCD", 1}, Shape{"3", "ABCDEF", 1}, Shape{"4", "ABCDE", 1},
                          Shape{"5", "A", 2}, Shape{"6", "ABC", 1}, Shape{"7", "AB", 1}, Shape{"8", "AB", 2},
                          Shape{"", "", 1}, Shape{"9", "", 1}}) {
        EXPECT_EQ(VezDoor_ShapeSizes(s.tp), s.sizes) << s.tp;
        EXPECT_EQ(VezDoor_WidthAlongWall(opening("AW", "1", s.tp, "1")), s.widthForA1) << s.tp;
    }
    // Completeness follows the letters of the shape: shape 1 needs A and B, shape 5 is done with A
    // alone, and without a shape even both texts are not enough.
    EXPECT_TRUE(VezDoor_SizesComplete(opening("AW", "1", "1", "1.8", "2")));
    EXPECT_FALSE(VezDoor_SizesComplete(opening("AW", "1", "1", "1.8", "")));
    EXPECT_TRUE(VezDoor_SizesComplete(opening("AW", "1", "5", "0.45")));
    EXPECT_FALSE(VezDoor_SizesComplete(opening("AW", "1", "", "1", "1")));

    struct Size {
        const char* text;
        VezSizeEntry entry;
    };
    // The warning starts just above 99. Zero and a text that is no number are ignored without one.
    for (const Size s : {Size{"0.45", VezSizeEntry::Taken}, Size{"99", VezSizeEntry::Taken},
                         Size{"0", VezSizeEntry::Ignored}, Size{"A", VezSizeEntry::Ignored},
                         Size{"900", VezSizeEntry::UnitWarning}, Size{"99.01", VezSizeEntry::UnitWarning}})
        EXPECT_EQ(VezDoor_SizeEntry(s.text), s.entry) << s.text;

    struct Entry {
        const char* typed;
        const char* prev;
        const char* taken;   // nullptr: refused
    };
    // A symbol has at most three characters and no digit in front. An empty text takes the
    // previous symbol and is refused if there is none.
    for (const Entry e : {Entry{"ABC", "", "ABC"}, Entry{"", "AW", "AW"}, Entry{"", "", nullptr},
                          Entry{"ABCD", "", nullptr}, Entry{"1A", "", nullptr}}) {
        const auto r = VezDoor_SymbolEntry(e.typed, e.prev);
        EXPECT_EQ(r.has_value(), e.taken != nullptr) << e.typed;
        if (r) {
            EXPECT_EQ(*r, e.taken);
        }
    }
    EXPECT_TRUE(VezDoor_SymbolCharRefused('7'));
    EXPECT_FALSE(VezDoor_SymbolCharRefused('W'));
    // A number starts with a digit and is not 0, but a letter may follow, and a leading zero is
    // kept as typed: 01 stays 01.
    for (const Entry e : {Entry{"1", "", "1"}, Entry{"01", "", "01"}, Entry{"1A", "", "1A"}, Entry{"", "12", "12"},
                          Entry{"0", "", nullptr}, Entry{"A", "", nullptr}}) {
        const auto r = VezDoor_NumberEntry(e.typed, e.prev);
        EXPECT_EQ(r.has_value(), e.taken != nullptr) << e.typed;
        if (r) {
            EXPECT_EQ(*r, e.taken);
        }
    }
    bool tooLong = false;
    EXPECT_FALSE(VezDoor_NumberEntry("1234", "1", &tooLong));
    EXPECT_TRUE(tooLong);
}

TEST_F(JobFolderTest, VezDoorFindSameOnEveryFloorThenTheOpeningsList)
{
    // Floors 1 and 3 both hold AW 1 with different shapes, so the look-up shows which floor wins:
    // floor 1. Floor 2 gets no openings here and must not stop the search before W 2 on floor 3.
    ASSERT_EQ(VezDoorFile_Write(1, {opening("AW", "1", "1", "1.8", "2")}, MayRewrite::Yes), VezWriteStatus::Written);
    ASSERT_EQ(VezDoorFile_Write(3, {opening("AW", "1", "7", "9", "9"), opening("W", "2", "5", ".45")}, MayRewrite::Yes),
              VezWriteStatus::Written);
    std::vector<DoorMark> list(3);
    list[0].Symbol = "SD";
    list[0].Number = "001";
    list[0].OpeningType = "2";
    list[0].maxW = "900";
    list[0].maxH = "2100";
    list[0].hR = "600";
    list[0].wR = "300";
    list[1] = list[0];
    list[1].Symbol = "W";   // the floors come first
    list[1].Number = "002";
    list[2] = list[0];
    list[2].Number = "004";
    list[2].OpeningType = "3";
    list[2].hL = "1234.5";
    list[2].wL = "2000";

    const VezDoorShape aw = VezDoor_FindSame("AW", "1", 3, list);
    EXPECT_EQ(aw.jDtp, "1");
    EXPECT_EQ(aw.SnpA, "1.8");
    EXPECT_EQ(aw.SnpB, "2");
    EXPECT_EQ(VezDoor_FindSame("W", "2", 3, list).jDtp, "5");
    // SD is on no floor, so the list answers. Number 1 matches 001, and millimetres become metres
    // without a zero before the point: 900 gives .9. For type 2, C comes from hR and D from wR.
    const VezDoorShape sd = VezDoor_FindSame("SD", "1", 3, list);
    EXPECT_EQ(sd.jDtp, "2");
    EXPECT_EQ(sd.SnpA, ".9");
    EXPECT_EQ(sd.SnpB, "2.1");
    EXPECT_EQ(sd.SnpC, ".6");
    EXPECT_EQ(sd.SnpD, ".3");
    // Type 3 fills C and D from hL and wL, and E from hR. 1234.5 mm gives 1.234, the half
    // millimetre dropped.
    const VezDoorShape t = VezDoor_FindSame("SD", "04", 3, list);
    EXPECT_EQ(t.jDtp, "3");
    EXPECT_EQ(t.SnpC, "1.234");
    EXPECT_EQ(t.SnpD, "2");
    EXPECT_EQ(t.SnpE, ".6");
    // a list size no entry writes is taken as the openings calculation counts it: 0, not 1.00
    list.push_back(list[2]);
    list.back().Number = "005";
    list.back().wL = "1e3";
    // Full-width digits are read as narrow ones, so this size gives 1.2, while 1e3 above gives 0.
    list.back().hL = "１２００";
    const VezDoorShape d = VezDoor_FindSame("SD", "5", 3, list);
    EXPECT_EQ(d.SnpC, "1.2");
    EXPECT_EQ(d.SnpD, "0");
    EXPECT_FALSE(VezDoor_FindSame("aw", "1", 3, list).found());
    EXPECT_FALSE(VezDoor_FindSame("AW", "1", -1, {}).found());   // no floor searched, no list
    EXPECT_EQ(VezDoor_TooWideMessage("AW", "1"), "AW1は大きすぎます。");
}

TEST(VezDoors, ListLimitAndRemoval)
{
    VezPlanFloor f;
    int added = 0;
    f.doorAdded = [&](int) { ++added; };
    for (int i = 0; i < kMaxVezDoors; ++i)
        ASSERT_TRUE(VezDoor_Append(f, opening("AW", QByteArray::number(i).constData(), "1", "1", "1")));
    EXPECT_FALSE(VezDoor_Append(f, opening("AW", "x", "1", "1", "1")));
    EXPECT_EQ(added, kMaxVezDoors);
    // Positions count from 1 but the loop numbered the openings from 0, so removing the second
    // takes the one numbered 1, and the one numbered 2 moves up to doors[1].
    EXPECT_TRUE(VezDoor_Remove(f, 2));
    EXPECT_EQ(f.doors[1].jDnb, "2");
    EXPECT_EQ(int(f.doors.size()), kMaxVezDoors - 1);
    EXPECT_FALSE(VezDoor_Remove(f, 0));
    // This position was the last one before the removal and is now one past the end.
    EXPECT_FALSE(VezDoor_Remove(f, kMaxVezDoors));
}

TEST(VezDoors, OpeningSlidBackIntoItsWall)
{
    VezPlanFloor f;
    VezWallRec w;
    w.Thick = 100;
    w.Cen = {0, 1000, 0, 3000, 1000};
    w.Face1 = {0, 1050, 0, 3000, 1050};
    w.Face2 = {0, 950, 0, 3000, 950};
    f.walls.push_back(w);
    VezWallRec arc = w;
    // For an arc the fields are centre, radius, start angle and turn in degrees: from 10 it turns
    // 80 and ends at 90.
    arc.Cen = {0, 0, 5000, 10, 80};
    arc.Face1 = {0, 0, 5050, 10, 80};
    arc.Face2 = {0, 0, 4950, 10, 80};
    f.walls.push_back(arc);
    struct Case {
        float x, y;
        const char* tp;
        const char* a;
        int steps;
        float movedX;
    };
    // A step is a tenth of half the width, and the slide stops once the opening's end is inside.
    // At 2700 that end is at 3600; six steps of 90 leave it at 3060, the seventh brings it to
    // 2970. The circle steps by 45, and six steps bring its start from -250 to 20.
    const Case cases[] = {
        {500, 1000, "1", "1.8", 5, 950},     // 0.4 m past the start: five steps of 0.09 m
        {2700, 1000, "1", "1.8", 7, 2070},   // past the end
        {1500, 1000, "1", "1.8", 0, 1500},   // fits
        {200, 1000, "5", "0.45", 6, 470},    // a circle takes twice its radius
    };
    for (const Case& c : cases) {
        VezDoorRec d = opening("AW", "1", c.tp, c.a, "2", c.x, c.y);
        const VezDoorSlide s = VezDoor_FitOnWall(f, d);
        EXPECT_EQ(s.steps, c.steps) << c.x;
        EXPECT_EQ(s.moved, c.steps > 0) << c.x;
        EXPECT_NEAR(d.Drmx, c.movedX, 0.01) << c.x;
        EXPECT_NEAR(d.Drmy, 1000, 0.01) << c.x;
    }
    // On an arc wall, or on no wall: left where it is.
    VezDoorRec onArc = opening("AW", "1", "1", "1.8", "2", 5000 * std::cos(10 * 3.14159265f / 180),
                               5000 * std::sin(10 * 3.14159265f / 180));
    // The opening sits at the arc's start, where half its width hangs over, so it would move if
    // arcs were fitted. The whole record is compared, not only the position.
    const VezDoorRec before = onArc;
    EXPECT_FALSE(VezDoor_FitOnWall(f, onArc).moved);
    EXPECT_EQ(onArc, before);
    VezDoorRec nowhere = opening("AW", "1", "1", "1.8", "2", 9000, 9000);
    EXPECT_FALSE(VezDoor_FitOnWall(f, nowhere).moved);

    // The wall picked and the opening point on it.
    EXPECT_EQ(VezWall_AtPoint(f, {1200, 1010}), 1);
    EXPECT_EQ(VezWall_AtPoint(f, {1200, 3000}), 0);
    EXPECT_EQ(VezDoor_PointOnWall(f.walls[0], {1200, 1010}), (PlanPoint{1200, 1000}));
    const auto onCircle = VezDoor_PointOnWall(f.walls[1], {3000, 4000});
    ASSERT_TRUE(onCircle);
    EXPECT_NEAR(onCircle->x, 3000, 0.01);
    EXPECT_NEAR(onCircle->y, 4000, 0.01);
    // The arc's centre is equally far from all points of the arc, so there is no nearest one to
    // give.
    EXPECT_FALSE(VezDoor_PointOnWall(f.walls[1], {0, 0}));
    // A click within the pick tolerance past an end puts the point at that end, on the wall.
    planView().ZuScale = 100;
    for (const PlanPoint click : {PlanPoint{3040, 1010}, PlanPoint{-40, 990}}) {
        ASSERT_EQ(VezWall_AtPoint(f, click), 1) << click.x;
        const auto at = VezDoor_PointOnWall(f.walls[0], click);
        ASSERT_TRUE(at) << click.x;
        EXPECT_EQ(*at, (PlanPoint{click.x > 0 ? 3000.f : 0.f, 1000})) << click.x;
        // An opening put at the returned point must find its wall again.
        EXPECT_EQ(VezDoor_WallOf(f, opening("AW", "1", "1", "0.9", "2", at->x, at->y)), 1) << click.x;
    }
    // The arc ends at 90 degrees, so this click is 0.05 degrees past it, about 4.4 mm at a radius
    // of 5000.
    const double past = 90.05 * 3.14159265358979 / 180;
    const PlanPoint arcClick{float(5000 * std::cos(past)), float(5000 * std::sin(past))};
    ASSERT_EQ(VezWall_AtPoint(f, arcClick), 2);
    const auto arcEnd = VezDoor_PointOnWall(f.walls[1], arcClick);
    ASSERT_TRUE(arcEnd);
    EXPECT_EQ(VezDoor_WallOf(f, opening("AW", "1", "1", "0.9", "2", arcEnd->x, arcEnd->y)), 2);
}

} // namespace vez_doors_test
