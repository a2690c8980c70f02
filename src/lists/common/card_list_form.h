#pragma once
// The card lists of the family: marks shown as cards on pages; a card opens the mark's sheet with
// one cell label a value and the calculator; a copy takes another card's values. The member gives
// its gathering, its cells and commit, its completeness, its figure and its list file. A member
// may draw its sheet itself (List_SheetDraw): the family then places the labels where the drawing
// says and keeps entry, pickers and buttons as on its own sheet.
//
// Per job (the isolated and strip footing lists): one list for the job, gathered when the window
// opens; the member's end menu calls ListEnd_Click. Per floor (ListMember::perFloor): the floor
// menus of SectionListForm (the member adds them with FloorMenus_Add after its own menus); each
// floor is gathered when it opens (List_Gather reads ListFloor()), a floor without marks reached
// going up is passed on upward, the floor's list file is written before it is left, a copy may take
// a card of another floor, and a sheet offers the previous-floor copy when the member finds the
// mark on the floor written last (List_PrevFloorFind).
#include "lists/common/list_card_page.h"
#include "lists/common/list_cells.h"
#include "lists/common/list_entry.h"
#include "lists/common/section_list_form.h"
#include "platform/core/palette.h"

#include <QPointF>
#include <QRectF>
#include <QSet>
#include <functional>
#include <vector>

namespace lists {

inline const QString kCardListPrompt = QStringLiteral(" リスト入力するデータ画面をクリックして下さい ");

// How a cell opens: its item and the item's id (the cell's id in the table unless the member
// opens another item), the proposal offered, the prompt; opens false refuses the click.
// A plain opening leaves the cell unmarked and hides the sheet's buttons; the calculator stands
// at calcAt (the sheet's units) and its box shows `shown`.
struct ListCellOpening {
    bool opens = true;
    QString item, proposal, prompt;
    int id = 0;
    bool plain = false;
    QPointF calcAt;
    QString shown;
    bool hideButtons = false;   // marked as usual, the sheet's buttons hidden while it is open
    float labelSize = 0;        // the marked label's type size, 0 the lists' cell size
};

// A label of a sheet the member draws itself, where the drawing placed it: caption, look and
// place in the sheet's units (top is its upper edge; the sheet's y axis points up).
struct ListCellPlace {
    QString label, caption;
    double left = 0, top = 0, size = 0;
    int fore = vb::palette::kYellow, back = 0;
    bool opaque = true, border = false, visible = true;
};
// What a member's own sheet drawing gives back: the labels it placed, in order (a label placed
// again takes its last place; those not placed stay hidden), and the cell it opens at once ("" none).
struct ListSheetDrawing {
    bool drawn = false;
    std::vector<ListCellPlace> labels;
    QString openLabel;
    QRectF figure;   // the mark's figure in the sheet's units (null: none kept clear of the calculator)
};
// Where a picker's labels stand on the sheet: their block's left edge (align 0), centre (1) or
// right edge (2) at x, centred on y; not set: beside the cell that opened it.
// panelW, panelH: a grey panel of that size (sheet units, widened to its labels) centred on (x, y)
// with the labels plain black on it, in labelSize (0: the cells' size), spaced evenly.
struct ListPickerPlace {
    bool set = false;
    double x = 0, y = 0;
    int align = 1;
    double panelW = 0, panelH = 0;
    float labelSize = 0;
};

// A label of a picker on the sheet: its control name and caption.
struct ListPickerChoice {
    QString name, caption;
};
// What a pick asks of the window: the calculator opened on the picker's cell for an item of its
// own (its name and id in the list's enum of cells), or the sheet drawn again and a cell opened
// ("" none);
// hideButtons: the sheet's buttons stay hidden while the item is entered.
struct ListPickResult {
    QString openItem, proposal, prompt;
    int openId = 0;
    QString nextLabel;
    bool hideButtons = false;
};

class CardListForm : public SectionListForm, private ListEntryHost {
public:
    CardListForm(const QString& name, qrt95::WorkStep step, const ListCellTable& cells, ListCardGrid grid);

