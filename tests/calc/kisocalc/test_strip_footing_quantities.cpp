// Concrete, formwork and sub-base rows of strip footings.
#include "strip_footing_fixture.h"

using namespace calc;
using namespace striptest;
using enum qrt95::CftItem;

namespace {

// The blanks between "布基礎(FG1)" and "ﾍﾞｰｽ". Counting full-width characters as two, 11 + 15 + 4
// gives the 30 places of a row name.
const QString kPad15(15, QLatin1Char(' '));

// Entry k of each list belongs to row k + 1 of the table. Names, concrete, formwork and both value
// lists need the same length, because the test takes the number of concrete rows as the limit for
// them.
struct QuantityCase {
    const char* what;
    CfKisoRec strip;
    CftListRec mark;
    std::vector<QString> names, concrete, formwork;
    std::vector<double> concreteValues, formworkValues;
};

// Changes a copy, so calls can be nested to set several items in one expression.
CftListRec withItem(CftListRec m, CftItem k, const QString& v)
{
    m.item(k) = v;
    return m;
}

// An arc strip about (10000, 10000): axis radius 5000, sides 5500 and 4500, a quarter turn.
CfKisoRec arcStrip(const QString& name)
{
    return Strip(name, {10000, 10000, 5000, 0, 90}, {10000, 10000, 5500, 0, 90}, {10000, 10000, 4500, 0, 90});
}

} // namespace

TEST(StripFootingQuantities, RowsOfStraightArcAndWallStrips)
{
    // Rows after the first carry no strip name, just blanks up to the text: 27 + 3 and 22 + 8
    // places, 30 both times.
    const QString haunch = QString(27, QLatin1Char(' ')) + "ﾊｶﾏ";
    const QString wall = QString(22, QLatin1Char(' ')) + "立上り壁";
    // The haunch has a trapezoid section, (1.00 + 0.30) / 2 * 0.20, which over 6.00 m gives 0.78.
    // Its formwork follows the slopes: 0.35 across and 0.20 up give 0.403, written 0.40. On the
    // arc the exact axis length is 7.854; the expected 7.86 comes from the sides' 8.64 and 7.07,
    // whose mean is 7.855. In the last case the mean is 5.0045 and gives 5.00, whereas rounding
    // 5.005 to 5.01 beforehand could push it up.
    const std::vector<QuantityCase> cases = {
        {"beam strip with haunch", StripX("FG1", 1000, 7000, 1000), BeamMark("01*FG1"),
         {"布基礎(FG1)" + kPad15 + "ﾍﾞｰｽ", haunch},
         {"1.00*0.30*6.00", "(1.00+0.30)*0.20/2*6.00"},
         {"0.30*6.00*2", "(0.40+0.40)*6.00"},
         {1.8, 0.78}, {3.6, 4.8}},
        {"arc strip: curved formwork", arcStrip("FG1"), BeamMark("01*FG1"),
         {"布基礎(FG1)" + kPad15 + "ﾍﾞｰｽ", haunch},
         {"1.00*0.30*7.86", "(1.00+0.30)*0.20/2*7.86"},
         {"0.30*7.86*2B", "(0.40+0.40)*7.86B"},
         {2.358, 1.0218}, {4.716, 6.288}},
        {"wall strip without haunch: the wall is row 2", StripX("f1", 1000, 7000, 1000), WallMark("01+f1"),
         {"布基礎(f1)" + QString(16, QLatin1Char(' ')) + "ﾍﾞｰｽ", wall},
         {"1.00*0.25*6.00", "0.15*0.60*6.00"},
         {"0.25*6.00*2", "0.60*6.00*2"},
         {1.5, 0.54}, {3.0, 7.2}},
        {"wall thickness 200 with one decimal", StripX("f1", 1000, 7000, 1000),
         withItem(WallMark("01+f1"), CFTHb, "200"),
         {"布基礎(f1)" + QString(16, QLatin1Char(' ')) + "ﾍﾞｰｽ", wall},
         {"1.00*0.25*6.00", "0.2*0.60*6.00"},
         {"0.25*6.00*2", "0.60*6.00*2"},
         {1.5, 0.72}, {3.0, 7.2}},
        {"base height rounded to 0.001, then two decimals", StripX("FG1", 1000, 7000, 1000),
         withItem(withItem(BeamMark("01*FG1"), CFTbs, "305"), CFTnr, ""),
         {"布基礎(FG1)" + kPad15 + "ﾍﾞｰｽ"},
         {"1.00*0.31*6.00"}, {"0.31*6.00*2"}, {1.86}, {3.72}},
        {"empty base height still gives its rows", StripX("FG1", 1000, 7000, 1000),
         withItem(withItem(BeamMark("01*FG1"), CFTbs, ""), CFTnr, "0"),
         {"布基礎(FG1)" + kPad15 + "ﾍﾞｰｽ"},
         {"1.00*0.00*6.00"}, {"0.00*6.00*2"}, {0}, {0}},
        {"unequal sides: the mean rounded once", Strip("FG1", Line(0, 1000, 5005, 1000), Line(0, 1500, 5004, 1500),
                                                      Line(0, 500, 5005, 500)),
         withItem(BeamMark("01*FG1"), CFTnr, "0"),
         {"布基礎(FG1)" + kPad15 + "ﾍﾞｰｽ"},
         {"1.00*0.30*5.00"}, {"0.30*5.00*2"}, {1.5}, {3.0}},
    };
    for (const QuantityCase& c : cases) {
        FloorData d;
        d.strips = {c.strip};
        d.list = {c.mark};
        const StripFootingResult r = d.run().front();
        SCOPED_TRACE(c.what);
        const int16_t n = int16_t(c.concrete.size());
        EXPECT_EQ(r.rows.concCount, n);
        EXPECT_EQ(r.rows.formCount, int16_t(c.formwork.size()));
        EXPECT_EQ(Column(r.rows, kKisoName, n), c.names);
        EXPECT_EQ(Column(r.rows, kKisoConcrete, n), c.concrete);
        EXPECT_EQ(Column(r.rows, kKisoFormwork, n), c.formwork);
        for (int k = 0; k < n; ++k) {
            EXPECT_NEAR(Value(c.concrete[size_t(k)]), c.concreteValues[size_t(k)], 1e-9) << k;
            // Formwork on an arc ends in "B", which marks it as curved and is no part of the
            // arithmetic. It is taken off before the formula is evaluated.
            QString f = c.formwork[size_t(k)];
            if (f.endsWith('B'))
                f.chop(1);
            EXPECT_NEAR(Value(f), c.formworkValues[size_t(k)], 1e-9) << k;
        }
    }
}

