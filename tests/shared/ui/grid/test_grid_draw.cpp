/*
 * Checks how grid lines, dimensions and name balls are drawn on the plan canvas, the magnifier
 * windows and the list sheet. Some tests write working files and let the load-and-draw routines
 * read them; others call the single drawers with values built in place. Expected sizes follow from
 * the drawing scale of 1:150, the zoom and the size settings, and most checks pick primitives by
 * colour. One fixture switches to real picture boxes so that pixels can be read back.
 */
#include "grid_ui_fixture.h"

#include "shared/ui/canvas/canvas_text.h"
#include "shared/ui/grid/angled_text.h"
#include "shared/ui/grid/grid_draw.h"
#include "shared/ui/forms/form_shell.h"
#include "platform/ui/form.h"

#include <cmath>

using namespace qrt95;
using namespace grid_test;

namespace {

// A header, the point count, then five entries for each point: its position, its extension line
// from start to end, the quoted span text, the text's angle and the text's position. Three points
// make 2 + 3 × 5 = 17 entries. The texts cover a normal span, a span of 0 and the last point,
// which has no span after it.
const QStringList kDimension = {
    "2,10000,12000,0,20000,12000,0", "3",
    "10000,12000", "10000,10050,10000,12050", "\"4000\"", "0", "12000,12100",
    "14000,12000", "14000,10050,14000,12050", "\"0\"", "0", "16000,12100",
    "20000,12000", "20000,10050,20000,12050", "\"\"", "0", "0,0",
};

// Reads the values as x, y pairs, which suits lines only: a circle holds its radius in the third
// value.
bool touchesOrigin(const Primitive& p)
{
    for (int i = 0; i + 1 < p.v.size(); i += 2)
        if (p.v[i] == 0 && p.v[i + 1] == 0)
            return true;
    return false;
}

} // namespace

TEST_F(GridUiTest, GridLinesDimensionsAndBallsInTheirColours)
{
    // One straight line, one arc with radius 5000, one record whose end is all zero and one cut
    // short. Only the first two may leave anything on the canvas.
    writeWork(GridFileKind::Lines, {"2,10000,10000,0,20000,10000,0", "2,30000,20000,5000,0,90,0",
                                    "2,10000,10000,0,0,0,0", "2,5000,5000"});
    writeWork(GridFileKind::Dimensions, kDimension);
    // Y1 stands at x = 0, so a ball on the axis must be drawn as well.
    writeWork(GridFileKind::Balls, {"12000,5000,\"X1\",2,12000,3000,0,12000,40000,0",
                                    "0,8000,\"Y1\",2,5000,8000,0,40000,8000,0"});
    Grid_Load_Draw();

    const auto red = ofColour(p1(), Primitive::Line, kGridRed);
    ASSERT_EQ(red.size(), 1);
    EXPECT_EQ(red[0].v, (QVector<double>{10000, 10000, 20000, 10000}));
    EXPECT_EQ(red[0].drawStyle, vbui::vbDashDot);
    const auto arcs = ofColour(p1(), Primitive::Circle, kGridRed);   // kind 2 with a radius
    ASSERT_EQ(arcs.size(), 1);
    EXPECT_EQ(arcs[0].v.mid(0, 3), (QVector<double>{30000, 20000, 5000}));
    for (const Primitive& p : p1().ofKind(Primitive::Line))
        EXPECT_FALSE(touchesOrigin(p)) << "a damaged record drawn to the origin";

    // dimension: olive lines, light-yellow marks of 0.05 x 150, two span texts for three points
    const auto olive = ofColour(p1(), Primitive::Line, kGridOlive);
    // The dimension line comes first, followed by one extension line for each of the three points.
    ASSERT_EQ(olive.size(), 4);
    EXPECT_EQ(olive[0].v, (QVector<double>{10000, 12000, 20000, 12000}));
    EXPECT_EQ(olive[1].v, (QVector<double>{10000, 10050, 10000, 12050}));
    const auto marks = ofColour(p1(), Primitive::Circle, kGridLightYellow);
    // A lower bound, because the name balls use the same colour. The dimensions are drawn before
    // the balls, so the first circle is a dimension mark.
    ASSERT_GE(marks.size(), 3);
    EXPECT_DOUBLE_EQ(marks[0].v[2], 7.5);
    QVector<Primitive> spans;
    // Ball names share this colour too; the font size tells the span texts apart. 8 pixels at 96
    // dots per inch are 8 × 72 / 96 = 6 points.
    for (const Primitive& t : p1().ofKind(Primitive::Text))
        if (t.color == kGridLightYellow && t.fontSize == 6)   // 8 pixels
            spans.push_back(t);
    ASSERT_EQ(spans.size(), 2);
    EXPECT_EQ(spans[0].text, "4000");
    EXPECT_EQ(spans[0].v, (QVector<double>{12000, 12100}));
    EXPECT_EQ(spans[1].text, "");   // a span of 0 shows nothing

    // balls of at least 1.8 x 150 (wider on this small canvas, to hold the name) with their
    // names; at the base view no edge balls
    const auto balls = ofColour(p1(), Primitive::Circle, kGridLightYellow);
    // The last circle belongs to Y1, the last ball record, and its radius is at least 1.8 × 150 =
    // 270.
    EXPECT_EQ(balls.back().v.mid(0, 2), (QVector<double>{0, 8000}));
    EXPECT_GE(balls.back().v[2], 270);
    EXPECT_TRUE(p1().texts().contains("X1"));
    EXPECT_TRUE(p1().texts().contains("Y1"));
    EXPECT_TRUE(ofColour(p1(), Primitive::Circle, kGridMagenta).isEmpty());
}

