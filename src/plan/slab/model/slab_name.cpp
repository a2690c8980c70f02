/*
 * Guides the typing of a slab name key by key and checks the finished name. While typing,
 * SlabName_Change turns the text into capitals and passes it to SlabName_Interpret, which looks it
 * up in a table of patterns, completes it where only one continuation is offered, and supplies the
 * kind label or a refusal. The table covers up to seven characters; longer text goes through
 * uninterpreted, so SlabName_Check has to judge the whole name afterwards. Prompts and the prefix
 * kept for the next name are worked out from the text alone, and no typing state is held here.
 */
#include "plan/slab/model/slab_name.h"

#include "platform/core/vb_runtime.h"
#include "shared/model/jobfiles/slab_file.h"
#include "shared/model/formula/number_reading.h"

#include <functional>
#include <vector>

namespace plan::slab {

namespace {

// Labels.
const QString L_S = QStringLiteral("(普ｽﾗﾌﾞor構造土間)");
const QString L_D = QStringLiteral("(土間orﾃﾞｯｷ)");
const QString L_N = QStringLiteral("(通常ｽﾗﾌﾞ)");
const QString L_SD0 = QStringLiteral("(構造土間)");
const QString L_SD = QStringLiteral("(構造土間ｽﾗﾌﾞ)");
const QString L_DS = QStringLiteral("(土間)");
const QString L_DPL = QStringLiteral("(ﾃﾞｯｷｽﾗﾌﾞ)");
const QString L_PS = QStringLiteral("(塔屋上ｽﾗﾌﾞ)");
const QString L_RS = QStringLiteral("(屋上ｽﾗﾌﾞ)");
const QString L_CS = QStringLiteral("(片持ちｽﾗﾌﾞ)");
const QString L_VS = QStringLiteral("(中空ｽﾗﾌﾞ)");
const QString L_VP = QStringLiteral("(パイプ型中空ｽﾗﾌﾞ)");
const QString L_VC = QStringLiteral("(座布団型中空ｽﾗﾌﾞ)");
const QString L_FVS = QStringLiteral("(中空マットｽﾗﾌﾞ)");
// Rows with this label accept the text but hand back no kind label, and SlabKind_Labels leaves it
// out.
const QString KEPT;

// The completion of a cushion volume: the rest of "0.0" after what is typed behind "+"; nothing
// (refused) when the typed characters do not begin "0.0". Typed digits are never changed.
const char* const CUSHION = "\x01";

// A row: its pattern (n digit, m digit 1-9, u capital, x digit or capital, a one of A B C,
// ? any character, anything else itself), its label, what is appended, an extra test.
struct Row {
    // CUSHION is recognised by its address, not its content, so a row must name the constant
    // itself.
    const char* pat;
    // A reference, so a row must be given one of the constants above; a temporary would be gone by
    // the time the table is read.
    const QString& label;
    const char* append = "";
    std::function<bool(const QString&)> test = {};
};

double valueOf(const QString& t, int from, int len) { return qrt95::Stored_Number(t.mid(from, len)); }

// Only the ASCII digits count; full-width digits typed through a Japanese input method match no
// pattern.
bool isDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }
bool isCap(QChar c) { return c >= QLatin1Char('A') && c <= QLatin1Char('Z'); }

// The whole text must fit, as the lengths have to be equal. The letters n, m, u, x and a are
// classes, so a pattern cannot ask for these small letters themselves; names reach this point in
// capitals.
bool matches(const char* pat, const QString& t)
{
    const int n = int(qstrlen(pat));
    if (n != t.size())
        return false;
    for (int i = 0; i < n; ++i) {
        const QChar c = t[i];
        switch (pat[i]) {
        case 'n': if (!isDigit(c)) return false; break;
        case 'm': if (!isDigit(c) || c == QLatin1Char('0')) return false; break;
        case 'u': if (!isCap(c)) return false; break;
        case 'x': if (!isDigit(c) && !isCap(c)) return false; break;
        case 'a': if (c != QLatin1Char('A') && c != QLatin1Char('B') && c != QLatin1Char('C')) return false; break;
        case '?': break;
        default: if (c != QLatin1Char(pat[i])) return false;
        }
    }
    return true;
}

// Every stage of typing needs a row of its own, because a pattern covers the complete text:
// "VS2-100" is reached through "VS2", "VS2-", "VS2-1" and "VS2-10", and removing any of their rows
// would block the key that leads there. Extra tests stop values that have left their range:
// "VS2-050" reads 50 and is refused, "VS2-100" passes; "VS2A-54" passes, "VS2A-55" does not;
// "VS1+0.1" passes, "VS1+0.2" does not.
const std::vector<Row>& rows()
{
    // P and R after leading digits continue as the leading-digit CS rows do.
    static const std::vector<Row> r = {
        // length 1
        {"n", KEPT}, {"S", L_S}, {"D", L_D}, {"P", L_PS, "S"}, {"R", L_RS}, {"V", L_VS, "S"},
        {"C", L_CS, "S"}, {"F", L_FVS, "VS"},
        // length 2
        {"nn", KEPT}, {"nS", L_S}, {"nD", L_D}, {"nP", L_PS, "S"}, {"nR", L_RS}, {"nC", L_CS, "S"},
        {"nV", L_VS, "S"}, {"Sn", L_N}, {"SD", L_SD0}, {"DS", L_DS}, {"DP", L_DPL, "L"}, {"PS", L_PS},
        {"RS", L_RS}, {"VS", L_VS}, {"FV", L_FVS, "S"}, {"CS", L_CS},
        // length 3
        {"nnS", L_S}, {"nnD", L_D}, {"nnP", L_PS, "S"}, {"nnR", L_RS}, {"nnC", L_CS, "S"}, {"nnV", L_VS, "S"},
        {"nSn", L_N}, {"Snn", L_N}, {"Sna", L_N}, {"nSD", L_SD}, {"SDn", L_SD}, {"nDS", L_DS}, {"DSn", L_DS},
        {"nDP", L_DPL, "L"}, {"DPL", L_DPL}, {"PSn", L_PS}, {"RSn", L_RS}, {"nCS", L_CS}, {"CSn", L_CS},
        {"nVS", L_VS}, {"VSn", L_VS}, {"FVS", L_FVS}, {"nPS", L_PS}, {"nRS", L_RS},
        // length 4
        {"nnSn", L_N}, {"nSnx", L_N}, {"Snnn", L_N}, {"Snnu", L_N}, {"Snuu", L_N},
        {"nnSD", L_SD}, {"nSDx", L_SD}, {"SDnx", L_SD}, {"nnDS", L_DS}, {"nDSx", L_DS}, {"DSnx", L_DS},
        {"nnDP", L_DPL, "L"}, {"DPLn", L_DPL}, {"nDPL", KEPT}, {"PSnx", L_PS}, {"RSnx", L_RS},
        {"nnCS", L_CS}, {"nCSn", L_CS}, {"CSnx", L_CS}, {"nnVS", L_VS}, {"nVSn", L_VS}, {"VSnx", L_VS},
        {"VSn-", L_VP}, {"VSn+", L_VC, CUSHION}, {"FVSn", L_FVS},
        {"nnPS", L_PS}, {"nPSn", L_PS}, {"nnRS", L_RS}, {"nRSn", L_RS},
        // length 5
        {"nnSnx", L_N}, {"nSnnx", L_N}, {"nnSDn", L_SD}, {"nSDnx", L_SD}, {"SDnnu", L_SD},
        {"nnDSn", L_DS}, {"nDSnx", L_DS}, {"DSnnu", L_DS}, {"nnDPL", L_DPL}, {"DPLnx", L_DPL}, {"nDPLn", KEPT},
        {"PSnnu", L_PS}, {"RSnnu", L_RS}, {"nnCSn", L_CS}, {"nCSnx", L_CS}, {"CSnnu", L_CS},
        {"nnVSn", L_VS}, {"nVSnx", L_VS}, {"nVSn-", L_VP}, {"VSn-n", L_VP}, {"VSnx-", L_VP},
        {"nVSn+", L_VC, CUSHION}, {"VSn+n", L_VC, CUSHION}, {"VSnx+", L_VC, CUSHION},
        {"FVSnx", L_FVS}, {"FVSn-", L_FVS},
        {"nnPSn", L_PS}, {"nPSnx", L_PS}, {"nnRSn", L_RS}, {"nRSnx", L_RS},
        // length 6
        {"nnSDnx", L_SD}, {"nnDSnx", L_DS}, {"nnDPLn", L_DPL}, {"nDPLnu", L_DPL}, {"DPLnnu", L_DPL},
        {"nnCSnx", L_CS}, {"nnVSnx", L_VS}, {"nVSnx?", L_VS},
        {"nnVSn-", L_VP}, {"nVSn-?", L_VP}, {"VSn-nn", L_VP}, {"VSnx-n", L_VP},
        {"nnVSn+", L_VC, CUSHION}, {"nVSn+?", L_VC, CUSHION}, {"VSn+0.", L_VC}, {"VSnx+0", L_VC, CUSHION},
        {"FVSnx-", L_FVS}, {"FVSn-m", L_FVS},
        {"nnPSnx", L_PS}, {"nnRSnx", L_RS},
        // length 7
        {"VSn-???", L_VP, "", [](const QString& t) { const double v = valueOf(t, 4, 3); return v > 99 && v < 2000; }},
        {"VSnx-??", L_VP, "", [](const QString& t) { const double v = valueOf(t, 5, 2); return v > 9 && v < 55; }},
        {"VSn+0.?", L_VC, "", [](const QString& t) { return valueOf(t, 6, 1) < 2; }},
        {"VSnx+0.", L_VC, CUSHION},
        {"FVSnx-m", L_FVS},
        {"FVSn-m?", L_FVS, "", [](const QString& t) { return valueOf(t, 5, 2) > 9; }},
    };
    return r;
}

} // namespace

