/*
 * Checks how column outlines become wiped squares, inscribed circles, plain edges or grey fills. A
 * ColumnSet supplies edge arrays indexed from 1, and the drawing functions take them with the
 * column number or count. ColumnQuad_Draw and ColumnQuad_DrawPic also hand back centre and radius
 * through their last three arguments, which are compared along with the recorded strokes.
 * Column_Fill_Draw is tested on image pixels, and it may change the edge arrays that it is given.
 */
#include "elements_test_support.h"

#include "shared/model/elements/element_names.h"
#include "shared/ui/elements/column_draw.h"

#include <gtest/gtest.h>

using namespace qrt95;
using canvas_test::Rig;
using elements_test::ColumnSet;
using elements_test::hasLine;
using elements_test::linesIn;
using vbui::Primitive;

namespace {

// Red sits in the low byte here, the reverse of QRgb, which is why image pixels are compared
// through rgbOf.
constexpr int kRed = 0x0000FF;

TEST(ColumnQuadDraw, SquareWipedInBlackAndInscribedCircleInColour)
{
    Rig rig;
    qrt95::planView().WinRitu[1] = 1;   // magnifier window 1 open
    ColumnSet c;
    // The circle is limited by the shorter side: a box of 600 by 400 gives the radius 400 / 2 =
    // 200.
    const int n = c.rect(1000, 1000, 600, 400);
    float cx = 0, cy = 0, r = 0;
    ColumnQuad_Draw(int16_t(n), c.X1, c.Y1, c.X2, c.Y2, kRed, cx, cy, r);
    EXPECT_FLOAT_EQ(cx, 1000);
    EXPECT_FLOAT_EQ(cy, 1000);
    EXPECT_FLOAT_EQ(r, 200);
    // The plan and the open magnifier window must receive the same strokes.
    for (auto* s : {&rig.rec(rig.p1), &rig.rec(rig.w1)}) {
        EXPECT_EQ(linesIn(*s, 0).size(), 4);
        EXPECT_TRUE(hasLine(*s, 700, 800, 1300, 800, 0));
        const auto circles = s->ofKind(Primitive::Circle);
        ASSERT_EQ(circles.size(), 1);
        EXPECT_EQ(circles[0].color, kRed);
        EXPECT_EQ(circles[0].v.mid(0, 3), (QVector<double>{1000, 1000, 200}));
    }
}

TEST(ColumnQuadDraw, CanvasRoundsTheRadiusListSheetTruncates)
{
    struct Case {
        float halfHeight;
        float canvasR, sheetR;
    };
    // The width of 2000 is the longer side in each case, so half the height decides the radius.
    // 199.6 becomes 200 on the canvas but 199 on the list sheet, and 0.3 becomes 0 on both.
    const Case cases[] = {{199.6f, 200, 199}, {199.4f, 199, 199}, {0.3f, 0, 0}, {250, 250, 250}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.halfHeight);
        Rig rig;
        ColumnSet c;
        const int n = c.rect(5000, 5000, 2000, 2 * k.halfHeight);
        float cx = 0, cy = 0, r = 0;
        ColumnQuad_Draw(int16_t(n), c.X1, c.Y1, c.X2, c.Y2, kRed, cx, cy, r);
        EXPECT_FLOAT_EQ(r, k.canvasR);
        ColumnQuad_DrawPic(int16_t(n), c.X1, c.Y1, c.X2, c.Y2, kRed, cx, cy, r);
        EXPECT_FLOAT_EQ(r, k.sheetR);
        // The list-sheet version draws on Picture2 only.
        EXPECT_EQ(rig.rec(rig.p2).ofKind(Primitive::Circle).size(), 1);
        // Still one after both calls, so the list-sheet version added nothing to the plan. A
        // circle is recorded even when its radius has come down to 0.
        EXPECT_EQ(rig.rec(rig.p1).ofKind(Primitive::Circle).size(), 1);
    }
}

TEST(ColumnQuadDraw, OnlyTheFirstFourEdgesAreRead)
{
    Rig rig;
    ColumnSet c;
    // A hexagon: the box of its first four corners is what the circle is built from.
    const int n = c.polygon({{1000, 1000}, {2000, 1000}, {2500, 1500}, {2000, 2000}, {1000, 2000}, {500, 1500}});
    float cx = 0, cy = 0, r = 0;
    ColumnQuad_Draw(int16_t(n), c.X1, c.Y1, c.X2, c.Y2, kRed, cx, cy, r);
    // The first four corners span x from 1000 to 2500, whose middle is 1750. Reading all six would
    // bring in x = 500 and move the centre to 1500.
    EXPECT_FLOAT_EQ(cx, 1750);
    EXPECT_FLOAT_EQ(cy, 1500);
    EXPECT_EQ(linesIn(rig.rec(rig.p1), 0).size(), 4);
}

TEST(ColumnsDraw, RoundColumnsShowTheirCircleOtherColumnsTheirEdges)
{
    Rig rig;
    ColumnSet c;
    c.rect(1000, 1000, 500, 500, true);
    c.polygon({{3000, 1000}, {4000, 1000}, {4500, 1500}, {4000, 2000}, {3000, 2000}, {2500, 1500}});
    Columns_Draw(c.n, c.flags, c.counts, c.X1, c.Y1, c.X2, c.Y2, kRed);
    const auto& p1 = rig.rec(rig.p1);
    // The four black lines wipe the round column's square. The six red ones are the hexagon's
    // edges, which get no black pass.
    EXPECT_EQ(linesIn(p1, 0).size(), 4);
    EXPECT_EQ(linesIn(p1, kRed).size(), 6);
    EXPECT_TRUE(hasLine(p1, 4500, 1500, 4000, 2000, kRed));
    const auto circles = p1.ofKind(Primitive::Circle);
    ASSERT_EQ(circles.size(), 1);
    EXPECT_EQ(circles[0].v.mid(0, 3), (QVector<double>{1000, 1000, 250}));
    EXPECT_EQ(circles[0].color, kRed);
}

