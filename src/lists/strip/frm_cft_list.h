#pragma once
// The strip footing list window FrmCFTlist ("布基礎リスト"), work step 11: one list for the job,
// gathered by strip mark name from the foundation plans of floors 1 to 5, six cards a page. The
// model is cft_list_model and cft_list_entry; the rest is the card list's (CardListForm).
#include "lists/common/card_list_form.h"
#include "lists/common/list_held.h"
#include "lists/strip/cft_list_entry.h"

#include <vector>

namespace lists {

class FrmCFTlist : public CardListForm {
public:
    static inline const QString kName = QStringLiteral("FrmCFTlist");
    static inline const QString kCaption = QStringLiteral("布基礎リスト");
    static constexpr qrt95::WorkStep kStep = qrt95::WorkStep::StripFootingList;

    FrmCFTlist();
    static void registerWindow();

    vbui::MenuItem* MnuCftListEnd = nullptr;   // "布基礎リスト終了"

    std::vector<CftMark> Marks;
    qrt95::CftListRead Stored;   // the list file as the gathering read it
    ListHeld<qrt95::CftListRec> Held;   // its damaged marks tied to the marks gathered
    bool PlansWhole = true;      // every plan file of the gathering read whole
    QStringList LeftOut;         // the marks the list's capacity left out
    std::vector<CftFoundationBeam> FndBeams;   // of the beam lists, for the "*" marks' sections
    CftLastValues Last;

    void Form_Load() override;
    void Shell_Layout() override;
    void Form_Activate() override;
    void MnuCftListEnd_Click() { ListEnd_Click(); }

protected:
    Gathered List_Gather() override;
    WriteLoses List_WriteLoses() override;
    int List_Count() const override { return int(Marks.size()); }
    int List_Capacity() const override { return kCftMaxMarks; }
    QString List_CardTitle(int mark) const override;
    QString List_SheetTitle(int mark) const override;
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
    const ListCellDef* List_NextCell(int mark) override;
    const ListCellDef* List_FirstCell(int mark) override;
    int List_BackPromptColour() const override { return kPromptOrange; }
    bool List_CellOpens(int index, int mark) override
    {
        return CftCell_Opens(Marks.at(size_t(mark - 1)), CftItem(CftCells_All()[size_t(index)].field));
    }
    QString List_Proposal(int field) const override { return Last[CftItem(field)]; }
    int List_FirstField() const override { return CFTHb; }
    int List_LastField() const override { return CFTHaktyoKei; }
    int ListResumeNumber() override { return OpenMark; }
    QString List_HelpTitle() const override { return QStringLiteral("布基礎リスト入力"); }
    QStringList List_HelpLines(int itemId) const override;
};

} // namespace lists
