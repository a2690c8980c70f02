// Hoop rows of ordinary columns by hoop type, and the diamond hoop rows that follow them.
#include "calc/colcalc/colcalc_hoops.h"
#include "colcalc_test_rows.h"
#include "support/sheet_count_expect.h"

#include <QStringList>

#include <gtest/gtest.h>

using namespace calc;
using namespace colcalctest;
using qrt95::LineArc;

namespace {

// Four straight sides, each starting where the last one ended. The first side decides the
// directions: the section's width is measured along it and its depth across it, so exchanging the
// arguments exchanges the two.
QVector<LineArc> rectangle(float along, float across)
{
    return {LineArc{0, 0, 0, along, 0}, LineArc{along, 0, 0, along, across}, LineArc{along, across, 0, 0, across},
            LineArc{0, across, 0, 0, 0}};
}

// A 600 × 600 column whose perimeter text is the labelled value, with D10 @100 main
// hoops and D13 @150 joint hoops under connected beams 700 deep.
ClmHoopInput column(const QString& type)
{
    ClmHoopInput in;
    in.mainCount = QStringLiteral("12");
    in.hoopType = type;
    in.mainDia = QStringLiteral("10");
    in.mainPitch = QStringLiteral("100");
    in.jointDia = QStringLiteral("13");
    in.jointPitch = QStringLiteral("150");
    in.vCount = QStringLiteral("2");
    in.hCount = QStringLiteral("2");
    in.outline = rectangle(600, 600);
    // The rows carry the text after the equals sign with its space, " 2.40", so the expected
    // lengths below begin with a blank.
    in.perimeterText = qrt95::SheetFormula::Figure(QStringLiteral("周長= 2.40"));
    // The formula and the value on the next line state the same height and must be changed
    // together. Counts are written with the formula, or with the value where the text gets too
    // long.
    in.barHeightFormula = "3.50+0.15";
    in.barHeightValue = 3.65f;
    // Number and text of the same beam depth, also to be changed together. The joint hoops fill
    // these 0.70 and the main hoops the rest of the height.
    in.D = 0.70f;
    in.Dt = "0.70";
    // No diamond hoops, so the cases by hoop type see only their own rows.
    in.diamond.kind = QStringLiteral("0");
    return in;
}

const QString kJointCount = QStringLiteral("0.70@150+1");            // 4.67 → 5, + 1
const QString kMainCount = QStringLiteral("(3.50+0.15-0.70)@100+1");  // 29.5 → 30, + 1

} // namespace

