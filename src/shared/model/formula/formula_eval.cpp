// Formula_Eval: labels, deduction marks, parenthesis groups, square roots and the
// report of invalid formulas.
#include "shared/model/formula/formula_eval.h"

#include "shared/model/formula/exact_decimal.h"
#include "shared/model/formula/number_text.h"
#include "shared/model/formula/sheet_text.h"
#include "shared/model/formula/text_scan.h"
#include "shared/model/state/run_state.h"

#include <cmath>

namespace qrt95 {

namespace {

FormulaMessageHook& messageHook()
{
    static FormulaMessageHook hook;
    return hook;
}

quint64& invalidCount()
{
    static quint64 count = 0;
    return count;
}

int& quietDepth()
{
    static int depth = 0;
    return depth;
}

const QString kMark = QStringLiteral("***");
constexpr char16_t kRoot = u'√';
constexpr double kLargestValue = 9999999;

// Every mark and label holds a character beyond ASCII.
bool hasWide(QStringView text)
{
    for (QChar c : text)
        if (c.unicode() >= 0x80)
            return true;
    return false;
}

bool carriesNoQuantity(QStringView text)
{
    return scan::has(text, u"≦") || scan::has(text, u"デッキプ") || scan::has(text, u"土間仕様");
}

// The text the arithmetic reads: labels dropped, a deduction as -1 times its group. It is
// `text` itself, or made in `kept` (the room of a text kept between calls). `wide`: whether the
// text holds a character beyond ASCII.
const QString& preparedText(const QString& text, bool wide, QString& kept)
{
    const QStringView t(text);
    // Of the rules that apply, the last one below makes the text.
    enum class Rule { None, Label, MinusGroup, Deduction };
    Rule rule = Rule::None;
    qsizetype labelAt = -1;
    if (wide) {
        if (const qsizetype a = scan::find(t, u"面積="); a >= 0)
            rule = Rule::Label, labelAt = a;
        // A perimeter label goes whether or not the text also holds an area label.
        if (const qsizetype p = scan::find(t, u"周長="); p >= 0)
            rule = Rule::Label, labelAt = p;
    }
    if (t.startsWith(QLatin1String("-(")))
        rule = Rule::MinusGroup;
    if (wide) {
        if (t.startsWith(u'▲'))
            rule = Rule::Deduction;
        if (const qsizetype b = scan::find(t, u"捨ｺﾝ面積="); b >= 0)
            rule = Rule::Label, labelAt = b;
    }
    if (rule == Rule::None)
        return text;
    exact::emptyKeepingRoom(kept);
    switch (rule) {
    case Rule::Label:
        // the part before the label followed by everything after the first "="
        kept.append(t.left(labelAt));
        kept.append(t.mid(scan::findChar(t, u'=') + 1));
        break;
    case Rule::MinusGroup:
        kept.append(QLatin1String("-1*("));
        kept.append(t.mid(2));
        break;
    default:
        kept.append(QLatin1String("-1*("));
        kept.append(t.mid(1));
        kept.append(QLatin1Char(')'));
        break;
    }
    return kept;
}

// A "√" stands directly before the group it takes the root of.
bool rootWithoutGroup(QStringView w)
{
    for (qsizetype i = scan::findChar(w, kRoot); i >= 0; i = scan::findChar(w, kRoot, i + 1))
        if (i + 1 >= w.size() || w[i + 1] != QLatin1Char('('))
            return true;
    return false;
}

// An operation with nothing before it ("*3"), which Expr_Calc leaves as it is.
bool leadingOperation(const QString& v)
{
    return !v.isEmpty() && (v[0] == u'*' || v[0] == u'/' || v[0] == u'@');
}

// True when the leading number of the text has an exponent ("2D13", "1E3"): the
// arithmetic skips the letter and reads the digits run together.
bool readsExponent(QStringView v)
{
    qsizetype i = 0;
    auto skipBlanks = [&] {
        while (i < v.size() && (v[i] == u' ' || v[i] == u'\t' || v[i] == u'\n'))
            ++i;
    };
    skipBlanks();
    if (i < v.size() && (v[i] == u'+' || v[i] == u'-'))
        ++i;
    bool digits = false;
    for (; i < v.size(); ++i) {
        const char16_t c = v[i].unicode();
        if (c >= u'0' && c <= u'9')
            digits = true;
        else if (c != u'.' && c != u' ' && c != u'\t' && c != u'\n')
            break;
    }
    if (!digits || i >= v.size())
        return false;
    const char16_t e = v[i].unicode();
    if (e != u'E' && e != u'e' && e != u'D' && e != u'd')
        return false;
    ++i;
    skipBlanks();
    if (i < v.size() && (v[i] == u'+' || v[i] == u'-'))
        ++i;
    skipBlanks();
    return i < v.size() && v[i] >= u'0' && v[i] <= u'9';
}

// A blank or sign, then digits and points alone: the texts the arithmetic writes, which
// every reader reads as the arithmetic does.
bool plainNumber(QStringView v)
{
    qsizetype i = 0;
    if (i < v.size() && (v[i] == u' ' || v[i] == u'-'))
        ++i;
    for (; i < v.size(); ++i) {
        const char16_t c = v[i].unicode();
        if (!((c >= u'0' && c <= u'9') || c == u'.'))
            return false;
    }
    return true;
}

// The digits of a plain number before its (first) point.
int plainDigitsBeforePoint(QStringView v)
{
    int digits = 0;
    for (const QChar c : v) {
        if (c == u'.')
            break;
        if (c >= u'0' && c <= u'9')
            ++digits;
    }
    return digits;
}

// A text of one token as the value the arithmetic reads in it, where a reader of the
// text would read another ("B2" is 2, "--1" is 1). A text read with an exponent is left
// as it stands.
void loneTokenText(QString& v)
{
    if (plainNumber(v) || v == kFormulaError || readsExponent(v))
        return;
    const double value = LoneTokenValue(v);
    if (LeadNum(v) != value)
        PlainText(value, v);
}

// The value text of a group into v: spacing sums expanded, then evaluated. "ERROR" when the
// group cannot be evaluated, or when its value would be read otherwise than the
// arithmetic read it.
void groupValue(QStringView inner, QString& v)
{
    static thread_local QString expanded;
    switch (AtExpand_Into(inner, expanded)) {
    case AtExpansion::Invalid:
        v = kFormulaError;
        return;
    case AtExpansion::Expanded:
        ExprCalc_Narrow(expanded, nullptr, v);
        break;
    case AtExpansion::Unchanged:
        ExprCalc_Narrow(inner, nullptr, v);
        break;
    }
    if (leadingOperation(v) || readsExponent(v)) {
        v = kFormulaError;
        return;
    }
    // the rest of the formula reads the group's value, not its digits run together
    if (DigitsSplit(v)) {
        PlainText(LeadNum(v), v);
        return;
    }
    loneTokenText(v);
}

void reportInvalid()
{
    CalcErrorList& e = calcErrors();
    if (quietDepth() > 0)
        return;
    if (!e.SikiErrBasyo.isEmpty() || e.SikiErrBasyoRow != 0) {
        e.add(e.SikiErrBasyo, e.SikiErrBasyoRow);   // a 257th entry is not kept
        e.SikiErrBasyo.clear();
        e.SikiErrBasyoRow = 0;
    } else if (messageHook()) {
        messageHook()(kFormulaErrorText, kFormulaErrorTitle);
    }
}

// Parentheses that pair up in number and no ")(" (a group right after another).
bool groupsPaired(QStringView t, bool& anyGroup)
{
    qsizetype open = 0, close = 0;
    for (qsizetype i = 0; i < t.size(); ++i) {
        if (t[i] == u'(') {
            ++open;
        } else if (t[i] == u')') {
            ++close;
            if (i + 1 < t.size() && t[i + 1] == u'(')
                return false;
        }
    }
    anyGroup = close > 0;
    return open == close;
}

// Evaluates the prepared text; false when the formula is invalid (result holds what
// the caller gets back). `whole` is the prepared text where the caller's result may share it.
bool evaluate(const QString& prepared, const QString* whole, QString& result)
{
    bool anyGroup = false;
    if (!groupsPaired(prepared, anyGroup))
        return false;
    if (rootWithoutGroup(prepared)) {
        result = kFormulaError;
        return false;
    }
    if (!anyGroup) {
        ExprCalc_Narrow(prepared, whole, result);
    } else {
        // The work text and a group's value, kept from call to call for their room.
        static thread_local QString w, v;
        exact::emptyKeepingRoom(w);
        w.append(prepared);
        // Each pass replaces the innermost group by its value.
        for (qsizetype c = w.indexOf(QLatin1Char(')')); c >= 0; c = w.indexOf(QLatin1Char(')'))) {
            const qsizetype o = w.lastIndexOf(QLatin1Char('('), c);
            if (o < 0)
                return false;   // a ")" before any "("
            groupValue(QStringView(w).mid(o + 1, c - o - 1), v);
            if (v == kFormulaError) {
                result = kFormulaError;
                return false;
            }
            qsizetype from = o;
            if (from > 0 && w[from - 1] == kRoot) {
                --from;
                const double x = LeadNum(v);
                if (x < 0) {
                    result = kFormulaError;
                    return false;
                }
                LeadDigits(std::sqrt(x), 6, v);
            }
            // an empty group counts 0 beside the rest of the text
            if (v.isEmpty() && !(from == 0 && c + 1 == w.size()))
                v.append(QLatin1Char('0'));
            w.replace(from, c + 1 - from, v);
        }
        ExprCalc_Narrow(w, nullptr, result);
    }
    if (result == kFormulaError || leadingOperation(result))
        return false;
    // A stray character never makes a formula invalid; a number that callers would read
    // with an exponent, and the arithmetic without, does.
    loneTokenText(result);
    // a plain number (most results) has no exponent, and below 10^6 is no larger value
    if (plainNumber(result) && plainDigitsBeforePoint(result) <= 6)
        return true;
    return !readsExponent(result) && !(LeadNum(result) > kLargestValue);
}

} // namespace

bool Formula_Eval(QString& text, QString& result)
{
    exact::emptyKeepingRoom(result);
    if (const qsizetype m = scan::find(text, "***"); m >= 0)
        text.remove(m, kMark.size());
    // The narrowed and the prepared text, kept from call to call for their room.
    static thread_local QString narrowKept, preparedKept;
    const QString& narrow = NarrowFormulaText(text, narrowKept);
    bool valid = true;
    const bool wide = hasWide(narrow);
    if (!(wide && carriesNoQuantity(narrow))) {
        const QString& prepared = preparedText(narrow, wide, preparedKept);
        // the result shares the text only where that is the caller's own
        valid = evaluate(prepared, &prepared == &text ? &text : nullptr, result);
    }
    if (result.isEmpty())
        result.clear();   // an empty result is the null text
    if (valid)
        return true;
    ++invalidCount();
    reportInvalid();
    return false;
}

quint64 Formula_InvalidCount() { return invalidCount(); }

QString Formula_Eval(const QString& text)
{
    QString t = text;
    QString r;
    Formula_Eval(t, r);
    return r;
}

void Formula_SetErrorPlace(const QString& tag, int row)
{
    CalcErrorList& e = calcErrors();
    e.SikiErrBasyo = tag;
    e.SikiErrBasyoRow = int16_t(row);
}

FormulaQuietScope::FormulaQuietScope() { ++quietDepth(); }
FormulaQuietScope::~FormulaQuietScope() { --quietDepth(); }

void setFormulaMessageHook(FormulaMessageHook hook)
{
    messageHook() = std::move(hook);
}

} // namespace qrt95
