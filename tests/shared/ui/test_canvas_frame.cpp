/*
 * Draws the sheet frame with its title block on the plan, in the magnifiers and on the printer,
 * and checks its geometry, its texts and its error handling. It then covers where names and labels
 * are placed, how their fonts follow the zoom, and the search for elements near a name. The frame
 * takes its scale and view from planView(), its font sizes from formState() and the job name from
 * jobContext(), all shared, so the fixture resets the last two around each of its tests. Canvas
 * errors end up in ErrNo(), while printing throws.
 */
#include "test_canvas_support.h"

#include "platform/ui/printer.h"
#include "shared/ui/canvas/canvas_draw.h"
#include "shared/ui/canvas/canvas_text.h"
#include "shared/ui/forms/form_state.h"
#include "shared/model/state/job_context.h"

#include <QProcess>
#include <algorithm>
#include <cmath>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace qrt95;
using canvas_test::Rig;
using vbui::Primitive;

namespace {

struct FrameFixture : ::testing::Test {
    void SetUp() override
    {
        resetFormState();
        // Font sizes as multiples of 14.3: steps of 0.1 from 0.3 at entry 1 to 1.0 at entry 8,
        // then steps of 0.2 up to 1.8 at entry 12. The tests below expect entry 3, which is 7.15,
        // on the plan.
        for (int k = 1; k <= 12; ++k)
            formState().ScrnFit[k] = float(14.3 * (k <= 8 ? 0.2 + 0.1 * k : 1.0 + 0.2 * (k - 8)));
        resetJobContext();
        // Set after the reset, which would otherwise take the name away again.
        jobContext().KojiMei = QStringLiteral("テスト工事");
    }
    // The state outlives the test, so fonts and job name are cleared for whichever test runs next.
    void TearDown() override
    {
        resetFormState();
        resetJobContext();
    }
};

TEST_F(FrameFixture, FrameSheetEdgeAndTitleBlockOnTheCanvas)
{
    Rig rig;
    // A useless scale, so the values checked below can only come from Frame_Draw.
    rig.p1->setScaleWidth(1);   // Frame_Draw applies the view itself
    SnapFlag().count = 5;
    planView().ViewRitu = 0;
    Frame_Draw();
    EXPECT_EQ(ErrNo(), 0);
    EXPECT_EQ(planView().ViewRitu, 1);
    auto& p1 = rig.rec(rig.p1);
    EXPECT_DOUBLE_EQ(p1.ScaleWidth(), 47550);
    EXPECT_DOUBLE_EQ(p1.ScaleLeft(), -4800);
    const auto boxes = p1.ofKind(Primitive::Box);
    ASSERT_EQ(boxes.size(), 3);
    EXPECT_EQ(boxes[0].v, (QVector<double>{0, 0, 39000, 29250}));
    EXPECT_EQ(boxes[0].color, 0xC0C0C0);
    EXPECT_EQ(boxes[0].drawStyle, 0);
    // The sheet edge is A4 landscape at 1/150: 297 x 150 = 44550 by 210 x 150 = 31500. It starts
    // 22 mm left of the frame and 7.5 mm below it.
    EXPECT_EQ(boxes[1].v, (QVector<double>{-3300, -1125, -3300 + 44550, -1125 + 31500}));
    EXPECT_EQ(boxes[1].color, 0x00FFFF);
    EXPECT_EQ(boxes[1].drawStyle, 2);
    EXPECT_EQ(p1.texts(), (QStringList{QStringLiteral(" 工事名称"), QStringLiteral("テスト工事"),
                                       QStringLiteral(" 縮 尺"), QStringLiteral("1/150")}));
    const auto texts = p1.ofKind(Primitive::Text);
    EXPECT_EQ(texts[0].color, 0xC0C0C0);
    EXPECT_EQ(texts[1].color, 0xFFFFFF);
    EXPECT_EQ(texts[3].color, 0xFFFFFF);
    EXPECT_NEAR(texts[0].fontSize, 14.3 * 0.5, 0.01);
    // the title block ends at the frame's right edge, its cells left to right
    EXPECT_DOUBLE_EQ(boxes[2].v[0], 39000);
    EXPECT_LT(texts[0].v[0], texts[1].v[0]);
    EXPECT_LT(texts[2].v[0], texts[3].v[0]);
    EXPECT_GT(texts[3].v[0], 35000);
    // every text inside its cell, clear of the rules, the frame and the block's top
    QVector<double> edges{boxes[2].v[0], boxes[2].v[2]};
    // The title block's box is recorded from its right edge to its left, so edges[0] is the right
    // limit and edges[1] the left until the sort below. The upright rules strictly between them
    // bring the edges to five, enough for four cells.
    for (const Primitive& l : p1.ofKind(Primitive::Line))
        if (l.v[0] == l.v[2] && l.v[0] > edges[1] && l.v[0] < edges[0])
            edges << l.v[0];
    std::sort(edges.begin(), edges.end());
    ASSERT_EQ(edges.size(), 5);
    const double top = std::max(boxes[2].v[1], boxes[2].v[3]);
    for (int i = 0; i < 4; ++i) {
        const Primitive& t = texts[i];
        // Widths depend on the surface's current font, so each text's own font is set again before
        // it is measured.
        p1.setFontName(t.fontName);
        p1.setFontSize(t.fontSize);
        const double w = p1.TextWidth(t.text), h = std::fabs(p1.TextHeight(t.text));
        EXPECT_GT(t.v[0], edges[i]) << t.text.toStdString();
        EXPECT_LT(t.v[0] + w, edges[i + 1]) << t.text.toStdString();
        EXPECT_LT(t.v[1], top) << t.text.toStdString();
        // A text hangs down from its y, so its lower end is y less the height and must stay above
        // the frame's bottom at 0.
        EXPECT_GT(t.v[1] - h, 0) << t.text.toStdString();
    }
    // Drawing the frame also empties the snap list, which was given a count of 5 above.
    EXPECT_EQ(SnapFlag().count, 0);
    EXPECT_TRUE(p1.ofKind(Primitive::Cls).size() == 1);
    EXPECT_TRUE(rig.rec(rig.w1).primitives().isEmpty());   // closed windows untouched
}

TEST_F(FrameFixture, OpenWindowsGetTheSheetToo)
{
    Rig rig;
    rig.openWindow(2, 4);
    Frame_Draw();
    EXPECT_TRUE(rig.rec(rig.w1).primitives().isEmpty());
    auto& w2 = rig.rec(rig.w2);
    EXPECT_EQ(w2.ofKind(Primitive::Box).size(), 3);
    EXPECT_EQ(w2.texts().size(), 4);
    // A magnifier uses the next font entry, 0.6, times its own zoom: 14.3 x 0.6 x 4 = 34.32.
    EXPECT_NEAR(w2.ofKind(Primitive::Text)[0].fontSize, 14.3 * 0.6 * 4, 0.01);
}

// PanX is not used up by a call: the left edge goes from -4800 to 25200 and then to 55200, so a
// caller that wants one shift has to clear it.
TEST_F(FrameFixture, PanIsAddedOnEveryCallAndOverflowIsTrapped)
{
    Rig rig;
    planView().PanX = 30000;
    Frame_Draw();
    EXPECT_FLOAT_EQ(planView().ViewLeft, -4800 + 30000);
    Frame_Draw();
    EXPECT_FLOAT_EQ(planView().ViewLeft, -4800 + 60000);

    planView().PanX = 0;
    planView().ViewWidth = INFINITY;
    EXPECT_NO_THROW(Frame_Draw());
    EXPECT_EQ(ErrNo(), 6);
    // Cleared by hand, or the 6 left by the infinite width would satisfy the next check too.
    ErrNo() = 0;
    planView().ViewWidth = 47550;
    // Each value fits in a float, but their sum of 6e38 is beyond the largest one, about 3.4e38.
    planView().ViewLeft = 3.0e38f;
    planView().PanX = 3.0e38f;
    Frame_Draw();
    EXPECT_EQ(ErrNo(), 6);
}

// A scale that is not a number is reported through ErrNo() on the canvas and thrown by the
// printing. Neither may leave a primitive with a coordinate that is not finite.
TEST_F(FrameFixture, NoScaleNoSheet)
{
    Rig rig;
    planView().ZuScale = NAN;
    Frame_Draw();
    EXPECT_EQ(ErrNo(), 6);
    EXPECT_THROW(Frame_Print(QStringLiteral("x")), vb::Error);
    for (auto* s : {&rig.rec(rig.p1), &rig.rec(rig.printer)})
        for (const Primitive& p : s->primitives())
            EXPECT_TRUE(canvas_test::finiteValues(p));
}

TEST_F(FrameFixture, ScaleTexts)
{
    EXPECT_EQ(Frame_ScaleText(150), QStringLiteral("1/150"));
    // The number is cut after five characters, with the point counted as one, while shorter
    // numbers are not padded.
    EXPECT_EQ(Frame_ScaleText(1234.5f), QStringLiteral("1/1234."));
    EXPECT_EQ(Frame_ScaleText(50), QStringLiteral("1/50"));
}

// An empty name still takes its place among the four texts, and the scale's cell does not move.
TEST_F(FrameFixture, EmptyJobNameKeepsTheCell)
{
    Rig rig;
    Frame_Draw();
    const auto withName = rig.rec(rig.p1).ofKind(Primitive::Text);
    jobContext().KojiMei.clear();
    rig.rec(rig.p1).clear();
    Frame_Draw();
    const auto without = rig.rec(rig.p1).ofKind(Primitive::Text);
    ASSERT_EQ(without.size(), 4);
    EXPECT_EQ(without[2].v[0], withName[2].v[0]);
}

// The cells are laid out from the right edge in half-width characters, a full-width character
// counting as two, with one character added per cell. The title of three full-width characters
// takes 6 + 1, and the scale text 10 + 1 to its left. The job name has 40 reserved although this
// one needs only 10.
TEST_F(FrameFixture, PrinterFrameAndTitleBlockCells)
{
    Rig rig;   // recording printer, 2.4 twips a pixel
    Frame_Print(QStringLiteral("柱伏図"));
    auto& pr = rig.rec(rig.printer);
    EXPECT_EQ(pr.Orientation(), 2);
    EXPECT_DOUBLE_EQ(pr.ScaleWidth(), 297 * 150);
    EXPECT_DOUBLE_EQ(pr.ScaleHeight(), -210 * 150);
    EXPECT_DOUBLE_EQ(pr.ScaleLeft(), -22 * 150);
    EXPECT_DOUBLE_EQ(pr.ScaleTop(), 200 * 150);
    const auto boxes = pr.ofKind(Primitive::Box);
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes[0].v, (QVector<double>{0, 0, 39000, 29250}));
    EXPECT_EQ(boxes[0].drawWidth, 7);   // 16 twips
    EXPECT_EQ(pr.texts().mid(1), (QStringList{QStringLiteral("工事名称"), QStringLiteral("テスト工事"),
                                              QStringLiteral("縮尺=1/150"), QStringLiteral("柱伏図")}));
    // Measured after the call, in the font the printer was left with, since that is the unit of
    // the rules' positions.
    const double cw = std::fabs(pr.TextWidth(QStringLiteral("8")));
    const auto lines = pr.ofKind(Primitive::Line);
    ASSERT_EQ(lines.size(), 5);
    EXPECT_NEAR(lines[0].v[0], 39000 - (6 + 1) * cw, 1e-6);            // title cell: 6 bytes + 1
    EXPECT_NEAR(lines[1].v[0], 39000 - (6 + 10 + 2) * cw, 1e-6);       // 縮尺=1/150 is 10 bytes
    EXPECT_NEAR(lines[3].v[0], 39000 - (6 + 10 + 40 + 8 + 4) * cw, 1e-6);
    EXPECT_EQ(lines[3].drawWidth, 10);   // 24 twips
    EXPECT_EQ(lines[0].drawWidth, 1);
    EXPECT_NEAR(lines[4].v[2], 39000, 1e-6);   // top edge reaches the frame's right edge
}

