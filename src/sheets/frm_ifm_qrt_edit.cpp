/*
 * Shows a grid of floors by element kinds from which a calculation sheet is opened for editing, or
 * blocks of sheets are deleted, copied and printed. Form_Load fills and sizes the grid;
 * Form_Activate picks the starting cell and lays out the buttons. Moving in the grid writes the
 * chosen kind and floor to runState, which the edit and print commands read. The copy and delete
 * buttons go through the same key handler as the keyboard. Two states steer the handlers: GridBusy
 * at 1 silences the grid's change events, and the copy button's caption tells whether a copy is
 * under way.
 */
#include "sheets/frm_ifm_qrt_edit.h"

#include "platform/core/palette.h"
#include "sheets/frm_qrt_edit.h"

#include "platform/ui/dialogs.h"
#include "platform/ui/fonts.h"
#include "platform/ui/printer.h"
#include "platform/ui/screen.h"
#include "platform/ui/system.h"
#include "shared/model/jobfiles/job_settings.h"
#include "shared/model/sheets/sheet_kinds.h"
#include "shared/model/state/job_context.h"
#include "shared/model/state/run_state.h"
#include "shared/ui/forms/form_fit.h"
#include "shared/ui/forms/form_shell.h"
#include "shared/ui/forms/form_state.h"
#include "shared/ui/nav/step_dispatch.h"
#include "shared/ui/nav/step_handover.h"
#include "shared/ui/sheetprint/sheet_concform_print.h"
#include "shared/ui/sheetprint/sheet_gravel_print.h"
#include "shared/ui/sheetprint/sheet_print_ask.h"
#include "shared/ui/sheetprint/sheet_rebar_print.h"

#include <QFontMetrics>

#include <algorithm>

using namespace qrt95;

