#include "shared/model/formula/number_reading.h"

#include "platform/core/vb_error.h"
#include "platform/core/vb_runtime.h"
#include "shared/model/formula/number_text.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace qrt95 {

namespace {

bool blankInNumber(QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n'); }
bool asciiDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

// Val's reading of a text from its start: peek() gives the character it reads next, blanks skipped
// and full-width digits narrowed; skipSign() steps over a sign there and gives the one after it.
struct ValCursor {
    QStringView s;
    qsizetype i = 0;

    QChar peek()
    {
        while (i < s.size() && blankInNumber(s[i]))
            ++i;
        return i < s.size() ? vb::NumberChar_Narrow(s[i]) : QChar();
    }
    QChar skipSign()
    {
        QChar c = peek();
        if (c == QLatin1Char('+') || c == QLatin1Char('-')) {
            ++i;
            c = peek();
        }
        return c;
    }
};

// Whether Val finds a number at the start of the text (a digit before anything that ends it, or a
// radix prefix); blanks are skipped as Val skips them.
bool holdsNumber(QStringView s)
{
    ValCursor r{s};
    if (r.peek() == QLatin1Char('&'))
        return true;
    const QChar c = r.skipSign();
    if (asciiDigit(c))
        return true;
    if (c != QLatin1Char('.'))
        return false;
    ++r.i;
    return asciiDigit(r.peek());
}

bool dMark(QChar c) { return c == QLatin1Char('D') || c == QLatin1Char('d'); }

// The letters Val reads an exponent after: "E", and "D" where the field does not join two
// numbers by it.
bool exponentMark(QChar c, DMark d)
{
    return c == QLatin1Char('E') || c == QLatin1Char('e') || (d == DMark::Exponent && dMark(c));
}

// Where the number at the start of the text ends: after its sign, digits and point (blanks
// skipped as Val skips them).
qsizetype numberEnd(QStringView s)
{
    ValCursor r{s};
    QChar c = r.skipSign();
    while (asciiDigit(c)) {
        ++r.i;
        c = r.peek();
    }
    if (c == QLatin1Char('.'))
        for (++r.i, c = r.peek(); asciiDigit(c); ++r.i, c = r.peek()) {
        }
    return r.i;
}

} // namespace

namespace {

thread_local StoredZeroRecorder* tRecorder = nullptr;
thread_local const StoredZero_From* tFrom = nullptr;
thread_local StoredZero_Watch* tWatch = nullptr;

// The form StoredNumber_Damaged names, told to no one.
bool damagedForm(QStringView s, int wholeDigits, DMark d)
{
    // what nearly every stored number is: a few ASCII digits, perhaps with a point, which hold
    // no radix, no exponent and no more whole digits than they have characters
    if (s.size() <= wholeDigits
        && std::all_of(s.begin(), s.end(), [](QChar c) { return asciiDigit(c) || c == QLatin1Char('.'); }))
        return false;
    ValCursor r{s};
    if (r.peek() == QLatin1Char('&'))
        return true;
    QChar c = r.skipSign();
    int significant = 0;
    bool anyDigit = false;
    for (; asciiDigit(c); ++r.i, c = r.peek()) {
        anyDigit = true;
        if (significant > 0 || c != QLatin1Char('0'))
            ++significant;
    }
    if (c == QLatin1Char('.'))
        for (++r.i, c = r.peek(); asciiDigit(c); ++r.i, c = r.peek())
            anyDigit = true;
    if (!anyDigit)
        return false;
    if (significant > wholeDigits)
        return true;
    if (!exponentMark(c, d))
        return false;
    ++r.i;
    return asciiDigit(r.skipSign());
}

} // namespace

StoredZeroRecorderScope::StoredZeroRecorderScope(StoredZeroRecorder* r) : before_(tRecorder) { tRecorder = r; }
StoredZeroRecorderScope::~StoredZeroRecorderScope() { tRecorder = before_; }

StoredZero_From::StoredZero_From(const QString& field) : field_(field), before_(tFrom) { tFrom = this; }
StoredZero_From::~StoredZero_From() { tFrom = before_; }

StoredZero_Watch::StoredZero_Watch(std::span<const QString* const> inputs, std::vector<uint16_t>& counted)
    : inputs_(inputs), counted_(counted), before_(tWatch)
{
    tWatch = this;
}

StoredZero_Watch::StoredZero_Watch(Fill fill, const void* context, std::vector<uint16_t>& counted)
    : fill_(fill), context_(context), counted_(counted), before_(tWatch)
{
    tWatch = this;
}

StoredZero_Watch::~StoredZero_Watch() { tWatch = before_; }

void StoredZero_Watch::saw(QStringView text)
{
    const QChar* at = text.data();
    if (!at)
        return;
    if (fill_) {
        fill_(context_, filled_);
        inputs_ = filled_;
        fill_ = nullptr;
    }
    for (size_t i = 0; i < inputs_.size(); ++i) {
        const QString& in = *inputs_[i];
        if (at >= in.constData() && at < in.constData() + in.size()) {
            if (std::find(counted_.begin(), counted_.end(), uint16_t(i)) == counted_.end())
                counted_.push_back(uint16_t(i));
            return;
        }
    }
}

void StoredZero_Retell(std::span<const QString* const> inputs, std::span<const uint16_t> counted)
{
    for (uint16_t i : counted)
        if (i < inputs.size())
            StoredZero_Report(*inputs[i]);
}

void StoredZero_Report(QStringView stored)
{
    if (!tRecorder)
        return;
    // the field the recorder knows the text by, seen by the watches
    const auto told = [](QStringView field) {
        for (StoredZero_Watch* w = tWatch; w; w = w->before_)
            w->saw(field);
    };
    if (tRecorder->countedAsZero(stored))
        return told(stored);
    for (const StoredZero_From* f = tFrom; f; f = f->before_)
        if (tRecorder->countedAsZero(f->field_))
            return told(f->field_);
    tRecorder->countedAsZeroElsewhere();
}

bool StoredNumber_Damaged(QStringView s, int wholeDigits, DMark d)
{
    if (!damagedForm(s, wholeDigits, d))
        return false;
    StoredZero_Report(s);
    return true;
}

bool StoredNumber_IsPlain(QStringView s)
{
    const QStringView t = s.trimmed();
    qsizetype i = 0;
    if (i < t.size() && (t[i] == QLatin1Char('+') || t[i] == QLatin1Char('-')))
        ++i;
    bool digit = false, point = false;
    for (; i < t.size(); ++i) {
        if (asciiDigit(t[i]))
            digit = true;
        else if (t[i] == QLatin1Char('.') && !point)
            point = true;
        else
            return false;
    }
    return digit;
}

bool StoredPlain_Damaged(QStringView stored, int wholeDigits)
{
    // the blanks Val skips around the number; any other (a CR, a full-width blank) is no part of
    // the entry's form
    qsizetype first = 0, last = stored.size();
    while (first < last && blankInNumber(stored[first]))
        ++first;
    while (last > first && blankInNumber(stored[last - 1]))
        --last;
    if (first == last)
        return false;
    // full-width digits, sign and point read as narrow ones, as the entry takes them when typed
    QString t(last - first, Qt::Uninitialized);
    for (qsizetype i = first; i < last; ++i)
        t[i - first] = vb::NumberChar_Narrow(stored[i]);
    if (t.trimmed().size() != t.size() || !StoredNumber_IsPlain(t) || damagedForm(t, wholeDigits, DMark::Exponent)) {
        StoredZero_Report(stored);
        return true;
    }
    return false;
}

FieldNumber CalcField_PlainEntered(QStringView stored, int wholeDigits)
{
    if (StoredPlain_Damaged(stored, wholeDigits))
        return FieldNumber{FieldNumber::Kind::Damaged, 0};
    return CalcField_Read(stored);
}

namespace {

// The significant digits a sheet's formula reads as Val reads them (a double's).
constexpr int kSheetDigits = 15;

// Whether a sheet reads the stored text as the calculation counts it: a plain decimal of no more
// significant digits than kSheetDigits (leading zeros and the fraction's trailing zeros not
// counted), with no blank but spaces (the sheet evaluates a sign after a tab or a line break,
// "\t+9999.49999999999" as 9999.5).
bool readsAsTyped(QStringView stored)
{
    if (!StoredNumber_IsPlain(stored) ||
        std::any_of(stored.begin(), stored.end(), [](QChar c) { return c.isSpace() && c != QLatin1Char(' '); }))
        return false;
    const QStringView t = stored.trimmed();
    qsizetype first = 0, last = t.size();
    while (first < last && !(asciiDigit(t[first]) && t[first] != QLatin1Char('0')))
        ++first;
    if (t.contains(QLatin1Char('.')))
        while (last > first && (t[last - 1] == QLatin1Char('0') || t[last - 1] == QLatin1Char('.')))
            --last;
    int digits = 0;
    for (qsizetype i = first; i < last; ++i)
        digits += asciiDigit(t[i]) ? 1 : 0;
    return digits <= kSheetDigits;
}

} // namespace

double Entry_Number(QStringView typed) { return vb::Val(typed); }

double Stored_Number(QStringView stored) { return vb::StoredVal(stored); }

double FieldNumber::orOverflow() const
{
    if (kind == Kind::TooLarge)
        throw vb::Error(vb::ErrOverflow);
    return value;
}

double FieldNumber::orOverflow(const QString& field, QStringView stored) const
{
    if (kind == Kind::TooLarge)
        throw vb::Error(vb::ErrOverflow, vb::Error::standardText(vb::ErrOverflow) + QStringLiteral("\r値を読めません: ") + field +
                                             QLatin1Char(' ') + stored.toString());
    return value;
}

FieldNumber CalcField_Read(QStringView stored)
{
    FieldNumber r;
    try {
        r.value = vb::Val(stored);
    } catch (const vb::Error&) {
        r.kind = FieldNumber::Kind::TooLarge;
        r.value = 0;
        return r;
    }
    r.kind = r.value != 0 || holdsNumber(stored) ? FieldNumber::Kind::Number : FieldNumber::Kind::None;
    return r;
}

FieldNumber CalcField_Entered(QStringView stored, int wholeDigits, DMark d)
{
    // what nearly every stored value is: a few plain digits, told at once (Val reads them so)
    if (!stored.isEmpty() && stored.size() <= std::min(wholeDigits, 9) &&
        std::all_of(stored.begin(), stored.end(), asciiDigit)) {
        int v = 0;
        for (QChar c : stored)
            v = v * 10 + (c.unicode() - u'0');
        return FieldNumber{FieldNumber::Kind::Number, double(v)};
    }
    if (StoredNumber_Damaged(stored, wholeDigits, d))
        return FieldNumber{FieldNumber::Kind::Damaged, 0};
    if (d == DMark::Joins) {
        // the number before a joining "D", which Val would take for an exponent
        const qsizetype end = numberEnd(stored);
        if (end < stored.size() && dMark(vb::NumberChar_Narrow(stored[end])))
            return CalcField_Read(stored.left(end));
    }
    return CalcField_Read(stored);
}

double ListField_Number(QStringView stored, DMark d) { return CalcField_Entered(stored, kEntryWholeDigits, d).orZero(); }

namespace {

// A digit of a diameter, full-width ones read as narrow ones; -1 for any other character.
int diaDigit(char16_t u)
{
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= 0xFF10 && u <= 0xFF19)   // ０ to ９
        return u - 0xFF10;
    return -1;
}

// One whole diameter: 1 to kBarDiaDigits digits, above 0; 0 for any other text.
int16_t wholeDia(QStringView s)
{
    if (s.isEmpty() || s.size() > kBarDiaDigits)
        return 0;
    int v = 0;
    for (QChar c : s) {
        const int d = diaDigit(c.unicode());
        if (d < 0)
            return 0;
        v = v * 10 + d;
    }
    return int16_t(v);
}

} // namespace

