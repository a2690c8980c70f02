#include "calc/kisocalc/footing_bars.h"

#include "kisocalc_test_data.h"
#include "shared/model/jobfiles/list_damaged_values.h"
#include "support/sheet_count.h"

#include <cmath>

using namespace calc;
using namespace kisotest;

namespace {

// The bar entries of a mark.
struct Bars {
    QString vCount{}, vDia{}, hCount{}, hDia{}, dCount{}, dDia{}, haunchV{}, haunchH{}, end{}, rise{};
    QString haunch = QStringLiteral("0");
};

qrt95::DksListRec barMark(const Bars& b)
{
    qrt95::DksListRec m = mark(MarkSpec{QStringLiteral("01+F1*C3"), b.haunch});
    m.v(qrt95::DKSVhon) = b.vCount;
    m.v(qrt95::DKSVkei) = b.vDia;
    m.v(qrt95::DKSHhon) = b.hCount;
    m.v(qrt95::DKSHkei) = b.hDia;
    m.v(qrt95::DKSBhon) = b.dCount;
    m.v(qrt95::DKSBkei) = b.dDia;
    m.v(qrt95::DKSHakKei) = b.haunchV;
    m.v(qrt95::DKSHakKan) = b.haunchH;
    m.v(qrt95::DKSTanKei) = b.end;
    m.v(qrt95::DKSTatiag) = b.rise;
    return m;
}

struct BarRow {
    QString name, dia, length, joints, count;
    double lengthValue, countValue;
};

// A 3000 x 2000 footing, its first edge along the 3000 side: 縦 bars 2.00, 横 bars 3.00.
const std::vector<qrt95::LineArc> kFooting = box(1000, 1000, 4000, 3000);

void expectBars(const std::vector<qrt95::LineArc>& edges, const Bars& b, const std::vector<BarRow>& expected)
{
    const qrt95::KisoRec f = footing("F1", edges);
    const qrt95::DksListRec m = barMark(b);
    const FootingSection s{f, m, kElementName, 0.36f};
    KisoRows rows;
    const FootingTexts t = FootingConcForm_Rows(s, rows);
    FootingBar_Rows(s, t, rows);
    ASSERT_EQ(rows.barCount, int(expected.size()));
    for (size_t i = 0; i < expected.size(); ++i) {
        const BarRow& e = expected[i];
        const int r = int(i + 1);
        SCOPED_TRACE(r);
        EXPECT_EQ(rows.at(r, kKisoBarName), e.name);
        EXPECT_EQ(rows.at(r, kKisoDiameter), e.dia);
        EXPECT_EQ(rows.at(r, kKisoLength), e.length);
        EXPECT_EQ(rows.at(r, kKisoJoints), e.joints);
        EXPECT_EQ(rows.at(r, kKisoCount), e.count);
        EXPECT_NEAR(value(e.length, e.dia), e.lengthValue, 1e-9);
        EXPECT_NEAR(value(e.count), e.countValue, 1e-9);
    }
}

} // namespace

