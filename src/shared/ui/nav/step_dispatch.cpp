#include "shared/ui/nav/step_dispatch.h"

#include <map>

namespace qrt95 {
namespace {

std::map<int, StepOpener>& table()
{
    static std::map<int, StepOpener> t;
    return t;
}

struct StepInfo {
    const char* window;
    const char* title;
};

// Index = board step 1..27.
const StepInfo kBoard[] = {
    {"", ""},
    {"SyokiSetFrm", "初期設定"},
    {"frmKJS", "通り芯図作成"},
    {"frmCLM", "柱伏図作成"},
    {"frmWALL", "壁伏図作成"},
    {"frmKyokai", "領域境界線・属性"},
    {"frmDoor", "建具伏図作成"},
    {"FrmBeam", "梁伏図作成"},
    {"frmKISO", "基礎伏図作成"},
    {"FrmSlab", "スラブ伏図作成"},
    {"FrmKisoList", "基礎リスト入力"},
    {"FrmCFTlist", "布基礎リスト入力"},
    {"FrmCLMlist", "柱リスト入力"},
    {"FrmBEMlist", "梁リスト入力"},
    {"FrmSLBList", "スラブリスト入力"},
    {"FrmWAllList", "壁リスト入力"},
    {"FrmKDNList", "階段リスト入力"},
    {"FrmDoorList", "建具リスト入力"},
    {"FrmKeisanIFM", "全計算"},
    {"FrmKeisanIFM", "基礎計算"},
    {"FrmKeisanIFM", "柱計算"},
    {"FrmKeisanIFM", "梁計算"},
    {"FrmKeisanIFM", "床計算"},
    {"FrmKeisanIFM", "壁計算"},
    {"FrmKeisanIFM", "階段計算"},
    {"frmIFMqrtEdit", "計算書編集及印刷"},
    {"frmSyukeiHyo", "集計表出力"},
    {"FrmINSATU", "図面出力"},
};

const StepOpener* find(int step)
{
    auto& t = table();
    auto it = t.find(step);
    if (it != t.end() && it->second)
        return &it->second;
    if (step >= 19 && step <= 24) {
        it = t.find(18);
        if (it != t.end() && it->second)
            return &it->second;
    }
    return nullptr;
}

} // namespace

void registerStepWindow(int step, StepOpener opener)
{
    if (opener)
        table()[step] = std::move(opener);
    else
        table().erase(step);
}

void clearStepWindows() { table().clear(); }

bool hasStepWindow(int step) { return find(step) != nullptr; }

bool openStepWindow(int step)
{
    const StepOpener* op = find(step);
    if (!op)
        return false;
    StepOpener copy = *op;   // the opener may re-register while it runs
    copy();
    return true;
}

QString stepWindowName(int step)
{
    if (step >= kFirstBoardStep && step <= kLastBoardStep)
        return QString::fromUtf8(kBoard[step].window);
    if (step == kStepEarthwork)
        return QStringLiteral("FrmDokoji");
    if (step == kStepSemiFrame)
        return QStringLiteral("frmJnVuvWall");
    return {};
}

QString stepTitle(int step)
{
    if (step >= kFirstBoardStep && step <= kLastBoardStep)
        return QString::fromUtf8(kBoard[step].title);
    if (step == kStepEarthwork)
        return QStringLiteral("土工事処理");
    if (step == kStepSemiFrame)
        return QStringLiteral("準躯体壁伏図");
    return {};
}

QString stepMissingText(int step)
{
    const QString title = stepTitle(step);
    if (title.isEmpty())
        return QStringLiteral("作業番号 %1 の画面はありません。").arg(step);
    return QStringLiteral("「%1」はこの版ではまだ使えません。").arg(title);
}

} // namespace qrt95
