// The grid-line calculator's rules without a window: the expression reader and the checks of
// each command's entry.
#include <gtest/gtest.h>

#include "plan/grid/kjs_calc.h"

using namespace plan;

// Multiplication binds tighter than division and addition tighter than subtraction: 8/2*2 is read
// as 8/(2*2) = 2 and 10-2+3 as 10-(2+3) = 5, while repeated minus signs still run left to right. A
// minus is accepted at the front of a piece but not after an operator, so (1-5)*2 gives -8 while
// 2*(1-5), which would become 2*-4, is an error. An entry without operators keeps its text, as 007
// and +5 do.
TEST(KjsSikiKeisan, EvaluatesPiecesByTheReadersOrder)
{
    const struct {
        const char* entry;
        const char* answer;
    } cases[] = {
        {"", "Error"},           {"()", "Error"},         {"5-", "Error"},
        {"5*-2", "Error"},       {"-5*2", "-10"},         {"2*3+4*5", "26"},
        {"10-2+3", "5"},         {"8/2*2", "2"},          {"10-2-3", "5"},
        {"((1+2))", "3"},        {"(1+2)*(3+4)", "21"},   {"1/0,5", "Error"},
        {"1200,(3000-600)/2", "1200,1200"},               {"1.5*2", "3"},
        {"0.5*3", "1.5"},        {"1/3", ".333333333333333"}, {"1/4-1", "-.75"},
        {"2*(1-5)", "Error"},    {"(1-5)*2", "-8"},       {"007", "007"},
        {"+5", "+5"},            {"(3600+1800)/2,5500", "2700,5500"},
        {"(1+2", "Error"},       {")1+2(", "Error"},      {"3/0", "Error"},
        {"1000,,2000", "Error"},
    };
    for (const auto& c : cases) {
        // The answer starts with a text no case expects, so a call that leaves it untouched fails
        // even where "Error" is due.
        QString answer = QStringLiteral("stale");
        SikiKeisan(QString::fromUtf8(c.entry), answer);
        EXPECT_EQ(answer, QString::fromUtf8(c.answer)) << c.entry;
    }
}

// The product is 9999999800000001, 16 digits long, one more than the 15 digits that 1/3 is written
// with in the cases above.
TEST(KjsSikiKeisan, ResultsThatNeedAnExponentAreRefused)
{
    QString answer;
    SikiKeisan(QStringLiteral("99999999*99999999"), answer);
    EXPECT_EQ(answer, QStringLiteral("Error"));
}

// The second argument limits the characters kept, so 123456 is cut to 12345. Reading stops at the
// first character that cannot continue the number: the operator in 45*2, the second point in
// 1.2.3. Fractions lose their leading zero and an empty text counts as 0.
TEST(KjsValueText, ReadsTheFrontNumberWithoutSign)
{
    EXPECT_EQ(Calc_ValueText(QStringLiteral("-300"), 5), QStringLiteral("300"));
    EXPECT_EQ(Calc_ValueText(QStringLiteral("123456"), 5), QStringLiteral("12345"));
    EXPECT_EQ(Calc_ValueText(QStringLiteral("45*2"), 5), QStringLiteral("45"));
    EXPECT_EQ(Calc_ValueText(QStringLiteral("0.5"), 5), QStringLiteral(".5"));
    EXPECT_EQ(Calc_ValueText(QStringLiteral(""), 5), QStringLiteral("0"));
    EXPECT_EQ(Calc_ValueText(QStringLiteral("1.2.3"), 10), QStringLiteral("1.2"));
}

