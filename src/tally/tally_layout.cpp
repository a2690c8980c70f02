// Places the controls of the tally window: the tab strip from the window's width, then on every
// tab its print button on top, its grids in the middle and its remark box at the bottom.
#include "tally/frm_syukei_hyo.h"

#include "shared/ui/forms/form_state.h"

#include <QTabBar>

#include <cmath>

using namespace qrt95;

namespace tally {

namespace {
constexpr int kFit05 = 3, kFit07 = 5, kFit08 = 6;
}

void frmSyukeiHyo::layout()
{
    const FormServicesState& st = formState();
    const double sw = ScaleWidth(), sh = ScaleHeight();
    const double gridPt = st.ScrnFit[kFit05];
    setFontSize(st.ScrnFit[kFit07]);
    const double lineH = TextHeight(QStringLiteral("国"));

    // Buttons above the strip, the note of left-out rows under it.
    const double btnH = 1.6 * lineH;
    ComSyuukeiEnd->Move(sw - sw / 8 - sw / 100, sh / 200, sw / 8, btnH);
    ComAllSyukeiPrint->Move(ComSyuukeiEnd->Left() - sw / 3 - sw / 100, sh / 200, sw / 3, btnH);
    ComPrintStop->Move(sw / 100, sh / 200, sw / 6, btnH);
    for (auto* b : {ComSyuukeiEnd, ComAllSyukeiPrint, ComPrintStop})
        b->setFontSize(st.ScrnFit[kFit07]);

    TabSyukei->setFontSize(st.ScrnFit[kFit05]);
    // Twelve captions in the strip's one row: narrow tab margins so that all of them show.
    if (auto* bar = TabSyukei->findChild<QTabBar*>())
        bar->setStyleSheet(QStringLiteral("QTabBar::tab { padding: 2px 3px; margin: 0px; border: 1px solid #808080; "
                                          "background: #d4d4d4; } QTabBar::tab:selected { background: #ffffff; }"));
    TabSyukei->setTabHeight(300);
    const double tabW = sw * 49 / 50;
    const double tabTop = btnH + sh / 100;
    const double tabH = sh - tabTop - 2.5 * lineH;
    TabSyukei->Move((sw - tabW) / 2, tabTop, tabW, tabH);
    SkippedLabel->Move((sw - tabW) / 2, tabTop + tabH + lineH / 4, tabW, 2 * lineH);
    SkippedLabel->setFontSize(st.ScrnFit[kFit05]);

    ProgressBar->Move(sw / 4, (sh - sw / 30) / 2, sw / 2, sw / 30);
    ProgressBarLabel->Move((sw - ProgressBarLabel->Width()) / 2, ProgressBar->Top() - 1.5 * lineH);

    // A page covers the whole strip, its tabs on top.
    const double pw = TabSyukei->Width();
    const double ph = TabSyukei->Height();
    const double m = pw / 100;
    const double tabsH = TabSyukei->TabHeight();
    const double top = tabsH + btnH + 2 * m;
    const double remarkH = ph / 7;
    const double bodyH = ph - top - remarkH - 2 * m;
    const double U = (pw - 2 * m) / 164;

    for (int i = 0; i < kTallyTabs; ++i) {
        ComPagePrin[size_t(i)]->Move(m, tabsH + m, pw / 5, btnH);
        ComPagePrin[size_t(i)]->setFontSize(st.ScrnFit[kFit07]);
    }
    auto remark = [&](vbui::MultiLineTextBox* box) {
        box->Move(m, ph - remarkH - m, pw - 2 * m, remarkH);
        box->setFontSize(st.ScrnFit[kFit08]);
    };

    for (KindTab* t : {&Con, &StFrm, &BndFrm, &DplFrm, &TeknKg}) {
        const double totalsH = 1.7 * lineH;
        t->MainGrid->Move(m, top, 150 * U, bodyH - totalsH);
        t->KaiKeiGrid->Move(m + 150 * U, top, 12 * U, bodyH - totalsH);
        t->BuiKeiGrid->Move(m, top + bodyH - totalsH, 150 * U, totalsH);
        t->ALLkeiLabel->Move(m + 150 * U, top + bodyH - totalsH, 13.8 * U, totalsH);
        t->BuiKeiGrid->setScrollBars(0);
        t->KaiKeiGrid->setScrollBars(0);
        t->BuiKeiGrid->setRowHeight(-1, std::floor(totalsH * 0.9 / TwipsPerPixelY()) * TwipsPerPixelY());
        for (auto* g : {t->MainGrid, t->KaiKeiGrid, t->BuiKeiGrid})
            g->setFontSize(gridPt);
        const double rowH = std::floor((bodyH - totalsH) / 28.6 / TwipsPerPixelY()) * TwipsPerPixelY();
        t->MainGrid->setRowHeight(-1, rowH);
        t->KaiKeiGrid->setRowHeight(-1, rowH);
        t->ALLkeiLabel->setFontSize(gridPt);
        t->MainGrid->setColWidth(0, 8 * U);
        t->MainGrid->setColWidth(1, 8 * U);
        for (int c = 2; c < 16; ++c)
            t->MainGrid->setColWidth(c, 9.2 * U);
        t->KaiKeiGrid->setColWidth(0, 10 * U);
        t->BuiKeiGrid->setColWidth(0, 16 * U);
        for (int c = 1; c < 15; ++c)
            t->BuiKeiGrid->setColWidth(c, 9.2 * U);
        remark(t->InpText);
    }

    for (RebarTab* t : {&Normal, &Spiral, &Urbon}) {
        const double totalsH = 4.8 * lineH;
        t->MainGrid->Move(m, top, pw - 2 * m, bodyH - totalsH - 1.8 * lineH);
        t->BuiKeiGrid->Move(m, t->MainGrid->Top() + t->MainGrid->Height(), pw - 2 * m, totalsH);
        const double labelTop = t->BuiKeiGrid->Top() + totalsH;
        t->ALLkeiLabelT0->Move(m, labelTop, 50 * U, 1.6 * lineH);
        t->ALLkeiLabelT4->Move(pw - m - 60 * U, labelTop, 60 * U, 1.6 * lineH);
        for (auto* g : {t->MainGrid, t->BuiKeiGrid})
            g->setFontSize(gridPt);
        t->ALLkeiLabelT0->setFontSize(gridPt);
        t->ALLkeiLabelT4->setFontSize(gridPt * 1.2);
        remark(t->InpText);
    }
    ComKg->Move(m + pw / 5 + m, tabsH + m, pw / 4, btnH);
    ComKg->setFontSize(st.ScrnFit[kFit07]);
    if (auto* l = control(QStringLiteral("LabelSprUrbBetu"))) {
        l->Move(m + pw / 5 + pw / 4 + 3 * m, tabsH + m / 2, pw / 2 - 4 * m, btnH + m);
        l->setFontSize(gridPt);
    }

    MgridT4->Move(m, top, pw - 2 * m, ph - top - 3 * lineH - m);
    MgridT4->setFontSize(gridPt);
    RituText->setFontSize(gridPt);
    if (auto* l = control(QStringLiteral("TeknRituHenkoLabel")))
        l->Move(m + pw / 5 + m, tabsH + m, pw * 0.7, btnH / 2);
    if (auto* l = control(QStringLiteral("LabelBuiBetuSyuukei")))
        l->Move(m, ph - 2.5 * lineH, pw - 2 * m, 1.5 * lineH);

    const double sgTop = top + 2 * lineH;
    const double cw = (pw - 3 * m) / 20;
    KisoSGGrid->Move(m, sgTop, 11 * cw + m / 4, bodyH - 4 * lineH);
    DomaSGGrid->Move(2 * m + 11 * cw, sgTop, 9 * cw + m / 4, bodyH - 4 * lineH);
    KisoSGGoKeiGrid->Move(m + cw, sgTop + KisoSGGrid->Height(), 10 * cw + m / 4, 1.7 * lineH);
    DomaSGGoKeiGrid->Move(DomaSGGrid->Left(), sgTop + KisoSGGrid->Height(), DomaSGGrid->Width(), 1.7 * lineH);
    for (auto* g : {KisoSGGrid, DomaSGGrid, KisoSGGoKeiGrid, DomaSGGoKeiGrid}) {
        g->setFontSize(gridPt);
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
        c->setFontSize(st.ScrnFit[kFit05]);
    MainGridKZ->setFontSize(st.ScrnFit[kFit07]);
    static const int widths[9] = {11, 11, 7, 11, 7, 12, 8, 7, 7};
    const double kzU = (pw - 3 * m) / 82;
    for (int c = 0; c < 9; ++c)
        MainGridKZ->setColWidth(c, std::round(kzU * widths[c]));
    remark(KozoBikoText);

    TeknKbetuSoBetuGrid->Move(m, top, pw - 2 * m, bodyH);
    TeknKbetuSoBetuGrid->setFontSize(gridPt);
    remark(TeknKbetuSobetuInpText);
}

} // namespace tally
