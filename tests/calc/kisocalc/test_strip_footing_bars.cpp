// The ends of strip footings and their reinforcement rows.
#include "strip_footing_fixture.h"
#include "support/sheet_count.h"

using namespace calc;
using namespace striptest;
using enum qrt95::CftItem;

namespace {

// One bar row as text, the way the sheet shows it. The tests compare cell texts rather than
// numbers, so "6.00@200+1" and "31" would not count as equal.
struct BarRow {
    QString name, dia, length, count;
};

// Row numbers in the result start at 1, so the loop runs from 1 up to and including barCount. The
// name is trimmed here, which means that the blanks in front of a row name go unnoticed by
// callers; a test that cares about them has to read the cell itself.
std::vector<BarRow> Bars(const StripFootingResult& r)
{
    std::vector<BarRow> out;
    for (int k = 1; k <= r.rows.barCount; ++k)
        out.push_back({r.rows.at(k, kKisoBarName).trimmed(), r.rows.at(k, kKisoDiameter), r.rows.at(k, kKisoLength),
                       r.rows.at(k, kKisoCount)});
    return out;
}

// Compares the bar rows with the expected ones in order. The size is asserted first because the
// loop indexes both lists with the same k; a mismatch leaves this helper, but the calling test
// goes on with its next statement.
void ExpectBars(const StripFootingResult& r, const std::vector<BarRow>& want)
{
    const std::vector<BarRow> got = Bars(r);
    ASSERT_EQ(got.size(), want.size());
    for (size_t k = 0; k < got.size(); ++k) {
        SCOPED_TRACE(want[k].name.toStdString());
        EXPECT_EQ(got[k].name, want[k].name);
        EXPECT_EQ(got[k].dia, want[k].dia);
        EXPECT_EQ(got[k].length, want[k].length);
        EXPECT_EQ(got[k].count, want[k].count);
    }
}

// Works on a copy of the mark, so the same base mark can be varied from case to case. An entry
// replaces what the mark held for that item, and an empty string clears it.
CftListRec withItems(CftListRec m, std::initializer_list<std::pair<CftItem, QString>> items)
{
    for (const auto& [k, v] : items)
        m.item(k) = v;
    return m;
}

// A corner at (7000, 1000): a strip along x ending there and one along y starting there, their
// sides mitred so that both end centres lie on the corner.
CfKisoRec alongX(int16_t sc, int16_t ec)
{
    // The mitre makes the sides unequal: 5500 and 6500 long, against 6000 on the axis. Their ends
    // at the corner, (6500, 1500) and (7500, 500), have (7000, 1000) as their midpoint.
    return Strip("FG1", Line(1000, 1000, 7000, 1000), Line(1000, 1500, 6500, 1500), Line(1000, 500, 7500, 500), sc, ec);
}
CfKisoRec alongXReversed(int16_t sc, int16_t ec)
{
    // The same strip as alongX with its direction turned round, so that its start lies on the
    // corner. Together with alongY this gives a start-to-start joint.
    return Strip("FG1", Line(7000, 1000, 1000, 1000), Line(6500, 1500, 1000, 1500), Line(7500, 500, 1000, 500), sc, ec);
}
// Mitred at its start only: the sides begin at (6500, 1500) and (7500, 500) but both stop at the
// same y, so the far end is square. With the default top they are 5500 and 6500 long.
CfKisoRec alongY(int16_t sc, int16_t ec, float top = 7000)
{
    return Strip("FG1", Line(7000, 1000, 7000, top), Line(6500, 1500, 6500, top), Line(7500, 500, 7500, top), sc, ec);
}

// A column 600 by 600 about (x, y). The four edges run round it head to tail, the last one ending
// where the first began, so the outline is closed.
qrt95::ColumnRec squareColumn(float x, float y)
{
    qrt95::ColumnRec c;
    c.Name = "C1";
    c.X = x;
    c.Y = y;
    c.Edges = {Line(x - 300, y - 300, x + 300, y - 300), Line(x + 300, y - 300, x + 300, y + 300),
               Line(x + 300, y + 300, x - 300, y + 300), Line(x - 300, y + 300, x - 300, y - 300)};
    return c;
}

} // namespace

