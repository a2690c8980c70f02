/*
 * Checks the Currency type, the code page 932 conversion and the VB-style arrays. Currency is held
 * as a 64-bit count of ten-thousandths, and its conversions are compared through raw() so that the
 * last digit counts. Random doubles and texts are checked against a slower route: exact decimal
 * text for Currency, one character at a time for the encoder. Errors are read with errorOf: 6 is
 * overflow, 9 an index out of bounds, 11 division by zero and 13 text that is no number.
 */
#include "platform/core/cp932.h"
#include "platform/core/currency.h"
#include "platform/core/vbarray.h"

#include "support/test_support.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include <cmath>

using namespace vb;

namespace {

using testsupport::errorOf;

// 0.03125 is 312.5 units and goes to the even 312, 0.09375 is 937.5 and goes to 938. 0.00015 lies
// just below its tie in binary and gives 1, whereas the text "0.00015" in the next test is a true
// tie and gives 2.
TEST(VbCurrency, CCurRoundsTheExactValueHalfToEvenAtFourDecimals)
{
    // The product with 10,000 is exact: a double that only reads like a tie
    // (0.00125 is 0.00125000000000000002602 in binary) rounds by its true value,
    // true ties (1/32 = 0.03125) go to even, and large amounts keep every digit.
    struct Case { double in; int64_t raw; } cases[] = {
        {0.03125, 312}, {0.09375, 938}, {-0.03125, -312}, {-0.09375, -938},
        {0.00125, 13}, {-0.00125, -13}, {0.00135, 14}, {-0.00135, -14}, {0.00005, 1}, {0.00015, 1},
        {2.00015, 20002}, {1.23456, 12346}, {-1.23456, -12346}, {12345.67891, 123456789}, {0.1 + 0.2, 3000},
        {900000000000000.0, 9000000000000000000LL}, {922337203685476.0, 9223372036854760000LL},
        {-922337203685476.0, -9223372036854760000LL}, {922337203685477.0, 9223372036854770000LL},
        {123456789012.3457, 1234567890123457LL}, {1e-300, 0}, {-0.0, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CCur(c.in).raw(), c.raw) << c.in;
    // The largest amount is 922337203685477.5807, the 64-bit limit divided by 10,000. Anything
    // beyond it, infinity and NaN included, must raise overflow and not wrap.
    EXPECT_EQ(errorOf([] { CCur(1e15); }), 6);
    EXPECT_EQ(errorOf([] { CCur(-1e15); }), 6);
    EXPECT_EQ(errorOf([] { CCur(922337203685477.6); }), 6);
    EXPECT_EQ(errorOf([] { CCur(1e300); }), 6);
    EXPECT_EQ(errorOf([] { CCur(INFINITY); }), 6);
    EXPECT_EQ(errorOf([] { CCur(NAN); }), 6);
}

// The text is not taken through a Double, which could not hold the nineteen digits of the largest
// amount.
TEST(VbCurrency, DecimalTextGoesInExactly)
{
    // 1.23455 is 12345.5 units and 1.23465 is 12346.5, and both go to the even 12346. Digits
    // further on decide near ties, so 1.234549999 stays at 12345. A huge exponent is no overflow
    // when the digits are zero, and empty text is 0.
    struct Case { const char* text; int64_t raw; } cases[] = {
        {"922337203685477.5807", INT64_MAX},
        {"-922337203685477.5808", INT64_MIN},
        {"12345678901234.5678", 123456789012345678LL},
        {"1.23455", 12346},     // extra decimals: half to even
        {"1.23465", 12346},
        {"-1.23455", -12346},
        {"1.234550001", 12346},
        {"1.234549999", 12345},
        {"0.00005", 0},
        {"0.00015", 2},
        {"000123.4", 1234000},
        {"1e3", 10000000},
        {"12.5e-1", 12500},
        {"-.5", -5000},
        {"5.", 50000},
        {"1e-99999999", 0},
        {"0e99999999", 0},
        {"", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Currency::fromDecimalText(c.text).raw(), c.raw) << c.text;
    for (const char* over : {"922337203685477.5808", "-922337203685477.5809", "1e15", "1e99999999",
                             "99999999999999999999999"})
        EXPECT_EQ(errorOf([&] { Currency::fromDecimalText(over); }), 6) << over;
    for (const char* bad : {"1x", "1e", "1.2.3", "--1"})
        EXPECT_EQ(errorOf([&] { Currency::fromDecimalText(bad); }), 13) << bad;
}

TEST(VbCurrency, ArithmeticAsVb)
{
    const Currency a = CCur(1.2345), b = CCur(2.5);
    EXPECT_EQ((a + b).raw(), 37345);
    EXPECT_EQ((a - b).raw(), -12655);
    // Raw values multiply to 12345 * 25000 = 308625000, and dividing by 10,000 to return to
    // ten-thousandths gives 30862.5, a tie.
    EXPECT_EQ((a * b).raw(), 30862);               // 3.08625 → 3.0862 (even)
    EXPECT_EQ((CCur(0.0003) * CCur(0.5)).raw(), 2);  // 0.00015 → 0.0002
    EXPECT_EQ((CCur(0.0005) * CCur(0.5)).raw(), 2);  // 0.00025 → 0.0002
    EXPECT_EQ((CCur(-0.0005) * CCur(0.5)).raw(), -2);
    EXPECT_EQ((CCur(1) / CCur(3)).raw(), 3333);
    EXPECT_EQ((CCur(2) / CCur(3)).raw(), 6667);
    // Quotients round to the nearest unit on both sides of zero: -6666.67 units become -6667, so
    // the sign does not change the size of the result.
    EXPECT_EQ((CCur(-2) / CCur(3)).raw(), -6667);
    EXPECT_EQ((CCur(0.0001) / CCur(2)).raw(), 0);  // .00005 → 0 (even)
    EXPECT_EQ((CCur(0.0003) / CCur(2)).raw(), 2);  // .00015 → .0002
    EXPECT_LT(a, b);
    EXPECT_EQ(CCur(0.1) + CCur(0.2), CCur(0.3));
    const Currency max = Currency::fromRaw(INT64_MAX);
    EXPECT_EQ(errorOf([&] { max + CCur(0.0001); }), 6);
    // The raw product is about 1.8 * 10^23, far beyond 64 bits, so the overflow has to be noticed
    // before the result is narrowed.
    EXPECT_EQ(errorOf([&] { max * CCur(2); }), 6);
    EXPECT_EQ(errorOf([&] { a / Currency(); }), 11);
    EXPECT_EQ(errorOf([] { -Currency::fromRaw(INT64_MIN); }), 6);
}

// CCur of values a sheet holds (lengths, areas, volumes, their sums and products), against the
// exact decimal expansion of each double rounded half to even at four decimals.
TEST(VbCurrency, FromDoubleRoundsTheExactBinaryValue)
{
    std::vector<double> values = {0.00005, 0.00015, 0.00025, 1.00005, 2.5e-5, 7.5e-5, 99999999.99995,
                                  99999999.99985, 1e8, 1e8 + 0.00005, 123456.78905, 0.1 + 0.2, 1.0 / 3};
    std::mt19937_64 gen(59);
    for (int i = 0; i < 20000; ++i) {
        const int64_t k = int64_t(gen() % 2000000000);
        // The nudges place a value on a unit, on a tie and just to either side of one, where a
        // product rounded too early would land on the wrong unit.
        const double nudge[] = {0, 0.5, 0.5 + 1e-9, 0.5 - 1e-9, 0.499, 0.501};
        values.push_back((double(k) + nudge[i % 6]) / 10000);
        // Shifting by 11 leaves 53 bits, which a Double holds exactly, and scaling by 2^-20 to
        // 2^-79 keeps the amount below 2^33, well within range.
        values.push_back(std::ldexp(double(gen() >> 11), -int(20 + gen() % 60)));
    }
    for (double v : values) {
        for (double s : {v, -v}) {
            char exact[400];
            // None of these values has more than 79 binary places, and each binary place needs one
            // decimal place, so 120 decimals print them in full and fromDecimalText rounds the
            // exact value.
            std::snprintf(exact, sizeof exact, "%.120f", s);
            ASSERT_EQ(CCur(s).raw(), Currency::fromDecimalText(exact).raw()) << exact;
        }
    }
}

TEST(VbCurrency, Text)
{
    EXPECT_EQ(NumText(CCur(12.5)), "12.5");
    EXPECT_EQ(NumText(CCur(-0.5)), "-.5");
    EXPECT_EQ(NumText(CCur(0)), "0");
    EXPECT_EQ(NumText(CCur(1234.0001)), "1234.0001");
    EXPECT_EQ(NumText(CCur(-7)), "-7");
    EXPECT_EQ(NumText(Currency::fromRaw(INT64_MIN)), "-922337203685477.5808");
    EXPECT_EQ(Str(CCur(0.25)), " .25");
    struct Case { int64_t raw; const char* text; } cases[] = {
        {INT64_MAX, "922337203685477.5807"}, {1, ".0001"}, {-1, "-.0001"}, {1000, ".1"}, {100000, "10"},
        {1001000, "100.1"}, {-10010, "-1.001"}, {10000, "1"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NumText(Currency::fromRaw(c.raw)), c.text) << c.raw;
        char buf[kCurrencyChars];
        // The text is built from the returned length, so the check does not rely on a terminator
        // in buf.
        EXPECT_EQ(std::string(buf, NumChars(Currency::fromRaw(c.raw), buf)), c.text) << c.raw;
    }
}

// Whole texts encode as their characters one by one, ASCII runs of any length and position
// among double-byte, unencodable and surrogate characters.
TEST(Cp932, TextsEncodeAsTheirCharacters)
{
    const char16_t pool[] = {u'a', u'Z', u'0', u' ', u'"', u',', 0x7F, 0x80, 0xA5, u'柱', u'ｱ', u'€', u'～',
                             0xFF61, 0x3000, 0xD83D, 0xDE00, 0xD800, 0xDFFF, 0xFFFF, 0x00E9};
    std::mt19937 gen(7);
    for (int iter = 0; iter < 20000; ++iter) {
        // every other text mostly ASCII, its runs longer than the encoder's blocks
        const int len = int(gen() % (iter % 2 ? 40 : 80));
        // Odd rounds take about one character in three from the pool, which breaks up the ASCII
        // runs. Even rounds take one in 24 and so leave long runs.
        const unsigned rare = iter % 2 ? 3 : 24;
        QString s;
        for (int i = 0; i < len; ++i)
            s += QChar(gen() % rare == 0 ? pool[gen() % std::size(pool)] : char16_t(u'a' + gen() % 26));
        QByteArray oneByOne;
        for (qsizetype i = 0; i < s.size(); ++i) {
            // A surrogate pair is passed as one unit because it stands for one character and
            // encodes to a single "?". The pool can also yield lone halves, which go through by
            // themselves.
            const bool pair = s[i].isHighSurrogate() && i + 1 < s.size() && s[i + 1].isLowSurrogate();
            oneByOne += toCp932(s.mid(i, pair ? 2 : 1));
            i += pair;
        }
        ASSERT_EQ(toCp932(s), oneByOne) << s.toStdString();
    }
}

TEST(Cp932, MapsAsWindows)
{
    struct Case { char16_t u; uint16_t code; } cases[] = {
        {0xFF5E, 0x8160},  // ～
        {0xFF0D, 0x817C},  // －
        {0xFFE5, 0x818F},  // ￥
        {0x2225, 0x8161},  // ∥
        {0xFFE2, 0x81CA},  // ￢
        {0x2460, 0x8740},  // ①
        {0x3231, 0x878A},  // ㈱
        {0x2160, 0x8754},  // Ⅰ (NEC row 13)
        {0x2252, 0x81E0},  // ≒ takes the JIS code, not the NEC duplicate
        {0x2235, 0x81E6},  // ∵
        {0x2170, 0xFA40},  // ⅰ takes the IBM code
        {0x7E8A, 0xFA5C},  // 纊
        {0xFFE4, 0xFA55},  // ￤
        {0x005C, 0x5C},
        {0x007E, 0x7E},
        {0xFF71, 0xB1},    // ｱ
        {0xE000, 0xF040},  // user-defined area
    };
    for (const auto& c : cases) {
        const QString s(QChar(c.u));
        QByteArray expect;
        // Codes above 0xFF take two bytes, lead byte first: 0x8160 becomes 81 60, while 0xB1 is
        // one byte.
        if (c.code > 0xFF)
            expect.append(char(c.code >> 8));
        expect.append(char(c.code & 0xFF));
        EXPECT_EQ(toCp932(s), expect) << std::hex << int(c.u);
        EXPECT_EQ(fromCp932(expect), s) << std::hex << int(c.u);
    }
    // NEC-selected IBM duplicates and NEC row 13 duplicates still decode
    EXPECT_EQ(fromCp932("\xED\x40\xEE\xEF\x87\x90"), QStringLiteral("纊ⅰ≒"));
    // Unicode forms without a code take their Japanese look-alike's (they read back as those)
    const QByteArray lookAlikes("\x81\x60\x81\x7C\x81\x61\x81\x5C~\x81\x91\x81\x92\x81\xCA\\\xFA\x55");
    // This mapping runs one way. 〜 (U+301C) and ～ (U+FF5E) both encode to 81 60, which decodes to
    // ～, so these texts do not survive a round trip.
    EXPECT_EQ(toCp932(QStringLiteral("〜−‖—‾¢£¬¥¦")), lookAlikes);
    EXPECT_EQ(fromCp932(lookAlikes), QStringLiteral("～－∥―~￠￡￢\\￤"));
}

TEST(Cp932, TablesBuiltInRowsEqualThoseBuiltCodeByCode)
{
    EXPECT_TRUE(cp932BatchBuildMatches());
}

TEST(Cp932, UnmappableAndBrokenInput)
{
    EXPECT_EQ(toCp932(QStringLiteral("a한b😀c")), QByteArray("a?b?c"));
    EXPECT_EQ(fromCp932(QByteArray("A\x82")), QStringLiteral("A\uFFFD"));   // lead byte at the end
    // The byte after a bad lead is read again as a character of its own, so one broken byte does
    // not swallow its neighbour.
    EXPECT_EQ(fromCp932(QByteArray("\x82\x20")), QStringLiteral("\uFFFD "));  // bad trail byte kept
    const QByteArray all = [] {
        QByteArray b;
        for (int i = 1; i < 256; ++i)
            b.append(char(i));
        return b;
    }();
    EXPECT_FALSE(fromCp932(all).isEmpty());
}

TEST(VbArray, OneBasedCheckedAccess)
{
    // One argument gives the upper bound, with 1 as the lower. Both () and [] take the VB index
    // and check it, so a[3] is the last element and a[4] raises error 9.
    Array1<int> a(3);
    EXPECT_EQ(a.LBound(), 1);
    EXPECT_EQ(a.UBound(), 3);
    a(1) = 10;
    a[3] = 30;
    EXPECT_EQ(errorOf([&] { a(0); }), 9);
    EXPECT_EQ(errorOf([&] { a[4]; }), 9);
    // ReDimPreserve keeps the elements that still fit and fills new ones with zero. ReDim starts
    // afresh, which is why a(1) falls from 10 to 0.
    a.ReDimPreserve(5);
    EXPECT_EQ(a(1), 10);
    EXPECT_EQ(a(3), 30);
    EXPECT_EQ(a(5), 0);
    a.ReDimPreserve(2);
    EXPECT_EQ(a.UBound(), 2);
    EXPECT_EQ(errorOf([&] { a(3); }), 9);
    a.ReDim(4);
    EXPECT_EQ(a(1), 0);

    Array1<bool> flags(0, 2);
    flags(0) = true;
    EXPECT_TRUE(flags(0));
    EXPECT_FALSE(flags(2));
    // An array without bounds has an upper bound of 0, below its first index, so reading element 1
    // raises error 9.
    Array1<QString> empty;
    EXPECT_EQ(empty.UBound(), 0);
    EXPECT_EQ(errorOf([&] { empty(1); }), 9);

    // Copying duplicates the elements, so a write to the copy must not show in a.
    Array1<int> copy = a;
    copy(1) = 5;
    EXPECT_EQ(a(1), 0);
}

TEST(VbArray, TwoDimensions)
{
    Array2<float> m(2, 3);
    m(2, 3) = 1.5f;
    EXPECT_EQ(m.UBound(1), 2);
    EXPECT_EQ(m.UBound(2), 3);
    EXPECT_EQ(errorOf([&] { m(3, 1); }), 9);
    EXPECT_EQ(errorOf([&] { m(1, 0); }), 9);
    // Only the last dimension grows, from 3 to 5 columns, and each element must keep its row and
    // column. The four-argument form below gives a lower and an upper bound for each dimension.
    m.ReDimPreserve(5);
    EXPECT_EQ(m(2, 3), 1.5f);
    EXPECT_EQ(m(2, 5), 0.0f);
    Array2<int> z(0, 1, 0, 1);
    z(0, 0) = 7;
    EXPECT_EQ(z(0, 0), 7);
}

}  // namespace
