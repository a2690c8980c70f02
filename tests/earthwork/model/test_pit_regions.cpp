// Pit members, the region of one member and the full-automatic run, without a window.
#include "earthwork/model/pit_auto.h"
#include "earthwork/model/pit_members.h"
#include "earthwork/model/pit_region.h"
#include "shared/model/jobfiles/earth_files.h"
#include "test_job_fixture.h"

#include <QDir>
#include <algorithm>
#include <QFile>
#include <gtest/gtest.h>

namespace {

using namespace qrt95;

// The four edges form a closed loop, each starting where the one before ends, and R 0 makes them
// straight. The tests rely on this order: edge 1 lies at y0, edge 2 at x1, edge 3 at y1 and edge 4
// at x0.
std::vector<LineArc> pitRect(float x0, float y0, float x1, float y1)
{
    return {{x0, y0, 0, x1, y0}, {x1, y0, 0, x1, y1}, {x1, y1, 0, x0, y1}, {x0, y1, 0, x0, y0}};
}

// The depth adds up kb, nr and bs and then takes off what the ground lies lower: 1500 + 50 + 100
// at a level of -200 gives 1450. With nr and bs left at "0", kb alone decides.
DokuKisoRec footing(const char* name, std::vector<LineArc> edges, const char* kb, const char* nr = "0",
                    const char* bs = "0")
{
    DokuKisoRec f;
    f.Name = name;
    f.Edges = std::move(edges);
    f.kb = kb;
    f.nr = nr;
    f.bs = bs;
    f.StCon = "0";
    f.Guri = "0";
    return f;
}

// The faces lie 300 to either side of the centre line and both run the same way as it. The
// collection has to turn the second one round to make a closed outline.
NunoKisoRec strip(const char* name, float x0, float x1, float y, const char* kb, int16_t sj = 0, int16_t ej = 0)
{
    NunoKisoRec s;
    s.Name = name;
    s.kb = kb;
    s.Cen = {x0, y, 0, x1, y};
    s.Men1 = {x0, y - 300, 0, x1, y - 300};
    s.Men2 = {x0, y + 300, 0, x1, y + 300};
    s.SJ = sj;
    s.EJ = ej;
    return s;
}

// The depth is mid less glcl, then less the lowering of the ground: 2000 - 2200 - 200 = -400.
// Unlike the footing's, it can be negative for ordinary values, so a test that needs a pit must
// give a mid well above glcl.
KisoBeamRec beam(const char* name, float x0, float x1, float y, const char* glcl, const char* mid)
{
    KisoBeamRec b;
    b.Name = name;
    b.Cen = {x0, y, 0, x1, y};
    b.Men1 = {x0, y - 200, 0, x1, y - 200};
    b.Men2 = {x0, y + 200, 0, x1, y + 200};
    b.GLCL = glcl;
    b.MidHeight = mid;
    return b;
}

SouHoriAreaRec overall(const std::vector<LineArc>& edges, const char* depth)
{
    SouHoriAreaRec a;
    a.Fukasa = depth;
    for (const LineArc& e : edges)
        a.edges.push_back(EarthDimLine{e});
    return a;
}

// The plan is passed without const because the collection also writes each worked-out depth text
// back into its footings and mats. A test may therefore read the plan after this call, and a
// second call starts from the texts the first one left.
PitMembersGathered gather(EarthPlan& plan, const EarthworkState& s)
{
    return Earth_PitMembers_Collect(PitMemberSources{plan, s});
}

// ---- members ----

TEST(PitMembers, DepthsAndTextsByKind)
{
    EarthPlan plan;
    // At the level of -200 used below, these come to 1650 - 200 = 1450, 0 - 200 = -200 and 900 -
    // 200 = 700.
    plan.DokuKiso = {footing("01+F1", pitRect(2000, 2000, 4000, 4000), "1500", "50", "100"),
                     footing("01+F2", pitRect(8000, 2000, 9000, 3000), "0"),
                     footing("01+F3", pitRect(12000, 2000, 13000, 3000), "900")};
    plan.NunoKiso = {strip("01+f1", 2000, 9000, 10000, "-350"), strip("01+f2", 2000, 9000, 14000, "800", 1, 2)};
    plan.KisoBeam = {beam("01+FG1", 2000, 9000, 18000, "2200", "2000"), beam("01+FG2", 2000, 9000, 22000, "2000", "2000")};
    BetaAreaRec mat;
    mat.Name = "01+FS1";
    mat.Edges = pitRect(20000, 2000, 30000, 8000);
    // The mat's depth is the number behind "GL-", here 300, less the 200 by which the ground is
    // lower, so 100.
    mat.TenbaFukasa = "GL-300";
    plan.BetaArea = {mat};

    EarthworkState s;
    s.GenjyoGL = "-200";
    PitMembersGathered g = gather(plan, s);
    // Two footings, two strips, two beams and the mat, in that order. Only a footing is dropped
    // for its depth; the other kinds stay in the list with a negative one, and the indices below
    // depend on that.
    ASSERT_EQ(g.members.size(), 7u) << "the footing not below the ground is left out";
    EXPECT_EQ(g.members[0].label, "№1-01+F1");
    EXPECT_EQ(g.members[0].depth, "1450");
    EXPECT_EQ(g.members[0].kind, "DOKU");
    EXPECT_EQ(g.members[1].label, "№3-01+F3") << "numbers of the source list";
    EXPECT_EQ(g.members[1].depth, "700");

    struct Case {
        size_t m;
        const char* kind;
        const char* depth;
    };
    // Strips: -350 - 200 = -550 and 800 - 200 = 600. Beams: 2000 - 2200 - 200 = -400 and 2000 -
    // 2000 - 200 = -200.
    for (const Case c : {Case{2, "NUNO", "-550"}, Case{3, "NUNO", "600"}, Case{4, "BEAM", "-400"}, Case{5, "BEAM", "-200"},
                         Case{6, "0", "100"}}) {
        EXPECT_EQ(g.members[c.m].kind, c.kind) << c.m;
        EXPECT_EQ(g.members[c.m].depth, c.depth) << c.m << " keeps its sign when not below the ground";
    }
    // The strip was made with the codes 1 at its start and 2 at its end: 1 gives an empty text and
    // 2 gives "J".
    EXPECT_EQ(g.members[3].SJ, "");
    EXPECT_EQ(g.members[3].EJ, "J");
    EXPECT_EQ(g.members[3].text, (PlanPoint{5500, 14000})) << "the middle of the centre line";
    // The outline goes along Men1, across the end, back along Men2 and across the start. With the
    // centre line at y 14000 the faces lie at 13700 and 14300, so both closings are 600 long.
    const auto& e = g.members[3].edges;
    ASSERT_EQ(e.size(), 4u);
    EXPECT_EQ(e[1], (LineArc{9000, 13700, 0, 9000, 14300})) << "edge 2 closes the end";
    EXPECT_EQ(e[3], (LineArc{2000, 14300, 0, 2000, 13700})) << "edge 4 closes the start";

    // At GL 0 a beam whose values balance reads "0"; a mat of GL-300 reads 300.
    s.GenjyoGL = "";
    // An empty level counts as 0. The mat is the last member and the second beam stands just
    // before it, which is why both are looked up from the back.
    g = gather(plan, s);
    EXPECT_EQ(g.members.back().depth, "300");
    EXPECT_EQ(g.members[g.members.size() - 2].depth, "0");

    // Inside an overall excavation of 300 the footing's depth is taken below its bottom, which
    // lies 300 below the current ground, as the plan labels it ("総底-"): 1650 - 200 - 300.
    s.GenjyoGL = "-200";
    s.SouHoriArea = {overall(pitRect(1000, 1000, 5000, 5000), "300")};
    g = gather(plan, s);
    EXPECT_EQ(g.members[0].depth, "1150");
    EXPECT_EQ(plan.DokuKiso[0].DepthText, "1150") << "the element's depth text, as the plan draws it";

    // A floor below: its level from the plan's floor depths.
    plan.KaiFukasa = {"", "-1000"};
    // The overall excavation is taken away first, so that only the floor's 1000 comes off: 1650 -
    // 200 - 1000 = 450.
    s.SouHoriArea.clear();
    g = gather(plan, s);
    EXPECT_EQ(g.members[0].depth, "450");
}

// Footings are taken by their depth worked out with the level of now, not by the text an earlier
// drawing left (empty when never drawn, stale after a new level); a mat above the ground reads
// its signed depth, not an earlier one, and so gets no pit.
TEST(PitMembers, TakenByTheirDepthNowNotByAnEarlierText)
{
    EarthPlan plan;
    // At the level of -500 the first footing is 1500 - 500 = 1000 deep and the second 100 - 500 =
    // -400. The second also carries a positive old text, which would let it in if the text were
    // asked instead of the sum.
    plan.DokuKiso = {footing("01+F1", pitRect(2000, 2000, 4000, 4000), "1500"),
                     footing("01+F2", pitRect(8000, 2000, 9000, 3000), "100")};
    plan.DokuKiso[1].DepthText = "100";   // drawn at the design GL
    BetaAreaRec mat;
    mat.Name = "01+FS1";
    mat.Edges = pitRect(20000, 2000, 30000, 8000);
    mat.TenbaFukasa = "GL-300";
    mat.DepthText = "300";
    plan.BetaArea = {mat};
    EarthworkState s;
    s.GenjyoGL = "-500";
    const PitMembersGathered g = gather(plan, s);
    // What remains is the first footing and the mat. The mat stays although it reads 300 - 500 =
    // -200, because depth does not keep a mat out of the list; its old text "300" is overwritten
    // with the new value.
    ASSERT_EQ(g.members.size(), 2u);
    EXPECT_EQ(g.members[0].label, "№1-01+F1") << "no text yet, below the ground: taken";
    EXPECT_EQ(g.members[0].depth, "1000");
    EXPECT_EQ(g.members[1].kind, "0") << "the footing now above the ground is left out";
    EXPECT_EQ(g.members[1].depth, "-200");
    EXPECT_EQ(plan.BetaArea[0].DepthText, "-200");
}

// In an arc edge the first two numbers are the centre, and the last two are the start angle and
// the sweep. Running a side back therefore means starting at 90 and sweeping -90, not swapping the
// two numbers. The closings stay straight, since they only bridge the 600 between the radii 2700
// and 3300.
TEST(PitMembers, ArcStripHasArcSidesTheSecondRunBack)
{
    EarthPlan plan;
    NunoKisoRec s;
    s.Name = "01+f1";
    s.kb = "1000";
    s.Cen = {5000, 5000, 3000, 0, 90};
    s.Men1 = {5000, 5000, 2700, 0, 90};
    s.Men2 = {5000, 5000, 3300, 0, 90};
    plan.NunoKiso = {s};
    const EarthworkState none;
    const auto g = gather(plan, none);
    ASSERT_EQ(g.members.size(), 1u);
    const auto& e = g.members[0].edges;
    EXPECT_EQ(e[0], s.Men1);
    EXPECT_EQ(e[2], (LineArc{5000, 5000, 3300, 90, -90}));
    EXPECT_EQ(e[1].R, 0);
    EXPECT_EQ(e[3].R, 0);
}

// Neither the kind nor the depth decides alone. A footing of 100 goes before a strip of 500 but
// after a strip of 2000, so a change that sorts by one and then by the other breaks these cases.
TEST(PitMembers, SortByKindValueAndDepth)
{
    // The label is built from the kind and the depth, so comparing labels afterwards also shows
    // that the fields of a member moved together.
    auto m = [](const char* kind, const char* depth) {
        PitMember p;
        p.kind = kind;
        p.depth = depth;
        p.label = QStringLiteral("%1 %2").arg(kind, depth);
        return p;
    };
    struct Case {
        std::vector<PitMember> in;
        std::vector<QString> want;
    };
    const std::vector<Case> cases = {
        {{m("NUNO", "1000"), m("BEAM", "2500")}, {"BEAM 2500", "NUNO 1000"}},
        {{m("BEAM", "2000"), m("NUNO", "1000")}, {"BEAM 2000", "NUNO 1000"}},
        {{m("DOKU", "900"), m("DOKU", "1300")}, {"DOKU 1300", "DOKU 900"}},
        // the kind value follows its member: falling values throughout
        {{m("0", "100"), m("DOKU", "100"), m("NUNO", "2000")}, {"NUNO 2000", "DOKU 100", "0 100"}},
        // a footing brought to the front is not passed over by a strip of lower value
        {{m("BEAM", "100"), m("DOKU", "100"), m("NUNO", "500")}, {"DOKU 100", "NUNO 500", "BEAM 100"}},
    };
    for (const Case& c : cases) {
        // The order is made in place, hence the copy of the constant case.
        std::vector<PitMember> v = c.in;
        PitMembers_Order(v);
        for (size_t i = 0; i < v.size(); ++i)
            EXPECT_EQ(v[i].label, c.want[i]);
    }
}

// ---- region of one member ----

struct OneMember {
    EarthworkState s;
    PitWorkLists w;
    std::vector<PitMember> members;
    // The context refers to the three fields above and does not copy them: members added later and
    // regions made through it are seen on both sides. It must stay declared after them, and a
    // copied OneMember would still work on the lists of the first one.
    PitContext c{.s = s, .w = w, .members = members};
    // The depth is entered as finished text, so no ground level or overall excavation plays a part
    // in it. Members are addressed by number from 1, which is the order of these calls.
    void add(const char* label, const char* kind, const char* depth, std::vector<LineArc> edges)
    {
        PitMember m;
        m.label = label;
        m.kind = kind;
        m.depth = depth;
        m.edges = std::move(edges);
        members.push_back(m);
    }
};

// The offset jumps at 1500, and 1500 itself already belongs to the deeper band. The values for
// 1500 and 4000 fit 500 + 0.15 × depth (725 and 1100), but 5000 would then give 1250, so another
// rule holds by that depth.
TEST(PitRegion, WorkingValuesByDepth)
{
    struct Case {
        float depth, offset;
    };
    for (const Case c : {Case{1499, 500}, Case{1500, 725}, Case{4000, 1100}, Case{5000, 2000}})
        EXPECT_FLOAT_EQ(PitWork_Values(c.depth).offset, c.offset) << c.depth;
}

TEST(PitRegion, AFootingAloneGetsItsGrownOutlineLabelColourAndDimension)
{
    OneMember t;
    // Depths of 1450 and 900 are both below 1500, so each outline grows by 500. The grown outlines
    // reach from 1500 to 4500, 7500 to 10500 and 13500 to 16500 in x; they do not touch, and no
    // footing cuts another.
    t.add("№1-01+F1", "DOKU", "1450", pitRect(2000, 2000, 4000, 4000));
    t.add("№2-01+F2", "DOKU", "1450", pitRect(8000, 2000, 10000, 4000));
    t.add("№3-01+F3", "DOKU", "900", pitRect(14000, 2000, 16000, 4000));
    for (int p = 1; p <= 3; ++p)
        EXPECT_EQ(Earth_PitRegion_Make(t.c, p).regions, 1) << p;
    ASSERT_EQ(t.s.NGRArea.size(), 3u);
    const NGRAreaRec& r = t.s.NGRArea[0];
    EXPECT_EQ(r.Name, "T1K1独基1-F1");
    EXPECT_EQ(r.Fukasa, "1450");
    // 2000 - 500 = 1500 and 4000 + 500 = 4500, with the edges in the same order as the member's
    // own.
    EXPECT_EQ(r.edges, pitRect(1500, 1500, 4500, 4500));
    EXPECT_EQ(r.Col, 0xC0E0FF) << "the first colour of the paint table";
    EXPECT_EQ(t.s.NGRArea[1].Col, 0xC0E0FF) << "the same depth, the same colour";
    EXPECT_EQ(t.s.NGRArea[2].Col, 0xC0FFFF);
    // The dimension runs from the region's side at y 1500 to the footing's side at y 2000, so its
    // length is the offset of 500. At x 2700 it stands 300 before the middle of that side, 3000.
    EXPECT_FLOAT_EQ(r.SnpoXs, 2700);
    EXPECT_FLOAT_EQ(r.SnpoYs, 1500);
    EXPECT_FLOAT_EQ(r.SnpoXe, 2700);
    EXPECT_FLOAT_EQ(r.SnpoYe, 2000);
    // The three lists grow together, one entry for each region, even where nothing is stripped.
    // Other code pairs regions and stripping records by index, so an entry must not be left out.
    EXPECT_EQ(t.w.WorkArea.size(), 3u);
    EXPECT_EQ(t.s.DomaHydo.size(), 3u);
}

// The label is T with the region number, K1, the kind's sign, the member's own number, and the
// name without its floor prefix. "№3-01+F1" as region 5 becomes "T5K1独基3-F1". Either + or * may
// end the prefix, a later * belongs to the name, and a DOMA label is passed through whole.
TEST(PitRegion, LabelsByKind)
{
    struct Case {
        const char* member;
        const char* kind;
        int k;
        const char* want;
    };
    for (const Case c : {Case{"№3-01+F1", "DOKU", 5, "T5K1独基3-F1"}, Case{"№3-01+F1*C3", "DOKU", 2, "T2K1独基3-F1*C3"},
                         Case{"№5-02*FG1", "NUNO", 7, "T7K2布5-FG1"}, Case{"№4-01+f1", "NUNO", 1, "T1K1布4-f1"},
                         Case{"№12-01+FG3", "BEAM", 30, "T30K1梁12-FG3"}, Case{"№1-01+FS1", "0", 3, "T3K1耐1-FS1"},
                         Case{"DS1*4", "DOMA", 9, "DS1*4"}})
        EXPECT_EQ(PitRegion_Label(c.member, c.kind, c.k), c.want);
}

TEST(PitRegion, SmallBarrierStrippingAndDamagedCases)
{
    OneMember t;
    t.add("№1-01+F1", "DOKU", "1450", pitRect(2000, 2000, 4000, 4000));
    // An outline of 60 by 80 has a diagonal of exactly 100 and is refused; 61 by 80, with about
    // 100.6, is taken. A refused outline leaves no entry behind, neither as a region nor as a
    // barrier.
    EXPECT_FALSE(Earth_PitRegion_Draw(t.c, 1, "№1-01+F1", pitRect(1000, 1000, 1060, 1080), kPitBlue, 500, 1450));
    EXPECT_TRUE(Earth_PitRegion_Draw(t.c, 1, "№1-01+F1", pitRect(1000, 1000, 1061, 1080), kPitBlue, 500, 1450));
    EXPECT_EQ(t.s.NGRArea.size(), 1u);

    // A member not below the ground limits others in WorkArea only.
    t.add("№2-01+f2", "NUNO", "-100", pitRect(8000, 2000, 10000, 3000));
    // The count of 0 does not mean that nothing happened: the strip still enters WorkArea, where
    // later members are held back by it. Leaving it out there would let their pits run across it.
    EXPECT_EQ(Earth_PitRegion_Make(t.c, 2).regions, 0);
    EXPECT_EQ(t.s.NGRArea.size(), 1u);
    EXPECT_EQ(t.w.WorkArea.size(), 2u);

    // A label holding "DS" fills the stripping record.
    t.add("№1-01+DS1", "0", "400", pitRect(20000, 2000, 24000, 6000));
    EXPECT_EQ(Earth_PitRegion_Make(t.c, 3).regions, 1) << "a mat meeting nothing takes its grown outline";
    // The stripping record is compared with the newest region, since both lists get their entry at
    // the end in the same step.
    EXPECT_EQ(t.s.DomaHydo.back().Name, t.s.NGRArea.back().Name);
    EXPECT_EQ(t.s.DomaHydo.back().Fukasa, "400");

    // Damaged outlines: named, no region, no crash.
    std::vector<LineArc> open = pitRect(30000, 2000, 32000, 4000);
    // The third edge now ends at x 30500 while the fourth still starts at 30000, a gap of 500 in
    // the loop.
    open[2].x2 = 30500;
    t.add("№4-01+F4", "DOKU", "1200", open);
    std::vector<LineArc> zero = pitRect(40000, 2000, 42000, 4000);
    // The added edge has no length and starts and ends on the first corner, so the loop is still
    // closed; it is the edge itself that has no direction to grow from.
    zero.insert(zero.begin(), LineArc{40000, 2000, 0, 40000, 2000});
    t.add("№5-01+F5", "DOKU", "1200", zero);
    // Two edges that run out and back along one line close, but enclose no area.
    t.add("№6-01+F6", "DOKU", "1200", {{50000, 2000, 0, 52000, 2000}, {52000, 2000, 0, 50000, 2000}});
    for (int p = 4; p <= 6; ++p)
        EXPECT_EQ(Earth_PitRegion_Make(t.c, p).regions, 0) << p;
    // One note for each damaged member, in the order they were worked on. The members before them
    // left no note.
    ASSERT_EQ(t.c.notes.size(), 3);
    EXPECT_TRUE(t.c.notes[0].startsWith("№4-01+F4"));
    EXPECT_TRUE(t.c.notes[2].startsWith("№6-01+F6"));
}

TEST(PitRegion, LoopsInsideOrOutsideTheOverallExcavations)
{
    // A mat round a region: its loop is the region's outline.
    for (int16_t flag : {0, 1}) {
        // A fresh set for each flag, because a region made in the first round would stand as a
        // barrier in the second.
        OneMember t;
        // The barrier is put straight into WorkArea without a region in the state. It lies wholly
        // inside the mat, so the mat's outline is not crossed by it.
        t.w.WorkArea = {{"", pitRect(3000, 3000, 5000, 5000)}};
        t.add("№1-01+FS1", "0", "800", pitRect(2000, 2000, 8000, 8000));
        t.c.SouHoriNaiFlag = flag;
        EXPECT_EQ(Earth_PitRegion_Make(t.c, 1).regions, flag == 0 ? 1 : 0)
            << "with 1 and no overall excavation no loop is kept";
    }
}

TEST(PitRegion, ABeamsDimensionIsSoughtOnItsSidesOnly)
{
    // A beam's end closing (edge 2) lies at the offset from the region; its sides do not.
    const std::vector<LineArc> member = pitRect(2000, 2000, 8000, 2400);
    // The region lies 500 from the member's two ends (1500 to 2000 and 8000 to 8500), but 1000 and
    // 600 from its long sides. With an offset of 500 only the ends can match.
    std::vector<LineArc> region = {{1500, 1000, 0, 8500, 1000}, {8500, 1000, 0, 8500, 3000},
                                   {8500, 3000, 0, 1500, 3000}, {1500, 3000, 0, 1500, 1000}};
    const auto ends = Earth_PitSnpo_Find("T1K1梁1-FG1", 500, member, region);
    EXPECT_EQ(ends, PitSnpoEnds{}) << "edges 2 and 4 skipped for a label with G";
    // The letter's case counts: a small f stands for a strip and skips the ends as G does, while
    // the capital F of a footing does not.
    EXPECT_EQ(Earth_PitSnpo_Find("T1K1布1-f1", 500, member, region), ends) << "f: the same";
    const auto any = Earth_PitSnpo_Find("T1K1独基1-F1", 500, member, region);
    // The dimension bridges x 8500 to 8000, the offset of 500. Its y of 1900 is 300 before the
    // middle of the member's end, 2200.
    EXPECT_EQ(any, (PitSnpoEnds{8500, 1900, 8000, 1900})) << "edge 2 taken otherwise";
}

TEST(PitRegion, ClickPitThatCannotCloseALoopSaysSo)
{
    OneMember t;
    // This region lies across the mat's side at y 2000, half inside and half outside, unlike one
    // that lies wholly within the mat.
    t.w.WorkArea = {{"", pitRect(4000, 1000, 6000, 3000)}};
    t.add("№1-01+FS1", "0", "800", pitRect(2000, 2000, 8000, 8000));
    t.c.cmdName = "ｸﾘｯｸつぼ掘り";
    const PitRegionMade r = Earth_PitRegion_Make(t.c, 1);
    EXPECT_EQ(r.regions, 0);
    EXPECT_EQ(r.message, QStringLiteral("根切り領域が作成できませんでした\r　\r申し訳ありませんが、[ﾒﾆｭｰ]→[点指示つぼ掘り]を使って下さい。\r　\r[拡大]なども使って下さい"));
    // The shape stays the same and only the command name goes. The name decides whether a failure
    // is told in a box or passed over, so that a run over many members is not stopped by one of
    // them.
    t.c.cmdName.clear();
    EXPECT_TRUE(Earth_PitRegion_Make(t.c, 1).message.isEmpty()) << "no box in the full-automatic run";
    EXPECT_TRUE(t.s.NGRArea.empty());
}

TEST(PitRegion, AFootingBesideARegionTakesTheRestOfItsGrownOutline)
{
    OneMember t;
    // Both grow by 500, so the first reaches to x 4500 and the second would start at 4000. The
    // overlap of 500 goes to the footing made first; the order of the two calls below decides
    // which one is cut.
    t.add("№1-01+F1", "DOKU", "1000", pitRect(2000, 2000, 4000, 4000));
    t.add("№2-01+F2", "DOKU", "1000", pitRect(4500, 2000, 6500, 4000));
    EXPECT_EQ(Earth_PitRegion_Make(t.c, 1).regions, 1);
    EXPECT_EQ(Earth_PitRegion_Make(t.c, 2).regions, 1);
    ASSERT_EQ(t.s.NGRArea.size(), 2u);
    const auto& second = t.s.NGRArea[1].edges;
    ASSERT_EQ(second.size(), 4u);
    EXPECT_EQ(second[2], (LineArc{4500, 4500, 0, 4500, 1500})) << "it runs along the first region's side";
    // The fixed edge above shows one side only. This loop makes sure that no other edge reaches
    // back into the first region.
    for (const LineArc& e : second) {
        EXPECT_GE(e.x1, 4500);
        EXPECT_GE(e.x2, 4500);
    }
}

// ---- the full-automatic run ----

class PitAuto : public qrt95::testing::JobFolderTest {
protected:
    EarthPlan plan;
    EarthworkState s;
    PitWorkLists w;

