#include "lists/common/list_figure.h"

#include "platform/ui/recording_surface.h"

#include <gtest/gtest.h>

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
