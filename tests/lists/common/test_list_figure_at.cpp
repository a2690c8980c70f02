#include "lists/common/list_figure.h"

#include "platform/ui/recording_surface.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

using namespace lists;

namespace {

ListFigure figure()
{
    ListFigure f;
    f.lines.push_back({0, 0, 3000, 0});                     // far wider than any card: not fitted
    f.lines.push_back({0, 0, 0, 100, ListPen::DottedBar});
    f.lines.push_back({0, 0, std::numeric_limits<double>::quiet_NaN(), 5});   // left out
    f.circles.push_back({10, 20});
    return f;
}

} // namespace

TEST(ListFigureAt, PlacesAtTheScaleAndOriginWithThePensLook)
{
    struct Case {
        const char* name;
        bool yUp;
        int printerPen;
        double x2, y2;   // where (0, 100) lands
    };
    const Case cases[] = {
        {"screen, y up", true, 0, 5, 207},
        {"paper, y down", false, 3, 5, -193},
    };
    for (const Case& c : cases) {
        vbui::RecordingSurface s;
        if (c.yUp)
            s.Scale(0, 1000, 1000, 0);
        else
            s.Scale(0, 0, 1000, 1000);
        ListFigAt at;
        at.origin = {5, 7};
        at.scale = 2;
        at.barRadius = 4;
        at.printerPen = c.printerPen;
        at.look = [](ListPen p) { return p == ListPen::DottedBar ? ListPenLook{0x00FF00, 2} : ListPenLook{0x0000FF, 0}; };
        ListFigure_DrawAt(s, figure(), at, 0x008080);
        const auto lines = s.ofKind(vbui::Primitive::Line);
        ASSERT_EQ(lines.size(), 2) << c.name;
        EXPECT_EQ(lines[0].v, (QVector<double>{5, 7, 6005, 7})) << c.name;
        EXPECT_EQ(lines[0].color, 0x0000FF) << c.name;
        EXPECT_EQ(lines[1].v, (QVector<double>{5, 7, c.x2, c.y2})) << c.name;
        EXPECT_EQ(lines[1].drawStyle, 2) << c.name;
        EXPECT_EQ(lines[1].drawWidth, c.printerPen ? c.printerPen : 1) << c.name;
        const auto circles = s.ofKind(vbui::Primitive::Circle);
        ASSERT_EQ(circles.size(), 1) << c.name;
        EXPECT_DOUBLE_EQ(circles[0].v[2], 8) << c.name;
        EXPECT_EQ(s.DrawStyle(), 0) << c.name;
        EXPECT_EQ(s.DrawWidth(), 1) << c.name;
        // on screen the last pen's colour stays, as the canvas leaves it; paper is left black
        EXPECT_EQ(s.ForeColor(), c.printerPen ? 0 : 0x0000FF) << c.name;
    }
}

TEST(ListFigureAt, TextsStandAtTheirPlaceInTheFiguresColour)
{
    for (bool lines : {false, true}) {
        vbui::RecordingSurface s;
        s.Scale(0, 1000, 1000, 0);
        ListFigure f;
        f.texts.push_back({QStringLiteral("D22"), 10, 50, 0, ListFigText::Hang, 0});   // its top left corner
        ListFigAt at;
        at.origin = {5, 7};
        at.scale = 2;
        at.textLines = lines;
        ListFigure_DrawAt(s, f, at, 0x008080);
        const auto texts = s.ofKind(vbui::Primitive::Text);
        ASSERT_EQ(texts.size(), 1);
        EXPECT_EQ(texts[0].v, (QVector<double>{25, 107}));
        EXPECT_EQ(texts[0].color, 0x008080);
        // a text that ends its line leaves the next one under it, at the left edge
        EXPECT_EQ(s.CurrentX() == 0, lines);
    }
}

