// Slabs over ground beams without a window: the beam tops under slab edges, wall columns as
// walls, the joint rows of a strip, the walls in a joint, the joint bars and the perimeter formwork.
#include "calc/slabcalc/slab_gb_joint.h"
#include "calc/slabcalc/slab_wall_parts.h"

#include "shared/model/formula/sheet_text.h"
#include "shared/model/jobfiles/job_settings.h"
#include "support/sheet_count_expect.h"

#include <gtest/gtest.h>

#include <limits>
#include <map>
#include "support/want_texts.h"

using namespace calc;
using namespace qrt95;

namespace {

LineArc line(float x1, float y1, float x2, float y2) { return {x1, y1, 0, x2, y2}; }

// A slab through the points in order, closed back to the first; its point at their mean.
SlabRec slabOf(const QString& name, const std::vector<std::pair<float, float>>& p)
{
    SlabRec s;
    s.SlabName = name;
    for (size_t i = 0; i < p.size(); ++i) {
        const auto& a = p[i];
        const auto& b = p[(i + 1) % p.size()];
        s.SlabEdges.push_back({"A", 0, 0, line(a.first, a.second, b.first, b.second)});
        s.SlabPosX += a.first / float(p.size());
        s.SlabPosY += a.second / float(p.size());
    }
    return s;
}

// 6000 x 4500 above the beam along y = 0 (its face at y = 200 the last edge) and below it.
SlabRec above(const QString& name = "S1") { return slabOf(name, {{6000, 200}, {6000, 4700}, {0, 4700}, {0, 200}}); }
SlabRec below() { return slabOf("S2", {{0, -200}, {0, -4700}, {6000, -4700}, {6000, -200}}); }

// A straight beam along x from x1 to x2 on y, faces A above and B below.
BeamRec beamAlongX(const QString& name, float x1, float x2, float y, float width = 400)
{
    BeamRec b;
    b.BemName = name;
    b.BemHaba = int16_t(width);
    b.Sin = line(x1, y, x2, y);
    b.A = line(x1, y + width / 2, x2, y + width / 2);
    b.B = line(x1, y - width / 2, x2, y - width / 2);
    return b;
}

BeamRec beamAlongY(const QString& name, float x, float y1, float y2, float width)
{
    BeamRec b;
    b.BemName = name;
    b.BemHaba = int16_t(width);
    b.Sin = line(x, y1, x, y2);
    b.A = line(x - width / 2, y1, x - width / 2, y2);
    b.B = line(x + width / 2, y1, x + width / 2, y2);
    return b;
}

WallRec wallAlongX(float x1, float x2, float y, int16_t thick)
{
    WallRec w;
    w.WallAtu = thick;
    w.Sin = line(x1, y, x2, y);
    w.L1 = line(x1, y + thick / 2.0f, x2, y + thick / 2.0f);
    w.L2 = line(x1, y - thick / 2.0f, x2, y - thick / 2.0f);
    return w;
}

BeamMarkRecord groundBeamMark(const QString& name = "FG1", const QString& glcl = "-700")
{
    BeamMarkRecord m;
    m.MarkName = name;
    m.PlanWidth = "400";
    m.GLCL = glcl;
    m.RkSkKei = "13";
    m.RkSkHon = "4";
    m.RkStrpKei = "10";
    m.RkStrpKan = "200";
    m.RkStrpAnkL = "L2";
    return m;
}

SlabIdentity s1Identity() { return {"S1", 1, 0.15f, "0.150"}; }

class SlabEdgeRowsTest : public ::testing::Test {
protected:
    SlabFloor floor;
    JobSettings settings;
    SlabRows rows;
    std::vector<BeamTopStripRec> recorded;
    QVector<BemWallPair> pairs;

    void SetUp() override { reset(); }
    // A fresh floor, slab rows and strip list, as every case of a table starts.
    void reset()
    {
        floor = {};
        settings = {};
        rows = {};
        recorded.clear();
        pairs.clear();
        floor.floor = 1;
        floor.beams = {beamAlongX("FG1", 0, 6000, 0)};
        floor.beamList.found = true;
        floor.beamList.marks = {groundBeamMark()};
        floor.allSlabs = {above()};
        settings.KisoSyoki(1) = "150";
        settings.Syoki_L2 = "40";
        // the slab's own concrete and bottom formwork row
        rows.at(rows.next(SlabRows::Concrete), kSlabRowName) = "スラブ・(S1)";
        rows.next(SlabRows::Formwork);
    }
    SlabEdgeRowsResult run(const SlabRec& slab, SlabEdgeCalc calc = SlabEdgeCalc::Slab)
    {
        const SlabSupports supports(floor.beams, {}, floor.areas, noCalcMarks());
        const std::vector<OutlineRow> outlines = SlabOutlines_Of(floor.allSlabs);
        return Slab_EdgeRows(calc, slab, s1Identity(), {floor, settings, supports, outlines}, rows, recorded, pairs);
    }
    QString at(int row, int column) const { return rows.at(row, column); }
};

} // namespace

