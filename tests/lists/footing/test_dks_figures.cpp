/*
 * Checks the drawings of one footing as pens, line ends, circles and texts: the pit section, the
 * skirt bar section, the base bar plan and the footing plan. The tests take a mark from mark(), or
 * a bare DksMark where the base outline is enough, set item values through v(), call a figure
 * function and search the result with hasLine, countPen and texts. Figure coordinates are about
 * the inner point in plan, and about the column axis and mid-depth in section, so the 5000 of the
 * outlines does not appear in the expected numbers.
 */
#include "lists/footing/dks_figures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace lists;
using qrt95::LineArc;

namespace {

// The corners run along x first, and each edge starts where the one before ends, the last
// returning to the start. The plan figure's length texts follow this edge order, 3000 before 2000.
std::vector<LineArc> box(float x1, float y1, float x2, float y2)
{
    return {{x1, y1, 0, x2, y1}, {x2, y1, 0, x2, y2}, {x2, y2, 0, x1, y2}, {x1, y2, 0, x1, y1}};
}

// A footing 3000 wide about its inner point (5000, 5000), with a 600 column when column is set.
DksMark mark(const QString& name = QStringLiteral("01+F1*C1"), bool column = true)
{
    DksMark m;
    m.MarkName() = name;
    // About the inner point the base faces are at ±1500 and ±1000 and the column faces at ±300;
    // these numbers come back in the expected lines.
    m.Kiso = box(3500, 4000, 6500, 6000);
    m.KisoInnerX = 5000;
    m.KisoInnerY = 5000;
    // The flag does not touch the name, so a caller passing false also gives a name without *C1 to
    // keep the two in agreement.
    if (column) {
        m.Clm = box(4700, 4700, 5300, 5300);
        m.ClmName = QStringLiteral("C1");
    }
    return m;
}

bool hasLine(const ListFigure& f, double x1, double y1, double x2, double y2, ListPen pen = ListPen::Outline)
{
    return std::any_of(f.lines.begin(), f.lines.end(), [&](const ListFigLine& l) {
        return l.pen == pen && std::fabs(l.x1 - x1) < 0.01 && std::fabs(l.y1 - y1) < 0.01 &&
               std::fabs(l.x2 - x2) < 0.01 && std::fabs(l.y2 - y2) < 0.01;
    });
}
int countPen(const ListFigure& f, ListPen pen)
{
    return int(std::count_if(f.lines.begin(), f.lines.end(), [&](const ListFigLine& l) { return l.pen == pen; }));
}
// Keeps the order in which the figure holds its texts, so comparing whole lists checks the order
// and also that nothing extra is drawn.
QStringList texts(const ListFigure& f)
{
    QStringList t;
    for (const ListFigText& x : f.texts)
        t << x.text;
    return t;
}

} // namespace

TEST(DksSectionFigure, PitLayersAndColumnFromTheHeightsAndOutlines)
{
    // all empty and all entered with the defaults draw the same section: H 1700, ground at 850
    DksMark entered = mark();
    for (auto [i, v] : {std::pair{DKSkb, "1000"}, {DKSnr, "250"}, {DKSbs, "300"}, {DKSsc, "50"}, {DKSgr, "100"}})
        entered.v(i) = QString::fromLatin1(v);
    for (const DksMark& m : {mark(), entered}) {
        const ListFigure f = DksSection_Figure(m, QStringLiteral("1"), 0, false);
        // the pit: 300 beyond the faces at the bottom, 0.15 per unit of depth outward: 4110 at the ground
        EXPECT_TRUE(hasLine(f, -2055, 850, -1800, -850));
        // The depth 1000 + 250 + 300 + 50 + 100 = 1700 lies half above and half below 0, which
        // puts the pit floor at -850. Its half width is 1500 + 300 = 1800, and at the ground 1800
        // + 0.15 * 1700 = 2055.
        EXPECT_TRUE(hasLine(f, -1800, -850, 1800, -850));
        EXPECT_TRUE(hasLine(f, 1800, -850, 2055, 850));
        // Going up from -850, 100 of gravel, 50 of lean concrete, 300 of base and 250 of slope
        // give -750, -700, -400 and -150. The column side then ends at 850 + 850 = 1700.
        EXPECT_TRUE(hasLine(f, -1600, -750, 1600, -750));   // gravel top, 100 beyond the faces
        EXPECT_TRUE(hasLine(f, -1600, -700, 1600, -700));   // lean concrete
        EXPECT_TRUE(hasLine(f, -1500, -400, 1500, -400));   // base top
        EXPECT_TRUE(hasLine(f, -1500, -400, -300, -150));   // slope to the foot of the pedestal
        EXPECT_TRUE(hasLine(f, -300, -150, -300, 1700));    // open column side up to H/2 above ground
        // The floor step passed is 0, so there is neither a floor level line nor an FL text.
        EXPECT_EQ(countPen(f, ListPen::FloorLevel), 0);
        EXPECT_EQ(texts(f), (QStringList{"1GL", "C1"}));
    }
}