// Arcs, fills, dimensions and break marks in both drawings: fills first, the band of a break mark
// on screen only, a fill hatched on paper, an exclusive-or line in that mode on screen.
TEST(ListFigureExtras, DrawnAtTheFixedScaleAndFitted)
{
    ListFigure f;
    f.lines.push_back({0, 0, 100, 0});
    f.lines.back().xorPen = true;
    f.lines.back().colour = 0x00FF00;
    ListFigArc a;
    a.cx = 50, a.cy = 50, a.r = 20, a.style = 2, a.colour = 0x0000FF;
    f.arcs.push_back(a);
    ListFigFill fill;
    fill.points = {{0, 0}, {100, 0}, {100, 40}, {0, 40}};
    fill.colour = 0x404040;
    fill.hatch = 10;
    f.fills.push_back(fill);
    ListFigDim d;
    d.a = {200, 0}, d.b = {200, 100}, d.overrun = 10;
    d.ext = {ListFigLine{150, 0, 210, 0}};
    d.text = {QStringLiteral("100"), 200, 50, 1, ListFigText::Middle};
    d.colour = 0x008080;
    f.dims.push_back(d);
    ListFigBreak b;
    b.x1 = -10, b.x2 = 110, b.xc = 50, b.y = 20, b.band = 0;
    f.breaks.push_back(b);
    for (bool paper : {false, true}) {
        vbui::RecordingSurface s;
        s.Scale(-100, 300, 400, -100);
        ListFigAt at;
        at.printerPen = paper ? 3 : 0;
        ListFigure_DrawAt(s, f, at, 0x008080);
        const auto& prims = s.primitives();
        ASSERT_FALSE(prims.isEmpty());
        const auto polygons = s.ofKind(vbui::Primitive::Polygon);
        const auto lines = s.ofKind(vbui::Primitive::Line);
        // screen: the filled zone and the break mark's band; paper: hatch strokes, no band
        EXPECT_EQ(polygons.size(), paper ? 0 : 2) << paper;
        if (!paper) {
            EXPECT_EQ(prims.front().kind, vbui::Primitive::Polygon);
            EXPECT_EQ(polygons[0].fillStyle, 0);
            EXPECT_EQ(polygons[0].fillColor, 0x404040);
            EXPECT_EQ(lines[0].drawMode, vbui::vbXorPen);
        }
        // the line, its dimension (run on by 10) with one extension line, ten break lines, and on
        // paper four hatch strokes
        EXPECT_EQ(lines.size(), 1 + 2 + 10 + (paper ? 4 : 0)) << paper;
        const bool dimension = std::any_of(lines.begin(), lines.end(), [](const vbui::Primitive& p) {
            return p.v == QVector<double>{200, -10, 200, 110} && p.color == 0x008080;
        });
        EXPECT_TRUE(dimension) << paper;
        const auto circles = s.ofKind(vbui::Primitive::Circle);
        ASSERT_EQ(circles.size(), 1);
        EXPECT_EQ(circles[0].drawStyle, 2);
        EXPECT_DOUBLE_EQ(circles[0].v[2], 20);
        EXPECT_EQ(s.texts(), QStringList{QStringLiteral("100")});
        EXPECT_EQ(s.DrawMode(), vbui::vbCopyPen);
    }
    // the fitted drawing draws the same elements inside its box
    vbui::RecordingSurface s;
    s.Scale(0, 1000, 1000, 0);
    ListFigure_Draw(s, f, QRectF(100, 900, 500, -500), 0x008080);
    EXPECT_EQ(s.ofKind(vbui::Primitive::Polygon).size(), 2);
    EXPECT_EQ(s.ofKind(vbui::Primitive::Circle).size(), 1);
    for (const vbui::Primitive& p : s.ofKind(vbui::Primitive::Line))
        for (int i = 0; i < 4; i += 2)
            EXPECT_TRUE(p.v[i] >= 100 && p.v[i] <= 600 && p.v[i + 1] >= 400 && p.v[i + 1] <= 900);
}

TEST(ListFigureExtras, HatchStaysInsideThePolygon)
{
    ListFigFill tri;
    tri.points = {{0, 0}, {100, 0}, {0, 100}};
    tri.hatch = 25;
    const std::vector<ListFigLine> strokes = ListFigFill_Hatch(tri);
    ASSERT_EQ(strokes.size(), 4u);
    for (const ListFigLine& l : strokes) {
        EXPECT_DOUBLE_EQ(l.x1, 0);
        EXPECT_NEAR(l.x2, 100 - l.y1, 1e-9);
    }
    ListFigFill bad;
    bad.points = {{0, 0}, {1, std::numeric_limits<double>::infinity()}, {2, 0}};
    bad.hatch = 1;
    EXPECT_TRUE(ListFigFill_Hatch(bad).empty());
    bad.points = {{0, 0}, {1, 1e12}, {2, 0}};   // too many strokes to be a hatch
    EXPECT_TRUE(ListFigFill_Hatch(bad).empty());
}

TEST(ListFigureExtras, ElementsAtNoFinitePlaceAreLeftOut)
{
    const double inf = std::numeric_limits<double>::infinity();
    ListFigure f;
    ListFigFill fill;
    fill.points = {{0, 0}, {inf, 0}, {0, 10}};
    f.fills.push_back(fill);
    f.texts.push_back({QStringLiteral("T"), inf, 0, 0});
    ListFigBreak b;
    b.x1 = -inf, b.x2 = 10, b.band = 0;
    f.breaks.push_back(b);
    vbui::RecordingSurface s;
    s.Scale(0, 1000, 1000, 0);
    ListFigure_DrawAt(s, f, ListFigAt{}, 0x008080);
    EXPECT_TRUE(s.ofKind(vbui::Primitive::Polygon).isEmpty());
    EXPECT_TRUE(s.ofKind(vbui::Primitive::Text).isEmpty());
    EXPECT_EQ(s.ofKind(vbui::Primitive::Line).size(), 8);   // the break lines that have both ends
}