bool havePdfToText()
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-v")});
    // A program that cannot be started gives false here as well, so the test is skipped and does
    // not fail.
    return p.waitForFinished(5000);
}

TEST_F(FrameFixture, PrintedPageCarriesFrameAndTitles)
{
    if (!havePdfToText())
        GTEST_SKIP() << "pdftotext not installed";
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("frame.pdf"));
    // The variable has to be in place before the printer is first used, as it names the file the
    // page goes to.
    qputenv("FRAMEQS_PRINT_PDF", pdf.toLocal8Bit());
    Rig rig;
    rig.printer.reset();
    // With the recorder gone and no printer set, vbui::Printer() supplies the real one. The new
    // provider hands out that printer, while the plan still belongs to the Rig.
    vbui::setPrinter(nullptr);
    CanvasSurfaceProvider pv;
    pv.picture1 = [&] { return rig.p1.get(); };
    pv.printer = [] { return &vbui::Printer(); };
    Canvas_SetProvider(pv);
    Frame_Print(QStringLiteral("基礎伏図"));
    Shape_Print(2, 0, 0, 0, 39000, 29250, 0, 0, 1);
    // The document has to be closed before the file is looked for and read.
    vbui::Printer().EndDoc();
    qunsetenv("FRAMEQS_PRINT_PDF");
    ASSERT_TRUE(QFile::exists(pdf));
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    ASSERT_TRUE(p.waitForFinished(20000));
    const QString text = QString::fromUtf8(p.readAllStandardOutput());
    EXPECT_TRUE(text.contains(QStringLiteral("工事名称"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("テスト工事")));
    EXPECT_TRUE(text.contains(QStringLiteral("縮尺=1/150")));
    EXPECT_TRUE(text.contains(QStringLiteral("基礎伏図")));
}