// Round columns centred on the plan axes or the origin show their circle there.
TEST(ColumnsDraw, RoundColumnsOnTheAxesShowTheirCircle)
{
    const float centres[][2] = {{0, 1000}, {3000, 0}, {0, 0}};
    for (const auto& at : centres) {
        SCOPED_TRACE(testing::Message() << at[0] << "," << at[1]);
        Rig rig;
        ColumnSet c;
        // The corners lie 250 either side of the centre, so no edge is empty even where a centre
        // coordinate is 0. A zero centre must therefore not be read as a missing column.
        c.rect(at[0], at[1], 500, 500, true);
        Columns_Draw(c.n, c.flags, c.counts, c.X1, c.Y1, c.X2, c.Y2, kRed);
        const auto circles = rig.rec(rig.p1).ofKind(Primitive::Circle);
        ASSERT_EQ(circles.size(), 1);
        EXPECT_EQ(circles[0].v.mid(0, 3), (QVector<double>{at[0], at[1], 250}));
    }
}

TEST(ColumnsDraw, NothingForNoColumnsAndNoStrokeToTheOrigin)
{
    Rig rig;
    // Small arrays on purpose, two columns of four edges, so that the counts of 9 and 40 used
    // below run past both bounds.
    ColumnSet c(2, 4);
    c.rect(1000, 1000, 500, 500);
    Columns_Draw(0, c.flags, c.counts, c.X1, c.Y1, c.X2, c.Y2, kRed);
    EXPECT_TRUE(rig.rec(rig.p1).primitives().isEmpty());

    // An edge left empty in the file, a count and an edge count beyond the arrays.
    c.X1(1, 2) = c.Y1(1, 2) = c.X2(1, 2) = c.Y2(1, 2) = 0;
    c.counts(1) = 40;
    Columns_Draw(9, c.flags, c.counts, c.X1, c.Y1, c.X2, c.Y2, kRed);
    // Three of the rectangle's four edges are left once edge 2 is zeroed.
    EXPECT_EQ(linesIn(rig.rec(rig.p1), kRed).size(), 3);
    EXPECT_TRUE(elements_test::nothingAtZero(rig.rec(rig.p1)));
}

TEST(ColumnFillDraw, FillsGreyInsideALightGreyOutlineAndClosesTheEdgeChain)
{
    Rig rig(true);
    ColumnSet c;
    // A six-edge column whose third edge starts 40 mm off the second edge's end.
    const int n = c.polygon({{6000, 6000}, {12000, 6000}, {15000, 9000}, {12000, 12000}, {6000, 12000}, {3000, 9000}});
    c.X1(n, 3) = 12040;
    Column_Fill_Draw(c.n, c.flags, c.counts, c.X1, c.Y1, c.X2, c.Y2, kRed);
    // The call writes to the caller's array: the start of edge 3 is moved from 12040 back to
    // (15000, 9000), the end of edge 2. A closed chain is needed because a flood fill runs out
    // through a gap.
    EXPECT_FLOAT_EQ(c.X1(n, 3), 15000);
    EXPECT_FLOAT_EQ(c.Y1(n, 3), 9000);
    auto& box = *rig.p1;
    const QImage img = rig.image(rig.p1);
    const QPoint centre = box.toPixel(9000, 9000);
    EXPECT_EQ(img.pixel(centre) & 0xFFFFFF, canvas_test::rgbOf(kOutlineGrey));
    const QPoint outside = box.toPixel(20000, 20000);
    EXPECT_EQ(img.pixel(outside) & 0xFFFFFF, 0u);
    const QPoint edge = box.toPixel(9000, 6000);
    bool lightGrey = false;
    // The outline is thin and its row depends on rounding to pixels, so the rows just above and
    // below are accepted too.
    for (int dy = -1; dy <= 1; ++dy)
        lightGrey = lightGrey || (img.pixel(edge.x(), edge.y() + dy) & 0xFFFFFF) == canvas_test::rgbOf(kOutlineLightGrey);
    EXPECT_TRUE(lightGrey);
}

TEST(ColumnFillDraw, ColumnWithoutInsideOrWithEmptyCornersIsNotFilled)
{
    Rig rig(true);
    ColumnSet c;
    c.polygon({{5000, 5000}, {5000, 5000}, {5000, 5000}, {5000, 5000}});
    const int holed = c.rect(9000, 9000, 3000, 3000);
    // Zeroing edge 2 opens the outline. A fill started inside would spread over the canvas, which
    // the far probe at (20000, 20000) would show.
    c.X1(holed, 2) = c.Y1(holed, 2) = c.X2(holed, 2) = c.Y2(holed, 2) = 0;
    Column_Fill_Draw(c.n, c.flags, c.counts, c.X1, c.Y1, c.X2, c.Y2, kRed);
    const QImage img = rig.image(rig.p1);
    EXPECT_EQ(img.pixel(rig.p1->toPixel(20000, 20000)) & 0xFFFFFF, 0u);
    EXPECT_EQ(img.pixel(rig.p1->toPixel(9000, 9000)) & 0xFFFFFF, 0u);
}

} // namespace