TEST(SlabBeamTopStrips, TheFirstSlabOnABeamRecordsItsTopTheSlabBeyondFindsItTaken)
{
    const std::vector<BeamRec> beams = {beamAlongX("G1", 0, 6000, 0)};
    std::vector<BeamTopStripRec> recorded;
    const std::vector<SlabBeamStrip> first = SlabEdge_BeamTop_Find(above(), "Slab", beams, recorded);
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0], (SlabBeamStrip{"G1", line(0, 200, 6000, 200), line(0, -200, 6000, -200)}));
    ASSERT_EQ(recorded.size(), 1u);
    EXPECT_EQ(recorded[0].StzkAreaName, "Slab");
    EXPECT_EQ(recorded[0].StzkAreaSides,
              (std::array<LineArc, 4>{line(0, 200, 6000, 200), line(6000, 200, 6000, -200), line(6000, -200, 0, -200),
                                      line(0, -200, 0, 200)}));
    EXPECT_TRUE(SlabEdge_BeamTop_Find(below(), "Doma", beams, recorded).empty());
    EXPECT_EQ(recorded.size(), 1u);
}

TEST(SlabBeamTopStrips, AShortEdgeTakesItsLengthAnArcEdgeAnArcOfTheFarFace)
{
    // the beam runs on beyond the slab at both ends
    std::vector<BeamTopStripRec> recorded;
    std::vector<SlabBeamStrip> s = SlabEdge_BeamTop_Find(above(), "Slab", {beamAlongX("FG1", -3000, 9000, 0)}, recorded);
    ASSERT_EQ(s.size(), 1u);
    EXPECT_EQ(s[0].far, line(0, -200, 6000, -200));

    // a quarter slab inside a curved beam: faces of radius 4800 (A) and 5200 (B)
    BeamRec curved;
    curved.BemName = "FG2";
    curved.Sin = {0, 0, 5000, 0, 90};
    curved.A = {0, 0, 4800, 0, 90};
    curved.B = {0, 0, 5200, 0, 90};
    SlabRec quarter = slabOf("S1", {{0, 4800}, {0, 0}, {4800, 0}});
    quarter.SlabEdges[2].SlabEdge = {0, 0, 4800, 0, 90};
    recorded.clear();
    s = SlabEdge_BeamTop_Find(quarter, "Slab", {curved}, recorded);
    ASSERT_EQ(s.size(), 1u);
    EXPECT_EQ(s[0].beamName, "FG2");
    EXPECT_FLOAT_EQ(s[0].far.R, 5200);
    EXPECT_NEAR(s[0].far.x2, 0, 0.01);
    EXPECT_NEAR(s[0].far.y2, 90, 0.01);

    recorded.clear();
    EXPECT_TRUE(SlabEdge_BeamTop_Find(above(), "Slab", {}, recorded).empty());
    EXPECT_TRUE(recorded.empty());
}

TEST_F(SlabEdgeRowsTest, TheTestOutlineTheStripsAndTheWallPiecesAreMarked)
{
    struct Recorder : CalcMarks {
        std::map<int32_t, std::vector<LineArc>> shapes;
        void shape(int16_t, const LineArc& e, int32_t colour) override { shapes[colour].push_back(e); }
    } marks;
    floor.walls = {wallAlongX(1000, 4000, 0, 200)};
    floor.wallFileCount = 1;
    const SlabSupports supports(floor.beams, {}, floor.areas, marks);
    const std::vector<OutlineRow> outlines = SlabOutlines_Of(floor.allSlabs);
    Slab_EdgeRows(SlabEdgeCalc::Slab, above(), s1Identity(), {floor, settings, supports, outlines}, rows, recorded,
                  pairs);
    // red: the outline 100 mm outside for the strips, then 900 mm outside for the perimeter
    ASSERT_EQ(marks.shapes[want::kRed].size(), 8u);
    const LineArc& onBeam = marks.shapes[want::kRed][3];   // the edge on the beam, moved onto it
    EXPECT_NEAR(onBeam.x1, -100, 0.01);
    EXPECT_NEAR(onBeam.y1, 100, 0.01);
    EXPECT_NEAR(onBeam.x2, 6100, 0.01);
    EXPECT_NEAR(onBeam.y2, 100, 0.01);
    EXPECT_EQ(marks.shapes[0xFFFF00].size(), 4u);   // the strip's four sides
    EXPECT_EQ(marks.shapes[0x00FFFF], (std::vector<LineArc>{line(1000, 0, 4000, 0)}));   // the wall piece
}

