// The slab calculation's outlines and rows, on small slabs of each outline kind.
#include "calc/slabcalc/slab_calculation.h"
#include "calc/slabcalc/slab_conc_form.h"
#include "calc/slabcalc/slab_identify.h"
#include "calc/slabcalc/slab_joints.h"
#include "calc/slabcalc/slab_outline.h"
#include "calc/slabcalc/slab_rebar.h"
#include "calc/slabcalc/slab_stop_end.h"
#include "calc/slabcalc/slab_void.h"

#include "slabcalc/slab_fixture.h"
#include "support/sheet_count.h"
#include "support/sheet_rows.h"

#include <algorithm>
#include <array>
#include <gtest/gtest.h>
#include "support/want_texts.h"

using namespace calc;
using namespace slabtest;
using qrt95::LineArc;
using qrt95::SlabEdgeRec;

namespace {

// The four sides of one trapezoid, run round in order: 6000 at the bottom, a slanted right leg,
// 4000 on top and a square left leg of 3000. A straight LineArc is written as x1, y1, radius 0,
// x2, y2, in millimetres, so each side starts where the one before it ends.
const LineArc bottom{0, 0, 0, 6000, 0}, right{6000, 0, 0, 4000, 3000}, top{4000, 3000, 0, 0, 3000},
    left{0, 3000, 0, 0, 0};

} // namespace

