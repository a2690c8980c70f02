// The rows of one stair: concrete and formwork, the ground stair's sub-base row and the
// reinforcement rows, compared as formula texts.
#include "calc/staircalc/stair_rows.h"
#include "shared/model/formula/formula_eval.h"
#include "shared/model/formula/number_reading.h"
#include "shared/model/formula/number_text.h"

#include "staircalc_fixture.h"

#include <gtest/gtest.h>

using namespace calc;
using namespace stairtest;

namespace {

QString blanks(int n) { return QString(n, QLatin1Char(' ')); }

StairMeasure measure(StairDims d, int16_t n, int16_t walls = 0, int16_t stairs = 0)
{
    StairMeasure m;
    m.dims = std::move(d);
    m.n = n;
    m.WallSideCount = walls;
    m.StairSideCount = stairs;
    return m;
}

// Columns a .. b of the list's rows, one text list a row.
std::vector<QStringList> columns(const StairRowList& list, int a, int b)
{
    std::vector<QStringList> out;
    for (int k = 1; k <= list.rowCount(); ++k) {
        QStringList row;
        for (int c = a; c <= b; ++c)
            row << list.rows[k - 1].col(c);
        out.push_back(row);
    }
    return out;
}

const StairDims kFlight{"1.20", "3.35", "0.14", "0.30"};

} // namespace

TEST(StairConcForm, OrdinaryStairBySides)
{
    const QString slab = blanks(18) + "階段・K1斜版", steps = blanks(3) + "蹴上・踏面", side = blanks(22) + "側面型枠";
    const QStringList slabRow{slab, "1.20*3.35*0.15", "1.20*3.35"};
    const QStringList stepRow{steps, "(0.30*0.14/2)*1.20*11", "0.14*1.20*11+0.30*1.20*10"};
    struct Case {
        const char* what;
        int16_t walls, stairs;
        std::vector<QStringList> want;
    };
    const Case cases[] = {
        {"free", 0, 0, {slabRow, stepRow, {side, "", "(0.14*0.30/2*11+3.35*0.15)*2"}}},
        {"one side in a wall", 1, 0, {slabRow, stepRow}},
        {"one side beside a stair", 0, 1, {slabRow, stepRow, {side, "", "0.14*0.30/2*11+3.35*0.15"}}},
        {"both sides beside stairs", 0, 2, {slabRow, stepRow}},
    };
    const qrt95::KdnListRec row = listRow("K1");
    for (const Case& c : cases) {
        StairRows rows;
        StairConcForm_Rows({"K1", &row, measure(kFlight, 11, c.walls, c.stairs)}, rows);
        EXPECT_EQ(columns(rows.ordinary, 1, 3), c.want) << c.what;
        EXPECT_EQ(rows.ordinary.concRows, int16_t(c.want.size())) << c.what;
        EXPECT_EQ(rows.ground.rowCount(), 0) << c.what;
    }
}

TEST(StairConcForm, ATitleWiderThanTheNameColumnsGetsNoBlanks)
{
    const QString name = QStringLiteral("K12345678901234567890");   // 21 columns: the title is 31
    const qrt95::KdnListRec row = listRow(name);
    StairRows rows;
    StairConcForm_Rows({name, &row, measure(kFlight, 11)}, rows);
    EXPECT_EQ(rows.ordinary.rows[0].col(1), "階段・" + name + "斜版");
}

TEST(StairConcForm, GroundStairWithItsSubBaseRow)
{
    const qrt95::KdnListRec row = listRow("KD1", "Sc50f30p1s40", "100");
    StairRows rows;
    StairConcForm_Rows({"KD1", &row, measure(kFlight, 11)}, rows);
    EXPECT_EQ(rows.ordinary.rowCount(), 0);
    ASSERT_EQ(rows.ground.rowCount(), 3);
    EXPECT_EQ(rows.ground.subBaseRows, 1);
    const QString title = blanks(3) + "階段・KD1斜版";
    EXPECT_EQ(columns(rows.ground, 1, 3)[0], QStringList({title, "1.20*3.35*0.15", ""}));
    EXPECT_EQ(columns(rows.ground, 9, 15)[0], QStringList({title, "1.20*3.35", " .03", " 1", " .04", " .05", " .1"}));
    EXPECT_EQ(columns(rows.ground, 1, 3)[2][2], "(0.14*0.30/2*11+3.35*0.15)*2");

    // The older list: the blinding alone.
    const qrt95::KdnListRec old = listRow("KD1", "50", "");
    StairRows oldRows;
    StairConcForm_Rows({"KD1", &old, measure(kFlight, 11)}, oldRows);
    EXPECT_EQ(columns(oldRows.ground, 11, 15)[0], QStringList({" 0", " 0", " 0", " .05", " 0"}));
}

