// The tally prints: the shared page frame pages a table by its rows and cuts no figure;
// every tally of the window prints as a PDF whose text carries its figures.
#include "tally/frm_syukei_hyo.h"
#include "tally/tally_print.h"

#include "platform/ui/printer.h"
#include "platform/ui/recording_surface.h"
#include "shared/model/jobfiles/job_files.h"
#include "shared/model/sheets/sheet_file.h"
#include "shared/model/sheets/sheet_kinds.h"
#include "shared/ui/forms/form_state.h"
#include "support/window_job_fixture.h"
#include "tally_print_fixture.h"

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>

using namespace qrt95;
using tally::frmSyukeiHyo;

namespace {

class TallyPrintFrame : public ::testing::Test {
protected:
    // An A4 landscape page at 600 dpi, as the printer gives it.
    vbui::RecordingSurface page{QSize(7016, 4961), 600};
    void SetUp() override
    {
        tallyprint::useA4LandscapeScale();
    }
};

TEST_F(TallyPrintFrame, PagesFollowTheRowsAndFiguresAreWhole)
{
    const int perPage = tally::Tally_PrintRowsPerPage(page);
    ASSERT_GT(perPage, 20);
    for (int rows : {0, 1, perPage, perPage + 1, 2 * perPage}) {
        tally::TallyPrintTable t;
        t.frame.title = "集計表";
        t.header = {"層", "量"};
        for (int i = 0; i < rows; ++i)
            t.rows.push_back({QString::number(i), "1.00"});
        page.clear();
        const int pages = tally::Tally_PrintTable(page, t);
        EXPECT_EQ(pages, std::max(1, (rows + perPage - 1) / perPage)) << rows;
        EXPECT_EQ(page.ofKind(vbui::Primitive::NewPage).size(), pages - 1) << rows;
    }
    // A figure of many digits in a table of many columns prints whole, in a smaller font.
    tally::TallyPrintTable wide;
    wide.frame.title = "広い表";
    for (int c = 0; c < 40; ++c)
        wide.header << QStringLiteral("D%1").arg(c);
    wide.rows.push_back(QStringList(40, "1234567890.12"));
    page.clear();
    tally::Tally_PrintTable(page, wide);
    int whole = 0;
    double right = 0;
    for (const vbui::Primitive& p : page.ofKind(vbui::Primitive::Text)) {
        if (p.text == "1234567890.12") {
            ++whole;
            page.setFontSize(p.fontSize);
            page.setFontName(p.fontName);
            right = std::max(right, p.v[0] + page.TextWidth(p.text));
        }
    }
    EXPECT_EQ(whole, 40);
    EXPECT_LT(right, page.ScaleLeft() + 16838);   // inside the page's right edge
}

using tallyprint::havePdfToText;
using tallyprint::pdfText;

class TallyPrintWindow : public ::testing::Test {
protected:
    testsupport::TempDriveRoot root;
    QTemporaryDir pdfDir;
    frmSyukeiHyo* f = nullptr;
    // An A4 landscape page at 600 dpi, as the printer gives it.
    vbui::RecordingSurface page{QSize(7016, 4961), 600};

