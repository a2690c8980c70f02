// The readings of a number from a text: typed, stored for a window, stored for a calculation.
#include "shared/model/formula/number_reading.h"

#include "platform/core/vb_error.h"
#include "shared/model/formula/formula_eval.h"
#include "shared/model/formula/number_text.h"

#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <vector>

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
        {"12", 12},     {"9999", 9999}, {"9999.4", 9999.4}, {"-9999", 0},     {"10000", 0}, {"9999.5", 0},
        {"-10000", 0},  {"1e999", 0},   {"1e20", 0},        {"", 0},          {"x", 0},     {"2+2", 2},
        // forms no entry writes are no count, whatever number Val finds in them
        {"1e3", 0},     {"1E1", 0},     {"&H10", 0},        {"&O7", 0},       {"1E+308", 0}, {"3*5000", 3},
        // no count of bars is below 0
        {"-500", 0},    {"-1", 0},      {"-0.5", 0},        {"-3*5000", 0},   {"-0", 0},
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
    } cases[] = {{"12", "12"},    {"4+2", "4"},      {"", ""},       {"x", "0"},       {"0", "0"},
                 {"12345", "0"},  {"1e999", "0"},  {"99999", "0"},  {"1E+308", "0"},  {"1e3", "0"},
                 {"&H10", "0"},   {"3*5000", "3"}, {" 12", " 12"},  {"12.5", "12.5"}, {"(3)", "0"},
                 {"4+1e999", "4"}, {"0012", "0012"}, {"+@L", "0"}, {" ", " "},
                 // more significant digits than the sheet reads as a double: the count as counted,
                 // in the seventeen digits that give it back where fifteen would round it across a half
                 {"1.00000000000000000001", "1"}, {"9999.499999999998x", "9999.4999999999982"},
                 {".500 0000000000004", "0.5000000000000004"},
                 // a blank other than a space before the sign: the sheet evaluates it ("9999.5")
                 {"\t+9999.49999999999", "9999.49999999999"}, {"\n-12", "0"}, {"\r-12", "0"},
                 // a count below 0 is 0 bars
                 {"-500", "0"}, {"-1", "0"}, {"-0.5", "0"}, {" -3", "0"}, {"-3*5000", "0"}};
    for (const auto& c : cases)
        EXPECT_EQ(CalcField_CountAsEntered(QString::fromLatin1(c.text)).text(), QString::fromLatin1(c.written)) << c.text;
    EXPECT_EQ(CalcField_CountAsEntered(QStringLiteral("１２")).text(), "12");
}

// The count cell of a sheet row is evaluated as a formula: whatever a count field holds, the cell
// it is written into reads as the count the calculation counted.
TEST(NumberReading, ACountWrittenAsEnteredReadsOnTheSheetAsItIsCounted)
{
    const FormulaQuietScope quiet;
    for (const char16_t* t : {u"12", u"0012", u" 7 ", u"12.5", u"-3", u"1e3", u"1E+308", u"1e999", u"99999",
                              u"&H10", u"&O17", u"3*5000", u"3/2", u"(4)", u"１２", u"2 0", u"12ab", u"1e",
                              u"9999", u"10000", u"0.5"}) {
        const QString text = QString::fromUtf16(t);
        const QString written = CalcField_CountAsEntered(text).text();
        EXPECT_EQ(LeadNum(Formula_Eval(written)), CalcField_Count(text)) << text.toStdString() << " -> "
                                                                         << written.toStdString();
    }
}