TEST(FootingBars, BaseBarLengthByTheRise)
{
    struct Case {
        const char* rise;
        bool second;
        const char* length;
        double value;   // with d = 13
    } cases[] = {
        {"0", false, "2.00", 2},
        {"", false, "2.00", 2},
        {"-5", false, "", 0},
        {"15", false, "2.00+15d*2", 2.39},
        {"15", true, "15d+2.00+15d", 2.39},
        {"99", false, "2.00+99d*2", 4.574},
        {"100", false, "2.00+0.10*2", 2.2},
        {"150", false, "2.00+0.15*2", 2.3},
        {"150", true, "2.00+0.15*2", 2.3},
        {"150+12d", false, "12d+0.15+2.00+0.15+12d", 2.612},
        {"150+12d", true, "2.00+12d*2", 2.312},
        {"150+10", true, "2.00+0.15*2", 2.3},    // a second value of 10 or less, or 50 and more: the rise
        {"150+50", true, "2.00+0.15*2", 2.3},
        {"150+49", true, "2.00+49*2", 100},      // taken as it stands
        {"15+12", false, "2.00+15d*2", 2.39},    // the first value is these bars' rise in d
        {"15+12", true, "12d+2.00+12d", 2.312},
        // a value after "+" in a form no entry writes goes into the formula as its 0
        {"150+1e999", false, "0+0.15+2.00+0.15+0", 2.3},
        {"15+&HFFFF", true, "0d+2.00+0d", 2},
        // each value in a form the sheet would read otherwise goes in as the number counted
        {"3*5000", false, "2.00+3d*2", 2.078},
        {"3,500", false, "2.00+3d*2", 2.078},
        {"10-13", false, "2.00+10d*2", 2.26},
        {"３", false, "2.00+3d*2", 2.078},
        {"15*5000+12", false, "2.00+15d*2", 2.39},
        {"15+12,5", true, "12d+2.00+12d", 2.312},
        {"15+12d", true, "12d+2.00+12d", 2.312},   // in bar diameters already
        {"150+12,5d", false, "12d+0.15+2.00+0.15+12d", 2.612},
        {"150+12*5000", true, "2.00+12*2", 26},
        {"150+3*5000", true, "2.00+0.15*2", 2.3},   // 3: no second value
        {"\t\t+19[5-20", false, "2.00+19d*2", 2.494},   // blanks before the sign: the 19 counted
        // a CR before a second value is no blank to the reading: the value counts as 0 for
        // the choice of the second bars' rise and for the text written alike
        {"150+\r13+1\r9D", false, "0D+0.15+2.00+0.15+0D", 2.3},
        {"150+\r13+1\r9D", true, "2.00+0.15*2", 2.3},
        {"15+\r12d", true, "0d+2.00+0d", 2},
        {"150+12d\r", true, "2.00+12d*2", 2.312},   // blanks after it end it
        // a second value with a sign of its own is none: it goes in as its 0, not as it stands
        {"150+-11", false, "0+0.15+2.00+0.15+0", 2.3},
        {"150++11", false, "0+0.15+2.00+0.15+0", 2.3},
        {"150+-11", true, "2.00+0.15*2", 2.3},
        {"15+-12d", true, "0d+2.00+0d", 2},
    };
    for (const Case& c : cases) {
        const QString length = FootingBaseBar_Length("2.00", QString::fromUtf8(c.rise), c.second).text();
        EXPECT_EQ(length, QString::fromUtf8(c.length)) << c.rise << " " << c.second;
        EXPECT_NEAR(value(length, QStringLiteral("13")), c.value, 1e-9) << c.rise;
    }
}

TEST(FootingBars, PlainBaseBarsOnly)
{
    expectBars(kFooting, {"10", "13", "12", "16"},
               {{kElementName + pad(9, "ﾍﾞｰｽ縦筋"), "13", "2.00", " 0", "10", 2, 10},
                {pad(22, "ﾍﾞｰｽ横筋"), "16", "3.00", " 0", "12", 3, 12}});
}

TEST(FootingBars, MixedBaseBarsDiagonalsSpacedHaunchBarsEndAndTieBars)
{
    Bars b{"10+8", "13+19", "12", "16", "4", "16", "13", "200", "13+2-10", "15"};
    b.haunch = "600";
    // haunch bars up the slope: √(2.00² + 0.60²) = 2.09, √(3.00² + 0.60²) = 3.06; the evaluator
    // takes a root to four decimals (√13 = 3.6055)
    expectBars(kFooting, b,
               {{kElementName + pad(9, "ﾍﾞｰｽ縦筋"), "13", "2.00+15d*2", " 0", "10", 2.39, 10},
                {"", "+19", "15d+2.00+15d", " 0", "8", 2.57, 8},
                {pad(22, "ﾍﾞｰｽ横筋"), "16", "3.00+15d*2", " 0", "12", 3.48, 12},
                {pad(22, "ﾍﾞｰｽ斜筋"), "16", "√(3.00*3.00+2.00*2.00)+12d*2", " 0", "4", 3.6055 + 0.384, 4},
                {pad(19, "縦方向ﾊｶﾏ筋"), "13", "2.09+0.50*2+15d*2", " 0", "3.0@200+1", 3.48, 16},
                {pad(19, "横方向ﾊｶﾏ筋"), "13", "3.06+0.50*2+15d*2", " 0", "2.0@200+1", 4.45, 11},
                // the end bar's diameter; its ties have their own row
                {pad(23, "ﾊｶﾏ端筋"), "13", "(2.00+3.00)*2", " 1", "1", 10, 1},
                {pad(21, "ﾊｶﾏ鉢巻筋"), "10", "(2.00+3.00)*2", " 1", "2", 10, 2}});
}

