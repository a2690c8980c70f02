// The fills of the tally window's tabs from the tally (frmSyukeiHyo::T).
#include "platform/core/palette.h"
#include "tally/frm_syukei_hyo.h"

#include "platform/core/vb_runtime.h"
#include "shared/model/jobfiles/job_settings.h"
#include "shared/model/state/job_context.h"
#include "shared/model/tally/tally_export.h"
#include "shared/model/tally/tally_view.h"
#include "shared/model/tally/tally_weights.h"
#include "tally/tally_cells.h"

#include <QFontMetricsF>
#include <cmath>

using namespace qrt95;

namespace tally {

namespace {

QString dia(int d) { return QStringLiteral("D%1").arg(TeknKei_Code(d)); }
// One decimal, as in "12.0"; a count of 0 gives an empty string, so a diameter without joints
// leaves its cell blank.
QString count(Cur v) { return v == Cur{} ? QString() : vb::Format(v, QStringLiteral("####0.0")); }

using cells::put;

// Rows 1 .. 27 hold floors 26 .. 0.
int floorRow(int k) { return 27 - k; }

// An amount in "######0.00", empty for 0.
void Tally_AmountCell_Set(vbui::FlexGrid* g, int r, int c, Cur v)
{
    put(g, r, c, Tally_AmountText(v));
}

// The floor totals down column 0, floor 0 in the bottom row.
void Tally_KaiKeiColumn_Fill(vbui::FlexGrid* g, const std::array<Cur, 29>& kaiKei)
{
    // Floor k is read at index k of the array and written to row 27 - k: floor 0 goes to row 27,
    // floor 26 to row 1. A floor 27 would land on row 0, the header, so kSheetFloors must not
    // exceed 27.
    for (int k = 0; k < kSheetFloors; ++k)
        Tally_AmountCell_Set(g, floorRow(k), 0, kaiKei[size_t(k)]);
}

} // namespace

// Fills the grids from T, which must be complete by then. This is the full fill: Tally_RateGrid
// builds the rate table's labels, colours and merging as well as its figures, which
// Tally_RateChange_Refill does not do.
void frmSyukeiHyo::Tally_FillGrids()
{
    // A named object lives until the function returns, so it spans every fill below; an unnamed
    // temporary would end on this line.
    const vbui::FlexGrid::Fill fill(this);
    Tally_KindGrid_Fill(Con, T.ConCel, T.ConBuiKei, T.ConKaiKei, T.ConSouKei, QStringLiteral("m3"));
    Tally_KindGrid_Fill(StFrm, T.StFrmCel, T.StFrmBuiKei, T.StFrmKaiKei, T.StFrmSouKei, QStringLiteral("m2"));
    Tally_KindGrid_Fill(BndFrm, T.BndFrmCel, T.BndFrmBuiKei, T.BndFrmKaiKei, T.BndFrmSouKei, QStringLiteral("m2"));
    Tally_KindGrid_Fill(DplFrm, T.DplFrmCel, T.DplFrmBuiKei, T.DplFrmKaiKei, T.DplFrmSouKei, QStringLiteral("m2"));
    Tally_WeightGrids_Fill();
    Tally_RateGrid();
    Tally_SubBaseGrid_Fill();
    Tally_CompareGrid_Fill();
    Tally_RebarDiaGrid();
}

// Refills the weight, rate, comparison and diameter grids and leaves the concrete, formwork and
// sub-base grids as they are. The rate table gets only new figures, so Tally_RateGrid must have
// laid it out before.
void frmSyukeiHyo::Tally_RateChange_Refill()
{
    const vbui::FlexGrid::Fill fill(this);
    Tally_WeightGrids_Fill();
    Tally_RateGrid_Refresh();
    Tally_CompareGrid_Fill();
    Tally_RebarDiaGrid();
}

void frmSyukeiHyo::Tally_WeightGrids_Fill()
{
    Tally_KindWeightGrid_Fill();
    Tally_NormalRebarGrid();
    // Without spiral bars (SprUmu 0) the spiral grid is not touched here, so whatever it held
    // stays; the same goes for UrbUmu and the grid after it.
    if (T.SprUmu > 0)
        Tally_SpiralRebarGrid();
    if (T.UrbUmu > 0)
        Tally_UrbonRebarGrid();
}

void frmSyukeiHyo::Tally_KindWeightGrid_Fill()
{
    Tally_KindGrid_Fill(TeknKg, T.TeknKgCel, T.TeknKgBuiKei, T.TeknKgKaiKei, T.TeknKgSouKei, QStringLiteral("kg"));
    // its note on the premium rates on a line of its own, indented
    cells::defaultRemark(TeknKg.InpText, QStringLiteral("備考:コンクリートと同じ形式で、部位別・各階(層)ごとに鉄筋全重量をまとめています。"
                                                        "スパイラル・ウルボンも含みます。圧接箇所数・機械式定着数はこの表では無視しています。"
                                                        "\n     所要数量の鉄筋割増率は[初期設定]の数値を使っており、"
                                                        "部位別・径別に変更した割増率は反映されません"));
}

// Fills one tab's three grids: the floor by element table, the floor totals beside it and the
// element totals under it. The order matters: layout columns first, then texts, then the fit that
// measures those texts, then the room for columns the fit widened.
void frmSyukeiHyo::Tally_KindGrid_Fill(KindTab& tab, const SyukeiCel& m, const std::array<Cur, 14>& buiKei,
                                       const std::array<Cur, 29>& kaiKei, Cur souKei, const QString& unit)
{
    vbui::FlexGrid* g = tab.MainGrid;
    // the layout's columns and places, before the figures ask for more room
    tab.BuiKeiGrid->alignUnder(nullptr, 0);
    Tally_KindGrid_Columns(tab);
    g->Clear();
    put(g, 0, 0, QStringLiteral("層"));
    for (int b = 0; b < kBuiKindCount; ++b)
        put(g, 0, 2 + b, BuiKind_Name(b));
    // Floor 0's row. The loop below also visits it and replaces this text if KaiName_At(0) gives a
    // name.
    put(g, 27, 1, QStringLiteral("基礎"));
    for (int k = 0; k < kSheetFloors; ++k) {
        const int r = floorRow(k);
        // The floor number is padded to two digits: k = 3 writes "03層" in row 24.
        put(g, r, 0, QStringLiteral("%1層").arg(k, 2, 10, QLatin1Char('0')));
        const QString name = KaiName_At(k);
        // Floor 26, in row 1, never gets a name here, even if it has one; a floor without a name
        // leaves column 1 blank rather than showing a bare "階".
        if (k < 26 && !name.isEmpty())
            put(g, r, 1, name + QStringLiteral("階"));
        for (int b = 0; b < kBuiKindCount; ++b)
            Tally_AmountCell_Set(g, r, 2 + b, m[size_t(k)][size_t(b)]);
    }
    tab.KaiKeiGrid->Clear();
    put(tab.KaiKeiGrid, 0, 0, QStringLiteral("   階 計"));
    Tally_KaiKeiColumn_Fill(tab.KaiKeiGrid, kaiKei);
    tab.BuiKeiGrid->Clear();
    put(tab.BuiKeiGrid, 0, 0, QStringLiteral("部位計"));
    // Element b is in column 1 + b here but 2 + b in the main grid, because this grid has one
    // label column and the main grid two. The shift of 1 in the fit below rests on that.
    for (int b = 0; b < kBuiKindCount; ++b)
        Tally_AmountCell_Set(tab.BuiKeiGrid, 0, 1 + b, buiKei[size_t(b)]);
    // Columns 1 to 14 of the element totals stand under columns 2 to 15 of the main grid, so a
    // pair is widened together: if a total needs 80 pixels and the column above has 70, both
    // become 80. The floor totals' single column is fitted by itself, its heading measured along
    // with the figures.
    const bool widened =
        cells::fitFigures({{g, 2, 15}, {tab.BuiKeiGrid, 1, 14, g, 1}, {tab.KaiKeiGrid, 0, 0}}, tab.GridFontSize);
    Tally_KindGrid_Room(tab, widened);
    // Formatted directly rather than through Tally_AmountText, so a grand total of 0 reads
    // "0.00m3" instead of leaving the unit alone.
    Tally_TotalLabel_Set(tab, vb::Format(souKei, QStringLiteral("######0.00")) + unit);
}

// Builds the rate table: 2 label columns, a pair of columns for each diameter (2 to 23) and 2 for
// totals; a header row, then eleven blocks of five rows, ten for the groups and the last, from row
// 51, for the totals. Colours, labels and centring come first, then the figures through
// Tally_RateGrid_Refresh, then merging.
void frmSyukeiHyo::Tally_RateGrid()
{
    vbui::FlexGrid* g = MgridT4;
    g->Clear();
    g->setCols(26);
    g->setRows(56);
    cells::fixedCells(g, 1, 2);
    Tally_RateGrid_Layout();
    cells::fixedColor(g, 0xC0FFC0);
    cells::CellPass gc(g);
    auto paint = [&gc](int r, int c, int color) { gc.paint(r, c, color); };
    // Row kinds by row mod 5: 1 length, 2 design weight, 3 rate, 4 required weight, 0 spacer.
    for (int c = 0; c <= 22; ++c)
        paint(0, c, vb::palette::kGrey);
    // Row 13, for example, has kind 3 and is the rate row of group 3, matching 5g - 2 in
    // Tally_RateGrid_RituCell.
    for (int r = 1; r <= 55; ++r) {
        const int kind = r % 5;
        for (int c = 0; c < 2; ++c)
            paint(r, c, r <= 50 ? vb::palette::kLightGrey : vb::palette::kGrey);
        for (int c = 2; c <= 23; ++c) {
            // The order of the tests decides: the joint count columns (odd) are tested first, so
            // row 2 is tinted in column 3 but light grey in column 4. The totals block gets grey
            // in rows 52, 54 and 55 only.
            int color = vb::palette::kWhite;
            if (c % 2 == 1 && (kind == 1 || kind == 2 || kind == 4) && r <= 54)
                color = int(0x80000018);
            else if (r <= 50 && kind == 2)
                color = c == 22 ? vb::palette::kGrey : vb::palette::kLightGrey;
            else if ((r <= 50 && kind == 4) || r == 52 || r == 54 || r == 55)
                color = vb::palette::kGrey;
            // A white cell in an odd column is skipped, not painted: in row 3, column 4 is painted
            // white and column 5 is left alone.
            if (c % 2 == 0 || color != vb::palette::kWhite)
                paint(r, c, color);
        }
    }
    put(g, 0, 0, QStringLiteral("部位"));
    put(g, 0, 1, QStringLiteral("数量種類"));
    for (int d = 1; d <= kTeknKei; ++d) {
        // Both columns of a diameter carry the same heading, d = 1 in columns 2 and 3, so that
        // merging row 0 below can join them into one; the two "計" columns work alike.
        put(g, 0, 2 * d, dia(d));
        put(g, 0, 2 * d + 1, dia(d));
    }
    put(g, 0, 24, QStringLiteral("計"));
    put(g, 0, 25, QStringLiteral("計"));
    static const char16_t* const kinds[4] = {u"設計長さ", u"設計重量", u"割増率", u"所要重量"};
    for (int r = 1; r <= 55; ++r) {
        // Rows 1 to 5 give group 1 and rows 46 to 50 group 10. The spacer row carries the name
        // too, so the whole block can merge in column 0.
        put(g, r, 0, r > 50 ? QStringLiteral("計") : RituGroup_Name((r - 1) / 5 + 1));
        // A spacer row has no kind, and its index here would be -1.
        if (r % 5 != 0)
            put(g, r, 1, QString::fromUtf16(kinds[r % 5 - 1]));
    }
    for (int c = 0; c < 26; ++c)
        gc.align(0, c, 4);
    for (int r = 1; r <= 55; ++r)
        for (int c = 0; c < 2; ++c)
            gc.align(r, c, 4);
    // Leaves row 55, column 1 current, the last cell aligned.
    gc.done();
    Tally_RateGrid_Refresh();
    g->setMergeCells(vbui::flexMergeRestrictAll);
    g->setMergeCol(2, true);
    g->setMergeRow(0, true);
    // Rows 3, 8 up to 53 are the rate rows, where neighbouring cells with equal text may merge.
    for (int r = 3; r <= 53; r += 5) {
        g->setMergeCol(0, true);
        g->setMergeRow(r, true);
    }
}

void frmSyukeiHyo::Tally_RateGrid_RowCell(int row, int col, const DiaCur& values, const DiaCur& joints)
{
    // Integer division maps both columns of a pair to one diameter: columns 6 and 7 both give d =
    // 3, the even one showing the value and the odd one the joint count.
    const auto d = size_t(col / 2);
    put(MgridT4, row, col, col % 2 == 0 ? Tally_AmountText(values[d]) : count(joints[d]));
}

// Rows 5g - 4, 5g - 3 and 5g - 1 of group g: design lengths, design weights, required weights,
// column 2d the figure of diameter d, 2d + 1 its joint count.
void frmSyukeiHyo::Tally_RateGrid_NagasaRow(int g)
{
    for (int c = 2; c <= 23; ++c)
        Tally_RateGrid_RowCell(5 * g - 4, c, T.Bui.SekkyLen[size_t(g)], T.Bui.TugiteSu[size_t(g)]);
}

void frmSyukeiHyo::Tally_RateGrid_SekkeiJyuRow(int g)
{
    for (int c = 2; c <= 23; ++c)
        Tally_RateGrid_RowCell(5 * g - 3, c, T.Bui.SekkyKg[size_t(g)], T.Bui.TugiteSu[size_t(g)]);
    // The group's total over its diameters goes in column 24; the length row gets no such total.
    put(MgridT4, 5 * g - 3, 24, Tally_AmountText(T.Bui.BuiSekkyKg[size_t(g)]));
}

void frmSyukeiHyo::Tally_RateGrid_SyoyoJyuRow(int g)
{
    for (int c = 2; c <= 23; ++c)
        Tally_RateGrid_RowCell(5 * g - 1, c, T.Bui.SyoYoKg[size_t(g)], T.Bui.TugiteSu[size_t(g)]);
    put(MgridT4, 5 * g - 1, 24, Tally_AmountText(T.Bui.BuiSyoYoKg[size_t(g)]));
}

// A rate appears only where the group has some length in that diameter, so a blank cell does not
// mean a rate of 0. Group 2, diameter 4 is written to row 8, column 8.
void frmSyukeiHyo::Tally_RateGrid_RituCell(int g, int d)
{
    const auto G = size_t(g), D = size_t(d);
    put(MgridT4, 5 * g - 2, 2 * d,
        T.Bui.SekkyLen[G][D] != Cur{} ? vb::Format(double(T.TknRitu[G][D]), QStringLiteral("#.0")) : QString());
}

void frmSyukeiHyo::Tally_RateGrid_RituRows()
{
    for (int g = 1; g <= kRituGroups; ++g)
        for (int d = 1; d <= kTeknKei; ++d)
            Tally_RateGrid_RituCell(g, d);
}

// Rewrites the figures alone, leaving labels and colours, then fits the type to them. Rows 51, 52
// and 54 follow the group formulas with g = 11; row 53 gets no figure, as there is no overall
// rate.
void frmSyukeiHyo::Tally_RateGrid_Refresh()
{
    const TeknBuiSyukei& b = T.Bui;
    for (int g = 1; g <= kRituGroups; ++g) {
        Tally_RateGrid_NagasaRow(g);
        Tally_RateGrid_SekkeiJyuRow(g);
    }
    Tally_RateGrid_RituRows();
    for (int g = 1; g <= kRituGroups; ++g)
        Tally_RateGrid_SyoyoJyuRow(g);
    // The totals: rows 51, 52 and 54.
    for (int c = 2; c <= 23; ++c) {
        Tally_RateGrid_RowCell(51, c, b.KeiSekkyLen, b.KeiTugiteSu);
        Tally_RateGrid_RowCell(52, c, b.KeiSekkyKg, b.KeiTugiteSu);
        Tally_RateGrid_RowCell(54, c, b.KeiSyoYoKg, b.KeiTugiteSu);
    }
    put(MgridT4, 52, 24, vb::Format(b.SouSekkyKg, QStringLiteral("#######0.00")));
    put(MgridT4, 54, 24, vb::Format(b.SouSyoYoKg, QStringLiteral("#######0.00")));
    // Figures in the even columns, joint counts in the odd ones, the totals in column 24.
    cells::fitFigures({{MgridT4, 2, 24}}, rateGridPt_);
}

void frmSyukeiHyo::Tally_SubBaseGrid_Fill()
{
    static const char16_t* const ks[9] = {u"基礎捨ｺﾝ", u"基礎捨ｺﾝ", u"基礎砂利", u"基礎砂利", u"基礎断熱",
                                          u"基礎断熱", u"基礎防湿", u"基礎砂敷", u"基礎砂敷"};
    static const char16_t* const dm[9] = {u"土間捨ｺﾝ", u"土間捨ｺﾝ", u"土間砂利", u"土間砂利", u"土間断熱",
                                          u"土間断熱", u"土間防湿", u"土間砂敷", u"土間砂敷"};
    // Picks the unit for each of the nine columns and must stay in step with both heading lists: a
    // heading that occurs twice is first in m2, then in m3, and the one at index 6 is in m2 only.
    static const int m3[9] = {0, 1, 0, 1, 0, 1, 0, 0, 1};
    for (auto* g : {KisoSGGrid, DomaSGGrid, KisoSGGoKeiGrid, DomaSGGoKeiGrid})
        g->Clear();
    put(KisoSGGoKeiGrid, 0, 0, QStringLiteral("   計   "));
    for (int i = 0; i < 9; ++i) {
        const QString unit = m3[i] ? QStringLiteral("   m3   ") : QStringLiteral("   m2   ");
        put(KisoSGGrid, 0, 2 + i, QString::fromUtf16(ks[i]));
        put(KisoSGGrid, 1, 2 + i, unit);
        put(DomaSGGrid, 0, i, QString::fromUtf16(dm[i]));
        put(DomaSGGrid, 1, i, unit);
        // T keeps the foundation columns at indexes 0 to 8 and the ground floor ones at 9 to 17.
        // Only the foundation totals grid has a label column, hence 1 + i here and plain i below.
        put(KisoSGGoKeiGrid, 0, 1 + i, Tally_AmountText(T.SubBaseKei[size_t(i)]));
        put(DomaSGGoKeiGrid, 0, i, Tally_AmountText(T.SubBaseKei[size_t(9 + i)]));
    }
    // Rows 0 and 1 hold headings and units, and row r of T's arrays is row r of the grid. The row
    // labels stand only in the foundation grid, so both grids must use the same r for the same
    // place.
    for (int r = 2; r < kSubBaseRows; ++r) {
        put(KisoSGGrid, r, 0, T.TigyoSouMidasi[size_t(r)]);
        put(KisoSGGrid, r, 1, T.TigyoBuiMidasi[size_t(r)]);
        for (int i = 0; i < 9; ++i) {
            put(KisoSGGrid, r, 2 + i, Tally_AmountText(T.SubBaseRow[size_t(i)][size_t(r)]));
            put(DomaSGGrid, r, i, Tally_AmountText(T.SubBaseRow[size_t(9 + i)][size_t(r)]));
        }
    }
    // the totals' columns (their label's too) under the tables' columns
    cells::fitFigures({{KisoSGGrid, 2, 10}, {DomaSGGrid, 0, 8}, {KisoSGGoKeiGrid, 0, 9, KisoSGGrid, 1},
                       {DomaSGGoKeiGrid, 0, 8, DomaSGGrid, 0}},
                      subBasePt_);
    // Rows at least as high as the fitted text: where that is more than the layout gave, the
    // grids scroll under their header rows.
    for (auto* g : {KisoSGGrid, DomaSGGrid, KisoSGGoKeiGrid, DomaSGGoKeiGrid})
        cells::rowsHoldTheirText(g, TwipsPerPixelY());
}

void frmSyukeiHyo::Tally_CompareGrid_Fill()
{
    vbui::FlexGrid* g = MainGridKZ;
    g->Clear();
    static const char16_t* const heads[9] = {u"部位＼種類", u"ｺﾝｸﾘｰﾄ(m3)", u"ｺﾝ/延面", u"型枠(m2)", u"型/延面",
                                             u"鉄筋(Kg)",   u"筋/延面",     u"型/C比",  u"筋/C比"};
    for (int c = 0; c < 9; ++c)
        put(g, 0, c, QString::fromUtf16(heads[c]));
    const auto rows = Tally_KozoTable(T);
    for (int r = 1; r <= kRituGroups + 1; ++r) {
        const TallyKozoRow& k = rows[size_t(r)];
        put(g, r, 0, cells::compareLabel(r));
        put(g, r, 1, cells::compareAmount(k.Con));
        put(g, r, 3, cells::compareAmount(k.Frm));
        put(g, r, 5, cells::compareAmount(k.Tekn));
        // These two ratios do not involve the floor area, so they are written here, and the area
        // ratios in Tally_FloorAreaRatios_Set.
        Tally_RatioCell_Set(r, 7, k.FrmPerCon);
        Tally_RatioCell_Set(r, 8, k.TeknPerCon);
    }
    // Called after the amounts are in place, because it also fits the type to columns 1 to 8 and
    // would otherwise measure blank cells.
    Tally_FloorAreaRatios_Set();
    const JobSettings& s = jobSettings();
    KozoHeadLabel->setCaption(QStringLiteral("工事名称  ") + jobContext().KojiMei + QStringLiteral("    地下 ") + s.TikaSu
                              + QStringLiteral(" 階  地上 ") + s.TijoSu + QStringLiteral(" 階  塔屋 ") + s.ToyaSu
                              + QStringLiteral(" 階"));
    SekoFlrLabel->setCaption(QStringLiteral("発生施工床面積 ") + Tally_AreaText(T.SekoFlrMenseki) + QStringLiteral(" m2"));
    FlrMNSKtext->setText(Tally_AreaText(T.FlrMenseki));
    KNTKmskText->setText(Tally_AreaText(T.KntkMenseki));
    // The remark read again, unless an edit of it is under way: that edit stays the remark.
    if (KozoBikoText->hasFocus())
        T.KozoBikoStr = KozoBikoText->toPlainText();
    else if (KozoBikoText->toPlainText() != T.KozoBikoStr)
        KozoBikoText->setText(T.KozoBikoStr);
}

void frmSyukeiHyo::Tally_FloorAreaRatios_Set()
{
    // The table is computed again from T, so this can run by itself after an area in T changes,
    // provided the grid already holds its amounts.
    const auto rows = Tally_KozoTable(T);
    for (int r = 1; r <= kRituGroups + 1; ++r) {
        const TallyKozoRow& k = rows[size_t(r)];
        Tally_RatioCell_Set(r, 4, k.FrmPerArea);
        Tally_RatioCell_Set(r, 2, k.ConPerArea);
        Tally_RatioCell_Set(r, 6, k.TeknPerArea);
    }
    // Amounts in columns 1, 3 and 5, ratios in the others; the element names and figures whole
    // in their rows' height too.
    cells::fitFigures({{MainGridKZ, 1, 8}}, comparePt_);
    cells::rowsHoldTheirText(MainGridKZ, TwipsPerPixelY());
}

void frmSyukeiHyo::Tally_RatioCell_Set(int row, int col, std::optional<float> ratio)
{
    // A missing ratio leaves the cell empty, while a ratio of 0 is shown as 0.000, unlike an
    // amount of 0, which is blank.
    put(MainGridKZ, row, col, cells::compareRatio(ratio));
}

} // namespace tally