// A line's name goes to its midpoint, but when x2 and y2 are both 0 it goes to the first point. An
// arc's name sits on the arc at half the sweep: 350 + 40 / 2 = 370, that is 10 degrees, gives
// 984.8 and 173.6 at radius 1000.
TEST(CanvasText, AnchorsOfNames)
{
    double ax = 0, ay = 0;
    Name_Text_Anchor(0, 0, 0, 1000, 2000, ax, ay);
    EXPECT_DOUBLE_EQ(ax, 500);
    EXPECT_DOUBLE_EQ(ay, 1000);
    Name_Text_Anchor(1000, 2000, 0, 0, 0, ax, ay);
    EXPECT_DOUBLE_EQ(ax, 1000);
    EXPECT_DOUBLE_EQ(ay, 2000);
    Name_Text_Anchor(0, 0, 1000, 350, 40, ax, ay);
    EXPECT_NEAR(ax, 984.8, 0.05);
    EXPECT_NEAR(ay, 173.6, 0.05);
    Name_Text_Anchor(0, 0, 1000, -90, 90, ax, ay);
    EXPECT_NEAR(ax, 707.1, 0.05);
    EXPECT_NEAR(ay, -707.1, 0.05);
}

// At zoom 4 the size of 9 is multiplied by 2, 2 and 2.5 on the plan, and by 2, 4 and 2 in the
// magnifier. The second round sets the plan's zoom to 1, which shows that the window goes by its
// own zoom.
TEST(CanvasText, FontGrowsWithTheZoomPerSurface)
{
    Rig rig;
    rig.openWindow(1, 4);
    planView().ViewRitu = 4;
    const QString t = QStringLiteral("C1");
    Name_Text_Draw(0, 0, 0, 1000, 2000, t, 9, 0xFFFFFF);
    Label_Text_Draw(0, 0, t, 9, 0xFFFFFF);
    Label_Text_Draw2(0, 0, 9, t, 0xFFFFFF);
    const auto p = rig.rec(rig.p1).ofKind(Primitive::Text);
    ASSERT_EQ(p.size(), 3);
    EXPECT_DOUBLE_EQ(p[0].fontSize, 18);
    EXPECT_DOUBLE_EQ(p[1].fontSize, 18);
    EXPECT_DOUBLE_EQ(p[2].fontSize, 22.5);
    EXPECT_EQ(p[0].fontName, QStringLiteral("ＭＳ ゴシック"));

    planView().ViewRitu = 1;
    // The first round was drawn in this window too, so its texts are removed before the three are
    // counted.
    rig.rec(rig.w1).clear();
    Name_Text_Draw(0, 0, 0, 1000, 2000, t, 9, 0xFFFFFF);
    Label_Text_Draw(0, 0, t, 9, 0xFFFFFF);
    Label_Text_Draw2(0, 0, 9, t, 0xFFFFFF);
    const auto w = rig.rec(rig.w1).ofKind(Primitive::Text);
    ASSERT_EQ(w.size(), 3);
    EXPECT_DOUBLE_EQ(w[0].fontSize, 18);
    EXPECT_DOUBLE_EQ(w[1].fontSize, 36);
    EXPECT_DOUBLE_EQ(w[2].fontSize, 18);
    EXPECT_TRUE(rig.rec(rig.w2).primitives().isEmpty());
}

