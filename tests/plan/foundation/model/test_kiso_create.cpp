// Strips built from split dimensions under beams and walls.
#include "kiso_test_helpers.h"

#include "plan/foundation/model/kiso_create.h"
#include "shared/model/state/plan_view_state.h"

#include <gtest/gtest.h>

namespace plan {
namespace {

using namespace kisotest;

// Gives a test a new floor and a known view. The view state lives outside the fixture, so it is
// set again before the test body runs.
class KisoCreateTest : public ::testing::Test {
protected:
    KisoFloor f;
    void SetUp() override
    {
        qrt95::planView().ZuScale = 100;
        qrt95::planView().ViewRitu = 1;
    }
};

TEST_F(KisoCreateTest, StraightBeamStrip)
{
    f.Bem = {beam("FG1", 1000, 1000, 7000, 1000)};   // sides y 1200 and 800
    // The splits are measured from the beam's centre line, not from its sides: 500 puts side 1 at
    // y 1000 + 500 = 1500 and 300 puts side 2 at 1000 - 300 = 700. The width is their sum, 800.
    const StripSource src = BeamStrip_Source(f, 1);
    EXPECT_EQ(StripFooting_FromSplit1(f, src, "500", true).result, SplitStep::AskSecond);
    EXPECT_EQ(StripFooting_FromSplit2(f, src, "300").result, SplitStep::Finished);
    ASSERT_EQ(f.WkCftCount(), 1);
    const WkCftRec& w = f.WkCft[0];
    EXPECT_EQ(w.CftS1, (LineArc{1000, 1500, 0, 7000, 1500}));
    EXPECT_EQ(w.CftS2, (LineArc{1000, 700, 0, 7000, 700}));
    EXPECT_EQ(std::vector<int16_t>({w.CftSplit1, w.CftSplit2, w.CftWidth, w.CftSrc}),
              std::vector<int16_t>({500, 300, 800, 1}));
    EXPECT_EQ(w.CftName, "FG1");
    EXPECT_EQ(w.CftAxis, f.Bem[0].Sin);
    const SplitGuide g = StripFooting_SplitGuide(src, 2, 700);
    EXPECT_EQ(std::vector<float>({g.SplitGuideMidX, g.SplitGuideMidY, g.SplitGuidePtX, g.SplitGuidePtY}),
              std::vector<float>({4000, 1000, 4000, 300}));
}

TEST_F(KisoCreateTest, ArcBeamStrip)
{
    qrt95::BeamRec b;
    b.BemName = "FG2";
    // An arc holds its centre, radius and two angles, so a split changes the radius alone: side 1
    // goes out to 5000 + 600 = 5600, side 2 in to 5000 - 400 = 4600.
    b.Sin = {20000, 20000, 5000, 30, 60};
    b.A = {20000, 20000, 5200, 30, 60};
    b.B = {20000, 20000, 4800, 30, 60};
    f.Bem = {b};
    const StripSource src = BeamStrip_Source(f, 1);
    StripFooting_FromSplit1(f, src, "600", true);
    StripFooting_FromSplit2(f, src, "400");
    EXPECT_EQ(f.WkCft[0].CftS1, (LineArc{20000, 20000, 5600, 30, 60}));
    EXPECT_EQ(f.WkCft[0].CftS2, (LineArc{20000, 20000, 4600, 30, 60}));
}

// A beam named like a strip already built takes that width: its second side follows at once, and a
// first split above that width is dropped.
TEST_F(KisoCreateTest, WidthRuleOfBeamStrips)
{
    f.Bem = {beam("FG1", 1000, 1000, 7000, 1000), beam("FG1", 1000, 5000, 7000, 5000),
             beam("FG1", 1000, 9000, 7000, 9000)};
    // The first strip sets the width for FG1: 350 + 350 = 700. The second beam then needs one
    // entry, as 700 - 450 leaves 250.
    StripFooting_FromSplit1(f, BeamStrip_Source(f, 1), "350", true);
    StripFooting_FromSplit2(f, BeamStrip_Source(f, 1), "350");
    EXPECT_EQ(StripFooting_FromSplit1(f, BeamStrip_Source(f, 2), "450", true).result, SplitStep::Finished);
    EXPECT_EQ(std::vector<int16_t>({f.WkCft[1].CftSplit1, f.WkCft[1].CftSplit2, f.WkCft[1].CftWidth}),
              std::vector<int16_t>({450, 250, 700}));
    // The limit is compared before rounding: 700.5 would round to 700 and pass, yet it is dropped
    // and adds no strip. 699.5 is within the width and leaves 0 for side 2.
    EXPECT_EQ(StripFooting_FromSplit1(f, BeamStrip_Source(f, 3), "700.5", true).result, SplitStep::Dropped);
    EXPECT_EQ(f.WkCftCount(), 2);
    EXPECT_EQ(StripFooting_FromSplit1(f, BeamStrip_Source(f, 3), "699.5", true).result, SplitStep::Finished);
    EXPECT_EQ(f.WkCft[2].CftSplit1, 700);   // halves to even
    EXPECT_EQ(f.WkCft[2].CftSplit2, 0);
}

TEST_F(KisoCreateTest, RefusedEntries)
{
    f.Bem = {beam("FG1", 1000, 1000, 7000, 1000)};
    const StripSource src = BeamStrip_Source(f, 1);
    // Splits and width are kept in 16 bits, at most 32767. 40000 is too large by itself; 30000 and
    // 3000 fit one by one, but their width of 33000 does not.
    EXPECT_EQ(StripFooting_FromSplit1(f, src, "40000", true).result, SplitStep::Refused);
    StripFooting_FromSplit1(f, src, "30000", true);
    EXPECT_EQ(StripFooting_FromSplit2(f, src, "3000").result, SplitStep::Refused);
    f.WkCft.clear();
    f.Cft.resize(kMaxCftKept);
    const SplitStep full = StripFooting_FromSplit1(f, src, "300", true);
    EXPECT_EQ(full.result, SplitStep::Refused);
    EXPECT_EQ(full.message, QStringLiteral("１つの階に作図できる布基礎は512までです。"));
    EXPECT_EQ(f.WkCftCount(), 0);
}

TEST_F(KisoCreateTest, WallStripOnThePiecePicked)
{
    qrt95::WallRec wall;
    wall.WallAtu = 150;
    wall.Sin = {1000, 5000, 0, 13000, 5000};
    wall.L1 = {1000, 5075, 0, 13000, 5075};
    wall.L2 = {1000, 4925, 0, 13000, 4925};
    f.Wal = {wall};
    // The wall is divided at the beam's centre line, x 7000, not at the beam's sides, so a pick at
    // x 9000 yields the piece from 7000 to 13000.
    f.Bem = {beam("FG1", 7000, 1000, 7000, 9000)};
    EXPECT_FALSE(WallStrip_Piece(f, 1, 5000, 7000));   // off the wall
    const auto piece = WallStrip_Piece(f, 1, 9000, 5000);
    ASSERT_TRUE(piece);
    EXPECT_EQ(piece->centre, (LineArc{7000, 5000, 0, 13000, 5000}));
    EXPECT_EQ(piece->side1, (LineArc{7000, 5075, 0, 13000, 5075}));
    EXPECT_EQ(piece->side2, (LineArc{7000, 4925, 0, 13000, 4925}));
    EXPECT_EQ(StripFooting_FromSplit1(f, *piece, "250", false).result, SplitStep::AskSecond);
    EXPECT_EQ(StripFooting_FromSplit2(f, *piece, "250").result, SplitStep::Finished);
    WallStrip_NameStore(f, *piece, "f1");
    const WkCftRec& w = f.WkCft[0];
    EXPECT_EQ(w.CftName, "f1");
    EXPECT_EQ(w.CftAxis, piece->centre);
    EXPECT_EQ(w.CftSrcCode, 150);
    EXPECT_EQ(w.CftS1, (LineArc{7000, 5250, 0, 13000, 5250}));
    // One flag per wall, set although half of this wall has no strip yet. It does not close the
    // wall to picking: the piece at x 3000 is still found below.
    EXPECT_EQ(f.WalCftFlag, std::vector<int16_t>{1});
    EXPECT_FALSE(WallStrip_Piece(f, 1, 9000, 5000));   // that piece has its strip
    EXPECT_TRUE(WallStrip_Piece(f, 1, 3000, 5000));
    EXPECT_TRUE(WallStrip_PickAt(f, 3000, 5000));
    EXPECT_FALSE(WallStrip_PickAt(f, 7000, 3000));      // on the beam
    EXPECT_FALSE(WallStrip_PickAt(f, 3000, 3000));      // on nothing
}

TEST_F(KisoCreateTest, BeamStripPick)
{
    // Four beams on one line, so the name decides: f1 and G1 are passed over, and the pick returns
    // the first FG beam without a strip, 3 and then 4. Beam numbers count from 1, so 0 can mean
    // that nothing was hit.
    f.Bem = {beam("f1", 1000, 1000, 9000, 1000), beam("G1", 1000, 1000, 9000, 1000),
             beam("FG1", 1000, 1000, 9000, 1000), beam("FG2", 1000, 1000, 9000, 1000)};
    f.BemCftFlag = {0, 0, 0, 0};
    EXPECT_EQ(BeamStrip_PickAt(f, 5000, 1050), 3);
    f.BemCftFlag[2] = 1;
    EXPECT_EQ(BeamStrip_PickAt(f, 5000, 1050), 4);
    EXPECT_EQ(BeamStrip_PickAt(f, 5000, 3000), 0);
}

} // namespace
} // namespace plan
