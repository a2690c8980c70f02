/*
 * Draws guide figures, arrows, outlines and snap marks in exclusive-or mode on a rig's canvases
 * and checks what they leave behind. Where the rig is built with true, the canvases are compared
 * as images, which shows that a second identical drawing restores the pixels. Elsewhere the rig's
 * recorder lists the primitives with their coordinates, colour and draw mode. Some tests first
 * give a canvas an unusual draw mode or style, so that a change, or the lack of one, shows
 * afterwards.
 */
#include "test_canvas_support.h"

#include "shared/ui/canvas/canvas_draw.h"

#include <gtest/gtest.h>

using namespace qrt95;
using canvas_test::Rig;
using vbui::Primitive;

namespace {

// Some ordinary drawing for the guides to cross.
void background(vbui::Surface& s)
{
    s.Line(-2000, -2000, 30000, 25000, 0x00FF00);
    s.Line(0, 0, 39000, 29250, 0xC0C0C0, vbui::LineBox::B);
    s.Circle(10000, 10000, 4000, 0xFF0000);
}

TEST(CanvasXor, EveryFigureDrawnTwiceLeavesTheCanvases)
{
    Rig rig(true);
    rig.openWindow(2, 3);
    for (auto* s : {rig.p1.get(), rig.w1.get(), rig.w2.get()})
        background(*s);
    // The reference images are taken after the background and before the first guide, so the final
    // comparison covers crossed background lines as well as blank canvas.
    const QImage p1 = rig.image(rig.p1), w1 = rig.image(rig.w1), w2 = rig.image(rig.w2);

    auto figures = [] {
        Rubber_Draw(1, 5000, 5000, 0, 0, 0, 0x0000FF, 0);
        Rubber_Draw(2, 0, 0, 0, 20000, 15000, 0xFFFFFF, 0);
        Rubber_Draw(3, 10000, 10000, 4000, 350, 20, 0x00FFFF, 0);
        Rubber_Draw(3, 10000, 10000, 3000, 30, -60, 0x00FFFF, 0);
        Rubber_Draw(3, 10000, 10000, 2000, 0, 360, 0xFF00FF, 0);
        Rubber_Draw(4, 8000, 8000, 0, 14000, 12000, 0x0000FF, 0);
        Rubber_Line_Draw(20000, 20000, 3000, 1000, 15, 450);
        Circle_XorDraw(15000, 5000, 0xFFFFFF, 1500);
    };
    figures();
    EXPECT_NE(rig.image(rig.p1), p1);
    EXPECT_NE(rig.image(rig.w2), w2);
    // Exclusive-or undoes itself when the same figures are drawn again in the same colours; a
    // figure that differed between the two passes would leave traces.
    figures();
    EXPECT_EQ(rig.image(rig.p1), p1);
    EXPECT_EQ(rig.image(rig.w2), w2);
    EXPECT_EQ(rig.image(rig.w1), w1);   // closed: not touched
    EXPECT_EQ(rig.p1->DrawMode(), 13);
    EXPECT_EQ(rig.w2->DrawMode(), 13);
}

TEST(CanvasXor, ClosedMagnifierKeepsItsDrawMode)
{
    Rig rig;
    // Drawing a guide leaves an open canvas in mode 13, so a 7 that survives here shows the closed
    // window was skipped altogether.
    rig.w1->setDrawMode(7);
    Rubber_Draw(2, 0, 0, 0, 100, 100, 0xFF, 0);
    EXPECT_EQ(rig.w1->DrawMode(), 7);
    EXPECT_TRUE(rig.rec(rig.w1).primitives().isEmpty());
    EXPECT_EQ(rig.rec(rig.p1).ofKind(Primitive::Line)[0].drawMode, 7);
}

TEST(CanvasXor, RubberKindsAreTakenAsPassed)
{
    Rig rig;
    auto& p1 = rig.rec(rig.p1);
    Rubber_Draw(2, 0, 0, 500, 100, 100, 0xFF, 0);   // R > 0 still a line
    EXPECT_EQ(p1.ofKind(Primitive::Line).size(), 1);
    Rubber_Draw(3, 0, 0, 500, 40, 0, 0xFF, 0);      // sweep 0: nothing
    EXPECT_EQ(p1.ofKind(Primitive::Circle).size(), 0);
    // Style 2 serves as a marker: start 90 with sweep 360 leaves it, start 0 with sweep 360 sets
    // it to 0, although both add one circle.
    rig.p1->setDrawStyle(2);
    Rubber_Draw(3, 0, 0, 500, 90, 360, 0xFF, 0);    // whole circle through the arc rule
    EXPECT_EQ(rig.p1->DrawStyle(), 2);
    Rubber_Draw(3, 0, 0, 500, 0, 360, 0xFF, 0);     // the full-circle path resets the style
    EXPECT_EQ(rig.p1->DrawStyle(), 0);
    EXPECT_EQ(p1.ofKind(Primitive::Circle).size(), 2);
    Rubber_Draw(4, 0, 0, 0, 100, 100, 0xFF, 0);
    ASSERT_EQ(p1.ofKind(Primitive::FilledBox).size(), 1);
    EXPECT_EQ(p1.ofKind(Primitive::FilledBox)[0].color, 0xFF);

    auto& p2 = rig.rec(rig.p2);
    Rubber_Draw_List(1, 0, 0, 0, 0, 0, 0xFF, 0);
    EXPECT_TRUE(p2.primitives().isEmpty());
    EXPECT_EQ(rig.p2->DrawMode(), 13);
    Rubber_Draw_List(2, 0, 0, 0, 10, 10, 0xFF, 0);
    EXPECT_EQ(p2.ofKind(Primitive::Line).size(), 1);
    EXPECT_TRUE(rig.rec(rig.p1).ofKind(Primitive::Line).size() == 1);
}

TEST(CanvasXor, ArrowHeadCornersKeepTheirScreenSize)
{
    double h1x, h1y, h2x, h2y;
    // The head sits at the first point and opens towards the second: 300 * cos 20° = 281.9 along
    // the line and 300 * sin 20° = 102.6 to either side. Scale 2 halves this to 140.95.
    ASSERT_TRUE(Arrow_HeadCorners(0, 0, 1000, 0, 20, 300, 1, h1x, h1y, h2x, h2y));
    EXPECT_NEAR(h1x, 281.9, 0.05);
    EXPECT_NEAR(h1y, -102.6, 0.05);
    EXPECT_NEAR(h2x, 281.9, 0.05);
    EXPECT_NEAR(h2y, 102.6, 0.05);
    ASSERT_TRUE(Arrow_HeadCorners(0, 0, 1000, 0, 20, 300, 2, h1x, h1y, h2x, h2y));
    EXPECT_NEAR(h1x, 140.95, 0.05);
    EXPECT_FALSE(Arrow_HeadCorners(5, 5, 5, 5, 20, 300, 1, h1x, h1y, h2x, h2y));
    EXPECT_FALSE(Arrow_HeadCorners(0, 0, NAN, 0, 20, 300, 1, h1x, h1y, h2x, h2y));

    Rig rig;
    rig.openWindow(1, 2);
    Rubber_Line_Draw(0, 0, 0, 0, 15, 450);
    EXPECT_TRUE(rig.rec(rig.p1).primitives().isEmpty());
    Rubber_Line_Draw(0, 0, 1000, 0, 20, 300);
    const auto l = rig.rec(rig.w1).ofKind(Primitive::Line);
    ASSERT_EQ(l.size(), 4);
    EXPECT_NEAR(l[1].v[2], 140.95, 0.05);
    EXPECT_EQ(l[0].color, 0x0000FF);
}

TEST(CanvasXor, CircleGoesToTheVisibleListSheet)
{
    Rig rig;
    rig.p2Visible = true;
    Circle_XorDraw(0, 0, 0xFF, 100);
    EXPECT_EQ(rig.rec(rig.p2).ofKind(Primitive::Circle).size(), 1);
    EXPECT_TRUE(rig.rec(rig.p1).primitives().isEmpty());
}

TEST(CanvasXor, ListFormsDrawStoredElementsAndOutlines)
{
    Rig rig;
    vb::Array2<float> x1(3, 2), y1(3, 2), R(3, 2), x2(3, 2), y2(3, 2);
    // At second index 2, element 1 has radius 0 and gives a line, while element 2 has radius 50
    // and gives an arc.
    x2(1, 2) = 100;
    R(2, 2) = 50; y2(2, 2) = 90;
    Elements_XorDraw(2, 2, x1, y1, R, x2, y2, 0xFF);
    EXPECT_EQ(rig.rec(rig.p1).ofKind(Primitive::Line).size(), 1);
    EXPECT_EQ(rig.rec(rig.p1).ofKind(Primitive::Circle).size(), 1);

    rig.rec(rig.p1).clear();
    vb::Array1<float> a1(1), b1(1), aR(1), a2(1), b2(1), c1(1), d1(1), cR(1), c2(1), d2(1);
    a2(1) = 1000;                 // side A (0,0)-(1000,0)
    b1(1) = 0; d1(1) = 150; c2(1) = 1000; d2(1) = 150;
    Element_Outline_XorDraw(1, a1, b1, aR, a2, b2, c1, d1, cR, c2, d2, 0xFF);
    const auto l = rig.rec(rig.p1).ofKind(Primitive::Line);
    ASSERT_EQ(l.size(), 4);
    EXPECT_DOUBLE_EQ(l[2].v[3], 150);   // start connector to B's first end
    rig.rec(rig.p1).clear();
    // A negative radius on side A suppresses the whole outline, side B and the connectors
    // included.
    aR(1) = -1;
    Element_Outline_XorDraw(1, a1, b1, aR, a2, b2, c1, d1, cR, c2, d2, 0xFF);
    EXPECT_TRUE(rig.rec(rig.p1).primitives().isEmpty());
}

TEST(CanvasXor, SnapMarksAndErase)
{
    Rig rig(true);
    const QImage blank = rig.image(rig.p1);
    SnapFlag_Add(1000, 2000);
    EXPECT_EQ(SnapFlag().count, 1);
    EXPECT_EQ(SnapFlag().x[1], 1000);
    EXPECT_NE(rig.image(rig.p1), blank);   // the red mark stays
    // The mark is itself an exclusive-or circle of radius 150 / 3 = 50, so drawing that circle
    // once more removes it.
    Circle_XorDraw(SnapFlag().x[1], SnapFlag().y[1], 0x0000FF, 150 / 3.0);
    EXPECT_EQ(rig.image(rig.p1), blank);
    // With the list full, a new point overwrites the last entry and the count stays; entries are
    // numbered from 1, so kSnapFlagMax is a valid index.
    SnapFlag().count = kSnapFlagMax;
    SnapFlag_Add(7, 8);
    EXPECT_EQ(SnapFlag().count, kSnapFlagMax);
    EXPECT_EQ(SnapFlag().x[kSnapFlagMax], 7);
    rig.p1->setDrawMode(7);
    Marks_Erase();
    EXPECT_EQ(SnapFlag().count, 0);
    EXPECT_EQ(rig.p1->DrawMode(), 13);
}

} // namespace