TEST_F(GridUiTest, EdgeBallsOnTheZoomedCanvasAndInOpenMagnifiers)
{
    writeWork(GridFileKind::Lines, {"2,12000,3000,0,12000,40000,0"});
    writeWork(GridFileKind::Balls, {"12000,5000,\"X1\",2,12000,3000,0,12000,40000,0",
                                    "0,5000,\"X2\",2,12000,3000,0,12000,40000,0"});
    for (float z : {1.0f, 2.0f}) {
        SCOPED_TRACE(z);
        // The same rig serves both zooms, so the first pass must be wiped or its circles would be
        // counted again.
        p1().clear();
        w1().clear();
        zoomedView(z);
        rig->openWindow(1, 2);
        Grid_Load_Draw();
        // the canvas only when zoomed in: circles of 150 on the sides inset by 150
        const auto magenta = ofColour(p1(), Primitive::Circle, kGridMagenta);
        if (z > 1) {
            ASSERT_EQ(magenta.size(), 2);
            // The grid line at x = 12000 runs past the view on both sides, so its balls sit at the
            // view's limits moved in by 150: 15000 + 150 and 30000 - 150.
            EXPECT_EQ(magenta[0].v.mid(0, 3), (QVector<double>{12000, 15150, 150}));
            EXPECT_EQ(magenta[1].v.mid(0, 3), (QVector<double>{12000, 29850, 150}));
        } else {
            EXPECT_TRUE(magenta.isEmpty());
        }
        // the magnifier always: its own view inset by 100, cyan
        const auto cyan = ofColour(w1(), Primitive::Circle, kGridCyan);
        ASSERT_EQ(cyan.size(), 2);
        EXPECT_NEAR(cyan[0].v[1], 15100, 0.01);
        EXPECT_NEAR(cyan[1].v[1], 29900, 0.01);
        // a ball on an empty slot is drawn but not repeated; X1 is its ball, its window edge balls
        // and, when zoomed, the names of the canvas edge balls
        EXPECT_EQ(w1().texts().count("X2"), 1);
        // One name from the ball itself and two from the window's edge balls make 3; the canvas
        // edge balls add 2 more at zoom 2.
        EXPECT_EQ(w1().texts().count("X1"), z > 1 ? 5 : 3);
    }
}

