// Cuts, stretches, crossings of the intersection delete, selection marks and the move, rotation
// and mirror of records, without a window.
#include <gtest/gtest.h>

#include "plan/grid/kjs_edit_geom.h"
#include "plan/grid/kjs_grid_files.h"
#include "plan/grid/kjs_selection.h"
#include "plan/grid/kjs_transform_geom.h"
#include "shared/model/state/plan_view_state.h"

#include <cmath>

using namespace plan;
using qrt95::GridLine;
using qrt95::LineArc;

namespace {

// Sets the shared view before each test. Scale 150 at zoom 1 matters to the crossing tests, where
// an element reaches 150 mm past its ends.
class KjsEditGeom : public ::testing::Test {
protected:
    void SetUp() override
    {
        qrt95::planView().ZuScale = 150;
        qrt95::planView().ViewRitu = 1;
    }
};

// Compares all five values, so for arcs the sign of the sweep counts as well: 90 and -90 are
// different results even where the same curve is drawn.
void expectElement(const LineArc& e, const LineArc& want, const char* what)
{
    EXPECT_NEAR(e.x1, want.x1, 0.01) << what;
    EXPECT_NEAR(e.y1, want.y1, 0.01) << what;
    EXPECT_NEAR(e.R, want.R, 0.01) << what;
    EXPECT_NEAR(e.x2, want.x2, 0.01) << what;
    EXPECT_NEAR(e.y2, want.y2, 0.01) << what;
}

// Builds a straight record of kind 2. A mark of 1 means selected, which is what the selection,
// copy and mirror tests start from.
GridLine line(float x1, float y1, float x2, float y2, int16_t mark = 0)
{
    GridLine g = gridLine(2, x1, y1, 0, x2, y2);
    g.flag = mark;
    return g;
}

} // namespace

TEST_F(KjsEditGeom, CutPiecesOfLinesAndArcs)
{
    LineArc p1, p2;
    // Both pieces of a line keep the direction of the original, with the cut point as the end of
    // one and the start of the other.
    ASSERT_TRUE(Cut_Pieces(LineArc{1000, 1000, 0, 9000, 1000}, 5000, 1000, p1, p2));
    expectElement(p1, {1000, 1000, 0, 5000, 1000}, "line piece 1");
    expectElement(p2, {5000, 1000, 0, 9000, 1000}, "line piece 2");
    // Arc pieces both start at the cut instead. The half circle is cut at its top, 90°, so piece 1
    // runs back with sweep -90 and piece 2 runs on with +90.
    ASSERT_TRUE(Cut_Pieces(LineArc{5000, 5000, 2000, 0, 180}, 5000, 7000, p1, p2));
    expectElement(p1, {5000, 5000, 2000, 90, -90}, "arc piece back to the start");
    expectElement(p2, {5000, 5000, 2000, 90, 90}, "arc piece on to the end");
    EXPECT_FALSE(Cut_Pieces(LineArc{5000, 5000, 2000, 0, 360}, 5000, 7000, p1, p2)) << "a full circle";
    // The cut point is 0.5° from the start of the arc, and a remainder that small is refused.
    EXPECT_FALSE(Cut_Pieces(LineArc{5000, 5000, 2000, 0, 180}, 5000 + 2000 * std::cos(0.5 * M_PI / 180),
                            5000 + 2000 * std::sin(0.5 * M_PI / 180), p1, p2))
        << "a piece under 1°";
}

TEST_F(KjsEditGeom, StretchMovesTheEndNearerTheFirstClick)
{
    const LineArc arc{0, 0, 1000, 0, 90};
    auto at = [](double deg) { return std::make_pair(1000 * std::cos(deg * M_PI / 180), 1000 * std::sin(deg * M_PI / 180)); };
    struct {
        LineArc e;
        std::pair<double, double> k, t;
        LineArc want;
    } cases[] = {
        {{1000, 1000, 0, 5000, 1000}, {4500, 1000}, {8000, 1000}, {1000, 1000, 0, 8000, 1000}},
        {{3000, 1000, 0, 5000, 1000}, {3200, 1000}, {1000, 1000}, {5000, 1000, 0, 1000, 1000}},   // turned round
        {arc, at(80), at(120), {0, 0, 1000, 0, 120}},
        {arc, at(80), at(60), {0, 0, 1000, 0, 60}},
        {arc, at(10), at(330), {0, 0, 1000, 90, -120}},
    };
    for (const auto& c : cases) {
        const LineArc got = Stretch_Element(c.e, c.k.first, c.k.second, c.t.first, c.t.second);
        expectElement(got, c.want, "stretch");
    }
}

