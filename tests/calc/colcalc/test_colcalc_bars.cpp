// Longitudinal bars of ordinary columns: the storey-by-storey rule of main and sub bars,
// the top hook, base and head bars and their joint counts.
#include "calc/colcalc/colcalc_bars.h"
#include "colcalc_test_rows.h"
#include "shared/model/formula/number_reading.h"
#include "shared/model/jobfiles/job_settings.h"
#include "shared/model/jobfiles/zeroed_values.h"
#include "support/sheet_count.h"

#include <gtest/gtest.h>

using namespace calc;
using namespace colcalctest;

namespace {

const QString kMainTitle = QStringLiteral("柱・(C1)(h=3.50)主筋");
const QString kMain = pad(26, QStringLiteral("主筋"));

ClmMarkBars mainBars(const QString& count)
{
    ClmMarkBars m;
    m.mainCount = count;
    m.mainDia = QStringLiteral("22");
    return m;
}

ClmBarInput column(const QString& upper, const QString& self, const QString& lower)
{
    ClmBarInput in;
    in.name = QStringLiteral("C1");
    in.title = QStringLiteral("柱・(C1)");
    in.h = "3.50";
    in.Dt = "0";
    in.L2 = qrt95::CalcField_AsEntered(QStringLiteral("40"));
    in.topHook = QStringLiteral("0");
    in.upper = mainBars(upper);
    in.self = mainBars(self);
    in.lower = mainBars(lower);
    return in;
}

} // namespace

// With D22 and L2 = 40: 12d = 0.264, 15d = 0.33, 40d = 0.88.
TEST(ColumnBars, MainBarsFollowTheCountsAboveAndBelow)
{
    struct Case {
        const char* upper;
        const char* self;
        const char* lower;
        std::vector<ExpectedRow> rows;
    };
    const std::vector<Case> cases = {
        {"", "12", "", {{kMainTitle, "22", "3.50+12d", "1", "12", 3.764, 12}}},
        {"12", "12", "12", {{kMainTitle, "22", "3.50", "1", "12", 3.50, 12}}},
        {"12", "12", "8", {{kMainTitle, "22", "3.50", "1", "8", 3.50, 8}, {kMain, "22", "3.50+40d", "1", "4", 4.38, 4}}},
        {"0", "12", "8",
         {{kMainTitle, "22", "3.50+12d", "1", "8", 3.764, 8}, {kMain, "22", "40d+3.50+12d", "1", "4", 4.644, 4}}},
        {"8", "12", "", {{kMainTitle, "22", "3.50", "1", "8", 3.50, 8}, {kMain, "22", "3.50+15d", "1", "4", 3.83, 4}}},
        {"8", "12", "12", {{kMainTitle, "22", "3.50", "1", "8", 3.50, 8}, {kMain, "22", "3.50+15d", "1", "4", 3.83, 4}}},
        {"8", "12", "8",
         {{kMainTitle, "22", "3.50", "1", "8", 3.50, 8}, {kMain, "22", "40d+3.50+15d", "1", "4", 4.71, 4}}},
        {"10", "12", "8",
         {{kMainTitle, "22", "3.50", "1", "8", 3.50, 8},
          {kMain, "22", "3.50+40d", "1", "2", 4.38, 2},
          {kMain, "22", "40d+3.50+15d", "1", "2", 4.71, 2}}},
        {"8", "12", "10",
         {{kMainTitle, "22", "3.50", "1", "8", 3.50, 8},
          {kMain, "22", "3.50+15d", "1", "2", 3.83, 2},
          {kMain, "22", "40d+3.50+15d", "1", "2", 4.71, 2}}},
        {"12", "8", "10", {{kMainTitle, "22", "3.50", "1", "8", 3.50, 8}}},
        // a count above below 0 counts as none above
        {"-1", "12", "8",
         {{kMainTitle, "22", "3.50+12d", "1", "8", 3.764, 8}, {kMain, "22", "40d+3.50+12d", "1", "4", 4.644, 4}}},
        {"8", "-12", "8", {}},
        {"", "0", "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.upper << "/" << c.self << "/" << c.lower);
        ClmBarInput in = column(QString::fromUtf8(c.upper), QString::fromUtf8(c.self), QString::fromUtf8(c.lower));
        ClmBarRowList rows;
        ClmBar_Rows(in, rows);
        expectRows(rows, c.rows);
    }
}

TEST(ColumnBars, CountTakenAsEnteredOnlyWhereNoBarStartsOrStops)
{
    ClmBarInput in = column(QStringLiteral("12"), QStringLiteral("12.0"), QStringLiteral("12"));
    ClmBarRowList rows;
    ClmBar_Rows(in, rows);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows.at(0).count.text(), QStringLiteral("12.0"));
    // a text the sheet would not read as the 12 counted here is written as that count
    in = column(QStringLiteral("12"), QStringLiteral("12本"), QStringLiteral("12"));
    rows.clear();
    ClmBar_Rows(in, rows);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows.at(0).count.text(), QStringLiteral("12"));
    EXPECT_EQ(ClmWholeCount(QStringLiteral("2.5")), 2);   // half to even
    EXPECT_EQ(ClmWholeCount(QStringLiteral("3.5")), 4);
    // no count a sheet row holds: 0 bars
    EXPECT_EQ(ClmWholeCount(QStringLiteral("9999")), 9999);
    EXPECT_EQ(ClmWholeCount(QStringLiteral("10000")), 0);
    EXPECT_EQ(ClmWholeCount(QStringLiteral("1e999")), 0);
}