TEST_F(GridUiTest, DimensionColourChoiceAndShownSpanTexts)
{
    struct Case {
        int32_t colour, line, mark;
    };
    const Case cases[] = {
        {kGridOlive, kGridOlive, kGridLightYellow}, {kGridGrey, kGridGrey, kGridGrey},
        {kGridNavy, kGridNavy, kGridNavy},          {0, 0, 0},
        {kGridRed, 0, 0},   // any other colour draws black
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.colour);
        p1().clear();
        vb::Array1<QString> snp(3);
        vb::Array1<float> mjx(3), mjy(3), mjk(3), hx(3), hy(3), hxs(3), hys(3), hxe(3), hye(3);
        const float xs[3] = {10000, 13000, 16000};
        for (int k = 1; k <= 3; ++k) {
            hx(k) = xs[k - 1];
            hy(k) = 12000;
            hxs(k) = hx(k);
            hys(k) = 10050;
            hxe(k) = hx(k);
            hye(k) = 12050;
            // The texts stand 1000 after their point, not midway along the 3000 span, so they are
            // placed by these arrays and not by the points.
            mjx(k) = hx(k) + 1000;
            mjy(k) = 12100;
            // Degrees here, tenths of a degree in the recorded text, hence 900 below.
            mjk(k) = 90;
        }
        // A fraction to round, a number with a thousands separator and a text that is no number.
        snp(1) = "2999.5";
        snp(2) = "3,000";
        snp(3) = "abc";
        vbui::Form form(QStringLiteral("dummy"));
        setCurForm(&form);
        Dim_Draw(form, 2, 10000, 12000, 0, 16000, 12000, 3, snp, mjx, mjy, mjk, hx, hy, hxs, hys, hxe, hye,
                 c.colour);
        // The form is local to this pass, so it must stop being the current form before it is
        // destroyed.
        setCurForm(nullptr);
        // The rounded text is written back into the caller's array, so a caller that needs the raw
        // value must keep its own copy.
        EXPECT_EQ(snp(1), "3000");
        EXPECT_EQ(snp(3), "abc");
        const auto lines = p1().ofKind(Primitive::Line);
        ASSERT_EQ(lines.size(), 4);
        for (const Primitive& l : lines)
            EXPECT_EQ(l.color, c.line);
        for (const Primitive& m : p1().ofKind(Primitive::Circle))
            EXPECT_EQ(m.color, c.mark);
        const auto texts = p1().ofKind(Primitive::Text);
        ASSERT_EQ(texts.size(), 2);
        EXPECT_EQ(texts[0].color, c.mark);
        EXPECT_EQ(texts[0].escapement, 900);
    }
}

TEST_F(GridUiTest, DimensionTextsGrowWithTheSizeSettingAndTheZoom)
{
    GridDimension d;
    d.head = {2, {10000, 12000, 0, 16000, 12000}, 0};
    d.h = 2;
    d.pts = {{10000, 12000, 10000, 10050, 10000, 12050, "6000", 0, 12000, 12100},
             {16000, 12000, 16000, 10050, 16000, 12050, "", 0, 0, 0}};
    struct Case {
        float z;
        int16_t size;
        double points;   // 8 x sqrt(z) x size pixels at 96 dots per inch
    };
    // Zoom counts by its square root and the size setting in full: zoom 4 gives 8 × 2 × 1 = 16
    // pixels, or 12 points, the same as size 2 at zoom 1.
    for (const Case& c : {Case{1, 1, 6}, Case{1, 2, 12}, Case{4, 1, 12}}) {
        p1().clear();
        planView().ViewRitu = c.z;
        planView().SnpoMojiSize = c.size;
        // Each case starts from unchanged texts, since drawing can rewrite them, as the array form
        // does above.
        GridDimension copy = d;
        Dim_Draw(2, copy, kGridOlive);
        const auto texts = p1().ofKind(Primitive::Text);
        ASSERT_EQ(texts.size(), 1);
        EXPECT_DOUBLE_EQ(texts[0].fontSize, c.points);
        // The marks follow the zoom but not the size setting: 7.5 for the first two cases and 15
        // at zoom 4.
        EXPECT_DOUBLE_EQ(ofColour(p1(), Primitive::Circle, kGridLightYellow)[0].v[2], 7.5 * std::sqrt(c.z));
    }
}

