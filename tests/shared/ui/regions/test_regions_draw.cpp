// Regions on the plan canvas: tracing with its message, void layouts, slabs, attributed areas,
// stairs, sloped slabs, arches, boundary lines and the earthwork marks.
#include "../test_canvas_support.h"

#include "shared/model/jobfiles/job_readers_plan.h"
#include "shared/ui/canvas/canvas_draw.h"
#include "shared/ui/regions/area_attr_draw.h"
#include "shared/ui/regions/earth_draw.h"
#include "shared/ui/regions/region_trace_draw.h"
#include "shared/ui/regions/slabs_draw.h"
#include "shared/ui/regions/void_layout_draw.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

using namespace qrt95;
using canvas_test::Rig;
using vbui::Primitive;

namespace {

// The tests call a drawing routine on a Rig and then count or filter the primitives recorded on
// rig.p1 or rig.printer, with expected counts worked out from the geometry of small rectangles. A
// recording accumulates over calls, so a test takes a new Rig, clears the recording, or compares
// against the running total. Outlines come from room(), canvas_test::Outline or Areas, and lines()
// picks out recorded pieces by colour.
class RegionsDraw : public testsupport::UiTest {};

// The middle value is the radius; zero makes the piece straight.
LineArc L(float ax, float ay, float bx, float by) { return {ax, ay, 0, bx, by}; }

// A closed 6000 by 4000 loop: each piece starts where the one before it ends, and the last returns
// to (1000, 1000). The trace test removes a piece by its position, so the order matters.
std::vector<LineArc> room() { return {L(1000, 1000, 7000, 1000), L(7000, 1000, 7000, 5000), L(7000, 5000, 1000, 5000), L(1000, 5000, 1000, 1000)}; }

// Matches the Line kind only. Strokes recorded as LineTo, such as those of Boundary_Lines_Draw,
// are not found here and have to be counted through ofKind.
QVector<Primitive> lines(vbui::RecordingSurface& s, int colour)
{
    QVector<Primitive> out;
    for (const Primitive& p : s.ofKind(Primitive::Line))
        if (p.color == colour)
            out.push_back(p);
    return out;
}

// Areas of one floor built edge by edge, with their label points.
struct Areas {
    AllAreaArrays a;
    int16_t count = 0;
    // Room for 4 areas of up to 8 edges. rect() does not check this, so a test needing more areas
    // must enlarge it first.
    Areas() { a.ReDim(4, 8); }
    // Appends an area and returns its 1-based index, which the drawing routines take to pick the
    // area. The edges run (x0, y0), (x1, y0), (x1, y1), (x0, y1).
    int16_t rect(const QString& kind, float x0, float y0, float x1, float y1)
    {
        const int p = ++count;
        a.Kind(p) = kind;
        const float pts[4][2] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
        a.EdgeCount(p) = 4;
        for (int i = 0; i < 4; ++i) {
            a.X1(p, i + 1) = pts[i][0];
            a.Y1(p, i + 1) = pts[i][1];
            // The modulo closes the outline: for i = 3 the end point is pts[0], the start of edge
            // 1.
            a.X2(p, i + 1) = pts[(i + 1) % 4][0];
            a.Y2(p, i + 1) = pts[(i + 1) % 4][1];
        }
        a.AreaX(p) = (x0 + x1) / 2;
        a.AreaY(p) = (y0 + y1) / 2;
        return int16_t(p);
    }
    // Stores the two guide segments of area p, which the stair cases use as the bottom and top
    // lines of the flight. Calling it again overwrites them, so one area can serve several cases.
    void lines(int p, PlanSegment first, PlanSegment second)
    {
        a.Line1X1(p) = first.start.x, a.Line1Y1(p) = first.start.y;
        a.Line1X2(p) = first.end.x, a.Line1Y2(p) = first.end.y;
        a.Line2X1(p) = second.start.x, a.Line2Y1(p) = second.start.y;
        a.Line2X2(p) = second.end.x, a.Line2Y2(p) = second.end.y;
    }
    RegionArraysRef ref() const { return RegionArraysRef::of(a); }
};

} // namespace

