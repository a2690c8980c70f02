// The slabs on grade: their marks, span rectangles, concrete, sub-base, stop-end, gravel, bar and
// perimeter rows, as formula texts and evaluated values.
#include "calc/slabcalc/ground_slab_calculation.h"
#include "calc/slabcalc/ground_slab_outline.h"
#include "calc/slabcalc/ground_slab_perimeter.h"
#include "calc/slabcalc/ground_slab_rows.h"
#include "calc/slabcalc/slab_calculation.h"
#include "calc/slabcalc/slab_conc_form.h"

#include "kisocalc/ground_beam_fixture.h"
#include "slabcalc/slab_fixture.h"

#include "shared/model/formula/sheet_text.h"
#include "shared/model/rebar/slab_bars.h"

#include <gtest/gtest.h>
#include <map>
#include "support/want_texts.h"

using namespace calc;
using namespace slabtest;
using qrt95::LineArc;
using qrt95::SlabEdgeRec;

namespace {

using Points = std::vector<std::pair<float, float>>;

// The corners run counter-clockwise from the origin, so edge 0 is the bottom (6 m), edge 1 the
// right (4 m), edge 2 the top and edge 3 the left. The kind strings passed to outline() are read
// in that order: "EEAE" makes the top edge the "A" one.
const Points kRect6x4{{0, 0}, {6000, 0}, {6000, 4000}, {0, 4000}};
// An L of 14.00 m2: 5 x 2 with 2 x 2 on its left end.
const Points kEl{{0, 0}, {5000, 0}, {5000, 2000}, {2000, 2000}, {2000, 4000}, {0, 4000}};

// A floor's beams and slabs as the steps look things up in them.
struct Plan {
    std::vector<qrt95::BeamRec> beams;
    std::vector<qrt95::SlabRec> slabs;
    // Members are initialised in the order declared here, not in the order of the initialiser
    // list. supports is made from beams and slabOutlines from slabs, so both source lists must
    // stay declared above them.
    SlabSupports supports;
    std::vector<qrt95::OutlineRow> slabOutlines;
    // The initialisers of supports and slabOutlines name the members, not the parameters b and s,
    // which have already been moved from. Without arguments the plan has no beams and no slabs,
    // which is enough for the tests that look at one slab alone.
    explicit Plan(std::vector<qrt95::BeamRec> b = {}, std::vector<qrt95::SlabRec> s = {})
        : beams(std::move(b)), slabs(std::move(s)), supports(beams, {}, {}, qrt95::noCalcMarks()),
          slabOutlines(SlabOutlines_Of(slabs))
    {
    }
    // The deleted copy constructor also keeps the compiler from declaring a move constructor, so a
    // Plan cannot be built from another one. Its supports stay next to the beams list they were
    // made from.
    Plan(const Plan&) = delete;
};

// The stop-end and perimeter row names are compared in the padded form that Str_PadLeftBytes
// gives, while the slab titles and the name of the projecting gravel row are compared as plain
// text.
QString sheetLabel(const char* label) { return qrt95::Str_PadLeftBytes(QString::fromUtf8(label)); }

// The thickness is fixed at 150, which is why the expected concrete and formwork formulas end in
// 0.150. Left out, the sub-base code and the gravel stay empty.
qrt95::SlbListRec groundMark(const QString& name, const QString& subBase = "", const QString& gravel = "")
{
    qrt95::SlbListRec m = mark(name, "150");
    m.SlbSubBase = subBase;
    m.SlbGuri = gravel;
    return m;
}

// The rows of one slab on grade up to its stop-end and gravel rows.
SlabRows concRows(const qrt95::SlabRec& s, const qrt95::SlbListRec& m)
{
    // The plan has no beams, so the rows depend on the slab and its mark alone.
    Plan p;
    qrt95::SlabRec work = s;
    // The optional is dereferenced without a check, so a caller must pass a mark whose name equals
    // the slab's name up to its star.
    const SlabIdentity id = *GroundSlab_Identify(s.SlabName, {m});
    const CalcOutline rect = GroundSlab_SpanRect(work, "40", p.supports);
    SlabRows rows;
    Doma_ConcFormRows(work, id, rect, m, GroundSlab_SubBase(m.SlbSubBase), rows);
    return rows;
}

} // namespace

TEST(GroundSlabIdentify, TheMarkOfTheNameBeforeItsStarEveryMarkWhole)
{
    // DS1 is listed twice to show that the first entry wins: it gives number 1 and 0.150, never
    // 0.200. Numbers count from 1 over the whole list, duplicates included, so DS2 is number 4,
    // and its blank thickness becomes 0.000. The name must match in case and in full:
    // "VS1-150@500" does not find the longer mark that begins with it.
    const std::vector<qrt95::SlbListRec> marks{mark("DS1", "150"), mark("DS1", "200"),
                                               mark("VS1-150@500T1K10A200", "300"), mark("DS2", "")};
    struct Case {
        const char* name;
        int listNo;
        const char* thick;
    } cases[] = {{"DS1", 1, "0.150"},
                 {"DS1*ab", 1, "0.150"},
                 {"ds1", 0, ""},
                 {"VS1-150@500", 0, ""},
                 {"VS1-150@500T1K10A200", 3, "0.300"},
                 {"DS2", 4, "0.000"}};
    for (const Case& c : cases) {
        const std::optional<SlabIdentity> id = GroundSlab_Identify(c.name, marks);
        // A list number of 0 stands for no mark found, since real numbers start at 1. The
        // thickness is compared only when there is a mark.
        EXPECT_EQ(id ? id->listNo : 0, c.listNo) << c.name;
        if (id) {
            EXPECT_EQ(id->thickText, c.thick) << c.name;
        }
    }
}

