// The member under a click, its depth and texts there, its guides, the regions its grown outline
// touches, and taking regions away, without a window.
#include "earthwork/model/earth_plan_values.h"
#include "earthwork/model/pit_clear.h"
#include "earthwork/model/pit_pick.h"
#include "shared/model/jobfiles/earth_files.h"
#include "shared/model/jobfiles/job_settings.h"
#include "test_job_fixture.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

using namespace qrt95;

// The edges run bottom, right, top, left. The guide test counts on it: edges 0 and 3 are the two
// that meet in the lower left corner.
std::vector<LineArc> rect(float x0, float y0, float x1, float y1)
{
    return {{x0, y0, 0, x1, y0}, {x1, y0, 0, x1, y1}, {x1, y1, 0, x0, y1}, {x0, y1, 0, x0, y0}};
}

PitMember member(const char* label, const char* kind, std::vector<LineArc> edges, double level = 0, double own = 0)
{
    PitMember m;
    m.label = label;
    m.kind = kind;
    m.edges = std::move(edges);
    m.level = level;
    m.own = own;
    return m;
}

TEST(PitPick, TheLowestNumberedMemberHoldingTheClick)
{
    const std::vector<PitMember> members{member("№1-01+F1", "DOKU", rect(0, 0, 2000, 2000)),
                                         member("№1-01+f1", "NUNO", rect(1000, 0, 6000, 600)),
                                         member("№1-01+FG1", "BEAM", rect(3000, 0, 9000, 400))};
    // The result counts from 1 and 0 means no member. (1500, 300) lies in members 1 and 2, (4000,
    // 300) in 2 and 3, and each time the lower number wins, so the order of the list decides.
    EXPECT_EQ(Earth_PitMember_Pick(members, {1500, 300}), 1) << "the footing over the strip";
    EXPECT_EQ(Earth_PitMember_Pick(members, {4000, 300}), 2);
    EXPECT_EQ(Earth_PitMember_Pick(members, {8000, 200}), 3);
    EXPECT_EQ(Earth_PitMember_Pick(members, {8000, 5000}), 0);
    EXPECT_EQ(Earth_PitMember_Pick({}, {0, 0}), 0);
}

TEST(PitPick, DepthAndTextsWhereTheMemberIsClicked)
{
    const QString floor = KaiName_At(1);
    struct Case {
        const char* label;
        const char* kind;
        double level, own, gl;
        const char* S;
        float depth;
        const char* text;
        // The prefix follows the reference used: 総底 with an overall excavation, 現GL where gl is
        // not 0, plain GL otherwise. The number shows the position, so a depth of -350 reads +350
        // here while the text keeps its minus sign.
        QString depthLine;
        QString name;
    };
    // Outside the slab row the depth is own + gl - S, with level 0 throughout: 1650 - 200 = 1450,
    // 1650 - 300 = 1350, 600 - 100 = 500. The slab's 3000 and 300 are there to show that neither
    // changes its 400.
    const Case cases[] = {
        // footing 1500 + 50 + 100 at GL -200: shallower by the 200
        {"№1-01+F1", "DOKU", 0, 1650, -200, "", 1450, "1450", "現GL-1450", Earth_FloorLabel(floor, EarthKey_FootingMark("01+F1"))},
        // the same footing at GL 0 in an overall excavation of 300
        {"№1-01+F1", "DOKU", 0, 1650, 0, "300", 1350, "1350", "総底-1350", Earth_FloorLabel(floor, EarthKey_FootingMark("01+F1"))},
        {"№2-01+FG1", "BEAM", 0, 900, 0, "", 900, "900", "GL-900", Earth_FloorLabel(floor, "FG1")},
        {"№1-01+FS1", "0", 0, 600, -100, "", 500, "500", "現GL-500", Earth_FloorLabel(floor, "FS1")},
        // a slab on grade: below the current ground alone, no overall excavation
        {"DS1*4", "DOMA", 3000, 400, 0, "300", 400, "400", "GL-400", QString()},
        // not below the ground: the sign kept, no region follows
        {"№1-01+F1", "DOKU", 0, 1650, -2000, "", -350, "-350", "現GL+350", Earth_FloorLabel(floor, EarthKey_FootingMark("01+F1"))},
    };
    for (const Case& c : cases) {
        const PitMemberTexts t = Earth_PitMember_Texts(member(c.label, c.kind, {}, c.level, c.own), c.gl, c.S);
        EXPECT_FLOAT_EQ(t.depth, c.depth) << c.label << " " << c.gl;
        EXPECT_EQ(t.depthText, c.text) << c.label;
        EXPECT_EQ(t.depthLine, c.depthLine) << c.label;
        // The slab row leaves its name empty, which skips this check and does not claim that the
        // slab has no name.
        if (!c.name.isEmpty()) {
            EXPECT_EQ(t.name, c.name);
        }
    }
}