namespace sheets {

namespace {
constexpr int kFitBase = 8;   // ScrnFit entry of the base size
// Must be the name under which registerSheetWindows registers frmQRTedit, or the edit command
// finds no window.
const QString kEditorName = QStringLiteral("frmQRTedit");
const QString kBusyText = QStringLiteral("．．．しばらくお待ち下さい．．．");

template <class T>
T* named(T* c, const char* name)
{
    c->setName(QString::fromLatin1(name));
    return c;
}
} // namespace

// Only creates, names and wires the controls; fonts, column widths and positions wait for
// Form_Load and layoutButtons, and some captions set here are replaced there.
frmIFMqrtEdit::frmIFMqrtEdit() : vbui::Form(kName)
{
    setCaption(QStringLiteral("計算書編集及出力"));
    qrtEditMidasiPicture = named(new vbui::PictureBox(this), "qrtEditMidasiPicture");
    qrtEditMidasiLAbel = named(new vbui::Label(qrtEditMidasiPicture, QStringLiteral(" 計算書編集及び出力")), "qrtEditMidasiLAbel");
    qrtEditMidasiLAbel->setAutoSize(true);
    qrtEditMidasiLAbel->setBackStyle(0);
    CMDIfmLabel = named(new vbui::Label(qrtEditMidasiPicture, QStringLiteral("編集する部位を指示して下さい")), "CMDIfmLabel");
    CMDIfmLabel->setAutoSize(true);
    CMDIfmLabel->setBackColor(vb::palette::kWhite);
    CMDIfmLabel->setBorderStyle(1);
    EditIFMgrid = named(new vbui::FlexGrid(this, 27, kChooserCols), "EditIFMgrid");
    EditIFMgrid->setBackColorSel(vb::palette::kRed);
    EditIFMgrid->setBackColorFixed(vb::palette::kLightGrey);
    comZatuBuiKettei = named(new vbui::CommandButton(this), "comZatuBuiKettei");
    comZatuBuiKettei->setCaption(QStringLiteral("選択ｾﾙ(赤)-編集"));
    comBuiKill = named(new vbui::CommandButton(this), "comBuiKill");
    comBuiKill->setCaption(QStringLiteral("削除[→Del]"));
    comBuiCopy = named(new vbui::CommandButton(this), "comBuiCopy");
    // Graphical style: a VB command button shows its BackColor only in this style, and this one
    // turns yellow while a block is being copied.
    comBuiCopy->setStyle(1);
    comBuiCopy->setCaption(QStringLiteral("コピー[Ctrl+Ins]"));
    comBuiAllFlr = named(new vbui::CommandButton(this), "comBuiAllFlr");
    comBuiAllFlr->setCaption(QStringLiteral("この部位全階印刷"));
    comAllAllFlr = named(new vbui::CommandButton(this), "comAllAllFlr");
    comAllAllFlr->setCaption(QStringLiteral("◎印全部印刷"));
    comZatuBuiCanSel = named(new vbui::CommandButton(this), "comZatuBuiCanSel");
    comZatuBuiCanSel->setCaption(QStringLiteral("終  了"));
    comKillPrintJob = named(new vbui::CommandButton(this), "comKillPrintJob");
    comKillPrintJob->setCaption(QStringLiteral("稼動中のﾌﾟﾘﾝﾀを中止する"));
    PicPrintTyuu = named(new vbui::PictureBox(this), "PicPrintTyuu");
    PicPrintTyuu->setBackColor(vb::palette::kCyan);
    LabelPrintTyu = named(new vbui::Label(PicPrintTyuu, QStringLiteral("印刷中！")), "LabelPrintTyu");
    LabelPrintTyu->setAutoSize(true);
    LabelPrintTyu->setBackStyle(0);
    comPrintStop = named(new vbui::CommandButton(PicPrintTyuu), "comPrintStop");
    comPrintStop->setCaption(QStringLiteral("印刷中止"));
    mnuFile = new vbui::MenuItem(this, QStringLiteral("基本作業"));
    comIFMkettei = new vbui::MenuItem(mnuFile, QStringLiteral("決定"));
    comIFMcansel = new vbui::MenuItem(mnuFile, QStringLiteral("ｷｬﾝｾﾙ"));
    // The window sees keys before the focused control does, so F1 and F2 work while the grid has
    // the focus.
    setKeyPreview(true);

    comIFMkettei->onClick = [this] { comIFMkettei_Click(); };
    comIFMcansel->onClick = [this] { comIFMcansel_Click(); };
    // comZatuBuiKettei_Click, comZatuBuiCanSel_Click and EditIFMgrid_DblClick: the menu's.
    comZatuBuiKettei->onClick = [this] { comIFMkettei_Click(); };
    comZatuBuiCanSel->onClick = [this] { comIFMcansel_Click(); };
    comBuiCopy->onClick = [this] { comBuiCopy_Click(); };
    comBuiKill->onClick = [this] { comBuiKill_Click(); };
    comBuiAllFlr->onClick = [this] { comBuiAllFlr_Click(); };
    comAllAllFlr->onClick = [this] { comAllAllFlr_Click(); };
    comPrintStop->onClick = [this] { comPrintStop_Click(); };
    comKillPrintJob->onClick = [this] { comKillPrintJob_Click(); };
    EditIFMgrid->onDblClick = [this] { comIFMkettei_Click(); };
    EditIFMgrid->onKeyPress = [this](int& k) { EditIFMgrid_KeyPress(k); };
    EditIFMgrid->onKeyDown = [this](int& k, int s) { EditIFMgrid_KeyDown(k, s); };
    EditIFMgrid->onRowColChange = [this] { EditIFMgrid_RowColChange(); };
    EditIFMgrid->onSelChange = [this] { EditIFMgrid_SelChange(); };
}

// The copy button's caption is the state itself: setting pasteCaption starts copy mode, another
// caption ends it. Whoever changes that caption changes how the key and selection handlers behave.
bool frmIFMqrtEdit::copyMode() const { return comBuiCopy->Caption() == pasteCaption(); }

// Builds the grid while its events are silenced; GridBusy is still 1 on leaving and is released by
// Form_Activate. The form's font size is set early, since TextWidth below measures with it.
void frmIFMqrtEdit::Form_Load()
{
    setCurForm(this);
    GridBusy = 1;
    FormServicesState& st = formState();
    float width = 0, height = 0;
    Form_FitScreen(*this, st.ScrnFit, width, height);
    const double a = st.ScrnFit[kFitBase];
    setFontSize(a);
    setBackColor(vb::palette::kLightGrey);
    setCaption(QStringLiteral("zize 計算書編集  工事名(") + jobContext().KojiMei + QLatin1Char(')'));
    VuvSyoki_Open();

    const int rows = Chooser_Rows();
    EditIFMgrid->setFontName(vbui::kGothic);
    EditIFMgrid->setFontSize(0.8 * a);
    EditIFMgrid->setRows(rows);
    EditIFMgrid->setCols(kChooserCols);
    EditIFMgrid->setFixedRows(1);
    EditIFMgrid->setFixedCols(2);
    double gridW = 0;
    for (int c = 0; c < kChooserCols; ++c) {
        // TextWidth measures at the form's size while the grid writes at 0.8 of it, hence the
        // factor 0.8; 1.2 and the 60 twips are margin. A sample 1000 twips wide gives 960 + 60 =
        // 1020.
        const double w = std::round(TextWidth(Chooser_WidthSample(c)) * 1.2 * 0.8) + 60;
        EditIFMgrid->setColWidth(c, w);
        EditIFMgrid->setColAlignment(c, vbui::flexAlignCenterCenter);
        EditIFMgrid->setFixedAlignment(c, vbui::flexAlignCenterCenter);   // the headers and floor labels too
        EditIFMgrid->setTextMatrix(0, c, Chooser_Header(c));
        gridW += w;
    }
    for (int r = 1; r < rows; ++r) {
        const int kai = Chooser_KaiNo(rows, r);
        EditIFMgrid->setTextMatrix(r, 0, Chooser_LevelText(kai));
        EditIFMgrid->setTextMatrix(r, 1, Chooser_FloorText(kai));
    }
    // Row 0 is the header, so rows − 1 floors remain, numbered 0 to rows − 2; with 27 rows that is
    // 0 to 25.
    paintBlock({0, rows - 2, 0, kBuiKindCount - 1}, false);
    SheetMark_Dsp();

    // heading strip, grid, window
    qrtEditMidasiLAbel->setFontName(vbui::kGothic);
    qrtEditMidasiLAbel->setFontSize(1.4 * a);
    qrtEditMidasiLAbel->setFontBold(true);
    qrtEditMidasiLAbel->setCaption(QStringLiteral("計算書編集及出力 "));
    CMDIfmLabel->setFontName(vbui::kGothic);
    CMDIfmLabel->setFontSize(a);
    const double stripH = qrtEditMidasiLAbel->Height() * 1.2;
    qrtEditMidasiLAbel->Move(0, 0);
    CMDIfmLabel->Move(qrtEditMidasiLAbel->Width() * 1.1, (qrtEditMidasiLAbel->Height() - CMDIfmLabel->Height()) / 2);
    // Rows as high as a line of the grid's characters and the grid line under it, never lower
    // than the grid's own; the grid holds them all without scrolling, its frame round them.
    const double tpp = vbui::Screen::TwipsPerPixelY();
    const QFontMetrics gridFm(EditIFMgrid->font());
    EditIFMgrid->setRowHeight(-1, std::max(EditIFMgrid->RowHeight(0), (gridFm.height() + 1) * tpp));
    const double rowH = EditIFMgrid->RowHeight(0);
    const double frame = 2 * EditIFMgrid->frameWidth();
    // The larger of two heights, one in twips, one in whole pixels plus the frame. With 27 rows of
    // 300 twips, 15 twips per pixel and a frame of 4 pixels in all: 8130 against (27 · 20 + 4) ·
    // 15 = 8160, so 8160 is taken.
    const double gridH = std::max((rows + 0.1) * rowH, (rows * std::round(rowH / tpp) + frame) * tpp);
    double cellsW = 0;
    for (int c = 0; c < kChooserCols; ++c)
        cellsW += EditIFMgrid->columnWidth(c);
    // The columns as the grid really made them, with the frame, decide when they need more than
    // the sum of the widths asked for.
    gridW = std::max(gridW, (cellsW + frame) * vbui::Screen::TwipsPerPixelX());
    setWidth(gridW * 1.1);
    setHeight(5 * stripH + rowH * rows + (Height() - ScaleHeight()));
    setLeft(std::max(0.0, (vbui::Screen::Width() - Width()) / 2));
    setTop(std::max(0.0, (vbui::Screen::Height() - Height()) / 2));
    const double gridLeft = (ScaleWidth() - gridW) / 2;
    qrtEditMidasiPicture->Move(gridLeft, 0, gridW, stripH);
    EditIFMgrid->Move(gridLeft, stripH, gridW, gridH);

    PicPrintTyuu->Move((ScaleWidth() - gridW / 2) / 2, (ScaleHeight() - gridW / 12) / 2, gridW / 2, gridW / 12);
    LabelPrintTyu->setFontName(vbui::kGothic);
    LabelPrintTyu->setFontSize(1.2 * a);
    comPrintStop->setFontName(vbui::kGothic);
    comPrintStop->setFontSize(0.8 * a);
    for (vbui::Control* c : std::initializer_list<vbui::Control*>{comZatuBuiKettei, comBuiAllFlr, comAllAllFlr,
                                                                  comZatuBuiCanSel, PicPrintTyuu})
        c->setVisible(false);
    calcErrors().SikiErrBasyo.clear();
    calcErrors().SikiErrBasyoRow = 0;
}

// Places the row of buttons below the grid and the stop button inside the printing panel. Runs on
// activation and again before each sheet that is printed, because LabelPrintTyu sizes itself to
// its caption and has to be centred anew.
void frmIFMqrtEdit::layoutButtons()
{
    const double gridL = EditIFMgrid->Left();
    const double gridW = EditIFMgrid->Width();
    const double w0 = Width() / 6;
    const double h = std::max(w0 / 4, TextHeight(QStringLiteral("印")) * 1.6);
    const double top = EditIFMgrid->Top() + EditIFMgrid->Height() + h / 5;
    for (vbui::CommandButton* b : {comZatuBuiKettei, comBuiKill, comBuiCopy, comBuiAllFlr, comAllAllFlr, comZatuBuiCanSel}) {
        b->setFontName(FontName());
        b->setFontSize(FontSize() * 0.8);
    }
    const double wKill = TextWidth(QStringLiteral("選択セル(赤)-削除")) * 0.8 + 120;
    const double wAll = TextWidth(BuiKind_Name(ZAT1) + QStringLiteral("の全階を印刷")) * 0.8 + 120;
    double x = gridL;
    comZatuBuiKettei->Move(x, top, w0, h);
    x += w0;
    comBuiKill->Move(x, top, wKill, h);
    x += wKill;
    comBuiCopy->Move(x, top, wKill, h);
    x += wKill;
    comBuiAllFlr->Move(x, top, wAll, h);
    x += wAll;
    comAllAllFlr->Move(x, top, wAll, h);
    x += wAll;
    // The last button takes what is left up to the grid's right edge, yet at least half of w0 when
    // little or nothing is left.
    comZatuBuiCanSel->Move(x, top, std::max(w0 / 2, gridL + gridW - x), h);
    comKillPrintJob->setFontName(vbui::kGothic);
    comKillPrintJob->setFontSize(FontSize() * 0.8);
    // as wide as its own caption needs, and pulled left where it would pass the button row's end
    const double wStop = std::max(TextWidth(QStringLiteral("印刷を強制的に中止")) * 1.2,
                                  TextWidth(comKillPrintJob->Caption()) * 0.8 + 240);
    comKillPrintJob->Move(std::max(0.0, std::min(comZatuBuiCanSel->Left(), gridL + gridW - wStop)), 0, wStop, h * 0.8);
    // The left side comes down to ScaleHeight. The window only grows here, and just to the height
    // needed, so repeated calls don't add up.
    if (Height() - (Height() - ScaleHeight()) < top + h * 1.5)
        setHeight(top + h * 1.5 + (Height() - ScaleHeight()));
    const double lw = LabelPrintTyu->Width();
    const double bw = TextWidth(QStringLiteral("印刷中止")) * 1.2;
    const double pw = PicPrintTyuu->Width();
    const double ph = PicPrintTyuu->Height();
    LabelPrintTyu->Move((pw - lw - bw) / 2, (ph - LabelPrintTyu->Height()) / 2);
    comPrintStop->Move(LabelPrintTyu->Left() + lw, (ph - bw / 4) / 2, bw, bw / 4);
}

// Each activation goes back to kind ZAT1 on floor 0 and to the plain copy caption. runState is set
// by hand because on the first activation GridBusy is still 1 and the cell moves report nothing.
void frmIFMqrtEdit::Form_Activate()
{
    EditIFMgrid->SetFocus();
    RunState& rs = runState();
    rs.EditBuiKind = ZAT1;
    rs.EditKaiNo = 0;
    EditIFMgrid->setRow(Chooser_Row(EditIFMgrid->Rows(), 0));
    EditIFMgrid->setCol(ZAT1 + 2);
    GridBusy = 0;
    layoutButtons();
    comBuiAllFlr->setCaption(BuiKind_Name(ZAT1) + QStringLiteral("の全階を印刷"));
    comBuiCopy->setCaption(kCopyCaption);
    setIdle(true);
    comKillPrintJob->vbui::Control::setVisible(false);
}

// Refuses the window's own close box; an Unload called from code comes with another mode and goes
// through.
void frmIFMqrtEdit::Form_QueryUnload(int& cancel, int unloadMode)
{
    if (unloadMode == vbui::vbFormControlMenu)
        cancel = 1;
}

void frmIFMqrtEdit::Form_KeyDown(int& keyCode, int shift)
{
    (void)shift;
    if (keyCode == 112) {   // F1
        keyCode = 0;
        comIFMkettei_Click();
    } else if (keyCode == 113) {   // F2
        keyCode = 0;
        comIFMcansel_Click();
    }
}

void frmIFMqrtEdit::setIdle(bool idle)
{
    for (vbui::Control* c : std::initializer_list<vbui::Control*>{EditIFMgrid, CMDIfmLabel, comZatuBuiKettei,
                                                                  comBuiAllFlr, comAllAllFlr, comZatuBuiCanSel})
        c->setVisible(idle);
}

// Scans the sheets again and writes ◎ or nothing into each cell, so it has to follow whatever
// creates or removes sheets, as paste and delete do.
void frmIFMqrtEdit::SheetMark_Dsp()
{
    const int rows = EditIFMgrid->Rows();
    PrtList1 = SheetMarks_Scan(rows - 1);
    // setTextArray counts cells row by row: row 3, kind 1 in a grid of 12 columns is cell 3 · 12 +
    // 1 + 2 = 39. PrtList1 is indexed by kind first, then by floor.
    for (int n = 0; n <= rows - 2; ++n)
        for (int k = 0; k < kBuiKindCount; ++k)
            EditIFMgrid->setTextArray(Chooser_Row(rows, n) * kChooserCols + k + 2,
                                      PrtList1[size_t(k)][size_t(n)] == 1 ? QStringLiteral("◎") : QString());
}

// The grid colours its current cell, so the loop moves that cell over the block and puts position
// and selection back at the end. The old GridBusy is restored, not cleared, so that a caller
// already holding it at 1 stays silent.
void frmIFMqrtEdit::paintBlock(const SheetBlock& b, bool marked)
{
    const int rows = EditIFMgrid->Rows();
    const int16_t busy = GridBusy;
    GridBusy = 1;
    const int row = EditIFMgrid->Row(), col = EditIFMgrid->Col();
    const int rowSel = EditIFMgrid->RowSel(), colSel = EditIFMgrid->ColSel();
    for (int f = b.floorMin; f <= b.floorMax; ++f)
        for (int k = b.kindMin; k <= b.kindMax; ++k) {
            const int r = Chooser_Row(rows, f);
            if (r < 1 || r >= rows || k < 0 || k >= kBuiKindCount)
                continue;
            EditIFMgrid->setRow(r);
            EditIFMgrid->setCol(k + 2);
            EditIFMgrid->setCellBackColor(marked ? vb::palette::kRed : Chooser_KindColor(k));
        }
    // Row and Col go first: setting them collapses the selection, which RowSel and ColSel then
    // open again.
    EditIFMgrid->setRow(row);
    EditIFMgrid->setCol(col);
    EditIFMgrid->setRowSel(rowSel);
    EditIFMgrid->setColSel(colSel);
    GridBusy = busy;
}

void frmIFMqrtEdit::collapseSelection()
{
    EditIFMgrid->setRowSel(EditIFMgrid->Row());
    EditIFMgrid->setColSel(EditIFMgrid->Col());
}

void frmIFMqrtEdit::EditIFMgrid_RowColChange()
{
    if (GridBusy == 1)
        return;
    RunState& rs = runState();
    rs.EditBuiKind = int16_t(EditIFMgrid->Col() - 2);
    rs.EditKaiNo = int16_t(Chooser_KaiNo(EditIFMgrid->Rows(), EditIFMgrid->Row()));
    comBuiAllFlr->setCaption(BuiKind_Name(rs.EditBuiKind) + QStringLiteral("の全階を印刷"));
}

// In copy mode, keeps the selection as large as the copied block, opened right and down from the
// current cell.
void frmIFMqrtEdit::EditIFMgrid_SelChange()
{
    if (!copyMode() || GridBusy == 1)
        return;
    GridBusy = 1;
    const int ks = copyBlock.kindMax - copyBlock.kindMin;
    const int fs = copyBlock.floorMax - copyBlock.floorMin;
    // A block three kinds wide has ks = 2; in a grid of 12 columns a current cell in column 11 is
    // pulled back to 9, and the selection runs from 9 to 11.
    if (EditIFMgrid->Col() + ks > kChooserCols - 1)
        EditIFMgrid->setCol(kChooserCols - 1 - ks);
    if (EditIFMgrid->Row() + fs > EditIFMgrid->Rows() - 1)
        EditIFMgrid->setRow(EditIFMgrid->Rows() - 1 - fs);
    EditIFMgrid->setColSel(EditIFMgrid->Col() + ks);
    EditIFMgrid->setRowSel(EditIFMgrid->Row() + fs);
    GridBusy = 0;
    // The moves above went by in silence, so kind, floor and caption are brought up to date here.
    EditIFMgrid_RowColChange();
}

void frmIFMqrtEdit::EditIFMgrid_KeyPress(int& keyAscii)
{
    if (vbui::EnterTaken(keyAscii))
        comIFMkettei_Click();
}

// Leaves the chooser for the editor; does nothing in copy mode or while the prompt shows the busy
// text.
void frmIFMqrtEdit::comIFMkettei_Click()
{
    if (CMDIfmLabel->Caption() == kBusyText || copyMode())
        return;
    RunState& rs = runState();
    // Kinds up to STEP need a confirmation, asked until it is accepted once; Cancel leaves the
    // flag at 0, so the next try asks again.
    if (rs.EditBuiKind <= STEP && rs.ZatuWarnFlag == 0) {
        if (vbui::MsgBox(Chooser_AutoWarning(rs.EditBuiKind), vbui::vbExclamation + vbui::vbOKCancel,
                         QStringLiteral("自動計算領域での雑躯体処理")) != vbui::vbOK)
            return;
        rs.ZatuWarnFlag = 1;
    }
    // Looked up before this window goes away, so that the chooser stays open when the editor can't
    // be had.
    vbui::Form* editor = vbui::Forms::get(kEditorName);
    if (!editor) {
        vbui::MsgBox(QStringLiteral("計算書の編集画面を開けません。"), vbui::vbExclamation, QStringLiteral("計算書編集"));
        return;
    }
    Hide();
    Unload();
    vbui::Forms::show(kEditorName);
}

void frmIFMqrtEdit::comIFMcansel_Click()
{
    returnToStartWindow(this);
    runState().EditBuiKind = 0;
    runState().EditKaiNo = 0;
}

// Stands in for the keyboard: Ctrl (2) with V (86) in copy mode, otherwise with C (67). The code
// goes in a local variable because the handler sets it to 0.
void frmIFMqrtEdit::comBuiCopy_Click()
{
    int key = copyMode() ? 86 : 67;
    EditIFMgrid_KeyDown(key, 2);
}

void frmIFMqrtEdit::comBuiKill_Click()
{
    int key = 46;
    EditIFMgrid_KeyDown(key, 0);
}

// Leaves out the copy button, which must stay usable in copy mode, as it then does the pasting.
void frmIFMqrtEdit::bottomRowButtonsEnabled(bool on)
{
    for (vbui::CommandButton* b : {comZatuBuiKettei, comBuiKill, comBuiAllFlr, comAllAllFlr, comZatuBuiCanSel})
        b->vbui::Control::setEnabled(on);
}

// copyBlock is emptied here, so a caller has to repaint the block before calling.
void frmIFMqrtEdit::endCopyMode()
{
    copyBlock = {};
    comBuiCopy->setCaption(kCopyCaptionAgain);
    comBuiCopy->setBackColor(vb::palette::kLightGrey);
    EditIFMgrid->setBackColorSel(vb::palette::kRed);
    bottomRowButtonsEnabled(true);
    collapseSelection();
}

void frmIFMqrtEdit::reportFailures(const QStringList& failed)
{
    if (failed.isEmpty())
        return;
    vbui::MsgBox(QStringLiteral("次の計算書を書き込めませんでした。") + QChar(13) + failed.join(QChar(13)),
                 vbui::vbExclamation, QStringLiteral("計算書"));
}

// Serves Delete, Esc, Ctrl+Ins or Ctrl+C, and Ctrl+V. A key that is acted on has its code set to
// 0; others pass unchanged. The selection is read at the top, before a branch can move the current
// cell.
void frmIFMqrtEdit::EditIFMgrid_KeyDown(int& keyCode, int shift)
{
    const int rows = EditIFMgrid->Rows();
    const int kindA = EditIFMgrid->Col() - 2, kindB = EditIFMgrid->ColSel() - 2;
    const int floorA = Chooser_KaiNo(rows, EditIFMgrid->Row()), floorB = Chooser_KaiNo(rows, EditIFMgrid->RowSel());
    const SheetBlock sel = SheetBlock_FromCorners(kindA, floorA, kindB, floorB);

    if (keyCode == 46) {
        keyCode = 0;
        if (copyMode()) {   // the marked block stays; deleting waits until the copy ends
            vbui::MsgBox(QStringLiteral("コピー中は削除できません。貼付(Ctrl+V)か中止(Esc)をして下さい。"), vbui::vbExclamation,
                         QStringLiteral("範囲削除"));
            return;
        }
        const QString q = Block_DeleteQuestion(sel);
        // The second question comes only after OK to the first, and nothing is deleted unless both
        // are OK.
        if (vbui::MsgBox(q, vbui::vbExclamation + vbui::vbOKCancel, QStringLiteral("範囲削除")) == vbui::vbOK &&
            vbui::MsgBox(QStringLiteral("もう1度確認します。") + q, vbui::vbCritical + vbui::vbOKCancel,
                         QStringLiteral("範囲削除")) == vbui::vbOK) {
            const BlockOutcome o = SheetBlock_Delete(sel);
            SheetMark_Dsp();
            if (!o.failed.isEmpty())
                vbui::MsgBox(QStringLiteral("次の計算書を削除できませんでした。") + QChar(13) + o.failed.join(QChar(13)),
                             vbui::vbExclamation, QStringLiteral("範囲削除"));
        }
        collapseSelection();
        EditIFMgrid->setBackColorSel(vb::palette::kRed);
        EditIFMgrid->SetFocus();
        return;
    }
    if (keyCode == 27) {
        if (!copyMode())
            return;
        keyCode = 0;
        GridBusy = 1;
        paintBlock(copyBlock, false);
        endCopyMode();
        EditIFMgrid->SetFocus();
        GridBusy = 0;
        return;
    }
    if (shift == 2 && (keyCode == 45 || keyCode == 67)) {
        keyCode = 0;
        if (!SheetBlock_Inside(sel)) {
            vbui::MsgBox(QStringLiteral("この範囲はコピーできません。"), vbui::vbExclamation, QStringLiteral("コピー"));
            return;
        }
        EditIFMgrid->setBackColorSel(0xFFFFC0);
        GridBusy = 1;
        // Ctrl+C during a copy starts over with the new selection; the old block must get its
        // colours back before copyBlock is overwritten.
        if (copyMode())
            paintBlock(copyBlock, false);
        copyBlock = sel;
        paintBlock(copyBlock, true);
        GridBusy = 0;
        comBuiCopy->setBackColor(vb::palette::kYellow);
        comBuiCopy->setCaption(pasteCaption());
        EditIFMgrid->setBackColorSel(vb::palette::kYellow);
        bottomRowButtonsEnabled(false);
        GridBusy = 1;
        // Copy mode is on since the caption changed, so without GridBusy this move could come back
        // through EditIFMgrid_SelChange.
        EditIFMgrid->setCol(copyBlock.kindMin + 2);
        GridBusy = 0;
        EditIFMgrid->SetFocus();
        return;
    }
    if (shift == 2 && keyCode == 86) {
        keyCode = 0;
        if (!copyMode())
            return;
        // The target is counted from the current cell, not from the selection's far corner. If it
        // sticks out of the table, copy mode stays on and another place can be picked.
        const SheetBlock dst = SheetBlock_PasteTarget(copyBlock, EditIFMgrid->Col() - 2, floorA);
        if (!SheetBlock_Inside(dst)) {
            vbui::MsgBox(QStringLiteral("貼付先が表の外に出ます。貼付位置を変えて下さい。"), vbui::vbExclamation,
                         QStringLiteral("コピー"));
            return;
        }
        GridBusy = 1;
        const BlockOutcome o = SheetBlock_Paste(copyBlock, dst, [](int, int) {
            return vbui::MsgBox(QStringLiteral("捨ｺﾝ/砂利など、地業工事のデータは削除されます。よろしいですか？"),
                                vbui::vbExclamation + vbui::vbOKCancel, QStringLiteral("範囲削除")) == vbui::vbOK;
        });
        // Colours come before endCopyMode, since that empties copyBlock. The pairs in left hold
        // the kind, then the floor, and those cells end up red.
        paintBlock(copyBlock, false);
        for (const auto& cell : o.left)
            paintBlock({cell.second, cell.second, cell.first, cell.first}, true);
        endCopyMode();
        SheetMark_Dsp();
        EditIFMgrid->SetFocus();
        GridBusy = 0;
        reportFailures(o.failed);
    }
}

// A click gets here during a run when DoEvents lets events through. KillDoc drops the document in
// hand, and the flag ends the run at printSheet's next test.
void frmIFMqrtEdit::comPrintStop_Click()
{
    vbui::Printer().KillDoc();
    PicPrintTyuu->vbui::Control::setVisible(false);
    comKillPrintJob->vbui::Control::setVisible(true);
    runState().PrintStopFlag = 1;
}

void frmIFMqrtEdit::comKillPrintJob_Click()
{
    vbui::Printer().KillDoc();
    comKillPrintJob->vbui::Control::setVisible(false);
    runState().PrintStopFlag = 1;
}

void frmIFMqrtEdit::comBuiAllFlr_Click()
{
    if (vbui::MsgBox(BuiKind_Name(runState().EditBuiKind) + QStringLiteral("の全階(ｺﾝｸﾘｰﾄ・型枠・鉄筋・捨ｺﾝ・砂利)を印刷します。"),
                     vbui::vbExclamation + vbui::vbOKCancel, QStringLiteral("計算書印刷")) != vbui::vbOK) {
        EditIFMgrid->SetFocus();
        return;
    }
    printRun(false);
}

void frmIFMqrtEdit::comAllAllFlr_Click()
{
    if (vbui::MsgBox(QStringLiteral("本物件の全計算書を印刷します。"), vbui::vbExclamation + vbui::vbOKCancel,
                     QStringLiteral("全計算書印刷")) != vbui::vbOK) {
        EditIFMgrid->SetFocus();
        return;
    }
    printRun(true);
}

// Hides the grid and its commands, asks once about blank rows for the entire run, then prints
// sheet after sheet. Cancel (2) skips the printing but takes the same way out, so the grid comes
// back.
void frmIFMqrtEdit::printRun(bool allKinds)
{
    vbui::DoEvents();
    setIdle(false);
    const int16_t choice = Ask_FillBlankRows();
    if (choice != 2) {
        RunState& rs = runState();
        const int firstKind = allKinds ? 0 : rs.EditBuiKind;
        const int lastKind = allKinds ? kBuiKindCount - 1 : rs.EditBuiKind;
        bool go = true;
        // Kind by kind, floors 0 to 25 within each. printSheet gives true for an empty sheet and
        // false only for a stop, so go ends both loops.
        for (int k = firstKind; k <= lastKind && go; ++k) {
            for (int n = 0; n <= 25 && go; ++n)
                go = printSheet(k, n, choice, allKinds);
            if (allKinds && rs.PrintStopFlag == 1)
                go = false;
        }
    }
    setIdle(true);
    PicPrintTyuu->vbui::Control::setVisible(false);
    comKillPrintJob->vbui::Control::setVisible(true);
    // Cleared after the loops, so that a stop meant for this run doesn't end the following one.
    runState().PrintStopFlag = 0;
    EditIFMgrid->SetFocus();   // the keys go back to the grid, never to a button of the row
}

// Prints up to three parts of one sheet: concrete and formwork, gravel, rebar. The stop flag is
// tested before each part, not between its pages; with testEarly it is tested for empty sheets
// too.
bool frmIFMqrtEdit::printSheet(int kind, int kaiNo, int16_t blankChoice, bool testEarly)
{
    RunState& rs = runState();
    PrintSheet s;
    PrintSheet_Read(s, kind, kaiNo);
    if (testEarly && rs.PrintStopFlag == 1)
        return false;
    if (!s.any())
        return true;
    LabelPrintTyu->setCaption(PrintSheet_Caption(kind, kaiNo));
    vbui::DoEvents();
    layoutButtons();
    LabelPrintTyu->vbui::Control::setVisible(true);
    comPrintStop->vbui::Control::setVisible(true);
    PicPrintTyuu->vbui::Control::setVisible(true);
    comKillPrintJob->vbui::Control::setVisible(false);
    const auto k = int16_t(kind), f = int16_t(kaiNo);
    if (s.lastConc > 0) {
        if (rs.PrintStopFlag == 1)
            return false;
        // The packed print takes the rows in one call. Otherwise pages come from whole division: a
        // last row of 39 gives one page, 40 to 79 give two.
        if (blankChoice == 1)
            Sheet_ConcForm_PrintPacked(k, f, s.count, s.rows);
        else
            for (int p = 1; p <= s.lastConc / 40 + 1; ++p)
                Sheet_ConcForm_Print(k, f, int16_t(p), s.lastConc, s.rows);
    }
    if (s.lastGravel > 0) {
        if (rs.PrintStopFlag == 1)
            return false;
        if (blankChoice == 1)
            Sheet_Gravel_PrintPacked(k, f, s.count, s.rows);
        else
            for (int p = 1; p <= s.lastGravel / 40 + 1; ++p)
                Sheet_Gravel_Print(k, f, int16_t(p), s.lastGravel, s.rows);
    }
    if (s.lastRebar > 0) {
        if (rs.PrintStopFlag == 1)
            return false;
        // The blank-row choice has no effect on rebar, which goes page by page either way.
        for (int p = 1; p <= s.lastRebar / 40 + 1; ++p)
            Sheet_Rebar_Print(k, f, int16_t(p), s.rows, s.mech);
    }
    return true;
}

// Has to run before either window can be opened by name. The work step opens the chooser, and the
// editor is reached from there.
void registerSheetWindows()
{
    vbui::Forms::registerForm<frmIFMqrtEdit>(frmIFMqrtEdit::kName);
    vbui::Forms::registerForm<frmQRTedit>(frmQRTedit::kName);
    registerStepWindow(WorkStep::SheetEdit, [] { vbui::Forms::show(frmIFMqrtEdit::kName); });
}

} // namespace sheets