TEST(StripFootingQuantities, ABaseOrWallBelowZeroWritesNoneOfItAndIsNamed)
{
    // The sign decides, not the size: a thickness of -549 is refused just like -1549, while 0 is
    // kept and gives rows worth 0. What is dropped depends on the part: a bad base height or width
    // takes the whole strip, a bad wall or haunch leaves the base row standing.
    struct Case {
        const char* what;
        CftListRec mark;
        int16_t concrete;       // rows written
        QString element, reason;
        // Given a default so that just the cases about the plan width have to name one.
        int16_t width = 1000;   // the plan's
    } cases[] = {
        {"base height below 0: no row of the strip", withItem(BeamMark("01*FG1"), CFTbs, "-100"), 0, "布基礎(FG1)",
         "ベース高が0未満"},
        {"wall thickness below 0: the base alone", withItem(WallMark("01+f1"), CFTHb, "-150"), 1, "布基礎(f1)の立上壁",
         "立上壁厚さが0未満"},
        {"wall height below 0: the base alone", withItem(WallMark("01+f1"), CFTkb, "-600"), 1, "布基礎(f1)の立上壁",
         "立上壁高さが0未満"},
        {"a wall of height 0 keeps its rows of 0", withItem(WallMark("01+f1"), CFTkb, "0"), 2, {}, {}},
        {"a beam strip's thickness -1549 under its haunch: the base alone", withItem(BeamMark("01*FG1"), CFTHb, "-1549"),
         1, "布基礎(FG1)のﾊｶﾏ", "立上壁厚さが0未満"},
        {"thickness -549: still no haunch", withItem(BeamMark("01*FG1"), CFTHb, "-549"), 1, "布基礎(FG1)のﾊｶﾏ",
         "立上壁厚さが0未満"},
        {"thickness 0 keeps the haunch", withItem(BeamMark("01*FG1"), CFTHb, "0"), 2, {}, {}},
        {"plan width -1000: no row of the strip (its base read as a deduction)", BeamMark("01*FG1"), 0, "布基礎(FG1)",
         "ベース幅が0未満", -1000},
        {"plan width -1", WallMark("01+f1"), 0, "布基礎(f1)", "ベース幅が0未満", -1},
        {"plan width 0 keeps its rows of 0", WallMark("01+f1"), 2, {}, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FloorData d;
        // The strip's name has to fit the mark: "+" stands in the wall marks and "*" in the beam
        // marks. A wrong name would find no mark at all.
        d.strips = {StripX(c.mark.item(1).contains('+') ? "f1" : "FG1", 1000, 7000, 1000)};
        // The width belongs to the strip on the plan and not to its mark, so it is set here.
        d.strips[0].CftWidth = c.width;
        d.list = {c.mark};
        const StripFootingResult r = d.run().front();
        EXPECT_EQ(r.rows.concCount, c.concrete);
        // Going by the value and not the text catches a product that turns negative through any of
        // its factors. With no rows written the loop does not run, and the count above is the
        // check.
        for (int16_t k = 1; k <= r.rows.concCount; ++k)
            EXPECT_GE(Value(r.rows.at(k, kKisoConcrete)), 0) << k;
        for (int16_t k = 1; k <= r.rows.formCount; ++k)
            EXPECT_GE(Value(QString(r.rows.at(k, kKisoFormwork)).remove('B')), 0) << k;
        // An empty reason stands for a case in which nothing may be reported. Otherwise exactly
        // one entry is expected, even where the whole strip is dropped.
        if (c.reason.isEmpty()) {
            EXPECT_TRUE(r.leftOut.isEmpty());
        } else {
            ASSERT_EQ(r.leftOut.size(), 1);
            EXPECT_EQ(r.leftOut.front().element, c.element);
            EXPECT_EQ(r.leftOut.front().reason, c.reason);
        }
    }
}

TEST(StripFootingQuantities, OneSubBaseRowWithBlindingAndGravel)
{
    FloorData d;
    d.strips = {StripX("FG1", 1000, 7000, 1000), StripX("f1", 1000, 7000, 4000)};
    d.list = {BeamMark("01*FG1"), WallMark("01+f1")};
    const std::vector<StripFootingResult> r = d.run();
    // The 0.20 widens the base and leaves the length as it is: 1.20 * 6.00 = 7.2. Blinding and
    // gravel share the one row, and the wall strip's missing gravel is written as "0.000" and not
    // left empty.
    struct Row {
        QString name, area, blinding, gravel;
        double value;
    } want[] = {{"布基礎(FG1)", "(1.00+0.20)*6.00", "0.050", "0.150", 7.2},
                {"布基礎(f1)", "(1.00+0.20)*6.00", "0.050", "0.000", 7.2}};
    for (size_t k = 0; k < 2; ++k) {
        const KisoRows& rows = r[k].rows;
        EXPECT_EQ(rows.subCount, 1);
        EXPECT_EQ(rows.at(1, kKisoSubName), want[k].name);
        EXPECT_EQ(rows.at(1, kKisoSubArea), want[k].area);
        EXPECT_EQ(rows.at(1, kKisoSub11) + rows.at(1, kKisoSub12) + rows.at(1, kKisoSub13), "000");
        EXPECT_EQ(rows.at(1, kKisoBlinding), want[k].blinding);
        EXPECT_EQ(rows.at(1, kKisoGravel), want[k].gravel);
        EXPECT_NEAR(Value(rows.at(1, kKisoSubArea)), want[k].value, 1e-9);
    }
}

TEST(StripFootingQuantities, PlanPositionAndLengthsOfAnArcStrip)
{
    FloorData d;
    d.strips = {arcStrip("FG1"), StripX("FG1", 1000, 7000, 1000)};
    d.list = {BeamMark("01*FG1")};
    const std::vector<StripFootingResult> r = d.run();
    // The position is the middle of the arc itself, at 45 degrees and radius 5000, and not the
    // middle of its chord: 10000 + 3535.5 in x and y.
    EXPECT_NEAR(r[0].m.x, 10000 + 5000 * std::sqrt(0.5), 0.01);
    EXPECT_NEAR(r[0].m.y, 10000 + 5000 * std::sqrt(0.5), 0.01);
    EXPECT_EQ(r[0].m.Lt, "7.86");   // sides 8.64 and 7.07
    // For a straight strip it is simply the midpoint of the axis, (1000 + 7000) / 2.
    EXPECT_FLOAT_EQ(r[1].m.x, 4000);
    EXPECT_FLOAT_EQ(r[1].m.y, 1000);
}

TEST(StripFootingQuantities, RowNameLongerThanItsRoomTakesNoBlanks)
{
    FloorData d;
    // Ten full-width characters take 20 places, so the name with its brackets takes 28. "ﾍﾞｰｽ"
    // needs 4 more and passes the 30, so the two are joined without a blank and nothing is cut
    // off.
    d.strips = {StripX("ＦＧ１２３４５６７８", 1000, 7000, 1000)};
    d.list = {withItem(BeamMark("01*ＦＧ１２３４５６７８"), CFTnr, "0")};
    const StripFootingResult r = d.run().front();
    EXPECT_EQ(r.rows.at(1, kKisoName), "布基礎(ＦＧ１２３４５６７８)ﾍﾞｰｽ");
    EXPECT_EQ(r.rows.at(1, kKisoBarName), "布基礎(ＦＧ１２３４５６７８)ﾍﾞｰｽ短主筋");
}

TEST(StripFootingQuantities, NoBarRowsWithoutBarEntry)
{
    FloorData d;
    // Bar entry is switched off. The strip has end codes 2 and a mark with bars, so rows and a run
    // length would appear if the switch were ignored; the two rows left are the concrete of base
    // and wall.
    d.settings.TekkinInpSw = "0";
    d.strips = {StripX("f1", 1000, 7000, 1000, 2, 2)};
    d.list = {WallMark("01+f1")};
    const StripFootingResult r = d.run().front();
    EXPECT_EQ(r.rows.barCount, 0);
    EXPECT_EQ(r.rows.count(), 2);
    EXPECT_TRUE(r.ends.runText.isEmpty());
}