TEST(PitPick, GuidesTakeWhatReachesIntoOrCrossesTheGrownOutline)
{
    EarthworkState s;
    // a region whose corner lies inside the footing's grown outline (1500..4500)
    NGRAreaRec region;
    region.Fukasa = "900";
    // The corner (4200, 4200) is the region's one corner within the grown outline, so the two
    // edges that meet there become guides and the other two do not.
    region.edges = rect(4200, 4200, 6000, 6000);
    s.NGRArea = {region};
    // a site line that only crosses it, an overall excavation wholly outside
    s.SekouLine = {EarthDimLine{{0, 3000, 0, 8000, 3000}}};
    SouHoriAreaRec far;
    far.Fukasa = "500";
    for (const LineArc& e : rect(20000, 20000, 22000, 22000))
        far.edges.push_back(EarthDimLine{e});
    s.SouHoriArea = {far};
    PitMember m = member("№1-01+F1", "DOKU", rect(2000, 2000, 4000, 4000));
    std::vector<LineArc> yellow;
    const PitMarkHook marks = [&](PitMark, const LineArc& e, int32_t colour, int16_t) {
        if (colour == kPitYellow)
            yellow.push_back(e);
    };

    // A depth of 1499 is the last whole number below the step at 1500, so the footing's 2000 to
    // 4000 becomes 1500 to 4500. The guides are written into s, and the grown outline is returned.
    const PitGuides g = Earth_PitGuides_Make(s, m, 1499, kPitBlue, true, &marks);
    ASSERT_EQ(g.grown, rect(1500, 1500, 4500, 4500)) << "grown by 500 below 1500";
    // the four grown edges, the region's two edges from its inner corner, the site line
    ASSERT_EQ(s.HojoSen.size(), 7u);
    EXPECT_TRUE(Earth_ElementListed(s.HojoSen, s.SekouLine[0].line));
    EXPECT_TRUE(Earth_ElementListed(s.HojoSen, region.edges[0]));
    EXPECT_TRUE(Earth_ElementListed(s.HojoSen, region.edges[3]));
    EXPECT_FALSE(Earth_ElementListed(s.HojoSen, region.edges[1]));
    EXPECT_FALSE(Earth_ElementListed(s.HojoSen, far.edges[0].line));
    // ends and crossings: the site line meets the grown sides at x 1500 and 4500
    EXPECT_TRUE(Earth_PointListed(s.HojoTen, {1500, 3000}));
    EXPECT_TRUE(Earth_PointListed(s.HojoTen, {4500, 3000}));
    // The region's bottom edge runs along y 4200 from x 4200 to 6000 and so passes the grown right
    // side at x 4500.
    EXPECT_TRUE(Earth_PointListed(s.HojoTen, {4500, 4200})) << "the region's edge crosses the grown side";
    // The ends of a listed line are points too, even where they lie far outside the grown outline.
    EXPECT_TRUE(Earth_PointListed(s.HojoTen, {8000, 3000}));
    EXPECT_EQ(yellow.size(), s.HojoSen.size()) << "each line marked as its crossings are sought";
    EXPECT_TRUE(g.full.isEmpty());

    // a damaged outline grows nothing and lays no guide
    EarthworkState t;
    // Two lines that run back over each other enclose nothing. The empty grown outline tells the
    // caller, and s is left without guides instead of with some of them.
    PitMember broken = member("№2-01+F2", "DOKU", {{0, 0, 0, 1000, 0}, {1000, 0, 0, 0, 0}});
    EXPECT_TRUE(Earth_PitGuides_Make(t, broken, 1000, kPitBlue, false).grown.empty());
    EXPECT_TRUE(t.HojoSen.empty());
}

