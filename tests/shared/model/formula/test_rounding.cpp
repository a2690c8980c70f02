// Round_ToUnit and the two- and three-decimal texts.
#include "shared/model/formula/rounding.h"
#include "shared/model/formula/number_text.h"

#include <gtest/gtest.h>

#include <utility>

using namespace qrt95;

TEST(Rounding, RoundToUnitRoundsAtFiveCutsThenRounds)
{
    // A value a few millionths under a half already counts as the half: 1.234996 gives 1.24, while
    // 1.234994 gives 1.23. The double nearest to 1.005 lies slightly below it and must still give
    // 1.01, so a plain scale-and-round on the binary value would fail here.
    const struct {
        float unit;
        double in;
        double out;
    } cases[] = {
        {0.01f, 1.234, 1.23},       {0.01f, 1.235, 1.24},           {0.01f, 1.234996, 1.24},
        {0.01f, 1.234994, 1.23},    {0.01f, -1.235, -1.24},         {0.01f, 0.0049, 0},
        {0.01f, 123456.789, 123456.79}, {0.01f, 1.005, 1.01},       {0.01f, 2.675, 2.68},
        {0.01f, 0.995, 1},          {0.01f, -0.004, 0},             {0.01f, 1.999999, 2},
        {0.001f, 2.3456, 2.346},    {0.001f, 2.34549, 2.345},       {0.001f, 1.0005, 1.001},
        {0.1f, 1.23456, 1.23456},   {1.0f, 1.23456, 1.23456},       {0.02f, 1.23456, 1.23456},
    };
    for (const auto& c : cases) {
        double d = c.in;
        Round_ToUnit(c.unit, d);
        EXPECT_DOUBLE_EQ(d, c.out) << c.unit << " " << c.in;
        float f = float(c.in);
        Round_ToUnit(c.unit, f);
        EXPECT_FLOAT_EQ(f, float(c.out)) << c.unit << " " << c.in;
    }
    // A currency amount holds four decimals: 1.234994 is already 1.235 and rounds up.
    const struct {
        float unit;
        double in;
        double out;
    } amounts[] = {{0.01f, 1.234, 1.23}, {0.01f, 1.235, 1.24}, {0.01f, 1.234994, 1.24}, {0.01f, -1.235, -1.24},
                   {0.001f, 2.3456, 2.346}, {0.1f, 1.2345, 1.2345}};
    for (const auto& c : amounts) {
        vb::Currency m = vb::Currency::fromDouble(c.in);
        Round_ToUnit(c.unit, m);
        // The expected amount goes through the same four-decimal conversion, so the two can be
        // compared exactly instead of within a tolerance.
        EXPECT_EQ(m, vb::Currency::fromDouble(c.out)) << c.unit << " " << c.in;
    }
    // A single's seven digits: an exact half goes away from zero, as every other half.
    for (const auto& [in, out] : {std::pair{8372638.5f, 8372639.0f}, {-8372638.5f, -8372639.0f},
                                  {123456.25f, 123456.3f}, {8372637.5f, 8372638.0f}}) {
        // Seven significant digits leave no room for hundredths at this size: 8372638.5 becomes a
        // whole number and 123456.25 keeps one decimal. Rounding halves to even would give 8372638
        // for the first input, so the pair 8372638.5 and 8372637.5 tells the two rules apart.
        float f = in;
        Round_ToUnit(0.01f, f);
        EXPECT_EQ(f, out) << in;
    }
    // A double's fifteen digits: an exact half goes away from zero; a value just short of a half,
    // closer to it than a unit of its last binary place, stays short of it.
    const struct {
        double in;
        const char* text;
        double toHundredths;
    } fifteen[] = {
        {123456789012344.5, "123456789012345", 123456789012345},
        {-123456789012344.5, "-123456789012345", -123456789012345},
        {1.234999999999995, "1.23499999999999", 1.24},
        {1234567890.124995, "1234567890.12499", 1234567890.12},
        {1234567890.114995, "1234567890.115", 1234567890.12},
        {9.999999999999995, "9.99999999999999", 10},
        {0.1234567890123455, "0.123456789012345", 0.12},
    };
    for (const auto& c : fifteen) {
        // The text and the rounding are checked side by side because they can part:
        // 1.234999999999995 is written with its nines, yet rounds to 1.24. At ten digits before
        // the point, 1234567890.124995 stays below the half and gives .12.
        EXPECT_EQ(ZeroBeforePoint(PlainText(c.in)), c.text) << c.in;
        double d = c.in;
        Round_ToUnit(0.01f, d);
        EXPECT_EQ(d, c.toHundredths) << c.in;
    }
    vb::Currency largest = vb::Currency::fromRaw(INT64_MAX);   // 922337203685477.5807
    Round_ToUnit(0.01f, largest);
    // One raw step is a ten-thousandth, so .5807 going down to .58 takes off 7 steps. Rounding up
    // would leave the 64-bit range.
    EXPECT_EQ(largest.raw(), INT64_MAX - 7);
}

TEST(Rounding, RoundToUnitOnATextWritesTheRoundedText)
{
    // A whole result keeps its point but gets no zeros, so "3" becomes "3.". Text without a number
    // counts as zero and gives "0.", whereas a unit of 0.1 leaves the text as it was.
    const struct {
        float unit;
        const char* in;
        const char* out;
    } cases[] = {
        {0.01f, "3", "3."},     {0.01f, "1.499999", "1.5"}, {0.01f, "12.345", "12.35"}, {0.01f, "abc", "0."},
        {0.01f, "", "0."},      {0.01f, "-.005", "-0.01"},   {0.001f, "2.3456", "2.346"}, {0.01f, "0.004", "0."},
        {0.1f, "1.2345", "1.2345"},
    };
    for (const auto& c : cases) {
        QString t = c.in;
        Round_ToUnit(c.unit, t);
        EXPECT_EQ(t, c.out) << c.in;
    }
}

TEST(Rounding, TwoAndThreeDecimalTexts)
{
    // Both texts pad with zeros and keep a digit before the point. A negative value that rounds to
    // nothing loses its sign: -0.004 is "0.00" with two decimals but "-0.004" with three. Carries
    // run through, as in 99.995 to "100.00".
    const struct {
        double v;
        const char* two;
        const char* three;
    } cases[] = {
        {1.25, "1.25", "1.250"},      {1.05, "1.05", "1.050"},    {1.5, "1.50", "1.500"},
        {2, "2.00", "2.000"},          {0, "0.00", "0.000"},          {0.005, "0.01", "0.005"},
        {-2.3456, "-2.35", "-2.346"}, {12345.678, "12345.68", "12345.678"}, {1.234, "1.23", "1.234"},
        {-0.004, "0.00", "-0.004"},    {0.3, "0.30", "0.300"},      {99.995, "100.00", "99.995"},
        {1.005, "1.01", "1.005"},     {1234.005, "1234.01", "1234.005"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Fmt2dec(c.v), c.two) << c.v;
        EXPECT_EQ(Fmt3dec(c.v), c.three) << c.v;
    }
    EXPECT_EQ(Fmt2dec(2.5f), "2.50");
    EXPECT_EQ(Fmt2dec(1.57f), "1.57");
    EXPECT_EQ(Fmt2dec(3), "3.00");
    EXPECT_EQ(Fmt2dec(vb::Currency::fromDouble(4.02)), "4.02");
    EXPECT_EQ(Fmt3dec(vb::Currency::fromDouble(2)), "2.000");
}