QStringList SlabKind_Labels()
{
    return {kSlabKindRestLabel, L_S, L_D, L_N, L_SD0, L_SD, L_DS, L_DPL, L_PS, L_RS, L_CS, L_VS, L_VP, L_VC, L_FVS};
}

// Appended characters are not interpreted again, so the label is that of the row the typed text
// matched: "V" becomes "VS" with the label of the "V" row.
SlabNameResult SlabName_Interpret(const QString& text)
{
    SlabNameResult r;
    r.text = text;
    // This comes before the refusals, so text of eight characters or more is accepted as it stands
    // and gets no label.
    if (text.size() >= 8)
        return r;
    // Names that begin with a digit have rows up to six characters only.
    if (text.isEmpty() || (text.size() == 7 && isDigit(text[0]))) {
        r.refused = true;
        return r;
    }
    for (const Row& row : rows()) {
        if (!matches(row.pat, text) || (row.test && !row.test(text)))
            continue;
        // "VS1+" has nothing behind the sign and becomes "VS1+0.0"; "VS1+0" gains ".0" to reach
        // the same text; "VS1+5" is refused, since "0.0" does not begin with "5".
        if (row.append == CUSHION) {
            static const QString target = QStringLiteral("0.0");
            const QString typed = text.mid(text.indexOf(QLatin1Char('+')) + 1);
            if (!target.startsWith(typed)) {
                r.refused = true;
                return r;
            }
            r.text = text + target.mid(typed.size());
        } else {
            r.text = text + QLatin1String(row.append);
        }
        r.label = row.label;
        return r;
    }
    r.refused = true;
    return r;
}

