#pragma once
// How a text becomes a number by Val's rules. Which reading a text takes depends on what it is and
// who reads it, never on the caller's memory: every such number outside the VB runtime goes
// through one of the readings below.
//
// | reading           | the text                                   | no number     | too large to hold        |
// |-------------------|--------------------------------------------|---------------|--------------------------|
// | Entry_Number      | typed: an entry box, the calculator, a     | 0             | vb::Error 6 (overflow),  |
// |                   | cell or field being entered                |               | for the window's trap    |
// | Stored_Number     | stored (a name's part, a plan element's    | 0             | 0                        |
// |                   | field), read by a window to show, draw or  |               |                          |
// |                   | check it                                   |               |                          |
// | ListField_Number  | a list or settings value read by a window  | 0             | 0 (a damaged one too, as |
// |                   | to show, draw or check it                  |               | the calculations count   |
// |                   |                                            |               | it: CalcField_Entered)   |
// | ListField_Count   | a list's count read by a window            | 0             | 0 (as CalcField_Count)   |
// | CalcField_Read    | stored, read by a calculation              | said (None)   | said (TooLarge)          |
// | CalcField_Entered | stored, read by a calculation as its entry | said (None)   | never: a form no entry   |
// |                   | could have written it                      |               | writes is Damaged, 0     |
// |                   |                                            |               | ("1e3", "3D3", "&H10",   |
// |                   |                                            |               | 20 digits)               |
// | CalcField_Count   | stored count read by a calculation (bars,  | 0 bars        | 0 bars (and so is a      |
// |                   | corners, hoop legs)                        |               | count beyond 4 digits or |
// |                   |                                            |               | a damaged one)           |
// | CalcField_        | stored dimension (a lap length, a rise) a  | "" as it is,  | "0" (a damaged one too); |
// |   AsEntered       | calculation writes into a length formula   | else "0"      | "3*5000" as "3"          |
// |                   | (a SheetDimension)                         |               |                          |
// | CalcField_Count-  | stored count a calculation writes into a   | "" as it is,  | "0" (a damaged one too); |
// |   AsEntered       | count cell (a SheetCount)                  | else "0"      | "3*5000" as "3"          |
// | CalcField_Spacing-| stored spacing a calculation writes into a | "0"           | "0" (a damaged one too); |
// |   AsEntered       | count formula (a SheetCount)               |               | "3*5000" as "3"          |
// | FileField_Number  | a field of a job file, read into a number  | 0             | vb::Error 6, which the   |
// |                   | member by a file reader                    |               | reader counts as damage  |
//
// In all but FileField_Number full-width digits, signs and point read as narrow ones; blanks
// inside a number are ignored, reading stops at the first character that cannot continue it,
// "&H"/"&O" read hexadecimal and octal (VB's Val). A file's field holds no full-width digits:
// there "１２" is no number.
//
// vb::Val, vb::StoredVal and vb::FieldVal stay the runtime's primitives under these names; nothing
// outside src/platform/ and number_reading.cpp calls them (tools/check_number_readings.py).
// qrt95::LeadNum (number_text.h) is a rule of its own: the leading number of the texts formulas
// and sheets exchange their numbers in, ±inf past the double range for its caller to check.
#include "platform/core/currency.h"
#include "shared/model/formula/number_text.h"

#include <QChar>
#include <QHashFunctions>
#include <QLatin1Char>
#include <QString>
#include <QStringView>

#include <concepts>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace qrt95 {

// A typed entry: its number, 0 where it holds none; a number too large to hold raises vb::Error 6
// (overflow), which the window's trap reports as the runtime's message.
double Entry_Number(QStringView typed);
inline double Entry_Number(const QString& typed) { return Entry_Number(QStringView(typed)); }

// A stored text read by a window: its number, 0 where it holds none or a number too large to
// hold. Never an error. A list mark's value or a setting is read with ListField_Number instead.
double Stored_Number(QStringView stored);
inline double Stored_Number(const QString& stored) { return Stored_Number(QStringView(stored)); }

// What a stored field read by a calculation holds. The calculation applies its own rule to a
// field that is no number or too large to hold: count it as 0 (orZero), or stop the run naming
// the element and the field.
struct FieldNumber {
    // Damaged: a number in a form the field's entry could never have written
    // (CalcField_Entered); it counts as 0.
    enum class Kind : uint8_t { Number, None, TooLarge, Damaged };
    Kind kind = Kind::None;
    double value = 0;   // the number; 0 where the field holds none, one too large to hold or a damaged one

    bool isNumber() const { return kind == Kind::Number; }
    bool none() const { return kind == Kind::None; }
    bool tooLarge() const { return kind == Kind::TooLarge; }
    bool damaged() const { return kind == Kind::Damaged; }
    // The number, 0 for a field that is no number, too large to hold or damaged.
    double orZero() const { return value; }
    // The number, 0 for no number or a damaged one; vb::Error 6 (overflow) for one too large to
    // hold, for a run whose floor trap stops it there.
    double orOverflow() const;
    // The same, the error naming the field and its text after the runtime's overflow text
    // ("値を読めません: 名前の高さ 1e999"), as a stop at a damaged list names its field.
    double orOverflow(const QString& field, QStringView stored) const;
};
FieldNumber CalcField_Read(QStringView stored);
inline FieldNumber CalcField_Read(const QString& stored) { return CalcField_Read(QStringView(stored)); }