// The two name checks are independent of each other: "2SD1" passes both, "DS1" only the one for
// slabs on grade, "X1" neither. Up to two leading digits are accepted ("12S3"), three are not
// ("123S1"), and lower case passes as well ("rs1", "dS1").
TEST(SlabSort, NamesGoToTheSlabsTheSlabsOnGradeBothOrNeither)
{
    struct Case {
        const char* name;
        bool slab, ground;
    } cases[] = {{"S1", true, false},   {"2SD1", true, true}, {"12S3", true, false}, {"123S1", false, false},
                 {"DPL2", true, false}, {"dS1", false, true}, {"DS1", false, true},  {"X1", false, false},
                 {"", false, false},    {"FVS1-1200@1500", true, false},          {"VS1-150@500", true, false},
                 {"CS1", true, false},  {"rs1", true, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(SlabName_IsSlab(c.name), c.slab) << c.name;
        EXPECT_EQ(SlabName_IsGroundSlab(c.name), c.ground) << c.name;
    }
}

// Marks are looked up by the name up to its "*", so "S1*2" finds "S1". The mark's stirrup suffix
// is left out of the comparison: "VS1-150@500" finds "VS1-150@500T1K10A200", while a slab carrying
// that suffix in its own name finds nothing.
TEST(SlabIdentify, MatchesTheFirstMarkOfTheKeyName)
{
    // "S1" is listed twice on purpose: the first entry must win, so the thickness is 0.150 and not
    // 0.200. The thickness "x" is no number and has to come out as "0.000" without making the
    // lookup fail.
    const std::vector<qrt95::SlbListRec> marks{mark("S1", "150"), mark("S1", "200"), mark("VS1-150@500T1K10A200", "300"),
                                               mark("S9", "x"), mark("VS2-150@500", "250")};
    // listNo counts the marks from 1, and 0 stands here for no match. The thickness goes from
    // millimetres to a text in metres with three decimals, 150 to "0.150". The match minds case,
    // unlike the name checks: "s1" is a slab name but finds no mark "S1".
    struct Case {
        const char* name;
        int listNo;
        const char* thick;
    } cases[] = {{"S1", 1, "0.150"},          {"S1*2", 1, "0.150"},         {"s1", 0, ""},
                 {"VS1-150@500", 3, "0.300"}, {"VS1-150@500T1K10A200", 0, ""}, {"S9", 4, "0.000"},
                 {"VS2-150@500*30", 5, "0.250"}};
    for (const Case& c : cases) {
        const std::optional<SlabIdentity> id = Slab_Identify(c.name, marks);
        EXPECT_EQ(id ? id->listNo : 0, c.listNo) << c.name;
        if (id) {
            EXPECT_EQ(id->thickText, c.thick) << c.name;
        }
    }
    // Only the beginning of the message is compared, up to the line holding a single wide space,
    // so the wording after it may change without breaking this test.
    EXPECT_TRUE(SlabName_ErrorText("X9").startsWith(QStringLiteral("処理できないスラブ名称<X9>があります。\r　\r")));
}

// Floor 1 takes the job's Syoki_L2, a higher floor the entry of the floor below it, and where that
// entry counts as 0 the entry of floor 1. Slabs on grade take Syoki_dmL2 first and fall back on
// the same floor 1 entry.
TEST(SlabL2, FloorBelowOrJobOrFirstFloorEntry)
{
    qrt95::JobSettings s;
    s.Syoki_L2 = "40";
    s.Syoki_dmL2 = "";
    s.KaiL2(1) = "35";
    s.KaiL2(2) = "45";
    s.KaiL2(3) = "0";
    // With these settings floor 1 reads 40 from the job, floor 3 reads 45 from entry 2, and floor
    // 4 finds the "0" of entry 3 and falls back on the 35 of entry 1. The empty Syoki_dmL2 sends
    // the slab on grade to 35 too.
    EXPECT_EQ(SlabFloor_L2(s, 1).text(), "40");
    EXPECT_EQ(SlabFloor_L2(s, 3).text(), "45");
    EXPECT_EQ(SlabFloor_L2(s, 4).text(), "35");
    EXPECT_EQ(GroundSlabFloor_L2(s).text(), "35");
    s.Syoki_dmL2 = "30";
    EXPECT_EQ(GroundSlabFloor_L2(s).text(), "30");
    // a number too large to hold reads 0, and is written so where floor 1's is one too
    s.KaiL2(2) = "1e999";
    s.Syoki_dmL2 = "1e999";
    EXPECT_EQ(SlabFloor_L2(s, 3).text(), "35");
    EXPECT_EQ(GroundSlabFloor_L2(s).text(), "35");
    s.KaiL2(1) = "1e999";
    EXPECT_EQ(GroundSlabFloor_L2(s).text(), "0");
    // one in a form the sheet would read otherwise is written as the number it counts as
    for (const char* form : {"45*5000", "45,500", "45-13", "４５", "45d", " 45\t"}) {
        // One form goes into all three settings, so each lookup below meets it directly. Entry 1
        // still holds "1e999" from above and would give "0", so a 45 can't have come from the
        // fallback.
        s.Syoki_L2 = s.KaiL2(2) = s.Syoki_dmL2 = QString::fromUtf8(form);
        EXPECT_EQ(SlabFloor_L2(s, 1).text(), "45") << form;
        EXPECT_EQ(SlabFloor_L2(s, 3).text(), "45") << form;
        EXPECT_EQ(GroundSlabFloor_L2(s).text(), "45") << form;
    }
}

// Puts the four sides of a trapezoid in a fixed order whatever order they arrive in: longer
// parallel side, shorter leg, shorter parallel side, longer leg. The legs here are 3000 and about
// 3606, the root of 2000² + 3000².
TEST(SlabTrapezoidOrder, LongSideShortSideOppositeSideOtherSide)
{
    std::vector<SlabEdgeRec> e = outline({{0, 0}, {6000, 0}, {4000, 3000}, {0, 3000}}, "AEPA");
    // Starts the list at the 4000 side, so a routine that merely left the order alone would fail
    // the checks below.
    std::vector<SlabEdgeRec> shuffled{e[2], e[3], e[0], e[1]};
    ASSERT_TRUE(Slab_Trapezoid_Order(shuffled));
    EXPECT_EQ(shuffled[0], e[0]);   // 6000 side
    EXPECT_EQ(shuffled[1], e[3]);   // 3000 leg meeting it
    EXPECT_EQ(shuffled[2], e[2]);   // 4000 side
    EXPECT_EQ(shuffled[3], e[1]);

    // No two sides of this quadrilateral are parallel, so there is no trapezoid to order. The call
    // has to return false and leave the list exactly as it was, which the copy taken before it
    // proves.
    std::vector<SlabEdgeRec> kite = outline({{0, 0}, {6000, 0}, {5000, 4000}, {0, 1000}}, "A");
    const std::vector<SlabEdgeRec> before = kite;
    EXPECT_FALSE(Slab_Trapezoid_Order(kite));
    EXPECT_EQ(kite, before);
}

// An outline that can't be measured on its own sides is replaced by a rectangle of the same area.
// Usually its sides are 1 : 1.4, and with one anchored side and three free ones it stands on the
// anchored side instead.
TEST(SlabEqualArea, RectangleOfTheAreaOrCantileverOnItsAnchoredSide)
{
    // L-shaped 35 m2, all anchored: 5000 x 7000 about the name point
    SlabOutlineKind kind{};
    const CalcOutline l = Slab_EqualAreaOutline(
        outline({{0, 0}, {7000, 0}, {7000, 4000}, {3500, 4000}, {3500, 6000}, {0, 6000}}, "A"), {3000, 2000}, qrt95::CalcField_AsEntered("40"), &kind);
    // The area is 7000 x 4000 plus 3500 x 2000, 35 m2. The short side is the root of 35 / 1.4,
    // which is 5.00, and the long side is 1.4 times that, 7.00.
    EXPECT_EQ(kind, SlabOutlineKind::EqualArea);
    EXPECT_EQ(l.span1Text, "5.00");
    EXPECT_EQ(l.span2Text, "7.00");
    // The 7000 lies along x and the 5000 along y, centred on the name point (3000, 2000): x starts
    // at 3000 - 3500 = -500, y at 2000 - 2500 = -500 and ends at 2000 + 2500 = 4500.
    EXPECT_NEAR(l.edges[0].x1, -500, 1);
    EXPECT_NEAR(l.edges[0].y1, -500, 1);
    EXPECT_NEAR(l.edges[1].y2, 4500, 1);
    for (size_t k = 0; k < 4; ++k) {
        // An anchored side gets the anchorage length as its text, the 40 passed in followed by
        // "d". A free side gets an empty text, as the next case shows.
        EXPECT_EQ(l.kinds[k], "A");
        EXPECT_EQ(l.texts[k], "40d");
    }
    // the same with no anchored side: four free ends without texts
    const CalcOutline free = Slab_EqualAreaOutline(
        outline({{0, 0}, {7000, 0}, {7000, 4000}, {3500, 4000}, {3500, 6000}, {0, 6000}}, "E"), {3000, 2000}, qrt95::CalcField_AsEntered("40"));
    EXPECT_EQ(free.kinds, (std::array<QString, 4>{"E", "E", "E", "E"}));
    EXPECT_EQ(free.texts[0], "");

    // 9 m2 on one 6000 anchored side, three free: 1500 deep towards the name point
    const auto cantilever = outline({{0, 0}, {6000, 0}, {5000, 2000}, {0, 1200}}, "AEEE");
    const CalcOutline c = Slab_EqualAreaOutline(cantilever, {3000, 800}, qrt95::CalcField_AsEntered("40"), &kind);
    // The depth is the area over the anchored length, 9 / 6.00 = 1.50. The depth becomes span 1
    // and the anchored length span 2.
    EXPECT_EQ(kind, SlabOutlineKind::Cantilever);
    EXPECT_EQ(c.span1Text, "1.50");
    EXPECT_EQ(c.span2Text, "6.00");
    EXPECT_EQ(c.edges[1], (LineArc{6000, 0, 0, 6000, 1500}));
    EXPECT_EQ(c.kinds, (std::array<QString, 4>{"E", "A", "E", "E"}));
    EXPECT_EQ(c.texts[1], "40d");
    // the name point on the anchored side's line: the same rectangle, towards the slab
    const CalcOutline onSide = Slab_EqualAreaOutline(cantilever, {8000, 0}, qrt95::CalcField_AsEntered("40"), &kind);
    EXPECT_EQ(kind, SlabOutlineKind::Cantilever);
    EXPECT_EQ(onSide.edges, c.edges);
    EXPECT_EQ(onSide.span2Text, "6.00");
    // a "P" side in place of a free one: the 1 : 1.4 rectangle
    Slab_EqualAreaOutline(outline({{0, 0}, {6000, 0}, {5000, 2000}, {0, 1200}}, "AEPE"), {3000, 800}, qrt95::CalcField_AsEntered("40"), &kind);
    EXPECT_EQ(kind, SlabOutlineKind::EqualArea);
}

// A trapezoid leaves the calculation as two outlines: the concrete keeps the real sides, while the
// bars get a four-sided outline of the mean width (6000 + 4000) / 2 = 5000.
TEST(SlabFourSide, TrapezoidMeasuredOnItsSidesReinforcedOnItsMeanWidth)
{
    // The sides are given in the order top, left, bottom, right, so the expected concrete order of
    // bottom, left, top, right also shows that the sides were sorted. Two of them have a blank
    // kind.
    qrt95::SlabRec s = slab("S1", {{"", 0, 0, top}, {"A", 0, 0, left}, {"E", 0, 0, bottom}, {"", 0, 0, right}}, 3000, 1500);
    const SlabOutlines o = Slab_FourSideOutline(s, qrt95::CalcField_AsEntered("40"));
    ASSERT_EQ(o.kind, SlabOutlineKind::Trapezoid);
    EXPECT_EQ(o.concrete, (std::array<LineArc, 4>{bottom, left, top, right}));
    // The 5000 is centred on the middle of each parallel side: 3000 ± 2500 gives 500 and 5500 at
    // the bottom. The top runs from right to left about 2000, which gives 4500 down to -500.
    EXPECT_NEAR(o.bars.edges[0].x1, 500, 0.5);
    EXPECT_NEAR(o.bars.edges[0].x2, 5500, 0.5);   // 5000 centred on the 6000 side
    EXPECT_NEAR(o.bars.edges[2].x1, 4500, 0.5);   // and on the 4000 side
    EXPECT_NEAR(o.bars.edges[2].x2, -500, 0.5);
    // The blank kinds among the input come out as "A", which leaves three anchored sides and the
    // one free side.
    EXPECT_EQ(o.bars.kinds, (std::array<QString, 4>{"A", "A", "E", "A"}));
    EXPECT_TRUE(o.bars.isSlab);
}

// Runs name, outline and mark through the same steps as the calculation: Slab_FourSideOutline
// picks the outline kind, Slab_Identify the thickness, and Slab_ConcFormRows writes one row
// holding both the concrete and the formwork.
TEST(SlabConcForm, RowsPerOutlineKindAsTextsAndValues)
{
    const auto rect = outline({{0, 0}, {6000, 0}, {6000, 4500}, {0, 4500}}, "A");
    const auto trap = outline({{0, 0}, {6000, 0}, {4000, 3000}, {0, 3000}}, "A");
    const auto ell = outline({{0, 0}, {7000, 0}, {7000, 4000}, {3500, 4000}, {3500, 6000}, {0, 6000}}, "A");
    const auto cant = outline({{0, 0}, {6000, 0}, {5000, 2000}, {0, 1200}}, "AEEE");
    // A null conc or form means that the text isn't compared. The trapezoid uses this and is
    // judged by its value alone: (6.00 + 4.00) / 2 * 3.00 * 0.150 = 2.25. The name decides the
    // formwork text: "DPL1" adds a suffix, "SD1" writes a fixed wording, yet "2SD1" writes the
    // plain area.
    struct Case {
        const char* name;
        std::vector<SlabEdgeRec> edges;
        float x, y;
        SlabOutlineKind kind;
        const char* rowName;
        const char* conc;
        double concValue;
        const char* form;
    } cases[] = {
        {"S1", rect, 3000, 2000, SlabOutlineKind::Parallelogram, "スラブ・(S1)", "(6.00*4.50)*0.150", 4.05, "6.00*4.50"},
        {"DPL1", rect, 3000, 2000, SlabOutlineKind::Parallelogram, "スラブ・(DPL1)", "(6.00*4.50)*0.150", 4.05,
         "6.00*4.50DPL"},
        {"SD1", rect, 3000, 2000, SlabOutlineKind::Parallelogram, "スラブ・(SD1)", "(6.00*4.50)*0.150", 4.05, "土間仕様"},
        {"2SD1", rect, 3000, 2000, SlabOutlineKind::Parallelogram, "スラブ・(2SD1)", "(6.00*4.50)*0.150", 4.05,
         "6.00*4.50"},
        {"S1*2", trap, 3000, 1500, SlabOutlineKind::Trapezoid, "S1", nullptr, 2.25, nullptr},
        {"S1", ell, 3000, 2000, SlabOutlineKind::EqualArea, "スラブ・(S1)", "(7.00*5.00)*0.150", 5.25, "7.00*5.00"},
        {"CS1", cant, 3000, 800, SlabOutlineKind::Cantilever, "スラブ・(CS1)", "(6.00*1.50)*0.150", 1.35, "6.00*1.50"},
    };
    const std::vector<qrt95::SlbListRec> marks{mark("S1", "150"), mark("DPL1", "150"), mark("SD1", "150"),
                                               mark("2SD1", "150"), mark("CS1", "150")};
    for (const Case& c : cases) {
        qrt95::SlabRec s = slab(c.name, c.edges, c.x, c.y);
        const SlabOutlines o = Slab_FourSideOutline(s, qrt95::CalcField_AsEntered("40"));
        EXPECT_EQ(o.kind, c.kind) << c.name;
        const std::optional<SlabIdentity> id = Slab_Identify(c.name, marks);
        // The identity is dereferenced in the row call below, so the test must stop here if no
        // mark was found.
        ASSERT_TRUE(id) << c.name;
        SlabRows rows;
        Slab_ConcFormRows(c.name, *id, o.concrete, false, rows);
        ASSERT_EQ(rows.rowCount(), 1);
        EXPECT_EQ(rows.at(1, kSlabRowName), c.rowName);
        if (c.conc) {
            EXPECT_EQ(rows.at(1, kSlabConc), c.conc) << c.name;
        }
        // The formula is evaluated as well as compared, which checks the trapezoid too. The
        // tolerance of 0.005 allows for a result rounded to two decimals.
        EXPECT_NEAR(eval(rows.at(1, kSlabConc)), c.concValue, 0.005) << rows.at(1, kSlabConc).toStdString();
        if (c.form) {
            EXPECT_EQ(rows.at(1, kSlabForm), c.form) << c.name;
        }
    }
    // on an arch the bottom formwork is curved, a deck plate's stays deck plate
    const auto rectArr = std::array<LineArc, 4>{LineArc{0, 0, 0, 6000, 0}, {6000, 0, 0, 6000, 4500},
                                                {6000, 4500, 0, 0, 4500}, {0, 4500, 0, 0, 0}};
    // The true passed to Slab_ConcFormRows says that the slab lies on an arch. It adds "B" to the
    // ordinary slab's formwork, while the "DPL" suffix stays as it is.
    SlabRows arch, deck;
    Slab_ConcFormRows("S1", *Slab_Identify("S1", marks), rectArr, true, arch);
    Slab_ConcFormRows("DPL1", *Slab_Identify("DPL1", marks), rectArr, true, deck);
    EXPECT_EQ(arch.at(1, kSlabForm), "6.00*4.50B");
    EXPECT_EQ(deck.at(1, kSlabForm), "6.00*4.50DPL");
}

// Slabs are grouped into types by mark, yet each keeps the number of its row in the slab file,
// counted from 1. A slab whose mark isn't in the list stops the whole floor with a failure.
TEST(SlabFloorCalc, TypesNumberedByTheirSlabFileRowsAndNoMarkStops)
{
    SlabFloor floor;
    floor.floor = 1;
    const auto rect = outline({{0, 0}, {6000, 0}, {6000, 4500}, {0, 4500}}, "A");
    // The slab on grade comes first in the file on purpose: S1 must then be numbered 2 and 3 and
    // S2 must be 4. Numbers counted within each group would start again at 1 and fail.
    floor.allSlabs = {slab("DS1", rect, 0, 0), slab("S1", rect, 100, 100), slab("S1", rect, 200, 200),
                      slab("S2", rect, 300, 300)};
    // SlabFloor_Calc works on the lists that the sort fills from allSlabs, so the sort has to run
    // after the slabs are set, and again below once more have been added.
    SlabFloor_Sort(floor);
    const std::vector<qrt95::SlbListRec> marks{mark("S1", "150"), mark("S2", "180"), mark("DS1", "150")};
    const CalcFloorResult r = SlabFloor_Calc(floor, marks, {});
    ASSERT_FALSE(r.failure);
    // Ordinary slabs and slabs on grade are separate drawing number groups, the ordinary ones at
    // index 0 and those on grade at index 1.
    ASSERT_EQ(r.output.drawingNumbers.size(), 2);
    const auto& slabTypes = r.output.drawingNumbers[0].types;
    ASSERT_EQ(slabTypes.size(), 2u);
    ASSERT_EQ(slabTypes[0].size(), 2u);
    EXPECT_EQ(slabTypes[0][0].ZuNbNo, 2);
    EXPECT_EQ(slabTypes[0][1].ZuNbNo, 3);
    EXPECT_EQ(slabTypes[1][0].ZuNbNo, 4);
    // the slab on grade, numbered by its row in the file too
    const auto& groundTypes = r.output.drawingNumbers[1].types;
    ASSERT_EQ(groundTypes.size(), 1u);
    ASSERT_EQ(groundTypes[0].size(), 1u);
    EXPECT_EQ(groundTypes[0][0].ZuNbNo, 1);

    // X9 doesn't have a slab's name, so its missing mark raises no failure here although it stands
    // first. S7 does have one, and it is the slab reported, by its key name without the "*2".
    floor.allSlabs.push_back(slab("X9*2", rect, 0, 0));
    floor.allSlabs.push_back(slab("S7*2", rect, 0, 0));
    SlabFloor_Sort(floor);
    const CalcFloorResult bad = SlabFloor_Calc(floor, marks, {});
    ASSERT_TRUE(bad.failure);
    EXPECT_TRUE(bad.failure->nameError);
    EXPECT_EQ(bad.failure->mark, "S7");
    EXPECT_EQ(bad.failure->title, "床名称エラー");
    // A failed floor hands back no sheets at all, not even for the slabs whose marks were found.
    EXPECT_TRUE(bad.output.sheets.isEmpty());
    // an empty list names the slab whole
    EXPECT_EQ(SlabFloor_Calc(floor, {}, {}).failure->mark, "S1");
}

// Reads the void volume out of the slab's name. "-150" is the tube diameter in millimetres, "L1L"
// leads to the length of group 1 and "p1p" to its count, with "L2L" and "p2p" for the next group.
// A "+" starts the void formers: volume, spacing after "@", count after "ヵ所".
TEST(SlabVoid, DeductionRowsOfTubeGroupsAndVoidFormers)
{
    // From the second tube group on, five wide spaces take the place of the five characters of
    // "ボイド体積", so the brackets line up under those of the first row.
    const QString sp5(5, QChar(0x3000));
    // The ▲ counts as a minus sign: 0.075 * 0.075 * 3.14 * 2.4 * 10 is 0.4239, so the value is
    // -0.42. Without a count the last factor is left off, 0.5 is written ".5", and a void former
    // count of 2.5 is cut to 2. Names that don't start with "VS" give no rows.
    struct Case {
        const char* name;
        std::vector<std::pair<QString, QString>> rows;   // name, concrete
        std::vector<double> values;
    } cases[] = {
        {"VS1-150@500L1L2.4p1p10", {{"ボイド体積(径150 L=2.4)", "▲0.075*0.075*3.14*2.4*10"}}, {-0.42}},
        {"VS1-150@500L1L2.4", {{"ボイド体積(径150 L=2.4)", "▲0.075*0.075*3.14*2.4"}}, {-0.04}},
        {"VS1-150@500L1L0.5p1p2", {{"ボイド体積(径150 L=0.5)", "▲0.075*0.075*3.14*.5*2"}}, {-0.02}},
        {"VS1-200@500L1L3p1p4L2L1.5p2p2L3L2",
         {{"ボイド体積(径200 L=3)", "▲0.100*0.100*3.14*3*4"}, {sp5 + "(径200 L=1.5)", "▲0.100*0.100*3.14*1.5*2"}},
         {-0.38, -0.09}},
        {"VS1+0.0294@600ヵ所12", {{"ボイド体積0.0294m3×12ヵ所", "▲0.0294*12"}}, {-0.35}},
        // a tube part and a void-former part, each read from its own text
        {"VS1-150@500L1L2p1p3+0.0294@600ヵ所2",
         {{"ボイド体積(径150 L=2)", "▲0.075*0.075*3.14*2*3"}, {"ボイド体積0.0294m3×2ヵ所", "▲0.0294*2"}},
         {-0.11, -0.06}},
        {"VS1+0.0294@600ヵ所2.5", {{"ボイド体積0.0294m3×2ヵ所", "▲0.0294*2"}}, {-0.06}},
        {"S1-150L1L2.4", {}, {}},
        {"V1-150@500L1L2.4", {}, {}},
    };
    for (const Case& c : cases) {
        SlabRows rows;
        Slab_VoidRows(c.name, rows);
        // Must hold before the loop, which reads rows by the expected number. Rows are numbered
        // from 1 while the expected list starts at 0, hence the k + 1.
        ASSERT_EQ(rows.count(SlabRows::Concrete), int(c.rows.size())) << c.name;
        for (size_t k = 0; k < c.rows.size(); ++k) {
            EXPECT_EQ(rows.at(int(k + 1), kSlabRowName), c.rows[k].first) << c.name;
            EXPECT_EQ(rows.at(int(k + 1), kSlabConc), c.rows[k].second) << c.name;
            EXPECT_NEAR(eval(rows.at(int(k + 1), kSlabConc)), c.values[k], 0.005) << c.name;
        }
    }
}

// A tube group or the void formers of a dimension below 0 in the name deduct nothing (a negative
// length or count would deduct a negative volume, adding concrete): no row of theirs, the slab
// named once; a dimension of 0 keeps its row of 0 unnamed, the other part its row.
TEST(SlabVoid, ADimensionBelowZeroDeductsNothingAndIsNamed)
{
    // A negative dimension drops only the group it belongs to. In the third case the length -1.5
    // removes tube group 2 while group 1 keeps its row; in the sixth the void formers go and the
    // tubes stay.
    struct Case {
        const char* name;
        QStringList rows;   // the concrete formulas written
        bool leftOut;
    } cases[] = {
        {"VS1-150@500L1L-2.4", {}, true},
        {"VS1-150@500L1L2.4p1p-10", {}, true},
        {"VS1-200@500L1L3p1p4L2L-1.5p2p2", {"▲0.100*0.100*3.14*3*4"}, true},
        {"VS1+-0.0294@600ヵ所12", {}, true},
        {"VS1+0.0294@600ヵ所-2", {}, true},
        {"VS1-150@500L1L2p1p3+-0.0294@600ヵ所2", {"▲0.075*0.075*3.14*2*3"}, true},
        {"VS1-150@500L1L0", {"▲0.075*0.075*3.14*0"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SlabRows rows;
        QVector<qrt95::LeftOutPart> leftOut;
        // The 2 passed in comes back as the first field of the entry for the part left out, so it
        // differs from a default or a count of 1.
        Slab_VoidRows(QString::fromUtf8(c.name), rows, 2, &leftOut);
        QStringList written;
        for (int k = 1; k <= rows.count(SlabRows::Concrete); ++k) {
            written << rows.at(k, kSlabConc);
            // Whatever has been written may only deduct. Zero is allowed because of the last case,
            // whose length of 0 keeps its row.
            EXPECT_LE(eval(rows.at(k, kSlabConc)), 0);
        }
        EXPECT_EQ(written, c.rows);
        const qrt95::LeftOutPart named{2, QStringLiteral("スラブ(") + QString::fromUtf8(c.name) + QLatin1Char(')'),
                                       QStringLiteral("ボイド寸法が0未満")};
        // Compares the whole list, so a second entry for the same slab would fail as surely as a
        // missing one.
        EXPECT_EQ(leftOut, c.leftOut ? QVector<qrt95::LeftOutPart>{named} : QVector<qrt95::LeftOutPart>{});
    }
}

namespace {

SlabEntry entry(const QString& name, std::vector<SlabEdgeRec> edges)
{
    // Gives every slab the name point 0, 0 and the same second member, so the slabs in the tests
    // below differ only in name, outline and place in the list.
    return {slab(name, std::move(edges), 0, 0), 1};
}

// The formwork rows after the bottom row: name and formula.
std::vector<std::pair<QString, QString>> stopRows(size_t i, const std::vector<SlabEntry>& slabs,
                                                  const std::vector<qrt95::SlbListRec>& marks, SlabIdentity& id)
{
    // Starts from empty rows, so the formwork rows counted below are those of the stop end call
    // and row 1 is the first of them. The call also writes to id, which the callers check
    // afterwards.
    SlabRows rows;
    Slab_StopEndRows(i, slabs, marks, id, rows);
    std::vector<std::pair<QString, QString>> out;
    for (int f = 1; f <= rows.count(SlabRows::Formwork); ++f)
        out.push_back({rows.at(f, kSlabRowName), rows.at(f, kSlabForm)});
    // Returns name and formula as pairs, so that a test can compare the complete list, its order
    // and length included, in a single expectation.
    return out;
}

} // namespace

// An ordinary or tube void slab gets stop end formwork along its free edges, length times
// thickness. A step slab gets a row along the edges it shares with neighbours, with the difference
// in thickness as the height.
TEST(SlabStopEnd, FreeEdgesOfOrdinaryAndVoidSlabsStepsOfStepSlabs)
{
    // Both labels are padded to 30 columns, a wide character counting as two: 22 + 4 * 2 and 20 +
    // 5 * 2.
    const QString stop = QString(22, ' ') + "止め型枠", step = QString(20, ' ') + "床段差型枠";
    const std::vector<qrt95::SlbListRec> marks{mark("S1", "150"), mark("V1", "200"), mark("V2", "150"),
                                               mark("VS1-150@500T1K10A200", "300")};
    // The kinds go bottom, right, top, left for a positive depth. A negative depth builds the slab
    // downwards from y = 0, which is how V2 comes to lie under S1.
    const auto rect = [](float x, float w, float d, const char* kinds) {
        return outline({{x, 0}, {x + w, 0}, {x + w, d}, {x, d}}, kinds);
    };
    // The cases refer to these slabs by index. V1 ends at x = 0, where the first S1 begins, and V2
    // ends at y = 0, so both share an edge with it. The others stand well apart along x and have
    // no neighbour.
    const std::vector<SlabEntry> slabs{entry("S1", rect(0, 3600, 2400, "EEAA")),
                                       entry("S1", outline({{10000, 0}, {22000, 0}, {22000, 6000}, {16000, 6000}, {16000, 12000}, {10000, 12000}}, "E")),
                                       entry("VS1-150@500L1L2p1p3", rect(30000, 3600, 2400, "EEAA")),
                                       entry("S1V", rect(40000, 3600, 2400, "EEEE")),
                                       entry("V1", rect(-6000, 6000, 4000, "AAAA")),
                                       entry("V2", rect(0, 3600, -4000, "AAAA"))};
    const auto id = [&](const char* name) { return *Slab_Identify(name, marks); };
    // For V1 the shared length is S1's left edge, 2.40, and the height is 0.200 - 0.150 = 0.050.
    // That height replaces the thickness in the identity, which is why thickAfter is checked for
    // each case.
    struct Case {
        size_t slab;
        const char* name;
        std::vector<std::pair<QString, QString>> rows;
        const char* thickAfter;
    } cases[] = {
        {0, "S1", {{stop, "(3.60+2.40)*0.150"}}, "0.150"},
        {1, "S1", {{stop, "48.*0.150"}}, "0.150"},   // six free edges: their sum
        {2, "VS1-150@500", {{stop, "(3.60+2.40)*0.300"}}, "0.300"},
        {3, "S1", {}, "0.150"},                      // a "V" further in: no rows
        // V1 (0.200) along S1 (0.150) on 2.40 m: the step 0.050 from then on
        {4, "V1", {{step, "(2.400)*0.050"}}, "0.050"},
        // V2 (0.150) under S1 (0.150) on 3.60 m: no step height, the thickness stays
        {5, "V2", {{step, "(3.600)*0.150"}}, "0.150"},
    };
    for (const Case& c : cases) {
        // A fresh identity is needed for each case because the call may overwrite its thickness; a
        // shared one would carry V1's 0.050 into the next case.
        SlabIdentity i = id(c.name);
        EXPECT_EQ(stopRows(c.slab, slabs, marks, i), c.rows) << c.slab;
        EXPECT_EQ(i.thickText, c.thickAfter) << c.slab;
    }
    // an arc free edge: a curved row of its own
    std::vector<SlabEdgeRec> arc = rect(0, 3600, 2400, "EAAA");
    arc[1].SlabEdgeKind = "E";
    // Written as centre x and y, radius, start angle and sweep: a half circle of radius 1200 from
    // 270° over 180°. Its length is 3.14159 * 1.200 = 3.77, the figure in the row marked "B".
    arc[1].SlabEdge = {3600, 1200, 1200, 270, 180};
    SlabIdentity i = id("S1");
    EXPECT_EQ(stopRows(0, {entry("S1", arc)}, marks, i),
              (std::vector<std::pair<QString, QString>>{{stop, "(3.60)*0.150"}, {stop, "(3.77)*0.150B"}}));
}

TEST(SlabStopEnd, StepLengthIsTheNeighboursEdgeOncePerOverlappedEdge)
{
    const QString step = QString(20, ' ') + "床段差型枠";
    const std::vector<qrt95::SlbListRec> marks{mark("S1", "150"), mark("V1", "200")};
    // V1's lower side is two collinear edges; S1 below runs along both, S1 to the right only
    // meets V1's corner end to end.
    const std::vector<SlabEntry> slabs{
        entry("V1", outline({{0, 0}, {3000, 0}, {6000, 0}, {6000, 3000}, {0, 3000}}, "A")),
        entry("S1", outline({{0, -3000}, {6000, -3000}, {6000, 0}, {0, 0}}, "A")),
        entry("S1", outline({{6000, -3000}, {9000, -3000}, {9000, 0}, {6000, 0}}, "A"))};
    SlabIdentity id = *Slab_Identify("V1", marks);
    // Each of V1's two collinear edges overlaps S1's upper edge and adds that edge's full 6.000,
    // which makes 12.000. The slab to the right shares only a point with V1 and adds nothing. The
    // height is 0.200 - 0.150.
    EXPECT_EQ(stopRows(0, slabs, marks, id), (std::vector<std::pair<QString, QString>>{{step, "(12.000)*0.050"}}));
}

// Void rows fill only the concrete column and the stop end row only the formwork column, yet they
// share one name column. The stop end row must therefore start below the void rows, or it would
// overwrite one of their names.
TEST(SlabFloorCalc, VoidRowsAndTheStopEndRowEachKeepTheirNames)
{
    SlabFloor floor;
    floor.floor = 1;
    const QString name = "VS1-150@500L1L2p1p3+0.0294@600ヵ所2";
    floor.allSlabs = {slab(name, outline({{0, 0}, {6000, 0}, {6000, 4500}, {0, 4500}}, "EAAA"), 3000, 2000)};
    SlabFloor_Sort(floor);
    const SlabTypes t = Slab_Calc(floor, {mark(name + "T1K10A200", "300")}, {});
    ASSERT_FALSE(t.failure);
    ASSERT_EQ(t.groups.typeCount(), 1);
    const QVector<qrt95::CalcRow>& rows = t.groups.types[0].rows;
    const QString stop = QString(22, ' ') + "止め型枠";
    // Each entry is name, concrete and formwork. The free bottom side of 6.00 at a thickness of
    // 0.300 gives the last row, whose concrete cell stays empty.
    const std::vector<std::array<QString, 3>> expected{
        {"スラブ・(" + name + ")", "(6.00*4.50)*0.300", "6.00*4.50"},
        {"ボイド体積(径150 L=2)", "▲0.075*0.075*3.14*2*3", ""},
        {"ボイド体積0.0294m3×2ヵ所", "▲0.0294*2", ""},
        {stop, "", "(6.00)*0.300"},   // below the void rows, not over the first one's name
    };
    ASSERT_EQ(rows.size(), qsizetype(expected.size()));
    for (size_t k = 0; k < expected.size(); ++k) {
        const qrt95::CalcRow& r = rows[qsizetype(k)];
        EXPECT_EQ((std::array<QString, 3>{r.col(kSlabRowName), r.col(kSlabConc), r.col(kSlabForm)}), expected[k]) << k;
    }
    // No beams were passed in, so there is no joint deduction to write.
    EXPECT_TRUE(t.joints.BeamJointRows.isEmpty());
}

namespace {

// The colours of the lines a calculation marked.
struct LinePainter : qrt95::CalcMarks {
    QVector<std::pair<LineArc, int32_t>> lines;
    // Keeps the lines in the order they were drawn, which the test below relies on for the first
    // one. The shape number isn't used.
    void shape(int16_t, const LineArc& e, int32_t colour) override { lines.append({e, colour}); }
    int count(int32_t colour) const
    {
        return int(std::count_if(lines.begin(), lines.end(), [&](const auto& l) { return l.second == colour; }));
    }
};

} // namespace

// The calculation reports its lines through CalcMarks: first the slab's own four sides, then the
// four of the rectangle that replaces them. The colour of the second set tells a cantilever's
// rectangle from an equal-area one.
TEST(SlabFloorCalc, EachSlabsOutlineAndItsRectangleAreMarked)
{
    // Both cases share one outline and differ only in their side kinds. "AEEE" gives 4 blue and 4
    // yellow lines, "AAAA" gives 8 blue ones.
    struct Case {
        const char* kinds;
        int blue, yellow;
    } cases[] = {
        {"AEEE", 4, 4},   // a cantilever: its own sides, then the rectangle on its anchored side
        {"AAAA", 8, 0},   // its own sides, then the 1 : 1.4 rectangle
    };
    for (const Case& c : cases) {
        SlabFloor floor;
        floor.floor = 1;
        floor.allSlabs = {slab("S1", outline({{0, 0}, {6000, 0}, {5000, 2000}, {0, 1200}}, c.kinds), 3000, 800)};
        SlabFloor_Sort(floor);
        LinePainter painter;
        ASSERT_FALSE(Slab_Calc(floor, {mark("S1", "150")}, {}, painter).failure);
        EXPECT_EQ(painter.count(want::kBlue), c.blue) << c.kinds;
        EXPECT_EQ(painter.count(want::kYellow), c.yellow) << c.kinds;
        // Guards the access to the first line below, which has to be the slab's own bottom side
        // and not a side of the rectangle.
        ASSERT_GE(painter.lines.size(), 4);
        EXPECT_EQ(painter.lines[0].first, (LineArc{0, 0, 0, 6000, 0})) << c.kinds;
    }
}

// Turns the sides until the shorter span is side one, then for a tube void slab with an angle goes
// on until side one runs along that direction. Sides and kinds have to turn together.
TEST(SlabRebarOrient, ShortSpanOnSideOneOrAlongTheVoidDirection)
{
    const std::array<LineArc, 4> wide{LineArc{0, 0, 0, 6000, 0}, {6000, 0, 0, 6000, 4500}, {6000, 4500, 0, 0, 4500},
                                      {0, 4500, 0, 0, 0}};
    const std::array<LineArc, 4> square{LineArc{0, 0, 0, 4500, 0}, {4500, 0, 0, 4500, 4500}, {4500, 4500, 0, 0, 4500},
                                        {0, 4500, 0, 0, 0}};
    // turns is the index of the original side that ends up first. A wide S1 needs one turn to put
    // 4.50 first. With "*0" that short side runs along y, so a second turn follows and the spans
    // read 6.00 and 4.50. A void former's name turns no further for its angle.
    struct Case {
        const char* name;
        std::array<LineArc, 4> edges;
        const char* span1;
        const char* span2;
        size_t turns;
    } cases[] = {{"S1", wide, "4.50", "6.00", 1},
                 {"S1", square, "4.50", "4.50", 0},
                 {"VS1-150@500*90", square, "4.50", "4.50", 1},
                 {"VS1-150@500*0", wide, "6.00", "4.50", 2},   // turned short, then on along x
                 {"VS1+0.02@500*90", square, "4.50", "4.50", 0}};
    // Four different kinds, so the first one after the call shows how far the sides were turned.
    // Equal kinds would hide a mistake.
    const std::array<QString, 4> kinds{"A", "E", "P", ""};
    for (const Case& c : cases) {
        CalcOutline o;
        o.edges = c.edges;
        o.kinds = kinds;
        SlabRebar_Orient(o, c.name);
        EXPECT_EQ(o.span1Text, c.span1) << c.name;
        EXPECT_EQ(o.span2Text, c.span2) << c.name;
        EXPECT_EQ(o.kinds[0], kinds[c.turns]) << c.name;
        EXPECT_EQ(o.edges[0], c.edges[c.turns]) << c.name;
    }
}

// Builds all bar rows of one slab: the builders chosen by the reinforcement type write the short
// direction and then the long one, and the support bars follow. Diameters that are missing are
// reported by name through the last list.
TEST(SlabRebarRows, BothDirectionsFromTheBuildersOfTheType)
{
    qrt95::SlbListRec m = mark("S1", "150");
    m.SlbType = "A/B形配筋";
    for (int k = 0; k < 12; ++k) {
        m.SlbKei[size_t(k)] = "10";
        m.SlbKan[size_t(k)] = "200";
    }
    CalcOutline o;
    // Only the sides are given, not the span texts, so the 4.50 and 6.00 in the expected lengths
    // have to be worked out from these sides.
    o.edges = {LineArc{0, 0, 0, 6000, 0}, {6000, 0, 0, 6000, 4500}, {6000, 4500, 0, 0, 4500}, {0, 4500, 0, 0, 0}};
    o.kinds = {"A", "A", "A", "A"};
    o.texts = {"40d", "40d", "40d", "40d"};
    o.isSlab = true;
    const SlabIdentity id = *Slab_Identify("S1", {m});
    SlabRows rows;
    QStringList noDia;
    SlabRebar_Rows("S1", id, m, o, qrt95::CalcField_AsEntered("40"), {}, rows, &noDia);
    // short direction (A) over 4.50 first, then the long direction (B) over 6.00
    ASSERT_EQ(rows.count(SlabRows::Bars), 14);   // and the two support-bar rows
    EXPECT_TRUE(rows.at(1, kSlabBarName).contains("短辺"));
    EXPECT_EQ(rows.at(1, kSlabBarLength), "40d+4.50+0.150+40d");
    EXPECT_EQ(rows.at(3, kSlabBarCount), "3.74@200");
    EXPECT_TRUE(rows.at(7, kSlabBarName).contains("(B形)長辺"));
    EXPECT_EQ(rows.at(7, kSlabBarLength), "40d+6.00+0.150+40d");
    EXPECT_EQ(rows.at(7, kSlabBarDia), "10");
    EXPECT_TRUE(noDia.isEmpty());
    // The bars are written to their own columns and must not add a concrete row.
    EXPECT_EQ(rows.count(SlabRows::Concrete), 0);

    // rows taken from the floor's cache are the rows built afresh, row for row
    SlabBarCache cache;
    for (int pass = 0; pass < 2; ++pass) {
        SlabRows again;
        QStringList againNoDia;
        SlabRebar_Rows("S1", id, m, o, qrt95::CalcField_AsEntered("40"), {}, again, &againNoDia, &cache);
        ASSERT_EQ(again.rowCount(), rows.rowCount());
        for (int r = 1; r <= rows.rowCount(); ++r)
            for (int col : {kSlabBarName, kSlabBarDia, kSlabBarLength, kSlabBarJoints, kSlabBarCount})
                EXPECT_EQ(again.at(r, col), rows.at(r, col)) << pass << ' ' << r << ' ' << col;
        EXPECT_EQ(againNoDia, noDia);
    }
    // Two passes over the same panel leave one entry, so the second pass was served by what the
    // first one stored.
    EXPECT_EQ(cache.entries.size(), 1);

    m.SlbType = "配筋なし";
    SlabRows none;
    SlabRebar_Rows("S1", id, m, o, qrt95::CalcField_AsEntered("40"), {}, none);
    // This type leaves out the support bars as well, not just the rows of the builders.
    EXPECT_EQ(none.count(SlabRows::Bars), 0);

    m.SlbType = "A形配筋";
    m.SlbKei.fill("");
    SlabRows empty;
    QStringList missing;
    SlabRebar_Rows("S1", id, m, o, qrt95::CalcField_AsEntered("40"), {}, empty, &missing);
    // With all twelve diameters blank each row from the builders reports its name. The two
    // support-bar rows are subtracted because they take their diameter from elsewhere and miss
    // nothing.
    EXPECT_EQ(missing.size(), empty.count(SlabRows::Bars) - 2);
    EXPECT_TRUE(missing.contains("長辺中央下筋"));
}

// Panels that differ in anything the builders read, also only where one text ends and the next
// begins, take rows of their own from the floor's cache: the rows built without it.
TEST(SlabRebarRows, EachDistinctPanelHasItsOwnCachedRows)
{
    qrt95::SlabBarHead base;
    base.ChoHen = "6.00";
    base.TanHen = "4.50";
    base.HasiSiki = {"40d", "40d", "40d", "40d"};
    base.SlbNo = 1;
    base.BuiMei = "ｽﾗﾌﾞ・S1";
    base.SlabAtu = "0.150";
    base.Kei.fill("10");
    base.Kan.fill("200");
    std::vector<std::pair<qrt95::SlabBarHead, QString>> panels{{base, "A/B形配筋"}, {base, "A形配筋"}};
    // Copies the unchanged base, alters it and adds the result. The changes therefore don't pile
    // up, and each panel differs from the base only in what its own line says.
    const auto with = [&](auto change) {
        qrt95::SlabBarHead h = base;
        change(h);
        panels.push_back({h, "A/B形配筋"});
    };
    with([](qrt95::SlabBarHead& h) { h.ChoHen = "6.10"; });
    with([](qrt95::SlabBarHead& h) { h.TanHen = "4.60"; });
    with([](qrt95::SlabBarHead& h) { h.HasiSiki[2] = ""; });
    with([](qrt95::SlabBarHead& h) { h.SlbNo = 2; });
    with([](qrt95::SlabBarHead& h) { h.SlabAtu = "0.180"; });
    with([](qrt95::SlabBarHead& h) { h.Kei[0] = "13"; });
    with([](qrt95::SlabBarHead& h) { h.Kan[11] = "150"; });
    // the same characters, split otherwise between neighbouring texts
    with([](qrt95::SlabBarHead& h) { h.Kei[3] = "1"; h.Kan[3] = "0200"; });
    // Joined without a separator, the base's "10" and "200", the "1" and "0200" above and this
    // "102" and "00" all read "10200". A cache key that loses the border between texts would hand
    // out another panel's rows.
    with([](qrt95::SlabBarHead& h) { h.Kei[3] = "102"; h.Kan[3] = "00"; });
    SlabBarCache cache;
    // The first pass fills the cache and the second reads from it, and both are compared with rows
    // built without it. The caller is part of what must tell entries apart.
    for (int pass = 0; pass < 2; ++pass)
        for (const auto& [h, type] : panels)
            for (qrt95::SlabBarCaller caller : {qrt95::SlabBarCaller::Slab, qrt95::SlabBarCaller::GroundSlab}) {
                SlabRows fresh, cached;
                QStringList freshNoDia, cachedNoDia;
                SlabRebar_Dispatch(caller, h, type, fresh, &freshNoDia);
                SlabRebar_Dispatch(caller, h, type, cached, &cachedNoDia, &cache);
                ASSERT_EQ(cached.rowCount(), fresh.rowCount()) << h.Kei[3].toStdString() << ' ' << type.toStdString();
                for (int r = 1; r <= fresh.rowCount(); ++r)
                    for (int col : {kSlabBarName, kSlabBarDia, kSlabBarLength, kSlabBarJoints, kSlabBarCount})
                        EXPECT_EQ(cached.at(r, col), fresh.at(r, col)) << h.Kei[3].toStdString() << ' ' << r << ' ' << col;
                EXPECT_EQ(cachedNoDia, freshNoDia);
            }
    // One entry for each panel and caller. Fewer would mean that two different panels shared rows,
    // more that the second pass stored them again.
    EXPECT_EQ(cache.entries.size(), qsizetype(2 * panels.size()));
}

TEST(SlabRebarOwnRows, SupportBarsAndCantileverEndBars)
{
    // The span texts are set by hand here because these two routines are called directly, without
    // the turning step that would otherwise fill them in.
    CalcOutline o;
    o.span1Text = "4.50";
    o.span2Text = "6.00";
    const QString pad(28, ' ');
    qrt95::JobSettings s;
    s.cSlabBotKei = "13";
    s.cSlabBotHon = "4";
    s.cSlabTopKei = "10";
    s.cSlabTopHon = "2";
    // The defaulted comparison lets whole lists of rows be compared at once, order included.
    struct Row {
        QString name, dia, count, length;
        bool operator==(const Row&) const = default;
    };
    const auto bars = [](const SlabRows& r) {
        std::vector<Row> out;
        for (int b = 1; b <= r.count(SlabRows::Bars); ++b)
            out.push_back({r.at(b, kSlabBarName), r.at(b, kSlabBarDia), r.at(b, kSlabBarCount), r.at(b, kSlabBarLength)});
        return out;
    };
    // Support bars go by the name: "S1" gets one row for each span with diameter 13, the "FVS"
    // slab the same rows with 16, and the other four names get none.
    struct Case {
        const char* name;
        std::vector<Row> rows;
    } support[] = {{"S1", {{pad + "短辺ｽﾗﾌﾞ受筋", "13", "2", "40d+4.50+40d"}, {pad + "長辺ｽﾗﾌﾞ受筋", "13", "2", "40d+6.00+40d"}}},
                   {"FVS1-1200@1500", {{pad + "短辺ｽﾗﾌﾞ受筋", "16", "2", "40d+4.50+40d"}, {pad + "長辺ｽﾗﾌﾞ受筋", "16", "2", "40d+6.00+40d"}}},
                   {"DPL1", {}}, {"SD1", {}}, {"CS1", {}}, {"RC1", {}}};
    for (const Case& c : support) {
        SlabRows r;
        SlabRebar_SupportBars(Slab_Title(c.name), o, "40", r);
        EXPECT_EQ(bars(r), c.rows) << c.name;
    }
    // "13+16" with "2+3" makes two rows at the root, paired in order. A single count of 2 serves
    // both diameters, and a count of 0 drops the root row but leaves the one at the tip. The bars
    // run along span 2, and a name must begin with "CS" in either case.
    struct End {
        const char* name;
        const char* botKei;
        const char* botHon;
        std::vector<Row> rows;
    } ends[] = {{"CS1", "13", "4", {{pad + "庇元端補強筋", "13", "4", "40d+6.00+40d"}, {pad + "庇先端補強筋", "10", "2", "40d+6.00+40d"}}},
                {"cs1", "13+16", "2+3", {{pad + "庇元端補強筋", "13", "2", "40d+6.00+40d"}, {pad + "庇元端補強筋", "16", "3", "40d+6.00+40d"},
                                          {pad + "庇先端補強筋", "10", "2", "40d+6.00+40d"}}},
                {"CS1", "13+16", "2", {{pad + "庇元端補強筋", "13", "2", "40d+6.00+40d"}, {pad + "庇元端補強筋", "16", "2", "40d+6.00+40d"},
                                        {pad + "庇先端補強筋", "10", "2", "40d+6.00+40d"}}},
                {"CS1", "13", "0", {{pad + "庇先端補強筋", "10", "2", "40d+6.00+40d"}}},
                {"SC1", "13", "4", {}}};
    for (const End& c : ends) {
        s.cSlabBotKei = c.botKei;
        s.cSlabBotHon = c.botHon;
        SlabRows r;
        SlabRebar_CantileverBars(c.name, o, "40", s, r);
        EXPECT_EQ(bars(r), c.rows) << c.name << " " << c.botKei;
    }
}

// The digit after "T" in the mark picks the stirrup's shape and with it the two hook lengths
// around the thickness; "A" gives the spacing. "T0" means no stirrups.
TEST(SlabVoidStirrups, ARowATubeRunOrOneOverTheCushions)
{
    const QString hook = QString(28, ' ') + "ボイドStrp(ﾌｯｸ型)";
    const QString zed = QString(28, ' ') + "ボイドStrp(Z型)";
    // Tube groups give one row each, as length@spacing*count. Void formers give the count times
    // 600 / 200, spacing of the formers over that of the stirrups. Without a count the factor is
    // 0, without a tube group the count cell is blank, and without an "@" in the name there is no
    // row.
    struct Case {
        const char* name;
        const char* mark;
        std::vector<std::pair<QString, QString>> rows;   // name, count
        const char* length;
    } cases[] = {
        {"VS1-150@500*30L1L4.5p1p6L2L3p2p4", "T1K10A200", {{hook, "4.5@200*6"}, {hook, "3.@200*4"}}, "6d+0.250+8d"},
        {"VS1-150@500L1L4.5", "T2K13A150", {{zed, "4.5@150"}}, "6d+0.250+6d"},
        {"VS1-150@500", "T1K10A200", {{hook, ""}}, "6d+0.250+8d"},
        {"VS1+0.0294@600ヵ所12", "T3K10A200", {{QString(28, ' ') + "ボイドStrp(C型)", "12*(600/200)"}}, "8d+0.250+8d"},
        {"VS1+0.0294@600", "T1K10A200", {{hook, "0*(600/200)"}}, "6d+0.250+8d"},
        {"VS1-150@500L1L4.5", "T0K0A0", {}, ""},
        {"VS1-150", "T1K10A200", {}, ""},
    };
    for (const Case& c : cases) {
        SlabRows rows;
        // The mark is built from the name up to the "*", because the direction angle belongs to
        // the slab and not to its mark.
        SlabRebar_VoidStirrups(c.name, mark(QString(c.name).section('*', 0, 0) + c.mark, "250"), "0.250", rows);
        ASSERT_EQ(rows.count(SlabRows::Bars), int(c.rows.size())) << c.name;
        for (size_t k = 0; k < c.rows.size(); ++k) {
            EXPECT_EQ(rows.at(int(k + 1), kSlabBarName), c.rows[k].first) << c.name;
            EXPECT_EQ(rows.at(int(k + 1), kSlabBarCount), c.rows[k].second) << c.name;
            EXPECT_EQ(rows.at(int(k + 1), kSlabBarLength), c.length) << c.name;
            EXPECT_FALSE(rows.at(int(k + 1), kSlabBarDia).isEmpty());
        }
    }
}

// The void stirrups' spacing and the cantilever end bars' counts read on the sheet as the
// calculation counted them, in both forms of the void slab's name: a spacing no entry writes is
// the spacing of 0 (a formula the sheet cannot evaluate, as a spacing of 0), a count the sheet
// would read as a formula is written as counted.
TEST(SlabVoidStirrups, SpacingsAndCountsReadOnTheSheetAsCounted)
{
    // "1e3" and "&H10" aren't taken as spacings and become 0 in the formula, so the sheet can't
    // read them as 1000 or 16. "+1" is kept as entered. In the fourth case the formers' own
    // spacing is missing, which makes the numerator 0 and the whole formula 0.
    const struct {
        const char* name;
        const char* mark;
        const char* count;
        const char* counted;   // the formula at the calculation's own numbers
    } cases[] = {
        {"VS1+0.0294@600ヵ所12", "T3K10A200", "12*(600/200)", "12*(600/200)"},
        {"VS1+0.0294@600ヵ所12", "T3K10A1e3", "12*(600/0)", "12*(600/0)"},
        {"VS1+0.0294@600ヵ所12", "T3K10A&H10", "12*(600/0)", "12*(600/0)"},
        {"VS1+0.0294@ヵ所12", "T3K10A+1", "12*(0/+1)", "0"},
        {"VS1-150@500L1L4.5", "T2K13A1e3", "4.5@0", "4.5@0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + c.mark);
        SlabRows rows;
        SlabRebar_VoidStirrups(c.name, mark(QString(c.name) + c.mark, "250"), "0.250", rows);
        ASSERT_EQ(rows.count(SlabRows::Bars), 1);
        EXPECT_EQ(rows.at(1, kSlabBarCount), c.count);
        // Checks the reading of the cell as well as its text: it has to agree with the formula
        // made of the calculation's own numbers.
        EXPECT_TRUE(sheetcount::readsAsFormula(rows.at(1, kSlabBarCount), c.counted));
    }

    CalcOutline o;
    o.span1Text = "4.50";
    o.span2Text = "6.00";
    // The last count in each list is the 2 of the tip bars. "4*5000" counts as 4 and is written
    // so, and "2+3*5000" splits at the plus into 2 and 3. With "12345" no root row is written and
    // the tip row stands alone.
    const struct {
        const char* kei;
        const char* hon;
        std::vector<QString> counts;
    } ends[] = {
        {"13", "4*5000", {"4", "2"}},
        {"13", "4+99999", {"4", "2"}},
        {"13+16", "2*5000+3", {"2", "3", "2"}},
        {"13+16", "2+3*5000", {"2", "3", "2"}},
        {"13", "12345", {"2"}},
    };
    for (const auto& c : ends) {
        SCOPED_TRACE(std::string(c.kei) + " " + c.hon);
        qrt95::JobSettings s;
        s.cSlabBotKei = c.kei;
        s.cSlabBotHon = c.hon;
        s.cSlabTopKei = "10";
        s.cSlabTopHon = "2";
        SlabRows rows;
        SlabRebar_CantileverBars("CS1", o, "40", s, rows);
        ASSERT_EQ(rows.count(SlabRows::Bars), int(c.counts.size()));
        for (int k = 1; k <= rows.count(SlabRows::Bars); ++k)
            EXPECT_EQ(rows.at(k, kSlabBarCount), c.counts[size_t(k - 1)]) << k;
    }
}

namespace {

// Borrows the slab outline helper for the rectangle and keeps only the lines, as an area's sides
// are stored here without kinds.
qrt95::AreaRec area(const char* kind, float x1, float y1, float x2, float y2)
{
    qrt95::AreaRec a;
    a.AreaKind = kind;
    for (const SlabEdgeRec& e : outline({{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}}, "A"))
        a.AreaHen.push_back(e.SlabEdge);
    return a;
}

} // namespace

// Finds the area the slab lies on and stretches the slab's outline to its true size where that
// area slopes. The slab passed in is changed in place; the result tells only the area's number and
// whether it is an arch.
TEST(SlabOutlinePrepare, ArchAreaAndDevelopmentOnASlope)
{
    qrt95::AreaRec slope = area("斜版", -1000, -1000, 9000, 9000);
    // A gradient of 0.75 stretches distances from the reference line by the root of 1 + 0.75²,
    // which is 1.25. The far side at 3000 therefore moves to 3750.
    slope.Gradient = 0.75f;
    slope.Line1X1 = 0, slope.Line1Y1 = 0, slope.Line1X2 = 4000, slope.Line1Y2 = 0;   // along the 4000 side
    const auto rect = outline({{0, 0}, {4000, 0}, {4000, 3000}, {0, 3000}}, "A");
    // Areas are numbered from 1, and 0 means none. The slope is number 2 because the level area
    // before it lies elsewhere. In the last case both areas cover the slab: the first gives the
    // number, yet the arch behind it still sets onArch.
    struct Case {
        std::vector<qrt95::AreaRec> areas;
        bool onArch;
        int areaNo;
        float farY;   // y of the far corners afterwards
    } cases[] = {
        {{}, false, 0, 3000},
        {{area("水平", 20000, 0, 30000, 5000), slope}, false, 2, 3750},
        {{area("水平", -1000, -1000, 9000, 9000), area("アーチ", -1000, -1000, 9000, 9000)}, true, 1, 3000},
    };
    for (const Case& c : cases) {
        // Built anew for each case, because the call moves the corners and a reused slab would
        // start from the stretched outline.
        qrt95::SlabRec s = slab("S1", rect, 2000, 1500);
        const SlabOnAreas r = Slab_OutlinePrepare(s, c.areas);
        EXPECT_EQ(r.onArch, c.onArch);
        EXPECT_EQ(r.areaNo, c.areaNo);
        EXPECT_NEAR(s.SlabEdges[2].SlabEdge.y1, c.farY, 0.5);
        EXPECT_NEAR(s.SlabEdges[1].SlabEdge.y2, c.farY, 0.5);   // the ends follow
        EXPECT_EQ(s.SlabEdges[0].SlabEdge, rect[0].SlabEdge);    // the corners on the line stay
    }
    // an arc edge is not developed
    auto arc = rect;
    arc[1].SlabEdge = {4000, 1500, 1500, 270, 180};
    qrt95::SlabRec s = slab("S1", arc, 2000, 1500);
    Slab_OutlinePrepare(s, {slope});
    EXPECT_EQ(s.SlabEdges[2].SlabEdge.y1, 3000);
}

// Where an anchored side lies on a beam's face, the joint between slab and beam is deducted as
// length times height. Beams and ground beams collect their rows in separate lists.
TEST(SlabJoints, AnchoredEdgesOnBeamFacesByBeamKind)
{
    // Face B is put 300 below face A in y, out of reach of the slab's sides, so the matches come
    // from face A. A radius other than 0 makes the beam a curved one.
    const auto beam = [](const char* name, LineArc faceA, float R = 0) {
        qrt95::BeamRec b;
        b.BemName = name;
        b.A = faceA;
        b.B = {faceA.x1, faceA.y1 - 300, 0, faceA.x2, faceA.y2 - 300};
        b.Sin.R = R;
        return b;
    };
    // The bottom side of 6.00 is "A" and the right side of 4.50 is "P", and both count as anchored
    // here. The two "E" sides add nothing.
    const auto rect = outline({{0, 0}, {6000, 0}, {6000, 4500}, {0, 4500}}, "APEE");
    const std::vector<qrt95::BeamRec> onTwo{beam("G1", {-500, 0, 0, 7000, 0}), beam("G2", {6000, -500, 0, 6000, 5000})};
    const std::vector<qrt95::BeamRec> curved{beam("G1", {-500, 0, 0, 7000, 0}, 3000), beam("G2", {6000, -500, 0, 6000, 5000})};
    const std::vector<qrt95::BeamRec> ground{beam("FG1", {-500, 0, 0, 7000, 0})};
    const QString label = QString(15, ' ') + "S1.ｽﾗﾌﾞ取継差引";
    SlabIdentity id = *Slab_Identify("S1", {mark("S1", "150")});
    // Straight beams share one row, 6.00 + 4.50 = 10.50, while a curved beam gets its own row
    // ending in "B". For a ground beam the height is the slab's thickness less H: 0.150 - 0.10 =
    // 0.050, and with H = 0.20 nothing is left to deduct.
    struct Case {
        std::vector<qrt95::BeamRec> beams;
        std::optional<float> H;
        QStringList beamRows, groundRows;
    } cases[] = {
        {onTwo, std::nullopt, {"-1*10.50*0.150"}, {}},
        {curved, std::nullopt, {"-1*4.50*0.150", "-1*6.00*0.150B"}, {}},
        {ground, 0.10f, {}, {"-1*6.00*0.050"}},
        {ground, 0.20f, {}, {}},            // the beam's joint is deeper than the slab
        {ground, std::nullopt, {}, {"-1*6.00*0.150"}},   // no joint met yet on the floor: H is 0
    };
    for (const Case& c : cases) {
        SlabFloorJoints rows;
        Slab_JointDeductions(slab("S1", rect, 0, 0), id, c.beams, c.H, rows);
        QStringList b, g;
        for (const auto& r : rows.BeamJointRows) {
            EXPECT_EQ(r.name, label);
            b << r.formula;
        }
        for (const auto& r : rows.KbemJointRows)
            g << r.formula;
        EXPECT_EQ(b, c.beamRows);
        EXPECT_EQ(g, c.groundRows);
    }
    // a name with its direction angle: the label by its key name, the bar title by the whole name;
    // a key name wider than the label's 30 columns is kept whole
    SlabIdentity angled = *Slab_Identify("S1*30", {mark("S1", "150")});
    SlabIdentity wide = angled;
    wide.keyName = "S1234567890123456789";
    SlabFloorJoints rows;
    // Both calls add to the same rows, so the two labels are found one after the other. Only the
    // key name differs between them, 2 characters against 20.
    Slab_JointDeductions(slab("S1*30", rect, 0, 0), angled, onTwo, std::nullopt, rows);
    Slab_JointDeductions(slab("S1*30", rect, 0, 0), wide, onTwo, std::nullopt, rows);
    ASSERT_EQ(rows.BeamJointRows.size(), 2);
    EXPECT_EQ(rows.BeamJointRows[0].name, label);
    EXPECT_EQ(rows.BeamJointRows[1].name, "S1234567890123456789.ｽﾗﾌﾞ取継差引");
    EXPECT_EQ(Slab_Title("S1*30"), "ｽﾗﾌﾞ・S1*30");
    // A leading digit is allowed before the "F" of a ground beam. Here case matters, so "Fg1"
    // isn't one.
    EXPECT_TRUE(BeamName_IsGroundBeam("2FB1"));
    EXPECT_FALSE(BeamName_IsGroundBeam("Fg1"));
}
