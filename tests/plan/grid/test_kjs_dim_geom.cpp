// Dimension chains, line-to-line and angle dimensions and the alignment of element dimensions,
// and the views of the view commands, without a window.
#include <gtest/gtest.h>

#include "plan/grid/kjs_dim_geom.h"
#include "shared/model/state/plan_view_box.h"
#include "shared/model/state/plan_view_state.h"

#include <cmath>

using namespace plan;
using qrt95::LineArc;

namespace {

// ZuScale and ViewRitu live in shared state behind planView(), so they are set again before each
// of these tests. The 50 mm gaps and overruns expected below are half a sheet millimetre at this
// scale: 0.5 * 100 = 50.
class KjsDimGeom : public ::testing::Test {
protected:
    void SetUp() override
    {
        qrt95::planView().ZuScale = 100;
        qrt95::planView().ViewRitu = 1;
    }
};

// Takes the actual point as floats and the wanted one as doubles, so the 0.01 margin absorbs float
// rounding at plan coordinates in the thousands.
void expectPoint(float x, float y, double wx, double wy, const char* what)
{
    EXPECT_NEAR(x, wx, 0.01) << what;
    EXPECT_NEAR(y, wy, 0.01) << what;
}

} // namespace

// Pins three text rules: rounding to one decimal (1234.46 gives 1234.5), no trailing ".0" on whole
// values, and no minus sign for a negative length.
TEST_F(KjsDimGeom, ValueTextsAreTenthsWithoutSign)
{
    const std::pair<double, const char*> cases[] = {{1234.46, "1234.5"}, {3600, "3600"}, {-2750.5, "2750.5"}, {0, "0"}};
    for (const auto& [v, text] : cases)
        EXPECT_EQ(Dim_ValueText(v), QString::fromUtf8(text)) << v;
}

TEST_F(KjsDimGeom, PointChainKeepsTheFirstPointFirst)
{
    // LineArc holds x1, y1, R, x2, y2. R of 0 means a straight line between two points; with R
    // above 0 the first pair is the centre and the last pair is start angle and sweep in degrees.
    const LineArc line{0, 0, 0, 10000, 0};
    // The picks lie at 1000, 0 and 3000. The first pick stays at the front and the others follow
    // by distance from it: 0 is 1000 away, 3000 is 2000 away. The click (2000, 1000) puts the
    // dimension line at y = 1000.
    const DimChain c = PointDim_Build(2, line, {qrt95::PlanPointD{1000, 0}, qrt95::PlanPointD{0, 0}, qrt95::PlanPointD{3000, 0}}, 2000, 1000);
    ASSERT_EQ(c.d.h, 3);
    // Each text belongs to the span that begins at its point: 1000 to 0 measures 1000, then 0 to
    // 3000 measures 3000. The last point begins no span, so its text stays empty.
    EXPECT_EQ(c.d.pts[0].snp, QStringLiteral("1000"));
    EXPECT_EQ(c.d.pts[1].snp, QStringLiteral("3000"));
    EXPECT_TRUE(c.d.pts[2].snp.isEmpty());
    expectPoint(c.d.pts[0].hx, c.d.pts[0].hy, 1000, 1000, "first point stays first");
    expectPoint(c.d.pts[1].hx, c.d.pts[1].hy, 0, 1000, "then by distance");
    // The head spans from the first to the last point of the chain with 50 added at both ends:
    // 1000 - 50 = 950 and 3000 + 50 = 3050.
    expectPoint(c.d.head.e.x1, c.d.head.e.y1, 950, 1000, "head from the first point");
    expectPoint(c.d.head.e.x2, c.d.head.e.y2, 3050, 1000, "to the last");
    expectPoint(c.d.pts[0].hxs, c.d.pts[0].hys, 1000, 50, "extension off the element by the gap");
    expectPoint(c.d.pts[0].hxe, c.d.pts[0].hye, 1000, 1050, "and past the dimension line");
    ASSERT_EQ(c.texts.size(), 2);
    expectPoint(c.texts[0].mx, c.texts[0].my, 500, 1000, "text of span 1 centred");

    // With the outermost point picked first the same three points give a plain running chain, 0 to
    // 1000 to 3000, with spans of 1000 and 2000.
    const DimChain ordered = PointDim_Build(2, line, {qrt95::PlanPointD{0, 0}, qrt95::PlanPointD{3000, 0}, qrt95::PlanPointD{1000, 0}}, 0, 500);
    EXPECT_EQ(ordered.d.pts[0].snp, QStringLiteral("1000"));
    EXPECT_EQ(ordered.d.pts[1].snp, QStringLiteral("2000"));
}