// A spacing is written into a count formula as typed where the sheet reads it as the calculation
// does, else as the number the calculation counts; no number is the spacing of 0.
TEST(NumberReading, ASpacingWrittenAsEnteredIsTheTypedFormOrTheNumberCounted)
{
    const struct {
        const char16_t* text;
        const char* written;
    } cases[] = {{u"200", "200"},       {u" 200", " 200"},     {u"200.", "200."},     {u"0200", "0200"},
                 {u"+200", "+200"},     {u"150.5", "150.5"},   {u"3*5000", "3"},      {u"4+99999", "4"},
                 {u"10-99999+8-13", "10"}, {u"２００", "200"},  {u"200mm", "200"},     {u"", "0"},
                 {u"x", "0"},           {u"@", "0"},           {u"1e3", "0"},         {u"1e999", "0"},
                 {u"&H10", "0"},        {u"99999999", "0"},    {u"1D99", "0"},        {u"4D12", "0"},
                 {u".200000050000000000093", ".20000005"}, {u"\t+200", "200"}};
    for (const auto& c : cases)
        EXPECT_EQ(CalcField_SpacingAsEntered(QString::fromUtf16(c.text)).text(), QString::fromLatin1(c.written))
            << QString::fromUtf16(c.text).toStdString();
}

// A run at a spacing on the sheet counts as many bars as at the spacing the calculation read.
TEST(NumberReading, ASpacingWrittenAsEnteredCountsOnTheSheetAsTheCalculationCounts)
{
    const FormulaQuietScope quiet;
    for (const char16_t* t : {u"200", u" 200", u"0200", u"+200", u"150.5", u"3*5000", u"4+99999", u"10-99999+8-13",
                              u"２００", u"200mm", u"(200)", u".200000050000000000093", u"3/2", u"2 0", u"0.5"}) {
        const QString text = QString::fromUtf16(t);
        const QString written = (SheetCount(SheetFormula("6.00")) + QLatin1Char('@') + CalcField_SpacingAsEntered(text) + "+1").text();
        const QString counted = QStringLiteral("6.00@") + PlainText(CalcField_Entered(text).orZero()) + QStringLiteral("+1");
        EXPECT_EQ(LeadNum(Formula_Eval(written)), LeadNum(Formula_Eval(counted)))
            << text.toStdString() << " -> " << written.toStdString();
    }
    // no number, a damaged one and one too large to hold: the spacing of 0, a formula the sheet
    // cannot evaluate, as a spacing of 0 is
    for (const char16_t* t : {u"", u"x", u"1e3", u"1e999", u"&H10"})
        EXPECT_EQ(CalcField_SpacingAsEntered(QString::fromUtf16(t)).text(), "0");
}

// What joins a count formula: a count, a length or formula of the calculation's own, a stored
// dimension through its reading, a literal; never a text, whichever side it stands on.
template <typename A, typename B>
concept JoinsAs = requires(const A& a, const B& b) { a + b; };
template <typename A, typename B>
constexpr bool countOf = requires(const A& a, const B& b) {
    { a + b } -> std::same_as<SheetCount>;
};
static_assert(!JoinsAs<SheetCount, QString> && !JoinsAs<QString, SheetCount>);
static_assert(!JoinsAs<SheetCount, QStringView> && !JoinsAs<SheetCount, QLatin1StringView> && !JoinsAs<SheetCount, const char*>);
static_assert(!std::is_constructible_v<SheetCount, QString> && !std::is_convertible_v<SheetFormula, SheetCount>);
static_assert(countOf<SheetCount, SheetFormula> && countOf<SheetCount, SheetDimension> && countOf<SheetDimension, SheetCount>);
static_assert(countOf<SheetCount, char[3]> && countOf<char16_t[2], SheetCount> && countOf<QLatin1Char, SheetCount>);

// A count formula a row writes is its parts' texts in order: a reading's, a number counted as the
// row writes its numbers, the calculation's own lengths and operators; the empty count is an
// empty cell.
TEST(NumberReading, ACountFormulaIsItsPartsInOrder)
{
    const SheetCount spacing = CalcField_SpacingAsEntered(QStringLiteral("3*5000"));
    const SheetCount run = SheetCount(SheetFormula::Figure(QStringLiteral("6.00"))) + QLatin1Char('@') + spacing + "+1";
    EXPECT_EQ((QLatin1Char('(') + run + ")*" + SheetCount::Counted(2)).text(), "(6.00@3+1)*2");
    // a run of the calculation's own, a stored dimension's reading, a word of its own
    EXPECT_EQ((SheetCount::Counted(2) + "*(" + SheetFormula::Figure(QStringLiteral("3.20-0.70")) + QLatin1Char('/') +
               CalcField_AsEntered(QStringLiteral("3*5000")) + u"段)")
                  .text(),
              QString::fromUtf8("2*(3.20-0.70/3段)"));
    EXPECT_EQ(SheetCount::Counted(0).text(), "0");
    EXPECT_EQ(SheetCount::Counted(4, [](double n) { return QString::number(n, 'f', 1); }).text(), "4.0");
    EXPECT_TRUE(SheetCount().isEmpty());
}