TEST(StairConcForm, SlabThicknessRoundedOnceToTheSheetsTwoDecimals)
{
    const std::pair<const char*, const char*> cases[] = {
        {"150", "0.15"}, {"125", "0.13"}, {"124.6", "0.12"}, {"135", "0.14"}, {"", "0.00"}, {"abc", "0.00"},
    };
    for (const auto& [mm, want] : cases)
        EXPECT_EQ(StairSlab_Thickness(QString::fromUtf8(mm)), want) << mm;
}

TEST(StairBars, TheWorkedExampleWithMixedZigzagBars)
{
    qrt95::KdnListRec row = listRow("K1");
    row.KdnInaZumaKei = "10+13";
    StairRows rows;
    StairBar_Rows({"K1", &row, measure({"1.20", "3.35", "0.18", "0.25"}, 12, 2)}, {"40", "35"}, rows);
    const std::vector<QStringList> want{
        {blanks(18) + "階段・K1段筋", "13", "35d+1.20+35d", "3*12"},
        {blanks(20) + "短辺段下筋", "13", "35d+1.20+35d", "12"},
        {blanks(24) + "稲妻筋", "10", "35d+(0.18+0.25)*12+35d", "1.20@400+1"},
        {blanks(24) + "稲妻筋", "13", "35d+(0.18+0.25)*12+35d", "1.20@400+1"},
        {blanks(22) + "長辺下筋", "16", "10d+3.35+10d", "1.20@200+1"},
        {blanks(22) + "長辺上筋", "13", "35d+3.35+35d", "1.20@200+1"},
    };
    std::vector<QStringList> got = columns(rows.ordinary, 4, 8);
    for (QStringList& r : got)
        r.removeAt(3);   // joints, below
    EXPECT_EQ(got, want);
    // 35d+(0.18+0.25)*12+35d is 6.07 m with d 13 (a joint at the 6 m stock length), 5.86 m with d 10.
    EXPECT_EQ(rows.ordinary.rows[3].col(7), " 1");
    EXPECT_EQ(rows.ordinary.rows[2].col(7), " 0");
    EXPECT_EQ(rows.ordinary.barRows, 6);
}

// A spacing too large to hold ("1e999") is written as the 0 it counts as, for one diameter and for
// a mixed one at twice the spacing (never over a spacing read as 1).
TEST(StairBars, ASpacingTooLargeToHoldIsWrittenAs0)
{
    for (const char* zigzag : {"10", "10+13"}) {
        qrt95::KdnListRec row = listRow("K1");
        row.KdnInaZumaKei = zigzag;
        row.KdnInaZumaKan = "1e999";
        StairRows rows;
        StairBar_Rows({"K1", &row, measure({"1.20", "3.35", "0.18", "0.25"}, 12, 2)}, {"40", "35"}, rows);
        ASSERT_GE(rows.ordinary.barRows, 3) << zigzag;
        EXPECT_EQ(rows.ordinary.rows[2].col(8), "1.20@0+1") << zigzag;
    }
}