TEST_F(KjsDimGeom, FreePointsAreProjectedButTheirExtensionsStartAtThem)
{
    // Mode 1 gets an empty element, so the points themselves have to give the direction. The first
    // two lie on y = 0, and the third, 800 above it, is projected onto the dimension line at y =
    // 3000 through the click.
    const DimChain c =
        PointDim_Build(1, LineArc{}, {qrt95::PlanPointD{0, 0}, qrt95::PlanPointD{4000, 0}, qrt95::PlanPointD{2000, 800}}, 1000, 3000);
    ASSERT_EQ(c.d.h, 3);
    expectPoint(c.d.pts[1].hx, c.d.pts[1].hy, 2000, 3000, "the third point projected and sorted second");
    // The extension starts 50 beyond the real pick, 800 + 50 = 850, and not at the foot on the
    // base direction.
    expectPoint(c.d.pts[1].hxs, c.d.pts[1].hys, 2000, 850, "its extension starts at the picked point");
    EXPECT_EQ(c.d.pts[0].snp, QStringLiteral("2000"));
}

TEST_F(KjsDimGeom, ArcChainAcrossTheZeroDirection)
{
    // The sweep runs from 350° through 0° to 30°, so plain sorting by angle would put 10° before
    // 355°. Measured along the arc, 355° is 5° in and 10° is 20° in.
    const LineArc arc{0, 0, 6000, 350, 40};
    auto at = [](double deg) { return qrt95::PlanPointD{6000 * std::cos(deg * M_PI / 180), 6000 * std::sin(deg * M_PI / 180)}; };
    // The picks are handed over as 10° then 355° and come back the other way round: on an arc the
    // order along the sweep decides, not the order of picking.
    const DimChain c = PointDim_Build(3, arc, {at(10), at(355)}, 8000, 0);
    ASSERT_EQ(c.d.h, 2);
    EXPECT_EQ(c.d.head.kind, 3);
    EXPECT_NEAR(c.d.head.e.R, 8000, 0.01);
    // The 50 mm overrun expressed as an angle at the dimension radius: 50 / 8000 = 0.00625 rad,
    // about 0.358°. The head therefore starts near 354.642° and sweeps 15 + 2 * 0.358 = 15.716°.
    const double delta = 0.5 * 100 / 8000 / 0.01745329277777778;
    EXPECT_NEAR(c.d.head.e.x2, 355 - delta, 0.001);
    EXPECT_NEAR(c.d.head.e.y2, 15 + 2 * delta, 0.001);
    // The text is the length along the element's own radius of 6000, about 1570.8 for 15°,
    // although the dimension arc is drawn at 8000.
    EXPECT_EQ(c.d.pts[0].snp, Dim_ValueText(6000 * 15 * 0.01745329277777778));
    expectPoint(c.d.pts[1].hx, c.d.pts[1].hy, 8000 * std::cos(10 * M_PI / 180), 8000 * std::sin(10 * M_PI / 180),
                "second point at 10°");
    // A click on the centre leaves a radius of zero, and the refusal shows as a chain with no
    // points.
    EXPECT_TRUE(PointDim_Build(3, arc, {at(10), at(355)}, 0, 0).d.h == 0) << "the click on the centre";
}