TEST(DksSectionFigure, FloorStepRaisedPedestalAndNoColumn)
{
    // "H200" on a floor with step 300: the column closes 500 above the ground, FL 300 above it
    const ListFigure raised = DksSection_Figure(mark(QStringLiteral("01+F1H200*C1")), QStringLiteral("1"), 300, false);
    // Ground 850 + step 300 + pedestal 200 = 1350, where the column gets a closing line. The floor
    // line is at 850 + 300 = 1150.
    EXPECT_TRUE(hasLine(raised, -300, 1350, 300, 1350));
    EXPECT_TRUE(hasLine(raised, -1800, 1150, 2255, 1150, ListPen::FloorLevel));
    EXPECT_TRUE(texts(raised).contains("1FL"));

    const ListFigure bare = DksSection_Figure(mark(QStringLiteral("01+F1"), false), QStringLiteral("1"), 0, true);
    EXPECT_TRUE(hasLine(bare, -1500, -400, 1500, -400));
    // Searches for an upright outline that starts at the base top, -400, or higher; the limit -401
    // on y1 lets a line starting exactly there count.
    EXPECT_EQ(bare.lines.end(), std::find_if(bare.lines.begin(), bare.lines.end(), [](const ListFigLine& l) {
                  return l.pen == ListPen::Outline && l.y2 > -400 && l.y1 > -401 && l.x1 == l.x2;
              })) << "no slope or column side above the base";
    EXPECT_TRUE(texts(bare).contains("0")) << "a footing without column has no slope";
}

TEST(DksSectionFigure, HeightChainShowsValuesOrItemWords)
{
    // The total comes first in shown, then the five items. It is a number when all five are
    // entered, 1000 + 250 + 300 + 50 + 100 = 1700. With the base height left empty the total falls
    // back to its word along with that item, while the other four keep their numbers.
    struct Case {
        std::vector<QString> values;
        QStringList shown;
    } cases[] = {
        {{"", "", "", "", ""}, {"根伐深さ", "柱脚", "法高", "基礎高", "捨ｺﾝ", "砂利"}},
        {{"1000", "250", "300", "50", "100"}, {"1700", "1000", "250", "300", "50", "100"}},
        {{"1000", "250", "", "50", "100"}, {"根伐深さ", "1000", "250", "基礎高", "50", "100"}},
    };
    for (const Case& c : cases) {
        DksMark m = mark();
        // Relies on the five height items following DKSkb without a gap in DksItem, in the order
        // of the values; an item inserted between them would shift the entries.
        for (int i = 0; i < 5; ++i)
            m.v(DksItem(DKSkb + i)) = c.values[size_t(i)];
        QStringList t = texts(DksSection_Figure(m, QStringLiteral("1"), 0, true));
        // The ground and column texts are drawn as well but are no part of the chain; the order of
        // the rest is still checked.
        t.removeAll("1GL");
        t.removeAll("C1");
        EXPECT_EQ(t, c.shown);
    }
}

