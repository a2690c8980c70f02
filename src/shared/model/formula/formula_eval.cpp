// Formula_Eval: labels, deduction marks, parenthesis groups, square roots and the
// report of invalid formulas.
#include "shared/model/formula/formula_eval.h"

#include "shared/model/formula/exact_decimal.h"
#include "shared/model/formula/number_text.h"
#include "shared/model/formula/sheet_text.h"
#include "shared/model/formula/text_scan.h"
#include "shared/model/state/run_state.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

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

// A note written where another element books the quantity ("ﾎﾞｲﾄﾞｽﾗﾌﾞVS12に含む") carries
// none either: the digits of the mark it names are no figure of this row.
bool carriesNoQuantity(QStringView text)
{
    return scan::has(text, u"≦") || scan::has(text, u"デッキプ") || scan::has(text, u"土間仕様") || scan::has(text, u"に含む");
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
    if (PlainNumber(v) || v == kFormulaError || readsExponent(v))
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
    if (PlainNumber(result) && plainDigitsBeforePoint(result) <= 6)
        return true;
    return !readsExponent(result) && !(LeadNum(result) > kLargestValue);
}

// The one-pass path takes formulas of at most kPlainText characters, worked in kPlainRoom.
constexpr qsizetype kPlainText = 200;
constexpr qsizetype kPlainRoom = 1024;
constexpr qsizetype kMinusOneLength = 4;   // "-1*("

// The plain formula's text as preparedText makes it of the narrowed text, written into `room`
// (kPlainRoom characters): its start and length. Null for a text that is no plain formula or
// whose groups and roots make it invalid. `same`: whether the prepared text is the text itself;
// `anyGroup`: whether it has groups.
char16_t* plainPrepared(QStringView text, char16_t* room, qsizetype& n, bool& same, bool& anyGroup)
{
    const qsizetype size = text.size();
    if (size > kPlainText)
        return nullptr;
    char16_t* body = room + kMinusOneLength;
    same = true;
    for (qsizetype i = 0; i < size; ++i) {
        char16_t u = text[i].unicode();
        if (u >= 0xFF01 && u <= 0xFF5E)
            u = char16_t(u - 0xFEE0), same = false;
        else if (u == 0x3000)
            u = u' ', same = false;
        body[i] = u;
    }
    qsizetype from = 0;
    bool minusOne = false, deduction = false;
    if (size >= 1 && body[0] == u'▲') {
        from = 1, minusOne = deduction = true;
    } else if (size >= 3 && body[2] == u'=' &&
               ((body[0] == u'面' && body[1] == u'積') || (body[0] == u'周' && body[1] == u'長'))) {
        from = 3;
    } else if (size >= 2 && body[0] == u'-' && body[1] == u'(') {
        from = 2, minusOne = true;
    }
    // The rest holds digits, points, operations, groups and roots, then perhaps a mark of
    // letters; its groups pair up, none right after another, and each root is before a group.
    qsizetype end = size;
    while (end > from && PlainMarkLetter(body[end - 1]))
        --end;
    // digits, points and the operations below "@"
    static constexpr uint64_t kArithmetic = (uint64_t(0x3FF) << '0') | (uint64_t(1) << '.') | (uint64_t(1) << '+') |
                                            (uint64_t(1) << '-') | (uint64_t(1) << '*') | (uint64_t(1) << '/');
    qsizetype open = 0, close = 0;
    for (qsizetype i = from; i < end; ++i) {
        const char16_t c = body[i];
        if (c < 64 && ((kArithmetic >> c) & 1))
            continue;
        if (c == u'(') {
            ++open;
        } else if (c == u')') {
            ++close;
            if (i + 1 < end && body[i + 1] == u'(')
                return nullptr;
        } else if (c == kRoot) {
            if (i + 1 >= end || body[i + 1] != u'(')
                return nullptr;
        } else if (c != u'@') {
            return nullptr;
        }
    }
    // the deduction's group, and the group after the minus sign, as the prepared text has them
    if (minusOne)
        ++open;
    if (deduction)
        ++close;
    if (open != close)
        return nullptr;
    anyGroup = close > 0;
    char16_t* start = body + from;
    if (minusOne) {
        start -= kMinusOneLength;
        start[0] = u'-', start[1] = u'1', start[2] = u'*', start[3] = u'(';
    }
    n = body + size - start;
    if (deduction)
        start[n++] = u')';
    same = same && from == 0;
    return start;
}

