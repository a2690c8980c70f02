// The normal, spiral and ウルボン rebar tabs: each call lays its tab out from the strip's size
// in digit columns (KetaHaba, 49/50 of the strip's width / 154) and fills it.
#include "tally/frm_syukei_hyo.h"

#include "platform/core/vb_runtime.h"
#include "shared/model/jobfiles/job_settings.h"
#include "shared/model/tally/tally_view.h"
#include "shared/model/tally/tally_weights.h"
#include "shared/ui/forms/form_state.h"
#include "tally/tally_cells.h"

#include <QFontMetricsF>
#include <QStyle>
#include <cmath>

using namespace qrt95;
using namespace tally::cells;

namespace tally {

namespace {

constexpr int kFit07 = 5, kFit08 = 6, kFit09 = 7;
constexpr int kTallyRowsMin = 28;   // the header and 27 tally rows

} // namespace

double frmSyukeiHyo::Tally_RebarUnits(double& ketaHaba, double& mojiTaka)
{
    ketaHaba = TabSyukei->Width() * 49 / 50 / 154;
    double rowUnit = 0;
    const double pt = Tally_FitFont(ketaHaba, rowUnit);
    mojiTaka = TextHeight(QStringLiteral("8"));
    return pt;
}

// The normal rebar tab: the main grid of tally rows from the bottom up, the totals under it,
// the two grand totals, the remark; the print button, ComKg and the note above.
void frmSyukeiHyo::Tally_NormalRebarGrid()
{
    const FormServicesState& st = formState();
    RebarTab& t = Normal;
    vbui::FlexGrid* g = t.MainGrid;
    vbui::FlexGrid* b = t.BuiKeiGrid;
    const double px = TwipsPerPixelX();
    const int n = T.ShtCount();
    const int rows = std::max(kTallyRowsMin, n + 1);
    b->alignUnder(nullptr, 0);   // laid out afresh, then in line again
    g->Clear();
    b->Clear();
    g->setCols(30);
    g->setRows(rows);
    fixedCells(g, 1, 2);
    b->setCols(29);
    b->setRows(3);
    CellPass gc(g), bc(b);

    double K = 0, mojiTaka = 0;
    const double pt = Tally_RebarUnits(K, mojiTaka);
    g->setFontName(FontName());
    // two points under the layout's size, never under the size whose figures read
    g->setFontSize(std::max(pt - 2, legibleFigurePt(g)));
    fixedColor(g, kHeadColor);
    b->setFontSize(g->FontSize());
    fixedColor(b, kJointColor);
    fitRows(g, TwipsPerPixelY());
    fitRows(b, TwipsPerPixelY());

    // Columns: floor 5, element 9, D10 to D16 8 each, the D16 joints 6, then per diameter from
    // D19 its figure 8, joints 6 and anchorages 5. Kind -1 label, 0 figure, 1 joints, 2 anchorages.
    auto kindOf = [](int c) { return c < 2 ? -1 : c <= 4 ? 0 : c == 5 ? 1 : (c - 6) % 3; };
    auto diaOf = [](int c) { return c <= 4 ? c - 1 : c == 5 ? 3 : (c - 6) / 3 + 4; };
    static const double units[3] = {8, 6, 5};
    const bool weights = KgHyoji != 0;

    // Header, labels from the bottom up, figures.
    for (int c = 0; c < 30; ++c) {
        const int k = kindOf(c);
        const QString head = c == 0 ? QStringLiteral("層")
            : c == 1               ? QStringLiteral("部位")
            : k == 0               ? QStringLiteral("D%1").arg(TeknKei_Code(diaOf(c)))
            : k == 1               ? QStringLiteral("継手")
                                   : QStringLiteral("機定");
        gc.label(0, c, head);
    }
    for (int r = 1; r <= n; ++r) {
        const TallySheetEntry& e = T.Sht[size_t(r - 1)];
        const int row = TallyRow_Slot(r, rows - 1).slot;
        if (!e.ShtKaiNo.isEmpty())
            gc.label(row, 0, e.ShtKaiNo + QStringLiteral("層"));
        gc.label(row, 1, e.ShtBuiName);
        for (int c = 2; c < 30; ++c) {
            const auto d = size_t(diaOf(c));
            switch (kindOf(c)) {
            case 0:
                put(g, row, c, amount(weights ? Tally_LengthToWeight(TeknKei_Code(int(d)), e.ShtNomalM[d]) : e.ShtNomalM[d]));
                break;
            case 1: put(g, row, c, joints(e.ShtNomalTugite[d])); break;
            default: put(g, row, c, anchors(e.ShtNomalKitei[d])); break;
            }
        }
    }

    // Totals: design length (length mode only), design weight, required weight; the joint and
    // anchorage counts repeated in each row.
    bc.label(0, 0, QStringLiteral("設計数量(M)"));
    bc.label(1, 0, QStringLiteral("設計数量(Kg)"));
    bc.label(2, 0, QStringLiteral("    所要数量(Kg)"), -1);
    for (int row = weights ? 1 : 0; row < 3; ++row) {
        const DiaCur& v = row == 0 ? T.NomalSekkyM : row == 1 ? T.NomalSekkyKg : T.NomalSyoyoKg;
        for (int c = 1; c < 29; ++c) {
            const auto d = size_t(diaOf(c + 1));
            const int k = kindOf(c + 1);
            put(b, row, c, k == 0 ? amount(v[d]) : k == 1 ? joints(T.NomalTugite[d]) : anchors(T.NomalKitei[d]));
        }
    }

    // Widths in digit columns, widened where a text of the column (or of the totals under it)
    // would be cut; the colours of the label, joint and anchorage columns down every row.
    std::array<double, 30> w{};
    for (int c = 0; c < 30; ++c) {
        const int k = kindOf(c);
        w[size_t(c)] = twips(std::max((c == 0 ? 5 : c == 1 ? 9 : units[k]) * K, widest({{g, 0}, {b, -1}}, c, px)));
    }
    w[1] = std::max(w[1], twips(widest({{b, 0}}, 0, px) - w[0]));
    for (int c = 0; c < 30; ++c) {
        g->setColWidth(c, w[size_t(c)]);
        const int k = kindOf(c);
        const int color = k == -1 ? kHeadColor : k == 1 ? kJointColor : k == 2 ? kAnchorColor : -1;
        if (color >= 0)
            for (int r = 0; r < rows; ++r)
                gc.paint(r, c, color);
    }
    gc.done();
    b->setColWidth(0, w[0] + w[1]);
    for (int c = 1; c < 29; ++c) {
        b->setColWidth(c, w[size_t(c) + 1]);
        const int k = kindOf(c + 1);
        if (k >= 1)
            for (int r = 0; r < 3; ++r)
                bc.paint(r, c, k == 1 ? kJointColor : kAnchorColor);
    }
    for (int r = 0; r < 3; ++r)
        bc.paint(r, 0, kHeadColor);
    bc.done();

    // Grand totals and remark.
    t.ALLkeiLabelT0->setFontSize(pt);
    t.ALLkeiLabelT4->setFontSize(pt * 1.2);
    if (T.NomalSekkyKgKei != Cur{})
        t.ALLkeiLabelT0->setCaption(QStringLiteral("設計数量計 =") + kg(T.NomalSekkyKgKei));
    if (T.NomalSyoyoKgKei != Cur{})
        t.ALLkeiLabelT4->setCaption(QStringLiteral("所要数量計 =") + kg(T.NomalSyoyoKgKei) + QLatin1Char('(')
                                    + Tally_JobRateText() + QStringLiteral("%)"));
    t.InpText->setText(Tally_RebarRemarkAfterFill(t.InpText->toPlainText(),
                                                  Tally_RebarRemark(T.NomalSekkyKg, kTeknKei, T.NomalSekkyKgKei)));

    // Placement: the main grid 154 digit columns wide and 31 text heights high, centred with
    // the totals (5.5) and the remark under it; print button, ComKg and the note above it.
    vbui::CommandButton* print = ComPagePrin[TabNormal];
    print->setFontSize(st.ScrnFit[kFit08]);
    print->setCaption(QStringLiteral("このﾍﾟｰｼﾞ印刷"));
    ComKg->setFontSize(st.ScrnFit[kFit07]);
    ComKg->setCaption(weights ? QStringLiteral("各項鉄筋長表示に変更") : QStringLiteral("各項重量表示に変更"));
    ComKg->setBackColor(weights ? kAnchorColor : int(0x8000000F));
    const double mainW = 154 * K;
    const double btnH = std::max(1.8 * mojiTaka, (QFontMetricsF(print->font()).height() + 6) * px);
    // the three rows whole above the totals' own sideways bar
    const int barPx = b->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, b);
    const double buiH = std::max(5.5 * mojiTaka, 3 * b->RowHeight(0) + (barPx + 4) * TwipsPerPixelY());
    const double totalsH = std::max(1.6 * mojiTaka, (QFontMetricsF(t.ALLkeiLabelT4->font()).height() + 4) * px);
    // The note beside the buttons, on as many lines as its width needs, its bottom on theirs.
    auto* note = dynamic_cast<vbui::Label*>(control(QStringLiteral("LabelSprUrbBetu")));
    note->setFontSize(st.ScrnFit[kFit07]);
    const double noteW = mainW - 2 * mainW / 5 - K;
    const QFontMetricsF fm(note->font());
    const int lines = std::max(1, int(std::ceil(fm.horizontalAdvance(note->Caption()) * px / (noteW - 8 * px))));
    const double noteH = lines * fm.height() * px + 2 * px;
    const double remarkH = Tally_RebarPlace(t.MainGrid, mainW, 31 * mojiTaka, buiH + totalsH,
                                            1.2 * btnH + std::max(0.0, noteH - btnH), mojiTaka, t.InpText);
    b->Move(g->Left(), g->Top() + g->Height(), g->Width(), buiH);
    const double labelTop = b->Top() + b->Height();
    t.ALLkeiLabelT0->Move(g->Left(), labelTop, labelWidth(t.ALLkeiLabelT0, 35 * K, px), totalsH);
    const double w4 = labelWidth(t.ALLkeiLabelT4, 35 * K, px);
    t.ALLkeiLabelT4->Move(g->Left() + g->Width() - w4, labelTop, w4, totalsH);
    t.InpText->setFontSize(st.ScrnFit[kFit08]);
    t.InpText->Move(g->Left(), labelTop + totalsH, g->Width(), remarkH);
    print->Move(g->Left(), g->Top() - 1.2 * btnH, mainW / 5, btnH);
    if (ComKg->parentWidget() == page(TabNormal))
        ComKg->Move(print->Left() + print->Width(), print->Top(), print->Width(), btnH);
    note->Move(print->Left() + 2 * print->Width() + K, print->Top() + btnH - noteH, noteW, noteH);
    g->setTopRow(rows - 1);
    // The totals under the columns they total in every scroll position, their own bar as far
    // as the main grid's.
    b->setScrollBars(1);
    b->alignUnder(g, 2);
    unselect({g, b});
}

