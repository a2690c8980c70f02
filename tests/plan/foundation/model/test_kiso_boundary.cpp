// Mats closed from picked boundary elements: the chain closed at its first corner, the region
// between an arc and a line, the chains that cannot close, and the reversal of a chain whose arc
// turns the wrong way.
#include "kiso_test_helpers.h"

#include "plan/foundation/model/kiso_boundary.h"
#include "shared/model/state/plan_view_state.h"

#include <gtest/gtest.h>

namespace plan {
namespace {

using namespace kisotest;

class KisoBoundaryTest : public ::testing::Test {
protected:
    KisoFloor f;
    QString cmd = QStringLiteral("境界線べた基礎");
    void SetUp() override
    {
        qrt95::planView().ZuScale = 100;
        qrt95::planView().ViewRitu = 1;
    }
    static BetaPick pick(const LineArc& l, float x, float y) { return {l, x, y}; }
};

TEST_F(KisoBoundaryTest, FourLinesCloseAtTheFirstCorner)
{
    // As the picks leave them: each joined to the one before, the last open past the start.
    const std::vector<BetaPick> picks = {
        pick({-99000, 1000, 0, 9000, 1000}, 5000, 1000), pick({9000, 1000, 0, 9000, 9000}, 9000, 5000),
        pick({9000, 9000, 0, 1000, 9000}, 5000, 9000), pick({1000, 9000, 0, 1000, -91000}, 1000, 5000)};
    const MatBoundaryOutcome o = MatBoundary_Close(f, picks, cmd);
    ASSERT_EQ(o.result, MatBoundaryOutcome::Traced);
    EXPECT_EQ(o.region.result, MatRegionOutcome::Named) << o.region.message.toStdString();
    ASSERT_EQ(o.handed.size(), 4u) << "a straight chain goes as picked";
    EXPECT_EQ(o.handed[0], (LineArc{1000, 1000, 0, 9000, 1000}));
    EXPECT_EQ(o.handed[3], (LineArc{1000, 9000, 0, 1000, 1000}));
    ASSERT_EQ(f.BetaCount(), 1);
    EXPECT_EQ(f.Beta[0].BetaEdge.size(), 4u);
    EXPECT_EQ(f.BetaLine, o.handed) << "kept for a cut-out change while the mat is named";
}

TEST_F(KisoBoundaryTest, ChainsThatCannotClose)
{
    // First and last parallel: open, nothing built.
    const std::vector<BetaPick> parallel = {pick({0, 1000, 0, 9000, 1000}, 5000, 1000),
                                            pick({9000, 1000, 0, 9000, 9000}, 9000, 5000),
                                            pick({9000, 9000, 0, 0, 9000}, 5000, 9000)};
    EXPECT_EQ(MatBoundary_Close(f, parallel, cmd).result, MatBoundaryOutcome::Open);
    // One element alone.
    EXPECT_EQ(MatBoundary_Close(f, {parallel[0]}, cmd).result, MatBoundaryOutcome::Open);
    // Two lines bound nothing; an arc and a line that miss each other neither.
    EXPECT_EQ(MatBoundary_Close(f, {parallel[0], parallel[1]}, cmd).result, MatBoundaryOutcome::NoCrossing);
    const BetaPick arc = pick({5000, 5000, 1000, 0, 180}, 5000, 6000);
    EXPECT_EQ(MatBoundary_Close(f, {arc, pick({0, 9000, 0, 9000, 9000}, 100, 9000)}, cmd).result,
              MatBoundaryOutcome::NoCrossing);
    EXPECT_EQ(f.BetaCount(), 0);
}

TEST_F(KisoBoundaryTest, AnArcAndALineCuttingItGiveTheSegmentAsTenChordsAndTheLine)
{
    // A circle of radius 2000 about (5000, 5000) cut by the line y = 5000; the arc picked above it.
    const BetaPick arc = pick({5000, 5000, 2000, 0, 360}, 5000, 7000);
    const BetaPick line = pick({0, 5000, 0, 10000, 5000}, 1000, 5000);
    const MatBoundaryOutcome o = MatBoundary_Close(f, {arc, line}, cmd);
    ASSERT_EQ(o.result, MatBoundaryOutcome::Traced);
    ASSERT_EQ(o.handed.size(), 11u);
    EXPECT_GT(o.Iy, 5000) << "the part through the pick, above the line";
    for (const LineArc& l : o.handed) {
        EXPECT_EQ(l.R, 0);
        EXPECT_GE(l.y1, 4999);
        EXPECT_GE(l.y2, 4999);
    }
    // Picked below the line, the other half.
    const MatBoundaryOutcome below = MatBoundary_Close(f, {pick(arc.line, 5000, 3000), line}, cmd);
    EXPECT_LT(below.Iy, 5000);
}

// The chords of a cut arc at angles that are no whole degrees: each chord's angles are worked out
// in single precision (start + sweep / 10 x k); in double precision the seventh corner would be
// 6074.72705.
TEST_F(KisoBoundaryTest, TheChordsOfACutArcKeepTheirSinglePrecisionAngles)
{
    const BetaPick arc = pick({5000, 5000, 2000, 0, 360}, 5000, 7000);
    const BetaPick line = pick({0, 5700, 0, 10000, 5300}, 1000, 5660);
    const MatBoundaryOutcome o = MatBoundary_Close(f, {arc, line}, cmd);
    ASSERT_EQ(o.result, MatBoundaryOutcome::Traced);
    ASSERT_EQ(o.handed.size(), 11u);
    const float corners[11][2] = {
        {3084.92065f, 5576.60303f}, {3301.37744f, 6055.78467f}, {3635.23828f, 6461.99365f},
        {4063.42749f, 6767.15381f}, {4556.34961f, 6950.17285f}, {5079.93604f, 6998.40186f},
        {5597.99756f, 6908.50684f}, {6074.72656f, 6686.70166f}, {6477.17432f, 6348.31592f},
        {6777.52344f, 5916.73877f}, {6955.01562f, 5421.79932f}};
    for (size_t k = 0; k < 11; ++k) {
        EXPECT_EQ(o.handed[k].x1, corners[k][0]) << k;
        EXPECT_EQ(o.handed[k].y1, corners[k][1]) << k;
        EXPECT_EQ(o.handed[k].x2, corners[(k + 1) % 11][0]) << k;
        EXPECT_EQ(o.handed[k].y2, corners[(k + 1) % 11][1]) << k;
    }
    EXPECT_EQ(o.region.result, MatRegionOutcome::Named) << o.region.message.toStdString();
}

TEST_F(KisoBoundaryTest, ReversalTurnsTheChainRound)
{
    std::vector<LineArc> chain = {{0, 0, 0, 1000, 0}, {1000, 1000, 1000, 270, -90}, {0, 1000, 0, 0, 0}};
    MatChain_Reverse(chain);
    ASSERT_EQ(chain.size(), 3u);
    EXPECT_EQ(chain[0], (LineArc{0, 0, 0, 0, 1000}));
    EXPECT_EQ(chain[1], (LineArc{1000, 1000, 1000, 180, 90}));
    EXPECT_EQ(chain[2], (LineArc{1000, 0, 0, 0, 0}));
    // A start that lands on 360 becomes 0.
    std::vector<LineArc> full = {{0, 0, 500, 300, 60}};
    MatChain_Reverse(full);
    EXPECT_EQ(full[0].x2, 0);
    EXPECT_EQ(full[0].y2, -60);
}

} // namespace
} // namespace plan
