#pragma once
// VB runtime functions with the VB semantics (Japanese Windows).
#include "platform/core/currency.h"
#include "platform/core/vb_error.h"

#include <QChar>
#include <QString>
#include <cstdint>
#include <optional>
#include <string_view>

namespace vb {

// --- numbers -------------------------------------------------------------
// The primitives. Code above the platform reads a number through the reading named for what the
// text is and who reads it (shared/model/formula/number_reading.h), never through these.

// Leading blanks skipped, blanks/tabs/line feeds inside ignored, stops at the first
// character that cannot continue a number; "&H"/"&O" prefixes; 0 when no number.
// Full-width digits, signs and point read as their narrow ones (NumberChar_Narrow).
// Overflow (e.g. "1e999") → vb::Error 6.
double Val(const QString& s);
double Val(QStringView s);
// Val of a text held in the job (a name, a field read from a file): a number too large to hold
// is no number, 0, as the file readers take such a field; never vb::Error 6.
double StoredVal(QStringView s);
inline double StoredVal(const QString& s) { return StoredVal(QStringView(s)); }
// The number Val reads, taken straight into a Currency: exact to four decimals,
// further decimals rounded half to even; vb::Error 6 out of range.
Currency ValCur(const QString& s);
Currency ValCur(QStringView s);
// Val and ValCur of a field as a file holds it: full-width characters are no part of a number
// there ("１２" is 0, "1２" is 1), as the file readers have always read them.
double FieldVal(QStringView s);
Currency FieldValCur(QStringView s);
// Val and ValCur of an ASCII text (a field as a file holds it), the same values.
double ValAscii(std::string_view s);
Currency ValCurAscii(std::string_view s);
// For a plain decimal text ("-12.5", ".06", "7") of at most seven significant digits: the
// Single that float(ValAscii(s)) writes and reads back as (SingleReadBack of it, +0 for a
// zero), where that is its own value; false where it cannot be told so simply.
bool SingleOfPlainText(std::string_view s, float& out);
// For a plain decimal text of at most 14 whole digits and 4 decimals, with an optional sign
// ("-12.5", ".06", "+7"): the Currency ValCurAscii reads, exact. False for any other text.
bool CurOfPlainText(std::string_view s, Currency& out);
// For a whole number of up to 15 digits with an optional minus ("-12"): the double ValAscii
// reads, exact. False for any other text.
bool ValOfPlainInteger(std::string_view s, double& out);
// The value of a text that is exactly a short decimal, an optional sign, digits and at most
// one point between digits ("-12.05"), of up to 15 significant digits: the nearest double,
// as strtod gives it. Any other text gives nothing.
std::optional<double> ShortDecimal(QStringView s);

// The one rule of every text a number is read from: a full-width digit, sign, operator, point,
// comma or parenthesis ("５", "－", "＊", "．", "（") and the minus sign "−" as its narrow character;
// any other character as it is. What the input method types counts as typed narrow.
QChar NumberChar_Narrow(QChar c);
// True when the text holds a character NumberChar_Narrow changes.
bool HasWideNumberChar(QStringView s);

int16_t CInt(double v);   // half to even; vb::Error 6 out of range
int32_t CLng(double v);   // half to even; vb::Error 6 out of range
float CSng(double v);     // vb::Error 6 out of range
// Numeric text (blanks around allowed) else vb::Error 13; too large → vb::Error 6,
// too small to hold → 0.
double CDbl(const QString& s);
double Int(double v);     // floor
double Fix(double v);     // toward zero
int Sgn(double v);
double Round(double v, int digits = 0);  // VB Round: half to even; vb::Error 5 on digits < 0
double Abs(double v);

// Str: leading blank for non-negative values, VB's shortest text
// (15 digits for Double, 7 for Single): Str(0.5) = " .5", Str(1e20) = " 1E+20".
QString Str(double v);
QString Str(float v);
QString Str(int v);
QString Str(long v);
QString Str(long long v);
// The number as Write # writes it: Str without the leading blank.
QString NumText(double v);
QString NumText(float v);
QString NumText(int v);
QString NumText(long v);
QString NumText(long long v);
// The text of NumText(double) or NumText(float) written at `out`, which has room for
// kNumTextChars; returns its end.
constexpr int kNumTextChars = 32;
char* NumTextChars(double v, char* out);
char* NumTextChars(float v, char* out);

// Format for numeric patterns: "0", "#", ".", "," (thousands), "%", literal
// characters, up to three sections "pos;neg;zero". Rounds half away from zero on
// the decimal value. "0.##" keeps its point: Format(3, "0.##") = "3.".
QString Format(double v, const QString& pattern);
// A Single is taken at its 7-digit decimal value, as VB does: Format(1.005f, "0.00") = "1.01".
QString Format(float v, const QString& pattern);
QString Format(int v, const QString& pattern);
QString Format(long v, const QString& pattern);
QString Format(long long v, const QString& pattern);
QString Format(Currency v, const QString& pattern);

// --- strings (characters are UTF-16 units, as VB counts them) ------------

QString Mid(const QString& s, int start1, int len = -1);  // vb::Error 5 on start < 1
QString Left(const QString& s, int n);
QString Right(const QString& s, int n);
int InStr(int start1, const QString& s, const QString& find);  // 0 when absent
int InStr(const QString& s, const QString& find);
int InStrRev(const QString& s, const QString& find);
int Len(const QString& s);
QString Trim(const QString& s);   // half-width spaces only
QString LTrim(const QString& s);
QString RTrim(const QString& s);
QString UCase(const QString& s);
QString LCase(const QString& s);
QString Space(int n);
QString String(int n, QChar ch);
QString String(int n, const QString& first);  // first character of the text
QString Replace(const QString& s, const QString& find, const QString& with);

constexpr int vbUpperCase = 1;
constexpr int vbLowerCase = 2;
constexpr int vbWide = 4;
constexpr int vbNarrow = 8;
constexpr int vbKatakana = 16;
constexpr int vbHiragana = 32;
// Half ↔ full width for ASCII and katakana (as on a Japanese system), case and
// hiragana/katakana conversions; flags may be combined.
QString StrConv(const QString& s, int conversion);

// Width in bytes in Windows-31J (LenB of the ANSI form).
int LenB932(const QString& s);
// Windows-31J codes: Chr(&H82A0) = "あ", Asc("あ") = -32096 (signed 16-bit).
QString Chr(int code);
int Asc(const QString& s);

}  // namespace vb
