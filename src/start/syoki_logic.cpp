/*
 * Turns the texts of the settings form into numbers, floor names and accept-or-refuse answers, and
 * supplies its choice lists, help and questions. The functions take what they need as arguments
 * and keep no state between calls beyond constant tables, so they can be called in any order. Most
 * numeric checks read the typed text through LeadDecimal and then test a range, while stored
 * heights and steps go through the shared readers of qrt95. Refusals come back as false, 0 or an
 * empty string, never as a message.
 */
#include "start/syoki_logic.h"

#include <QList>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>

#include "shared/model/formula/formula_eval.h"
#include "shared/model/formula/number_reading.h"
#include "shared/model/formula/number_text.h"

namespace syoki {

// A text without a readable value counts as 0, so a caller cannot tell it from an entered zero by
// the result.
double StoredHeight(const QString& stored) { return qrt95::StoreyHeight_Entered(stored).orZero(); }

double StoredStep(const QString& stored) { return qrt95::LevelStep_Entered(stored).orZero(); }

int StoredStepSign(const QString& stored)
{
    const double v = StoredStep(stored);
    return v > 0 ? 1 : (v < 0 ? -1 : 0);
}

bool IsWholeNumber(const QString& text)
{
    // Only the half-width digits 0 to 9 pass; a sign, point, blank or full-width digit fails, and
    // so does an empty text. The length is not limited, so a passing text may still be too large
    // for an int.
    return !text.isEmpty()
        && std::all_of(text.begin(), text.end(), [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); });
}

QString StoreyHeight_Narrow(const QString& typed, bool& isNumber)
{
    const QString t = qrt95::NumberText_Narrow(typed).trimmed();
    // At least one digit must stand before the point: "3" and "3." match, ".5" and "-3" do not.
    static const QRegularExpression plain(QStringLiteral("^[0-9]+(\\.[0-9]*)?$"));
    isNumber = t.isEmpty() || plain.match(t).hasMatch();
    // An empty entry and a refused one both return an empty string, so only isNumber tells them
    // apart: true for the first, false for the second.
    return isNumber ? t : QString();
}

bool FoundIn(const QString& piece, const QString& hay)
{
    return piece.isEmpty() || hay.contains(piece);
}

QString FloorName(int n, int B, int G, int T)
{
    // n counts from 1 at the lowest floor. With B = 2, G = 3 and T = 1 the names run B2, B1, 01,
    // 02, 03, P1, PR; without a T part the last is R. Beyond K + 1 the name stays empty. The case
    // K == 0 must come first, or n = 1 would be taken for the roof.
    const int K = B + G + T;
    QString name;
    if (K == 0 && n == 1)
        name = QStringLiteral("1");
    else if (n <= B)
        name = QStringLiteral("B") + QString::number(B + 1 - n);
    else if (n <= B + G)
        name = QStringLiteral("%1").arg(n - B, 2, 10, QLatin1Char('0'));
    else if (n <= K)
        name = QStringLiteral("P") + QString::number(n - B - G);
    else if (n == K + 1)
        name = T > 0 ? QStringLiteral("PR") : QStringLiteral("R");
    return name.right(2);
}

namespace {

QString numText(double v)
{
    // shortest decimal form, as the value texts of the calculator are shown
    if (std::fabs(v - std::round(v)) < 1e-9 && std::fabs(v) < 1e15)
        return QString::number(static_cast<long long>(std::llround(v)));
    // The fixed six decimals guarantee a point, which stops the loop below before it can eat zeros
    // of the whole part. The zero before the point is dropped as well: 12.5 gives "12.5", 0.5
    // gives ".5" and -0.5 gives "-.5".
    QString s = QString::number(v, 'f', 6);
    while (s.endsWith(QLatin1Char('0')))
        s.chop(1);
    if (s.endsWith(QLatin1Char('.')))
        s.chop(1);
    if (s.startsWith(QLatin1String("0.")))
        s.remove(0, 1);
    else if (s.startsWith(QLatin1String("-0.")))
        s.remove(1, 1);
    return s;
}


} // namespace

