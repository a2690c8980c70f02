// The print buttons of the tally window: each asks first, then prints its tally from the
// figures its tab shows, through the shared page frame (tally_print.h).
#include "tally/frm_syukei_hyo.h"
#include "tally/tally_print.h"

#include "platform/ui/dialogs.h"
#include "platform/ui/printer.h"
#include "shared/model/state/job_context.h"

using namespace qrt95;

namespace tally {

namespace {

bool confirm(const QString& text, const QString& title)
{
    return vbui::MsgBox(text, vbui::vbOKCancel | vbui::vbExclamation, title) == vbui::vbOK;
}

QString plain(const vbui::MultiLineTextBox* box)
{
    return box->toPlainText();
}

} // namespace

void frmSyukeiHyo::Tally_QuantityPrint(const KindTab& tab, const QString& title, const QString& unit)
{
    // A tally without any amount gives no page.
    if (tab.ALLkeiLabel->Caption().isEmpty())
        return;
    const vbui::FlexGrid& g = *tab.MainGrid;
    TallyPrintTable t;
    t.title = title;
    t.labelCols = 2;
    for (int c = 0; c < g.Cols(); ++c)
        t.header << g.TextMatrix(0, c);
    t.header << QStringLiteral("階計(%1)").arg(unit);
    // Every floor from 26層 down to 00層, figures or not.
    for (int r = 1; r < g.Rows(); ++r) {
        QStringList row;
        for (int c = 0; c < g.Cols(); ++c)
            row << g.TextMatrix(r, c);
        row << tab.KaiKeiGrid->TextMatrix(r, 0);
        t.rows.push_back(row);
    }
    QStringList totals{QStringLiteral("部位計(%1)").arg(unit), QString()};
    for (int c = 1; c < tab.BuiKeiGrid->Cols(); ++c)
        totals << tab.BuiKeiGrid->TextMatrix(0, c);
    totals << tab.ALLkeiLabel->Caption().trimmed();
    t.rows.push_back(totals);
    t.remark = plain(tab.InpText);
    Tally_PrintTable(vbui::Printer(), t);
}

void frmSyukeiHyo::Tally_RebarClassPrint(const RebarTab& tab, const QString& title, const QString& note)
{
    TallyPrintTable t = Tally_GridTable(*tab.MainGrid, title, 2);
    t.note = note;
    Tally_AppendGridRows(t, *tab.BuiKeiGrid, 1);
    t.rows.push_back({tab.ALLkeiLabelT0->Caption(), QString()});
    t.rows.push_back({tab.ALLkeiLabelT4->Caption(), QString()});
    t.remark = plain(tab.InpText);
    Tally_PrintTable(vbui::Printer(), t);
}

void frmSyukeiHyo::Tally_NormalRebarPrint()
{
    Tally_RebarClassPrint(Normal, QStringLiteral("普通鉄筋 集計表"),
                          QStringLiteral("普通鉄筋だけです。スパイラル筋・ウルボン筋は、別集計です。"
                                         "全数量は部位別鉄筋集計表・鉄筋径別全重集計表を参照して下さい"));
}

void frmSyukeiHyo::Tally_SpiralRebarPrint()
{
    if (T.SprSekkyKgKei != Cur{})
        Tally_RebarClassPrint(Spiral, QStringLiteral("スパイラル鉄筋 集計表"));
}

void frmSyukeiHyo::Tally_UrbonRebarPrint()
{
    if (T.UrbSekkyKgKei != Cur{})
        Tally_RebarClassPrint(Urbon, QStringLiteral("ウルボン鉄筋 集計表"));
}

void frmSyukeiHyo::Tally_RebarByElementPrint()
{
    TallyPrintTable t = Tally_GridTable(*MgridT4, QStringLiteral("鉄筋 部位別集計表"), 2, true);
    t.note = QStringLiteral("普通鉄筋・スパイラル筋・ウルボン筋全てを含みます。機械式定着板は普通鉄筋集計表を参照して下さい。");
    Tally_PrintTable(vbui::Printer(), t);
}

void frmSyukeiHyo::Tally_RebarDiaPrint()
{
    TallyPrintTable t = Tally_GridTable(*TeknKbetuSoBetuGrid, QStringLiteral("鉄筋 層別径別 集計表"), 1);
    t.note = QStringLiteral("層別、径別に鉄筋全数量(Kg)・継手ヵ所・機械定着数を集計しています｡ ");
    t.remark = plain(TeknKbetuSobetuInpText);
    Tally_PrintTable(vbui::Printer(), t);
}

void frmSyukeiHyo::Tally_SubBasePrint()
{
    TallyPrintTable t;
    t.title = QStringLiteral("基礎下地業・土間下地業 集計表");
    t.labelCols = 2;
    for (int r = 0; r < 2; ++r) {
        QStringList head;
        for (int c = 0; c < KisoSGGrid->Cols(); ++c)
            head << KisoSGGrid->TextMatrix(r, c).trimmed();
        for (int c = 0; c < DomaSGGrid->Cols(); ++c)
            head << DomaSGGrid->TextMatrix(r, c).trimmed();
        if (r == 0)
            t.header = head;
        else
            t.rows.push_back(head);
    }
    for (int r = 2; r < KisoSGGrid->Rows(); ++r) {
        QStringList row;
        for (int c = 0; c < KisoSGGrid->Cols(); ++c)
            row << KisoSGGrid->TextMatrix(r, c);
        for (int c = 0; c < DomaSGGrid->Cols(); ++c)
            row << DomaSGGrid->TextMatrix(r, c);
        t.rows.push_back(row);
    }
    QStringList totals{QStringLiteral("計"), QString()};
    for (int c = 1; c < KisoSGGoKeiGrid->Cols(); ++c)
        totals << KisoSGGoKeiGrid->TextMatrix(0, c);
    for (int c = 0; c < DomaSGGoKeiGrid->Cols(); ++c)
        totals << DomaSGGoKeiGrid->TextMatrix(0, c);
    t.rows.push_back(totals);
    t.remark = plain(inpTextSG);
    Tally_PrintTable(vbui::Printer(), t);
}

void frmSyukeiHyo::Tally_StructureComparePrint()
{
    TallyPrintTable t = Tally_GridTable(*MainGridKZ, QStringLiteral(" 部位別 構造比較表"), 1, true);
    t.note = QStringLiteral("床面積 ") + FlrMNSKtext->Text().trimmed() + QStringLiteral(" m2   建築面積 ")
        + KNTKmskText->Text().trimmed() + QStringLiteral(" m2   ") + SekoFlrLabel->Caption();
    t.remark = NobeMensekiLabel->Caption() + QLatin1Char('\n') + plain(KozoBikoText);
    Tally_PrintTable(vbui::Printer(), t);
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
    case TabCon: Tally_QuantityPrint(Con, QStringLiteral(" ｺﾝｸﾘｰﾄ 集計表"), QStringLiteral("m3")); break;
    case TabStFrm: Tally_QuantityPrint(StFrm, QStringLiteral(" 平面型枠集計表"), QStringLiteral("m2")); break;
    case TabBndFrm: Tally_QuantityPrint(BndFrm, QStringLiteral(" 曲面型枠集計表"), QStringLiteral("m2")); break;
    case TabDplFrm: Tally_QuantityPrint(DplFrm, QStringLiteral(" デッキ型枠集計表"), QStringLiteral("m2")); break;
    case TabTeknKg: Tally_QuantityPrint(TeknKg, QStringLiteral(" 鉄筋全重量集計表"), QStringLiteral("kg")); break;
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
