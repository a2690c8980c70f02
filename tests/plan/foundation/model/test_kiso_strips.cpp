// Working strips committed, strips re-checked against changed beams, free ends extended.
#include "kiso_test_helpers.h"
#include "test_job_fixture.h"

#include "plan/foundation/model/kiso_strips.h"
#include "shared/model/state/plan_view_state.h"
#include "support/want_texts.h"

namespace plan {
namespace {

using namespace kisotest;
using qrt95::testing::JobFolderTest;

// Strips are followed from the working list WkCft into the floor's table Cft, then through a
// re-check against changed beams and the lengthening of free ends. A strip's name ties it to a
// beam or marks it as a wall strip, and CftSrc and BemCftFlag record that tie, so names, beam
// order and flags have to agree. End extension takes two calls: StripFooting_EndPick finds and
// squares the end, and StripFooting_ExtendApply uses its result.
class KisoStripTest : public JobFolderTest {
protected:
    void SetUp() override
    {
        // The override replaces the base SetUp, so the base has to be called explicitly for its
        // own preparation to run.
        JobFolderTest::SetUp();
        qrt95::planView().ZuScale = 100;
        qrt95::planView().ViewRitu = 1;
    }
};

TEST_F(KisoStripTest, CommitTakesTheKindFromTheName)
{
    KisoFloor f;
    f.KisoKai = 1;
    f.Bem = {beam("G1", 1000, 9000, 9000, 9000), beam("FG1", 1000, 1000, 9000, 1000, 450)};
    // One flag for each beam, sized after Bem is filled; 0 means the beam carries no strip yet.
    f.BemCftFlag.assign(2, 0);
    // A strip already in the table takes position 1, so the new ones must be numbered from 2.
    f.Cft = {strip("FG7", 1, 1000, 20000, 9000, 20000)};
    // The axis covers just x 1500 to 8500. On commit it gives way to the axis of the beam named
    // FG1, 1000 to 9000, while the sides stay as drawn.
    WkCftRec beamStrip = strip("FG1", 2, 1500, 1000, 8500, 1000);   // working axis: the picked piece
    WkCftRec wall = strip("f12", 5, 1000, 4000, 9000, 4000);
    wall.CftSrcCode = 150;
    wall.CftEndCode = 2;
    WkCftRec onAxis = strip("f1", 1, 1000, 6000, 9000, 6000);
    // A zero coordinate in a side marks the working strip as erased, and the commit drops it.
    onAxis.CftS1.x1 = 0;
    WkCftRec nearAxis = strip("f1", 1, 1000, 7000, 9000, 7000);
    // Only an exact zero counts as erased, so 0.5 must survive.
    nearAxis.CftS1.x1 = 0.5f;
    // For an arc, a sweep of 0 is the mark of erasure.
    WkCftRec arcErased = arcStrip("f2", 5000, 5000, 3000, 10, 0);
    f.WkCft = {beamStrip, wall, onAxis, nearAxis, arcErased};

    const std::vector<int> made = WorkStrips_Commit(f);
    // Two of the five working strips are erased; the other three follow the existing one at
    // positions 2, 3 and 4, counted from 1.
    EXPECT_EQ(made, (std::vector<int>{2, 3, 4}));
    ASSERT_EQ(f.CftCount(), 4);
    EXPECT_EQ(f.WkCftCount(), 0);
    EXPECT_EQ(f.Cft[1].CftAxis, f.Bem[1].Sin);
    EXPECT_EQ(f.Cft[1].CftSrcCode, 450);
    EXPECT_EQ(f.Cft[1].CftS1, beamStrip.CftS1);
    // Only the second beam, FG1, gained a strip, so G1 keeps its 0.
    EXPECT_EQ(f.BemCftFlag, (std::vector<int16_t>{0, 1}));
    EXPECT_EQ(f.Cft[2].CftAxis, wall.CftAxis);
    EXPECT_EQ(f.Cft[2].CftSrcCode, 150);
    EXPECT_EQ(f.Cft[2].CftEndCode, 2);
    EXPECT_EQ(f.Cft[3].CftS1.x1, 0.5f);
    // Each strip in the table, the earlier FG7 included, must already equal its stored() form.
    for (const CfKisoRec& s : f.Cft)
        EXPECT_EQ(s, s.stored());
}

TEST_F(KisoStripTest, ErasedWorkingStrips)
{
    struct Case {
        WkCftRec s;
        bool erased;
    };
    WkCftRec y2 = strip("f1", 1, 1000, 1000, 5000, 1000);
    // One zero coordinate in either side is enough, here the end y of side 2.
    y2.CftS2.y2 = 0;
    WkCftRec arcCentre = arcStrip("f1", 5000, 5000, 3000, 0, 90);   // a start angle of 0 is a value
    WkCftRec arcX = arcCentre;
    arcX.CftS2.x1 = 0;
    const Case cases[] = {
        {strip("f1", 1, 1000, 1000, 5000, 1000), false}, {y2, true}, {arcCentre, false}, {arcX, true},
        {arcStrip("f1", 5000, 5000, 3000, 0, 0), true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WorkStrip_IsErased(c.s), c.erased);
}

TEST_F(KisoStripTest, NoRoomForAnotherWorkingStrip)
{
    KisoFloor f;
    // One place is left, and the first call must still allow it.
    f.Cft.resize(kMaxCftKept - 1);
    EXPECT_FALSE(WorkStrip_Room(f).refused());
    // Working strips count towards the limit before they are committed, so this one uses the last
    // place.
    f.WkCft.resize(1);
    const KisoRefusal r = WorkStrip_Room(f);
    EXPECT_EQ(r.message, QStringLiteral("１つの階に作図できる布基礎は512までです。"));
    EXPECT_EQ(r.title, want::kStripAddTitle);
}

TEST_F(KisoStripTest, BeamsOfferedToTheBeamStripPick)
{
    KisoFloor f;
    // G1 and f1 are passed over by name, and FG2 because its flag says it already has a strip.
    // FG1, fb1 and CF2 remain.
    f.Bem = {beam("FG1", 1, 1, 9, 1), beam("G1", 1, 2, 9, 2), beam("f1", 1, 3, 9, 3), beam("fb1", 1, 4, 9, 4),
             beam("CF2", 1, 5, 9, 5), beam("FG2", 1, 6, 9, 6)};
    f.BemCftFlag = {0, 0, 0, 0, 0, 1};
    std::vector<bool> offered;
    // The loop runs from 0 to one past the last beam, since beams are numbered from 1 and both
    // outside numbers must be answered with false.
    for (int j = 0; j <= f.BemCount() + 1; ++j)
        offered.push_back(BeamStrip_Offered(f, j));
    EXPECT_EQ(offered, (std::vector<bool>{false, true, false, false, true, true, false, false}));
}

TEST_F(KisoStripTest, ColumnAtPointSkipsWallColumns)
{
    KisoFloor f;
    // The square is centred on (x, y) and reaches 300 to each side.
    auto column = [](const QString& name, float x, float y) {
        qrt95::FloorColumn c;
        c.rec.Name = name;
        c.rec.Edges = squareEdges(x - 300, y - 300, 600);
        return c;
    };
    f.Clm = {column("W1", 5000, 5000), column("C1", 5000, 5000), column("C2", 9000, 5000)};
    // W1 and C1 stand on the same spot and W1 comes first, so the answer 2 shows that it was
    // skipped. The point lies exactly on the right edge, which counts as a hit.
    EXPECT_EQ(Column_AtPoint(f, 5300, 5000), 2);
    EXPECT_EQ(Column_AtPoint(f, 9000, 4700), 3);
    EXPECT_EQ(Column_AtPoint(f, 7000, 5000), 0);
}

// Strips re-checked against the floor's beams after the beam plan changed.
TEST_F(KisoStripTest, RecheckAgainstChangedBeams)
{
    struct Case {
        const char* what;
        std::vector<qrt95::BeamRec> beams;
        std::vector<int16_t> sources;   // of the strips kept, in order
        bool message;
    };
    const qrt95::BeamRec fg1 = beam("FG1", 1000, 1000, 9000, 1000);
    const qrt95::BeamRec fg2 = beam("FG2", 1000, 5000, 9000, 5000);
    // A beam strip is kept if a beam of its name still lies along its axis, whatever the beam's
    // number or length. In "turned" the beam passes through the strip's middle (5000, 1000) but in
    // another direction, so the strip goes. The message is due just when a strip is dropped.
    const std::vector<Case> cases = {
        {"unchanged", {fg1, fg2}, {1, 0, 2}, false},
        {"renumbered", {beam("G9", 1, 1, 9, 9), fg1, fg2}, {2, 0, 3}, false},
        {"lengthened", {beam("FG1", 500, 1000, 9800, 1000), fg2}, {1, 0, 2}, false},
        {"renamed", {beam("FG3", 1000, 1000, 9000, 1000), fg2}, {0, 2}, true},
        {"moved off", {beam("FG1", 1000, 1500, 9000, 1500), fg2}, {0, 2}, true},
        {"turned", {beam("FG1", 4000, -3000, 6000, 5000), fg2}, {0, 2}, true},
        {"no beams", {}, {0}, true},
    };
    for (const Case& c : cases) {
        KisoFloor f;
        f.Bem = c.beams;
        // The sources 7, 4 and 9 are stale on purpose: the re-check must rewrite them to the
        // beam's current number, or to 0 for the wall strip f1.
        f.Cft = {strip("FG1", 7, 1000, 1000, 9000, 1000), strip("f1", 4, 1000, 3000, 9000, 3000),
                 strip("FG2", 9, 1000, 5000, 9000, 5000)};
        f.CftB = f.Cft;
        EXPECT_EQ(BCFTandBeamTrim(f), c.message) << c.what;
        std::vector<int16_t> sources;
        for (const CfKisoRec& s : f.Cft)
            sources.push_back(s.CftSrc);
        EXPECT_EQ(sources, c.sources) << c.what;
        // The undo copy is cleared even when no strip was dropped, as it would bring back the old
        // beam numbers.
        EXPECT_TRUE(f.CftB.empty());
    }
    KisoFloor capital;   // "F…" without a beam of its name is a beam strip, and is dropped
    capital.Cft = {strip("F1", 1, 1000, 1000, 9000, 1000)};
    EXPECT_TRUE(BCFTandBeamTrim(capital));
    EXPECT_EQ(capital.CftCount(), 0);
}

// The straight example: a free finish end squared at the centre line's end, then lengthened.
TEST_F(KisoStripTest, StraightEndExtension)
{
    KisoFloor f;
    f.KisoKai = 1;
    CfKisoRec s = strip("FG1", 1, 1000, 1000, 5000, 1000);
    s.CftS1.x2 = s.CftS2.x2 = 4800;
    // A non-zero code marks the start as not free, so only the finish end can be picked.
    s.CftStartCode = 1;
    f.Cft = {s};
    const StripEndPick pick = StripFooting_EndPick(f, 4700, 1000, 100);
    ASSERT_TRUE(pick.picked());
    EXPECT_EQ(pick.CftEdgeEnd, "E");
    // The pick alone already changes the strip: both sides are drawn out from 4800 to the axis end
    // at 5000.
    EXPECT_EQ(f.Cft[0].CftS1.x2, 5000);
    EXPECT_EQ(f.Cft[0].CftS2.x2, 5000);
    // The undo copy holds the strip from before the squaring, with its sides still at 4800.
    EXPECT_EQ(f.CftB, std::vector<CfKisoRec>{s});
    // The base is the end of the centre line, and the arrow tip lies 1000 further along it.
    EXPECT_EQ(std::vector<float>({pick.CftEdgeBaseX, pick.CftEdgeBaseY, pick.CftEdgeArrowX, pick.CftEdgeArrowY}),
              std::vector<float>({5000, 1000, 6000, 1000}));
    StripFooting_ExtendApply(f, pick, 500);
    EXPECT_EQ(f.Cft[0].CftS1.x2, 5500);
    EXPECT_EQ(f.Cft[0].CftS2.x2, 5500);
    EXPECT_EQ(f.Cft[0].CftS1.x1, 1000);
    EXPECT_EQ(f.Cft[0].CftEndCode, 0);
    // a new extension is measured from the centre line's end again
    const StripEndPick again = StripFooting_EndPick(f, 4900, 1100, 100);
    StripFooting_ExtendApply(f, again, 200);
    // 5000 + 200, not 5500 + 200: the pick first brought the sides back to the axis end.
    EXPECT_EQ(f.Cft[0].CftS1.x2, 5200);
    // One free end is enough to enable the menu; the start is still coded.
    EXPECT_TRUE(StripEndMenu_Enabled(f));
}

TEST_F(KisoStripTest, EndPickFindsNothing)
{
    KisoFloor f;
    CfKisoRec s = strip("FG1", 1, 1000, 1000, 5000, 1000);
    s.CftS1.x2 = s.CftS2.x2 = 4800;
    s.CftEndCode = 2;
    f.Cft = {s};
    const std::vector<std::pair<float, float>> clicks = {{4900, 1000}, {4700, 1000}, {3000, 1000}};
    for (const auto& [x, y] : clicks) {   // beyond the sides, a coded nearer end, the middle
        EXPECT_FALSE(StripFooting_EndPick(f, x, y, 100).picked()) << x;
        // A pick that finds nothing must leave the strip unsquared.
        EXPECT_EQ(f.Cft[0], s);
    }
    f.Cft[0].CftStartCode = 3;
    EXPECT_FALSE(StripEndMenu_Enabled(f));
    EXPECT_FALSE(StripEndMenu_Enabled(KisoFloor{}));
}

// An arc strip lengthened at either end by the angle of the length on its centre line.
TEST_F(KisoStripTest, ArcEndExtension)
{
    // 500 along a circle of radius 3000, whose length is about 18850, turns by about 9.55 degrees.
    const float a = 500 / (3000 * 2 * 3.1415927f) * 360;
    struct Case {
        float sweep;
        float clickAngle;
        float start1, sweep1;   // side 1 after
    };
    // Lengthening at the start moves the start angle and the sweep together so that the far end
    // stays put: 10 and 60 become about 0.45 and 69.55, which still ends at 70. At the finish only
    // the sweep grows.
    const Case cases[] = {
        {60, 55, 10, 60 + a},        // "E", positive
        {60, 15, 10 - a, 60 + a},    // "S", positive
        {-60, 15, 70, -60 - a},      // "E" of a clockwise strip from 70: its end is at 10
        {-60, 65, 70 + a, -60 - a},  // "S", negative
    };
    for (const Case& c : cases) {
        // Both directions cover the same arc from 10 to 70 degrees, so one click angle means
        // opposite ends in the two.
        const float start = c.sweep > 0 ? 10 : 70;
        KisoFloor f;
        f.Cft = {arcStrip("FG1", 5000, 5000, 3000, start, c.sweep)};
        const double t = c.clickAngle * 3.14159265358979 / 180;
        // The click is placed on the centre line, 3000 from the arc's centre.
        const StripEndPick pick = StripFooting_EndPick(f, float(5000 + 3000 * std::cos(t)), float(5000 + 3000 * std::sin(t)), 100);
        ASSERT_TRUE(pick.picked()) << c.sweep << " " << c.clickAngle;
        StripFooting_ExtendApply(f, pick, 500);
        EXPECT_NEAR(f.Cft[0].CftS1.x2, c.start1 < 0 ? c.start1 + 360 : c.start1, 1e-3) << c.sweep << " " << c.clickAngle;
        EXPECT_NEAR(f.Cft[0].CftS1.y2, c.sweep1, 1e-3) << c.sweep << " " << c.clickAngle;
        // Both sides must turn by the same angle, or the end would no longer be square to the
        // centre line.
        EXPECT_NEAR(f.Cft[0].CftS2.y2, f.Cft[0].CftS1.y2, 1e-3);
    }
}

} // namespace
} // namespace plan