TEST(StripFootingBars, BeamStripRowsWithAndWithoutHaunchBars)
{
    // The plain mark gives three base rows. The short bars count 6.00 m at 200 mm plus one closing
    // bar: 6.00 / 0.200 + 1 = 31.
    FloorData d;
    d.strips = {StripX("FG1", 1000, 7000, 1000)};
    d.list = {BeamMark("01*FG1")};
    const StripFootingResult plain = d.run().front();
    ExpectBars(plain, {{"布基礎(FG1)         ﾍﾞｰｽ短主筋", "13", "1.00", "6.00@200+1"},
                       {"ﾍﾞｰｽ長辺端筋", "13", "0+6.00+0", "2"},
                       {"ﾍﾞｰｽ長辺筋", "13", "0+6.00+0", "3"}});
    // Read from the cell because Bars trims the name. Counting a full-width character as two, the
    // 18 blanks and the 12 places of the text fill 30 places, as the first row does with 11 for
    // the strip's name, 9 blanks and 10 for the bar's.
    EXPECT_EQ(plain.rows.at(2, kKisoBarName), QString(18, QLatin1Char(' ')) + "ﾍﾞｰｽ長辺端筋");
    EXPECT_EQ(plain.rows.at(2, kKisoJoints), " 1");   // 6.00 m of D13 over 6 m stock
    EXPECT_NEAR(Value(plain.rows.at(1, kKisoCount)), 31, 1e-9);

    // The haunch entries add three rows after the base rows. Clearing the diameter of the
    // long-side bars at the same time takes their row away, so the haunch's short bars stand in
    // row 3.
    d.list = {withItems(BeamMark("01*FG1"), {{CFTHakKei, "13"}, {CFTHakKan, "250"}, {CFTHakEdgHon, "2"},
                                              {CFTHakEdgKei, "10"}, {CFTHaktyoHon, "4"}, {CFTHaktyoKei, "10"},
                                              {CFTtyoKei, ""}})};
    const StripFootingResult haunch = d.run().front();
    ExpectBars(haunch, {{"布基礎(FG1)         ﾍﾞｰｽ短主筋", "13", "1.00", "6.00@200+1"},
                        {"ﾍﾞｰｽ長辺端筋", "13", "0+6.00+0", "2"},
                        {"ﾊｶﾏ短辺筋", "13", "0.30+0.40+0.30+0.40+0.30+15d*2", "6.00@250+1"},
                        {"ﾊｶﾏ長辺端部筋", "10", "0+6.00+0", "2"},
                        {"ﾊｶﾏ長辺流し筋", "10", "0+6.00+0", "4"}});
    // The five lengths add up to 1.70 m and the two anchorages to 2 * 15 * 0.013 = 0.39 m. The
    // diameter is passed in because "d" in the text has no value of its own.
    EXPECT_NEAR(Value(haunch.rows.at(3, kKisoLength), "13"), 1.7 + 0.39, 1e-9);

    // With a haunch height of 0 the bar no longer follows two slopes: 0.40+0.30+0.40 over the
    // haunch becomes the straight base width of 1.00, between the same two legs of 0.30.
    d.list[0].item(CFTnr) = "0";
    EXPECT_EQ(d.run().front().rows.at(3, kKisoLength), "0.30+1.00+0.30+15d*2");
}

