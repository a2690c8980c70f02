// The point pit's pick, depth and guides, the stripping regions and the fill regions, without a
// window.
#include "earthwork/model/earth_sheet_fill.h"
#include "earthwork/model/pit_point.h"
#include "earthwork/model/strip_regions.h"
#include "shared/model/geom/geom_polygon.h"

#include <gtest/gtest.h>

namespace {

using namespace qrt95;

// A closed loop of straight edges, in the order y0, x1, y1, x0. The inside tests need the loop
// closed.
std::vector<LineArc> stripRect(float x0, float y0, float x1, float y1)
{
    return {{x0, y0, 0, x1, y0}, {x1, y0, 0, x1, y1}, {x1, y1, 0, x0, y1}, {x0, y1, 0, x0, y0}};
}

// The height is text as the collection writes it: a minus for a slab below the ground and a
// leading blank for one that is not. An empty text means that no level is known.
EarthSlab stripSlab(const char* name, std::vector<LineArc> edges, const char* height)
{
    EarthSlab a;
    a.name = name;
    a.edges = std::move(edges);
    a.height = height;
    return a;
}

NGRAreaRec ngrRegion(const char* name, std::vector<LineArc> edges, const char* depth = "1450")
{
    NGRAreaRec r;
    r.Name = name;
    r.Fukasa = depth;
    r.edges = std::move(edges);
    return r;
}

struct StripExtent {
    float x0, y0, x1, y1;
};
// The ends are worked out first, because an arc edge stores its centre and angles instead of end
// points. The bulge of an arc between its ends is not counted, and an empty outline gives back the
// reversed start values.
StripExtent stripExtent(const std::vector<LineArc>& edges)
{
    StripExtent e{1e9f, 1e9f, -1e9f, -1e9f};
    for (const LineArc& l : edges)
        for (const PlanPoint p : {ArcEnds_FromCentre(l).start, ArcEnds_FromCentre(l).end}) {
            e.x0 = std::min(e.x0, p.x);
            e.y0 = std::min(e.y0, p.y);
            e.x1 = std::max(e.x1, p.x);
            e.y1 = std::max(e.y1, p.y);
        }
    return e;
}

bool stripHolds(const std::vector<LineArc>& edges, PlanPoint p) { return Point_InOutline(p, OutlineRow(edges)); }

// ---- fill regions ----

TEST(FillRegions, OnePerSlabAboveTheGroundNumberedByTheSlab)
{
    // Only " 250" and " 37.5" lie above the ground. The slab between them gives nothing, yet it
    // still counts in the numbering: the second region is named №4, not №2.
    const std::vector<EarthSlab> slabs{stripSlab("DS1", stripRect(0, 0, 4000, 4000), "-200"),
                                       stripSlab("DS2", stripRect(5000, 0, 9000, 4000), " 250"),
                                       stripSlab("DS3", stripRect(10000, 0, 14000, 4000), " 0"),
                                       stripSlab("DS123456789AB", stripRect(15000, 0, 19000, 4000), " 37.5"),
                                       stripSlab("DS5", stripRect(20000, 0, 24000, 4000), "")};
    const std::vector<MoridoAreaRec> f = FillRegions_Rebuild(slabs);
    ASSERT_EQ(f.size(), 2u) << "below the ground, level with it and without a level: no fill";
    EXPECT_EQ(f[0].Name, "№2-01+DS2") << "the label carries the slab's number";
    // The leading blank of " 250" is gone in the region's text.
    EXPECT_EQ(f[0].Atusa, "250");
    EXPECT_EQ(f[0].edges, slabs[1].edges);
    EXPECT_EQ(f[1].Name, "№4-01+DS123456789AB") << "the whole name";
    EXPECT_EQ(f[1].Atusa, "37.5");
}

// A slab's height as the collection writes it, from very large to very small: the region's
// thickness is written in plain digits, never an exponent a cut could take off, so that the fill
// sheet reads it as written: more whole digits than any entry holds count as 0 and are named,
// a tiny height gives no thickness and is named by nothing.
TEST(FillRegions, AThicknessAsWrittenIsReadByTheFillSheetAsTheSlabGaveIt)
{
    // The written text holds at most ten characters. 1E+15 is cut to "1000000000", and
    // 1.220703E-04, written out as .0001220703, loses its last digit. Cutting digits is harmless
    // for the small value, and the large one stays too large to be accepted.
    const struct Case {
        const char* height;
        const char* written;
        float metres;
        bool named;
    } cases[] = {
        {" 1234567", "1234567", 1234.57f, false},
        {" 1.234568E+07", "12345680", 0, true},
        {" 1E+15", "1000000000", 0, true},
        {" 1.220703E-04", ".000122070", 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.height);
        const std::vector<MoridoAreaRec> f = FillRegions_Rebuild({stripSlab("DS1", stripRect(0, 0, 4000, 4000), c.height)});
        ASSERT_EQ(f.size(), 1u);
        EXPECT_EQ(f[0].Atusa, QString::fromLatin1(c.written));
        const FillSheetMade made = MoridoKsanSyo_Rows(f);
        // The sheet holds metres with two decimals: 1234567 becomes 1234.57. The tiny thickness
        // comes to 0 and is not named, whereas a refused one is 0 with a message.
        EXPECT_FLOAT_EQ(made.sheet.row(1).MD_AT, c.metres);
        EXPECT_EQ(made.messages,
                  c.named ? QStringList{QStringLiteral("盛土[№1]DS1の厚さ %1 は入力できない値のため 0 とします。").arg(c.written)}
                          : QStringList{});
    }
}

TEST(FillRegions, UpdatedOnlyWhenTheSlabsGiveOthersAndNeverFromNoSlabs)
{
    // The answer tells whether the regions changed. An empty slab list and a list whose slabs give
    // no fill are two different things: the first keeps the regions, the second clears them.
    EarthworkState s;
    const std::vector<EarthSlab> slabs{stripSlab("DS1", stripRect(0, 0, 4000, 4000), " 300")};
    EXPECT_TRUE(Earth_FillRegions_Update(s, slabs));
    ASSERT_EQ(s.MoridoArea.size(), 1u);
    EXPECT_FALSE(Earth_FillRegions_Update(s, slabs)) << "the same slabs change nothing";
    EXPECT_FALSE(Earth_FillRegions_Update(s, {})) << "slabs that could not be collected keep the regions";
    EXPECT_EQ(s.MoridoArea.size(), 1u);
    // the ground level moved: the slab now lies below it
    EXPECT_TRUE(Earth_FillRegions_Update(s, {stripSlab("DS1", stripRect(0, 0, 4000, 4000), "-100")}));
    EXPECT_TRUE(s.MoridoArea.empty());
}

// ---- the tests of a stripping click ----

TEST(StripPick, RefusalsInOrder)
{
    EarthworkState s;
    s.NGRArea = {ngrRegion("T1K1独基1-F1", stripRect(0, 0, 2000, 2000))};
    MoridoAreaRec fill;
    fill.edges = stripRect(20000, 0, 24000, 4000);
    s.MoridoArea = {fill};
    // The slabs overlap the other areas on purpose: DS1 surrounds the excavation region and DS3
    // lies exactly under the fill region. One click can then meet several reasons for refusal, and
    // the message shows which was tested first.
    const std::vector<EarthSlab> slabs{stripSlab("DS1", stripRect(-1000, -1000, 10000, 8000), "-350"),
                                       stripSlab("DS2", stripRect(12000, 0, 16000, 4000), " 0"),
                                       stripSlab("DS3", stripRect(20000, 0, 24000, 4000), " 200")};
    struct Case {
        PlanPoint p;
        bool fillTest;
        int area;
        const char* message;
    };
    // The point 1000, 1000 lies in DS1 and would be taken, but the excavation region is asked
    // first. At 22000, 2000 the fill region answers; with that test off, the click goes on to the
    // slab and fails because DS3 lies above the ground.
    for (const Case c : {Case{{1000, 1000}, true, 0, "すでに根切りが行われている領域です"},
                         Case{{22000, 2000}, true, 0, "ここは盛り土領域です"},
                         Case{{22000, 2000}, false, 0, "ここの土間底は、鋤き取り深さがありません"},
                         Case{{30000, 0}, true, 0, "この場所には土間がありません"},
                         Case{{14000, 2000}, true, 0, "ここの土間底は、鋤き取り深さがありません"},
                         Case{{5000, 5000}, true, 1, ""}}) {
        // The area is the slab's number from 1, and 0 stands for a refusal, in which case the
        // message says why.
        const StripPick r = Strip_Point_Test(s, slabs, c.p, c.fillTest);
        EXPECT_EQ(r.area, c.area) << c.p.x << "," << c.p.y;
        EXPECT_EQ(r.message, QString::fromUtf8(c.message)) << c.p.x << "," << c.p.y;
    }
}

// ---- stripping by region ----

TEST(StripRegion, ASlabAloneIsStrippedOnItsOutline)
{
    EarthworkState s;
    // The existing region lies far off, so it cuts nothing. Its stripping record is added by the
    // resize, because the new record must land at the same index as the new region.
    s.NGRArea = {ngrRegion("T1K1独基1-F1", stripRect(30000, 0, 32000, 2000))};
    s.DomaHydo.resize(1);
    PitWorkLists w;
    // DS1 stands second in the list, so its number is 2, the number the stripping record carries
    // behind its name.
    const std::vector<EarthSlab> slabs{stripSlab("DS9", stripRect(50000, 0, 51000, 1000), "-100"),
                                       stripSlab("DS1", stripRect(1000, 1000, 11000, 9000), "-350")};
    const StripRegionMade r = Sukitori(s, w, slabs, {6000, 5000}, 1);
    ASSERT_TRUE(r.made) << r.message.toStdString();
    ASSERT_EQ(s.NGRArea.size(), 2u);
    const NGRAreaRec& g = s.NGRArea[1];
    EXPECT_EQ(g.Name, "DS1");
    // The height "-350" loses its sign: the region holds a depth, measured downwards.
    EXPECT_EQ(g.Fukasa, "350") << "the level's size";
    const StripExtent e = stripExtent(g.edges);
    // nothing to keep out of: the traced slab as it is
    EXPECT_NEAR(e.x0, 1000, 1);
    EXPECT_NEAR(e.x1, 11000, 1);
    EXPECT_NEAR(e.y1, 9000, 1);
    ASSERT_EQ(s.DomaHydo.size(), 2u);
    // The region is named by the slab alone, the record by the slab and its number. The number
    // tells slabs of the same name apart.
    EXPECT_EQ(s.DomaHydo[1].Name, "DS1* 2");
    EXPECT_EQ(s.DomaHydo[1].Fukasa, "350");
    EXPECT_EQ(s.DomaHydo[1].edges, slabs[1].edges) << "the first stripping of a slab holds its outline";
    EXPECT_NE(g.Col, 0);
    EXPECT_EQ(s.EarthKai, 1);
    ASSERT_EQ(w.WorkArea.size(), 1u) << "the work regions are the excavation regions before it";
}

TEST(StripRegion, ASlabAtThePlanOriginIsStripped)
{
    EarthworkState s;
    PitWorkLists w;
    // The first corner is 0, 0, so real edges hold zeros here. They must not be taken for unused
    // ones. The state is also empty, which shows that the first region needs no earlier one.
    const std::vector<EarthSlab> slabs{stripSlab("DS1", stripRect(0, 0, 10000, 8000), "-350")};
    const StripRegionMade r = Sukitori(s, w, slabs, {4000, 4000}, 1);
    ASSERT_TRUE(r.made) << r.message.toStdString();
    ASSERT_EQ(s.NGRArea.size(), 1u);
    const StripExtent e = stripExtent(s.NGRArea[0].edges);
    EXPECT_NEAR(e.x1, 10000, 1);
    EXPECT_NEAR(e.y1, 8000, 1);
    EXPECT_TRUE(stripHolds(s.NGRArea[0].edges, {4000, 4000}));
}

TEST(StripRegion, ARegionAcrossTheSlabCutsItAndTheSideClickedIsTaken)
{
    EarthworkState s;
    // a pit across the slab's right part, from 7000 to 13000
    s.NGRArea = {ngrRegion("T1K1独基1-F1", stripRect(7000, -1000, 13000, 11000))};
    PitWorkLists w;
    const std::vector<EarthSlab> slabs{stripSlab("DS1", stripRect(1000, 1000, 11000, 9000), "-350")};
    const StripRegionMade r = Sukitori(s, w, slabs, {4000, 5000}, 1);
    ASSERT_TRUE(r.made) << r.message.toStdString();
    const std::vector<LineArc>& g = s.NGRArea.back().edges;
    const StripExtent e = stripExtent(g);
    EXPECT_LE(e.x1, 7000.5f) << "kept out of the pit";
    // 1000 - 100 = 900: a slab that meets a region is grown by 100 before it is cut. The slab that
    // met nothing kept its own outline.
    EXPECT_NEAR(e.x0, 900, 1);
    EXPECT_TRUE(stripHolds(g, {4000, 5000}));
    EXPECT_FALSE(stripHolds(g, {9000, 5000}));

    // a click off the slab: nothing entered
        const StripRegionMade again = Sukitori(s, w, slabs, {4000, 10000}, 1);
    EXPECT_FALSE(again.made) << "outside the slab";
    EXPECT_EQ(again.message, "この場所には土間がありません");
    EXPECT_EQ(s.NGRArea.size(), 2u) << "nothing entered";
}

TEST(StripRegion, SearchHaidoDomaGivesASlabItsOutlineOnce)
{
    EarthworkState s;
    const std::vector<EarthSlab> slabs{stripSlab("DS1", stripRect(0, 0, 1000, 1000), "-350"),
                                       stripSlab("DS2", stripRect(0, 0, 2000, 2000), "-350")};
    s.NGRArea = {ngrRegion("DS2", stripRect(0, 0, 2000, 2000)), ngrRegion("DS2", stripRect(0, 0, 2000, 2000))};
    // Both records carry the name of slab 2. The search fills the last one and looks for the slab
    // only in those before it.
    s.DomaHydo = {DomaHydoRec{Strip_Name("DS2", 2), "350", {}}, DomaHydoRec{Strip_Name("DS2", 2), "350", {}}};
    EXPECT_EQ(s.DomaHydo[0].Name, "DS2* 2");
    // The first record already names slab 2, so the last gets empty edges. Otherwise the same
    // outline would be held twice.
    SearchHaidoDoma(s, slabs, 2);
    ASSERT_EQ(s.DomaHydo[1].edges.size(), 4u) << "the slab stripped already: four empty edges";
    EXPECT_EQ(s.DomaHydo[1].edges[0], LineArc{});
    // The same last record is filled again, now for slab 1. Its own name still says DS2, which
    // does not matter, since only the older records are compared.
    SearchHaidoDoma(s, slabs, 1);
    EXPECT_EQ(s.DomaHydo[1].edges, slabs[0].edges) << "slab 1 named by no older record";
}

// ---- guides ----

TEST(Guides, WhatGoesInByTheRules)
{
    // Region a has one corner inside, at 3000, 3000, so two of its edges end there. Region b
    // crosses from x -1000 to 5000 with its two long edges, while its short ones stay outside.
    const std::vector<LineArc> outline = stripRect(0, 0, 4000, 4000);
    EarthworkState s;
    s.NGRArea = {ngrRegion("a", stripRect(3000, 3000, 6000, 6000)),       // two edges end inside
                 ngrRegion("b", stripRect(-1000, 1000, 5000, 2000))};     // crosses with both ends outside
    SouHoriAreaRec o;
    for (const LineArc& e : stripRect(10000, 10000, 12000, 12000))
        o.edges.push_back(EarthDimLine{e});
    s.SouHoriArea = {o};                                            // wholly outside
    s.SekouLine = {EarthDimLine{{-2000, 2500, 0, 6000, 2500}}};    // only crosses

    // The guides are added to the state they are given, so each set of rules works on its own
    // copy.
    EarthworkState pit = s;
    const GuidesLaid p = Earth_Guides_Lay(pit, outline, GuideRules{});
    EXPECT_EQ(pit.HojoSen.size(), 4u + 2 + 2 + 1) << "outline, region a's two edges in, region b's two across, the site line";
    EXPECT_FALSE(p.full);
    // Region a's edge at x 3000 meets the outline's side at y 4000. A guide's ends are listed too,
    // even where they lie outside the outline, as the site line's does at x 6000.
    EXPECT_TRUE(Earth_PointListed(pit.HojoTen, {3000, 4000})) << "a crossing";
    EXPECT_TRUE(Earth_PointListed(pit.HojoTen, {6000, 2500})) << "a line's end";

    EarthworkState strip = s;
    // Only the site line is treated differently. The two edges of region b also just cross the
    // outline, and they stay in under both sets of rules.
    Earth_Guides_Lay(strip, outline, GuideRules{true, false});
    EXPECT_EQ(strip.HojoSen.size(), 4u + 2 + 2) << "the site line only crossing: left out";
}

TEST(Guides, ArcsOfOneRadiusAreToldApartByPosition)
{
    EarthworkState s;
    const std::vector<LineArc> outline = stripRect(0, 0, 4000, 4000);
    // two region arcs of radius 1000, each ending inside the outline, about different centres
    s.NGRArea = {ngrRegion("a", {{0, 0, 1000, 0, 90}}), ngrRegion("b", {{4000, 4000, 1000, 180, 90}})};
    Earth_Guides_Lay(s, outline, GuideRules{});
    // Four outline edges and both arcs. The arcs share their radius and sweep, so a test for
    // duplicates that left out the centre would drop a guide.
    EXPECT_EQ(s.HojoSen.size(), 6u);
}

// ---- the point pit's member ----

TEST(PitPoint, PickTakesTheLowestNumberAndTheDepthIsWorkedOutAtTheClick)
{
    EarthPlan plan;
    plan.KaiFukasa = {"", "0"};
    DokuKisoRec f;
    f.Name = "01+F1";
    f.Edges = stripRect(0, 0, 2000, 2000);
    f.kb = "1500";
    f.nr = "50";
    f.bs = "100";
    // Both footings have the same outline, so a click inside it hits two members. The numbers
    // count from 1, and 0 means that none was hit.
    plan.DokuKiso = {f, f};
    plan.DokuKiso[1].Name = "01+F2";
    EarthworkState s;
    s.GenjyoGL = "-200";
    std::vector<PitMember> members = Earth_PitMembers_Collect(PitMemberSources{plan, s}).members;
    ASSERT_EQ(members.size(), 2u);
    EXPECT_EQ(Earth_PitMember_Pick(members, {1000, 1000}), 1) << "overlapping: the lower number";
    EXPECT_EQ(Earth_PitMember_Pick(members, {3000, 1000}), 0);

    PitMemberTexts t = Earth_PitMember_Texts(plan, s, members[0], {1000, 1000});
    // 1500 + 50 + 100 - 200 = 1450, measured from the current ground, as the text in front of the
    // depth says.
    EXPECT_FLOAT_EQ(t.depth, 1450);
    EXPECT_EQ(t.depthText, "1450");
    EXPECT_EQ(t.depthLine, "現GL-1450");
    EXPECT_TRUE(t.nameLine.endsWith(")F1")) << t.nameLine.toStdString();

    // at GL 0 in an overall excavation of 300 at the click
    s.GenjyoGL = "0";
    SouHoriAreaRec o;
    o.Fukasa = "300";
    for (const LineArc& e : stripRect(-5000, -5000, 5000, 5000))
        o.edges.push_back(EarthDimLine{e});
    s.SouHoriArea = {o};
    // The member was collected at a level of -200 and without the excavation, and it is not
    // collected again. The depth still comes out as 1500 + 50 + 100 - 300 = 1350, so it is worked
    // out from the plan and the state at the point clicked.
    t = Earth_PitMember_Texts(plan, s, members[0], {1000, 1000});
    EXPECT_FLOAT_EQ(t.depth, 1350);
    EXPECT_EQ(t.depthLine, "総底-1350");

    // the guides: the outline grown by 500 at this depth
    EarthworkState g;
    // A depth of 1450 is below 1500, so the offset is 500: 0 - 500 = -500 and 2000 + 500 = 2500.
    // The guides go into an empty state, which leaves just the four grown edges and their four
    // corners to count.
    const PitGuides guides = Earth_PitGuides_Make(g, members[0], 1450);
    const StripExtent e = stripExtent(guides.grown);
    EXPECT_NEAR(e.x0, -500, 0.5);
    EXPECT_NEAR(e.y1, 2500, 0.5);
    EXPECT_EQ(g.HojoSen.size(), 4u);
    EXPECT_EQ(g.HojoTen.size(), 4u);
}

// ---- stripping by points ----

TEST(StripPoint, TheTargetItsGuidesAndTheRegionOfItsFigure)
{
    EarthworkState s;
    s.GenjyoGL = "-200";
    s.NGRArea = {ngrRegion("T1K1独基1-F1", stripRect(20000, 0, 22000, 2000))};
    s.DomaHydo.resize(1);
    PitWorkLists w;
    const std::vector<EarthSlab> slabs{stripSlab("DS9", stripRect(40000, 0, 41000, 1000), "-100"),
                                       stripSlab("DS1", stripRect(0, 0, 10000, 8000), "-350")};
    // A click that hits no slab gives the area 0 and the reason. This has to be looked at before
    // the other fields of the target are used.
    StripPointTarget t = Syudo_Sukitori(s, w, slabs, {30000, 0}, "1");
    EXPECT_EQ(t.area, 0);
    EXPECT_EQ(t.message, "この場所には土間がありません");

    t = Syudo_Sukitori(s, w, slabs, {5000, 4000}, "1");
    ASSERT_EQ(t.area, 2);
    // The slab's height of -350 is already measured from the current ground, so the level of -200
    // is not taken off once more.
    EXPECT_FLOAT_EQ(t.depth, 350);
    EXPECT_EQ(t.nameLine, "(1)DS1");
    EXPECT_EQ(t.depthLine, "現GL-350");
    EXPECT_EQ(t.oldNameLine, "(1階)DS1");
    EXPECT_EQ(t.oldDepthLine, "GL-350");
    EXPECT_EQ(s.HojoSen.size(), 4u) << "nothing near: the grown outline's edges alone";
    EXPECT_EQ(s.HojoTen.size(), 4u);
    // The outline grows by 100, from 0 to -100.
    EXPECT_NEAR(stripExtent(t.grown).x0, -100, 0.5);

    QStringList notes;
    // The grown outline serves as the figure the points would give. The target of the click is
    // passed on with it, because it holds the slab and the depth that the new region needs.
    ASSERT_TRUE(Earth_StripFigure_Enter(s, w, slabs, t, t.grown, 1, notes)) << notes.join(" ").toStdString();
    ASSERT_EQ(s.NGRArea.size(), 2u);
    EXPECT_EQ(s.NGRArea[1].Name, "DS1");
    EXPECT_EQ(s.NGRArea[1].Fukasa, "350");
    EXPECT_EQ(s.DomaHydo[1].Name, "DS1* 2");
    EXPECT_EQ(s.DomaHydo[1].Fukasa, "350");
    // The record keeps the slab's own outline. The figure is 100 larger on each side and stays
    // with the region only.
    EXPECT_EQ(s.DomaHydo[1].edges, slabs[1].edges);
}

// ---- the slabs in view ----

TEST(DomaGamen, ASlabIsInViewByAnEdgeEndInsideTheShrunkView)
{
    // the view from x 0 to 20000, y 20000 down to 0
    const std::vector<EarthSlab> slabs{stripSlab("cover", stripRect(-5000, -5000, 25000, 25000), "-1"),
                                       stripSlab("corner", stripRect(-5000, -5000, 1001, 1001), "-1"),
                                       stripSlab("edge", stripRect(-5000, -5000, 999, 999), "-1"),
                                       stripSlab("inside", stripRect(5000, 5000, 6000, 6000), "-1")};
    // The view is given as left, top, width and height, and the negative height makes y run down
    // from 20000 to 0. The corner at 1001 counts and the one at 999 does not, so about 1000 is
    // taken off at the edge, 5 percent of the width. "cover" fills the whole view but has no edge
    // end in it, so it is not listed. The numbers count from 1.
    EXPECT_EQ(DomaGamen_Visible(slabs, 0, 20000, 20000, -20000), (std::vector<int>{2, 4}));
}

} // namespace