TEST_F(KjsDimGeom, LineChainAcrossParallelLines)
{
    // Three vertical lines at x = 0, 6000 and 13500, all ending at y = 20000. The click at y =
    // 25000 lies beyond those ends, so extensions are needed to reach the dimension line.
    QVector<LineArc> lines{{0, 0, 0, 0, 20000}, {6000, 0, 0, 6000, 20000}, {13500, 0, 0, 13500, 20000}};
    DimChain c = LineDim_Build(false, lines, 7000, 25000);
    ASSERT_EQ(c.d.h, 3);
    EXPECT_EQ(c.d.pts[0].snp, QStringLiteral("6000"));
    EXPECT_EQ(c.d.pts[1].snp, QStringLiteral("7500"));
    expectPoint(c.d.head.e.x1, c.d.head.e.y1, -50, 25000, "head start");
    expectPoint(c.d.head.e.x2, c.d.head.e.y2, 13550, 25000, "head end");
    // The line ends at 20000, so its extension starts 50 further on and stops 50 past the
    // dimension line at 25000.
    expectPoint(c.d.pts[0].hxs, c.d.pts[0].hys, 0, 20050, "extension from the line's end");
    expectPoint(c.d.pts[0].hxe, c.d.pts[0].hye, 0, 25050, "past the dimension line");

    QVector<LineArc> inside = lines;
    // At y = 10000 the dimension line crosses the lines themselves. An extension that is not
    // needed is stored with equal start and end, not left out.
    c = LineDim_Build(false, inside, 7000, 10000);
    EXPECT_EQ(c.d.pts[2].hxs, c.d.pts[2].hxe);
    EXPECT_EQ(c.d.pts[2].hys, c.d.pts[2].hye) << "the dimension point on the line: no extension";

    // The first picked line leads the chain here too. From 6000 the next nearest is 0, then 13500,
    // so the second span jumps back across the first line and measures the full 13500.
    QVector<LineArc> middleFirst{lines[1], lines[0], lines[2]};
    c = LineDim_Build(false, middleFirst, 7000, 25000);
    EXPECT_EQ(c.d.pts[0].snp, QStringLiteral("6000"));
    EXPECT_EQ(c.d.pts[1].snp, QStringLiteral("13500"));
    expectPoint(c.d.head.e.x1, c.d.head.e.y1, 5950, 25000, "from the first picked line");
}

TEST_F(KjsDimGeom, LineChainAcrossConcentricCircles)
{
    // For circles the click supplies a direction only. (0, 8000) points straight up from the
    // centre, so the dimension points are (0, 3000) and (0, 5000) and the span is the difference
    // of the radii, 2000.
    QVector<LineArc> circles{{0, 0, 3000, 0, 360}, {0, 0, 5000, 0, 360}};
    const DimChain c = LineDim_Build(true, circles, 0, 8000);
    ASSERT_EQ(c.d.h, 2);
    EXPECT_EQ(c.d.head.kind, 2);
    expectPoint(c.d.pts[0].hx, c.d.pts[0].hy, 0, 3000, "on the radius through the click");
    expectPoint(c.d.head.e.x1, c.d.head.e.y1, 0, 2950, "head start");
    expectPoint(c.d.head.e.x2, c.d.head.e.y2, 0, 5050, "head end");
    EXPECT_EQ(c.d.pts[0].snp, QStringLiteral("2000"));
    // The points already lie on the circles, so the extension again has no length.
    EXPECT_EQ(c.d.pts[0].hxs, c.d.pts[0].hxe);
}

TEST_F(KjsDimGeom, ParallelAndConcentricTests)
{
    // Builds a line of length 10000 from the origin in the given direction, so each case below
    // differs from dirLine(0) by its angle alone.
    auto dirLine = [](double deg) {
        return LineArc{0, 0, 0, float(10000 * std::cos(deg * M_PI / 180)), float(10000 * std::sin(deg * M_PI / 180))};
    };
    // The table fixes the range accepted for a chain: less than 1° past the same or the opposite
    // direction. Exactly 1.0 fails, and so do 179.9 and 359.5.
    const std::pair<double, bool> cases[] = {{0.9, true}, {180.9, true}, {1.0, false}, {179.9, false}, {359.5, false}};
    for (const auto& [deg, parallel] : cases)
        EXPECT_EQ(LineDim_Parallel(dirLine(0), dirLine(deg)), parallel) << deg;
    // Centres less than 1 mm apart count as one centre, whatever the radii; a distance of exactly
    // 1 does not.
    EXPECT_TRUE(LineDim_Concentric(LineArc{0, 0, 3000, 0, 360}, LineArc{0.9f, 0, 5000, 0, 360}));
    EXPECT_FALSE(LineDim_Concentric(LineArc{0, 0, 3000, 0, 360}, LineArc{1.0f, 0, 5000, 0, 360}));
    // The angle dimension applies a much tighter test than the chains: 0.01° is enough to make two
    // lines cross, while lines in opposite directions are still parallel.
    EXPECT_TRUE(AngleDim_Parallel(dirLine(30), dirLine(210)));
    EXPECT_FALSE(AngleDim_Parallel(dirLine(30), dirLine(30.01)));
}

