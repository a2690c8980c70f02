// The joint steps on small strip sets: working strips in, side lines and end codes out.
#include "kiso_test_helpers.h"
#include "test_job_fixture.h"

#include "plan/foundation/model/kiso_joints.h"
#include "plan/foundation/model/kiso_strips.h"
#include "shared/model/state/plan_view_state.h"

namespace plan {
namespace {

using namespace kisotest;
using qrt95::testing::JobFolderTest;

class KisoJointTest : public JobFolderTest {
protected:
    KisoFloor f;

    void SetUp() override
    {
        JobFolderTest::SetUp();
        qrt95::planView().ZuScale = 100;
        qrt95::planView().ViewRitu = 1;
        f.KisoKai = 1;
    }

    // A square column of side 800 about (cx, cy).
    void column(const QString& name, float cx, float cy, const QString& code = {})
    {
        qrt95::FloorColumn c;
        c.rec.Name = name;
        c.rec.X = cx;
        c.rec.Y = cy;
        c.rec.Edges = squareEdges(cx - 400, cy - 400, 800);
        c.Code = code;
        f.Clm.push_back(c);
    }

    // A beam and a working strip under it (splits s, s) with the beam's centre line as axis.
    void beamStrip(const QString& name, float x1, float y1, float x2, float y2, int16_t s = 300)
    {
        f.Bem.push_back(beam(name, x1, y1, x2, y2));
        f.WkCft.push_back(strip(name, int16_t(f.BemCount()), x1, y1, x2, y2, s, s));
    }

    void wallStrip(const QString& name, float x1, float y1, float x2, float y2, int16_t s = 300)
    {
        f.WkCft.push_back(strip(name, 1, x1, y1, x2, y2, s, s));
    }