TEST_F(RegionsDraw, TraceDrawsItsWalkAndReportsAFailure)
{
    Rig rig;
    vb::Array1<int16_t> flags(8);
    const RegionTraceResult ok = Region_Trace_Draw(2000, 3000, room(), flags);
    ASSERT_EQ(ok.flag(), 0);
    EXPECT_EQ(flags(1), 1);
    EXPECT_TRUE(testsupport::dialogs().records().empty());
    EXPECT_FALSE(lines(rig.rec(rig.p1), 0xFF0000).isEmpty());   // traced pieces stay blue

    std::vector<LineArc> open = room();
    // Index 2 is the top edge from (7000, 5000) to (1000, 5000). Without it the loop around the
    // click point (2000, 3000) cannot close.
    open.erase(open.begin() + 2);
    // The answer has to be queued before the call, because the message box is raised inside it.
    testsupport::dialogs().answer(vbui::vbOK);
    const RegionTraceResult bad = Region_Trace_Draw(2000, 3000, open, flags);
    EXPECT_EQ(bad.flag(), 1);
    ASSERT_EQ(testsupport::dialogs().records().size(), 1u);
    const testsupport::DialogRecord& box = testsupport::dialogs().last();
    EXPECT_EQ(box.title, QStringLiteral("領域作成失敗"));
    EXPECT_EQ(box.text, QStringLiteral("ここでの領域作成に失敗しました。ｸﾘｯｸポイントをずらすか「点指示」で再度行って下さい"));
    EXPECT_EQ(box.style, vbui::vbOKOnly + vbui::vbCritical);

    // A lone wall from the origin along the x axis is walked like any other and fails with the message.
    testsupport::dialogs().answer(vbui::vbOK);
    // The wall ends at (9000, 0) with no other piece to continue on, hence DeadEnd. The record
    // count below is cumulative: one box from the open room and one from here.
    EXPECT_EQ(Region_Trace_Draw(2000, 3000, {L(0, 0, 9000, 0)}, flags).failure, TraceFailure::DeadEnd);
    EXPECT_EQ(testsupport::dialogs().records().size(), 2u);
}

TEST_F(RegionsDraw, VoidLayoutOnTheCanvasAndThePrinter)
{
    Rig rig;
    canvas_test::Outline o;
    o.rect(1000, 1000, 4000, 4000);
    QString summary = QStringLiteral("old");
    // With "VS1+" the voids are drawn as circles. The 3000 square holds 3000 / 600 = 5 of them
    // each way, so 25 in all, and the same number ends the summary. The old summary text is
    // replaced, not appended to.
    Slab_VoidLayout_Draw(1, QStringLiteral("VS1+0.0294@600*0"), 2500, 2500, o.n, o.x1, o.y1, o.R, o.x2, o.y2,
                         0x008080, summary);
    EXPECT_EQ(summary, QStringLiteral("ヵ所25"));
    int circles = 0;
    for (const Primitive& p : rig.rec(rig.p1).ofKind(Primitive::Circle))
        circles += p.color == 0x008080 ? 1 : 0;
    EXPECT_EQ(circles, 25);
    // With "VS1-" the voids are drawn as lines. 3000 / 500 gives 6 pieces, the count after the
    // last p in the summary, where 2.80 is the length. The 24 black lines on the printer come to
    // four a piece.
    Slab_VoidLayout_Print(1, QStringLiteral("VS1-150@500*0"), 2500, 2500, o.n, o.x1, o.y1, o.R, o.x2, o.y2, summary);
    EXPECT_EQ(summary, QStringLiteral("L1L2.80p1p6"));
    EXPECT_EQ(lines(rig.rec(rig.printer), 0).size(), 24);
}