// ---- what a run's readings count as 0 ----
// A reading that counts a stored text as 0 for its form (StoredNumber_Damaged, StoredPlain_Damaged,
// a count beyond a count cell, a diameter field that gives no bar) tells the recorder of the run
// reading on this thread (ZeroedReadings, zeroed_values.h), which knows the field the text belongs
// to; outside a run no one is told. Only the text's place counts: a part of it read on its own
// ("1e999" of "13+1e999") tells its field as well.
class StoredZeroRecorder {
public:
    virtual ~StoredZeroRecorder() = default;
    // `stored` was counted as 0; whether the recorder knows the field it lies in.
    virtual bool countedAsZero(QStringView stored) = 0;
    // A text counted as 0 that neither it nor a field it was made from (StoredZero_From) lies in
    // a field the recorder knows: the recorder may know what is being read all the same.
    virtual void countedAsZeroElsewhere() {}
};
// The recorder of this thread's run (nullptr outside one), set for as long as the scope lives.
class StoredZeroRecorderScope {
public:
    explicit StoredZeroRecorderScope(StoredZeroRecorder* r);
    ~StoredZeroRecorderScope();
    StoredZeroRecorderScope(const StoredZeroRecorderScope&) = delete;
    StoredZeroRecorderScope& operator=(const StoredZeroRecorderScope&) = delete;

private:
    StoredZeroRecorder* before_;
};
// A text counted as 0, told to the run's recorder.
void StoredZero_Report(QStringView stored);
// While it lives, a text made from the stored field `field` (a copy of a part of it) that a
// reading counts as 0, and that the recorder does not know, is told as that field (the innermost
// such field the recorder knows).
class StoredZero_From {
public:
    explicit StoredZero_From(const QString& field);
    ~StoredZero_From();
    StoredZero_From(const StoredZero_From&) = delete;
    StoredZero_From& operator=(const StoredZero_From&) = delete;

private:
    friend void StoredZero_Report(QStringView stored);
    const QString& field_;
    const StoredZero_From* before_;
};

// While it lives, which of `inputs` a reading within a run counts as 0 (the text told, or a field
// it was cut from, lying in one of them) is added to `counted` as its index, once each: what a
// memo's entry keeps, so that a hit tells what the readings it stands for would have told
// (StoredZero_Retell). Watches nest: each reading is seen by every watch alive.
class StoredZero_Watch {
public:
    StoredZero_Watch(std::span<const QString* const> inputs, std::vector<uint16_t>& counted);
    // The same with the inputs gathered (fill(context, into)) only once a reading counts a text as
    // 0: a watch on sound values costs its pointers alone.
    using Fill = void (*)(const void* context, std::vector<const QString*>& into);
    StoredZero_Watch(Fill fill, const void* context, std::vector<uint16_t>& counted);
    ~StoredZero_Watch();
    StoredZero_Watch(const StoredZero_Watch&) = delete;
    StoredZero_Watch& operator=(const StoredZero_Watch&) = delete;

private:
    friend void StoredZero_Report(QStringView stored);
    void saw(QStringView text);
    std::span<const QString* const> inputs_;
    Fill fill_ = nullptr;
    const void* context_ = nullptr;
    std::vector<const QString*> filled_;
    std::vector<uint16_t>& counted_;
    StoredZero_Watch* before_;
};
// A memo hit for `inputs` (of the element at hand, in the order of the entry's watch) tells those
// of them that the entry's readings counted as 0 (`counted`) as counted as 0 again. Nothing to do
// where the entry's readings counted none.
void StoredZero_Retell(std::span<const QString* const> inputs, std::span<const uint16_t> counted);

// ---- a stored value as its own entry could have written it ----
// Every entry of a quantity (the calculator's keys and the entry boxes) writes digits, a sign, one
// point and, in a few cells, the calculator's operators; none writes an exponent or a hexadecimal
// or octal form, and none takes more whole digits than kEntryWholeDigits, the most a sheet's
// formula value holds (9999999). A stored value in any other form was written by no entry (a
// damaged or hand-edited file): it is no quantity of its kind. Values in an entry's form stay as
// they are, also where today's entry checks would refuse them (files of older versions).
constexpr int kEntryWholeDigits = 7;
// The storey height's entry: 100 to 99999 mm, five whole digits.
constexpr int kStoreyHeightDigits = 5;

// What a "D" after a number is in a field, by what the field's entry writes there: an exponent
// as Val reads one, which no entry writes (Exponent: every field but these), or the join of two
// numbers (Joins: the beam list's mixed main-bar diameters "22D19", the slab's counted bars
// "3D10"), where the number ends before it.
enum class DMark : uint8_t { Exponent, Joins };