    std::vector<vbui::Label*> Cells;   // in the order of the cell table
    // Labels a member's sheet drawing places that are no cell of the table (made as first placed).
    std::vector<vbui::Label*> SheetLabels;
    vbui::Label* SheetLabel(const QString& name) const;
    QString ItemName;                   // item of the open cell, "" none
    int ItemId = 0;                     // its id in the list's enum of cells, while ItemName is set
    int OpenMark = 0;
    int PageNo = 1;
    int CopyToMark = 0, CopyToPage = 0, CopyToFloor = 0;
    int PrevFloorMark = 0;              // the open mark's entry on the floor written last, 0 none
    vbui::CommandButton* ComMaeListCopy = nullptr;   // "前階ﾃﾞｰﾀｺﾋﾟｰ" on the sheet (per floor)
    double CalcGrabX = 0, CalcGrabY = 0;   // where the calculator was grabbed, in its own pixels
    float ListScale = 0;
    QString GatherNote;                 // floors gathered, shown on the index page

    void Form_Load() override;
    void Form_Activate() override;
    // A press on the index page (not while busy or with a sheet open) is kept as PagePress, then
    // opens the card it hits or takes it as a copy's source.
    void Picture1_MouseDown(int button, int shift, double x, double y) final;
    // A press on the open sheet (not while the calculator is open) goes to List_SheetPress.
    void Picture2_MouseDown(int button, int shift, double x, double y) override;
    void Cell_Click(int index);
    void CalcCom_Click(int index) override;
    void CalcEnter() override;
    // Keys build the entry; Enter asks about a decimal point, commits and opens the next empty cell.
    void CalcDspCombo_KeyPress(int& keyAscii) override;
    void CalcDspCombo_Click() override;
    void ComListClose_Click() override;
    void ComListCopy_Click() override;
    // The previous-floor copy: the open mark takes the values of its entry on the floor written
    // last (List_PrevFloorCopy) and its sheet is drawn again.
    void ComMaeListCopy_Click();
    void mnuFileStop_Click() override;
    // The help of the open sheet: the member's lines for the open cell, one blank line between two.
    void ComHelpBotn_Click() override;
    // The calculator is dragged over the sheet; the grabbed point lands on the drop point (a drop
    // beside the sheet moves it over the index page).
    void CalcPicture_MouseDown(int button, int shift, double x, double y);
    void Picture2_DragDrop(vbui::Control* source, double x, double y);
    void Picture1_DragDrop(vbui::Control* source, double x, double y);
    // The list end: refused while the busy prompt stands.
    void ListEnd_Click();

    ListCardPage page() const;
    QString cellCaption(int index) const;

