// The number texts that results are exchanged in and the leading-number rule.
#include "shared/model/formula/number_text.h"

#include "shared/model/formula/exact_decimal.h"

#include "platform/core/vb_runtime.h"

#include <QStringBuilder>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <vector>

using namespace qrt95;

// LeadNum skips blanks even between digits and ends the number at the first character that cannot
// continue it. "1 2 . 5" gives 12.5 and "1.2.3" stops at the second point with 1.2. E and D both
// start an exponent, but one without digits is dropped, so "2E+" is 2. Full-width digits, point
// and minus count as their narrow forms, and a text with no leading number gives 0.
TEST(NumberText, LeadingNumberOfATextIgnoresBlanksAndStopsAtTheFirstOtherCharacter)
{
    const struct {
        const char* text;
        double value;
    } cases[] = {
        {"", 0},          {"ERROR", 0},     {" 6", 6},          {"-2.", -2},      {".25", 0.25},
        {"1 2 . 5", 12.5}, {"- 3", -3},     {"+4", 4},          {"3.6 m", 3.6},   {"1.2.3", 1.2},
        {"2E3", 2000},    {"2D-2", 0.02},   {"2e", 2},          {"2E+", 2},       {"12345678", 12345678},
        {"√2", 0},        {"&H10", 0},      {"1E-05", 0.00001}, {"-.5x", -0.5},   {"5.4@200", 5.4},
        {"５０", 50},      {"１００ｍｍ", 100}, {"－．５", -0.5},   {"1５", 15},      {"ｍ５", 0},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(LeadNum(QString::fromUtf8(c.text)), c.value) << c.text;
    // Out-of-range numbers saturate: too large gives infinity with the sign kept, too small gives
    // 0. The 400 nines overflow by digit count alone, without an exponent.
    EXPECT_EQ(LeadNum(u"1E999"), std::numeric_limits<double>::infinity());
    EXPECT_EQ(LeadNum(u"-1E999"), -std::numeric_limits<double>::infinity());
    EXPECT_EQ(LeadNum(u"1E-999"), 0);
    EXPECT_EQ(LeadNum(QString(400, QChar('9'))), std::numeric_limits<double>::infinity());
}

// The exact reading stands in for the double read at 15 digits: where it gives digits, they
// are the decimal exact::fromDouble(LeadNum(text)) gives.
TEST(NumberText, LeadingNumberDigitsAreTheDecimalOfItsDouble)
{
    // The value is mantissa / 10^scale with the sign held apart. Trailing zeros stay, so " -
    // 3.50x" is negative, 350 and scale 2. An exponent that would move the point makes the reading
    // refuse, while "2E0" and the incomplete "2e" still read as 2.
    const struct {
        const char* text;
        bool read;
        bool negative;
        uint64_t mantissa;
        int scale;
    } cases[] = {
        {"5.4@200", true, false, 54, 1},    {" - 3.50x", true, true, 350, 2}, {".013", true, false, 13, 3},
        {"0.000", true, false, 0, 3},      {"", true, false, 0, 0},          {"ERROR", true, false, 0, 0},
        {"999999999999999", true, false, 999999999999999, 0},
        {"1234567890123456", false, false, 0, 0},   // 16 significant digits
        {"2E3", false, false, 0, 0},       {"2D-2", false, false, 0, 0},     {"2E0", true, false, 2, 0},
        {"2e", true, false, 2, 0},
    };
    for (const auto& c : cases) {
        bool negative = false;
        uint64_t mantissa = 0;
        int scale = 0;
        const bool read = LeadNumDigits(QString::fromUtf8(c.text), negative, mantissa, scale);
        EXPECT_EQ(read, c.read) << c.text;
        // A refused text has no digits to compare, so the outputs are checked only when both sides
        // say it was read.
        if (read && c.read) {
            EXPECT_EQ(negative, c.negative) << c.text;
            EXPECT_EQ(mantissa, c.mantissa) << c.text;
            EXPECT_EQ(scale, c.scale) << c.text;
        }
    }
    // generated texts of up to 17 digits, points, signs, blanks, zeros before and after, marks
    std::mt19937 rng(1230u);
    // Gives 0 to n - 1. The generator is captured by reference and starts from a fixed seed, so
    // each call advances one repeatable sequence.
    auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };
    for (int i = 0; i < 200000; ++i) {
        QString t;
        if (pick(3) == 0)
            t += pick(2) ? u'-' : u'+';
        // now and then far below 1, where the double is read by the general conversion
        const bool small = pick(4) == 0;
        if (small)
            t += QStringLiteral("0.") + QString(pick(40), u'0');
        const int digits = 1 + pick(17);
        // For 3 digits this ranges from -1 to 3: 0 puts the point before the first digit, while -1
        // and 3 match no k and leave a whole number. Small texts already have their point from
        // "0.", so they take -1.
        const int point = small ? -1 : pick(digits + 2) - 1;
        const bool leadZeros = pick(4) == 0;
        for (int k = 0; k < digits; ++k) {
            if (k == point)
                t += u'.';
            // With leadZeros the first half of the digits is 0: of 5 digits, the first two.
            t += QChar(u'0' + (leadZeros && k < digits / 2 ? 0 : pick(10)));
            if (pick(30) == 0)
                t += u' ';
        }
        if (pick(5) == 0)
            t += pick(4) == 0 ? QStringLiteral("E2") : QStringLiteral("@200");
        bool negative = false;
        uint64_t mantissa = 0;
        int scale = 0;
        // Refused texts are skipped; the table above pins down which kinds are refused.
        if (!LeadNumDigits(t, negative, mantissa, scale))
            continue;
        exact::Decimal d;
        // The mantissa is unsigned, so it is widened to the signed type before negating; negating
        // it first would wrap.
        d.m = negative ? -exact::i128(mantissa) : exact::i128(mantissa);
        d.s = scale;
        // Brings both decimals to one form by dropping trailing zeros: 350 at scale 2 becomes 35
        // at scale 1, and 120 at scale 0 becomes 12 at scale -1. The test for 0 is needed because
        // 0 % 10 is 0 and the loop would never end.
        while (d.m != 0 && d.m % 10 == 0)
            d.m /= 10, --d.s;
        // Zero can carry any scale, as "0.000" does with 3, so it is set to 0 before comparing.
        if (d.m == 0)
            d.s = 0;
        const exact::Decimal fromDouble = exact::fromDouble(LeadNum(t));
        ASSERT_TRUE(fromDouble.m == d.m && fromDouble.s == d.s) << t.toStdString();
    }
}