QString ExprCalc(const QString& formula)
{
    // The shared evaluator's value texts carry a leading blank and a bare point ("3."); the
    // boxes show the number alone.
    QString r = qrt95::Expr_Calc(formula).trimmed();
    if (r.endsWith(QLatin1Char('.')))
        r.chop(1);
    return r;
}

QString CalcLeadValText(const QString& calcText)
{
    // The sign is dropped and the text is cut to five characters, not rounded: -12.3456 becomes
    // "12.34".
    const double v = std::fabs(LeadDecimal(calcText));
    return numText(v).left(5);
}

const QStringList& CSlabKeiList()
{
    static const QStringList l = {"10", "13", "16", "19", "10+13", "10+16", "10+19", "13+16", "13+19",
                                  "16+19"};
    return l;
}

const QStringList& CSlabHonList()
{
    static const QStringList l = {"1", "2", "3", "4", "1+1", "1+2", "1+3", "2+1", "2+2", "3+1", "3+2"};
    return l;
}

bool CSlabMismatch(const QString& text, const QString& partner)
{
    // With no partner chosen yet there is nothing to disagree with. Otherwise both texts must be
    // single or both be pairs: "10+13" goes with "1+2" but not with "2".
    if (partner.isEmpty())
        return false;
    return partner.contains(QLatin1Char('+')) != text.contains(QLatin1Char('+'));
}

bool BeamHukuAccept(const QString& boxText, QString& field, QString& shown)
{
    const double v = LeadDecimal(boxText);
    // Written as a negation so that a NaN is refused too. On refusal field and shown keep their
    // former values.
    if (!(v > 0) || v > 50)
        return false;
    if (v > 1) {
        // the digits of the value, as the two-character field takes them
        field = (QStringLiteral("00") + numText(v)).right(2);
        shown = field + QStringLiteral("d");
    } else if (v < 1) {
        field = boxText;
        shown = boxText;
    } else {
        shown = boxText;
    }
    return true;
}

int WeldingOption(const QString& choice)
{
    const double v = LeadDecimal(choice);
    // The range is tested before the cast, which then only cuts decimals: 2.9 gives 2, and 5 gives
    // 0. The results 1 to 4 are the indices placeAssetuCombo acts on.
    return v >= 1 && v < 5 ? static_cast<int>(v) : 0;
}

int CountSum(const QString& tika, const QString& tijo, const QString& toya)
{
    // The three values are added first and cut to a whole number afterwards, so decimals can add
    // up: 1.5 + 1.5 + 0 gives 3.
    return static_cast<int>(LeadDecimal(tika) + LeadDecimal(tijo) + LeadDecimal(toya));
}

bool FloorLengthAccepted(const QString& text)
{
    const double v = LeadDecimal(text);
    // Both limits are accepted.
    return v >= 10 && v <= 50;
}

QList<std::pair<int, int>> BlankRuns(const QString& caption)
{
    QList<std::pair<int, int>> runs;
    auto blank = [](QChar c) { return c == QLatin1Char(' ') || c == QChar(0x3000); };
    // The loop has no step of its own; each branch moves i forward. Pairs hold the start and the
    // position after the end, so "a  b c" gives {1, 3} and {4, 5}. Half-width and full-width
    // blanks may mix in one run, and runs at either end of the caption count too.
    for (int i = 0; i < caption.size();) {
        if (!blank(caption[i])) {
            ++i;
            continue;
        }
        const int start = i;
        while (i < caption.size() && blank(caption[i]))
            ++i;
        runs.append({start, i});
    }
    return runs;
}