// Whether the stored text holds its number in a form its entry could never have written: "&H" /
// "&O" (any "&" where the number starts), an exponent as Val reads one ("1e3", "1E+308", "3D3";
// a "D" only where `d` says it is one), or more whole digits than wholeDigits (leading zeros not
// counted). A text holding no number is not damaged.
bool StoredNumber_Damaged(QStringView stored, int wholeDigits = kEntryWholeDigits, DMark d = DMark::Exponent);
inline bool StoredNumber_Damaged(const QString& stored, int wholeDigits = kEntryWholeDigits, DMark d = DMark::Exponent)
{
    return StoredNumber_Damaged(QStringView(stored), wholeDigits, d);
}
// Whether the stored text is a plain decimal as an entry writes it: blanks around, an optional
// sign, ASCII digits with at most one point, nothing else (a formula sheet reads it as Val does).
bool StoredNumber_IsPlain(QStringView stored);

// Whether a stored value of a field whose entry writes a plain decimal alone (the storey height,
// the CL-GL steps, the premium rate) is in a form that entry never writes: a text that is not
// empty (blanks aside) and no plain decimal once its full-width digits, sign and point read as
// narrow ones, as the entry takes them (StoredNumber_IsPlain: "x", "3,500", "3500mm"; "３５００"
// is plain), or a plain one StoredNumber_Damaged names (more whole digits than wholeDigits). An
// empty field is one not entered. Fields whose entries let a text follow the number ("35d",
// "29φ以上") are read by StoredNumber_Damaged alone.
bool StoredPlain_Damaged(QStringView stored, int wholeDigits = kEntryWholeDigits);

// A stored field read by a calculation as its entry could have produced it: CalcField_Read, but a
// field in a damaged form (StoredNumber_Damaged) is Kind::Damaged with the value 0, so that it
// counts as 0 and never reaches a quantity as another number. Where "D" joins two numbers the
// number before it is read ("22D19" is 22). No field in an entry's form is too large to hold, so
// this reading never gives TooLarge.
FieldNumber CalcField_Entered(QStringView stored, int wholeDigits = kEntryWholeDigits, DMark d = DMark::Exponent);
inline FieldNumber CalcField_Entered(const QString& stored, int wholeDigits = kEntryWholeDigits, DMark d = DMark::Exponent)
{
    return CalcField_Entered(QStringView(stored), wholeDigits, d);
}

// The same of a field whose entry writes a plain decimal alone: Kind::Damaged, 0, where
// StoredPlain_Damaged names it; an empty field is None.
FieldNumber CalcField_PlainEntered(QStringView stored, int wholeDigits = kEntryWholeDigits);
inline FieldNumber CalcField_PlainEntered(const QString& stored, int wholeDigits = kEntryWholeDigits)
{
    return CalcField_PlainEntered(QStringView(stored), wholeDigits);
}
// A floor's storey height (its entry: plain digits, kStoreyHeightDigits whole ones) and a CL-GL
// step (a plain decimal) as every calculation and window reads them.
inline bool StoreyHeight_Damaged(QStringView stored) { return StoredPlain_Damaged(stored, kStoreyHeightDigits); }
inline FieldNumber StoreyHeight_Entered(QStringView stored) { return CalcField_PlainEntered(stored, kStoreyHeightDigits); }
inline FieldNumber LevelStep_Entered(QStringView stored) { return CalcField_PlainEntered(stored); }

// A list mark's value or a setting read by a window to show, draw or check it: the number the
// calculations count it as (CalcField_Entered(...).orZero()), so that no window draws or takes
// for entered a value the calculations count otherwise: 0 where it holds no number, one too
// large to hold or one in a form no entry writes ("1e3", "3D3", "&H10", eight whole digits),
// which the window names when it opens (list_damaged_values.h); where "D" joins two numbers
// (DMark::Joins) the number before it. The numbers of a mark's name keep Stored_Number, as the
// calculations read names with CalcField_Read.
double ListField_Number(QStringView stored, DMark d = DMark::Exponent);
inline double ListField_Number(const QString& stored, DMark d = DMark::Exponent)
{
    return ListField_Number(QStringView(stored), d);
}

// ---- bar diameters ----
// What a bar-diameter field holds, by what its entry writes there (the fields' table:
// list_damaged_values.cpp; the beam list's main bars: kBemMainBarDias):
enum class BarDiaField : uint8_t {
    One,      // one diameter ("13"): every field but these
    Pair,     // one, or two joined by "+" for mixed bars ("10+13"): the stair's zigzag and long
              // bars, the footing's base bars, the strip footing's short main bars
    Joined,   // one, or two joined by "D" ("22D19"): the beam list's main bars
    Adjoined, // one, or two written side by side in two digits each ("1013"): the wall list's
              // vertical and horizontal bars
};
// The whole digits of a diameter an entry writes (the list diameters D10 to D41).
constexpr int kBarDiaDigits = 2;

// A bar-diameter field's bars as every calculation, the rows' grouping and the list windows read
// them: no bar, or one or two whole diameters, each a whole number above 0 of at most
// kBarDiaDigits digits (full-width digits read as narrow ones). Any other text is no bar: empty,
// "0", and every form no entry writes ("1E+308", "13+1e999", "10+3D3", "4*5000", "2＋2", "13.5",
// "-13", " 13", a pair in a field of one diameter). A row's diameter is the text of one of them.
struct BarDias {
    int16_t dia[2] = {0, 0};
    int16_t count = 0;   // 0: no bar

