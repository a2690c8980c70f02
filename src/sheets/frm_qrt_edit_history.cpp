// The sheet editor's edit-history panel: its grid, moving it, dragging its rows back onto the
// page, and deleting the history.
#include "platform/core/palette.h"
#include "sheets/frm_qrt_edit.h"

#include "platform/ui/dialogs.h"
#include "platform/ui/screen.h"
#include "shared/model/sheets/sheet_kinds.h"
#include "shared/ui/forms/form_text.h"

#include <QFontMetricsF>
#include <QScrollBar>
#include <QSet>

#include <algorithm>
#include <cmath>
#include <numeric>

using namespace qrt95;

namespace sheets {

namespace {
constexpr int kKosinRows = 512;   // entry rows of the history grid

// Each page's column widths in half the panel's row unit h (a 49th of the page area's height):
// 139 of them within the concrete grid's 140.5, 135 within the rebar grid.
constexpr int kConcUnits[] = {17, 4, 28, 28, 4, 5, 4, 28, 4, 5, 4, 4, 4};
constexpr int kTeknUnits[] = {16, 6, 26, 4, 26, 4, 4, 26, 4, 3, 4, 4, 4, 4};
static_assert(std::size(kConcUnits) == kConcCols + 1 && std::size(kTeknUnits) == kTeknCols);

// The smallest type the history's figures and captions are set in: its digits two pixels wider
// than a stroke, so that no digit reads as another.
constexpr double kLegibleDigitPx = 5;

// The widest of the texts in a font, in pixels.
double widest(const QFont& font, const QStringList& texts)
{
    const QFontMetricsF fm(font);
    double w = 0;
    for (const QString& t : texts)
        w = std::max(w, fm.horizontalAdvance(t));
    return w;
}

// The smallest size from `pt` down whose digits are kLegibleDigitPx wide.
double legibleSize(QFont font, double pt)
{
    const auto digit = [&](double size) {
        font.setPointSizeF(size);
        return QFontMetricsF(font).horizontalAdvance(QLatin1Char('0'));
    };
    if (digit(pt) <= kLegibleDigitPx)
        return pt;
    double lo = 1, hi = pt;   // lo too small, hi legible
    while (hi - lo > 0.05) {
        const double mid = (lo + hi) / 2;
        (digit(mid) >= kLegibleDigitPx ? hi : lo) = mid;
    }
    return hi;
}
} // namespace

// ConcKosinGrid_Fill and TeknKosinGrid_Fill, the history of the page shown; KosinCell_Mark: a
// cell changed by the keyboard in red.
void frmQRTedit::KosinGrid_Fill()
{
    if (session.page == EditPage::StGr)   // no history of its own: a panel left open over it keeps the one it shows
        return;
    const bool conc = session.page == EditPage::Conc;
    const KosinData& d = conc ? session.ConcKosinData : session.TeknKosinData;
    const vbui::FlexGrid* page = conc ? gridConc : gridTekn;
    const int cols = Kosin_Cols(session.page);
    gridKosin->setCols(cols);
    // 512 entry rows under the captions, empty past the history (a longer history shows whole);
    // no text is kept from the other page's history
    gridKosin->setRows(1 + std::max<int>(kKosinRows, int(d.KosinEntries.size())));
    for (int r = int(d.KosinEntries.size()) + 1; r < gridKosin->Rows(); ++r)
        for (int c = 0; c < cols; ++c)
            if (!gridKosin->TextMatrix(r, c).isEmpty())
                gridKosin->setTextMatrix(r, c, QString());
    // the page's columns aligned as on the page (the time and the row number standing fixed),
    // the captions centred
    for (int c = 0; c < cols; ++c) {
        const int p = Kosin_PageCol(session.page, c);
        const int a = p >= 0 ? page->ColAlignment(p) : conc ? vbui::flexAlignCenterCenter : vbui::flexAlignGeneral;
        gridKosin->setColAlignment(c, a);
        gridKosin->setFixedAlignment(c, a);
        gridKosin->setCellAlignmentAt(0, c, vbui::flexAlignCenterCenter);
    }
    for (int c = 0; c < cols; ++c)
        gridKosin->setTextMatrix(0, c, Kosin_Header(session.page, c));
    for (int e = 0; e < d.KosinEntries.size(); ++e) {
        const KosinEntry& k = d.KosinEntries[e];
        gridKosin->setTextMatrix(e + 1, 0, k.KosinStamp);
        gridKosin->setTextMatrix(e + 1, 1, k.KyuNo);
        const QVector<int> changed = Kosin_ChangedColumns(d, k.KyuNo.toInt());
        for (int c = 2; c < cols; ++c) {
            gridKosin->setTextMatrix(e + 1, c, Kosin_CellText(session.page, k.row, c));
            gridKosin->setRow(e + 1);
            gridKosin->setCol(c);
            const bool red = Kosin_MayMark(session.page, c) && changed.contains(Kosin_PageCol(session.page, c));
            gridKosin->setCellForeColor(red ? vb::palette::kRed : 0);
        }
    }
    QFont cellFont = gridKosin->font();
    cellFont.setPointSizeF(KosinGrid_Fit());
    const double h = Picture1->ScaleHeight() / 49;
    // rows 1.05 h high (the rebar history's h), the captions 1.5 h; never lower than a line of
    // the type the cells are set in and the grid line
    const double lineH = (QFontMetrics(cellFont).height() + 1) * vbui::Screen::TwipsPerPixelY();
    gridKosin->setRowHeight(-1, std::round(std::max(conc ? 1.05 * h : h, lineH)));
    gridKosin->setRowHeight(0, std::round(std::max(1.5 * h, lineH)));
    // the worked-out figures on their own ground: light grey, on the rebar history light cyan;
    // the other columns the grid's own, also where the other page's history shaded them
    const std::vector<int> shaded = conc ? std::vector<int>{4, 6, 8, 10, 11, 12} : std::vector<int>{5, 8, 10, 11};
    constexpr int kLightCyan = 0xFFFF80;
    const int shade = conc ? vb::palette::kLightGrey : kLightCyan;
    for (int r = 1; r < gridKosin->Rows(); ++r)
        for (int c = 2; c < cols; ++c)
            gridKosin->setCellBackColorAt(r, c, std::find(shaded.begin(), shaded.end(), c) != shaded.end() ? shade : gridKosin->BackColor());
    gridKosin->setRow(1);
    gridKosin->setCol(2);
}

// The history's columns in their widths (kConcUnits, kTeknUnits), all of them standing in the
// grid's view: where the panel is narrower than those widths ask, the unit shrinks with it. The
// captions and figures stand whole in their columns, set in the largest type, four points under
// the window's base type at most (and no larger than the grid's own) and the smallest legible at
// least, at which all of them can stand side by side in the view: a column too narrow for its
// texts in that type takes the room from the columns that hold theirs in less than their width
// (the formulas'). Only where the texts do not stand side by side in the smallest legible type
// does the grid scroll sideways. The type the cells are set in comes back.
double frmQRTedit::KosinGrid_Fit()
{
    const bool conc = session.page == EditPage::Conc;
    const int cols = gridKosin->Cols();
    const int* units = conc ? kConcUnits : kTeknUnits;
    const double tpp = vbui::Screen::TwipsPerPixelX();
    const double h = Picture1->ScaleHeight() / 49, u = h / 2;
    // the concrete grid 140.5 u wide, the rebar grid the panel's width less u; never past the panel
    const double panelW = Picture1->Width();
    const double gridW = conc ? std::min(140.5 * u, panelW - u) : panelW - u;
    gridKosin->Move(conc ? (panelW - gridW) / 2 : h / 8, gridKosin->Top(), gridW, gridKosin->Height());
    const int avail = int(gridW / tpp) - 2 * gridKosin->frameWidth() - gridKosin->verticalScrollBar()->sizeHint().width();
    const int unitSum = std::accumulate(units, units + cols, 0);
    const double cu = std::min(u / tpp, double(avail) / unitSum);   // the column unit in pixels

    const int margins = gridKosin->CellTextMargins();
    const QFont base = gridKosin->font();
    const double floorPt = legibleSize(base, base.pointSizeF());
    const double pt = std::max(floorPt, std::min(base.pointSizeF(), FontSize() - 4));
    const auto n = static_cast<size_t>(cols);
    std::vector<int> colW(n), least(n);
    std::vector<QStringList> entries(n);
    for (int c = 0; c < cols; ++c) {
        const size_t i = size_t(c);
        colW[i] = int(std::floor(units[c] * cu));
        QSet<QString> seen;   // each distinct text measured once
        for (int r = 0; r < gridKosin->Rows(); ++r) {
            const QString t = gridKosin->TextMatrix(r, c);
            if (!t.isEmpty() && !seen.contains(t)) {
                seen.insert(t);
                entries[i] << t;
            }
        }
    }
    // the largest type every column's texts can stand in side by side within the view, the
    // smallest legible where none can (the grid then scrolls sideways)
    const auto leastAt = [&](double size) {
        QFont f = base;
        f.setPointSizeF(size);
        int sum = 0;
        for (size_t i = 0; i < n; ++i)
            sum += (least[i] = int(std::ceil(widest(f, entries[i]))) + margins);
        return sum;
    };
    double size = pt;
    if (leastAt(pt) > avail) {
        size = floorPt;
        if (leastAt(floorPt) <= avail) {
            double hi = pt;
            while (hi - size > 0.05) {
                const double mid = (size + hi) / 2;
                (leastAt(mid) <= avail ? size : hi) = mid;
            }
            leastAt(size);
        }
    }
    // the columns too narrow for their texts at that size widened, the room taken from the columns
    // that hold theirs in less than their width, in the measure of what they leave
    int short_ = 0, spare = 0;
    for (size_t i = 0; i < n; ++i) {
        short_ += std::max(0, least[i] - colW[i]);
        spare += std::max(0, colW[i] - least[i]);
    }
    const int take = std::clamp(short_ - (avail - std::accumulate(colW.begin(), colW.end(), 0)), 0, spare);
    int taken = 0;
    for (size_t i = 0; i < n; ++i) {
        if (least[i] > colW[i]) {
            colW[i] = least[i];
        } else if (spare > 0) {
            const int g = std::min({int(std::ceil(double(take) * (colW[i] - least[i]) / spare)), colW[i] - least[i], take - taken});
            colW[i] -= g;
            taken += g;
        }
    }
    // the captions and figures all in that type, a row reading alike from end to end
    for (int c = 0; c < cols; ++c) {
        gridKosin->setColumnWidth(c, colW[size_t(c)]);
        for (int r = 0; r < gridKosin->Rows(); ++r)
            if (!gridKosin->TextMatrix(r, c).isEmpty())
                gridKosin->setCellFontSizeAt(r, c, size);
    }
    // sideways only where the texts leave no other way (the rebar grid's scroll bars are vertical)
    gridKosin->setScrollBars(conc || std::accumulate(colW.begin(), colW.end(), 0) > avail ? 3 : 2);
    return size;
}

void frmQRTedit::Picture2_MouseDown(double y)
{
    KosinDragY = float(y);
    Picture2->Drag(1);
}

void frmQRTedit::KosinPanel_Drop(vbui::Control* source, double pageY)
{
    if (source == DragPicture)   // carried history values dropped off the page's rows
        DragPicture->vbui::Control::setVisible(false);
    if (source != Picture2)
        return;
    if (Picture2->isVisible())
        Picture2->Move(Picture1->Left(), Picture1->Top() + pageY - KosinDragY);
    Picture2->Drag(0);
}

// ConcKosin_Dsp or TeknKosin_Dsp, by the page shown: the panel a third of the page area high
// over its lower part, or over its upper part while the cursor stands below row 20.
void frmQRTedit::ComKosin_Click()
{
    if (session.page == EditPage::StGr)
        return;
    const bool conc = session.page == EditPage::Conc;
    const double h = Picture1->ScaleHeight() / 49;
    const double sw = TextWidth(QStringLiteral("*")), sh = std::abs(TextHeight(QStringLiteral("*")));
    const double panelW = Picture1->Width(), panelH = Picture1->Height() / 3;
    Picture2->Move((ScaleWidth() - Picture1->Width()) / 2, Picture2->Top(), panelW, panelH);

    vbui::Label* title = conc ? LblConcTitleKosin : LblTeknTitleKosin;
    (conc ? LblTeknTitleKosin : LblConcTitleKosin)->vbui::Control::setVisible(false);
    float titleW = 0, titleH = 0;
    Label_Measure(*title, float(FontSize() + 4), 1, 1, Kosin_Title(session.page, session.sheet.kind, session.sheet.kaiNo),
                  titleW, titleH);
    title->Move(conc ? sw / 5 : h / 4, sw / 5);
    title->vbui::Control::setVisible(true);
    const double titleBottom = title->Top() + title->Height();

    // the buttons as wide as "*履歴閉じる*" in the window's characters, or their caption's width
    const auto wide = [&](vbui::CommandButton* b) {
        const QFontMetrics fm(b->font());
        const double caption = (fm.horizontalAdvance(b->Caption()) + 2 * fm.horizontalAdvance(QLatin1Char('0'))) *
                               vbui::Screen::TwipsPerPixelX();
        return std::max(TextWidth(QStringLiteral("*履歴閉じる*")), caption);
    };
    const double bw = std::max(wide(ComKosinClose), wide(ComKosinKill));
    ComKosinClose->Move(Picture2->ScaleWidth() - bw, sw / 5, bw, 1.5 * sh);
    ComKosinKill->Move(ComKosinClose->Left() - bw, ComKosinClose->Top(), bw, 1.5 * sh);
    // 貼付（上書き） centred between the title and 履歴削除, its foot on the title's
    const double pw = wide(ComPaste);
    ComPaste->Move((title->Left() + title->Width() + ComKosinKill->Left()) / 2 - pw / 2, titleBottom - 1.25 * sh, pw,
                   1.25 * sh);

    gridKosin->Move(gridKosin->Left(), titleBottom + (conc ? sh / 3 : h / 4), gridKosin->Width(), conc ? 12.5 * h : 13 * h);
    KosinGrid_Fill();

    // over the upper part of the page grid, the buttons and the page's title left free
    const vbui::FlexGrid* page = pageGrid();
    if (page->Row() > 20)
        Picture2->Move(Picture2->Left(), Picture1->Top() + page->Top());
    else if (conc)
        Picture2->Move(Picture2->Left(), Picture1->ScaleHeight() - panelH);
    else
        Picture2->Move(Picture2->Left(), Picture1->Top() + Picture1->Height() - panelH);

    gridKosin->vbui::Control::setVisible(true);
    DragPicture->vbui::Control::setVisible(false);
    ComKosin->vbui::Control::setEnabled(false);
    ComPaste->vbui::Control::setEnabled(false);
    Picture2->vbui::Control::setVisible(true);
}

void frmQRTedit::ComKosinClose_Click()
{
    DragPicture->vbui::Control::setVisible(false);
    Picture2->vbui::Control::setVisible(false);
    const KosinData& d = session.page == EditPage::Tekn ? session.TeknKosinData : session.ConcKosinData;
    ComKosin->vbui::Control::setEnabled(!d.empty());
    pageGrid()->SetFocus();
}

void frmQRTedit::ComPaste_MouseDown()
{
    PasteBuffer = HistoryPick();
    if (!Picture2->isVisible() || session.page == EditPage::StGr)
        return;
    const int r1 = std::min(gridKosin->Row(), gridKosin->RowSel()), r2 = std::max(gridKosin->Row(), gridKosin->RowSel());
    // the page columns under the history columns picked; the time and the row number take none
    const auto pageCol = [&](int c) { return std::max(1, Kosin_PageCol(session.page, c)); };
    const int c1 = std::min(gridKosin->Col(), gridKosin->ColSel()), c2 = std::max(gridKosin->Col(), gridKosin->ColSel());
    if (Kosin_PageCol(session.page, c2) < 1)   // the time and the row number alone: nothing to carry
        return;
    PasteBuffer = History_Pick(session, r1 - 1, r2 - 1, pageCol(c1), pageCol(c2));
    if (PasteBuffer.values.isEmpty())
        return;
    vbui::FlexGrid* g = pageGrid();
    DragPicture->setFontName(gridKosin->FontName());
    DragPicture->setFontSize(gridKosin->FontSize());
    // a row of the picture: 0.9 of a history row, but never lower than its text
    auto rowStep = [&](int r) {
        return std::max(std::round(gridKosin->RowHeight(r) * 0.9), std::abs(DragPicture->TextHeight(QStringLiteral("計"))));
    };
    double w = 0, h = 0;
    for (int c = PasteBuffer.col1; c <= PasteBuffer.col2; ++c)
        w += g->ColWidth(c);
    for (int r = r1; r <= r2; ++r)
        h += rowStep(r);
    DragPicture->Move(DragPicture->Left(), DragPicture->Top(), w, h);
    DragPicture->Cls();
    const bool conc = session.page == EditPage::Conc;
    double x = 0;
    for (int c = PasteBuffer.col1; c <= PasteBuffer.col2; ++c) {
        const bool text = conc ? (c == 1 || c == 2 || c == 6) : (c == 1 || c == 2 || c == 3 || c == 6);
        double y = 0;
        for (int r = r1; r <= r2; ++r) {
            const int h = Kosin_HistoryCol(session.page, c);
            const QString t = h < 0 ? QString() : gridKosin->TextMatrix(r, h).trimmed();
            if (!t.isEmpty()) {
                DragPicture->setCurrentX(text ? x : x + g->ColWidth(c) - DragPicture->TextWidth(t));
                DragPicture->setCurrentY(y);
                DragPicture->Print(t);
            }
            y += rowStep(r);
        }
        x += g->ColWidth(c);
    }
    DragPicture->DragFloat();   // gridConc_MouseMove, gridTekn_MouseMove: it follows the mouse
}

void frmQRTedit::DragPicture_Drop(vbui::FlexGrid* grid, double x, double y)
{
    DragPicture->vbui::Control::setVisible(false);
    if (grid != pageGrid())
        return;
    const int row = grid->dropCell(x, y).y();
    if (row < 1)
        return;
    closeEntry();
    const QString refused = History_PasteAt(session, PasteBuffer, row);
    Page_Dsp();
    grid->setRow(row);
    if (!refused.isEmpty())
        vbui::MsgBox(refused, vbui::vbExclamation, QStringLiteral("履歴の貼付"));
}

void frmQRTedit::ComKosinKill_Click()
{
    const bool conc = session.page == EditPage::Conc;
    if (vbui::MsgBox(BuiKind_Name(session.sheet.kind) + QStringLiteral(" 更新データを削除します。"),
                     vbui::vbOKCancel + vbui::vbExclamation, QStringLiteral("更新データ削除")) != vbui::vbOK)
        return;
    if (session.page == EditPage::StGr)   // a panel left open over the sub-base page deletes neither history
        return;
    QString err;
    KosinData& d = conc ? session.ConcKosinData : session.TeknKosinData;
    if (!KosinData_Delete(d, conc ? KosinPage::Conc : KosinPage::Tekn, session.sheet.kind, session.sheet.kaiNo, &err))
        vbui::MsgBox(QStringLiteral("履歴ファイルを削除できませんでした。") + err, vbui::vbExclamation, QStringLiteral("更新データ削除"));
    Picture2->vbui::Control::setVisible(false);
    Page_Dsp();
}

} // namespace sheets
