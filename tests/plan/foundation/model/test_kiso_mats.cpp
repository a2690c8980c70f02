// Mats traced from their bounding lines: outline, label point, cut-out round the footings on the
// edge, and the regions refused.
#include "kiso_test_helpers.h"

#include "plan/foundation/model/kiso_mats.h"
#include "shared/model/state/plan_view_state.h"

#include <gtest/gtest.h>
#include "support/want_texts.h"

namespace plan {
namespace {

using namespace kisotest;

// The tests lay out a KisoFloor with bounding lines or beams and, in some, footings, trace a mat
// by MatRegion_FromClick or MatRegion_Click, and compare outcome and floor tables. A traced mat
// carries BetaEdge, the plain outline, and BetaCut, the same contour led round footings that
// straddle it. DksNoCut runs parallel to Dks and decides which footings take part. A refusal must
// leave the mat table as it was. The contours are mostly compared edge by edge, so start corner
// and direction count.
class KisoMatTest : public ::testing::Test {
protected:
    KisoFloor f;
    QString cmd = QStringLiteral("領域べた基礎");

    void SetUp() override
    {
        // This view state is shared and outlives a test, so both values are set before each one
        // and no test depends on what ran earlier.
        qrt95::planView().ZuScale = 100;
        qrt95::planView().ViewRitu = 1;
    }

    // Beam centre lines round the rectangle (1000, 1000)-(9000, 9000), each reaching past its corners.
    static std::vector<LineArc> around()
    {
        // The order is bottom, right, top, left, and each line overshoots by 500 at both ends. The
        // corners therefore exist only as intersections: the bottom line at y 1000 and the right
        // one at x 9000 give (9000, 1000).
        return {{500, 1000, 0, 9500, 1000}, {9000, 500, 0, 9000, 9500}, {9500, 9000, 0, 500, 9000},
                {1000, 9500, 0, 1000, 500}};
    }