TEST_F(RegionsDraw, SlabsWithFillsNamesAndVoidQuantities)
{
    Rig rig;
    SlabArrays s;
    s.ReDim(3, 4);
    // Fills slab k with a 3000 square starting at x0 and labelled at its centre. Only the first
    // edge gets a text, so "E" comes from that edge.
    auto slab = [&](int k, const QString& name, float x0) {
        s.Name(k) = name;
        s.PosX(k) = x0 + 1500;
        s.PosY(k) = 2500;
        s.EdgeCount(k) = 4;
        const float pts[4][2] = {{x0, 1000}, {x0 + 3000, 1000}, {x0 + 3000, 4000}, {x0, 4000}};
        for (int i = 0; i < 4; ++i) {
            s.X1(k, i + 1) = pts[i][0];
            s.Y1(k, i + 1) = pts[i][1];
            s.X2(k, i + 1) = pts[(i + 1) % 4][0];
            s.Y2(k, i + 1) = pts[(i + 1) % 4][1];
            s.EdgeText(k, i + 1) = i == 0 ? QStringLiteral("E") : QString();
            s.EdgeValue1(k, i + 1) = x0 + 1500;
            s.EdgeValue2(k, i + 1) = 1200;
        }
    };
    // The slabs start 4000 apart and are 3000 wide, so a gap of 1000 keeps their outlines from
    // touching.
    slab(1, QStringLiteral("S1"), 1000);
    // The name carries a void summary after "*0". Drawing splits it: the label stops at
    // "VS1-150@500", and L3.25 with p6 becomes "3.25m×6", L2.80 with p2 becomes "2.80m×2". The
    // unsplit name must not appear.
    slab(2, QStringLiteral("VS1-150@500*0L1L3.25p1p6L2L2.80p2p2"), 5000);
    slab(3, QStringLiteral("DS1"), 9000);
    Slab_Label_Draw(1, 0x808080, 3, s);
    const QStringList texts = rig.rec(rig.p1).texts();
    for (const char* t : {"S1", "VS1-150@500", "3.25m×6", "2.80m×2", "DS1", "E"})
        EXPECT_TRUE(texts.contains(QString::fromUtf8(t))) << t;
    EXPECT_FALSE(texts.contains(QStringLiteral("VS1-150@500*0L1L3.25p1p6L2L2.80p2p2")));
    // Two slabs filled (the hollow one never), each flood-filled once.
    EXPECT_EQ(rig.rec(rig.p1).ofKind(Primitive::FloodFill).size(), 2);
    // The hollow slab has no void outline here, so its summary stays as it was.
    EXPECT_TRUE(s.VoidText(2).isEmpty());

    rig.rec(rig.p1).clear();
    // A first argument of 0 suppresses the texts. The recording is cleared beforehand, since the
    // labels of the first call would otherwise still be found.
    Slab_Label_Draw(0, 0x808080, 3, s);
    EXPECT_TRUE(rig.rec(rig.p1).texts().isEmpty());
}

TEST_F(RegionsDraw, LevelAreasHatchedAndLabelledByKind)
{
    Areas ar;
    const int16_t p = ar.rect(QStringLiteral("水平"), 1000, 1000, 5000, 4000);
    ar.a.Text(p) = QStringLiteral("-500");
    ar.rect(QStringLiteral("何か"), 6000, 1000, 9000, 4000);   // an unknown kind draws nothing
    struct Case {
        int16_t kind;
        bool label;
        int fill;
    };
    // Kind 1 labels the area and fills it grey; kind 0 leaves out the label and fills in dark
    // blue, as colours hold blue in the high byte.
    for (const Case& c : {Case{1, true, 0x808080}, Case{0, false, 0x800000}}) {
        Rig rig;
        Areas_Attr_Draw(c.kind, ar.count, ar.a);
        EXPECT_EQ(rig.rec(rig.p1).texts().contains(QStringLiteral("-500")), c.label) << c.kind;
        // Exactly one fill also proves that the area of unknown kind was skipped. Being an ASSERT,
        // it keeps front() from being called on an empty list.
        ASSERT_EQ(rig.rec(rig.p1).ofKind(Primitive::FloodFill).size(), 1) << c.kind;
        EXPECT_EQ(rig.rec(rig.p1).ofKind(Primitive::FloodFill).front().fillColor, c.fill) << c.kind;
    }
}

TEST_F(RegionsDraw, ArchContoursAndSpanMark)
{
    Areas ar;
    const int16_t p = ar.rect(QStringLiteral("アーチ"), 1000, 1000, 7000, 9000);
    const PlanSegment span{1000, 5000, 7000, 5000}, axis{4000, 1000, 4000, 9000};
    struct Case {
        float radius;
        int pairs;
    };
    // Span 6000: radius 5000 rises 1000 (j = 0 .. 10); radius 18125 rises 250 (j = 0 .. 2).
    for (const Case& c : {Case{5000, 11}, Case{18125, 3}}) {
        Rig rig;
        Boundary_Attr_Draw(span, axis, c.radius, p, ar.ref());
        // Contour lines are grey and run along the axis; the outline's two long sides too.
        int along = 0;
        for (const Primitive& l : lines(rig.rec(rig.p1), 0x808080))
            along += std::fabs(l.v[0] - l.v[2]) < 0.01 ? 1 : 0;
        EXPECT_EQ(along, 2 * c.pairs + 2) << c.radius;
        // The span mark is exclusive-or: a circle and two arrows in red.
        int xorCircles = 0;
        for (const Primitive& q : rig.rec(rig.p1).ofKind(Primitive::Circle))
            xorCircles += q.drawMode == 7 ? 1 : 0;
        EXPECT_EQ(xorCircles, 1) << c.radius;
    }
}