TEST(GroundSlabRect, OwnEdgesWhenTheDiagonalsMeetWithin10mmOrATrapezoid)
{
    // The middle of a diagonal is the mean of its end corners. With the third corner at x = 6019.8
    // the middles lie at x = 3009.9 and 3000, so 9.9 mm apart. At 6020 they are 10 mm apart and
    // the parallel top and bottom decide. With (7000, 5000) the longest sides are the bottom
    // (6000) and the top (about 7071), and the top rises 1 in 7.
    struct Case {
        Points pts;
        bool own;
    } cases[] = {
        {kRect6x4, true},
        {{{0, 0}, {6000, 0}, {6019.8f, 4000}, {0, 4000}}, true},    // diagonal middles 9.9 mm apart
        {{{0, 0}, {6000, 0}, {6020, 4000}, {0, 4000}}, true},       // 10 mm: a trapezoid all the same
        {{{0, 0}, {6000, 0}, {7000, 5000}, {0, 4000}}, false},      // longest sides not parallel
        {{{0, 0}, {6000, 0}, {0, 4000}}, false},                    // a triangle
        {kEl, false},
    };
    for (const Case& c : cases) {
        qrt95::SlabRec s = slab("DS1", outline(c.pts, "E"), 3000, 2000);
        EXPECT_EQ(GroundSlab_OwnEdges(s), c.own) << c.pts[2].first;
    }
    // a slab left without edges by the reader: a rectangle of nothing, no fault
    qrt95::SlabRec none = slab("DS1", {}, 3000, 2000);
    EXPECT_FALSE(GroundSlab_OwnEdges(none));
    Plan p;
    const CalcOutline empty = GroundSlab_SpanRect(none, "40", p.supports);
    EXPECT_EQ(empty.span1Text, "0.00");
    EXPECT_EQ(eval(SlabOutline_AreaText(empty.edges).text()), 0);
    // four edges with an arc are measured on the equal-area rectangle
    qrt95::SlabRec arc = slab("DS1", outline(kRect6x4, "E"), 3000, 2000);
    // The third number is 0 for the straight edges made by outline(). Here it is the radius: a
    // half circle about (6000, 2000) that replaces the right side from (6000, 0) to (6000, 4000).
    arc.SlabEdges[1].SlabEdge = {6000, 2000, 2000, 270, 180};
    EXPECT_FALSE(GroundSlab_OwnEdges(arc));
}

TEST(GroundSlabRect, LevelRectangleKeepsItsEdgesKindsAndAnchorages)
{
    // a 300 mm beam just outside the "P" side, none beyond the other "P" side
    Plan p({kisotest::straight("FG1", 0, 6000, -150, 300)});
    // "PAPE" gives the bottom P, the right A, the top P and the left E. The beam's centre line is
    // at y = -150 and it is 300 wide, so its upper face lies on the bottom edge and that side gets
    // half the width, 0.15. The A side gets 40d from the "40" passed in, and the top P side finds
    // no beam and stays blank.
    qrt95::SlabRec s = slab("DS1", outline(kRect6x4, "PAPE"), 3000, 2000);
    // The edges are copied before the call, so the result is compared with the outline as it was
    // given.
    const std::vector<SlabEdgeRec> edges = s.SlabEdges;
    const CalcOutline o = GroundSlab_SpanRect(s, "40", p.supports);
    EXPECT_TRUE(o.isSlab);
    for (size_t k = 0; k < 4; ++k) {
        EXPECT_NEAR(o.edges[k].x1, edges[k].SlabEdge.x1, 0.01) << k;
        EXPECT_NEAR(o.edges[k].y1, edges[k].SlabEdge.y1, 0.01) << k;
        EXPECT_NEAR(o.edges[k].x2, edges[k].SlabEdge.x2, 0.01) << k;
        EXPECT_NEAR(o.edges[k].y2, edges[k].SlabEdge.y2, 0.01) << k;
        EXPECT_EQ(o.kinds[k], edges[k].SlabEdgeKind) << k;
    }
    EXPECT_EQ(o.texts, (std::array<qrt95::SheetFormula, 4>{"0.15", "40d", "", ""}));
}