TEST(ColumnBars, TopHookDroppedOnlyUnderADeeperConnectedBeam)
{
    ClmBarInput in = column(QString(), QStringLiteral("12"), QStringLiteral("8"));
    in.topHook = QStringLiteral("1");
    in.D = 0.90f;
    in.Dt = "0.90";
    ClmBarRowList rows;
    ClmBar_Rows(in, rows);
    expectRows(rows, {{kMainTitle, "22", "3.50", "1", "8", 3.50, 8}, {kMain, "22", "40d+3.50", "1", "4", 4.38, 4}});

    in = column(QString(), QStringLiteral("12"), QString());
    in.topHook = QStringLiteral("1");
    in.D = 0.88f;   // equal to 40 × 22 mm: the hook stays
    in.Dt = "0.88";
    rows.clear();
    ClmBar_Rows(in, rows);
    expectRows(rows, {{kMainTitle, "22", "3.50+12d", "1", "12", 3.764, 12}});

    in.topHook = QStringLiteral("0");
    in.D = 0.90f;
    rows.clear();
    ClmBar_Rows(in, rows);
    expectRows(rows, {{kMainTitle, "22", "3.50+12d", "1", "12", 3.764, 12}});
}

// The hook item as the settings hold it, under a 0.90 m connected beam (deeper than 40 × 22 mm):
// a number above 0 drops the hook, anything else keeps it, as the settings window shows the
// option; a form no choice writes ("2x", which reads as 2) is counted as 0 and named once for
// however many columns read it.
TEST(ColumnBars, TopHookItemAsStoredAgreesWithTheWindowAndIsNamedOnce)
{
    const struct {
        const char* hook;
        bool kept;
        bool named;
    } cases[] = {
        {"1", false, false}, {"2", false, false}, {"１", false, false}, {" 1 ", false, false},
        {"0", true, false},  {"", true, false},   {"-1", true, false},  {"x", true, true},
        {"2x", true, true},  {"1e+15", true, true}, {"2,800+", true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hook);
        qrt95::JobSettings s;
        s.ClmTopHook = QString::fromUtf8(c.hook);
        qrt95::ZeroedReadings readings;
        QVector<qrt95::ZeroedValue> told;
        {
            const qrt95::ZeroedReadingsScope scope(readings);
            readings.holdSettings(s);
            for (int k = 0; k < 3; ++k) {
                ClmBarInput in = column(QString(), QStringLiteral("12"), QString());
                in.topHook = s.ClmTopHook;
                in.D = 0.90f;
                in.Dt = "0.90";
                ClmBarRowList rows;
                ClmBar_Rows(in, rows);
                ASSERT_EQ(rows.size(), 1);
                EXPECT_EQ(rows[0].length.text().endsWith(QStringLiteral("+12d")), c.kept) << rows[0].length.text().toStdString();
            }
            told = readings.take();
        }
        EXPECT_EQ(qrt95::Settings_ColumnTopHookAlways(s), c.kept);
        const QVector<qrt95::ZeroedValue> want =
            c.named ? QVector<qrt95::ZeroedValue>{{0, QStringLiteral("初期設定(VuvSyoki.d8e)"), QStringLiteral("柱筋頂上のフック"),
                                                   s.ClmTopHook}}
                    : QVector<qrt95::ZeroedValue>{};
        EXPECT_EQ(told, want);
        EXPECT_EQ(qrt95::Settings_DamagedValues(s).size(), c.named ? 1 : 0);
    }
}

