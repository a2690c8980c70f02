// The parallel copy, all or nothing, and the calculator entries of the semi-frame wall commands.
#include "semiframe/model/vez_copy.h"
#include "semiframe/model/vez_entry.h"
#include "support/vez_records.h"

#include <gtest/gtest.h>

namespace vez_copy_entry_test {

using namespace qrt95;

// Across walls from x 0 to 3000, Face1 above; openings labelled 100 right and 500 up.
VezWallRec wallAt(float y, const char* kind = "CB100H2400", int16_t sel = 1)
{
    VezWallRec w = vezrec::vezWall(kind, 0, y, 3000, y, 100, true);
    w.SelMark = sel;
    return w;
}

VezDoorRec doorAt(float x, float y, const char* nb) { return vezrec::vezDoor(x, y, nb, 100, 500); }

VezPlanFloor floorOfTwo()
{
    // Wall 1 at y 1000 is selected and carries opening 1; wall 2 at y 5000 is not selected and
    // carries opening 2, so a copy has something to take and something to leave.
    return vezrec::vezFloor({wallAt(1000), wallAt(5000, "ALC100", 0)}, {doorAt(1500, 1000, "1"), doorAt(1500, 5000, "2")});
}

TEST(VezCopy, SelectedWallsAndTheirOpeningsMovedAlike)
{
    VezPlanFloor f = floorOfTwo();
    int added = 0;
    f.wallAdded = [&](int) { ++added; };
    const VezCopyResult r = VezWall_HeikoCopy(f, {100, 100}, {100, 2100});
    EXPECT_EQ(r.status, VezCopyStatus::Copied);
    EXPECT_EQ(r.walls, 1);
    EXPECT_EQ(r.doors, 1);
    EXPECT_EQ(added, 1);
    ASSERT_EQ(f.wallCount(), 3);
    const VezWallRec& c = f.walls[2];
    EXPECT_EQ(c.Cen, (LineArc{0, 3000, 0, 3000, 3000}));
    EXPECT_EQ(c.Face2.y1, 2950);
    EXPECT_EQ(c.KindText, "CB100H2400");
    EXPECT_EQ(c.Thick, 100);
    for (const VezWallRec& w : f.walls)
        EXPECT_EQ(w.SelMark, 0);
    // Opening 2 stays uncopied with its unselected wall. The third entry is opening 1 moved by
    // 2000 together with its label, still 500 above it, and it keeps the number 1.
    ASSERT_EQ(f.doors.size(), 3u);
    EXPECT_EQ(f.doors[2].Drmy, 3000);
    EXPECT_EQ(f.doors[2].jDhjY, 3500);
    EXPECT_EQ(f.doors[2].jDnb, "1");
}

TEST(VezCopy, NothingCopiedUnlessAllCan)
{
    // Under 1 mm both ways: nothing, the selection kept.
    VezPlanFloor f = floorOfTwo();
    EXPECT_EQ(VezWall_HeikoCopy(f, {100, 100}, {100.9f, 99.2f}).status, VezCopyStatus::NoMove);
    EXPECT_EQ(f.walls[0].SelMark, 1);

    // Landing on the unselected wall: nothing copied, the selection cleared, a message.
    const VezPlanFloor before = floorOfTwo();
    // The call before kept the selection, which is why the same floor can be used again here. The
    // wall goes from 1000 to 5000, and the different kind of the wall there does not stop the two
    // from counting as overlapping.
    VezCopyResult r = VezWall_HeikoCopy(f, {0, 0}, {0, 4000});
    EXPECT_EQ(r.status, VezCopyStatus::Overlap);
    EXPECT_EQ(r.message, "前の壁と重なりました。平行コピーを中止します。");
    EXPECT_EQ(r.title, "壁平行コピーエラー");
    EXPECT_EQ(f.walls.size(), before.walls.size());
    EXPECT_EQ(f.doors, before.doors);
    EXPECT_EQ(f.walls[0].SelMark, 0);
    // The reverse direction of a wall counts as the same wall.
    VezPlanFloor g = floorOfTwo();
    g.walls[1].Cen = {3000, 5000, 0, 0, 5000};
    EXPECT_EQ(VezWall_HeikoCopy(g, {0, 0}, {0, 4000}).status, VezCopyStatus::Overlap);

    // Past the floor's room of walls: nothing copied.
    VezPlanFloor full = floorOfTwo();
    // The floor already has two walls, so the loop starts at 2 and fills it exactly. The added
    // walls are unselected and begin at y 10400, far from the copy at 1100, so the refusal comes
    // from the count alone.
    for (int i = 2; i < kMaxVezWalls; ++i)
        full.walls.push_back(wallAt(10000.0f + 200 * i, "CB100", 0));
    r = VezWall_HeikoCopy(full, {0, 0}, {0, 100});
    EXPECT_EQ(r.status, VezCopyStatus::TooMany);
    EXPECT_EQ(full.wallCount(), kMaxVezWalls);
}

TEST(VezEntry, ValuesEvaluatedOrRefused)
{
    struct Case {
        const char* text;
        bool ok, empty;
        double value;
    };
    // A product or quotient at the very end gives its first number, as 2*3 gives 2 and 6/4 gives
    // 6, but it counts once another term follows, as 2*3+1 gives 7. An empty text is accepted and
    // marked empty, which tells it from a refusal, whose value is 0 too.
    const Case cases[] = {
        {"1000+500", true, false, 1500}, {"2*3", true, false, 2}, {"2400", true, false, 2400},
        {"", true, true, 0},             {"40000", false, false, 0}, {"2*(3", true, false, 2},
        {"12x", false, false, 0},        {"6/4", true, false, 6}, {"2*3+1", true, false, 7},
        {"2+(3", false, false, 0},       {"40000*1", false, false, 0},
    };
    for (const Case& c : cases) {
        const VezEntryValue v = VezCalc_Value(c.text);
        EXPECT_EQ(v.ok, c.ok) << c.text;
        EXPECT_EQ(v.empty, c.empty) << c.text;
        EXPECT_EQ(v.value, c.value) << c.text;
    }
}

TEST(VezEntry, HeightsAndThicknesses)
{
    // An H part already in the kind is replaced, and one is appended where there is none.
    EXPECT_EQ(VezWallHeight_Entry("ALC100H2100", "2400"), "ALC100H2400");
    EXPECT_EQ(VezWallHeight_Entry("WD45_450", "2000+250"), "WD45_450H2250");
    for (const char* refused : {"123456", "0", "-5", "", "(2", "2+(", "99999"})
        EXPECT_FALSE(VezWallHeight_Entry("CB100", refused)) << refused;
    VezPlanFloor f = floorOfTwo();
    // Walls are numbered from 1 here, so 2 is walls[1] and 3 is past the end.
    EXPECT_TRUE(VezWallHeight_Set(f, 2, "ALC100H2400"));
    EXPECT_EQ(f.walls[1].KindText, "ALC100H2400");
    EXPECT_FALSE(VezWallHeight_Set(f, 3, "x"));

    using V = VezThickVerdict;
    struct Case {
        const char* kind;
        const char* text;
        const char* prev;
        VezWallCommand command;
        V verdict;
        double value;
    };
    // For WD30_450, 50 is taken and 49 waits. An empty text takes the previous thickness, while a
    // typed 0 stays 0 for Drawn and becomes the previous 90 for ClmKan. A typed 40 waits even with
    // 90 before it.
    const Case cases[] = {
        {"CB120", "100", "", VezWallCommand::Drawn, V::Reconfirm, 120},
        {"CB120", "120", "", VezWallCommand::Drawn, V::Accept, 120},
        {"CB120", "0", "", VezWallCommand::Drawn, V::Accept, 0},
        {"CB120", "30", "", VezWallCommand::Drawn, V::Wait, 0},
        {"LGS65_300", "65", "", VezWallCommand::Drawn, V::Accept, 65},
        {"WD30_450", "75", "", VezWallCommand::Drawn, V::Accept, 75},
        {"WD30_450", "50", "", VezWallCommand::Drawn, V::Accept, 50},
        {"WD30_450", "49", "", VezWallCommand::Drawn, V::Wait, 0},
        {"WD30_450", "", "90", VezWallCommand::Drawn, V::Accept, 90},
        {"WD30_450", "0", "90", VezWallCommand::Drawn, V::Accept, 0},
        {"WD30_450", "0", "90", VezWallCommand::ClmKan, V::Accept, 90},
        {"WD30_450", "", "90", VezWallCommand::ClmKan, V::Accept, 90},
        {"WD30_450", "40000", "", VezWallCommand::ClmKan, V::Wait, 0},
        {"WD45_300", "45", "", VezWallCommand::ClmKan, V::Wait, 0},
        {"WD45_300", "40", "90", VezWallCommand::ClmKan, V::Wait, 0},
        {"WD45_300", "10+20", "", VezWallCommand::ClmKan, V::Wait, 0},
        {"WD45_300", "50", "", VezWallCommand::ClmKan, V::Accept, 50},
    };
    for (const Case& c : cases) {
        const VezThickEntry t = VezWallThick_Entry(c.kind, c.text, c.prev, c.command);
        EXPECT_EQ(t.verdict, c.verdict) << c.kind << " " << c.text;
        EXPECT_EQ(t.value, c.value) << c.kind << " " << c.text;
    }
    EXPECT_EQ(VezDrawnDist_Entry("1000+500", ""), 1500);
    EXPECT_EQ(VezDrawnDist_Entry("", "300"), 300);
    // A refused calculation does not fall back on the previous 300, as an empty text does.
    EXPECT_FALSE(VezDrawnDist_Entry("1+(", "300"));
}

} // namespace vez_copy_entry_test
