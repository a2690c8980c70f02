// Main bars, stirrups, web bars and the extras of a downturned beam, on a 5.40 m beam between
// two columns that go on above it unless a test says otherwise.
#include "beamcalc_fixture.h"
#include "calc/beamcalc/beam_main_bars_memo.h"
#include "calc/family/calc_zeroed.h"
#include "shared/model/jobfiles/zeroed_values.h"
#include "shared/model/rebar/beam_supports.h"
#include "support/sheet_count_expect.h"

using namespace beamtest;
using namespace calc;

namespace {

BeamCalcInput throughColumns(std::vector<qrt95::BeamRec> beams, std::vector<qrt95::BeamMarkRecord> marks)
{
    BeamCalcInput in = floor(std::move(beams), std::move(marks));
    in.togoColumns = recsOf(in.columns);
    return in;
}

QStringList rowsOf(const BeamCalcInput& in)
{
    const BeamFloorResult r = BeamFloor_Calc(in, qrt95::jobSettings());
    EXPECT_FALSE(r.failure) << (r.failure ? r.failure->text.toStdString() : std::string());
    return barRows(firstType(r));
}

// Every column of the floor goes on above it; the beams' supports are found again and the input
// prepared.
void columnsGoOnAbove(BeamCalcInput& in)
{
    in.togoColumns = recsOf(in.columns);
    BeamSupports_Recompute(in.beams, in.columns);
    BeamCalcInput_Prepare(in);
}

qrt95::BeamMarkRecord barred(const char* name, std::array<const char*, 6> counts, const char* dia = "22")
{
    qrt95::BeamMarkRecord m = mark(QString::fromUtf8(name));
    barCounts(m, QString::fromUtf8(dia), counts);
    return m;
}

} // namespace

TEST(BeamMainBars, CountsSplitIntoContinuousCutOffAndCentreBars)
{
    struct Case {
        std::array<const char*, 6> counts;
        QStringList rows;
    };
    const std::vector<Case> cases = {
        {{"4", "2", "4", "2", "2", "2"},
         {"梁・(G1)L=5.40上主筋|22|2|40d+5.40+40d| 1", "始端上ﾄｯﾌﾟ筋|22|2|40d+1.35+15d| 0",
          "終端上ﾄｯﾌﾟ筋|22|2|15d+1.35+40d| 0", "下主筋|22|2|40d+5.40+40d| 1"}},
        {{"4", "4", "2", "2", "2", "2"},
         {"梁・(G1)L=5.40上主筋|22|2|40d+5.40+40d| 1", "始端上ﾄｯﾌﾟ中央筋|22|2|40d+4.05+20d| 0",
          "下主筋|22|2|40d+5.40+40d| 1"}},
        {{"3", "4", "2", "2", "3", "2"},
         {"梁・(G1)L=5.40上主筋|22|2|40d+5.40+40d| 1", "始端上ﾄｯﾌﾟ中央筋|22|1|40d+4.05+20d| 0",
          "下主筋|22|2|40d+5.40+40d| 1", "上中央筋|22|1|20d+2.70+20d| 0", "下中央筋|22|1|20d+2.70+20d| 0"}},
        {{"3", "0", "3", "2", "2", "2"},
         {"始端上ﾄｯﾌﾟ筋|22|3|40d+1.35+15d| 0", "終端上ﾄｯﾌﾟ筋|22|3|15d+1.35+40d| 0",
          "下主筋|22|2|40d+5.40+40d| 1"}},
    };
    // only a continuous bar's row carries the beam's name; cut-off rows stand right-aligned
    for (const Case& c : cases) {
        SCOPED_TRACE(c.counts[0] + std::string(",") + c.counts[1] + "," + c.counts[2]);
        settings("1");
        EXPECT_EQ(rowsOf(throughColumns({spanBeam("G1")}, {barred("G1", c.counts)})), c.rows);
    }
    // 40d+5.40+40d of D22: 7.16 m, one joint on 7 m bars
    EXPECT_NEAR(value(QStringLiteral("40d+5.40+40d"), QStringLiteral("22")), 7.16, 1e-6);
}

