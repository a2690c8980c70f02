#include "sheets/frm_qrt_edit.h"

#include "platform/core/palette.h"
#include "sheets/model/editor_help.h"

#include "platform/ui/dialogs.h"
#include "platform/ui/fonts.h"
#include "platform/ui/printer.h"
#include "platform/ui/screen.h"
#include "platform/ui/system.h"
#include "shared/model/formula/number_text.h"
#include "shared/model/formula/rounding.h"
#include "shared/model/formula/sheet_text.h"
#include "shared/model/jobfiles/job_settings.h"
#include "shared/model/rebar/sheet_print_rebar.h"
#include "shared/model/sheets/sheet_kinds.h"
#include "shared/model/sheets/sheet_scan_rows.h"
#include "sheets/model/sheet_totals.h"
#include "shared/model/state/job_context.h"
#include "shared/model/state/run_state.h"
#include "shared/ui/forms/form_fit.h"
#include "shared/ui/forms/form_shell.h"
#include "shared/ui/forms/form_state.h"
#include "shared/ui/sheetprint/sheet_concform_print.h"
#include "shared/ui/sheetprint/sheet_gravel_print.h"
#include "shared/ui/sheetprint/sheet_print_ask.h"
#include "shared/ui/sheetprint/sheet_rebar_print.h"

#include <QDateTime>
#include <QFontMetrics>

#include <algorithm>
#include <vector>

using namespace qrt95;