TEST(DksHakamaFigure, BarCirclesIncludingASingleBar)
{
    // The outer bars stand 100 inside the faces at ±1500. An empty count spaces the bars by 200,
    // 2800 / 200 + 1 = 15 of them, while a count n has n - 1 gaps over the same 2800: 3 gives 1400
    // each. With 1 there is no gap to divide by, and 0 draws nothing, unlike an empty count.
    struct Case {
        QString count;
        std::vector<double> xs;
    } cases[] = {
        {"", {-1400, -1200, -1000, -800, -600, -400, -200, 0, 200, 400, 600, 800, 1000, 1200, 1400}},
        {"1", {0}},   // one bar stands in the middle
        {"0", {}},
        {"3", {-1400, 0, 1400}},
    };
    for (const Case& c : cases) {
        DksMark m = mark();
        m.v(DKSVhon) = c.count;
        const ListFigure f = DksHakama_Figure(m, 0, true);
        std::vector<double> xs;
        for (const QPointF& p : f.circles) {
            xs.push_back(p.x());
            // Empty heights add up to 1900 here, not the 1700 of the pit section, since the base
            // counts as 500. The bottom is at -950, the base underside 150 higher at -800, and the
            // bars at -700.
            EXPECT_DOUBLE_EQ(p.y(), -950 + 150 + 100);   // H 1900: base underside + 100
        }
        EXPECT_EQ(xs, c.xs) << c.count.toStdString();
    }
}

TEST(DksHakamaFigure, SkirtEndAndRiseTexts)
{
    // Text without the count-diameter form, such as 13 alone, shows the item's words and draws no
    // skirt cross. Groups add up, so 9-10+9-13 gives 18 crosses. The rise gets a d at 15 and 35
    // but not at 0 or 150. An empty end bar still draws its dotted line; a 0 removes it.
    struct Case {
        QString kei, kan, tan, rise;
        QStringList shown;
        int crosses, dotted;   // skirt crosses, dotted end and band bars
    } cases[] = {
        {"", "", "", "", {"ﾊｶﾏ縦本･径", "ﾊｶﾏ横本･径", "基礎立上?d", "端筋径"}, 0, 1},
        {"9-10", "0", "13", "15", {"ﾊｶﾏ縦9-D10", "ﾊｶﾏ横筋", "15d", "D13"}, 9, 1},
        {"9-10+9-13", "8-10", "13+2-10", "150", {"ﾊｶﾏ縦 9-D10+9-D13", "ﾊｶﾏ横8-D10", "150", "D13+2-10"}, 18, 3},
        {"13", "5-10", "", "0", {"ﾊｶﾏ縦本･径", "ﾊｶﾏ横本･径", "0", "端筋径"}, 0, 1},
        {"0", "0", "0", "35", {"ﾊｶﾏ筋-:", "なし", "35d"}, 0, 0},
        {"-1-10", "", "", "", {"ﾊｶﾏ縦1-D10", "ﾊｶﾏ横筋", "基礎立上?d", "端筋径"}, 0, 1},   // counts adding to -1, shown unsigned
    };
    for (const Case& c : cases) {
        DksMark m = mark();
        m.v(DKSHakKei) = c.kei;
        m.v(DKSHakKan) = c.kan;
        m.v(DKSTanKei) = c.tan;
        m.v(DKSTatiag) = c.rise;
        const ListFigure f = DksHakama_Figure(m, 0, true);
        EXPECT_EQ(texts(f), c.shown) << c.kei.toStdString();
        // A cross is two FloorLevel lines, and the end bar adds one cross of its own, drawn even
        // with nothing entered but not in the row where the skirt is 0. For 9-10 that makes 2 * 9
        // + 2 = 20.
        const int endCross = c.kei == "0" ? 0 : 2;
        EXPECT_EQ(countPen(f, ListPen::FloorLevel), 2 * c.crosses + endCross) << c.kei.toStdString();
        EXPECT_EQ(countPen(f, ListPen::DottedBar), c.dotted) << c.kei.toStdString();
        // Comparing the two conditions checks both directions: more than three Bar lines with a
        // skirt, three at most when it is 0.
        EXPECT_EQ(countPen(f, ListPen::Bar) > 3, c.kei != "0") << "skirt bar and legs";
        // Counts of zero or below must not put a division by zero into a line. An infinity or NaN
        // in one end carries through the sum, so one check covers all four.
        for (const ListFigLine& l : f.lines)
            EXPECT_TRUE(std::isfinite(l.x1 + l.y1 + l.x2 + l.y2));
    }
    // the band bars of 13+2-10 divide the base above 100 in three: base 500, underside at -800
    DksMark m = mark();
    // The 2-10 after the end bar's 13 stands for two band bars. They are (500 - 100) / 3 = 133.3
    // apart, which puts them at about -666.7 and -533.3.
    m.v(DKSTanKei) = "13+2-10";
    const ListFigure f = DksHakama_Figure(m, 0, true);
    EXPECT_TRUE(hasLine(f, -1400, -800 + 400.0 / 3, 1400, -800 + 400.0 / 3, ListPen::DottedBar));
    EXPECT_TRUE(hasLine(f, -1400, -800 + 800.0 / 3, 1400, -800 + 800.0 / 3, ListPen::DottedBar));
}

