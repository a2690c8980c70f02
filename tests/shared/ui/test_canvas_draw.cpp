/*
 * Draws plan elements on recording surfaces and compares the primitives they leave with worked
 * values. An element is x1, y1, R, x2, y2: with R at 0 a line between two points, with R above 0
 * an arc given by centre, radius, start and sweep in degrees, with R at -1 a point mark. Each
 * drawing test builds a Rig, whose recorders stand for the plan, the magnifiers, the second
 * picture and the printer. Zoom and open windows are held in the shared planView(), so the tests
 * set them after building the Rig and before the call they check.
 */
#include "test_canvas_support.h"

#include "shared/ui/canvas/canvas_draw.h"
#include "shared/ui/forms/form_shell.h"
#include "shared/model/geom/geom_arc.h"
#include "shared/model/geom/geom_point.h"

#include <gtest/gtest.h>

using namespace qrt95;
using canvas_test::Rig;
using vbui::Primitive;

namespace {

// Radians in a degree, about 2.6e-10 above pi/180. Over a whole turn that adds up to about 1e-7,
// well inside the tolerances used below.
constexpr double kDeg = 0.01745329277777778;

// One start s and sweep w in degrees with the pieces expected for them. A full circle has no
// pieces, since it is drawn without angles.
struct ArcCase {
    double s, w;
    bool full;
    std::vector<std::pair<double, double>> pieces;   // radians
};

// A piece runs anticlockwise and may not pass zero, so an arc over zero is cut there: 350 + 20 =
// 370 gives 350 to the turn's end and 0 to 10. The turn's end is 6.283, just under two pi. A
// negative sweep runs clockwise, so 30 with -60 reaches -30, that is 330, and the piece that
// starts at zero comes first in the list.
TEST(CanvasArcRule, PiecesFollowTheArcRule)
{
    const std::vector<ArcCase> cases = {
        {0, 360, true, {}},
        {90, 360, false, {{90 * kDeg, 90 * kDeg}}},
        {350, 20, false, {{350 * kDeg, 6.283}, {0, 10 * kDeg}}},
        {270, 90, false, {{270 * kDeg, 6.283}}},
        {30, -60, false, {{0, 30 * kDeg}, {330 * kDeg, 6.283}}},
        {0.5, -10, false, {{0, 0.5 * kDeg}, {350.5 * kDeg, 6.283}}},
        {10, -10, false, {{0, 10 * kDeg}}},
        {0, 0, false, {}},
        {45, 0, false, {}},
        {360, 90, false, {{0, 90 * kDeg}}},
        {20, -360, false, {{20 * kDeg, 20 * kDeg}}},
        // ends that meet within the angles' resolution: a whole turn short of 360, or nothing
        {0, 359.9997, false, {{0, 0}}},
        {0, -359.9997, false, {{0, 0}}},
        {90, 359.999999, false, {{90 * kDeg, 90 * kDeg}}},
        {10, -0.0000001, false, {}},
        {359.9997, 0.0002, false, {}},
    };
    // The trace names the start and sweep of a failing row, as the rows share the same checks.
    for (const ArcCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "s=" << c.s << " w=" << c.w);
        const ArcPieces p = Arc_Pieces(c.s, c.w);
        EXPECT_EQ(p.fullCircle, c.full);
        // The count has to stop the test when it differs, because the loop below indexes the
        // expected pieces by it.
        ASSERT_EQ(p.count, int(c.pieces.size()));
        for (int i = 0; i < p.count; ++i) {
            EXPECT_NEAR(p.from[i], c.pieces[size_t(i)].first, 1e-5);
            EXPECT_NEAR(p.to[i], c.pieces[size_t(i)].second, 1e-5);
        }
    }
}

// The radius outranks the kind: kind 2 with radius 1000 leaves a circle primitive and no line.
TEST(CanvasShapeDraw, ArcForcedByRadiusAndUnknownKindsDrawNothing)
{
    Rig rig;
    auto& p1 = rig.rec(rig.p1);
    Shape_Draw(2, 0, 0, 1000, 0, 90, 0x00FF00, 0);
    ASSERT_EQ(p1.ofKind(Primitive::Circle).size(), 1);
    EXPECT_EQ(p1.ofKind(Primitive::Line).size(), 0);

    // Kinds 0 and 4 leave no primitive, yet the pen colour is already set when the kind is found
    // to be unknown.
    p1.clear();
    Shape_Draw(0, 0, 0, 0, 100, 100, 0xFF0000, 0);
    Shape_Draw(4, 0, 0, 0, 100, 100, 0xFF0000, 0);
    EXPECT_TRUE(p1.primitives().isEmpty());
    EXPECT_EQ(p1.ForeColor(), 0xFF0000);
}

