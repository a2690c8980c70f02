#pragma once
// The formula evaluator: quantity formula texts back to value texts.
//
// A formula text holds numbers, + - * /, parentheses, "√" before a group, spacing
// terms "run@pitch", a leading deduction mark "▲" or "-(", the labels "面積=",
// "周長=", "捨ｺﾝ面積=", the automatic-row mark "***" and deck-plate names from "DPL".
// Results are a value text (see number_text.h), an empty text or "ERROR".
#include "shared/model/formula/number_reading.h"

#include <QString>

#include <functional>

namespace qrt95 {

inline const QString kFormulaErrorText = QStringLiteral("計算式が正確ではありません｡");
inline const QString kFormulaErrorTitle = QStringLiteral("計算式入力エラー");
inline const QString kFormulaError = QStringLiteral("ERROR");

// Evaluates a formula text. The first "***" of `text` is removed in the caller's
// variable; nothing else of it changes. An invalid formula is recorded in the
// invalid-formula list when a location tag or row is set (calcErrors()), otherwise
// it is shown through the formula message hook. Returns false for an invalid formula.
bool Formula_Eval(QString& text, QString& result);
// Formula_Eval without its one-pass path for plain formulas: the general evaluator, which
// gives every result the one-pass path gives.
bool Formula_EvalGeneral(QString& text, QString& result);
// The one-pass path alone, on a text whose mark is removed: true with the result where the
// text is a plain formula (digits and points, + - * / @, groups, roots, a deduction mark or
// an area or perimeter label before it, full-width forms) that the general evaluator
// accepts; false, result unspecified, for any other text. It reports nothing.
bool Formula_EvalPlain(const QString& text, QString& result);
// The same for a text the caller keeps unchanged.
QString Formula_Eval(const QString& text);
// The value of a formula of the calculation's own figures, which is one of them too.
inline SheetFormula Formula_Eval(const SheetFormula& formula) { return SheetFormula::Figure(Formula_Eval(formula.text())); }
// How many invalid formulas Formula_Eval has met so far (quiet or not): a caller that keeps
// results for equal inputs keeps only those made without one, so that each is reported.
quint64 Formula_InvalidCount();

// A sum of at least two spacing terms (5.4@200+3.0@150) becomes a sum of bar
// counts plus one bar ("27+20+1"); any other text is left unchanged. False, with the
// text unchanged, when a term's count has more than four digits (the formula is invalid).
bool Formula_AtExpand(QString& text);
// What Formula_AtExpand does to a text: the expanded sum goes into `out`, in the room it has.
enum class AtExpansion { Unchanged, Expanded, Invalid };
AtExpansion AtExpand_Into(QStringView text, QString& out);

// Evaluates a text without parentheses, one operation per pass: spacings, then
// divisions from the left, multiplications, subtractions from the left, additions.
// The arithmetic is decimal and exact: numbers of at most 19 significant digits below
// 10^15; a product keeps 15 significant digits, a sum or difference 15 significant digits
// and then ten decimals, both rounded half away from zero; a quotient takes its operands
// and itself at four decimals, halves to the even digit. A value of 10^15 or more, like a
// division by 0, gives "ERROR". Reports nothing itself.
void Expr_Calc(const QString& text, QString& result);
QString Expr_Calc(const QString& text);
// Expr_Calc of a text already in narrow forms, the result written into the room `result`
// has; `whole`, when given, is the text itself as a QString (a result that is the text
// shares it).
void ExprCalc_Narrow(QStringView narrow, const QString* whole, QString& result);

// What ExprCalc_Narrow makes of a text of digits, points, blanks and + - * / @, perhaps ended
// by a mark of letters, in one pass where it can: Plain when the text is one plain number,
// which is its own result; Written when `result` holds the value text of its operations;
// Other for any other text and where the operations are refused (ExprCalc_Narrow then tells
// what the text gives).
enum class PlainCalc { Other, Plain, Written };
PlainCalc ExprCalc_Plain(QStringView narrow, QString& result);

// A letter a plain formula may end with ("B"): any ASCII letter but those of an exponent and
// of "DPL" (D, E).
constexpr bool PlainMarkLetter(char16_t c)
{
    const char16_t upper = char16_t(c & ~0x20);
    return upper >= u'A' && upper <= u'Z' && upper != u'D' && upper != u'E';
}
// A blank or "-", then digits and points alone: the texts the arithmetic writes, which every
// reader reads as the arithmetic does.
bool PlainNumber(QStringView text);

// The text with full-width ASCII forms (digits, operators, parentheses typed with the
// input method on) and the ideographic blank in their narrow forms.
QString NarrowFormulaText(const QString& text);
// The same in `kept` (in the room it has) where the text holds wide forms; else the text.
const QString& NarrowFormulaText(const QString& text, QString& kept);

// The value a text of one token (what Expr_Calc returns unchanged) stands for: the
// leading number of its digits and points, signs folded, other characters skipped
// ("B2" is 2); but where another character stands between its digits ("3.5 m2"), the
// leading number of the text as it is, never its digits run together.
double LoneTokenValue(const QString& text);
// True when a character other than a digit, point or blank stands between the first
// and the last digit of the text.
bool DigitsSplit(QStringView text);

// Sets the location tag and sheet row under which the next invalid formula is recorded.
void Formula_SetErrorPlace(const QString& tag, int row);

// Shows the message of an invalid formula outside a calculation. The model has no
// widgets: the user interface installs a hook that opens the message box (text,
// title, error icon, OK). Without a hook nothing is shown.
using FormulaMessageHook = std::function<void(const QString& text, const QString& title)>;
void setFormulaMessageHook(FormulaMessageHook hook);

// While one lives, an invalid formula is neither recorded nor shown: for a value worked out
// ahead of the sheet writer, which records the formula under its location tag.
class FormulaQuietScope {
public:
    FormulaQuietScope();
    ~FormulaQuietScope();
    FormulaQuietScope(const FormulaQuietScope&) = delete;
    FormulaQuietScope& operator=(const FormulaQuietScope&) = delete;
};

} // namespace qrt95