    // The picker of the open sheet: its labels over the sheet, opened by a picker cell and closed by
    // a pick (List_Pick) or by the sheet drawn again.
    std::vector<vbui::Label*> PickerLabels;
    vbui::Label* PickerPanel = nullptr;   // behind the labels of a picker with a panel
    int PickerId = 0, PickerCell = -1;
    bool PickerShown() const;
    void Picker_Click(int index);
    // Opens the cell of the table with the label, as its click does; false when there is none.
    bool Cell_Open(const QString& label);
    // Whether the user changed the mark (1-based) since its list was gathered: an entry, a pick, a
    // click that acts, a copy into it. What the window derives, shows or gathers is no edit. A
    // member's own control that changes a mark says so with ListMark_Edited.
    bool ListMark_IsEdited(int mark) const { return edited_.contains(mark); }
    void ListMark_Edited(int mark) { edited_.insert(mark); }

protected:
    struct Gathered {
        int count = 0;
        float scale = 0;
        QString leftOutText;   // what the capacities left out, "" none
        QString floorsNote;
        QString readMessage;   // what the reading of the list file passed over, "" none
    };
    virtual Gathered List_Gather() = 0;
    virtual int List_Count() const = 0;
    virtual int List_Capacity() const = 0;
    virtual QString List_CardTitle(int mark) const = 0;
    // The heading on the open sheet; the page's title on screen and on paper.
    virtual QString List_SheetTitle(int mark) const { return List_CardTitle(mark); }
    virtual QString List_PageTitle(bool paper) const { (void)paper; return member().caption; }
    virtual QString& List_Value(int mark, int field) = 0;
    // Recomputes the mark's flags; true when it is complete.
    virtual bool List_MarkComplete(int mark) = 0;
    // The list end's own test: the first incomplete mark, 0 when the list is complete.
    virtual int List_FirstIncomplete() = 0;
    // Where a mark stands, as the incomplete-list warning names it ("1階 F1").
    virtual QString List_MarkPlace(int mark) const { return List_CardTitle(mark); }
    // The entry committed to the open item, by its id (ItemId).
    virtual ListCommitResult List_Commit(int itemId, QString& entry, int mark) = 0;
    // Draws the mark's figure in a box of the surface (screen or printer; colour 0 on paper), on
    // a card or on the sheet.
    virtual void List_Figure(vbui::Surface& s, int mark, const QRectF& box, int colour, bool sheet) = 0;
    // Writes the list file; "" or the message telling why it was not written.
    virtual QString List_Write() = 0;
    // What List_Write would lose of a list file that was not read whole, "" none; with the
    // question the family asks before it writes over such a file.
    struct WriteLoses {
        QStringList lost;
        QString question;
    };
    virtual WriteLoses List_WriteLoses() { return {}; }
    // List_Write once the user agreed to lose what List_WriteLoses named.
    virtual QString List_WriteAgreed() { return List_Write(); }
    // The cell opens on the mark (false: its click is refused).
    virtual bool List_CellOpens(int index, int mark) { (void)index, (void)mark; return true; }
    // The sheet's own checks before it closes (false: it stays open, the member says why).
    virtual bool List_SheetCloses(int mark) { (void)mark; return true; }
    // The prompt's colour back on the index page, after a sheet or for a copy.
    virtual int List_BackPromptColour() const { return kPromptGrey; }
    // Where the last press on the index page that reached its cards was (the sheet's place may
    // depend on it: List_SheetBox).
    QPointF PagePress() const { return pagePress_; }
    // The prompt of the index page, asking for a card, and its colour when a list per job opens.
    virtual QString List_PagePrompt() const { return kCardListPrompt; }
    virtual int List_PagePromptColour() const { return kPromptOrange; }
    // The colour of the busy text while a list per job opens.
    virtual int List_OpenBusyColour() const { return kPromptOrange; }
    // The calculator's history takes an entry only once its cell took it (otherwise every Enter).
    virtual bool List_HistoryOnAccept() const { return false; }
    // The prompt of the index page after a sheet closed; the page's own by default.
    virtual QString List_ClosePrompt() const { return List_PagePrompt(); }
    // The cell that opens with the sheet, nullptr none.
    virtual const ListCellDef* List_FirstCell(int mark) { (void)mark; return nullptr; }
    // The cell the keyboard's Enter opens after a value, nullptr none.
    virtual const ListCellDef* List_NextCell(int mark) { (void)mark; return nullptr; }
    // The remembered value a cell proposes.
    virtual QString List_Proposal(int field) const = 0;
    // The help's title and its lines for the open cell (its id, 0 none); no lines: no help button.
    virtual QString List_HelpTitle() const { return QString(); }
    virtual QStringList List_HelpLines(int itemId) const { (void)itemId; return {}; }
    // The first and last value field of a mark (the values a copy takes).
    virtual int List_FirstField() const = 0;
    virtual int List_LastField() const = 0;
    // Per floor: the heading of the floor shown ("2階梁リスト入力 "), the prompt of a floor without
    // marks, the mark's entry on the floor written last (1-based, 0 none) and its copy.
    virtual QString List_FloorHeading() const { return QString(); }
    virtual QString List_EmptyFloorPrompt() const { return kCardListPrompt; }
    virtual int List_PrevFloorFind(int mark) { (void)mark; return 0; }
    virtual void List_PrevFloorCopy(int mark, int prevIndex) { (void)mark, (void)prevIndex; }
    // How the cell opens on the mark: the family's opening from the table (item, proposal of the
    // field or its sister, prompt, List_CellOpens) given to the member to change.
    virtual void List_CellOpening(int index, int mark, ListCellOpening& o) { (void)index, (void)mark, (void)o; }
    // Before the mark's sheet is drawn (on opening and after each entry): the values it shows stored.
    virtual void List_SheetOpening(int mark) { (void)mark; }
    // The mark of the page PageNo whose card a press on the index page hits, 0 none; by default the
    // family's card slots.
    virtual int List_CardHit(double x, double y);
    // A sheet the member draws itself on the surface (the sheet's picture): its scale set, frame,
    // figure and the labels' places given back; not drawn: the family's sheet (figure beside the
    // cells). The box is where the picture stands over the index page (Picture1's units; null:
    // the shell's place).
    virtual QRectF List_SheetBox(int mark) { (void)mark; return {}; }
    virtual ListSheetDrawing List_SheetDraw(vbui::Surface& s, int mark)
    {
        (void)s, (void)mark;
        return {};
    }
    // A click on a placed label that is no cell; true when it acted (the sheet is opened again).
    // It acts also while the calculator is open.
    virtual bool List_LabelClick(int mark, const QString& name) { (void)mark, (void)name; return false; }
    // Where the picker stands when it opens.
    virtual ListPickerPlace List_PickerPlace(int picker, int mark) { (void)picker, (void)mark; return {}; }
    // A press on the mark's sheet at (x, y) in the sheet's units.
    virtual void List_SheetPress(int mark, double x, double y) { (void)mark, (void)x, (void)y; }
    // Whether the cell stands on the mark's sheet, and its caption there.
    virtual bool List_CellShown(int index, int mark) const { (void)index, (void)mark; return true; }
    virtual QString List_CellCaption(int index, int mark) const;
    // The cell the keyboard's Enter opens after the item `previous` was committed.
    virtual const ListCellDef* List_NextCellAfter(int mark, const QString& previous)
    {
        (void)previous;
        return List_NextCell(mark);
    }
    // A data copy: the source's values (fields List_FirstField() .. List_LastField()) into the target.
    virtual void List_CopyValues(const std::vector<QString>& values, int target);
    // A press on the source card that the copy refuses: nothing copied, the copy stays pending.
    virtual bool List_CopyRefused(int source, int target) { (void)source, (void)target; return false; }
    // Shown on red while a data copy is made (the copy's prompt saved); "" none.
    virtual QString List_CopyBusyPrompt() const { return QString(); }
    // After the cell has opened on the mark (its calculator shown); a click on a cell while another
    // is open, which opens nothing.
    virtual void List_CellOpened(int index, int mark) { (void)index, (void)mark; }
    virtual void List_CellClickedWhileOpen(int index, int mark) { (void)index, (void)mark; }
    // A picker cell's labels on the mark, and what a pick (1-based) of the picker of `cell` does.
    virtual std::vector<ListPickerChoice> List_PickerChoices(int picker, int mark)
    {
        (void)picker, (void)mark;
        return {};
    }
    virtual ListPickResult List_Pick(int picker, int choice, int cell, int mark)
    {
        (void)picker, (void)choice, (void)cell, (void)mark;
        return {};
    }
    // After a pick has been carried out (the sheet drawn again or the entry opened).
    virtual void List_Picked(int picker, int mark) { (void)picker, (void)mark; }