TEST(GroundSlabRect, MarksTheOutlineTheEqualAreaRectangleAndAnOwnEdgeVoidPattern)
{
    struct Recorder : qrt95::CalcMarks {
        // Drawn shapes are counted by colour only. Reading a colour that was never drawn adds it
        // with a count of 0, so the cases that expect none need no separate test.
        std::map<int32_t, int> shapes;
        void shape(int16_t, const LineArc&, int32_t colour) override { ++shapes[colour]; }
    };
    constexpr int32_t kVoidColour = 0x008080;
    // white: the outline, and the own edges again as their true lengths are measured
    struct Case {
        // The rectangle is drawn in white twice, 4 + 4 = 8, and has no blue. The L has its 6 edges
        // once in white and the 4 sides of its equal-area rectangle in blue, and its two void
        // lines are not drawn.
        Points pts;
        int white, blue, voidLines;
    } cases[] = {{kRect6x4, 8, 0, 2}, {kEl, 6, 4, 0}};
    for (const Case& c : cases) {
        Recorder marks;
        const std::vector<qrt95::BeamRec> beams;
        // Plan always passes noCalcMarks(), so this test builds its own supports to have the
        // shapes reported to the recorder.
        const SlabSupports supports(beams, {}, {}, marks);
        qrt95::SlabRec s = slab("VS1-150@500", outline(c.pts, "E"), 3000, 2000);
        s.SlabVoidEdge = {{0, 1000, 0, 6000, 1000}, {0, 3000, 0, 6000, 3000}};
        GroundSlab_SpanRect(s, "40", supports);
        EXPECT_EQ(marks.shapes[want::kWhite], c.white) << c.blue;
        EXPECT_EQ(marks.shapes[want::kBlue], c.blue);
        EXPECT_EQ(marks.shapes[kVoidColour], c.voidLines);
    }
}

TEST(GroundSlabRect, PassingSideTakesHalfTheBeamWidthAsANumber)
{
    // The text is half the width in metres, rounded to two decimals and without trailing zeros:
    // 400 gives 0.2, and 250 gives 0.125, written 0.13. A 300 wide beam centred 300 below the side
    // has its near face 150 away from it and does not count, nor does one 2000 above, on the
    // slab's inner side.
    struct Case {
        int16_t width;
        float offset;   // of the beam's centre line below the side
        const char* text;
    } cases[] = {{300, 150, "0.15"}, {400, 200, "0.2"}, {250, 125, "0.13"}, {300, 300, ""}, {300, -2000, ""}};
    const LineArc side{0, 0, 0, 6000, 0};
    for (const Case& c : cases) {
        // The offset is measured downwards from the side at y = 0, hence the minus sign. The point
        // (3000, 2000) lies above the side and so makes below the outer side.
        Plan p({kisotest::straight("FG1", 0, 6000, -c.offset, c.width)});
        EXPECT_EQ(GroundSlab_PassAnchor(side, {3000, 2000}, p.supports), c.text) << c.width;
    }
    // the centre on the side's line: the beam is sought at the side's middle itself
    Plan on({kisotest::straight("FG1", 0, 6000, 0, 300)});
    EXPECT_EQ(GroundSlab_PassAnchor(side, {1000, 0}, on.supports), "0.15");
}

TEST(GroundSlabRect, EqualAreaRectangleAboutTheNamePointWithSide2Anchored)
{
    // The L's edges are 5, 2, 3, 2, 2 and 4 m long, 18 m in all. Once the A edges reach half of
    // that, all four sides become A, the exact half of 9 m included. With less, only side 2 does,
    // and with no A edge none does. Blank kinds count as E.
    struct Case {
        const char* kinds;
        std::array<const char*, 4> sideKinds;
        std::array<const char*, 4> texts;
    } cases[] = {
        {"AAAAAA", {"A", "A", "A", "A"}, {"40d", "40d", "40d", "40d"}},
        {"AAEAEE", {"A", "A", "A", "A"}, {"40d", "40d", "40d", "40d"}},   // 5 + 2 + 2 of 18 m: half
        {"AAEEEE", {"E", "A", "E", "E"}, {"", "40d", "", ""}},           // 7 of 18 m
        {"EEEEEE", {"E", "E", "E", "E"}, {"", "", "", ""}},
        {"EEEE  ", {"E", "E", "E", "E"}, {"", "", "", ""}},
    };
    Plan p;
    for (const Case& c : cases) {
        // The name point lies far from the L, which starts at the origin, so a rectangle centred
        // on the outline instead of on the name would fail.
        qrt95::SlabRec s = slab("DS1", outline(kEl, c.kinds), 10000, 20000);
        const CalcOutline o = GroundSlab_SpanRect(s, "40", p.supports);
        EXPECT_FALSE(o.isSlab);
        // The long side is 1.4 times the short one: 14.00 / 1.4 = 10, whose root is 3.162. The
        // long text comes from the rounded value, 1.4 * 3.16 = 4.424, so 4.42; the unrounded 4.427
        // would give 4.43. The corners checked below keep the unrounded lengths.
        EXPECT_EQ(o.span1Text, "3.16");
        EXPECT_EQ(o.span2Text, "4.42");   // from the rounded short span
        for (size_t k = 0; k < 4; ++k) {
            EXPECT_EQ(o.kinds[k], c.sideKinds[k]) << c.kinds << k;
            EXPECT_EQ(o.texts[k], c.texts[k]) << c.kinds << k;
        }
        // long sides 1 and 3 centred on the name point
        EXPECT_NEAR(o.edges[0].x1, 10000 - 4427.19f / 2, 0.05);
        EXPECT_NEAR(o.edges[0].y1, 20000 - 3162.28f / 2, 0.05);
        EXPECT_NEAR(o.edges[1].x2, 10000 + 4427.19f / 2, 0.05);
        EXPECT_NEAR(o.edges[1].y2, 20000 + 3162.28f / 2, 0.05);
        // The corner shared by sides 4 and 1 is compared exactly, so the rectangle must close
        // without a rounding gap.
        EXPECT_EQ(o.edges[3].x2, o.edges[0].x1);
    }
}