    bool none() const { return count == 0; }
    // Diameter i (0 or 1) as a row writes it ("13").
    QString text(int i) const;
    // Diameter i as a row writes it where the reading gave one, "" (no bar) where it gave fewer.
    QString row(int i) const { return i < count ? text(i) : QString(); }
};
// A whole diameter as a row writes it ("13"); "" for one of more than kBarDiaDigits digits.
const QString& BarDia_Text(int16_t dia);
inline QString BarDias::text(int i) const { return BarDia_Text(dia[i]); }
BarDias BarDias_Read(QStringView stored, BarDiaField field = BarDiaField::One);
inline BarDias BarDias_Read(const QString& stored, BarDiaField field = BarDiaField::One)
{
    return BarDias_Read(QStringView(stored), field);
}
// Whether the field holds what an entry writes for no bar: no digit but 0 (empty, a word as
// "なし", "0").
bool BarDia_Blank(QStringView stored);
// Whether the reading counts the field as 0 though it holds a number other than an entry's no
// bar: the value a list window and a run name.
inline bool BarDia_Zeroed(QStringView stored, BarDiaField field)
{
    return BarDias_Read(stored, field).none() && !BarDia_Blank(stored);
}

// A row's diameter text as the reading gave it: one whole diameter ("13"), or the second of a
// mixed pair with its "+" ("+19", which marks the footing's second base-bar row); its number,
// 0 for any other text. DMark::Joins: the first diameter of a beam list's main-bar field
// ("22D19" is 22).
double BarDia_Value(const QString& dia, DMark d = DMark::Exponent);
// Whether a row's diameter text gives a bar: BarDia_Value above 0. A diameter that is empty, 0,
// two or in a form no entry writes ("1e999", "1e3", "3D3", "13+19", "4*5000") is no bar, and
// no calculation writes its row.
inline bool BarDia_Counted(const QString& dia)
{
    // told at once of what nearly every row holds, two plain digits ("13")
    if (dia.size() == 2 && dia[0] >= u'0' && dia[0] <= u'9' && dia[1] >= u'0' && dia[1] <= u'9')
        return dia[0] != u'0' || dia[1] != u'0';
    return BarDia_Value(dia) > 0;
}
// What a row writes of a field of one diameter: the reading's text, "" for no bar (a row the
// grouping leaves out).
QString BarDia_RowText(const QString& stored);
// A field as the calculations take it, by the one reading of its kind: "" for no bar, one
// whole diameter ("13"), or two joined as the field joins them ("13+19", "22D19"; the wall
// list's side by side, two digits each: "1013").
QString BarDias_FieldText(const QString& stored, BarDiaField field);

// The largest bar count a sheet row's count cell holds (four digits).
constexpr int kBarCountMax = 9999;
// A count a calculation reads from a stored field (main, base, head and sub bars, wall-column
// corner and sub bars, hoop legs): the field's number where its whole count (rounded half to
// even) is within ±kBarCountMax. A field that is no number, a damaged one (CalcField_Entered:
// "1e3", "&H10", "1e999"), one whose count is beyond that (no count a sheet row can hold) or one
// below 0 ("-500", "-0.5") counts as 0 bars, told to the run's recorder.
double CalcField_Count(QStringView stored);
inline double CalcField_Count(const QString& stored) { return CalcField_Count(QStringView(stored)); }

// Where a mixed count of two bar sizes ("4+2", or "4＋2" as the keyboard types it) joins its two
// counts: the index of its first plus sign of either width, -1 for a count of one size. Every
// reader of a mixed count (the calculations, the list windows' checks and naming) splits there.
inline qsizetype MixedCount_Join(QStringView count)
{
    for (qsizetype i = 0; i < count.size(); ++i)
        if (count[i] == u'+' || count[i] == u'\uFF0B')
            return i;
    return -1;
}

// Whether a mixed count ("3+2") is damaged as a whole, before it is split at its "+": its first
// number in a form no entry writes that reaches past the "+" ("1E+308", an exponent whose sign
// the "+" is). Its readers count every part as 0 bars; a part damaged on its own ("1e3+2") is 0
// bars alone.
bool CalcField_CountsDamaged(QStringView stored);

class SheetCount;
class SheetDimension;
class SheetFormula;
SheetCount CalcField_CountAsEntered(const QString& stored);
SheetCount CalcField_SpacingAsEntered(const QString& stored);

// A literal of the calculation's own in a formula: an operator or a few characters ('@', "+1",
// u"*("), never a text made at run time.
template <typename T>
concept SheetLiteral_Part =
    std::same_as<std::remove_cvref_t<T>, QLatin1Char> ||
    (std::is_array_v<std::remove_cvref_t<T>> && (std::same_as<std::remove_extent_t<std::remove_cvref_t<T>>, char> ||
                                                 std::same_as<std::remove_extent_t<std::remove_cvref_t<T>>, char16_t>));