namespace {

TEST(StripDone, EverySlabHasItsStrippingOrFill)
{
    using namespace qrt95;
    // One slab of each sort: DS1 needs stripping, DS2 needs a fill region, and DS3 is level with
    // the ground and needs neither.
    const std::vector<EarthSlab> slabs{stripSlab("DS1", stripRect(1000, 1000, 5000, 5000), "-350"),
                                       stripSlab("DS2", stripRect(6000, 1000, 9000, 5000), " 300"),
                                       stripSlab("DS3", stripRect(10000, 1000, 12000, 5000), " 0")};
    EarthworkState s;
    EXPECT_FALSE(Strip_AllProcessed(s, slabs)) << "no fill region yet";
    // The fill regions are compared with what the slabs would give now, so building them from the
    // same slabs satisfies that half of the test.
    s.MoridoArea = FillRegions_Rebuild(slabs);
    EXPECT_FALSE(Strip_AllProcessed(s, slabs)) << "DS1 not stripped";
    s.NGRArea = {ngrRegion("DS1", stripRect(1000, 1000, 5000, 5000), "350")};
    s.DomaHydo = {DomaHydoRec{Strip_Name("DS1", 1), "350", {}}};
    EXPECT_TRUE(Strip_AllProcessed(s, slabs));
    // The record is empty now, but the region over DS1 is still there and is enough by itself.
    // Either of the two counts.
    s.DomaHydo = {DomaHydoRec{}};
    EXPECT_TRUE(Strip_AllProcessed(s, slabs)) << "an excavation region over it: nothing left to strip";
    s.NGRArea.clear();
    s.DomaHydo.clear();
    // The name is right but the number is 2, while DS1 is slab 1. With the region gone as well,
    // nothing shows that this slab was stripped.
    s.DomaHydo = {DomaHydoRec{Strip_Name("DS1", 2), "350", {}}};
    EXPECT_FALSE(Strip_AllProcessed(s, slabs)) << "a record of another slab";
    s.DomaHydo = {DomaHydoRec{Strip_Name("DS1", 1), "350", {}}};
    // The record names slab 1 again, which settles the stripping. What fails is the fill: DS2
    // gives a thickness of 300, and the region now says 200.
    s.MoridoArea[0].Atusa = "200";
    EXPECT_FALSE(Strip_AllProcessed(s, slabs)) << "fill regions of other levels";
}

} // namespace