TEST(GroundSlabSubBase, CodesSplitIntoTheirFourNumbers)
{
    // The number after "Sc" is the lean concrete, after f the foam, after p the sheet and after s
    // the sand. "nl" in a part's place reads as 0. A plain number such as "60" is the older layout
    // and gives lean concrete alone.
    struct Case {
        const char* code;
        double blind, foam, sheet, sand;
    } cases[] = {{"Sc50f30p1s40", 50, 30, 1, 40}, {"60", 60, 0, 0, 0},         {"45", 45, 0, 0, 0},
                 {"", 0, 0, 0, 0},               {"0", 0, 0, 0, 0},          {"Sc50", 50, 0, 0, 0},
                 {"Scnlf25pnlsnl", 0, 25, 0, 0}, {"Sc12.5f0p0s7.5", 12.5, 0, 0, 7.5},
                 // a layer beyond what a Single holds is no layer (its rows would give +inf), and
                 // so is one in a form no entry writes (an exponent)
                 {"Sc4e38f1e999p0s40", 0, 0, 0, 40}, {"Sc50f3e38p0s0", 50, 0, 0, 0},
                 {"Sc4D38f1p0s40", 0, 1, 0, 40}, {"Sc50f&H10p0s9999999", 50, 0, 0, 9999999},
                 // the older layout in such a form is no layer either: not a blinding of 1000
                 {"1e3", 0, 0, 0, 0}, {"&H40", 0, 0, 0, 0}, {"12345678", 0, 0, 0, 0},
                 // one below 0 is that lean concrete alone, no other layer
                 {"-60", -60, 0, 0, 0},
                 // parts by their letters without "Sc": those parts, no lean concrete
                 {"f25p1s40", 0, 25, 1, 40}};
    for (const Case& c : cases) {
        const GroundSlabSubBase s = GroundSlab_SubBase(c.code);
        EXPECT_EQ(s.blind, c.blind) << c.code;
        EXPECT_EQ(s.foam, c.foam) << c.code;
        EXPECT_EQ(s.sheet, c.sheet) << c.code;
        EXPECT_EQ(s.sand, c.sand) << c.code;
    }
}

TEST(GroundSlabRows, ConcreteSubBaseStopEndsAndGravelOfA6x4Slab)
{
    // The top edge is A and needs no stop-end, so the list holds 6.00, 4.00 and 4.00, 14 m in all:
    // 14 * 0.150 = 2.1 of formwork and 14 * 0.10 = 1.4 of projecting gravel.
    const SlabRows rows = concRows(slab("DS1", outline(kRect6x4, "EEAE"), 3000, 2000),
                                   groundMark("DS1", "Sc50f30p1s40", "100"));
    ASSERT_EQ(rows.rowCount(), 2);
    EXPECT_EQ(rows.at(1, kSlabRowName), "土間・(DS1)");
    EXPECT_EQ(rows.at(1, kSlabConc), "(6.00*4.00)*0.150");
    EXPECT_DOUBLE_EQ(eval(rows.at(1, kSlabConc)), 3.6);
    EXPECT_EQ(rows.at(1, kSlabForm), "");
    EXPECT_EQ(rows.at(1, kSlabSubName), "土間・(DS1)");
    EXPECT_EQ(rows.at(1, kSlabSubArea), "6.00*4.00");
    // Thicknesses are turned from millimetres into metres, 30 into .03, while the sheet stays a
    // count of 1. This row writes its numbers with a leading blank and no zero before the point;
    // the gravel row below writes the same lean concrete as 0.05.
    const QString subBase[] = {rows.at(1, kSlabSubFoam), rows.at(1, kSlabSubSheet), rows.at(1, kSlabSubSand),
                               rows.at(1, kSlabSubBlind), rows.at(1, kSlabSubGravel)};
    EXPECT_EQ(QStringList(std::begin(subBase), std::end(subBase)), QStringList({" .03", " 1", " .04", " .05", " .1"}));

    EXPECT_EQ(rows.at(2, kSlabRowName), sheetLabel("止め型枠"));
    EXPECT_EQ(rows.at(2, kSlabForm), "(6.00+4.00+4.00)*0.150");
    EXPECT_DOUBLE_EQ(eval(rows.at(2, kSlabForm)), 2.1);
    EXPECT_EQ(rows.at(2, kSlabSubName), "土間止型枠部突出砂利");
    EXPECT_EQ(rows.at(2, kSlabSubArea), "(6.00+4.00+4.00)*0.10");
    EXPECT_DOUBLE_EQ(eval(rows.at(2, kSlabSubArea)), 1.4);
    EXPECT_EQ(rows.at(2, kSlabSubBlind), "0.05");
    EXPECT_EQ(rows.at(2, kSlabSubGravel), "0.10");
    for (int col : {kSlabSubFoam, kSlabSubSheet, kSlabSubSand})
        EXPECT_EQ(rows.at(2, col), "") << col;
}

