#pragma once
// The wall list window FrmWAllList ("壁リスト"), work step 15: one list for the job, gathered from
// the wall plans of every floor with the stored list merged back, eighteen cards a page. The
// model is shared/model/walllist; the page, the cards and the detail sheet are wal_figures; the
// bar layout is asked by a picker on the sheet (keys 1 and 2 choose too); cards, sheet, entry,
// copy, paging, printing, suspend and the end of the step are the card list's (CardListForm).
#include "lists/common/card_list_form.h"
#include "lists/common/list_held.h"
#include "lists/wall/wal_figures.h"
#include "shared/model/walllist/wal_entry.h"

#include <vector>

namespace lists {

// The sheet's cells; field n is value n of the list file's record (kWallListFields).
const ListCellTable& WalCells_All();
inline constexpr int kWalLayoutPicker = 1;

class FrmWAllList : public CardListForm {
public:
    static inline const QString kName = QStringLiteral("FrmWAllList");
    static inline const QString kCaption = QStringLiteral("壁リスト");
    static constexpr qrt95::WorkStep kStep = qrt95::WorkStep::WallList;

    FrmWAllList();
    static void registerWindow();

    vbui::MenuItem* mnuWallListEnd = nullptr;   // "壁リスト終了"

    std::vector<qrt95::WallListRecord> Marks;
    // The list file's marks that held a value that could not be read, written back as they are
    // while their marks stay unchanged.
    ListHeld<qrt95::WallListRecord> Held;
    qrt95::WallLastValues Last;

    void Form_Load() override;
    void Shell_Layout() override;
    void Form_Activate() override;
    // The layout picker takes the keys 1 and 2.
    void Form_KeyPress(int& keyAscii) override;
    void mnuWallListEnd_Click() { ListEnd_Click(); }

    const WalPageGeom& PageGeom() const { return page_; }
    const WalSheetView& SheetView() const { return sheetView_; }

protected:
    Gathered List_Gather() override;
    int List_Count() const override { return int(Marks.size()); }
    int List_Capacity() const override { return qrt95::kWallListMaxMarks; }
    QString List_CardTitle(int mark) const override;
    QString& List_Value(int mark, int field) override;
    bool List_MarkComplete(int mark) override;
    int List_FirstIncomplete() override;
    ListCommitResult List_Commit(int itemId, QString& entry, int mark) override;
    void List_Figure(vbui::Surface& s, int mark, const QRectF& box, int colour, bool sheet) override;
    QString List_Write() override;
    QString List_MendPlace(const QString& mark) override;
    WriteLoses List_WriteLoses() override;
    bool List_FileKept() const override { return Held.unreadRest(); }
    QString List_Proposal(int field) const override;
    int List_FirstField() const override { return 2; }
    int List_LastField() const override { return 8; }
    QString List_PagePrompt() const override
    {
        return QStringLiteral(" 入力する壁リストの中央付近をクリックして下さい ");
    }
    int List_OpenBusyColour() const override { return kPromptRed; }
    int List_PagePromptColour() const override { return kPromptGrey; }
    QString List_CopyBusyPrompt() const override { return QStringLiteral("しばらくお待ち下さい。"); }
    QString List_ClosePrompt() const override { return QStringLiteral(" 入力する壁ﾘｽﾄの中央付近をクリックして下さい "); }
    const ListCellDef* List_NextCellAfter(int mark, const QString& previous) override;
    std::vector<ListPickerChoice> List_PickerChoices(int picker, int mark) override;
    ListPickResult List_Pick(int picker, int choice, int cell, int mark) override;
    void List_Picked(int picker, int mark) override;
    ListPickerPlace List_PickerPlace(int picker, int mark) override;
    void List_SheetPress(int mark, double x, double y) override;
    QRectF List_SheetBox(int mark) override;
    ListSheetDrawing List_SheetDraw(vbui::Surface& s, int mark) override;
    int List_CardHit(double x, double y) override;
    void ListPage_Show() override;
    void ListPage_Print(vbui::Surface& printer) override;

private:
    qrt95::WallListRecord& mark(int k) { return Marks.at(size_t(k - 1)); }
    WalFigEnv envOf(vbui::Surface& s, WalTarget target, double factor) const;
    WalCardValues valuesOf(int k, bool sheet) const;
    // WallIndexPage_Draw and WallIndexPage_Print: frame and cards on the surface.
    WalPageGeom pageDraw(vbui::Surface& s, bool paper);
    WalPageGeom page_;
    WalSheetView sheetView_;
};

} // namespace lists