TEST(SlabWallColumns, EveryPartOfAWallColumnBecomesAWall)
{
    ClmFloorData d;
    const auto part = [&](float x, float y, float w, float h) {
        ColumnPartRec p;
        for (const LineArc& e : {line(x, y, x + w, y), line(x + w, y, x + w, y + h), line(x + w, y + h, x, y + h),
                                 line(x, y + h, x, y)})
            p.Edges.push_back({2, e});
        d.parts.push_back(p);
    };
    part(0, 0, 1200, 150);       // 1: long along x
    part(0, 0, 150, 900);        // 2: long along y
    part(5000, 0, 200, 200);     // 3: square
    part(9000, 0, 1000, 0.2f);   // 4: thinner than half a millimetre
    d.columns = {{"W1", 0, 0, 0, 0, 0, 0, {1, 2}, {}}, {"C1", 0, 0, 0, 0, 0, 0, {1, 2}, {}},
                 {"w2", 0, 0, 0, 0, 0, 0, {3, 7, 4}, {}}};
    const std::vector<WallRec> walls = WallClum_ToWalls(d);
    ASSERT_EQ(walls.size(), 3u);
    EXPECT_EQ(walls[0].WallAtu, 150);
    EXPECT_EQ(walls[0].L1, line(0, 0, 1200, 0));
    EXPECT_EQ(walls[0].L2, line(0, 150, 1200, 150));
    EXPECT_EQ(walls[0].Sin, line(0, 75, 1200, 75));
    EXPECT_EQ(walls[1].WallAtu, 150);
    EXPECT_EQ(walls[1].Sin, line(75, 0, 75, 900));
    EXPECT_EQ(walls[2].WallAtu, 200);   // a square part: its second and fourth edges
    EXPECT_EQ(walls[2].L1, line(5200, 0, 5200, 200));
    EXPECT_EQ(walls[2].Sin, line(5100, 0, 5100, 200));
    EXPECT_TRUE(WallClum_ToWalls({}).empty());
}

TEST_F(SlabEdgeRowsTest, AGroundBeamBelowTheSlabGivesTheJointBarsAndPerimeterRows)
{
    const SlabEdgeRowsResult r = run(above());
    ASSERT_EQ(r.strips.size(), 1u);
    ASSERT_TRUE(r.jointHeight);
    EXPECT_FLOAT_EQ(*r.jointHeight, 0.85f);
    EXPECT_EQ(recorded.size(), 1u);
    EXPECT_EQ(at(2, kSlabRowName), "FG1梁打継・S1(H=0.85)");
    EXPECT_EQ(at(2, kSlabConc), "0.40*6.00*0.850");
    EXPECT_EQ(at(2, kSlabForm), "0.70*6.00*2");
    EXPECT_EQ(at(1, kSlabBarName), "FG1打継補強主筋");
    EXPECT_EQ(at(1, kSlabBarDia), "13");
    EXPECT_EQ(at(1, kSlabBarCount), "4");
    EXPECT_EQ(at(1, kSlabBarLength), "40d+6.00+40d");
    EXPECT_EQ(LeadDecimal(at(1, kSlabBarJoints)), 1);   // 7.04 m of D13
    EXPECT_EQ(at(2, kSlabBarName), "補強Strp筋@200");
    EXPECT_EQ(at(2, kSlabBarCount), "6.00@200+1");
    EXPECT_EQ(at(2, kSlabBarLength), "(40d+0.70+40d)*2");
    EXPECT_EQ(at(3, kSlabRowName), Str_PadLeftBytes("外周型枠"));
    EXPECT_EQ(at(3, kSlabForm), "(4.50+6.00+4.50+6.00)*0.150");
    EXPECT_EQ(rows.rowCount(), 3);
}

TEST_F(SlabEdgeRowsTest, TwoEdgesOnOneBeamGiveTwoJoints)
{
    const SlabRec split = slabOf("S1", {{6000, 200}, {6000, 4700}, {0, 4700}, {0, 200}, {2500, 200}});
    floor.allSlabs = {split};
    const SlabEdgeRowsResult r = run(split);
    ASSERT_EQ(r.strips.size(), 2u);
    EXPECT_EQ(at(2, kSlabConc), "0.40*2.50*0.850");
    EXPECT_EQ(at(3, kSlabConc), "0.40*3.50*0.850");
    EXPECT_EQ(at(2, kSlabForm), "0.70*2.50*2");
    EXPECT_EQ(at(3, kSlabForm), "0.70*3.50*2");
    EXPECT_EQ(recorded.size(), 2u);
}

TEST_F(SlabEdgeRowsTest, JointRowsComeBelowTheBarRowsWrittenBefore)
{
    for (int k = 0; k < 3; ++k)
        rows.next(SlabRows::Bars);
    run(above());
    EXPECT_EQ(at(4, kSlabRowName), "FG1梁打継・S1(H=0.85)");
    EXPECT_EQ(at(4, kSlabForm), "0.70*6.00*2");
    EXPECT_EQ(at(4, kSlabBarName), "FG1打継補強主筋");
}

