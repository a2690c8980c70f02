// Seismic slits on the floor's walls: what a click of the slit step does, the opening a new slit
// deducts with its sheet texts, and where an opening lies on its wall.
#include "plan/wall/model/wall_slit.h"
#include "wall_test_fixture.h"

#include <cmath>

namespace plan {
namespace {

using qrt95::SlitRec;
using walltest::addSquare;
using walltest::addWall;

SlitRec slitAt(float x, float y)
{
    SlitRec s;
    s.SlitX = x;
    s.SlitY = y;
    return s;
}

// Straight walls of thickness 180 on y = 5000 and elsewhere, with the columns at their ends.
WallFloor slitFloor()
{
    WallFloor f;
    addWall(f, 1000, 5000, 7000, 5000, 180);        // 1: columns at both ends
    addSquare(f, QStringLiteral("C1"), 1000, 5000);
    addSquare(f, QStringLiteral("C2"), 7000, 5000);
    addWall(f, 20000, 5000, 20400, 5000, 180);      // 2: 400 long, no column
    addWall(f, 30000, 5000, 30400, 5000, 180);      // 3: 400 long between two columns
    addSquare(f, QStringLiteral("C3"), 29700, 5000);
    addSquare(f, QStringLiteral("C4"), 30700, 5000);
    addWall(f, 40000, 5000, 46000, 5000, 180);      // 4: an upstand wall
    f.walls.back().WallZokusei = QStringLiteral("H1200");
    addWall(f, 0.5f, 10000, 0.5f, 16000, 180);      // 5: its middle on the y axis
    addWall(f, 1, 20000, 1, 26000, 180);            // 6: its middle 1 from the axis
    return f;
}

TEST(WallSlitClick, PlacesByWhereTheClickFalls)
{
    const WallFloor f = slitFloor();
    using K = SlitClick::Kind;
    struct Case {
        const char* what;
        float x, y;
        K kind;
        int wall;
        int16_t slitKind;
        float sx, sy;
    };
    const Case cases[] = {
        {"near the end at a column: 150 inside it", 6900, 5000, K::Place, 1, 1, 6850, 5000},
        {"near the start at a column", 1100, 5010, K::Place, 1, 1, 1150, 5000},
        {"middle of the wall: horizontal", 4000, 5000, K::Place, 1, 2, 4000, 5000},
        {"just under 300 from the middle", 4000, 5299.9f, K::Place, 1, 2, 4000, 5000},
        {"300 from the middle", 4000, 5300, K::None, 0, 0, 0, 0},
        {"end without a column, middle near too: nothing", 20350, 5000, K::None, 0, 0, 0, 0},
        {"short wall, near its start", 30050, 5000, K::Place, 3, 1, 30150, 5000},
        {"short wall, near its end", 30350, 5000, K::Place, 3, 1, 30250, 5000},
        {"middle of an upstand wall", 43000, 5000, K::None, 0, 0, 0, 0},
        {"slit point on the y axis", 0.5f, 13000, K::None, 0, 0, 0, 0},
        {"slit point 1 from the y axis", 1, 23000, K::Place, 6, 2, 1, 23000},
        {"far from every wall", 10000, 30000, K::None, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        const SlitClick r = Slit_AtClick(c.x, c.y, f, {});
        EXPECT_EQ(r.kind, c.kind) << c.what;
        if (c.kind != K::Place)
            continue;
        EXPECT_EQ(r.wall, c.wall) << c.what;
        EXPECT_EQ(r.rec.SlitKind, c.slitKind) << c.what;
        EXPECT_NEAR(r.rec.SlitX, c.sx, 0.01) << c.what;
        EXPECT_NEAR(r.rec.SlitY, c.sy, 0.01) << c.what;
        EXPECT_EQ(r.rec.SlitThick, 180) << c.what;
        EXPECT_EQ(r.rec.SlitFace1, f.wall(c.wall).L1) << c.what;
        EXPECT_EQ(r.rec.SlitFace2, f.wall(c.wall).L2) << c.what;
    }
}

TEST(WallSlitClick, ANearSlitIsSelectedInsteadOfPlacingOne)
{
    const WallFloor f = slitFloor();
    const std::vector<SlitRec> slits = {slitAt(4000, 5000), slitAt(4100, 5000)};
    // Both within reach: the first in slit order.
    SlitClick r = Slit_AtClick(4050, 5000, f, slits);
    EXPECT_EQ(r.kind, SlitClick::Kind::Select);
    EXPECT_EQ(r.slit, 1);
    // 300 from the first, 200 from the second.
    r = Slit_AtClick(4300, 5000, f, slits);
    EXPECT_EQ(r.kind, SlitClick::Kind::Select);
    EXPECT_EQ(r.slit, 2);
    // 300 from the second and farther from the first: a new slit is tried (here no wall end or middle).
    r = Slit_AtClick(4400, 5000, f, slits);
    EXPECT_EQ(r.kind, SlitClick::Kind::None);
}

TEST(WallSlitClick, AFullFloorTakesNoMoreSlits)
{
    const WallFloor f = slitFloor();
    std::vector<SlitRec> slits(size_t(qrt95::kMaxSlits), slitAt(90000, 90000));
    EXPECT_EQ(Slit_AtClick(4000, 5000, f, slits).kind, SlitClick::Kind::Full);
    slits.pop_back();
    EXPECT_EQ(Slit_AtClick(4000, 5000, f, slits).kind, SlitClick::Kind::Place);
}

TEST(WallSlitClick, ArcWallEndTakesTheSlitOnTheArc)
{
    WallFloor f;
    // A quarter arc of radius 3000 about (50000, 50000), 200 thick, from (53000, 50000) anticlockwise.
    f.walls.push_back(WallRec{0, 200, {}, {50000, 50000, 3000, 0, 90}, {50000, 50000, 3100, 0, 90},
                              {50000, 50000, 2900, 0, 90}, {}, {}});
    addSquare(f, QStringLiteral("C1"), 53000, 49700);
    const SlitClick r = Slit_AtClick(53000, 50100, f, {});
    ASSERT_EQ(r.kind, SlitClick::Kind::Place);
    EXPECT_EQ(r.rec.SlitKind, 1);
    // 150 from the end along the chord, on the arc.
    EXPECT_NEAR(std::hypot(r.rec.SlitX - 53000.0, r.rec.SlitY - 50000.0), 150, 0.5);
    EXPECT_NEAR(std::hypot(r.rec.SlitX - 50000.0, r.rec.SlitY - 50000.0), 3000, 0.5);
    EXPECT_GT(r.rec.SlitY, 50000);
}

qrt95::SlitOpening opening(const char* symbol, const char* number, qrt95::LineArc line)
{
    qrt95::SlitOpening o;
    o.symbol = QString::fromUtf8(symbol);
    o.number = QString::fromUtf8(number);
    o.line = line;
    return o;
}

qrt95::SlitDoorMark mark(const char* key, const char* width, const char* height, const char* notchV = "0",
                         const char* notchL = "0", const char* notchR = "0")
{
    qrt95::SlitDoorMark m;
    m.key = QString::fromUtf8(key);
    m.width = QString::fromUtf8(width);
    m.height = QString::fromUtf8(height);
    m.notchLeftV = QString::fromUtf8(notchV);
    m.notchLeft = QString::fromUtf8(notchL);
    m.notchRight = QString::fromUtf8(notchR);
    return m;
}

// The worked wall: 180 thick from (0, 5000) to (6000, 5000), a storey of 3500.
struct WallSlitComplete : ::testing::Test {
    WallFloor f;
    qrt95::SlitFloorData d;
    void SetUp() override
    {
        addWall(f, 0, 5000, 6000, 5000, 180);
        addWall(f, 0, 9000, 6000, 9000, 180);
        d.kaiHeight = QStringLiteral("3500");
    }
    SlitRec complete(int16_t kind, float x, const std::vector<qrt95::SlitOpening>& openings,
                     const std::vector<qrt95::SlitDoorMark>& marks)
    {
        SlitRec s = slitAt(x, 5000);
        s.SlitKind = kind;
        s.SlitThick = 180;
        Slit_Complete(s, f.wall(1), openings, marks, d);
        return s;
    }
};

TEST_F(WallSlitComplete, VerticalSlitDeductsTheOpeningNextToIt)
{
    const SlitRec s = complete(1, 5850, {opening("AW", "1", {5300, 5000, 0, 5700, 5000})},
                               {mark("AD001", "800", "2000"), mark("AW001", "1800", "1200")});
    EXPECT_EQ(s.SlitName, QStringLiteral("縦t=180)"));
    EXPECT_EQ(s.SlitSki, QStringLiteral("3.50"));
    EXPECT_EQ(s.SlitDoorNo, 2);
    EXPECT_EQ(s.SlitDoorText, QStringLiteral("▲AW1(1.20"));
}

TEST_F(WallSlitComplete, OpeningsThatDeductNothing)
{
    struct Case {
        const char* what;
        std::vector<qrt95::SlitOpening> openings;
        std::vector<qrt95::SlitDoorMark> marks;
        int16_t doorNo;
    };
    const Case cases[] = {
        {"height equal to its left notch", {opening("AW", "1", {5300, 5000, 0, 5700, 5000})},
         {mark("AW001", "1800", "900", "900")}, 1},
        {"both ends 300 or more from the slit", {opening("AW", "1", {5000, 5000, 0, 5550, 5000})},
         {mark("AW001", "1800", "1200")}, 0},
        {"on another wall", {opening("AW", "1", {5300, 9000, 0, 5700, 9000})}, {mark("AW001", "1800", "1200")}, 0},
        {"not in the list", {opening("AW", "2", {5300, 5000, 0, 5700, 5000})}, {mark("AW001", "1800", "1200")}, 0},
    };
    for (const Case& c : cases) {
        const SlitRec s = complete(1, 5850, c.openings, c.marks);
        EXPECT_EQ(s.SlitDoorText, QString()) << c.what;
        EXPECT_EQ(s.SlitDoorNo, c.doorNo) << c.what;
    }
}

TEST_F(WallSlitComplete, AnOpeningWithoutMarkLetsTheNextOneDeduct)
{
    const SlitRec s = complete(1, 5850,
                               {opening("AW", "9", {5300, 5000, 0, 5700, 5000}),
                                opening("AW", "1", {5600, 5000, 0, 5800, 5000})},
                               {mark("AW001", "1800", "1500", "300")});
    EXPECT_EQ(s.SlitDoorText, QStringLiteral("▲AW1(1.20"));
}

TEST_F(WallSlitComplete, HorizontalSlitDeductsTheDoorOnly)
{
    const SlitRec s = complete(2, 3000,
                               {opening("AW", "1", {1000, 5000, 0, 2800, 5000}),
                                opening("SD", "2", {4000, 5000, 0, 4900, 5000})},
                               {mark("AW001", "1800", "1200"), mark("SD002", "900", "2000", "0", "50", "50")});
    EXPECT_EQ(s.SlitName, QStringLiteral("横t=180)"));
    EXPECT_EQ(s.SlitSki, QStringLiteral("6.00"));
    EXPECT_EQ(s.SlitDoorNo, 2);
    EXPECT_EQ(s.SlitDoorText, QStringLiteral("▲SD2(0.80"));
}

// Openings on the straight wall from (0, 5000) to (6000, 5000), 180 thick (face 1 at y = 5090),
// and on a quarter arc wall.
TEST(TateguPlan, OpeningsOnTheirWalls)
{
    WallFloor f;
    addWall(f, 0, 5000, 6000, 5000, 180);
    f.walls.push_back(WallRec{0, 200, {}, {50000, 50000, 3000, 0, 90}, {50000, 50000, 3100, 0, 90},
                              {50000, 50000, 2900, 0, 90}, {}, {}});
    struct Case {
        const char* what;
        float x, y;
        const char* width;
        int wall;
        float x1, x2;   // ends of the straight piece on y = 5000
        size_t trials;
    };
    const Case cases[] = {
        {"middle of the wall", 3000, 5000, "1800", 1, 2100, 3900, 0},
        // corners 1, 3 and 6 tenths of the half width back: the piece's start reaches the wall
        {"past the start of the face", 500, 5000, "1800", 1, 140, 1940, 0},
        // the same forward, each try left as a trial line
        {"past the end of the face", 5500, 5000, "1800", 1, 4060, 5860, 3},
        {"width not a number: shrinks to its point", 3000, 5000, "W", 1, 3000, 3000, 0},
        {"no wall at the point", 3000, 7000, "1800", 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        const TateguPlan t = Tategu_OnePlan(c.x, c.y, QString::fromUtf8(c.width), f.walls);
        EXPECT_EQ(t.wall, c.wall) << c.what;
        EXPECT_EQ(t.trials.size(), c.trials) << c.what;
        if (c.wall == 0) {
            EXPECT_TRUE(t.lines.empty()) << c.what;
            continue;
        }
        EXPECT_NEAR(t.line.x1, c.x1, 0.01) << c.what;
        EXPECT_NEAR(t.line.x2, c.x2, 0.01) << c.what;
        EXPECT_NEAR(t.line.y1, 5000, 0.01) << c.what;
        EXPECT_NEAR(t.line.y2, 5000, 0.01) << c.what;
        ASSERT_EQ(t.lines.size(), 5u) << c.what;
        // the centre piece and the faces grey, the jambs across the wall white
        const int32_t colours[] = {kTateguGrey, kTateguGrey, kTateguWhite, kTateguGrey, kTateguWhite};
        for (size_t i = 0; i < 5; ++i)
            EXPECT_EQ(t.lines[i].colour, colours[i]) << c.what << " line " << i;
        const LineArc& jamb = t.lines[2].e;
        EXPECT_NEAR(std::fabs(jamb.y2 - jamb.y1), 180, 0.01) << c.what;
        EXPECT_NEAR(jamb.x1, c.x1, 0.01) << c.what;
    }

    // On the arc wall: an arc piece of the centre line about the point's direction, 1000 wide.
    const float a = 45 * 3.14159265f / 180;
    const TateguPlan t = Tategu_OnePlan(50000 + 3000 * std::cos(a), 50000 + 3000 * std::sin(a), "1000", f.walls);
    EXPECT_EQ(t.wall, 2);
    EXPECT_TRUE(t.trials.empty());
    EXPECT_FLOAT_EQ(t.line.R, 3000);
    // each crossing 500 from the point along the chord
    EXPECT_NEAR(std::fabs(t.line.y2), 4 * std::asin(250.0 / 3000) * 180 / 3.14159265, 0.05);
    const float mid = t.line.x2 + t.line.y2 / 2;
    EXPECT_NEAR(std::fmod(mid + 360, 360), 45, 0.05);
    ASSERT_EQ(t.lines.size(), 5u);
    EXPECT_FLOAT_EQ(t.lines[1].e.R, 3100);
    EXPECT_FLOAT_EQ(t.lines[3].e.R, 2900);
}

} // namespace
} // namespace plan
