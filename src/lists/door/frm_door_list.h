#pragma once
// The openings list window FrmDoorList ("建具リスト"), work step 17: one list for the job, gathered
// from the openings and walls of every floor with the saved list merged back, nine cards a page.
// The model is shared/model/doorlist with the record of door_list_file; the pages and the detail
// sheet are drawn by door_page; cards, sheet, entry, picker, copy, paging, printing, suspend and
// the end of the step are the card list's (CardListForm).
#include "lists/common/card_list_form.h"
#include "lists/common/list_held.h"
#include "lists/door/door_list_entry.h"
#include "lists/door/door_page.h"

#include <vector>

namespace lists {

class FrmDoorList : public CardListForm {
public:
    static inline const QString kName = QStringLiteral("FrmDoorList");
    static inline const QString kCaption = QStringLiteral("建具リスト");
    static constexpr qrt95::WorkStep kStep = qrt95::WorkStep::OpeningList;

    FrmDoorList();
    static void registerWindow();

    vbui::MenuItem* MnuDoorListEnd = nullptr;   // "建具リスト終了"
    vbui::PictureBox* Picture3 = nullptr;       // the opening-type picker on the sheet

    std::vector<qrt95::DoorMark> Marks;
    // The list file holds marks that were not read (a quote left open): it is not written over.
    ListHeld<qrt95::DoorMark> Held;   // the damaged marks of the file read, and whether it may be written over
    DoorLastEntry Last;

    void Form_Load() override;
    void Shell_Layout() override;
    void Form_Activate() override;
    // The end of the step; the prompt line's caption emptied first (its text kept).
    void MnuDoorListEnd_Click();
    // DoorType_Ask: the picker over the open mark's card, the item name "開口部タイプ".
    void DoorType_Ask();
    // A press on the picker takes the type of its region; a mark with a type gets its sheet again.
    void Picture3_MouseDown(int button, int shift, double x, double y);
    const DoorPageGeom& PageGeom() const { return page_; }

protected:
    Gathered List_Gather() override;
    int List_Count() const override { return int(Marks.size()); }
    int List_Capacity() const override { return qrt95::kMaxDoorListMarks; }
    QString List_CardTitle(int mark) const override;
    QString List_PageTitle(bool) const override { return kDoorListTitle; }
    QString& List_Value(int mark, int field) override;
    bool List_MarkComplete(int mark) override;
    int List_FirstIncomplete() override;
    QString List_MarkPlace(int mark) const override { return List_CardTitle(mark); }
    ListCommitResult List_Commit(int itemId, QString& entry, int mark) override;
    void List_Figure(vbui::Surface& s, int mark, const QRectF& box, int colour, bool sheet) override;
    QString List_Write() override;
    QString List_MendPlace(const QString& mark) override;
    WriteLoses List_WriteLoses() override;
    bool List_FileKept() const override { return Held.unreadRest(); }
    bool List_SheetCloses(int mark) override;
    QString List_PagePrompt() const override;
    int List_PagePromptColour() const override { return kPromptGrey; }
    int List_OpenBusyColour() const override { return kPromptRed; }
    bool List_HistoryOnAccept() const override { return true; }
    QString List_CopyBusyPrompt() const override { return QStringLiteral("しばらくお待ち下さい。"); }
    QString List_Proposal(int field) const override;
    int List_FirstField() const override { return 1; }
    int List_LastField() const override;
    QString List_HelpTitle() const override { return QStringLiteral("建具リスト入力"); }
    QStringList List_HelpLines(int itemId) const override;
    void List_SheetOpening(int mark) override;
    const ListCellDef* List_NextCell(int mark) override;
    void List_CellOpening(int index, int mark, ListCellOpening& o) override;
    void List_SheetPress(int mark, double x, double y) override;
    QRectF List_SheetBox(int mark) override;
    ListSheetDrawing List_SheetDraw(vbui::Surface& s, int mark) override;
    int List_CardHit(double x, double y) override;
    void ListPage_Show() override;
    void ListPage_Print(vbui::Surface& printer) override;

private:
    qrt95::DoorMark& mark(int k) { return Marks.at(size_t(k - 1)); }
    DoorPageJob pageJob() const;
    std::vector<bool> completeFlags() const;
    DoorPageGeom page_;
    DoorSheetView sheetView_;
    bool closed_ = false;  // a sheet was closed since the page opened
};

} // namespace lists