// The plain formula's value (evaluate() on a prepared plain text whose groups pair): each
// innermost group replaced by its value in the room, then the rest. False where that is not the value or the
// formula is invalid.
bool plainValue(char16_t* t, qsizetype n, qsizetype room, const QString& text, bool same, bool anyGroup,
                QString& result)
{
    if (anyGroup) {
        // A group's value and a spacing sum expanded, kept from call to call for their room.
        static thread_local QString v, expanded;
        for (qsizetype c = scan::findChar(QStringView(t, n), u')'); c >= 0;
             c = scan::findChar(QStringView(t, n), u')', c)) {
            qsizetype o = c - 1;
            while (o >= 0 && t[o] != u'(')
                --o;
            if (o < 0)
                return false;
            QStringView inner(t + o + 1, c - o - 1);
            switch (AtExpand_Into(inner, expanded)) {
            case AtExpansion::Invalid:
                return false;
            case AtExpansion::Expanded:
                inner = expanded;
                break;
            case AtExpansion::Unchanged:
                break;
            }
            // a plain number or an operation's text: the value as the rest of the formula reads it
            switch (ExprCalc_Plain(inner, v)) {
            case PlainCalc::Other:
                return false;
            case PlainCalc::Plain:
                exact::emptyKeepingRoom(v);
                v.append(inner);
                break;
            case PlainCalc::Written:
                break;
            }
            qsizetype from = o;
            if (from > 0 && t[from - 1] == kRoot) {
                --from;
                const double x = LeadNum(v);
                if (x < 0)
                    return false;
                LeadDigits(std::sqrt(x), 6, v);
            }
            if (v.isEmpty() && !(from == 0 && c + 1 == n))
                v.append(QLatin1Char('0'));
            const qsizetype grown = n - (c + 1 - from) + v.size();
            if (grown > room)
                return false;
            std::copy(t + c + 1, t + n, t + from + v.size());
            std::copy(v.utf16(), v.utf16() + v.size(), t + from);
            n = grown;
            c = from;
        }
        same = false;
    }
    const QStringView w(t, n);
    switch (ExprCalc_Plain(w, result)) {
    case PlainCalc::Other:
        return false;
    case PlainCalc::Plain:
        if (same && !(result.isDetached() && result.capacity() >= n)) {
            result = text;   // shared, not copied
        } else {
            exact::emptyKeepingRoom(result);
            result.append(w);
        }
        break;
    case PlainCalc::Written:
        break;
    }
    return plainDigitsBeforePoint(result) <= 6 || !(LeadNum(result) > kLargestValue);
}

void removeMark(QString& text)
{
    if (const qsizetype m = scan::find(text, "***"); m >= 0)
        text.remove(m, kMark.size());
}

bool evaluateGeneral(QString& text, QString& result)
{
    exact::emptyKeepingRoom(result);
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

} // namespace

bool Formula_EvalPlain(const QString& text, QString& result)
{
    if (text.isEmpty()) {
        result.clear();
        return true;
    }
    char16_t room[kPlainRoom];
    qsizetype n = 0;
    bool same = false, anyGroup = false;
    char16_t* t = plainPrepared(text, room, n, same, anyGroup);
    if (!t)
        return false;
    if (!plainValue(t, n, room + kPlainRoom - t, text, same, anyGroup, result))
        return false;
    if (result.isEmpty())
        result.clear();   // an empty result is the null text
    return true;
}

bool Formula_Eval(QString& text, QString& result)
{
    removeMark(text);
    return Formula_EvalPlain(text, result) || evaluateGeneral(text, result);
}

bool Formula_EvalGeneral(QString& text, QString& result)
{
    removeMark(text);
    return evaluateGeneral(text, result);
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
