// The interactive commands (line, circle, delete, highlight, Esc) and the zoom drag and keys,
// on a recording canvas.
#include <gtest/gtest.h>

#include "cadpick/doc/jww_lists.h"
#include "cadpick/view/jww_command.h"
#include "cadpick/view/jww_edit_commands.h"
#include "cadpick/view/jww_zoom.h"
#include "canvas_log.h"
#include "jww_make.h"

#include <optional>

using namespace cadpick;
using cadpicktest::CanvasLog;
using cadpicktest::Drawn;

namespace {

// The prompts the commands show, as the user reads them.
const QString kLineStart = QStringLiteral("始点を指定してください");
const QString kLineEnd = QStringLiteral("終点を指定してください");
const QString kCircleCentre = QStringLiteral("中心点を指定してください");
const QString kCirclePoint = QStringLiteral("円位置を指定してください");
const QString kChoose = QStringLiteral("データを選択して下さい");

// The step the running command waits in, when it is a C.
template <class C>
std::optional<typename C::Step> stepOf(const JwwCommand& cmd)
{
    if (const auto* c = dynamic_cast<const C*>(cmd.running.get()))
        return c->step();
    return std::nullopt;
}

struct Label : JwwPromptTarget {
    QString caption;
    void setPrompt(const QString& p) override { caption = p; }
};

struct Handed : JwwHandOver {
    int lines = 0;
    void append(const QByteArray&) override { ++lines; }
};

struct Session {
    JwwDocument doc;
    JwwView view;
    CanvasLog canvas;
    Handed handed;
    JwwDrawing d{view, canvas, &handed, {}, 0, 0};
    JwwCommand cmd;
    Session()
    {
        JwwDoc_Init(doc);
        view.zoom = 1;
        JwwDoc_Draw(d, doc);
        JwwCommand_Init(cmd);
    }
    QString click(double x, double y, int16_t button = 1)
    {
        JwwCommand_SetButton(cmd, button);
        return JwwEdit_Click(doc, d, cmd, JwwPickPoint{x, y, 1});
    }
    // The line command waiting for its end point after a start at (x, y), its band moved twice:
    // the band shown last.
    Drawn showLineBand(double x, double y)
    {
        cmd.type = JwwCommandType::Line;
        JwwEdit_Command_Start(doc, d, cmd);
        click(x, y);
        JwwEdit_MouseMove(doc, d, cmd, JwwPickPoint{x + 10, y, 1});
        JwwEdit_MouseMove(doc, d, cmd, JwwPickPoint{x + 20, y + 5, 1});
        return canvas.of(Drawn::Line).back();
    }
};

}  // namespace

TEST(JwwCommand, LinesAndCircles)
{
    Session s;
    s.cmd.type = JwwCommandType::Line;
    EXPECT_EQ(JwwEdit_Command_Start(s.doc, s.d, s.cmd), kLineStart);
    EXPECT_EQ(stepOf<JwwLineCommand>(s.cmd), JwwLineCommand::Step::FirstPoint);
    EXPECT_EQ(JwwEdit_Click(s.doc, s.d, s.cmd, JwwPickPoint{1, 1, 1}), QString());   // no button recorded
    EXPECT_EQ(s.click(1, 2), kLineEnd);
    EXPECT_EQ(s.click(5, 6, 1), kLineStart);
    ASSERT_EQ(s.doc.data.entities.lines.size(), 1u);
    const CDataSen& l = s.doc.data.entities.lines[0];
    EXPECT_EQ(l.startX, 1);
    EXPECT_EQ(l.startY, 2);
    EXPECT_EQ(l.endX, 5);
    EXPECT_EQ(l.endY, 6);
    EXPECT_EQ(l.penColor, 2);
    EXPECT_EQ(s.handed.lines, 1);   // the line drawn is handed over like any other
    // A click without a valid point repeats the prompt.
    JwwCommand_SetButton(s.cmd, 1);
    EXPECT_EQ(JwwEdit_Click(s.doc, s.d, s.cmd, JwwPickPoint{}), kLineStart);

    s.cmd.type = JwwCommandType::Circle;
    Label label;
    s.cmd.promptTarget = &label;
    EXPECT_EQ(JwwEdit_Command_Start(s.doc, s.d, s.cmd), QString());
    EXPECT_EQ(label.caption, kCircleCentre);
    s.click(0, 0);
    EXPECT_EQ(label.caption, kCirclePoint);
    s.click(3, 4);
    EXPECT_EQ(label.caption, kCircleCentre);
    ASSERT_EQ(s.doc.data.entities.arcs.size(), 1u);
    EXPECT_EQ(s.doc.data.entities.arcs[0].radius, 5);
    EXPECT_EQ(s.doc.data.entities.arcs[0].arcAngle, 6.28318530717958);
    EXPECT_EQ(s.doc.data.entities.arcs[0].fullCircle, 1);
}

