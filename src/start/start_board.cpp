#include "start/start_board.h"

#include <algorithm>

namespace start {
namespace {

const char* const kLabel[] = {
    "",
    "初期設定│｜｜│｜01", "通り芯図作成│｜｜02", "柱伏図作成│｜｜│03", "壁伏図作成│｜｜│04",
    "領域境界線・属性｜05", "建具伏図作成｜｜│06", "梁伏図作成│｜│｜07", "基礎伏図作成││｜08",
    "スラブ伏図作成｜│09", "基礎リスト入力│｜10", "布基礎リスト入力│11", "柱リスト入力│｜│12",
    "梁リスト入力│││13", "スラブリスト入力｜14", "壁リスト入力│││15", "階段リスト入力││16",
    "建具リスト入力│｜17", "｜｜全計算│｜", "基礎計算│｜│｜│18", "柱計算｜│｜│｜｜19",
    "梁計算│｜│｜│｜20", "床計算│｜│｜│｜21", "壁計算│｜│｜│｜22", "階段計算│｜｜│｜23",
    "計算書編集及印刷｜24", "集計表出力｜｜│｜25", "図面出力│｜│｜│26",
};

const char* const kRun[] = {
    "",
    "初期設定 実行", "通芯図 実行", "柱伏図 実行", "壁伏図 実行", "領域属性 実行", "建具伏図 実行",
    "梁伏図 実行", "基礎伏図 実行", "ｽﾗﾌﾞ伏図 実行", "基礎ﾘｽﾄ 実行", "布基礎ﾘｽﾄ 実行", "柱リスト 実行",
    "梁リスト 実行", "ｽﾗﾌﾞﾘｽﾄ 実行", "壁リスト 実行", "階段ﾘｽﾄ 実行", "建具ﾘｽﾄ 実行", "全計算 実行",
    "基礎計算 実行", "柱計算 実行", "梁計算 実行", "ｽﾗﾌﾞ計算 実行", "壁計算 実行", "階段計算 実行",
    "計算書編集 実行", "集計表 実行", "図面出力 実行",
};

} // namespace

QString workLabelCaption(int step)
{
    return step >= 1 && step <= 27 ? QString::fromUtf8(kLabel[step]) : QString();
}

QString runCaption(int step)
{
    return step >= 1 && step <= 27 ? QString::fromUtf8(kRun[step]) : QString();
}

int nextStep(int P) { return P <= 17 ? P + 1 : P + 2; }

BoardColour boardColour(int k, int P)
{
    BoardColour c = BoardColour::Grey;
    if (k == 18 || k == 25)
        c = BoardColour::Silver;
    if (k >= 1 && k <= std::min(P, 17))
        c = BoardColour::White;
    if (P >= 18 && k >= 19 && k <= P + 1)
        c = BoardColour::White;
    if (P == 23 && k >= 25 && k <= 27)
        c = BoardColour::Silver;
    if (k == 18 || k == 26)
        c = BoardColour::Silver;
    return c;
}

bool isReEdit(int B, int P) { return P <= 17 ? B <= P : B <= P + 1; }

int clickTarget(int k, int P)
{
    if (k == 25 || k == 26)
        return k;
    if (k == 27 && P >= 23)
        return k;
    const int N = nextStep(P);
    return k < N ? k : N;
}

QVector<int> keyOrder(int P)
{
    QVector<int> order;
    if (P >= 23) {
        for (int s = 1; s <= 27; ++s)
            order << s;
        return order;
    }
    const int last = P <= 16 ? P + 1 : (P == 17 ? 19 : P + 2);
    for (int s = 1; s <= last; ++s)
        order << s;
    order << 25;
    return order;
}

int rightMove(int cur, int P)
{
    if (cur >= 27)
        return cur;
    const QVector<int> order = keyOrder(P);
    const int i = order.indexOf(cur);
    if (i < 0 || i + 1 >= order.size())
        return cur;
    return order[i + 1];
}

int leftMove(int cur, int P)
{
    if (cur < 2)
        return cur;
    if (cur == 26 && P < 23)
        return P >= 18 ? 25 : cur;
    const QVector<int> order = keyOrder(P);
    const int i = order.indexOf(cur);
    if (i <= 0)
        return cur;
    return order[i - 1];
}

int nextSelectStep(int P)
{
    if (P <= 22)
        return nextStep(P);
    if (P == 23)
        return 25;
    return P + 2 <= 27 ? P + 2 : 0;
}

} // namespace start