TEST(ColumnBars, NamedHeightCountsLapJointsFromTheBarLength)
{
    ClmBarInput in = column(QStringLiteral("8"), QStringLiteral("12"), QStringLiteral("8"));
    in.name = QStringLiteral("C1H6500");
    in.title = QStringLiteral("柱・(C1H6500)");
    in.h = "6.50";
    ClmBarRowList rows;
    ClmBar_Rows(in, rows);
    // 6.50 m of D22 stays within the 7 m stock; 6.50 + 0.88 + 0.33 does not.
    expectRows(rows, {{QStringLiteral("柱・(C1H6500)(h=6.50)主筋"), "22", "6.50", " 0", "8", 6.50, 8},
                      {kMain, "22", "40d+6.50+15d", " 1", "4", 7.71, 4}});
}

TEST(ColumnBars, BaseAndHeadBars)
{
    const QString base = pad(24, QStringLiteral("柱脚筋"));
    const QString head = pad(24, QStringLiteral("柱頭筋"));
    struct Case {
        const char* what;
        ClmMarkBars upper, self, lower;
        std::vector<ExpectedRow> rows;
    };
    auto mark = [](const char* main, const char* baseCount, const char* headCount) {
        ClmMarkBars m;
        m.mainCount = QString::fromUtf8(main);
        m.mainDia = QStringLiteral("22");
        m.baseCount = QString::fromUtf8(baseCount);
        m.baseDia = QStringLiteral("19");
        m.headCount = QString::fromUtf8(headCount);
        m.headDia = QStringLiteral("16");
        return m;
    };
    // D19: 15d = 0.285, 40d = 0.76; D16: 12d = 0.192, 15d = 0.24, 40d = 0.64.
    const std::vector<Case> cases = {
        {"no column below, top storey", mark("", "", ""), mark("0", "4", "4"), mark("", "", ""),
         {{base, "19", "(3.50-0.60)/2+15d", "", "4", 1.735, 4},
          {head, "16", "12d+(3.50-0.60)/2+0.60+15d", "", "4", 2.482, 4}}},
        {"more base bars than head bars below", mark("8", "4", ""), mark("0", "6", "4"), mark("8", "", "2"),
         {{base, "19", "(3.50-0.60)/2+15d", "", "2", 1.735, 2},
          {base, "19", "40d+(3.50-0.60)/2+15d", "", "4", 2.495, 4}}},
        {"no head bars below", mark("8", "4", ""), mark("0", "4", ""), mark("8", "", ""),
         {{base, "19", "40d+(3.50-0.60)/2+15d", "", "4", 2.495, 4}}},
        {"as many head bars below", mark("8", "4", ""), mark("0", "4", ""), mark("8", "", "4"),
         {{base, "19", "(3.50-0.60)/2+15d", "", "4", 1.735, 4}}},
        {"no base bars above", mark("8", "", ""), mark("0", "", "4"), mark("", "", ""),
         {{head, "16", "40d+(3.50-0.60)/2+0.60+15d", "", "4", 2.93, 4}}},
        {"more head bars than base bars above", mark("8", "2", ""), mark("0", "", "6"), mark("", "", ""),
         {{head, "16", "(3.50-0.60)/2+0.60+15d", "", "2", 2.29, 2},
          {head, "16", "40d+(3.50-0.60)/2+0.60+15d", "", "4", 2.93, 4}}},
        {"as many base bars above", mark("8", "6", ""), mark("0", "", "6"), mark("", "", ""), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ClmBarInput in = column(QString(), QString(), QString());
        in.upper = c.upper;
        in.self = c.self;
        in.lower = c.lower;
        in.D = 0.60f;
        in.Dt = "0.60";
        ClmBarRowList rows;
        ClmBar_Rows(in, rows);
        expectRows(rows, c.rows);
    }
}

// One column with all four members: C1 under the beam G1 (700 deep) with 12 D22 main bars,
// 8 below and 12 above, 4 D22 base bars over 2 head bars below, 4 D22 head bars under
// none above, and 4 D13 sub bars standing on nothing.
TEST(ColumnBars, OrdinaryColumnUnderABeamTakesItsDepthAfterTheMainBars)
{
    ClmBarInput in;
    in.name = QStringLiteral("C1");
    in.title = QStringLiteral("柱・(C1)");
    in.h = "3.65";
    in.Dt = {};   // inside a beam: no connected depth is looked up
    in.headBeamDepth = 0.70f;
    in.L2 = qrt95::CalcField_AsEntered(QStringLiteral("40"));
    in.topHook = QStringLiteral("1");
    in.self = {QStringLiteral("12"), QStringLiteral("22"), QStringLiteral("4"), QStringLiteral("22"),
               QStringLiteral("4"), QStringLiteral("22"), QStringLiteral("4"), QStringLiteral("13")};
    in.upper = {QStringLiteral("12"), QStringLiteral("22"), QString(), QString(), QString(), QString(),
                QString(), QString()};
    in.lower = {QStringLiteral("8"), QStringLiteral("22"), QString(), QString(), QStringLiteral("2"),
                QStringLiteral("22"), QString(), QString()};
    ClmBarRowList rows;
    ClmBar_Rows(in, rows);
    // D22: 15d = 0.33, 40d = 0.88. The sub bars stop here: 40 × 13 mm = 0.52 is shorter than
    // the beam's 0.70, so they get no hook.
    expectRows(rows, {
                         {QStringLiteral("柱・(C1)(h=3.65)主筋"), "22", "3.65", "1", "8", 3.65, 8},
                         {kMain, "22", "3.65+40d", "1", "4", 4.53, 4},
                         {pad(24, QStringLiteral("柱脚筋")), "22", "(3.65-0.70)/2+15d", "", "2", 1.805, 2},
                         {pad(24, QStringLiteral("柱脚筋")), "22", "40d+(3.65-0.70)/2+15d", "", "2", 2.685, 2},
                         {pad(24, QStringLiteral("柱頭筋")), "22", "40d+(3.65-0.70)/2+0.70+15d", "", "4", 3.385, 4},
                         {QStringLiteral("柱・(C1)(h=3.65)副筋"), "13", "3.65", "1", "4", 3.65, 4},
                     });
    EXPECT_FLOAT_EQ(in.D, 0.70f);
    EXPECT_EQ(in.Dt, "0.70");
}

TEST(ColumnBars, SubBarTopHookTestsTheBeamDepthTakenOver)
{
    ClmBarInput in = column(QString(), QString(), QString());
    in.self.subCount = QStringLiteral("4");
    in.self.subDia = QStringLiteral("13");
    in.self.mainCount = QStringLiteral("0");
    in.topHook = QStringLiteral("1");
    in.headBeamDepth = 0.70f;   // 40 × 13 mm = 0.52 is shorter: no hook
    ClmBarRowList rows;
    ClmBar_Rows(in, rows);
    expectRows(rows, {{QStringLiteral("柱・(C1)(h=3.50)副筋"), "13", "3.50", "1", "4", 3.50, 4}});
}

TEST(ColumnBars, BeamAboveItsOwnDepthLeavesTheFullClearHeight)
{
    // The beam over the column is named 100 higher than its depth: no depth is taken over.
    ClmBarInput in = column(QStringLiteral("8"), QString(), QString());
    in.Dt = {};
    in.headBeamDepth = -0.10f;
    in.self.baseCount = QStringLiteral("4");
    in.self.baseDia = QStringLiteral("19");
    ClmBarRowList rows;
    ClmBar_Rows(in, rows);
    // 15d of D19 = 0.285.
    expectRows(rows, {{pad(24, QStringLiteral("柱脚筋")), "19", "(3.50-0)/2+15d", "", "4", 2.035, 4}});
    EXPECT_FLOAT_EQ(in.D, 0);
}

// Every count cell of the main, base, head and sub bars reads on the sheet as the calculation
// counted the mark's fields: a count the sheet would read as a formula ("4*5000": 20000 bars) is
// written as counted, one no count cell holds as 0; a storey split by the marks above and below
// takes their whole counts, and a count below 0 in them holds no bar.
TEST(ColumnBars, EveryCountCellReadsOnTheSheetAsCounted)
{
    struct Case {
        const char* count;     // the field under test, in turn the base, head, main and sub count
        const char* other;     // the base count below and the head count above
        const char* written;   // the count cell of the head bars' only row, "" for none
    } cases[] = {
        {"4", "", "4"},          {"4*5000", "", "4"},     {"4+99999", "", "4"},   {"12345", "", ""},
        {"1e3", "", ""},         {"４", "", "4"},         {"2.5", "", "2.5"},     {"4 ", "", "4 "},
        {"4*5000", "1.4+2", ""}, {"4", "-0012", ""},      {"6", "2*3", ""},
    };
    const auto sheetSum = [](const ClmBarRowList& rows, const QString& label) {
        double n = 0;
        for (const ClmBarRow& r : rows)
            if (r.title.endsWith(label))
                n += sheetcount::sheetCount(r.count.text());
        return n;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        ClmBarInput in = column("12", "12", "12");
        for (ClmMarkBars* m : {&in.self, &in.upper, &in.lower})
            m->baseDia = m->headDia = m->subDia = QStringLiteral("22");
        in.self.baseCount = in.self.headCount = in.self.subCount = QString::fromUtf8(c.count);
        in.lower.headCount = in.upper.baseCount = QString::fromUtf8(c.other);
        ClmBarRowList rows;
        ClmBar_Rows(in, rows);
        const double counted = qrt95::CalcField_Count(in.self.baseCount);
        for (const char* label : {"柱脚筋", "柱頭筋", "副筋"}) {
            SCOPED_TRACE(label);
            const double n = sheetSum(rows, QString::fromUtf8(label));
            if (counted > 0)
                EXPECT_TRUE(sheetcount::sameCount(n, counted) || sheetcount::sameCount(n, ClmWholeCount(in.self.baseCount)))
                    << n;
            else
                EXPECT_EQ(n, 0);
        }
        for (const ClmBarRow& r : rows) {
            if (*c.written && r.title.endsWith(QStringLiteral("柱頭筋"))) {
                EXPECT_EQ(r.count.text(), c.written);
            }
        }
    }
}
