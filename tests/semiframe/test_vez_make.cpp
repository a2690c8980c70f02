// Wall crossings, corners and the wall maker on small floors built in memory.
#include "semiframe/model/vez_cross.h"
#include "semiframe/model/vez_make.h"
#include "shared/model/state/outline_state.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace qrt95;

namespace vez_make_test {

LineArc line(float x1, float y1, float x2, float y2) { return LineArc{x1, y1, 0, x2, y2}; }

// A square column of side 2h about (cx, cy), edges counter-clockwise from the lower left.
void addColumn(VezPlanFloor& f, const QString& name, float cx, float cy, float h = 300)
{
    f.columns.add(name, 0, cx, cy,
                  {line(cx - h, cy - h, cx + h, cy - h), line(cx + h, cy - h, cx + h, cy + h),
                   line(cx + h, cy + h, cx - h, cy + h), line(cx - h, cy + h, cx - h, cy - h)});
}

// A straight provisional wall along a-b of thickness t, faces t/2 either side.
VezProvWall drawn(float x1, float y1, float x2, float y2, int16_t t)
{
    const double len = std::hypot(x2 - x1, y2 - y1);
    const float nx = float(-(y2 - y1) / len * t / 2), ny = float((x2 - x1) / len * t / 2);
    return VezProvWall{t, line(x1, y1, x2, y2), line(x1 + nx, y1 + ny, x2 + nx, y2 + ny),
                       line(x1 - nx, y1 - ny, x2 - nx, y2 - ny)};
}

WallRec rcWall(const QString& name, float x1, float y1, float x2, float y2, int16_t t)
{
    const VezProvWall p = drawn(x1, y1, x2, y2, t);
    WallRec w;
    w.WallAtu = t;
    w.WallZokusei = name;
    w.Sin = p.ProvCen;
    w.L1 = p.ProvFace1;
    w.L2 = p.ProvFace2;
    return w;
}

std::vector<float> startXs(const VezPlanFloor& f)
{
    std::vector<float> xs;
    for (const VezWallRec& w : f.walls)
        xs.push_back(std::round(w.Cen.x1));
    return xs;
}

class VezMakeTest : public ::testing::Test {
protected:
    void SetUp() override { resetOutlineState(); }
    void TearDown() override { resetOutlineState(); }
};


TEST(VezCross, CrossPtsAddTakesCarrierCornersAndSkipsRepeats)
{
    VezPointList pts;
    // Lines that stop 300 mm short of each other still give their corner; one on the axis counts.
    const LineArc e = line(0, 1000, 2000, 1000);
    const LineArc others[] = {line(2300, 0, 2300, 3000), line(0, -500, 0, 3000), line(10, 1000, 20, 1000)};
    VezWall_CrossPts_Add(e, pts, others);
    ASSERT_EQ(pts.count(), 2);
    EXPECT_EQ(pts.pts[0], (PlanPoint{2300, 1000}));
    EXPECT_EQ(pts.pts[1], (PlanPoint{0, 1000}));
    // Nearly parallel lines meeting farther than 2,000,000 mm out give nothing.
    const LineArc far[] = {line(0, 1001, 2000, 1001.0005f)};
    VezWall_CrossPts_Add(e, pts, far);
    EXPECT_EQ(pts.count(), 2);
    // The same point: both differences under 1 mm.
    struct Case {
        float dx, dy;
        bool added;
    };
    for (const Case c : {Case{0.6f, 0.6f, false}, Case{0.6f, 1.0f, true}, Case{-0.9f, 0, false}}) {
        VezPointList l;
        l.add({5000, 5000});
        l.addNew({5000 + c.dx, 5000 + c.dy});
        EXPECT_EQ(l.count(), c.added ? 2 : 1) << c.dx << "," << c.dy;
    }
}

TEST(VezCross, OutlineAndFaceCrossings)
{
    // A wall 100 thick along y = 0 from x = 0 to 3000: on the axis.
    const VezFaces wall{line(0, 50, 3000, 50), line(0, -50, 3000, -50)};
    const VezFaces walls[] = {wall};

    // Through the outline's corner (0, 50) and out at (100, -50): the corner once.
    VezPointList corner;
    VezWall_OutlineCrossPts_Add(line(-100, 150, 200, -150), walls, corner);
    EXPECT_EQ(corner.count(), 2);
    EXPECT_TRUE(corner.holds({0, 50}));
    // Stopping short of the wall: nothing, by either collector.
    VezPointList none;
    VezWall_OutlineCrossPts_Add(line(1000, 500, 1000, 300), walls, none);
    VezWall_CrossPts_Collect(line(1000, 500, 1000, 300), none, walls);
    EXPECT_EQ(none.count(), 0);

    // Across the wall: one point on each face; ending on a face: that end.
    VezPointList across;
    VezWall_CrossPts_Collect(line(1000, 500, 1000, -500), across, walls);
    ASSERT_EQ(across.count(), 2);
    EXPECT_EQ(across.pts[0], (PlanPoint{1000, 50}));
    EXPECT_EQ(across.pts[1], (PlanPoint{1000, -50}));
    VezPointList ending;
    VezWall_CrossPts_Collect(line(1000, 500, 1000, 50), ending, walls);
    ASSERT_GE(ending.count(), 1);
    EXPECT_EQ(ending.pts[0], (PlanPoint{1000, 50}));
}

TEST(VezCross, PointListRefusesPastItsRoom)
{
    VezPointList l(2);
    EXPECT_TRUE(l.add({1, 1}));
    EXPECT_TRUE(l.add({2, 2}));
    EXPECT_FALSE(l.add({3, 3}));
    EXPECT_TRUE(l.full);
    EXPECT_EQ(l.count(), 2);
}

TEST(VezCross, NearestEndWithinTheWindowFirstWallWins)
{
    const VezFaces a{line(1000, 1050, 4000, 1050), line(1000, 950, 4000, 950)};
    const VezFaces b{line(950, 1000, 950, 3000), line(1050, 1000, 1050, 3000)};
    const VezFaces both[] = {a, b};
    struct Case {
        PlanPoint pick;
        bool found;
        PlanPoint at;
    };
    const Case cases[] = {
        {{901, 851}, true, {1000, 950}},    // 99 mm left of and 99 mm below the corner (1000, 950)
        {{900, 950}, true, {950, 1000}},    // 100 mm left of it: out; wall b's corner is in
        {{5000, 5000}, false, {0, 0}},
    };
    for (const Case& c : cases) {
        const VezCorner r = VezWall_NearestEnd(c.pick, both);
        EXPECT_EQ(r.found, c.found) << c.pick.x;
        if (c.found) {
            EXPECT_EQ(r.at, c.at) << c.pick.x;
        }
    }
    // Wall b has the nearer corner (1050, 1000) to this pick, but a comes first.
    EXPECT_EQ(VezWall_NearestEnd({1040, 1010}, both).at, (PlanPoint{1000, 1050}));
    EXPECT_FALSE(VezWall_NearestEnd({1000, 1000}, {}).found);
}

TEST_F(VezMakeTest, DrawnWallOnTheAxisIsCutAtEveryColumnFace)
{
    VezPlanFloor f;
    addColumn(f, "C1", 0, 0);
    addColumn(f, "C2", 6000, 0);
    const VezMakeResult r = VezWall_Make(f, drawn(-2000, 0, 8000, 0, 100), VezWallCommand::Drawn, "CB100");
    EXPECT_EQ(r.made, 5);
    EXPECT_TRUE(r.message.isEmpty());
    EXPECT_EQ(startXs(f), (std::vector<float>{-2000, -300, 300, 5700, 6300}));
    // The faces of a piece between columns end at the column faces; free ends keep their own.
    const VezWallRec& mid = f.walls[2];
    EXPECT_EQ(mid.Face1, line(300, 50, 5700, 50));
    EXPECT_EQ(mid.Face2, line(300, -50, 5700, -50));
    EXPECT_EQ(f.walls[0].Face1.x1, -2000);
    EXPECT_EQ(mid.Thick, 100);
    EXPECT_EQ(mid.KindText, "CB100");
    EXPECT_EQ(mid.SelMark, 0);
}

TEST_F(VezMakeTest, PieceInAStructuralWallInAColumnIsDroppedUnlessTheWallIsLow)
{
    struct Case {
        const char* rcName;
        int made;
    };
    for (const Case c : {Case{"W15", 2}, Case{"W15H1200", 3}}) {
        VezPlanFloor f;
        addColumn(f, "C1", 0, 0);
        f.rcWalls.push_back(rcWall(c.rcName, -300, 0, 3000, 0, 150));
        EXPECT_EQ(VezWall_Make(f, drawn(-2000, 0, 1000, 0, 100), VezWallCommand::Drawn, "ALC100").made, c.made)
            << c.rcName;
    }
}

TEST_F(VezMakeTest, HalfColumnsCutDrawnWallsOnlyWhenSwitchedOn)
{
    struct Case {
        int16_t flag;
        VezWallCommand command;
        int made;
    };
    const Case cases[] = {
        {0, VezWallCommand::Drawn, 1},
        {1, VezWallCommand::Drawn, 3},
        {0, VezWallCommand::ClmKan, 3},
        {1, VezWallCommand::ClmKan, 3},
    };
    for (const Case& c : cases) {
        outlineState().HanClmFlag = c.flag;
        VezPlanFloor f;
        addColumn(f, "C1H", 3000, 1000);
        EXPECT_EQ(VezWall_Make(f, drawn(1000, 1000, 5000, 1000, 100), c.command, "LGS65_300").made, c.made)
            << c.flag << " " << int(c.command);
    }
}

TEST_F(VezMakeTest, LaterWallIsCutAtTheFacesOfAnEarlierOne)
{
    VezPlanFloor f;
    ASSERT_EQ(VezWall_Make(f, drawn(0, 2000, 6000, 2000, 100), VezWallCommand::Drawn, "CB100").made, 1);
    // A crossing wall: cut at both faces of the first; the piece inside it lies in no column.
    const VezMakeResult r = VezWall_Make(f, drawn(3000, 0, 3000, 4000, 120), VezWallCommand::Drawn, "CB120");
    EXPECT_EQ(r.made, 3);
    ASSERT_EQ(f.wallCount(), 4);
    EXPECT_EQ(f.walls[1].Cen, line(3000, 0, 3000, 1950));
    EXPECT_EQ(f.walls[1].Face1.y2, 1950);
}

TEST_F(VezMakeTest, ArcWallCutAtAColumn)
{
    VezPlanFloor f;
    const float c = 5000 * std::cos(3.14159265f / 4);
    addColumn(f, "C1", c, c);
    const VezProvWall arc{100, LineArc{0, 0, 5000, 0, 90}, LineArc{0, 0, 5050, 0, 90}, LineArc{0, 0, 4950, 0, 90}};
    const VezMakeResult r = VezWall_Make(f, arc, VezWallCommand::Drawn, "A_PC100");
    ASSERT_EQ(r.made, 3);
    float sweep = 0;
    for (const VezWallRec& w : f.walls) {
        EXPECT_EQ(w.Cen.R, 5000);
        EXPECT_GT(w.Face1.R, 0);
        sweep += w.Cen.y2;
    }
    EXPECT_NEAR(sweep, 90, 0.01);
}

TEST_F(VezMakeTest, RefusedAtTheLimitsWithAMessage)
{
    VezPlanFloor full;
    full.walls.resize(kMaxVezWalls);
    for (VezWallRec& w : full.walls)
        w.Thick = 100;
    VezMakeResult r = VezWall_Make(full, drawn(0, 1000, 3000, 1000, 100), VezWallCommand::Drawn, "CB100");
    EXPECT_EQ(r.made, 0);
    EXPECT_EQ(r.message, VezWall_FullMessage());
    EXPECT_EQ(full.wallCount(), kMaxVezWalls);

    // 70 columns give 140 cut points: the wall is refused whole.
    VezPlanFloor many;
    for (int i = 0; i < 70; ++i)
        addColumn(many, "C", 1000.0f + 1000 * i, 1000, 100);
    r = VezWall_Make(many, drawn(0, 1000, 80000, 1000, 100), VezWallCommand::Drawn, "CB100");
    EXPECT_EQ(r.made, 0);
    EXPECT_FALSE(r.message.isEmpty());
    EXPECT_EQ(many.wallCount(), 0);

    // No thickness: no wall, nothing said.
    VezPlanFloor f;
    r = VezWall_Make(f, drawn(0, 1000, 3000, 1000, 0), VezWallCommand::Drawn, "CB100");
    EXPECT_EQ(r.made, 0);
    EXPECT_TRUE(r.message.isEmpty());
}

TEST_F(VezMakeTest, WallBetweenColumnsOneSidedAndCentred)
{
    VezPlanFloor f;
    addColumn(f, "C1", 0, 0);
    addColumn(f, "C2", 6000, 0);
    int added = 0;
    f.wallAdded = [&](int) { ++added; };

    // Side point 300 mm below the corner line: the wall lies below it, one face on it.
    VezMakeResult r = VezClmKanWall_Pick(f, {{300, 300}, {5700, 300}, {3000, 0}, false, "100"}, "CB100");
    ASSERT_EQ(r.made, 1);
    EXPECT_EQ(added, 1);
    const VezWallRec& w = f.walls[0];
    EXPECT_EQ(w.Cen, line(300, 250, 5700, 250));
    EXPECT_EQ(w.Face1, line(300, 300, 5700, 300));
    EXPECT_EQ(w.Face2, line(300, 200, 5700, 200));

    // Centred: faces half the thickness either side of the corner line, clipped to the columns
    // and reaching 1000 mm on.
    const auto centred = VezClmKan_ProvWall(f, {{300, 0}, {5700, 0}, {3000, 50}, true, "120"});
    ASSERT_TRUE(centred);
    EXPECT_EQ(centred->ProvThick, 120);
    EXPECT_EQ(centred->ProvCen, line(300, 0, 5700, 0));
    EXPECT_NEAR(centred->ProvFace1.y1, 60, 1e-3);
    EXPECT_NEAR(centred->ProvFace1.x1, -700, 1e-3);
    EXPECT_NEAR(centred->ProvFace2.y1, -60, 1e-3);
    EXPECT_NEAR(centred->ProvFace2.x2, 6700, 1e-3);

    // No thickness makes nothing; a thickness rounds half to even.
    EXPECT_EQ(VezClmKanWall_Pick(f, {{300, 300}, {5700, 300}, {3000, 0}, false, ""}, "WD30_450").made, 0);
    EXPECT_EQ(VezClmKan_ProvWall(f, {{300, 300}, {5700, 300}, {3000, 0}, false, "74.5"})->ProvThick, 74);
}

TEST_F(VezMakeTest, WallBetweenColumnsEndsItsFacesWithItsCentreLine)
{
    // Where nothing crosses a face at the wall's end (the wall beside the columns, or the column
    // edge there running along the wall), the face ends square with the centre line.
    struct Case {
        const char* what;
        VezClmKanPick pick;
        LineArc cen, face1, face2;
    } cases[] = {
        {"beside the columns", {{300, 300}, {5700, 300}, {3000, 600}, false, "100"},
         line(300, 350, 5700, 350), line(300, 300, 5700, 300), line(300, 400, 5700, 400)},
        {"centred on the lower corners", {{300, -300}, {5700, -300}, {3000, -250}, true, "120"},
         line(300, -300, 5700, -300), line(300, -240, 5700, -240), line(300, -360, 5700, -360)},
        {"between the columns, cut at their faces", {{300, 300}, {5700, 300}, {3000, 0}, false, "100"},
         line(300, 250, 5700, 250), line(300, 300, 5700, 300), line(300, 200, 5700, 200)},
    };
    for (const Case& c : cases) {
        VezPlanFloor f;
        addColumn(f, "C1", 0, 0);
        addColumn(f, "C2", 6000, 0);
        ASSERT_EQ(VezClmKanWall_Pick(f, c.pick, "CB100").made, 1) << c.what;
        const VezWallRec& w = f.walls[0];
        EXPECT_EQ(w.Cen, c.cen) << c.what;
        for (const auto& [got, want] : {std::pair{w.Face1, c.face1}, std::pair{w.Face2, c.face2}}) {
            EXPECT_NEAR(got.x1, want.x1, 1e-3) << c.what;
            EXPECT_NEAR(got.y1, want.y1, 1e-3) << c.what;
            EXPECT_NEAR(got.x2, want.x2, 1e-3) << c.what;
            EXPECT_NEAR(got.y2, want.y2, 1e-3) << c.what;
        }
    }
    // A drawn wall's free end keeps its face's own end.
    VezPlanFloor f;
    addColumn(f, "C1", 0, 0);
    VezProvWall p = drawn(300, 1000, 3000, 1000, 100);
    p.ProvFace1.x1 = 250;
    ASSERT_EQ(VezWall_Make(f, p, VezWallCommand::Drawn, "CB100").made, 1);
    EXPECT_EQ(f.walls[0].Face1.x1, 250);
}

TEST_F(VezMakeTest, WallBetweenColumnsKeepsItsEndsAtTheColumns)
{
    // A wall met along the line does not pull the ends onto it: the wall reaches both columns,
    // cut where it crosses the other wall.
    VezPlanFloor f;
    addColumn(f, "C1", 0, 0);
    addColumn(f, "C2", 6000, 0);
    ASSERT_EQ(VezWall_Make(f, drawn(3000, 300, 3000, 3000, 100), VezWallCommand::Drawn, "ALC100").made, 1);
    ASSERT_EQ(VezClmKanWall_Pick(f, {{300, 300}, {5700, 300}, {3000, 600}, false, "100"}, "CB100").made, 3);
    EXPECT_EQ(f.walls[1].Cen, line(300, 350, 2950, 350));
    EXPECT_EQ(f.walls[3].Cen, line(3050, 350, 5700, 350));

    // An end a little short of or past a column face is moved onto it.
    VezPlanFloor g;
    addColumn(g, "C1", 0, 0);
    addColumn(g, "C2", 6000, 300);
    ASSERT_EQ(VezClmKanWall_Pick(g, {{300, 300}, {5700, 600}, {3000, 0}, false, "100"}, "CB100").made, 1);
    EXPECT_NEAR(g.walls[0].Cen.x1, 300, 1e-2);
    EXPECT_NEAR(g.walls[0].Cen.x2, 5700, 1e-2);
}

TEST_F(VezMakeTest, ElementUnderAPointInItsOrder)
{
    VezPlanFloor f;
    addColumn(f, "C1", 0, 0);
    f.boundaryLines.push_back(line(300, -2000, 300, 2000));
    f.rcWalls.push_back(rcWall("W15", 2000, -1000, 2000, 1000, 150));
    // On the column edge and the boundary line: the column edge.
    EXPECT_EQ(GetCGWLine_On_SijiTen(f, {300, 0}), line(300, -300, 300, 300));
    EXPECT_EQ(GetCGWLine_On_SijiTen(f, {300, 1000}), line(300, -2000, 300, 2000));
    EXPECT_EQ(GetCGWLine_On_SijiTen(f, {2075, 0})->x1, 2075);
    EXPECT_FALSE(GetCGWLine_On_SijiTen(f, {5000, 5000}));
}

} // namespace vez_make_test