TEST(PitPick, RegionsTheGrownOutlineTouches)
{
    const std::vector<LineArc> grown = rect(1500, 1500, 4500, 4500);
    struct Case {
        const char* what;
        std::vector<LineArc> region;
        bool touched;
    };
    // The cases need different tests: a corner of the outline in the region, a corner of the
    // region in the outline, or edges that cross. The strip, at y 2500 to 3500 and x 0 to 6000,
    // has no corner in the outline and holds none of it, so crossing edges alone reveal it.
    const Case cases[] = {
        {"holding a corner of it", rect(4000, 4000, 6000, 6000), true},
        // no edge of the outline ends on the region's edge of the same number
        {"along its side", {{4500, 4500, 0, 7000, 4500}, {7000, 4500, 0, 7000, 1500}, {7000, 1500, 0, 4500, 1500},
                            {4500, 1500, 0, 4500, 4500}},
         true},
        {"a strip across it, no corner inside either", rect(0, 2500, 6000, 3500), true},
        {"a region inside it", rect(2000, 2000, 2500, 2500), true},
        {"apart from it", rect(6000, 6000, 8000, 8000), false},
    };
    for (const Case& c : cases) {
        EarthworkState s;
        NGRAreaRec r;
        r.Fukasa = "900";
        r.edges = c.region;
        // The region under test stands second, behind one far away. The result has to be index 1,
        // counted from 0 unlike the member numbers above, which also shows that the first one was
        // passed over.
        s.NGRArea = {NGRAreaRec{"far", "900", 0, 0, 0, 0, 0, rect(20000, 0, 21000, 1000)}, r};
        const std::vector<int> touched = Earth_ClickPit_Touched(s, grown);
        EXPECT_EQ(touched == std::vector<int>{1}, c.touched) << c.what;
        // The check above would also accept a wrong index where no touch is expected, so the list
        // has to be empty there as well.
        EXPECT_EQ(touched.empty(), !c.touched) << c.what;
    }
}

class PitClear : public qrt95::testing::JobFolderTest {
protected:
    EarthworkState s;
    PitWorkLists w;

    void SetUp() override
    {
        // The base class has to set up first, since this fixture builds on the job folder that the
        // tests write to.
        qrt95::testing::JobFolderTest::SetUp();
        for (int i = 1; i <= 3; ++i) {
            NGRAreaRec r;
            // Qt's arg replaces each %1 with the same number, so one call fills all three places:
            // region 2 becomes T2K1独基2-F2. Name, depth, colour, dimension and outline differ
            // between the regions, so a field left behind in a move shows.
            r.Name = QStringLiteral("T%1K1独基%1-F%1").arg(i);
            r.Fukasa = QString::number(900 + i);
            r.Col = 0x10 * i;
            r.SnpoXs = float(i);
            r.edges = rect(float(3000 * i), 0, float(3000 * i + 2000), 2000);
            s.NGRArea.push_back(r);
            s.DomaHydo.push_back(DomaHydoRec{QStringLiteral("S%1").arg(i), "100", rect(0, 0, 1, 1)});
        }
        s.EarthKai = 1;
        s.GenjyoGL = "-300";
        s.SekouLine = {EarthDimLine{{0, 0, 0, 9000, 0}}};
        s.HojoSen = {LineArc{0, 0, 0, 1000, 0}};
        s.MoridoArea = {MoridoAreaRec{"M", "200", rect(0, 0, 100, 100), 0, 0, {}}};
        w.WorkArea = {WorkAreaRec{{}, rect(0, 0, 10, 10)}};
        w.UsedArea = {UsedAreaRec{1, rect(0, 0, 10, 10)}};
    }
    void writeAll()
    {
        // A failed ASSERT leaves this helper but not the test that called it, so later checks
        // there still run.
        ASSERT_TRUE(Earth_Data_Save(s).ok());
        // The content does not matter, because the tests ask whether the files are still there.
        // The flag is set to 1 below so that reading 0 afterwards proves it was rewritten.
        for (const char* f : {"DoKJKsanSyo.d8e", "MoridoKsanSyo.d8e", "NegiriZuNb.d8e"})
            writeLines(f, {"1"});
        ASSERT_TRUE(SkMrFlg_Write(1));
    }
};