// A mixed base-bar count joined by the full-width plus is split there as at "+": the pair's rows
// of "10＋8" are those of "10+8".
TEST(FootingBars, AMixedCountOfTheFullWidthPlusIsSplitAsAtPlus)
{
    const auto rowsOf = [](const char* count) {
        const qrt95::KisoRec f = footing("F1", kFooting);
        const qrt95::DksListRec m = barMark({count, "13+19", "12", "16"});
        const FootingSection s{f, m, kElementName, 0.36f};
        KisoRows rows;
        FootingBar_Rows(s, FootingConcForm_Rows(s, rows), rows);
        QStringList out;
        for (int r = 1; r <= rows.barCount; ++r)
            out << rows.at(r, kKisoDiameter) + QLatin1Char(' ') + rows.at(r, kKisoCount);
        return out;
    };
    EXPECT_EQ(rowsOf("10+8"), (QStringList{"13 10", "+19 8", "16 12"}));
    EXPECT_EQ(rowsOf("10＋8"), rowsOf("10+8"));
}

TEST(FootingBars, HaunchBarsByCountAndDiameterStraightWithoutAHaunch)
{
    expectBars(kFooting, {"10", "13", "12", "16", "0", "16", "9-10+8-13", "9-13", "13"},
               {{kElementName + pad(9, "ﾍﾞｰｽ縦筋"), "13", "2.00", " 0", "10", 2, 10},
                {pad(22, "ﾍﾞｰｽ横筋"), "16", "3.00", " 0", "12", 3, 12},
                {pad(19, "縦方向ﾊｶﾏ筋"), "10", "2.00+0.50*2+15d*2", " 0", "9", 3.3, 9},
                {pad(19, "縦方向ﾊｶﾏ筋"), "13", "2.00+0.50*2+15d*2", " 0", "8", 3.39, 8},
                {pad(19, "横方向ﾊｶﾏ筋"), "13", "3.00+0.50*2+15d*2", " 0", "9", 4.39, 9},
                {pad(23, "ﾊｶﾏ端筋"), "13", "(2.00+3.00)*2", " 1", "1", 10, 1}});
}

TEST(FootingBars, HaunchBarCountsBeyondACountCellAreNoBars)
{
    // a count of more digits than a sheet row's count cell holds counts 0 bars, first or second
    expectBars(kFooting, {"10", "13", "12", "16", "0", "16", "12345-10+8-13", "9-13+10000-10", "13"},
               {{kElementName + pad(9, "ﾍﾞｰｽ縦筋"), "13", "2.00", " 0", "10", 2, 10},
                {pad(22, "ﾍﾞｰｽ横筋"), "16", "3.00", " 0", "12", 3, 12},
                {pad(19, "縦方向ﾊｶﾏ筋"), "10", "2.00+0.50*2+15d*2", " 0", "0", 3.3, 0},
                {pad(19, "縦方向ﾊｶﾏ筋"), "13", "2.00+0.50*2+15d*2", " 0", "8", 3.39, 8},
                {pad(19, "横方向ﾊｶﾏ筋"), "13", "3.00+0.50*2+15d*2", " 0", "9", 4.39, 9},
                {pad(19, "横方向ﾊｶﾏ筋"), "10", "3.00+0.50*2+15d*2", " 0", "0", 4.3, 0},
                {pad(23, "ﾊｶﾏ端筋"), "13", "(2.00+3.00)*2", " 1", "1", 10, 1}});
}

