#pragma once
// The stair list window FrmKDNList ("階段リスト"), work step 16: one list for the job, gathered
// from the stair areas of every floor with the stored list merged back, nine cards a page. The
// model is shared/model/stairlist; the cards and the detail sheet are drawn by kdn_page with the
// cell labels where the drawing places them; entry, copy, paging, printing, suspend and the end of
// the step are the card list's (CardListForm).
#include "lists/common/card_list_form.h"
#include "lists/common/list_held.h"
#include "lists/stair/kdn_page.h"
#include "shared/model/stairlist/kdn_entry.h"

#include <vector>

namespace lists {

class FrmKDNList : public CardListForm {
public:
    static inline const QString kName = QStringLiteral("FrmKDNList");
    static inline const QString kCaption = QStringLiteral("階段リスト");
    static constexpr qrt95::WorkStep kStep = qrt95::WorkStep::StairList;

    FrmKDNList();
    static void registerWindow();

    vbui::MenuItem* MnuKDNlistEnd = nullptr;   // "階段リスト終了"
    std::vector<qrt95::KdnListRec> Marks;
    // The list file's stairs that held a value that could not be read, written back as they are
    // while their stairs stay unchanged.
    ListHeld<qrt95::KdnListRec> Held;   // the damaged stairs of the file read, and whether it may be written over
    qrt95::KdnItemMemo Memo;

    void Form_Load() override;
    void Shell_Layout() override;
    void Form_Activate() override;
    void MnuKDNlistEnd_Click() { ListEnd_Click(); }
    const KdnPageGeom& PageGeom() const { return page_; }
    const KdnSheetView& SheetView() const { return sheet_; }

protected:
    Gathered List_Gather() override;
    int List_Count() const override { return int(Marks.size()); }
    int List_Capacity() const override { return qrt95::kMaxKdnListMarks; }
    QString List_CardTitle(int mark) const override { return Marks.at(size_t(mark - 1)).KdnName; }
    QString& List_Value(int mark, int field) override { return Marks.at(size_t(mark - 1)).item(field); }
    bool List_MarkComplete(int mark) override;
    int List_FirstIncomplete() override;
    ListCommitResult List_Commit(int itemId, QString& entry, int mark) override;
    void List_Figure(vbui::Surface& s, int mark, const QRectF& box, int colour, bool sheet) override;
    QString List_Write() override;
    QString List_MendPlace(const QString& mark) override;
    WriteLoses List_WriteLoses() override;
    bool List_FileKept() const override { return Held.unreadRest(); }
    QString List_Proposal(int field) const override { (void)field; return QString(); }
    int List_FirstField() const override { return 2; }
    int List_LastField() const override { return qrt95::kKdnListItems; }
    QString List_HelpTitle() const override { return QStringLiteral("階段リスト入力"); }
    QStringList List_HelpLines(int itemId) const override;
    QString List_PagePrompt() const override { return QStringLiteral(" 入力する階段リストの中央付近をクリックして下さい "); }
    int List_PagePromptColour() const override { return kPromptGrey; }   // the index page waits on grey
    int List_OpenBusyColour() const override { return kPromptRed; }
    bool List_HistoryOnAccept() const override { return true; }
    QString List_CopyBusyPrompt() const override { return QStringLiteral("しばらくお待ち下さい。"); }
    void List_CellOpening(int index, int mark, ListCellOpening& o) override;
    void List_SheetOpening(int mark) override;
    const ListCellDef* List_NextCell(int mark) override;
    void List_CopyValues(const std::vector<QString>& values, int target) override;
    int List_CardHit(double x, double y) override;
    QRectF List_SheetBox(int mark) override;
    ListSheetDrawing List_SheetDraw(vbui::Surface& s, int mark) override;

public:
    void ListPage_Show() override;
    void ListPage_Print(vbui::Surface& printer) override;

private:
    KdnPageJob pageJob() const;
    std::vector<bool> completeFlags();
    KdnPageGeom page_;
    KdnSheetView sheet_;
};

// The cell table: the fifteen items, each opening its field (the base layers the code, 3); a
// cell's id is its KdnItem.
const ListCellTable& KdnCells_All();

} // namespace lists