TEST(GroundSlabRows, StructuralOrAnchoredSlabsHaveOnlyTheirFirstRow)
{
    // SD1 and FVS1 have E edges all round and still get no stop-end row, and their concrete is
    // only the text (構造). DS1 has one row because all its edges are A. 1SD has SD in its name but
    // not at the start, and keeps the normal formula.
    struct Case {
        const char* name;
        const char* kinds;
        const char* conc;
    } cases[] = {{"SD1", "E", "(構造)"},
                 {"FVS1", "E", "(構造)"},
                 {"DS1", "A", "(6.00*4.00)*0.150"},
                 {"1SD", "A", "(6.00*4.00)*0.150"}};
    for (const Case& c : cases) {
        const SlabRows rows = concRows(slab(c.name, outline(kRect6x4, c.kinds), 3000, 2000), groundMark(c.name, "60"));
        EXPECT_EQ(rows.rowCount(), 1) << c.name;
        EXPECT_EQ(rows.at(1, kSlabConc), c.conc) << c.name;
        EXPECT_EQ(rows.at(1, kSlabSubBlind), " .06") << c.name;
        // A sheet count of zero is written as " 0", not left blank.
        EXPECT_EQ(rows.at(1, kSlabSubSheet), " 0") << c.name;
    }
    EXPECT_EQ(GroundSlab_Title("DS1"), "土間・DS1");
}

TEST(GroundSlabRows, LongListsAndArcEdgesInTheStopEndAndGravelRows)
{
    // a 10 x 4 rectangle, its top cut at 1 m from the right end
    const Points cutTop{{0, 0}, {10000, 0}, {10000, 4000}, {9000, 4000}, {0, 4000}};
    // "AEAE" leaves the arc on the right and the straight left side as the E edges. The slab
    // itself is measured on an equal-area rectangle because of the arc, but the stop-ends keep the
    // slab's own lengths, 4.00 and 6.28.
    qrt95::SlabRec withArc = slab("DS1", outline(kRect6x4, "AEAE"), 3000, 2000);
    withArc.SlabEdges[1].SlabEdge = {6000, 2000, 2000, 270, 180};   // a half circle of 6.28 m
    qrt95::SlabRec onlyArc = withArc;
    onlyArc.SlabEdges[3].SlabEdgeKind = "A";
    struct Case {
        qrt95::SlabRec slab;
        // Straight edges share one row and the arc gets a row of its own, its formula ending in B.
        // The gravel joins both in one formula; when no straight edge is left, the arc's plus sign
        // stays in front, as in (+6.28).
        std::vector<std::pair<const char*, const char*>> forms;   // stop-end rows: name, formula
        const char* gravel;
        double gravelValue;
    } cases[] = {
        // a list of exactly 20 characters: kept in the formwork, its sum in the gravel
        {slab("DS1", outline(cutTop, "EEEAE"), 5000, 2000), {{"止め型枠", "(10.00+4.00+1.00+4.00)*0.150"}}, "19.00*0.10", 1.9},
        // 21 characters: the sum in both
        {slab("DS1", outline({{0, 0}, {10000, 0}, {10000, 4000}, {0, 4000}}, "E"), 5000, 2000),
         {{"止め型枠", "28.*0.150"}},
         "28.00*0.10",
         2.8},
        {withArc, {{"止め型枠", "(4.00)*0.150"}, {"止め型枠", "(6.28)*0.150B"}}, "(4.00+6.28)*0.10", 1.028},
        {onlyArc, {{"止め型枠", "(6.28)*0.150B"}}, "(+6.28)*0.10", 0.628},
    };
    for (const Case& c : cases) {
        const SlabRows rows = concRows(c.slab, groundMark("DS1", "Sc50f0p0s0", "60"));
        // The concrete row also takes up row 1 of the formwork block, hence the extra one here and
        // the stop-end rows starting at row 2.
        ASSERT_EQ(rows.count(SlabRows::Formwork), int(c.forms.size()) + 1) << c.gravel;
        for (size_t k = 0; k < c.forms.size(); ++k) {
            EXPECT_EQ(rows.at(int(k) + 2, kSlabRowName), sheetLabel(c.forms[k].first)) << c.gravel;
            EXPECT_EQ(rows.at(int(k) + 2, kSlabForm), c.forms[k].second) << c.gravel;
        }
        // The gravel stands on row 2 once, even when the arc adds a third row. Its factor 0.10 is
        // not the gravel thickness: the mark says 60 here, which shows up as 0.06 in the gravel
        // column while the factor stays the same.
        EXPECT_EQ(rows.at(2, kSlabSubArea), c.gravel);
        EXPECT_NEAR(eval(rows.at(2, kSlabSubArea)), c.gravelValue, 1e-9) << c.gravel;
        EXPECT_EQ(rows.at(2, kSlabSubGravel), "0.06");
    }
}

