// The readings of a number from a text: typed, stored for a window, stored for a calculation.
#include "shared/model/formula/number_reading.h"

#include "platform/core/vb_error.h"

#include <gtest/gtest.h>

#include <limits>

using namespace qrt95;

namespace numberreadingtest {

using Kind = FieldNumber::Kind;

struct ReadingCase {
    const char16_t* text;
    Kind kind;
    double value;   // what the calculation and the window read; the typed reading too, but for TooLarge
};

const ReadingCase kReadingCases[] = {
    {u"", Kind::None, 0},           {u"abc", Kind::None, 0},        {u"-", Kind::None, 0},
    {u".", Kind::None, 0},          {u" - . x", Kind::None, 0},     {u"0", Kind::Number, 0},
    {u"-0", Kind::Number, 0},       {u".0", Kind::Number, 0},       {u" 0 m", Kind::Number, 0},
    {u"12", Kind::Number, 12},      {u"1 2", Kind::Number, 12},     {u"3.5D22", Kind::Number, 3.5e22},
    {u"１２", Kind::Number, 12},    {u"－．５", Kind::Number, -0.5}, {u"&H10", Kind::Number, 16},
    {u"&", Kind::Number, 0},        {u"1e-999", Kind::Number, 0},   {u"1e999", Kind::TooLarge, 0},
    {u"-1e999", Kind::TooLarge, 0}, {u"１e999", Kind::TooLarge, 0},
};

} // namespace numberreadingtest

using namespace numberreadingtest;

TEST(NumberReading, EachReadingHasItsRuleForNoNumberAndForANumberTooLargeToHold)
{
    for (const ReadingCase& c : kReadingCases) {
        const QString text = QString::fromUtf16(c.text);
        SCOPED_TRACE(text.toStdString());
        const FieldNumber f = CalcField_Read(text);
        EXPECT_EQ(f.kind, c.kind);
        EXPECT_EQ(f.value, c.value);
        EXPECT_EQ(f.orZero(), c.value);
        EXPECT_EQ(Stored_Number(text), c.value);
        if (c.kind == Kind::TooLarge) {
            EXPECT_THROW(Entry_Number(text), vb::Error);
            EXPECT_THROW(f.orOverflow(), vb::Error);
        } else {
            EXPECT_EQ(Entry_Number(text), c.value);
            EXPECT_EQ(f.orOverflow(), c.value);
        }
    }
}

TEST(NumberReading, ACountBeyondWhatASheetCellHoldsIsNoCount)
{
    const struct {
        const char* text;
        double count;
    } cases[] = {
        {"12", 12},     {"9999", 9999}, {"9999.4", 9999.4}, {"-9999", -9999}, {"10000", 0}, {"9999.5", 0},
        {"-10000", 0},  {"1e999", 0},   {"1e20", 0},        {"", 0},          {"x", 0},     {"2+2", 2},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CalcField_Count(QString::fromLatin1(c.text)), c.count) << c.text;
}

TEST(NumberReading, AFileFieldHoldsNoFullWidthDigits)
{
    EXPECT_EQ(FileField_Number(u"１２"), 0);
    EXPECT_EQ(FileField_Number(u"1２"), 1);
    EXPECT_EQ(FileField_Number(u"12.5"), 12.5);
    EXPECT_THROW(FileField_Number(u"1e999"), vb::Error);
}

TEST(NumberReading, ACountWrittenAsEnteredNeverCarriesANumberBeyondTheCountCell)
{
    const struct {
        const char* text;
        const char* written;
    } cases[] = {{"12", "12"}, {"4+2", "4+2"}, {"", ""}, {"x", "x"}, {"0", "0"}, {"12345", "0"}, {"1e999", "0"}};
    for (const auto& c : cases)
        EXPECT_EQ(CalcField_CountAsEntered(QString::fromLatin1(c.text)), QString::fromLatin1(c.written)) << c.text;
}

// The readings of a text that must be one number as a whole: each takes what its text is and
// refuses the rest, never a number that is not finite.
TEST(NumberReading, ATextThatMustBeANumberAsAWholeIsOneOrNone)
{
    const std::optional<double> none;
    const struct {
        const char16_t* text;
        std::optional<double> file;    // FileField_Whole
        std::optional<int> fileInt;    // FileField_WholeInt
        std::optional<double> entry;   // Entry_Whole
        std::optional<double> stored;  // Stored_Whole
    } cases[] = {
        {u"12", 12, 12, 12, 12},
        {u" -3.5 ", -3.5, std::nullopt, -3.5, -3.5},
        {u"1e3", 1000, std::nullopt, 1000, 1000},
        {u"", none, std::nullopt, none, none},
        {u"12a", none, std::nullopt, none, none},
        {u"1e999", none, std::nullopt, none, none},
        {u"inf", none, std::nullopt, none, none},
        {u"nan", none, std::nullopt, none, none},
        {u"１２", none, std::nullopt, 12, 12},
        {u"&H10", none, std::nullopt, none, 16},
        {u"1,500", none, std::nullopt, none, 1500},
        {u"99999999999", 99999999999.0, std::nullopt, 99999999999.0, 99999999999.0},
    };
    for (const auto& c : cases) {
        const QString text = QString::fromUtf16(c.text);
        SCOPED_TRACE(text.toStdString());
        EXPECT_EQ(FileField_Whole(text), c.file);
        EXPECT_EQ(FileField_WholeInt(text), c.fileInt);
        EXPECT_EQ(Entry_Whole(text), c.entry);
        EXPECT_EQ(Stored_Whole(text), c.stored);
    }
}

// A sheet's own text: blanks, a sign, ASCII digits and one point; no exponent, no full-width digits,
// infinite past the double range.
TEST(NumberReading, ASheetTextsLeadingNumberIsPlainAndFinite)
{
    const struct {
        const char16_t* text;
        double value;
    } cases[] = {
        {u" -1500mm", -1500}, {u"12.5.3", 12.5}, {u"1E3", 1}, {u"１２", 0}, {u"", 0}, {u"+.5", 0.5},
        {u"1000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
         u"0000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
         u"0000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
         u"00000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000",
         std::numeric_limits<double>::infinity()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.text).toStdString());
        EXPECT_EQ(SheetText_Lead(QString::fromUtf16(c.text)), c.value);
    }
}
