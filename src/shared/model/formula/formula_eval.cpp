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
const QString kArea = QStringLiteral("面積=");
const QString kPerimeter = QStringLiteral("周長=");
const QString kBlindingArea = QStringLiteral("捨ｺﾝ面積=");
const QString kDeduction = QStringLiteral("▲");
const QString kRoot = QStringLiteral("√");
constexpr double kLargestValue = 9999999;

// Every mark and label holds a character beyond ASCII.
bool hasWide(const QString& text)
{
    for (QChar c : text)
        if (c.unicode() >= 0x80)
            return true;
    return false;
}

bool carriesNoQuantity(const QString& text)
{
    return text.contains(QStringLiteral("≦")) || text.contains(QStringLiteral("デッキプ"))
        || text.contains(QStringLiteral("土間仕様"));
}

// The part of text before `label` followed by everything after the first "=".
QString withoutLabel(const QString& text, qsizetype labelAt)
{
    const qsizetype eq = text.indexOf(QLatin1Char('='));
    return text.left(labelAt) + text.mid(eq + 1);
}

QString preparedText(const QString& text)
{
    QString w = text;
    const bool wide = hasWide(text);
    if (wide) {
        if (const qsizetype a = text.indexOf(kArea); a >= 0)
            w = withoutLabel(text, a);
        // A perimeter label goes whether or not the text also holds an area label.
        if (const qsizetype p = text.indexOf(kPerimeter); p >= 0)
            w = withoutLabel(text, p);
    }
    if (text.startsWith(QLatin1String("-(")))
        w = QStringLiteral("-1*(") + text.mid(2);
    if (wide) {
        if (text.startsWith(kDeduction))
            w = QStringLiteral("-1*(") + text.mid(1) + QLatin1Char(')');
        if (const qsizetype b = text.indexOf(kBlindingArea); b >= 0)
            w = withoutLabel(text, b);
    }
    return w;
}

// A "√" stands directly before the group it takes the root of.
bool rootWithoutGroup(const QString& w)
{
    for (qsizetype i = w.indexOf(kRoot); i >= 0; i = w.indexOf(kRoot, i + 1))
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

// A text of one token as the value the arithmetic reads in it, where a reader of the
// text would read another ("B2" is 2, "--1" is 1). A text read with an exponent is left
// as it stands.
QString loneTokenText(const QString& v)
{
    if (v == kFormulaError || readsExponent(v))
        return v;
    const double value = LoneTokenValue(v);
    if (LeadNum(v) != value)
        return PlainText(value);
    return v;
}

// The value text of a group into v: spacing sums expanded, then evaluated. "ERROR" when the
// group cannot be evaluated, or when its value would be read otherwise than the
// arithmetic read it.
void groupValue(QStringView inner, QString& v)
{
    if (inner.contains(QLatin1Char('@'))) {
        QString expanded = inner.toString();
        if (!Formula_AtExpand(expanded)) {
            v = kFormulaError;
            return;
        }
        ExprCalc_Narrow(expanded, &expanded, v);
    } else {
        ExprCalc_Narrow(inner, nullptr, v);
    }
    if (leadingOperation(v) || readsExponent(v)) {
        v = kFormulaError;
        return;
    }
    // the rest of the formula reads the group's value, not its digits run together
    if (DigitsSplit(v)) {
        v = PlainText(LeadNum(v));
        return;
    }
    v = loneTokenText(v);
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

// Evaluates the prepared text; false when the formula is invalid (result holds what
// the caller gets back).
bool evaluate(const QString& prepared, QString& result)
{
    if (prepared.count(QLatin1Char('(')) != prepared.count(QLatin1Char(')')) || scan::has(prepared, ")("))
        return false;
    if (rootWithoutGroup(prepared)) {
        result = kFormulaError;
        return false;
    }
    if (!prepared.contains(QLatin1Char(')'))) {
        ExprCalc_Narrow(prepared, &prepared, result);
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
            if (from > 0 && w[from - 1] == kRoot[0]) {
                --from;
                const double x = LeadNum(v);
                if (x < 0) {
                    result = kFormulaError;
                    return false;
                }
                v = LeadDigits(std::sqrt(x), 6);
            }
            // an empty group counts 0 beside the rest of the text
            if (v.isEmpty() && !(from == 0 && c + 1 == w.size()))
                v = QStringLiteral("0");
            w.replace(from, c + 1 - from, v);
        }
        ExprCalc_Narrow(w, nullptr, result);
    }
    if (result == kFormulaError || leadingOperation(result))
        return false;
    // A stray character never makes a formula invalid; a number that callers would read
    // with an exponent, and the arithmetic without, does.
    result = loneTokenText(result);
    return !readsExponent(result) && !(LeadNum(result) > kLargestValue);
}

} // namespace

bool Formula_Eval(QString& text, QString& result)
{
    exact::emptyKeepingRoom(result);
    if (const qsizetype m = scan::find(text, "***"); m >= 0)
        text.remove(m, kMark.size());
    const QString narrow = NarrowFormulaText(text);
    bool valid = true;
    if (!(hasWide(narrow) && carriesNoQuantity(narrow)))
        valid = evaluate(preparedText(narrow), result);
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