TEST(StripFootingBars, WallStripRowsAndVerticalBarFaces)
{
    FloorData d;
    d.strips = {StripX("f1", 1000, 7000, 1000)};
    d.list = {WallMark("01+f1")};
    ExpectBars(d.run().front(), {{"布基礎(f1)          ﾍﾞｰｽ短主筋", "13", "1.00", "6.00@200+1"},
                                 {"ﾍﾞｰｽ長辺端筋", "13", "0+6.00+0", "2"},
                                 {"立上壁長上端筋", "13", "0+6.00+0", "1"},
                                 {"立上壁長下端筋", "13", "0+6.00+0", "1"},
                                 {"立上壁長腹筋", "10", "0+6.00+0", "2"},
                                 {"立上壁･縦筋", "10", "0.60+0.25+15d", "6.00@200+1"}});
    // The number of top bars decides how many faces the vertical bars stand on: one top bar gives
    // a single face, two or three give the count twice, and 0 leaves the count empty while the row
    // itself stays.
    struct Case {
        const char* topCount;
        const char* count;
    } cases[] = {{"1", "6.00@200+1"}, {"2", "(6.00@200+1)*2"}, {"3", "(6.00@200+1)*2"}, {"0", ""}};
    for (const Case& c : cases) {
        // The mark is changed in place and keeps the last value, "0", after the loop. The length
        // checks below therefore run on a row with an empty count, which does not affect the
        // length.
        d.list[0].item(CFTtopHon) = c.topCount;
        const StripFootingResult r = d.run().front();
        EXPECT_EQ(r.rows.at(r.rows.barCount, kKisoCount), c.count) << c.topCount;
    }
    // A haunch of 150 lies between wall and base and adds its height to the vertical bar: 0.60 +
    // 0.15 + 0.25 + 15 * 0.010 = 1.15 m.
    d.list[0].item(CFTnr) = "150";
    const StripFootingResult r = d.run().front();
    EXPECT_EQ(r.rows.at(r.rows.barCount, kKisoLength), "0.60+0.15+0.25+15d");
    EXPECT_NEAR(Value(r.rows.at(r.rows.barCount, kKisoLength), "10"), 1.15, 1e-9);
}

TEST(StripFootingBars, BeamMarkNeverGetsWallRows)
{
    FloorData d;
    d.strips = {StripX("FG1", 1000, 7000, 1000)};
    // The wall's height, top bars and vertical bars are filled in on a beam strip's mark. Filled
    // entries alone must not bring the wall rows out, since the kind of strip decides.
    d.list = {withItems(BeamMark("01*FG1"), {{CFTkb, "600"}, {CFTtopHon, "2"}, {CFTtopKei, "13"}, {CFTVkei, "10"}})};
    for (const BarRow& b : Bars(d.run().front()))
        EXPECT_FALSE(b.name.startsWith("立上壁")) << b.name.toStdString();
}

TEST(StripFootingBars, LongSideBarsNeedBothCountAndDiameter)
{
    FloorData d;
    d.strips = {StripX("FG1", 1000, 7000, 1000)};
    // The first case names std::tuple so that the braced ones after it can take its type. A
    // missing diameter, a missing count and a count of 0 each drop the long-side row, leaving the
    // short bars and the edge bars.
    for (auto [count, dia, rows] : {std::tuple{"3", "13", 3}, {"3", "", 2}, {"", "13", 2}, {"0", "13", 2}}) {
        d.list = {withItems(BeamMark("01*FG1"), {{CFTtyoHon, count}, {CFTtyoKei, dia}})};
        EXPECT_EQ(d.run().front().rows.barCount, rows) << count << "/" << dia;
    }
}

TEST(StripFootingBars, MixedShortBarsAtTwiceThePitch)
{
    FloorData d;
    d.strips = {StripX("FG1", 1000, 7000, 1000)};
    // Two diameters alternate along the strip, so each one comes at twice the spacing entered: 200
    // becomes 400, and there is one row per diameter, both under the full name.
    d.list = {withItems(BeamMark("01*FG1"), {{CFTtankei, "10+13"}})};
    const StripFootingResult r = d.run().front();
    EXPECT_EQ(r.ends.pitch.text(), "400");
    const std::vector<BarRow> bars = Bars(r);
    ASSERT_GE(bars.size(), 2u);
    EXPECT_EQ(bars[0].name, "布基礎(FG1)         ﾍﾞｰｽ短主筋");
    EXPECT_EQ(bars[0].dia, "10");
    EXPECT_EQ(bars[0].count, "6.00@400+1");
    EXPECT_EQ(bars[1].name, bars[0].name);
    EXPECT_EQ(bars[1].dia, "13");
    EXPECT_EQ(bars[1].count, "6.00@400");
    // The closing bar belongs to the first diameter alone: 6.00 / 0.400 + 1 = 16 and 6.00 / 0.400
    // = 15, together the 31 bars that a single diameter has at 200. A "+1" in both rows would
    // count one bar too many.
    EXPECT_NEAR(Value(bars[0].count) + Value(bars[1].count), 31, 1e-9);
}