// Returns what the box should hold after a change. With "S1" before, typing "S1-" fits no pattern,
// so "S1" comes back marked as refused; typing "v" gives "VS".
SlabNameChange SlabName_Change(const QString& before, const QString& typed)
{
    // Small letters become capitals here, so the box always settles in capitals.
    QString t = typed;
    for (QChar& c : t)
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            c = QChar(c.unicode() - 32);
    SlabNameChange out;
    // Clearing the box has to be caught here, as SlabName_Interpret refuses empty text and the old
    // name would return.
    if (t.isEmpty()) {
        out.text = t;
        return out;
    }
    const SlabNameResult r = SlabName_Interpret(t);
    if (r.refused) {
        out.text = before;
        out.refused = true;
        return out;
    }
    out.text = r.text;
    out.label = r.label;
    return out;
}

// Reads from the first occurrence of the sign, ten characters at most. A missing sign, nothing
// behind it and a typed zero all give 0, which the callers take as not entered yet. For
// "VS2-150@450" the text handed over is "150@450", so the callers depend on the leading number
// being read from it.
double SlabName_ValueAfter(const QString& t, QChar sign)
{
    const int i = t.indexOf(sign);
    return i < 0 ? 0.0 : qrt95::Stored_Number(t.mid(i + 1, 10));
}