TEST_F(SlabEdgeRowsTest, AJointRowKeepsTheNamesOfTheFormworkRowsBeforeIt)
{
    // two named stop-end rows below the slab's row, no bar rows
    for (const char* name : {"止め型枠", "止め型枠"}) {
        const int f = rows.next(SlabRows::Formwork);
        rows.at(f, kSlabRowName) = Str_PadLeftBytes(name);
        rows.at(f, kSlabForm) = "(6.00)*0.150";
    }
    floor.walls = {wallAlongX(1000, 4000, 0, 200)};
    floor.wallFileCount = 1;
    run(above(), SlabEdgeCalc::GroundSlab);
    for (int f : {2, 3}) {
        EXPECT_EQ(at(f, kSlabRowName), Str_PadLeftBytes("止め型枠")) << f;
        EXPECT_EQ(at(f, kSlabForm), "(6.00)*0.150") << f;
        EXPECT_TRUE(at(f, kSlabConc).isEmpty()) << f;
    }
    EXPECT_EQ(at(4, kSlabRowName), "FG1梁打継・S1(H=0.85)");
    EXPECT_EQ(at(4, kSlabConc), "0.40*6.00*0.850");
    EXPECT_EQ(at(4, kSlabForm), "0.70*6.00*2");
    EXPECT_EQ(at(5, kSlabRowName), "壁埋没部差引(T=0.20)");
    EXPECT_EQ(at(1, kSlabBarName), "FG1打継補強主筋");
}

TEST_F(SlabEdgeRowsTest, OnlyBeamsNamedWithFThatTheListHoldsGiveRows)
{
    struct Case {
        const char* beam;
        const char* mark;
        bool rows;
        size_t strips;   // recorded only for a slab on ground beams
    } cases[] = {{"G1", "G1", false, 0}, {"fg1", "fg1", true, 1}, {"FG1", "FG2", false, 1}, {"FG1", "fg1", false, 1}};
    for (const Case& c : cases) {
        reset();
        floor.beams = {beamAlongX(c.beam, 0, 6000, 0)};
        floor.beamList.marks = {groundBeamMark(c.mark)};
        run(above());
        EXPECT_EQ(rows.rowCount() > 1, c.rows) << c.beam << " " << c.mark;
        EXPECT_EQ(recorded.size(), c.strips) << c.beam;
    }
}

TEST_F(SlabEdgeRowsTest, JointHeightDecidesWhichRowsAStripGives)
{
    struct Case {
        const char* gcl;
        const char* glcl;
        int concRows, formRows, barRows;
    } cases[] = {
        {"150", "150", 1, 1, 0},    // H = 0: nothing
        {"150", "300", 1, 1, 0},    // below the slab level
        {"150", "50", 2, 3, 2},     // H = 0.10 under the slab thickness: no joint formwork, the perimeter
                                    // below the joint row
        {"150", "-700", 2, 3, 2},   // joint formwork and perimeter
    };
    for (const Case& c : cases) {
        reset();
        settings.KisoSyoki(1) = c.gcl;
        floor.beamList.marks = {groundBeamMark("FG1", c.glcl)};
        run(above());
        EXPECT_EQ(rows.count(SlabRows::Concrete), c.concRows) << c.glcl;
        EXPECT_EQ(rows.count(SlabRows::Formwork), c.formRows) << c.glcl;
        EXPECT_EQ(rows.count(SlabRows::Bars), c.barRows) << c.glcl;
    }
    EXPECT_EQ(at(2, kSlabForm), "0.70*6.00*2");
}

TEST_F(SlabEdgeRowsTest, NoRowsUnlessTheSlabIsFoundOnGroundBeams)
{
    // the edge on the ground beam is not the slab's last edge
    const SlabRec turned = slabOf("S1", {{0, 200}, {6000, 200}, {6000, 4700}, {0, 4700}});
    const SlabEdgeRowsResult r = run(turned);
    EXPECT_TRUE(r.strips.empty());
    EXPECT_TRUE(recorded.empty());
    EXPECT_EQ(rows.rowCount(), 1);
}

