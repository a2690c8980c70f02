/*
 * Runs two panels on the plan form's picture: the slit calculation sheet of the current floor and
 * the tally of all floors. Enter or a double click lays an editor over a grid cell; an accepted
 * text goes into the host's slit record and into values_, from which the kinds, row values and
 * totals are calculated again. Grid row r stands for slits[r - 1], and values_ must keep the same
 * order. The constructor builds the controls hidden, SlitKsanPicture_Load then sizes them and sets
 * u_, and the tally's layout depends on both.
 */
#include "lists/slit/slit_panels.h"
#include "platform/core/palette.h"

#include "lists/slit/slit_print.h"
#include "platform/core/vb_runtime.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/picturebox.h"
#include "platform/ui/screen.h"
#include "shared/model/formula/formula_eval.h"
#include "shared/model/jobfiles/job_settings.h"
#include "shared/ui/forms/form_calc.h"
#include "shared/ui/forms/form_fit.h"
#include "shared/ui/forms/form_shell.h"
#include "shared/ui/forms/form_state.h"
#include "shared/ui/forms/form_system.h"

#include <QFontMetrics>
#include <QPalette>

#include <algorithm>
#include <cmath>

namespace slit {

using qrt95::formState;
using qrt95::setShown;

namespace {

constexpr int kEnter = 13;
using vb::palette::kCyan;
constexpr double kGap = 50;
const QString kDeleteTitle = QStringLiteral("スリット削除");
const QString kPrintTitle = QStringLiteral("スリット計算書印刷");
const QString kTallyTitle = QStringLiteral("スリット計算書集計");

template <class T>
T* make(QWidget* parent, const char* name)
{
    // The control is created under its parent, which owns it in the Qt manner; the panel holds a
    // plain pointer and does not delete it.
    T* c = new T(parent);
    c->setName(QString::fromLatin1(name));
    return c;
}

vbui::CommandButton* button(QWidget* parent, const char* name, const QString& caption)
{
    auto* b = make<vbui::CommandButton>(parent, name);
    b->setCaption(caption);
    return b;
}

// Writes a grid cell through its flat cell index.
void cell(vbui::FlexGrid& g, int row, int col, const QString& text)
{
    // Row and column are narrowed to 16 bits, so both must stay below 32768.
    g.setTextArray(qrt95::Grid_CellIndex(g, int16_t(row), int16_t(col)), text);
}

QString cellText(const vbui::FlexGrid& g, int row, int col)
{
    return g.TextArray(qrt95::Grid_CellIndex(g, int16_t(row), int16_t(col)));
}

QString floorName(int floor) { return qrt95::KaiName_At(floor); }

// Alignment of one cell, the grid's current cell left where it was.
void alignCell(vbui::FlexGrid& g, int row, int col, int alignment)
{
    // Cell alignment acts on the current cell, so the grid is moved there and then put back.
    const int r = g.Row(), c = g.Col();
    g.setRow(row);
    g.setCol(col);
    g.setCellAlignment(alignment);
    g.setRow(r);
    g.setCol(c);
}

// A total row shows its current cell in the given colour with black text: it is read, not edited.
void quietSelection(vbui::FlexGrid& g, int back)
{
    g.setBackColorSel(back);
    QPalette pal = g.palette();
    pal.setColor(QPalette::HighlightedText, Qt::black);
    g.setPalette(pal);
    g.setScrollBars(0);   // it follows the scrolling of the grid above it
}

// A total row keeps its columns under those of its grid.
void followScroll(const vbui::FlexGrid& grid, vbui::FlexGrid& totals)
{
    // The totals' left column is kept from falling below their fixed columns, which do not scroll.
    totals.setLeftCol(std::max(grid.LeftCol(), totals.FixedCols()));
}

// The width in twips that a caption takes in a control's font, with a margin of two characters.
double captionWidth(const QWidget& w, const QString& caption)
{
    // Reads the font as it is now, so set the font size before calling. A caption of 40 pixels
    // with digits 8 pixels wide gives 56 pixels, or 840 twips at 15 twips a pixel.
    const QFontMetrics m(w.font());
    return (m.horizontalAdvance(caption) + 2 * m.horizontalAdvance(QLatin1Char('8'))) * vbui::Screen::TwipsPerPixelX();
}

// The message of a text that the slit files could not hold.
void refuseText(const QString& title)
{
    vbui::MsgBox(QStringLiteral("使えない文字（\" など）が含まれています。"), vbui::vbExclamation, title);
}

} // namespace

SlitKsanPanel::SlitKsanPanel(qrt95::SlitSheetHost& host) : host_(host)
{
    build();
}

SlitKsanPanel::~SlitKsanPanel()
{
    qrt95::PlanForm_Shell& f = host_.slitForm();
    // The form's pointer is cleared only while it still names this panel's picture, so a pointer
    // set by another panel survives.
    if (f.SlitKsanPicture == SlitKsanPicture)
        f.SlitKsanPicture = nullptr;
}

void SlitKsanPanel::build()
{
    qrt95::PlanForm_Shell& f = host_.slitForm();
    QWidget* canvas = f.Picture1;
    SlitKsanPicture = make<vbui::PictureBox>(canvas, "SlitKsanPicture");
    SlitKsanPicture->setBackColor(vb::palette::kLightGrey);
    SlitKsanPicture->setBorderStyle(1);
    LabelSlitKsansyo = make<vbui::Label>(SlitKsanPicture, "LabelSlitKsansyo");
    LabelSlitKsansyo->setAutoSize(true);
    LabelSlitKsansyo->setBackStyle(0);
    GridKsanSlit = make<vbui::FlexGrid>(SlitKsanPicture, "GridKsanSlit");
    GridKsanSlitKei = make<vbui::FlexGrid>(SlitKsanPicture, "GridKsanSlitKei");
    SlitInputText = make<vbui::TextBox>(SlitKsanPicture, "SlitInputText");
    SlitDoorCombo = make<vbui::ComboBox>(SlitKsanPicture, "SlitDoorCombo");
    ComSlitGyoSakujyo = button(SlitKsanPicture, "ComSlitGyoSakujyo", QStringLiteral("削除"));
    ComSlitClose = button(SlitKsanPicture, "ComSlitClose", QStringLiteral("閉じる"));
    ComSlitAllFlrInsatu = button(SlitKsanPicture, "ComSlitAllFlrInsatu", QStringLiteral("全階ｽﾘｯﾄ集計"));
    ComSlitKsansyoInsatu = button(SlitKsanPicture, "ComSlitKsansyoInsatu", QStringLiteral("この階ｽﾘｯﾄ計算書印刷"));

    SlitSyukeiPicture = make<vbui::PictureBox>(canvas, "SlitSyukeiPicture");
    SlitSyukeiPicture->setBackColor(vb::palette::kLightGrey);
    SlitSyukeiPicture->setBorderStyle(1);
    GridSyukeiSlit = make<vbui::FlexGrid>(SlitSyukeiPicture, "GridSyukeiSlit");
    GridSyukeiSlitKei = make<vbui::FlexGrid>(SlitSyukeiPicture, "GridSyukeiSlitKei");
    ComSyukeiSlitInsatu = button(SlitSyukeiPicture, "ComSyukeiSlitInsatu", QStringLiteral("全階ｽﾘｯﾄ集計表　印刷"));
    ComSyukeiSlitClose = button(SlitSyukeiPicture, "ComSyukeiSlitClose", QStringLiteral("閉じる"));
    // The form now refers to a control of this panel; the destructor takes the reference back.
    f.SlitKsanPicture = SlitKsanPicture;

    // The handlers capture this, so the panel must live as long as its controls can raise events.
    GridKsanSlit->onKeyDown = [this](int& k, int s) { GridKsanSlit_KeyDown(k, s); };
    GridKsanSlit->onDblClick = [this] { GridKsanSlit_DblClick(); };
    GridKsanSlit->onScroll = [this] { GridKsanSlit_Scroll(); };
    GridSyukeiSlit->onScroll = [this] { followScroll(*GridSyukeiSlit, *GridSyukeiSlitKei); };
    SlitInputText->onKeyPress = [this](int& k) { SlitInputText_KeyPress(k); };
    SlitDoorCombo->onKeyPress = [this](int& k) { SlitDoorCombo_KeyPress(k); };
    SlitDoorCombo->onClick = [this] { SlitDoorCombo_Click(); };
    ComSlitGyoSakujyo->onClick = [this] { ComSlitGyoSakujyo_Click(); };
    ComSlitClose->onClick = [this] { ComSlitClose_Click(); };
    ComSlitKsansyoInsatu->onClick = [this] { ComSlitKsansyoInsatu_Click(); };
    ComSlitAllFlrInsatu->onClick = [this] { ComSlitAllFlrInsatu_Click(); };
    ComSyukeiSlitInsatu->onClick = [this] { ComSyukeiSlitInsatu_Click(); };
    ComSyukeiSlitClose->onClick = [this] { ComSyukeiSlitClose_Click(); };

    setShown(*SlitInputText, false);
    setShown(*SlitDoorCombo, false);
    setShown(*SlitKsanPicture, false);
    setShown(*SlitSyukeiPicture, false);
}

void SlitKsanPanel::SlitKsanPicture_Load()
{
    qrt95::PlanForm_Shell& f = host_.slitForm();
    const float* fit = formState().ScrnFit;
    vbui::PictureBox& pic = *SlitKsanPicture;
    // The form's scale may run backwards and give a negative width, hence the absolute value.
    const double pw = std::fabs(f.Picture1->ScaleWidth());
    pic.setWidth(pw);
    pic.setHeight(pw / 4);

    vbui::FlexGrid& g = *GridKsanSlit;
    g.setFontSize(fit[3]);
    const double gw = pic.ScaleWidth() * 99 / 100;
    g.setWidth(gw);
    g.setHeight(gw / 5);
    g.setLeft((pic.ScaleWidth() - gw) / 2);
    // The unit of the whole layout: a grid 15000 wide gives 100. The first four columns take 5 +
    // 10 + 30 + 30 = 75 units by default, leaving half the grid for kind columns of 10 units.
    u_ = vb::Round(gw / 150);

    // 10 u wide, or as wide as the caption needs
    const double bh = 10 * u_ / 4;
    // The buttons are laid from the grid's right edge leftwards, so the first in the list stands
    // furthest right. A wide caption pushes the following ones to the left.
    double right = g.Left() + gw - kGap;
    for (vbui::CommandButton* b : {ComSlitAllFlrInsatu, ComSlitKsansyoInsatu, ComSlitGyoSakujyo, ComSlitClose}) {
        b->setFontSize(fit[3]);
        const double bw = std::max(10 * u_, captionWidth(*b, b->Caption()));
        b->Move(right - bw, 0, bw, bh);
        right -= bw + kGap;
    }

    // The grid hangs below the buttons, so it can be placed only after they have their height.
    g.setTop(ComSlitGyoSakujyo->Top() + ComSlitGyoSakujyo->Height());
    g.setCols(kSheetCols);
    // One row for each possible slit and one for the headings.
    g.setRows(qrt95::kMaxSlits + 1);
    g.setFixedRows(1);
    g.setFixedCols(2);
    const double widths[4] = {5 * u_, 10 * u_, 30 * u_, 30 * u_};
    for (int c = 0; c < kSheetCols; ++c)
        g.setColWidth(c, c < 4 ? widths[c] : 10 * u_);
    // the type column as wide as its heading needs
    g.setColWidth(1, std::max(g.ColWidth(1), captionWidth(g, QStringLiteral("スリット種類"))));
    for (int c = 0; c <= 4; ++c)
        g.setColAlignment(c, vbui::flexAlignCenterCenter);
    for (int c = 0; c < kSheetCols; ++c)
        alignCell(g, 0, c, vbui::flexAlignCenterCenter);
    sheetHeadings(QStringLiteral("建具の差引"));

    vbui::FlexGrid& t = *GridKsanSlitKei;
    t.setFontSize(fit[3]);
    t.setCols(kSheetCols);
    t.setRows(1);
    t.setFixedRows(0);
    t.setFixedCols(2);
    for (int c = 0; c < kSheetCols; ++c)
        t.setColWidth(c, g.ColWidth(c));
    t.Move(g.Left(), g.Top() + g.Height() + 30, gw, g.Height() / 6.2);
    for (int c = 2; c <= 3; ++c) {
        t.setRow(0);
        t.setCol(c);
        t.setCellBackColor(kCyan);
    }
    quietSelection(t, kCyan);   // its current cell (0, 3) keeps the colour
    t.setMergeCells(vbui::flexMergeFree);
    t.setMergeRow(0, true);
    for (int c = 0; c <= 3; ++c)
        t.setMergeCol(c, true);
    t.setColAlignment(3, vbui::flexAlignCenterCenter);
    totalRow(false);

    LabelSlitKsansyo->setFontSize(fit[5]);
    LabelSlitKsansyo->Move(0, 0);
    SlitInputText->setFontSize(fit[3]);
    SlitDoorCombo->setFontSize(fit[3]);
    setShown(*SlitInputText, false);
    setShown(*SlitDoorCombo, false);
}

// The fourth heading is a parameter because the first layout and the rewrite after a deletion word
// it differently.
void SlitKsanPanel::sheetHeadings(const QString& doorHeading)
{
    vbui::FlexGrid& g = *GridKsanSlit;
    const QString heads[4] = {QStringLiteral("№"), QStringLiteral("スリット種類"), QStringLiteral("計    算    式"),
                              doorHeading};
    for (int c = 0; c < 4; ++c)
        cell(g, 0, c, heads[c]);
}

// With allCaptions the caption goes into the first four cells, where equal neighbours can merge;
// otherwise it stands in column 3 and the other three are emptied.
void SlitKsanPanel::totalRow(bool allCaptions)
{
    vbui::FlexGrid& t = *GridKsanSlitKei;
    for (int c = 0; c <= 3; ++c) {
        if (allCaptions)
            t.setColAlignment(c, vbui::flexAlignCenterCenter);
        cell(t, 0, c, allCaptions || c == 3 ? QStringLiteral("計") : QString());
    }
}

void SlitKsanPanel::SlitGrid_Clear()
{
    vbui::FlexGrid& g = *GridKsanSlit;
    // Starts at the first kind column, so the four fixed headings stay. The slits and values_ are
    // not touched, and a recalculation can fill the grid again.
    for (int c = kFirstKindCol; c < g.Cols(); ++c)
        cell(g, 0, c, QString());
    for (int r = 1; r < g.Rows(); ++r)
        for (int c = 0; c < g.Cols(); ++c)
            cell(g, r, c, QString());
    for (int c = kFirstKindCol; c < GridKsanSlitKei->Cols(); ++c)
        cell(*GridKsanSlitKei, 0, c, QString());
}

void SlitKsanPanel::SlitGrid_RowSet(int row, const QString& type, const QString& formula, const QString& doorText)
{
    vbui::FlexGrid& g = *GridKsanSlit;
    // Row 0 holds the headings and is refused like a row past the end.
    if (row < 1 || row >= g.Rows())
        return;
    rowCells(row, type, formula, doorText);
    SlitRow_Calc(row, type, formula, doorText);
}

// Writes texts without calculating, so that a deletion can rewrite many rows and calculate once at
// the end.
void SlitKsanPanel::rowCells(int row, const QString& type, const QString& formula, const QString& doorText)
{
    vbui::FlexGrid& g = *GridKsanSlit;
    cell(g, row, 0, vb::Format(row, QStringLiteral("####")));
    alignCell(g, row, 0, vbui::flexAlignCenterCenter);
    const QString texts[3] = {type, formula, doorText};
    for (int c = 1; c <= 3; ++c) {
        g.setColAlignment(c, vbui::flexAlignLeftCenter);
        cell(g, row, c, texts[c - 1]);
    }
}

qrt95::SlitSheetCalc SlitKsanPanel::sheetCalc() const
{
    // Values and slits are matched by position, so a change to the number or order of slits must
    // be made in values_ too.
    return values_.calc(host_.slits());
}

void SlitKsanPanel::SlitRow_Calc(int row, const QString& type, const QString& formula, const QString& doorText)
{
    (void)type;
    const std::vector<qrt95::SlitRec>& slits = host_.slits();
    if (row < 1 || size_t(row) > slits.size())
        return;   // a row without a slit changes no value
    // The row's new texts must be stored before sheetCalc, which works from the stored values.
    values_.setRow(row, formula, doorText);
    const qrt95::SlitSheetCalc c = sheetCalc();
    showKinds(c);
    vbui::FlexGrid& g = *GridKsanSlit;
    // Kinds count from 1, so a slit of kind 2 shows its value in the second kind column and the
    // row's other kind cells are emptied.
    if (row < g.Rows())
        for (int k = 1; k <= int(c.kinds.size()) && kFirstKindCol + k - 1 < g.Cols(); ++k)
            cell(g, row, kFirstKindCol + k - 1,
                 c.rowKind[size_t(row - 1)] == k ? qrt95::SlitValue_Text(c.rowValue[size_t(row - 1)], false) : QString());
}

// Kind headings, kind columns wide enough for every kind, the totals; the host's kind table.
void SlitKsanPanel::showKinds(const qrt95::SlitSheetCalc& c)
{
    vbui::FlexGrid& g = *GridKsanSlit;
    vbui::FlexGrid& t = *GridKsanSlitKei;
    const int kinds = int(c.kinds.size());
    // At least kShownKinds columns remain, even with fewer kinds; more kinds widen the grid.
    const int cols = kFirstKindCol + std::max(kShownKinds, kinds);
    // Both grids change together, or the totals would no longer match the columns above. When the
    // number falls, the loop below has nothing to do.
    if (g.Cols() != cols) {
        const int before = g.Cols();
        g.setCols(cols);
        t.setCols(cols);
        for (int col = before; col < cols; ++col) {
            g.setColWidth(col, 10 * u_);
            t.setColWidth(col, 10 * u_);
        }
    }
    for (int k = 1; k <= cols - kFirstKindCol; ++k) {
        const int col = kFirstKindCol + k - 1;
        // Columns without a kind are emptied, since they may still show a kind that has gone.
        if (k > kinds) {
            cell(g, 0, col, QString());
            cell(t, 0, col, QString());
            continue;
        }
        cell(g, 0, col, c.kinds[size_t(k - 1)].SlitKindName);
        g.setColAlignment(col, vbui::flexAlignRightCenter);
        t.setColAlignment(col, vbui::flexAlignRightCenter);
        cell(t, 0, col, qrt95::SlitValue_Text(c.kinds[size_t(k - 1)].SlitKindTotal, true));
    }
    // The host receives the same table the headings were drawn from, so the two agree after each
    // recalculation.
    host_.slitKinds() = c.kinds;
}

// Every row's kind cells again, from the kept values.
void SlitKsanPanel::recalcAll()
{
    // All slit rows are rewritten, not just the edited one, so that a changed set of kinds leaves
    // no value under a wrong heading.
    const qrt95::SlitSheetCalc c = sheetCalc();
    showKinds(c);
    vbui::FlexGrid& g = *GridKsanSlit;
    for (size_t i = 0; i < c.rowValue.size() && int(i) + 1 < g.Rows(); ++i)
        for (int col = kFirstKindCol; col < g.Cols(); ++col)
            cell(g, int(i) + 1, col,
                 c.rowKind[i] == col - kFirstKindCol + 1 ? qrt95::SlitValue_Text(c.rowValue[i], false) : QString());
}

void SlitKsanPanel::SlitSheet_Select(int n, float x, float y)
{
    LabelSlitKsansyo->setFontSize(formState().ScrnFit[5]);
    LabelSlitKsansyo->setTop(0);
    LabelSlitKsansyo->setCaption(floorName(host_.slitFloor()) + QStringLiteral("階スリット計算書"));
    // The picture is shown before the grid asks for the focus, which a hidden control cannot hold.
    qrt95::SlitKsanPicture_Show(x, y);
    vbui::FlexGrid& g = *GridKsanSlit;
    // With no such row the sheet still opens, but the selection and the focus stay as they were.
    if (n < 1 || n >= g.Rows())
        return;
    // Leaves two rows visible above the selected one: row 10 puts row 8 on top. Rows 1 and 2 go to
    // the top themselves.
    g.setTopRow(n <= 2 ? n : n - 2);
    g.setRow(n);
    g.setCol(3);
    g.SetFocus();
}

void SlitKsanPanel::SlitKsanPicture_Hide()
{
    setShown(*SlitKsanPicture, false);
}

void SlitKsanPanel::SlitSyukeiPicture_Hide()
{
    setShown(*SlitSyukeiPicture, false);
}

void SlitKsanPanel::SlitDoorCombo_Fill(float x, float y)
{
    const std::optional<QStringList> items =
        qrt95::SlitDoorCombo_Items(x, y, host_.slitWalls(), host_.slitOpenings(), host_.slitDoorMarks());
    // Without a result the combo keeps the items it has.
    if (!items)
        return;
    SlitDoorCombo->Clear();
    for (const QString& item : *items)
        SlitDoorCombo->AddItem(item);
}

void SlitKsanPanel::GridKsanSlit_KeyDown(int& keyCode, int shift)
{
    (void)shift;
    if (keyCode != kEnter)
        return;
    vbui::FlexGrid& g = *GridKsanSlit;
    const int row = g.Row();
    // CellLeft and CellTop count from the grid, while the editors are its siblings in the picture,
    // so the grid's own position is added.
    const double left = g.Left() + g.CellLeft();
    const double top = g.Top() + g.CellTop();
    if (g.Col() == 2) {
        SlitInputText->setMaxLength(30);
        SlitInputText->Move(left, top, g.CellWidth(), g.CellHeight());
        SlitInputText->setText(cellText(g, row, 2));
        setShown(*SlitInputText, true);
        SlitInputText->SetFocus();
        return;
    }
    if (g.Col() != 3)
        return;
    const std::vector<qrt95::SlitRec>& slits = host_.slits();
    // A deduction needs a slit whose formula is already entered; otherwise the combo does not
    // open.
    if (row < 1 || size_t(row) > slits.size() || slits[size_t(row - 1)].SlitSki.isEmpty())
        return;
    const qrt95::SlitRec& s = slits[size_t(row - 1)];
    SlitDoorCombo->Move(left, top, g.CellWidth());
    if (s.SlitKind == 2)
        SlitDoorCombo_Fill(s.SlitX, s.SlitY);
    // Set after the fill, so that clearing and refilling the list cannot replace the cell's text.
    SlitDoorCombo->setText(cellText(g, row, 3));
    setShown(*SlitDoorCombo, true);
    SlitDoorCombo->SetFocus();
}

void SlitKsanPanel::GridKsanSlit_DblClick()
{
    // A double click takes the same path as Enter; the shift value passed is not used there.
    int key = kEnter;
    GridKsanSlit_KeyDown(key, 1);
}

void SlitKsanPanel::GridKsanSlit_Scroll()
{
    followScroll(*GridKsanSlit, *GridKsanSlitKei);
}

void SlitKsanPanel::SlitInputText_KeyPress(int& keyAscii)
{
    vbui::FlexGrid& g = *GridKsanSlit;
    // The column is tested first, so outside column 2 EnterTaken is not called and the key is left
    // alone.
    if (g.Col() != 2 || !vbui::EnterTaken(keyAscii))
        return;
    const QString text = SlitInputText->Text();
    // On either fault the box stays open with the text as typed, and neither the cell nor the slit
    // has changed.
    switch (qrt95::SlitFormula_Check(text)) {
    case qrt95::SlitEntryFault::NotStorable:
        vbui::MsgBox(qrt95::kFormulaErrorText, vbui::vbCritical, qrt95::kFormulaErrorTitle);
        return;
    case qrt95::SlitEntryFault::BadFormula:
        return;   // the evaluator has told the user; the row keeps its formula
    case qrt95::SlitEntryFault::None: break;
    }
    commitCell(2, text);
    setShown(*SlitInputText, false);
    g.SetFocus();
}

void SlitKsanPanel::commitCell(int col, const QString& text)
{
    // The target row is the grid's current row, so a caller must not move the grid between opening
    // the editor and committing.
    vbui::FlexGrid& g = *GridKsanSlit;
    const int row = g.Row();
    cell(g, row, col, text);
    std::vector<qrt95::SlitRec>& slits = host_.slits();
    if (row < 1 || size_t(row) > slits.size())
        return;   // no slit in that row: the text only shows
    qrt95::SlitRec& s = slits[size_t(row - 1)];
    // The host is told before the record changes, and only when the text differs; entering the
    // same text again is not announced as a change.
    if ((col == 2 ? s.SlitSki : s.SlitDoorText) != text)
        host_.Slit_Changing();
    (col == 2 ? s.SlitSki : s.SlitDoorText) = text;
    // Both texts are passed whichever was edited, because setRow takes the formula and the
    // deduction together.
    values_.setRow(row, s.SlitSki, s.SlitDoorText);
    recalcAll();
}

void SlitKsanPanel::SlitDoorCombo_KeyPress(int& keyAscii)
{
    vbui::FlexGrid& g = *GridKsanSlit;
    if (g.Col() != 3 || !vbui::EnterTaken(keyAscii))
        return;
    const QString text = SlitDoorCombo->Text();
    // A text that cannot be stored leaves the combo open for correction.
    if (!qrt95::SlitText_Storable(text)) {
        refuseText(QStringLiteral("建具の差引"));
        return;
    }
    setShown(*SlitDoorCombo, false);
    commitCell(3, text);
    g.SetFocus();
}

void SlitKsanPanel::SlitDoorCombo_Click()
{
    // Choosing an item commits it as if Enter had been pressed, with the same checks.
    int key = kEnter;
    SlitDoorCombo_KeyPress(key);
}

bool SlitKsanPanel::busy() const
{
    return qrt95::CmdIfm_IsBusy(host_.slitForm());
}

void SlitKsanPanel::ComSlitGyoSakujyo_Click()
{
    if (busy())
        return;
    vbui::FlexGrid& g = *GridKsanSlit;
    const qrt95::SlitRowRange range = qrt95::SlitRows_Range(g.Row(), g.RowSel());
    formState().CmdIfmText = QStringLiteral(" スリット削除。");
    qrt95::CmdIfm_Show();
    // The slits are untouched until the user agrees; a cancel hands control back to the host's
    // menu.
    if (vbui::MsgBox(qrt95::SlitDelete_Question(range), vbui::vbExclamation + vbui::vbOKCancel, kDeleteTitle) !=
        vbui::vbOK) {
        host_.Wall_Return_Menu();
        return;
    }
    // Announced before the list is replaced, while the host still holds the rows about to go.
    host_.Slit_Changing();
    std::vector<qrt95::SlitRec>& slits = host_.slits();
    slits = qrt95::SlitRows_Delete(slits, range);
    // The same rows leave values_ to keep the positions in step. When rows 2 to 3 of 5 go, the
    // former row 4 is row 2 in both.
    values_.removeRows(range.first, range.last);
    // Fewer rows are written back than were shown, so without this the old last rows would remain.
    SlitGrid_Clear();
    for (size_t i = 0; i < slits.size(); ++i) {
        const qrt95::SlitRec& s = slits[i];
        if (int(i) + 1 >= g.Rows())
            break;
        rowCells(int(i) + 1, s.SlitName, s.SlitSki, s.SlitDoorText);
    }
    recalcAll();
    totalRow(true);
    sheetHeadings(QStringLiteral("建具差引"));
    // The deletion is written at once. If writing fails the user is told, but the rows stay
    // deleted in memory.
    if (!host_.Slit_Write())
        vbui::MsgBox(QStringLiteral("スリットのファイルを保存できませんでした。"), vbui::vbCritical, kDeleteTitle);
    host_.WallPlan_Redraw();
    // The selection returns to where the deleted rows began, kept inside the grid and off the
    // heading row.
    g.setRow(std::clamp(range.first, 1, g.Rows() - 1));
    g.SetFocus();
}

void SlitKsanPanel::ComSlitClose_Click()
{
    setShown(*SlitKsanPicture, false);
}

void SlitKsanPanel::ComSlitKsansyoInsatu_Click()
{
    const QString text = floorName(host_.slitFloor()) + QStringLiteral("階 壁スリット計算書を印刷します。");
    if (vbui::MsgBox(text, vbui::vbExclamation + vbui::vbOKCancel, kPrintTitle) != vbui::vbOK) {
        GridKsanSlit->SetFocus();
        return;
    }
    // The values are calculated afresh from what has been committed; a text still open in an
    // editor is not included.
    SlitSheet_Print(floorName(host_.slitFloor()), host_.slits(), sheetCalc());
}

namespace {

// "全階の壁スリット計算書を<verb>します。" and the floor list, as the tally and its print ask.
QString tallyQuestion(const QString& verb, const QString& floorList)
{
    const QString br = QStringLiteral("\r");
    return QStringLiteral("全階の壁スリット計算書を") + verb + QStringLiteral("します。") + br + QStringLiteral("　") + br +
           floorList + QStringLiteral("の壁ｽﾘｯﾄ計算書が") + br + QStringLiteral("　") + br +
           QStringLiteral("作成されています。");
}

} // namespace

void SlitKsanPanel::ComSlitAllFlrInsatu_Click()
{
    // Gathered before the question because the question lists the floors found.
    const qrt95::SlitTally gathered = qrt95::SlitTally_Gather(qrt95::jobSettings().KaiSu);
    if (vbui::MsgBox(tallyQuestion(QStringLiteral("集計"), gathered.floorList), vbui::vbExclamation + vbui::vbOKCancel,
                     kTallyTitle) != vbui::vbOK) {
        GridKsanSlit->SetFocus();
        return;
    }
    // Kept only after the user agrees, so a cancel leaves the earlier tally for the print button.
    tally_ = gathered;
    SlitSyukeiPicture_Load(tally_);
    // the totals its files held that could not be read, each counted as 0
    if (!tally_.zeroed.isEmpty())
        vbui::MsgBox(qrt95::Zeroed_Message(tally_.zeroed), vbui::vbOKOnly + vbui::vbExclamation, kTallyTitle);
}

void SlitKsanPanel::SlitSyukeiPicture_Load(const qrt95::SlitTally& tally)
{
    qrt95::PlanForm_Shell& f = host_.slitForm();
    vbui::PictureBox& p1 = *f.Picture1;
    vbui::PictureBox& pic = *SlitSyukeiPicture;
    const float* fit = formState().ScrnFit;

    const double T = p1.ScaleTop();
    const double B = p1.ScaleTop() + p1.ScaleHeight();
    const double m = (T + B) / 2;
    const double gap = pic.Width() / 200;
    const double sheetTop = SlitKsanPicture->Top();
    pic.setWidth(std::fabs(p1.ScaleWidth()) * 99 / 100);
    pic.setHeight(pic.Width() / 4);
    // The tally goes to the half of the plan that the sheet leaves free, with y running upward.
    // With T = 20000 and B = 0, a sheet whose top is at 8000 sends it to the upper edge; one at
    // 15000 sends it to the lower edge, raised by the sheet's height.
    pic.setTop(sheetTop < m ? T - gap : B + SlitKsanPicture->Height() + gap);
    pic.setLeft(SlitKsanPicture->Left());
    setShown(pic, true);

    vbui::FlexGrid& g = *GridSyukeiSlit;
    vbui::FlexGrid& t = *GridSyukeiSlitKei;
    const int kaiSu = int(tally.matrix.size());
    g.setFontSize(fit[3]);
    t.setFontSize(fit[3]);
    const double gw = pic.ScaleWidth() * 99 / 100;
    // Button height, left edge and u_ come from the calculation sheet, so SlitKsanPicture_Load
    // must have run before.
    const double bh = ComSlitGyoSakujyo->Height();
    g.Move(GridKsanSlit->Left(), bh, gw, gw / 5);
    t.Move(g.Left(), g.Top() + g.Height() + 30, gw, g.Height() / 6.2);

    ComSyukeiSlitInsatu->setFontSize(fit[3]);
    ComSyukeiSlitClose->setFontSize(fit[3]);
    ComSyukeiSlitInsatu->Move(g.Left() + gw - 20 * u_, 0, 20 * u_, bh);
    ComSyukeiSlitClose->Move(ComSyukeiSlitInsatu->Left() - kGap - 10 * u_, 0, 10 * u_, bh);
    setShown(*ComSyukeiSlitInsatu, true);
    setShown(*ComSyukeiSlitClose, true);
    LabelSlitKsansyo->Move(0, 0);

    g.setCols(kTallyCols);
    g.setRows(kaiSu + 1);
    g.setFixedCols(1);
    // With no floors the grid has a single row, which must not be fixed, since a grid needs more
    // rows than fixed ones.
    g.setFixedRows(kaiSu >= 1 ? 1 : 0);
    t.setCols(kTallyCols);
    t.setRows(1);
    t.setFixedRows(0);
    t.setFixedCols(1);
    quietSelection(t, vb::palette::kWhite);
    for (int c = 0; c < kTallyCols; ++c) {
        g.setColWidth(c, c == 0 ? 5 * u_ : 10 * u_);
        t.setColWidth(c, c == 0 ? 5 * u_ : 10 * u_);
        const int align = c == 0 ? vbui::flexAlignCenterCenter : vbui::flexAlignRightCenter;
        g.setColAlignment(c, align);
        t.setColAlignment(c, align);
    }
    cell(g, 0, 0, QStringLiteral("階"));
    for (int k = 1; k < kTallyCols; ++k)
        cell(g, 0, k, k <= int(tally.kindNames.size()) ? tally.kindNames[size_t(k - 1)] : QString());
    // The highest floor stands on top: with three floors, row 1 shows 3 and row 3 shows 1.
    for (int r = 1; r <= kaiSu; ++r)
        cell(g, r, 0, QString::number(kaiSu - r + 1));
    cell(t, 0, 0, QStringLiteral("計"));
    for (int k = 1; k < kTallyCols; ++k) {
        // The sum runs over the unrounded values, so it can differ from the figures shown: 0.004
        // twice shows 0.00 and 0.00, but a total of 0.01.
        float sum = 0;
        for (int r = 1; r <= kaiSu; ++r) {
            // Index 0 of the matrix is floor 1, so row 1 of three floors reads index 2. Each floor
            // must hold a value for every kind column.
            const float v = tally.matrix[size_t(kaiSu - r)][size_t(k - 1)];
            // Zero is left blank, so a floor without slits of a kind shows an empty cell.
            cell(g, r, k, v != 0 ? vb::Format(v, QStringLiteral("######0.00")) : QString());
            sum += v;
        }
        cell(t, 0, k, sum != 0 ? vb::Format(sum, QStringLiteral("######0.00")) : QString());
    }
}

void SlitKsanPanel::ComSyukeiSlitInsatu_Click()
{
    if (vbui::MsgBox(tallyQuestion(QStringLiteral("印刷"), tally_.floorList), vbui::vbExclamation + vbui::vbOKCancel,
                     kPrintTitle) != vbui::vbOK) {
        // The tally can stay open after the sheet is closed, so the focus goes to whichever grid
        // can take it.
        if (SlitKsanPicture->Visible())
            GridKsanSlit->SetFocus();
        else
            GridSyukeiSlit->SetFocus();
        return;
    }
    // Prints the tally as it was gathered when the panel was filled; later changes to the slits
    // need a new tally first.
    SlitTally_Print(tally_);
}

void SlitKsanPanel::ComSyukeiSlitClose_Click()
{
    // The gathered tally is kept in tally_; closing only hides the panel.
    setShown(*SlitSyukeiPicture, false);
}

void registerSlitPanels()
{
    // The qualified name reaches the shared registration; without it this function would be found
    // first. The shared code receives a factory and so creates the panel without knowing its
    // class.
    qrt95::registerSlitPanels(
        [](qrt95::SlitSheetHost& host) -> std::unique_ptr<qrt95::SlitPanels> { return std::make_unique<SlitKsanPanel>(host); });
}

} // namespace slit
