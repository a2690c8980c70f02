// Regions from a click, region creation and deleting the region under a click.
#include "test_job_fixture.h"

#include "plan/area/model/area_regions.h"
#include "shared/model/geom/geom_arc.h"
#include "support/want_texts.h"

namespace plan::area {
namespace {

using qrt95::testing::JobFolderTest;

// boundary lines round (2000..8000) x (2000..6000), drawn longer than the rectangle
std::vector<LineArc> rectangleLines()
{
    return {{1000, 2000, 0, 9000, 2000}, {8000, 1000, 0, 8000, 7000}, {9000, 6000, 0, 1000, 6000},
            {2000, 7000, 0, 2000, 1000}};
}

TEST(AreaFromClick, BoundingElementsRoundTheClick)
{
    RegionSources s;
    s.KyoSen = rectangleLines();
    auto b = Area_FromClick(3000, 3000, s);
    ASSERT_TRUE(b);
    // right, top, left, bottom
    const std::vector<LineArc> want = {s.KyoSen[1], s.KyoSen[2], s.KyoSen[3], s.KyoSen[0]};
    EXPECT_EQ(*b, want);

    // a wall side line just inside the right boundary line is nearer
    s.WallSides = {{{7500, 1000, 0, 7500, 7000}, {7650, 1000, 0, 7650, 7000}}};
    b = Area_FromClick(3000, 3000, s);
    ASSERT_TRUE(b);
    EXPECT_EQ((*b)[0], (LineArc{7500, 1000, 0, 7500, 7000}));

    // a boundary line on a column edge: the boundary line is tested first
    RegionSources tie;
    tie.KyoSen = rectangleLines();
    tie.ColumnEdges = {{{8000, 1000, 0, 8000, 7000}, {8000.4f, 7000, 5, 8000.2f, 1000}}};
    b = Area_FromClick(3000, 3000, tie);
    ASSERT_TRUE(b);
    EXPECT_EQ((*b)[0].R, 0);
    EXPECT_EQ((*b)[0], tie.KyoSen[1]);
}

TEST(AreaFromClick, Refusals)
{
    struct Case {
        const char* label;
        std::vector<LineArc> lines;
        float x, y;
        size_t count;   // 0: refused
    } cases[] = {
        {"triangle: one line met twice", {{1000, 1000, 0, 9000, 1000}, {9000, 1000, 0, 1000, 9000}, {1000, 9000, 0, 1000, 1000}}, 3000, 3000, 3},
        {"open to the right", {{1000, 2000, 0, 9000, 2000}, {9000, 6000, 0, 1000, 6000}, {2000, 7000, 0, 2000, 1000}}, 3000, 3000, 0},
        {"inside one circle", {{5000, 5000, 2000, 0, 360}}, 5000, 5000, 0},
        {"the right side farther than the ray", {{1000, 2000, 0, 90000, 2000}, {60000, 1000, 0, 60000, 7000}, {90000, 6000, 0, 1000, 6000}, {2000, 7000, 0, 2000, 1000}}, 3000, 3000, 0},
    };
    for (const Case& c : cases) {
        RegionSources s;
        s.KyoSen = c.lines;
        const auto b = Area_FromClick(c.x, c.y, s);
        EXPECT_EQ(b ? b->size() : 0u, c.count) << c.label;
    }
}

class AreaRegionTest : public JobFolderTest {};

TEST_F(AreaRegionTest, CreateFromAClickAndRefuseTheSameRegionAgain)
{
    AreaFloor f = AreaFloor::Load(1);
    f.Data.KyoSen = rectangleLines();
    RegionSources s;
    s.KyoSen = f.Data.KyoSen;
    s.Areas = &f.Data.Areas;
    const auto b = Area_FromClick(3000, 3000, s);
    ASSERT_TRUE(b);
    ASSERT_EQ(Area_Create(f, QStringLiteral("水平レベル(領域)"), 3000, 3000, *b), AreaCreateResult::Made);
    ASSERT_EQ(f.Data.Areas.size(), 1u);
    const AreaRec& a = f.Data.Areas[0];
    EXPECT_EQ(a.AreaKind, want::kAreaLevel);
    EXPECT_EQ(a.AreaName, QStringLiteral("0"));
    EXPECT_EQ(a.AreaHen.size(), 4u);
    EXPECT_TRUE(Area_Contains(a, a.AreaX, a.AreaY));
    EXPECT_TRUE(f.Undo.Areas.empty()) << "the undo copy holds the floor before the region";

    // the click inside it again finds the region's own edges and the same outline
    const auto again = Area_FromClick(6000, 5000, s);
    ASSERT_TRUE(again);
    EXPECT_EQ(Area_Create(f, QStringLiteral("斜版(領域)"), 6000, 5000, *again), AreaCreateResult::Same);
    EXPECT_EQ(f.Data.Areas.size(), 1u);

    // a region picked edge by edge keeps its edges and has no name yet
    const std::vector<LineArc> picked = {{9000, 2000, 0, 12000, 2000}, {12000, 2000, 0, 12000, 6000},
                                         {12000, 6000, 0, 9000, 6000}, {9000, 6000, 0, 9000, 2000}};
    ASSERT_EQ(Area_Create(f, QStringLiteral("階段(境界)"), 10000, 4000, picked), AreaCreateResult::Made);
    EXPECT_EQ(f.Data.Areas[1].AreaHen, picked);
    EXPECT_EQ(f.Data.Areas[1].AreaKind, want::kAreaStairs);
    EXPECT_TRUE(f.Data.Areas[1].AreaName.isEmpty());

    EXPECT_EQ(Area_Create(f, QStringLiteral("アーチ(領域)"), 3000, 3000, {{1000, 2000, 0, 9000, 2000}}),
              AreaCreateResult::NoOutline);

    // a cancel while the stairs wait for their values removes them; the first region stays
    Area_RemovePending(f);
    ASSERT_EQ(f.Data.Areas.size(), 1u);
    EXPECT_EQ(f.Data.Areas[0].AreaKind, want::kAreaLevel);
    EXPECT_FALSE(jobFileExists(QStringLiteral("AllArea01.d8e"))) << "nothing is written before the values";
}

TEST(AreaKinds, ByCommand)
{
    EXPECT_EQ(AreaKind_ForCommand(QStringLiteral("水平レベル(境界)")), want::kAreaLevel);
    EXPECT_EQ(AreaKind_ForCommand(QStringLiteral("斜版(領域)")), want::kAreaSloped);
    EXPECT_EQ(AreaKind_ForCommand(QStringLiteral("階段(境界)")), want::kAreaStairs);
    EXPECT_EQ(AreaKind_ForCommand(QStringLiteral("アーチ(領域)")), want::kAreaArch);
    EXPECT_EQ(AreaKind_ForCommand(QStringLiteral("階段昇口")), QString());
}

AreaRec box(float x0, float y0, float x1, float y1, const char* name)
{
    AreaRec a;
    a.AreaKind = want::kAreaLevel;
    a.AreaHen = {{x0, y0, 0, x1, y0}, {x1, y0, 0, x1, y1}, {x1, y1, 0, x0, y1}, {x0, y1, 0, x0, y0}};
    a.AreaX = (x0 + x1) / 2;
    a.AreaY = (y0 + y1) / 2;
    a.AreaName = QString::fromUtf8(name);
    return a;
}

TEST_F(AreaRegionTest, DeleteTheRegionUnderTheClick)
{
    AreaFloor f = AreaFloor::Load(2);
    f.Data.Areas = {box(1000, 1000, 9000, 9000, "+100"), box(2000, 2000, 4000, 4000, "+200"),
                    box(10000, 1000, 12000, 3000, "-50")};
    const AreaFloorData before = f.Data;

    EXPECT_FALSE(Area_DeleteClick(f, 9500, 5000)) << "between regions";
    EXPECT_FALSE(jobFileExists(QStringLiteral("AllArea02.d8e")));

    ASSERT_TRUE(Area_DeleteClick(f, 3000, 3000)) << "inside two: the lower number goes";
    ASSERT_EQ(f.Data.Areas.size(), 2u);
    EXPECT_EQ(f.Data.Areas[0], before.Areas[1]);
    EXPECT_EQ(f.Data.Areas[1], before.Areas[2]);
    EXPECT_EQ(qrt95::AllAreaFile_Read(2), f.Data.Areas);
    f.KyokaiDataRikabari();
    EXPECT_EQ(f.Data, before);
}


// The floor of the fault report: an arc wall 200 thick over the x direction (312 to 408 degrees
// about (30000, 20000), radius 5000), a room to its left whose top and bottom walls stop 2000 short
// of the circle's centre, and a boundary line closing it on the left. A click in the bay, inside
// the circle or outside it on the far side, makes the region up to the arc wall's inner face; its
// arc side is stored on the drawn half of the circle.
TEST_F(AreaRegionTest, RegionBesideAnArcWallOverZeroDegreesKeepsToTheWall)
{
    for (const auto& [x, y] : {std::pair<float, float>{27000, 20000}, {23000, 20000}}) {
        SCOPED_TRACE(testing::Message() << "click " << x << "," << y);
        AreaFloor f = AreaFloor::Load(1);
        f.Data.KyoSen = {{21000, 24000, 0, 21000, 16000}};
        RegionSources s;
        s.KyoSen = f.Data.KyoSen;
        s.Areas = &f.Data.Areas;
        s.WallSides = {{{30000, 20000, 4900, 312, 96}, {30000, 20000, 5100, 312, 96}},
                       {{28000, 23100, 0, 20000, 23100}, {28000, 22900, 0, 20000, 22900}},
                       {{20000, 17100, 0, 28000, 17100}, {20000, 16900, 0, 28000, 16900}}};
        const auto b = Area_FromClick(x, y, s);
        ASSERT_TRUE(b);
        ASSERT_EQ(b->size(), 4u);
        ASSERT_EQ(Area_Create(f, QStringLiteral("水平レベル(領域)"), x, y, *b), AreaCreateResult::Made);
        const std::vector<LineArc>& hen = f.Data.Areas[0].AreaHen;
        ASSERT_EQ(hen.size(), 4u);
        const LineArc& arc = hen[0];
        EXPECT_FLOAT_EQ(arc.R, 4900);
        EXPECT_GT(arc.y2, 0) << "anticlockwise: the region lies inside the circle";
        const double mid = qrt95::Angle_Fold(double(arc.x2) + arc.y2 / 2);
        EXPECT_TRUE(mid < 1 || mid > 359) << "the arc side's middle lies at " << mid << " degrees";
        EXPECT_TRUE(Area_Contains(f.Data.Areas[0], 34000, 20000)) << "the room reaches the wall";
        EXPECT_FALSE(Area_Contains(f.Data.Areas[0], 25500, 20000 + 4800)) << "nothing beyond the top wall";
    }
}

} // namespace
} // namespace plan::area