TEST_F(GridUiTest, ListSheetDimensionOnPictureTwo)
{
    listView().ListRitu = 2;
    GridDimension d;
    d.head = {2, {10000, 12000, 0, 16000, 12000}, 0};
    d.h = 2;
    d.pts = {{10000, 12000, 10000, 10050, 10000, 12050, "6000.4", 0, 12000, 12100},
             {16000, 12000, 16000, 10050, 16000, 12050, "", 0, 0, 0}};
    Dim_Draw_Pic(2, d, kGridNavy);
    EXPECT_TRUE(p1().primitives().isEmpty());
    const auto circles = p2().ofKind(Primitive::Circle);
    ASSERT_EQ(circles.size(), 2);
    // The marks stay light yellow beside navy lines, unlike on the plan canvas, where navy lines
    // get navy marks.
    EXPECT_EQ(circles[0].color, kGridLightYellow);
    // The list factor counts in full, without a square root: 7.5 × 2.
    EXPECT_DOUBLE_EQ(circles[0].v[2], 15);
    // The dimension line and the extension lines of two points.
    EXPECT_EQ(ofColour(p2(), Primitive::Line, kGridNavy).size(), 3);
    const auto texts = p2().ofKind(Primitive::Text);
    ASSERT_EQ(texts.size(), 1);
    EXPECT_EQ(texts[0].text, "6000.4");   // as it stands
    // 12 pixels are 12 × 72 / 96 = 9 points.
    EXPECT_DOUBLE_EQ(texts[0].fontSize, 9);   // 6 x 2 pixels
}

TEST_F(GridUiTest, BallDrawersColoursSizesAndClosedWindow)
{
    rig->openWindow(1, 3);
    Ball_Draw(12000, 5000, "A", 0);
    EdgeBall_Draw(12000, 6000, "B", 1);
    EdgeBall_Draw_Win(2, 12000, 7000, "C", 1);   // window 2 is closed
    EdgeBall_Draw_Win(1, 12000, 8000, "D", 1);
    const auto c1 = p1().ofKind(Primitive::Circle);
    // Only A and B reach the plan canvas; the balls drawn for a window leave it alone.
    ASSERT_EQ(c1.size(), 2);
    EXPECT_EQ(c1[0].v.mid(0, 2), (QVector<double>{12000, 5000}));
    EXPECT_GE(c1[0].v[2], 270);
    EXPECT_EQ(c1[0].color, kGridNavy);
    EXPECT_EQ(c1[1].v.mid(0, 3), (QVector<double>{12000, 6000, 150}));
    EXPECT_EQ(c1[1].color, kGridMagenta);
    const auto cw = w1().ofKind(Primitive::Circle);
    // Ball_Draw repeats its ball in the open window, while the canvas edge ball B adds no circle
    // there.
    ASSERT_EQ(cw.size(), 2);   // the ball's circle and D's
    EXPECT_GE(cw[0].v[2], 270);
    EXPECT_EQ(cw[1].color, kGridCyan);
    EXPECT_GT(cw[1].v[2], 0);
    EXPECT_TRUE(rig->rec(rig->w2).primitives().isEmpty());
    EXPECT_FALSE(p1().texts().contains("C"));
}

TEST_F(GridUiTest, BallHoldsItsNameWhereItsCircleWouldBeSmaller)
{
    // At scale 1:20 the circle of 1.8 × 20 = 36 is smaller than a name of 9 points: the circle
    // goes round the name instead; at 1:150 the name fits the circle of 270.
    struct Case {
        float scale;
        const char* name;
    } cases[] = {{20, "X12"}, {150, "A"}};
    for (const Case& c : cases) {
        planView().ZuScale = c.scale;
        rig->p1->Cls();
        rig->rec(rig->p1).clear();
        Ball_Draw(12000, 5000, c.name, 1);
        const auto circles = ofColour(p1(), Primitive::Circle, kGridLightYellow);
        ASSERT_EQ(circles.size(), 1) << c.scale;
        vbui::Surface& s = *rig->p1;
        // The name has to be measured in the ball's own font and size, or the half width and
        // height below would not match the drawn name.
        s.setFontName(kPlanFontName);
        s.setFontSize(9);
        // The height is taken without its sign, as a scale with y upwards may give a negative one.
        const double hw = s.TextWidth(c.name) / 2, hh = std::fabs(s.TextHeight(c.name)) / 2;
        const double r = circles[0].v[2];
        EXPECT_GE(r, 1.8 * c.scale) << c.scale;
        // The circle must enclose the corner of the name's box, with the height reduced to 0.8 of
        // the measured one.
        EXPECT_GT(r, std::hypot(hw, 0.8 * hh)) << c.scale << ": the circle runs through the name";
        // The exact radius is required only where the plain circle clears the name by more than
        // 50; closer than that, a larger one is accepted.
        if (1.8 * c.scale > std::hypot(hw, 0.8 * hh) + 50) {
            EXPECT_EQ(r, 1.8 * c.scale) << c.scale;
        }
    }
}