// A part of a count formula that is the calculation's own: such a literal. A length joins a count
// formula as its type (a SheetFormula), a stored dimension as its reading wrote it (a
// SheetDimension), never as a text.
template <typename T>
concept SheetCount_Part = SheetLiteral_Part<T>;
// A part a dimension joins into a formula's text: a literal, or a text of the calculation's own.
template <typename T>
concept SheetText_Part = !std::same_as<std::remove_cvref_t<T>, SheetCount> && !std::same_as<std::remove_cvref_t<T>, SheetFormula> &&
                         (SheetLiteral_Part<T> || std::is_constructible_v<QString, const T&>);

// The text of such a part.
template <typename Part>
    requires SheetText_Part<Part>
QString SheetPart_Text(const Part& p)
{
    using T = std::remove_cvref_t<Part>;
    if constexpr (std::same_as<T, QLatin1Char>)
        return QString(QChar(p));
    else if constexpr (std::is_array_v<T> && std::same_as<std::remove_extent_t<T>, char>)
        return QString::fromLatin1(p, qsizetype(std::extent_v<T> - 1));
    else if constexpr (std::is_array_v<T> && std::same_as<std::remove_extent_t<T>, char16_t>)
        return QString::fromUtf16(p, qsizetype(std::extent_v<T> - 1));
    else
        return QString(p);
}

// What a sheet row's count cell takes: a count, a spacing, or a count formula made of them (a run
// "@" a spacing "+1", a count "*" a number of layers). A stored count or spacing becomes one only
// through its reading (CalcField_CountAsEntered, CalcField_SpacingAsEntered), a number only as
// one the calculation counted itself (Counted), and a formula only by joining one of those to
// the calculation's own parts: a run or length as its type (a SheetFormula: a length it measured,
// a figure it formatted), a stored dimension as its reading wrote it (a SheetDimension), its
// literals (operators, "+1"); no text joins one. The default is the empty cell. The row writers
// take it, so that a stored text cannot reach a count cell or a count formula as it stands, and
// read its text only where they write the cell. What the type cannot hold off (a formula begun
// from the empty count, a stored count counted past CalcField_Count, a cell written from a text,
// a stored text marked as a figure) tools/check_number_readings.py refuses.
class SheetCount {
public:
    // The way a row writes a number it counted (PlainText, BarCount_Text, vb::NumText ...).
    using Written = QString (*)(double);

    SheetCount() = default;
    // A count, a spacing or a count formula's number the calculation counted itself, written as
    // `written` writes it.
    static SheetCount Counted(double n, Written written) { return SheetCount(written(n)); }
    static SheetCount Counted(double n) { return SheetCount(PlainText(n)); }
    // A word of the calculation's own in the count cell (a bar the list leaves out, "なし"): a
    // literal, never a stored text.
    template <size_t N>
    static SheetCount Literal(const char16_t (&word)[N]) { return SheetCount(QString::fromUtf16(word, qsizetype(N - 1))); }
    // A count formula begun from a run the calculation measured (a length, "6.00", or a formula
    // of its own, "(3.20-0.70)") that a spacing then divides: "6.00@200+1".
    explicit SheetCount(const SheetFormula& run);

    // The text the count cell holds; taken out of a count written over.
    const QString& text() const { return text_; }
    QString takeText() && { return std::move(text_); }
    bool isEmpty() const { return text_.isEmpty(); }
    friend bool operator==(const SheetCount&, const SheetCount&) = default;
    friend size_t qHash(const SheetCount& c, size_t seed = 0) noexcept { return qHash(c.text_, seed); }

    // The count formula of this one and the calculation's own part after or before it, appended
    // in place where this one is a temporary (a chain of parts is one text grown).
    friend SheetCount operator+(SheetCount a, const SheetCount& b) { return std::move(a += b); }
    template <SheetCount_Part Part>
    friend SheetCount operator+(SheetCount a, const Part& b) { return std::move(a += b); }
    template <SheetCount_Part Part>
    friend SheetCount operator+(const Part& a, const SheetCount& b)
    {
        QString t;
        t.reserve(literalSize(a) + b.text_.size());
        appendLiteral(t, a);
        t.append(b.text_);
        return SheetCount(std::move(t));
    }
    // A stored dimension in a count formula joins as its reading wrote it.
    friend SheetCount operator+(SheetCount a, const SheetDimension& b);
    friend SheetCount operator+(const SheetDimension& a, const SheetCount& b);
    // A run or length of the calculation's own after a count formula ("2*(" a run "/" a spacing).
    friend SheetCount operator+(SheetCount a, const SheetFormula& b);
    SheetCount& operator+=(const SheetCount& b) { text_ += b.text_; return *this; }
    template <SheetCount_Part Part>
    SheetCount& operator+=(const Part& b)
    {
        appendLiteral(text_, b);
        return *this;
    }

private:
    explicit SheetCount(QString text) : text_(std::move(text)) {}
    // A literal's characters, appended without a text made of them.
    static qsizetype literalSize(QLatin1Char) { return 1; }
    template <size_t N>
    static qsizetype literalSize(const char (&)[N]) { return qsizetype(N - 1); }
    template <size_t N>
    static qsizetype literalSize(const char16_t (&)[N]) { return qsizetype(N - 1); }
    static void appendLiteral(QString& t, QLatin1Char c) { t.append(QChar(c)); }
    template <size_t N>
    static void appendLiteral(QString& t, const char (&p)[N]) { t.append(QLatin1StringView(p, qsizetype(N - 1))); }
    template <size_t N>
    static void appendLiteral(QString& t, const char16_t (&p)[N]) { t.append(QStringView(p, qsizetype(N - 1))); }
    friend SheetCount CalcField_CountAsEntered(const QString& stored);
    friend SheetCount CalcField_SpacingAsEntered(const QString& stored);