TEST(StripFootingEnds, RunLengthByEndCodes)
{
    // Sides 5500 and 6500: mean 6.00, shorter 5.50.
    const CfKisoRec straight = Strip("FG1", Line(1000, 1000, 7000, 1000), Line(1000, 1500, 6500, 1500),
                                     Line(1000, 500, 7500, 500));
    // On the straight strip a code 1 or 2 at either end selects the shorter side; codes 0 and 3
    // alone leave the mean. The arc keeps its mean of 7.86 even with codes 1 and 2, where the
    // shorter side would be 7.07.
    struct Case {
        int16_t sc, ec;
        bool arc;
        const char* run;
    } cases[] = {
        {0, 0, false, "6.00"}, {1, 0, false, "5.50"}, {0, 1, false, "5.50"}, {2, 3, false, "5.50"},
        {3, 3, false, "6.00"}, {1, 0, true, "7.86"},  {3, 2, true, "7.86"},
    };
    for (const Case& c : cases) {
        // The arcs are given as centre, radius and two angles. The conditional needs both branches
        // to be strips, which is why the straight one is built once outside the loop.
        CfKisoRec s = c.arc ? Strip("FG1", {10000, 10000, 5000, 0, 90}, {10000, 10000, 5500, 0, 90},
                                    {10000, 10000, 4500, 0, 90})
                            : straight;
        s.CftStartCode = c.sc;
        s.CftEndCode = c.ec;
        FloorData d;
        d.strips = {s};
        d.list = {BeamMark("01*FG1")};
        EXPECT_EQ(d.run().front().ends.runText, c.run) << c.sc << c.ec << c.arc;
    }
}

TEST(StripFootingEnds, AnchorageAtFreeEndsByCode)
{
    // The strip is the one element this test puts on the floor, so the expected texts depend on
    // the end codes alone. The base text reads start, run, end: code 2 or 3 with nothing to join
    // gives 35d on its own side of the run.
    struct Case {
        int16_t sc, ec;
        const char* startJoint;
        const char* endJoint;
        const char* base;   // ﾍﾞｰｽ長辺端筋
    } cases[] = {
        {0, 0, "0.00", "0.00", "0+6.00+0"},
        {2, 0, "0.00", "0.00", "35d+6.00+0"},     // joined without partner: anchored
        {3, 0, "", "0.00", "35d+6.00+0"},         // cut without partner: no joint text
        {1, 0, "0.00", "0.00", "0+6.00+0"},       // the other end's check makes it "0"
        {1, 1, "0.00", "0.00", "0.00+6.00+0.00"}, // both keep the joint length texts
        {2, 2, "0.00", "0.00", "35d+6.00+35d"},
    };
    for (const Case& c : cases) {
        FloorData d;
        d.strips = {StripX("FG1", 1000, 7000, 1000, c.sc, c.ec)};
        d.list = {BeamMark("01*FG1")};
        const StripFootingResult r = d.run().front();
        SCOPED_TRACE(testing::Message() << c.sc << c.ec);
        EXPECT_EQ(r.ends.startJointText, c.startJoint);
        EXPECT_EQ(r.ends.endJointText, c.endJoint);
        EXPECT_EQ(r.rows.at(2, kKisoLength), c.base);
    }
}