// Picks the hint for the next input by the latest stage reached: "@" outranks both signs, and "-"
// outranks "+". "VS2" asks for the rest of the number, "VS2-" for the diameter, "VS2-1" already
// says how to go on, and "VS2-150@450" needs no hint.
std::optional<QString> SlabName_Prompt(const QString& t)
{
    const bool minus = t.contains(QLatin1Char('-')), plus = t.contains(QLatin1Char('+')),
               at = t.contains(QLatin1Char('@'));
    if (t.contains(QStringLiteral("VS")) && !minus && !plus && !at)
        return QStringLiteral("VS1 VS2A の 1 2Aを入力。以後－(ﾊﾟｲﾌﾟ型)＋(座布団型)と続く");
    // The value is non-zero from the first digit other than 0, so the hint changes before the
    // diameter is complete; its range is left to SlabName_Check.
    if (minus && !plus && !at)
        return SlabName_ValueAfter(t, QLatin1Char('-')) == 0
                   ? QStringLiteral("パイプ型ボイド(通常ボイド)の管径を入力(100以上2000未満)")
                   : QStringLiteral("管径入力終了→＠(ｷｰﾎﾞｰﾄﾞから)");
    if (plus && !at)
        return SlabName_ValueAfter(t, QLatin1Char('+')) == 0
                   ? QStringLiteral("座布団型ボイドの1個体積m3を入力(例→0.0294など)")
                   : QStringLiteral("体積入力終了→＠(ｷｰﾎﾞｰﾄﾞから)");
    if (at && SlabName_ValueAfter(t, QLatin1Char('@')) == 0)
        return QStringLiteral("ボイドの間隔を入力(450 500など㍉単位)");
    return std::nullopt;
}

QString SlabName_ReusePrefix(const QString& previous)
{
    const QString& p = previous;
    // The digit test keeps "SD1" out of this branch, so "S12" gives "S" while "SD1" goes on to
    // give "SD".
    if (p == QLatin1String("S") || (p.size() >= 2 && p[0] == QLatin1Char('S') && isDigit(p[1])))
        return QStringLiteral("S");
    // Only the start of the name is compared, so "VS2-150@450" gives "VS", and a name with leading
    // digits such as "1S2" is returned whole.
    for (const char* prefix : {"SD", "DS", "DPL", "VS", "FVS"})
        if (p.startsWith(QLatin1String(prefix)))
            return QLatin1String(prefix);
    return p;
}