TEST_F(KjsEditGeom, StretchArrowStandsBesideTheLineAndPointsToTheNearEnd)
{
    double tx = 0, ty = 0, bx = 0, by = 0;
    // The arrow's base stands beside the foot of the click, 3 * 150 = 450 from the line on the
    // click's side, hence y = 1450. The tip lies 2250 further towards the nearer end: 4500 + 2250
    // = 6750.
    ASSERT_TRUE(Stretch_Arrow(LineArc{1000, 1000, 0, 5000, 1000}, 4500, 1200, 150, 1, false, 0, 0, tx, ty, bx, by));
    EXPECT_NEAR(bx, 4500, 0.01);
    EXPECT_NEAR(by, 1450, 0.01);
    EXPECT_NEAR(tx, 6750, 0.01);
    EXPECT_NEAR(ty, 1450, 0.01);
    // Same line with the click below it, near the start and at zoom 2. Sizes are kept constant on
    // the screen, so the 450 halves to 225.
    ASSERT_TRUE(Stretch_Arrow(LineArc{1000, 1000, 0, 5000, 1000}, 1500, 800, 150, 2, false, 0, 0, tx, ty, bx, by));
    EXPECT_LT(tx, bx) << "near the start it points to the start";
    EXPECT_NEAR(by, 1000 - 225, 0.01) << "on the click's side, 3 sheet millimetres at zoom 2";
}

TEST_F(KjsEditGeom, CrossingsLieOnBothElementsWithinTheScaleMargin)
{
    const LineArc a{1000, 1000, 0, 9000, 1000};
    struct {
        LineArc b;
        int count;
    } cases[] = {
        {{5000, 500, 0, 5000, 3000}, 1},
        {{9100, 500, 0, 9100, 3000}, 1},                 // 100 beyond the end
        {{9200, 500, 0, 9200, 3000}, 0},                 // 200 beyond: more than 150
        {{1000, 2000, 0, 9000, 2000}, 0},                // parallel
        {{5000, 3000, 2000, 0, 360}, 0},                 // tangent circle
        {{5000, 2000, 2000, 0, 360}, 2},
    };
    for (const auto& c : cases) {
        double x1, y1, x2, y2;
        EXPECT_EQ(MakeAnyKtn(a, c.b, x1, y1, x2, y2), c.count) << c.b.x1 << "," << c.b.y1 << " r " << c.b.R;
    }
    double x1, y1, x2, y2;
    // Centres half a millimetre apart are treated as one, so no crossing is calculated.
    EXPECT_EQ(MakeAnyKtn(LineArc{0, 0, 3000, 0, 360}, LineArc{0.5f, 0, 5000, 0, 360}, x1, y1, x2, y2), 0)
        << "concentric";
    // Equal radii with centres 4000 apart meet halfway, at x = 2000. The two crossings differ only
    // in the sign of y, and the test leaves their order open by using fabs below.
    EXPECT_EQ(MakeAnyKtn(LineArc{0, 0, 3000, 0, 360}, LineArc{4000, 0, 3000, 0, 360}, x1, y1, x2, y2), 2);
    EXPECT_NEAR(x1, 2000, 0.01);
    EXPECT_NEAR(std::fabs(y1), std::sqrt(3000.0 * 3000 - 2000.0 * 2000), 0.01);
}

