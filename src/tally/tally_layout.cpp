// Places the controls of the tally window: the tab strip from the window's width, then on every
// tab its print button on top, its grids in the middle and its remark box at the bottom.
#include "platform/core/palette.h"
#include "tally/frm_syukei_hyo.h"
#include "tally/tally_cells.h"

#include "platform/ui/fonts.h"

#include "shared/ui/forms/form_state.h"

#include <QFont>
#include <QFontMetricsF>
#include <QStyle>

#include <algorithm>
#include <cmath>

using namespace qrt95;

namespace tally {

namespace {
constexpr int kFit05 = 3, kFit07 = 5, kFit08 = 6, kFit09 = 7, kFit10 = 8, kFit12 = 9;
}

double frmSyukeiHyo::Tally_FitFont(double unit, double& rowUnit)
{
    // Sizes 20, 19.9, ... while "8" is wider than one column unit; the last size tried stays.
    for (FitFontSize = 20.0f; FitFontSize >= 5.0f; FitFontSize -= 0.1f) {
        setFontSize(FitFontSize);
        rowUnit = 1.2 * TextHeight(QStringLiteral("国"));
        if (TextWidth(QStringLiteral("8")) <= unit)
            break;
    }
    return FontSize();
}

double frmSyukeiHyo::tabRowsHeight() const
{
    return TabSyukei->TabHeight() * TabSyukei->TabRows();
}

void frmSyukeiHyo::layout()
{
    const FormServicesState& st = formState();
    const double sw = ScaleWidth(), sh = ScaleHeight();

    // The strip: 49/50 of the width, as high as the width / 1.65, centred under its tabs.
    TabSyukei->setFontName(QStringLiteral("ＭＳ Ｐゴシック"));
    TabSyukei->setFontSize(9.75);
    TabSyukei->setBackColor(vb::palette::kLightGrey);
    TabSyukei->setTabHeight(300);
    const double tabW = sw * 49 / 50;
    const double tabH = sw / 1.65;
    TabSyukei->Move((sw - tabW) / 2 , (sh - tabH) / 2 + TabSyukei->TabHeight(), tabW, tabH);

    ProgressBar->Move((sw - sw / 2) / 2, (sh - sw / 2 / 15) / 2, sw / 2, sw / 2 / 15);
    ProgressBarLabel->setFontSize(st.ScrnFit[kFit12]);
    ProgressBarLabel->Move((Width() - ProgressBarLabel->Width()) / 2, ProgressBar->Top() - ProgressBarLabel->Height());

    for (KindTab* t : {&Con, &StFrm, &BndFrm, &DplFrm, &TeknKg})
        Tally_KindGrid_Layout(*t);

    // The main buttons over the strip, from the font the grid fills left.
    const double pw = TabSyukei->Width();
    const double ph = TabSyukei->Height();
    const double lineH = TextHeight(QStringLiteral("国"));
    const double btnH = 1.75 * lineH;
    ComAllSyukeiPrint->setFontSize(st.ScrnFit[kFit09]);
    ComAllSyukeiPrint->Move(TabSyukei->Left(), TabSyukei->Top() - 1.2 * btnH, pw / 3, btnH);
    ComSyuukeiEnd->setFontSize(st.ScrnFit[kFit07]);
    ComSyuukeiEnd->Move(TabSyukei->Left() + ComAllSyukeiPrint->Width(), ComAllSyukeiPrint->Top(), pw / 5, btnH);
    ComPrintStop->setFontSize(st.ScrnFit[kFit07]);
    ComPrintStop->Move(pw - pw / 5, ComSyuukeiEnd->Top(), pw / 5, btnH);
    const double notes[4] = {TabSyukei->Left() + pw * 8 / 15, ComAllSyukeiPrint->Top() - lineH / 2,
                             pw * 7 / 15 - pw / 5, btnH + lineH / 2};
    std::copy(std::begin(notes), std::end(notes), notesBox_);
    notesTopMost_ = std::min(notes[1], lineH / 4);
    SkippedLabel->Move(notes[0], notes[1], notes[2], notes[3]);
    SkippedLabel->setFontSize(st.ScrnFit[kFit05]);

    // The other tabs: print button under the tabs, grids in the middle, remark at the bottom.
    const double gridPt = FitFontSize;
    const double m = pw / 100;
    const double tabsH = tabRowsHeight();
    for (int i = 0; i < kTallyTabs; ++i) {
        if (i == TabCon || i == TabStFrm || i == TabBndFrm || i == TabDplFrm || i == TabTeknKg)
            continue;
        ComPagePrin[size_t(i)]->Move(m, tabsH + m / 2, pw / 5, btnH);
        ComPagePrin[size_t(i)]->setFontSize(st.ScrnFit[kFit07]);
    }
    const double top = tabsH + btnH + m;
    const double remarkH = ph / 8;
    const double bodyH = ph - top - remarkH - 2 * m;
    const double U = (pw - 2 * m) / 164;
    auto remark = [&](vbui::MultiLineTextBox* box) {
        box->Move(m, ph - remarkH - m, pw - 2 * m, remarkH);
        box->setFontSize(st.ScrnFit[kFit08]);
    };

    const double sgTop = top + 2 * lineH;
    const double cw = (pw - 3 * m) / 20;
    KisoSGGrid->Move(m, sgTop, 11 * cw + m / 4, bodyH - 4 * lineH);
    DomaSGGrid->Move(2 * m + 11 * cw, sgTop, 9 * cw + m / 4, bodyH - 4 * lineH);
    KisoSGGoKeiGrid->Move(m + cw, sgTop + KisoSGGrid->Height(), 10 * cw + m / 4, 1.7 * lineH);
    DomaSGGoKeiGrid->Move(DomaSGGrid->Left(), sgTop + KisoSGGrid->Height(), DomaSGGrid->Width(), 1.7 * lineH);
    // The item names whole in their columns and the 23 rows in the grid's height: the font
    // steps down from the grids' size until the widest name fits a column and a row of text
    // fits the share of the height. A row is never lower than its text: where the rows do not
    // fit even then, the grid scrolls under its two header rows.
    const double sgRowH = std::floor((KisoSGGrid->Height() - 4 * TwipsPerPixelY()) / 23 / TwipsPerPixelY()) * TwipsPerPixelY();
    double sgPt = gridPt;
    for (; sgPt > 5; sgPt -= 0.25) {
        QFont font = KisoSGGrid->font();
        font.setPointSizeF(sgPt);
        const QFontMetricsF fm(font);
        if ((fm.horizontalAdvance(QStringLiteral("基礎捨ｺﾝ")) + 6) * TwipsPerPixelX() <= cw
            && (std::ceil(fm.height()) + 2) * TwipsPerPixelY() <= sgRowH)
            break;
    }
    subBasePt_ = sgPt;
    for (auto* g : {KisoSGGrid, DomaSGGrid, KisoSGGoKeiGrid, DomaSGGoKeiGrid}) {
        g->setFontSize(sgPt);
        const double textH = std::ceil(QFontMetricsF(g->font()).height());
        g->setRowHeight(-1, std::max((textH + 2) * TwipsPerPixelY(), std::min(sgRowH, (textH + 6) * TwipsPerPixelY())));
        for (int c = 0; c < g->Cols(); ++c)
            g->setColWidth(c, std::floor(cw / TwipsPerPixelX()) * TwipsPerPixelX());
    }
    LabelkisoTigyo->Move(KisoSGGrid->Left(), sgTop - 1.6 * lineH, 5 * cw, 1.5 * lineH);
    LabelDomaTigyo->Move(DomaSGGrid->Left(), sgTop - 1.6 * lineH, 5 * cw, 1.5 * lineH);
    for (auto* l : {LabelkisoTigyo, LabelDomaTigyo})
        l->setFontSize(st.ScrnFit[kFit07]);
    remark(inpTextSG);

    KozoHeadLabel->Move(m, top, pw - 2 * m, 1.4 * lineH);
    const double areaTop = top + 1.5 * lineH;
    LabelFlr->Move(m, areaTop, 20 * U, 1.4 * lineH);
    FlrMNSKtext->Move(m + 20 * U, areaTop, 25 * U, 1.4 * lineH);
    LabelKntk->Move(m + 50 * U, areaTop, 20 * U, 1.4 * lineH);
    KNTKmskText->Move(m + 70 * U, areaTop, 25 * U, 1.4 * lineH);
    SekoFlrLabel->Move(m + 100 * U, areaTop, 60 * U, 1.4 * lineH);
    NobeMensekiLabel->Move(m, areaTop + 1.6 * lineH, pw - 2 * m, 2.4 * lineH);
    MainGridKZ->Move(m, areaTop + 4.2 * lineH, pw - 2 * m, bodyH - 5.7 * lineH);
    for (auto* c : {static_cast<vbui::Control*>(FlrMNSKtext), static_cast<vbui::Control*>(KNTKmskText),
                    static_cast<vbui::Control*>(LabelFlr), static_cast<vbui::Control*>(LabelKntk),
                    static_cast<vbui::Control*>(KozoHeadLabel),
                    static_cast<vbui::Control*>(SekoFlrLabel), static_cast<vbui::Control*>(NobeMensekiLabel)})
        // the floor counts and areas in a type whose zero reads as one
        c->setFontSize(std::max<double>(st.ScrnFit[kFit05], cells::legibleFigurePt(this)));
    comparePt_ = st.ScrnFit[kFit07];
    MainGridKZ->setFontSize(comparePt_);
    static const int widths[9] = {11, 11, 7, 11, 7, 12, 8, 7, 7};
    const double kzU = (pw - 3 * m) / 82;
    for (int c = 0; c < 9; ++c)
        MainGridKZ->setColWidth(c, std::round(kzU * widths[c]));
    remark(KozoBikoText);

}

} // namespace tally