TEST(NumberText, PlainAndBlankSignedTexts)
{
    // Plain texts round to 15 significant digits, drop the 0 before the point and never use an
    // exponent, so 123456789012345678 ends in 000 after its fifteenth digit. The blank form puts a
    // space where a minus would stand.
    const struct {
        double v;
        const char* plain;
        const char* blank;
    } cases[] = {
        {6, "6", " 6"},
        {0.25, ".25", " .25"},
        {-2, "-2", "-2"},
        {-0.5, "-.5", "-.5"},
        {0, "0", " 0"},
        {0.1 + 0.2, ".3", " .3"},
        {1234567.891, "1234567.891", " 1234567.891"},
        {1.0 / 3, ".333333333333333", " .333333333333333"},
        {0.00001, ".00001", " .00001"},
        {1e20, "100000000000000000000", " 100000000000000000000"},
        {123456789012345678.0, "123456789012346000", " 123456789012346000"},
        // the neighbours of a short decimal, and exact halves at the fifteenth digit
        {std::nextafter(0.3, 1.0), ".3", " .3"},
        {std::nextafter(2.675, 0.0), "2.675", " 2.675"},
        {999999999999999.4, "999999999999999", " 999999999999999"},
        {100000000000000.5, "100000000000001", " 100000000000001"},
        {-100000000000000.5, "-100000000000001", "-100000000000001"},
        {0.0000001, ".0000001", " .0000001"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PlainText(c.v), c.plain) << c.v;
        EXPECT_EQ(BlankSignedText(c.v), c.blank) << c.v;
    }
    // A 0 goes in only where the point comes first or directly after the minus; other texts, the
    // empty one included, stay unchanged.
    const struct {
        const char* text;
        const char* led;
    } zeroLed[] = {{".25", "0.25"}, {"-.5", "-0.5"}, {"6", "6"}, {"-2", "-2"}, {"0", "0"}, {"1.5", "1.5"}, {"", ""}};
    for (const auto& c : zeroLed)
        EXPECT_EQ(ZeroBeforePoint(QString::fromLatin1(c.text)), c.led) << c.text;
    // Floats round at seven digits. Widened to double, 1.1f is about 1.10000002384, and fifteen
    // digits would show that tail.
    EXPECT_EQ(PlainText(0.013f), ".013");
    EXPECT_EQ(PlainText(1.1f), "1.1");   // seven digits of the float
    EXPECT_EQ(PlainText(1048576.5f), "1048577");   // an exact half at the seventh digit
    EXPECT_EQ(PlainText(-0.1f), "-.1");
    EXPECT_EQ(WrittenNumberText(1.1f), "1.1");
    // Unlike PlainText, this form turns to an exponent for very small and very large values, with
    // a sign and at least two digits.
    EXPECT_EQ(WrittenNumberText(0.00001f), "1E-05");
    EXPECT_EQ(WrittenNumberText(-1e20f), "-1E+20");
}