    // The base class sets up the job folder that the save tests write to, so it has to run before
    // the plan is filled.
    void SetUp() override
    {
        qrt95::testing::JobFolderTest::SetUp();
        plan.DokuKiso = {footing("01+F1", pitRect(2000, 2000, 4000, 4000), "1200"),
                         footing("01+F2", pitRect(20000, 2000, 22000, 4000), "1200")};
        plan.NunoKiso = {strip("01+f1", 6000, 12000, 3000, "900")};
        plan.KisoBeam = {beam("01+FG1", 6000, 12000, 9000, "200", "1100")};
        BetaAreaRec mat;
        mat.Name = "01+FS1";
        mat.Edges = pitRect(20000, 12000, 26000, 16000);
        mat.TenbaFukasa = "GL-500";
        plan.BetaArea = {mat};
        // With the ground 200 lower the depths are 1000 for both footings, 700 for the strip, 1100
        // - 200 - 200 = 700 for the beam and 300 for the mat. All are positive, so each of the
        // five members can get a pit.
        s.GenjyoGL = "-200";
    }

    // The run works directly on the fixture's state, lists and plan, and the tests look at those
    // afterwards. The callback also receives the total, which is dropped here because the result
    // carries it.
    PitAutoResult run(std::vector<int>* progress = nullptr)
    {
        PitAutoInput in{s, w, plan, 1, {}, nullptr};
        if (progress)
            in.progress = [progress](int done, int) { progress->push_back(done); };
        return Earth_PitAuto_Run(in);
    }
};

TEST_F(PitAuto, KindByKindWithoutOverallExcavation)
{
    // This stands for a text placed by an earlier drawing. The run changes the depths, so it must
    // drop the placing for the plan to work it out again.
    plan.DokuKiso[0].Labels.name = "(1階)F1";
    std::vector<int> progress;
    const PitAutoResult r = run(&progress);
    EXPECT_TRUE(r.ran);
    EXPECT_EQ(r.total, 5);
    EXPECT_EQ(progress, (std::vector<int>{1, 2, 3, 4, 5}));
    ASSERT_EQ(s.NGRArea.size(), 5u) << r.notes.join("\n").toStdString();
    EXPECT_TRUE(s.NGRArea[0].Name.contains("独基"));
    EXPECT_TRUE(s.NGRArea[1].Name.contains("独基"));
    EXPECT_TRUE(s.NGRArea[2].Name.contains("布"));
    EXPECT_TRUE(s.NGRArea[3].Name.contains("梁"));
    EXPECT_TRUE(s.NGRArea[4].Name.contains("耐"));
    EXPECT_EQ(s.EarthKai, 1);
    EXPECT_TRUE(r.saveWanted);
    EXPECT_FALSE(plan.DokuKiso[0].Labels.placed()) << "the plan places the texts afresh";

    // Saving is a step of its own after the run. The files are read back to show that the regions
    // and the ground level come through unchanged, and a successful save leaves the flag at 0.
    const EarthDataSave saved = Earth_PitAuto_Save(s, r, qrt95::MayRewrite::Yes);
    ASSERT_TRUE(saved.ok()) << saved.message.toStdString();
    const DokojiRead back = DokojiFile_Read();
    EXPECT_EQ(back.rec.NGRArea, s.NGRArea);
    EXPECT_EQ(back.rec.GenjyoGL, "-200");
    EXPECT_EQ(SkMrFlg_Read().flag, 0);
}

TEST_F(PitAuto, MembersInAnOverallExcavationFirstAndNoBarrierLeft)
{
    s.SouHoriArea = {overall(pitRect(1000, 1000, 5000, 5000), "300")};
    const PitAutoResult r = run();
    ASSERT_GE(s.NGRArea.size(), 2u) << r.notes.join("\n").toStdString();
    EXPECT_TRUE(s.NGRArea[0].Name.contains("F1")) << "the footing in the overall excavation first";
    EXPECT_EQ(s.NGRArea[0].Fukasa, "700") << "1200 at the ground 200 lower, below the overall's 300";
    // Barriers that the run adds for its own use have to be gone at the end. A record with no name
    // or without a positive depth would be one of them.
    for (const NGRAreaRec& a : s.NGRArea) {
        EXPECT_FALSE(a.Name.isEmpty());
        EXPECT_GT(a.Fukasa.toDouble(), 0);
    }
    EXPECT_EQ(s.NGRArea.size(), s.DomaHydo.size());
    EXPECT_EQ(r.SouHoriNaiFlag, 0);
    // the pit inside stays inside the overall excavation's outline grown by its bands
    for (const LineArc& e : s.NGRArea[0].edges) {
        // The footing grown by 500 reaches from 1500 to 4500, well within the limits; the 1 allows
        // for rounding.
        EXPECT_GE(e.x1, 1000 - 1);
        EXPECT_LE(e.x1, 5000 + 1);
    }
}

TEST_F(PitAuto, StrippingRecordsFollowTheirRegionsThroughTheMerge)
{
    // One slab inside an overall excavation (pass A), one outside (pass B): each region labelled
    // "DS" keeps its stripping record at its own index after the merge.
    plan.BetaArea[0].Name = "01+DS1";
    // The second slab copies the first with its depth text, so it is 500 - 200 = 300 deep where no
    // overall excavation is taken off.
    BetaAreaRec outside = plan.BetaArea[0];
    outside.Name = "01+DS2";
    outside.Edges = pitRect(40000, 12000, 46000, 16000);
    plan.BetaArea.push_back(outside);
    // DS1 200 deep below the overall's bottom: 500 at the ground 200 lower, less 100
    s.SouHoriArea = {overall(pitRect(19000, 11000, 27000, 17000), "100")};
    const PitAutoResult r = run();
    // Equal sizes come first, because the loop below reads both lists with one index.
    ASSERT_EQ(s.NGRArea.size(), s.DomaHydo.size());
    int stripped = 0;
    for (size_t k = 0; k < s.NGRArea.size(); ++k) {
        if (!s.NGRArea[k].Name.contains("DS"))
            continue;
        ++stripped;
        EXPECT_EQ(s.DomaHydo[k].Name, s.NGRArea[k].Name) << k;
        EXPECT_EQ(s.DomaHydo[k].Fukasa, s.NGRArea[k].Fukasa) << k;
    }
    EXPECT_EQ(stripped, 2) << r.notes.join("\n").toStdString();
    // the region of pass A keeps the number it was made with (after the four bands)
    EXPECT_EQ(s.NGRArea[0].Name, "T5K1耐1-DS1");
}

TEST_F(PitAuto, APitStopsAtTheSiteLine)
{
    // At a depth of 1000 the pit would grow by 500, from x 200 to -300. The site line at x 0 lies
    // between, so it has to end there.
    plan.DokuKiso[0].Edges = pitRect(200, 2000, 2200, 4000);
    for (const LineArc& e : pitRect(0, 0, 40000, 40000))
        s.SekouLine.push_back(EarthDimLine{e});
    const PitAutoResult r = run();
    ASSERT_FALSE(s.NGRArea.empty()) << r.notes.join("\n").toStdString();
    const NGRAreaRec& pit = s.NGRArea[0];
    EXPECT_TRUE(pit.Name.contains("F1"));
    float left = 1e9f;
    for (const LineArc& e : pit.edges)
        left = std::min({left, e.x1, e.x2});
    EXPECT_FLOAT_EQ(left, 0) << "cut at the site line, not grown past it";
    // The run uses the site line to cut but must leave its four edges in the state as they were.
    EXPECT_EQ(s.SekouLine.size(), 4u);
}

TEST_F(PitAuto, OnlyMembersInAnOverallExcavationLeaveTheFlagAtZero)
{
    // Only the footing inside the overall excavation remains, so there is nothing to do outside
    // it. The flag must be back at 0 even then.
    plan.DokuKiso.resize(1);
    plan.NunoKiso.clear();
    plan.KisoBeam.clear();
    plan.BetaArea.clear();
    s.SouHoriArea = {overall(pitRect(1000, 1000, 5000, 5000), "300")};
    const PitAutoResult r = run();
    EXPECT_EQ(s.NGRArea.size(), 1u);
    EXPECT_EQ(r.SouHoriNaiFlag, 0);
}

TEST_F(PitAuto, AFileThatCannotBeWrittenLeavesTheFilesAsTheyWere)
{
    // The flag is set to 1 beforehand because a successful save leaves 0. Without this, an
    // untouched flag could not be told from a written one.
    ASSERT_TRUE(SkMrFlg_Write(1, qrt95::MayRewrite::Yes));
    // A file cannot be opened for writing under the name of a folder, so this one fails while the
    // others could be written.
    ASSERT_TRUE(QDir(jobDir()).mkdir("DoKJmorido.d8e")) << "a folder where a file should go";
    const PitAutoResult r = run();
    const EarthDataSave saved = Earth_PitAuto_Save(s, r, qrt95::MayRewrite::Yes);
    EXPECT_FALSE(saved.ok());
    EXPECT_FALSE(saved.message.isEmpty());
    EXPECT_FALSE(QFile::exists(jobDir() + "/Dokoji.d8e")) << "all or none";
    EXPECT_EQ(SkMrFlg_Read().flag, 1) << "the flag as it was";
}

TEST_F(PitAuto, MembersPastTheLimitAreNamedAndLeftOut)
{
    plan = EarthPlan{};
    // One strip more than the limit, each 600 wide and 2000 apart. Numbering starts at 1, so the
    // one left out is the last, f1201 at a limit of 1200. The pointer from qPrintable lives until
    // the end of the statement, long enough for strip to take the name over.
    for (int i = 0; i < kMaxPitMembers + 1; ++i)
        plan.NunoKiso.push_back(strip(qPrintable(QStringLiteral("01+f%1").arg(i + 1)), 2000, 3000,
                                      float(2000 + 2000 * i), "900"));
    const PitMembersGathered g = Earth_PitMembers_Collect(PitMemberSources{plan, s});
    EXPECT_EQ(g.members.size(), size_t(kMaxPitMembers));
    ASSERT_EQ(g.messages.size(), 1);
    EXPECT_TRUE(g.messages[0].contains("01+f1201"));
}

TEST_F(PitAuto, NoMemberChangesNothingAndTheLevelCheck)
{
    plan = EarthPlan{};
    s.NGRArea = {};
    s.MoridoArea = {MoridoAreaRec{"M", "200", {}, 0, 0, {}}};
    const PitAutoResult r = run();
    // With no member the run reports that it did not take place, and the save relies on this: it
    // succeeds without writing, so files of an earlier run are not replaced by an empty result.
    EXPECT_FALSE(r.ran);
    EXPECT_EQ(s.MoridoArea.size(), 1u) << "the fill regions stay";
    EXPECT_TRUE(Earth_PitAuto_Save(s, r, qrt95::MayRewrite::Yes).ok());
    EXPECT_FALSE(QFile::exists(jobDir() + "/Dokoji.d8e")) << "nothing saved";

    // A non-empty answer is the refusal. A level above 0 is refused, while 0 and levels below it
    // pass.
    EXPECT_FALSE(Earth_GenjyoGL_Check("100").isEmpty());
    EXPECT_TRUE(Earth_GenjyoGL_Check("-350").isEmpty());
    EXPECT_TRUE(Earth_GenjyoGL_Check("±0").isEmpty());
    EXPECT_TRUE(Earth_GenjyoGL_Check("1e999").isEmpty());   // a level too large to hold is none
}

} // namespace