namespace tally {

void frmSyukeiHyo::Tally_TotalLabel_Set(KindTab& t, const QString& caption)
{
    // As wide as its 13 (14) units, or as its figure needs, beside the kind totals and inside
    // the strip; where the figure needs more room than that, its type steps down as the grids'
    // figures do, never below the size and width at which its digits read; where it needs more
    // even then, the box reaches further to the left.
    t.ALLkeiLabel->setCaption(caption);
    // two pixels short of the strip's edge, where its frame is drawn
    const double right = TabSyukei->Width() - 2 * TwipsPerPixelX();
    const double room = std::max(t.ALLkeiMinWidth, right - t.KaiKeiGrid->Left());
    auto needed = [&](const QFont& f) {
        return QFontMetricsF(f).horizontalAdvance(caption + QStringLiteral("  ")) * TwipsPerPixelX();
    };
    t.ALLkeiLabel->setFontSize(t.ALLkeiFontSize);
    const cells::FigureFont fit = cells::legibleFigureFont(t.ALLkeiLabel->font(), t.ALLkeiFontSize, cells::legibleFigurePt(t.ALLkeiLabel),
                                                           [&](const QFont& f) { return room / std::max(1e-9, needed(f)); });
    const QFont& font = fit.font;
    t.ALLkeiLabel->setFontSize(font.pointSizeF());
    // the label's own font is narrowed here, as it keeps no width of type itself
    if (font.stretch() != 100)
        static_cast<QWidget*>(t.ALLkeiLabel)->setFont(font);
    const double w = std::max(t.ALLkeiMinWidth, fit.fits ? std::min(room, needed(t.ALLkeiLabel->font())) : needed(t.ALLkeiLabel->font()));
    t.ALLkeiLabel->Move(std::min(t.KaiKeiGrid->Left(), right - w), t.ALLkeiLabel->Top(), w, t.ALLkeiLabel->Height());
}

void frmSyukeiHyo::Tally_KindGrid_Layout(KindTab& t)
{
    const FormServicesState& st = formState();
    const double tabW = TabSyukei->Width();
    const double tabH = TabSyukei->Height();
    const double stripH = tabRowsHeight();
    vbui::FlexGrid* g = t.MainGrid;
    g->setFontName(vbui::kGothic);
    double W = tabW * 49 / 50 + g->Width() / 164;
    const double U = W / 164;
    double J = 0;
    const double pt = Tally_FitFont(U, J);
    double mainH = 32.5 * J;
    const double keiH = 1.7 * J;
    double remarkH = 0.8 * (tabH - mainH - keiH - stripH) / 2;
    const double left = (tabW - W) / 2;
    W = tabW * 49 / 50 + W / 164 - 13.5 * U;
    const double btnH = 1.75 * TextHeight(QStringLiteral("国"));
    double top = stripH + (tabH - mainH - keiH - remarkH) / 2;
    // Under the two rows of tabs the heights above can run off the strip: the print button
    // keeps its place under the tabs, the remark box three lines of its font, the main grid the
    // rest (it scrolls, the floor totals with it).
    const double minTop = stripH + 1.3 * btnH;
    t.InpText->setFontSize(st.ScrnFit[kFit08]);
    const double minRemark = cells::remarkMinHeight(t.InpText, TwipsPerPixelY());
    double remarkGap = keiH;
    if (top < minTop || remarkH < minRemark || top + mainH + 2 * keiH + remarkH > tabH - J / 4) {
        top = std::max(top, minTop);
        remarkH = std::max(remarkH, minRemark);
        remarkGap = J / 4;
        mainH = std::min(mainH, tabH - J / 4 - remarkH - remarkGap - keiH - top);
    }
    t.U = U;
    const double main[4] = {left, top, W, mainH}, buiKei[4] = {left, top + mainH, W, keiH},
                 kaiKei[4] = {left + W, top, 11.1 * U, mainH};
    std::copy(std::begin(main), std::end(main), t.MainPlace);
    std::copy(std::begin(buiKei), std::end(buiKei), t.BuiKeiPlace);
    std::copy(std::begin(kaiKei), std::end(kaiKei), t.KaiKeiPlace);
    g->Move(left, top, W, mainH);
    t.GridFontSize = pt;
    g->setFontSize(pt);
    // The 28 rows in the grid's height where the default row height would make it scroll.
    const double px = TwipsPerPixelY();
    const double rowH = std::floor((mainH - 4 * px) / 28 / px) * px;
    const double textH = QFontMetricsF(g->font()).height() * px;
    g->setRowHeight(-1, std::max(std::min(std::ceil(textH / px) * px + 4 * px, rowH), textH + px));
    t.KaiKeiGrid->setRowHeight(-1, g->RowHeight(1));
    t.RowPx = g->QTableWidget::rowHeight(1);
    t.BuiKeiGrid->setFontSize(FitFontSize);
    t.BuiKeiGrid->setScrollBars(0);
    t.KaiKeiGrid->setFontSize(pt);
    t.KaiKeiGrid->setRowHeight(-1, g->RowHeight(1));
    t.KaiKeiGrid->setScrollBars(0);
    t.BuiKeiGrid->alignUnder(nullptr, 0);
    Tally_KindGrid_Columns(t);
    t.ALLkeiFontSize = 1.2 * FitFontSize;
    t.ALLkeiLabel->setFontSize(t.ALLkeiFontSize);
    t.ALLkeiLabel->Move(left + W, top + mainH, (&t == &TeknKg ? 14 : 13) * U, 1.6 * J);
    t.ALLkeiMinWidth = t.ALLkeiLabel->Width();
    Tally_TotalLabel_Set(t, t.ALLkeiLabel->Caption());
    t.InpText->Move(left, top + mainH + keiH + remarkGap, W + 11.1 * U, remarkH);
    vbui::CommandButton* b = ComPagePrin[size_t(&t == &Con ? TabCon : &t == &StFrm ? TabStFrm : &t == &BndFrm ? TabBndFrm
                                                : &t == &DplFrm ? TabDplFrm : TabTeknKg)];
    b->setFontSize(st.ScrnFit[kFit07]);
    b->setCaption(QStringLiteral("このﾍﾟｰｼﾞ印刷"));
    b->Move(left, top - 1.2 * btnH, W / 5, btnH);
}

void frmSyukeiHyo::Tally_KindGrid_Columns(KindTab& t)
{
    // each set only where it differs: a change lays the grid out again
    auto width = [this](vbui::FlexGrid* g, int c, double twips) {
        if (std::lround(twips / TwipsPerPixelX()) != g->columnWidth(c))
            g->setColWidth(c, twips);
    };
    auto place = [](vbui::Control* c, const double (&p)[4]) {
        if (c->Left() != p[0] || c->Top() != p[1] || c->Width() != p[2] || c->Height() != p[3])
            c->Move(p[0], p[1], p[2], p[3]);
    };
    const double U = t.U;
    place(t.MainGrid, t.MainPlace);
    place(t.BuiKeiGrid, t.BuiKeiPlace);
    place(t.KaiKeiGrid, t.KaiKeiPlace);
    width(t.MainGrid, 0, 5 * U);
    width(t.MainGrid, 1, 5 * U);
    for (int c = 2; c < 16; ++c)
        width(t.MainGrid, c, 10 * U);
    width(t.BuiKeiGrid, 0, 9.9 * U);
    for (int c = 1; c < 15; ++c)
        width(t.BuiKeiGrid, c, 10 * U);
    width(t.KaiKeiGrid, 0, 10 * U);
    // the rows' height as the layout gives it, where the figures' room took some
    for (int r = 0; t.RowPx > 0 && r < t.MainGrid->Rows(); ++r)
        if (t.MainGrid->QTableWidget::rowHeight(r) != t.RowPx) {
            for (vbui::FlexGrid* g : {t.MainGrid, t.KaiKeiGrid})
                g->setRowHeight(-1, t.RowPx * TwipsPerPixelY());
            break;
        }
}

namespace {

// Whether grid g, as placed, shows its horizontal scroll bar: its columns wider than its
// viewport, the vertical bar's room taken where its rows need that bar.
bool scrollsSideways(vbui::FlexGrid* g)
{
    const int bar = g->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, g);
    int colsW = 0, rowsH = 0;
    for (int c = 0; c < g->Cols(); ++c)
        colsW += g->columnWidth(c);
    for (int r = 0; r < g->Rows(); ++r)
        rowsH += g->QTableWidget::rowHeight(r);
    const int viewW = g->width() - 2 * g->frameWidth(), viewH = g->height() - 2 * g->frameWidth();
    bool sideways = colsW > viewW;
    const bool down = rowsH > viewH - (sideways ? bar : 0);
    if (down && !sideways)
        sideways = colsW > viewW - bar;
    return sideways;
}

} // namespace