TEST(CanvasText, PlacementCentresAndHangs)
{
    Rig rig;
    const QString t = QStringLiteral("X12");
    Label_Text_Draw(5000, 6000, t, 9, 0xFF);
    Label_Text_Draw2(5000, 6000, 9, t, 0xFF);
    const auto p = rig.rec(rig.p1).ofKind(Primitive::Text);
    ASSERT_EQ(p.size(), 2);
    rig.p1->setFontSize(9);
    // The scale runs upwards, so the height is negative: subtracting th / 2 lifts the text's top
    // by half its height and centres it, while adding th / 4 puts the top a quarter of the height
    // below the point.
    const double tw = rig.p1->TextWidth(t), th = rig.p1->TextHeight(t);
    EXPECT_LT(th, 0);
    EXPECT_NEAR(p[0].v[0], 5000 - tw / 2, 1e-6);
    EXPECT_NEAR(p[0].v[1], 6000 - th / 2, 1e-6);
    EXPECT_NEAR(p[1].v[1], 6000 + th / 4, 1e-6);
    // a failed size or a point at infinity prints nothing
    rig.rec(rig.p1).clear();
    Label_Text_Draw(NAN, 0, t, 9, 0xFF);
    Label_Text_Draw(0, 0, t, -3, 0xFF);
    EXPECT_TRUE(rig.rec(rig.p1).ofKind(Primitive::Text).isEmpty());
}

} // namespace