TEST(DksHakamaFigure, IndexCardShowsOnlyTheOutline)
{
    const ListFigure f = DksHakama_Figure(mark(), 0, false);
    EXPECT_TRUE(f.texts.empty());
    EXPECT_TRUE(f.circles.empty());
    // Comparing with the number of all lines rules out every other pen without naming each.
    EXPECT_EQ(countPen(f, ListPen::Outline), int(f.lines.size()));
    // without a column the base is a closed rectangle
    const ListFigure bare = DksHakama_Figure(mark(QStringLiteral("01+F1"), false), 0, false);
    // The top is at -800 + 500 = -300 and runs the full width, there being no column to slope up
    // to.
    EXPECT_TRUE(hasLine(bare, -1500, -300, 1500, -300));
    EXPECT_EQ(bare.lines.size(), 5u);
}

TEST(DksBaseBarFigure, DiagonalBarsSymmetricAboutBothDiagonals)
{
    // The count covers both diagonals, so half of it lies on each: 6 gives three bars at 100, 0
    // and -100, and 2 gives one on the diagonal itself. The bars are 100 apart and centred, so an
    // empty count, two on each, gives ±50.
    struct Case {
        QString count;
        std::vector<double> offsets;   // signed distances from the diagonal, per diagonal
    } cases[] = {{"", {50, -50}}, {"6", {100, 0, -100}}, {"0", {}}, {"2", {0}}};
    for (const Case& c : cases) {
        DksMark m;
        // The base is not square, so bars drawn at 45 degrees or with x and y exchanged would miss
        // the expected offsets.
        m.Kiso = box(0, 0, 2000, 1600);
        m.v(DKSBhon) = c.count;
        const auto bars = DksDiagonalBar_Lines(m);
        // Has to stop the test on a wrong size, because the loops below index bars by the expected
        // count.
        ASSERT_EQ(bars.size(), 2 * c.offsets.size()) << c.count.toStdString();
        for (size_t d = 0; d < 2; ++d) {
            // diagonal d: (0,1600)-(2000,0), then (0,0)-(2000,1600); normal n = (-dy, dx) / len
            const double ax = 0, ay = d == 0 ? 1600 : 0, bx = 2000, by = d == 0 ? 0 : 1600;
            // With len = hypot(2000, 1600) = 2561.2 the normal has length 1, so the dot product
            // below is a true distance, its sign telling the side of the diagonal.
            const double len = std::hypot(bx - ax, by - ay), nx = -(by - ay) / len, ny = (bx - ax) / len;
            for (size_t i = 0; i < c.offsets.size(); ++i) {
                // All bars of the first diagonal come before those of the second; with three
                // offsets the second starts at index 3.
                const LineArc& b = bars[d * c.offsets.size() + i];
                for (auto [x, y] : {std::pair{b.x1, b.y1}, std::pair{b.x2, b.y2}}) {
                    EXPECT_NEAR((x - ax) * nx + (y - ay) * ny, c.offsets[i], 0.05);
                    // A cover of 100 leaves 100 to 1900 in x and 100 to 1500 in y.
                    EXPECT_TRUE(x >= 100 - 0.01 && x <= 1900 + 0.01 && y >= 100 - 0.01 && y <= 1500 + 0.01)
                        << "end " << x << "," << y << " not inside the cover";
                }
            }
        }
    }
}