// The cut at zero has to be the same on the plan and on both open magnifiers, or a magnified arc
// would differ from the one on the plan.
TEST(CanvasShapeDraw, ArcThroughZeroIsTwoPiecesOnEverySurface)
{
    Rig rig;
    planView().WinRitu[1] = planView().WinRitu[2] = 1;   // both magnifier windows open
    Shape_Draw(3, 100, 200, 500, 350, 20, 0xFF, 0);
    for (auto* s : {&rig.rec(rig.p1), &rig.rec(rig.w1), &rig.rec(rig.w2)}) {
        const auto c = s->ofKind(Primitive::Circle);
        ASSERT_EQ(c.size(), 2);
        // A Circle primitive holds centre x, centre y and radius, then the start and end angles in
        // radians.
        EXPECT_EQ(c[0].v.mid(0, 3), (QVector<double>{100, 200, 500}));
        EXPECT_NEAR(c[0].v[3], 350 * kDeg, 1e-6);
        EXPECT_DOUBLE_EQ(c[0].v[4], 6.283);
        EXPECT_DOUBLE_EQ(c[1].v[3], 0);
        EXPECT_NEAR(c[1].v[4], 10 * kDeg, 1e-5);
        EXPECT_EQ(c[1].color, 0xFF);
    }
}

// The style passed in is 2, but the mark is drawn in style 0, since broken strokes would make so
// small a cross unreadable. At scale 150 it is 90 across on the plan, 45 to each side of the
// point, and 150 across in a magnifier.
TEST(CanvasShapeDraw, PointMarkIsASolidCrossSizedPerSurface)
{
    Rig rig;
    planView().ZuScale = 150;
    planView().WinRitu[1] = planView().WinRitu[2] = 1;
    Shape_Draw(1, 1000, 2000, -1, 0, 0, 0xFFFFFF, 2);
    const auto lines = rig.rec(rig.p1).ofKind(Primitive::Line);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_DOUBLE_EQ(lines[0].v[0], 1000 - 45);
    EXPECT_DOUBLE_EQ(lines[0].v[2], 1000 + 45);   // 0.6 x ZuScale across
    EXPECT_DOUBLE_EQ(lines[1].v[1], 2000 + 45);
    EXPECT_EQ(lines[0].drawStyle, 0);
    for (auto* w : {&rig.rec(rig.w1), &rig.rec(rig.w2)}) {
        const auto wl = w->ofKind(Primitive::Line);
        ASSERT_EQ(wl.size(), 2);
        EXPECT_DOUBLE_EQ(wl[0].v[2] - wl[0].v[0], 150.0);
        EXPECT_EQ(w->DrawStyle(), 0);
    }
}

// A window counts as open by its WinRitu entry. Only entry 1 is set here, so the line must appear
// on the plan and in window 1 alone.
TEST(CanvasShapeDraw, ClosedMagnifierWindowIsNotDrawnOn)
{
    Rig rig;
    planView().WinRitu[1] = 1;
    Shape_Draw(2, 0, 0, 0, 1000, 1000, 0xFF, 0);
    EXPECT_EQ(rig.rec(rig.p1).ofKind(Primitive::Line).size(), 1);
    EXPECT_EQ(rig.rec(rig.w1).ofKind(Primitive::Line).size(), 1);
    EXPECT_TRUE(rig.rec(rig.w2).primitives().isEmpty()) << "window 2 is closed";
}

// A start of 0 with a sweep of 360 is one circle without angles, so the recorder holds NaN in
// place of the start. The style has to go back to 0 afterwards, otherwise the next drawing on the
// surface would inherit it.
TEST(CanvasShapeDraw, FullCircleOneCallInTheStyleThenSolid)
{
    Rig rig;
    planView().WinRitu[2] = 1;
    Shape_Draw(3, 500, 500, 300, 0, 360, 0xFFFF00, 3);
    const auto c = rig.rec(rig.p1).ofKind(Primitive::Circle);
    ASSERT_EQ(c.size(), 1);
    EXPECT_EQ(c[0].drawStyle, 3);
    EXPECT_TRUE(std::isnan(c[0].v[3]));
    EXPECT_EQ(rig.p1->DrawStyle(), 0);
    EXPECT_EQ(rig.rec(rig.w2).ofKind(Primitive::Circle).size(), 1);
}