    QString text_;
};

// A count field written to a sheet row as entered: the text itself where it is a plain decimal
// (StoredNumber_IsPlain) of at most 15 significant digits, which the sheet reads as
// CalcField_Count counts it; an empty field as it stands; "0" where it holds a number
// CalcField_Count counts as 0 bars (damaged, or beyond the count cell) or a text of no number
// ("x", "+@L", which the sheet might read as a formula); any other text
// ("3*5000", "4+2", which the sheet would read as formulas) as the digits of the count it counts
// as ("3", "4"); a reader of mixed counts splits them first. So the sheet's count is always the
// calculation's.
SheetCount CalcField_CountAsEntered(const QString& stored);

// A list's count read by a window to show, draw or check it: the count the calculations count
// (CalcField_Count), 0 bars for a damaged one or one beyond a count cell.
inline double ListField_Count(QStringView stored) { return CalcField_Count(stored); }
inline double ListField_Count(const QString& stored) { return CalcField_Count(QStringView(stored)); }
SheetDimension CalcField_AsEntered(const QString& stored);
SheetDimension CalcField_LengthAsEntered(const QString& stored);

// What a row's length, concrete or formwork formula takes of a stored dimension (a lap length in
// bar diameters, a rise, a height): the text of the number the calculation counted, made only by
// its reading (CalcField_AsEntered) or as a number the calculation counted itself (Counted). It
// joins the calculation's own parts (lengths, operators, "d") into the formula's text; a stored
// text cannot become one as it stands, so that a member or argument of this type always holds
// what the sheet reads as the calculation counts it.
class SheetDimension {
public:
    SheetDimension() = default;
    static SheetDimension Counted(double n) { return SheetDimension(PlainText(n)); }
    // A dimension the calculation counted itself, written as `written` writes it (a lap length
    // raised for a bar grade, cut to five characters).
    static SheetDimension Counted(double n, QString (*written)(double)) { return SheetDimension(written(n)); }
    // The number the sheet reads: the one the calculation counted (0 for the empty dimension).
    double value() const;
    // A dimension of the calculation's own written as a literal ("40"): never a stored text.
    template <size_t N>
    SheetDimension(const char (&literal)[N]) : text_(QString::fromLatin1(literal, qsizetype(N - 1))) {}

    const QString& text() const { return text_; }
    bool isEmpty() const { return text_.isEmpty(); }
    friend bool operator==(const SheetDimension&, const SheetDimension&) = default;
    friend bool operator==(const SheetDimension& a, const QString& b) { return a.text_ == b; }
    friend size_t qHash(const SheetDimension& d, size_t seed = 0) noexcept { return qHash(d.text_, seed); }

    // The formula's text of this dimension and the calculation's own part after or before it.
    template <SheetText_Part Part>
    friend QString operator+(const SheetDimension& a, const Part& b) { return a.text_ + SheetPart_Text(b); }
    template <SheetText_Part Part>
    friend QString operator+(const Part& a, const SheetDimension& b) { return SheetPart_Text(a) + b.text_; }
    friend QString operator+(const SheetDimension& a, const SheetDimension& b) { return a.text_ + b.text_; }
    template <SheetText_Part Part>
    friend QString operator%(const SheetDimension& a, const Part& b) { return a.text_ + SheetPart_Text(b); }
    template <SheetText_Part Part>
    friend QString operator%(const Part& a, const SheetDimension& b) { return SheetPart_Text(a) + b.text_; }

private:
    explicit SheetDimension(QString text) : text_(std::move(text)) {}
    friend SheetDimension CalcField_AsEntered(const QString& stored);
    friend SheetDimension CalcField_LengthAsEntered(const QString& stored);
    friend SheetDimension CalcField_LengthNumber(const QString& stored);

    QString text_;
};

inline SheetCount operator+(SheetCount a, const SheetDimension& b)
{
    a.text_ += b.text();
    return a;
}
inline SheetCount operator+(const SheetDimension& a, const SheetCount& b) { return SheetCount(a.text() + b.text_); }