TEST_F(KjsDimGeom, AngleBetweenTwoLines)
{
    const LineArc l1{0, 0, 0, 10000, 0}, l2{0, 0, 0, 0, 10000};
    // The angle head overruns by 1.5 sheet millimetres: 150 / 5000 = 0.03 rad, about 1.719° at
    // each end.
    const double delta = 1.5 * 100 / 5000 / 0.01745329277777778;
    // Both clicks are 5000 from the crossing at the origin, which sets the radius. (3000, 4000)
    // lies between the rays, so the arc takes the 90° way and its text sits at 45°. (-3000, -4000)
    // lies outside, so the arc runs the other way with a negative sweep of 270° and its text sits
    // at 225°. 5000 * cos 45° = 3535.53.
    struct {
        float px, py;
        double start, sweep, mx, my;
        const char* text;
    } cases[] = {
        {3000, 4000, 360 - delta, 90 + 2 * delta, 3535.53, 3535.53, "90゜"},
        {-3000, -4000, delta, -270 - 2 * delta, -3535.53, -3535.53, "270゜"},
    };
    for (const auto& c : cases) {
        qrt95::GridDimension d;
        ASSERT_TRUE(AngleDim_Build(l1, 5000, 0, l2, 0, 5000, c.px, c.py, d));
        EXPECT_EQ(d.head.kind, 3);
        EXPECT_NEAR(d.head.e.R, 5000, 0.01);
        EXPECT_NEAR(d.head.e.x2, c.start, 0.001);
        EXPECT_NEAR(d.head.e.y2, c.sweep, 0.001);
        EXPECT_EQ(d.pts[0].snp, QString::fromUtf8(c.text));
        EXPECT_EQ(d.pts[0].mj_k, 0);
        expectPoint(d.pts[0].mjx, d.pts[0].mjy, c.mx, c.my, "text at the arc's middle");
        expectPoint(d.pts[0].hx, d.pts[0].hy, 5000, 0, "E1");
        EXPECT_EQ(d.pts[0].hxs, d.pts[0].hxe) << "E1 on line 1: no extension";
    }
    qrt95::GridDimension d;
    // These lines stop at 3000, short of the 5000 radius, so an extension bridges from 3000 + 50
    // to 5000 + 50.
    ASSERT_TRUE(AngleDim_Build(LineArc{0, 0, 0, 3000, 0}, 2000, 0, LineArc{0, 0, 0, 0, 3000}, 0, 2000, 3000, 4000, d));
    expectPoint(d.pts[0].hxs, d.pts[0].hys, 3050, 0, "extension from the nearer end");
    expectPoint(d.pts[0].hxe, d.pts[0].hye, 5050, 0, "past the arc");
    ASSERT_TRUE(AngleDim_Build(LineArc{-10000, 0, 0, 10000, 0}, -5000, 0, l2, 0, 5000, -3000, 4000, d));
    expectPoint(d.pts[0].hx, d.pts[0].hy, -5000, 0, "the ray on the side of the pick");
    const double r = std::hypot(3000.0, 4000.0);
    // 45.26° shows that angle texts are rounded to one decimal. The click at 20° keeps the smaller
    // angle between the two rays.
    const LineArc l45{0, 0, 0, float(10000 * std::cos(45.26 * M_PI / 180)), float(10000 * std::sin(45.26 * M_PI / 180))};
    ASSERT_TRUE(AngleDim_Build(l1, 5000, 0, l45, 3000, 3000, float(r * std::cos(20 * M_PI / 180)),
                               float(r * std::sin(20 * M_PI / 180)), d));
    EXPECT_EQ(d.pts[0].snp, QStringLiteral("45.3゜"));
    EXPECT_FALSE(AngleDim_Build(l1, 5000, 0, l2, 0, 5000, 0, 0, d)) << "the click on the crossing";
}