// The magnifiers are optional and the plan picture is not: without windows the line still reaches
// the plan, while with neither a provider nor a current form the call throws.
TEST(CanvasShapeDraw, MissingMagnifiersAreSkippedAndPicture1IsRequired)
{
    Rig rig;
    rig.withWindows = false;
    EXPECT_NO_THROW(Shape_Draw(2, 0, 0, 0, 10, 10, 1, 0));
    EXPECT_EQ(rig.rec(rig.p1).ofKind(Primitive::Line).size(), 1);
    Canvas_ResetProvider();
    qrt95::setCurForm(nullptr);   // a window another test left current would lend its Picture1
    EXPECT_THROW(Shape_Draw(2, 0, 0, 0, 10, 10, 1, 0), vb::Error);
}

// NaN and infinity are put in turn into position, radius, start and sweep, along with a negative
// radius. Whether something is drawn is left open; what is drawn must have finite coordinates.
TEST(CanvasShapeDraw, DegenerateElementsDrawNoNaN)
{
    Rig rig;
    const double nan = std::nan("");
    const double inf = INFINITY;
    Shape_Draw(2, nan, 0, 0, 10, 10, 1, 0);
    Shape_Draw(3, 0, 0, inf, 0, 90, 1, 0);
    Shape_Draw(3, 0, 0, 100, nan, 90, 1, 0);
    Shape_Draw(3, 0, 0, -5, 0, 90, 1, 0);
    Shape_Draw(1, inf, inf, -1, 0, 0, 1, 0);
    Shape_Draw_Pic(3, 0, 0, 100, 0, nan, 1, 0);
    Shape_Print(2, 0, nan, 0, 1, 1, 1, 0, 1);
    for (auto* s : {&rig.rec(rig.p1), &rig.rec(rig.w1), &rig.rec(rig.p2), &rig.rec(rig.printer)})
        for (const Primitive& p : s->primitives())
            EXPECT_TRUE(canvas_test::finiteValues(p));
}

// The cross here is 75 to each side at scale 150, larger than the plan's 45, and nothing may spill
// over to the plan.
TEST(CanvasShapeDraw, PictureTwinDrawsOnPicture2Only)
{
    Rig rig;
    Shape_Draw_Pic(1, 0, 0, -1, 0, 0, 0x00FFFF, 4);
    const auto l = rig.rec(rig.p2).ofKind(Primitive::Line);
    ASSERT_EQ(l.size(), 2);
    EXPECT_DOUBLE_EQ(l[0].v[2] - l[0].v[0], 150.0);   // 0.5 x ZuScale half-size
    EXPECT_TRUE(rig.rec(rig.p1).primitives().isEmpty());
}

// A pen width of 1 is 4 twips on paper and is rounded to whole printer pixels. Width, style and
// colour are checked after both calls, as the printer's pen must be back at its plain state for
// what is printed next.
TEST(CanvasShapePrint, PenWidthColourAndReset)
{
    Rig rig;   // printer at 600 dpi: 2.4 twips a pixel
    Shape_Print(2, 0, 0, 0, 1000, 0, 0x0000FF, 1, 1);
    Shape_Print(3, 0, 0, 500, 0, 360, 0xFF0000, 0, 4);
    const auto& pr = rig.rec(rig.printer);
    const auto l = pr.ofKind(Primitive::Line);
    ASSERT_EQ(l.size(), 1);
    EXPECT_EQ(l[0].drawWidth, 2);   // 4 / 2.4 = 1.67
    EXPECT_EQ(l[0].color, 0x0000FF);
    EXPECT_EQ(l[0].drawStyle, 1);
    const auto c = pr.ofKind(Primitive::Circle);
    ASSERT_EQ(c.size(), 1);
    EXPECT_EQ(c[0].drawWidth, 7);   // 16 / 2.4 = 6.67
    EXPECT_EQ(pr.DrawWidth(), 1);
    EXPECT_EQ(pr.DrawStyle(), 0);
    EXPECT_EQ(pr.ForeColor(), 0);
}

// The kind is not stored but read from the radius: 0 is a line, 50 an arc, -1 a point mark. One
// line and the two strokes of the cross make the three lines expected.
TEST(CanvasElements, RedrawDrawsEachStoredKind)
{
    Rig rig;
    vb::Array1<float> x1(3), y1(3), R(3), x2(3), y2(3);
    x2(1) = 100;                       // line
    R(2) = 50; y2(2) = 90;             // arc
    R(3) = -1; x1(3) = 10; y1(3) = 10; // point mark
    Elements_Redraw(3, x1, y1, R, x2, y2, 0xFFFFFF);
    EXPECT_EQ(rig.rec(rig.p1).ofKind(Primitive::Line).size(), 3);
    EXPECT_EQ(rig.rec(rig.p1).ofKind(Primitive::Circle).size(), 1);
    rig.rec(rig.p1).clear();
    // A count of zero or below is an empty list, even though the arrays still hold elements.
    Elements_Redraw(0, x1, y1, R, x2, y2, 0xFFFFFF);
    Elements_Redraw(-3, x1, y1, R, x2, y2, 0xFFFFFF);
    EXPECT_TRUE(rig.rec(rig.p1).primitives().isEmpty());
}