QString AboveGroundTyped(const QString& shown, QChar digit)
{
    if (shown.isEmpty())
        return QString(digit);
    // A single character is extended and a full box starts afresh: "1" and 2 give "12", while "12"
    // and 3 give "3". A zero value becomes "00", so "12" followed by 0 shows "00"; only a first 0
    // in an empty box stays "0".
    QString t = shown.size() >= 2 ? QString(digit) : shown + digit;
    if (LeadDecimal(t) == 0)
        t = QStringLiteral("00");
    return t;
}

namespace {

QString joinLines(std::initializer_list<QString> lines)
{
    QString out;
    bool first = true;
    for (const QString& l : lines) {
        // The carriage return goes between lines and not after the last. An empty entry therefore
        // shows as a blank line, which is how HelpText uses e.
        if (!first)
            out += QLatin1Char('\r');
        out += l;
        first = false;
    }
    return out;
}

} // namespace

QString HelpTitle(int topic)
{
    // The topic numbers are shared with HelpText, so a new topic needs a case in both. Topics 4
    // and 7 have the same title but different texts. An unknown number gives an empty string in
    // both.
    switch (topic) {
    case 1: return QStringLiteral("土間鉄筋のL1/L2入力");
    case 2: return QStringLiteral("基礎鉄筋のL1/L2入力");
    case 3: return QStringLiteral("各階鉄筋のL1/L2入力");
    case 4: return QStringLiteral("各階　階高入力");
    case 5: return QStringLiteral("SD390の指定");
    case 6: return QStringLiteral("各階　ＣＬＧＬ段差入力");
    case 7: return QStringLiteral("各階　階高入力");
    case 8: return QStringLiteral("ﾄﾞﾛｯﾌﾟダウンｺﾝﾎﾞ");
    default: return QString();
    }
}

