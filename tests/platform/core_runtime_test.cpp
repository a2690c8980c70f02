/*
 * Pins number reading, rounding, formatting and text functions to the results VB gives. Tests are
 * tables of inputs and wanted results run through a loop, or comparisons in which a quick reader
 * must match a slower one bit for bit. Failures are checked with errorOf, which yields the number
 * of the error raised: 5 for a bad argument, 6 for overflow, 13 for text that is no number. Random
 * inputs come from generators with fixed seeds, so a failing text or value turns up again on the
 * next run.
 */
#include "platform/core/vb_runtime.h"
#include "platform/core/vb_single.h"
#include "platform/core/vb_decimal.h"

#include "support/test_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>
#include <cstdlib>
#include <optional>
#include <bit>

using namespace vb;

namespace {

using testsupport::errorOf;

// Val reads the longest number at the start of the text and ignores what follows. Blanks, tabs and
// line feeds are skipped even between digits, so " 12 34abc" is 1234, and text that starts with no
// number gives 0 instead of an error.
TEST(VbVal, ParsesLikeVb)
{
    // Hex literals are signed by their size: &HFFFF fits 16 bits and is 65535 - 65536 = -1,
    // &H10000 needs more and stays 65536, and &HFFFFFFFF wraps to -1 at 32 bits.
    struct Case { const char* text; double value; } cases[] = {
        {" 12 34abc", 1234},
        {"1.5e2x", 150},
        {"&H1F", 31},
        {"&hff", 255},
        {"&HFFFF", -1},        // 16-bit literal
        {"&H8000", -32768},
        {"&H10000", 65536},
        {"&HFFFFFFFF", -1},
        {"&O17", 15},
        {"", 0},
        {"abc", 0},
        {"  -3.25", -3.25},
        {"+7", 7},
        {".5", 0.5},
        {"-.5", -0.5},
        {"1,000", 1},
        {"1e", 1},
        {"2E-3", 0.002},
        {"1d2", 100},
        {"\t4\n5", 45},
        {"- 1", -1},
        {"--1", 0},
        {"12.5.6", 12.5},
        {"0012", 12},
        {"-", 0},
        {"123456789012345", 123456789012345.0},
        {"-1234567890123456789", -1234567890123456789.0},
        {"96000,", 96000},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(Val(QString::fromUtf8(c.text)), c.value) << c.text;
    // The table cannot show the sign of zero, since -0.0 and 0.0 compare equal there.
    EXPECT_TRUE(std::signbit(Val("-0")));
    // Overflow is an error, not infinity or a cut-off value: 1e999 is beyond a Double, and nine
    // hex digits are beyond 32 bits.
    EXPECT_EQ(errorOf([] { Val("1e999"); }), 6);
    EXPECT_EQ(errorOf([] { Val("&H123456789"); }), 6);
}

// StoredVal parts from Val where Val would raise error 6: it gives 0 there, so reading a stored
// text does not stop on an oversized number.
TEST(VbVal, AStoredTextTooLargeToHoldIsNoNumber)
{
    struct Case { const char* text; double value; } cases[] = {
        {"1e999", 0}, {"-1e999", 0}, {"&H123456789", 0}, {"1e308", 1e308}, {"１２H", 12}, {"-2.5x", -2.5}, {"", 0},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(StoredVal(QString::fromUtf8(c.text)), c.value) << c.text;
    // every text Val reads without overflow reads the same, to the bit
    for (const char* text : {"", "0", "  12", "\t-3.5", "+7", " 1 2 3", "12abc", "1,000", ".5", "5.", "-0", "&H1F",
                             "&HFFFF", "&H7FFFFFFF", "&O17", "&o777x", "1e3", "1.5E-2", "2D3", "-2d-1", "1e-400",
                             "1e308", "-1.7976931348623157e308", "999999999999999999999", "１２３", "－４．５",
                             "１．５Ｅ２", "0x10", "H500", "e5"}) {
        const QString t = QString::fromUtf8(text);
        // Comparing bit patterns tells "-0" from "0", which a comparison of the values would let
        // pass.
        EXPECT_EQ(std::bit_cast<uint64_t>(StoredVal(t)), std::bit_cast<uint64_t>(Val(t))) << text;
    }
}

// What the input method types reads as typed narrow: full-width digits, signs and point, in
// Val, ValCur and CDbl alike; other full-width characters end the number as before.
TEST(VbVal, FullWidthDigitsReadAsDigits)
{
    // A reader that looked at the low byte alone would go wrong here: 中 is U+4E2D and ends in 2D,
    // the code of "-", so "中5" would be -5; Ｐ is U+FF30 and ends in 30, so "1Ｐ" would be 10. The
    // full-width comma and Ｅ are not narrowed: both end the number.
    struct Case { const char* text; double value; } cases[] = {
        {"５０", 50},
        {"１００mm", 100},
        {"1５", 15},
        {"－２．５", -2.5},
        {"＋．５", 0.5},
        {"\xe2\x88\x92" "3", -3},   // the minus sign
        {"１，０００", 1},
        {"１２Ｅ２", 12},
        {"Ｄ１３", 0},
        {"１３ｹ所", 13},
        {"中5", 0},     // characters whose code ends in the code of "-", "0" or "." are none of them
        {"1Ｐ", 1},
        {"2与3", 2},
    };
    for (const auto& c : cases) {
        const QString t = QString::fromUtf8(c.text);
        EXPECT_DOUBLE_EQ(Val(t), c.value) << c.text;
        EXPECT_EQ(ValCur(t), Currency::fromDouble(c.value)) << c.text;
    }
    // CDbl accepts thousands separators where Val stops at the first one, and it refuses trailing
    // characters with error 13 where Val would return the 12.
    EXPECT_EQ(CDbl(QString::fromUtf8(" １，２３４．５")), 1234.5);
    EXPECT_EQ(errorOf([] { CDbl(QString::fromUtf8("１２ａ")); }), 13);
}

// Short decimals are read without strtod: the same double to the last bit, and the texts
// the short reading leaves to strtod still read as before.
TEST(VbVal, ShortDecimalsReadAsStrtodReadsThem)
{
    std::mt19937_64 rng(45);
    for (int k = 0; k < 20000; ++k) {
        // Fifteen digits is the limit because whole numbers below 10^15 fit a Double exactly (2^53
        // is about 9.007 * 10^15). One division by an exact power of ten then rounds once and
        // matches strtod to the last bit.
        const int digits = 1 + int(rng() % 15);
        std::string t = std::to_string(rng() % 1000000000000000ull).substr(0, size_t(digits));
        const size_t point = rng() % (t.size() + 1);
        // The point goes strictly inside the digits, since ShortDecimal refuses ".5" and "5.", as
        // the list further down checks.
        if (point > 0 && point < t.size())
            t.insert(point, ".");
        if (rng() % 3 == 0)
            t.insert(0, "-");
        const double want = std::strtod(t.c_str(), nullptr);
        const std::optional<double> got = ShortDecimal(QString::fromStdString(t));
        ASSERT_TRUE(got.has_value()) << t;
        EXPECT_EQ(std::bit_cast<uint64_t>(*got), std::bit_cast<uint64_t>(want)) << t;
        // Val must stop at the slash and still return the same bits, so text after the number must
        // not disturb the short reading.
        const QString tail = QString::fromStdString(t) + QStringLiteral("/2№5(G1");
        EXPECT_EQ(std::bit_cast<uint64_t>(Val(tail)), std::bit_cast<uint64_t>(want)) << t;
    }
    for (const char* refused : {"", "-", ".5", "5.", "1.2.3", "1e2", " 1", "1 ", "1234567890123456", "0.12a"})
        EXPECT_FALSE(ShortDecimal(QString::fromUtf8(refused)).has_value()) << refused;
    EXPECT_TRUE(std::signbit(*ShortDecimal(u"-0.0")));
    // These need more than the short form: a blank to skip, an exponent, a second point that ends
    // the number, or more than fifteen digits. Val must still read them in full.
    struct Case { const char* text; double value; } cases[] = {
        {"1.5 5", 1.55}, {"2.5e1", 25}, {"2.5D1", 25}, {"1.5.5", 1.5}, {"0.1234567890123456", 0.1234567890123456},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Val(QString::fromUtf8(c.text)), c.value) << c.text;
}

// Ties go to the even neighbour, so 0.5 gives 0 while 1.5 and 2.5 both give 2. CInt and CLng share
// the table because they differ in range, not in rounding.
TEST(VbConvert, CIntCLngRoundHalfToEvenAndOverflow)
{
    struct Case { double in; int out; } cases[] = {
        {0.5, 0}, {1.5, 2}, {2.5, 2}, {3.5, 4}, {-0.5, 0}, {-1.5, -2}, {-2.5, -2},
        {2.4999, 2}, {2.5001, 3}, {32767.4, 32767}, {-32768.5, -32768}, {-32767.5, -32768},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CInt(c.in), c.out) << c.in;
        EXPECT_EQ(CLng(c.in), c.out) << c.in;
    }
    // The range is checked after rounding. 32767.4 becomes 32767 and fits, but 32767.5 is a tie
    // that goes to 32768 and overflows; -32768.5 goes to the even -32768 and fits, while -32768.6
    // becomes -32769 and does not.
    EXPECT_EQ(errorOf([] { CInt(32767.5); }), 6);
    EXPECT_EQ(errorOf([] { CInt(-32768.6); }), 6);
    EXPECT_EQ(errorOf([] { CInt(NAN); }), 6);
    EXPECT_EQ(CLng(2147483647.4), 2147483647);
    EXPECT_EQ(CLng(-2147483648.5), -2147483648LL);
    EXPECT_EQ(errorOf([] { CLng(2147483647.5); }), 6);
    EXPECT_EQ(errorOf([] { CSng(1e300); }), 6);
    EXPECT_EQ(Round(2.5), 2);
    EXPECT_EQ(Round(-3.5), -4);
    // 0.125 is exact in binary and so a true tie, which goes to the even 0.12. 1.2351 lies past
    // the half way point and goes up.
    EXPECT_DOUBLE_EQ(Round(0.125, 2), 0.12);
    EXPECT_DOUBLE_EQ(Round(1.2351, 2), 1.24);
}

// Int goes down to the next whole number and Fix cuts toward zero, so they part for negative
// fractions: -2.7 gives -3 and -2. Sgn looks at the value before any cutting, so 0.2 still has
// sign 1.
TEST(VbConvert, IntFixSgn)
{
    struct Case { double in, intv, fixv; int sgn; } cases[] = {
        {2.7, 2, 2, 1}, {-2.7, -3, -2, -1}, {-2.0, -2, -2, -1}, {-0.5, -1, 0, -1}, {0, 0, 0, 0}, {0.2, 0, 0, 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Int(c.in), c.intv) << c.in;
        EXPECT_EQ(Fix(c.in), c.fixv) << c.in;
        EXPECT_EQ(Sgn(c.in), c.sgn) << c.in;
    }
}

// Str keeps the place of the sign, a blank for zero and above, and drops the zero before the
// point. Doubles are written with up to fifteen digits, which turns 0.1 + 0.2 into .3. NumText
// gives the same text without the leading blank.
TEST(VbStr, ShortestTextWithSignPosition)
{
    struct Case { double in; const char* str; } cases[] = {
        {0.5, " .5"}, {-0.5, "-.5"}, {0, " 0"}, {150, " 150"}, {-3, "-3"}, {1.25, " 1.25"},
        {0.1 + 0.2, " .3"}, {1.0 / 3, " .333333333333333"}, {1e20, " 1E+20"}, {1.5e-7, " 1.5E-07"},
        {0.0001, " .0001"}, {0.00001, " 1E-05"}, {123456789012345.0, " 123456789012345"},
        {1e15, " 1E+15"}, {-2.5e100, "-2.5E+100"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Str(c.in), QString::fromLatin1(c.str)) << c.in;
    // The argument type picks the precision, so the f suffix matters: 12345678.0f has eight
    // digits, is rounded to seven and goes to E form, where a Double of that value would print
    // plainly.
    EXPECT_EQ(Str(0.1f), " .1");           // Single: 7 digits
    EXPECT_EQ(Str(1.0f / 3), " .3333333");
    EXPECT_EQ(Str(12345678.0f), " 1.234568E+07");
    EXPECT_EQ(Str(3), " 3");
    EXPECT_EQ(Str(-7), "-7");
    EXPECT_EQ(Str(-0.0), " 0");
    EXPECT_EQ(Str(-96000.0), "-96000");
    EXPECT_EQ(Str(999999999999999.0), " 999999999999999");
    EXPECT_EQ(Str(-9999999.0f), "-9999999");
    // The smallest 64-bit integer has no positive counterpart, so code that negates first and then
    // writes the digits would overflow here.
    EXPECT_EQ(Str(std::numeric_limits<long long>::min()), "-9223372036854775808");
    EXPECT_EQ(NumText(std::numeric_limits<long long>::max()), "9223372036854775807");
    EXPECT_EQ(NumText(0.5), ".5");
    EXPECT_EQ(NumText(-0.5), "-.5");
    EXPECT_EQ(NumText(150.0), "150");
    EXPECT_EQ(NumText(1e20), "1E+20");
    EXPECT_EQ(NumText(2.3f), "2.3");
    // whole numbers up to the digits a double or a single keeps print plainly, beyond in E form
    EXPECT_EQ(NumText(-0.0), "0");
    EXPECT_EQ(NumText(-96000.0), "-96000");
    EXPECT_EQ(NumText(999999999999999.0), "999999999999999");
    EXPECT_EQ(NumText(1e15), "1E+15");
    EXPECT_EQ(NumText(9999999.0f), "9999999");
    EXPECT_EQ(NumText(1e7f), "1E+07");
    EXPECT_EQ(NumText(-0.0f), "0");
}

// 654322.25 is held exactly, and its eighth digit is a lone 5. Going away from zero gives
// 654322.3, where half to even would give 654322.2.
TEST(VbStr, SingleTiesAtTheSeventhDigitGoAwayFromZero)
{
    // Values exactly half way between two 7-digit texts.
    struct Case { float in; const char* str; const char* fixed2; } cases[] = {
        {654322.25f, " 654322.3", "654322.30"},
        {-654322.25f, "-654322.3", "-654322.30"},
        {12345.625f, " 12345.63", "12345.63"},
        {1234566.5f, " 1234567", "1234567.00"},
        {0.03125f, " .03125", "0.03"},      // five digits: nothing to round
        {123.4375f, " 123.4375", "123.44"},  // 7 digits exactly
        {99999.995f, " 99999.99", "99999.99"},  // just below the tie in binary
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Str(c.in), QString::fromLatin1(c.str)) << c.str;
        // Format starts from the seven-digit value, not the binary one. 654322.25f therefore
        // prints as 654322.30, although two decimals could have shown the .25.
        EXPECT_EQ(Format(c.in, "0.00"), QString::fromLatin1(c.fixed2)) << c.str;
    }
    EXPECT_EQ(NumText(654322.25f), "654322.3");
    EXPECT_EQ(Str(1.5e-8f), " 1.5E-08");
    // 1e-45f is held as the smallest positive Single, 2^-149, so the text shows that value and not
    // the literal.
    EXPECT_EQ(Str(1e-45f), " 1.401298E-45");
    EXPECT_EQ(Str(3.4028235e38f), " 3.402823E+38");
}

// What reading the seven-digit text back gives, the way the job-file readers held a Single.
float throughText(float v)
{
    // The Single overload of NumText rounds to seven digits, Val reads them as a Double and the
    // cast narrows the result. 12345675.0f becomes 1.234568E+07 and comes back as 12345680.
    return float(Val(NumText(v)));
}

uint32_t bitsOf(float v)
{
    uint32_t b = 0;
    // Copying the bytes gives the bit pattern without converting the value. Tests that compare
    // these bits also see the sign of a zero.
    std::memcpy(&b, &v, sizeof b);
    return b;
}

TEST(VbSingleReadBack, SameBitsAsTheTextReadBack)
{
    // Both are exact Singles, so they are true ties at the seventh digit: 1234566.5 reads back as
    // 1234567 and 12345675 as 12345680.
    const float tie = 1234566.5f, whole8 = 12345675.0f;
    const float cases[] = {
        0.0f, -0.0f, 1.0f, -1.0f, 0.1f, 2.3f, 150.0f, -96000.0f, 313.049133300781f, 6514.849609375f,
        10160.5986328125f,
        // exact ties at the seventh digit: halves above 10^6, whole numbers ending in 5 above 10^7
        654322.25f, -654322.25f, 12345.625f, tie, -tie, whole8, -whole8, 99999.995f, 123.4375f,
        // carries into a new digit, and the neighbours of powers of ten
        9999999.0f, 9999999.5f, 99999995.0f, 1e7f, 1e6f, 0.001f, 1e-5f, 1e10f, 1e16f, 1e22f, 1e28f, 1e29f,
        std::nextafter(1e7f, 0.0f), std::nextafter(1e6f, 0.0f), std::nextafter(1e6f, 1e7f), std::nextafter(0.1f, 1.0f),
        // where the decimal and binary spacings cross (several 7-digit texts for one Single)
        9.999999e-4f, 8.589973e9f, 8.589974e9f, 0.000976562f, 1.0000001f,
        // beyond the exact powers of ten: through the text itself
        1e-17f, 3.0e-30f, 1.5e-8f, 1e30f, 3.4028235e38f, -3.4028235e38f, 1e-45f, 1.17549435e-38f, 5e-39f,
    };
    // -0.0f is a case of its own: its text is "0", so the value read back must have the bits of
    // plain zero, not those of -0.0f.
    for (float v : cases)
        EXPECT_EQ(bitsOf(SingleReadBack(v)), bitsOf(throughText(v))) << NumText(v).toStdString();

    // Every Single near each power of ten, and spread bit patterns over the whole range.
    for (int e = -45; e <= 38; ++e) {
        float v = float(std::pow(10.0, e));
        // Forty steps down and up to eighty back up put the power of ten in the middle of the
        // walk. At the small end nextafter stops at zero, and the walk up starts from there.
        for (int k = 0; k < 40; ++k)
            v = std::nextafter(v, 0.0f);
        for (int k = 0; k < 80; ++k, v = std::nextafter(v, std::numeric_limits<float>::infinity()))
            ASSERT_EQ(bitsOf(SingleReadBack(v)), bitsOf(throughText(v))) << std::hexfloat << v;
    }
    std::mt19937 bitsSource(41);
    for (int k = 0; k < 20000; ++k) {
        const uint32_t b = uint32_t(bitsSource());
        float v = 0;
        std::memcpy(&v, &b, sizeof v);
        // Raw bit patterns include infinities and NaN, which have no seven-digit text to read
        // back.
        if (std::isfinite(v)) {
            ASSERT_EQ(bitsOf(SingleReadBack(v)), bitsOf(throughText(v))) << std::hexfloat << v;
        }
        // and as many within the sizes the job files hold (10^-16 .. 10^28)
        const float inRange = std::ldexp(1.0f + float(b & 0x7FFFFF) / 8388608.0f, int(b >> 24) % 150 - 55);
        // The exponent runs from -55 to 94 and the factor from 1 to just below 2, so sizes go from
        // about 2.8 * 10^-17 to 4 * 10^28 and stay finite.
        ASSERT_EQ(bitsOf(SingleReadBack(inRange)), bitsOf(throughText(inRange))) << std::hexfloat << inRange;
        // whole numbers of up to eight digits, the coordinates of most plans
        const float whole = float(int(b % 200000001u) - 100000000) / float(1 << (b >> 30) * 4);
        // The top two bits of b pick a divisor of 1, 16, 256 or 4096, because the shift is taken
        // after the multiplication by 4. Values with binary fractions are therefore tried as well
        // as whole ones.
        ASSERT_EQ(bitsOf(SingleReadBack(whole)), bitsOf(throughText(whole))) << std::hexfloat << whole;
    }
    // The offset of 9997000 carries the run up to exactly 10^7 and down to -10^7, where whole
    // numbers outgrow seven digits.
    for (int k = -3000; k <= 3000; ++k)
        for (float v : {float(k), float(k) + 9997000.0f, float(k) - 9997000.0f})
            ASSERT_EQ(bitsOf(SingleReadBack(v)), bitsOf(throughText(v))) << v;
}

// The quick readings of a file's number fields against the readings of the text: Val,
// ValCur and the Single a plain text is held as (the seven-digit read-back of its value).
TEST(VbAsciiNumbers, QuickFormsReadAsTheText)
{
    std::mt19937 rng(59);
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    for (int k = 0; k < 200000; ++k) {
        std::string t;
        if (pick(0, 3) == 0)
            t += "-+ "[pick(0, 2)];
        // A point of -1 means none, and a point equal to digits puts it after the last digit. With
        // no digits at all the text can be a bare ".".
        const int digits = pick(0, 10), point = pick(-1, digits);
        for (int i = 0; i < digits; ++i) {
            if (i == point)
                t += '.';
            // Zeros are drawn more often than other digits, so leading and trailing zeros and zero
            // values come up regularly.
            t += char('0' + (pick(0, 2) == 0 ? 0 : pick(0, 9)));
        }
        if (point == digits)
            t += '.';
        if (pick(0, 20) == 0)
            t += "eE d"[pick(0, 3)];
        const QString text = QString::fromLatin1(t.data(), qsizetype(t.size()));
        std::optional<double> v;
        // A text that Val refuses leaves v empty and is skipped. The next test also compares which
        // texts fail.
        try {
            v = Val(text);
        } catch (const Error&) {
        }
        if (v) {
            ASSERT_EQ(std::bit_cast<uint64_t>(ValAscii(t)), std::bit_cast<uint64_t>(*v)) << t;
            float single = 0;
            // SingleOfPlainText may decline a text by returning false, and nothing is then asked
            // of it. When it accepts, a zero must be plain zero even for "-0", as the seven-digit
            // text of -0 is "0".
            if (SingleOfPlainText(t, single)) {
                const float f = float(*v);
                ASSERT_EQ(bitsOf(single), bitsOf(f == 0 ? 0.0f : SingleReadBack(f))) << t;
            }
        }
        std::optional<int64_t> c;
        try {
            c = ValCur(text).raw();
        } catch (const Error&) {
        }
        if (c) {
            ASSERT_EQ(ValCurAscii(t).raw(), *c) << t;
        }
    }
}

// Any ASCII text, the forms a damaged or hand-edited file may hold included: the quick
// readers give what the text readers give, a value or the same error.
TEST(VbAsciiNumbers, AnyTextReadsAsTheText)
{
    std::mt19937 rng(5959);
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    // Repeated zeros, points and signs make those characters more likely. The bound of sizeof - 2
    // used below leaves out the terminating zero of the array.
    static const char alphabet[] = "0123456789000.....--++  \teEdD&HhOo,ABF%!#$@\n\r";
    std::vector<std::string> texts = {"1e", "1e+", "1D3", "1d-3", "&H", "&HFFFF", "&O17", "&h7fffffff", "+5", "+.5",
                                      "-0", "-0.0", "-.0", "0.", "-", "+", ".", "1 5", "1,5", "12345678", "99999995",
                                      "9999999.5", "3.4028235E38", "3.4028236e38", "1.401298E-45", "1e-46", "7E-46",
                                      "922337203685477.5807", "922337203685477.5808", "-922337203685477.5808",
                                      "-922337203685477.58085", "0.00005", "0.00015", "0.000050000001", "1.23455",
                                      "1.23465", "1.234550", "12345678901234567890", "0.0000000000000000000001",
                                      "0.00000000000000000000001", "1.00000000000000000000000000001"};
    for (int k = 0; k < 300000; ++k) {
        std::string t;
        // Up to 28 digits goes well past the seventeen that matter to a Double and the nineteen of
        // the largest Currency, so rounding and overflow are both reached.
        const int len = pick(0, 28);
        const bool numeric = pick(0, 2) > 0;
        for (int i = 0; i < len; ++i)
            t += numeric ? "0123456789012345678900."[pick(0, 22)] : alphabet[pick(0, int(sizeof alphabet) - 2)];
        if (numeric && pick(0, 3) == 0)
            t.insert(t.begin(), "-+"[pick(0, 1)]);
        if (numeric && pick(0, 5) == 0)
            t += std::string("eEdD")[size_t(pick(0, 3))] + std::to_string(pick(-50, 50));
        texts.push_back(t);
    }
    for (const std::string& t : texts) {
        const QString text = QString::fromLatin1(t.data(), qsizetype(t.size()));
        // Turning an exception into an empty value lets the two readers be compared even when one
        // of them fails. Val is checked for failing or not; the Currency readers below also for
        // the error number.
        const std::optional<double> v = [&]() -> std::optional<double> {
            try { return Val(text); } catch (const Error&) { return std::nullopt; }
        }();
        const std::optional<double> a = [&]() -> std::optional<double> {
            try { return ValAscii(t); } catch (const Error&) { return std::nullopt; }
        }();
        ASSERT_EQ(v.has_value(), a.has_value()) << t;
        if (v) {
            ASSERT_EQ(std::bit_cast<uint64_t>(*a), std::bit_cast<uint64_t>(*v)) << t;
        }
        float single = 0;
        if (SingleOfPlainText(t, single)) {
            ASSERT_TRUE(v) << t;
            // CSng raises error 6 for a value too large for a Single, and nothing catches it here,
            // so any text SingleOfPlainText accepts must also fit a Single.
            const float f = CSng(*v);
            ASSERT_EQ(bitsOf(single), bitsOf(f == 0 ? 0.0f : SingleReadBack(f))) << t;
        }
        // (error number, value)
        const auto c = [&]() -> std::pair<int, int64_t> {
            try { return {0, ValCur(text).raw()}; } catch (const Error& e) { return {e.number, 0}; }
        }();
        const auto ca = [&]() -> std::pair<int, int64_t> {
            try { return {0, ValCurAscii(t).raw()}; } catch (const Error& e) { return {e.number, 0}; }
        }();
        ASSERT_EQ(c, ca) << t;
    }
}

// A Single's digits, rounded at `sig` with a tie away from zero, against its exact decimal
// expansion as printf writes it.
std::string roundedDigits(float v, int sig, int& point)
{
    // This writes 113 significant digits. A Single needs at most 112, so the expansion is exact
    // and a 5 after the last kept digit is judged on the true value.
    char buf[160];
    std::snprintf(buf, sizeof buf, "%.112e", double(std::fabs(v)));
    std::string all;
    const char* p = buf;
    for (; *p && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9')
            all += *p;
    // The point counts the digits before the decimal point, one more than the exponent: 150 is
    // 1.5e+02, which gives digits 15 and point 3.
    point = std::atoi(p + 1) + 1;
    // the exact value with one leading zero, so that a carry has a place to go
    std::string d = "0" + all.substr(0, size_t(sig));
    // The carry runs left through the nines and ends at the extra zero at the latest. 9999999.5 at
    // seven digits goes from 09999999 to 10000000; the new leading 1 raises point from 7 to 8, and
    // trimming leaves the digits "1".
    if (all[size_t(sig)] >= '5') {
        size_t k = d.size() - 1;
        while (d[k] == '9')
            d[k--] = '0';
        ++d[k];
    }
    if (d[0] == '0')
        d.erase(0, 1);
    else
        ++point, d.pop_back();
    while (!d.empty() && d.back() == '0')
        d.pop_back();
    return d;
}

TEST(VbSingleDigits, TheSignificantDigitsOfTheExactValue)
{
    std::mt19937 bitsSource(8);
    std::vector<float> values = {1.0f, 0.5f, 0.1f, 9999999.5f, 99999995.0f, 1234566.5f, 654322.25f, 3.4028235e38f,
                                 1e-45f, 1.17549435e-38f, 4.7683716e-7f, 4.7683712e-7f, 1.2676506e30f, 1.2676507e30f};
    for (int e = -45; e <= 38; ++e) {
        float v = float(std::pow(10.0, e));
        for (int k = 0; k < 20; ++k)
            v = std::nextafter(v, 0.0f);
        for (int k = 0; k < 40; ++k, v = std::nextafter(v, std::numeric_limits<float>::infinity()))
            values.push_back(v);
    }
    for (int k = 0; k < 20000; ++k) {
        const uint32_t b = uint32_t(bitsSource());
        float v = 0;
        std::memcpy(&v, &b, sizeof v);
        values.push_back(v);
        values.push_back(std::ldexp(1.0f + float(b & 0x7FFFFF) / 8388608.0f, int(b >> 24) % 150 - 55));
    }
    for (float v : values) {
        // Infinities and NaN have no digits, and zero would come out of roundedDigits with an
        // empty text.
        if (!std::isfinite(v) || v == 0)
            continue;
        // One digit makes carries frequent: 9.6 becomes digit 1 with point 2. Seven is what Str
        // shows of a Single, and nine are enough to tell any two Singles apart.
        for (int sig : {1, 6, 7, 9}) {
            int point = 0;
            const std::string want = roundedDigits(v, sig, point);
            const detail::Decimal got = detail::singleToDecimal(v, sig);
            ASSERT_EQ(got.digits, want) << std::hexfloat << v << " sig " << sig;
            ASSERT_EQ(got.point, point) << std::hexfloat << v << " sig " << sig;
            ASSERT_EQ(got.neg, v < 0) << std::hexfloat << v;
        }
    }
}

// Unlike Val, CDbl wants the whole text to be a number, or it raises error 13. Blanks around the
// number and thousands separators are accepted, a blank between digits is not.
TEST(VbConvert, CDblTakesNumericTextOnly)
{
    struct Case { const char* text; double value; } cases[] = {
        {"1e-94938484", 0}, {"-1e-400", 0}, {"4.9e-324", 4.9e-324}, {" 1,234.5 ", 1234.5}, {"1.5E3", 1500},
        {"+.5", 0.5}, {"-7", -7}, {"&H10", 16}, {"0", 0}, {"5.", 5},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CDbl(QString::fromLatin1(c.text)), c.value) << c.text;
    // A number too small to hold becomes zero without an error, and the minus sign is dropped with
    // it.
    EXPECT_FALSE(std::signbit(CDbl("-1e-400")));
    // "inf" and "nan" matter because strtod accepts them, so CDbl cannot rely on strtod alone to
    // reject text.
    for (const char* bad : {"", "abc", "1e", "1.2.3", ".", "inf", "nan", "1x", "1 2", "e5"})
        EXPECT_EQ(errorOf([&] { CDbl(QString::fromLatin1(bad)); }), 13) << bad;
    EXPECT_EQ(errorOf([] { CDbl("1e999"); }), 6);
}

// Str and Write # give the largest Double fifteen digits, a text just beyond the range:
// reading it back gives the largest Double again; a text further out still overflows.
TEST(VbConvert, FifteenDigitTextOfTheLargestDoubleReadsBack)
{
    const double big = std::numeric_limits<double>::max();
    const QString text = NumText(-big);
    EXPECT_EQ(text, "-1.79769313486232E+308");
    // The plus sign turns each lambda into a plain function pointer, which gives the list one
    // element type.
    for (double (*read)(const QString&) : {+[](const QString& t) { return Val(t); }, +[](const QString& t) { return CDbl(t); }}) {
        // Rounding to fifteen digits lifts the text more than half a step above the largest
        // Double, where ordinary conversion gives infinity. Both readers must bring it back to the
        // limit, while 1.79769313486233E+308, the next fifteen-digit text, stays an overflow.
        EXPECT_EQ(read(text), -big);
        EXPECT_EQ(read(NumText(big)), big);
        EXPECT_EQ(read("1.7976931348623157E+308"), big);
        EXPECT_EQ(errorOf([&] { read("1.79769313486233E+308"); }), 6);
        EXPECT_EQ(errorOf([&] { read("-2E+308"); }), 6);
    }
}

TEST(VbFormat, Patterns)
{
    // Ties go away from zero here, unlike in CInt or Round, and are judged on the decimal text:
    // 1.005 is slightly less than that in binary and still gives 1.01. A 0 forces a digit and #
    // does not, but the point stays, so 3 prints as "3.". A section for negatives replaces the
    // minus sign, which turns -5 into (5).
    struct Case { double v; const char* pattern; const char* out; } cases[] = {
        {1.2345678, "######0.#####", "1.23457"},
        {3, "######0.#####", "3."},
        {-0.125, "######0.#####", "-0.125"},
        {1.5, "#####0.##", "1.5"},
        {3, "#####0.##", "3."},
        {1.005, "#####0.##", "1.01"},     // half away from zero on the decimal value
        {2.675, "#####0.##", "2.68"},
        {-2.675, "#####0.##", "-2.68"},
        {1.5, "#####0.#0", "1.50"},
        {0, "#####0.#0", "0.00"},
        {-0.004, "#####0.#0", "0.00"},    // no "-0.00"
        {1234.5, "#####0.#0", "1234.50"},
        {0.1234, "#0.##0", "0.123"},
        {7, "00", "07"},
        {123, "00", "123"},
        {2.5, "0", "3"},
        {-2.5, "0", "-3"},
        {0.4, "#", ""},
        {0, "#", ""},
        {12, "###", "12"},
        {1234567.891, "#,##0", "1,234,568"},
        {1234567.891, "####,##0.00", "1,234,567.89"},
        {999.999, "0.00", "1000.00"},
        {0.05, "0.0", "0.1"},
        {0.25, "#.0", ".3"},
        {5, "+000", "+005"},
        {3.14159, "0.000", "3.142"},
        {0.5, "0%", "50%"},
        {-5, "0;(0)", "(5)"},
        {0, "0;(0);\"zero\"", "zero"},
        {123456789, "#####", "123456789"},
        {0, "###,###.#0", ".00"},
        {1234.5, "###,###.#0", "1,234.50"},
        {-3, "+000", "-+003"},
        {12, "0\" m\"", "12 m"},
        {0.999, "#0.0#", "1.0"},
        {99.995, "#0.#0", "100.00"},
        {5, "00.00", "05.00"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Format(c.v, QString::fromLatin1(c.pattern)), QString::fromUtf8(c.out)) << c.v << " " << c.pattern;
    // a Single is formatted at its 7-digit decimal value
    EXPECT_EQ(Format(1.005f, "#####0.##"), "1.01");
    EXPECT_EQ(Format(0.125f, "0.00"), "0.13");
    // 1.15f is a little below 1.15 in binary, but its seven-digit value is exactly 1.15, a tie
    // that goes up.
    EXPECT_EQ(Format(1.15f, "0.0"), "1.2");
    EXPECT_EQ(Format(CCur(2.5), "0"), "3");
    EXPECT_EQ(Format(CCur(-1234.5678), "#,##0.000"), "-1,234.568");
    // All nineteen digits must survive; a detour through a Double would end in 808.
    EXPECT_EQ(Format(9223372036854775807LL, "#,##0"), "9,223,372,036,854,775,807");
}

TEST(VbStrings, MidLeftRightInStrTrim)
{
    // Positions start at 1 and count characters, not bytes, so B is at 4. Reading past the end
    // gives shorter or empty text, while a start of 0 or a negative length raises error 5.
    const QString s = QStringLiteral("工事ABC");
    EXPECT_EQ(Mid(s, 2, 2), "事A");
    EXPECT_EQ(Mid(s, 3), "ABC");
    EXPECT_EQ(Mid(s, 9), "");
    EXPECT_EQ(Left(s, 10), s);
    EXPECT_EQ(Right(s, 2), "BC");
    EXPECT_EQ(InStr(1, s, "B"), 4);
    EXPECT_EQ(InStr(5, s, "B"), 0);
    EXPECT_EQ(InStr(s, "Z"), 0);
    EXPECT_EQ(Len(s), 5);
    // Trim takes off plain blanks and nothing else. The full-width blank in front and the tab at
    // the end both stay, and each shields the blanks behind it.
    EXPECT_EQ(Trim(QStringLiteral("　 a b \t ")), QStringLiteral("　 a b \t"));
    EXPECT_EQ(LTrim("  x "), "x ");
    EXPECT_EQ(RTrim("  x "), "  x");
    EXPECT_EQ(Space(3), "   ");
    EXPECT_EQ(String(3, QStringLiteral("＊x")), QStringLiteral("＊＊＊"));
    EXPECT_EQ(Replace("a-b-c", "-", "+"), "a+b+c");
    EXPECT_EQ(errorOf([&] { Mid(s, 0); }), 5);
    EXPECT_EQ(errorOf([&] { Left(s, -1); }), 5);
    EXPECT_EQ(errorOf([&] { InStr(0, s, "A"); }), 5);
}

TEST(VbStrings, StrConvWideNarrow)
{
    EXPECT_EQ(StrConv(QStringLiteral("ABC 12"), vbWide), QStringLiteral("ＡＢＣ　１２"));
    // Going wide, a half-width kana and its voicing mark join into one character, and going narrow
    // they split again, so the length changes. Characters without a narrow form, such as あ and 漢,
    // stay as they are.
    EXPECT_EQ(StrConv(QStringLiteral("ｶﾞｷﾞﾊﾟｰｸｳﾞｧ｡"), vbWide), QStringLiteral("ガギパークヴァ。"));
    EXPECT_EQ(StrConv(QStringLiteral("ＡＢＣ　１２"), vbNarrow), QStringLiteral("ABC 12"));
    EXPECT_EQ(StrConv(QStringLiteral("ガギパークヴァ。あ漢"), vbNarrow), QStringLiteral("ｶﾞｷﾞﾊﾟｰｸｳﾞｧ｡あ漢"));
    // These four do not follow the fixed offset of the other ASCII characters: the backslash
    // becomes the yen sign ￥, not ＼.
    EXPECT_EQ(StrConv(QStringLiteral("\\~\"'"), vbWide), QStringLiteral("￥￣”’"));
    EXPECT_EQ(StrConv(QStringLiteral("かな"), vbKatakana), QStringLiteral("カナ"));
    EXPECT_EQ(StrConv(QStringLiteral("abc"), vbUpperCase | vbWide), QStringLiteral("ＡＢＣ"));
    EXPECT_EQ(errorOf([] { StrConv("a", vbWide | vbNarrow); }), 5);
}

TEST(VbStrings, Cp932WidthsAndCodes)
{
    EXPECT_EQ(LenB932(QStringLiteral("工事ab")), 6);
    EXPECT_EQ(LenB932(QStringLiteral("ｱｲ")), 2);
    // Double-byte codes come back as signed 16-bit numbers: 0x82A0 is 33440, and 33440 - 65536 =
    // -32096. Chr takes either form, and single-byte codes such as 0xB1 stay positive.
    EXPECT_EQ(Asc(QStringLiteral("あ")), -32096);  // 0x82A0
    EXPECT_EQ(Asc("A"), 65);
    EXPECT_EQ(Asc(QStringLiteral("ｱ")), 0xB1);
    EXPECT_EQ(Chr(-32096), QStringLiteral("あ"));
    EXPECT_EQ(Chr(0x82A0), QStringLiteral("あ"));
    EXPECT_EQ(Chr(65), "A");
    EXPECT_EQ(Chr(0xB1), QStringLiteral("ｱ"));
    EXPECT_EQ(errorOf([] { Asc(""); }), 5);
}

}  // namespace