// Runs on real picture boxes, since a recording alone has no pixels to read.
class GridPixelTest : public GridUiTest {
protected:
    bool pictureBoxes() const override { return true; }
};

// Text turned by 900 tenths runs upward from its start point; the surface keeps its own font.
TEST_F(GridPixelTest, AngledTextRunsUpAndLeavesTheFont)
{
    vbui::Surface& s = *rig->p1;
    // Size 11 and no turn differ from the 16 and 900 passed below, so a font setting left behind
    // on the surface would show.
    s.setFontSize(11);
    s.setFontEscapement(0);
    s.setForeColor(0xFFFFFF);
    const double x = 20000, y = 15000;
    Print_Font_Set(QStringLiteral("8888888888"), s, x, y, 16, 900);
    EXPECT_DOUBLE_EQ(s.FontSize(), 11);
    EXPECT_EQ(s.FontEscapement(), 0);

    const QImage img = rig->image(rig->p1);
    const QPoint at = s.toPixel(x, y);
    // The bounds start inside out, so the first lit pixel sets all four. With nothing drawn, maxX
    // stays -1 and the assertion below stops the test.
    int minX = img.width(), maxX = -1, minY = img.height(), maxY = -1;
    for (int py = 0; py < img.height(); ++py)
        for (int px = 0; px < img.width(); ++px)
            if ((img.pixel(px, py) & 0xFFFFFF) != 0) {
                minX = std::min(minX, px);
                maxX = std::max(maxX, px);
                minY = std::min(minY, py);
                maxY = std::max(maxY, py);
            }
    ASSERT_GE(maxX, 0);
    // Pixel rows count downwards, so text running up has smaller row numbers than its start point.
    EXPECT_LE(maxY, at.y() + 1);             // nothing below the start point
    EXPECT_GT(at.y() - minY, 60);            // ten characters upward
    EXPECT_LT(maxX - minX, 20);              // one text line wide
}

// The grid-line window's own redraw: solid light-yellow lines and no edge balls.
TEST_F(GridUiTest, GridLineWindowRedrawsInItsOwnColours)
{
    writeWork(GridFileKind::Lines, {"2,12000,3000,0,12000,40000,0"});
    writeWork(GridFileKind::Dimensions, kDimension);
    writeWork(GridFileKind::Balls, {"12000,5000,\"X1\",2,12000,3000,0,12000,40000,0"});
    // Zoomed in and with a magnifier open, Grid_Load_Draw would add edge balls in both places,
    // which gives the empty checks at the end their meaning.
    zoomedView(2);
    rig->openWindow(1, 2);
    Grid_Load_Draw2();
    const auto lines = ofColour(p1(), Primitive::Line, kGridLightYellow);
    ASSERT_EQ(lines.size(), 1);
    EXPECT_EQ(lines[0].drawStyle, vbui::vbSolid);
    EXPECT_TRUE(ofColour(p1(), Primitive::Line, kGridRed).isEmpty());
    // The dimension keeps its usual colour and its four lines; only the grid lines change.
    EXPECT_EQ(ofColour(p1(), Primitive::Line, kGridOlive).size(), 4);
    EXPECT_TRUE(ofColour(p1(), Primitive::Circle, kGridMagenta).isEmpty());
    EXPECT_TRUE(ofColour(w1(), Primitive::Circle, kGridCyan).isEmpty());
}