const QString& BarDia_Text(int16_t dia)
{
    static const std::array<QString, 100> texts = [] {
        std::array<QString, 100> t;
        for (int k = 0; k < 100; ++k)
            t[size_t(k)] = QString::number(k);
        return t;
    }();
    static const QString none;
    return dia >= 0 && dia < 100 ? texts[size_t(dia)] : none;
}

namespace {

BarDias readDias(QStringView stored, BarDiaField field)
{
    if (field == BarDiaField::Adjoined && stored.size() == 2 * kBarDiaDigits) {
        // two diameters of two digits each; either 0 is no bar
        const int16_t a = wholeDia(stored.left(kBarDiaDigits)), b = wholeDia(stored.mid(kBarDiaDigits));
        if (a == 0 || b == 0)
            return {};
        BarDias r;
        r.dia[0] = a;
        r.dia[1] = b;
        r.count = 2;
        return r;
    }
    // one pass: the digits of each diameter, and the join between two where the field takes one
    const char16_t join = field == BarDiaField::Pair ? u'+' : field == BarDiaField::Joined ? u'D' : char16_t(0);
    BarDias r;
    int part = 0, v = 0, digits = 0;
    for (QChar c : stored) {
        const char16_t u = c.unicode();
        if (join != 0 && u == join && part == 0) {
            if (v == 0)
                return {};
            r.dia[0] = int16_t(v);
            part = 1;
            v = digits = 0;
            continue;
        }
        const int d = diaDigit(u);
        if (d < 0 || ++digits > kBarDiaDigits)
            return {};
        v = v * 10 + d;
    }
    if (v == 0)
        return {};
    r.dia[part] = int16_t(v);
    r.count = int16_t(part + 1);
    return r;
}

} // namespace

