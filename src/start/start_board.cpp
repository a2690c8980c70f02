/*
 * Holds the board's rules as functions of a step number and the progress P, with no state of their
 * own. Step numbers and progress drift apart at the all-calculations step: it has a board place
 * but no progress of its own, so later steps lie one further on. That is why the rules switch
 * between P + 1 and P + 2. The window code gets its colours, click targets and key moves here.
 */
#include "start/start_board.h"

#include <algorithm>

namespace start {
namespace {

using qrt95::stepCode;
using qrt95::WorkStep;

// Board steps the rules name.
constexpr int kFirst = stepCode(WorkStep::Settings);
constexpr int kAllCalc = stepCode(WorkStep::AllCalc);
constexpr int kFoundationCalc = stepCode(WorkStep::FoundationCalc);
constexpr int kSheetEdit = stepCode(WorkStep::SheetEdit);
constexpr int kTally = stepCode(WorkStep::Tally);
constexpr int kLast = stepCode(WorkStep::DrawingPrint);
// Progress values the rules name: the lists, the foundations and all calculations done.
const int kListsDone = qrt95::stepProgress(WorkStep::OpeningList);
const int kFoundationsDone = qrt95::stepProgress(WorkStep::FoundationCalc);
// Reached at progress 23, although the stair calculation is board step 24.
const int kAllDone = qrt95::stepProgress(WorkStep::StairCalc);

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
    return step >= kFirst && step <= kLast ? QString::fromUtf8(kLabel[step]) : QString();
}

QString runCaption(int step)
{
    return step >= kFirst && step <= kLast ? QString::fromUtf8(kRun[step]) : QString();
}

// At progress 5 the next step is 6, and at 17 it is 18, all calculations. At 18, foundations done,
// it is 20, the column calculation.
int nextStep(int P) { return P <= kListsDone ? P + 1 : P + 2; }

// Later rules override earlier ones, so their order matters. At progress 20, steps 1 to 17 and 19
// to 21 are white, 18 and 26 silver, 25 silver and the rest grey.
BoardColour boardColour(int k, int P)
{
    BoardColour c = BoardColour::Grey;
    if (k == kAllCalc || k == kSheetEdit)
        c = BoardColour::Silver;
    if (k >= kFirst && k <= std::min(P, kListsDone))
        c = BoardColour::White;
    if (P >= kFoundationsDone && k >= kFoundationCalc && k <= P + 1)
        c = BoardColour::White;
    if (P == kAllDone && k >= kSheetEdit && k <= kLast)
        c = BoardColour::Silver;
    if (k == kAllCalc || k == kTally)
        c = BoardColour::Silver;
    return c;
}

bool isReEdit(int B, int P) { return P <= kListsDone ? B <= P : B <= P + 1; }

// A click beyond the next step falls back to it: at progress 5, label 9 selects 6 while label 3
// selects 3.
int clickTarget(int k, int P)
{
    if (k == kSheetEdit || k == kTally)
        return k;
    if (k == kLast && P >= kAllDone)
        return k;
    const int N = nextStep(P);
    return k < N ? k : N;
}

QVector<int> keyOrder(int P)
{
    QVector<int> order;
    if (P >= kAllDone) {
        for (int s = kFirst; s <= kLast; ++s)
            order << s;
        return order;
    }
    // At progress 17 the order runs through 19, so the keys can pass all calculations and reach
    // the foundation calculation. At 18 it ends at 20, followed by step 25.
    const int last = P < kListsDone ? P + 1 : (P == kListsDone ? kFoundationCalc : P + 2);
    for (int s = kFirst; s <= last; ++s)
        order << s;
    order << kSheetEdit;
    return order;
}

int rightMove(int cur, int P)
{
    if (cur >= kLast)
        return cur;
    const QVector<int> order = keyOrder(P);
    const int i = order.indexOf(cur);
    if (i < 0 || i + 1 >= order.size())
        return cur;
    return order[i + 1];
}

int leftMove(int cur, int P)
{
    if (cur <= kFirst)
        return cur;
    // The tally can be selected by a click before it is part of the key order, so the lookup below
    // would not find it.
    if (cur == kTally && P < kAllDone)
        return P >= kFoundationsDone ? kSheetEdit : cur;
    const QVector<int> order = keyOrder(P);
    const int i = order.indexOf(cur);
    if (i <= 0)
        return cur;
    return order[i - 1];
}

int nextSelectStep(int P)
{
    if (P < kAllDone)
        return nextStep(P);
    if (P == kAllDone)
        return kSheetEdit;
    // Progress 24 gives step 26 and 25 gives 27; at 26 the sum passes the last step and nothing is
    // selected.
    return P + 2 <= kLast ? P + 2 : 0;
}

} // namespace start