TEST(StripFootingEnds, OpenEndsAnchorInAColumnOrABeam)
{
    FloorData d;
    d.strips = {StripX("f1", 1000, 7000, 1000)};
    d.list = {WallMark("01+f1")};
    // The column spans x from 700 to 1300 and so covers the strip's start at 1000; the beam below,
    // 6800 to 7200 wide, covers its end at 7000. Both ends have to find their own support.
    d.columns.columns = {squareColumn(1000, 1000)};
    qrt95::BeamRec beam;
    beam.BemName = "FG5";
    beam.Sin = Line(7000, 0, 7000, 3000);
    beam.A = Line(6800, 0, 6800, 3000);
    beam.B = Line(7200, 0, 7200, 3000);
    d.beams = {beam};
    const StripFootingResult r = d.run().front();
    EXPECT_EQ(r.rows.at(2, kKisoLength), "35d+6.00+35d");   // ﾍﾞｰｽ長辺端筋
    EXPECT_EQ(r.rows.at(3, kKisoLength), "35d+6.00+35d");   // 立上壁長上端筋
    // Two anchorages of 35 * 0.013 = 0.455 m and the run of 6.00 m make 6.91 m.
    EXPECT_NEAR(Value(r.rows.at(3, kKisoLength), "13"), 6.91, 1e-9);
    // The column now covers 1700 to 2300. It still stands on the strip but no longer over the
    // start point, so it gives no anchorage, and without the beam the far end has none either.
    d.columns.columns = {squareColumn(2000, 1000)};
    d.beams.clear();
    EXPECT_EQ(d.run().front().rows.at(3, kKisoLength), "0+6.00+0");
}

TEST(StripFootingEnds, CornerJointCountsBarsOverTheJointFromBothSides)
{
    // The joint is 1.00 m wide: 1.00 / 0.200 = 5 places, less 2, less the rest. A rest of 2 leaves
    // 1 bar. A rest of 3 leaves nothing, and the text is then empty instead of a formula worth 0.
    // A rest of 0 is not written as "-0".
    struct Case {
        const char* rest;     // 基礎長辺残本数 of the partner's mark
        const char* jointBars;
    } cases[] = {{"2", "1.00@200-2-2"}, {"3", ""}, {"0", "1.00@200-2"}};
    for (const Case& c : cases) {
        FloorData d;
        d.strips = {alongX(0, 2), alongY(2, 0)};
        // Both strips share this one mark, so the rest count set here is the partner's from either
        // side of the corner.
        d.list = {withItems(BeamMark("01*FG1"), {{CFTtyoHon, c.rest}})};
        const std::vector<StripFootingResult> r = d.run();
        SCOPED_TRACE(c.rest);
        EXPECT_EQ(r[0].ends.endJointText, "1.00");
        EXPECT_EQ(r[0].ends.endBars.text(), c.jointBars);
        EXPECT_EQ(r[1].ends.startJointText, "1.00");
        EXPECT_EQ(r[1].ends.startBars.text(), c.jointBars);
        // The end code 2 makes the run the shorter side, 5.50, although the axis is 6.00 long.
        EXPECT_EQ(r[0].ends.runText, "5.50");
        const QString a = c.jointBars;
        // The joint's bars stand on the side where the joint is: after the run for the first
        // strip, which ends at the corner, and before it for the second, which starts there. An
        // empty joint text must not leave a stray "+" behind.
        EXPECT_EQ(r[0].rows.at(1, kKisoCount), a.isEmpty() ? "5.50@200+1" : "5.50@200+1+" + a);
        EXPECT_EQ(r[1].rows.at(1, kKisoCount), a.isEmpty() ? "5.50@200+1" : a + "+5.50@200+1");
        // The joint length replaces the anchorage in the long bars and stays at 1.00 even when no
        // short bars are counted over the joint.
        EXPECT_EQ(r[0].rows.at(2, kKisoLength), "0+5.50+1.00");
        EXPECT_EQ(r[1].rows.at(2, kKisoLength), "1.00+5.50+0");
    }
}

TEST(StripFootingEnds, StartToStartJointCountedByTheFirstStripOnly)
{
    FloorData d;
    // Both strips start at the corner. Unlike the end-to-start joint, which writes its bars on
    // both strips, this one gives them to the strip earlier in the list; the later one keeps the
    // joint length but an empty bar text.
    d.strips = {alongXReversed(2, 0), alongY(2, 0)};
    d.list = {withItems(BeamMark("01*FG1"), {{CFTtyoHon, "2"}})};
    const std::vector<StripFootingResult> r = d.run();
    EXPECT_EQ(r[0].ends.startJointText, "1.00");
    EXPECT_EQ(r[0].ends.startBars.text(), "1.00@200-2-2");
    EXPECT_EQ(r[1].ends.startJointText, "1.00");
    EXPECT_EQ(r[1].ends.startBars.text(), "");
}