TEST(JwwCommand, RubberBandAndEscape)
{
    Session s;
    s.cmd.type = JwwCommandType::Line;
    JwwEdit_Command_Start(s.doc, s.d, s.cmd);
    s.click(0, 0);
    s.canvas.drawn.clear();
    JwwEdit_MouseMove(s.doc, s.d, s.cmd, JwwPickPoint{10, 0, 1});   // just after a full drawing
    JwwEdit_MouseMove(s.doc, s.d, s.cmd, JwwPickPoint{20, 0, 1});
    const QList<Drawn> bands = s.canvas.of(Drawn::Line);
    ASSERT_EQ(bands.size(), 3);   // the first band, then the first again (off) and the second
    for (const Drawn& b : bands)
        EXPECT_EQ(b.mode, kDrawInvert);
    EXPECT_EQ(bands[1].v, bands[0].v);
    EXPECT_EQ(s.handed.lines, 0);

    Label label;
    s.cmd.promptTarget = &label;
    const int clears = s.canvas.clears;
    JwwEdit_KeyDown(s.doc, s.d, s.cmd, kKeyEscape);
    EXPECT_EQ(stepOf<JwwLineCommand>(s.cmd), JwwLineCommand::Step::FirstPoint);
    EXPECT_EQ(label.caption, kLineStart);
    EXPECT_EQ(s.canvas.clears, clears + 1);
    EXPECT_TRUE(s.doc.data.entities.lines.empty());
}

// Another command started while the line's band is shown takes that band off as it was drawn.
TEST(JwwCommand, AnotherCommandTakesTheBandOff)
{
    Session s;
    const Drawn shown = s.showLineBand(0, 0);
    s.canvas.drawn.clear();

    s.cmd.type = JwwCommandType::Circle;
    EXPECT_EQ(JwwEdit_Command_Start(s.doc, s.d, s.cmd), kCircleCentre);
    ASSERT_EQ(s.canvas.drawn.size(), 1);
    EXPECT_EQ(s.canvas.drawn[0].kind, Drawn::Line);
    EXPECT_EQ(s.canvas.drawn[0].mode, kDrawInvert);
    EXPECT_EQ(s.canvas.drawn[0].v, shown.v);
    EXPECT_EQ(stepOf<JwwCircleCommand>(s.cmd), JwwCircleCommand::Step::FirstPoint);
    // The circle's first click shows no band of the line.
    s.canvas.drawn.clear();
    EXPECT_EQ(s.click(3, 4), kCirclePoint);
    EXPECT_TRUE(s.canvas.drawn.isEmpty());
}

// The band is taken off too when the host sets another type and moves the pointer without a
// start; the new command shows no band of its own yet.
TEST(JwwCommand, AnotherTypeWithoutAStartTakesTheBandOff)
{
    Session s;
    const Drawn shown = s.showLineBand(0, 0);
    s.canvas.drawn.clear();

    s.cmd.type = JwwCommandType::Circle;
    JwwEdit_MouseMove(s.doc, s.d, s.cmd, JwwPickPoint{30, 5, 1});
    ASSERT_EQ(s.canvas.drawn.size(), 1);
    EXPECT_EQ(s.canvas.drawn[0].kind, Drawn::Line);
    EXPECT_EQ(s.canvas.drawn[0].mode, kDrawInvert);
    EXPECT_EQ(s.canvas.drawn[0].v, shown.v);
    EXPECT_EQ(stepOf<JwwCircleCommand>(s.cmd), JwwCircleCommand::Step::Reset);
}

