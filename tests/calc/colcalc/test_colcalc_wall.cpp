// Wall columns: main bars from the corner groups, per-part concrete, formwork and sub bars
// from the faces on the column's outline, and per-part hoops with their anchored lines.
#include "calc/colcalc/colcalc_wall_bars.h"
#include "calc/colcalc/colcalc_wall_hoops.h"
#include "calc/colcalc/colcalc_wall_parts.h"
#include "colcalc_test_rows.h"
#include "shared/model/calcgeom/calc_marks.h"
#include "shared/model/geom/geom_tolerance.h"
#include "support/sheet_count_expect.h"

#include <gtest/gtest.h>

using namespace calc;
using namespace colcalctest;
using qrt95::LineArc;

namespace {

WallOutline polygon(const std::vector<std::pair<float, float>>& pts)
{
    WallOutline out;
    for (size_t i = 0; i < pts.size(); ++i) {
        const auto& a = pts.at(i);
        const auto& b = pts.at((i + 1) % pts.size());
        out.append(LineArc{a.first, a.second, 0, b.first, b.second});
    }
    return out;
}

WallOutline rect(float x0, float y0, float x1, float y1) { return polygon({{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}); }

double value(const QString& formula) { return qrt95::LeadNum(qrt95::Formula_Eval(formula)); }

class WallColumn : public testing::Test {
protected:
    // The on-outline test works to the calculation's tolerance.
    qrt95::PlanToleranceScope tolerance{qrt95::PlanTolerance::calculation(150)};
};

WallCornerGroup group(float x, float y, const char* count, const char* dia, float a = 0, float b = 0)
{
    WallCornerGroup g;
    g.x = x;
    g.y = y;
    g.count = QString::fromUtf8(count);
    g.dia = QString::fromUtf8(dia);
    g.a = a;
    g.b = b;
    return g;
}

QVector<WallCornerGroup> fourCorners(const char* count, const char* dia)
{
    return {group(0, 0, count, dia), group(1000, 0, count, dia), group(1000, 250, count, dia),
            group(0, 1000, count, dia)};
}

} // namespace

TEST_F(WallColumn, MainBarsOneRowWhenTheGroupsStandAlike)
{
    const WallMainBarInput in{QStringLiteral("W1+190"), QStringLiteral("3500"), "40", false};
    const QString all = QStringLiteral("壁柱・(W1)全主筋");
    struct Case {
        const char* what;
        QVector<WallCornerGroup> groups;
        QVector<qrt95::PlanPoint> above;
        std::vector<ExpectedRow> rows;
    };
    QVector<WallCornerGroup> lowered = fourCorners("6", "22");
    for (WallCornerGroup& g : lowered) {
        g.a = 0.15f;
        g.b = -0.1f;
    }
    QVector<WallCornerGroup> uneven = fourCorners("6", "22");
    uneven[2].a = 0.15f;
    const std::vector<Case> cases = {
        {"alike", fourCorners("6", "22"), {}, {{all, "22", "3.50", "1", "24", 3.50, 24}}},
        {"group 2 continues above", fourCorners("6", "22"), {{1040, 30}},
         {{QStringLiteral("壁柱・(W1)主筋(1)"), "22", "3.50", "1", "6", 3.50, 6},
          {QStringLiteral("壁柱・(W1)主筋(2)"), "22", "3.50", "1", "6", 3.50, 6},
          {QStringLiteral("壁柱・(W1)主筋(3)"), "22", "3.50", "1", "6", 3.50, 6},
          {QStringLiteral("壁柱・(W1)主筋(4)"), "22", "3.50", "1", "6", 3.50, 6}}},
        {"a group 100 mm away does not continue", fourCorners("6", "22"), {{1100, 0}},
         {{all, "22", "3.50", "1", "24", 3.50, 24}}},
        {"levels of the groups", lowered, {}, {{all, "22", "3.50+0.15-0.10", "1", "24", 3.55, 24}}},
        {"one group lower", uneven, {},
         {{QStringLiteral("壁柱・(W1)主筋(1)"), "22", "3.50", "1", "6", 3.50, 6},
          {QStringLiteral("壁柱・(W1)主筋(2)"), "22", "3.50", "1", "6", 3.50, 6},
          {QStringLiteral("壁柱・(W1)主筋(3)"), "22", "3.50+0.15", "1", "6", 3.65, 6},
          {QStringLiteral("壁柱・(W1)主筋(4)"), "22", "3.50", "1", "6", 3.50, 6}}},
        {"two bar sizes", fourCorners("4+2", "22+19"), {},
         {{all, "22", "3.50", "1", "16", 3.50, 16}, {all, "19", "3.50", "1", "8", 3.50, 8}}},
        // the column base splits the same count: both calculations write the two sizes
        {"two bar sizes counted with the full-width sign", fourCorners("4＋2", "22+19"), {},
         {{all, "22", "3.50", "1", "16", 3.50, 16}, {all, "19", "3.50", "1", "8", 3.50, 8}}},
        {"no groups", {}, {}, {{all, "", "3.50", "1", "0", 3.50, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QVector<WallCornerGroup> groups = c.groups;
        WallCornerGroups_Continuation(groups, c.above);
        ClmBarRowList rows;
        WallColumnMainBar_Rows(in, groups, rows);
        expectRows(rows, c.rows);
    }

    // Two sizes in groups that do not stand alike: one row per group and size.
    QVector<WallCornerGroup> split = {group(0, 0, "4+2", "22+19"), group(1000, 0, "6", "22", 0.15f)};
    ClmBarRowList rows;
    WallColumnMainBar_Rows(in, split, rows);
    expectRows(rows, {{QStringLiteral("壁柱・(W1)主筋(1)"), "22", "3.50", "1", "4", 3.50, 4},
                      {QStringLiteral("壁柱・(W1)主筋(1)"), "19", "3.50", "1", "2", 3.50, 2},
                      {QStringLiteral("壁柱・(W1)主筋(2)"), "22", "3.50+0.15", "1", "6", 3.65, 6}});

    // The top storey anchors every main bar (40d of D22 = 0.88).
    const WallMainBarInput top{QStringLiteral("W1+190"), QStringLiteral("3500"), "40", true};
    rows.clear();
    WallColumnMainBar_Rows(top, fourCorners("6", "22"), rows);
    expectRows(rows, {{all, "22", "40d+3.50", "1", "24", 4.38, 24}});
}

// The job's L2 in any form anchors the top storey's main bars with the number the calculation
// counts it as (one no entry writes as 0), and the storey height goes in as the height counted.
TEST_F(WallColumn, TheLapLengthAndHeightInAnyFormAreWrittenAsCounted)
{
    const auto lengths = [](const char* height, const char* lap) {
        const WallMainBarInput in{QStringLiteral("W1+190"), QString::fromUtf8(height),
                                  qrt95::CalcField_AsEntered(QString::fromUtf8(lap)), true};
        ClmBarRowList rows;
        WallColumnMainBar_Rows(in, fourCorners("6", "22"), rows);
        QStringList out;
        for (const ClmBarRow& r : rows)
            out << r.length.text() + QLatin1Char('|') + r.count.text();
        return out;
    };
    EXPECT_EQ(lengths("3500", "45"), QStringList{QStringLiteral("45d+3.50|24")});
    const struct {
        const char* height;
        const char* lap;
        const char* asCounted;   // the lap the calculation counts it as
    } cases[] = {
        {"3500", "45*5000", "45"}, {"3500", "45,500", "45"}, {"3500", "45-13", "45"}, {"3500", "４５", "45"},
        {"3500", "45d", "45"},     {"3500", "1e3", "0"},     {"3500", "&H2D", "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lap);
        EXPECT_EQ(lengths(c.height, c.lap), lengths(c.height, c.asCounted));
    }
    // a height no entry writes counts as 0, as the calculation's reading counts it
    EXPECT_EQ(lengths("1e3", "45"), lengths("0", "45"));
    EXPECT_EQ(lengths("3500", "0"), QStringList{QStringLiteral("0d+3.50|24")});
}

TEST_F(WallColumn, MixedSecondSizesCountOnlyTheGroupsThatHaveOne)
{
    const WallMainBarInput in{QStringLiteral("W1+190"), QStringLiteral("3500"), "40", false};
    QVector<WallCornerGroup> groups = {group(0, 0, "4+2", "22+19"), group(1000, 0, "3", "22+19")};
    ClmBarRowList rows;
    WallColumnMainBar_Rows(in, groups, rows);
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows.at(0).count.text(), QStringLiteral("7"));
    EXPECT_EQ(rows.at(1).count.text(), QStringLiteral("2"));
}

// An L-shaped wall column W1 of two parts, its outline split where the parts meet:
// part 1 the leg 1000 × 250 along x, part 2 the leg 250 × 750 above its left end.
class LShapedWallColumn : public WallColumn {
protected:
    const WallOutline outline = polygon({{0, 0}, {1000, 0}, {1000, 250}, {250, 250}, {250, 1000}, {0, 1000}, {0, 250}});
    const WallOutline part1 = rect(0, 0, 1000, 250);
    const WallOutline part2 = polygon({{0, 250}, {250, 250}, {250, 1000}, {0, 1000}});
    const WallPartHeights heights{QStringLiteral("3.50-0.70"), "2.80", QStringLiteral("3.50")};
};

TEST_F(LShapedWallColumn, ConcreteAndFormworkFromTheOuterFaces)
{
    const WallPartConcForm a = WallPart_ConcForm(outline, part1, QStringLiteral("W1"), heights, qrt95::noCalcMarks());
    EXPECT_EQ(a.title, QStringLiteral("壁柱･W1(H=3.50-0.70)"));
    // Faces 1.00, 0.25, 0.75 and 0.25; the corner where part 2 meets is passed through.
    EXPECT_EQ(a.corners.size(), 4);
    EXPECT_EQ(a.concrete.text(), QStringLiteral("(1.00*0.25)*2.80"));
    EXPECT_NEAR(value(a.concrete.text()), 0.70, 1e-9);
    EXPECT_EQ(a.formwork.text(), QStringLiteral("(1.00+0.25+0.75+0.25)*2.80"));
    EXPECT_NEAR(value(a.formwork.text()), 6.30, 1e-9);

    const WallPartConcForm b = WallPart_ConcForm(outline, part2, QStringLiteral("W1"), heights, qrt95::noCalcMarks());
    EXPECT_EQ(b.concrete.text(), QStringLiteral("(0.25*0.75)*2.80"));
    EXPECT_NEAR(value(b.concrete.text()), 0.525, 1e-9);
    EXPECT_EQ(b.formwork.text(), QStringLiteral("(0.75+0.25+0.75)*2.80"));
    EXPECT_NEAR(value(b.formwork.text()), 4.90, 1e-9);
}

TEST_F(LShapedWallColumn, OutlineNotSplitWhereThePartsMeet)
{
    // The left face runs in one edge past part 1: its faces span the trapezoid 1.00, 0.25,
    // 0.75 (0.22 m²), not the part; the part's drawn area stands instead.
    const WallOutline unsplit = polygon({{0, 0}, {1000, 0}, {1000, 250}, {250, 250}, {250, 1000}, {0, 1000}});
    const WallPartConcForm a = WallPart_ConcForm(unsplit, part1, QStringLiteral("W1"), heights, qrt95::noCalcMarks());
    EXPECT_EQ(a.concrete.text(), QStringLiteral("面積= 0.25*2.80"));
    EXPECT_NEAR(value(a.concrete.text()), 0.70, 1e-9);
    EXPECT_EQ(a.formwork.text(), QStringLiteral("(1.00+0.25+0.75)*2.80"));
}

TEST_F(WallColumn, PartWithoutACornerPolygonTakesItsDrawnArea)
{
    // The middle part of a cross touches the outline nowhere: no formwork, its own area.
    const WallOutline outline = polygon({{0, 0}, {1000, 0}, {1000, 250}, {0, 250}});
    const WallOutline inner = rect(2000, 2000, 2250, 2400);
    const WallPartHeights h{QStringLiteral("3.50"), "3.50", QStringLiteral("3.50")};
    const WallPartConcForm p = WallPart_ConcForm(outline, inner, QStringLiteral("W2"), h, qrt95::noCalcMarks());
    EXPECT_EQ(p.concrete.text(), QStringLiteral("面積= 0.10*3.50"));
    EXPECT_NEAR(value(p.concrete.text()), 0.35, 1e-9);
    EXPECT_EQ(p.formwork.text(), QStringLiteral("周長= 0.00*3.50"));
    EXPECT_NEAR(value(p.formwork.text()), 0, 1e-9);
}

TEST(WallColumnSubBars, OneOrTwoDiameters)
{
    const QString sub = pad(26, QStringLiteral("副筋"));
    ClmBarRowList rows;
    WallPart_SubBar_Rows(QStringLiteral("4"), QStringLiteral("13"), 2, 3, qrt95::CalcField_AsEntered(QStringLiteral("40")), "3.50",
                         rows);
    expectRows(rows, {{sub, "13", "3.50", "1", "4", 3.50, 4}});
    // 40d of D13 = 0.52, of D10 = 0.40; the first and the top-but-one floor anchor.
    for (int floor : {1, 3}) {
        rows.clear();
        WallPart_SubBar_Rows(QStringLiteral("7"), QStringLiteral("13+10"), floor, 3, qrt95::CalcField_AsEntered(QStringLiteral("40")),
                             "3.50", rows);
        expectRows(rows, {{sub, "13", "40d+3.50", "1", " 3", 4.02, 3}, {"", "10", "40d+3.50", "1", " 4", 3.90, 4}});
    }
    rows.clear();
    WallPart_SubBar_Rows(QStringLiteral("4"), QStringLiteral("13"), 4, 3, qrt95::CalcField_AsEntered(QStringLiteral("40")), "3.50",
                         rows);
    expectRows(rows, {{sub, "13", "3.50", "1", "4", 3.50, 4}});
}

// A straight wall column of three parts side by side along x: 300, 1000 and 300 long,
// 250 thick. The middle part (number 2) carries the hoops.
class StraightWallColumn : public WallColumn {
protected:
    QVector<WallPartShape> parts = {{1, rect(0, 0, 300, 250)}, {2, rect(300, 0, 1300, 250)}, {3, rect(1300, 0, 1600, 250)}};

    WallHoopInput hoops(const char* shape, const char* dia, float half = 600) const
    {
        WallHoopInput in;
        in.segment.shape = QString::fromUtf8(shape);
        in.segment.dia = QString::fromUtf8(dia);
        in.segment.pitch = QStringLiteral("150");
        in.segment.line = LineArc{-half, 0, 0, half, 0};   // centred on the part's middle (800, 125)
        in.number = 2;
        in.parts = parts;
        in.concreteFormula = "3.50-0.70";
        in.L1 = qrt95::CalcField_AsEntered(QStringLiteral("45"));
        in.L2 = qrt95::CalcField_AsEntered(QStringLiteral("40"));
        return in;
    }
};

TEST_F(StraightWallColumn, AnchoredLineStopsAtTheNeighbouringParts)
{
    struct Case {
        const char* shape;
        float half;
        LineArc expected;
    };
    // The line runs from 200 to 1400; an anchored end is pulled back 30 and, when it then
    // lies in a neighbour, moved onto that neighbour's face.
    const std::vector<Case> cases = {
        {"単線ﾌｰﾌﾟｱﾝｶｰ*E", 600, {200, 125, 0, 1300, 125}},
        {"単線ﾌｰﾌﾟｱﾝｶｰ*S", 600, {300, 125, 0, 1400, 125}},
        {"単線ﾌｰﾌﾟｱﾝｶｰ*SE", 600, {300, 125, 0, 1300, 125}},
        {"単線ﾌｰﾌﾟｱﾝｶｰ*SE", 450, {380, 125, 0, 1220, 125}},   // both pulled-back ends inside the part
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shape);
        const WallHoopInput in = hoops(c.shape, "13", c.half);
        const LineArc line = WcHoopAnchor_Line(in.segment.shape, in.segment.line, 2, parts, qrt95::noCalcMarks());
        EXPECT_NEAR(line.x1, c.expected.x1, 0.01);
        EXPECT_NEAR(line.y1, c.expected.y1, 0.01);
        EXPECT_NEAR(line.x2, c.expected.x2, 0.01);
        EXPECT_NEAR(line.y2, c.expected.y2, 0.01);
    }

    // Only the start runs into a neighbour: the end keeps its pull-back.
    parts.removeLast();
    const WallHoopInput in = hoops("単線ﾌｰﾌﾟｱﾝｶｰ*SE", "13");
    const LineArc line = WcHoopAnchor_Line(in.segment.shape, in.segment.line, 2, parts, qrt95::noCalcMarks());
    EXPECT_NEAR(line.x1, 300, 0.01);
    EXPECT_NEAR(line.x2, 1370, 0.01);
}

TEST_F(StraightWallColumn, HoopRowsByShape)
{
    const QString count = QStringLiteral("(3.50-0.70)@150-1");   // 18.67 → 19, less 1
    auto title = [](const QString& label, int blanks) {
        return pad(blanks, label + QStringLiteral("(1.00×0.25)@150"));
    };
    struct Case {
        const char* shape;
        std::vector<ExpectedRow> rows;
    };
    // D13: 40d = 0.52, 45d = 0.585; joints over the 6 m stock.
    const std::vector<Case> cases = {
        {"単線ﾌｰﾌﾟ", {{title(QStringLiteral("単線ﾌｰﾌﾟ"), 6), "13", "1.00", " 0", count, 1.00, 18}}},
        {"普通ﾌｰﾌﾟ", {{title(QStringLiteral("普通ﾌｰﾌﾟ"), 6), "13", "(1.00+0.25)*2", " 0", count, 2.50, 18}}},
        {"７形ﾌｰﾌﾟ", {{title(QStringLiteral("７形ﾌｰﾌﾟ"), 6), "13", "(1.00+0.25+45d)*2", " 0", count, 3.67, 18}}},
        {"単線ﾌｰﾌﾟｱﾝｶｰ*E", {{title(QStringLiteral("単線ﾌｰﾌﾟｱﾝｶｰ"), 2), "13", "1.10+40d", " 0", count, 1.62, 18}}},
        {"単線ﾌｰﾌﾟｱﾝｶｰ*S", {{title(QStringLiteral("単線ﾌｰﾌﾟｱﾝｶｰ"), 2), "13", "40d+1.10", " 0", count, 1.62, 18}}},
        {"単線ﾌｰﾌﾟｱﾝｶｰ*SE",
         {{title(QStringLiteral("単線ﾌｰﾌﾟｱﾝｶｰ"), 2), "13", "40d+1.00+40d", " 0", count, 2.04, 18}}},
        {"普通ﾌｰﾌﾟｱﾝｶｰ*E", {{title(QStringLiteral("普ﾌｰﾌﾟｱﾝｶｰ"), 4), "13", "0.25+(1.10+40d)*2", " 0", count, 3.49, 18}}},
        {"普通ﾌｰﾌﾟｱﾝｶｰ*S", {{title(QStringLiteral("普ﾌｰﾌﾟｱﾝｶｰ"), 4), "13", "(40d+1.10)*2+0.25", " 0", count, 3.49, 18}}},
        {"普通ﾌｰﾌﾟｱﾝｶｰ*SE", {{title(QStringLiteral("普ﾌｰﾌﾟｱﾝｶｰ"), 4), "13", "(40d+1.00+40d)*2", " 0", count, 4.08, 18}}},
        {"普通ﾌｰﾌﾟｱﾝｶｰ", {{title(QStringLiteral("普ﾌｰﾌﾟｱﾝｶｰ"), 4), "13", "", " 0", count, 0, 18}}},
        {"特殊ﾌｰﾌﾟ", {{"", "13", "", "", count, 0, 18}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shape);
        ClmBarRowList rows;
        WallPart_Hoop_Rows(hoops(c.shape, "13"), rows, qrt95::noCalcMarks());
        expectRows(rows, c.rows);
    }

    // A title of 30 byte columns or more stands without blanks.
    WallHoopInput wide = hoops("単線ﾌｰﾌﾟｱﾝｶｰ*E", "13");
    wide.segment.pitch = QStringLiteral("15000");
    ClmBarRowList rows;
    WallPart_Hoop_Rows(wide, rows, qrt95::noCalcMarks());
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows.at(0).title, QStringLiteral("単線ﾌｰﾌﾟｱﾝｶｰ(1.00×0.25)@15000"));
}

TEST_F(StraightWallColumn, TwoDiametersAlternateAtTwiceTheSpacing)
{
    // The long side is edge 1 here; a part drawn with its short edge first is turned.
    parts[1].edges = polygon({{300, 0}, {300, 250}, {1300, 250}, {1300, 0}});
    ClmBarRowList rows;
    WallPart_Hoop_Rows(hoops("普通ﾌｰﾌﾟ", "13+10"), rows, qrt95::noCalcMarks());
    const QString count = QStringLiteral("(3.50-0.70)@ 300-1");   // 9.33 → 10, less 1
    expectRows(rows, {{pad(6, QStringLiteral("普通ﾌｰﾌﾟ(1.00×0.25)@150")), "13", "(1.00+0.25)*2", " 0", count, 2.50, 9},
                      {"", "10", "(1.00+0.25)*2", " 0", count, 2.50, 9}});
}

// A segment's hoop count reads on the sheet as at the spacing the calculation counts, for one
// diameter and a pair at twice it.
TEST_F(StraightWallColumn, HoopCountReadsOnTheSheetAsTheSpacingCounted)
{
    const auto counts = [this](const char* dia, const QString& pitch) {
        WallHoopInput in = hoops("普通ﾌｰﾌﾟ", dia);
        in.segment.pitch = pitch;
        ClmBarRowList rows;
        WallPart_Hoop_Rows(in, rows, qrt95::noCalcMarks());
        QStringList out;
        for (const ClmBarRow& r : rows)
            out << r.count.text();
        return out;
    };
    for (const char* dia : {"13", "13+10"})
        for (const sheetcount::SpacingCase& c : sheetcount::kSpacings) {
            SCOPED_TRACE(std::string(dia) + " " + c.stored);
            sheetcount::expectReadsAsCounted(counts(dia, QString::fromUtf8(c.stored)), counts(dia, c.counted));
        }
}

TEST_F(StraightWallColumn, HoopLineNeverDrawnAgainstACurvedNeighbour)
{
    // A rounded end on part 3 and a segment without a hoop line: nothing to trim, no failure.
    parts[2].edges[1] = LineArc{1600, 125, 125, 270, 180};
    WallHoopInput in = hoops("単線ﾌｰﾌﾟｱﾝｶｰ*E", "13");
    in.segment.line = LineArc{};
    in.parts = parts;
    ClmBarRowList rows;
    ASSERT_NO_THROW(WallPart_Hoop_Rows(in, rows, qrt95::noCalcMarks()));
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows.at(0).length, QStringLiteral("0.00+40d"));
}

// A corner or sub-bar count too large to hold or beyond four digits is no count: 0 bars, and the
// row never carries the number.
TEST_F(WallColumn, CountsTooLargeForASheetCellCountAsNoBars)
{
    const WallMainBarInput in{QStringLiteral("W1+190"), QStringLiteral("3500"), "40", false};
    ClmBarRowList rows;
    WallColumnMainBar_Rows(in, {group(0, 0, "4", "22"), group(1000, 0, "1e999", "22")}, rows);
    expectRows(rows, {{QStringLiteral("壁柱・(W1)全主筋"), "22", "3.50", "1", "4", 3.50, 4}});
    rows.clear();
    WallColumnMainBar_Rows(in, {group(0, 0, "4", "22"), group(1000, 0, "12345", "19", 0.15f)}, rows);
    expectRows(rows, {{QStringLiteral("壁柱・(W1)主筋(1)"), "22", "3.50", "1", "4", 3.50, 4},
                      {QStringLiteral("壁柱・(W1)主筋(2)"), "19", "3.50+0.15", "1", "0", 3.65, 0}});

    const QString sub = pad(26, QStringLiteral("副筋"));
    for (const char* count : {"1e999", "12345"}) {
        rows.clear();
        WallPart_SubBar_Rows(QString::fromLatin1(count), QStringLiteral("13"), 2, 3, qrt95::CalcField_AsEntered(QStringLiteral("40")),
                             "3.50", rows);
        expectRows(rows, {{sub, "13", "3.50", "1", "0", 3.50, 0}});
        rows.clear();
        WallPart_SubBar_Rows(QString::fromLatin1(count), QStringLiteral("13+10"), 2, 3, qrt95::CalcField_AsEntered(QStringLiteral("40")),
                             "3.50", rows);
        expectRows(rows, {{sub, "13", "3.50", "1", " 0", 3.50, 0}, {"", "10", "3.50", "1", " 0", 3.50, 0}});
    }
}
