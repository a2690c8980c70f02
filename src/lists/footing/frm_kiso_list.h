#pragma once
// The isolated footing list window FrmKisoList ("独立基礎リスト"), work step 10: one list for the
// job, gathered from the foundation plans of floors 1 to 5, six cards a page; a card opens the
// mark's sheet with one cell a value and the calculator. The model is dks_list_model and
// dks_list_entry; paging, printing, suspend and the end of the step are the list family's.
#include "lists/common/list_card_page.h"
#include "lists/common/section_list_form.h"
#include "lists/footing/dks_list_entry.h"

#include <vector>

namespace lists {

class FrmKisoList : public SectionListForm {
public:
    static inline const QString kName = QStringLiteral("FrmKisoList");
    static inline const QString kCaption = QStringLiteral("独立基礎リスト");
    static constexpr qrt95::WorkStep kStep = qrt95::WorkStep::FootingList;

    FrmKisoList();
    static void registerWindow();

    vbui::MenuItem* MnuKisoListEnd = nullptr;   // "基礎リスト終了"
    std::vector<vbui::Label*> Cells;            // LblDKSkb .. LblDKSTatiag, in DksCells_All order
    vbui::Label* LblDKSal = nullptr;

    // ---- the list ----
    std::vector<DksMark> Marks;
    DksLastValues Last;
    QString ItemName;
    int OpenMark = 0;
    int PageNo = 1;
    int CopyToMark = 0, CopyToPage = 0;
    float ListScale = 0;
    QString GatherNote;   // floors gathered and what the capacities left out

    void Form_Load() override;
    void Form_Activate() override;
    void Shell_Layout() override;

    void MnuKisoListEnd_Click();
    void mnuFileStop_Click() override;
    void Picture1_MouseDown(int button, int shift, double x, double y) override;
    void Cell_Click(int index);
    void CalcEnter() override;
    void CalcDspCombo_KeyPress(int& keyAscii) override;
    void ComListClose_Click() override;
    void ComListCopy_Click() override;

    // The page in page units.
    ListCardPage page() const;
    // The plan figure of a mark (footing outline, column outline) in a box, on any surface.
    void PlanFigure_Draw(vbui::Surface& s, int mark, const QRectF& box, int colour) const;
    // The caption a cell shows for its value.
    QString cellCaption(int index) const;

protected:
    int& ListCurPage() override { return PageNo; }
    void ListPage_Show() override;
    void ListPage_Print(vbui::Surface& printer) override;
    bool ListFile_Write() override;
    int ListResumeNumber() override { return PageNo; }

private:
    void pageDraw(vbui::Surface& s, const ListPageLook& look);
    void sheetOpen(int mark);
    void cellsShow();
    void promptIdle();
    QString tekkinSw() const;
};

} // namespace lists