void frmSyukeiHyo::Tally_KindGrid_Room(KindTab& t, bool widened)
{
    // A floor-totals column widened widens its grid to the left, as far as the main grid gives
    // up; the main grid's columns widened make it scroll sideways, the kind totals under the
    // columns they total.
    // It takes only what its column and frame need beyond the room it has, so that the main
    // grid keeps every pixel its columns can use.
    const double px = TwipsPerPixelX();
    const double kaiW = (t.KaiKeiGrid->columnWidth(0) + 2 * t.KaiKeiGrid->frameWidth()) * px;
    const bool kaiWider = kaiW > t.KaiKeiPlace[2] + px / 2;
    double mainW = t.MainPlace[2];
    if (kaiWider) {
        const double right = t.KaiKeiPlace[0] + t.KaiKeiPlace[2];
        mainW = std::max(t.MainGrid->columnWidth(0) * px * 3, right - kaiW - t.MainPlace[0]);
        t.MainGrid->Move(t.MainPlace[0], t.MainPlace[1], mainW, t.MainPlace[3]);
        t.BuiKeiGrid->Move(t.BuiKeiPlace[0], t.BuiKeiPlace[1], mainW, t.BuiKeiPlace[3]);
    }
    // Where the widened columns give the main grid a horizontal scroll bar, its rows stand above
    // the bar where a pixel or so less each (the top rows first) gives them room and their text
    // still fits, so that no vertical bar comes with it to scroll a few pixels.
    const bool sideways = widened && scrollsSideways(t.MainGrid);
    if (sideways) {
        vbui::FlexGrid* g = t.MainGrid;
        const int n = g->Rows();
        const int view = g->height() - 2 * g->frameWidth() - g->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, g);
        const int least = int(std::ceil(QFontMetricsF(g->font()).height())) + 1;
        int rowsH = 0;
        for (int r = 0; r < n; ++r)
            rowsH += g->QTableWidget::rowHeight(r);
        if (rowsH > view && least * n <= view)
            for (int r = 0; r < n; ++r) {
                const int h = view / n + (r >= n - view % n ? 1 : 0);
                for (vbui::FlexGrid* x : {g, t.KaiKeiGrid})
                    x->setRowHeight(r, h * TwipsPerPixelY());
            }
    }
    // The floor totals as high as the main grid's rows show: above its horizontal scroll bar
    // where it has one, so that both scroll as far and each total stays level with its floor.
    const double kaiH = t.KaiKeiPlace[3] - (sideways
                                                ? t.MainGrid->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, t.MainGrid)
                                                      * TwipsPerPixelY()
                                                : 0);
    if (kaiWider || kaiH != t.KaiKeiPlace[3])
        t.KaiKeiGrid->Move(t.MainPlace[0] + mainW, t.KaiKeiPlace[1], kaiWider ? kaiW : t.KaiKeiPlace[2], kaiH);
    t.BuiKeiGrid->alignUnder(widened ? t.MainGrid : nullptr, 2);
}

} // namespace tally