TEST_F(RegionsDraw, BoundaryLinesArcsAtOnceLinesInOnePass)
{
    Rig rig;
    vb::Array1<float> x1(3), y1(3), R(3), x2(3), y2(3);
    for (int j = 1; j <= 2; ++j) {
        x1(j) = 3000.0f * j;
        y1(j) = 3000;
        // With a positive radius the last two values are angles, here an arc from 0 to 90 degrees,
        // and the first two are its centre. For a line they are the end point.
        R(j) = 1000;
        x2(j) = 0;
        y2(j) = 90;
    }
    Boundary_Lines_Draw(0xFF0000, 2, x1, y1, R, x2, y2);
    EXPECT_EQ(rig.rec(rig.p1).ofKind(Primitive::Circle).size(), 2);
    EXPECT_TRUE(rig.rec(rig.p1).ofKind(Primitive::LineTo).isEmpty());
    x1(3) = 1000, y1(3) = 1000, R(3) = -1, x2(3) = 5000, y2(3) = 1000;   // a negative radius counts as a line
    Boundary_Lines_Draw(0xFF0000, 3, x1, y1, R, x2, y2);
    // The recording was not cleared, but the first call left no LineTo, so the single one belongs
    // to the third entry.
    EXPECT_EQ(rig.rec(rig.p1).ofKind(Primitive::LineTo).size(), 1);

    // More lines than one pass holds: every one is drawn.
    const int many = 4001;
    // mR is never filled, so its radii stay zero and the entries count as straight lines.
    vb::Array1<float> mx1(many), my1(many), mR(many), mx2(many), my2(many);
    for (int j = 1; j <= many; ++j) {
        mx1(j) = 1000;
        my1(j) = 1000.0f + float(j);
        mx2(j) = 9000;
        my2(j) = 1000.0f + float(j);
    }
    rig.rec(rig.p1).clear();
    Boundary_Lines_Draw(0xFF0000, int16_t(many), mx1, my1, mR, mx2, my2);
    EXPECT_EQ(rig.rec(rig.p1).ofKind(Primitive::LineTo).size(), many);
}

TEST_F(RegionsDraw, SlopedSlabCornerLevels)
{
    Areas ar;
    const int16_t p = ar.rect(QStringLiteral("斜版"), 1000, 1000, 5000, 4000);
    // Level 0 along y = 1000, rising 0.1 per mm northwards; corners at 0, 0, +300, +300.
    const PlanSegment base{1000, 1000, 5000, 1000}, dir{3000, 1000, 3000, 4000};
    installCanvasDrawing();
    {
        Rig rig;
        // The corner levels follow from the distance along the direction segment: at y = 4000 it
        // is 3000 * 0.1 = 300, shown as "+300", while the corners on the base line show "±0".
        Boundary_LevelText_Draw(1, base, dir, 0, 0.1f, 500, p, ar.ref());
        const QStringList t = rig.rec(rig.p1).texts();
        EXPECT_EQ(t.count(QStringLiteral("±0")), 2);
        EXPECT_EQ(t.count(QStringLiteral("+300")), 2);
        // Equal-level lines every 500 along the 3000 direction segment: 6, the last on the top edge
        // (lying on an edge, it is still drawn by its two crossings).
        int level = 0;
        // Keeps horizontal lines spanning the full 4000 width. Those at y = 1500 to 3500 are five
        // inside the outline; the sixth lies on the edge, so only a lower bound is checked.
        for (const Primitive& l : lines(rig.rec(rig.p1), 0x808080))
            level += std::fabs(l.v[1] - l.v[3]) < 0.01 && std::fabs(l.v[0] - l.v[2]) > 3999 ? 1 : 0;
        EXPECT_GE(level, 5);
        EXPECT_FALSE(lines(rig.rec(rig.p1), 0).isEmpty());   // the inset outline in black
    }
    {
        Rig rig;
        // A first argument of 0 leaves out the level texts and the black inset outline, and draws
        // in dark blue instead of grey.
        Boundary_LevelText_Draw(0, base, dir, 0, 0.1f, 500, p, ar.ref());
        EXPECT_TRUE(rig.rec(rig.p1).texts().isEmpty());
        EXPECT_TRUE(lines(rig.rec(rig.p1), 0).isEmpty());
        EXPECT_FALSE(lines(rig.rec(rig.p1), 0x800000).isEmpty());
    }
}

