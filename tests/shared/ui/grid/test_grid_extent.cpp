// The working grid's extent as drawn, what the base view makes of it, and its segments.
#include "grid_ui_fixture.h"

#include "shared/model/grid/grid_records.h"
#include "shared/model/state/plan_view_box.h"
#include "shared/model/state/plan_view_state.h"
#include "shared/ui/grid/grid_extent.h"

using namespace grid_test;
using namespace qrt95;

namespace {

class GridExtentTest : public GridUiTest {
protected:
    void SetUp() override
    {
        GridUiTest::SetUp();
        planView().ZuScale = 150;
    }
    // Replaces the three working files together, so a test can call it twice and nothing from the
    // first grid remains. An empty vector leaves that kind without records. The writeWork pass has
    // to come first, because the direct writers need the folder to exist.
    static void writeGrid(const QVector<GridLine>& lines, const QVector<GridBall>& balls,
                          const QVector<GridDimension>& dims)
    {
        for (GridFileKind k : {GridFileKind::Lines, GridFileKind::Balls, GridFileKind::Dimensions})
            writeWork(k, {});   // the program folder
        GridLines_Write(GridWorkFile_Path(GridFileKind::Lines), lines);
        GridBalls_Write(GridWorkFile_Path(GridFileKind::Balls), balls);
        GridDimensions_Write(GridWorkFile_Path(GridFileKind::Dimensions), dims);
    }
    static GridLine line(float x1, float y1, float x2, float y2) { return {2, {x1, y1, 0, x2, y2}, 0}; }
    static GridBall ball(float x, float y, const QString& name)
    {
        GridBall b;
        b.x = x;
        b.y = y;
        b.name = name;
        b.line = {x, y - 1000, 0, x, y - 5000};
        return b;
    }
    // A dimension along y = 31000 from x 1000 to 8200, its text "7200" above the middle.
    // (A coordinate 0 marks an empty record: the grid stands off the axes.)
    static GridDimension dim()
    {
        // Two points make one span. The text belongs to the point that opens the span, so the copy
        // for the closing point has its text cleared and only its x values moved to 8200.
        GridDimension d;
        d.head = {2, {1000, 31000, 0, 8200, 31000}, 0};
        d.h = 2;
        GridDimPoint a;
        a.hx = 1000;
        a.hy = 31000;
        a.hxs = 1000;
        a.hys = 29000;
        a.hxe = 1000;
        a.hye = 31300;
        a.snp = QStringLiteral("7200");
        a.mjx = 4000;
        a.mjy = 31400;
        GridDimPoint b = a;
        b.hx = b.hxs = b.hxe = 8200;
        b.snp.clear();
        d.pts = {a, b};
        return d;
    }
};

} // namespace

TEST_F(GridExtentTest, LinesBallsAndDimensionTextsAsDrawn)
{
    writeGrid({}, {}, {});
    PlanExtent e;
    EXPECT_FALSE(Grid_Extent(1, e)) << "nothing drawn";

    // The lines alone set the left, right and bottom edges: the ball spans x 730 to 1270 and lies
    // well inside -500 to 38500. Only the top goes beyond the lines, to at least 32500 + 270 =
    // 32770.
    writeGrid({line(1000, -500, 1000, 29500), line(-500, 1000, 38500, 1000)}, {ball(1000, 32500, "X1")}, {dim()});
    ASSERT_TRUE(Grid_Extent(1, e));
    EXPECT_FLOAT_EQ(e.xmin, -500);
    EXPECT_FLOAT_EQ(e.xmax, 38500);
    EXPECT_FLOAT_EQ(e.ymin, -500);
    EXPECT_GE(e.ymax, 32500 + 1.8f * 150) << "the ball's circle";
    // the text reaches above its start by its size on the screen, more when zoomed out
    PlanExtent near, far;
    // Only the dimension remains, so ymax can come from nothing but its text, which starts at y =
    // 31400.
    writeGrid({}, {}, {dim()});
    ASSERT_TRUE(Grid_Extent(1, near));
    ASSERT_TRUE(Grid_Extent(0.5f, far));
    EXPECT_GT(near.ymax, 31400);
    EXPECT_GT(far.ymax, near.ymax);
}

TEST_F(GridExtentTest, BaseViewShowsTheWholeGridOnlyWhereItLeavesTheSheet)
{
    installGridExtent();
    writeGrid({line(1000, 1000, 37000, 1000), line(1000, 1000, 1000, 28000)}, {}, {});
    PlanViewState& v = planView();
    PlanView_Base(v);
    EXPECT_EQ(v.ViewRitu, 1) << "a grid inside the sheet: the sheet";
    EXPECT_FLOAT_EQ(v.ViewTop, 209.5f * 150);

    // The ball's top at 32770 lies above the sheet's top of 209.5 * 150 = 31425, so the view has
    // to zoom out below ratio 1.
    writeGrid({line(1000, -500, 1000, 29500), line(-500, 1000, 38500, 1000)}, {ball(1000, 32500, "X1")}, {dim()});
    PlanView_Base(v);
    EXPECT_LT(v.ViewRitu, 1);
    PlanExtent e;
    // The extent is asked for at the ratio the base view settled on, because the height of the
    // texts depends on it.
    ASSERT_TRUE(Grid_Extent(v.ViewRitu, e));
    EXPECT_GE(v.ViewTop, e.ymax);
    // ViewHeight is negative here: y grows upwards, so the top plus the height gives the lower
    // edge.
    EXPECT_LE(v.ViewTop + v.ViewHeight, e.ymin);
    EXPECT_LE(v.ViewLeft, e.xmin);
    EXPECT_GE(v.ViewLeft + v.ViewWidth, e.xmax);
}

TEST_F(GridExtentTest, SegmentsOfLinesAndBallOutlines)
{
    writeGrid({line(1000, 1000, 37000, 1000)}, {ball(1000, 32500, "X1")}, {});
    const QVector<QLineF> s = Grid_Segments();
    // One segment for the line and four for the square around the ball. The square's first side is
    // its lower one, from (730, 32230) to (1270, 32230).
    ASSERT_EQ(s.size(), 5);
    EXPECT_EQ(s[0], QLineF(1000, 1000, 37000, 1000));
    const double r = 1.8 * 150;
    EXPECT_EQ(s[1], QLineF(1000 - r, 32500 - r, 1000 + r, 32500 - r));
}