    void SetUp() override
    {
        winfix::setUpJob(QStringLiteral("\\data\\d8e_001_印刷\\"), QStringLiteral("印刷"), 26);
        vbui::Screen::setPixelSizeOverride(QSize(1366, 768));
        jobSettings().TekkinRitu = QStringLiteral("4");
        jobSettings().Syoki_L1 = QStringLiteral("40");
        jobSettings().KaiSu = 2;
        clearStepWindows();
        frmSyukeiHyo::registerWindow();
        pdfDir.setAutoRemove(!qEnvironmentVariableIsSet("FRAMEQS_KEEP_PDF"));   // to look at them
        qputenv("FRAMEQS_PRINT_PDF", pdfDir.path().toLocal8Bit());
        vbui::setPrinter(nullptr);
    }
    void TearDown() override
    {
        qunsetenv("FRAMEQS_PRINT_PDF");
        vbui::Forms::reset();
        clearStepWindows();
        vbui::Screen::setPixelSizeOverride(QSize());
        EXPECT_EQ(testsupport::dialogs().pending(), 0);
    }
    static void writeSheet(int kind, int floor, const QVector<SheetRow>& rows)
    {
        ASSERT_TRUE(SheetFile_Write(JobFilePath(SheetFile_Name(kind, floor, true)), rows));
    }
    // The tally window of the step, over the sheets written so far.
    frmSyukeiHyo* openTally()
    {
        if (!openStepWindow(WorkStep::Tally))
            return nullptr;
        f = dynamic_cast<frmSyukeiHyo*>(vbui::Forms::find(frmSyukeiHyo::kName));
        return f;
    }
    // `tab` printed, the print question answered OK, on the recording page (cleared first).
    vbui::RecordingSurface& printTab(int tab)
    {
        page.clear();
        vbui::setPrinter(&page);
        testsupport::dialogs().answer(vbui::vbOK);
        f->ComPagePrin_Click(tab);
        vbui::setPrinter(nullptr);
        return page;
    }
    const vbui::Primitive* textAt(const QString& s) const { return tallyprint::findText(page.primitives(), s); }
    vbui::Primitive find(const QString& s) const { return tallyprint::textOf(page.primitives(), s); }
    // A bar row: its name, diameter and length.
    static SheetRow bar(const QString& name, int16_t dia, double length)
    {
        SheetRow r;
        r.T_MeiSyo = name;
        r.T_Kei = dia;
        r.T_ZenNaga = vb::CCur(length);
        return r;
    }
    QStringList pdfs() const
    {
        QStringList out;
        for (const QString& f : QDir(pdfDir.path()).entryList({"*.pdf"}, QDir::Files, QDir::Name))
            out << pdfDir.filePath(f);
        return out;
    }
};

TEST_F(TallyPrintWindow, EveryTallyPrintsItsFigures)
{
    if (!havePdfToText())
        GTEST_SKIP() << "pdftotext not installed";
    SheetRow c;
    c.C_MeiSyo = "C1";
    c.C_ConcVol = vb::CCur(1234567.891);   // a figure of seven integer digits
    const SheetRow main = bar("主筋", 25, 48);
    const SheetRow hoop = bar("HOOP SPR", 10, 30);
    const SheetRow urb = bar("URB", 13, 20);
    writeSheet(COLM, 1, {c, main, hoop, urb});
    ASSERT_NE(openTally(), nullptr);

    testsupport::dialogs().answer(vbui::vbOK);
    f->ComAllSyukeiPrint_Click();
    EXPECT_EQ(testsupport::dialogs().last().title, "全集計表印刷");
    const QStringList all = pdfs();
    ASSERT_EQ(all.size(), 8) << "no page for the three formworks, which hold no amount";
    const QString con = pdfText(all[0]);
    EXPECT_TRUE(con.contains("ｺﾝｸﾘｰﾄ 集計表")) << con.toStdString();
    EXPECT_TRUE(con.contains("1234567.89"));
    EXPECT_TRUE(con.contains("工事名：印刷"));
    QString every;
    for (const QString& p : all)
        every += pdfText(p);
    for (const char* s : {"普通鉄筋 集計表", "スパイラル鉄筋 集計表", "ウルボン鉄筋 集計表", "鉄筋 部位別集計表",
                          "基礎下地業 集計表", "土間下地業 集計表", "部位別 構造比較表", "鉄筋全重量集計表", "191.04", "16.80"})
        EXPECT_TRUE(every.contains(QString::fromUtf8(s))) << s;

    testsupport::dialogs().answer(vbui::vbCancel);
    f->ComPagePrin_Click(tally::TabFloorDia);
    EXPECT_EQ(pdfs().size(), 8);
    testsupport::dialogs().answer(vbui::vbOK);
    f->ComPagePrin_Click(tally::TabFloorDia);
    ASSERT_EQ(pdfs().size(), 9);
    EXPECT_TRUE(pdfText(pdfs().last()).contains("鉄筋 層別径別 集計表"));
}

// Eight-digit weights and areas, six-digit joint and anchorage counts on every tab: each printed
// figure stands whole inside its cell, clear of its rules, so no two figures run together.
TEST_F(TallyPrintWindow, EveryFigureOfEveryTabStandsWholeInsideItsCell)
{
    static const int16_t dias[] = {10, 13, 16, 19, 22, 25, 29, 32, 35, 38, 41};
    for (const int kind : {KISO, COLM, BEAM, SLAB}) {
        QVector<SheetRow> rows;
        SheetRow c;
        c.C_MeiSyo = "C1";
        c.C_ConcVol = vb::CCur(12345678.91);
        c.C_HeimenKata = vb::CCur(23456789.12);
        c.C_KyokumenKata = vb::CCur(3456789.12);
        c.C_DeckKata = vb::CCur(4567891.23);
        c.StGr_MensekiKei = vb::CCur(5678912.34);
        c.KisoSuteM2 = c.DomaSuteM2 = 5678912.f;
        c.KisoJariM3 = c.DomaJariM3 = 567891.f;
        rows.push_back(c);
        for (const int16_t d : dias) {
            SheetRow b = bar("主筋", d, 5000000.5);
            b.T_NagaSiki = "1.00k200000";   // six-digit anchorage count
            b.T_TugiteKasyo = vb::CCur(200000);
            rows.push_back(b);
        }
        SheetRow spr = bar("HOOP SPR", 13, 5000000.5);
        spr.T_TugiteKasyo = vb::CCur(200000);
        rows.push_back(spr);
        SheetRow urb = bar("URB", 13, 5000000.5);
        urb.T_TugiteKasyo = vb::CCur(200000);
        rows.push_back(urb);
        writeSheet(kind, 1, rows);
        writeSheet(kind, 2, rows);
    }
    // joints welded from D19, so that the joint counts are counted and printed
    jobSettings().AssetuSpec = QStringLiteral("1");
    jobSettings().Syoki2_2 = QStringLiteral("19");
    ASSERT_NE(openTally(), nullptr);
    for (int tab = 0; tab < tally::kTallyTabs; ++tab) {
        printTab(tab);
        const QVector<vbui::Primitive> prims = page.primitives();
        const QStringList faults = tallyprint::figuresOutsideTheirCells(page, prims, 0.08);
        EXPECT_TRUE(faults.isEmpty()) << "tab " << tab << ":\n" << faults.join("\n").toStdString();
    }
}

// The floor and diameter tally with eight-digit weights beside six-digit joint counts, printed to
// a PDF: every weight and count reads as a word of its own, none run into the next.
TEST_F(TallyPrintWindow, TheFloorDiaPdfKeepsEightDigitWeightsApartFromTheirJoints)
{
    if (!havePdfToText())
        GTEST_SKIP() << "pdftotext not installed";
    QVector<SheetRow> rows;
    for (const int16_t d : {19, 22, 25}) {
        SheetRow b = bar("主筋", d, 4160000.5);
        b.T_NagaSiki = "1.00k200000";
        b.T_TugiteKasyo = vb::CCur(200000);
        rows.push_back(b);
    }
    // joints welded from D19, so that they are counted
    jobSettings().AssetuSpec = QStringLiteral("1");
    jobSettings().Syoki2_2 = QStringLiteral("19");
    writeSheet(COLM, 1, rows);
    writeSheet(BEAM, 2, rows);
    ASSERT_NE(openTally(), nullptr);
    testsupport::dialogs().answer(vbui::vbOK);
    f->ComPagePrin_Click(tally::TabFloorDia);
    ASSERT_EQ(pdfs().size(), 1);
    const QStringList words = pdfText(pdfs().first()).split(QRegularExpression("\\s+"), Qt::SkipEmptyParts);
    QStringList figures;
    for (const QString& w : words)
        if (testsupport::isFigure(w))
            figures << w;
    for (const char* count : {"200000.0", "400000.0", "200000", "400000"})
        EXPECT_TRUE(figures.contains(count)) << count << " in " << figures.join(' ').toStdString();
    for (const QString& w : figures)
        EXPECT_LE(w.count('.'), 1) << "figures run together: " << w.toStdString();
}

// A remark typed into a tab's box prints under that tab's tally, the structure comparison's too.
TEST_F(TallyPrintWindow, ATypedRemarkPrintsUnderItsTally)
{
    SheetRow c;
    c.C_MeiSyo = "C1";
    c.C_ConcVol = vb::CCur(2.5);
    c.C_HeimenKata = vb::CCur(3);
    c.C_KyokumenKata = vb::CCur(4);
    c.C_DeckKata = vb::CCur(5);
    SheetRow s;
    s.StGr_MeiSyo = "F1";
    s.KisoSuteM2 = 10.5f;
    writeSheet(COLM, 1, {c, bar("主筋", 25, 48), bar("HOOP SPR", 10, 30), bar("URB", 13, 20)});
    writeSheet(KISO, 0, {s});
    ASSERT_NE(openTally(), nullptr);
    const struct {
        int tab;
        vbui::MultiLineTextBox* box;
    } cases[] = {
        {tally::TabCon, f->Con.InpText},       {tally::TabStFrm, f->StFrm.InpText},
        {tally::TabBndFrm, f->BndFrm.InpText}, {tally::TabDplFrm, f->DplFrm.InpText},
        {tally::TabTeknKg, f->TeknKg.InpText}, {tally::TabNormal, f->Normal.InpText},
        {tally::TabSpiral, f->Spiral.InpText}, {tally::TabUrbon, f->Urbon.InpText},
        {tally::TabSubBase, f->inpTextSG},     {tally::TabFloorDia, f->TeknKbetuSobetuInpText},
        {tally::TabKozo, f->KozoBikoText},
    };
    for (const auto& k : cases) {
        const QString typed = QStringLiteral("typed%1").arg(k.tab);
        k.box->setFocus();
        testsupport::typeText(k.box, typed);
        printTab(k.tab);
        bool printed = false;
        for (const QString& t : page.texts())
            printed = printed || t.contains(typed);
        EXPECT_TRUE(printed) << k.tab;
    }
}

// The rebar-weight tab's remark box, left at "備考:" or empty, gets the tab's own remark, its
// note on the premium rates on a line of its own; the box shows it and the tab's print, on the
// recording page and in the PDF, carries both lines under the table. A remark the user wrote
// stays through another activation.
TEST_F(TallyPrintWindow, TheRebarWeightTabsRemarkOnScreenAndInItsPrint)
{
    const QString first = QStringLiteral("備考:コンクリートと同じ形式で、部位別・各階(層)ごとに鉄筋全重量をまとめています。"
                                         "スパイラル・ウルボンも含みます。圧接箇所数・機械式定着数はこの表では無視しています。");
    const QString second = QStringLiteral("     所要数量の鉄筋割増率は[初期設定]の数値を使っており、部位別・径別に変更した割増率は反映されません");
    writeSheet(COLM, 1, {bar("主筋", 25, 48)});
    ASSERT_NE(openTally(), nullptr);
    EXPECT_EQ(f->TeknKg.InpText->toPlainText(), first + "\n" + second);
    EXPECT_EQ(f->TeknKg.InpText->Text(), first + "\r\n" + second);
    // as the table by floor and diameter has its own
    EXPECT_TRUE(f->TeknKbetuSobetuInpText->toPlainText().startsWith("備考:各階(層)・径別"));

    printTab(tally::TabTeknKg);
    QString printed;
    double firstY = -1, secondY = -1;
    for (const vbui::Primitive& p : page.primitives())
        if (p.kind == vbui::Primitive::Text) {
            printed += p.text;
            if (p.text.startsWith("備考:コンクリート"))
                firstY = p.v[1];
            if (p.text.startsWith("     所要数量"))
                secondY = p.v[1];
        }
    EXPECT_TRUE(printed.contains(first)) << printed.toStdString();
    EXPECT_TRUE(printed.contains(second)) << printed.toStdString();
    EXPECT_GT(secondY, firstY);
    ASSERT_GE(firstY, 0);
    EXPECT_GT(firstY, find(" 鉄筋全重量集計表").v[1]);

    if (havePdfToText()) {
        testsupport::dialogs().answer(vbui::vbOK);
        f->ComPagePrin_Click(tally::TabTeknKg);
        ASSERT_EQ(pdfs().size(), 1);
        const QString pdf = pdfText(pdfs().first()).simplified().remove(' ');
        for (const QString& s : {first, second})
            EXPECT_TRUE(pdf.contains(QString(s).remove(' '))) << pdf.toStdString();
    }

    f->TeknKg.InpText->setText("備考:自分で書いた備考");
    f->Form_Activate();
    EXPECT_EQ(f->TeknKg.InpText->toPlainText(), "備考:自分で書いた備考");
    f->TeknKg.InpText->setText("");
    f->Form_Activate();
    f->Form_Activate();
    EXPECT_EQ(f->TeknKg.InpText->toPlainText(), first + "\n" + second);
}

// A premium rate changed by the keyboard on the by-element tab (柱 D10 from 4 to 6 %): that tab
// shows the new required weight; the normal bars, the rebar-weight tab and the table by floor and
// diameter, on screen and on paper, stay at the job's rate and name it.
TEST_F(TallyPrintWindow, ARateChangeReachesTheByElementTabAlone)
{
    writeSheet(COLM, 1, {bar("HOOP", 10, 100)});
    writeSheet(BEAM, 1, {bar("STP", 10, 100)});
    ASSERT_NE(openTally(), nullptr);
    EXPECT_EQ(f->Normal.ALLkeiLabelT4->Caption(), "所要数量計 =116.48 Kg(4%)");   // 112.00 x 1.04
    testsupport::clickThrough(f, f->TabSyukei->mapTo(f, f->TabSyukei->TabRect(tally::TabByElement).center()));
    ASSERT_EQ(f->TabSyukei->Tab(), tally::TabByElement);
    testsupport::pressKey(f->MgridT4, vbui::vbKeyUp);   // 基礎 D10 up to 柱 D10
    ASSERT_EQ(f->MgridT4->Row(), 43);
    testsupport::pressKey(f->MgridT4, vbui::vbKeyReturn);
    ASSERT_TRUE(f->RituText->isVisibleTo(f));
    testsupport::typeText(f->RituText, "6\r");
    EXPECT_EQ(f->T.TknRitu[9][1], 6.0f);
    EXPECT_EQ(f->MgridT4->TextMatrix(44, 2), "59.36");   // 56.00 x 1.06

    EXPECT_EQ(f->Normal.ALLkeiLabelT4->Caption(), "所要数量計 =116.48 Kg(4%)");
    EXPECT_EQ(f->TeknKg.ALLkeiLabel->Caption(), "116.48kg");
    EXPECT_EQ(f->TeknKg.MainGrid->TextMatrix(26, 2 + COLM), "58.24");
    EXPECT_EQ(f->TeknKbetuSoBetuGrid->TextMatrix(27, 1), "116.48");
    printTab(tally::TabNormal);
    find("所要数量計= 116.48 Kg(割増率 4 %)");
    printTab(tally::TabTeknKg);
    find("58.24");
    find("116.48kg");
    printTab(tally::TabFloorDia);
    find("116.48");
    printTab(tally::TabByElement);
    find("59.36");
}

// The concrete tally on the printer: the 14 kinds in 10 c each from 10.5 c, headings at their
// places, 27 floor rows; a figure wider than its 9-character field widens its column and
// moves the columns right of it, so that no figure is cut or overlaps its neighbour.
TEST_F(TallyPrintWindow, QuantityTallyInItsColumnsWithWideFiguresWhole)
{
    SheetRow c;
    c.C_MeiSyo = "C1";
    c.C_ConcVol = vb::CCur(1234567.891);
    SheetRow g;
    g.C_MeiSyo = "G1";
    g.C_ConcVol = vb::CCur(3.5);
    writeSheet(COLM, 1, {c});
    writeSheet(KBEM, 1, {g});
    ASSERT_NE(openTally(), nullptr);
    printTab(tally::TabCon);

    const vbui::Primitive head = find("層");
    page.setFontName(head.fontName);
    page.setFontSize(head.fontSize);
    const double cu = page.TextWidth("8");
    EXPECT_NEAR(head.v[0], 2 * cu, 1);
    EXPECT_NEAR(find("基 礎").v[0], 13 * cu, 1);
    EXPECT_NEAR(find("地中梁").v[0], 23 * cu, 1);
    // 地中梁 (kind 1) on floor 1: its figure ends half a unit before the rule at 30.5 c.
    const vbui::Primitive kbem = find("3.50");
    EXPECT_NEAR(kbem.v[0] + page.TextWidth("3.50"), 30 * cu, 1);
    // 柱 (kind 6): ten characters in a field of nine; the column and those right of it widen.
    const vbui::Primitive wide = find("1234567.89");
    const double wideRight = wide.v[0] + page.TextWidth("1234567.89");
    const double shift = find("梁").v[0] - 85 * cu;
    EXPECT_GT(shift, 0);
    EXPECT_NEAR(wideRight, (80 - 0.5 + 0.5) * cu + shift, 1);
    EXPECT_LT(wideRight, find("梁").v[0]);
    EXPECT_GT(wide.v[0], 70.5 * cu);   // inside its own column
    EXPECT_NEAR(find("階計(m3)").v[0], 152 * cu + shift, 1);
    for (int fl = 0; fl < 27; ++fl)
        find(QStringLiteral("%1層").arg(fl, 2, 10, QLatin1Char('0')));
    find("部位計(m3)");
    find("1234571.39");   // the grand total, whole
}

// The normal rebar tally on the printer: headings and figure fields at their units (95/100 of
// "8"), the note ending at 208 units above the title box; a figure longer than its field widens
// its column and moves the diameters right of it.
TEST_F(TallyPrintWindow, NormalRebarTallyInItsColumns)
{
    SheetRow c;
    c.C_MeiSyo = "C1";
    const SheetRow d10 = bar("HOOP", 10, 123.4567);
    SheetRow d22 = bar("主筋", 22, 12345678.9);
    d22.T_TugiteKasyo = vb::CCur(2.5);
    writeSheet(COLM, 1, {c, d10, d22});
    ASSERT_NE(openTally(), nullptr);
    printTab(tally::TabNormal);

    const vbui::Primitive head = find("層");
    page.setFontName(head.fontName);
    page.setFontSize(head.fontSize);
    const double cu = page.TextWidth("8") * 0.95;
    page.setFontSize(head.fontSize - 1);
    const double w8 = page.TextWidth("8");
    EXPECT_NEAR(head.v[0], 2 * cu, 1);
    EXPECT_NEAR(find("部位").v[0], 7 * cu, 1);
    EXPECT_NEAR(find("D10").v[0], 16 * cu, 1);
    EXPECT_NEAR(find("D16").v[0], 36 * cu, 1);
    EXPECT_NEAR(find("D19").v[0], 54 * cu, 1);
    const vbui::Primitive sub = find("継(ｹ所");
    EXPECT_LT(sub.fontSize, head.fontSize - 1.5);
    // D10: 123.46 m in its field of ten characters from 12.5 units.
    const vbui::Primitive len = find("123.46");
    EXPECT_NEAR(len.v[0] + w8 * 6, 12.5 * cu + 10 * w8, 1);
    EXPECT_NEAR(len.fontSize, head.fontSize - 1, 0.01);
    // D22: eleven characters in a field of ten; its column and those right of it widen.
    const vbui::Primitive wide = find("12345681.10");   // the lap taken into the length
    EXPECT_GT(wide.v[0], 68 * cu);
    const double shift = find("D25").v[0] - 94 * cu;
    EXPECT_GT(shift, 0);
    EXPECT_NEAR(find("D22").v[0], 74 * cu, 1);
    EXPECT_NEAR(wide.v[0] + page.TextWidth(wide.text), 68.5 * cu + 10 * w8 + shift, 1);
    // The note above the title box, ending at 208 units (the table's right, widened).
    const vbui::Primitive note = find(QStringLiteral("普通鉄筋だけです。スパイラル筋・ウルボン筋は、別集計です。"
                                                     "全数量は部位別鉄筋集計表・鉄筋径別全重集計表を参照して下さい"));
    EXPECT_LT(note.v[1], 0);
    page.setFontSize(head.fontSize);
    EXPECT_NEAR(note.v[0] + page.TextWidth(note.text), 208 * cu + shift, 1);
    find("設計数量(Kg)");
}

// The sub-base tallies under two title boxes, the second over the ground-slab table at 96 units,
// the job line above them, the totals in their own row half a row under the tables; the
// structure comparison's heading box of five rows over the table, its items at their units.
TEST_F(TallyPrintWindow, SubBaseAndStructureComparisonHeadings)
{
    SheetRow c;
    c.C_MeiSyo = "C1";
    c.C_ConcVol = vb::CCur(2.5);
    writeSheet(COLM, 1, {c});
    ASSERT_NE(openTally(), nullptr);
    printTab(tally::TabSubBase);

    const vbui::Primitive* t1 = textAt("基礎下地業 集計表");
    const vbui::Primitive* t2 = textAt("土間下地業 集計表");
    const vbui::Primitive* job = textAt("工事名：印刷");
    const vbui::Primitive* kei = textAt("計");
    const vbui::Primitive* row = textAt("基礎");
    ASSERT_TRUE(t1 && t2 && job && kei && row);
    page.setFontName(t1->fontName);
    page.setFontSize(t1->fontSize - 3);
    const double cu = page.TextWidth("8");
    EXPECT_NEAR(t2->v[0], 96 * cu, 1);
    EXPECT_NEAR(t1->v[1], t2->v[1], 1e-6);
    EXPECT_LT(job->v[1], t1->v[1]);
    // Two boxes of 18 title units each at the titles' height.
    page.setFontSize(t1->fontSize);
    const double cT = page.TextWidth("8");
    int titleBoxes = 0;
    for (const vbui::Primitive& b : page.ofKind(vbui::Primitive::Box))
        if (std::fabs(b.v[1]) < 1e-6 && std::fabs((b.v[2] - b.v[0]) - 18 * cT) < 1)
            ++titleBoxes;
    EXPECT_EQ(titleBoxes, 2);
    // The totals row apart: more than a row under the last body row.
    const double pitch = textAt("土間")->v[1] - row->v[1];
    EXPECT_GT(kei->v[1] - row->v[1], 1.4 * std::fabs(pitch));

    printTab(tally::TabKozo);
    const vbui::Primitive* name = textAt(" 工事名称 「印刷」");
    const vbui::Primitive* head = textAt("部位＼種類");
    const vbui::Primitive* title = textAt(" 部位別 構造比較表");
    ASSERT_TRUE(name && head && title);
    page.setFontName(title->fontName);
    page.setFontSize(title->fontSize);
    const double w = page.TextWidth("8");
    const double hh = std::fabs(page.TextHeight("国"));
    const double x0 = (100 - (52 + 31)) / 3.0 * w;
    EXPECT_NEAR(name->v[0], x0, 1);
    EXPECT_NEAR(name->v[1], 2.2 * hh, 1);
    bool seko = false, floors = false, kntk = false;
    for (const vbui::Primitive& p : page.ofKind(vbui::Primitive::Text)) {
        if (p.text.startsWith("発生施工床面積")) {
            seko = true;
            EXPECT_NEAR(p.v[0], 62 * w, 1);
        }
        if (p.text.startsWith(" 地下 ")) {
            floors = true;
            EXPECT_NEAR(p.v[1], 4.2 * hh, 1);
        }
        if (p.text.startsWith("建築面積")) {
            kntk = true;
            EXPECT_NEAR(p.v[0], 68 * w, 1);
        }
    }
    EXPECT_TRUE(seko && floors && kntk);
    // The table's header row under the five-row heading box.
    EXPECT_GT(head->v[1], 6.2 * hh);
    EXPECT_LT(head->v[1], 7.2 * hh);
}

// The by-element note on the banner's line, ending at the table's right; the floor-by-diameter
// note inside the title band.
TEST_F(TallyPrintWindow, RebarNotesInTheirPlaces)
{
    writeSheet(COLM, 1, {SheetRow{}});
    ASSERT_NE(openTally(), nullptr);
    printTab(tally::TabByElement);
    const vbui::Primitive* note =
        textAt("普通鉄筋・スパイラル筋・ウルボン筋全てを含みます。機械式定着板は普通鉄筋集計表を参照して下さい。");
    const vbui::Primitive* banner = nullptr;
    for (const vbui::Primitive& p : page.primitives())
        if (p.kind == vbui::Primitive::Text && p.text.startsWith("zize"))
            banner = &p;
    ASSERT_TRUE(note && banner);
    EXPECT_NEAR(note->v[1], banner->v[1], 1e-6);
    EXPECT_GT(note->v[0], banner->v[0]);

    printTab(tally::TabFloorDia);
    const vbui::Primitive* dia = textAt("層別、径別に鉄筋全数量(Kg)・継手ヵ所・機械定着数を集計しています｡ ");
    const vbui::Primitive* title = textAt("鉄筋 層別径別 集計表");
    ASSERT_TRUE(dia && title);
    page.setFontName(title->fontName);
    page.setFontSize(title->fontSize);
    const double band = 1.2 * std::fabs(page.TextHeight("国"));
    EXPECT_NEAR(dia->v[1], band / 5, 1);
    page.setFontSize(dia->fontSize);
    EXPECT_NEAR(dia->v[0] + page.TextWidth(dia->text), 198 * page.TextWidth("8") * 0.95, 1);
}

} // namespace