namespace tally {

void frmSyukeiHyo::Tally_RateGrid_Layout()
{
    const FormServicesState& st = formState();
    vbui::FlexGrid* g = MgridT4;
    const double tabW = TabSyukei->Width();
    const double K = tabW * 49 / 50 / 154;   // KetaHaba
    double J = 0;
    const double pt = Tally_FitFont(K, J);
    const double mojiTaka = TextHeight(QStringLiteral("8"));
    const double stripH = tabRowsHeight();
    const double h = 40 * mojiTaka;
    vbui::CommandButton* b = ComPagePrin[TabByElement];
    b->setFontSize(st.ScrnFit[kFit10]);
    b->setCaption(QStringLiteral("このﾍﾟｰｼﾞ印刷"));
    const double btnH = 1.75 * TextHeight(QStringLiteral("国")) * st.ScrnFit[kFit10] / pt;
    // Centred on the tab; under the tab rows and the print button when the strip is short.
    const double top = std::max(stripH + (TabSyukei->Height() - h) / 2, stripH + 1.3 * btnH);
    g->Move((tabW - 154 * K) / 2, top, 154 * K, std::min(h, TabSyukei->Height() - top - 2.2 * J));
    g->setFontName(FontName());
    rateGridPt_ = pt;
    g->setFontSize(pt);
    g->setBackColorFixed(0xC0FFC0);
    b->Move(g->Left(), g->Top() - 1.2 * btnH, g->Width() / 5, btnH);
    if (auto* l = dynamic_cast<vbui::Label*>(control(QStringLiteral("TeknRituHenkoLabel")))) {
        l->setAutoSize(true);
        l->setFontSize(st.ScrnFit[kFit09]);
        l->Move(g->Left() + g->Width() - 1.1 * l->Width(), b->Top());
    }
    if (auto* l = dynamic_cast<vbui::Label*>(control(QStringLiteral("LabelBuiBetuSyuukei")))) {
        l->setAutoSize(true);
        l->setFontSize(st.ScrnFit[kFit09]);
        l->Move(g->Left(), g->Top() + g->Height());
    }
    RituText->setFontSize(1.2 * FitFontSize);
    auto width = [&](int c, double units) { g->setColWidth(c, std::round(units * K)); };
    width(0, 5);
    width(1, 9);
    for (int d = 1; d <= 11; ++d) {
        width(2 * d, 10.25);
        width(2 * d + 1, 7.25);
    }
    width(24, 10.25);
    width(25, 7.25);
    g->setTopRow(55);
    g->setLeftCol(21);
}

} // namespace tally
