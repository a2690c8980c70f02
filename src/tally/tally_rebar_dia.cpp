// The rebar weight of every floor and diameter, all bar classes with the job's premium: the
// floor grid, the column totals under it, the floor totals and the grand total to its right.
#include "tally/frm_syukei_hyo.h"

#include "shared/model/tally/tally_view.h"
#include "shared/ui/forms/form_state.h"
#include "tally/tally_cells.h"

#include <QScrollBar>

using namespace qrt95;
using namespace tally::cells;

namespace tally {

namespace {

constexpr int kFit08 = 6, kFit10 = 8;
constexpr int kFloorDiaCols = 29;   // floor, D10 .. D13 weights, D16 weight and joints, D19 .. D41 triples

// Column j of the floor grid: its diameter and kind (0 weight, 1 joints, 2 anchorages).
int diaOf(int j) { return j <= 3 ? j : j == 4 ? 3 : (j - 5) / 3 + 4; }
int kindOf(int j) { return j <= 3 ? 0 : j == 4 ? 1 : (j - 5) % 3; }

// A weight in its shortest decimal form: at most two decimals, no trailing zeros.
QString shortWeight(Cur v)
{
    QString s = vb::Format(v, QStringLiteral("######0.00"));
    while (s.endsWith(QLatin1Char('0')))
        s.chop(1);
    if (s.endsWith(QLatin1Char('.')))
        s.chop(1);
    return s;
}

} // namespace

void frmSyukeiHyo::Tally_RebarDiaGrid()
{
    const FormServicesState& st = formState();
    vbui::FlexGrid* g = TeknKbetuSoBetuGrid;
    vbui::FlexGrid* kei = TeknKbetuGokeiGrid;
    vbui::FlexGrid* floors = TeknEachSoGokeiGrid;
    vbui::FlexGrid* all = TknKbetuSoBetuALLkeiGrid;
    const double px = TwipsPerPixelX();
    kei->alignUnder(nullptr, 0);   // laid out afresh, then in line again
    for (vbui::FlexGrid* x : {g, kei, floors, all})
        x->Clear();
    g->setCols(kFloorDiaCols);
    g->setRows(29);
    fixedCells(g, 2, 1);
    kei->setCols(kFloorDiaCols);
    kei->setRows(1);
    floors->setCols(1);
    floors->setRows(28);
    all->setCols(1);
    all->setRows(2);

    // Units of the rebar tabs; the row unit R = 1.1 text heights.
    double K = 0, mojiTaka = 0;
    const double pt = Tally_RebarUnits(K, mojiTaka);
    for (vbui::FlexGrid* x : {g, kei, floors, all}) {
        x->setFontName(FontName());
        x->setFontSize(pt);
    }
    const double textH = (std::ceil(QFontMetricsF(g->font()).height()) + 2) * TwipsPerPixelY();
    double R = std::max(1.1 * mojiTaka, textH);

    // Header rows, floor labels from 26層 at the top to 00層, figures.
    const TallyFloorDia t = Tally_FloorDiaTable(T);
    CellPass gc(g), keic(kei), floorsc(floors), allc(all);
    gc.label(0, 0, QStringLiteral("径"));
    gc.label(1, 0, QStringLiteral("層＼"));
    for (int j = 1; j < kFloorDiaCols; ++j) {
        const int k = kindOf(j);
        gc.label(0, j, QStringLiteral("D%1").arg(TeknKei_Code(diaOf(j))));
        gc.label(1, j, k == 0 ? (j == 1 ? QStringLiteral(" 重量") : QStringLiteral("重量"))
                        : k == 1 ? QStringLiteral("継手")
                                 : QStringLiteral("機定"));
    }
    for (int f = 0; f < kSheetFloors; ++f) {
        const auto F = size_t(f);
        gc.label(28 - f, 0, QStringLiteral("%1層").arg(f, 2, 10, QLatin1Char('0')));
        for (int j = 1; j < kFloorDiaCols; ++j) {
            const auto d = size_t(diaOf(j));
            switch (kindOf(j)) {
            case 0: put(g, 28 - f, j, t.Jyu[F][d] == Cur{} ? QString() : shortWeight(t.Jyu[F][d])); break;
            case 1: put(g, 28 - f, j, t.Tugite[F][d] == Cur{} ? QString() : vb::Format(t.Tugite[F][d], QStringLiteral("######0.0"))); break;
            default: put(g, 28 - f, j, anchors(t.Kitei[F][d])); break;
            }
        }
        put(floors, 27 - f, 0, amount(t.JyuKei[F]));
    }
    keic.label(0, 0, QStringLiteral("径別計(Kg)"));
    for (int j = 1; j < kFloorDiaCols; ++j) {
        const auto d = size_t(diaOf(j));
        switch (kindOf(j)) {
        case 0: put(kei, 0, j, amount(t.JyuDia[d])); break;
        case 1:
            put(kei, 0, j, t.TugiteDia[d] == Cur{} ? QString()
                                                   : vb::Format(t.TugiteDia[d], j == 4 ? QStringLiteral("######0.00")
                                                                                       : QStringLiteral("####0.0")));
            break;
        default: put(kei, 0, j, anchors(t.KiteiDia[d])); break;
        }
    }
    floorsc.label(0, 0, QStringLiteral(" 層別計(Kg)"));
    allc.label(0, 0, QStringLiteral("総重量計(Kg)"));
    put(all, 1, 0, vb::Format(t.SoJyuGokei, QStringLiteral("######0.00")));

    // Widths in digit columns (floor 8, weights 8, joints 6, anchorages 5), widened where a
    // text of the floor grid or of the totals under it would be cut; colours down the columns.
    static const double units[3] = {8, 6, 5};
    for (int j = 0; j < kFloorDiaCols; ++j) {
        const double w = twips(std::max((j == 0 ? 8 : units[kindOf(j)]) * K, widest({{g, 0}, {kei, 0}}, j, px)));
        g->setColWidth(j, w);
        kei->setColWidth(j, w);
        const int k = kindOf(j);
        const int color = j == 0 ? kHeadColor : k == 1 ? kJointColor : k == 2 ? kAnchorColor : -1;
        for (int r = 1; color >= 0 && r < 29; ++r)
            gc.paint(r, j, color);
        if (j > 0 && k > 0)
            keic.paint(0, j, k == 1 ? kJointColor : kAnchorColor);
    }
    for (CellPass* c : {&gc, &keic, &floorsc, &allc})
        c->done();
    const double sideW = twips(std::max(8 * K, std::max(widest({{floors, 0}}, 0, px), widest({{all, 0}}, 0, px))));
    floors->setColWidth(0, sideW);
    all->setColWidth(0, sideW);
    fixedColor(g, kHeadColor);
    fixedColor(floors, kHeadColor);
    fixedColor(all, 0x80FF80);
    fixedColor(kei, kJointColor);
    g->setMergeCells(vbui::flexMergeRestrictRows);
    g->setMergeRow(0, true);
    floors->setScrollBars(0);
    all->setScrollBars(0);
    kei->setScrollBars(1);

    // Placement: the floor grid 145 columns wide and 31 R high (29 rows and its scroll bar),
    // the column totals 2.4 R under it, the remark under them; the floor totals beside rows 1
    // to 28 of the floor grid and the grand total under them; print button and note above.
    vbui::CommandButton* print = ComPagePrin[TabFloorDia];
    print->setFontSize(st.ScrnFit[kFit08]);
    print->setCaption(QStringLiteral("このﾍﾟｰｼﾞ印刷"));
    const double btnH = std::max(1.8 * R, (QFontMetricsF(print->font()).height() + 6) * px);
    const double tabH = TabSyukei->Height();
    const double stripH = tabRowsHeight();
    // Where the strip is short the row unit shrinks to the text's height, then the remark to
    // three lines of its font.
    TeknKbetuSobetuInpText->setFontSize(st.ScrnFit[kFit08]);
    const double minRemark = 4 * (QFontMetricsF(TeknKbetuSobetuInpText->font()).height() + 2) * px + 50;
    // The heights hold the rows as the grids draw them (whole pixels) and the sideways scroll
    // bar in the grid's frame (the 31 and 2.4 R of the design leave it two rows' room, of which
    // it needs less), and no more, so that the remark under them keeps its lines.
    const double bar = (g->horizontalScrollBar()->sizeHint().height() + 2 * g->frameWidth()) * TwipsPerPixelY();
    const double room = tabH - stripH - 1.2 * btnH - R / 2 - minRemark - 2 * bar;
    R = std::max(textH, std::min(R, room / (29 + 1)));
    for (vbui::FlexGrid* x : {g, kei, floors, all})
        x->setRowHeight(-1, twips(R));
    const double rowH = g->RowHeight(1);
    const double floorH = std::min(31 * R, 29 * rowH + bar);
    const double keiH = std::min(2.4 * R, rowH + bar);
    double remarkH = std::max(minRemark, (tabH - stripH - floorH - keiH) / 2 * 0.8);
    double top = stripH + (tabH - stripH - floorH - keiH - remarkH) / 2;
    top = std::max(top, stripH + 1.2 * btnH + R / 4);
    // the remark down to two pixels short of the strip's edge, where its frame is drawn
    remarkH = std::min(remarkH, tabH - 2 * px - top - floorH - keiH);
    // The floor grid gives up width where the totals beside it are wider than the nine columns.
    const double floorW = std::min(145 * K, TabSyukei->Width() - 200 - sideW - 4 * px);
    const double left = std::max(100.0, (TabSyukei->Width() - floorW - sideW - 4 * px) / 2);
    g->Move(left, top, floorW, floorH);
    kei->Move(left, top + floorH, floorW, keiH);
    floors->Move(left + floorW, top + R, sideW + 4 * px, 28 * R + 4 * px);
    all->Move(left + floorW, floors->Top() + floors->Height() + 25, sideW + 4 * px, 2 * R + 4 * px);
    TeknKbetuSobetuInpText->Move(left, kei->Top() + keiH + 50, floorW, remarkH - 50);
    defaultRemark(TeknKbetuSobetuInpText, QStringLiteral("備考:各階(層)・径別、スパイラル・ウルボンも含む、全鉄筋数量(Kg)です。"
                                                         "圧接数・機械式定着数も表示しています。"
                                                         "所要数量割増率は[初期設定]の数値を使っています"));
    print->Move(left, top - 1.2 * btnH, floorW / 5, btnH);
    LabelTeknKbetuSobetu->setFontSize(st.ScrnFit[kFit10]);
    LabelTeknKbetuSobetu->Move(print->Left() + print->Width() + 100, print->Top() + (btnH - LabelTeknKbetuSobetu->Height()) / 2);
    // the column totals under their columns in every scroll position, either bar scrolling both
    kei->alignUnder(g, 1);
    unselect({g, kei, floors, all});
}

} // namespace tally