TEST(GroundSlabRebar, SpansInOrderWithTheSidesExchangedInPairs)
{
    // If the first side is the longer one, sides 1 and 2 change places, and so do 3 and 4: 6 x 4
    // turns a, b, c, d into b, a, d, c. Equal sides stay as they are.
    struct Case {
        Points pts;
        const char* span1;
        const char* span2;
        std::array<const char*, 4> texts;
    } cases[] = {{kRect6x4, "4.00", "6.00", {"b", "a", "d", "c"}},
                 {{{0, 0}, {4000, 0}, {4000, 6000}, {0, 6000}}, "4.00", "6.00", {"a", "b", "c", "d"}},
                 {{{0, 0}, {5000, 0}, {5000, 5000}, {0, 5000}}, "5.00", "5.00", {"a", "b", "c", "d"}}};
    const std::array<qrt95::SheetFormula, 4> ends{"a", "b", "c", "d"};
    for (const Case& c : cases) {
        CalcOutline o;
        const auto edges = outline(c.pts, "E");
        for (size_t k = 0; k < 4; ++k) {
            o.edges[k] = edges[k].SlabEdge;
            o.texts[k] = ends[k];
            // Each kind is the capital of its side's text, so a text that moved without its kind
            // would show.
            o.kinds[k] = o.texts[k].text().toUpper();
        }
        // The outline reaches this call without span texts, so the ones checked next are those it
        // sets.
        GroundSlabRebar_Orient(o);
        EXPECT_EQ(o.span1Text, c.span1);
        EXPECT_EQ(o.span2Text, c.span2);
        for (size_t k = 0; k < 4; ++k) {
            EXPECT_EQ(o.texts[k], c.texts[k]) << k;
            EXPECT_EQ(o.kinds[k], QString(c.texts[k]).toUpper()) << k;
        }
    }
}

TEST(GroundSlabRebar, EachDirectionFromTheBuilderOfItsType)
{
    using Builder = void (*)(const qrt95::SlabBarHead&, qrt95::BarRows&);
    // A type with a slash names the short direction first and the long one second, and "/B" leaves
    // the short one without bars. A type without a slash holds for both directions. A null builder
    // means no rows: for SD1 whatever its type, and for the types with no builder.
    struct Case {
        const char* name;
        const char* type;
        Builder shortSide, longSide;
    } cases[] = {{"DS1", "A形配筋", qrt95::SlabBar_AB_Text, qrt95::SlabBar_AB_Text},
                 {"1SD", "A形配筋", qrt95::SlabBar_AB_Text, qrt95::SlabBar_AB_Text},
                 {"SD1", "A形配筋", nullptr, nullptr},
                 {"DS1", "C形配筋", qrt95::SlabBar_C_Text, qrt95::SlabBar_C_Text},
                 {"DS1", "A/C形配筋", qrt95::SlabBar_AB_Text, qrt95::SlabBar_C_Text},
                 {"DS1", "NF形配筋", qrt95::SlabBar_DF_Text, qrt95::SlabBar_DF_Text},
                 {"DS1", "nF形配筋", qrt95::SlabBar_DF_Text, qrt95::SlabBar_DF_Text},
                 {"DS1", "Sa/Sb形配筋", qrt95::SlabBar_Sa_Text, qrt95::SlabBar_Sb_Text},
                 {"DS1", "/B形配筋", nullptr, qrt95::SlabBar_AB_Text},
                 {"DS1", "vD形配筋", nullptr, nullptr},
                 {"DS1", "配筋なし", nullptr, nullptr}};
    Plan p;
    for (const Case& c : cases) {
        qrt95::SlbListRec m = groundMark(c.name);
        m.SlbType = c.type;
        m.SlbKei.fill("13");
        m.SlbKan.fill("200");
        qrt95::SlabRec s = slab(c.name, outline(kRect6x4, "A"), 3000, 2000);
        const SlabIdentity id = *GroundSlab_Identify(c.name, {m});
        const CalcOutline rect = GroundSlab_SpanRect(s, "40", p.supports);
        SlabRows rows;
        GroundSlabRebar_Rows(c.name, id, m, rect, rows);

        // GroundSlabRebar_Rows was given the rectangle as measured, with 6.00 first. The expected
        // head needs the short span first, so a copy is oriented here.
        CalcOutline oriented = rect;
        GroundSlabRebar_Orient(oriented);
        qrt95::SlabBarHead h;
        h.ChoHen = oriented.span2Text;
        h.TanHen = oriented.span1Text;
        h.HasiSiki = oriented.texts;
        h.SlbNo = 1;
        h.BuiMei = QStringLiteral("土間・") + c.name;
        h.SlabAtu = "0.150";
        h.Kei = m.SlbKei;
        h.Kan = m.SlbKan;
        qrt95::BarRows expected(64);
        // The short direction comes first and both directions add to the same list, because the
        // rows are compared below by position.
        for (auto [side, builder] : {std::pair{"短", c.shortSide}, std::pair{"長", c.longSide}}) {
            h.TanChoSw = QString::fromUtf8(side);
            // The direction's type must be set before its builder runs, as the builder sees
            // nothing but the head and the rows.
            h.HaikinType = qrt95::SlabBar_DirectionType(c.type, h.TanChoSw);
            if (builder)
                builder(h, expected);
        }
        ASSERT_EQ(rows.count(SlabRows::Bars), expected.Rows) << c.name << c.type;
        for (int b = 1; b <= expected.Rows; ++b) {
            EXPECT_EQ(rows.at(b, kSlabBarName), expected.Name(b)) << c.type << b;
            EXPECT_EQ(rows.at(b, kSlabBarLength), expected.Formula(b)) << c.type << b;
            EXPECT_EQ(rows.at(b, kSlabBarCount), expected.Count(b).text()) << c.type << b;
        }
        // Without this check the case would also pass if neither side made a single row. The 4.00
        // confirms that the 6 x 4 slab was turned.
        if (QString(c.type) == "A形配筋" && QString(c.name) == "DS1") {
            EXPECT_GT(expected.Rows, 0);
            EXPECT_EQ(h.TanHen, "4.00");
        }
    }
}

