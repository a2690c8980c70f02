#pragma once
// The entry of the plan calculator read without a window: the calculator key of a typed character
// (full-width ones as their narrow ones, NumberKey_Narrow), the value text of a one-number entry and the expression reader
// SikiKeisan that every plan window's calculator uses.
#include <QString>

namespace qrt95 {

// The calculator key (0..9 digits, 10 ",", 11 ".", 12 "+", 13 "-", 14 "*", 15 "/", 16 Enter,
// 17 Backspace) of a character typed into a calculator's entry box, plan or list window alike;
// full-width digits and operators count as their narrow ones. -1 for any other character.
int CalcKey_ForChar(int keyAscii);

// The keyboard panel's keys by their KeyCom index (1..9 and 10 the digits, 11..36 the letters
// of its rows) that are no character.
inline constexpr int kKeyCaps = 37;     // "CAPS": the case of the letters
inline constexpr int kKeyBs = 38;       // "BS": the last character off
inline constexpr int kKeyReturn = 39;   // Return: the entry

// The number at the front of the text (sign, digits, one point) in the general numeric form,
// without its sign, at most n characters: "-300" → "300", "123456" with n = 5 → "12345".
QString Calc_ValueText(const QString& entry, int n);

// A plan's name that becomes a section-list mark holds no quote: no list file can hold one, so
// a double quote or an apostrophe is refused where the name is entered, with a message titled
// after the name ("ダッシュは柱名称に使えない").
struct PlanNameQuote {
    QString title, text;
    bool refuses() const { return !title.isEmpty(); }
};
// The refusal for a name of `what` ("柱名称"): the other letters to use instead.
PlanNameQuote PlanName_Quote(const QString& what);
// The characters refused: the double quote and the apostrophe.
bool PlanName_QuoteChar(QChar ch);
bool PlanName_HoldsQuote(const QString& text);

// Evaluates an entry of comma-separated arithmetic pieces into answer: the values joined with
// ",", or "Error" for any malformed piece. Multiplications go before divisions, additions before
// subtractions, each kind from the left; parentheses from the inside out.
void SikiKeisan(const QString& entry, QString& answer);

} // namespace qrt95
