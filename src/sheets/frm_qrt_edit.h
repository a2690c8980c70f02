#pragma once
// The sheet editor frmQRTedit ("計算書編集", work step 25): one sheet of one kind and floor on
// its concrete and formwork, rebar and sub-base pages, 40 rows a page, edited through an
// entry box over the cells, with range copy and paste, row insertion and deletion, the
// edit-history panel, printing, and the closing that writes the sheet back.
#include "platform/ui/controls.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/form.h"
#include "platform/ui/picturebox.h"
#include "sheets/model/editor_logic.h"

namespace sheets {

class frmQRTedit : public vbui::Form {
public:
    static inline const QString kName = QStringLiteral("frmQRTedit");
    static inline const QString kPasteCaption = QStringLiteral("貼付(Ctrl+V)");
    static inline const QString kCopyCaption = QStringLiteral("ｺピ-(Ctrl+C)");
    static inline const QString kCopyCaptionAgain = QStringLiteral("コピ-(Ctrl+C)");   // after a paste or Esc

    frmQRTedit();

    vbui::CommandButton* comF[13] = {};   // comF1 .. comF12
    vbui::CommandButton* comPrintStop = nullptr;
    vbui::CommandButton* ComKosin = nullptr;       // "更新履歴"
    vbui::CommandButton* comHyoji = nullptr;       // display size
    vbui::CommandButton* ComHelpBotn = nullptr;    // "？"
    int16_t BigFontFlag = 0;
    double totalsFontSize = 0;   // of the totals grids, before any is made smaller to fit
    vbui::PictureBox* Picture1 = nullptr;
    vbui::Label* LblTitle = nullptr;
    vbui::FlexGrid* gridConc = nullptr;
    vbui::FlexGrid* gridTekn = nullptr;
    vbui::FlexGrid* gridStGr = nullptr;
    vbui::FlexGrid* gridConcPage = nullptr;        // concrete, plane, curved, deck: page and sheet
    vbui::FlexGrid* gridTeknPage = nullptr;        // normal bars per diameter: page sums, joint rows of page and sheet
    vbui::FlexGrid* gridKikaiAncPage = nullptr;    // mechanical anchorages D19 .. D41
    vbui::FlexGrid* gridSpirlPage = nullptr;       // spiral bars D10 .. D16
    vbui::FlexGrid* gridUrBonPage = nullptr;       // ウルボン bars D10 .. D16
    vbui::FlexGrid* gridStGrPage = nullptr;
    vbui::TextBox* InputText = nullptr;
    vbui::ComboBox* KeiCombo = nullptr;
    vbui::ComboBox* LegendCombos[5] = {};   // KaiCombo, C_MeiSyoCombo, KigoCombo, SnpoCombo, T_MeiSyoCombo
    vbui::ComboBox* FrmCombo = nullptr;     // number pickers of the formwork, bar-length and bar-count formulas
    vbui::ComboBox* TeknLCombo = nullptr;
    vbui::ComboBox* TeknPCombo = nullptr;
    float KosinDragY = 0;   // where the history panel was gripped
    int16_t ComboIndex = 0;
    int16_t CaretBytePos = 0;
    vbui::PictureBox* Picture2 = nullptr;          // the edit-history panel
    vbui::Label* LblConcTitleKosin = nullptr;      // the title of the concrete and formwork history
    vbui::Label* LblTeknTitleKosin = nullptr;      // the title of the rebar history
    vbui::FlexGrid* gridKosin = nullptr;
    vbui::CommandButton* ComPaste = nullptr;
    vbui::CommandButton* ComKosinKill = nullptr;
    vbui::CommandButton* ComKosinClose = nullptr;
    vbui::PictureBox* DragPicture = nullptr;       // history values carried to the page
    HistoryPick PasteBuffer;

    EditorSession session;
    QString UndoText;   // the cell's text when the entry box opened
    int entryRow = 0, entryCol = 0;
    bool entryFresh = false;   // the box opened and has not had the focus yet
    // 1 while the program moves a page grid's cursor itself: its cursor rules do nothing then.
    int16_t ConcMoveFlag = 0, TeknMoveFlag = 0, StGrMoveFlag = 0;
    int16_t PrevCol = 0;   // the column the cursor left last, on whichever page grid

    vbui::FlexGrid* pageGrid() const;

    void Form_Load() override;
    void Form_Activate() override;
    void Form_QueryUnload(int& cancel, int unloadMode) override;

