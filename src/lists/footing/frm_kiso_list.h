#pragma once
// The isolated footing list window FrmKisoList ("独立基礎リスト"), work step 10: one list for the
// job, gathered from the foundation plans of floors 1 to 5, six cards a page. The model is
// dks_list_model and dks_list_entry; cards, sheet, entry, copy, paging, printing, suspend and
// the end of the step are the card list's (CardListForm).
#include "lists/common/card_list_form.h"
#include "lists/common/list_held.h"
#include "lists/footing/dks_list_entry.h"

#include <vector>

namespace lists {

class FrmKisoList : public CardListForm {
public:
    static inline const QString kName = QStringLiteral("FrmKisoList");
    static inline const QString kCaption = QStringLiteral("独立基礎リスト");
    static constexpr qrt95::WorkStep kStep = qrt95::WorkStep::FootingList;

    FrmKisoList();
    static void registerWindow();

    vbui::MenuItem* MnuKisoListEnd = nullptr;   // "基礎リスト終了"
    vbui::Label* LblDKSal = nullptr;

    std::vector<DksMark> Marks;
    qrt95::DksListRead Stored;   // the list file as the gathering read it
    ListHeld<qrt95::DksListRec> Held;   // its damaged marks tied to the marks gathered
    bool PlansWhole = true;      // every plan file of the gathering read whole
    QStringList LeftOut;         // the marks the list's capacity left out
    DksLastValues Last;

    void Form_Load() override;
    void Shell_Layout() override;
    void Form_Activate() override;
    void MnuKisoListEnd_Click() { ListEnd_Click(); }

protected:
    Gathered List_Gather() override;
    WriteLoses List_WriteLoses() override;
    int List_Count() const override { return int(Marks.size()); }
    int List_Capacity() const override { return kDksMaxMarks; }
    QString List_CardTitle(int mark) const override;
    QString List_PageTitle(bool paper) const override
    {
        return paper ? QStringLiteral("独立基礎リスト") : QStringLiteral("基礎リスト");
    }
    QString& List_Value(int mark, int field) override { return Marks.at(size_t(mark - 1)).item(field); }
    bool List_MarkComplete(int mark) override;
    int List_FirstIncomplete() override;
    QString List_MarkPlace(int mark) const override;
    ListCommitResult List_Commit(int itemId, QString& entry, int mark) override;
    void List_Figure(vbui::Surface& s, int mark, const QRectF& box, int colour, bool sheet) override;
    QString List_Write() override;
    QString List_MendPlace(const QString& mark) override;
    QString reported(const ListWriteResult& r);
    QString List_WriteAgreed() override;
    bool List_CellOpens(int index, int mark) override;
    bool List_SheetCloses(int mark) override;
    const ListCellDef* List_NextCell(int mark) override;
    const ListCellDef* List_FirstCell(int mark) override;
    QString List_Proposal(int field) const override { return Last[DksItem(field)]; }
    int List_FirstField() const override { return DKSkb; }
    int List_LastField() const override { return DKSTatiag; }
    QString List_HelpTitle() const override { return QStringLiteral("基礎リスト入力"); }
    QStringList List_HelpLines(int itemId) const override;
};

} // namespace lists