TEST(DksBaseBarFigure, CountTextsOnTheSheetAndOnPaper)
{
    // The second direction is never entered, so its text stays the same in all rows. The diagonal
    // bars take a single diameter: 13+19, 1E+308, 4*5000 and 0 fall back to the item's words while
    // the count 4 stays, and full-width １６ reads as 16.
    struct Case {
        const char *vh, *vk, *bh, *bk;
        QStringList sheet, paper;
    } cases[] = {
        {"", "", "", "", {"縦筋本数:縦筋径", "横筋本数:横筋径", "×→斜筋本数 斜筋径"}, {"-D", "-D", "×→斜筋本数 ×→斜筋径"}},
        {"10+8", "13+19", "0", "", {"10+8-D13+19", "横筋本数:横筋径", "斜筋-なし"}, {"10+8-D13+19", "-D", "斜筋-×→なし"}},
        {"10", "13", "4", "0", {"10-D13", "横筋本数:横筋径", "4-斜筋径"}, {"10-D13", "-D", "4-×→斜筋径"}},
        {"10", "13", "4", "16", {"10-D13", "横筋本数:横筋径", "4-D16"}, {"10-D13", "-D", "4-×→D16"}},
        // the diagonal bars' one diameter as the calculation's row takes it
        {"10", "13", "4", "13+19", {"10-D13", "横筋本数:横筋径", "4-斜筋径"}, {"10-D13", "-D", "4-×→斜筋径"}},
        {"10", "13", "4", "1E+308", {"10-D13", "横筋本数:横筋径", "4-斜筋径"}, {"10-D13", "-D", "4-×→斜筋径"}},
        {"10", "13", "4", "4*5000", {"10-D13", "横筋本数:横筋径", "4-斜筋径"}, {"10-D13", "-D", "4-×→斜筋径"}},
        {"10", "13", "4", "１６", {"10-D13", "横筋本数:横筋径", "4-D16"}, {"10-D13", "-D", "4-×→D16"}},
    };
    for (const Case& c : cases) {
        DksMark m = mark();
        // The full-width digits need fromUtf8; read as Latin-1 they would become other characters.
        m.v(DKSVhon) = QString::fromUtf8(c.vh);
        m.v(DKSVkei) = QString::fromUtf8(c.vk);
        m.v(DKSBhon) = QString::fromUtf8(c.bh);
        m.v(DKSBkei) = QString::fromUtf8(c.bk);
        EXPECT_EQ(texts(DksBaseBar_Figure(m, true, false)), c.sheet) << c.vh << c.bh;
        EXPECT_EQ(texts(DksBaseBar_Figure(m, true, true)), c.paper) << c.vh << c.bh;
    }
    // the card: the base outline about the inner point, no bar and no text
    const ListFigure card = DksBaseBar_Figure(mark(), false, false);
    // Four lines are the base alone: the card leaves out the column although the mark has one.
    EXPECT_EQ(card.lines.size(), 4u);
    EXPECT_TRUE(hasLine(card, -1500, -1000, 1500, -1000));
    EXPECT_TRUE(card.texts.empty());
    // the sheet: dimension lines 300 outside the base, the bars blue
    const ListFigure sheet = DksBaseBar_Figure(mark(), true, false);
    EXPECT_TRUE(hasLine(sheet, -1500, 1300, 1500, 1300, ListPen::Dimension));
    EXPECT_TRUE(hasLine(sheet, 1800, -1000, 1800, 1000, ListPen::Dimension));
    // Between the covers 2800 / 200 + 1 = 15 and 1800 / 200 + 1 = 10.
    EXPECT_EQ(countPen(sheet, ListPen::Bar), 15 + 10 + 4);   // empty counts: one each 200, 2 on each diagonal
}