// The point (500, 0) lies on both of the overlapping lines, yet one call takes out one element and
// moves the later ones down, so old entry 2 becomes entry 1 and the arc becomes entry 2.
TEST(CanvasElements, DeleteAtPointRemovesOnlyTheFirstHit)
{
    Rig rig;
    vb::Array1<float> x1(5), y1(5), R(5), x2(5), y2(5);
    // two overlapping lines, then an arc far away; entry 4 and 5 hold stale data
    x1(1) = 0;    y1(1) = 0;    x2(1) = 1000; y2(1) = 0;
    x1(2) = -500; y1(2) = 0;    x2(2) = 800;  y2(2) = 0;
    x1(3) = 5000; y1(3) = 5000; R(3) = 300;   x2(3) = 0;  y2(3) = 90;
    x1(4) = 77;
    int16_t count = 3;
    // The count is changed in place, from 3 to 2, and is used again as it stands for the miss
    // below.
    Element_AtPoint_Delete(500, 0, count, x1, y1, R, x2, y2);
    ASSERT_EQ(count, 2);
    EXPECT_EQ(x1(1), -500);
    EXPECT_EQ(x2(1), 800);
    EXPECT_EQ(R(2), 300);
    EXPECT_EQ(x1(3), 0);
    EXPECT_EQ(x1(4), 0);   // the arrays are cleared beyond the count too
    const auto erased = rig.rec(rig.p1).ofKind(Primitive::Line);
    ASSERT_EQ(erased.size(), 1);
    EXPECT_EQ(erased[0].color, 0);   // drawn in black: erased

    // a miss keeps everything
    Element_AtPoint_Delete(20000, 20000, count, x1, y1, R, x2, y2);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(x1(1), -500);
    int16_t none = 0;
    EXPECT_NO_THROW(Element_AtPoint_Delete(0, 0, none, x1, y1, R, x2, y2));
}

// An arc is cut into chords that each span ZuScale along the arc, with a shorter one to close it,
// and the count goes up as chords are stored.
TEST(CanvasSegments, LinesWholeArcsAsChordsInsideTheView)
{
    Rig rig;
    const float n = planView().ZuScale;
    vb::Array1<float> sx1(100), sy1(100), sx2(100), sy2(100);
    int16_t count = 0;
    Element_Segments_InView(2, -1e6f, 0, 0, 1e6f, 0, count, sx1, sy1, sx2, sy2);
    EXPECT_EQ(count, 1);   // lines are not tested against the view

    // an arc whose length is 5.5 steps of ZuScale: five whole chords and the closing one
    const float R = 10000;
    // The angle in degrees that one step covers: at scale 150 and radius 10000 it is about 0.859,
    // so 5.5 steps sweep about 4.73 degrees.
    const double d = n / (2.0 * R * 3.1415927) * 360.0;
    const float sweep = float(5.5 * d);
    count = 0;
    Element_Segments_InView(3, 10000, 10000, R, 10, sweep, count, sx1, sy1, sx2, sy2);
    ASSERT_EQ(count, 6);
    float ex = 0, ey = 0, sx = 0;
    // The ends come from a separate function, so the first and last chord are held against the
    // arc's true ends and not against the chords' own stepping.
    const qrt95::PlanEnds ends = ArcEnds_FromCentre(LineArc{10000, 10000, R, 10, sweep});
    sx = ends.start.x;
    ex = ends.end.x;
    ey = ends.end.y;
    EXPECT_NEAR(sx1(1), sx, 0.05);
    EXPECT_NEAR(sx2(6), ex, 0.05);
    EXPECT_NEAR(sy2(6), ey, 0.05);
    // A chord is shorter than its arc, but at this radius by only about 0.0014 in 150, so the step
    // itself serves as the expected length.
    EXPECT_NEAR(std::hypot(sx2(1) - sx1(1), sy2(1) - sy1(1)), n, 1.0);

    // an arc outside the view gives no chords; a too-small array is reported, not overrun
    count = 0;
    Element_Segments_InView(3, 900000, 900000, R, 0, 90, count, sx1, sy1, sx2, sy2);
    EXPECT_EQ(count, 0);
    vb::Array1<float> t1(2), t2(2), t3(2), t4(2);
    count = 0;
    // Six chords do not fit in arrays of two. The two that fit are stored and counted before the
    // error is thrown.
    EXPECT_THROW(Element_Segments_InView(3, 10000, 10000, R, 10, sweep, count, t1, t2, t3, t4), vb::Error);
    EXPECT_EQ(count, 2);
    // degenerate arcs give nothing and no NaN
    count = 0;
    Element_Segments_InView(3, 0, 0, 0, 0, 90, count, sx1, sy1, sx2, sy2);
    Element_Segments_InView(3, 0, 0, 1e-30f, 0, 90, count, sx1, sy1, sx2, sy2);
    Element_Segments_InView(3, 0, 0, NAN, 0, 90, count, sx1, sy1, sx2, sy2);
    for (int i = 1; i <= count; ++i)
        EXPECT_TRUE(std::isfinite(sx1(i)) && std::isfinite(sy2(i)));
}