BarDias BarDias_Read(QStringView stored, BarDiaField field)
{
    const BarDias r = readDias(stored, field);
    // a field of a number but no bar counts as 0 (an entry's no bar, "0" or a word, is none)
    if (r.none() && tRecorder && !BarDia_Blank(stored))
        StoredZero_Report(stored);
    return r;
}

bool BarDia_Blank(QStringView stored)
{
    // every digit it holds (none: a word) a 0
    return std::none_of(stored.begin(), stored.end(), [](QChar c) { return diaDigit(c.unicode()) > 0; });
}

double BarDia_Value(const QString& dia, DMark d)
{
    if (d == DMark::Joins) {
        const BarDias b = BarDias_Read(dia, BarDiaField::Joined);
        return b.none() ? 0 : b.dia[0];
    }
    // the second of a mixed pair keeps its "+"
    const QStringView t(dia);
    const int16_t v = wholeDia(!t.isEmpty() && t.front() == u'+' ? t.mid(1) : t);
    if (v == 0 && tRecorder && !BarDia_Blank(t))
        StoredZero_Report(t);
    return v;
}

namespace {

// Whether a field's text is already what its reading writes of it: one or two whole diameters of
// narrow digits without a leading 0, joined as the field joins them (told at once of what nearly
// every field holds, "13", "10+13").
bool diasAsWritten(QStringView s, BarDiaField field)
{
    if (field == BarDiaField::Adjoined)
        return false;
    const char16_t join = field == BarDiaField::Pair ? u'+' : field == BarDiaField::Joined ? u'D' : char16_t(0);
    int parts = 1, digits = 0;
    for (qsizetype i = 0; i < s.size(); ++i) {
        const char16_t u = s[i].unicode();
        if (join != 0 && u == join && parts == 1 && digits > 0) {
            ++parts;
            digits = 0;
        } else if (u >= u'0' && u <= u'9' && !(digits == 0 && u == u'0') && ++digits <= kBarDiaDigits) {
            continue;
        } else {
            return false;
        }
    }
    return digits > 0;
}

} // namespace