// The other elements found near an element are those set last, to the last bit: another element
// moved, also ever so little (within what QLineF's comparison calls equal), is found where it is
// now, not where it was found before, once the elements are set again (cleared or not between).
// A box looked in ever so little larger finds what reaches into it only now.
TEST(CanvasText, ElementsNearAreThoseSetLast)
{
    // The element whose neighbours are sought. Passing 1 leaves it out of the result, so of two
    // elements one is found.
    const LineArc own{0, 0, 0, 1000, 0};
    const QRectF box(-100, -100, 1200, 400);
    const struct {
        const char* what;
        LineArc before, after;
    } cases[] = {
        {"moved", {0, 100, 0, 1000, 100}, {50, 150, 0, 1000, 150}},
        {"moved off zero", {0, 100, 0, 1000, 100}, {1e-13f, 100, 0, 1000, 100}},
        {"moved onto zero", {1e-13f, 100, 0, 1000, 100}, {0, 100, 0, 1000, 100}},
        {"zero's sign", {0, 100, 0, 1000, 100}, {-0.0f, 100, 0, 1000, 100}},
    };
    for (const auto& c : cases)
        for (const bool cleared : {false, true}) {
            SCOPED_TRACE(std::string(c.what) + (cleared ? ", cleared between" : ""));
            BesideNames names;
            const LineArc before[] = {own, c.before}, after[] = {own, c.after};
            names.setElements(before);
            // This first search matters: it gives the object a result that could wrongly be handed
            // out again after the elements change.
            ASSERT_EQ(names.elementsNear(box, 1).size(), 1u);
            if (cleared)
                names.clear();
            names.setElements(after);
            const std::vector<QLineF> near = names.elementsNear(box, 1);
            ASSERT_EQ(near.size(), 1u);
            // Zero and negative zero compare equal, so the sign has to be checked by itself.
            EXPECT_EQ(std::signbit(near[0].x1()), std::signbit(c.after.x1));
            EXPECT_EQ(near[0].x1(), double(c.after.x1));
        }
    // and those of the box looked in, to the last bit: one whose edge only now reaches another
    // element's end finds it
    BesideNames names;
    // The second element starts at x = 1000. The first box ends 1e-10 short of that and the second
    // exactly on it, a difference that a double still holds at this size.
    const LineArc elements[] = {own, {1000, 50, 0, 2000, 50}};
    names.setElements(elements);
    EXPECT_TRUE(names.elementsNear(QRectF(-100, -100, 1100 - 1e-10, 400), 1).empty());
    EXPECT_EQ(names.elementsNear(QRectF(-100, -100, 1100, 400), 1).size(), 1u);
}
