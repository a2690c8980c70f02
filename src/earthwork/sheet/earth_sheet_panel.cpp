/*
 * Runs the sheet mode of the earthwork window: two grids, one shown at a time, over the sheets
 * held in Sheet and Fill. Entering reads both files, builds a sheet that has no rows, hides the
 * plan's buttons and picture and fills the earthwork grid. Cell entries and key moves change the
 * sheet in memory first and then redraw the row and the totals line from it. The files are written
 * when the user switches sheets or ends the mode, as far as the reading of each file allows. The
 * buttons stay out of action while an entry box is open or the print panel is up.
 */
#include "earthwork/sheet/earth_sheet_panel.h"

#include "earthwork/frm_dokoji.h"
#include "earthwork/model/earth_sheet_build.h"
#include "earthwork/model/earth_sheet_fill.h"
#include "earthwork/sheet/earth_sheet_edit.h"
#include "earthwork/print/earth_print_panel.h"
#include "earthwork/sheet/earth_sheet_print.h"
#include "platform/core/vb_error.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/flexgrid.h"
#include "shared/model/formula/formula_eval.h"
#include "shared/model/jobfiles/job_files.h"
#include "shared/model/jobfiles/negiri_zunb_file.h"
#include "shared/ui/forms/form_fit.h"
#include "shared/ui/forms/form_state.h"
#include "shared/ui/forms/form_system.h"

#include <algorithm>