QString BarDia_RowText(const QString& stored)
{
    if (diasAsWritten(stored, BarDiaField::One))
        return stored;
    const BarDias b = BarDias_Read(stored);
    return b.none() ? QString() : BarDia_Text(b.dia[0]);
}

QString BarDias_FieldText(const QString& stored, BarDiaField field)
{
    if (diasAsWritten(stored, field))
        return stored;
    const BarDias b = BarDias_Read(stored, field);
    if (b.none())
        return {};
    if (field == BarDiaField::Adjoined) {
        // each diameter in two digits ("09"), as the wall rows take them
        const auto two = [](int16_t d) { return BarDia_Text(d).rightJustified(kBarDiaDigits, QLatin1Char('0')); };
        return b.count == 1 ? two(b.dia[0]) : two(b.dia[0]) + two(b.dia[1]);
    }
    if (b.count == 1)
        return b.text(0);
    return b.text(0) + QChar(field == BarDiaField::Joined ? u'D' : u'+') + b.text(1);
}

double CalcField_Count(QStringView stored)
{
    const FieldNumber f = CalcField_Entered(stored);
    if (!f.isNumber())
        return 0;
    if (!(std::fabs(std::nearbyint(f.value)) <= kBarCountMax)) {
        StoredZero_Report(stored);   // no count a sheet's count cell holds
        return 0;
    }
    if (f.value < 0) {
        StoredZero_Report(stored);   // no count of bars is below 0
        return 0;
    }
    return f.value;
}