TEST_F(KjsEditGeom, IntersectionDeleteTakesOutThePartBetweenTheNearestCrossings)
{
    const LineArc e{1000, 1000, 0, 9000, 1000};
    // The records include the element itself, as they do when the whole working list is passed. It
    // must not yield crossings with itself.
    const QVector<GridLine> recs{line(1000, 1000, 9000, 1000), line(3000, 500, 3000, 3000),
                                 line(5000, 500, 5000, 3000), line(7000, 500, 7000, 3000),
                                 gridLine(1, 4000, 1000, 0, 0, 0)};
    const QVector<qrt95::PlanPointD> pts = Koten_Points(e, recs);
    ASSERT_EQ(pts.size(), 5) << "two ends and three crossings; the point record takes no part";
    // A click at 6000 falls between the crossings at 5000 and 7000, and that part goes. At 8000
    // the next limit is the element's own end, so the second piece has zero length and is still
    // returned as such.
    struct {
        float cx;
        LineArc p1, p2;
    } cases[] = {
        {6000, {1000, 1000, 0, 5000, 1000}, {7000, 1000, 0, 9000, 1000}},
        {8000, {1000, 1000, 0, 7000, 1000}, {9000, 1000, 0, 9000, 1000}},   // the end side is empty
    };
    for (const auto& c : cases) {
        LineArc p1, p2;
        ASSERT_TRUE(Koten_Pieces(e, c.cx, 1000, pts, p1, p2));
        expectElement(p1, c.p1, "piece 1");
        expectElement(p2, c.p2, "piece 2");
    }
    // Without other elements only the two ends remain, so the part to delete would be the whole
    // element.
    const QVector<qrt95::PlanPointD> alone = Koten_Points(e, {line(1000, 1000, 9000, 1000)});
    EXPECT_EQ(alone.size(), 2);
    // Adding the crossing would put two limits on the same spot, with an empty part between them.
    const QVector<qrt95::PlanPointD> atEnd = Koten_Points(e, {line(9000, 500, 9000, 3000)});
    EXPECT_EQ(atEnd.size(), 2) << "a crossing on the element's end adds nothing";
}

TEST_F(KjsEditGeom, ClickSelectionTogglesEverythingUnderIt)
{
    GridWork w;
    w.lines = {line(1000, 1000, 9000, 1000), gridLine(3, 3000, 3000, 2000, 180, 180), gridLine(1, 3000, 5000, 0, 0, 0),
               line(3000, 4000, 3000, 9000)};
    qrt95::GridDimension d;
    d.head = line(1000, 5000, 9000, 5000);
    d.h = 0;
    w.dims = {d};
    qrt95::GridBall b;
    b.x = 3000;
    b.y = 5300;
    b.name = QStringLiteral("X1");
    w.balls = {b};

    float x = 3000, y = 1000;   // where the line and the arc cross
    bool snapped = false;
    // One click marks everything under it, not just the nearest element. No point record is near,
    // so x and y stay as given.
    GridChanged c = Selection_Toggle(w, x, y, false, snapped);
    EXPECT_EQ(c.lines, (QVector<int>{0, 1}));
    EXPECT_FALSE(snapped);
    c = Selection_Toggle(w, x, y, false, snapped);
    EXPECT_EQ(w.lines[0].flag, 0) << "a second click unmarks";

    // x and y are changed by the call when a point is near. The click 100 and 80 off moves to
    // (3000, 5000), and the later line, the dimension and the ball are then looked up from the new
    // position.
    x = 3100;
    y = 5080;   // beside the point: the click moves onto it, the later line and the ball are hit there
    c = Selection_Toggle(w, x, y, false, snapped);
    EXPECT_TRUE(snapped);
    EXPECT_EQ(x, 3000);
    EXPECT_EQ(c.lines, (QVector<int>{2, 3}));
    EXPECT_EQ(c.dims, (QVector<int>{0}));
    EXPECT_EQ(c.balls, (QVector<int>{0}));

    // Works on a copy in which the dimension is already marked from the step above. With the flag
    // set to true, the click on its head must neither report nor clear that mark.
    GridWork g2 = w;
    x = 5000;
    y = 5000;
    c = Selection_Toggle(g2, x, y, true, snapped);
    EXPECT_TRUE(c.dims.isEmpty()) << "the mirror picks grid elements only";
    EXPECT_EQ(g2.dims[0].head.flag, 1) << "left as it was";
}