// What a row's bar length formula cell takes: a formula joined only of typed parts, a stored
// dimension or count through its reading (a SheetDimension, a SheetCount), a figure the
// calculation formatted itself from a number it counted (Figure), another formula and the
// calculation's own literals
// (operators, "d", "15d*2", "√("). A stored text cannot become one as it stands, so that the
// sheet reads a length cell as the calculation counted every part of it; the row writers take
// it and read its text only where they write the cell. What the type cannot hold off (a stored
// text, a text handed in or a local made of either marked as a figure)
// tools/check_number_readings.py refuses.
class SheetFormula {
public:
    SheetFormula() = default;
    SheetFormula(const SheetDimension& d) : text_(d.text()) {}
    // A count in a length formula (legs of a hoop "0.60*2") as its reading wrote it.
    SheetFormula(const SheetCount& c) : text_(c.text()) {}
    template <size_t N>
    SheetFormula(const char (&literal)[N]) : text_(QString::fromLatin1(literal, qsizetype(N - 1))) {}
    // (a literal's characters are not copied: it lasts as long as the program)
    template <size_t N>
    SheetFormula(const char16_t (&literal)[N]) : text_(QString::fromRawData(reinterpret_cast<const QChar*>(literal), qsizetype(N - 1))) {}
    SheetFormula(QLatin1Char c) : text_(QChar(c)) {}
    // A figure the calculation formatted itself (a span, a height in metres written by Fmt2dec),
    // never a stored text; a writer handed a figure takes it as a SheetFormula, not as a text.
    static SheetFormula Figure(const QString& formatted) { return SheetFormula(formatted); }
    // A note of the calculation's own in a formula cell where another element counts the
    // quantity ("ﾎﾞｲﾄﾞｽﾗﾌﾞS1に含む"): a mark's name between its words. The evaluator reads a
    // text holding "に含む" as no figure, so the digits of the name ("S1") count nothing.
    template <size_t N, size_t M>
    static SheetFormula Note(const char16_t (&before)[N], const QString& name, const char16_t (&after)[M])
    {
        static_assert(N > 1, "a note begins with the calculation's words");
        QString t;
        t.reserve(qsizetype(N + M - 2) + name.size());
        t.append(QStringView(before, qsizetype(N - 1))).append(name).append(QStringView(after, qsizetype(M - 1)));
        return SheetFormula(std::move(t));
    }
    // A number the calculation counted, written as `written` writes it.
    static SheetFormula Counted(double n, QString (*written)(double)) { return SheetFormula(written(n)); }
    // The same of a number counted in single precision, written in it (Fmt2dec of a float).
    static SheetFormula Counted(float n, QString (*written)(float)) { return SheetFormula(written(n)); }

    const QString& text() const { return text_; }
    // the text given up where it is written into its cell
    QString takeText() && { return std::move(text_); }
    bool isEmpty() const { return text_.isEmpty(); }
    // At most n of its characters from `from` (a formula cut to a cell's width).
    SheetFormula mid(qsizetype from, qsizetype n) const { return SheetFormula(text_.mid(from, n)); }
    friend bool operator==(const SheetFormula&, const SheetFormula&) = default;
    friend size_t qHash(const SheetFormula& f, size_t seed = 0) noexcept { return qHash(f.text_, seed); }
    friend bool operator==(const SheetFormula& a, const QString& b) { return a.text_ == b; }
    template <size_t N>
    friend bool operator==(const SheetFormula& a, const char (&b)[N]) { return a.text_ == QString::fromUtf8(b, qsizetype(N - 1)); }

    // The formula of this one and the part after it, appended in place where this one is a
    // temporary (a chain of parts is one text grown, as a string builder would make it).
    friend SheetFormula operator+(SheetFormula a, const SheetFormula& b) { return std::move(a.append(b.text_)); }
    friend SheetFormula operator+(SheetFormula a, const SheetDimension& b) { return std::move(a.append(b.text())); }
    friend SheetFormula operator+(SheetFormula a, const SheetCount& b) { return std::move(a.append(b.text())); }
    friend SheetFormula operator+(SheetFormula a, QLatin1Char b) { return std::move(a.append(QChar(b))); }
    template <size_t N>
    friend SheetFormula operator+(SheetFormula a, const char (&b)[N]) { return std::move(a.append(QLatin1StringView(b, qsizetype(N - 1)))); }
    template <size_t N>
    friend SheetFormula operator+(SheetFormula a, const char16_t (&b)[N]) { return std::move(a.append(QStringView(b, qsizetype(N - 1)))); }
    // A literal of the calculation's own before a formula.
    friend SheetFormula operator+(QLatin1Char a, const SheetFormula& b) { return SheetFormula(a) + b; }
    template <size_t N>
    friend SheetFormula operator+(const char (&a)[N], const SheetFormula& b) { return SheetFormula(a) + b; }
    template <size_t N>
    friend SheetFormula operator+(const char16_t (&a)[N], const SheetFormula& b) { return SheetFormula(a) + b; }
    SheetFormula& operator+=(const SheetFormula& b) { return append(b.text_); }
    // The formula of the parts in order, made in one text of their whole length (where a chain
    // of + would grow it part by part).
    template <typename... Parts>
    static SheetFormula Joined(const Parts&... parts)
    {
        QString t((partSize(parts) + ...), Qt::Uninitialized);
        QChar* out = t.data();
        (put(out, parts), ...);
        return SheetFormula(std::move(t));
    }

private:
    explicit SheetFormula(QString text) : text_(std::move(text)) {}
    static qsizetype partSize(const SheetFormula& p) { return p.text_.size(); }
    static qsizetype partSize(const SheetDimension& p) { return p.text().size(); }
    static qsizetype partSize(const SheetCount& p) { return p.text().size(); }
    static qsizetype partSize(QLatin1Char) { return 1; }
    template <size_t N>
    static qsizetype partSize(const char (&)[N]) { return qsizetype(N - 1); }
    template <size_t N>
    static qsizetype partSize(const char16_t (&)[N]) { return qsizetype(N - 1); }
    // A part's characters written at `out`, which then stands after them.
    static void put(QChar*& out, QStringView p)
    {
        std::copy(p.begin(), p.end(), out);
        out += p.size();
    }
    static void put(QChar*& out, const SheetFormula& p) { put(out, QStringView(p.text_)); }
    static void put(QChar*& out, const SheetDimension& p) { put(out, QStringView(p.text())); }
    static void put(QChar*& out, const SheetCount& p) { put(out, QStringView(p.text())); }
    static void put(QChar*& out, QLatin1Char p) { *out++ = QChar(p); }
    template <size_t N>
    static void put(QChar*& out, const char (&p)[N])
    {
        for (size_t i = 0; i + 1 < N; ++i)
            *out++ = QChar(uchar(p[i]));
    }
    template <size_t N>
    static void put(QChar*& out, const char16_t (&p)[N]) { put(out, QStringView(p, qsizetype(N - 1))); }
    template <typename Part>
    SheetFormula& append(const Part& p)
    {
        text_.append(p);
        return *this;
    }