    // The open mark's sheet drawn again (after a choice of the member's own controls).
    void Sheet_Redraw() { sheetOpen(OpenMark, false); }
    std::function<bool(int)> ListEdits() const
    {
        return [this](int mark) { return ListMark_IsEdited(mark); };
    }

    int& ListCurPage() override { return PageNo; }
    void ListPage_Show() override;
    // The index page's buttons: the page buttons as given, the print button placed at the page's
    // lower left and shown as given.
    void PageButtons_Show(bool previous, bool next, bool print);
    void ListPage_Print(vbui::Surface& printer) override;
    bool ListFile_Write() override;
    // Per floor: the floor's marks judged before it is left; the floor ListFloor() gathered and shown.
    void ListFloor_Leave() override;
    void ListFloor_Open() override;

private:
    ListEntryCell Entry_OpenCell() const override { return {ItemName, 0}; }
    void Entry_Commit() override { CalcEnter(); }
    void Entry_Next(const ListEntryCell& saved) override;
    void pageDraw(vbui::Surface& s, const ListPageLook& look);
    bool pageOpen();
    void copyFromFloor(int source);
    // The mark's sheet drawn; `opening` from the page (not a redraw after an entry).
    void sheetOpen(int mark, bool opening = true);
    void sheetClose();
    void cellsShow();
    void labelsPlace(const std::vector<ListCellPlace>& places);
    void sheetButtonsHide();
    void sheetButtonsPlace();
    // The open sheet's buttons and its mark's figure on Picture1: the calculator stands clear of them.
    QVector<QRect> calcKeepClear() const;
    void calcDrop(vbui::PictureBox& on, vbui::Control* source, double x, double y);
    void LabelClick(const QString& name);
    void pickerOpen(int cell, int picker);
    void pickerPanelOpen(const ListPickerPlace& p, size_t count, double labelW, double labelH);
    void pickerHide();
    std::vector<QString> valuesOf(int mark);
    const ListCellTable& cells_;
    ListCardGrid grid_;
    QPointF pagePress_;
    QRectF sheetFigure_;   // the open sheet's figure, the sheet's units
    QSet<int> edited_;     // the marks the user changed since the gathering
    ListEntry entry_;
};

} // namespace lists