// A stored value is damaged where no entry could have written it: a radix form, an "E" exponent,
// more whole digits than its entry takes. Values in an entry's form stay, whatever their size
// within those digits.
TEST(NumberReading, AValueItsOwnEntryCouldNeverHaveWrittenIsDamagedAndCountsAsZero)
{
    const struct {
        const char16_t* text;
        int digits;
        Kind kind;
        double value;
    } cases[] = {
        {u"3500", kStoreyHeightDigits, Kind::Number, 3500},
        {u"99999", kStoreyHeightDigits, Kind::Number, 99999},
        {u"50", kStoreyHeightDigits, Kind::Number, 50},          // below the entry's range: kept
        {u"00003500", kStoreyHeightDigits, Kind::Number, 3500},  // leading zeros are no digits
        {u"3500.75", kStoreyHeightDigits, Kind::Number, 3500.75},
        {u"100000", kStoreyHeightDigits, Kind::Damaged, 0},
        {u"99999999999999999999", kStoreyHeightDigits, Kind::Damaged, 0},
        {u"99999999999999999999", kEntryWholeDigits, Kind::Damaged, 0},
        {u"9999999", kEntryWholeDigits, Kind::Number, 9999999},
        {u"-9999999", kEntryWholeDigits, Kind::Number, -9999999},
        {u"10000000", kEntryWholeDigits, Kind::Damaged, 0},
        {u"1 0000000", kEntryWholeDigits, Kind::Damaged, 0},     // Val reads across blanks
        {u"１００００００００", kEntryWholeDigits, Kind::Damaged, 0},
        {u"1e999", kEntryWholeDigits, Kind::Damaged, 0},
        {u"1e3", kEntryWholeDigits, Kind::Damaged, 0},
        {u"1E+308", kEntryWholeDigits, Kind::Damaged, 0},
        {u"2.5e-3", kEntryWholeDigits, Kind::Damaged, 0},
        {u"&HFFFFFFFF", kEntryWholeDigits, Kind::Damaged, 0},
        {u"&H10", kEntryWholeDigits, Kind::Damaged, 0},
        {u" &O17", kEntryWholeDigits, Kind::Damaged, 0},
        // a "D" exponent is no entry's either, but where a field joins two numbers by it
        {u"22D19", kEntryWholeDigits, Kind::Damaged, 0},
        {u"1D999", kEntryWholeDigits, Kind::Damaged, 0},
        {u"3D3", kStoreyHeightDigits, Kind::Damaged, 0},
        {u"1d400", kEntryWholeDigits, Kind::Damaged, 0},
        {u"1D", kEntryWholeDigits, Kind::Number, 1},
        {u"1e", kEntryWholeDigits, Kind::Number, 1},              // no exponent without its digits
        {u"12ab", kEntryWholeDigits, Kind::Number, 12},
        {u"3*5000", kEntryWholeDigits, Kind::Number, 3},
        {u"", kEntryWholeDigits, Kind::None, 0},
        {u"abc", kEntryWholeDigits, Kind::None, 0},
        {u"e5", kEntryWholeDigits, Kind::None, 0},
        // short forms of digits and a point, up to and just past the digits the entry takes
        {u".5", kEntryWholeDigits, Kind::Number, 0.5},
        {u"0.", kStoreyHeightDigits, Kind::Number, 0},
        {u".", kEntryWholeDigits, Kind::None, 0},
        {u"1.2.3", kStoreyHeightDigits, Kind::Number, 1.2},
        {u"0000000", kEntryWholeDigits, Kind::Number, 0},
        {u"12345", kStoreyHeightDigits, Kind::Number, 12345},
        {u"12345.", kStoreyHeightDigits, Kind::Number, 12345},
        {u"123456.", kStoreyHeightDigits, Kind::Damaged, 0},
        {u"99999.5", kStoreyHeightDigits, Kind::Number, 99999.5},
        {u"+12", kStoreyHeightDigits, Kind::Number, 12},
        {u"１２.５", kStoreyHeightDigits, Kind::Number, 12.5},
        {u"12e1", kEntryWholeDigits, Kind::Damaged, 0},
        {u"1.e1", kEntryWholeDigits, Kind::Damaged, 0},
    };
    for (const auto& c : cases) {
        const QString text = QString::fromUtf16(c.text);
        SCOPED_TRACE(text.toStdString() + " digits " + std::to_string(c.digits));
        const FieldNumber f = CalcField_Entered(text, c.digits);
        EXPECT_EQ(f.kind, c.kind);
        EXPECT_EQ(f.orZero(), c.value);
        EXPECT_EQ(StoredNumber_Damaged(text, c.digits), c.kind == Kind::Damaged);
        EXPECT_EQ(f.orOverflow(), c.value);   // no value in an entry's form is too large to hold
    }
}