// Once a band is taken off, what is drawn next is drawn in its colour, not inverted: the
// highlight's red copies, however the band went (by the highlight's start, by a restart of the
// line first, by the type set without a start), and the zoom's label.
TEST(JwwCommand, AfterTheBandIsTakenOffDrawingIsInCopyPen)
{
    enum Way { HighlightStart, LineRestart, TypeWithoutStart };
    for (const Way way : {HighlightStart, LineRestart, TypeWithoutStart}) {
        SCOPED_TRACE(int(way));
        Session s;
        JwwLists_AddSen(s.doc.data.entities, cadpicktest::sen(-100, 0, 100, 0));
        s.showLineBand(0, 50);
        if (way == LineRestart)
            JwwEdit_Command_Start(s.doc, s.d, s.cmd);
        s.cmd.type = JwwCommandType::Highlight;
        if (way != TypeWithoutStart) {
            EXPECT_EQ(JwwEdit_Command_Start(s.doc, s.d, s.cmd), kChoose);
        }
        s.canvas.drawn.clear();
        EXPECT_EQ(s.click(0, 0.5, 1), kChoose);
        const QList<Drawn> lines = s.canvas.of(Drawn::Line);
        ASSERT_FALSE(lines.isEmpty());
        const Drawn& red = lines.back();
        EXPECT_EQ(red.color, kHighlightColor);
        EXPECT_EQ(red.mode, kDrawCopyPen);
    }

    Session s;
    s.showLineBand(0, 50);
    JwwEdit_Command_Start(s.doc, s.d, s.cmd);
    s.canvas.drawn.clear();
    JwwZoomDrag z;
    JwwZoom_MouseDown(z, s.d, 1, 0, 0);
    JwwZoom_MouseDown(z, s.d, 2, 0, 0);
    const QList<Drawn> label = s.canvas.of(Drawn::Fill);
    ASSERT_EQ(label.size(), 1);
    EXPECT_EQ(label[0].mode, kDrawCopyPen);
}

TEST(JwwCommand, DeleteAndHighlight)
{
    Session s;
    JwwEntityLists& e = s.doc.data.entities;
    JwwLists_AddSen(e, cadpicktest::sen(-100, 0, 100, 0));
    JwwLists_AddEnko(e, cadpicktest::enko(0, 10, 10, 0, kTwoPi, 0, 1));
    CDataMoji t;
    t.startX = -10, t.endX = 10, t.sizeY = 5;
    JwwLists_AddMoji(e, t);
    CDataSunpou dim;
    dim.line = cadpicktest::sen(-100, 1, 100, 1);
    JwwLists_AddSunpou(e, dim);
    const double x = 0, y = 0.5;

    s.cmd.type = JwwCommandType::Highlight;
    EXPECT_EQ(JwwEdit_Command_Start(s.doc, s.d, s.cmd), kChoose);
    s.canvas.drawn.clear();
    s.click(x, y, 1);
    ASSERT_EQ(s.canvas.of(Drawn::Line).size(), 1);
    EXPECT_EQ(s.canvas.of(Drawn::Line)[0].color, kHighlightColor);
    EXPECT_EQ(s.handed.lines, 0);   // the red copy is not handed over

    s.cmd.type = JwwCommandType::Delete;
    JwwEdit_Command_Start(s.doc, s.d, s.cmd);
    EXPECT_EQ(s.click(x, y, 1), kChoose);
    EXPECT_TRUE(e.lines.empty());
    EXPECT_EQ(e.arcs.size(), 1u);
    s.click(x, y, 2);
    EXPECT_TRUE(e.texts.empty());
    EXPECT_EQ(e.dimensions.size(), 1u);
    s.click(x, y, 2);
    EXPECT_TRUE(e.dimensions.empty());
    s.click(x, y, 1);
    EXPECT_TRUE(e.arcs.empty());
    EXPECT_EQ(s.click(x, y, 1), kChoose);   // nothing left: nothing changes
    EXPECT_EQ(stepOf<JwwDeleteCommand>(s.cmd), JwwDeleteCommand::Step::PickEntity);
}