TEST(SlabJointBaseLevel, TheFloorsLevelAndTheLevelArea)
{
    JobSettings settings;
    settings.KisoSyoki(1) = "150";
    settings.KisoSyoki(5) = "80";
    AreaRec level;
    level.AreaKind = "水平";
    level.AreaName = "300";
    level.AreaHen = {line(0, 0, 9000, 0), line(9000, 0, 9000, 9000), line(9000, 9000, 0, 9000), line(0, 9000, 0, 0)};
    AreaRec elsewhere = level;
    elsewhere.AreaName = "900";
    for (LineArc& e : elsewhere.AreaHen)
        e.x1 += 20000, e.x2 += 20000;
    const SlabRec s = above();
    struct Case {
        SlabEdgeCalc calc;
        int16_t floor;
        std::vector<AreaRec> areas;
        float level;
    } cases[] = {
        {SlabEdgeCalc::Slab, 1, {}, 150},
        {SlabEdgeCalc::Slab, 1, {elsewhere, level}, 450},
        {SlabEdgeCalc::Slab, 5, {level}, 380},
        {SlabEdgeCalc::Slab, 6, {level}, 0},
        {SlabEdgeCalc::GroundSlab, 6, {level}, 300},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(SlabJoint_BaseLevel(c.calc, s, c.areas, c.floor, settings), c.level) << c.floor;
}

TEST_F(SlabEdgeRowsTest, ACurvedBeamGivesCurvedJointAndPerimeterFormwork)
{
    BeamRec curved;
    curved.BemName = "FG1";
    curved.Sin = {0, 0, 5000, 0, 90};
    curved.A = {0, 0, 4800, 0, 90};
    curved.B = {0, 0, 5200, 0, 90};
    floor.beams = {curved};
    SlabRec quarter = slabOf("S1", {{0, 4800}, {0, 0}, {4800, 0}});
    quarter.SlabEdges[2].SlabEdge = {0, 0, 4800, 0, 90};
    floor.allSlabs = {quarter};
    run(quarter);
    EXPECT_EQ(at(2, kSlabConc), "0.40*7.54*0.850");
    EXPECT_EQ(at(2, kSlabForm), "0.70*7.54B*2");
    EXPECT_EQ(at(3, kSlabForm), "(4.80+4.80)*0.150");
    EXPECT_EQ(at(4, kSlabForm), "(7.54)*0.150B");
}

TEST_F(SlabEdgeRowsTest, WallsInTheJointAreDeductedAndTheirFormworkPassedOn)
{
    WallRec across = wallAlongX(0, 6000, 3000, 150);
    across.Sin = line(3000, -2000, 3000, 2000);
    floor.walls = {wallAlongX(1000, 4000, 0, 200),    // inside the strip
                   wallAlongX(3000, -2000, 0, 150),   // leaving it
                   wallAlongX(0, 6000, 3000, 150),    // under the slab, not in the strip
                   across,                            // across the beam
                   wallAlongX(4500, 9000, 0, 180)};   // a wall-column part
    floor.wallFileCount = 4;
    run(above());
    EXPECT_EQ(at(2, kSlabRowName), "FG1梁打継・S1(H=0.85)");
    EXPECT_EQ(at(3, kSlabRowName), "壁埋没部差引(T=0.20)");
    EXPECT_EQ(at(3, kSlabConc), "▲0.20*3.00*0.850");
    EXPECT_EQ(at(4, kSlabConc), "▲0.15*3.00*0.850");
    EXPECT_EQ(at(5, kSlabRowName), "壁柱埋没差引(T=0.18)");
    EXPECT_EQ(at(5, kSlabConc), "▲0.18*1.50*0.850");
    EXPECT_EQ(rows.count(SlabRows::Concrete), 5);
    EXPECT_EQ(at(2, kSlabForm), "0.70*6.00*2");
    for (int f = 3; f <= 5; ++f)
        EXPECT_EQ(at(f, kSlabForm), "▲壁に計上");
    EXPECT_EQ(pairs, (QVector<BemWallPair>{{"FG1部埋壁差引", "▲0.85*3.00* 2"},
                                           {"FG1部埋壁差引", "▲0.85*3.00* 2"},
                                           {"FG1部埋壁差引", "▲0.85*1.50* 2"}}));
    EXPECT_EQ(at(6, kSlabRowName), Str_PadLeftBytes("外周型枠"));
}

TEST_F(SlabEdgeRowsTest, AJointNoHigherThanTheSlabDeductsWallsButPassesNoFormwork)
{
    floor.beamList.marks = {groundBeamMark("FG1", "50")};
    floor.walls = {wallAlongX(1000, 4000, 0, 200)};
    floor.wallFileCount = 1;
    run(above());
    EXPECT_EQ(at(3, kSlabConc), "▲0.20*3.00*0.100");
    EXPECT_TRUE(pairs.isEmpty());
    // no joint formwork: the perimeter comes below the named joint and wall rows
    EXPECT_EQ(at(2, kSlabRowName), "FG1梁打継・S1(H=0.10)");
    EXPECT_EQ(at(3, kSlabRowName), "壁埋没部差引(T=0.20)");
    EXPECT_EQ(at(4, kSlabRowName), Str_PadLeftBytes("外周型枠"));
    EXPECT_TRUE(at(2, kSlabForm).isEmpty());
}

TEST(SlabJointWalls, OnASlabOnGradeTheWallsFlushWithOneFaceCountAsOuterWalls)
{
    const SlabBeamStrip strip{"FG1", line(0, 200, 6000, 200), line(0, -200, 6000, -200)};
    const auto pieceOf = [&](float yA, float yB, const char* length) {
        return SlabWallPiece{SheetFormula::Figure(QString::fromLatin1(length)), line(0, yA, 3000, yA), line(0, yB, 3000, yB)};
    };
    struct Case {
        SlabWallPiece piece;
        float outer;
    } cases[] = {
        {pieceOf(200, 0, "3.00"), 3.0f},      // flush with the slab's face
        {pieceOf(0, -200, "2.50"), 2.5f},     // flush with the far face
        {pieceOf(200, -200, "3.00"), 0},      // as wide as the strip
        {pieceOf(100, -100, "3.00"), 0},      // inside
    };
    for (const Case& c : cases) {
        SlabRows rows;
        QVector<BemWallPair> pairs;
        float outer = 0;
        SlabJoint_WallFormwork(SlabEdgeCalc::GroundSlab, strip, 0.85f, {c.piece}, rows, pairs, outer);
        EXPECT_FLOAT_EQ(outer, c.outer) << c.piece.lengthText.text().toStdString();
        EXPECT_EQ(rows.count(SlabRows::Formwork), 1);   // the wall's row, its formwork empty
        EXPECT_TRUE(rows.at(1, kSlabForm).isEmpty());
        EXPECT_TRUE(pairs.isEmpty());
    }
    // a curved strip passes its pairs as curved formwork
    SlabRows rows;
    QVector<BemWallPair> pairs;
    float outer = 0;
    const SlabBeamStrip arc{"FG2", {0, 0, 4800, 0, 90}, {0, 0, 5200, 0, 90}};
    SlabJoint_WallFormwork(SlabEdgeCalc::Slab, arc, 0.85f, {pieceOf(0, 0, "2.00")}, rows, pairs, outer);
    EXPECT_EQ(pairs, (QVector<BemWallPair>{{"FG2部埋壁差引", "▲0.85*2.00B* 2"}}));
}

TEST(SlabJointBars, ReceivingBarsAndStirrupsFromTheBeamMark)
{
    const SlabBeamStrip strip{"FG1", line(0, 200, 6000, 200), line(0, -200, 6000, -200)};
    struct Bar {
        QString name, dia, count, length;
    };
    struct Case {
        const char *count, *dia, *strpDia, *pitch, *anchor;
        float H;
        std::vector<Bar> bars;
    } cases[] = {
        {"4", "13", "", "", "", 0.85f, {{"FG1打継補強主筋", "13", "4", "40d+6.00+40d"}}},
        {"2+2", "13+16", "", "", "", 0.85f,
         {{"FG1打継補強主筋", "13", "2", "40d+6.00+40d"}, {"", "16", "2", "40d+6.00+40d"}}},
        {"", "", "10", "200", "L2", 0.85f, {{"補強Strp筋@200", "10", "6.00@200+1", "(40d+0.70+40d)*2"}}},
        {"", "", "10", "200", "35d", 0.85f, {{"補強Strp筋@200", "10", "6.00@200+1", "(35d+0.85)*2+0.40"}}},
        {"", "", "10", "200", "L2", 0.10f, {{"補強Strp筋@200", "10", "6.00@200+1", "(40d+40d)*2"}}},
        {"", "", "10+13", "200", "L2", 0.85f,
         {{"補強Strp筋@400", "10", "6.00@400+1", "(40d+0.70+40d)*2"},
          {"補強Strp筋@400", "13", "6.00@400+1", "(40d+0.70+40d)*2"}}},
        {"", "", "10", "200", "0d", 0.85f, {}},
        {"4", "13", "10", "200", "L2", 0, {}},
        // a count cell reads on the sheet as the bars are counted: "2*3" as 2, a damaged second
        // count of a pair as 0
        {"2*3", "13", "", "", "", 0.85f, {{"FG1打継補強主筋", "13", "2", "40d+6.00+40d"}}},
        {"2+1e3", "13+16", "", "", "", 0.85f,
         {{"FG1打継補強主筋", "13", "2", "40d+6.00+40d"}, {"", "16", "0", "40d+6.00+40d"}}},
        // a mixed count joined by the full-width plus splits there as at "+"
        {"2＋3", "13+16", "", "", "", 0.85f,
         {{"FG1打継補強主筋", "13", "2", "40d+6.00+40d"}, {"", "16", "3", "40d+6.00+40d"}}},
        // a field too large to hold is 0: no count, no diameter, no pitch
        {"1e999", "13", "", "", "", 0.85f, {}},
        {"1e999+2", "13+16", "", "", "", 0.85f, {}},
        {"4", "1e999", "", "", "", 0.85f, {}},
        {"", "", "1e999", "200", "L2", 0.85f, {}},
        {"", "", "10", "1e999", "L2", 0.85f, {}},
        {"", "", "10+13", "1e999", "L2", 0.85f, {}},
    };
    for (const Case& c : cases) {
        BeamMarkRecord m = groundBeamMark();
        m.RkSkHon = c.count;
        m.RkSkKei = c.dia;
        m.RkStrpKei = c.strpDia;
        m.RkStrpKan = c.pitch;
        m.RkStrpAnkL = c.anchor;
        SlabRows rows;
        SlabJoint_BarRows(strip, m, c.H, 0.15f, "40", rows);
        ASSERT_EQ(rows.count(SlabRows::Bars), int(c.bars.size())) << c.count << c.strpDia << c.anchor;
        for (size_t k = 0; k < c.bars.size(); ++k) {
            const int row = int(k) + 1;
            EXPECT_EQ(rows.at(row, kSlabBarName), c.bars[k].name) << row;
            EXPECT_EQ(rows.at(row, kSlabBarDia), c.bars[k].dia) << row;
            EXPECT_EQ(rows.at(row, kSlabBarCount), c.bars[k].count) << row;
            EXPECT_EQ(rows.at(row, kSlabBarLength), c.bars[k].length) << row;
            EXPECT_EQ(rows.at(row, kSlabBarJoints).isEmpty(), c.bars[k].name.contains("Strp")) << row;
        }
    }
}

// A stirrup anchorage of the beam mark in any form is written as the whole number the
// calculation counts it as, and one no entry writes as the 0 that leaves the stirrups out.
TEST(SlabJointBars, AStirrupAnchorageInAnyFormIsWrittenAsCounted)
{
    const SlabBeamStrip strip{"FG1", line(0, 200, 6000, 200), line(0, -200, 6000, -200)};
    const auto stirrups = [&](const QString& anchor) {
        BeamMarkRecord m = groundBeamMark();
        m.RkSkHon.clear();
        m.RkStrpKei = QStringLiteral("10");
        m.RkStrpKan = QStringLiteral("200");
        m.RkStrpAnkL = anchor;
        SlabRows rows;
        SlabJoint_BarRows(strip, m, 0.85f, 0.15f, "40", rows);
        QStringList out;
        for (int k = 1; k <= rows.count(SlabRows::Bars); ++k)
            out << rows.at(k, kSlabBarLength) + QLatin1Char('|') + rows.at(k, kSlabBarCount);
        return out;
    };
    const QStringList plain = stirrups(QStringLiteral("35"));
    ASSERT_EQ(plain, QStringList{QStringLiteral("(35d+0.85)*2+0.40|6.00@200+1")});
    for (const char* form : {"35d", "35*5000", "35,500", "35-13", "３５", " 35\t"})
        EXPECT_EQ(stirrups(QString::fromUtf8(form)), plain) << form;
    for (const char* held : {"1e3", "&H23", "12345678", "x", "0"})
        EXPECT_EQ(stirrups(QString::fromUtf8(held)), QStringList{}) << held;
}

// The joint's stirrups read on the sheet as at the spacing the calculation counts, for one
// diameter and a pair at twice it.
TEST(SlabJointBars, StirrupCountsReadOnTheSheetAsTheSpacingCounted)
{
    const SlabBeamStrip strip{"FG1", line(0, 200, 6000, 200), line(0, -200, 6000, -200)};
    const auto counts = [&](const char* dia, const QString& pitch) {
        BeamMarkRecord m = groundBeamMark();
        m.RkSkHon.clear();
        m.RkStrpKei = QString::fromUtf8(dia);
        m.RkStrpKan = pitch;
        m.RkStrpAnkL = QStringLiteral("L2");
        SlabRows rows;
        SlabJoint_BarRows(strip, m, 0.85f, 0.15f, "40", rows);
        QStringList out;
        for (int k = 1; k <= rows.count(SlabRows::Bars); ++k)
            out << rows.at(k, kSlabBarCount);
        return out;
    };
    for (const char* dia : {"10", "10+13"})
        for (const sheetcount::SpacingCase& c : sheetcount::kSpacings) {
            SCOPED_TRACE(std::string(dia) + " " + c.stored);
            const QStringList written = counts(dia, QString::fromUtf8(c.stored)), want = counts(dia, c.counted);
            sheetcount::expectReadsAsCounted(written, want);
        }
}

TEST_F(SlabEdgeRowsTest, PerimeterFormworkOnlyAlongFreeEdges)
{
    // the slab beyond the ground beam, and a wide beam along the right edge
    floor.allSlabs = {above(), below()};
    floor.beams.push_back(beamAlongY("G2", 6500, 0, 4900, 1000));
    run(above());
    EXPECT_EQ(at(3, kSlabForm), "(6.00+4.50)*0.150");

    // a long list is written as its sum
    reset();
    const SlabRec longSlab = slabOf("S1", {{12000, 200}, {12000, 2200}, {10000, 2200}, {8000, 2200}, {6000, 2200},
                                           {4000, 2200}, {2000, 2200}, {0, 2200}, {0, 200}});
    floor.beams = {beamAlongX("FG1", 0, 12000, 0)};
    floor.allSlabs = {longSlab};
    run(longSlab);
    EXPECT_EQ(at(3, kSlabForm), "28.*0.150");
}

TEST_F(SlabEdgeRowsTest, PerimeterNameJoinsTheFirstRowWhenItIsTheFirstFormworkRow)
{
    SlabRows fresh;
    fresh.at(fresh.next(SlabRows::Concrete), kSlabRowName) = "スラブ・(S1)";
    const std::vector<BeamRec> noBeams;
    Slab_PerimeterFormRows(above(), "0.150", 400, SlabOutlines_Of({above()}), SlabSupports(noBeams, {}, {}, noCalcMarks()),
                           fresh);
    EXPECT_EQ(fresh.at(1, kSlabRowName), "スラブ・(S1)外周型枠");
    EXPECT_EQ(fresh.at(1, kSlabForm), "(4.50+6.00+4.50+6.00)*0.150");
}

TEST_F(SlabEdgeRowsTest, TheLastStripDecidesThePerimeter)
{
    // two ground beams under the slab's last two edges; the last one's top is above the slab
    const SlabRec s = slabOf("S1", {{6000, 4700}, {0, 4700}, {0, 200}, {6000, 200}});
    floor.beams = {beamAlongX("FG1", 0, 6000, 0), beamAlongY("FG2", 6200, 0, 4900, 400)};
    floor.beamList.marks = {groundBeamMark("FG1"), groundBeamMark("FG2", "400")};
    floor.allSlabs = {s};
    const SlabEdgeRowsResult r = run(s);
    ASSERT_EQ(r.strips.size(), 2u);
    EXPECT_FLOAT_EQ(*r.jointHeight, -0.25f);
    EXPECT_EQ(at(2, kSlabRowName), "FG1梁打継・S1(H=0.85)");
    EXPECT_EQ(rows.count(SlabRows::Formwork), 2);   // the joint formwork, no perimeter
}

TEST_F(SlabEdgeRowsTest, AMissingOrDamagedBeamListIsReportedForAGroundBeam)
{
    for (bool found : {false, true}) {
        reset();
        floor.beamList.found = found;
        floor.beamList.countDamaged = found;
        const SlabEdgeRowsResult r = run(above());
        EXPECT_TRUE(r.beamListUnusable);
        EXPECT_EQ(r.beamName, "FG1");
        EXPECT_EQ(rows.rowCount(), 1);
        // a damaged list stops with the message of every damaged list, a missing one with its own
        const std::optional<CalcFailure> f = SlabJoint_Failure(floor, "S1", r);
        ASSERT_TRUE(f);
        EXPECT_EQ(f->file, "BEMlist01.d8e");
        EXPECT_EQ(f->mark, "S1");
        EXPECT_EQ(f->text, found ? qrt95::KaiName_At(1) + "階の梁リスト(BEMlist01.d8e)の符号数を読めません。\r計算を中止しました。計算書は計算前のままです。"
                                 : "梁リスト BEMlist01.d8e がないため、地中梁<FG1>に載るスラブ<S1>の打継を計算できません。");
    }
    // no ground beam: the list is not needed
    reset();
    floor.beamList = {};
    floor.beams = {beamAlongX("G1", 0, 6000, 0)};
    EXPECT_FALSE(run(above()).beamListUnusable);
}

// The floor's supports offer an edge the beams a search of every beam would take: the first
// whose side A lies along it, else the first whose side B does; beams of faces not of finite
// numbers, curved ones and twins in any order.
TEST(SlabBeamTopStrips, TheSupportsFindTheStripsOfASearchOfEveryBeam)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    std::vector<BeamRec> beams;
    for (int j = 0; j <= 4; ++j)
        for (int i = 0; i < 6; ++i)
            beams.push_back(beamAlongX(QStringLiteral("FG%1").arg(i + j), i * 6000.0f, (i + 1) * 6000.0f, j * 4900.0f));
    for (int i = 0; i <= 6; ++i)
        beams.push_back(beamAlongY(QStringLiteral("FB%1").arg(i), i * 6000.0f, 0, 19600, 400));
    // a twin of a beam, turned about (its side B on the first's side A), and one of no finite face
    BeamRec turned = beamAlongX("FG9", 6000, 12000, 4900);
    std::swap(turned.A, turned.B);
    beams.insert(beams.begin() + 3, turned);
    BeamRec broken = beamAlongX("FG8", 0, 6000, 9800);
    broken.A.x1 = nan;
    beams.push_back(broken);
    BeamRec curved;
    curved.BemName = "FG7";
    curved.Sin = {0, 0, 5000, 0, 90};
    curved.A = {0, 0, 4800, 0, 90};
    curved.B = {0, 0, 5200, 0, 90};
    beams.push_back(curved);

    std::vector<SlabRec> slabs;
    for (int j = 0; j < 4; ++j)
        for (int i = 0; i < 6; ++i) {
            const float x = i * 6000.0f, y = j * 4900.0f;
            slabs.push_back(slabOf("DS1", {{x + 200, y + 200}, {x + 5800, y + 200}, {x + 5800, y + 4700}, {x + 200, y + 4700}}));
        }
    SlabRec quarter = slabOf("DS2", {{0, 4800}, {0, 0}, {4800, 0}});
    quarter.SlabEdges[2].SlabEdge = {0, 0, 4800, 0, 90};
    slabs.push_back(quarter);

    const SlabSupports supports(beams, {}, {}, noCalcMarks());
    std::vector<BeamTopStripRec> everyRecorded, indexedRecorded;
    size_t found = 0;
    for (const SlabRec& s : slabs) {
        const std::vector<SlabBeamStrip> every = SlabEdge_BeamTop_Find(s, "Doma", beams, everyRecorded);
        const std::vector<SlabBeamStrip> indexed =
            SlabEdge_BeamTop_Find(s, "Doma", beams, indexedRecorded, noCalcMarks(), &supports);
        EXPECT_EQ(indexed, every) << s.SlabName.toStdString();
        found += every.size();
    }
    EXPECT_EQ(indexedRecorded, everyRecorded);
    EXPECT_GT(found, 50u);
}