    const WkCftRec& w(int i) const { return f.WkCft.at(size_t(i - 1)); }
    std::vector<int16_t> codes() const
    {
        std::vector<int16_t> c;
        for (const WkCftRec& s : f.WkCft) {
            c.push_back(s.CftStartCode);
            c.push_back(s.CftEndCode);
        }
        return c;
    }
};

void expectSide(const LineArc& side, float x1, float y1, float x2, float y2, const char* what)
{
    EXPECT_NEAR(side.x1, x1, 0.01) << what;
    EXPECT_NEAR(side.y1, y1, 0.01) << what;
    EXPECT_NEAR(side.x2, x2, 0.01) << what;
    EXPECT_NEAR(side.y2, y2, 0.01) << what;
}

TEST_F(KisoJointTest, EndsInsideAnExistingStripStopAtItsFace)
{
    f.Cft = {strip("FG1", 1, 1000, 5000, 11000, 5000)};   // faces y 4700 and 5300
    wallStrip("f1", 5000, 5000, 5000, 9000, 250);         // starts 300 deep in it
    wallStrip("f2", 8000, 5250, 8000, 9000, 250);         // 50 deep: left free
    wallStrip("f3", 3000, 1000, 3000, 4900, 250);         // its end 200 deep, through the face y 4700
    StripEnds_JoinExisting(f);
    expectSide(w(1).CftS1, 4750, 5300, 4750, 9000, "f1 side 1");
    expectSide(w(1).CftS2, 5250, 5300, 5250, 9000, "f1 side 2");
    expectSide(w(2).CftS1, 7750, 5250, 7750, 9000, "f2 unchanged");
    expectSide(w(3).CftS1, 2750, 1000, 2750, 4700, "f3 side 1");
    EXPECT_EQ(codes(), (std::vector<int16_t>{1, 0, 0, 0, 0, 1}));
}

TEST_F(KisoJointTest, BeamStripsInLineMeetInTheColumnsMiddle)
{
    column("C1", 10000, 5000);
    beamStrip("FG1", 2000, 5000, 9600, 5000);
    beamStrip("FG2", 10400, 5000, 18000, 5000);
    beamStrip("FG3", 10000, 5400, 10000, 12000);   // at a right angle: not in line
    BeamStrip_ThroughColumn(f);
    expectSide(w(1).CftS1, 2000, 5300, 10000, 5300, "FG1");
    expectSide(w(2).CftS2, 10000, 4700, 18000, 4700, "FG2");
    expectSide(w(3).CftS1, 9700, 5400, 9700, 12000, "FG3");
    EXPECT_EQ(codes(), (std::vector<int16_t>{0, 1, 1, 0, 0, 0}));
}

TEST_F(KisoJointTest, BeamStripsAtAColumnJoinInACorner)
{
    column("C1", 10000, 10000);
    beamStrip("FG1", 10400, 10000, 18000, 10000);   // side 1 y 10300
    beamStrip("FG2", 10000, 10400, 10000, 18000);   // side 2 x 10300
    BeamStrip_JoinAtColumn(f);
    expectSide(w(1).CftS1, 10300, 10300, 18000, 10300, "FG1 facing side");
    expectSide(w(1).CftS2, 9700, 9700, 18000, 9700, "FG1 outer side");
    expectSide(w(2).CftS2, 10300, 10300, 10300, 18000, "FG2 facing side");
    expectSide(w(2).CftS1, 9700, 9700, 9700, 18000, "FG2 outer side");
    EXPECT_EQ(codes(), (std::vector<int16_t>{2, 0, 2, 0}));
}

TEST_F(KisoJointTest, NoJoinAtAWallColumn)
{
    column("W1", 10000, 10000);
    beamStrip("FG1", 10400, 10000, 18000, 10000);
    beamStrip("FG2", 10000, 10400, 10000, 18000);
    const auto before = f.WkCft;
    BeamStrip_JoinAtColumn(f);
    EXPECT_EQ(f.WkCft, before);
}

TEST_F(KisoJointTest, AxesEndingAtOnePointCloseIntoACorner)
{
    wallStrip("f1", 5000, 5000, 9000, 5000);
    wallStrip("f1", 5000, 5000, 5000, 9000);
    wallStrip("f2", 9000, 5000, 13000, 5000);   // continues f1 in line: joined as it is
    wallStrip("f3", 5000, 5000, 1000, 5000);    // a third start at the first point: left free
    const WkCftRec inLine = w(3);
    StripEnds_JoinCorners(f);
    expectSide(w(1).CftS1, 5300, 5300, 9000, 5300, "first, facing");
    expectSide(w(1).CftS2, 4700, 4700, 9000, 4700, "first, outer");
    expectSide(w(2).CftS2, 5300, 5300, 5300, 9000, "second, facing");
    expectSide(w(2).CftS1, 4700, 4700, 4700, 9000, "second, outer");
    EXPECT_EQ(w(3), [&] {
        WkCftRec s = inLine;
        s.CftStartCode = 2;
        return s;
    }());
    EXPECT_EQ(codes(), (std::vector<int16_t>{2, 2, 2, 0, 2, 0, 0, 0}));
}

// Arc strips: two on one circle meet as they are; a straight strip and an arc strip starting at
// one point are closed into a corner with the arc's sides re-angled.
TEST_F(KisoJointTest, ArcStripCorners)
{
    f.WkCft = {arcStrip("f1", 20000, 20000, 5000, 10, 45), arcStrip("f1", 20000, 20000, 5000, 55, 45)};
    const auto onCircle = f.WkCft;
    StripEnds_JoinCorners(f);
    EXPECT_EQ(codes(), (std::vector<int16_t>{0, 2, 2, 0}));
    EXPECT_EQ(w(1).CftS1, onCircle[0].CftS1);
    EXPECT_EQ(w(2).CftS2, onCircle[1].CftS2);

    KisoFloor g;
    const float sx = float(20000 + 5000 * std::cos(10 * 3.14159265358979 / 180));
    const float sy = float(20000 + 5000 * std::sin(10 * 3.14159265358979 / 180));
    g.WkCft = {strip("f2", 1, sx, sy, sx + 5000, sy), arcStrip("f2", 20000, 20000, 5000, 10, 45)};
    StripEnds_JoinCorners(g);
    EXPECT_EQ(g.WkCft[0].CftStartCode, 2);
    EXPECT_EQ(g.WkCft[1].CftStartCode, 2);
    for (const WkCftRec& s : g.WkCft)
        EXPECT_FALSE(WorkStrip_IsErased(s));
    EXPECT_NE(g.WkCft[0].CftS1.x1, sx);   // the straight strip's sides now start at the corner
    EXPECT_NE(g.WkCft[1].CftS1.x2, 10);   // the arc's sides start at another angle
}

// Two beam strips at a column with parallel centre lines have no corner to meet at: both ends stay
// free for the later steps.
TEST_F(KisoJointTest, ParallelStripsAtAColumnStayFree)
{
    column("C1", 10000, 5000);
    beamStrip("FG1", 2000, 5000, 9600, 5000);
    beamStrip("FG2", 10400, 5000, 18000, 5000);
    const auto before = f.WkCft;
    BeamStrip_JoinAtColumn(f);
    EXPECT_EQ(f.WkCft, before);
}

TEST_F(KisoJointTest, SidesCutAtIsolatedFootings)
{
    KisoRec foot;
    foot.DksEdge = squareEdges(8800, 4300, 1400);
    KisoRec across;
    across.DksEdge = squareEdges(4000, 7500, 1000);
    f.Dks = {foot, across};
    wallStrip("f1", 2000, 5000, 9000, 5000);       // ends 200 inside the footing
    wallStrip("f2", 2000, 8000, 9000, 8000);       // runs through the second one
    StripEnds_CutAtFootings(f);
    expectSide(w(1).CftS1, 2000, 5300, 8800, 5300, "cut side 1");
    expectSide(w(1).CftS2, 2000, 4700, 8800, 4700, "cut side 2");
    expectSide(w(2).CftS1, 2000, 8300, 9000, 8300, "through");
    EXPECT_EQ(codes(), (std::vector<int16_t>{0, 3, 0, 0}));
}

TEST_F(KisoJointTest, LaterStripsGiveWayToEarlierOnes)
{
    wallStrip("f1", 2000, 5000, 8000, 5000);
    wallStrip("f1", 5000, 2000, 5000, 8000);
    wallStrip("f2", 3000, 4900, 4000, 4900, 50);   // wholly inside the first: left as it was
    const WkCftRec covered = w(3);
    StripSides_FitEarlier(f);
    expectSide(w(1).CftS1, 2000, 5300, 8000, 5300, "first unchanged");
    expectSide(w(2).CftS1, 4700, 2000, 4700, 4700, "second, side 1");
    expectSide(w(2).CftS2, 5300, 2000, 5300, 4700, "second, side 2");
    EXPECT_EQ(w(3), covered);
    EXPECT_EQ(codes(), (std::vector<int16_t>{0, 0, 0, 2, 0, 0}));
}

TEST_F(KisoJointTest, FreeEndsCarriedToABeamSide)
{
    f.Bem = {beam("G1", 2000, 10000, 18000, 10000)};   // sides y 10200 and 9800
    beamStrip("FG2", 8000, 2000, 8000, 9800);
    f.WkCft[0].CftS1.y2 = f.WkCft[0].CftS2.y2 = 9650;  // short of the side
    beamStrip("FG3", 12000, 2000, 12000, 9800);
    f.WkCft[1].CftS1.y2 = f.WkCft[1].CftS2.y2 = 10000; // past it
    f.Bem.push_back(beam("G9", 15200, 9000, 15200, 12000));   // side at x 15000, parallel to the strip
    beamStrip("FG4", 15000, 2000, 15000, 11000);
    StripEnds_ToBeamSide(f, true);
    expectSide(w(1).CftS1, 7700, 2000, 7700, 9800, "lengthened");
    expectSide(w(2).CftS2, 12300, 2000, 12300, 9800, "shortened");
    expectSide(w(3).CftS1, 14700, 2000, 14700, 11000, "no crossing with a parallel side: left free");
    EXPECT_EQ(codes(), (std::vector<int16_t>{0, 3, 0, 3, 0, 0}));
}

TEST_F(KisoJointTest, FreeEndsAtColumnsAndProjections)
{
    column("C1", 10000, 5000);
    column("C2", 10000, 15000, "DN");
    beamStrip("FG1", 2000, 5000, 9600, 5000);
    beamStrip("FG2", 2000, 15000, 9600, 15000);
    f.WkCft[1].CftStartCode = 1;
    StripEnds_ToColumn(f, true);
    expectSide(w(1).CftS1, 1700, 5300, 10300, 5300, "into the column, projected at the start");
    expectSide(w(2).CftS1, 2000, 15300, 9600, 15300, "coded start, column of the floor below");
    EXPECT_EQ(codes(), (std::vector<int16_t>{0, 0, 1, 0}));

    KisoFloor arc;
    arc.WkCft = {arcStrip("FG9", 20000, 20000, 5000, 10, 60)};
    arc.WkCft[0].CftStartCode = 3;
    arc.Bem = {beam("FG9", 1, 1, 2, 2)};
    arc.Bem[0].Sin = arc.WkCft[0].CftAxis;
    arc.WkCft[0].CftSrc = 1;
    StripEnds_ToColumn(arc, true);
    EXPECT_NEAR(arc.WkCft[0].CftS1.y2, 60 + 300 / (2 * 5000 * 3.1415927) * 360, 1e-3);
    EXPECT_NEAR(arc.WkCft[0].CftS2.x2, 10, 1e-6);
}

// The two drivers: the wall driver has no through-column step, so wall strips in line at a
// column reach half their width past its middle; the beam driver meets them in the middle.
TEST_F(KisoJointTest, DriversRunTheirStepsAndCommit)
{
    column("C1", 10000, 5000);
    f.Cft = {strip("FG7", 0, 2000, 30000, 9000, 30000)};
    KisoFloor walls = f;
    beamStrip("FG1", 2000, 5000, 9600, 5000);
    beamStrip("FG2", 10400, 5000, 18000, 5000);
    walls.WkCft = {strip("f1", 1, 2000, 5000, 9600, 5000), strip("f1", 2, 10400, 5000, 18000, 5000)};
    const KisoFloor before = f;

    EXPECT_EQ(BeamStrip_AdjustJoints(f), (std::vector<int>{2, 3}));
    EXPECT_EQ(f.CftB, before.Cft);
    EXPECT_TRUE(f.WkCft.empty());
    expectSide(f.Cft[1].CftS1, 1700, 5300, 10000, 5300, "beam strip");
    EXPECT_EQ(f.Cft[1].CftEndCode, 1);
    EXPECT_EQ(f.BemCftFlag, (std::vector<int16_t>{1, 1}));

    EXPECT_EQ(WallStrip_AdjustJoints(walls), (std::vector<int>{2, 3}));
    expectSide(walls.Cft[1].CftS1, 1700, 5300, 10300, 5300, "wall strip");
    EXPECT_EQ(walls.Cft[1].CftEndCode, 0);

    KisoFloor empty;
    EXPECT_TRUE(BeamStrip_AdjustJoints(empty).empty());
}

} // namespace
} // namespace plan
