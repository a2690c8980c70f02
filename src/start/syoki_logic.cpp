#include "start/syoki_logic.h"

#include <QList>
#include <cmath>

namespace syoki {

bool FoundIn(const QString& piece, const QString& hay)
{
    return piece.isEmpty() || hay.contains(piece);
}

QString FloorName(int n, int B, int G, int T)
{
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

bool isOp(QChar c)
{
    return c == QLatin1Char('+') || c == QLatin1Char('-') || c == QLatin1Char('*')
        || c == QLatin1Char('/') || c == QLatin1Char('@');
}

} // namespace

QString ExprCalc(const QString& formula)
{
    QString f = formula;
    const int dpl = f.indexOf(QLatin1String("DPL"));
    if (dpl >= 0)
        f = f.left(dpl);
    // keep the digits, the point and the operators; every other character is ignored
    QString t;
    for (QChar c : f) {
        if ((c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('.') || isOp(c))
            t += c;
    }
    const QString trimmed = f.trimmed();
    if (trimmed.isEmpty() || t.isEmpty())
        return QString();
    const QChar last = trimmed.back();
    if (last == QLatin1Char('*') || last == QLatin1Char('/') || last == QLatin1Char('@')
        || last == QLatin1Char('D') || last == QLatin1Char('d'))
        return QStringLiteral("ERROR");

    // tokens: numbers and operators; a sign at the start or after an operator belongs to the number
    QList<double> nums;
    QList<QChar> ops;
    int i = 0;
    const int n = t.size();
    while (i < n) {
        QString num;
        if (t[i] == QLatin1Char('-') || t[i] == QLatin1Char('+')) {
            num += t[i];
            ++i;
        }
        while (i < n && !isOp(t[i]))
            num += t[i++];
        nums.append(LeadNum(num));
        if (i < n)
            ops.append(t[i++]);
    }
    if (nums.size() == ops.size())   // a trailing + or - adds or takes nothing
        nums.append(0.0);
    if (nums.size() != ops.size() + 1)
        return QStringLiteral("ERROR");
    const QChar order[] = {QLatin1Char('@'), QLatin1Char('/'), QLatin1Char('*'), QLatin1Char('-'),
                           QLatin1Char('+')};
    for (QChar op : order) {
        for (int k = 0; k < ops.size();) {
            if (ops[k] != op) {
                ++k;
                continue;
            }
            const double a = nums[k];
            const double b = nums[k + 1];
            double r = 0;
            if (op == QLatin1Char('@') || op == QLatin1Char('/')) {
                if (b == 0)
                    return QStringLiteral("ERROR");
                r = op == QLatin1Char('/') ? a / b : std::trunc(a / b) + 1;
            } else if (op == QLatin1Char('*')) {
                r = a * b;
            } else if (op == QLatin1Char('-')) {
                r = a - b;
            } else {
                r = a + b;
            }
            nums[k] = r;
            nums.removeAt(k + 1);
            ops.removeAt(k);
        }
    }
    return numText(nums[0]);
}

QString CalcLeadValText(const QString& calcText)
{
    const double v = std::fabs(LeadNum(calcText));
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
    if (partner.isEmpty())
        return false;
    return partner.contains(QLatin1Char('+')) != text.contains(QLatin1Char('+'));
}

bool BeamHukuAccept(const QString& boxText, QString& spec, QString& shown)
{
    const double v = LeadNum(boxText);
    if (!(v > 0) || v > 50)
        return false;
    if (v > 1) {
        // the digits of the value, as the two-character field takes them
        spec = (QStringLiteral("00") + numText(v)).right(2);
        shown = spec + QStringLiteral("d");
    } else if (v < 1) {
        spec = boxText;
        shown = boxText;
    } else {
        shown = boxText;
    }
    return true;
}

int CountSum(const QString& tika, const QString& tijo, const QString& toya)
{
    return static_cast<int>(LeadNum(tika) + LeadNum(tijo) + LeadNum(toya));
}

namespace {

QString joinLines(std::initializer_list<QString> lines)
{
    QString out;
    bool first = true;
    for (const QString& l : lines) {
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

} // namespace syoki
