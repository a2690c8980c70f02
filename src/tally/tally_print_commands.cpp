// The print buttons of the tally window: each asks first, then prints its tally from the
// tally data, through the shared page frame (tally_print.h).
#include "tally/frm_syukei_hyo.h"
#include "tally/tally_print.h"
#include "tally/tally_rebar_print.h"
#include "tally/tally_cells.h"

#include "platform/ui/dialogs.h"
#include "platform/ui/printer.h"
#include "shared/model/state/job_context.h"
#include "shared/model/jobfiles/job_settings.h"
#include "shared/model/formula/sheet_text.h"
#include "shared/model/tally/tally_view.h"
#include "platform/core/vb_runtime.h"

using namespace qrt95;

namespace tally {

namespace {

bool confirm(const QString& text, const QString& title)
{
    return vbui::MsgBox(text, vbui::vbOKCancel | vbui::vbExclamation, title) == vbui::vbOK;
}

} // namespace

// The structure comparison on paper, from the tally: the rows as the tab shows them, the job,
// the floors and the three areas in a heading box, the note on the total floor area and the remark.
TallyPrintTable Tally_StructureCompareTable(const TallyData& T)
{
    TallyPrintTable t;
    t.frame.title = QStringLiteral(" 部位別 構造比較表");
    t.labelCols = 1;
    static const char16_t* const heads[9] = {u"部位＼種類", u"ｺﾝｸﾘｰﾄ(m3)", u"ｺﾝ/延面(m3)", u"型枠(m2)", u"型枠/延面(m2)",
                                             u"鉄筋(kg)",   u"鉄筋/延面(kg)", u"型枠/ｺﾝ比", u"鉄筋/ｺﾝ比"};
    for (const char16_t* h : heads)
        t.header << QString::fromUtf16(h);
    const auto rows = Tally_KozoTable(T);
    for (int r = 1; r <= kRituGroups + 1; ++r) {
        const TallyKozoRow& k = rows[size_t(r)];
        t.rows.push_back({cells::compareLabel(r), cells::compareAmount(k.Con).trimmed(), cells::compareRatio(k.ConPerArea).trimmed(),
                          cells::compareAmount(k.Frm).trimmed(), cells::compareRatio(k.FrmPerArea).trimmed(),
                          cells::compareAmount(k.Tekn).trimmed(), cells::compareRatio(k.TeknPerArea).trimmed(),
                          cells::compareRatio(k.FrmPerCon).trimmed(), cells::compareRatio(k.TeknPerCon).trimmed()});
    }
    // A heading box of five rows: the job name and the generated floor area, then the floors,
    // the floor area and the building area; areas in fields of ten that never cut a figure.
    auto area = [](Cur v) {
        const QString s = vb::Format(v, QStringLiteral("###,###.#0"));
        return QString(std::max(0, 10 - int(s.size())), QLatin1Char(' ')) + s;
    };
    const JobSettings& js = jobSettings();
    const QString floors = QStringLiteral(" 地下 ") + js.TikaSu + QStringLiteral(" 階") + QStringLiteral(" 地上 ") + js.TijoSu
        + QStringLiteral(" 階 ") + QStringLiteral(" 塔屋 ") + js.ToyaSu + QStringLiteral(" 階");
    const double a = StrByteWidth(QStringLiteral(" 工事名称  １２３４５６７８９０１２３４５６７８９０ "));
    const double b = StrByteWidth(QStringLiteral(" 発生施工床面積  123,456.00 m2 "));
    const double x0 = (100 - (a + b)) / 3;
    t.heading.rows = 5;
    t.heading.step = 3;
    t.heading.items = {
        {x0, 1, QStringLiteral(" 工事名称 「") + jobContext().KojiMei + QStringLiteral("」")},
        {a + 10, 1, QStringLiteral("発生施工床面積 ") + area(T.SekoFlrMenseki) + QStringLiteral(" m2")},
        {x0, 3, floors},
        {x0 + StrByteWidth(floors) + 3, 3, QStringLiteral("床面積") + area(T.FlrMenseki) + QStringLiteral(" m2")},
        {a + 16, 3, QStringLiteral("建築面積 ") + area(T.KntkMenseki) + QStringLiteral(" m2")},
    };
    t.remark = Tally_NobeMensekiNote() + QLatin1Char('\n') + T.KozoBikoStr;
    // Columns in the unit W (the width of "8" at the body size + 3) from the left rule: labels
    // to 14 W, then 12, 10, 12, 11, 11, 10, 10 and 10 W; rows as high as "国" at that size;
    // each figure a field of 10, 7 or 12 characters centred on its column's value place.
    TallyPrintFrame& f = t.frame;
    f.unitStep = 3;
    f.pitchIsTitleHeight = true;
    f.rowsPerShort = 40;
    f.bandWidth = 100;
    f.bandRows = 25;
    f.jobPlace = TallyPrintFrame::JobInTable;
    TallyTableLayout& L = t.layout;
    L.edges = {0, 14, 26, 36, 48, 59, 70, 80, 90, 100};
    L.figureAt = {0, 2, 2.2, 2, 2.2, 0.2, 2.2, 2.2, 2.2};
    L.centreLabels = true;
    L.figureY = 0.2;
    L.totalRows = 1;
    return t;
}

namespace {

// A quantity tally: its matrix and totals in the tally, title, unit and remark.
struct QuantityTally {
    const char16_t* title;
    const char16_t* unit;
    const SyukeiCel& cel;
    const std::array<Cur, kBuiKindCount>& buiKei;
    const std::array<Cur, kSheetFloors + 2>& kaiKei;
    Cur souKei;
    int remark;   // in T.Biko
};

QuantityTally quantityOf(const TallyData& T, int tab)
{
    switch (tab) {
    case TabStFrm: return {u" 平面型枠集計表", u"m2", T.StFrmCel, T.StFrmBuiKei, T.StFrmKaiKei, T.StFrmSouKei, RemarkSF};
    case TabBndFrm:
        return {u" 曲面型枠集計表", u"m2", T.BndFrmCel, T.BndFrmBuiKei, T.BndFrmKaiKei, T.BndFrmSouKei, RemarkBF};
    case TabDplFrm:
        return {u" デッキ型枠集計表", u"m2", T.DplFrmCel, T.DplFrmBuiKei, T.DplFrmKaiKei, T.DplFrmSouKei, RemarkDkF};
    case TabTeknKg:
        return {u" 鉄筋全重量集計表", u"kg", T.TeknKgCel, T.TeknKgBuiKei, T.TeknKgKaiKei, T.TeknKgSouKei, RemarkTJ};
    default: return {u" ｺﾝｸﾘｰﾄ 集計表", u"m3", T.ConCel, T.ConBuiKei, T.ConKaiKei, T.ConSouKei, RemarkCO};
    }
}

} // namespace

TallyPrintTable Tally_QuantityTable(const TallyData& T, int tab)
{
    const QuantityTally q = quantityOf(T, tab);
    const QString unit = QString::fromUtf16(q.unit);
    TallyPrintTable t;
    t.frame.title = QString::fromUtf16(q.title);
    t.labelCols = 2;
    t.header << QStringLiteral("層") << QString();
    static const char16_t* const heads[14] = {u"基 礎", u"地中梁", u"耐圧版", u"土 間", u"地中壁", u"基礎柱", u"柱",
                                              u"梁",    u"スラブ", u"壁",     u"階 段", u"雑①",   u"雑②",   u"雑③"};
    for (const char16_t* h : heads)
        t.header << QString::fromUtf16(h);
    t.header << QStringLiteral("階計(%1)").arg(unit);
    auto amount = [](Cur v) { return v == Cur{} ? QString() : vb::Format(v, QStringLiteral("######0.00")); };
    for (int f = kSheetFloors - 1; f >= 0; --f) {
        const QString name = KaiName_At(f);
        QStringList row{QStringLiteral("%1層").arg(f, 2, 10, QLatin1Char('0')),
                        f == 0 ? QStringLiteral("基礎") : name.isEmpty() ? QString() : name + QStringLiteral("階")};
        for (int k = 0; k < kBuiKindCount; ++k)
            row << amount(q.cel[size_t(f)][size_t(k)]);
        row << amount(q.kaiKei[size_t(f)]);
        t.rows.push_back(row);
    }
    QStringList totals{QStringLiteral("部位計(%1)").arg(unit), QString()};
    for (int k = 0; k < kBuiKindCount; ++k)
        totals << amount(q.buiKei[size_t(k)]);
    totals << vb::Format(q.souKei, QStringLiteral("#######0.00")) + (unit == QStringLiteral("kg") ? unit : QString());
    t.rows.push_back(totals);
    t.remark = T.Biko[size_t(q.remark)];
    // A band 161 c by 33 rows of 1.2 p centred on the page: floor number and name, the 14 kinds
    // in 10 c each from 10.5 c, the floor totals from 150.5 c to 163 c.
    t.frame.bandWidth = 161;
    t.frame.bandRows = 33;
    t.frame.pitchFactor = 1.2;
    TallyTableLayout& L = t.layout;
    L.edges = {0, 5.5};
    for (int k = 0; k <= kBuiKindCount; ++k)
        L.edges.push_back(10.5 + 10 * k);
    L.edges.push_back(163);
    L.headX = {2, 0, 13, 23, 33, 43, 53, 63, 75, 85, 92, 105, 113, 124, 134, 144, 152};
    L.labelAt = {0.5, 0.75};
    L.figureAt = std::vector<double>(17, 0.5);
    L.figureAt[16] = 2;
    L.figureY = 1.0 / 3;
    L.splitEdge = 5.5;
    L.totalRows = 1;
    L.grandTotalCell = true;
    return t;
}

void frmSyukeiHyo::Tally_QuantityPrint(int tab)
{
    // A tally whose grand total is 0 gives no page.
    if (quantityOf(T, tab).souKei == Cur{})
        return;
    ComPrintStop->vbui::Control::setVisible(true);
    Tally_PrintTable(vbui::Printer(), Tally_QuantityTable(T, tab));
}

void frmSyukeiHyo::Tally_NormalRebarPrint()
{
    ComPrintStop->vbui::Control::setVisible(true);
    tally::Tally_NormalRebarPrint(vbui::Printer(), T, KgHyoji == 1, T.Biko[RemarkTK]);
}

void frmSyukeiHyo::Tally_SpiralRebarPrint()
{
    if (T.SprSekkyKgKei == Cur{})
        return;
    ComPrintStop->vbui::Control::setVisible(true);
    tally::Tally_ClassRebarPrint(vbui::Printer(), T, 1, KgHyoji == 1, T.Biko[RemarkSprTK]);
}

void frmSyukeiHyo::Tally_UrbonRebarPrint()
{
    if (T.UrbSekkyKgKei == Cur{})
        return;
    ComPrintStop->vbui::Control::setVisible(true);
    tally::Tally_ClassRebarPrint(vbui::Printer(), T, 2, KgHyoji == 1, T.Biko[RemarkUrbTK]);
}

void frmSyukeiHyo::Tally_RebarByElementPrint()
{
    ComPrintStop->vbui::Control::setVisible(true);
    tally::Tally_RebarByElementPrint(vbui::Printer(), T);
}

void frmSyukeiHyo::Tally_RebarDiaPrint()
{
    ComPrintStop->vbui::Control::setVisible(true);
    tally::Tally_RebarDiaPrint(vbui::Printer(), T, T.Biko[RemarkFloorDia]);
}

TallyPrintTable Tally_SubBaseTable(const TallyData& T)
{
    TallyPrintTable t;
    t.frame.title = QStringLiteral("基礎下地業 集計表");
    t.title2 = {QStringLiteral("土間下地業 集計表"), 96, 12};
    t.labelCols = 2;
    // Item names once over their columns; the units in the first row; an empty column of one
    // unit between the foundation table and the ground-slab table.
    static const char16_t* const items[18] = {u"基礎下捨ｺﾝ", u"", u"基礎下砂利", u"", u"基礎下断熱", u"", u"基礎防湿",
                                              u"基礎下砂敷", u"", u"土間下捨ｺﾝ", u"", u"土間下砂利", u"", u"土間下断熱",
                                              u"", u"土間防湿", u"土間下砂敷", u""};
    static const int m3[9] = {0, 1, 0, 1, 0, 1, 0, 0, 1};
    t.header << QString() << QString();
    QStringList units{QString(), QString()};
    for (int i = 0; i < 18; ++i) {
        if (i == 9) {
            t.header << QString();
            units << QString();
        }
        t.header << QString::fromUtf16(items[i]);
        units << (m3[i % 9] ? QStringLiteral("m3") : QStringLiteral("m2"));
    }
    t.rows.push_back(units);
    auto amount = [](Cur v) { return v == Cur{} ? QString() : vb::Format(v, QStringLiteral("####0.00")); };
    for (int r = 2; r < kSubBaseRows; ++r) {
        QStringList row{T.TigyoSouMidasi[size_t(r)], T.TigyoBuiMidasi[size_t(r)]};
        for (int i = 0; i < 18; ++i) {
            if (i == 9)
                row << QString();
            row << amount(T.SubBaseRow[size_t(i)][size_t(r)]);
        }
        t.rows.push_back(row);
    }
    QStringList totals{QString(), QStringLiteral("計")};
    for (int i = 0; i < 18; ++i) {
        if (i == 9)
            totals << QString();
        totals << amount(T.SubBaseKei[size_t(i)]);
    }
    t.rows.push_back(totals);
    t.remark = T.Biko[RemarkSG];
    // A band 175 c by 35 rows of 1.2 p: labels to 14 c, the items in 9 c each, the ground-slab
    // table from 96 c; figures in 8 characters ending at their column's right rule.
    TallyPrintFrame& f = t.frame;
    f.bandWidth = 175;
    f.bandRows = 35;
    f.pitchFactor = 1.2;
    f.jobPlace = TallyPrintFrame::JobAboveTitle;   // the job line above the titles
    TallyTableLayout& L = t.layout;
    L.edges = {0, 6};
    for (int n = 0; n <= 9; ++n)
        L.edges.push_back(14 + 9 * n);
    for (int n = 0; n <= 9; ++n)
        L.edges.push_back(96 + 9 * n);
    L.headX = {0, 0, 18, 0, 36, 0, 54, 0, 68.1, 81, 0, 0, 100, 0, 118, 0, 136, 0, 150.1, 163, 0};
    L.labelAt = {1.5, 1};
    L.lowRules = {23, 41, 59, 86, 105, 123, 141, 168};
    L.rowRules = false;
    L.figureAt = std::vector<double>(21, 0.25);
    L.figureY = 0.2;
    L.totalRows = 1;
    // The totals in a box of their own half a row under the tables.
    L.totalsGap = 0.5;
    return t;
}

void frmSyukeiHyo::Tally_SubBasePrint()
{
    ComPrintStop->vbui::Control::setVisible(true);
    Tally_PrintTable(vbui::Printer(), Tally_SubBaseTable(T));
}

void frmSyukeiHyo::Tally_StructureComparePrint()
{
    ComPrintStop->vbui::Control::setVisible(true);
    Tally_PrintTable(vbui::Printer(), Tally_StructureCompareTable(T));
}

void frmSyukeiHyo::ComPagePrin_Click(int tab)
{
    struct Ask { const char16_t* text; const char16_t* title; };
    static const Ask asks[kTallyTabs] = {
        {u"ｺﾝｸﾘｰﾄ集計表だけを印刷します。", u"ｺﾝｸﾘｰﾄ集計表印刷"},
        {u"平面型枠集計表だけを印刷します。", u"平面型枠集計表印刷"},
        {u"曲面型枠集計表だけを印刷します。", u"曲面型枠集計表印刷"},
        {u"鉄筋集計表だけを印刷します。", u"鉄筋集計表印刷"},
        {u"スパイラル鉄筋集計表だけを印刷します。", u"スパイラル鉄筋集計表印刷"},
        {u"部位別鉄筋集計表だけを印刷します。", u"部位別鉄筋集計表印刷"},
        {u"基礎下地業・土間下地業集計表を印刷します。", u"基礎下・土間下地業集計表印刷"},
        {u"構造比較表だけを印刷します。", u"構造比較表印刷"},
        {u"ウルボン鉄筋集計表だけを印刷します。", u"ウルボン鉄筋集計表印刷"},
        {u"デッキ型枠集計表だけを印刷します。", u"デッキ型枠集計表印刷"},
        {u"鉄筋重量集計表だけを印刷します。", u"鉄筋重量集計表印刷"},
        {u"鉄筋_層別径別_集計表だけを印刷します。", u"鉄筋層別径別集計表印刷"},
    };
    if (tab < 0 || tab >= kTallyTabs)
        return;
    if (!confirm(QString::fromUtf16(asks[tab].text), QString::fromUtf16(asks[tab].title)))
        return;
    printTab(tab);
}

void frmSyukeiHyo::printTab(int tab)
{
    switch (tab) {
    case TabCon:
    case TabStFrm:
    case TabBndFrm:
    case TabDplFrm:
    case TabTeknKg: Tally_QuantityPrint(tab); break;
    case TabNormal: Tally_NormalRebarPrint(); break;
    case TabSpiral: Tally_SpiralRebarPrint(); break;
    case TabUrbon: Tally_UrbonRebarPrint(); break;
    case TabByElement: Tally_RebarByElementPrint(); break;
    case TabSubBase: Tally_SubBasePrint(); break;
    case TabKozo: Tally_StructureComparePrint(); break;
    case TabFloorDia: Tally_RebarDiaPrint(); break;
    default: break;
    }
}

void frmSyukeiHyo::ComAllSyukeiPrint_Click()
{
    if (!confirm(QStringLiteral("ｺﾝｸﾘｰﾄ・型枠・鉄筋・捨ｺﾝ砂利・面積の全集計表を印刷します。"), QStringLiteral("全集計表印刷")))
        return;
    ComPrintStop->vbui::Control::setVisible(true);
    for (int tab : {TabCon, TabStFrm, TabBndFrm, TabDplFrm, TabNormal, TabSpiral, TabUrbon, TabByElement, TabSubBase,
                    TabKozo, TabTeknKg}) {
        if ((tab == TabSpiral && T.SprUmu < 1) || (tab == TabUrbon && T.UrbUmu < 1))
            continue;
        TabSyukei->setTab(tab);
        printTab(tab);
    }
}

void frmSyukeiHyo::ComPrintStop_Click()
{
    vbui::Printer().KillDoc();
    ComPrintStop->vbui::Control::setVisible(false);
}

} // namespace tally