TEST(ColumnHoops, RowsByHoopType)
{
    const QString joint = pad(16, QStringLiteral("仕口通常ﾌｰﾌﾟ筋"));
    const QString plain = pad(20, QStringLiteral("通常ﾌｰﾌﾟ筋"));
    const QString legsJoint = pad(16, QStringLiteral("仕口縦横ﾌｰﾌﾟ筋"));
    const QString legs = pad(20, QStringLiteral("縦横ﾌｰﾌﾟ筋"));
    const QString spiral = pad(18, QStringLiteral("ｽﾊﾟｲﾗﾙﾌｰﾌﾟ筋"));
    struct Case {
        const char* what;
        ClmHoopInput in;
        // The last two entries of an expected row are the values that its length and count texts
        // come to, such as 2.40 and 6 for " 2.40" and 0.70@150+1.
        std::vector<ExpectedRow> rows;
    };
    std::vector<Case> cases;

    cases.push_back({"通常", column(QStringLiteral("通常")),
                     {{joint, "13", " 2.40", "", kJointCount, 2.40, 6}, {plain, "10", " 2.40", "", kMainCount, 2.40, 31}}});

    ClmHoopInput free = column(QStringLiteral("通常"));
    // Without a beam depth there is no joint row and nothing is taken off the height: 3.65 / 0.10
    // = 36.5, rounded up to 37, plus 1 makes 38.
    free.D = 0;
    free.Dt = "0";
    cases.push_back({"no beam at the head", free, {{plain, "10", " 2.40", "", "(3.50+0.15)@100+1", 2.40, 38}}});

    // The perimeter already holds two legs in each direction, so four legs add 4 - 2 = 2 ties of
    // 0.60 per direction: 2.40 + 1.20 + 1.20 = 4.80.
    ClmHoopInput legs44 = column(QStringLiteral("縦横指定"));
    legs44.vCount = legs44.hCount = QStringLiteral("4");
    cases.push_back({"縦横指定 with the labelled perimeter", legs44,
                     {{legsJoint, "13", " 2.40+0.60*2+0.60*2", "", kJointCount, 4.80, 6},
                      {legs, "10", " 2.40+0.60*2+0.60*2", "", kMainCount, 4.80, 31}}});
    // The same length from a perimeter given as a formula: the ties of both directions are then
    // joined in one product, 0.60*4, in place of two.
    legs44.perimeterText = qrt95::SheetFormula::Figure(QStringLiteral("0.60*4"));
    cases.push_back({"縦横指定 with a short perimeter formula", legs44,
                     {{legsJoint, "13", "0.60*4+0.60*4", "", kJointCount, 4.80, 6},
                      {legs, "10", "0.60*4+0.60*4", "", kMainCount, 4.80, 31}}});

    ClmHoopInput legs31 = column(QStringLiteral("縦横指定"));
    legs31.vCount = QStringLiteral("3");
    legs31.hCount = QStringLiteral("1");   // a direction below two legs adds no ties
    cases.push_back({"縦横指定 with one leg across", legs31,
                     {{legsJoint, "13", " 2.40+0.60*1", "", kJointCount, 3.00, 6},
                      {legs, "10", " 2.40+0.60*1", "", kMainCount, 3.00, 31}}});

    cases.push_back({"ｽﾊﾟｲﾗﾙ", column(QStringLiteral("ｽﾊﾟｲﾗﾙ")),
                     {{joint, "13", " 2.40", "", kJointCount, 2.40, 6}, {spiral, "10", " 2.40", "", kMainCount, 2.40, 31}}});

    // Here the leg counts are the ties themselves and nothing is taken off for the outer hoop: 2
    // legs give 0.60*2 and 0 legs give none. With D13 at the joint and D10 below, the ties need a
    // row for each diameter.
    ClmHoopInput tied = column(QStringLiteral("中子入ｽﾊﾟｲﾗﾙ"));
    tied.hCount = QStringLiteral("0");
    cases.push_back({"中子入ｽﾊﾟｲﾗﾙ, different diameters", tied,
                     {{joint, "13", " 2.40", "", kJointCount, 2.40, 6},
                      {legsJoint, "13", "0.60*2", "", kJointCount, 1.20, 6},
                      {spiral, "10", " 2.40", "", kMainCount, 2.40, 31},
                      {legs, "10", "0.60*2", "", kMainCount, 1.20, 31}}});
    // With one diameter the ties of joint and column share a row over the whole height. Each part
    // is rounded up by itself and the 1 is added once: 2.95 / 0.10 gives 30, 0.70 / 0.15 gives 5,
    // together 36.
    tied.mainDia = QStringLiteral("13");
    // "(3.50+0.15-0.70)@100+0.70@150+1" is 32 characters: written with the height reduced.
    cases.push_back({"中子入ｽﾊﾟｲﾗﾙ, same diameters", tied,
                     {{joint, "13", " 2.40", "", kJointCount, 2.40, 6},
                      {spiral, "13", " 2.40", "", kMainCount, 2.40, 31},
                      {legs, "13", "0.60*2", "", "2.95@100+0.70@150+1", 1.20, 36}}});
    // Without "+0.15" the count text is five characters shorter and keeps the height as a formula.
    // The count is 28 + 5 + 1 = 34.
    tied.barHeightFormula = "3.50";
    tied.barHeightValue = 3.50f;
    cases.push_back({"中子入ｽﾊﾟｲﾗﾙ, same diameters, short whole-height count", tied,
                     {{joint, "13", " 2.40", "", kJointCount, 2.40, 6},
                      {spiral, "13", " 2.40", "", "(3.50-0.70)@100+1", 2.40, 29},
                      {legs, "13", "0.60*2", "", "(3.50-0.70)@100+0.70@150+1", 1.20, 34}}});

    // The outer hoop is written from the sides of the section, (0.60+0.60)*2, and not from the
    // perimeter text. Two legs each way are that outer hoop, so there are no rows for ties.
    cases.push_back({"ウルボン縦横指定 without ties", column(QStringLiteral("ウルボン縦横指定")),
                     {{pad(6, QStringLiteral("仕口ﾌｰﾌﾟウルボン筋(外周)")), "13", "(0.60+0.60)*2", "", kJointCount, 2.40, 6},
                      {pad(10, QStringLiteral("ﾌｰﾌﾟウルボン筋(外周)")), "10", "(0.60+0.60)*2", "", kMainCount, 2.40, 31}}});
    // Four and three legs leave 2 and 1 ties, which get a row of their own: 0.60*2+0.60*1 = 1.80.
    // The character after the joint pitch changes the titles of the joint rows only, and the
    // spacing still counts as 150.
    ClmHoopInput ordinary = column(QStringLiteral("ウルボン縦横指定"));
    ordinary.vCount = QStringLiteral("4");
    ordinary.hCount = QStringLiteral("3");
    ordinary.jointPitch = QStringLiteral("150普");
    cases.push_back({"ウルボン縦横指定 with ordinary joint bars", ordinary,
                     {{pad(10, QStringLiteral("仕口ﾌｰﾌﾟ普通筋(外周)")), "13", "(0.60+0.60)*2", "", kJointCount, 2.40, 6},
                      {pad(10, QStringLiteral("仕口ﾌｰﾌﾟ普通筋(中子)")), "13", "0.60*2+0.60*1", "", kJointCount, 1.80, 6},
                      {pad(10, QStringLiteral("ﾌｰﾌﾟウルボン筋(外周)")), "10", "(0.60+0.60)*2", "", kMainCount, 2.40, 31},
                      {pad(10, QStringLiteral("ﾌｰﾌﾟウルボン筋(中子)")), "10", "0.60*2+0.60*1", "", kMainCount, 1.80, 31}}});

    cases.push_back({"unknown hoop type", column(QStringLiteral("特殊")), {}});
    // The diamond kind is set to one that gives a row by itself, so the empty result shows that a
    // main bar count of 0 ends the work before the diamond hoops too.
    ClmHoopInput noMain = column(QStringLiteral("通常"));
    noMain.mainCount = QStringLiteral("0");
    noMain.diamond.kind = QStringLiteral("*");
    cases.push_back({"no main bars, no diamond hoops either", noMain, {}});

    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ClmBarRowList rows;
        ClmHoop_Rows(c.in, rows);
        expectRows(rows, c.rows);
    }
}