TEST(JwwZoom, DragsAndKeys)
{
    Session s;
    JwwZoomDrag z;
    const auto drag = [&](float x0, float y0, float x1, float y1) {
        JwwZoom_MouseDown(z, s.d, 1, x0, y0);
        JwwZoom_MouseDown(z, s.d, 2, x0, y0);
        EXPECT_TRUE(JwwZoom_MouseMove(z, s.d, x1, y1));
        EXPECT_TRUE(JwwZoom_MouseUp(z, s.doc, s.d, x1, y1));
        return JwwZoom_MouseUp(z, s.doc, s.d, x1, y1);
    };
    const float f = s.view.factorX;
    // A short drag moves the centre to the released point.
    EXPECT_TRUE(drag(0, 0, 300, 200));
    EXPECT_DOUBLE_EQ(s.view.centerX, 300 / f);
    EXPECT_EQ(s.view.zoom, 1);
    // Right and down over half the surface's width doubles the zoom about the box's middle.
    const double W = s.canvas.width();
    s.view.centerX = s.view.centerY = 0;
    EXPECT_TRUE(drag(0, 0, float(W / 2), -600));
    EXPECT_FLOAT_EQ(s.view.zoom, 2);
    EXPECT_NEAR(s.view.centerX, W / 4 / f, 1e-3);
    EXPECT_NEAR(s.view.centerY, -300 / f, 1e-3);
    EXPECT_EQ(s.view.previousZoom, 1);
    // PreScale twice swaps the two views; left and up halves the zoom.
    drag(0, 0, -500, -500);
    EXPECT_EQ(s.view.zoom, 1);
    drag(0, 0, -500, -500);
    EXPECT_EQ(s.view.zoom, 2);
    drag(0, 0, -500, 500);
    EXPECT_EQ(s.view.zoom, 1);
    // One button pressed and released is no zoom; a middle button takes no part.
    JwwZoom_MouseDown(z, s.d, 1, 0, 0);
    EXPECT_FALSE(JwwZoom_MouseUp(z, s.doc, s.d, 0, 0));
    JwwZoom_MouseDown(z, s.d, 4, 0, 0);
    EXPECT_EQ(z.state, JwwZoomState::Idle);

    // PreScale in a fresh view changes nothing but redraws.
    Session fresh;
    fresh.view.previousZoom = 0;
    JwwZoomDrag z2;
    const int clears = fresh.canvas.clears;
    JwwZoom_MouseDown(z2, fresh.d, 2, 0, 0);
    JwwZoom_MouseDown(z2, fresh.d, 1, 0, 0);
    JwwZoom_MouseUp(z2, fresh.doc, fresh.d, -500, -500);
    EXPECT_TRUE(JwwZoom_MouseUp(z2, fresh.doc, fresh.d, -500, -500));
    EXPECT_EQ(fresh.view.zoom, 1);
    EXPECT_EQ(fresh.canvas.clears, clears + 1);

    // Page Up then Page Down; the arrows move by a tenth of the surface.
    EXPECT_TRUE(JwwZoom_Key(s.doc, s.d, 33));
    EXPECT_TRUE(JwwZoom_Key(s.doc, s.d, 34));
    EXPECT_NEAR(s.view.zoom, 1, 1e-6);
    const double cx = s.view.centerX;
    EXPECT_TRUE(JwwZoom_Key(s.doc, s.d, 39));
    EXPECT_NEAR(s.view.centerX - cx, std::fabs(s.canvas.width()) * 0.1 / s.view.factorX, 1e-9);
    EXPECT_FALSE(JwwZoom_Key(s.doc, s.d, 65));
    EXPECT_TRUE(JwwZoom_Key(s.doc, s.d, 32));
    EXPECT_EQ(s.view.centerX, 0);
    EXPECT_EQ(JwwZoom_LabelText(JwwZoomAction::Previous), QStringLiteral("  PreScale"));
}