QString HelpText(int topic)
{
    const QString e;
    switch (topic) {
    case 1:
        return joinLines({QStringLiteral("今回、土間筋のL1・L2を御指定していただくようにしました。"), e,
                          QStringLiteral("「ｺﾝｸﾘｰﾄ強度が18Ｎ/㎜2以下の場合、L1・L2値は、躯体L1・L2値に５ｄを加えた長さ」です。"), e,
                          QStringLiteral("土間ｺﾝｸﾘｰﾄの強度が18Ｎ/㎜2以下の場合、土間鉄筋にこの規定を適用すべきか迷うところです。"), e,
                          QStringLiteral("土間鉄筋のアンカー先は地中梁や壁などの構造体であり、21Ｎ/㎜2のL1・L2値でいいはずです。"), e,
                          QStringLiteral("画面ではL1を40ｄ、Ｌ2を35ｄとしてあります。必要であれば45ｄ、40ｄなどに変更して下さい。"), e,
                          QStringLiteral("L3値を変更すると共通値となります（通常は25）")});
    case 2:
        return joinLines({QStringLiteral("基礎に高強度ｺﾝｸﾘｰﾄ①（27～36N/㎜2）を使用した場合、L1=35ｄ、L2=30ｄ、"), e,
                          QString(25, QLatin1Char(' ')) + QStringLiteral("②21～24N/㎜2を使用した場合、L1=40ｄ、L2=35ｄ、"), e,
                          QString(25, QLatin1Char(' ')) + QStringLiteral("③18N/㎜2を使用した場合、L1=45ｄ、L2=40ｄとなります。"), e,
                          QStringLiteral("当初、②のL1→40ｄ、Ｌ2→35ｄとしてあります。基礎ｺﾝｸﾘｰﾄ強度に応じて変更して下さい。"), e,
                          QStringLiteral("L3値を変更すると共通値となります（通常は25）")});
    case 3:
        return joinLines({QStringLiteral("構造ｺﾝｸﾘｰﾄに高強度①（27～36N/㎜2）を使用した場合、L1=35ｄ、L2=30ｄ、"), e,
                          QString(28, QLatin1Char(' ')) + QStringLiteral("②21～24N/㎜2を使用した場合、L1=40ｄ、L2=35ｄ、"), e,
                          QString(28, QLatin1Char(' ')) + QStringLiteral("③18N/㎜2を使用した場合、L1=45ｄ、L2=40ｄとなります。"), e,
                          QStringLiteral("当初、②のL1→40ｄ、Ｌ2→35ｄとしてあります。各階ｺﾝｸﾘｰﾄ強度に応じて変更して下さい。"), e,
                          QStringLiteral("L3値を変更すると共通値となります（通常は25）")});
    case 4:
        return joinLines({QStringLiteral("階高はＦＬ～ＦＬ(CL～CL)までです。"), e,
                          QStringLiteral("設計図の矩計図や断面図の通りに入力して下さい"),
                          QStringLiteral("→ｷｰで鉄筋のL1、L2値の変更Boxに移動できます。"), e,
                          QStringLiteral("21～24N/㎜2→L1=40ｄ、L2=35ｄ"), e,
                          QStringLiteral("27～36N/㎜2→L1=35ｄ・L2=30ｄ"), e,
                          QStringLiteral("18N/㎜2以下→L1=45ｄ・L2=40ｄ となります。")});
    case 5:
        return joinLines({QStringLiteral("特殊筋（SD390）を使用した場合、コンクリート強度によるL1・L2値に5ｄを加えます。"), e,
                          QStringLiteral("現在、極太筋（29φ以上）で使用されることが多いようです。特記仕様を確認して下さい"), e,
                          QStringLiteral("なお、本規定を適用するのは指定径以上の柱・梁筋のみとしています。"), e,
                          QStringLiteral("画面では29φ以上としています。特記仕様を確認し必要に応じて変更して下さい。")});
    case 6:
        return joinLines({QStringLiteral("この階に地面(GL)があり、かつＧＬとＦＬに段差がある場合(例300など)、入力して下さい。"), e,
                          QStringLiteral("Frameqsでは、地下にGLや基礎があり、1階にGLや基礎があり、さらに２階ににGLや基礎"), e,
                          QStringLiteral("がある場合を想定しています。"), e,
                          QStringLiteral("基礎はあっても地面がない場合(地下１階や２階)はそのまま[Enter(←┘)]をクリックして下さい")});
    case 7:
        return joinLines({QStringLiteral("階高はＦＬ～ＦＬ(CL～CL)までです。"),
                          QStringLiteral("設計図の矩計図や断面図の通りに入力して下さい")});
    case 8:
        return joinLines({QStringLiteral("画面の▼をクリックすると数値凡例が表示されます。"),
                          QStringLiteral("この凡例の数値をクリックして選んで下さい。")});
    default:
        return QString();
    }
}

QString FinishConfirmText()
{
    const QString sep = QStringLiteral("\r\r");
    return QStringLiteral("階数（地下、地上、塔屋）の数値はあとで変更できません") + sep
        + QStringLiteral("基礎ピット部分を地下階と設定し、変更可能かの問い合わせがよくあります。") + sep
        + QStringLiteral("設計概要書に「地下？階」の記述がないかぎり、地下階の設定は不必要です。") + sep
        + QStringLiteral("ピット部分の床は耐圧版、壁は地中梁、天井は１階床スラブで処理できます。") + sep
        + QStringLiteral("鉄骨造の基礎だけを積算する場合も、地下、地上、塔屋の値は０のはずです。") + sep
        + QStringLiteral("このまま初期設定を終了してよろしいですか？");
}

QString HeldLinesWriteQuestion(const QStringList& lines)
{
    // arg() belongs to the second literal alone, so a percent mark in the first sentence is left
    // as it is. The blank takes the plural word for two or more lines and the singular one
    // otherwise.
    return qrt95::Settings_UnreadLinesSentence(lines) +
           QStringLiteral("書き込むと%1行は画面の値で書き直されます。書き込みますか？\r"
                          "はい: 書き込みます。いいえ: ファイルはそのまま残します（初期設定に戻ります。中止で終われます）。")
               .arg(lines.size() > 1 ? QStringLiteral("これらの") : QStringLiteral("この"));
}

} // namespace syoki