TEST_F(KjsEditGeom, BoxSelectionReplacesTheMarksAndTakesWholeElementsOnly)
{
    GridWork w;
    w.lines = {line(2000, 2000, 8000, 2000, 1), line(2000, 3000, 12000, 3000), gridLine(3, 5000, 5000, 2000, 0, 180),
               gridLine(3, 5000, 5000, 2000, 180, 180), gridLine(1, 9000, 9000, 0, 0, 0)};
    // The same box given from opposite corners; the order of the two clicks must not matter.
    const float boxes[][4] = {{1000, 1000, 10000, 6000}, {10000, 6000, 1000, 1000}};
    for (const auto& b : boxes) {
        GridWork g = w;
        const GridChanged c = Selection_Box(g, b[0], b[1], b[2], b[3], false);
        EXPECT_EQ(c.lines, (QVector<int>{0, 3})) << "the upper half circle bulges out of the box";
        EXPECT_EQ(g.lines[1].flag, 0);
    }
    GridWork g = w;
    g.lines[4].flag = 1;
    Selection_Box(g, 1000, 1000, 10000, 6000, false);
    EXPECT_EQ(g.lines[4].flag, 0) << "a mark outside the new box goes";
    // Takes the marked records out of g and returns them, so the two results together still hold
    // all five lines.
    const GridWork removed = Selection_Remove(g);
    EXPECT_EQ(removed.lines.size(), 2);
    EXPECT_EQ(g.lines.size(), 3);
}

TEST_F(KjsEditGeom, RotationAngleTakesTheSmallerWay)
{
    // The raw difference from 10 to 350 is 340 and becomes -20. Exactly half a turn stays +180.
    const double cases[][3] = {{350, 10, 20}, {10, 350, -20}, {0, 90, 90}, {90, 0, -90}, {0, 180, 180}};
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(Rotation_Angle(c[0], c[1]), c[2]) << c[0] << " → " << c[1];
}

TEST_F(KjsEditGeom, RecordsMovedAndTurned)
{
    // The first value selects rotation. For a shift the next two are the offsets; for a turn the
    // last one is the angle in degrees, here about the origin.
    const KjsTransform shift{false, 1000, -500, 0, 0, 0};
    const KjsTransform turn{true, 0, 0, 0, 0, 90};
    GridLine arc = gridLine(3, 5000, 0, 2000, 300, 45);
    Transform_Line(arc, shift);
    expectElement(arc.e, {6000, -500, 2000, 300, 45}, "parallel arc: centre only");
    // 300 + 90 = 390, stored as 30. The sweep does not change under rotation, while the centre
    // moves from (5000, 0) to (0, 5000).
    arc = gridLine(3, 5000, 0, 2000, 300, 45);
    Transform_Line(arc, turn);
    expectElement(arc.e, {0, 5000, 2000, 30, 45}, "turned arc: start + 90 brought under 360");
    GridLine l = line(1000, 0, 2000, 0);
    Transform_Line(l, turn);
    expectElement(l.e, {0, 1000, 0, 0, 2000}, "turned line");

    qrt95::GridDimension d;
    d.head = line(0, 1000, 3000, 1000);
    d.h = 2;
    d.pts.resize(2);
    // The text angle follows a rotation with the same wrap, 300 + 90 giving 30, but is left alone
    // by a shift, which moves only the text position.
    d.pts[0].mj_k = 300;
    d.pts[0].mjx = 1500;
    d.pts[0].mjy = 1100;
    qrt95::GridDimension moved = d;
    Transform_Dim(moved, shift);
    EXPECT_FLOAT_EQ(moved.pts[0].mj_k, 300) << "a parallel move keeps the text angle";
    EXPECT_FLOAT_EQ(moved.pts[0].mjx, 2500);
    Transform_Dim(d, turn);
    EXPECT_FLOAT_EQ(d.pts[0].mj_k, 30);

    // The ball carries its position and a copy of the element it names. Both have to turn
    // together, or the stored element would no longer match the one drawn.
    qrt95::GridBall b;
    b.x = 7000;
    b.y = 0;
    b.lvr = 3;
    b.line = LineArc{5000, 0, 2000, 0, 90};
    Transform_Ball(b, turn);
    EXPECT_NEAR(b.y, 7000, 0.01);
    expectElement(b.line, {0, 5000, 2000, 90, 90}, "the named arc keeps radius and sweep");
}

