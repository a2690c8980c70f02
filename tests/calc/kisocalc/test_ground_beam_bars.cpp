// The bar rows of the ground beams.
#include "calc/kisocalc/ground_beam_bars.h"
#include "ground_beam_fixture.h"
#include "kisocalc_test_data.h"
#include "shared/model/jobfiles/job_settings.h"

#include <gtest/gtest.h>

using namespace calc;
using namespace kisotest;
using qrt95::BeamMarkRecord;
using qrt95::BeamRec;

namespace {


// The three entries of each list are the bar counts at the start, middle and end of the beam, so
// both lists need at least three. One diameter goes to all six positions, and the height of 1200
// shows up as 1.20 in the formulas. Stirrups, web bars and haunches stay unset until a test fills
// them in.
BeamMarkRecord beamBarMark(const QString& name, QStringList top, QStringList bottom, const QString& dia = "25")
{
    BeamMarkRecord m;
    m.MarkName = name;
    m.Mheigt = QStringLiteral("1200");
    m.UpLhon = top[0], m.UpMhon = top[1], m.UpRhon = top[2];
    m.DnLhon = bottom[0], m.DnMhon = bottom[1], m.DnRhon = bottom[2];
    m.UpLkei = m.UpMkei = m.UpRkei = m.DnLkei = m.DnMkei = m.DnRkei = dia;
    return m;
}

// Holds the whole input as open members, so a test can change one value and call bars() again. The
// settings exist twice, here and in the shared qrt95::jobSettings(), and the constructor resets
// both for each test.
struct BarFloor {
    KisoFloor floor;
    std::vector<BeamMarkRecord> list;
    qrt95::JobSettings settings;
    BarFloor()
    {
        floor.floor = 1;
        settings.TekkinInpSw = QStringLiteral("1");
        settings.KBemSuteHaba = QStringLiteral("100");
        // The three lap lengths are multiples of the bar diameter and differ from one another, so
        // 40d, 35d or 20d in an expected formula tells which one was used.
        settings.Syoki_L1 = QStringLiteral("40");
        settings.Syoki_L2 = QStringLiteral("35");
        settings.Syoki_L3 = QStringLiteral("20");
        // This is a copy: a later change to the member does not reach the shared settings, which
        // is why the SD390Dia steps write to both.
        qrt95::jobSettings() = settings;
    }
    // Bar rows of the first type: name trimmed, diameter, length, joints, count.
    QStringList bars() const
    {
        const std::vector<qrt95::SlbListRec> slabs;
        const std::vector<qrt95::DksListRec> footings;
        const std::vector<qrt95::CftListRec> strips;
        const GroundBeamResult r = GroundBeam_Calc({floor, list, slabs, footings, strips}, settings);
        QStringList out;
        // Without this check types[0] would be read from an empty list; a run with no types gives
        // an empty list, which the size assertions in the tests catch.
        if (r.groups.typeCount() == 0)
            return out;
        // Only the name is trimmed. The joints keep their leading blank, hence " 1|4" in the
        // expected rows against "1.0|4" where bars run on.
        for (const qrt95::CalcRow& row : r.groups.types[0].rows)
            if (!row.col(4).isEmpty())
                out << QStringList{row.col(4).trimmed(), row.col(5), row.col(6), row.col(7), row.col(8)}.join('|');
        return out;
    }
};

} // namespace