TEST_F(KjsDimGeom, ElementDimensionLaysOntoAnEarlierHead)
{
    // x and y go in as the click and come out as the aligned position. The click is 50 off the
    // earlier head at y = 3000 and beyond its end at 3650, so the head's line counts past its
    // ends. The result is the foot of the pick (7000, 0) on that line.
    float x = 5000, y = 3050;
    EXPECT_TRUE(ElementDim_Align(LineArc{6000, 0, 0, 9000, 0}, 7000, 0, LineArc{-50, 3000, 0, 3650, 3000}, x, y));
    expectPoint(x, y, 7000, 3000, "the pick's foot on the head's line");
    // The call above overwrote both values, so the click is set up again.
    x = 5000;
    y = 3050;
    EXPECT_TRUE(ElementDim_Align(LineArc{9000, 0, 0, 6000, 0}, 7000, 0, LineArc{-50, 3000, 0, 3650, 3000}, x, y))
        << "opposite direction";
    EXPECT_FALSE(ElementDim_Align(LineArc{0, 0, 0, 0, 9000}, 0, 7000, LineArc{-50, 3000, 0, 3650, 3000}, x, y))
        << "not parallel";
    x = 0;
    y = 7000;
    // On arcs the click takes over the earlier head's radius of 7000, while the direction comes
    // from the pick (2000, 2000), which is 45°.
    EXPECT_TRUE(ElementDim_Align(LineArc{0, 0, 4000, 0, 90}, 2000, 2000, LineArc{0, 0, 7000, 0, 90}, x, y));
    expectPoint(x, y, 7000 / std::sqrt(2.0), 7000 / std::sqrt(2.0), "the earlier radius, in the pick's direction");
}

// Works on PlanViewState values of its own, so it needs no fixture and leaves the shared view
// alone.
TEST(KjsViewLogic, BaseViewAndZoomBox)
{
    qrt95::PlanViewState v;
    v.ZuScale = 150;
    v.WinRitu[1] = 2;
    qrt95::PlanView_Base(v);
    EXPECT_FLOAT_EQ(v.ViewLeft, -4800);
    EXPECT_FLOAT_EQ(v.ViewTop, 31425);
    EXPECT_FLOAT_EQ(v.ViewWidth, 47550);
    // The height is negative because plan y grows upwards while the view is measured down from
    // ViewTop.
    EXPECT_FLOAT_EQ(v.ViewHeight, -33579.825f);
    EXPECT_EQ(v.WinRitu[1], 2) << "the magnifier stays";

    // The box is wider than the sheet's proportion, so its width sets the zoom: 47550 / 4755 = 10.
    // Vertically the view is centred on the box: the middle at 500 plus half the view height,
    // 2377.5 / 1.4142, about 2181.2.
    ASSERT_TRUE(qrt95::PlanView_ZoomBox(v, 0, 0, 4755, 1000));
    EXPECT_FLOAT_EQ(v.ViewRitu, 10);
    EXPECT_FLOAT_EQ(v.ViewLeft, 0);
    EXPECT_FLOAT_EQ(v.ViewTop, float(500 + 2377.5 / 1.4142));
    EXPECT_FLOAT_EQ(v.ViewWidth, 4755);

    qrt95::PlanViewState tall = v;
    // A box 1000 wide and 8000 high has to fit by height: 33579.825 / 8000, about 4.2. Fitting by
    // width would give 47.55 and cut off most of the box. A copy is used so that v stays as it was
    // for the refusal below.
    ASSERT_TRUE(qrt95::PlanView_ZoomBox(tall, 1000, 1000, 2000, 9000));
    EXPECT_FLOAT_EQ(tall.ViewTop, 9000);
    EXPECT_FLOAT_EQ(tall.ViewRitu, float(33579.825 / 8000));

    // A refused box must leave the view as it was, so the state is kept for comparison.
    const qrt95::PlanViewState before = v;
    EXPECT_FALSE(qrt95::PlanView_ZoomBox(v, 100, 100, 100.5f, 5000)) << "no whole millimetre wide";
    EXPECT_EQ(v.ViewLeft, before.ViewLeft);
}
