// Formula_Eval: labels, deduction marks, parenthesis groups, square roots and the
// report of invalid formulas.
#include "shared/model/formula/formula_eval.h"

#include "shared/model/formula/number_text.h"
#include "shared/model/formula/sheet_text.h"
#include "shared/model/formula/text_scan.h"
#include "shared/model/state/run_state.h"

#include <QSet>

#include <cmath>

namespace qrt95 {

namespace {

FormulaMessageHook& messageHook()
{
    static FormulaMessageHook hook;
    return hook;
}

const QString kMark = QStringLiteral("***");
const QString kArea = QStringLiteral("面積=");
const QString kPerimeter = QStringLiteral("周長=");
const QString kBlindingArea = QStringLiteral("捨ｺﾝ面積=");
const QString kDeduction = QStringLiteral("▲");
constexpr double kLargestValue = 9999999;
// Passes after which the texts met are remembered: a text met again would repeat for ever.
constexpr int kPassesBeforeWatch = 64;
// Far more passes than any text can need; reaching it means the text is refused.
constexpr int kMaxPasses = 100000;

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

// The part of text before `label` followed by at most 30 characters after the first "=".
QString withoutLabel(const QString& text, qsizetype labelAt)
{
    const qsizetype eq = text.indexOf(QLatin1Char('='));
    return text.left(labelAt) + text.mid(eq + 1, kFormulaKeep);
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
        w = QStringLiteral("-1*(") + text.mid(2, kFormulaKeep);
    if (wide) {
        if (text.startsWith(kDeduction))
            w = QStringLiteral("-1*(") + text.mid(1, kFormulaKeep) + QLatin1Char(')');
        if (const qsizetype b = text.indexOf(kBlindingArea); b >= 0)
            w = withoutLabel(text, b);
    }
    return w;
}

// The value of a group: spacing sums expanded, then evaluated.
QString groupValue(QString inner)
{
    Formula_AtExpand(inner);
    return Expr_Calc(inner);
}

void reportInvalid()
{
    CalcErrorList& e = calcErrors();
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
bool evaluate(QString w, QString& result)
{
    if (w.count(QLatin1Char('(')) != w.count(QLatin1Char(')')) || scan::has(w, ")("))
        return false;
    // Set when the previous pass grouped and negated the text before a "*-" or "/-":
    // that group's value is negated at once, so that a negative value does not make
    // the same pair again ("-1*-2*3" would otherwise repeat for ever).
    bool negatedGroup = false;
    // A group that lost its ")" to a cut can still make the pair rewrite repeat:
    // such a text is refused as soon as it comes round again.
    QSet<QString> seen;
    for (int pass = 0; pass < kMaxPasses; ++pass) {
        if (pass >= kPassesBeforeWatch) {
            const QString state = w + (negatedGroup ? QLatin1Char('1') : QLatin1Char('0'));
            if (seen.contains(state))
                break;
            seen.insert(state);
        }
        const bool fromPair = negatedGroup;
        negatedGroup = false;
        if (const qsizetype c = w.indexOf(QLatin1Char(')')); c >= 0) {
            const qsizetype o = w.lastIndexOf(QLatin1Char('('), c);
            if (o < 0)
                return false;   // a ")" before any "("
            QString before = w.left(o);
            const QString after = w.mid(c + 1, kFormulaKeep);
            QString v = groupValue(w.mid(o + 1, c - o - 1));
            if (v == kFormulaError) {
                result = kFormulaError;
                return false;
            }
            if (before.endsWith(QStringLiteral("√"))) {
                before.chop(1);
                const double x = LeadNum(v);
                if (x < 0) {
                    result = kFormulaError;
                    return false;
                }
                v = PlainText(std::sqrt(x)).left(6);
            }
            if (fromPair && o == 3 && v.startsWith(QLatin1Char('-')))
                w = v.mid(1) + after;
            else
                w = before + v + after;
            continue;
        }
        qsizetype p = scan::find(w, "*-");
        QChar op = QLatin1Char('*');
        if (p < 0) {
            p = scan::find(w, "/-");
            op = QLatin1Char('/');
        }
        if (p >= 0) {
            // everything before the pair is grouped and negated: 2*-3 becomes -1*(2)*3
            w = QStringLiteral("-1*(") + w.left(p) + QLatin1Char(')') + op
                + w.mid(p + 2, kFormulaKeep);
            negatedGroup = true;
            continue;
        }
        result = Expr_Calc(w);
        return result != kFormulaError && !(LeadNum(result) > kLargestValue);
    }
    result = kFormulaError;
    return false;
}

} // namespace

bool Formula_Eval(QString& text, QString& result)
{
    result.clear();
    if (scan::has(text, "***"))
        Str_RemoveFirst(text, kMark);
    if (hasWide(text) && carriesNoQuantity(text))
        return true;
    if (evaluate(preparedText(text), result))
        return true;
    reportInvalid();
    return false;
}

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

void setFormulaMessageHook(FormulaMessageHook hook)
{
    messageHook() = std::move(hook);
}

} // namespace qrt95
