// The openings of the semi-frame walls as recorded on the canvas and on the printer.
#include "semiframe/draw/vez_door_draw.h"
#include "shared/ui/test_canvas_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using qrt95::VezDoorRec;
using qrt95::VezWallRec;
using vbui::Primitive;

// The third number of each line is 0 for a straight wall and a radius for an arc. The faces at y =
// 0 and y = 100 lie half of Thick either side of the centre line at y = 50.
VezWallRec wallAlongX(float length)
{
    VezWallRec w;
    w.Thick = 100;
    w.KindText = "CB100";
    w.Cen = {0, 50, 0, length, 50};
    w.Face1 = {0, 0, 0, length, 0};
    w.Face2 = {0, 100, 0, length, 100};
    return w;
}

// The point sits on the centre line of wallAlongX, and `a` is a size in metres kept as text, so
// "0.9" stands for 900 in plan units.
VezDoorRec door(float x, const char* shape, const char* a)
{
    VezDoorRec d;
    d.Drmx = x;
    d.Drmy = 50;
    d.jDkg = "AW";
    d.jDnb = "1";
    d.jDtp = shape;
    d.SnpA = a;
    return d;
}

// End points must match in the order given: the same edge drawn from its other end is not found,
// so the tests also fix the drawing direction.
bool hasDoorLine(const QVector<Primitive>& lines, double ax, double ay, double bx, double by)
{
    auto near = [](double a, double b) { return std::fabs(a - b) < 0.05; };
    for (const Primitive& p : lines)
        if (near(p.v[0], ax) && near(p.v[1], ay) && near(p.v[2], bx) && near(p.v[3], by))
            return true;
    return false;
}

QVector<Primitive> linesIn(const vbui::RecordingSurface& s, int colour)
{
    QVector<Primitive> r;
    for (const Primitive& p : s.ofKind(Primitive::Line))
        if (p.color == colour)
            r.append(p);
    return r;
}

struct Doors : ::testing::Test {
    canvas_test::Rig rig;
    std::vector<VezWallRec> walls{wallAlongX(3000)};
    vbui::RecordingSurface& screen() { return rig.rec(rig.p1); }
    vbui::RecordingSurface& paper() { return rig.rec(rig.printer); }
};

TEST_F(Doors, ScreenGapIsFilledInsideItsOutlineWithTheLabel)
{
    semiframe::OneKaikoHeimenDraw(door(1500, "1", "0.9"), walls);
    const QVector<Primitive> outline = linesIn(screen(), semiframe::kVezDoorOutline);
    ASSERT_EQ(outline.size(), 4);
    // 900 wide about x = 1500 gives 1500 - 450 = 1050 to 1950, and the four edges run head to tail
    // round the gap from face to face.
    EXPECT_TRUE(hasDoorLine(outline, 1050, 0, 1950, 0));
    EXPECT_TRUE(hasDoorLine(outline, 1950, 0, 1950, 100));
    EXPECT_TRUE(hasDoorLine(outline, 1950, 100, 1050, 100));
    EXPECT_TRUE(hasDoorLine(outline, 1050, 100, 1050, 0));
    EXPECT_EQ(screen().ofKind(Primitive::FloodFill).size(), 1);
    EXPECT_EQ(screen().texts(), QStringList{"AW1"});
    EXPECT_EQ(screen().ofKind(Primitive::Text)[0].color, semiframe::kVezDoorLabel);
}

TEST_F(Doors, RadiusShapesAreTwiceAWide)
{
    for (const char* shape : {"5", "8"}) {
        // Recordings add up, so without this the edge drawn for "5" would also satisfy the check
        // for "8".
        screen().clear();
        semiframe::OneKaikoHeimenDraw(door(1500, shape, "0.45"), walls);
        EXPECT_TRUE(hasDoorLine(linesIn(screen(), semiframe::kVezDoorOutline), 1050, 0, 1950, 0)) << shape;
    }
}

TEST_F(Doors, NothingOnAnArcWallOrOffEveryWall)
{
    VezWallRec arc;
    arc.Thick = 100;
    arc.KindText = "CB100";
    // Radius 5000 with faces at 4950 and 5050. The opening at (5000, 0) lies on this centre arc,
    // so it is the wall's shape and not a miss that leaves it undrawn.
    arc.Cen = {0, 0, 5000, 0, 90};
    arc.Face1 = {0, 0, 4950, 0, 90};
    arc.Face2 = {0, 0, 5050, 0, 90};
    const std::vector<VezWallRec> arcs{arc};
    VezDoorRec onArc = door(0, "1", "0.9");
    onArc.Drmx = 5000;
    onArc.Drmy = 0;
    semiframe::OneKaikoHeimenDraw(onArc, arcs);
    semiframe::OneKaikoHeimenPrint(onArc, arcs);
    VezDoorRec away = door(1500, "1", "0.9");
    // 800 beyond the face at y = 100.
    away.Drmy = 900;
    semiframe::OneKaikoHeimenDraw(away, walls);
    semiframe::OneKaikoHeimenPrint(away, walls);
    EXPECT_TRUE(screen().primitives().isEmpty());
    EXPECT_TRUE(paper().primitives().isEmpty());
}

TEST_F(Doors, PaperHatchesYellowInABlackOutlineWithTheLabelByTheScale)
{
    struct Case {
        float scale;
        double font;
    };
    for (const Case c : {Case{150, 4.75}, Case{100, 5}, Case{200, 4.5}}) {
        paper().clear();
        // The scale reaches the print only through this shared view state, so it is set before the
        // call. Over these cases the font loses 0.25 for each 50 of scale.
        qrt95::planView().ZuScale = c.scale;
        semiframe::OneKaikoHeimenPrint(door(1500, "1", "0.9"), walls);
        // Colour separates the two sets of lines: black for the four outline edges, the label's
        // colour for the hatching.
        EXPECT_EQ(linesIn(paper(), 0).size(), 4) << c.scale;
        EXPECT_FALSE(linesIn(paper(), semiframe::kVezDoorLabel).isEmpty()) << c.scale;
        ASSERT_EQ(paper().texts(), QStringList{"AW1"});
        EXPECT_DOUBLE_EQ(paper().ofKind(Primitive::Text)[0].fontSize, c.font) << c.scale;
    }
}

} // namespace