// Rows stand in pairs on both sides of a limit: 90 and 90.5 degrees, 9.9 and 10, 800 and 801. For
// the point-on-line command the star becomes "@" between distance and count, and a missing count
// becomes 1.
TEST(KjsEntry, ChecksOfOneNumberCommands)
{
    const struct {
        const char* cmd;
        const char* entry;
        bool refused;
        const char* answer;
        // Matters to the two-point arc alone: a circle through both points needs a radius of at
        // least half their distance, so with 3000 here 2999 is refused and 3000 passes.
        double halfChord;
    } cases[] = {
        {"角度線", "45*2", false, "45", 0},      {"角度線", "90", false, "90", 0},
        {"角度線", "90.5", true, "Error", 0},    {"縮尺設定", "10", false, "10", 0},
        {"縮尺設定", "800", false, "800", 0},    {"縮尺設定", "9.9", true, "Error", 0},
        {"縮尺設定", "801", true, "Error", 0},   {"縮尺設定", "-300", false, "300", 0},
        {"半径円", "1234567", false, "123456", 0},
        {"２点円弧", "2999", true, "Error", 3000}, {"２点円弧", "3000", false, "3000", 3000},
        {"２直円弧", "9", true, "Error", 0},     {"２直円弧", "10", false, "10", 0},
        {"線上点", "1200*6", false, "1200@6", 0}, {"線上点", "1200", false, "1200@1", 0},
        {"線上点", "*6", true, "Error", 0},      {"線上点", "1200*0", true, "Error", 0},
        {"線上点", "0*6", true, "Error", 0},
    };
    for (const auto& c : cases) {
        const KjsEntry e = Kjs_EntryFor(QString::fromUtf8(c.cmd), QString::fromUtf8(c.entry), c.halfChord);
        EXPECT_EQ(e.refused, c.refused) << c.cmd << " " << c.entry;
        if (!c.refused) {
            EXPECT_EQ(e.answer, QString::fromUtf8(c.answer)) << c.cmd << " " << c.entry;
        }
    }
}

// The entry is calculated first and the result checked afterwards: (5+5)*2 passes as 20, 1 and 100
// lie outside the accepted counts, and 3/0 already fails in the calculation.
TEST(KjsEntry, DividePointsGoTheExpressionWay)
{
    for (const char* bad : {"1", "100", "3/0"}) {
        const KjsEntry e = Kjs_EntryFor(QStringLiteral("分割点"), QString::fromUtf8(bad));
        EXPECT_TRUE(e.refused) << bad;
        EXPECT_TRUE(e.expression) << "kept in the history all the same";
    }
    const KjsEntry ok = Kjs_EntryFor(QStringLiteral("分割点"), QStringLiteral("(5+5)*2"));
    EXPECT_FALSE(ok.refused);
    EXPECT_EQ(ok.answer, QStringLiteral("20"));
}

TEST(KjsEntry, ParallelDistances)
{
    const QString cmd = QStringLiteral("普通平行線");
    const struct {
        const char* entry;
        bool refused;
        // The distances one by one. An empty piece repeats the one before it, so 1000,,2000 gives
        // three; a leading empty piece has nothing to repeat and stays empty. With a star the
        // distance is repeated by the whole part of the count, two times for 2.5, though the
        // answer text keeps @2.5.
        QVector<QString> blok;
        const char* answer;
    } cases[] = {
        {"1000,,2000", false, {"1000", "1000", "2000"}, "1000,1000,2000"},
        {",500", false, {"", "500"}, ",500"},
        {"1000,500*2", true, {}, ""},
        {"1500*3", false, {"1500", "1500", "1500"}, "1500@3"},
        {"1500*2.5", false, {"1500", "1500"}, "1500@2.5"},
        {"1200", false, {"1200"}, "1200"},
        {"0", true, {}, ""},
        {"", true, {}, ""},
        {"*6", false, {}, "0"},   // read as an expression
        {"0,,5", true, {}, ""},
        {"100*65", true, {}, ""},
    };
    for (const auto& c : cases) {
        const KjsEntry e = Kjs_EntryFor(cmd, QString::fromUtf8(c.entry));
        EXPECT_EQ(e.refused, c.refused) << c.entry;
        // Refused rows carry no expected distances or answer, so the flag is their whole check.
        if (c.refused)
            continue;
        EXPECT_EQ(e.blok, c.blok) << c.entry;
        EXPECT_EQ(e.answer, QString::fromUtf8(c.answer)) << c.entry;
    }
    EXPECT_TRUE(Kjs_EntryFor(cmd, QStringLiteral("*6")).expression);
    // Between two ends the count is checked later against its own limit.
    EXPECT_FALSE(Kjs_EntryFor(QStringLiteral("両端平行線"), QStringLiteral("100*65")).refused);
}