// Places a rebar tab's main grid: `width` centred, `height` high with `below` under it and the
// remark under that; `above` over it stays under the tab rows. Where the strip is too short the
// grid gives up height and scrolls, the remark keeping three lines. Returns the remark's height.
double frmSyukeiHyo::Tally_RebarPlace(vbui::FlexGrid* g, double width, double height, double below, double above,
                                      double mojiTaka, vbui::MultiLineTextBox* remark)
{
    const FormServicesState& st = formState();
    remark->setFontSize(st.ScrnFit[kFit08]);
    const double minRemark = cells::remarkMinHeight(remark, TwipsPerPixelY());
    const double tabH = TabSyukei->Height();
    const double stripH = tabRowsHeight();
    const double remarkH = (tabH - stripH - height - below) / 2 * 0.8;
    double top = stripH + (tabH - stripH - height - below - std::max(remarkH, minRemark)) / 2;
    top = std::max(top, stripH + above + mojiTaka / 2);
    const double h = std::min(height, tabH - mojiTaka / 2 - minRemark - below - top);
    g->Move((TabSyukei->Width() - width) / 2, top, width, h);
    return std::min(std::max(remarkH, minRemark), tabH - mojiTaka / 2 - top - h - below);
}

// The spiral and ウルボン tabs: a main grid of every tally row with D10 to D35 (only D10 to D16
// carry bars), three one-row totals grids (design length, design weight, required weight),
// the two grand totals and the remark.
void frmSyukeiHyo::Tally_SprUrbRebarGrid(RebarTab& t, bool spiral)
{
    const FormServicesState& st = formState();
    vbui::FlexGrid* g = t.MainGrid;
    std::array<vbui::FlexGrid*, 3> totals{t.BuiKeiGrid, t.KgKeiGridT0, t.KgKeiGridT4};
    const double px = TwipsPerPixelX();
    const int n = T.ShtCount();
    const int rows = std::max(kTallyRowsMin, n + 1);
    g->Clear();
    g->setCols(20);
    g->setRows(rows);
    fixedCells(g, 1, 2);
    CellPass gc(g);
    std::array<CellPass, 3> tc{CellPass(totals[0]), CellPass(totals[1]), CellPass(totals[2])};
    for (vbui::FlexGrid* tg : totals) {
        tg->alignUnder(nullptr, 0);
        tg->Clear();
        tg->setCols(19);
        tg->setRows(1);
    }

    double K = 0, mojiTaka = 0;
    const double pt = Tally_RebarUnits(K, mojiTaka);
    g->setFontName(FontName());
    g->setFontSize(pt);
    fixedColor(g, kHeadColor);
    fitRows(g, TwipsPerPixelY());
    for (vbui::FlexGrid* tg : totals) {
        fixedColor(tg, kJointColor);
        tg->setFontSize(pt);
        fitRows(tg, TwipsPerPixelY());
    }

    const DiaCur& len = spiral ? T.SprSekkyM : T.UrbSekkyM;
    const DiaCur& jnt = spiral ? T.SprTugite : T.UrbTugite;
    const DiaCur& sk = spiral ? T.SprSekkyKg : T.UrbSekkyKg;
    const DiaCur& sy = spiral ? T.SprSyoyoKg : T.UrbSyoyoKg;
    const Cur skKei = spiral ? T.SprSekkyKgKei : T.UrbSekkyKgKei;
    const Cur syKei = spiral ? T.SprSyoyoKgKei : T.UrbSyoyoKgKei;
    const bool weights = KgHyoji != 0;

    // Header: the nine diameters to D35, each with its joints.
    gc.label(0, 0, QStringLiteral("層"));
    gc.label(0, 1, QStringLiteral("部位"));
    for (int i = 0; i < 9; ++i) {
        gc.label(0, 2 + 2 * i, QStringLiteral("D%1").arg(TeknKei_Code(i + 1)));
        gc.label(0, 3 + 2 * i, QStringLiteral("継手"));
    }
    // Every tally row from the bottom up; the slots above them show "層" alone.
    for (int r = 1; r < rows; ++r) {
        const int row = TallyRow_Slot(r, rows - 1).slot;
        const TallySheetEntry* e = r <= n ? &T.Sht[size_t(r - 1)] : nullptr;
        gc.label(row, 0, (e ? e->ShtKaiNo : QString()) + QStringLiteral("層"), -1);
        gc.label(row, 1, e ? e->ShtBuiName : QString(), -1);
        if (!e)
            continue;
        const DiaCur& m = spiral ? e->ShtSprM : e->ShtUrbM;
        const DiaCur& j = spiral ? e->ShtSprTugite : e->ShtUrbTugite;
        for (size_t d = 1; d <= kSprKei; ++d) {
            put(g, row, int(2 * d), amount(weights ? Tally_LengthToWeight(TeknKei_Code(int(d)), m[d]) : m[d]));
            put(g, row, int(2 * d + 1), joints(j[d]));
        }
    }
    g->setColAlignment(0, 1);
    g->setColAlignment(1, 4);

    tc[0].label(0, 0, QStringLiteral("設計数量(M)"));
    tc[1].label(0, 0, QStringLiteral("設計数量(Kg)"));
    tc[2].label(0, 0, QStringLiteral("所要数量(Kg)"));
    for (size_t d = 1; d <= kSprKei; ++d) {
        const int c = int(2 * d - 1);
        if (!weights) {
            put(totals[0], 0, c, amount(len[d]));
            put(totals[0], 0, c + 1, joints(jnt[d]));
        }
        put(totals[1], 0, c, amount(sk[d]));
        put(totals[1], 0, c + 1, joints(jnt[d]));
        put(totals[2], 0, c, amount(sy[d]));
    }

    // Widths: floor 5, element 6, each diameter 9.1 and its joints 6.3 (149.6 of the 154
    // columns, no sideways scrolling unless a figure widens its column); the totals' label
    // column over the first two.
    std::array<double, 20> w{};
    for (int c = 0; c < 20; ++c) {
        const double u = c == 0 ? 5 : c == 1 ? 6 : c % 2 == 0 ? 9.1 : 6.3;
        std::vector<std::pair<vbui::FlexGrid*, int>> src{{g, 0}};
        for (vbui::FlexGrid* tg : totals)
            src.push_back({tg, -1});
        w[size_t(c)] = twips(std::max(u * K, c >= 2 ? widest(src, c, px) : widest({{g, 0}}, c, px)));
    }
    double labels = w[0] + w[1];
    for (vbui::FlexGrid* tg : totals)
        labels = std::max(labels, twips(widest({{tg, 0}}, 0, px)));
    w[1] = labels - w[0];
    for (int c = 0; c < 20; ++c) {
        g->setColWidth(c, w[size_t(c)]);
        if (c >= 2 && c % 2 == 0)
            gc.paint(0, c, kJointColor);
    }
    gc.done();
    for (size_t i = 0; i < totals.size(); ++i) {
        vbui::FlexGrid* tg = totals[i];
        tg->setColWidth(0, labels);
        for (int c = 1; c < 19; ++c) {
            tg->setColWidth(c, w[size_t(c) + 1]);
            if (c % 2 == 0)
                tc[i].paint(0, c, kJointColor);
        }
        tc[i].done();
        tg->setScrollBars(0);
    }

    // Grand totals and remark.
    t.ALLkeiLabelT0->setFontSize(pt);
    t.ALLkeiLabelT4->setFontSize(pt * 1.2);
    if (skKei != Cur{})
        t.ALLkeiLabelT0->setCaption(QStringLiteral("設計数量計 =") + kg(skKei));
    if (syKei != Cur{})
        t.ALLkeiLabelT4->setCaption(QStringLiteral("所要数量計 =") + kg(syKei) + QLatin1Char('(')
                                    + Tally_JobRateText() + QStringLiteral("%)"));
    t.InpText->setText(Tally_RebarRemarkAfterFill(t.InpText->toPlainText(), Tally_RebarRemark(sk, kSprKei, skKei)));

    // Placement: the main grid 154 columns wide and 31 text heights high, the three totals
    // (1.7 each) and the grand totals under it, the remark at the bottom, the print button above.
    vbui::CommandButton* print = ComPagePrin[spiral ? TabSpiral : TabUrbon];
    print->setFontSize(st.ScrnFit[kFit09]);
    print->setCaption(QStringLiteral("このﾍﾟｰｼﾞ印刷"));
    const double btnH = std::max(252.0, (QFontMetricsF(print->font()).height() + 6) * px);
    const double keiH = std::max(1.7 * mojiTaka, totals[0]->RowHeight(0) + 4 * px);
    const double sumH = std::max(1.6 * mojiTaka, (QFontMetricsF(t.ALLkeiLabelT4->font()).height() + 4) * px);
    const double remarkH = Tally_RebarPlace(g, 154 * K, 31 * mojiTaka, 3 * keiH + sumH, 1.2 * btnH, mojiTaka, t.InpText);
    double top = g->Top() + g->Height();
    for (vbui::FlexGrid* tg : totals) {
        tg->Move(g->Left(), top, g->Width(), keiH);
        top += keiH;
    }
    t.ALLkeiLabelT0->Move(g->Left(), top, labelWidth(t.ALLkeiLabelT0, 35 * K, px), sumH);
    const double w4 = labelWidth(t.ALLkeiLabelT4, 35 * K, px);
    t.ALLkeiLabelT4->Move(g->Left() + g->Width() - w4, top, w4, sumH);
    t.InpText->setFontSize(st.ScrnFit[kFit08]);
    t.InpText->Move(g->Left(), top + sumH, g->Width(), remarkH);
    print->Move(g->Left(), g->Top() - 1.2 * btnH, g->Width() / 5, btnH);
    if (spiral && ComKg->parentWidget() == page(TabSpiral))
        ComKg->Move(print->Left() + print->Width(), print->Top(), print->Width(), btnH);
    g->setTopRow(rows - 1);
    // the three totals under the columns they total, scrolled with the main grid
    for (vbui::FlexGrid* tg : totals)
        tg->alignUnder(g, 2);
    unselect({g, totals[0], totals[1], totals[2]});
}

void frmSyukeiHyo::Tally_SpiralRebarGrid()
{
    Tally_SprUrbRebarGrid(Spiral, true);
}

void frmSyukeiHyo::Tally_UrbonRebarGrid()
{
    Tally_SprUrbRebarGrid(Urbon, false);
}

} // namespace tally