// Returns the first rule broken, with its number and message, so the order decides what the user
// is told: each sign is asked for before its value, and a missing value before its range.
SlabNameCheck SlabName_Check(const QString& name)
{
    const QString& t = name;
    // Gives a null character when x is absent or ends the name; isDigit is false for it, so a
    // missing number fails like a wrong one.
    auto after = [&](const QString& x) -> QChar {
        const int i = t.indexOf(x);
        return i < 0 || i + x.size() >= t.size() ? QChar() : t[i + x.size()];
    };
    auto nothingAfter = [&](QChar sign) { return t.indexOf(sign) + 1 >= t.size(); };
    auto fail = [](int rule, const char16_t* msg) { return SlabNameCheck{rule, QString::fromUtf16(msg)}; };
    const QString NUM = QStringLiteral("記号に続き番号を入力して下さい。");

    if (t.contains(QLatin1Char('*')))
        return fail(1, u"*は無効です。");
    if (t.contains(QChar(0x00D7)))
        return fail(2, u"×は無効です。");
    if (t.indexOf(QLatin1Char('T')) > 0)
        return fail(3, u"Tは無効です。");
    if (t.indexOf(QLatin1Char('t')) > 0)
        return fail(4, u"tは無効です。");
    for (const char* bare : {"S", "SD", "DS", "DPL", "VS", "FVS"})
        if (t == QLatin1String(bare))
            return {5, NUM};
    // D is let through after S so that the next rule can look behind "SD": "1SD" passes here and
    // fails rule 7. Names with a V have their own rules below.
    if (!t.contains(QLatin1Char('V')) && t.contains(QLatin1Char('S'))) {
        const QChar c = after(QStringLiteral("S"));
        if (c.isNull() || (c != QLatin1Char('D') && !isDigit(c)))
            return {6, NUM};
    }
    if (t.contains(QStringLiteral("SD")) && !isDigit(after(QStringLiteral("SD"))))
        return {7, NUM};
    if (t.contains(QStringLiteral("DPL")) && !isDigit(after(QStringLiteral("DPL"))))
        return {8, NUM};
    const QChar minus = QLatin1Char('-'), plus = QLatin1Char('+'), at = QLatin1Char('@');
    if (t.contains(QStringLiteral("FVS"))) {
        if (!isDigit(after(QStringLiteral("FVS"))))
            return {9, NUM};
        if (!t.contains(minus))
            return fail(10, u"中空ﾏｯﾄスラブの管径入力用－記号を入力して下さい。");
        const double d = SlabName_ValueAfter(t, minus);
        if (nothingAfter(minus) || d == 0)
            return fail(11, u"中空ﾏｯﾄスラブの管径を入力して下さい。");
        // Both bounds are numeric and fractions count, so 1999.5 is refused as well.
        if (d < 100 || d > 1999)
            return fail(12, u"管径は100以上2000未満の数値です。");
        if (!t.contains(at))
            return fail(13, u"管の間隔入力のため、@をキーボードから入力して下さい。");
        const double p = SlabName_ValueAfter(t, at);
        if (nothingAfter(at) || p == 0)
            return fail(14, u"中空ﾏｯﾄスラブ管の間隔を入力して下さい。");
        if (p < 100 || p > 1999)
            return fail(15, u"管間隔は100以上2000未満の数値です。");
    }
    // The test for F keeps "FVS" names out, since they contain "VS" too and have been checked with
    // a wider diameter range above.
    if (t.contains(QStringLiteral("VS")) && !t.contains(QLatin1Char('F'))) {
        if (!isDigit(after(QStringLiteral("VS"))))
            return {16, NUM};
        if (!t.contains(minus) && !t.contains(plus))
            return fail(17, u"中空スラブの管径入力用－記号か、座布団型中空スラブの＋記号を入力して下さい。");
        if (t.contains(minus)) {
            const double d = SlabName_ValueAfter(t, minus);
            if (nothingAfter(minus) || d == 0)
                return fail(18, u"中空スラブの管径を入力して下さい。");
            if (d < 100 || d > 999)
                return fail(19, u"管径は100以上1000未満の数値です。");
        }
        if (t.contains(plus)) {
            // The volume is cut out between the two signs: in "VS1+0.0294@500" they stand at 3 and
            // 10, so six characters from 4 on give 0.0294. An "@" in front of "+" leaves v at 0
            // and ends in rule 21.
            const int ip = t.indexOf(plus), ia = t.indexOf(at, ip + 1);
            if (ia < 0)
                return fail(20, u"中空スラブの間隔入力のため、@をキーボードから入力して下さい。");
            const int first = t.indexOf(at);
            const double v = first > ip ? qrt95::Stored_Number(t.mid(ip + 1, first - ip - 1)) : 0.0;
            if (nothingAfter(plus) || v == 0)
                return fail(21, u"座布団型中空スラブの体積を入力して下さい。");
            // The lower bound is included and the upper one is not: 0.01 passes, 0.09 fails.
            if (v < 0.01 || !(v < 0.09))
                return fail(22, u"座布団型中空スラブの体積は0.01以上0.09未満の数値です。");
        }
        // Names with "+" have already shown their "@", so this can only stop the ones with "-".
        if (!t.contains(at))
            return fail(23, u"中空スラブの間隔入力のため、@をキーボードから入力して下さい。");
        const double p = SlabName_ValueAfter(t, at);
        if (nothingAfter(at) || p == 0)
            return fail(24, u"中空スラブの間隔を入力して下さい。");
        if (p < 100 || p > 1999)
            return fail(25, u"間隔は100以上2000未満の数値です。");
    }
    // A hollow slab's name ends with its spacing: what the void layout appends must not be typed.
    if (qrt95::SlabName_HasVoid(t)) {
        const QString spacing = t.mid(t.indexOf(at) + 1);
        // A second "@" is caught here too, because the spacing starts behind the first one;
        // "VS2-150@450X" fails on its last letter.
        for (QChar c : spacing)
            if (!isDigit(c) && c != QLatin1Char('.'))
                return fail(26, u"間隔の後には何も入力できません。");
    }
    // A default result stands for a name that broke no rule.
    return {};
}

} // namespace plan::slab