TEST(StairBars, RowsByListItemsAndWallSides)
{
    struct Case {
        const char* what;
        const char *zigzag, *top, *bottom, *steps;
        int16_t walls;
        int bars;
        QString stepBar, underBar, bottomBar, stepCount;
    };
    const Case cases[] = {
        {"single diameters", "10", "13", "16", "3", 0, 5, "1.20", "1.20", "10d+3.35+10d", "3*12"},
        {"all three mixed", "10+13", "13+16", "13+16", "3", 0, 8, "1.20", "1.20", "0.15+3.35+0.15", "3*12"},
        {"no top bars", "10", "", "13", "3", 1, 4, "40d+1.20", "35d+1.20", "0.15+3.35+0.15", "3*12"},
        {"top bars 0", "10", "0", "", "", 0, 4, "1.20", "1.20", "0.15+3.35+0.15", "*12"},
        {"top bars negative", "10", "-13", "16", "3", 0, 4, "1.20", "1.20", "10d+3.35+10d", "3*12"},
    };
    for (const Case& c : cases) {
        qrt95::KdnListRec row = listRow("K1");
        row.KdnInaZumaKei = c.zigzag;
        row.KdnSyaTyoUpKei = c.top;
        row.KdnSyaTyoDnKei = c.bottom;
        row.KdnDanHon = c.steps;
        StairRows rows;
        StairBar_Rows({"K1", &row, measure({"1.20", "3.35", "0.18", "0.25"}, 12, c.walls)}, {"40", "35"}, rows);
        const StairRowList& l = rows.ordinary;
        ASSERT_EQ(l.barRows, c.bars) << c.what;
        EXPECT_EQ(l.rows[0].col(6), c.stepBar) << c.what;
        EXPECT_EQ(l.rows[0].col(8), c.stepCount) << c.what;
        EXPECT_EQ(l.rows[1].col(6), c.underBar) << c.what;
        const int bottom = QString(c.zigzag).contains('+') ? 4 : 3;
        EXPECT_EQ(l.rows[bottom].col(6), c.bottomBar) << c.what;
    }
    // Mixed bottom bars choose their ends each by its own diameter.
    qrt95::KdnListRec row = listRow("K1");
    row.KdnSyaTyoDnKei = "13+16";
    StairRows rows;
    StairBar_Rows({"K1", &row, measure({"1.20", "3.35", "0.18", "0.25"}, 12)}, {"40", "35"}, rows);
    EXPECT_EQ(rows.ordinary.rows[3].col(6), "0.15+3.35+0.15");
    EXPECT_EQ(rows.ordinary.rows[4].col(6), "10d+3.35+10d");
    EXPECT_EQ(rows.ordinary.rows[4].col(8), "1.20@400+1");
}

TEST(StairBars, GroundStairGetsTheSameRowsInItsGroundList)
{
    const qrt95::KdnListRec k1 = listRow("K1"), kd1 = listRow("KD1");
    StairRows a, b;
    StairBar_Rows({"K1", &k1, measure(kFlight, 11)}, {"40", "35"}, a);
    StairBar_Rows({"KD1", &kd1, measure(kFlight, 11)}, {"40", "35"}, b);
    EXPECT_EQ(b.ordinary.rowCount(), 0);
    ASSERT_EQ(b.ground.barRows, a.ordinary.barRows);
    for (int k = 1; k < a.ordinary.barRows; ++k)   // row 1 carries the name
        EXPECT_EQ(columns(b.ground, 4, 8)[size_t(k)], columns(a.ordinary, 4, 8)[size_t(k)]);
}

TEST(StairBars, LapsOfTheFloorWithTheTopStoreyAndZeroFallingBack)
{
    qrt95::JobSettings s;
    s.KaiSu = 2;
    s.KaiL1(1) = "40", s.KaiL2(1) = "35";
    s.KaiL1(2) = "45", s.KaiL2(2) = "0";
    s.KaiL1(3) = "99", s.KaiL2(3) = "99";
    EXPECT_EQ(StairFloor_Laps(s, 1).L1.text(), "40");
    EXPECT_EQ(StairFloor_Laps(s, 2).L1.text(), "45");
    EXPECT_EQ(StairFloor_Laps(s, 2).L2.text(), "35");
    EXPECT_EQ(StairFloor_Laps(s, 3).L1.text(), "45");   // the floor KaiSu + 1 takes floor KaiSu's
    EXPECT_EQ(StairFloor_Laps(s, 3).L2.text(), "35");
    // a number too large to hold reads 0, and is written so where floor 1's is one too
    s.KaiL2(2) = "1e999";
    EXPECT_EQ(StairFloor_Laps(s, 2).L2.text(), "35");
    s.KaiL1(2) = "1e999", s.KaiL1(1) = "1e999";
    EXPECT_EQ(StairFloor_Laps(s, 2).L1.text(), "0");
    // one in a form the sheet would read otherwise is written as the number it counts as
    for (const char* form : {"45*5000", "45,500", "45-13", "４５", "45d", " 45\t"}) {
        s.KaiL1(2) = s.KaiL2(2) = QString::fromUtf8(form);
        EXPECT_EQ(StairFloor_Laps(s, 2).L1.text(), "45") << form;
        EXPECT_EQ(StairFloor_Laps(s, 2).L2.text(), "45") << form;
    }
}

