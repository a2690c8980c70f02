// Box selection and deletes of semi-frame walls and openings, and the symmetric copy.
#include "semiframe/model/vez_copy.h"
#include "semiframe/model/vez_ends.h"
#include "semiframe/model/vez_select.h"
#include "support/vez_records.h"

#include <gtest/gtest.h>

namespace vez_select_test {

using namespace qrt95;

VezWallRec line(float x1, float y1, float x2, float y2, const char* kind = "CB100")
{
    return vezrec::vezWall(kind, x1, y1, x2, y2);
}

// A quarter arc about (cx, cy) of radius r from 0 to 90 degrees.
VezWallRec quarter(float cx, float cy, float r)
{
    VezWallRec w;
    w.Thick = 100;
    w.KindText = "ALC100";
    w.Cen = {cx, cy, r, 0, 90};
    w.Face1 = {cx, cy, r - 50, 0, 90};
    w.Face2 = {cx, cy, r + 50, 0, 90};
    return w;
}

// An opening labelled 200 right and 600 up.
VezDoorRec door(float x, float y, const char* nb) { return vezrec::vezDoor(x, y, nb, 200, 600); }

// Walls: 1 along y = 0 from 0 to 4000 with two openings, 2 along x = 6000, 3 an arc about
// (10000, 0) of radius 2000 (ends (12000, 0) and (10000, 2000)).
VezPlanFloor floorOfThree()
{
    return vezrec::vezFloor({line(0, 0, 4000, 0), line(6000, 0, 6000, 3000, "ALC100"), quarter(10000, 0, 2000)},
                            {door(1000, 0, "1"), door(3000, 0, "2"), door(6000, 1500, "3")});
}

TEST(VezSelect, BoxTakesWallsWithBothEndsInside)
{
    struct Case {
        const char* what;
        PlanPoint c1, c2;
        std::vector<int16_t> marks;
    };
    const Case cases[] = {
        {"both ends of wall 1", {-100, -100}, {4100, 100}, {1, 0, 0}},
        {"corners either way", {4100, 100}, {-100, -100}, {1, 0, 0}},
        {"one end only", {-100, -100}, {3000, 100}, {0, 0, 0}},
        {"the arc's ends, its bulge outside", {9900, -100}, {12100, 2100}, {0, 0, 1}},
        {"nothing", {20000, 20000}, {21000, 21000}, {0, 0, 0}},
        {"all", {-100, -100}, {13000, 3100}, {1, 1, 1}},
    };
    for (const Case& c : cases) {
        VezPlanFloor f = floorOfThree();
        f.walls[1].SelMark = 1;   // an earlier selection does not survive a box
        int n = 0;
        for (int16_t m : c.marks)
            n += m;
        EXPECT_EQ(VezWall_BoxSelect(f, c.c1, c.c2), n) << c.what;
        for (size_t i = 0; i < f.walls.size(); ++i)
            EXPECT_EQ(f.walls[i].SelMark, c.marks[i]) << c.what << " wall " << i + 1;
    }
}

TEST(VezSelect, ClickTogglesOneWall)
{
    VezPlanFloor f = floorOfThree();
    EXPECT_EQ(VezWall_SelToggle(f, {6000, 1000}), 2);
    EXPECT_EQ(f.walls[1].SelMark, 1);
    EXPECT_EQ(VezWall_SelToggle(f, {6000, 1000}), 2);
    EXPECT_EQ(f.walls[1].SelMark, 0);
    EXPECT_EQ(VezWall_SelToggle(f, {8000, 8000}), 0);
    for (const VezWallRec& w : f.walls)
        EXPECT_EQ(w.SelMark, 0);
}

TEST(VezSelect, DeletesTakeTheOpeningsOnTheWall)
{
    // The box delete: wall 1 and both its openings, the others kept in order.
    VezPlanFloor f = floorOfThree();
    f.walls[1].SelMark = 1;
    VezDeleteResult r = VezWall_BoxDelete(f, {-100, -100}, {4100, 100});
    ASSERT_EQ(r.walls.size(), 1u);
    EXPECT_EQ(r.walls[0].Cen, floorOfThree().walls[0].Cen);
    EXPECT_EQ(r.doors, (std::vector<VezDoorRec>{door(1000, 0, "1"), door(3000, 0, "2")}));
    ASSERT_EQ(f.wallCount(), 2);
    EXPECT_EQ(f.walls[0].KindText, "ALC100");
    EXPECT_EQ(f.walls[0].SelMark, 0);
    EXPECT_EQ(f.doors, (std::vector<VezDoorRec>{door(6000, 1500, "3")}));

    // An empty box changes nothing: no wall, no opening, no change to tell.
    VezPlanFloor g = floorOfThree();
    EXPECT_FALSE(VezWall_BoxDelete(g, {20000, 20000}, {21000, 21000}).changed());
    EXPECT_EQ(g.walls, floorOfThree().walls);
    EXPECT_EQ(g.doors, floorOfThree().doors);

    // The wall under a click: the first within pick distance, its opening with it.
    VezPlanFloor h = floorOfThree();
    r = VezWall_PickDelete(h, {6060, 2000});
    ASSERT_EQ(r.walls.size(), 1u);
    EXPECT_EQ(r.walls[0].KindText, "ALC100");
    EXPECT_EQ(r.doors, (std::vector<VezDoorRec>{door(6000, 1500, "3")}));
    EXPECT_EQ(h.wallCount(), 2);
    EXPECT_EQ(h.doors.size(), 2u);
    EXPECT_FALSE(VezWall_PickDelete(h, {8000, 8000}).changed());
}

TEST(VezSelect, OpeningsNearTheClickGo)
{
    struct Case {
        const char* what;
        PlanPoint click;
        std::vector<const char*> removed;
    };
    const Case cases[] = {
        {"300 mm from 1, 1700 from 2", {1300, 0}, {"1"}},
        {"1000 mm from each", {2000, 0}, {}},
        {"on the other wall's opening", {6000, 1200}, {"3"}},
        {"beside every wall", {2000, 3000}, {}},
    };
    for (const Case& c : cases) {
        VezPlanFloor f = floorOfThree();
        const VezDoorPickResult r = VezDoor_PickDelete(f, c.click);
        ASSERT_EQ(r.doors.size(), c.removed.size()) << c.what;
        for (size_t i = 0; i < r.doors.size(); ++i)
            EXPECT_EQ(r.doors[i].jDnb, c.removed[i]) << c.what;
        EXPECT_EQ(f.doors.size(), 3 - c.removed.size()) << c.what;
    }
    // Two openings within 500 mm go with one click; the 700 mm one stays.
    VezPlanFloor f = floorOfThree();
    f.doors = {door(1000, 0, "1"), door(1400, 0, "2"), door(1900, 0, "3")};
    EXPECT_EQ(VezDoor_PickDelete(f, {1200, 0}).doors.size(), 2u);
    ASSERT_EQ(f.doors.size(), 1u);
    EXPECT_EQ(f.doors[0].jDnb, "3");
    // A click where two walls meet looks at both.
    VezPlanFloor j;
    j.walls = {line(0, 0, 4000, 0), line(4000, 0, 4000, 3000)};
    j.doors = {door(3800, 0, "1"), door(4000, 300, "2")};
    const VezDoorPickResult r = VezDoor_PickDelete(j, {4000, 0});
    EXPECT_EQ(r.walls, (std::vector<int>{1, 2}));
    EXPECT_EQ(r.doors.size(), 2u);
}

TEST(VezTaisyoCopy, MirroredWallsAndOpenings)
{
    VezPlanFloor f = floorOfThree();
    f.walls[0].SelMark = 1;
    f.walls[2].SelMark = 1;
    int added = 0, doorsAdded = 0;
    f.wallAdded = [&](int) { ++added; };
    f.doorAdded = [&](int) { ++doorsAdded; };
    // About the vertical line x = 5000.
    const VezCopyResult r = VezWall_TaisyoCopy(f, {5000, -1000, 0, 5000, 9000});
    EXPECT_EQ(r.status, VezCopyStatus::Copied);
    EXPECT_EQ(r.walls, 2);
    EXPECT_EQ(r.doors, 2);
    EXPECT_EQ(added, 2);
    EXPECT_EQ(doorsAdded, 2);
    ASSERT_EQ(f.wallCount(), 5);
    // A straight wall: start stays start, the copy runs the mirrored way; faces follow.
    EXPECT_EQ(f.walls[3].Cen, (LineArc{10000, 0, 0, 6000, 0}));
    EXPECT_EQ(f.walls[3].Face1, (LineArc{10000, -50, 0, 6000, -50}));
    EXPECT_EQ(f.walls[3].KindText, "CB100");
    // The arc east of the line: centre mirrored, start 180, sweep -90, radii kept.
    const VezWallRec& a = f.walls[4];
    EXPECT_FLOAT_EQ(a.Cen.x1, 0);
    EXPECT_FLOAT_EQ(a.Cen.y1, 0);
    EXPECT_FLOAT_EQ(a.Cen.R, 2000);
    EXPECT_NEAR(a.Cen.x2, 180, 1e-3);
    EXPECT_FLOAT_EQ(a.Cen.y2, -90);
    EXPECT_FLOAT_EQ(a.Face2.R, 2050);
    // The openings of wall 1, symbol and label mirrored.
    ASSERT_EQ(f.doors.size(), 5u);
    EXPECT_EQ(f.doors[3].Drmx, 9000);
    EXPECT_EQ(f.doors[3].jDhjX, 8800);
    EXPECT_EQ(f.doors[3].jDhjY, 600);
    EXPECT_EQ(f.doors[3].jDnb, "1");
    EXPECT_EQ(f.doors[4].Drmx, 7000);
    for (const VezWallRec& w : f.walls)
        EXPECT_EQ(w.SelMark, 0);
}

TEST(VezTaisyoCopy, AllOrNothing)
{
    struct Case {
        const char* what;
        std::vector<int> selected;   // 0-based
        LineArc mirror;
        VezCopyStatus status;
    };
    // Wall 2 (x = 6000) mirrored about x = 5000 lands on x = 4000: a wall there stops the copy
    // even after wall 1 would have been copied first.
    const Case cases[] = {
        {"the second lands on a wall", {0, 1}, {5000, -1000, 0, 5000, 9000}, VezCopyStatus::Overlap},
        {"a wall on the mirror line", {1}, {6000, -1000, 0, 6000, 9000}, VezCopyStatus::Overlap},
        {"a mirror of no length", {0}, {5000, 0, 0, 5000.5f, 0}, VezCopyStatus::NoMove},
        {"nothing in the way", {1}, {7000, -1000, 0, 7000, 9000}, VezCopyStatus::Copied},
    };
    for (const Case& c : cases) {
        VezPlanFloor f = floorOfThree();
        f.walls.push_back(line(4000, 0, 4000, 3000));
        for (int i : c.selected)
            f.walls[size_t(i)].SelMark = 1;
        const auto walls = f.walls.size();
        const auto doors = f.doors;
        const VezCopyResult r = VezWall_TaisyoCopy(f, c.mirror);
        EXPECT_EQ(r.status, c.status) << c.what;
        if (c.status != VezCopyStatus::Copied) {
            EXPECT_EQ(f.walls.size(), walls) << c.what;
            EXPECT_EQ(f.doors, doors) << c.what;
        }
        if (c.status == VezCopyStatus::Overlap) {
            EXPECT_EQ(r.message, "前の壁と重なりました。対称コピーを中止します。") << c.what;
            EXPECT_EQ(r.title, "壁対称コピーエラー") << c.what;
            for (const VezWallRec& w : f.walls)
                EXPECT_EQ(w.SelMark, 0) << c.what;
        }
    }
    // Two selected walls whose copies would coincide: the second overlaps the first copy.
    VezPlanFloor g;
    g.walls = {line(0, 0, 4000, 0), line(0, 2000, 4000, 2000)};
    g.walls[0].SelMark = g.walls[1].SelMark = 1;
    g.walls.push_back(line(0, 0, 4000, 0));   // a duplicate of wall 1, selected too
    g.walls[2].SelMark = 1;
    EXPECT_EQ(VezWall_TaisyoCopy(g, {0, -3000, 0, 4000, -3000}).status, VezCopyStatus::Overlap);
    EXPECT_EQ(g.wallCount(), 3);

    // The floor's limit: refused before anything is added.
    VezPlanFloor full = floorOfThree();
    full.walls[0].SelMark = 1;
    while (full.wallCount() < kMaxVezWalls)
        full.walls.push_back(line(0, 20000.0f + 200 * full.wallCount(), 1000, 20000.0f + 200 * full.wallCount()));
    const VezCopyResult r = VezWall_TaisyoCopy(full, {5000, -1000, 0, 5000, 9000});
    EXPECT_EQ(r.status, VezCopyStatus::TooMany);
    EXPECT_EQ(full.wallCount(), kMaxVezWalls);
    EXPECT_EQ(full.doors.size(), 3u);
}

TEST(VezClmKanEnds, ColumnsThenStructuralThenSemiFrameCorners)
{
    VezPlanFloor f;
    // One column 600 square about (0, 0); a structural wall 200 thick from (5000, 0) to (8000, 0);
    // a semi-frame wall 100 thick from (0, 5000) to (3000, 5000).
    f.columns.add("C1", 0, 0, 0,
                  {{-300, -300, 0, 300, -300}, {300, -300, 0, 300, 300}, {300, 300, 0, -300, 300}, {-300, 300, 0, -300, -300}});
    WallRec rc;
    rc.WallAtu = 200;
    rc.Sin = {5000, 0, 0, 8000, 0};
    rc.L1 = {5000, -100, 0, 8000, -100};
    rc.L2 = {5000, 100, 0, 8000, 100};
    f.rcWalls = {rc};
    f.walls = {line(0, 5000, 3000, 5000)};
    struct Case {
        const char* what;
        PlanPoint click;
        bool found;
        PlanPoint end;
    };
    const Case cases[] = {
        {"a column corner", {320, 280}, true, {300, 300}},
        {"an edge middle", {290, 40}, true, {300, 0}},
        {"the centre within 100 mm", {60, -50}, true, {0, 0}},
        {"a structural wall corner", {7950, 130}, true, {8000, 100}},
        {"a semi-frame wall corner", {20, 4960}, true, {0, 4950}},
        // The one column's centre is not taken from afar: the click finds nothing.
        {"open space", {2000, 2000}, false, {}},
        {"99 mm beside the corner", {8099, 100}, true, {8000, 100}},
        {"100 mm beside it", {8100, 100}, false, {}},
    };
    for (const Case& c : cases) {
        const auto e = VezClmKanWall_EndFind(f, c.click);
        ASSERT_EQ(e.has_value(), c.found) << c.what;
        if (e) {
            EXPECT_FLOAT_EQ(e->x, c.end.x) << c.what;
            EXPECT_FLOAT_EQ(e->y, c.end.y) << c.what;
        }
    }
}

} // namespace vez_select_test