TEST(FootingBars, HaunchEntryFormsAndWhatEndsTheRows)
{
    struct Case {
        const char* what;
        QString haunchV, haunchH, end, haunch;
        std::vector<QString> diameters;   // of the rows after the two base rows
        std::vector<QString> counts;
    } cases[] = {
        {"spacing form", "13", "200", "", "0", {"13", "13"}, {"3.0@200+1", "2.0@200+1"}},
        // a row's diameter is one the reading gave: "" for the no bar "00" of "100" and "200"
        {"a spacing of 100 is a count", "13", "100", "", "0", {"13", ""}, {"13", "100"}},
        {"38 is no single diameter", "38", "200", "", "0", {"38", ""}, {"38", "200"}},
        {"empty across entry", "9-10", "", "", "0", {"10", ""}, {"9", "0"}},
        // a group's diameter is all after its "-": three or four digits are no bar, never their last two
        {"a diameter of more than two digits", "9-100", "9-1013", "", "0", {"", ""}, {"9", "9"}},
        {"a damaged second group", "9-10+8-1e3", "9-13+8-１３", "", "0", {"10", "", "13", "13"}, {"9", "8", "9", "8"}},
        {"no haunch bars: no end bars", "", "200", "13+2-10", "0", {}, {}},
        {"haunch bars 0", "0", "200", "13+2-10", "0", {}, {}},
        {"end bars without ties", "13", "200", "13", "0", {"13", "13", "13"}, {"3.0@200+1", "2.0@200+1", "1"}},
        {"no end bars: no ties", "13", "200", "0+2-10", "0", {"13", "13"}, {"3.0@200+1", "2.0@200+1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Bars b{"10", "13", "12", "16", "", "", c.haunchV, c.haunchH, c.end, ""};
        b.haunch = c.haunch;
        const qrt95::KisoRec f = footing("F1", kFooting);
        const qrt95::DksListRec m = barMark(b);
        const FootingSection s{f, m, kElementName, 0.36f};
        KisoRows rows;
        FootingBar_Rows(s, FootingConcForm_Rows(s, rows), rows);
        ASSERT_EQ(rows.barCount, int(2 + c.diameters.size()));
        for (size_t i = 0; i < c.diameters.size(); ++i) {
            EXPECT_EQ(rows.at(int(i + 3), kKisoDiameter), c.diameters[i]) << i;
            EXPECT_EQ(rows.at(int(i + 3), kKisoCount), c.counts[i]) << i;
        }
    }
}

TEST(FootingBars, DiagonalHooksAboveThirteenAndOutlinesOfOtherThanFourEdges)
{
    // an L-shaped footing of six edges, its first edge 3000 along x
    const auto ell = polygon({{1000, 1000}, {4000, 1000}, {4000, 2000}, {2000, 2000}, {2000, 3000}, {1000, 3000}});
    Bars b{"10", "13", "12", "16", "4", "13", "13", "200", "13+2-10", "0"};
    b.haunch = "-100";   // a negative haunch height: no haunch bar length
    expectBars(ell, b,
               {{kElementName + pad(9, "ﾍﾞｰｽ縦筋"), "13", "2.00", " 0", "10", 2, 10},
                {pad(22, "ﾍﾞｰｽ横筋"), "16", "3.00", " 0", "12", 3, 12},
                {pad(22, "ﾍﾞｰｽ斜筋"), "13", "√(3.00*3.00+2.00*2.00)", " 0", "4", 3.6055, 4},
                {pad(19, "縦方向ﾊｶﾏ筋"), "13", "", " 0", "3.0@200+1", 0, 16},
                {pad(19, "横方向ﾊｶﾏ筋"), "13", "", " 0", "2.0@200+1", 0, 11},
                {pad(23, "ﾊｶﾏ端筋"), "13", "(周長= 10.00)", " 1", "1", 10, 1},
                {pad(21, "ﾊｶﾏ鉢巻筋"), "10", "(周長= 10.00)", " 1", "2", 10, 2}});
}

// Each count cell and spacing reads on the sheet as the calculation counted the mark's field: a
// text the sheet would read as a formula is written as counted, a tie-bar count no count cell
// holds as 0 (its four digits, as every other count of the footing).
TEST(FootingBars, EveryCountCellReadsOnTheSheetAsCounted)
{
    struct Case {
        Bars bars;
        const char* row;       // the row's label
        const char* written;   // its count cell
        double counted;
    } cases[] = {
        {{"4*5000", "13", "12", "16"}, "ﾍﾞｰｽ縦筋", "4", 4},
        {{"4+99999", "13", "12", "16"}, "ﾍﾞｰｽ縦筋", "4", 4},
        // a mixed count damaged as a whole: no part of it is split off as a count
        {{"1E+308", "13+19", "12", "16"}, "ﾍﾞｰｽ縦筋", "0", 0},
        {{"10", "13", "12", "16", "3*5000", "16"}, "ﾍﾞｰｽ斜筋", "3", 3},
        {{"10", "13", "12", "16", "0", "16", "13", "200*5000"}, "縦方向ﾊｶﾏ筋", "3.0@200+1", 16},
        {{"10", "13", "12", "16", "0", "16", "13", "２００"}, "横方向ﾊｶﾏ筋", "2.0@200+1", 11},
        {{"10", "13", "12", "16", "0", "16", "13", "200", "13+12345-10"}, "ﾊｶﾏ鉢巻筋", "0", 0},
        {{"10", "13", "12", "16", "0", "16", "13", "200", "13+4*5-10"}, "ﾊｶﾏ鉢巻筋", "4", 4},
        {{"10", "13", "12", "16", "0", "16", "13", "200", "13+2-10"}, "ﾊｶﾏ鉢巻筋", "2", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        const qrt95::KisoRec f = footing("F1", kFooting);
        const qrt95::DksListRec m = barMark(c.bars);
        const FootingSection s{f, m, kElementName, 0.36f};
        KisoRows rows;
        FootingBar_Rows(s, FootingConcForm_Rows(s, rows), rows);
        bool found = false;
        for (int r = 1; r <= rows.barCount; ++r)
            if (!found && rows.at(r, kKisoBarName).endsWith(QString::fromUtf8(c.row))) {
                found = true;
                EXPECT_EQ(rows.at(r, kKisoCount), c.written);
                EXPECT_TRUE(sheetcount::readsAsCount(rows.at(r, kKisoCount), c.counted)) << rows.at(r, kKisoCount).toStdString();
            }
        EXPECT_TRUE(found);
    }
    // ... nor is its second part, the pair's second row
    const qrt95::KisoRec f = footing("F1", kFooting);
    const qrt95::DksListRec m = barMark({"1E+308", "13+19", "12", "16"});
    const FootingSection s{f, m, kElementName, 0.36f};
    KisoRows rows;
    FootingBar_Rows(s, FootingConcForm_Rows(s, rows), rows);
    ASSERT_GE(rows.barCount, 2);
    EXPECT_EQ(rows.at(2, kKisoDiameter), "+19");
    EXPECT_EQ(rows.at(2, kKisoCount), "0");
}

// The end bars and their ties write a row of a whole diameter, or a row the grouping leaves out,
// and the footing list names that field as counted as 0 exactly then.
TEST(FootingBars, EndBarsOfNoWholeDiameterAreNamedAsCountedAsZero)
{
    const struct {
        const char* end;
        std::vector<QString> diameters;   // of the end and tie rows
    } cases[] = {
        {"13", {"13"}},        {"13+2-10", {"13", "10"}}, {"100", {""}},
        {"13+2", {""}},        {"13+2-100", {"13", ""}},  {"１３", {"13"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.end);
        Bars b{"10", "13", "12", "16", "", "", "13", "200", QString::fromUtf8(c.end), ""};
        const qrt95::KisoRec f = footing("F1", kFooting);
        const qrt95::DksListRec m = barMark(b);
        const FootingSection s{f, m, kElementName, 0.36f};
        KisoRows rows;
        FootingBar_Rows(s, FootingConcForm_Rows(s, rows), rows);
        ASSERT_EQ(rows.barCount, int(4 + c.diameters.size()));
        bool noBar = false;
        for (size_t i = 0; i < c.diameters.size(); ++i) {
            EXPECT_EQ(rows.at(int(i + 5), kKisoDiameter), c.diameters[i]) << i;
            noBar = noBar || c.diameters[i].isEmpty();
        }
        const std::vector<qrt95::ListDamagedValue> named =
            qrt95::DksList_DamagedValues(std::vector<qrt95::DksListRec>{m}, [](const qrt95::DksListRec&) { return QStringLiteral("F1"); });
        EXPECT_EQ(named.size(), noBar ? 1u : 0u);
        if (!named.empty()) {
            EXPECT_EQ(named.front().field, QStringLiteral("端筋径"));
        }
    }
}