TEST(DksPlanFigure, SlopesEdgeLengthsAndSkirtBars)
{
    DksMark m = mark();
    const ListFigure card = DksPlan_Figure(m, false);
    EXPECT_EQ(card.lines.size(), 8u);   // the footing and the column
    EXPECT_EQ(countPen(card, ListPen::Column), 4);
    EXPECT_TRUE(card.texts.empty());
    // the sheet: four slope lines, each corner to its nearest column corner
    const ListFigure sheet = DksPlan_Figure(m, true);
    EXPECT_TRUE(hasLine(sheet, -1500, -1000, -300, -300));
    EXPECT_TRUE(hasLine(sheet, 1500, 1000, 300, 300));
    // each edge's length 1000 outside it
    EXPECT_EQ(texts(sheet), (QStringList{"3000", "2000", "3000", "2000"}));
    // The dimension lines lie at -1000 - 1000 = -2000 and 1500 + 1000 = 2500.
    EXPECT_TRUE(hasLine(sheet, -1500, -2000, 1500, -2000, ListPen::Dimension));
    EXPECT_TRUE(hasLine(sheet, 2500, -1000, 2500, 1000, ListPen::Dimension));
    EXPECT_EQ(countPen(sheet, ListPen::FloorLevel), 0);   // no skirt entered
    EXPECT_EQ(DksPlan_Figure(mark("01+F1", false), true).lines.size(), 4u + 12u);   // no column: no slopes

    // n bars divide the length between the covers into n + 1 gaps, so none stands at an end: 2800
    // / 5 = 560 puts the first at -1400 + 560 = -840. Six bars from 4-13+2-10 are 2800 / 7 = 400
    // apart. kan is not drawn unless kei has the bar form, hence the two rows with no bars.
    struct Case {
        const char *kei, *kan;
        std::vector<double> xs, ys;
    } cases[] = {
        {"4-13", "4-13", {-840, -280, 280, 840}, {-540, -180, 180, 540}},   // 2800 / 5 and 1800 / 5 apart
        {"4-13+2-10", "", {-1000, -600, -200, 200, 600, 1000}, {}},         // both groups count
        {"4", "3-13", {}, {}},   // no bar form: no skirt bar at all
        {"", "3-13", {}, {}},
    };
    for (const Case& c : cases) {
        // The mark is shared by all rows, so both items are written each time, even when empty;
        // otherwise a row would inherit bars from the one before.
        m.v(DKSHakKei) = QString::fromLatin1(c.kei);
        m.v(DKSHakKan) = QString::fromLatin1(c.kan);
        const ListFigure f = DksPlan_Figure(m, true);
        EXPECT_EQ(countPen(f, ListPen::FloorLevel), int(c.xs.size() + c.ys.size())) << c.kei;
        for (double x : c.xs)
            EXPECT_TRUE(hasLine(f, x, -900, x, 900, ListPen::FloorLevel)) << c.kei << " " << x;
        // These bars run from +1400 to -1400, and hasLine needs the ends in that order.
        for (double y : c.ys)
            EXPECT_TRUE(hasLine(f, 1400, y, -1400, y, ListPen::FloorLevel)) << c.kan << " " << y;
    }
}