TEST(GroundSlabPerimeter, WidestStripBeamByTheBeamList)
{
    // The widths are texts in the beam list and the result is a number. A name that appears twice
    // changes nothing, and a name missing from the list or no names at all give 0.
    qrt95::BeamMarkRecord fg1, fg2;
    fg1.MarkName = "FG1";
    fg1.PlanWidth = "400";
    fg2.MarkName = "FG2";
    fg2.PlanWidth = "600";
    const std::vector<qrt95::BeamMarkRecord> list{fg1, fg2};
    EXPECT_EQ(SlabStrips_WidestBeam({"FG1", "FG2", "FG1"}, list), 600);
    EXPECT_EQ(SlabStrips_WidestBeam({"FG9"}, list), 0);
    EXPECT_EQ(SlabStrips_WidestBeam({}, list), 0);
}

TEST(GroundSlabPerimeter, EdgesProbedBeyondTheWidestBeamFacingNoSlabOrBeam)
{
    // a neighbour slab 1050 mm below the bottom edge, a beam 2000 mm beyond the right edge
    const qrt95::SlabRec self = slab("DS1", outline(kRect6x4, "E"), 3000, 2000);
    // At 1100 the probe below the bottom edge is at y = -1100, inside this slab, while at 500 it
    // falls in the gap. The beam covers x from 7800 to 8200, so only the 2000 probe, at x = 8000,
    // meets it on the right.
    const qrt95::SlabRec below = slab("DS2", outline({{0, -5000}, {6000, -5000}, {6000, -1050}, {0, -1050}}, "E"), 0, 0);
    Plan p({kisotest::straight("FG5", 7800, 8200, 2000, 4000)}, {self, below});
    struct Case {
        float outward;
        std::vector<bool> outside;
    } cases[] = {{1100, {false, true, true, true}}, {500, {true, true, true, true}}, {2000, {false, false, true, true}}};
    for (const Case& c : cases)
        EXPECT_EQ(SlabEdges_Outside(self.SlabEdges, c.outward, p.slabOutlines, p.supports), c.outside) << c.outward;
}

TEST(GroundSlabPerimeter, RowOfTheOutsideLengthLessTheOuterWalls)
{
    qrt95::BeamMarkRecord fg1;
    fg1.MarkName = "FG1";
    fg1.PlanWidth = "400";
    qrt95::SlabRec self = slab("DS1", outline(kRect6x4, "E"), 3000, 2000);
    qrt95::SlabRec withArc = self;
    withArc.SlabEdges[1].SlabEdge = {6000, 2000, 2000, 270, 180};
    // the bottom edge faces a slab beyond its beam
    const qrt95::SlabRec below = slab("DS2", outline({{0, -5000}, {6000, -5000}, {6000, -500}, {0, -500}}, "E"), 0, 0);
    // The slab below starts 500 mm from the bottom edge, beyond the 400 wide beam, and still takes
    // that edge out of the sum: 4 + 6 + 4 = 14.00, where the whole perimeter would be 20.00.
    const SlabIdentity id = *GroundSlab_Identify("DS1", {groundMark("DS1")});
    struct Case {
        qrt95::SlabRec slab;
        // The joint height only decides whether there is a row; at 0 or below there is none. The
        // height in the formula is the slab's thickness, 0.150. The walls are taken off the
        // length: (14 - 6) * 0.150 = 1.2, and walls of 14 leave nothing and so no row.
        float jointHeight, walls;
        const char* name;
        const char* form;
        double value;
    } cases[] = {
        {self, 0.5f, 0, "全外周", "14.00*0.150", 2.1},
        {self, 0.5f, 6, "全外周-外壁", "(14.00-6.00)*0.150", 1.2},
        {self, 0.5f, 14, nullptr, nullptr, 0},
        {self, 0, 0, nullptr, nullptr, 0},
        {self, -0.2f, 0, nullptr, nullptr, 0},
        {withArc, 0.5f, 0, "全外周", "16.28*0.150", 2.442},   // the arc counts its length, unmarked
    };
    for (const Case& c : cases) {
        Plan p({}, {c.slab, below});
        SlabRows rows;
        // A row is already in place, so the perimeter row has to be appended as row 2 without
        // overwriting it. A case with no perimeter leaves the count at 1.
        rows.next(SlabRows::Formwork);
        Doma_PerimeterForm(c.slab, id, {c.jointHeight, {"FG1"}, c.walls}, {fg1}, p.slabOutlines, p.supports, rows);
        if (!c.name) {
            EXPECT_EQ(rows.count(SlabRows::Formwork), 1) << c.jointHeight << c.walls;
            continue;
        }
        ASSERT_EQ(rows.count(SlabRows::Formwork), 2) << c.form;
        EXPECT_EQ(rows.at(2, kSlabRowName), sheetLabel(c.name));
        EXPECT_EQ(rows.at(2, kSlabForm), c.form);
        EXPECT_NEAR(eval(rows.at(2, kSlabForm)), c.value, 1e-9);
    }
    // every edge facing another slab: no row
    const qrt95::SlabRec around = slab("DS9", outline({{-3000, -3000}, {9000, -3000}, {9000, 7000}, {-3000, 7000}}, "E"), 0, 0);
    // The surrounding slab reaches 3 m past every edge, so each probe lands in it and no length is
    // left. No row was added beforehand, hence the count of 0.
    Plan enclosed({}, {around, self});
    SlabRows rows;
    Doma_PerimeterForm(self, id, {0.5f, {"FG1"}, 0}, {fg1}, enclosed.slabOutlines, enclosed.supports, rows);
    EXPECT_EQ(rows.count(SlabRows::Formwork), 0);
}