TEST(GroundBeamBarSplitTest, CountsSplitIntoMainEndAndMiddleBars)
{
    // The six results are: bars through all three parts, start only, end only, start with middle,
    // middle with end, middle only. For 4, 7, 5 that is 4 through, 1 over middle and end, and 2 in
    // the middle alone, which adds up to 7 in the middle and 5 at the end.
    const struct {
        int s, m, e;
        GroundBeamBarSplit want;
    } cases[] = {
        {4, 4, 4, {4, 0, 0, 0, 0, 0}},
        {6, 4, 5, {4, 2, 1, 0, 0, 0}},
        {4, 6, 4, {4, 0, 0, 0, 0, 2}},
        {4, 6, 6, {4, 0, 0, 0, 2, 0}},
        {4, 5, 7, {4, 0, 2, 0, 1, 0}},
        {4, 7, 5, {4, 0, 0, 0, 1, 2}},
        {7, 5, 4, {4, 2, 0, 1, 0, 0}},
        {0, 2, 2, {0, 0, 0, 0, 2, 0}},
        {0, 0, 0, {0, 0, 0, 0, 0, 0}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Range_Check(c.s, c.m, c.e), c.want) << c.s << c.m << c.e;
}

namespace {

// Changes the mark it is given, so it must run before the mark is copied into the list, or on the
// list entry itself.
void stirrups(BeamMarkRecord& m, const QString& type, const QString& dia = "13", const QString& pitch = "200")
{
    m.LstrpType = m.MstrpType = m.RstrpType = type;
    m.LstrpKei = m.MstrpKei = m.RstrpKei = dia;
    m.LstrpKan = m.MstrpKan = m.RstrpKan = pitch;
}

} // namespace

TEST(GroundBeamBars, BeamBetweenTwoColumnsAnchorsAtBothEnds)
{
    BarFloor f;
    // The clear length is 6800 - 300 = 6.50 m. Top end bars take a quarter of it, 1.625 shown as
    // 1.63, and the bottom middle bars take half, 3.25.
    f.floor.beams = {straight("FG1", 300, 6800)};
    f.floor.columns.columns = {column("C1", 0, 5000), column("C2", 7100, 5000)};
    BeamMarkRecord m = beamBarMark("FG1", {"6", "4", "5"}, {"4", "6", "4"});
    stirrups(m, "2普通ｽﾀﾗｯﾌﾟ");
    m.BodyHon = "2", m.BodyKei = "10", m.HBtomeKei = "10", m.HBtomeKan = "1000";
    f.list = {m};
    EXPECT_EQ(f.bars(), QStringList({
                            "FG1               L=6.50上主筋|25|40d+6.50+40d| 1|4",
                            "始端上ﾄｯﾌﾟ筋|25|40d+1.63+15d| 0|2",
                            "終端上ﾄｯﾌﾟ筋|25|15d+1.63+40d| 0|1",
                            "下主筋|25|35d+6.50+35d| 1|4",
                            "下中央筋|25|20d+3.25+20d| 0|2",
                            "ｽﾀﾗｯﾌﾟ(全域)|13|(0.45+1.20)*2| 0|6.50@200+1",
                            "腹筋|10|6.50| 1|2",
                            "巾止め筋|10|0.45||(6.50@1000+1)*1段",
                        }));
    // The formula is also worked out: 40 * 0.025 m at each end gives 2.0, plus 6.50.
    EXPECT_NEAR(value("40d+6.50+40d", "25"), 8.5, 1e-9);

    // a small beam anchors with L3; an SD390 bar with L2 + 5
    f.floor.beams[0].BemName = f.list[0].MarkName = "fg1";
    QStringList rows = f.bars();
    ASSERT_GE(rows.size(), 4);
    EXPECT_TRUE(rows[0].endsWith("上主筋|25|20d+6.50+20d| 1|4")) << rows[0].toStdString();
    // The 25 bars count as SD390 although the setting says 19, so no exact match is needed.
    f.settings.SD390Dia = "19";
    qrt95::jobSettings().SD390Dia = "19";
    f.floor.beams[0].BemName = f.list[0].MarkName = "FG1";
    rows = f.bars();
    ASSERT_GE(rows.size(), 4);
    // The bottom main bars come fourth, after the three top rows, and go from 35d to 40d.
    EXPECT_EQ(rows[3], "下主筋|25|40d+6.50+40d| 1|4");

    // a lap of 45d is never cut to 40d at the end
    f.settings.SD390Dia.clear();
    qrt95::jobSettings().SD390Dia.clear();
    // L1 is still 40 here, so the top bars change from 40d to 45d through L2 alone.
    f.settings.Syoki_L2 = "45";
    rows = f.bars();
    ASSERT_GE(rows.size(), 1);
    EXPECT_TRUE(rows[0].endsWith("上主筋|25|45d+6.50+45d| 1|4")) << rows[0].toStdString();

    // the job's lap lengths in a form no entry writes reach the formulas as the 0 they count as
    for (const char* held : {"1e3", "&H2D", "12345678"}) {
        SCOPED_TRACE(held);
        f.settings.Syoki_L1 = f.settings.Syoki_L2 = f.settings.Syoki_L3 = "0";
        const QStringList atZero = f.bars();
        // Two empty results would compare equal and prove nothing.
        ASSERT_FALSE(atZero.isEmpty());
        f.settings.Syoki_L1 = f.settings.Syoki_L2 = f.settings.Syoki_L3 = held;
        EXPECT_EQ(f.bars(), atZero);
    }
    // and in a form the sheet would read otherwise as the number they count as
    f.settings.Syoki_L1 = f.settings.Syoki_L2 = f.settings.Syoki_L3 = "45";
    const QStringList plain = f.bars();
    // Makes sure the lap really appears in the rows before other spellings of it are compared with
    // them.
    ASSERT_TRUE(plain.join(' ').contains("45d")) << plain.join(' ').toStdString();
    for (const char* form : {"45*5000", "45,500", "45-13", "４５", "45d"}) {
        SCOPED_TRACE(form);
        f.settings.Syoki_L1 = f.settings.Syoki_L2 = f.settings.Syoki_L3 = QString::fromUtf8(form);
        EXPECT_EQ(f.bars(), plain);
    }
}

TEST(GroundBeamBars, BarsRunOnThroughAColumnIntoTheSameMarkOnly)
{
    BarFloor f;
    f.floor.beams = {straight("FG1", 300, 6800), straight("FG1", 7400, 13900)};
    f.floor.columns.columns = {column("C1", 0, 5000), column("C2", 7100, 5000), column("C3", 14200, 5000)};
    f.list = {beamBarMark("FG1", {"4", "4", "4"}, {"4", "4", "4"})};
    // The gap from 6800 to 7400 is the 0.60 column, and the bars run to its middle. The outer end
    // at C1 still anchors with 40d or 35d.
    EXPECT_EQ(f.bars(), QStringList({"FG1               L=6.50上主筋|25|40d+6.50+0.60/2|1.0|4",
                                     "下主筋|25|35d+6.50+0.60/2|1.0|4"}));
    // the beam beyond is of another height: anchored
    f.floor.beams[1].BemName = "FG2";
    // Copied from the first mark so that only name and height differ, which leaves the height as
    // the reason for anchoring.
    BeamMarkRecord fg2 = f.list[0];
    fg2.MarkName = "FG2";
    fg2.Mheigt = "1000";
    f.list.push_back(fg2);
    EXPECT_EQ(f.bars(), QStringList({"FG1               L=6.50上主筋|25|40d+6.50+40d| 1|4",
                                     "下主筋|25|35d+6.50+35d| 1|4"}));
    // of the same height and width, the width stored in another form (" 600"): the bars run on
    f.list[1].Mheigt = f.list[0].Mheigt;
    f.list[0].PlanWidth = "600";
    f.list[1].PlanWidth = " 600";
    EXPECT_EQ(f.bars(), QStringList({"FG1               L=6.50上主筋|25|40d+6.50+0.60/2|1.0|4",
                                     "下主筋|25|35d+6.50+0.60/2|1.0|4"}));
}

TEST(GroundBeamBars, WallColumnsVoidSlabsAndOneLegStirrupsOnAStrip)
{
    BarFloor f;
    f.floor.beams = {straight("FG1", 300, 6800)};
    f.floor.columns.columns = {column("W1", 0, 5000), column("W2", 7100, 5000)};
    BeamMarkRecord m = beamBarMark("FG1", {"4", "4", "4"}, {"4", "4", "4"});
    m.BodyHon = "4", m.BodyKei = "13";
    f.list = {m};
    QStringList rows = f.bars();
    ASSERT_EQ(rows.size(), 3);
    // At the W columns the top bars anchor with 35d, where the C columns gave 40d.
    EXPECT_TRUE(rows[0].endsWith("上主筋|25|35d+6.50+35d| 1|4")) << rows[0].toStdString();
    EXPECT_EQ(rows[2], "腹筋|13|35d+6.50+35d| 1|4");

    f.floor.beams[0].BemName = f.list[0].MarkName = "VFG1";
    stirrups(f.list[0], "2普通ｽﾀﾗｯﾌﾟ");
    rows = f.bars();
    ASSERT_EQ(rows.size(), 4);
    EXPECT_EQ(rows[2], "端梁ｽﾀﾗｯﾌﾟ(全域)横ﾊｯﾄ形|13|1.20+35d*2| 0|6.50@200+1");

    // one-leg stirrups on the strip footing of the beam's name
    f.floor.beams[0].BemName = f.list[0].MarkName = "FG3";
    stirrups(f.list[0], "1普通ｽﾀﾗｯﾌﾟ");
    qrt95::CfKisoRec s;
    s.CftName = "FG3";
    // The two edges lie 1000 apart and run from 300 to 6800, the same stretch as the beam.
    s.CftS1 = {300, 4500, 0, 6800, 4500};
    s.CftS2 = {300, 5500, 0, 6800, 5500};
    f.floor.strips = {s};
    rows = f.bars();
    ASSERT_EQ(rows.size(), 4);
    EXPECT_TRUE(rows[0].endsWith("上主筋|25|35d+6.50+35d| 1|4")) << rows[0].toStdString();
    EXPECT_EQ(rows[2], "単線ｽﾀﾗｯﾌﾟ→縦筋|13|1.20+0.15| 0|6.50@200+1");
    EXPECT_EQ(rows[3], "単ｽﾀﾗｯﾌﾟ腹筋→横筋|13|35d+35d+6.50+35d+35d| 1|4");
}

TEST(GroundBeamBars, HaunchedBeamsBendTwoBarsAtASteepHaunch)
{
    BarFloor f;
    f.floor.beams = {straight("FG5", 300, 8300, 5000, 600)};
    f.floor.columns.columns = {column("C1", 0, 5000), column("C2", 8600, 5000)};
    BeamMarkRecord m = beamBarMark("FG5", {"5", "5", "5"}, {"0", "0", "0"});
    m.Lhanti = m.Rhanti = "1000";
    m.Lwide = m.Rwide = "1000";
    m.Lheigt = m.Rheigt = "1200";
    f.list = {m};
    QStringList rows = f.bars();
    ASSERT_GE(rows.size(), 2);
    // The width step gives (1.0 - 0.6) / 2 * 6 = 1.2, more than the haunch length of 1.0, so two
    // of the five bars are bent and the other three stay straight in the next row.
    EXPECT_EQ(rows[0], "FG5               L=8.00上主筋|25|35d+8.00+40d*4+35d||2");
    EXPECT_EQ(rows[1], "上主筋|25|40d+8.00+40d| 1|3");

    // (B - W) / 2 * 6 against the haunch length as the stored singles give it: 1.1999999 is not above 1.2
    f.list[0].Lhanti = f.list[0].Rhanti = "1200";
    rows = f.bars();
    ASSERT_GE(rows.size(), 1);
    EXPECT_EQ(rows[0], "FG5               L=8.00上主筋|25|40d+8.00+40d| 1|5");
    // Repeats the comparison in single precision, to show that the limit case rests on rounding.
    EXPECT_FALSE((1.0f - 0.6f) / 2 * 6 > 1.2f);

    // bottom bars bent at the deep start haunch; its end bars take the haunch formulas
    f.list[0] = beamBarMark("FG5", {"4", "4", "4"}, {"6", "4", "4"});
    f.list[0].Lhanti = "1000", f.list[0].Rhanti = "0";
    // Both end widths now equal the beam's 600, so only the height step from 1400 to 1200 at the
    // start remains.
    f.list[0].Lwide = f.list[0].Rwide = "600";
    f.list[0].Lheigt = "1400", f.list[0].Rheigt = "1200";
    rows = f.bars();
    ASSERT_EQ(rows.size(), 3);
    // One haunch adds 40d*2, where the two haunches above added 40d*4.
    EXPECT_EQ(rows[1], "下主筋|25|35d+8.00+40d*2+35d||4");
    // The two bars are the 6 - 4 extra at the start, and 2.00 is a quarter of 8.00.
    EXPECT_EQ(rows[2], "始端下ﾄｯﾌﾟ筋(ﾊﾝﾁ)|25|35d+40d*2+2.00+15d||2");
}

TEST(GroundBeamBars, MechanicalAnchorageAndCantilevers)
{
    BarFloor f;
    f.floor.beams = {straight("FG1", 300, 6800)};
    f.floor.beams[0].BemTanS = QStringLiteral("C1ANC");
    f.floor.columns.columns = {column("C1", 0, 5000), column("C2", 7100, 5000)};
    f.list = {beamBarMark("FG1", {"4", "4", "4"}, {"0", "0", "0"}, "22")};
    QStringList rows = f.bars();
    ASSERT_EQ(rows.size(), 1);
    // Only the start named in BemTanS changes its formula, with the column's 0.60 in it; the other
    // end keeps 40d.
    EXPECT_TRUE(rows[0].endsWith("上主筋|22|P+0.60+6.50+40d| 1|4")) << rows[0].toStdString();
    f.list[0] = beamBarMark("FG1", {"4", "4", "4"}, {"0", "0", "0"}, "16");
    rows = f.bars();
    ASSERT_EQ(rows.size(), 1);
    // With the same BemTanS, 16 bars fall back to the plain 40d at both ends.
    EXPECT_TRUE(rows[0].endsWith("上主筋|16|40d+6.50+40d| 1|4")) << rows[0].toStdString();

    // a cantilever from a column: the free end takes the tip height
    f.floor.beams = {straight("cFG1", 300, 3300)};
    f.floor.columns.columns = {column("C1", 0, 5000)};
    f.list = {beamBarMark("cFG1", {"4", "4", "4"}, {"0", "0", "0"})};
    f.list[0].Rheigt = QStringLiteral("800");
    rows = f.bars();
    ASSERT_EQ(rows.size(), 1);
    // The 0.80 is the tip height of 800 set in Rheigt, not the 1200 of the middle, and the fixed
    // end anchors with 35d.
    EXPECT_TRUE(rows[0].endsWith("上主筋|25|35d+3.00+0.80| 0|4")) << rows[0].toStdString();
}
