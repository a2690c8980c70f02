#include "lists/common/list_members.h"

#include "platform/core/vb_error.h"

#include <array>

namespace lists {

namespace {

ListMember member(int step, const char* window, const char* caption, int cards, bool perFloor, const char* warnList,
                  const char* warnTitle)
{
    ListMember m;
    m.step = step;
    m.window = QString::fromUtf8(window);
    m.caption = QString::fromUtf8(caption);
    m.cardsPerPage = cards;
    m.perFloor = perFloor;
    m.warnText = QString::fromUtf8(warnList) + QStringLiteral("のデータ入力が完了していません｡このまま終了すると");
    m.warnTitle = QString::fromUtf8(warnTitle);
    return m;
}

const std::array<ListMember, 8>& members()
{
    static const std::array<ListMember, 8> table = {
        member(10, "FrmKisoList", "独立基礎リスト", 6, false, "基礎リスト", "基礎リスト終了"),
        member(11, "FrmCFTlist", "布基礎リスト", 6, false, "布基礎リスト", "布基礎リスト終了"),
        member(12, "FrmCLMlist", "柱リスト", 12, true, "柱リスト", "柱リスト終了"),
        member(13, "FrmBEMlist", "梁リスト", 6, true, "梁リスト", "梁リスト終了"),
        member(14, "FrmSLBList", "床版リスト", 8, false, "スラブリスト", "スラブリスト終了"),
        member(15, "FrmWAllList", "壁リスト", 18, false, "壁リスト", "壁リスト終了"),
        member(16, "FrmKDNList", "階段リスト", 9, false, "階段リスト", "階段リスト終了"),
        member(17, "FrmDoorList", "建具リスト", 9, false, "建具リスト", "建具リスト終了"),
    };
    return table;
}

} // namespace

const ListMember& listMember(int step)
{
    if (step < kFirstListStep || step > kLastListStep)
        throw vb::Error(vb::ErrInvalidCall);
    return members()[size_t(step - kFirstListStep)];
}

QString ListIncomplete_Text(const ListMember& m)
{
    return m.warnText + QLatin1Char('\r') + QStringLiteral("データを保存して表紙の画面に戻ります｡");
}

ListEndRoute ListEnd_Complete(int step, int entryWork, int progress)
{
    ListEndRoute r;
    if (entryWork == 0) {
        r.progress = step;
        r.writeTitle = true;
        r.nextStep = step < kLastListStep ? step + 1 : 0;
        return r;
    }
    // Re-edit chains that pass on to a later list.
    if (step == 10 && (entryWork == 3 || entryWork == 8) && progress >= 11)
        r.nextStep = 11;
    else if (step == 11 && entryWork == 3 && progress > 11)
        r.nextStep = 12;
    else if (step == 11 && entryWork == 8 && progress > 13)
        r.nextStep = 14;
    else if (step == 15 && entryWork == 4 && progress > 16) {
        r.nextStep = 17;
        r.writeTitle = true;
    }
    return r;
}

} // namespace lists
