#pragma once
// The number texts that formula results are exchanged in, and the rule by which
// every caller reads a number back from such a text.
#include <QString>
#include <QStringView>

#include <cstdint>
#include <string>

namespace qrt95 {

// Leading number of a text (full-width digits, signs and point read as narrow ones):
// blanks ignored wherever they stand, an optional sign,
// digits with at most one decimal point, an optional exponent ("E" or "D", sign,
// digits); reading stops at the first other character; no digits give 0.
// An exponent beyond the double range gives plus or minus infinity.
double LeadNum(QStringView text);

// The leading number as LeadNum reads it, exactly: ±mantissa / 10^scale, where it has at most 15
// significant digits, no exponent and at most 290 decimals (the double it reads as gives that
// decimal back at 15 digits); false for any other.
bool LeadNumDigits(QStringView text, bool& negative, uint64_t& mantissa, int& scale);

// Plain text: the decimal digits with at most 15 significant digits (7 for a float),
// "-" before a negative value, no zero before the point (".25"), no trailing zeros,
// no point for a whole value. Never an exponent form: a text that holds an operation's
// result is tokenized again, and "1E-05" would read as 1 minus 5.
QString PlainText(double v);
QString PlainText(float v);
// The same text of a double into `out`, in the room it has.
void PlainText(double v, QString& out);

// The text with "0" before a bare point (".25" -> "0.25", "-.5" -> "-0.5"), else as it is.
QString ZeroBeforePoint(QString text);

// The first `width` characters of the plain text, but never fewer than its integer
// digits: a cut drops decimals only (the root 1414.21356 at six is "1414.2").
QString LeadDigits(double v, int width);
void LeadDigits(double v, int width, QString& out);

// A float as a file line holds it: the plain text, but very large and very small
// values in the exponent form ("1E+20", "1E-05").
QString WrittenNumberText(float v);
// The same text appended to bytes.
void WrittenNumberText_Append(std::string& out, float v);

// The plain text with one leading blank for a value of zero or more (" 6", "-2").
QString BlankSignedText(double v);

// Integer digits without leading zeros, the point always, at most ten decimals with
// trailing zeros dropped; rounded half away from zero on the value's decimal digits.
// A value below one has no "0" before its point; zero is the point alone.
QString TenDecimalText(double v);

// The whole value (rounded half away from zero) without leading zeros; 0 gives "".
QString CountText(double v);

// Full-width digits, operators, point, comma and parentheses ("１２００", "１２３＊２") and the
// minus sign as their narrow characters (vb::NumberChar_Narrow); other characters are left as they
// are. For a text read other than by LeadNum or Val, which apply it themselves.
QString NumberText_Narrow(const QString& text);
// The same for one typed character (a KeyPress code); any other code is returned as it is.
int NumberKey_Narrow(int keyAscii);

// The digits of an int as QString::number writes them, held without an allocation: a code
// of text and number is built in one piece (kind % IntDigits(n).view()).
class IntDigits {
public:
    explicit IntDigits(int v);
    QStringView view() const { return QStringView(buf_ + start_, 12 - start_); }

private:
    char16_t buf_[12];
    int start_ = 12;
};

// The number of a text of digits alone (at most nine, as codes write their numbers), else -1.
int DigitsNumber(QStringView text);

} // namespace qrt95