// A field whose entry writes a plain number alone (the storey height, a level) holds nothing else
// (full-width digits read as the entry takes them): any other text is damaged and counts as 0,
// also one that starts with a number; an empty one is not entered.
TEST(NumberReading, AFieldWhoseEntryWritesAPlainNumberAloneIsDamagedInAnyOtherForm)
{
    const struct {
        const char16_t* text;
        Kind kind;
        double value;
    } cases[] = {
        {u"3500", Kind::Number, 3500},       {u" 3500\t", Kind::Number, 3500}, {u"3500.5", Kind::Number, 3500.5},
        {u"50", Kind::Number, 50},           {u"", Kind::None, 0},             {u"  ", Kind::None, 0},
        {u"x", Kind::Damaged, 0},            {u"3,500", Kind::Damaged, 0},     {u"3500mm", Kind::Damaged, 0},
        {u"35 00", Kind::Damaged, 0},        {u"\r3500", Kind::Damaged, 0},    {u"３５００", Kind::Number, 3500},
        {u"100000", Kind::Damaged, 0},       {u"3D3", Kind::Damaged, 0},       {u"1e3", Kind::Damaged, 0},
    };
    for (const auto& c : cases) {
        const QString text = QString::fromUtf16(c.text);
        SCOPED_TRACE(text.toStdString());
        const FieldNumber f = StoreyHeight_Entered(text);
        EXPECT_EQ(f.kind, c.kind);
        EXPECT_EQ(f.orZero(), c.value);
        EXPECT_EQ(StoreyHeight_Damaged(text), c.kind == Kind::Damaged);
    }
    // a level takes a sign and seven whole digits
    EXPECT_EQ(LevelStep_Entered(u"-1500").orZero(), -1500);
    EXPECT_EQ(LevelStep_Entered(u"150000").orZero(), 150000);
    EXPECT_TRUE(LevelStep_Entered(u"1,500").damaged());
}

// Where a field joins two numbers by "D" (the beam list's mixed main-bar diameters) the number
// before it is read, and each number is damaged as a number of its own.
TEST(NumberReading, AFieldThatJoinsTwoNumbersByDReadsTheFirst)
{
    using Kind = FieldNumber::Kind;
    const struct {
        const char16_t* text;
        Kind kind;
        double value;
    } cases[] = {
        {u"22D19", Kind::Number, 22},  {u"22", Kind::Number, 22},     {u"1D999", Kind::Number, 1},
        {u"1D400", Kind::Number, 1},   {u"D13", Kind::None, 0},       {u"1e3D19", Kind::Damaged, 0},
        {u"12345678D19", Kind::Damaged, 0}, {u"&H16D19", Kind::Damaged, 0}, {u"２２Ｄ１９", Kind::Number, 22},
    };
    for (const auto& c : cases) {
        const QString text = QString::fromUtf16(c.text);
        SCOPED_TRACE(text.toStdString());
        const FieldNumber f = CalcField_Entered(text, kEntryWholeDigits, DMark::Joins);
        EXPECT_EQ(f.kind, c.kind);
        EXPECT_EQ(f.orZero(), c.value);
        EXPECT_EQ(StoredNumber_Damaged(text, kEntryWholeDigits, DMark::Joins), c.kind == Kind::Damaged);
    }
}

