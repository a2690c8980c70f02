/*
 * Keeps one fixed table of the list steps with their window names, captions, page sizes and
 * warning texts, and finds a step's row from its numeric code. The lookup checks the code against
 * the first and last list step before it indexes, so a foreign step ends in an error and not in a
 * wrong row. ListIncomplete_Text only joins texts of the row it is given.
 */
#include "lists/common/list_members.h"

#include "platform/core/vb_error.h"

#include <array>

namespace lists {

namespace {

using W = qrt95::WorkStep;

ListMember member(qrt95::WorkStep step, const char* window, const char* caption, int cards, bool perFloor, const char* warnList,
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
    // Rows must stand in the order of the step codes, because listMember indexes by distance from
    // the first list step and does not compare a row's own step. A code two above the first gives
    // index 2, the column list.
    static const std::array<ListMember, 8> table = {
        member(W::FootingList, "FrmKisoList", "独立基礎リスト", 6, false, "基礎リスト", "基礎リスト終了"),
        member(W::StripFootingList, "FrmCFTlist", "布基礎リスト", 6, false, "布基礎リスト", "布基礎リスト終了"),
        member(W::ColumnList, "FrmCLMlist", "柱リスト", 12, true, "柱リスト", "柱リスト終了"),
        member(W::BeamList, "FrmBEMlist", "梁リスト", 6, true, "梁リスト", "梁リスト終了"),
        member(W::SlabList, "FrmSLBList", "床版リスト", 8, false, "スラブリスト", "スラブリスト終了"),
        member(W::WallList, "FrmWAllList", "壁リスト", 18, false, "壁リスト", "壁リスト終了"),
        member(W::StairList, "FrmKDNList", "階段リスト", 9, false, "階段リスト", "階段リスト終了"),
        member(W::OpeningList, "FrmDoorList", "建具リスト", 9, false, "建具リスト", "建具リスト終了"),
    };
    return table;
}

} // namespace

const ListMember& listMember(qrt95::WorkStep step)
{
    const int code = qrt95::stepCode(step);
    if (code < qrt95::stepCode(kFirstListStep) || code > qrt95::stepCode(kLastListStep))
        throw vb::Error(vb::ErrInvalidCall);
    return members()[size_t(code - qrt95::stepCode(kFirstListStep))];
}

QString ListIncomplete_Text(const ListMember& m, const QString& firstIncomplete)
{
    QString text = m.warnText + QLatin1Char('\r') + QStringLiteral("データを保存して表紙の画面に戻ります｡");
    if (!firstIncomplete.isEmpty())
        text += QStringLiteral("\r\r未完了の符号：") + firstIncomplete;
    return text;
}

} // namespace lists