TEST(BeamMainBars, AnchorageLengthsBySettingAndBeam)
{
    struct Case {
        const char* title;
        const char* beamName;
        const char* L2;
        const char* sd390;
        const char* dia;
        const char* bottom;
    };
    const std::vector<Case> cases = {
        {"L2 35 raised to 40d", "G1", "35", "0", "22", "40d+5.40+40d"},
        {"SD390 adds 5 to 35", "G1", "35", "22", "22", "40d+5.40+40d"},
        {"L2 45 has no upper limit", "G1", "45", "0", "22", "45d+5.40+45d"},
        {"small beam bottom bars take L3", "b1", "35", "0", "19", "25d+5.40+25d"},
        // a length in a form the sheet would read otherwise goes in as the number counted
        {"L2 45*5000 as 45", "G1", "45*5000", "0", "22", "45d+5.40+45d"},
        {"L2 45,500 as 45", "G1", "45,500", "0", "22", "45d+5.40+45d"},
        {"L2 45-13 as 45", "G1", "45-13", "0", "22", "45d+5.40+45d"},
        {"L2 in full-width digits as 45", "G1", "４５", "0", "22", "45d+5.40+45d"},
        {"L2 45d as 45", "G1", "45d", "0", "22", "45d+5.40+45d"},
        // one no entry writes counts as 0, raised to 40d as a 0 is
        {"L2 1e3 as 0", "G1", "1e3", "0", "22", "40d+5.40+40d"},
        {"L2 1e3 of a small beam as 0", "b1", "1e3", "0", "19", "25d+5.40+25d"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        qrt95::JobSettings& s = settings("1");
        s.Syoki_L2 = s.KaiL2(1) = QString::fromUtf8(c.L2);
        s.SD390Dia = QString::fromUtf8(c.sd390);
        const QStringList rows = rowsOf(
            throughColumns({spanBeam(QString::fromUtf8(c.beamName))}, {barred(c.beamName, {"2", "2", "2", "2", "2", "2"}, c.dia)}));
        ASSERT_EQ(rows.size(), 2);
        EXPECT_EQ(rows[1].section('|', 3, 3), QString::fromUtf8(c.bottom));
    }
}

TEST(BeamMainBars, CutOffBarsAtAnAnchoredEndTakeTheLengthOfTheirDiameter)
{
    // L2 40: bars at or above the SD390 diameter anchor with 45d, the cut-off bars as their
    // continuous bars, with or without continuous bars in the layer
    struct Case {
        const char* sd390;
        std::array<const char*, 6> counts;
        QStringList rows;
    };
    const std::vector<Case> cases = {
        {"22", {"4", "2", "4", "2", "2", "2"},
         {"梁・(G1)L=5.40上主筋|22|2|45d+5.40+45d| 1", "始端上ﾄｯﾌﾟ筋|22|2|45d+1.35+15d| 0",
          "終端上ﾄｯﾌﾟ筋|22|2|15d+1.35+45d| 0", "下主筋|22|2|45d+5.40+45d| 1"}},
        {"22", {"3", "0", "3", "2", "2", "2"},
         {"始端上ﾄｯﾌﾟ筋|22|3|45d+1.35+15d| 0", "終端上ﾄｯﾌﾟ筋|22|3|15d+1.35+45d| 0",
          "下主筋|22|2|45d+5.40+45d| 1"}},
        {"25", {"4", "2", "4", "2", "2", "2"},
         {"梁・(G1)L=5.40上主筋|22|2|40d+5.40+40d| 1", "始端上ﾄｯﾌﾟ筋|22|2|40d+1.35+15d| 0",
          "終端上ﾄｯﾌﾟ筋|22|2|15d+1.35+40d| 0", "下主筋|22|2|40d+5.40+40d| 1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.sd390) + " " + c.counts[1]);
        qrt95::JobSettings& s = settings("1");
        s.Syoki_L2 = s.KaiL2(1) = QStringLiteral("40");
        s.SD390Dia = QString::fromUtf8(c.sd390);
        EXPECT_EQ(rowsOf(throughColumns({spanBeam("G1")}, {barred("G1", c.counts)})), c.rows);
    }
}

TEST(BeamMainBars, TopBarsRunOnIntoAColumnThatStopsAtTheBeam)
{
    settings("1");
    // no composite column above: both columns end at the beam, the bars reach their far faces
    const QStringList rows = rowsOf(floor({spanBeam("G1")}, {barred("G1", {"2", "2", "2", "2", "2", "2"})}));
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0], QStringLiteral("梁・(G1)L=5.40上主筋|22|2|40d+0.60+5.40+0.60+40d| 1"));
    EXPECT_EQ(rows[1], QStringLiteral("下主筋|22|2|40d+5.40+40d| 1"));
}

TEST(BeamMainBars, BarsBeyondTheNeighboursCountKeepTheContinuationTerm)
{
    settings("1");
    BeamCalcInput in = throughColumns({spanBeam("G1"), beam("G2", 6300, 11700, 0)},
                                      {barred("G1", {"2", "2", "2", "2", "2", "2"}),
                                       barred("G2", {"3", "3", "3", "3", "3", "3"})});
    in.columns.push_back(column(QStringLiteral("C1"), 12000, 0));
    in.togoColumns = recsOf(in.columns);
    BeamSupports_Recompute(in.beams, in.columns);
    BeamCalcInput_Prepare(in);
    const BeamFloorResult r = BeamFloor_Calc(in, qrt95::jobSettings());
    ASSERT_EQ(r.groups.typeCount(), 2);
    const QStringList g2 = barRows(r.groups.types[1].rows);
    // in each layer two bars run on into G1 (the column's half width); the third, beyond G1's
    // count, is written apart with the same continuation term
    EXPECT_EQ(g2, QStringList({"梁・(G2)L=5.40上主筋|22|2|0.60/2+5.40+40d| 1", "上主筋|22|1|0.60/2+5.40+40d| 1",
                               "下主筋|22|2|0.60/2+5.40+40d| 1", "下主筋|22|1|0.60/2+5.40+40d| 1"}));
}

TEST(BeamMainBars, AWiderNeighbourEndsTheContinuation)
{
    settings("1");
    qrt95::BeamMarkRecord g2 = barred("G2", {"2", "2", "2", "2", "2", "2"});
    // the neighbour's width stored in another form of G1's (" 300", "0300") is G1's width
    const struct {
        const char* width;
        bool same;
    } cases[] = {{"300", true}, {" 300", true}, {"0300", true}, {"300.0", true},
                 {"350", false}, {"3000", false}, {"x", false}};
    for (const auto& [width, same] : cases) {
        SCOPED_TRACE(width);
        g2.PlanWidth = QString::fromUtf8(width);
        BeamCalcInput in = floor({spanBeam("G1"), beam("G2", 6300, 11700, 0)},
                                 {barred("G1", {"2", "2", "2", "2", "2", "2"}), g2});
        in.columns.push_back(column(QStringLiteral("C1"), 12000, 0));
        BeamSupports_Recompute(in.beams, in.columns);
        BeamCalcInput_Prepare(in);
        const FloorBeamSet set = FloorBeam_Build(in);
        ASSERT_EQ(set.beams.size(), 2u);
        if (same)
            EXPECT_GT(qrt95::LeadDecimal(set.beams[0].BmBarEnd2), 0);
        else
            EXPECT_EQ(set.beams[0].BmBarEnd2, QStringLiteral("A"));
    }
}

TEST(BeamMainBars, AContinuationAcrossAGirderWiderThanAnyColumn)
{
    // the beam beyond a 1.5 m girder starts farther from the end than the widest column reaches
    settings("1");
    qrt95::BeamRec girder;
    girder.BemName = QStringLiteral("G9");
    girder.BemHaba = 1500;
    girder.Sin = {8750, -3000, 0, 8750, 3000};
    girder.A = {8000, -3000, 0, 8000, 3000};
    girder.B = {9500, -3000, 0, 9500, 3000};
    const std::array<const char*, 6> bars{"2", "2", "2", "2", "2", "2"};
    BeamCalcInput in = floor({beam("G1", 300, 8000, 0), girder, beam("G3", 9500, 15000, 0)},
                             {barred("G1", bars), barred("G9", bars), barred("G3", bars)});
    const FloorBeamSet set = FloorBeam_Build(in);
    ASSERT_FALSE(set.failure);
    ASSERT_EQ(set.beams.size(), 3u);
    EXPECT_EQ(set.beams[0].BmBarEnd2, QStringLiteral("1.50/2№3(G3"));
    EXPECT_EQ(set.beams[2].BmBarEnd1, QStringLiteral("1.50/2№1(G1"));
    // as the search of the whole floor finds them
    vb::Array1<QString> first, second;
    qrt95::BeamEnds_SupportCodes(qrt95::BeamPlan_FromRecords(in.beams), in.columnPlan, first, second);
    EXPECT_EQ(second(1), set.beams[0].BmBarEnd2);
    EXPECT_EQ(first(3), set.beams[2].BmBarEnd1);
}

namespace {

qrt95::BeamMarkRecord stirruped(const char* name)
{
    qrt95::BeamMarkRecord m = mark(QString::fromUtf8(name));
    m.LstrpType = m.MstrpType = m.RstrpType = QStringLiteral("2");
    m.LstrpKei = m.MstrpKei = m.RstrpKei = QStringLiteral("10");
    m.LstrpKan = m.MstrpKan = m.RstrpKan = QStringLiteral("200");
    return m;
}

} // namespace

TEST(BeamStirrups, StirrupsWebBarsAndWidthKeepingBars)
{
    settings("1");
    qrt95::BeamMarkRecord m = stirruped("G1");
    m.HBtomeKei = QStringLiteral("10");
    m.HBtomeKan = QStringLiteral("200");
    const QStringList rows = rowsOf(throughColumns({spanBeam("G1")}, {m}));
    EXPECT_EQ(rows, (QStringList{"ｽﾀﾗｯﾌﾟ(全域)|10|5.40@200+1|(0.30+0.60)*2| 0",
                                 "巾止め筋|10|(5.40@200+1)*0段|0.30|"}));
}

TEST(BeamStirrups, VoidStepBeamGetsTheHatStirrup)
{
    settings("1");
    BeamCalcInput in = throughColumns({spanBeam("VG1")}, {stirruped("VG1")});
    qrt95::SlabRec slab;
    slab.SlabName = QStringLiteral("S1");
    for (const LineArc& e : box(-1000, -1000, 7000, 1000))
        slab.SlabEdges.push_back({QString(), 0, 0, e});
    in.slabs = {slab};
    qrt95::SlbListRec s1;
    s1.SlbName = QStringLiteral("S1");
    s1.SlbAtu = QStringLiteral("180");
    in.slabMarks = {s1};
    BeamCalcInput_Prepare(in);
    const QStringList rows = rowsOf(in);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0], QStringLiteral("端梁ｽﾀﾗｯﾌﾟ(全域)横ﾊｯﾄ形|10|5.40@200+1|0.18+35d*2| 0"));
}