// The directions of the circle about (cx, cy) that the Circle primitives recorded cover.
struct Drawn {
    // A span whose end is smaller than its start passes through zero.
    std::vector<std::pair<double, double>> spans;   // radians, anticlockwise
    bool whole = false;
    bool covers(double deg) const
    {
        if (whole)
            return true;
        // The direction is folded into one turn first, because the recorded angles lie within one
        // turn.
        const double a = Angle_Fold(deg) * kDeg;
        for (const auto& [from, to] : spans)
            if (from <= to ? (a >= from && a <= to) : (a >= from || a <= to))
                return true;
        return false;
    }
    // Adds up the spans in degrees. One that passes zero gets a turn added: 6.1 to 0.2 is 0.2 -
    // 6.1 + 6.283, about 0.383 radians.
    double total() const
    {
        double t = 0;
        for (const auto& [from, to] : spans)
            t += from < to ? to - from : to - from + 2 * 3.14159265358979;
        return t / kDeg;
    }
};

// A circle without angles, or with equal ends, runs the whole way round. It is kept apart from the
// spans, where equal ends would look like an empty one.
Drawn drawnOn(vbui::RecordingSurface& s)
{
    Drawn d;
    for (const Primitive& c : s.ofKind(Primitive::Circle)) {
        if (std::isnan(c.v[3]) || c.v[3] == c.v[4])
            d.whole = true;
        else
            d.spans.push_back({c.v[3], c.v[4]});
    }
    return d;
}

// An arc drawn with its start turned on by any angle (left unfolded: over 360, below 0) is the
// arc drawn before, turned: every direction of the circle is drawn or left alike, always as the
// arc tests hold it, and no piece runs the whole way round.
TEST(CanvasArcRule, TurnedArcsDrawTheSameDirectionsTurned)
{
    const std::pair<float, float> arcs[] = {{312, 96}, {48, -96}, {0.5f, 179}, {0.5f, -10}, {359.99f, 20},
                                            {5, -5.01f}, {359.9f, 150}, {-40, 260}, {10, -10}, {270, 90},
                                            {672, 96}, {30, 0.004f}};
    const double turns[] = {0, 0.01, 0.3, 47.9, 90, 180, 311, 359.7, 359.995, -48, 400};
    Rig rig;
    auto& p1 = rig.rec(rig.p1);
    for (const auto& [s, w] : arcs)
        for (double t : turns) {
            SCOPED_TRACE(testing::Message() << "start " << s << " sweep " << w << " turned " << t);
            // The recorder keeps adding, so the arc of the previous turn has to go before the next
            // is measured.
            p1.clear();
            Shape_Draw(3, 20000, 20000, 5000, float(s + t), w, 0xFF, 0);
            const Drawn d = drawnOn(p1);
            EXPECT_FALSE(d.whole);
            // Pieces that overlap or run the wrong way round would add up to more than the sweep,
            // which the direction checks alone could miss.
            EXPECT_LE(d.total(), std::fabs(w) + 0.05);
            for (double a = 0.125; a < 360; a += 0.25) {
                // The way from the start to direction a, measured along the sweep. For start 48
                // and sweep -96, a = 10 gives 38, inside the 96, and a = 300 gives -252, folded to
                // 108, outside.
                const double from = double(s) + t, along = Angle_Fold(w < 0 ? from - a : a - from);
                // directions within 0.03 degree of an end are left to the drawing's rounding
                if (along < 0.03 || along > 359.97 || std::fabs(along - std::fabs(w)) < 0.03)
                    continue;
                EXPECT_EQ(d.covers(a), Arc_HoldsAngle(a, from, w, 0)) << "at " << a;
            }
        }
}

} // namespace