    QString text_;
};

inline SheetCount::SheetCount(const SheetFormula& run) : text_(run.text()) {}
inline SheetCount operator+(SheetCount a, const SheetFormula& b)
{
    a.text_ += b.text();
    return a;
}

// A dimension field (a lap length, a rise, a height; a spacing goes through
// CalcField_SpacingAsEntered) written into a row's formula as the calculation counts it
// (CalcField_Entered): the text itself where it is a plain decimal of at most 15 significant
// digits, which the sheet reads as the calculation counts it; an empty field as it stands; "0"
// where it holds a number too large to hold, a damaged one ("1e999", "&HFFFFFFFF", more whole
// digits than an entry takes) or no number ("x"), so that the formula meets the field's 0 and no
// such number reaches a quantity; any other text ("3*5000", "3,500", "10-13", "３５", which the
// sheet would read as formulas or not at all) as the number the calculation counts it as ("3",
// "3", "10", "35"), "0" where that number's digits make no dimension an entry writes.
SheetDimension CalcField_AsEntered(const QString& stored);
// The same of a length whose entry may give it in bar diameters, the number followed by "d" (the
// footing rise's second value "12d"): the number as CalcField_AsEntered writes it, and its "d"
// after it ("12,5d" as "12d", "1e3d" as "0d").
SheetDimension CalcField_LengthAsEntered(const QString& stored);
// The number of such a length as CalcField_LengthAsEntered writes it, without its "d".
SheetDimension CalcField_LengthNumber(const QString& stored);

// A spacing written into a count formula (a run "@" the spacing): the text itself where it is a
// plain decimal of at most 15 significant digits, which the sheet reads as the calculation counts
// it; "0"
// where CalcField_AsEntered writes "0" and where it holds no number ("", "x": a run "@" an empty
// spacing would read as the run over the term after it); any other text
// ("3*5000", "4+99999", "２００", which the sheet would read as formulas or not at all) as the
// number the calculation counts it as ("3", "4", "200"), "0" where that number's digits make no
// spacing an entry writes. So the sheet's count is always the calculation's.
SheetCount CalcField_SpacingAsEntered(const QString& stored);

// A field of a job file as a file reader reads it into a number member: full-width characters
// are no part of a number; vb::Error 6 (overflow) for a number too large to hold.
double FileField_Number(QStringView field);
vb::Currency FileField_Currency(QStringView field);
// The same of a field held as ASCII bytes.
double FileField_Number(std::string_view field);
vb::Currency FileField_Currency(std::string_view field);

// A text that must be one number as a whole, blanks around it allowed: the number where it is
// one and finite, nothing for any other text (a trailing character, "1e999", "inf").
// FileField_Whole: a job file's field whose writer writes the number alone (a decimal with an
// optional exponent; no full-width characters, no "&H"). FileField_WholeInt: the same of a whole
// number (sign and digits) within int. Entry_Whole: a typed entry that must be a number, full-width
// characters read as narrow ones. Stored_Whole: a stored text shown as a number where it is one
// (VB's CDbl: full-width characters as narrow ones, thousands commas, "&H" and "&O").
std::optional<double> FileField_Whole(QStringView field);
std::optional<int> FileField_WholeInt(QStringView field);
std::optional<double> Entry_Whole(QStringView typed);
std::optional<double> Stored_Whole(const QString& stored);

// The leading plain decimal of a text a sheet's own writer made (blanks before it, a sign, ASCII
// digits and at most one point; no exponent, no full-width digits): its number, 0 where there is
// none, ±inf past the double range for its caller to check (as LeadNum). The earthwork's sheets
// read their texts so.
double SheetText_Lead(QStringView text);

} // namespace qrt95