bool CalcField_CountsDamaged(QStringView stored)
{
    // damaged as a whole (to the digits of a count cell, kBarCountMax) but not before its "+":
    // the first number's exponent takes the "+" for its sign
    const qsizetype plus = MixedCount_Join(stored);
    return plus > 0 && StoredNumber_Damaged(stored, 4) && !StoredNumber_Damaged(stored.left(plus), 4);
}

SheetCount CalcField_CountAsEntered(const QString& stored)
{
    const FieldNumber f = CalcField_Entered(stored);
    if (f.tooLarge() || f.damaged())
        return SheetCount(QStringLiteral("0"));
    if (f.none())   // no count: an empty field as it stands, any other text the 0 it counts as
        return stored.trimmed().isEmpty() ? SheetCount(stored) : SheetCount(QStringLiteral("0"));
    if (readsAsTyped(stored)) {
        if (CalcField_Count(stored) == 0 && f.value != 0)
            return SheetCount(QStringLiteral("0"));
        return SheetCount(stored);
    }
    // a text the sheet would read otherwise than Val ("3*5000", "4+2", "３"): the count it counts
    // as; a mixed count is split by its reader before it is written. Its fifteen digits may round
    // it across a half ("9999.499999999998x" as "9999.5", which no count cell holds): then the
    // seventeen that give it back.
    const double n = CalcField_Count(stored);
    const QString counted = PlainText(n);
    if (std::nearbyint(CalcField_Entered(counted).value) == std::nearbyint(n))
        return SheetCount(counted);
    const int whole = std::max(1, int(std::floor(std::log10(std::fabs(n)))) + 1);   // |n| is at least a half
    QString exact = QString::number(n, 'f', std::max(0, 17 - whole));
    while (exact.contains(QLatin1Char('.')) && (exact.endsWith(QLatin1Char('0')) || exact.endsWith(QLatin1Char('.'))))
        exact.chop(1);
    return SheetCount(exact);
}