// A bar diameter gives a bar where it is a whole diameter as an entry writes it: a "D" joins two
// only in a field that joins two diameters by it (the beam list's main bars), where the diameter
// before it is read; a row's diameter is one diameter, or the second of a mixed pair after "+".
TEST(NumberReading, ABarDiameterReadsADAsAnExponentButWhereItsFieldJoinsTwo)
{
    const struct {
        const char16_t* text;
        double value;    // BarDia_Value
        double joined;   // BarDia_Value where "D" joins two diameters
    } cases[] = {
        {u"13", 13, 13},       {u"D13", 0, 0},     {u"3D3", 0, 3},     {u"1D999", 0, 0},
        {u"22D19", 0, 22},     {u"10+13", 0, 0},   {u"13D", 0, 0},     {u"1e999", 0, 0},
        {u"1e3D19", 0, 0},     {u"", 0, 0},        {u"0", 0, 0},       {u"１３", 13, 13},
        {u"+19", 19, 0},       {u"+308", 0, 0},    {u"13.0", 0, 0},    {u" 13", 0, 0},
    };
    for (const auto& c : cases) {
        const QString text = QString::fromUtf16(c.text);
        SCOPED_TRACE(text.toStdString());
        EXPECT_EQ(BarDia_Value(text), c.value);
        EXPECT_EQ(BarDia_Counted(text), c.value > 0);
        EXPECT_EQ(BarDia_Value(text, DMark::Joins), c.joined);
    }
}

// A row's diameter is the one diameter of its field as the row writes it ("09" is 9); a field
// holding anything else gives the row no diameter.
TEST(NumberReading, ARowsDiameterIsItsFieldsOneDiameterAsARowWritesIt)
{
    const struct {
        const char16_t* stored;
        const char* row;
    } cases[] = {
        {u"13", "13"}, {u"5", "5"},   {u"09", "9"},  {u"１３", "13"}, {u"013", ""},  {u"0", ""},    {u"00", ""},
        {u"", ""},     {u"100", ""},  {u"D13", ""},  {u"13+19", ""},  {u" 13", ""},  {u"13.0", ""}, {u"-13", ""},
    };
    for (const auto& c : cases) {
        const QString stored = QString::fromUtf16(c.stored);
        SCOPED_TRACE(stored.toStdString());
        EXPECT_EQ(BarDia_RowText(stored), QString::fromUtf8(c.row));
    }
}