TEST(StripFootingEnds, CutEndsKeepTheirJointAndRunOverTheMean)
{
    FloorData d;
    // The second strip is cut at both ends, and its sides are 5500 and 6500 long. The first strip
    // ends at its start, which gives that end a partner; nothing meets it at (7000, 7000), so the
    // long bars end there with 35d.
    d.strips = {alongX(0, 3), alongY(3, 3)};
    d.list = {withItems(BeamMark("01*FG1"), {{CFTtyoHon, "2"}})};
    const std::vector<StripFootingResult> r = d.run();
    EXPECT_EQ(r[1].ends.startJointText, "1.00");
    EXPECT_EQ(r[1].ends.endJointText, "");        // no partner at the far end
    EXPECT_EQ(r[1].ends.runText, "6.00");         // both codes 3: the mean
    EXPECT_EQ(r[1].rows.at(2, kKisoLength), "1.00+6.00+35d");
}

TEST(StripFootingEnds, LongCountFormulaTakesTheJointValues)
{
    // Three strips round two corners; the middle one, first in order, has joint bars at both ends.
    const CfKisoRec middle = Strip("FG1", Line(7000, 1000, 7000, 7000), Line(6500, 1500, 6500, 7500),
                                   Line(7500, 500, 7500, 6500), 2, 2);
    const CfKisoRec last = Strip("FG1", Line(7000, 7000, 13000, 7000), Line(6500, 7500, 13000, 7500),
                                 Line(7500, 6500, 13000, 6500), 2, 0);
    FloorData d;
    d.strips = {middle, alongX(0, 2), last};
    d.list = {withItems(BeamMark("01*FG1"), {{CFTtyoHon, "2"}})};
    StripFootingResult r = d.run()[0];
    EXPECT_EQ(r.ends.runText, "6.00");
    // With joint texts this would read "1.00@200-2-2+6.00@200+1+1.00@200-2-2". Each joint is worth
    // 5 - 2 - 2 = 1 and is written as that number, so the total stays 1 + 31 + 1 = 33. The stored
    // start text changes along with the cell.
    EXPECT_EQ(r.rows.at(1, kKisoCount), "1+6.00@200+1+1");   // 36 characters with the joint texts
    EXPECT_EQ(r.ends.startBars.text(), "1");
    EXPECT_NEAR(Value(r.rows.at(1, kKisoCount)), 33, 1e-9);

    // Mixed bars: the second row is built from the values too.
    d.list[0].item(CFTtankei) = "13+16";
    d.list[0].item(CFTtanKan) = "100";
    r = d.run()[0];
    EXPECT_EQ(r.rows.at(1, kKisoCount), "1+6.00@200+1+1");
    // The "+1" at the end is the end joint's bar, not a closing bar. The second diameter has no
    // closing bar, so its row is one shorter than the first: 1 + 30 + 1.
    EXPECT_EQ(r.rows.at(2, kKisoCount), "1+6.00@200+1");

    // In plan order the first strip has met the middle one's start already: the middle one
    // counts no bars at its end, the last strip counts them at its start.
    d.list[0] = withItems(BeamMark("01*FG1"), {{CFTtyoHon, "2"}});
    d.strips = {alongX(0, 2), middle, last};
    const std::vector<StripFootingResult> inOrder = d.run();
    // Just one joint is left in this strip's formula, which is short enough to keep the joint as
    // text instead of its value.
    EXPECT_EQ(inOrder[1].ends.startBars.text(), "1.00@200-2-2");
    EXPECT_EQ(inOrder[1].ends.endBars.text(), "");
    EXPECT_EQ(inOrder[1].ends.endJointText, "1.00");
    EXPECT_EQ(inOrder[2].ends.startBars.text(), "1.00@200-2-2");
}

namespace {

// Stands in for the drawing and keeps what the calculation draws, in the order of the calls. The
// pairs hold the colour first, the reverse of the argument order, and the first argument is not
// kept.
struct Recorder : qrt95::CalcMarks {
    std::vector<std::pair<int32_t, LineArc>> shapes, rubbers;
    void shape(int16_t, const LineArc& e, int32_t colour) override { shapes.push_back({colour, e}); }
    void rubber(int16_t, const LineArc& e, int32_t colour) override { rubbers.push_back({colour, e}); }
};

} // namespace