TEST(GroundSlabCalc, TypesOfAFloorAndTheSlabWithoutAMark)
{
    SlabFloor floor;
    floor.floor = 1;
    const auto rect = outline(kRect6x4, "E");
    floor.allSlabs = {slab("S1", rect, 0, 0), slab("DS1", rect, 100, 100), slab("DS1", rect, 200, 200),
                      slab("SD1*2", rect, 300, 300)};
    // The sort is run after the slabs are filled in and again after one is added, each time before
    // the calculation reads the floor.
    SlabFloor_Sort(floor);
    std::vector<qrt95::SlbListRec> marks{mark("S1", "150"), groundMark("DS1", "50", "100"), groundMark("SD1")};
    marks[1].SlbType = "A形配筋";
    marks[1].SlbKei.fill("10");
    marks[1].SlbKan.fill("200");
    qrt95::JobSettings settings;
    settings.Syoki_dmL2 = "35";
    settings.TekkinInpSw = "0";
    GroundSlabTypes t = GroundSlab_Calc(floor, marks, settings);
    ASSERT_FALSE(t.failure);
    // S1 has a mark but is no slab on grade, so only DS1, with two places, and SD1 make types.
    ASSERT_EQ(t.groups.typeCount(), 2);
    EXPECT_EQ(t.groups.types[0].places.size(), 2);
    EXPECT_EQ(t.groups.types[0].rows.size(), 2);
    EXPECT_EQ(t.groups.types[1].rows.size(), 1);
    EXPECT_EQ(t.groups.types[1].places[0].elementNo, 3);

    // With this switch at "0" there were no bar rows. At "1" they fill the same rows as the
    // concrete, side by side: row 0 then holds the first bar and the concrete formula.
    settings.TekkinInpSw = "1";
    t = GroundSlab_Calc(floor, marks, settings);
    ASSERT_FALSE(t.failure);
    const QVector<qrt95::CalcRow>& rows = t.groups.types[0].rows;
    ASSERT_GT(rows.size(), 2);
    EXPECT_TRUE(rows[0].col(kSlabBarName).startsWith("土間・DS1")) << rows[0].col(kSlabBarName).toStdString();
    EXPECT_EQ(rows[0].col(kSlabConc), "(6.00*4.00)*0.150");   // the other rows as before
    EXPECT_EQ(t.groups.types[1].rows.size(), 1);               // no bars for SD
    EXPECT_TRUE(t.noDiameter.isEmpty());
    // bar rows without a diameter are listed under the slab on grade
    marks[1].SlbKei.fill("");
    t = GroundSlab_Calc(floor, marks, settings);
    ASSERT_FALSE(t.noDiameter.isEmpty());
    EXPECT_TRUE(t.noDiameter[0].tag.startsWith(GroundSlabBar_NoDiameterTag(1, "DS1", "土間・DS1")))
        << t.noDiameter[0].tag.toStdString();
    EXPECT_EQ(t.noDiameter[0].row, 1);
    // The diameters are put back so that the failure tested next can only come from the slab name.
    marks[1].SlbKei.fill("10");

    floor.allSlabs.push_back(slab("DS7*1", rect, 0, 0));
    SlabFloor_Sort(floor);
    t = GroundSlab_Calc(floor, marks, settings);
    // One slab without a mark fails the whole calculation instead of being passed over. The
    // failure names the mark that was looked for, DS7, without the star and what follows it.
    ASSERT_TRUE(t.failure);
    EXPECT_TRUE(t.failure->nameError);
    EXPECT_EQ(t.failure->mark, "DS7");
    EXPECT_EQ(t.failure->title, "床名称エラー");
    EXPECT_TRUE(t.failure->text.startsWith("処理できないスラブ名称<DS7>"));
    // an empty list names the slab whole
    EXPECT_EQ(GroundSlab_Calc(floor, {}, settings).failure->mark, "DS1");
}