TEST(BeamStirrups, DownturnedBeamGetsItsReinforcingBarsAndStirrups)
{
    struct Case {
        const char* title;
        const char* barDia;
        const char* barCount;
        const char* strpDia;
        QStringList rows;
    };
    const std::vector<Case> cases = {
        {"stirrups only", "", "", "10", {"補強Strp筋@200|10|5.40@200|(35d+0.15)*2+0.30|"}},
        {"stirrup pair", "", "", "10+13",
         {"補強Strp筋@400|10|5.40@400|(35d+0.15)*2+0.30|", "補強Strp筋@400|13|5.40@400|(35d+0.15)*2+0.30|"}},
        {"bars", "22", "2", "", {"G1H-150上フカシ補強主筋|22|2|35d+5.40+35d| 0"}},
        // a count beyond a sheet row's count cell, or too large to hold, is no count: no bars
        {"bars beyond a count cell", "22", "12345", "", {}},
        {"bars too large to hold", "22", "1e999", "", {}},
        {"bar pair beyond a count cell", "22+25", "12345+2", "", {}},
        {"second of a pair beyond a count cell", "22+25", "2+1e99", "",
         {"G1H-150上フカシ補強主筋|22|2|35d+5.40+35d| 0", "|25|0|35d+5.40+35d| 1"}},
        // a count in a form the sheet reads otherwise is written as the count it counts as
        {"bars counted as the sheet reads them", "22", "2*3", "", {"G1H-150上フカシ補強主筋|22|2|35d+5.40+35d| 0"}},
        {"second of a pair in a form no entry writes", "22+25", "2+1e3", "",
         {"G1H-150上フカシ補強主筋|22|2|35d+5.40+35d| 0", "|25|0|35d+5.40+35d| 1"}},
        {"bar pair", "22+25", "2+2",
         "",
         {"G1H-150上フカシ補強主筋|22|2|35d+5.40+35d| 0", "|25|2|35d+5.40+35d| 1"}},
        // a mixed count joined by the full-width plus splits there as at "+"
        {"bar pair of the full-width plus", "22+25", "2＋3", "",
         {"G1H-150上フカシ補強主筋|22|2|35d+5.40+35d| 0", "|25|3|35d+5.40+35d| 1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        settings("1");
        qrt95::BeamMarkRecord m = mark(QStringLiteral("G1H-150"));
        m.RkSkKei = QString::fromUtf8(c.barDia);
        m.RkSkHon = QString::fromUtf8(c.barCount);
        m.RkStrpKei = QString::fromUtf8(c.strpDia);
        m.RkStrpKan = QStringLiteral("200");
        EXPECT_EQ(rowsOf(throughColumns({spanBeam("G1H-150")}, {m})), c.rows);
    }
}

// The downturn's stirrups read on the sheet as at the spacing the calculation counts, for one
// diameter and a pair at twice it.
TEST(BeamStirrups, DownturnStirrupCountsReadOnTheSheetAsTheSpacingCounted)
{
    const auto counts = [](const char* dia, const QString& spacing) {
        settings("1");
        qrt95::BeamMarkRecord m = mark(QStringLiteral("G1H-150"));
        m.RkStrpKei = QString::fromUtf8(dia);
        m.RkStrpKan = spacing;
        QStringList out;
        for (const QString& row : rowsOf(throughColumns({spanBeam("G1H-150")}, {m})))
            out << row.section(QLatin1Char('|'), 2, 2);
        return out;
    };
    for (const char* dia : {"10", "10+13"})
        for (const sheetcount::SpacingCase& c : sheetcount::kSpacings) {
            SCOPED_TRACE(std::string(dia) + " " + c.stored);
            const QStringList written = counts(dia, QString::fromUtf8(c.stored)), want = counts(dia, c.counted);
            sheetcount::expectReadsAsCounted(written, want);
        }
}

// Each bar-diameter field of the stirrups, web, tie and downturn bars writes the diameters its
// one reading gives (one, or a pair where the field takes one): every other text is no bar, and
// the rows are those of no diameter, never a row of a leading number or of a damaged half.
TEST(BeamStirrups, EachDiameterFieldWritesTheWholeDiametersItsReadingGives)
{
    using M = qrt95::BeamMarkRecord;
    struct Field {
        const char* what;
        bool pair;
        void (*set)(M& m, const QString& dia);
        const char* name = "G1";
    };
    const Field fields[] = {
        {"stirrups", true,
         [](M& m, const QString& d) {
             m.LstrpType = m.MstrpType = m.RstrpType = QStringLiteral("2");
             m.LstrpKan = m.MstrpKan = m.RstrpKan = QStringLiteral("200");
             m.LstrpKei = m.MstrpKei = m.RstrpKei = d;
         }},
        {"web bars", false,
         [](M& m, const QString& d) {
             m.BodyHon = QStringLiteral("2");
             m.BodyKei = d;
         }},
        {"width-keeping bars", false,
         [](M& m, const QString& d) {
             m.BodyHon = QStringLiteral("2");
             m.BodyKei = QStringLiteral("10");
             m.HBtomeKan = QStringLiteral("1000");
             m.HBtomeKei = d;
         }},
        {"downturn bars of one count", false,
         [](M& m, const QString& d) {
             m.RkSkHon = QStringLiteral("2");
             m.RkSkKei = d;
         },
         "G1H-150"},
        {"downturn bars of a mixed count", true,
         [](M& m, const QString& d) {
             m.RkSkHon = QStringLiteral("2+2");
             m.RkSkKei = d;
         },
         "G1H-150"},
        {"downturn stirrups", true,
         [](M& m, const QString& d) {
             m.RkStrpKan = QStringLiteral("200");
             m.RkStrpKei = d;
         },
         "G1H-150"},
    };
    const char* const noBar[] = {"1E+308", "13+1e999", "10+3D3", "2＋2", "4*5000", "4+99999",
                                 "22D19",  "D13",      "100",    "1e3", "13.5"};
    for (const Field& f : fields) {
        SCOPED_TRACE(f.what);
        const auto rows = [&f](const char* dia) {
            settings("1");
            M m = mark(QString::fromLatin1(f.name));
            f.set(m, QString::fromUtf8(dia));
            return rowsOf(throughColumns({spanBeam(f.name)}, {m}));
        };
        // the diameters of the rows that carry one
        const auto dias = [](const QStringList& rows) {
            QStringList out;
            for (const QString& r : rows)
                if (const QString d = r.section(QLatin1Char('|'), 1, 1); !d.isEmpty())
                    out << d;
            return out;
        };
        const QStringList none = rows("");
        EXPECT_TRUE(dias(none).isEmpty() || f.set == fields[2].set) << none.join(u'\n').toStdString();
        const QStringList one = rows("13");
        EXPECT_TRUE(dias(one).contains(QStringLiteral("13"))) << one.join(u'\n').toStdString();
        EXPECT_EQ(rows("１３"), one);
        const QStringList two = rows("10+13");
        if (f.pair) {
            EXPECT_TRUE(dias(two).contains(QStringLiteral("10")) && dias(two).contains(QStringLiteral("13")))
                << two.join(u'\n').toStdString();
            // a first diameter of one digit is split as one of two
            EXPECT_EQ(rows("9+13").filter(QStringLiteral("|9|")).size(), two.filter(QStringLiteral("|10|")).size());
        } else {
            EXPECT_EQ(two, none);
        }
        for (const char* dia : noBar)
            EXPECT_EQ(rows(dia), none) << dia;
    }
}

TEST(BeamStirrups, WebBarsBeyondACountCellAreNone)
{
    // a web-bar count beyond a sheet row's count cell, or too large to hold, counts as 0 bars:
    // no web bars, and the spacer bars of no tiers
    const auto rows = [](const char* count) {
        settings("1");
        qrt95::BeamMarkRecord m = mark(QStringLiteral("G1"));
        m.BodyHon = QString::fromUtf8(count);
        m.BodyKei = QStringLiteral("13");
        m.HBtomeKei = QStringLiteral("10");
        m.HBtomeKan = QStringLiteral("1000");
        return rowsOf(throughColumns({spanBeam("G1")}, {m}));
    };
    const QStringList none = rows("0");
    EXPECT_EQ(none, QStringList{"巾止め筋|10|(5.40@1000+1)*0段|0.30|"});
    for (const char* count : {"12345", "1e999"})
        EXPECT_EQ(rows(count), none) << count;
    EXPECT_EQ(rows("4").first(), QStringLiteral("腹筋|13|4|5.40| 0"));
    // the web row's count cell reads on the sheet as the 4 bars the spacer tiers are counted from
    EXPECT_EQ(rows("4*2"), rows("4"));
    EXPECT_EQ(rows("4+2"), rows("4"));
}

TEST(BeamStirrups, WebBarsAnchoredInWallColumnsAreCountedAgain)
{
    // a wall column at both ends: the anchorage lengthens the bar; a bar that grows past its
    // stock length gets the joint of its new length
    struct Case {
        const char* dia;
        double length;
        const char* joints;
    };
    const std::vector<Case> cases = {
        {"13", 5.40 + 2 * 35 * 0.013, " 1"},   // 6.31 m over 6 m bars
        {"16", 5.40 + 2 * 35 * 0.016, " 0"},   // 6.52 m under 7 m bars
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dia);
        settings("1");
        qrt95::BeamMarkRecord m = mark(QStringLiteral("G1"));
        m.BodyHon = QStringLiteral("2");
        m.BodyKei = QString::fromUtf8(c.dia);
        BeamCalcInput in = floor({spanBeam("G1")}, {m});
        in.columns = {column(QStringLiteral("W1"), 0, 0), column(QStringLiteral("W1"), 6000, 0)};
        in.togoColumns = recsOf(in.columns);
        BeamSupports_Recompute(in.beams, in.columns);
        BeamCalcInput_Prepare(in);
        const QStringList rows = rowsOf(in);
        ASSERT_EQ(rows.size(), 1);
        EXPECT_EQ(rows[0], QStringLiteral("腹筋|") + c.dia + QStringLiteral("|2|35d+5.40+35d|") + c.joints);
        EXPECT_NEAR(value(QStringLiteral("35d+5.40+35d"), QString::fromUtf8(c.dia)), c.length, 1e-6);
    }
}

TEST(BeamStirrups, BeamsOfOneMarkGetTheRowsOfTheirOwnSpanDepthAndEnds)
{
    // G1 between two columns (twice), into a wall column and on a shorter span, and the same
    // entry deeper as G2: each beam its own rows, however often its mark came before
    settings("1");
    qrt95::BeamMarkRecord g1 = stirruped("G1");
    g1.BodyHon = QStringLiteral("2");
    g1.BodyKei = QStringLiteral("13");
    qrt95::BeamMarkRecord deep = g1;
    deep.MarkName = QStringLiteral("G2");
    deep.Lheigt = deep.Mheigt = deep.Rheigt = QStringLiteral("700");
    BeamCalcInput in = floor({spanBeam("G1"), beam("G1", 6300, 11700, 0), beam("G1", 300, 3700, 10000),
                              beam("G1", 300, 5700, 20000), beam("G2", 300, 5700, 30000)},
                             {g1, deep});
    in.columns.push_back(column(QStringLiteral("W1"), 12000, 0));
    for (float y : {10000.0f, 20000.0f, 30000.0f})
        in.columns.push_back(column(QStringLiteral("C1"), 0, y));
    in.columns.push_back(column(QStringLiteral("C1"), 4000, 10000));
    in.columns.push_back(column(QStringLiteral("C1"), 6000, 20000));
    in.columns.push_back(column(QStringLiteral("C1"), 6000, 30000));
    columnsGoOnAbove(in);
    const BeamFloorResult r = BeamFloor_Calc(in, qrt95::jobSettings());
    ASSERT_FALSE(r.failure);
    const QStringList plain{"ｽﾀﾗｯﾌﾟ(全域)|10|5.40@200+1|(0.30+0.60)*2| 0", "腹筋|13|2|5.40| 0"};
    const std::vector<QStringList> types = {
        plain,
        {"ｽﾀﾗｯﾌﾟ(全域)|10|5.40@200+1|(0.30+0.60)*2| 0", "腹筋|13|2|5.40+35d| 0"},
        {"ｽﾀﾗｯﾌﾟ(全域)|10|3.40@200+1|(0.30+0.60)*2| 0", "腹筋|13|2|3.40| 0"},
        {"ｽﾀﾗｯﾌﾟ(全域)|10|5.40@200+1|(0.30+0.70)*2| 0", "腹筋|13|2|5.40| 0"},
    };
    ASSERT_EQ(r.groups.typeCount(), int(types.size()));
    for (size_t t = 0; t < types.size(); ++t)
        EXPECT_EQ(barRows(r.groups.types[int(t)].rows), types[t]) << "type " << t + 1;
    EXPECT_EQ(r.groups.types[0].places.size(), 2);
}

TEST(BeamMainBars, CentreBarsOfOneMarkFollowEachBeamsSpan)
{
    settings("1");
    const qrt95::BeamMarkRecord g1 = barred("G1", {"2", "3", "2", "2", "3", "2"});
    qrt95::BeamMarkRecord g2 = barred("G2", {"2", "3", "2", "2", "3", "2"}, "25");
    BeamCalcInput in = throughColumns({spanBeam("G1"), beam("G1", 300, 3700, 10000), beam("G2", 300, 5700, 20000),
                                       beam("G1", 300, 5700, 30000)},
                                      {g1, g2});
    for (const auto& [x, y] : {std::pair{0.0f, 10000.0f}, {4000, 10000}, {0, 20000}, {6000, 20000}, {0, 30000},
                               {6000, 30000}})
        in.columns.push_back(column(QStringLiteral("C1"), x, y));
    columnsGoOnAbove(in);
    const BeamFloorResult r = BeamFloor_Calc(in, qrt95::jobSettings());
    ASSERT_FALSE(r.failure);
    const auto centre = [&](int t) {
        QStringList rows;
        for (const QString& row : barRows(r.groups.types[t].rows))
            if (row.contains(QStringLiteral("中央筋|")) && !row.contains(QStringLiteral("ﾄｯﾌﾟ")))
                rows << row;
        return rows;
    };
    ASSERT_EQ(r.groups.typeCount(), 3);
    EXPECT_EQ(r.groups.types[0].places.size(), 2);
    EXPECT_EQ(centre(0), (QStringList{"上中央筋|22|1|20d+2.70+20d| 0", "下中央筋|22|1|20d+2.70+20d| 0"}));
    EXPECT_EQ(centre(1), (QStringList{"上中央筋|22|1|20d+1.70+20d| 0", "下中央筋|22|1|20d+1.70+20d| 0"}));
    EXPECT_EQ(centre(2), (QStringList{"上中央筋|25|1|20d+2.70+20d| 0", "下中央筋|25|1|20d+2.70+20d| 0"}));
}

namespace {

// Beams along the lines y = 0, 10000, ... each from column to column 6000 apart: line k holds
// the marks of lines[k] one after the other.
BeamCalcInput lineFloor(const std::vector<std::vector<const char*>>& lines,
                        const std::vector<qrt95::BeamMarkRecord>& marks)
{
    std::vector<qrt95::BeamRec> beams;
    std::vector<qrt95::FloorColumn> columns;
    for (size_t k = 0; k < lines.size(); ++k) {
        const float y = float(k) * 10000;
        for (size_t i = 0; i <= lines[k].size(); ++i)
            columns.push_back(column(QStringLiteral("C1"), float(i) * 6000, y));
        for (size_t i = 0; i < lines[k].size(); ++i)
            beams.push_back(beam(QString::fromUtf8(lines[k][i]), float(i) * 6000 + 300, float(i) * 6000 + 5700, y));
    }
    BeamCalcInput in = floor(std::move(beams), marks);
    in.columns = columns;
    columnsGoOnAbove(in);
    return in;
}

// Each beam's bar rows by its number on the floor, calculated alone or within a run.
std::vector<QStringList> rowsByBeam(const BeamCalcInput& in, const qrt95::JobSettings& js = qrt95::jobSettings(),
                                    BeamRunKept* kept = nullptr)
{
    const BeamFloorResult r = BeamFloor_Calc(in, js, qrt95::noCalcMarks(), kept);
    EXPECT_FALSE(r.failure);
    std::vector<QStringList> out(in.beams.size() + 1);
    for (const qrt95::CalcRowType& t : r.groups.types)
        for (const qrt95::CalcPlace& p : t.places)
            out.at(size_t(p.elementNo)) = barRows(t.rows);
    return out;
}

} // namespace

TEST(BeamMainBars, ABeamsRowsDoNotDependOnTheBeamsOfItsMarkBeforeIt)
{
    // G1 alone, running on into another G1, and into a G2 of fewer bars: on one floor after
    // each other, each beam's rows are those it has on a floor of its own line
    settings("1");
    const std::vector<qrt95::BeamMarkRecord> marks = {barred("G1", {"4", "2", "4", "3", "2", "3"}),
                                                      barred("G2", {"2", "2", "3", "2", "2", "2"})};
    const std::vector<std::vector<const char*>> lines = {{"G1"}, {"G1", "G1"}, {"G1", "G2"}, {"G2", "G1"}};
    const std::vector<QStringList> together = rowsByBeam(lineFloor(lines, marks));
    size_t n = 0;
    for (const auto& line : lines) {
        const std::vector<QStringList> alone = rowsByBeam(lineFloor({line}, marks));
        for (size_t i = 1; i <= line.size(); ++i) {
            ++n;
            ASSERT_FALSE(alone[i].isEmpty());
            EXPECT_EQ(together[n], alone[i]) << "beam " << n;
        }
    }
    // the lines give other rows
    EXPECT_NE(together[1], together[2]);
    EXPECT_NE(together[3], together[7]);
}

TEST(BeamMainBars, MechanicalAnchorageAtAnAncEnd)
{
    // the beam's line crosses the 600 column at its start over 0.60 m
    struct Case {
        const char* dia;
        const char* top;
        const char* bottom;
    };
    const std::vector<Case> cases = {
        {"22", "P+0.60+5.40+40d", "P+0.60+5.40+40d"},
        {"16", "40d+5.40+40d", "P+0.60+5.40+40d"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dia);
        settings("1");
        qrt95::BeamRec g1 = spanBeam("G1");
        g1.BemTanS = QStringLiteral("ANC");
        const QStringList rows = rowsOf(throughColumns({g1}, {barred("G1", {"2", "2", "2", "2", "2", "2"}, c.dia)}));
        ASSERT_EQ(rows.size(), 2);
        EXPECT_EQ(rows[0].section('|', 3, 3), QString::fromUtf8(c.top));
        EXPECT_EQ(rows[1].section('|', 3, 3), QString::fromUtf8(c.bottom));
    }
}

TEST(BeamMainBars, AnAncEndAnchorsFromTheFirstContinuousRow)
{
    // G2 runs on from G1 through the 600 column its line crosses over 0.60 m at its start: the
    // plate makes the start "A" only at a layer's continuous row, so the top cut-off bars, with
    // no continuous top bars before them, still run on into G1 (as far as its two bars go)
    settings("1");
    qrt95::BeamRec g2 = beam("G2", 6300, 11700, 0);
    g2.BemTanS = QStringLiteral("ANC");
    BeamCalcInput in = throughColumns({spanBeam("G1"), g2}, {barred("G1", {"2", "2", "2", "2", "2", "2"}),
                                                             barred("G2", {"3", "0", "3", "2", "2", "2"})});
    in.columns.push_back(column(QStringLiteral("C1"), 12000, 0));
    columnsGoOnAbove(in);
    const BeamFloorResult r = BeamFloor_Calc(in, qrt95::jobSettings());
    ASSERT_EQ(r.groups.typeCount(), 2);
    EXPECT_EQ(barRows(r.groups.types[1].rows),
              QStringList({"始端上ﾄｯﾌﾟ筋|22|2|0.60/2+1.35+15d| 0", "始端上ﾄｯﾌﾟ筋|22|1|40d+1.35+15d| 0",
                           "終端上ﾄｯﾌﾟ筋|22|3|15d+1.35+40d| 0", "下主筋|22|2|P+0.60+5.40+40d| 0"}));
}

TEST(BeamMainBars, WallColumnEndsBySetting)
{
    // a wall 1.50 long and 0.30 thick along the beam at its start (the bars may run on 1.20
    // into it), a square wall column at its end (nothing beyond its thickness); the setting
    // decides which layers run on and which anchor
    struct Case {
        const char* wallSw;
        const char* top;
        const char* bottom;
    };
    const std::vector<Case> cases = {
        {"上伸長下ｱﾝｶｰ", "35d+1.20+5.40+35d", "40d+5.40+40d"},
        {"上ｱﾝｶｰ下ｱﾝｶｰ", "40d+5.40+40d", "40d+5.40+40d"},
        {"上伸長下伸長", "35d+1.20+5.40+35d", "35d+1.20+5.40+35d"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wallSw);
        settings("1").WallBeamSw = QString::fromUtf8(c.wallSw);
        BeamCalcInput in = floor({spanBeam("G1")}, {barred("G1", {"2", "2", "2", "2", "2", "2"})});
        qrt95::FloorColumn wall = column(QStringLiteral("W1"), -450, 0);
        wall.rec.Edges = box(-1200, -150, 300, 150);
        in.columns = {wall, column(QStringLiteral("W1"), 6000, 0)};
        in.togoColumns = recsOf(in.columns);
        BeamSupports_Recompute(in.beams, in.columns);
        BeamCalcInput_Prepare(in);
        const QStringList rows = rowsOf(in);
        ASSERT_EQ(rows.size(), 2);
        EXPECT_EQ(rows[0].section('|', 3, 3), QString::fromUtf8(c.top));
        EXPECT_EQ(rows[1].section('|', 3, 3), QString::fromUtf8(c.bottom));
    }
}

TEST(BeamMainBars, ASecondDiameterRunsTheRowsAgain)
{
    // 4-D22 throughout, 2-D25 at the ends only: the D25 pass has no continuous top bars
    settings("1");
    qrt95::BeamMarkRecord m = barred("G1", {"4+2", "4", "4+2", "2", "2", "2"});
    m.UpLkei = m.UpRkei = QStringLiteral("22D25");
    const QStringList rows = rowsOf(throughColumns({spanBeam("G1")}, {m}));
    EXPECT_EQ(rows, QStringList({"梁・(G1)L=5.40上主筋|22|4|40d+5.40+40d| 1", "下主筋|22|2|40d+5.40+40d| 1",
                                 "始端上ﾄｯﾌﾟ筋|25|2|40d+1.35+15d| 0", "終端上ﾄｯﾌﾟ筋|25|2|15d+1.35+40d| 0"}));
}

TEST(BeamMainBars, CountsAndDiametersNoEntryWritesAreNoBars)
{
    // a main-bar count in a form no entry writes, or beyond a sheet row's count cell, counts 0
    // bars, alone or before "+"; a damaged diameter counts as an empty one: the next is taken
    settings("1");
    const QStringList bottomOnly{"梁・(G1)L=5.40下主筋|22|2|40d+5.40+40d| 1"};
    for (const char* top : {"12345", "99999", "1e3", "&H10", "1e999"}) {
        SCOPED_TRACE(top);
        EXPECT_EQ(rowsOf(throughColumns({spanBeam("G1")}, {barred("G1", {top, top, top, "2", "2", "2"})})), bottomOnly);
    }
    for (const char* top : {"1e3+2", "12345+2", "1e999+2"}) {
        SCOPED_TRACE(top);
        qrt95::BeamMarkRecord m = barred("G1", {top, "0", top, "2", "2", "2"});
        m.UpLkei = m.UpRkei = QStringLiteral("22D25");
        EXPECT_EQ(rowsOf(throughColumns({spanBeam("G1")}, {m})),
                  QStringList({"梁・(G1)L=5.40下主筋|22|2|40d+5.40+40d| 1", "始端上ﾄｯﾌﾟ筋|25|2|40d+1.35+15d| 0",
                               "終端上ﾄｯﾌﾟ筋|25|2|15d+1.35+40d| 0"}));
    }
    for (const char* dia : {"1e3", "&H16", "1e999"}) {
        SCOPED_TRACE(dia);
        qrt95::BeamMarkRecord m = barred("G1", {"2", "2", "2", "2", "2", "2"});
        m.UpLkei = QString::fromUtf8(dia);
        EXPECT_EQ(rowsOf(throughColumns({spanBeam("G1")}, {m})),
                  QStringList({"梁・(G1)L=5.40上主筋|22|2|40d+5.40+40d| 1", "下主筋|22|2|40d+5.40+40d| 1"}));
    }
}

namespace {

// A line of beams from column to column (6000 apart unless given) along y, with what lies at
// its first and last end.
struct LineOfBeams {
    std::vector<const char*> marks;
    const char* startColumn = "C1";   // "W1": a wall 1.50 long along the line
    bool startGoesOnAbove = true;
    bool ancStart = false;            // mechanical anchorage asked at the first end
    bool ancEnd = false;              // and at the last
    float spacing = 6000;             // of the columns
    bool freeStart = false;           // no column at the first end
    bool freeEnd = false;             // no column at the last end
    bool wallBelowEnd = false;        // a wall of the storey below beyond the last end
};

// The lines at y = 0, 10000, ...; `only` keeps one of them (-1 all) where it lies among them.
BeamCalcInput floorOfLines(const std::vector<LineOfBeams>& lines, const std::vector<qrt95::BeamMarkRecord>& marks,
                           int only = -1)
{
    std::vector<qrt95::BeamRec> beams;
    std::vector<qrt95::FloorColumn> columns, below;
    std::vector<qrt95::ColumnRec> above;
    std::vector<qrt95::WallRec> walls;
    for (size_t k = 0; k < lines.size(); ++k) {
        if (only >= 0 && size_t(only) != k)
            continue;
        const LineOfBeams& line = lines[k];
        const float y = float(k) * 10000;
        const size_t n = line.marks.size();
        for (size_t i = 0; i <= n; ++i) {
            if (i == n && line.freeEnd)
                break;
            if (i == 0 && line.freeStart)
                continue;
            qrt95::FloorColumn c = column(QStringLiteral("C1"), float(i) * line.spacing, y);
            if (i == 0 && QByteArray(line.startColumn) == "W1") {
                c = column(QStringLiteral("W1"), -450, y);
                c.rec.Edges = box(-1200, y - 150, 300, y + 150);
            }
            columns.push_back(c);
            if (i > 0 || line.startGoesOnAbove)
                above.push_back(c.rec);
        }
        for (size_t i = 0; i < n; ++i) {
            const float x = float(i) * line.spacing;
            qrt95::BeamRec b = beam(QString::fromUtf8(line.marks[i]), x + 300, x + line.spacing - 300, y);
            if (i == 0 && line.ancStart)
                b.BemTanS = QStringLiteral("ANC");
            if (i + 1 == n && line.ancEnd)
                b.BemTanE = QStringLiteral("ANC");
            beams.push_back(b);
        }
        if (line.wallBelowEnd) {
            qrt95::WallRec w;
            w.WallZokusei = QStringLiteral("W15");
            const float x = float(n) * line.spacing - 280;
            w.L1 = {x, y - 75, 0, x + 3000, y - 75};
            w.L2 = {x, y + 75, 0, x + 3000, y + 75};
            walls.push_back(w);
        }
    }
    BeamCalcInput in = floor(std::move(beams), marks);
    in.columns = columns;
    BeamSupports_Recompute(in.beams, in.columns);
    in.togoColumns = std::make_shared<const std::vector<qrt95::ColumnRec>>(above);
    in.wallsBelow = walls;
    BeamCalcInput_Prepare(in);
    return in;
}

} // namespace

TEST(BeamMainBars, BeamsOfOneMarkAndEndCodesGetTheRowsOfTheirOwnEnds)
{
    // beams of one mark and end codes on one floor, whose ends differ only in what the rows look
    // up there (a wall column, a column stopping at the beam, a plate, a wall below), or in the
    // neighbour a pass code names: each beam's rows are those it has without the others
    for (const char* wallSw : {"上伸長下ｱﾝｶｰ", "上ｱﾝｶｰ下ｱﾝｶｰ"}) {
        SCOPED_TRACE(wallSw);
        settings("1").WallBeamSw = QString::fromUtf8(wallSw);
        qrt95::BeamMarkRecord mixed = barred("G3", {"4+2", "4", "4+2", "3", "2", "3"});
        mixed.UpLkei = mixed.UpRkei = QStringLiteral("22D25");
        // G5: the bars of G1 under another name
        qrt95::BeamMarkRecord twin = barred("G1", {"4", "2", "4", "3", "2", "3"});
        twin.MarkName = QStringLiteral("G5");
        const std::vector<qrt95::BeamMarkRecord> marks = {barred("G1", {"4", "2", "4", "3", "2", "3"}),
                                                          barred("G2", {"2", "2", "3", "2", "2", "2"}), mixed,
                                                          barred("CG1", {"3", "3", "3", "2", "2", "2"}), twin};
        LineOfBeams wall{{"G1"}}, stops{{"G1"}}, anc{{"G1"}}, free{{"G1"}}, wallBelow{{"G1"}};
        wall.startColumn = "W1";
        stops.startGoesOnAbove = false;
        anc.ancStart = true;
        free.freeEnd = true;
        wallBelow.freeEnd = wallBelow.wallBelowEnd = true;
        LineOfBeams cantilever{{"CG1"}}, freeCantilever{{"CG1"}};
        freeCantilever.freeEnd = true;
        LineOfBeams longer{{"G1"}}, longerRun{{"G1", "G1"}}, ancEnd{{"G1"}}, freeStart{{"G1"}};
        longer.spacing = longerRun.spacing = 7200;
        ancEnd.ancEnd = true;
        freeStart.freeStart = true;
        const std::vector<LineOfBeams> lines = {
            {{"G1"}}, wall,      stops,           anc,          free,           wallBelow,
            {{"G1", "G1", "G1"}}, {{"G1", "G2"}}, {{"G2", "G1"}}, {{"G3", "G3"}}, {{"G1", "G3"}},
            cantilever,          freeCantilever,  {{"G1", "G1", "G1"}}, wall, free, wallBelow,
            longer,              {{"G5"}},        ancEnd,       freeStart,      longerRun,      {{"G5", "G1"}},
            {{"G1"}}};
        const std::vector<QStringList> together = rowsByBeam(floorOfLines(lines, marks));
        std::vector<QStringList> firstOfLine;
        size_t n = 0;
        for (size_t k = 0; k < lines.size(); ++k) {
            const std::vector<QStringList> alone = rowsByBeam(floorOfLines(lines, marks, int(k)));
            for (size_t i = 1; i <= lines[k].marks.size(); ++i) {
                ++n;
                ASSERT_FALSE(alone[i].isEmpty());
                EXPECT_EQ(together[n], alone[i]) << "line " << k << " beam " << i;
            }
            firstOfLine.push_back(alone[1]);
        }
        // what the ends look up changes the rows of the first line's G1; a wall below anchors
        // the free end
        for (size_t k = 1; k <= 4; ++k)
            EXPECT_NE(firstOfLine[k], firstOfLine[0]) << "line " << k;
        EXPECT_NE(firstOfLine[5], firstOfLine[4]);
        // so do the span, the name, an anchorage at the last end and a free first end
        for (size_t k = 17; k <= 20; ++k)
            EXPECT_NE(firstOfLine[k], firstOfLine[0]) << "line " << k;
    }
}

TEST(BeamMainBars, FloorsOfOneRunGetTheRowsOfTheirOwnMarksAndEnds)
{
    // one run's floors one after the other keep the rows of the floors below: each floor's rows
    // are those it has calculated alone, where its marks of the same names hold other bars or
    // depths, its ends other columns, or the settings have changed
    settings("1");
    for (int16_t f = 4; f <= 5; ++f) {
        qrt95::jobSettings().KaiL1(f) = QStringLiteral("40");
        qrt95::jobSettings().KaiL2(f) = QStringLiteral("35");
    }
    const std::vector<qrt95::BeamMarkRecord> marks = {barred("G1", {"4", "2", "4", "3", "2", "3"}),
                                                      barred("G2", {"2", "2", "3", "2", "2", "2"}),
                                                      barred("CG1", {"3", "3", "3", "2", "2", "2"})};
    std::vector<qrt95::BeamMarkRecord> otherBars = marks, fewerBeyond = marks, deeperTip = marks;
    barCounts(otherBars[0], QStringLiteral("25"), {"4", "2", "4", "3", "2", "3"});
    barCounts(fewerBeyond[1], QStringLiteral("22"), {"1", "2", "1", "1", "2", "1"});
    deeperTip[2].Rheigt = QStringLiteral("750");
    LineOfBeams wall{{"G1", "G2"}}, cantilever{{"CG1"}};
    wall.startColumn = "W1";
    cantilever.freeEnd = true;
    const std::vector<LineOfBeams> lines = {{{"G1"}}, {{"G1", "G2", "G1"}}, wall};
    const std::vector<LineOfBeams> walled = {wall, wall, {{"G1", "G2", "G1"}}};
    const std::vector<LineOfBeams> cantilevers = {cantilever, {{"G1"}}};
    const char* const extend = "上伸長下ｱﾝｶｰ";
    const struct {
        BeamCalcInput in;
        int16_t level;   // the run goes up; a level not above the last begins another run
        const char* wallSw;
    } floors[] = {{floorOfLines(lines, marks), 1, extend},           {floorOfLines(lines, otherBars), 2, extend},
                  {floorOfLines(lines, fewerBeyond), 3, extend},     {floorOfLines(walled, marks), 4, extend},
                  {floorOfLines(walled, marks), 5, "上ｱﾝｶｰ下ｱﾝｶｰ"}, {floorOfLines(cantilevers, marks), 1, extend},
                  {floorOfLines(cantilevers, deeperTip), 2, extend}};
    BeamRunKept kept;
    std::vector<std::vector<QStringList>> alone;
    for (const auto& [floor, level, wallSw] : floors) {
        qrt95::jobSettings().WallBeamSw = QString::fromUtf8(wallSw);
        BeamCalcInput in = floor;
        in.floor = level;
        alone.push_back(rowsByBeam(in));
        EXPECT_EQ(rowsByBeam(in, qrt95::jobSettings(), &kept), alone.back()) << "floor " << alone.size();
    }
    // the floors' rows differ from those of the floor before
    for (size_t f = 1; f < alone.size(); ++f)
        EXPECT_NE(alone[f], alone[f - 1]) << "floor " << f + 1;
}

TEST(BeamMainBars, FloorsOfOneRunGetTheirOwnAnchorageLengths)
{
    // the same floor at the levels of one run, its anchorage length set by floor (an empty one
    // takes the first floor's), with SD390 bars that add to it: each level's rows are those it
    // has calculated alone
    settings("1");
    qrt95::JobSettings& js = qrt95::jobSettings();
    js.SD390Dia = QStringLiteral("25");
    const char* const lengths[] = {"45", "50", "", "45"};   // of levels 2 to 5
    for (int16_t f = 1; f <= 4; ++f)
        js.KaiL2(f) = QString::fromUtf8(lengths[f - 1]);
    const std::vector<qrt95::BeamMarkRecord> marks = {barred("G1", {"4", "2", "4", "3", "2", "3"}),
                                                      barred("G2", {"3", "3", "3", "2", "2", "2"}, "25"),
                                                      barred("b1", {"2", "2", "2", "2", "2", "2"})};
    LineOfBeams free{{"G2"}};
    free.freeEnd = true;
    const BeamCalcInput floor = floorOfLines({{{"G1", "G2", "G1"}}, {{"b1"}}, free}, marks);
    BeamRunKept kept;
    std::vector<std::vector<QStringList>> alone;
    for (int16_t level = 2; level <= 5; ++level) {
        BeamCalcInput in = floor;
        in.floor = level;
        alone.push_back(rowsByBeam(in));
        EXPECT_EQ(rowsByBeam(in, js, &kept), alone.back()) << "level " << level;
    }
    EXPECT_NE(alone[1], alone[0]);
    EXPECT_EQ(alone[2], alone[0]);
    EXPECT_EQ(alone[1][4], QStringList({"梁・(b1)L=5.40上主筋|22|2|50d+5.40+50d| 1", "下主筋|22|2|25d+5.40+25d| 0"}));
    EXPECT_EQ(alone[1][5], QStringList({"梁・(G2)L=5.40上主筋|25|3|55d+5.40+55d| 1", "下主筋|25|2|55d+5.40+55d| 1"}));
}

TEST(BeamStirrups, FloorsOfOneRunGetTheRowsOfTheirOwnMarksAndSettings)
{
    // one run's floors keep the stirrup, web-bar and spacer rows of the floors below:
    // each floor's rows are those it has calculated alone, where its G1 holds other values, its
    // L2 or hook setting differs, or its ends are walls
    settings("1");
    qrt95::JobSettings& js = qrt95::jobSettings();
    qrt95::BeamMarkRecord g1 = stirruped("G1");
    g1.BodyHon = QStringLiteral("2");
    g1.BodyKei = QStringLiteral("13");
    struct Change {
        qrt95::BemText field;
        const char* value;
    };
    using M = qrt95::BeamMarkRecord;
    LineOfBeams wall{{"G1"}};
    wall.startColumn = "W1";
    // each floor one change from the floor before: of G1, of the level's L2, of the hook, of an end
    const struct {
        std::vector<Change> changes;
        bool wallStart;
        int16_t level;
        const char* L2;   // of the level
        const char* hook;
    } floors[] = {
        {{}, false, 1, "35", ""},
        {{{&M::MstrpKan, "150"}}, false, 2, "35", ""},
        {{{&M::LstrpType, "4"}}, false, 3, "35", ""},
        {{{&M::BodyKei, "16"}}, false, 4, "35", ""},
        {{{&M::HBtomeKei, "10"}, {&M::HBtomeKan, "1000"}}, false, 5, "35", ""},
        {{}, true, 6, "35", ""},
        {{}, true, 7, "45", ""},
        {{}, true, 8, "45", "10"},
        {{{&M::BodyHon, "4"}}, true, 9, "45", "10"},
    };
    BeamRunKept kept;
    std::vector<std::vector<QStringList>> alone;
    for (const auto& f : floors) {
        for (const Change& c : f.changes)
            g1.*c.field = QString::fromUtf8(c.value);
        js.KaiL2(f.level - 1) = QString::fromUtf8(f.L2);
        js.BeamHukuSpec = QString::fromUtf8(f.hook);
        BeamCalcInput in = floorOfLines({f.wallStart ? wall : LineOfBeams{{"G1"}}}, {g1});
        in.floor = f.level;
        alone.push_back(rowsByBeam(in));
        EXPECT_EQ(rowsByBeam(in, js, &kept), alone.back()) << "floor " << alone.size();
    }
    for (size_t f = 1; f < alone.size(); ++f)
        EXPECT_NE(alone[f], alone[f - 1]) << "floor " << f + 1;
}

TEST(BeamMainBars, AKeyViewedInPlaceIsTheKeyInEachOfItsParts)
{
    qrt95::PassCounts pass;
    using qrt95::SheetCount;
    pass.topFirst = {SheetCount::Counted(4), SheetCount()};
    pass.topSecond = {SheetCount(), SheetCount::Counted(2)};
    pass.botFirst = {SheetCount::Counted(3), SheetCount::Counted(3)};
    const BeamMainBarsKey base{3,     1,    QStringLiteral("G1"), {0, false, QStringLiteral("C1")},
                               {1, true, QStringLiteral("A")},    false, true, false,
                               0x40c00000u, 0,    0x3e800000u,    pass,
                               QStringLiteral("6.00"), QStringLiteral("5.20"), QStringLiteral("5.20")};
    const std::vector<std::pair<const char*, std::function<void(BeamMainBarsKey&)>>> changes = {
        {"entry", [](BeamMainBarsKey& k) { k.entry = 4; }},
        {"floor texts", [](BeamMainBarsKey& k) { k.floorTexts = 2; }},
        {"name", [](BeamMainBarsKey& k) { k.name = QStringLiteral("G2"); }},
        {"name's length", [](BeamMainBarsKey& k) { k.name = QStringLiteral("G1 "); }},
        {"start code kind", [](BeamMainBarsKey& k) { k.code1.kind = 2; }},
        {"start code half", [](BeamMainBarsKey& k) { k.code1.half = true; }},
        {"start code head", [](BeamMainBarsKey& k) { k.code1.head = QStringLiteral("C2"); }},
        {"end code kind", [](BeamMainBarsKey& k) { k.code2.kind = 0; }},
        {"end code half", [](BeamMainBarsKey& k) { k.code2.half = false; }},
        {"end code head", [](BeamMainBarsKey& k) { k.code2.head.clear(); }},
        {"anchorage at the start", [](BeamMainBarsKey& k) { k.ancStart = true; }},
        {"anchorage at the end", [](BeamMainBarsKey& k) { k.ancEnd = false; }},
        {"first rows", [](BeamMainBarsKey& k) { k.firstRows = true; }},
        {"span", [](BeamMainBarsKey& k) { k.span = 0x40c00001u; }},
        {"start plate", [](BeamMainBarsKey& k) { k.mechStart = 0x80000000u; }},
        {"end plate", [](BeamMainBarsKey& k) { k.mechEnd = 0; }},
        {"top first counts", [](BeamMainBarsKey& k) { k.pass.topFirst[1] = qrt95::SheetCount::Counted(4); }},
        {"top second counts", [](BeamMainBarsKey& k) { k.pass.topSecond[1] = qrt95::SheetCount::Counted(3); }},
        {"bottom first counts", [](BeamMainBarsKey& k) { k.pass.botFirst[0] = qrt95::SheetCount::Counted(4); }},
        {"bottom second counts", [](BeamMainBarsKey& k) { k.pass.botSecond[0] = qrt95::SheetCount::Counted(1); }},
        {"first span text", [](BeamMainBarsKey& k) { k.firstSpanText.clear(); }},
        {"length formula", [](BeamMainBarsKey& k) { k.L = QStringLiteral("5.20+0.10"); }},
        {"span text", [](BeamMainBarsKey& k) { k.S = QStringLiteral("5.21"); }},
    };
    const BeamMainBarsProbe probe = BeamMainBarsProbe::of(base);
    EXPECT_TRUE(probe.sameAs(base));
    EXPECT_EQ(probe.key(), base);
    EXPECT_EQ(probe.hash(), BeamMainBarsProbe::of(probe.key()).hash());
    for (const auto& [label, change] : changes) {
        BeamMainBarsKey other = base;
        change(other);
        ASSERT_FALSE(other == base) << label;
        EXPECT_FALSE(probe.sameAs(other)) << label;
        EXPECT_FALSE(BeamMainBarsProbe::of(other).sameAs(base)) << label;
        EXPECT_TRUE(BeamMainBarsProbe::of(other).sameAs(other)) << label;
    }
    // texts compare as QString compares them: a null text is an empty one
    BeamMainBarsKey empty = base;
    empty.pass.botSecond[0] = qrt95::CalcField_CountAsEntered(QStringLiteral(""));   // an empty field as it stands
    EXPECT_TRUE(probe.sameAs(empty));
    EXPECT_EQ(probe.hash(), BeamMainBarsProbe::of(empty).hash());
}

TEST(BeamStirrups, AKeyViewedInPlaceIsTheKeyInEachOfItsParts)
{
    const BeamStirrupsKey base{2,
                               QStringLiteral("G1"),
                               QStringLiteral("0.40"),
                               QStringLiteral("0.65"),
                               QStringLiteral("5.20"),
                               qrt95::CalcField_AsEntered(QStringLiteral("35")),
                               QStringLiteral("1"),
                               QString(),
                               true,
                               false};
    const std::vector<std::pair<const char*, std::function<void(BeamStirrupsKey&)>>> changes = {
        {"entry", [](BeamStirrupsKey& k) { k.entry = 3; }},
        {"name", [](BeamStirrupsKey& k) { k.name = QStringLiteral("G10"); }},
        {"width", [](BeamStirrupsKey& k) { k.W = QStringLiteral("0.45"); }},
        {"depth", [](BeamStirrupsKey& k) { k.Dt = QStringLiteral("0.70"); }},
        {"span", [](BeamStirrupsKey& k) { k.S = QStringLiteral("5.2"); }},
        {"L2", [](BeamStirrupsKey& k) { k.L2 = qrt95::CalcField_AsEntered(QStringLiteral("40")); }},
        {"hooks", [](BeamStirrupsKey& k) { k.hookSpec = QStringLiteral("2"); }},
        {"SD390 diameters", [](BeamStirrupsKey& k) { k.SD390Dia = QStringLiteral("D29"); }},
        {"wall at the start", [](BeamStirrupsKey& k) { k.wallStart = false; }},
        {"wall at the end", [](BeamStirrupsKey& k) { k.wallEnd = true; }},
    };
    const BeamStirrupsProbe probe = BeamStirrupsProbe::of(base);
    EXPECT_TRUE(probe.sameAs(base));
    EXPECT_EQ(probe.key(), base);
    for (const auto& [label, change] : changes) {
        BeamStirrupsKey other = base;
        change(other);
        EXPECT_FALSE(probe.sameAs(other)) << label;
        EXPECT_TRUE(BeamStirrupsProbe::of(other).sameAs(other)) << label;
    }
}

TEST(BeamStirrups, AMarksEntryIsFoundByEachTextItReads)
{
    qrt95::BeamMarkRecord m = mark(QStringLiteral("G1"));
    for (size_t k = 0; k < BeamStirrupsEntry::kTexts.size(); ++k)
        m.*BeamStirrupsEntry::kTexts[k] = QString::number(k + 10);
    const BeamStirrupsEntry e = BeamStirrupsEntry::of(m);
    EXPECT_TRUE(e.isOf(m));
    qrt95::BeamMarkRecord renamed = m;   // a text the rows do not read
    renamed.MarkName = QStringLiteral("G2");
    EXPECT_TRUE(e.isOf(renamed));
    EXPECT_EQ(BeamStirrupsEntry::hashOf(renamed), BeamStirrupsEntry::hashOf(m));
    for (size_t k = 0; k < BeamStirrupsEntry::kTexts.size(); ++k) {
        qrt95::BeamMarkRecord other = m;
        other.*BeamStirrupsEntry::kTexts[k] += QLatin1Char('0');
        EXPECT_FALSE(e.isOf(other)) << k;
        EXPECT_TRUE(BeamStirrupsEntry::of(other).isOf(other)) << k;
    }
    // each text read in its own place
    qrt95::BeamMarkRecord swapped = m;
    std::swap(swapped.*BeamStirrupsEntry::kTexts[0], swapped.*BeamStirrupsEntry::kTexts[1]);
    EXPECT_FALSE(e.isOf(swapped));
}

// A wall of the storey below whose line its file's reader could not read (kept as 0) is named
// once by the beam run that searches the walls below a free end, as the floor below's wall; the
// rows are those of the wall read whole.
TEST(BeamMainBars, AWallBelowWithAValueItsReaderCouldNotReadIsNamedOnce)
{
    settings("1").WallBeamSw = QStringLiteral("上伸長下ｱﾝｶｰ");
    const std::vector<qrt95::BeamMarkRecord> marks = {barred("G1", {"4", "2", "4", "3", "2", "3"})};
    LineOfBeams wallBelow{{"G1"}};
    wallBelow.freeEnd = wallBelow.wallBelowEnd = true;
    BeamCalcInput whole = floorOfLines({wallBelow, wallBelow}, marks);
    BeamCalcInput unread = whole;
    ASSERT_EQ(unread.wallsBelow.size(), 2u);
    unread.wallsBelow[1].unread.add(2, "側線1", QStringLiteral("1E+39"));
    qrt95::ZeroedReadings readings;
    std::vector<QStringList> rows;
    {
        const qrt95::ZeroedReadingsScope scope(readings);
        rows = rowsByBeam(unread);
    }
    EXPECT_EQ(rows, rowsByBeam(whole));
    const QVector<qrt95::ZeroedValue> named = readings.take();
    ASSERT_EQ(named.size(), 1);
    EXPECT_EQ(qrt95::ZeroedValue_Text(named.front()), QStringLiteral("1階の壁伏図(Wall01.d8e)の壁<W15>の側線1 1E+39"));
}

// A neighbour's main-bar count in a form no entry writes, which a beam's passing counts read as
// 0, is named by the beam run on each floor that reads it, as that floor's list value: also where
// the floor's beam of that mark is left out (its plan width below 0) and an earlier floor of the
// same bars read the count first.
TEST(BeamMainBars, ANeighboursCountThePassingCountsReadAsZeroIsNamedOnEachFloor)
{
    settings("1");
    qrt95::BeamMarkRecord g2 = barred("G2", {"2", "2", "2", "2", "2", "2"});
    const std::vector<qrt95::BeamMarkRecord> sound = {barred("G1", {"3", "3", "3", "3", "3", "3"}), g2};
    g2.UpLhon = QStringLiteral("1e3");
    const std::vector<qrt95::BeamMarkRecord> damaged = {sound[0], g2};
    const LineOfBeams line{{"G1", "G2"}};
    const auto floorOf = [&](int16_t f, bool g2LeftOut, const std::vector<qrt95::BeamMarkRecord>& marks) {
        BeamCalcInput in = floorOfLines({line}, marks);
        in.floor = f;
        if (g2LeftOut)
            in.beams[1].BemHaba = -300;
        return in;
    };
    // G1's rows on the last floor, and what the run names of each floor, the floors run in turn
    // with one run's kept answers and one recorder
    struct Named {
        QStringList g1Rows;
        std::vector<QStringList> byFloor;
    };
    const auto run = [&](std::vector<BeamCalcInput> floors) {
        BeamRunKept kept;
        qrt95::ZeroedReadings readings;
        Named out;
        for (BeamCalcInput& in : floors) {
            {
                const qrt95::ZeroedReadingsScope scope(readings);
                CalcReadings_BeamList(in.floor, in.marks);
                out.g1Rows = rowsByBeam(in, qrt95::jobSettings(), &kept).at(1);
            }
            QStringList named;
            for (const qrt95::ZeroedValue& v : readings.take())
                named << qrt95::ZeroedValue_Text(v);
            out.byFloor.push_back(named);
        }
        return out;
    };
    const QString floor3 = QStringLiteral("R階の梁リスト(BEMlist03.d8e)の符号<G2>の上左本 1e3");
    const QString floor2 = QStringLiteral("2階の梁リスト(BEMlist02.d8e)の符号<G2>の上左本 1e3");
    // G1's top bars beyond G2's start count are written apart: the damaged count passes none
    const Named alone = run({floorOf(3, true, damaged)});
    ASSERT_NE(alone.g1Rows, run({floorOf(3, true, sound)}).g1Rows);
    EXPECT_EQ(alone.byFloor, (std::vector<QStringList>{{floor3}}));
    for (bool g2LeftOutBelow : {false, true}) {
        SCOPED_TRACE(g2LeftOutBelow);
        const Named after = run({floorOf(2, g2LeftOutBelow, damaged), floorOf(3, true, damaged)});
        EXPECT_EQ(after.g1Rows, alone.g1Rows);
        EXPECT_EQ(after.byFloor, (std::vector<QStringList>{{floor2}, {floor3}}));
    }
}