namespace {

// A stored number written into a formula as the calculation counts it (CalcField_Entered): the
// text itself where the sheet reads it so, else the number counted, "0" where it holds no number
// or where the number's digits make none an entry writes ("1D99").
QString asCounted(const QString& stored)
{
    const FieldNumber f = CalcField_Entered(stored);
    if (!f.isNumber())
        return QStringLiteral("0");
    if (readsAsTyped(stored))
        return stored;
    const QString counted = PlainText(f.value);
    return StoredNumber_IsPlain(counted) && !StoredNumber_Damaged(counted) ? counted : QStringLiteral("0");
}

} // namespace

SheetDimension CalcField_AsEntered(const QString& stored)
{
    // an empty field as it stands: the formula's writer decides what a dimension not entered is
    if (stored.trimmed().isEmpty() && CalcField_Entered(stored).none())
        return SheetDimension(stored);
    return SheetDimension(asCounted(stored));
}

double SheetDimension::value() const { return CalcField_Entered(text_).orZero(); }

namespace {

// The text of a length before its "d" where it is given in bar diameters (the "d" after a digit,
// blanks after it), nothing where it is not. Only the end is trimmed: blanks before the number
// that the calculation's reading does not pass over (a CR) keep the number from it there too.
std::optional<QStringView> lengthInD(QStringView stored)
{
    QStringView t = stored;
    while (!t.isEmpty() && t.back().isSpace())
        t.chop(1);
    if (t.size() > 1 && dMark(t.back()) && asciiDigit(vb::NumberChar_Narrow(t[t.size() - 2])))
        return t.chopped(1);
    return std::nullopt;
}

} // namespace

SheetDimension CalcField_LengthAsEntered(const QString& stored)
{
    if (const std::optional<QStringView> number = lengthInD(stored)) {
        const StoredZero_From from(stored);   // the number is read from a copy of its text
        return SheetDimension(CalcField_AsEntered(number->toString()).text() + stored[number->size()]);
    }
    return CalcField_AsEntered(stored);
}

SheetDimension CalcField_LengthNumber(const QString& stored)
{
    if (const std::optional<QStringView> number = lengthInD(stored)) {
        const StoredZero_From from(stored);
        return CalcField_AsEntered(number->toString());
    }
    return CalcField_AsEntered(stored);
}

SheetCount CalcField_SpacingAsEntered(const QString& stored)
{
    // no number ("", "x") is the spacing of 0 it counts as: the sheet would read a run "@" an
    // empty spacing as the run over the term after it
    return SheetCount(asCounted(stored));
}

double FileField_Number(QStringView field) { return vb::FieldVal(field); }

vb::Currency FileField_Currency(QStringView field) { return vb::FieldValCur(field); }

double FileField_Number(std::string_view field) { return vb::ValAscii(field); }

vb::Currency FileField_Currency(std::string_view field) { return vb::ValCurAscii(field); }

std::optional<double> FileField_Whole(QStringView field)
{
    bool ok = false;
    const double v = field.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    return v;
}

std::optional<int> FileField_WholeInt(QStringView field)
{
    bool ok = false;
    const int v = field.trimmed().toInt(&ok);
    if (!ok)
        return std::nullopt;
    return v;
}

std::optional<double> Entry_Whole(QStringView typed)
{
    return FileField_Whole(typed.toString().normalized(QString::NormalizationForm_KC));
}

double SheetText_Lead(QStringView s)
{
    qsizetype i = 0;
    while (i < s.size() && s[i] == QLatin1Char(' '))
        ++i;
    const qsizetype start = i;
    if (i < s.size() && (s[i] == QLatin1Char('-') || s[i] == QLatin1Char('+')))
        ++i;
    bool point = false;
    while (i < s.size() && (asciiDigit(s[i]) || (!point && s[i] == QLatin1Char('.')))) {
        if (s[i] == QLatin1Char('.'))
            point = true;
        ++i;
    }
    return LeadNum(s.mid(start, i - start));
}

std::optional<double> Stored_Whole(const QString& stored)
{
    try {
        return vb::CDbl(stored);
    } catch (const vb::Error&) {
        return std::nullopt;
    }
}

} // namespace qrt95