// One reading of a bar-diameter field, chosen by whether the field takes a pair ("+") or a join
// ("D"): no bar, or whole diameters; a field holding anything else is no bar, never split at an
// exponent's sign or read by its leading number.
TEST(NumberReading, ABarDiameterFieldGivesNoBarOrWholeDiameters)
{
    using B = BarDiaField;
    const struct {
        const char16_t* text;
        B field;
        std::vector<int> dias;   // none: no bar
        bool zeroed;             // counted as 0 though it holds more than no bar
    } cases[] = {
        {u"13", B::One, {13}, false},          {u"13", B::Pair, {13}, false},         {u"13", B::Joined, {13}, false},
        {u"", B::One, {}, false},              {u"0", B::Pair, {}, false},            {u"00", B::Joined, {}, false},
        {u"13+19", B::Pair, {13, 19}, false},  {u"13+19", B::One, {}, true},          {u"13+19", B::Joined, {}, true},
        {u"22D19", B::Joined, {22, 19}, false}, {u"22D19", B::Pair, {}, true},        {u"22D19", B::One, {}, true},
        {u"1E+308", B::Pair, {}, true},        {u"1E+308", B::One, {}, true},         {u"13+1e999", B::Pair, {}, true},
        {u"10+3D3", B::Pair, {}, true},        {u"4*5000", B::One, {}, true},         {u"4+99999", B::Pair, {}, true},
        {u"2＋2", B::Pair, {}, true},          {u"１３+１９", B::Pair, {13, 19}, false}, {u"13.5", B::One, {}, true},
        {u"-13", B::One, {}, true},            {u"+13", B::Pair, {}, true},           {u"13+", B::Pair, {}, true},
        {u"13+0", B::Pair, {}, true},          {u"100", B::One, {}, true},            {u"3D3", B::One, {}, true},
        {u"1D999", B::Joined, {}, true},       {u"なし", B::One, {}, false},              {u" 13", B::One, {}, true},
        {u"1013", B::Adjoined, {10, 13}, false}, {u"13", B::Adjoined, {13}, false},    {u"1300", B::Adjoined, {}, true},
        {u"10+13", B::Adjoined, {}, true},     {u"101", B::Adjoined, {}, true},       {u"1013", B::One, {}, true},
        {u"01", B::One, {1}, false},           {u"09+13", B::Pair, {9, 13}, false},   {u"9D13", B::Joined, {9, 13}, false},
        {u"9", B::Adjoined, {9}, false},       {u"13D", B::Joined, {}, true},         {u"D13", B::Joined, {}, true},
    };
    for (const auto& c : cases) {
        const QString text = QString::fromUtf16(c.text);
        SCOPED_TRACE(text.toStdString() + " field " + std::to_string(int(c.field)));
        const BarDias d = BarDias_Read(text, c.field);
        ASSERT_EQ(d.count, int(c.dias.size()));
        for (size_t i = 0; i < c.dias.size(); ++i) {
            EXPECT_EQ(d.dia[i], c.dias[i]);
            EXPECT_EQ(d.text(int(i)), QString::number(c.dias[i]));
        }
        EXPECT_EQ(BarDia_Zeroed(text, c.field), c.zeroed);
        // the field as the calculations take it: the diameters' texts, joined as the field joins
        // them (the wall's two digits each), never the stored text where it differs ("01" is "1")
        QString taken;
        for (size_t i = 0; i < c.dias.size(); ++i) {
            const QString dia = QString::number(c.dias[i]);
            if (c.field == B::Adjoined)
                taken += dia.rightJustified(2, u'0');
            else
                taken += (i > 0 ? QString(c.field == B::Joined ? u'D' : u'+') : QString()) + dia;
        }
        EXPECT_EQ(BarDias_FieldText(text, c.field), taken);
    }
}

// A window draws and checks a list value as the calculations count it: a value no entry writes is
// 0 for the window as for the calculation, where the runtime's reading would take it as a number.
TEST(NumberReading, AWindowReadsAListValueAsTheCalculationsCountIt)
{
    const struct {
        const char16_t* text;
        double value, count;   // ListField_Number, ListField_Count
        double joined;         // ListField_Number where "D" joins two numbers
    } cases[] = {
        {u"150", 150, 150, 150},      {u"３５００", 3500, 3500, 3500}, {u"", 0, 0, 0},
        {u"x", 0, 0, 0},              {u"1e3", 0, 0, 0},               {u"3D3", 0, 0, 3},
        {u"&H10", 0, 0, 0},           {u"12345678", 0, 0, 0},          {u"1234567", 1234567, 0, 1234567},
        {u"12345", 12345, 0, 12345},  {u"1e999", 0, 0, 0},             {u"22D19", 0, 0, 22},
        {u"3*5000", 3, 3, 3},
    };
    for (const auto& c : cases) {
        const QString text = QString::fromUtf16(c.text);
        SCOPED_TRACE(text.toStdString());
        EXPECT_EQ(ListField_Number(text), c.value);
        EXPECT_EQ(ListField_Number(text), CalcField_Entered(text).orZero());
        EXPECT_EQ(ListField_Count(text), c.count);
        EXPECT_EQ(ListField_Count(text), CalcField_Count(text));
        EXPECT_EQ(ListField_Number(text, DMark::Joins), c.joined);
    }
}