TEST(NumberText, TenDecimalAndCountTexts)
{
    // The ten-decimal text drops trailing zeros but keeps the point, so 3 is "3." and 0 is just
    // ".". The count text rounds to a whole number and is empty when that is 0.
    const struct {
        double v;
        const char* ten;
        const char* count;
    } cases[] = {
        {3, "3.", "3"},
        {0.5, ".5", "1"},                        // halves away from zero
        {0, ".", ""},
        {-0.25, "-.25", ""},
        {-2.5, "-2.5", "-3"},
        {27, "27.", "27"},
        {1.0 / 3, ".3333333333", ""},
        {2.0 / 3, ".6666666667", "1"},
        {1.23456789015, "1.2345678902", "1"},    // decimal digits, not the binary value below the half
        {-0.00000000004, ".", ""},               // no "-" before a value that rounds to 0
        {9.99999999996, "10.", "10"},
        {1e20, "100000000000000000000.", "100000000000000000000"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TenDecimalText(c.v), c.ten) << c.v;
        EXPECT_EQ(CountText(c.v), c.count) << c.v;
    }
}

TEST(NumberText, IntDigitsWriteAsQStringNumber)
{
    // Covers the steps where the length changes and both ends of int; the smallest int has no
    // positive counterpart in int, so plain negation would overflow.
    std::vector<int> values{0, 1, -1, 9, 10, -10, 99, 100, 32767, -32768, 999999999, 1000000000,
                            std::numeric_limits<int>::max(), std::numeric_limits<int>::min()};
    std::mt19937 random(45);
    // The generator yields 32 random bits, so the conversion to int gives negative values too.
    for (int k = 0; k < 2000; ++k)
        values.push_back(int(random()));
    for (int v : values)
        EXPECT_EQ(IntDigits(v).view().toString(), QString::number(v)) << v;
    // The view points into a temporary IntDigits, which lives until the end of the full
    // expression; the QString must therefore be built within it.
    EXPECT_EQ(QString(QStringLiteral("C1Eg*") % IntDigits(12).view()), QStringLiteral("C1Eg*12"));
}

TEST(NumberText, DigitsNumberReadsDigitsAloneAsValDoes)
{
    // Up to nine digits are read, which always fit an int, and leading zeros are allowed.
    for (const char* text : {"0", "7", "007", "12", "32767", "999999999"})
        EXPECT_EQ(DigitsNumber(QString::fromLatin1(text)), int(vb::Val(QString::fromLatin1(text)))) << text;
    // -1 can mark refusal because signed texts are never read. Ten digits are refused even where
    // the value would fit, and so are digits of other scripts.
    for (const char* text : {"", "-1", "+1", " 1", "1 ", "1.5", "1E2", "12a", "&H1", "1234567890", "١"})
        EXPECT_EQ(DigitsNumber(QString::fromUtf8(text)), -1) << text;
}

// What the input method types into a number box counts as typed narrow: digits, point, comma,
// operators, parentheses and the minus sign; letters and other characters stay.
TEST(NumberText, FullWidthNumberCharactersReadNarrow)
{
    EXPECT_EQ(qrt95::NumberText_Narrow(QStringLiteral("１２３４５６７８９０．，＋－＊／（）")),
              QStringLiteral("1234567890.,+-*/()"));
    // The mathematical minus sign becomes "-" as well as the full-width one, while full-width
    // letters stay wide.
    EXPECT_EQ(qrt95::NumberText_Narrow(QStringLiteral("−５ｍＡ漢")), QStringLiteral("-5ｍＡ漢"));
    // Keys are character codes: 0xFF13 less 0xFEE0 is 0x33, the code of "3".
    EXPECT_EQ(qrt95::NumberKey_Narrow(0xFF13), int('3'));   // "３"
    EXPECT_EQ(qrt95::NumberKey_Narrow(0xFF0E), int('.'));   // "．"
    // Control codes, letters and values outside 16 bits come back unchanged; cutting 0x10000 to 16
    // bits would turn it into 0.
    for (int kept : {13, 8, int('A'), 0x3042, 0, -1, 0x10000})
        EXPECT_EQ(qrt95::NumberKey_Narrow(kept), kept) << kept;
}