namespace sheets {

namespace {
constexpr int kFitBase = 8;
const QString kChooserName = QStringLiteral("frmIFMqrtEdit");

template <class T>
T* named(T* c, const char* name, int index = -1)
{
    c->setName(QString::fromLatin1(name));
    if (index >= 0)
        c->setIndex(index);
    return c;
}

vbui::FlexGrid* makeGrid(QWidget* parent, const char* name, int rows, int cols)
{
    auto* g = named(new vbui::FlexGrid(parent, rows, cols), name);
    g->setFixedRows(1);
    g->setFixedCols(1);
    g->setBackColorFixed(vb::palette::kLightGrey);
    return g;
}

// A totals grid of fixed width: each column at least as wide as its widest text, the room left
// shared out among the value columns; smaller characters while the texts cannot all stand whole.
void fitInto(vbui::FlexGrid* g, double fontSize)
{
    const int avail = int(g->Width() / vbui::Screen::TwipsPerPixelX()) - 2 * g->frameWidth() - 2;
    std::vector<int> need(size_t(g->Cols()), 0);
    for (double f = fontSize;; f -= 0.5) {
        g->setFontSize(f);
        const QFontMetrics fm(g->font());
        const int margin = fm.horizontalAdvance(QLatin1Char('0')) / 2 + 2;
        int sum = 0;
        for (int c = 0; c < g->Cols(); ++c) {
            need[size_t(c)] = margin;
            for (int r = 0; r < g->Rows(); ++r)
                need[size_t(c)] = std::max(need[size_t(c)], fm.horizontalAdvance(g->TextMatrix(r, c)) + margin);
            sum += need[size_t(c)];
        }
        if (sum <= avail || f <= 6) {
            const int extra = std::max(0, avail - sum) / std::max(1, g->Cols() - 1);
            for (int c = 0; c < g->Cols(); ++c)
                g->setColumnWidth(c, need[size_t(c)] + (c > 0 ? extra : 0));
            return;
        }
    }
}

// Rows of a page grid rowTwips high, its characters made smaller (down to 7.5 pt, still legible)
// until they stand whole in a row; the rows grow where even those do not.
void fitRows(vbui::FlexGrid* g, double fontSize, double rowTwips)
{
    const double tpp = vbui::Screen::TwipsPerPixelY();
    double f = fontSize;
    g->setFontSize(f);
    while (f > 7.5 && (QFontMetrics(g->font()).height() + 1) * tpp > rowTwips) {
        f = std::max(7.5, f - 0.5);
        g->setFontSize(f);
    }
    g->setRowHeight(-1, std::max(rowTwips, (QFontMetrics(g->font()).height() + 1) * tpp));
}

} // namespace

frmQRTedit::frmQRTedit() : vbui::Form(kName)
{
    setCaption(QStringLiteral("計算書編集"));
    setBorderStyle(1);
    static const char* captions[] = {"",         "終   了",     "前ページ",     "次ページ",    "元に戻す",
                                     "ｺﾝｸﾘ画面", "鉄筋画面",    "捨栗画面",     "行開け(Ins)", "行削除(Del）",
                                     "ｺピ-(Ctrl+C)", "現㌻印刷", "全㌻印刷"};
    for (int i = 1; i <= 12; ++i) {
        comF[i] = named(new vbui::CommandButton(this), "comF", i);
        comF[i]->setCaption(QString::fromUtf8(captions[i]));
    }
    comF[10]->setStyle(1);
    comPrintStop = named(new vbui::CommandButton(this), "comPrintStop");
    comPrintStop->setCaption(QStringLiteral("プリンタ強制停止"));
    Picture1 = named(new vbui::PictureBox(this), "Picture1");
    Picture1->setBackColor(vb::palette::kLightGrey);
    LblTitle = named(new vbui::Label(Picture1), "LblConcTitle");
    LblTitle->setAutoSize(true);
    LblTitle->setBorderStyle(1);
    ComKosin = named(new vbui::CommandButton(Picture1), "ComKosin");
    ComKosin->setCaption(QStringLiteral("更新履歴"));
    comHyoji = named(new vbui::CommandButton(Picture1), "comHyoji");
    comHyoji->setCaption(QStringLiteral("表示切替→文字大"));
    comHyoji->onClick = [this] { comHyoji_Click(); };
    ComHelpBotn = named(new vbui::CommandButton(Picture1), "ComHelpBotn");
    ComHelpBotn->setCaption(QStringLiteral("？"));
    ComHelpBotn->onClick = [this] { ComHelpBotn_Click(); };
    gridConc = makeGrid(Picture1, "gridConc", 41, kConcCols);
    gridTekn = makeGrid(Picture1, "gridTekn", 41, kTeknCols);
    gridStGr = makeGrid(Picture1, "gridStGr", 41, kStGrCols);
    // names and formulas stand left also when they are a bare number; the diameter centred
    for (int c : {1, 2, 6})
        gridConc->setColAlignment(c, vbui::flexAlignLeftCenter);
    for (int c : {1, 3, 6})
        gridTekn->setColAlignment(c, vbui::flexAlignLeftCenter);
    gridTekn->setColAlignment(2, vbui::flexAlignCenterCenter);
    for (int c : {1, 2}) {   // also while they stand fixed beside the item columns
        gridStGr->setColAlignment(c, vbui::flexAlignLeftCenter);
        gridStGr->setFixedAlignment(c, vbui::flexAlignLeftCenter);
    }
    // under columns 5 to 11 of the page: the concrete sums, the formwork label, the formwork sums
    gridConcPage = makeGrid(Picture1, "gridConcPage", 2, 8);
    gridConcPage->setFixedRows(0);
    gridTeknPage = makeGrid(Picture1, "gridTeknPage", 4, 23);
    gridKikaiAncPage = makeGrid(Picture1, "gridKikaiAncPage", 3, 9);
    gridSpirlPage = makeGrid(Picture1, "gridSpirlPage", 3, 7);
    gridUrBonPage = makeGrid(Picture1, "gridUrBonPage", 3, 7);
    gridStGrPage = makeGrid(Picture1, "gridStGrPage", 3, 27);
    InputText = named(new vbui::TextBox(Picture1), "InputText");
    KeiCombo = named(new vbui::ComboBox(Picture1), "KeiCombo");
    for (int16_t d : kTeknKei)
        KeiCombo->AddItem(QStringLiteral("D%1").arg(d));
    static const char* legendNames[] = {"KaiCombo", "C_MeiSyoCombo", "KigoCombo", "SnpoCombo", "T_MeiSyoCombo"};
    for (int i = 0; i < 5; ++i) {
        LegendCombos[i] = named(new vbui::ComboBox(Picture1), legendNames[i]);
        // LegendCombo_KeyDown: Esc and Enter of a legend box, shared by the five.
        LegendCombos[i]->onKeyDown = [this, i](int& k, int) { LegendCombo_KeyEnter(k, i); };
    }
    FrmCombo = named(new vbui::ComboBox(Picture1), "FrmCombo");
    TeknLCombo = named(new vbui::ComboBox(Picture1), "TeknLCombo");
    TeknPCombo = named(new vbui::ComboBox(Picture1), "TeknPCombo");
    for (vbui::ComboBox* c : {FrmCombo, TeknLCombo, TeknPCombo}) {
        c->onKeyDown = [this, c](int& k, int) { NumberPicker_KeyDown(k, c); };   // FrmCombo_KeyDown and the like
    }
    Picture2 = named(new vbui::PictureBox(this), "Picture2");
    Picture2->setBackColor(vb::palette::kDarkBlue);
    LblConcTitleKosin = named(new vbui::Label(Picture2), "LblConcTitleKosin");
    LblConcTitleKosin->setAutoSize(true);
    LblConcTitleKosin->setBackColor(vb::palette::kGreen);
    LblConcTitleKosin->setCaption(QStringLiteral("ｺﾝｸ計算書ﾀｲﾄﾙ"));
    LblTeknTitleKosin = named(new vbui::Label(Picture2), "LblTeknTitleKosin");
    LblTeknTitleKosin->setAutoSize(true);
    LblTeknTitleKosin->setCaption(QStringLiteral("鉄筋計算書ﾀｲﾄﾙ"));
    gridKosin = makeGrid(Picture2, "gridConcKosin", 2, kTeknCols);
    gridKosin->setFixedCols(2);   // the time of the change and the row number
    gridKosin->setTightTextMargins(true);   // figures in narrow columns
    ComPaste = named(new vbui::CommandButton(Picture2), "ComPaste");
    ComPaste->setCaption(QStringLiteral("貼付（上書き）"));
    // a press on it leaves the focus on the history grid, whose losing it disables the button
    ComPaste->setFocusPolicy(Qt::ClickFocus);
    ComPaste->setFocusProxy(gridKosin);
    ComKosinKill = named(new vbui::CommandButton(Picture2), "ComKosinKill");
    ComKosinKill->setCaption(QStringLiteral("履歴削除"));
    ComKosinClose = named(new vbui::CommandButton(Picture2), "ComKosinClose");
    ComKosinClose->setCaption(QStringLiteral("履歴閉じる"));
    ComKosinClose->setStyle(1);
    ComKosinClose->setBackColor(0x80FF80);   // light green
    ComKosinKill->setStyle(1);
    ComKosinKill->setBackColor(vb::palette::kLightGrey);
    DragPicture = named(new vbui::PictureBox(this), "DragPicture");
    DragPicture->setBorderStyle(0);
    DragPicture->setBackColor(0xFFFFC0);
    DragPicture->vbui::Control::setVisible(false);

    comF[1]->onClick = [this] { comF1_Click(); };
    comF[2]->onClick = [this] { comF2_Click(); };
    comF[3]->onClick = [this] { comF3_Click(); };
    comF[4]->onClick = [this] { comF4_Click(); };
    comF[5]->onClick = [this] { comF5_Click(); };
    comF[6]->onClick = [this] { comF6_Click(); };
    comF[7]->onClick = [this] { comF7_Click(); };
    comF[8]->onClick = [this] { comF8_Click(); };
    comF[9]->onClick = [this] { comF9_Click(); };
    comF[10]->onClick = [this] { comF10_Click(); };
    comF[11]->onClick = [this] { comF11_Click(); };
    comF[12]->onClick = [this] { comF12_Click(); };
    comPrintStop->onClick = [] { vbui::Printer().KillDoc(); };
    ComKosin->onClick = [this] { ComKosin_Click(); };
    ComPaste->onMouseDown = [this](int, int, double, double) { ComPaste_MouseDown(); };
    ComKosinKill->onClick = [this] { ComKosinKill_Click(); };
    ComKosinClose->onClick = [this] { ComKosinClose_Click(); };
    // a selection of the history may be pasted from a click on it until it loses the focus
    gridKosin->onClick = [this] { ComPaste->vbui::Control::setEnabled(true); };
    gridKosin->onLostFocus = [this] { ComPaste->vbui::Control::setEnabled(false); };
    Picture2->onMouseDown = [this](int, int, double, double y) { Picture2_MouseDown(y); };
    // Form_DragDrop, gridConc_DragDrop, gridTekn_DragDrop and those of the history grid.
    Picture1->onDragDrop = [this](vbui::Control* src, double, double y) { KosinPanel_Drop(src, y); };
    for (vbui::FlexGrid* g : {gridConc, gridTekn, gridKosin})
        g->onDragDrop = [this, g](vbui::Control* src, double x, double y) {
            if (src == DragPicture && g != gridKosin) {
                DragPicture_Drop(g, x, y);
                return;
            }
            const QWidget* w = g;   // the history grid lies outside the page area
            KosinPanel_Drop(src, w->mapTo(this, QPoint(0, 0)).y() * TwipsPerPixelY() - Picture1->Top() + y);
        };
    gridConc->onGotFocus = [this] { gridConc_GotFocus(); };
    gridTekn->onGotFocus = [this] { gridTekn_GotFocus(); };
    gridStGr->onGotFocus = [this] { gridStGr_GotFocus(); };
    gridConc->onLeaveCell = [this] { gridConc_LeaveCell(); };
    gridTekn->onLeaveCell = [this] { gridTekn_LeaveCell(); };
    gridStGr->onLeaveCell = [this] { gridStGr_LeaveCell(); };
    gridConc->onRowColChange = [this] { gridConc_RowColChange(); };
    gridTekn->onRowColChange = [this] { gridTekn_RowColChange(); };
    gridStGr->onRowColChange = [this] { gridStGr_RowColChange(); };
    gridConc->onSelChange = [this] { gridConc_SelChange(); };
    gridTekn->onSelChange = [this] { gridTekn_SelChange(); };
    gridConc->onScroll = [this] { gridConc_Scroll(); };
    gridTekn->onScroll = [this] { InputText_FollowCell(); };
    gridStGr->onScroll = [this] { gridStGr_Scroll(); };
    InputText->onChange = [this] { InputText_Change(); };
    InputText->onClick = [this] { InputText_Click(); };
    InputText->onGotFocus = [this] { InputText_GotFocus(); };
    InputText->onLostFocus = [this] { InputText_LostFocus(); };
    // The keys of the three page grids; gridConc_DblClick, gridTekn_DblClick, gridStGr_DblClick.
    for (vbui::FlexGrid* g : {gridConc, gridTekn, gridStGr}) {
        g->onKeyDown = [this](int& k, int s) { PageGrid_KeyDown(k, s); };
        g->onKeyPress = [this](int& k) { PageGrid_KeyPress(k); };
        g->onDblClick = [this] {   // as Enter
            int enter = 13;
            PageGrid_KeyPress(enter);
        };
    }
    InputText->onKeyPress = [this](int& k) { InputText_KeyPress(k); };
    InputText->onKeyDown = [this](int& k, int s) { InputText_KeyDown(k, s); };
    KeiCombo->onKeyDown = [this](int& k, int s) { KeiCombo_KeyDown(k, s); };
    InputText->onKeyUp = [this](int& k, int s) { InputText_KeyUp(k, s); };
}

vbui::FlexGrid* frmQRTedit::pageGrid() const
{
    switch (session.page) {
    case EditPage::Conc:
        return gridConc;
    case EditPage::Tekn:
        return gridTekn;
    case EditPage::StGr:
        break;
    }
    return gridStGr;
}

void frmQRTedit::Form_Load()
{
    setCurForm(this);
    FormServicesState& st = formState();
    float width = 0, height = 0;
    Form_FitScreen(*this, st.ScrnFit, width, height);
    setFontSize(st.ScrnFit[kFitBase]);
    setBackColor(vb::palette::kLightGrey);
    VuvSyoki_Open();
    layout();
}

void frmQRTedit::layout()
{
    const double W = ScaleWidth();
    const double bw = W / 12;
    const double bh = TextHeight(QStringLiteral("終")) * 1.8;
    for (int i = 1; i <= 12; ++i) {
        comF[i]->setFontSize(FontSize() * 0.62);
        comF[i]->Move(bw * (i - 1), 0, bw, bh);
    }
    comPrintStop->vbui::Control::setVisible(false);
    const double H = ScaleHeight() - bh;
    Picture1->Move(0, bh, W, H);
    const double small = std::max(6.0, FontSize() * 0.75);
    LblTitle->setFontSize(FontSize());
    LblTitle->Move(60, 30);
    ComKosin->setFontSize(small);
    ComKosin->Move(W - W / 4 - 60, 30, W / 8, LblTitle->Height());
    comHyoji->setFontSize(small);
    ComHelpBotn->setFontSize(small);
    comHyoji->Move(W - W / 8 - 60, 30, W / 8, LblTitle->Height());
    const double top = LblTitle->Height() + 90;
    // the totals' rows a line of their characters high with a margin, the page grids the rest
    gridTeknPage->setFontName(vbui::kGothic);
    gridTeknPage->setFontSize(small * 0.9);
    const double totalsH = (QFontMetrics(gridTeknPage->font()).height() + 5) * TwipsPerPixelY() * 4.4;
    const double gridH = H - top - totalsH - 60;
    for (vbui::FlexGrid* g : {gridConc, gridTekn, gridStGr}) {
        g->setFontName(vbui::kGothic);
        g->Move(30, top, W - 60, gridH);
        fitRows(g, BigFontFlag == 1 ? small * 1.5 : small, BigFontFlag == 1 ? gridH / 28 : gridH / 44);
        g->setScrollBars(3);
    }
    for (vbui::FlexGrid* g : {gridConcPage, gridTeknPage, gridStGrPage, gridKikaiAncPage, gridSpirlPage, gridUrBonPage}) {
        g->setBackColorSel(vb::palette::kWhite);   // the totals show no cursor: their current cell reads like the others
        g->setForeColorSel(0);
        g->setFocusPolicy(Qt::NoFocus);
        g->setFontName(vbui::kGothic);
        g->setFontSize(small * 0.9);
        totalsFontSize = small * 0.9;
        g->Move(30, top + gridH + 30, W - 60, totalsH);
        g->setRowHeight(-1, totalsH / (g == gridTeknPage ? 4.4 : g == gridConcPage ? 2.2 : 3.3));
    }
    {   // the rebar page: its grid leaves room for two bands of totals
        const double teknH = gridH - totalsH;
        gridTekn->Move(30, top, W - 60, teknH);
        fitRows(gridTekn, BigFontFlag == 1 ? small * 1.5 : small, BigFontFlag == 1 ? teknH / 28 : teknH / 43);
        const double y = top + teknH + 30;
        const double wT = W - 60;
        gridTeknPage->Move(30, y, wT, totalsH);
        gridTeknPage->setColWidth(0, wT / 23 * 1.5);
        for (int c = 1; c < 23; ++c)
            gridTeknPage->setColWidth(c, (wT - 400 - wT / 23 * 1.5) / 22 * (c % 2 == 1 ? 1.25 : 0.75));
        const double wA = wT * 0.5, wS = wT * 0.25;
        gridKikaiAncPage->Move(30, y + totalsH, wA, totalsH);
        gridSpirlPage->Move(30 + wA, y + totalsH, wS, totalsH);
        gridUrBonPage->Move(30 + wA + wS, y + totalsH, wS, totalsH);
        gridKikaiAncPage->setColWidth(0, wA / 9 * 1.4);
        for (int c = 1; c < 9; ++c)
            gridKikaiAncPage->setColWidth(c, (wA - 200 - wA / 9 * 1.4) / 8);
        for (vbui::FlexGrid* g : {gridSpirlPage, gridUrBonPage}) {
            g->setColWidth(0, wS * 0.31);
            for (int c = 1; c < 7; ++c)
                g->setColWidth(c, (wS - 200 - wS * 0.31) / 6 * (c % 2 == 1 ? 1.25 : 0.75));
        }
    }
    const double u = (W - 400) / 160;
    const double gu = BigFontFlag == 1 ? u * 1.5 : u;   // the page grids' columns grow with their characters
    const int concW[] = {5, 30, 30, 9, 4, 10, 29, 9, 4, 10, 10, 10};
    for (int c = 0; c < kConcCols; ++c)
        gridConc->setColWidth(c, concW[c] * gu);
    const int teknW[] = {5, 27, 4, 26, 8, 6, 27, 5, 5, 8, 7, 7, 7, 7};
    for (int c = 0; c < kTeknCols; ++c)
        gridTekn->setColWidth(c, teknW[c] * gu * 160 / 149);
    gridStGr->setColWidth(0, 5 * gu);
    gridStGr->setColWidth(1, 24 * gu);
    gridStGr->setColWidth(2, 24 * gu);
    for (int c = 3; c < kStGrCols; ++c)
        gridStGr->setColWidth(c, 8 * gu);
    for (int c = 1; c < 8; ++c)   // under the page's columns 5 to 11
        gridConcPage->setColWidth(c, gridConc->ColWidth(c + 4));
    gridConcPage->setScrollBars(0);
    gridConcPage->alignUnder(gridConc, 5);
    for (int c = 0; c < 27; ++c)
        gridStGrPage->setColWidth(c, c == 0 ? 69 * u : 8 * u);
    gridStGrPage->setScrollBars(0);   // it scrolls with the page grid, its columns under the item columns
    gridStGrPage->alignUnder(gridStGr, 5);
    InputText->setFontSize(BigFontFlag == 1 ? small * 1.5 : small);
    InputText->vbui::Control::setVisible(false);
    KeiCombo->setFontSize(small);
    KeiCombo->vbui::Control::setVisible(false);
    for (vbui::ComboBox* c : {LegendCombos[0], LegendCombos[1], LegendCombos[2], LegendCombos[3], LegendCombos[4], FrmCombo,
                              TeknLCombo, TeknPCombo}) {
        c->setFontSize(small);
        c->vbui::Control::setVisible(false);
    }
    gridKosin->setFontName(vbui::kGothic);
    gridKosin->setFontSize(small);
    for (vbui::CommandButton* b : {ComPaste, ComKosinKill, ComKosinClose})
        b->setFontSize(small);
    Picture2->vbui::Control::setVisible(false);   // laid out as it opens
}

void frmQRTedit::Form_Activate()
{
    const RunState& rs = runState();
    Editor_Open(session, rs.EditBuiKind, rs.EditKaiNo);
    if (const int bad = session.sheet.damagedRow)
        vbui::MsgBox(QStringLiteral("計算書ファイル「%1」の%2行目に読めない値があります。%2行目(読めた値だけ)までを表示します。")
                             .arg(SheetFile_Name(session.sheet.kind, session.sheet.kaiNo, true))
                             .arg(bad) +
                         QChar(13) + QStringLiteral("%1行目より後の行は読んでいません。").arg(bad),
                     vbui::vbExclamation, QStringLiteral("計算書編集"));
    DragPicture->vbui::Control::setVisible(false);
    CopyState_Show();
    showPage(session.page);
}

void frmQRTedit::Form_QueryUnload(int& cancel, int unloadMode)
{
    if (unloadMode == vbui::vbFormControlMenu)
        cancel = 1;
}

void frmQRTedit::comF5_Click()
{
    showPage(EditPage::Conc);
}

void frmQRTedit::comF6_Click()
{
    if (!(Picture2->isVisible() && LblConcTitleKosin->isVisible()))   // not under the open concrete history
        showPage(EditPage::Tekn);
}

void frmQRTedit::comF7_Click()
{
    showPage(EditPage::StGr);
}

void frmQRTedit::showPage(EditPage page)
{
    if (page == EditPage::StGr && session.copy.pending()) {
        vbui::MsgBox(QStringLiteral("貼付を待つコピーがあります。貼付か中止をしてから切り替えて下さい。"),
                     vbui::vbExclamation, QStringLiteral("計算書編集"));
        return;
    }
    closeEntry();
    session.page = page;
    Page_Dsp(true);
}

// ConcPage_Dsp, TeknPage_Dsp and StGrPage_Dsp: the grid of the page shown, its caption and rows.
void frmQRTedit::Page_Dsp(bool shown)
{
    const EditPage page = session.page;
    gridConc->vbui::Control::setVisible(page == EditPage::Conc);
    gridTekn->vbui::Control::setVisible(page == EditPage::Tekn);
    gridStGr->vbui::Control::setVisible(page == EditPage::StGr);
    gridConcPage->vbui::Control::setVisible(page == EditPage::Conc);
    for (vbui::FlexGrid* g : {gridTeknPage, gridKikaiAncPage, gridSpirlPage, gridUrBonPage})
        g->vbui::Control::setVisible(page == EditPage::Tekn);
    gridStGrPage->vbui::Control::setVisible(page == EditPage::StGr);
    ComKosin->vbui::Control::setVisible(page != EditPage::StGr);
    LblTitle->setCaption(Page_Title(page, session.sheet.kind, session.sheet.kaiNo) +
                         QStringLiteral("  %1ページ").arg(session.PageNo));
    ComHelpBotn->Move(LblTitle->Left() + LblTitle->Width() + 60, LblTitle->Top(), LblTitle->Height() * 2, LblTitle->Height());
    Page_Compute(session);
    vbui::FlexGrid* g = pageGrid();
    for (int c = 0; c < g->Cols(); ++c)
        g->setTextMatrix(0, c, Page_Header(page, c));
    for (int r = 1; r <= kSheetRowsPerPage; ++r)
        fillRow(r);
    fillTotals();
    const KosinData& d = page == EditPage::Tekn ? session.TeknKosinData : session.ConcKosinData;
    ComKosin->vbui::Control::setEnabled(!d.empty() && !Picture2->isVisible());   // an open panel keeps it off
    {
        const MoveHold hold(moveFlag(g));
        if (g->FixedCols() != 1)   // columns 1 to 4 fixed while working right of them, till the page is shown again
            g->setFixedCols(1);
        if (g->Row() < 1)
            g->setRow(1);
        if (g->Col() < 1)
            g->setCol(1);
    }
    PasteTarget_Shape(g);
    g->SetFocus();
    // an open panel opens again, laid out anew, over the concrete page newly shown, and in place
    // of the rebar history; the other pages keep it as it stands
    if (Picture2->isVisible()) {
        if (page == EditPage::Conc && (shown || LblTeknTitleKosin->isVisible()))
            ComKosin_Click();
        else
            KosinGrid_Fill();
    }
}

void frmQRTedit::fillRow(int r)
{
    vbui::FlexGrid* g = pageGrid();
    for (int c = 0; c < g->Cols(); ++c)
        g->setTextMatrix(r, c, Page_CellText(session, r, c));
}

// ConcPage_Total_Dsp and ConcSheet_Total_Dsp, TeknPage_DiaTotal_Dsp and TeknSheet_DiaTotal_Dsp,
// StGrPage_Total_Dsp and StGrSheet_Total_Dsp: the totals grids of the page shown.
void frmQRTedit::fillTotals()
{
    if (session.page == EditPage::Conc) {
        const QStringList t = ConcTotals_Texts(session);
        const bool sheetShown = ConcTotals_Compute(session.sheet, session.PageNo).sheetShown;
        for (int c : {0, 2})
            gridConcPage->setTextMatrix(0, c, QStringLiteral("このﾍﾟｰｼﾞ計"));
        gridConcPage->setTextMatrix(1, 0, sheetShown ? QStringLiteral("   ｺﾝｸﾘｰﾄ計") : QString());
        gridConcPage->setTextMatrix(1, 2, sheetShown ? QStringLiteral("     型枠計") : QString());
        static const int cols[] = {1, 5, 6, 7};   // concrete, plane, curved, deck
        for (int k = 0; k < 4; ++k) {
            gridConcPage->setTextMatrix(0, cols[k], t[k]);
            gridConcPage->setTextMatrix(1, cols[k], t[k + 4]);
        }
    } else if (session.page == EditPage::Tekn) {
        const RebarTotalsTexts t = RebarTotals_Texts(session);
        gridTeknPage->setTextMatrix(0, 0, QStringLiteral("普通鉄筋"));
        gridTeknPage->setTextMatrix(1, 0, QStringLiteral("原始㌻計(M"));
        gridTeknPage->setTextMatrix(2, 0, QStringLiteral("圧接㌻計(M"));
        gridTeknPage->setTextMatrix(3, 0, t.sheetShown ? QStringLiteral("計(M)") : QString());
        for (int c = 1; c <= 22; ++c) {
            gridTeknPage->setTextMatrix(0, c, c % 2 == 1 ? QStringLiteral("D%1").arg(kTeknKei[size_t(c / 2)]) : QStringLiteral("(継手)"));
            gridTeknPage->setTextMatrix(1, c, t.pagePlain[c - 1]);
            gridTeknPage->setTextMatrix(2, c, t.pageJoint[c - 1]);
            gridTeknPage->setTextMatrix(3, c, t.sheetJoint[c - 1]);
        }
        gridKikaiAncPage->setTextMatrix(0, 0, QStringLiteral("機械定着"));
        gridKikaiAncPage->setTextMatrix(1, 0, QStringLiteral("機㌻計(ヵ所)"));
        gridKikaiAncPage->setTextMatrix(2, 0, t.sheetShown ? QStringLiteral("計(ヵ所)") : QString());
        for (int c = 1; c <= 8; ++c) {
            gridKikaiAncPage->setTextMatrix(0, c, QStringLiteral("D%1").arg(kTeknKei[size_t(c + 2)]));
            gridKikaiAncPage->setTextMatrix(1, c, t.ancPage[c - 1]);
            gridKikaiAncPage->setTextMatrix(2, c, t.ancSheet[c - 1]);
        }
        const struct {
            vbui::FlexGrid* g;
            const char* head;
            const char* pageLabel;
            const char* sheetLabel;
            const QStringList& page;
            const QStringList& sheet;
        } small[] = {{gridSpirlPage, "ｽﾊﾟｲﾗﾙ", "Spir㌻計(M", "ｽﾊﾟｲﾗﾙ計(M", t.sprPage, t.sprSheet},
                     {gridUrBonPage, "ｳﾙﾎﾞﾝ", "UrBn㌻計(M", "UrBon計(M", t.urbPage, t.urbSheet}};
        for (const auto& x : small) {
            x.g->setTextMatrix(0, 0, QString::fromUtf8(x.head));
            x.g->setTextMatrix(1, 0, QString::fromUtf8(x.pageLabel));
            x.g->setTextMatrix(2, 0, t.sheetShown ? QString::fromUtf8(x.sheetLabel) : QString());
            for (int c = 1; c <= 6; ++c) {   // length and joints of D10, D13, D16; the joints unheaded
                x.g->setTextMatrix(0, c, c % 2 == 1 ? QStringLiteral("D%1").arg(kTeknKei[size_t(c / 2)]) : QString());
                x.g->setTextMatrix(1, c, x.page[c - 1]);
                x.g->setTextMatrix(2, c, x.sheet[c - 1]);
            }
        }
    } else {
        const QStringList p = SubBaseTotals_Texts(session, false);
        const QStringList s = SubBaseTotals_Texts(session, true);
        gridStGrPage->setTextMatrix(1, 0, QStringLiteral("㌻計"));
        gridStGrPage->setTextMatrix(2, 0, QStringLiteral("計"));
        for (int c = 1; c < 27; ++c) {
            gridStGrPage->setTextMatrix(0, c, Page_Header(EditPage::StGr, c + 4));
            gridStGrPage->setTextMatrix(1, c, p[c]);
            gridStGrPage->setTextMatrix(2, c, s[c]);
        }
    }
    fitColumns();
}

void frmQRTedit::fitColumns()
{
    vbui::FlexGrid* g = pageGrid();
    g->widenColumnsToText();
    // a totals grid under page columns under .. : each column as wide as the wider of the two
    auto fitUnder = [g](vbui::FlexGrid* totals, int under) {
        totals->widenColumnsToText();
        for (int c = 1; c < totals->Cols(); ++c) {
            const double w = std::max(totals->ColWidth(c), g->ColWidth(c + under - 1));
            g->setColWidth(c + under - 1, w);
            totals->setColWidth(c, w);
        }
        totals->alignUnder(g, under);
    };
    if (session.page == EditPage::Conc)
        fitUnder(gridConcPage, 5);
    else if (session.page == EditPage::StGr)
        fitUnder(gridStGrPage, 5);
    else
        for (vbui::FlexGrid* t : {gridTeknPage, gridKikaiAncPage, gridSpirlPage, gridUrBonPage})
            fitInto(t, totalsFontSize);
}

void frmQRTedit::comF2_Click()
{
    if (session.PageNo <= 1)
        return;
    closeEntry();
    --session.PageNo;
    Page_Dsp(true);
}

void frmQRTedit::comF3_Click()
{
    if (session.PageNo >= kSheetLastPage) {
        vbui::MsgBox(QStringLiteral("最後のページです。"), vbui::vbInformation, QStringLiteral("計算書編集"));
        return;
    }
    closeEntry();
    ++session.PageNo;
    Page_Dsp(true);
}

void frmQRTedit::ComHelpBotn_Click()
{
    auto show = [](EditorHelp h) { vbui::MsgBox(EditorHelp_Text(h), vbui::vbOKOnly, EditorHelp_Title(h)); };
    if (Picture2->isVisible()) {
        show(EditorHelp::History);
        return;
    }
    if (!InputText->isVisible()) {
        if (session.page == EditPage::Conc)
            show(EditorHelp::Conc);
        else if (session.page == EditPage::Tekn)
            show(EditorHelp::Rebar);
        pageGrid()->SetFocus();
        return;
    }
    bool legendShown = false;
    for (vbui::ComboBox* c : LegendCombos)
        legendShown = legendShown || c->isVisible();
    const bool pickerShown = KeiCombo->isVisible() || TeknLCombo->isVisible() || TeknPCombo->isVisible() || FrmCombo->isVisible();
    if (legendShown) {
        show(EditorHelp::Legend);
        for (vbui::ComboBox* c : LegendCombos)
            if (c->isVisible())
                c->SetFocus();
    } else if (!pickerShown) {
        show(EditorHelp::Entry);
        InputText->SetFocus();
    }
}

void frmQRTedit::comHyoji_Click()
{
    closeEntry();
    BigFontFlag = BigFontFlag == 1 ? 0 : 1;
    comHyoji->setCaption(BigFontFlag == 1 ? QStringLiteral("表示切替→文字小") : QStringLiteral("表示切替→文字大"));
    const bool history = Picture2->isVisible();
    layout();
    Picture2->vbui::Control::setVisible(history);
    Page_Dsp(true);
    vbui::FlexGrid* g = pageGrid();   // the page from its first row and column
    g->setTopRow(g->FixedRows());
    g->setLeftCol(g->FixedCols());
}

void frmQRTedit::comF1_Click()
{
    closeEntry();
    bool writeSheet = true;
    if (const int bad = session.sheet.damagedRow) {   // saving would drop the rows never read
        const int answer = vbui::MsgBox(
            QStringLiteral("計算書ファイルは%1行目が壊れていたため、%1行目より後の行を読んでいません。").arg(bad) + QChar(13) +
                QStringLiteral("上書き保存すると、それらの行はファイルから失われます。") + QChar(13) +
                QStringLiteral("「はい」→上書き保存。「いいえ」→計算書を保存せずに終了。「ｷｬﾝｾﾙ」→編集に戻る"),
            vbui::vbYesNoCancel + vbui::vbExclamation + vbui::vbDefaultButton2, QStringLiteral("計算書保存"));
        if (answer != vbui::vbYes && answer != vbui::vbNo)
            return;
        writeSheet = answer == vbui::vbYes;
    }
    const QStringList failed = Editor_Close(session, writeSheet);
    if (!failed.isEmpty()) {
        vbui::MsgBox(QStringLiteral("次のファイルを書き込めませんでした。編集画面を閉じません。") + QChar(13) +
                         failed.join(QChar(13)),
                     vbui::vbCritical, QStringLiteral("計算書保存"));
        return;
    }
    Hide();
    Unload();
    vbui::Forms::show(kChooserName);
}

} // namespace sheets