namespace earthwork {

using qrt95::setShown;

namespace {

const QString kNameHead = QStringLiteral("図№ / 名称 / 備考");

qrt95::SheetGridColumns earthColumns()
{
    // The columns must stand in the order of `EarthSheetCol`, with the row number first: row texts
    // are placed by that index, and an entry comes back with it. A limit of 0 marks a column that
    // takes no entry.
    qrt95::SheetGridColumns c;
    auto col = [](const QString& head, double width, bool number, bool tinted, int limit) {
        return qrt95::SheetGridColumn{head, width, number, tinted, limit};
    };
    using namespace qrt95;
    c.columns = {col(QStringLiteral("行№"), 5, true, false, 0),
                 col(kNameHead, 27, false, false, EarthSheet_EntryLimit(kEsName)),
                 col(QStringLiteral(" 根  切  計  算  式 "), 30, false, false, EarthSheet_EntryLimit(kEsFormula)),
                 col(QStringLiteral("計算値"), 9, true, false, 0),
                 col(QStringLiteral("ヵ所"), 7, true, false, EarthSheet_EntryLimit(kEsCount)),
                 col(QStringLiteral("総堀m3"), 9, true, true, 0),
                 col(QStringLiteral("つぼ堀m3"), 9, true, true, 0),
                 col(kNameHead, 27, false, false, EarthSheet_EntryLimit(kEsSoilName)),
                 col(QStringLiteral(" 発生土  計  算  式 "), 30, false, false, EarthSheet_EntryLimit(kEsSoilFormula)),
                 col(QStringLiteral("計算値"), 9, true, false, 0),
                 col(QStringLiteral("ヵ所"), 7, true, false, EarthSheet_EntryLimit(kEsSoilCount)),
                 col(QStringLiteral("発生土m3"), 9, true, true, 0)};
    c.rowsInHeight = 38;
    c.unitsInRow = 3;
    c.totalsRowHeight = 1;
    return c;
}

qrt95::SheetGridColumns fillColumns()
{
    // The order here follows `FillSheetCol` in the same way.
    qrt95::SheetGridColumns c;
    auto col = [](const QString& head, double width, bool number, int limit) {
        return qrt95::SheetGridColumn{head, width, number, false, limit};
    };
    using namespace qrt95;
    c.columns = {col(QStringLiteral("行№"), 5, true, 0),
                 col(kNameHead, 20, false, FillSheet_EntryLimit(kFsName)),
                 col(QStringLiteral(" 盛土面積  計 算 式 "), 30, false, FillSheet_EntryLimit(kFsFormula)),
                 col(QStringLiteral("面積m2"), 8, true, 0),
                 col(QStringLiteral("厚さm"), 8, true, FillSheet_EntryLimit(kFsThickness)),
                 col(QStringLiteral("盛土m3"), 8, true, 0)};
    c.rowsInHeight = 21;
    c.unitsInRow = 3.5;
    c.totalsRowHeight = 1.25;
    return c;
}

// The rows a grid shows: the sheet's rows and 40 to type in, within the sheet's room.
int shownRows(int count, int room) { return std::clamp(count + 40, 1, room); }

void say(const QString& text)
{
    // An empty text opens no box, so a reading's message can be passed on without a test.
    if (!text.isEmpty())
        vbui::MsgBox(text, vbui::vbOKOnly | vbui::vbExclamation, FrmDokoji::kTitle);
}

} // namespace

EarthSheetPanel::EarthSheetPanel(FrmDokoji& w)
    : GridDokoji(w, QStringLiteral("GridDokoji"), QStringLiteral("InputText")),
      GridMorido(w, QStringLiteral("GridMorido"), QStringLiteral("InputTextMorido")), w_(w)
{
    // Each button is made hidden and calls its member function on this panel; `sheetMode_Enter`
    // and the grid fills show them.
    auto button = [&](const QString& caption, const QString& name, auto click) {
        auto* b = new vbui::CommandButton(w.MidasiPicture, caption);
        b->setName(name);
        b->onClick = [this, click] { (this->*click)(); };
        setShown(*b, false);
        return b;
    };
    ComDKJMorido = button(kToFillSheet, QStringLiteral("ComDKJMorido"), &EarthSheetPanel::ComDKJMorido_Click);
    comDkjEditPrint =
        button(QStringLiteral("計算書印刷"), QStringLiteral("comDkjEditPrint"), &EarthSheetPanel::comDkjEditPrint_Click);
    ComDKJGyoAke = button(QStringLiteral("行開け"), QStringLiteral("ComDKJGyoAke"), &EarthSheetPanel::ComDKJGyoAke_Click);
    ComDKJGyoDel = button(QStringLiteral("行削除"), QStringLiteral("ComDKJGyoDel"), &EarthSheetPanel::ComDKJGyoDel_Click);
    comDkjEditPrintEND =
        button(QStringLiteral("終   了"), QStringLiteral("comDkjEditPrintEND"), &EarthSheetPanel::comDkjEditPrintEND_Click);
    // The window gets the same five buttons in the order `sheetButtons_Place` lays them out.
    w.HeadingButtons = {ComDKJMorido, comDkjEditPrint, ComDKJGyoAke, ComDKJGyoDel, comDkjEditPrintEND};

    for (qrt95::SheetGrid* g : {&GridDokoji, &GridMorido}) {
        // The same test as in the stored entry, so the box and the sheet agree on which characters
        // are kept out.
        g->boxRefuses = [](QChar c) { return qrt95::SheetEntry_Refused(c); };
        // An open box holds text the sheet does not have yet. The print, end and row buttons are
        // switched off until it closes, so that they do not act on the older values.
        g->boxFocus = [this, g](bool in) {
            if (in)
                g->Box->setFontSize(qrt95::formState().ScrnFit[4]);
            sheetButtons_Enable(!(in && Shown()));
        };
    }
    GridDokoji.keyDown = [this](int& k) { GridDokoji_KeyDown(k); };
    GridMorido.keyDown = [this](int& k) { GridMorido_KeyDown(k); };
    GridDokoji.cellEntered = [this](int row, int col, const QString& text) {
        // The sheet decides first. A refusal is shown and handed back to the grid as the answer;
        // an empty answer means there is nothing to object to. The row is redrawn only when
        // something was stored.
        const qrt95::SheetEntry e = qrt95::EarthSheet_CellEntry(Sheet, row, col, text);
        if (!e.refusal.isEmpty()) {
            say(e.refusal);
            return e.refusal;
        }
        if (e.stored)
            earthRow_Show(row);
        return QString();
    };
    GridMorido.cellEntered = [this](int row, int col, const QString& text) {
        const qrt95::SheetEntry e = qrt95::FillSheet_CellEntry(Fill, row, col, text);
        if (!e.refusal.isEmpty()) {
            say(e.refusal);
            return e.refusal;
        }
        if (e.stored)
            fillRow_Show(row);
        return QString();
    };
}

bool EarthSheetPanel::EarthShown() const { return GridDokoji.Shown(); }
bool EarthSheetPanel::FillShown() const { return GridMorido.Shown(); }
bool EarthSheetPanel::Shown() const { return EarthShown() || FillShown(); }

// ------------------------------------------------------------------ entering

void EarthSheetPanel::sheets_Prepare()
{
    // Messages of both readings and both builds are gathered here and shown in one box at the end,
    // rather than one box after another.
    QStringList said;
    const qrt95::EarthSheetRead earth = qrt95::DokojiKsansyo_INP();
    Sheet = earth.sheet;
    // The reading's answer is kept beside the sheet, because a later save must know whether the
    // file may be overwritten, must be asked about first or has to be left alone.
    earthRewrite = earth.status.mayRewrite();
    // Drawing numbers waiting to be written belong to a sheet built earlier, not to the one just
    // read.
    pendingNumbers.reset();
    said << earth.status.message();
    const qrt95::FillSheetRead fill = qrt95::MoridoKsansyo_Inp();
    Fill = fill.sheet;
    fillRewrite = fill.status.mayRewrite();
    said << fill.status.message();

    // A sheet with rows is taken as the file has it. Only one without rows is built from the plan.
    if (Sheet.GNB == 0) {
        QStringList reading;
        const qrt95::EarthSheetInput in = qrt95::EarthSheetInput_Load(int16_t(w_.Kai), w_.Plan, &reading);
        said << reading;
        qrt95::ReadReport numbers;
        // Only the report is wanted: the numbers read are dropped, but whether their file may be
        // rewritten must be known before the build.
        qrt95::NegiriZuNbFile_ReadPath(qrt95::JobFilePath(qrt95::NegiriZuNbFileName()), int(in.Dokoji.NGRArea.size()),
                                       &numbers);
        numbersRewrite = numbers.mayRewrite();
        said << numbers.message();
        const qrt95::EarthSheetSaved built = qrt95::EarthSheet_Build(in, earthRewrite, numbersRewrite);
        Sheet = built.made.sheet;
        // The build was not free to write both files, so the drawing numbers are held back and
        // `earth_Save` writes them with the sheet once the user has agreed.
        if (built.made.saveSheet && (earthRewrite != qrt95::MayRewrite::Yes || numbersRewrite != qrt95::MayRewrite::Yes))
            pendingNumbers = built.made.drawingNumbers;
        said << built.made.messages << built.message;
        // Formulas that could not be worked out get a box of their own, ahead of the gathered
        // messages, with one tag a line.
        if (!built.made.invalidFormulas.isEmpty()) {
            QStringList lines{qrt95::kFormulaErrorText};
            for (const qrt95::EarthInvalidFormula& f : built.made.invalidFormulas)
                lines << f.tag;
            vbui::MsgBox(lines.join(QLatin1Char('\r')), vbui::vbOKOnly | vbui::vbCritical, qrt95::kFormulaErrorTitle);
        }
    }
    if (Fill.MoridoGyoNb == 0) {
        // The fill sheet is built from the window's fill areas and, where allowed, written at
        // once; a failed write only adds a message, and the mode still opens.
        const qrt95::FillSheetBuilt built = qrt95::MakeMoridoKsanSyo(w_.State.MoridoArea, Fill, fillRewrite);
        said << built.messages;
        if (!built.written)
            said << QStringLiteral("%1 に書き込めませんでした。盛土計算書は保存されていません。").arg(built.failed);
    }
    // Empty messages are taken out first, or they would leave blank gaps between the others.
    said.removeAll(QString());
    say(said.join(QStringLiteral("\r\r")));
}

void EarthSheetPanel::MnuDokojiHensyu_Click()
{
    // Entering again would read the files over the edits and record the hidden plan buttons as the
    // state to return to.
    if (Shown())
        return;
    // A plan command still running is ended before the window is given over to the sheets.
    if (w_.Command_Active())
        w_.Return_Menu();
    {
        // The block bounds the life of the busy object, so it is gone before the grid is laid out
        // and takes the focus.
        qrt95::PlanBusy busy(w_);
        sheets_Prepare();
    }
    // Has to come before `EarthSheet_GridLayout`, which hides these buttons by way of
    // `sheetMode_Enter`.
    viewShown_.clear();
    for (vbui::CommandButton* b : viewButtons())
        viewShown_.push_back(b->Visible());
    setShown(*w_.CMDdspLabel, false);
    // Columns first, then rows and texts: the fill writes into the grid that the layout has set
    // up.
    EarthSheet_GridLayout();
    EarthSheet_GridFill();
    ComDKJMorido->setCaption(kToFillSheet);
    GridDokoji.Grid->setFocus();
}

std::vector<vbui::CommandButton*> EarthSheetPanel::viewButtons() const
{
    // The order matters: viewShown_ is matched to this list by index when the mode ends. The last
    // three buttons may be null and are then left out.
    std::vector<vbui::CommandButton*> b;
    for (int i = 0; i <= 5; ++i)
        b.push_back(&w_.WariCom(i));
    for (vbui::CommandButton* c : {w_.CmSpMJ, w_.ComMakeWindow, w_.ComKillWindow})
        if (c)
            b.push_back(c);
    return b;
}

void EarthSheetPanel::sheetMode_Enter()
{
    // This also runs at each switch and refill of the fill sheet, when the buttons are already
    // hidden. That is why their visibility is recorded on entering and not here.
    for (vbui::CommandButton* b : viewButtons())
        setShown(*b, false);
    // every plan menu: a region deleted while its sheet is open would leave the sheet behind it
    for (vbui::MenuItem* m : {w_.MnuFile, w_.MnuToUp, w_.MnuToDn, w_.MnuHojyoSen, w_.DokoKankyo, w_.NGR,
                              w_.MnuDokojiPrint, w_.MnuDmSKTR, w_.NGRsakujyo, w_.MnuDokojiHensyu, w_.MnuDokojiEND})
        m->setEnabled(false);
    for (vbui::CommandButton* b : {comDkjEditPrint, comDkjEditPrintEND, ComDKJGyoDel, ComDKJGyoAke})
        setShown(*b, true);
    sheetButtons_Enable(true);
    setShown(*w_.CMDIfmLabel, false);
}

void EarthSheetPanel::sheetButtons_Place()
{
    const double h = w_.MidasiLAbel->Height();
    // as wide as their captions and a margin (the switch as its longer caption), so that a
    // print's command name and prompt find room after them
    const double unit = w_.MidasiPicture->width() > 0 ? w_.MidasiPicture->ScaleWidth() / w_.MidasiPicture->width() : 15;
    auto fitted = [&](vbui::CommandButton& b, const QStringList& captions) {
        int px = 0;
        for (const QString& c : captions)
            px = std::max(px, b.fontMetrics().horizontalAdvance(c));
        // With a height of 300 and 15 units a pixel, a caption of 60 pixels gives 900 + 450 =
        // 1350, above the least width of 900. A caption of 20 pixels would give 750 and is raised
        // to 900.
        return std::max(3 * h, px * unit + 1.5 * h);
    };
    // Buttons start at the right edge of the heading label, each a quarter of the height after the
    // one before.
    double x = w_.MidasiLAbel->Left() + w_.MidasiLAbel->Width();
    for (vbui::CommandButton* b : {ComDKJMorido, comDkjEditPrint, ComDKJGyoAke, ComDKJGyoDel, comDkjEditPrintEND}) {
        // the row buttons hidden by a print: the others close up
        if ((b == ComDKJGyoAke || b == ComDKJGyoDel) && b->isHidden())
            continue;
        b->setTop(w_.MidasiLAbel->Top());
        b->setHeight(h);
        b->setLeft(x);
        // The switch button is measured for both its captions, so changing sheets does not shift
        // the buttons after it.
        b->setWidth(b == ComDKJMorido ? fitted(*b, {kToFillSheet, kToEarthSheet}) : fitted(*b, {b->Caption()}));
        x += b->Width() + h / 4;
    }
    // the command name and the prompt line, shown or not, after the buttons
    w_.Heading_Place();
    qrt95::Prompt_Fit(w_);
}

void EarthSheetPanel::commandName_Clear()
{
    // The width goes to 0 with the caption, so the empty label takes no room in the heading.
    w_.CMDdspLabel->setCaption(QString());
    w_.CMDdspLabel->setWidth(0);
}

bool EarthSheetPanel::printWaiting() const
{
    // No print panel counts as not waiting, so this can be asked before the panel exists.
    return w_.PictureDokoINSATU && w_.PictureDokoINSATU->Shown();
}

void EarthSheetPanel::sheetButtons_Enable(bool on)
{
    // the print panel up: no button of the sheet mode acts until it closes
    const bool wait = printWaiting();
    // The qualified call goes to the `Control` version directly, whatever `CommandButton` may
    // define under that name.
    for (vbui::CommandButton* b : {comDkjEditPrint, comDkjEditPrintEND, ComDKJGyoDel, ComDKJGyoAke})
        b->vbui::Control::setEnabled(on && !wait);
    // The switch does not follow `on`: it stays enabled beside an open box, and its click handler
    // turns the click away itself.
    ComDKJMorido->vbui::Control::setEnabled(!wait);
}

void EarthSheetPanel::EarthSheet_GridLayout()
{
    sheetMode_Enter();
    GridMorido.Hide();
    // The shown rows go past the last used one to leave space for typing: 10 used rows show 50,
    // unless the sheet's room is smaller.
    GridDokoji.Columns_Lay(QStringLiteral("GridDKJGK"), earthColumns(), shownRows(Sheet.GNB, qrt95::kEarthSheetRows),
                           w_.Picture1->Top(), qrt95::formState().ScrnFit[3]);
    setShown(*w_.Picture1, false);
}

void EarthSheetPanel::earthRow_Show(int row)
{
    // An entry or a move changes a single row, so only that row and the totals are written again,
    // not the whole grid.
    GridDokoji.Cells_Set(row, qrt95::EarthSheet_RowTexts(Sheet.row(row)));
    GridDokoji.TotalsLine_Set(qrt95::EarthSheet_TotalsTexts(Sheet));
}

void EarthSheetPanel::fillRow_Show(int row)
{
    GridMorido.Cells_Set(row, qrt95::FillSheet_RowTexts(Fill.row(row)));
    GridMorido.TotalsLine_Set(qrt95::FillSheet_TotalsTexts(Fill));
}

void EarthSheetPanel::EarthSheet_GridFill()
{
    // Must come before the row texts, which read the display strings and rounded values it sets.
    qrt95::EarthSheet_FillValues(Sheet);
    const int rows = shownRows(Sheet.GNB, qrt95::kEarthSheetRows);
    vbui::FlexGrid& g = *GridDokoji.Grid;
    // Drawing is held back while the rows are written and let go after the totals, so the grid is
    // painted once and not cell by cell.
    g.setRedraw(false);
    GridDokoji.Rows_Set(rows);
    for (int i = 1; i <= rows; ++i)
        GridDokoji.Cells_Set(i, qrt95::EarthSheet_RowTexts(Sheet.row(i)));
    GridDokoji.TotalsLine_Set(qrt95::EarthSheet_TotalsTexts(Sheet));
    g.setRedraw(true);
    setShown(g, true);
    setShown(*GridDokoji.Totals, true);
    // Placed again at each fill, since the row buttons may have been hidden or brought back since
    // the last one.
    sheetButtons_Place();
    setShown(*ComDKJMorido, true);
    // The cell is restored after the rows are set, as it has to lie within the rows now shown.
    cursor_Restore(GridDokoji);
    g.setFocus();
}

void EarthSheetPanel::MoridoGrid()
{
    sheetMode_Enter();
    GridDokoji.Hide();
    qrt95::FillSheet_FillValues(Fill);
    const int rows = shownRows(Fill.MoridoGyoNb, qrt95::kFillSheetRows);
    // The columns are laid only when coming from the other sheet. After a row is inserted or
    // deleted the grid is already up and just its rows are filled again.
    if (!GridMorido.Shown())
        GridMorido.Columns_Lay(QStringLiteral("GridMoridoGK"), fillColumns(), rows, w_.Picture1->Top(),
                               qrt95::formState().ScrnFit[3]);
    setShown(*w_.Picture1, false);
    vbui::FlexGrid& g = *GridMorido.Grid;
    g.setRedraw(false);
    GridMorido.Rows_Set(rows);
    for (int i = 1; i <= rows; ++i)
        GridMorido.Cells_Set(i, qrt95::FillSheet_RowTexts(Fill.row(i)));
    GridMorido.TotalsLine_Set(qrt95::FillSheet_TotalsTexts(Fill));
    g.setRedraw(true);
    sheetButtons_Place();
    setShown(*ComDKJMorido, true);
    cursor_Restore(GridMorido);
    g.setFocus();
}

void EarthSheetPanel::cursor_Save(const qrt95::SheetGrid& g)
{
    // One saved position serves both grids, so it is kept as plain column and row numbers.
    SheetCursorCol = int16_t(g.Grid->Col());
    SheetCursorRow = int16_t(g.Grid->Row());
}

// The saved cell, within the grid shown (the other grid may have saved it).
void EarthSheetPanel::cursor_Restore(qrt95::SheetGrid& g)
{
    // 0 means nothing has been saved yet; the cursor then starts in the first cell after the row
    // number.
    if (SheetCursorCol == 0)
        SheetCursorCol = 1;
    if (SheetCursorRow == 0)
        SheetCursorRow = 1;
    g.Cell_Current(SheetCursorRow, SheetCursorCol);
}

// ------------------------------------------------------------------ the buttons

// The row counts reach the last row in use: rows typed after the last row move with the others.
void EarthSheetPanel::counts_Update()
{
    qrt95::Get_DokojiKsansyo_End(Sheet, Sheet.GNB);
    qrt95::Get_MoridoKsansyo_End(Fill, Fill.MoridoGyoNb);
}

namespace {

// Whether a sheet's file (or its drawing numbers) is to be written: as its reading answered, one
// not read whole once the user agrees (the answer then Yes).
bool sheetWriteAgreed(qrt95::MayRewrite& rewrite, const QString& file)
{
    // The answer is changed through the reference, so a user who has agreed once is not asked
    // again for the same reading.
    if (rewrite == qrt95::MayRewrite::AskFirst && FrmDokoji::RewriteAsk(qrt95::EarthFiles_ConsentText(file)))
        rewrite = qrt95::MayRewrite::Yes;
    return rewrite == qrt95::MayRewrite::Yes;
}

} // namespace

bool EarthSheetPanel::earth_Save()
{
    // The row count is brought up to date first, so that rows typed below the old last row are
    // counted in what is saved. The result is false only for a write that failed; a file left
    // alone on purpose counts as done.
    qrt95::Get_DokojiKsansyo_End(Sheet, Sheet.GNB);
    if (!sheetWriteAgreed(earthRewrite, qrt95::DoKJKsanSyoFileName()))
        return true;   // left as it was, with the drawing numbers
    // Asked only after the sheet itself may be written. The answer is not tested here but travels
    // in numbersRewrite to the joint save.
    if (pendingNumbers)
        sheetWriteAgreed(numbersRewrite, qrt95::NegiriZuNbFileName());   // いいえ: the sheet alone
    if (pendingNumbers ? qrt95::EarthSheet_SaveWithNumbers(Sheet, *pendingNumbers, earthRewrite, numbersRewrite)
                       : qrt95::DokojiKsansyo_WritePath(qrt95::JobFilePath(qrt95::DoKJKsanSyoFileName()), Sheet,
                                                        earthRewrite)) {
        // The numbers are done with, so the next save writes the sheet alone.
        pendingNumbers.reset();
        return true;
    }
    // A reason found in the sheet's own contents is told first; the general message is for when
    // there is none.
    QString why = qrt95::DokojiKsansyo_Unwritable(Sheet);
    if (why.isEmpty())
        why = QStringLiteral("%1 に書き込めませんでした。").arg(qrt95::DoKJKsanSyoFileName());
    say(why);
    return false;
}

bool EarthSheetPanel::fill_Save()
{
    // The same course as `earth_Save`, without drawing numbers: count the rows, ask if needed,
    // write, and return false only for a failed write.
    qrt95::Get_MoridoKsansyo_End(Fill, Fill.MoridoGyoNb);
    if (!sheetWriteAgreed(fillRewrite, qrt95::MoridoKsanSyoFileName()))
        return true;   // left as it was
    if (qrt95::MoridoKsansyo_WritePath(qrt95::JobFilePath(qrt95::MoridoKsanSyoFileName()), Fill, fillRewrite))
        return true;
    QString why = qrt95::MoridoKsansyo_Unwritable(Fill);
    if (why.isEmpty())
        why = QStringLiteral("%1 に書き込めませんでした。").arg(qrt95::MoridoKsanSyoFileName());
    say(why);
    return false;
}

void EarthSheetPanel::comDkjEditPrintEND_Click()
{
    if (!Shown() || printWaiting())
        return;
    // a sheet not written keeps the sheets open with their edits, to be saved again
    const bool earthSaved = earth_Save();
    // Saved in a statement of its own, so the fill sheet is still tried when the earthwork sheet
    // could not be written.
    const bool fillSaved = fill_Save();
    if (!earthSaved || !fillSaved)
        return;
    const std::vector<vbui::CommandButton*> view = viewButtons();
    // Gives each plan button the visibility it had on entering; one without a recorded state is
    // shown.
    for (size_t i = 0; i < view.size(); ++i)
        setShown(*view[i], i < viewShown_.size() ? viewShown_[i] : true);
    w_.DokojiMenus_Enable();
    for (vbui::CommandButton* b : {comDkjEditPrint, comDkjEditPrintEND, ComDKJGyoDel, ComDKJGyoAke, ComDKJMorido})
        setShown(*b, false);
    // a print's command name and prompt end with the sheets: the plan is idle again, the name
    // back after the heading (a print moved it past the sheet buttons) before the prompt is
    // fitted to its place
    commandName_Clear();
    w_.Heading_Place();
    w_.Prompt_ShowMessage(qrt95::kIdlePrompt);
    setShown(*w_.CMDIfmLabel, true);
    // The grids go before the plan picture comes back, and the plan is redrawn last, once its
    // picture is visible.
    GridDokoji.Hide();
    GridMorido.Hide();
    setShown(*w_.CMDdspLabel, true);
    setShown(*w_.Picture1, true);
    w_.Plan_Redraw();
}

void EarthSheetPanel::comDkjEditPrint_Click()
{
    // With an entry box open the sheet lacks the text being typed, so nothing is printed until the
    // box is closed.
    if (!Shown() || printWaiting() || GridDokoji.Box_Open() || GridMorido.Box_Open())
        return;
    // The argument is the fill flag: true when the fill sheet is the one on view.
    w_.PictureDokoINSATU->Sheet_Open(!EarthShown());
}

void EarthSheetPanel::ComDKJGyoAke_Click()
{
    // With neither grid shown this picks the fill grid, but the test below returns before it is
    // used.
    qrt95::SheetGrid& g = EarthShown() ? GridDokoji : GridMorido;
    if (!Shown() || printWaiting() || g.Box_Open())
        return;
    // Saved before the rows move, so that the refill can put the cursor back on the same cell.
    cursor_Save(g);
    counts_Update();
    const int r = g.SheetRow();
    // A text in return is the reason the row could not be opened; the grid is then not filled
    // again and only gets its cursor and focus back.
    const QString refused = EarthShown() ? qrt95::EarthSheet_InsertRow(Sheet, r) : qrt95::FillSheet_InsertRow(Fill, r);
    if (!refused.isEmpty()) {
        vbui::MsgBox(refused, vbui::vbOKOnly | vbui::vbExclamation,
                     EarthShown() ? QStringLiteral("土工事データ　行開け") : QStringLiteral("盛土データ　行開け"));
        cursor_Restore(g);
        g.Grid->setFocus();
        return;
    }
    if (EarthShown())
        EarthSheet_GridFill();
    else
        MoridoGrid();
}

void EarthSheetPanel::ComDKJGyoDel_Click()
{
    qrt95::SheetGrid& g = EarthShown() ? GridDokoji : GridMorido;
    if (!Shown() || printWaiting() || g.Box_Open())
        return;
    const int r = g.SheetRow();
    // No sheet row is current, so there is nothing to delete.
    if (r == 0)
        return;
    const bool earth = EarthShown();
    // An unused earthwork row is deleted without a question; on the fill sheet the question always
    // comes.
    const bool ask = earth ? Sheet.row(r).used() : true;
    if (ask) {
        const QString text = earth ? QStringLiteral("行№ %1 を削除します。").arg(r) : QStringLiteral("この行を削除します。");
        const QString title = earth ? QStringLiteral("土工事データ　行削除") : QStringLiteral("盛土データ　行削除");
        if (vbui::MsgBox(text, vbui::vbOKCancel | vbui::vbExclamation, title) != vbui::vbOK) {
            cursor_Restore(g);
            g.Grid->setFocus();
            return;
        }
    }
    cursor_Save(g);
    // Comes before the deletion, so that rows typed past the old last row are counted and move up
    // with the rest.
    counts_Update();
    if (earth) {
        qrt95::EarthSheet_DeleteRow(Sheet, r);
        EarthSheet_GridFill();
    } else {
        qrt95::FillSheet_DeleteRow(Fill, r);
        MoridoGrid();
    }
}

void EarthSheetPanel::ComDKJMorido_Click()
{
    if (!Shown() || printWaiting() || GridDokoji.Box_Open() || GridMorido.Box_Open())
        return;
    if (EarthShown()) {
        // A failed write stops the switch and leaves the earthwork sheet on view with its edits.
        if (!earth_Save())
            return;
        GridDokoji.Hide();
        ComDKJMorido->setCaption(kToEarthSheet);
        // The other sheet is read from its file again at each switch, together with a new answer
        // on whether that file may be rewritten; both replace what was in memory.
        const qrt95::FillSheetRead fill = qrt95::MoridoKsansyo_Inp();
        say(fill.status.message());
        Fill = fill.sheet;
        fillRewrite = fill.status.mayRewrite();
        // Called after the earthwork grid is hidden and Fill is replaced, as it shows whatever
        // Fill holds.
        MoridoGrid();
        return;
    }
    if (!fill_Save())
        return;
    const qrt95::EarthSheetRead earth = qrt95::DokojiKsansyo_INP();
    say(earth.status.message());
    Sheet = earth.sheet;
    earthRewrite = earth.status.mayRewrite();
    // The sheet now comes from the file, so numbers held for a built one no longer go with it.
    pendingNumbers.reset();
    GridMorido.Hide();
    ComDKJMorido->setCaption(kToFillSheet);
    // The layout hides the fill grid and sets the columns; the fill then shows the sheet just
    // read.
    EarthSheet_GridLayout();
    EarthSheet_GridFill();
}

// ------------------------------------------------------------------ keys

void EarthSheetPanel::GridDokoji_KeyDown(int& keyCode)
{
    vbui::FlexGrid& g = *GridDokoji.Grid;
    // The current cell is noted at each key, before the key is acted on.
    SheetEditCol = int16_t(g.Col());
    SheetEditRow = int16_t(g.Row());
    const int r = GridDokoji.SheetRow();
    if (r == 0)
        return;
    // Enter on a volume column moves the volume only if the row has one there. Otherwise the move
    // returns false, nothing has changed and the key goes on with its code intact.
    if (keyCode == 13 && ((g.Col() == qrt95::kEsOverall && qrt95::EarthSheet_MoveToOverall(Sheet, r)) ||
                          (g.Col() == qrt95::kEsPit && qrt95::EarthSheet_MoveToPit(Sheet, r)))) {
        earthRow_Show(r);
        // The code is passed by reference; 0 marks the key as used up, so Enter does nothing
        // further in the grid.
        keyCode = 0;
        return;
    }
    if (keyCode == 39 && g.Col() == qrt95::kEsName) {
        // the right arrow on a name steps down to the next row's name
        GridDokoji.Cell_Current(r + 1, qrt95::kEsName);
        // Cleared for the same reason: the arrow would otherwise also step to the next column.
        keyCode = 0;
    }
}

void EarthSheetPanel::GridMorido_KeyDown(int& keyCode)
{
    (void)keyCode;
    // The fill sheet has no volume columns to move between, so its keys only note the cell and
    // pass on unchanged.
    SheetEditCol = int16_t(GridMorido.Grid->Col());
    SheetEditRow = int16_t(GridMorido.Grid->Row());
}

} // namespace earthwork
