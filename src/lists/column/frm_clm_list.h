#pragma once
// The column list window FrmCLMlist ("柱リスト"), work step 12: floor by floor it gathers the
// column marks of the floor's plan, shows them as cards on the index page (twelve a page),
// opens one mark at a time on the detail sheet for its section entries, and writes the
// floor's list file whenever the floor is left.
//
// Files of the window: this one and frm_clm_list.cpp (controls, layout, registration),
// frm_clm_list_floors.cpp (activation, floor moves, end of the step, help),
// frm_clm_list_page.cpp (index page on screen and printer), frm_clm_list_close.cpp (the
// sheet's close, data-copy and previous-floor buttons), frm_clm_list_figures.cpp (the card
// figures and the detail sheet, drawn by the sheet drawings clm_*).
// The cell entry (cell labels, pickers, calculator, index page and sheet mouse) connects to
// the controls below in Entry_Wire, called at the end of Form_Load.
#include "lists/column/clm_list_model.h"
#include "lists/common/list_colours.h"
#include "lists/common/section_list_form.h"

#include <QStringList>
#include <memory>

namespace clm {
class ClmSheetBinding;
struct ClmSheetEnv;
} // namespace clm

namespace lists {

inline constexpr int kCardOlive = kListOlive;       // complete
inline constexpr int kCardDarkBlue = kListDarkBlue; // incomplete
inline const QString kHoopShapeMode = QStringLiteral("フープ筋形状指定");

class FrmCLMlist : public SectionListForm {
public:
    static inline const QString kName = QStringLiteral("FrmCLMlist");
    static inline const QString kCaption = QStringLiteral("柱リスト");
    static constexpr qrt95::WorkStep kStep = qrt95::WorkStep::ColumnList;

    FrmCLMlist();
    ~FrmCLMlist() override;

    // Registers the window under its name and as work step 12 (its resume code opens it too).
    static void registerWindow();

    // ---- controls (besides the list shell's) ----
    vbui::CommandButton* ComMaeListCopy = nullptr;   // "前階ﾃﾞｰﾀｺﾋﾟｰ" on the sheet
    vbui::CommandButton* ComWCLayOut = nullptr;      // "壁柱ﾚｲｱｳﾄ" on the index page
    vbui::PictureBox* Picture3 = nullptr;            // hoop-type picker on the sheet
    vbui::CommandButton* ComSelctHoopType = nullptr; // "閉" on the picker
    // picker labels
    vbui::Label *LblCvHUTUhoop = nullptr, *LblCvVHsjhoop = nullptr, *LblCvVhUrBon = nullptr,
                *LblCvStRaphoop = nullptr, *LblCvNkgStRaphoop = nullptr;
    vbui::Label *LblNoDiaHoop = nullptr, *LblPLSdiaHoop = nullptr, *LblXdiaHoop = nullptr, *LbldiaVHsj = nullptr;
    vbui::Label *LblWcHpKJ1 = nullptr, *LblWcHpKJ2 = nullptr, *LblWcHpKJ3 = nullptr, *LblWcHpKJ5 = nullptr,
                *LblWcHpKJ6 = nullptr;
    vbui::Label *LabelsktHutu = nullptr, *LabelSktOnaj = nullptr;
    // cell labels of an ordinary column's sheet
    vbui::Label *LblCvSKhon = nullptr, *LblCvSKkei = nullptr, *LblCvKYhon = nullptr, *LblCvKYkei = nullptr;
    vbui::Label *LblCvCThon = nullptr, *LblCvCTkei = nullptr, *LblCvHKhon = nullptr, *LblCvHKkei = nullptr;
    vbui::Label *LblCvHPkei = nullptr, *LblCvHPkan = nullptr, *LblCvTopHPkei = nullptr, *LblCvTopHPkan = nullptr;
    vbui::Label *LblCvBotHPkei = nullptr, *LblCvBotHPkan = nullptr, *LblCvHPtyp = nullptr;
    vbui::Label *LblCvDHPkei = nullptr, *LblCvDHPkan = nullptr, *LblCvDHPtyp = nullptr;
    vbui::Label *LblVdiaHon = nullptr, *LblHdiaHon = nullptr, *LblVhoopHon = nullptr, *LblHhoopHon = nullptr;
    // cell labels of a wall column's sheet, elements 1 .. 32
    vbui::ControlArray<vbui::Label> LblWcSKhon, LblWcSKkei, LblWcHPkei, LblWcHPkan, LblWcHPkj, LblWcHKhon,
        LblWcHKkei;

    // ---- menus ----
    vbui::MenuItem* mnuWClayOut = nullptr;   // "壁柱レイアウト"; the floor menus follow

    // ---- the working model of the floor shown ----
    ClmListModel M;
    // The sheet drawings bound to this window.
    std::unique_ptr<clm::ClmSheetBinding> Sheet;
    // Their environment, refreshed from the model.
    clm::ClmSheetEnv& sheetEnv();

    // ---- lifecycle ----
    void Form_Load() override;
    void Form_Activate() override;
    void Shell_Layout() override;
    // Opens floor M.st.CurKai (also run by the floor moves and by a copy from another floor).
    void Floor_Activate();
    // Connects the cell entry to the controls (defined with the entry).
    void Entry_Wire();

    // ---- help ----
    void ComHelpBotn_Click() override;
    void ComSelctHoopType_Click();

    // ---- index page ----
    void ClmIndexPage_Draw();
    void ClmIndexPage_Print();
    void ClmIndexCards_Draw();
    void ClmIndexCards_Print();
    void ClmPageFrame_Draw(const QString& title);
    void ClmPageFrame_Print(const QString& title);
    void ClmCardOutline_Place(int mark);
    // Frame, placing and cards of the page shown.
    void ClmPage_ShowAll();

    // ---- completeness and copies ----
    void ClmMark_IsComplete(int mark);
    bool barEntry() const;
    void ComListClose_Click() override;
    void ComListCopy_Click() override;
    void ComMaeListCopy_Click();

    // ---- figures and the detail sheet ----
    void ClmFigure_Draw(int mark, int colour);
    void ClmBarText_Draw(int mark, int colour);
    void ClmFigure_Print(int mark, int colour);
    void ClmBarText_Print(int mark, int colour);
    void ClmSheet_Open(int mark);
    void WcHoopShape_Begin();
    // What the calculator leaves uncovered while a sheet is open (Picture1 pixels): an ordinary
    // column's whole sheet and its card on the page; on a wall column's sheet, its buttons and
    // the column's outline.
    QVector<QRect> calcKeepClear() const;

    // Colour of a card figure: olive complete, dark blue incomplete.
    int cardColour(int mark) const;
    // The prompts of the index page.
    void Prompt_Idle();
    // Title of the page: the floor's name & "階 柱リスト".
    QString pageTitle() const;

protected:
    int& ListCurPage() override { return M.st.CurPage; }
    void ListPage_Show() override { ClmPage_ShowAll(); }
    void ListPage_Print(vbui::Surface& printer) override;
    bool ListFile_Write() override;
    QString List_MendPlace(const QString& mark) override;
    bool List_FileKept() const override { return M.savedKept.unreadRest(); }
    int& ListFloor() override { return M.st.CurKai; }
    int& ListFromFloor() override { return M.st.FromKai; }
    void ListFloor_Leave() override;
    void ListFloor_Open() override;
    QString ListFloors_Incomplete() override;

private:
    void buildSheetControls();
    void buildPicker();
    void layoutSheetControls();
    void layoutPicker();
};

} // namespace lists