    // (x, y) is the corner with the smallest coordinates. The 0 pushed beside the record keeps
    // DksNoCut the same length as Dks and lets the footing cut the contour.
    void footing(float x, float y, float side)
    {
        KisoRec k;
        k.DksEdge = squareEdges(x, y, side);
        f.Dks.push_back(k);
        f.DksNoCut.push_back(0);
    }
};

// The lines of around() trimmed to their intersections. Each edge starts where the one before it
// ended, and the last returns to (1000, 1000).
const std::vector<LineArc> kOutline = {{1000, 1000, 0, 9000, 1000}, {9000, 1000, 0, 9000, 9000},
                                       {9000, 9000, 0, 1000, 9000}, {1000, 9000, 0, 1000, 1000}};

TEST_F(KisoMatTest, RectangleWithoutFootings)
{
    std::vector<LineArc> lines = around();
    const MatRegionOutcome r = MatRegion_FromClick(f, 5000, 5000, lines, cmd, false);
    EXPECT_EQ(r.result, MatRegionOutcome::Named);
    EXPECT_TRUE(r.message.isEmpty());
    ASSERT_EQ(f.BetaCount(), 1);
    EXPECT_EQ(f.Beta[0].BetaEdge, kOutline);
    EXPECT_EQ(f.Beta[0].BetaCut, kOutline);
    // The label point is only required to lie strictly inside the outline, so its exact place may
    // change without breaking the test.
    EXPECT_GT(f.Beta[0].BetaX, 1000);
    EXPECT_LT(f.Beta[0].BetaX, 9000);
    EXPECT_GT(f.Beta[0].BetaY, 1000);
    EXPECT_LT(f.Beta[0].BetaY, 9000);
    // Adding a mat to an empty table leaves no undo copy behind.
    EXPECT_TRUE(f.BetaB.empty());

    // the same region again
    std::vector<LineArc> again = around();
    // A different point in the same space is clicked, so the refusal has to come from the region
    // and not from a repeated position.
    const MatRegionOutcome twice = MatRegion_FromClick(f, 6000, 6000, again, cmd, false);
    EXPECT_EQ(twice.result, MatRegionOutcome::Overlap);
    EXPECT_EQ(twice.message, want::kMatOverlapMessage);
    EXPECT_EQ(f.BetaCount(), 1);
}

TEST_F(KisoMatTest, LinesThatDoNotClose)
{
    std::vector<LineArc> lines = around();
    lines[1] = {9000, 1000, 0, 9000, 9000};
    // With the top line replaced by a second one on y 1000, nothing joins the right and left lines
    // above, and no closed contour exists.
    lines[2] = {9500, 1000, 0, 500, 1000};   // parallel to the first
    const MatRegionOutcome r = MatRegion_FromClick(f, 5000, 5000, lines, cmd, false);
    EXPECT_EQ(r.result, MatRegionOutcome::NotClosed);
    EXPECT_EQ(r.message, want::kMatTraceMessage);
    // The refusal empties the caller's list, so picking has to start again from the first line.
    EXPECT_TRUE(lines.empty());
    EXPECT_EQ(f.BetaCount(), 0);
}

TEST_F(KisoMatTest, CutOutRoundAFootingOnTheEdge)
{
    footing(4000, 500, 1000);   // straddles the bottom edge
    footing(6000, 6000, 800);   // wholly inside: no cut-out
    std::vector<LineArc> lines = around();
    const MatRegionOutcome r = MatRegion_FromClick(f, 5000, 5000, lines, cmd, false);
    ASSERT_EQ(r.result, MatRegionOutcome::Named) << r.message.toStdString();
    // The footing covers x 4000 to 5000 and y 500 to 1500. The bottom edge is left at x 4000,
    // climbs to y 1500, crosses to x 5000 and drops back to y 1000, so one edge becomes five and
    // the contour has eight.
    const std::vector<LineArc> cut = {{1000, 1000, 0, 4000, 1000}, {4000, 1000, 0, 4000, 1500},
                                      {4000, 1500, 0, 5000, 1500}, {5000, 1500, 0, 5000, 1000},
                                      {5000, 1000, 0, 9000, 1000}, kOutline[1], kOutline[2], kOutline[3]};
    EXPECT_EQ(f.Beta[0].BetaEdge, kOutline);
    EXPECT_EQ(f.Beta[0].BetaCut, cut);

    // the footing left out of the cut-out: the contour is the outline
    KisoFloor g = f;
    // The copied mat must go first, or the same region would be refused as an overlap.
    g.Beta.clear();
    // 1 takes the straddling footing out of the cut-out; the entry of the inner footing stays 0.
    g.DksNoCut = {1, 0};
    std::vector<LineArc> again = around();
    // Retracing is requested here, yet the result is Named: the contour does not close along a
    // footing.
    ASSERT_EQ(MatRegion_FromClick(g, 5000, 5000, again, cmd, true).result, MatRegionOutcome::Named);
    EXPECT_EQ(g.Beta[0].BetaCut, kOutline);
}

// A footing over the corner the contour starts from: it closes along the footing, and a
// re-tracing that closes so asks no new name.
TEST_F(KisoMatTest, ContourClosingAlongAFooting)
{
    footing(500, 500, 1000);
    for (const bool retrace : {false, true}) {
        // Each pass works on its own copy, so the mat made in the first cannot overlap the second.
        KisoFloor g = f;
        std::vector<LineArc> lines = around();
        const MatRegionOutcome r = MatRegion_FromClick(g, 5000, 5000, lines, cmd, retrace);
        EXPECT_EQ(r.result, retrace ? MatRegionOutcome::Retraced : MatRegionOutcome::Named);
        ASSERT_EQ(g.BetaCount(), 1);
        // The footing spans 500 to 1500 both ways and swallows the corner (1000, 1000). The
        // contour begins at (1500, 1000), where the footing leaves the bottom edge, reaches (1000,
        // 1500) on the left edge, and closes with two edges along the footing.
        const std::vector<LineArc> cut = {{1500, 1000, 0, 9000, 1000}, kOutline[1], kOutline[2],
                                          {1000, 9000, 0, 1000, 1500}, {1000, 1500, 0, 1500, 1500},
                                          {1500, 1500, 0, 1500, 1000}};
        EXPECT_EQ(g.Beta[0].BetaCut, cut);
    }
}

TEST_F(KisoMatTest, TooManyCornersAndAFullTable)
{
    std::vector<LineArc> many;   // a closed polygon of 130 edges, taken as picked boundary lines
    const int n = 130;
    // Rounding to whole coordinates makes point 130 equal point 0 exactly, (30000, 20000), so the
    // polygon closes without a gap.
    auto at = [](int i, float& x, float& y) {
        const double t = 2 * 3.14159265358979 * i / n;
        x = float(std::lround(20000 + 10000 * std::cos(t)));
        y = float(std::lround(20000 + 10000 * std::sin(t)));
    };
    for (int i = 0; i < n; ++i) {
        LineArc e;
        at(i, e.x1, e.y1);
        at(i + 1, e.x2, e.y2);
        many.push_back(e);
    }
    QString boundary = QStringLiteral("境界線べた基礎");
    const MatRegionOutcome r = MatRegion_FromClick(f, 20000, 20000, many, boundary, false);
    EXPECT_EQ(r.result, MatRegionOutcome::TooMany);
    EXPECT_EQ(r.message, want::kMatCornersMessage);
    EXPECT_EQ(f.BetaCount(), 0);

    // The lines used next trace well in other tests, so only the full table can cause this
    // refusal.
    f.Beta.resize(kMaxBetaKept);
    std::vector<LineArc> lines = around();
    EXPECT_EQ(MatRegion_FromClick(f, 5000, 5000, lines, cmd, false).result, MatRegionOutcome::TooMany);
    EXPECT_EQ(f.BetaCount(), kMaxBetaKept);
}

// A click in a space framed by foundation beams: their inner faces, right, top, left, bottom.
TEST_F(KisoMatTest, RegionByOneClick)
{
    f.Bem = {beam("FG1", 1000, 1000, 9000, 1000), beam("FG2", 9000, 1000, 9000, 9000),
             beam("FG1", 9000, 9000, 1000, 9000), beam("FG2", 1000, 9000, 1000, 1000)};
    const MatRegionOutcome r = MatRegion_Click(f, 5000, 5000, cmd);
    ASSERT_EQ(r.result, MatRegionOutcome::Named) << r.message.toStdString();
    // One bounding line is found in each direction. Beam faces lie 200 off the axes, which gives
    // 8800 on the right and top and 1200 on the left and bottom.
    ASSERT_EQ(f.BetaLine.size(), 4u);
    EXPECT_EQ(f.BetaLine[0].x1, 8800);
    EXPECT_EQ(f.BetaLine[1].y1, 8800);
    EXPECT_EQ(f.BetaLine[2].x1, 1200);
    EXPECT_EQ(f.BetaLine[3].y1, 1200);
    const std::vector<LineArc> inner = {{1200, 1200, 0, 8800, 1200}, {8800, 1200, 0, 8800, 8800},
                                        {8800, 8800, 0, 1200, 8800}, {1200, 8800, 0, 1200, 1200}};
    std::vector<LineArc> sorted = f.Beta[0].BetaEdge;
    EXPECT_EQ(sorted.size(), 4u);
    // Four edges in the outline and each of four different edges found in it prove the same set,
    // whatever corner the tracing starts from.
    for (const LineArc& e : inner)
        EXPECT_NE(std::find(sorted.begin(), sorted.end(), e), sorted.end()) << e.x1 << " " << e.y1;

    struct Refusal {
        float x, y;
        QString message;
    };
    // The copy already holds the mat just made, so the count must stay at 1 through all the
    // refusals.
    KisoFloor g = f;
    KisoRec foot;
    foot.DksEdge = squareEdges(3000, 3000, 1000);
    g.Dks = {foot};
    g.Cft = {strip("f1", 1, 2000, 6000, 8000, 6000)};
    g.Bem[1].BemName = "G1";   // not a foundation beam: the ray to the right finds nothing
    const Refusal cases[] = {
        {5000, 1100, QStringLiteral("梁をｸﾘｯｸしました")},
        {3500, 3500, QStringLiteral("独基礎をｸﾘｯｸしました")},
        {5000, 6100, QStringLiteral("布基礎をｸﾘｯｸしました")},
        {5000, 4500, QStringLiteral("この位置でべた基礎領域指定はできません")},
    };
    for (const Refusal& c : cases) {
        const MatRegionOutcome o = MatRegion_Click(g, c.x, c.y, cmd);
        EXPECT_EQ(o.message, c.message) << c.x << " " << c.y;
        EXPECT_EQ(g.BetaCount(), 1);
    }
}

TEST_F(KisoMatTest, BoundaryLinePick)
{
    f.Bem = {beam("FG1", 1000, 1000, 9000, 1000)};             // sides y 1200 and 800
    f.Cft = {strip("f1", 1, 1000, 3300, 1000, 7000, 200, 200)};  // side 1 x 800, its start line at y 3300
    qrt95::FloorColumn c;
    c.rec.Name = "C1";
    c.rec.Edges = squareEdges(20000, 20000, 800);
    f.Clm = {c};
    // The click lies 10 off the side at y 1200 and 410 off the one at y 800, so side A is
    // returned.
    const auto beamSide = MatBoundary_Line(f, 5000, 1210);
    ASSERT_TRUE(beamSide);
    EXPECT_EQ(*beamSide, f.Bem[0].A);
    const auto startLine = MatBoundary_Line(f, 1000, 3310);
    ASSERT_TRUE(startLine);
    // The start line joins the starts of the two sides, from x 1200 to x 800, and can be picked
    // like a side.
    EXPECT_EQ(*startLine, (LineArc{1200, 3300, 0, 800, 3300}));
    const auto column = MatBoundary_Line(f, 20400, 20010);
    ASSERT_TRUE(column);
    EXPECT_EQ(*column, (LineArc{20000, 20000, 0, 20800, 20000}));
    EXPECT_FALSE(MatBoundary_Line(f, 50000, 50000));
}

// A footing clicked while the mat is named: it leaves or rejoins the cut-out, the name stays.
TEST_F(KisoMatTest, CutOutChangedWhileNaming)
{
    footing(4000, 500, 1000);
    f.Bem = {beam("FG1", 1000, 1000, 9000, 1000), beam("FG2", 9000, 1000, 9000, 9000),
             beam("FG1", 9000, 9000, 1000, 9000), beam("FG2", 1000, 9000, 1000, 1000)};
    ASSERT_EQ(MatRegion_Click(f, 5000, 5000, cmd).result, MatRegionOutcome::Named);
    const size_t withCut = f.Beta[0].BetaCut.size();
    EXPECT_GT(withCut, 4u);
    // Toggling traces the contour anew, so a name set beforehand shows whether it is carried over.
    f.Beta[0].BetaName = "FS1";
    QString naming = QStringLiteral("べた基礎名称");
    MatRegionOutcome o;
    // No footing lies under this point, so the click is not taken as a toggle.
    EXPECT_FALSE(MatCut_Toggle(f, 5000, 5000, naming, o));
    ASSERT_TRUE(MatCut_Toggle(f, 4500, 1400, naming, o));
    ASSERT_TRUE(o.message.isEmpty());
    EXPECT_EQ(f.DksNoCut, std::vector<int16_t>{1});
    ASSERT_EQ(f.BetaCount(), 1);
    EXPECT_EQ(f.Beta[0].BetaCut, f.Beta[0].BetaEdge);
    EXPECT_EQ(f.Beta[0].BetaName, "FS1");
    EXPECT_TRUE(f.BetaB.empty());
    // A second click on the footing turns its mark back to 0 and the cut-out returns with as many
    // edges as before.
    ASSERT_TRUE(MatCut_Toggle(f, 4500, 1400, naming, o));
    EXPECT_EQ(f.Beta[0].BetaCut.size(), withCut);
}

} // namespace
} // namespace plan