TEST_F(RegionsDraw, StairsByShape)
{
    Areas ar;
    const int16_t p = ar.rect(QStringLiteral("階段"), 1000, 1000, 4000, 7000);
    ar.a.Text(p) = QStringLiteral("K1");
    ar.a.Height(p) = 1800;
    struct Case {
        const char* name;
        PlanSegment first, second;
        int steps;
        int treads;   // grey tread lines inside the outline
    };
    const Case cases[] = {
        {"straight: treads up to the top line", {1000, 1000, 4000, 1000}, {1000, 7000, 4000, 7000}, 7, 6},
        {"straight, 2 steps: one line, on the top line", {1000, 1000, 4000, 1000}, {1000, 7000, 4000, 7000}, 2, 1},
    };
    for (const Case& c : cases) {
        Rig rig;
        ar.lines(p, c.first, c.second);
        // For a stair, Spacing holds the number of steps, not a distance.
        ar.a.Spacing(p) = float(c.steps);
        Areas_Attr_Draw(1, ar.count, ar.a);
        int treads = 0;
        for (const Primitive& l : lines(rig.rec(rig.p1), 0x808080))
            treads += std::fabs(l.v[1] - l.v[3]) < 0.01 && l.v[1] > 1001 ? 1 : 0;
        EXPECT_EQ(treads, c.treads + 1) << c.name;   // and the outline's top edge
        const QStringList t = rig.rec(rig.p1).texts();
        EXPECT_TRUE(t.contains(QStringLiteral("1800"))) << c.name;
        EXPECT_TRUE(t.contains(QStringLiteral("K1"))) << c.name;
    }
    // A U-turn stair: the two lines side by side; its arrow turns 177 degrees inside the area.
    Rig rig;
    float start = 0, sweep = 0;
    // start and sweep are outputs. Only the size of the sweep is checked, so the turning direction
    // is left open.
    Stair_TurnArrow_Draw({1000, 1000, 2400, 1000}, {2600, 1000, 4000, 1000}, p, ar.ref(), start, sweep);
    EXPECT_FLOAT_EQ(std::fabs(sweep), 177);
    // A fan stair: carriers crossing at the area's corner (1000, 1000).
    Areas fan;
    const int16_t q = fan.rect(QStringLiteral("階段"), 1000, 1000, 5000, 5000);
    // The first carrier runs along x and the second along y, so the arrow starts at 0 and sweeps
    // 90 degrees to reach the second.
    Stair_FanArrow_Draw({1000, 1000}, {2000, 1000, 5000, 1000}, {1000, 2000, 1000, 5000}, q, fan.ref(), start, sweep);
    EXPECT_NEAR(start, 0, 0.01);
    EXPECT_NEAR(sweep, 90, 0.01);
}

TEST_F(RegionsDraw, EarthworkArrowsAndWaves)
{
    Rig rig;
    // Exclusive-or mode is set first so that the later check for 13, the normal copy pen, shows
    // that the call changed it. That happens even for an arrow of zero length, which draws no
    // lines.
    rig.p1->setDrawMode(7);
    Earth_Arrow_Draw(2000, 2000, 2000, 2000, 15, 300, 0);
    EXPECT_TRUE(rig.rec(rig.p1).ofKind(Primitive::Line).isEmpty());
    EXPECT_EQ(rig.p1->DrawMode(), 13);
    Earth_Arrow_Draw(1000, 2000, 5000, 2000, 15, 300, 0);
    EXPECT_EQ(rig.rec(rig.p1).ofKind(Primitive::Line).size(), 4);

    Earth_WaveLine_Draw(L(1000, 1000, 1450, 1000), 0xFF, QStringLiteral("D"));
    EXPECT_EQ(rig.rec(rig.p1).ofKind(Primitive::Circle).size(), 2);
    // The last argument picks the target: "D" is the canvas and "P" the printer. "X" is neither
    // and draws nothing, so the canvas count stays at 2.
    Earth_WaveLine_Draw(L(1000, 1000, 1450, 1000), 0xFF, QStringLiteral("X"));
    EXPECT_EQ(rig.rec(rig.p1).ofKind(Primitive::Circle).size(), 2);
    Earth_WaveLine_Draw(L(1000, 1000, 1450, 1000), 0xFF, QStringLiteral("P"));
    EXPECT_EQ(rig.rec(rig.printer).ofKind(Primitive::Circle).size(), 2);
}