TEST(StripFootingEnds, EndWithoutPartnerKeepsItsCircle)
{
    FloorData d;
    d.strips = {alongX(0, 2), alongY(2, 2)};
    d.list = {BeamMark("01*FG1")};
    Recorder marks;
    const StripFootingInput in = d.input();
    // The floor object is used directly because the recorder has to be handed in and the strips
    // have to be calculated one at a time. The recorder is not emptied between the calls, so the
    // counts below add up over both strips.
    StripFootingFloor floor(in, d.settings, marks);
    floor.calc(1);
    ASSERT_EQ(marks.rubbers.size(), 2u);   // drawn and erased: the partner was found
    floor.calc(2);
    ASSERT_EQ(marks.rubbers.size(), 5u);   // start found (two), far end left (one)
    // The circle left over sits at the free end of the second strip, (7000, 7000), with a radius
    // of 100 and a full turn. A found partner would have drawn it a second time to erase it.
    EXPECT_EQ(marks.rubbers.back().second, (LineArc{7000, 7000, 100, 0, 360}));
    EXPECT_EQ(marks.rubbers.back().first, 0xFFFFFF);
    const int yellow = int(std::count_if(marks.shapes.begin(), marks.shapes.end(),
                                         [](const auto& s) { return s.first == kStripSideColour; }));
    // Two strips with two sides each.
    EXPECT_EQ(yellow, 4);
}

// Values of the strip-footing list that no entry could have written (twenty digits, an exponent, a
// hexadecimal form) count as 0: the spacings are written as "0", and no number of theirs reaches
// any row of the strip.
TEST(StripFootingBars, ValuesNoEntryCouldHaveWrittenCountAs0)
{
    // The entry "200" is the control case: it shows that the row number and the formula are right
    // when the value is an ordinary one. Row 4 is the haunch's short bars, which follow the three
    // base rows because the long-side bars keep their entries here.
    const struct {
        CftItem item;
        const char* value;
        int row;            // the bar row whose count is checked, 0 none
        const char* count;
    } cases[] = {
        {CFTtanKan, "&HFFFFFFFF", 1, "6.00@0+1"},
        {CFTtanKan, "1e999", 1, "6.00@0+1"},
        {CFTtanKan, "99999999999999999999", 1, "6.00@0+1"},
        {CFTtanKan, "200", 1, "6.00@200+1"},
        {CFTHakKan, "1e2", 4, "6.00@0+1"},
        {CFTtyoHon, "1e3", 0, ""},          // no long-side bars
        {CFTtyoHon, "&H3", 0, ""},
        {CFTbs, "99999999999999999999", 0, ""},
        {CFTHb, "1E+308", 0, ""},
        {CFTnr, "12345678901234567890", 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(int(c.item)) + " " + c.value);
        FloorData d;
        d.strips = {StripX("FG1", 1000, 7000, 1000)};
        d.list = {withItems(BeamMark("01*FG1"), {{CFTHakKei, "13"}, {CFTHakKan, "250"}, {CFTHakEdgHon, "2"},
                                                  {CFTHakEdgKei, "10"}, {CFTHaktyoHon, "4"}, {CFTHaktyoKei, "10"}})};
        // Set after the haunch entries, so that a haunch spacing under test replaces the 250 given
        // above.
        d.list[0].item(c.item) = QString::fromLatin1(c.value);
        const StripFootingResult r = d.run().front();
        if (c.row > 0) {
            ASSERT_GE(r.rows.barCount, c.row);
            EXPECT_EQ(r.rows.at(c.row, kKisoCount), c.count);
        }
        if (c.item == CFTtyoHon) {
            // The edge bars' name has one more character before its last one, so this search does
            // not hit their row, which must stay.
            for (int k = 1; k <= r.rows.barCount; ++k)
                EXPECT_FALSE(r.rows.at(k, kKisoBarName).contains("ﾍﾞｰｽ長辺筋")) << k;
        }
        // Goes through the whole table and not just the bar rows, since a thickness or height
        // would show up in the concrete and formwork columns. Columns are numbered from 1.
        for (const qrt95::CalcRow& row : r.rows.row)
            for (int col = 1; col <= qrt95::kCalcColumns; ++col) {
                const QString& t = row.col(col);
                EXPECT_FALSE(t.contains("0000000") || t.contains("&H") || t.contains("e+") || t.contains("e9") ||
                             t.contains("E+"))
                    << col << " " << t.toStdString();
            }
    }
}