TEST_F(PitClear, RemovingTheFirstOfThreeMovesTheOthersDownWhole)
{
    // Copies are taken first, because the removal moves the records and a reference would then
    // show another region.
    const NGRAreaRec second = s.NGRArea[1], third = s.NGRArea[2];
    const DomaHydoRec strip2 = s.DomaHydo[1], strip3 = s.DomaHydo[2];
    Earth_NGRArea_Remove(s, 0);
    ASSERT_EQ(s.NGRArea.size(), 2u);
    EXPECT_EQ(s.NGRArea[0], second) << "label, depth, colour, dimension, outline";
    EXPECT_EQ(s.NGRArea[1], third);
    EXPECT_EQ(s.DomaHydo, (std::vector<DomaHydoRec>{strip2, strip3})) << "the stripping outlines move with them";
    // Index 5 lies beyond the two that are left and has to be ignored without touching the list.
    Earth_NGRArea_Remove(s, 5);
    EXPECT_EQ(s.NGRArea.size(), 2u) << "past the list: nothing";
}

TEST_F(PitClear, AllRegionsGoWithWhatWasMadeFromThemTheOutlinesStay)
{
    writeAll();
    Earth_AllNGR_Clear(s, w);
    EXPECT_TRUE(s.NGRArea.empty());
    EXPECT_TRUE(s.DomaHydo.empty());
    EXPECT_TRUE(s.MoridoArea.empty());
    EXPECT_TRUE(w.UsedArea.empty());
    EXPECT_EQ(s.EarthKai, 0);
    EXPECT_EQ(s.GenjyoGL, "-300");
    EXPECT_EQ(s.SekouLine.size(), 1u);
    EXPECT_EQ(s.HojoSen.size(), 1u);
    EXPECT_EQ(w.WorkArea.size(), 1u);
    // The emptied state is saved before the files are removed, so Dokoji.d8e, which stays, holds
    // the site line but no regions. Clearing the lists does not by itself change what is on disk.
    ASSERT_TRUE(Earth_Data_Save(s).ok());
    EXPECT_TRUE(Earth_AllNGR_Files());
    EXPECT_TRUE(jobFileExists("Dokoji.d8e"));
    EXPECT_EQ(DokojiFile_Read().rec.SekouLine.size(), 1u);
    EXPECT_TRUE(DokojiFile_Read().rec.NGRArea.empty());
    for (const char* f : {"Doma_Hydo.d8e", "DoKJmorido.d8e", "DoKJKsanSyo.d8e", "MoridoKsanSyo.d8e", "NegiriZuNb.d8e"})
        EXPECT_FALSE(jobFileExists(f)) << f;
    EXPECT_EQ(SkMrFlg_Read().flag, 0);
    // again with none of the files there: no error, the flag still written
    ASSERT_TRUE(QFile::remove(jobDir() + "/SkMrFlg.d8e"));
    EXPECT_TRUE(Earth_AllNGR_Files());
    EXPECT_EQ(SkMrFlg_Read().flag, 0);
}

TEST_F(PitClear, TheResetEmptiesEveryListAndDeletesTheFiles)
{
    writeAll();
    Earth_Reset_Clear(s, w);
    // The reset goes further than clearing the regions: the ground level, site lines, guides and
    // work regions, which stay there, are emptied here.
    EXPECT_TRUE(s.GenjyoGL.isEmpty());
    EXPECT_TRUE(s.SekouLine.empty());
    EXPECT_TRUE(s.HojoSen.empty());
    EXPECT_EQ(s.HojoSenDspFlag, 0);
    EXPECT_TRUE(w.WorkArea.empty());
    // No save is needed in between, since Dokoji.d8e itself is deleted here instead of being kept
    // with fewer records.
    EXPECT_TRUE(Earth_Reset_Files());
    for (const char* f : {"Dokoji.d8e", "Doma_Hydo.d8e", "DoKJmorido.d8e", "DoKJKsanSyo.d8e", "MoridoKsanSyo.d8e",
                          "NegiriZuNb.d8e"})
        EXPECT_FALSE(jobFileExists(f)) << f;
    EXPECT_EQ(SkMrFlg_Read().flag, 0);
}

} // namespace
