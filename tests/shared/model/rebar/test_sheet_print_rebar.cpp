// Row classes, per-diameter totals, lap lengths, the joint method and the diameter marks
// of the rebar sheet.
#include "shared/model/rebar/sheet_print_rebar.h"

#include "shared/model/jobfiles/job_settings.h"

#include <gtest/gtest.h>

using namespace qrt95;

namespace {

// Puts a plain number into the currency type that the rows and totals hold, so summed and expected
// amounts compare by equality within one type.
vb::Currency cur(double v)
{
    return vb::Currency::fromDouble(v);
}

// The words match anywhere in a name, but just in the listed spellings: SPR and spr make a spiral,
// while sPr falls through to Normal. A spiral word wins over an ウルボン one, so "SPR URB" is a
// spiral.
TEST(SheetPrintRebar, RowClassesByExactWords)
{
    const struct {
        const char* name;
        RebarRowClass cls;
    } cases[] = {
        {"C1 ｽﾊﾟｲﾗﾙ筋", RebarRowClass::Spiral}, {"スパイラル", RebarRowClass::Spiral},
        {"SPR-1", RebarRowClass::Spiral},       {"hoop spr", RebarRowClass::Spiral},
        {"SPR URB", RebarRowClass::Spiral},     {"ｳﾙﾎﾞﾝ", RebarRowClass::Urubon},
        {"ウルボン帯筋", RebarRowClass::Urubon},  {"URB", RebarRowClass::Urubon},
        {"urb", RebarRowClass::Urubon},         {"sPr", RebarRowClass::Normal},
        {"Urb", RebarRowClass::Normal},         {"主筋", RebarRowClass::Normal},
        {"", RebarRowClass::Normal},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RebarRow_Class(QString::fromUtf8(c.name)), c.cls) << c.name;
}

// A sheet of eleven rows summed by hand.
TEST(SheetPrintRebar, TotalsByDiameterAndClass)
{
    // The sums expected from these rows: D10 length 50.25 + 3 + 0 = 53.25, D22 length 100.5 + 0.5
    // = 101, D22 anchorages 2 + 1 = 3.
    const struct {
        const char* name;
        int dia;
        double length, joints, mech;
    } table[] = {
        {"主筋", 22, 100.5, 4, 2},     // normal D22 with two anchorages
        {"帯筋", 10, 50.25, 0, 0},
        {"ｽﾊﾟｲﾗﾙ筋", 13, 30, 2, 0},    // spiral: joints are not summed
        {"URB 13", 13, 12.5, 0, 0},
        {"SPR URB", 16, 7, 0, 0},     // spiral before ウルボン
        {"sPr", 10, 3, 1, 0},         // a case the words do not list: a normal row
        {"主筋", 22, 0.5, 0, 1},
        {"ｽﾊﾟｲﾗﾙ", 19, 9, 0, 0},      // spiral of D19: counted nowhere
        {"主筋", 20, 5, 1, 1},        // no such diameter: counted nowhere
        {"主筋", 10, 0, 0, 4},        // anchorages below D19 are not counted
        {"主筋", 41, 1.5, 0.5, 1},
    };
    // Both arrays are filled from index 1, hence the increment ahead of the first write. After the
    // loop r is 11 and serves as the last row of the range to sum.
    vb::Array1<SheetRow> rows(kSheetMaxRows);
    vb::Array1<vb::Currency> mech(kSheetMaxRows);
    int r = 0;
    for (const auto& t : table) {
        ++r;
        rows(r).T_MeiSyo = QString::fromUtf8(t.name);
        rows(r).T_Kei = int16_t(t.dia);
        rows(r).T_ZenNaga = cur(t.length);
        rows(r).T_TugiteKasyo = cur(t.joints);
        mech(r) = cur(t.mech);
    }
    const RebarDiaTotals s = RebarTotals_Sum(rows, mech, 1, r);
    // LEN, JNT, SPR and URB start at D10, MECH starts at D19: D22 is LEN[4] but MECH[1], and D41
    // is LEN[10] but MECH[7]. The slots left unset matter too, since they assert that the D20 row,
    // the D19 spiral and the D10 anchorages add nothing.
    RebarDiaTotals e;
    e.LEN[0] = cur(53.25);
    e.JNT[0] = cur(1);
    e.LEN[4] = cur(101);
    e.JNT[4] = cur(4);
    e.MECH[1] = cur(3);
    e.LEN[10] = cur(1.5);
    e.JNT[10] = cur(0.5);
    e.MECH[7] = cur(1);
    e.SPR[1] = cur(30);
    e.SPR[2] = cur(7);
    e.URB[1] = cur(12.5);
    EXPECT_EQ(s.LEN, e.LEN);
    EXPECT_EQ(s.JNT, e.JNT);
    EXPECT_EQ(s.MECH, e.MECH);
    EXPECT_EQ(s.SPR, e.SPR);
    EXPECT_EQ(s.URB, e.URB);

    // A page range: only its own rows; an anchorage array shorter than the sheet counts 0 beyond it.
    const RebarDiaTotals second = RebarTotals_Sum(rows, mech, 7, 11);
    // Row 7 is the second D22 row, so its 0.5 and its one anchorage come through without the 100.5
    // and the two of row 1.
    EXPECT_EQ(second.LEN[4], cur(0.5));
    EXPECT_EQ(second.MECH[1], cur(1));
    // The range runs far past the eleven filled rows and the three anchorage entries; the empty
    // rows must leave the D22 length at 101.
    const RebarDiaTotals noMech = RebarTotals_Sum(rows, vb::Array1<vb::Currency>(3), 1, 5040);
    EXPECT_EQ(noMech.LEN[4], cur(101));
    EXPECT_EQ(noMech.MECH[1], cur(0));
}

// Foundation kinds take the general L1 whatever the floor: 地中梁 on floor 3 gives 40 although that
// floor holds 50. Other kinds read their floor's entry and fall back to 40 when it is empty, as
// for 柱 on floor 2. The slab of floor 4 gets the 50 of floor 3.
TEST(SheetPrintRebar, LapLengthOfASheet)
{
    JobSettings& s = jobSettings();
    s.Syoki_L1 = "40";
    s.Syoki_dmL1 = "35";
    s.KaiSu = 3;
    s.KaiL1(1) = "45";
    s.KaiL1(2) = "";
    s.KaiL1(3) = "50";
    s.KaiL1(4) = "99";   // beyond KaiSu: never read
    const struct {
        const char* kind;
        int floor;
        const char* L1;
    } cases[] = {
        {"土間", 2, "35"}, {"基礎", 2, "40"}, {"地中梁", 3, "40"}, {"基礎柱", 1, "40"}, {"柱", 1, "45"},
        {"柱", 2, "40"},   {"梁", 3, "50"},   {"ｽﾗﾌﾞ", 4, "50"},   {"壁", 5, "40"},   {"階段", 0, "40"},
        {"雑③", 3, "50"}, {"", 1, "40"},     {"雑④", 1, "40"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RebarLapLen_Select(QString::fromUtf8(c.kind), c.floor), c.L1) << c.kind << " " << c.floor;
    // Without its own lap length 土間 falls back to the general L1 as well.
    s.Syoki_dmL1 = "";
    EXPECT_EQ(RebarLapLen_Select(QString::fromUtf8("土間"), 1), "40");
}

// Method 1 welds all the kinds tried here, 2 the columns, 3 the 地中梁, and 4 the beam but not the
// slab. The threshold diameter itself is welded: with 19, D16 is lapped and D19 welded. A
// threshold that is no bar diameter gives None only where the kind would be welded, so method 2
// with threshold 20 still laps a beam.
TEST(SheetPrintRebar, JointMethodByKindAndDiameter)
{
    const struct {
        const char* method;
        const char* threshold;
        const char* kind;
        int dia;
        RebarJoint mode;
    } cases[] = {
        {"0", "19", "梁", 29, RebarJoint::Lapped},      {"", "19", "柱", 29, RebarJoint::Lapped},
        {"1", "19", "壁", 16, RebarJoint::Lapped},      {"1", "19", "壁", 19, RebarJoint::Welded},
        {"1", "19", "土間", 41, RebarJoint::Welded},    {"2", "19", "梁", 25, RebarJoint::Lapped},
        {"2", "19", "柱", 25, RebarJoint::Welded},      {"2", "19", "基礎柱", 19, RebarJoint::Welded},
        {"3", "19", "地中梁", 22, RebarJoint::Welded},  {"3", "19", "柱", 22, RebarJoint::Lapped},
        {"4", "22", "ｽﾗﾌﾞ", 22, RebarJoint::Lapped},    {"4", "22", "梁", 22, RebarJoint::Welded},
        {"4", "22", "梁", 19, RebarJoint::Lapped},      {"1", "20", "梁", 22, RebarJoint::None},
        {"1", "", "梁", 22, RebarJoint::None},          {"5", "19", "梁", 22, RebarJoint::None},
        {"1.5", "19", "梁", 22, RebarJoint::None},      {"2", "20", "梁", 22, RebarJoint::Lapped},
    };
    for (const auto& c : cases) {
        jobSettings().AssetuSpec = c.method;
        jobSettings().Syoki2_2 = c.threshold;
        EXPECT_EQ(RebarJoint_Mode(QString::fromUtf8(c.kind), c.dia), c.mode)
            << c.method << " " << c.threshold << " " << c.kind << " " << c.dia;
    }
}

// A lapped cell adds joints times lap length to the length rounded to two decimals: D22 gives
// 100.46 + 4 × (40 × 0.022) = 103.98. The lap is itself rounded before use, so D29 at 45d gives 10
// + 1.31. A welded cell leaves the length alone and reports the joints separately.
TEST(SheetPrintRebar, JointRowCellsWorkedByHand)
{
    JobSettings& s = jobSettings();
    RebarDiaTotals t;
    t.LEN[0] = cur(100);   // D10
    t.JNT[0] = cur(3);
    t.LEN[3] = cur(0);     // D19: joints but no length
    t.JNT[3] = cur(2);
    t.LEN[4] = cur(100.456);   // D22
    t.JNT[4] = cur(4);
    t.LEN[5] = cur(10);    // D25
    t.JNT[5] = cur(1);
    t.LEN[6] = cur(10);    // D29
    t.JNT[6] = cur(1);
    t.LEN[7] = cur(-5);    // D32

    const struct {
        const char* method;
        const char* sd390;
        const char* kind;
        const char* L1;
        int i;
        bool length;
        double value;
        bool joints;
        double jointValue;
    } cases[] = {
        {"0", "0", "壁", "40", 0, true, 101.20, false, 0},      // 3 laps of 0.40 m
        {"0", "0", "壁", "40", 1, false, 0, false, 0},          // D13: nothing summed
        {"0", "0", "壁", "40", 4, true, 100.46 + 4 * 0.88, false, 0},
        {"1", "0", "壁", "40", 4, true, 100.46, true, 4},       // welded: length rounded, joint count kept
        {"1", "0", "壁", "40", 3, true, 0, true, 2},            // welded with joints only prints 0.00
        {"1", "0", "壁", "40", 0, true, 101.20, false, 0},      // below the threshold: lapped
        {"0", "29", "柱", "40", 6, true, 11.31, false, 0},      // SD390: 45 × 0.029 = 1.305 → 1.31
        {"0", "29", "柱", "40", 5, true, 11.00, false, 0},      // D25 stays at 40d
        {"0", "29", "基礎柱", "40", 6, true, 11.16, false, 0},  // no raise for this kind
        {"0", "29", "壁", "40", 6, true, 11.16, false, 0},
        {"0", "0", "壁", "abc", 0, true, 100, false, 0},        // a lap length without a number counts 0
        {"0", "0", "壁", "40", 7, true, -5, false, 0},          // negative totals keep their sign
        {"5", "0", "壁", "40", 0, false, 0, false, 0},          // method outside the table
    };
    for (const auto& c : cases) {
        s.AssetuSpec = c.method;
        s.Syoki2_2 = "19";
        s.SD390Dia = c.sd390;
        const RebarJointCell cell = RebarJointRow_Cell(t, c.i, QString::fromUtf8(c.kind), c.L1);
        const QString at = QStringLiteral("%1 %2 %3 %4").arg(c.method, c.sd390, QString::fromUtf8(c.kind)).arg(c.i);
        EXPECT_EQ(cell.length, c.length) << at.toStdString();
        // The amounts are compared just for cells that are to be printed; for the others the flag
        // is the whole result.
        if (c.length) {
            EXPECT_EQ(cell.lengthValue, cur(c.value)) << at.toStdString();
        }
        EXPECT_EQ(cell.joints, c.joints) << at.toStdString();
        if (c.joints) {
            EXPECT_EQ(cell.jointValue, cur(c.jointValue)) << at.toStdString();
        }
    }
}

TEST(SheetPrintRebar, DiameterMarksAreHeldOverUnknownDiameters)
{
    const struct {
        int dia;
        const char* mark;
    } steps[] = {
        {20, ""},   {10, "・"}, {0, "・"},  {13, "×"},  {16, "￠"}, {19, "●"}, {22, "○"},
        {25, "◎"},  {29, "◆"}, {32, "☆"},  {35, "★"},  {38, "■"},  {99, "■"},  {41, ""}, {-1, ""},
    };
    // One string goes through all the steps because RebarDia_Mark leaves it untouched for
    // diameters such as 0 and 99. The order of the steps is therefore part of the test: 99 shows ■
    // because 38 came before it, while 41 and -1 clear the mark.
    QString mark;
    for (const auto& s : steps) {
        RebarDia_Mark(s.dia, mark);
        EXPECT_EQ(mark, QString::fromUtf8(s.mark)) << s.dia;
    }
    EXPECT_EQ(RebarDia_Index(29), 6);
    EXPECT_EQ(RebarDia_Index(30), -1);
}

} // namespace