// The step-bar count per step, as the list holds it, is written so that the sheet reads the
// number of bars the calculation counts: a count no count cell holds, or one in a form no entry
// writes, is 0 bars; spacings in such a form are written as the 0 they count as, and one the
// sheet would read otherwise than the calculation as the number it counts as.
TEST(StairBars, TheStepBarCountReadsOnTheSheetAsItIsCounted)
{
    const struct {
        const char *count, *spacing;
        QString stepCount, spacingCount;
        double bars;   // what the sheet reads
    } cases[] = {
        {"3", "200", "3*12", "1.20@200+1", 36},
        {"1e999", "1e999", "0*12", "1.20@0+1", 0},
        {"99999", "&HFFFFFFFF", "0*12", "1.20@0+1", 0},
        {"1E+308", "99999999999999999999", "0*12", "1.20@0+1", 0},
        {"1e3", "2e2", "0*12", "1.20@0+1", 0},
        {"3*5000", "200", "3*12", "1.20@200+1", 36},
        {"&H10", "200", "0*12", "1.20@200+1", 0},
        // a spacing the sheet would read as a formula is written as the number it counts as
        {"3", "3*5000", "3*12", "1.20@3+1", 36},
        {"3", "4+99999", "3*12", "1.20@4+1", 36},
        {"3", "２００", "3*12", "1.20@200+1", 36},
        {"3", "", "3*12", "1.20@0+1", 36},
    };
    const qrt95::FormulaQuietScope quiet;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        qrt95::KdnListRec row = listRow("K1");
        row.KdnDanHon = c.count;
        row.KdnInaZumaKan = c.spacing;
        StairRows rows;
        StairBar_Rows({"K1", &row, measure({"1.20", "3.35", "0.18", "0.25"}, 12, 2)}, {"40", "35"}, rows);
        ASSERT_GE(rows.ordinary.barRows, 3);
        EXPECT_EQ(rows.ordinary.rows[0].col(8), c.stepCount);
        EXPECT_EQ(qrt95::LeadNum(qrt95::Formula_Eval(rows.ordinary.rows[0].col(8))), c.bars);
        EXPECT_EQ(rows.ordinary.rows[2].col(8), c.spacingCount);
        EXPECT_TRUE(rows.leftOut.isEmpty());
    }
}

// A stored count per step below 0 writes no negative count: the step bars count as 0, the
// field told to the run's recorder (which names it), and no part of the stair is left out.
TEST(StairBars, AStepBarCountBelowZeroCountsAs0AndIsNamed)
{
    struct Told : qrt95::StoredZeroRecorder {
        QStringList texts;
        bool countedAsZero(QStringView stored) override
        {
            texts << stored.toString();
            return true;
        }
    };
    const struct {
        const char* count;
        const char* written;
        bool told;
    } cases[] = {{"-3", "0*12", true}, {"-500", "0*12", true}, {"-0.4", "0*12", true}, {"0", "0*12", false},
                 {"2", "2*12", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        qrt95::KdnListRec row = listRow("K1");
        row.KdnDanHon = c.count;
        StairRows rows;
        Told told;
        {
            const qrt95::StoredZeroRecorderScope recording(&told);
            StairBar_Rows({"K1", &row, measure({"1.20", "3.35", "0.18", "0.25"}, 12, 2)}, {"40", "35"}, rows);
        }
        ASSERT_GE(rows.ordinary.barRows, 1);
        EXPECT_EQ(rows.ordinary.rows[0].col(8), c.written);
        EXPECT_EQ(told.texts.contains(QString::fromLatin1(c.count)), c.told) << told.texts.join(' ').toStdString();
        EXPECT_TRUE(rows.leftOut.isEmpty());
    }
}