TEST(ColumnHoops, DiamondHoopsByKind)
{
    // 600 deep across the first edge, 800 wide along it; (3.50)@150+1 = 24 + 1.
    const QString count = QStringLiteral("(3.50)@150+1");
    struct Case {
        const char* kind;
        std::vector<ExpectedRow> rows;
    };
    // The number before "dia" counts legs of the depth 0.60 and the one after "VH" legs of the
    // width 0.80. After "VH" only two digits are taken: 123 gives 12 legs, 0.60 * 2 + 0.80 * 12 =
    // 10.80. For "*" the leg is the diagonal of 0.60 and 0.80, which is 1.00, and for "+" one leg
    // of each side is added.
    const std::vector<Case> cases = {
        {"0", {}},
        {"", {}},
        {"0diaVH0", {}},
        {"3diaVH0", {{pad(22, QStringLiteral("ﾀﾞｲﾔﾌｰﾌﾟ")), "10", "0.60*3", "", count, 1.80, 25}}},
        {"0diaVH2", {{pad(22, QStringLiteral("ﾀﾞｲﾔﾌｰﾌﾟ")), "10", "0.80*2", "", count, 1.60, 25}}},
        {"2diaVH123", {{pad(22, QStringLiteral("ﾀﾞｲﾔﾌｰﾌﾟ")), "10", "0.60*2+0.80*12", "", count, 10.80, 25}}},
        // legs in a form the sheet would read otherwise go in as the calculation counts them
        {"3*5diaVH0", {{pad(22, QStringLiteral("ﾀﾞｲﾔﾌｰﾌﾟ")), "10", "0.60*3", "", count, 1.80, 25}}},
        {"３diaVH2", {{pad(22, QStringLiteral("ﾀﾞｲﾔﾌｰﾌﾟ")), "10", "0.60*3+0.80*2", "", count, 3.40, 25}}},
        {"1e3diaVH2", {{pad(22, QStringLiteral("ﾀﾞｲﾔﾌｰﾌﾟ")), "10", "0.80*2", "", count, 1.60, 25}}},
        {"*", {{pad(20, QStringLiteral("×ﾀﾞｲﾔﾌｰﾌﾟ")), "10", "1.00*2", "", count, 2.00, 25}}},
        {"+", {{pad(20, QStringLiteral("＋ﾀﾞｲﾔﾌｰﾌﾟ")), "10", "0.80+0.60", "", count, 1.40, 25}}},
        {"x", {}},
    };
    // Unequal sides, so that a mix-up of depth and width shows in the lengths below.
    const ClmSection section = ClmSection_Of(rectangle(800, 600));
    EXPECT_EQ(section.depthText, QStringLiteral("0.60"));
    EXPECT_EQ(section.widthText, QStringLiteral("0.80"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        // The height is used whole, with no beam depth taken off: 3.50 / 0.15 = 23.3, rounded up
        // to 24, plus 1 makes 25.
        ClmDiaHoopInput in{QString::fromUtf8(c.kind), QStringLiteral("10"), QStringLiteral("150"), "3.50"};
        ClmBarRowList rows;
        ClmDiaHoop_Rows(in, section, rows);
        expectRows(rows, c.rows);
    }
}

// The column C1 of the bar tests: 600 × 600, bar height 3.50+0.15, under a beam 700 deep
// that the main bars leave for the rest of the column to use.
TEST(ColumnHoops, OrdinaryColumnHoopsAfterItsBars)
{
    ClmBarInput bars;
    bars.name = QStringLiteral("C1");
    bars.title = QStringLiteral("柱・(C1)");
    bars.h = "3.65";
    bars.headBeamDepth = 0.70f;
    bars.L2 = qrt95::CalcField_AsEntered(QStringLiteral("40"));
    bars.topHook = QStringLiteral("0");
    bars.self.mainCount = QStringLiteral("12");
    bars.self.mainDia = QStringLiteral("22");
    // The same bars in the storeys above and below, so the main bars need just the one row
    // expected at the end.
    bars.upper = bars.lower = bars.self;
    ClmBarRowList rows;
    // Must run before the hoops are set up: it fills bars.D and bars.Dt from the head beam depth,
    // and the hoop input takes them over below. The hoop rows are then added to the same list,
    // after the bars.
    ClmBar_Rows(bars, rows);

    ClmHoopInput hoops = column(QStringLiteral("通常"));
    hoops.D = bars.D;
    hoops.Dt = bars.Dt;
    // The height formula is left empty. ClmHoop_Rows supplies the column's own, as the expected
    // count (3.50+0.15)@200+1 shows.
    hoops.diamond = {QStringLiteral("*"), QStringLiteral("10"), QStringLiteral("200"), {}};
    ClmHoop_Rows(hoops, rows);

    // The diagonal of 0.60 by 0.60 is 0.8485: 0.85 per leg; (3.50+0.15)@200+1 = 19 + 1.
    expectRows(rows, {{QStringLiteral("柱・(C1)(h=3.65)主筋"), "22", "3.65", "1", "12", 3.65, 12},
                      {pad(16, QStringLiteral("仕口通常ﾌｰﾌﾟ筋")), "13", " 2.40", "", kJointCount, 2.40, 6},
                      {pad(20, QStringLiteral("通常ﾌｰﾌﾟ筋")), "10", " 2.40", "", kMainCount, 2.40, 31},
                      {pad(20, QStringLiteral("×ﾀﾞｲﾔﾌｰﾌﾟ")), "10", "0.85*2", "", "(3.50+0.15)@200+1", 1.70, 20}});
}

// Every hoop count and leg length reads on the sheet as the rows of the spacings and leg counts
// the calculation counts, in every hoop type and in the diamond hoops: a spacing or count the
// sheet would read as a formula or not at all is written as counted.
TEST(ColumnHoops, EveryCountCellReadsOnTheSheetAsCounted)
{
    // Gives two texts per row, count and then length, so a row too many or too few also shifts the
    // lists against each other.
    const auto cells = [](ClmHoopInput in) {
        ClmBarRowList rows;
        ClmHoop_Rows(in, rows);
        QStringList out;
        for (const ClmBarRow& r : rows)
            out << r.count.text() << r.length.text();
        return out;
    };
    // What a stored leg count is taken as: "4*5000" counts as 4 and not as a product, the
    // full-width digit as 4, and "1e3" as 0. The plain "4" stays as it is.
    const struct {
        const char* stored;
        const char* counted;
    } legs[] = {{"4*5000", "4"}, {"3+99999", "3"}, {"４", "4"}, {"1e3", "0"}, {"4", "4"}};
    for (const char* type : {"通常", "縦横指定", "ｽﾊﾟｲﾗﾙ", "中子入ｽﾊﾟｲﾗﾙ", "ウルボン縦横指定"})
        for (const sheetcount::SpacingCase& c : sheetcount::kSpacings)
            for (const auto& n : legs) {
                SCOPED_TRACE(std::string(type) + " " + c.stored + " " + n.stored);
                ClmHoopInput in = column(QString::fromUtf8(type));
                // Adds a diamond row to every hoop type. Its pitch is left empty here, since the
                // loop sets it below together with the other two.
                in.diamond = {QStringLiteral("*"), QStringLiteral("10"), QString(), {}};
                // Copied before any spacing or leg count is set, so the two inputs differ only in
                // the texts under test, stored in one and counted in the other.
                ClmHoopInput counted = in;
                in.mainPitch = in.jointPitch = in.diamond.pitch = QString::fromUtf8(c.stored);
                counted.mainPitch = counted.jointPitch = counted.diamond.pitch = c.counted;
                in.vCount = in.hCount = QString::fromUtf8(n.stored);
                counted.vCount = counted.hCount = n.counted;
                const QStringList written = cells(in), want = cells(counted);
                sheetcount::expectReadsAsCounted(written, want);
            }
}