TEST_F(KjsEditGeom, CopyAddsTheCopiesAndLeavesNothingMarked)
{
    GridWork w;
    w.lines = {line(0, 0, 1000, 0, 1), line(0, 500, 1000, 500)};
    qrt95::GridBall b;
    b.x = 100;
    b.flag = 1;
    w.balls = {b};
    // With the last argument true the originals stay and copies are appended, so existing indexes
    // remain valid. One marked line and the ball give three lines and two balls; p lists one pair
    // of lines.
    const TransformPairs p = Transform_Apply(w, KjsTransform{false, 0, 2000, 0, 0, 0}, true);
    ASSERT_EQ(w.lines.size(), 3);
    EXPECT_EQ(w.lines[0].flag, 0);
    expectElement(w.lines[2].e, {0, 2000, 0, 1000, 2000}, "the copy after all records");
    EXPECT_EQ(w.balls.size(), 2);
    EXPECT_EQ(p.lines.size(), 1);
    for (const GridLine& r : w.lines)
        EXPECT_EQ(r.flag, 0);
}

TEST_F(KjsEditGeom, MirrorCopyMergesLinesOnTheBaseAndKeepsCircles)
{
    // Mirroring about y = 1000 turns y into 2000 - y: 3000 becomes -1000, the circle's centre 4000
    // becomes -2000 and 1000.5 becomes 999.5.
    const GridLine base = line(0, 1000, 20000, 1000);
    QVector<GridLine> lines{
        line(1000, 3000, 9000, 3000, 1),            // mirrored to y = -1000
        line(2000, 1000, 6000, 1000, 1),            // on the base line: the image falls on itself
        gridLine(3, 5000, 4000, 1000, 0, 360),       // full circle
        line(15000, 7000, 15050, 7000),             // a short line anywhere is dropped
        gridLine(1, 3000, 1000.5f, 0, 0, 0),         // a point within 1 mm of the base
    };
    // gridLine sets no mark, so the circle and the point are marked here. The short line stays
    // unmarked and is dropped all the same.
    lines[2].flag = 1;
    lines[4].flag = 1;
    // The base is appended with a mark as well, since a user's selection can include the line
    // picked as the mirror.
    lines << base;
    lines.back().flag = 1;   // the base line itself is not mirrored
    QVector<GridLine> out;
    ASSERT_TRUE(Taisyo_Copy(lines, 0, 1000, 20000, 1000, out));
    int atMinus1000 = 0, circles = 0, points = 0, onBase = 0;
    for (const GridLine& r : out) {
        EXPECT_EQ(r.flag, 0);
        if (r.e.R > 0) {
            ++circles;
            // Picks out the mirrored circle by its centre at y = -2000. Mirroring reverses the
            // direction of travel, so the sweep changes sign even on a full circle.
            if (std::fabs(r.e.y1 + 2000) < 0.01) {
                EXPECT_NEAR(r.e.y2, -360, 0.01) << "the mirrored circle runs the other way";
            }
        } else if (r.kind == 1) {
            ++points;
        } else if (std::fabs(r.e.y1 + 1000) < 0.01) {
            ++atMinus1000;
        } else if (std::fabs(r.e.y1 - 1000) < 0.01) {
            ++onBase;
        }
        // No line shorter than 100 in both directions may be left, marked or not.
        EXPECT_FALSE(r.kind == 2 && std::fabs(r.e.x2 - r.e.x1) < 100 && std::fabs(r.e.y2 - r.e.y1) < 100);
    }
    EXPECT_EQ(atMinus1000, 1);
    EXPECT_EQ(circles, 2);
    // Unlike lines, points are not merged: the original and its image 1 mm away both remain.
    EXPECT_EQ(points, 2) << "a point on the base line is mirrored onto itself";
    // Three lines fall on y = 1000: the base, the marked line from 2000 to 6000 and its image.
    // They overlap and end up as a single record.
    EXPECT_EQ(onBase, 1) << "lines on the base line merge into one";
}