// Each spacing and count of a wall strip reads on the sheet as the calculation counted it: a
// spacing the sheet would read as a formula ("3*5000": 6.00@3*5000+1, ten million bars) is written
// as the number the calculation reads, one of no number as the spacing of 0; a plain one as typed.
TEST(StripFootingBars, EveryCountCellAndSpacingReadsOnTheSheetAsCounted)
{
    // A value that starts with a plain number is read up to the first sign: "3*5000" counts as 3
    // and "10-99999+8-13" as 10. An exponent makes it no number at all, so "1e3" counts as 0 and
    // not as 1. The entry "0200" is why two formulas are kept: the cell holds it as typed, while
    // the count uses 200.
    const struct {
        CftItem item;
        const char* value;
        const char* row;
        const char* count;
        const char* counted;   // the formula at the calculation's own numbers
    } cases[] = {
        {CFTtanKan, "3*5000", "ﾍﾞｰｽ短主筋", "6.00@3+1", "6.00@3+1"},
        {CFTtanKan, "4+99999", "ﾍﾞｰｽ短主筋", "6.00@4+1", "6.00@4+1"},
        {CFTtanKan, "10-99999+8-13", "ﾍﾞｰｽ短主筋", "6.00@10+1", "6.00@10+1"},
        {CFTtanKan, "２００", "ﾍﾞｰｽ短主筋", "6.00@200+1", "6.00@200+1"},
        {CFTtanKan, "200", "ﾍﾞｰｽ短主筋", "6.00@200+1", "6.00@200+1"},
        {CFTtanKan, "0200", "ﾍﾞｰｽ短主筋", "6.00@0200+1", "6.00@200+1"},
        {CFTtanKan, "", "ﾍﾞｰｽ短主筋", "6.00@0+1", "6.00@0+1"},
        {CFTVkan, "3*5000", "立上壁･縦筋", "6.00@3+1", "6.00@3+1"},
        {CFTVkan, "4+99999", "立上壁･縦筋", "6.00@4+1", "6.00@4+1"},
        {CFTVkan, "1e3", "立上壁･縦筋", "6.00@0+1", "6.00@0+1"},
        {CFTHakKan, "3*5000", "ﾊｶﾏ短辺筋", "6.00@3+1", "6.00@3+1"},
        {CFTHakKan, "10-99999+8-13", "ﾊｶﾏ短辺筋", "6.00@10+1", "6.00@10+1"},
        {CFTHhon, "2*5000", "立上壁長腹筋", "2", "2"},
        {CFTtopHon, "1+9999", "立上壁長上端筋", "1", "1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.row) + " " + c.value);
        FloorData d;
        d.strips = {StripX("f1", 1000, 7000, 1000)};
        // The haunch diameter and spacing are added because the wall mark gives no haunch row
        // without them, and two of the cases look for that row.
        d.list = {withItems(WallMark("01+f1"), {{CFTHakKei, "13"}, {CFTHakKan, "250"}})};
        d.list[0].item(c.item) = QString::fromUtf8(c.value);
        const StripFootingResult r = d.run().front();
        bool found = false;
        for (int k = 1; k <= r.rows.barCount; ++k)
            if (!found && r.rows.at(k, kKisoBarName).endsWith(QString::fromUtf8(c.row))) {
                found = true;
                EXPECT_EQ(r.rows.at(k, kKisoCount), c.count);
                EXPECT_TRUE(sheetcount::readsAsFormula(r.rows.at(k, kKisoCount), c.counted)) << r.rows.at(k, kKisoCount).toStdString();
            }
        // Without this a row that is missing would let the case pass with nothing compared.
        EXPECT_TRUE(found);
    }
}