// A dimension goes into a formula as the calculation counts it: a plain number as it stands, a
// damaged one as 0, and any other form as the number counted, so that the sheet reads the
// formula as the calculation counted it; a length in bar diameters keeps its "d".
TEST(NumberReading, ADimensionWrittenIntoAFormulaIsTheNumberTheCalculationCounted)
{
    const struct {
        const char16_t* text;
        const char16_t* written;   // CalcField_AsEntered
        const char16_t* inD;       // CalcField_LengthAsEntered
    } cases[] = {
        {u"200", u"200", u"200"},          {u"150.5", u"150.5", u"150.5"},  {u"9999999", u"9999999", u"9999999"},
        {u" 35", u" 35", u" 35"},          {u"", u"", u""},                 {u"x", u"0", u"0"},
        {u"1e999", u"0", u"0"},            {u"&HFFFFFFFF", u"0", u"0"},     {u"99999999999999999999", u"0", u"0"},
        {u"1e2", u"0", u"0"},              {u"3*5000", u"3", u"3"},         {u"3,500", u"3", u"3"},
        {u"10-13", u"10", u"10"},          {u"３５", u"35", u"35"},         {u"35\t", u"35", u"35"},
        {u"4+99999", u"4", u"4"},          {u"12d", u"12", u"12d"},         {u"12,5d", u"12", u"12d"},
        {u"1e3d", u"0", u"0d"},            {u"3*5000D", u"3", u"3D"},       {u"-5", u"-5", u"-5"},
        {u"\r12d", u"0", u"0d"},          {u"12d\r", u"12", u"12d"},      {u" 12d ", u"12", u" 12d"},
    };
    for (const auto& c : cases) {
        const QString text = QString::fromUtf16(c.text);
        SCOPED_TRACE(text.toStdString());
        const SheetDimension d = CalcField_AsEntered(text);
        EXPECT_EQ(d.text(), QString::fromUtf16(c.written));
        EXPECT_EQ(CalcField_LengthAsEntered(text).text(), QString::fromUtf16(c.inD));
        // the number before the "d" is the one the calculation counts of the field
        EXPECT_EQ(CalcField_LengthNumber(text).value(), CalcField_Entered(text).orZero());
        // what the formula holds reads as the calculation counted the field
        if (!text.trimmed().isEmpty()) {
            EXPECT_EQ(CalcField_Entered(d.text()).orZero(), CalcField_Entered(text).orZero());
        }
    }
}

// A length formula is made only of typed parts: a stored text is no part of one, and its text is
// the parts' texts in order, joined in one or part by part, a stored dimension as its reading
// wrote it.
TEST(NumberReading, ALengthFormulaIsMadeOfTypedPartsOnly)
{
    static_assert(!std::is_constructible_v<SheetFormula, QString>);
    static_assert(!std::is_convertible_v<QString, SheetFormula>);
    static_assert(!std::is_convertible_v<QStringView, SheetFormula>);
    const SheetDimension lap = CalcField_AsEntered(QStringLiteral("3*5000"));
    const SheetCount legs = CalcField_CountAsEntered(QStringLiteral("2+1"));
    const SheetFormula span = SheetFormula::Figure(QStringLiteral("6.00"));
    const SheetFormula chained = u"√(" + span + QLatin1Char('+') + lap + "d)*" + legs;
    EXPECT_EQ(chained.text(), QStringLiteral("√(6.00+3d)*2"));
    EXPECT_EQ(SheetFormula::Joined(u"√(", span, QLatin1Char('+'), lap, "d)*", legs), chained);
    // a formula taken as a part is not changed by what is joined after it
    SheetFormula grown = span;
    grown += "+0.15";
    EXPECT_EQ(span.text(), QStringLiteral("6.00"));
    EXPECT_EQ((grown + u"+12d").text(), QStringLiteral("6.00+0.15+12d"));
    EXPECT_TRUE(SheetFormula().isEmpty());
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