    void comF1_Click();    // 終了
    void comF2_Click();    // 前ページ
    void comF3_Click();    // 次ページ
    void comF4_Click();    // 元に戻す
    void comF5_Click();    // ｺﾝｸﾘ画面
    void comF6_Click();    // 鉄筋画面
    void comF7_Click();    // 捨栗画面
    void showPage(EditPage page);
    void comF8_Click();    // 行開け
    void comF9_Click();    // 行削除
    void comF10_Click();   // copy / paste
    void comF11_Click();   // 現㌻印刷
    void comF12_Click();   // 全㌻印刷
    void Range_CopyTake();    // the selection into the copy, replacing a pending one
    void Range_PasteAt();     // the pending copy at the cursor
    // The copy button and the page grids' selection colour: yellow while a copy waits, its
    // caption the paste; blue and the copy otherwise.
    void CopyState_Show();
    // While a copy waits, the selection of a page grid shows where the paste would land: the
    // copy's shape at the cursor, a wider copy in its own columns, cut at grid row 40.
    void PasteTarget_Shape(vbui::FlexGrid* g);
    void printPages(bool all);
    void printShownPages(bool all);
    void ComKosin_Click();
    void ComKosinClose_Click();
    void Picture2_MouseDown(double y);
    // A drop of the history panel on a control of the page, at height y of the page area.
    void KosinPanel_Drop(vbui::Control* source, double pageY);
    void comHyoji_Click();
    void ComHelpBotn_Click();
    void ComPaste_MouseDown();
    // A drop of the carried history values on a page grid at (x, y) of the grid.
    void DragPicture_Drop(vbui::FlexGrid* grid, double x, double y);
    void ComKosinKill_Click();

    void PageGrid_KeyDown(int& keyCode, int shift);
    void PageGrid_KeyPress(int& keyAscii);
    void openEntry(const QString& typed = QString(), bool replace = false);
    void InputText_KeyPress(int& keyAscii);
    void InputText_KeyDown(int& keyCode, int shift);
    void KeiCombo_KeyDown(int& keyCode, int shift);
    void InputText_KeyUp(int& keyCode, int shift);
    void LegendCombo_KeyEnter(int& keyCode, int index);
    void NumberPicker_KeyDown(int& keyCode, vbui::ComboBox* combo);

    // Fills the shown page's grid rows and totals from the sheet.
    // shown: the page (or its page number, or the display size) newly shown rather than redrawn
    // after an edit; an open history panel then opens again over the concrete page
    void Page_Dsp(bool shown = false);

    // The page grids' focus and cursor events; the entry box's.
    void gridConc_GotFocus();
    void gridTekn_GotFocus();
    void gridStGr_GotFocus();
    void gridConc_LeaveCell();
    void gridTekn_LeaveCell();
    void gridStGr_LeaveCell();
    void gridConc_RowColChange();
    void gridTekn_RowColChange();
    void gridStGr_RowColChange();
    void gridConc_SelChange();
    void gridTekn_SelChange();
    void gridConc_Scroll();
    void gridStGr_Scroll();
    void InputText_Change();
    void InputText_Click();
    void InputText_GotFocus();
    void InputText_LostFocus();
    void ConcInput_MaxLen();
    void TeknInput_MaxLen();
    void StGrInput_MaxLen();
    int16_t& moveFlag(const vbui::FlexGrid* g);

private:
    void rangeDelete();                // Del over a range of the concrete or rebar page
    void deleteRows(int a, int e);     // sheet rows a .. e, after the warning of data on other pages
    void layout();
    void fillRow(int gridRow);
    void fillTotals();
    void fitColumns();   // no figure or caption cut: columns widen to their texts
    void KosinGrid_Fill();
    double KosinGrid_Fit();
    void closeEntry();
    void PageGrid_GotFocus(EditPage page);
    void PageGrid_RowColChange(vbui::FlexGrid* g);
    void InputText_Prepare();
    void InputText_FollowCell();   // the open entry box over its cell as the grid scrolls
    // The Right arrow's moves of the page grids that lead elsewhere than the next column.
    bool PageGrid_RightMove(vbui::FlexGrid* g);
    void PageGrid_CursorTo(vbui::FlexGrid* g, int row, int col);
    void EntryBox_LimitTo(EditPage page, int col);
};

// Holds a page grid's move flag at 1 while the program moves its cursor.
class MoveHold {
public:
    explicit MoveHold(int16_t& flag) : flag_(flag), old_(flag) { flag_ = 1; }
    ~MoveHold() { flag_ = old_; }
    MoveHold(const MoveHold&) = delete;
    MoveHold& operator=(const MoveHold&) = delete;

private:
    int16_t& flag_;
    int16_t old_;
};

} // namespace sheets
