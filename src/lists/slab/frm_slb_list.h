#pragma once
// The slab list window FrmSLBList ("床版リスト"), work step 14: one list for the job, gathered from
// the mat-foundation and slab plans with the stored list merged back, eight cards a page. The
// model is the shared slab list (shared/model/slablist); cards, sheet, entry, copy, paging,
// printing, suspend and the end of the step are the card list's (CardListForm). Its own: the
// cells' refusals and offers, continuous bar entry, and the void stirrup's shape panel.
#include "lists/common/card_list_form.h"
#include "lists/common/list_held.h"
#include "lists/slab/slb_list_cells.h"
#include "lists/slab/slb_list_entry.h"
#include "lists/slab/slb_page.h"
#include "shared/model/jobfiles/slab_list_file.h"

#include <array>
#include <vector>

namespace vbui {
class PictureBox;
}

namespace lists {

class FrmSLBList : public CardListForm {
public:
    static inline const QString kName = QStringLiteral("FrmSLBList");
    static inline const QString kCaption = QStringLiteral("床版リスト");
    static constexpr qrt95::WorkStep kStep = qrt95::WorkStep::SlabList;

    FrmSLBList();
    static void registerWindow();

    vbui::MenuItem* MnuSlabListEnd = nullptr;   // "床版リスト終了"
    // The void stirrup's shape panel: hook, Z and C type, and "なし" on the first.
    std::array<vbui::PictureBox*, 3> PicVoidHuk{};
    std::array<vbui::Label*, 4> LabelVoidHuk{};   // "なし", "フック型", "Ｚ型", "Ｃ型"

    std::vector<qrt95::SlbListRec> Marks;
    ListHeld<qrt95::SlbListRec> Held;   // the damaged marks of the file read, and whether it may be written over
    SlbLastValues Last;
    SlbEntryState Entry;

    void Form_Load() override;
    void Shell_Layout() override;
    void Form_Activate() override;
    void MnuSlabListEnd_Click();

    // LabelVoidType: the shape panel opened; a shape ("0" none to "3") chosen.
    void LabelVoidType_Click();
    void VoidShape_Click(const QString& type);
    bool VoidPanelShown() const;
    // The centre of the mark's card on its page, in page units.
    QPointF CardCentre(int mark) const;

protected:
    Gathered List_Gather() override;
    int List_Count() const override { return int(Marks.size()); }
    int List_Capacity() const override { return qrt95::kMaxSlbListMarks; }
    bool List_FileKept() const override { return Held.unreadRest(); }
    QString List_CardTitle(int mark) const override { return Marks.at(size_t(mark - 1)).SlbName; }
    // A mark named as its card shows it: a void slab without its stirrup suffix.
    QString List_MarkPlace(int mark) const override;
    QString& List_Value(int mark, int field) override;
    bool List_MarkComplete(int mark) override;
    int List_FirstIncomplete() override;
    ListCommitResult List_Commit(int itemId, QString& entry, int mark) override;
    void List_Figure(vbui::Surface& s, int mark, const QRectF& box, int colour, bool sheet) override;
    QString List_Write() override;
    QString List_MendPlace(const QString& mark) override;
    WriteLoses List_WriteLoses() override;
    bool List_CellOpens(int index, int mark) override;
    void List_CellOpening(int index, int mark, ListCellOpening& o) override;
    void List_CellOpened(int index, int mark) override;
    void List_CellClickedWhileOpen(int index, int mark) override;
    bool List_CellShown(int index, int mark) const override;
    void List_SheetOpening(int mark) override;
    const ListCellDef* List_NextCellAfter(int mark, const QString& previous) override;
    QString List_Proposal(int field) const override { (void)field; return QString(); }
    int List_FirstField() const override { return kSlbFName; }
    int List_LastField() const override { return kSlbFieldCount; }
    void List_CopyValues(const std::vector<QString>& values, int target) override;
    bool List_CopyRefused(int source, int target) override;
    QString List_CopyBusyPrompt() const override { return QStringLiteral("しばらくお待ち下さい。"); }
    bool List_LabelClick(int mark, const QString& name) override;
    QString List_HelpTitle() const override { return QStringLiteral("床版リスト入力"); }
    QStringList List_HelpLines(int itemId) const override;
    QString List_PagePrompt() const override { return QStringLiteral(" 入力する床版リストの中央付近をクリックして下さい "); }
    int List_PagePromptColour() const override { return kPromptGrey; }
    bool List_HistoryOnAccept() const override { return true; }
    int List_CardHit(double x, double y) override;
    QRectF List_SheetBox(int mark) override;
    ListSheetDrawing List_SheetDraw(vbui::Surface& s, int mark) override;
    void ListPage_Show() override;
    void ListPage_Print(vbui::Surface& printer) override;

private:
    qrt95::SlbListRec& mark(int k) { return Marks.at(size_t(k - 1)); }
    const ListCellDef& cellAt(int index) const { return SlbCells_All()[size_t(index)]; }
    bool labelShown(const char* label) const;
    // 径01 of a mark with neither thickness nor 径01: asks for the thickness; true when it asked.
    bool thicknessAsked(int index, int mark);
    void voidPanelHide();
    QString voidDummy_;   // List_Value of a field no mark holds
    SlbPageGeom page_;    // the index page drawn last
    SlbSheetView sheetView_;
    SlbPageJob pageJob() const;
    std::vector<SlbFigMark> figMarks() const;
    std::vector<bool> completeFlags();
    // What drawing a mark settles in it: a void slab's empty spacings take its pitch (bars
    // entered in the lists), a mark whose bars are all entered is classified.
    // True when the classification refused a pipe void's distribution bars.
    bool settle(qrt95::SlbListRec& m) const;
};

} // namespace lists
