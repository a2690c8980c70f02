// The tally window on a job of written sheets: tabs filled, a rate and a floor area changed,
// "終 了" writes the files and a second opening reads them back.
#include "tally/frm_syukei_hyo.h"
#include "tally/tally_cells.h"

#include "platform/ui/fonts.h"
#include "shared/model/jobfiles/job_files.h"
#include "shared/model/sheets/sheet_file.h"
#include "shared/model/sheets/sheet_kinds.h"
#include "shared/model/tally/tally_engine.h"
#include "shared/model/tally/tally_export.h"
#include "support/want_texts.h"
#include "support/window_job_fixture.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>
#include <QThread>
#include <QWheelEvent>
#include <QImage>
#include <QPainter>

#include <functional>

using namespace qrt95;
using tally::frmSyukeiHyo;

namespace {

SheetRow bar(const char* name, int16_t code, double len, double joints = 0)
{
    SheetRow r;
    r.T_MeiSyo = QString::fromUtf8(name);
    r.T_Kei = code;
    r.T_ZenNaga = vb::CCur(len);
    r.T_TugiteKasyo = vb::CCur(joints);
    return r;
}

SheetRow conc(double m3, double m2)
{
    SheetRow r;
    r.C_MeiSyo = QStringLiteral("C1");
    r.C_ConcVol = vb::CCur(m3);
    r.C_HeimenKata = vb::CCur(m2);
    return r;
}

// Events handled until `done` holds, for at most `ms` milliseconds; whether it came to hold.
bool eventsBring(const std::function<bool()>& done, int ms)
{
    QDeadlineTimer limit(ms);
    while (!done()) {
        if (limit.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(10);
    }
    return true;
}

class TallyWindow : public ::testing::Test {
protected:
    testsupport::TempDriveRoot root;

    void SetUp() override
    {
        winfix::setUpJob(QStringLiteral("\\data\\d8e_001_集計\\"), QStringLiteral("集計"), 26);
        vbui::Screen::setPixelSizeOverride(QSize(1366, 768));
        JobSettings& s = jobSettings();
        s.TekkinRitu = QStringLiteral("4");
        s.Syoki_L1 = QStringLiteral("40");
        s.AssetuSpec = QStringLiteral("1");
        s.Syoki2_2 = QStringLiteral("19");
        s.KaiSu = 3;
        s.KaiName(1) = QStringLiteral("1");
        clearStepWindows();
        frmSyukeiHyo::registerWindow();
        vbui::Forms::registerFactory(kStartWindowName, [] { return new winfix::StartStub(); });
        // A column sheet on floor 1 with hoops as spiral and ウルボン bars, and a slab.
        writeSheet(COLM, 1, {conc(2.5, 12), bar("主筋", 22, 48, 8), bar("帯筋 SPR", 10, 30), bar("帯筋 URB", 13, 20),
                             bar("SPR D19", 19, 5)});
        writeSheet(SLAB, 2, {conc(10, 40), bar("上端筋", 13, 100, 4)});
    }
    void TearDown() override
    {
        vbui::Forms::reset();
        clearStepWindows();
        vbui::Screen::setPixelSizeOverride(QSize());
        EXPECT_EQ(testsupport::dialogs().pending(), 0);
    }

    static void writeSheet(int kind, int floor, const QVector<SheetRow>& rows)
    {
        ASSERT_TRUE(SheetFile_Write(JobFilePath(SheetFile_Name(kind, floor, true)), rows));
    }

    frmSyukeiHyo& open()
    {
        EXPECT_TRUE(openStepWindow(WorkStep::Tally));
        auto* f = dynamic_cast<frmSyukeiHyo*>(vbui::Forms::find(frmSyukeiHyo::kName));
        EXPECT_NE(f, nullptr);
        return *f;
    }
};

TEST_F(TallyWindow, TabsFilledRateAndAreaChangedEndWritesAndReopenReadsBack)
{
    frmSyukeiHyo& f = open();
    ASSERT_EQ(f.T.ShtCount(), 2);
    // Concrete: floor 1 is row 26, 柱 column 2 + 6.
    EXPECT_EQ(f.Con.MainGrid->TextMatrix(26, 8), "2.50");
    EXPECT_EQ(f.Con.MainGrid->TextMatrix(26, 1), "1階");
    EXPECT_EQ(f.Con.ALLkeiLabel->Caption(), "12.50m3");
    // The floor area sums every slab, ground slabs (土間) included, and its caption says so.
    EXPECT_TRUE(f.NobeMensekiLabel->Caption().contains("｢土間｣を含むスラブ面積"));
    // Normal bars: D22 welded (threshold 19) keeps its 8 joints; slab D13 laps become length.
    EXPECT_EQ(f.Normal.MainGrid->TextMatrix(27, 0), "01層");   // tally row 1 in the bottom row
    EXPECT_EQ(f.T.Sht[1].ShtNomalM[2].toDouble(), 102.08);
    EXPECT_EQ(f.T.Sht[0].ShtNomalTugite[5].toDouble(), 8);
    // Lengths, then weights, then lengths again.
    EXPECT_EQ(f.Normal.MainGrid->TextMatrix(27, 9), "48.00");   // D22 of the column sheet
    f.ComKg_Click();
    EXPECT_EQ(f.Normal.MainGrid->TextMatrix(27, 9), "145.92");
    EXPECT_EQ(f.ComKg->text(), "各項鉄筋長表示に変更");
    f.ComKg_Click();
    EXPECT_EQ(f.Normal.MainGrid->TextMatrix(27, 9), "48.00");
    EXPECT_EQ(f.ComKg->text(), "各項重量表示に変更");
    // Spiral and ウルボン hoops on their tabs; the spiral D19 row named in the note.
    EXPECT_EQ(f.Spiral.MainGrid->TextMatrix(27, 2), "30.00");
    EXPECT_EQ(f.Urbon.MainGrid->TextMatrix(27, 4), "20.00");
    EXPECT_TRUE(f.SkippedLabel->Caption().contains("SPR D19 D19")) << f.SkippedLabel->Caption().toStdString();
    // By element: 柱 is group 9, its rate row 43; D22 in column 10, its joints beside it.
    EXPECT_EQ(f.MgridT4->TextMatrix(43, 10), "4.0");
    f.TabSyukei->setTab(tally::TabByElement);
    EXPECT_EQ(f.MgridT4->Row(), 48);   // the rate row of 基礎, D10
    EXPECT_EQ(f.MgridT4->Col(), 2);
    int key = vbui::vbKeyReturn;
    f.MgridT4_KeyDown(key, 0);   // 基礎 has no bars: nothing opens
    EXPECT_FALSE(f.RituText->isVisibleTo(&f));
    // The arrows step from rate to rate: up a group, right a diameter, stopping at the edges.
    for (int k : {vbui::vbKeyUp, vbui::vbKeyDown, vbui::vbKeyDown, vbui::vbKeyUp, vbui::vbKeyLeft, vbui::vbKeyRight,
                  vbui::vbKeyRight, vbui::vbKeyRight, vbui::vbKeyRight}) {
        key = k;
        f.MgridT4_KeyDown(key, 0);
        EXPECT_EQ(key, 0);
    }
    EXPECT_EQ(f.MgridT4->Row(), 43);
    EXPECT_EQ(f.MgridT4->Col(), 10);
    EXPECT_EQ(f.MgridT4->CellBackColor(), 0xFFFF00);
    key = vbui::vbKeyReturn;
    f.MgridT4_KeyDown(key, 0);
    ASSERT_TRUE(f.RituText->isVisibleTo(&f));
    f.RituText->setText("25");   // out of range: refused
    key = vbui::vbKeyReturn;
    testsupport::dialogs().answer(vbui::vbOK);
    f.RituText_KeyPress(key);
    EXPECT_EQ(f.T.TknRitu[9][5], 4.0f);
    f.RituText->setText("12.5");
    key = vbui::vbKeyReturn;
    f.RituText_KeyPress(key);
    EXPECT_EQ(f.T.TknRitu[9][5], 12.5f);
    EXPECT_EQ(f.MgridT4->TextMatrix(43, 10), "12.5");
    EXPECT_EQ(f.MgridT4->TextMatrix(44, 10), "164.16");   // 48 m x 3.04 = 145.92, x 1.125
    // A floor area typed.
    f.TabSyukei->setTab(tally::TabKozo);
    f.FlrMNSKtext->setText("12,345.6");
    key = vbui::vbKeyReturn;
    f.FlrMNSKtext_KeyPress(key);
    EXPECT_EQ(f.T.FlrMenseki.toDouble(), 12345.6);
    EXPECT_EQ(f.FlrMNSKtext->Text(), " 12,345.60");
    f.Con.InpText->setText("備考: 一行目\n\"二行目\", です");

    f.ComSyuukeiEnd_Click();
    EXPECT_EQ(vbui::Forms::find(frmSyukeiHyo::kName), nullptr);
    for (const QString& n : Tally_ExportNames())
        EXPECT_TRUE(JobFileExists(n)) << n.toStdString();

    frmSyukeiHyo& again = open();
    EXPECT_EQ(again.T.TknRitu[9][5], 12.5f);
    EXPECT_EQ(again.T.FlrMenseki.toDouble(), 12345.6);
    EXPECT_EQ(again.Con.InpText->toPlainText(), "備考: 一行目\n\"二行目\", です");
    EXPECT_TRUE(again.Normal.InpText->toPlainText().startsWith("備考: 加工組立数量"));
}

// Opened from the start window, closed back to it and opened again: each opening loads the tally
// and fills its grids once, and the window opened again is the active one. Under a window manager
// an activation comes when the manager gives it, after the call that asked for it: each step
// waits (at most five seconds) for the window it showed to be the active one, as a user's next
// click would find it, rather than assuming it at once; a start window's activation that came
// only after the tally had opened again would be a return to the tally, and a new tally.
TEST_F(TallyWindow, EachOpeningFillsTheGridsOnce)
{
    auto activeIs = [](const QString& name) {
        return eventsBring([&] {
            vbui::Form* a = vbui::Forms::activeForm();
            return a && a->objectName() == name && a->isActiveWindow();
        }, 5000);
    };
    auto activeName = [] {
        vbui::Form* a = vbui::Forms::activeForm();
        return a ? a->objectName().toStdString() : std::string("none");
    };
    frmSyukeiHyo& first = open();
    EXPECT_TRUE(activeIs(frmSyukeiHyo::kName)) << activeName();
    EXPECT_EQ(first.Fills, 1);
    first.ComSyuukeiEnd_Click();
    EXPECT_TRUE(activeIs(kStartWindowName)) << activeName();
    frmSyukeiHyo& again = open();
    EXPECT_TRUE(activeIs(frmSyukeiHyo::kName)) << activeName();
    EXPECT_EQ(again.Fills, 1);
    EXPECT_EQ(vbui::Forms::activeForm(), &again);
    EXPECT_EQ(again.Con.MainGrid->TextMatrix(26, 8), "2.50");
}

// The layouts in column units of the strip's width: the floor-by-kind grids in 164ths of 49/50
// of it, the by-element grid in 154ths; twelve whole captions in two rows of eight tabs.
TEST_F(TallyWindow, GridsInTheirColumnUnitsAndTheTabsInTwoRows)
{
    frmSyukeiHyo& f = open();
    const double tabW = f.TabSyukei->Width();
    for (tally::KindTab* t : {&f.Con, &f.StFrm, &f.BndFrm, &f.DplFrm, &f.TeknKg}) {
        vbui::FlexGrid& g = *t->MainGrid;
        const double U = g.ColWidth(2) / 10;
        EXPECT_NEAR(U, (tabW * 49 / 50 + U) / 164, 2 * U / 164 + 15);
        EXPECT_NEAR(g.ColWidth(0), 5 * U, 15);
        EXPECT_NEAR(g.ColWidth(15), 10 * U, 15);
        EXPECT_NEAR(g.Width(), tabW * 49 / 50 - 12.5 * U, 30);
        EXPECT_NEAR(t->KaiKeiGrid->Left(), g.Left() + g.Width(), 15);
        EXPECT_NEAR(t->KaiKeiGrid->Width(), 11.1 * U, 15);
        EXPECT_NEAR(t->BuiKeiGrid->ColWidth(0), 9.9 * U, 15);
        EXPECT_NEAR(t->BuiKeiGrid->Top(), g.Top() + g.Height(), 15);
        // The font fitted so that "8" is no wider than a unit; the 28 rows show without scrolling.
        EXPECT_LE(QFontMetricsF(g.font()).horizontalAdvance(QLatin1Char('8')) * f.TwipsPerPixelX(), U + 15);
        double rows = 0;
        for (int r = 0; r < 28; ++r)
            rows += g.RowHeight(r);
        EXPECT_LE(rows, g.Height());
        // Nothing runs off the strip: the remark box under the totals, inside the tab.
        EXPECT_GE(t->InpText->Top(), t->BuiKeiGrid->Top() + t->BuiKeiGrid->Height());
        EXPECT_LE(t->InpText->Top() + t->InpText->Height(), f.TabSyukei->Height());
        EXPECT_LE(t->ALLkeiLabel->Left() + t->ALLkeiLabel->Width(), tabW + 15);
        EXPECT_GE(g.Top(), f.TabSyukei->TabHeight() * 2);
    }
    EXPECT_EQ(f.Con.ALLkeiLabel->Caption(), "12.50m3");
    EXPECT_EQ(f.StFrm.ALLkeiLabel->Caption(), "52.00m2");
    EXPECT_EQ(f.BndFrm.ALLkeiLabel->Caption(), "0.00m2");

    // By element: 26 columns, diameter d in columns 2d (figures, rates) and 2d + 1 (joints).
    vbui::FlexGrid& g = *f.MgridT4;
    ASSERT_EQ(g.Cols(), 26);
    ASSERT_EQ(g.Rows(), 56);
    const double K = tabW * 49 / 50 / 154;
    EXPECT_NEAR(g.Width(), 154 * K, 15);
    EXPECT_NEAR(g.Left(), (tabW - 154 * K) / 2, 15);
    const double widths[] = {5, 9, 10.25, 7.25};
    for (int c = 0; c < 4; ++c)
        EXPECT_NEAR(g.ColWidth(c), widths[c] * K, 15) << c;
    double sum = 0;
    for (int c = 0; c < 18; ++c)
        sum += g.ColWidth(c);
    EXPECT_NEAR(sum, 154 * K, 30);   // the label columns and the pairs D10 to D35
    EXPECT_EQ(g.TextMatrix(0, 10), "D22");
    EXPECT_EQ(g.TextMatrix(0, 11), "D22");
    EXPECT_EQ(g.TextMatrix(0, 24), "計");
    EXPECT_EQ(g.TextMatrix(41, 0), "柱");
    EXPECT_EQ(g.TextMatrix(41, 1), "設計長さ");
    EXPECT_EQ(g.TextMatrix(42, 1), "設計重量");
    EXPECT_EQ(g.TextMatrix(43, 1), "割増率");
    EXPECT_EQ(g.TextMatrix(44, 1), "所要重量");
    EXPECT_EQ(g.TextMatrix(41, 10), "48.00");   // 柱 D22: 48 m, its 8 welded joints beside
    EXPECT_EQ(g.TextMatrix(41, 11), "8.0");
    EXPECT_EQ(g.TextMatrix(42, 10), "145.92");
    EXPECT_EQ(g.TextMatrix(43, 11), "");
    EXPECT_EQ(g.TextMatrix(51, 0), "計");
    EXPECT_EQ(g.TextMatrix(53, 10), "");
    g.setRow(42);
    g.setCol(10);
    EXPECT_EQ(g.CellBackColor(), 0xC0C0C0);
    g.setCol(11);
    EXPECT_EQ(g.CellBackColor(), int(0x80000018));
    g.setRow(44);
    g.setCol(10);
    EXPECT_EQ(g.CellBackColor(), 0x808080);

    // Normal bars: 30 columns in digit units, floor 5, element 9, D10 to D16 8 each, the D16
    // joints 6, then per diameter 8, 6 and 5; the totals under the same columns.
    vbui::FlexGrid& n = *f.Normal.MainGrid;
    ASSERT_EQ(n.Cols(), 30);
    const double units[] = {5, 9, 8, 8, 8, 6, 8, 6, 5};
    for (int c = 0; c < 30; ++c) {
        if (c == 1)   // the element column, or as wide as the totals' labels over it need
            EXPECT_GE(n.ColWidth(c), 9 * K - 15);
        else
            EXPECT_NEAR(n.ColWidth(c), units[c < 9 ? c : 6 + (c - 6) % 3] * K, 15) << c;
    }
    EXPECT_EQ(n.TextMatrix(0, 5), "継手");
    EXPECT_EQ(n.TextMatrix(0, 8), "機定");
    EXPECT_EQ(f.Normal.BuiKeiGrid->ColWidth(0), n.ColWidth(0) + n.ColWidth(1));
    const QFontMetricsF fb(f.Normal.BuiKeiGrid->font());
    for (int r = 0; r < 3; ++r)
        EXPECT_LE(fb.horizontalAdvance(f.Normal.BuiKeiGrid->TextMatrix(r, 0)) * f.TwipsPerPixelX(),
                  f.Normal.BuiKeiGrid->ColWidth(0));
    EXPECT_NEAR(f.Normal.BuiKeiGrid->ColWidth(7), 5 * K, 15);   // under the D19 anchorages

    // Two rows of eight tabs, every caption whole; the selected tab's row next to the pages.
    ASSERT_EQ(f.TabSyukei->TabRows(), 2);
    const QFontMetrics fm(f.TabSyukei->font());
    for (int i = 0; i < tally::kTallyTabs; ++i) {
        const QRect r = f.TabSyukei->TabRect(i);
        EXPECT_GE(r.width(), fm.horizontalAdvance(f.TabSyukei->TabCaption(i))) << i;
        EXPECT_LE(r.right(), f.TabSyukei->width()) << i;
    }
    EXPECT_EQ(f.TabSyukei->TabRect(0).top(), f.TabSyukei->TabRect(8).bottom() + 1);
    f.TabSyukei->setTab(tally::TabFloorDia);
    EXPECT_EQ(f.TabSyukei->TabRect(8).top(), f.TabSyukei->TabRect(0).bottom() + 1);
}

// The rebar tabs: tally rows from the bottom row up, the Part's columns and colours; the
// spiral and ウルボン tabs with nine diameters and three totals grids; floors by diameter.
TEST_F(TallyWindow, RebarTabsListFromTheBottomWithTheirTotals)
{
    frmSyukeiHyo& f = open();
    ASSERT_EQ(f.T.ShtCount(), 2);   // 柱 on floor 1, then ｽﾗﾌﾞ on floor 2
    const double K = f.TabSyukei->Width() * 49 / 50 / 154;
    auto color = [](vbui::FlexGrid* g, int r, int c) {
        g->setRow(r);
        g->setCol(c);
        return g->CellBackColor();
    };

    vbui::FlexGrid* n = f.Normal.MainGrid;
    ASSERT_EQ(n->Rows(), 28);
    EXPECT_EQ(n->TextMatrix(27, 0), "01層");
    EXPECT_EQ(n->TextMatrix(27, 1), "柱");
    EXPECT_EQ(n->TextMatrix(26, 0), "02層");
    EXPECT_EQ(n->TextMatrix(26, 3), "102.08");   // slab D13 with its laps as length
    for (int r = 1; r <= 25; ++r)
        EXPECT_EQ(n->TextMatrix(r, 0), "") << r;
    EXPECT_EQ(color(n, 27, 0), 0xFFFFC0);
    EXPECT_EQ(color(n, 3, 5), 0xFFFF00);   // joints of D16
    EXPECT_EQ(color(n, 3, 8), 0x80C0FF);   // anchorages of D19
    vbui::FlexGrid* nb = f.Normal.BuiKeiGrid;
    EXPECT_EQ(nb->TextMatrix(0, 0), "設計数量(M)");
    EXPECT_EQ(nb->TextMatrix(0, 8), "48.00");   // under the D22 column
    EXPECT_EQ(nb->TextMatrix(2, 9), "8.0");     // its joints in every row
    EXPECT_EQ(color(nb, 1, 4), 0xFFFF00);
    EXPECT_EQ(color(nb, 1, 7), 0x80C0FF);
    EXPECT_NEAR(nb->Top(), n->Top() + n->Height(), 15);
    EXPECT_NEAR(n->Width(), 154 * K, 15);

    for (tally::RebarTab* t : {&f.Spiral, &f.Urbon}) {
        vbui::FlexGrid* g = t->MainGrid;
        ASSERT_EQ(g->Cols(), 20);
        ASSERT_EQ(g->Rows(), 28);
        EXPECT_EQ(g->TextMatrix(0, 18), "D35");
        EXPECT_EQ(g->TextMatrix(0, 19), "継手");
        EXPECT_EQ(g->TextMatrix(26, 0), "02層");   // every tally row, with bars or not
        EXPECT_EQ(g->TextMatrix(26, 1), "ｽﾗﾌﾞ");
        EXPECT_EQ(g->TextMatrix(25, 0), "層");     // the slots above: "層" alone
        EXPECT_EQ(color(g, 0, 4), 0xFFFF00);
        double sum = 0;
        for (int c = 0; c < 20; ++c)
            sum += g->ColWidth(c);
        EXPECT_LE(sum, g->Width());   // no sideways scrolling
        EXPECT_NEAR(g->ColWidth(2), 9.1 * K, 15);
        EXPECT_NEAR(g->ColWidth(3), 6.3 * K, 15);
        // The three totals grids stacked under the grid, their columns under its columns.
        double top = g->Top() + g->Height();
        for (vbui::FlexGrid* tg : {t->BuiKeiGrid, t->KgKeiGridT0, t->KgKeiGridT4}) {
            ASSERT_EQ(tg->Cols(), 19);
            EXPECT_NEAR(tg->Top(), top, 15);
            top = tg->Top() + tg->Height();
            EXPECT_EQ(tg->ColWidth(0), g->ColWidth(0) + g->ColWidth(1));
            EXPECT_EQ(tg->ColWidth(5), g->ColWidth(6));
        }
        EXPECT_GE(t->ALLkeiLabelT0->Top(), top - 15);
        EXPECT_GE(t->InpText->Top(), t->ALLkeiLabelT0->Top() + t->ALLkeiLabelT0->Height() - 15);
    }
    EXPECT_EQ(f.Spiral.MainGrid->TextMatrix(27, 2), "30.00");
    EXPECT_EQ(f.Spiral.BuiKeiGrid->TextMatrix(0, 1), "30.00");
    EXPECT_EQ(f.Spiral.KgKeiGridT0->TextMatrix(0, 1), "16.80");
    EXPECT_EQ(f.Spiral.KgKeiGridT4->TextMatrix(0, 1), "17.47");   // 16.80 x 1.04
    EXPECT_EQ(f.Spiral.ALLkeiLabelT0->Caption(), "設計数量計 =16.80 Kg");
    EXPECT_EQ(f.Urbon.MainGrid->TextMatrix(27, 4), "20.00");
    EXPECT_EQ(f.Urbon.KgKeiGridT0->TextMatrix(0, 3), "19.90");
    EXPECT_TRUE(f.Urbon.InpText->toPlainText().startsWith("備考: 加工組立数量 細物(D10-D13)設計数量=19.90kg"));
    // Weights: the bar columns turn to kilograms; the design lengths leave their row, its label stays.
    f.ComKg_Click();
    EXPECT_EQ(f.Spiral.MainGrid->TextMatrix(27, 2), "16.80");
    EXPECT_EQ(f.Spiral.BuiKeiGrid->TextMatrix(0, 1), "");
    EXPECT_EQ(f.Spiral.BuiKeiGrid->TextMatrix(0, 0), "設計数量(M)");
    EXPECT_EQ(f.Urbon.MainGrid->TextMatrix(27, 4), "19.90");
    EXPECT_EQ(f.Normal.BuiKeiGrid->TextMatrix(0, 8), "");
    f.ComKg_Click();
    EXPECT_EQ(f.Spiral.BuiKeiGrid->TextMatrix(0, 1), "30.00");
    EXPECT_EQ(f.Normal.BuiKeiGrid->TextMatrix(0, 8), "48.00");
    // The one ComKg on the normal and the spiral tab, beside the tab's print button; not on ウルボン.
    for (int tab : {tally::TabSpiral, tally::TabUrbon, tally::TabNormal}) {
        f.TabSyukei->setTab(tab);
        EXPECT_EQ(f.ComKg->isVisibleTo(&f), tab != tally::TabUrbon) << tab;
        if (tab != tally::TabUrbon) {
            EXPECT_EQ(f.ComKg->parentWidget(), f.TabSyukei->page(tab));
            EXPECT_NEAR(f.ComKg->Left(), f.ComPagePrin[size_t(tab)]->Left() + f.ComPagePrin[size_t(tab)]->Width(), 15);
        }
    }

    // Floors by diameter: every bar class with the premium 1.04, weights in their shortest form.
    vbui::FlexGrid* g = f.TeknKbetuSoBetuGrid;
    ASSERT_EQ(g->Cols(), 29);
    ASSERT_EQ(g->Rows(), 29);
    EXPECT_EQ(g->TextMatrix(0, 4), "D16");
    EXPECT_EQ(g->TextMatrix(1, 4), "継手");
    EXPECT_EQ(g->TextMatrix(2, 0), "26層");
    EXPECT_EQ(g->TextMatrix(28, 0), "00層");
    EXPECT_EQ(g->TextMatrix(27, 1), "17.47");    // floor 1: spiral D10, 30 m x 0.56 x 1.04
    EXPECT_EQ(g->TextMatrix(27, 2), "20.7");     // ウルボン D13 20.696
    EXPECT_EQ(g->TextMatrix(27, 8), "151.76");   // D22 48 m x 3.04 x 1.04
    EXPECT_EQ(g->TextMatrix(27, 9), "8.0");
    EXPECT_EQ(g->TextMatrix(26, 2), "105.63");   // floor 2: slab D13 102.08 m
    EXPECT_EQ(f.TeknKbetuGokeiGrid->TextMatrix(0, 0), "径別計(Kg)");
    EXPECT_EQ(f.TeknKbetuGokeiGrid->TextMatrix(0, 2), "126.33");   // the rounded floors summed
    EXPECT_EQ(f.TeknKbetuGokeiGrid->TextMatrix(0, 9), "8.0");
    EXPECT_EQ(f.TeknEachSoGokeiGrid->TextMatrix(0, 0), " 層別計(Kg)");
    EXPECT_EQ(f.TeknEachSoGokeiGrid->TextMatrix(26, 0), "189.93");   // floor 1 beside its row
    EXPECT_EQ(f.TeknEachSoGokeiGrid->TextMatrix(25, 0), "105.63");
    EXPECT_EQ(f.TknKbetuSoBetuALLkeiGrid->TextMatrix(1, 0), "295.56");
    EXPECT_EQ(color(g, 5, 4), 0xFFFF00);
    EXPECT_EQ(color(g, 5, 7), 0x80C0FF);
    EXPECT_EQ(color(f.TeknKbetuGokeiGrid, 0, 7), 0x80C0FF);
    EXPECT_NEAR(f.TeknEachSoGokeiGrid->Top(), g->Top() + g->RowHeight(0), 15);
    EXPECT_EQ(f.TeknEachSoGokeiGrid->RowHeight(0), g->RowHeight(2));
    EXPECT_NEAR(f.TeknKbetuGokeiGrid->Top(), g->Top() + g->Height(), 15);
    EXPECT_EQ(f.TeknKbetuGokeiGrid->ColWidth(8), g->ColWidth(8));
    EXPECT_TRUE(f.TeknKbetuSobetuInpText->toPlainText().startsWith("備考:各階(層)・径別"));
}

// The structure comparison by the keyboard: both area boxes show their value, 0 as ".00"; a
// floor area typed and Enter recomputes the ratios per floor area, and a ratio that rounds to
// A ratio of 0.000 shows; a floor area refused stays as typed and the ratios go back to the slab and beam area.
TEST_F(TallyWindow, AreaBoxesShowTheirValueAndRatiosShowDownToZero)
{
    frmSyukeiHyo& f = open();
    testsupport::clickThrough(&f, f.TabSyukei->mapTo(&f, f.TabSyukei->TabRect(tally::TabKozo).center()));
    ASSERT_EQ(f.TabSyukei->Tab(), tally::TabKozo);
    EXPECT_EQ(f.FlrMNSKtext->Text(), "       .00");
    EXPECT_EQ(f.KNTKmskText->Text(), "       .00");
    auto typeArea = [&](vbui::TextBox* box, const QString& text) {
        testsupport::pressKey(box, 36);
        testsupport::pressKey(box, 35, 1);
        testsupport::typeText(box, text + "\r");
    };
    typeArea(f.FlrMNSKtext, "99999");
    EXPECT_EQ(f.T.FlrMenseki.toDouble(), 99999);
    EXPECT_EQ(f.FlrMNSKtext->Text(), " 99,999.00");
    EXPECT_EQ(f.MainGridKZ->TextMatrix(9, 2), " 0.000 ");   // 2.50 m3 of 柱 over 99,999 m2
    EXPECT_EQ(f.MainGridKZ->TextMatrix(9, 7), " 4.800 ");   // formwork per concrete stays
    typeArea(f.FlrMNSKtext, "0.5");
    EXPECT_EQ(f.T.FlrMenseki.toDouble(), 0);
    EXPECT_EQ(f.FlrMNSKtext->Text(), "0.5");
    EXPECT_NE(f.MainGridKZ->TextMatrix(9, 2), " 0.000 ");
    typeArea(f.KNTKmskText, "0");
    EXPECT_EQ(f.KNTKmskText->Text(), "       .00");
}

// The ratios are singles rounded to three decimals and shown in their seven-digit form: 29137.56
// and 33670.88 m3 over a typed floor area of 1 m2 read .560 and .880, not the binary tails.
TEST_F(TallyWindow, CompareRatiosShowTheSinglesDecimalForm)
{
    writeSheet(BEAM, 1, {conc(29137.56, 0)});
    writeSheet(COLM, 1, {conc(33670.88, 0)});
    frmSyukeiHyo& f = open();
    testsupport::clickThrough(&f, f.TabSyukei->mapTo(&f, f.TabSyukei->TabRect(tally::TabKozo).center()));
    ASSERT_EQ(f.TabSyukei->Tab(), tally::TabKozo);
    testsupport::pressKey(f.FlrMNSKtext, 36);
    testsupport::pressKey(f.FlrMNSKtext, 35, 1);
    testsupport::typeText(f.FlrMNSKtext, "1\r");
    ASSERT_EQ(f.T.FlrMenseki.toDouble(), 1);
    EXPECT_EQ(f.MainGridKZ->TextMatrix(8, 2), " 29137.560 ");   // 梁
    EXPECT_EQ(f.MainGridKZ->TextMatrix(9, 2), " 33670.880 ");   // 柱
}

// A premium rate typed as letters is refused as one out of range is, saying so at the Enter: the
// box stays open with the text, the rate and the figures stay; a rate of 0 typed is taken.
TEST_F(TallyWindow, ARateThatIsNoNumberIsRefused)
{
    frmSyukeiHyo& f = open();
    testsupport::clickThrough(&f, f.TabSyukei->mapTo(&f, f.TabSyukei->TabRect(tally::TabByElement).center()));
    ASSERT_EQ(f.TabSyukei->Tab(), tally::TabByElement);
    testsupport::pressKey(f.MgridT4, vbui::vbKeyUp);   // 基礎 D10 up to 柱 D10
    ASSERT_EQ(f.MgridT4->Row(), 43);
    testsupport::pressKey(f.MgridT4, vbui::vbKeyReturn);
    ASSERT_TRUE(f.RituText->isVisibleTo(&f));
    const QString weight = f.MgridT4->TextMatrix(44, 2);
    for (const char* typed : {"abc", "21", "-", "x5"}) {
        SCOPED_TRACE(typed);
        f.RituText->selectAll();
        testsupport::dialogs().answer(vbui::vbOK);
        testsupport::typeText(f.RituText, QString::fromLatin1(typed) + "\r");
        EXPECT_EQ(testsupport::dialogs().pending(), 0);
        EXPECT_EQ(testsupport::dialogs().last().text, want::kTallyRateRefusedText);
        EXPECT_TRUE(f.RituText->isVisibleTo(&f));
        EXPECT_EQ(f.RituText->Text(), QString::fromLatin1(typed));
        EXPECT_EQ(f.T.TknRitu[9][1], 4.0f);
        EXPECT_EQ(f.MgridT4->TextMatrix(44, 2), weight);
    }
    // Full-width digits from the input method count as narrow ones.
    f.RituText->selectAll();
    testsupport::typeText(f.RituText, QStringLiteral("１２．５\r"));
    EXPECT_FALSE(f.RituText->isVisibleTo(&f));
    EXPECT_EQ(f.T.TknRitu[9][1], 12.5f);
    testsupport::pressKey(f.MgridT4, vbui::vbKeyReturn);
    ASSERT_TRUE(f.RituText->isVisibleTo(&f));
    f.RituText->selectAll();
    testsupport::typeText(f.RituText, "0\r");
    EXPECT_FALSE(f.RituText->isVisibleTo(&f));
    EXPECT_EQ(f.T.TknRitu[9][1], 0.0f);
    EXPECT_EQ(f.MgridT4->TextMatrix(44, 2), f.MgridT4->TextMatrix(42, 2));   // required = design
}

// A premium-rate file with a number past every range: the window opens, the rates it could not
// read are 0, and the note names the file.
TEST_F(TallyWindow, ADamagedRateFileIsNamedAndTheTallyGoesOn)
{
    QStringList lines(110, QStringLiteral("4"));
    lines[9 * 11 - 11 + 4] = QStringLiteral("1E+400");   // 柱 D22
    lines[9 * 11 - 11 + 1] = QStringLiteral("1E+39");    // 柱 D13
    QFile file(vb::localPath(JobFilePath("TKNritu.d8e")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write((lines.join("\r\n") + "\r\n").toLatin1());
    file.close();
    frmSyukeiHyo& f = open();
    EXPECT_EQ(f.T.TknRitu[9][5], 0.0f);
    EXPECT_EQ(f.T.TknRitu[9][2], 0.0f);
    EXPECT_EQ(f.MgridT4->TextMatrix(43, 10), ".0");
    EXPECT_TRUE(f.SkippedLabel->isVisibleTo(&f));
    EXPECT_TRUE(f.SkippedLabel->Caption().contains("TKNritu.d8e")) << f.SkippedLabel->Caption().toStdString();
    EXPECT_TRUE(f.SkippedLabel->CaptionFits(f.SkippedLabel->Caption())) << "the note stands whole in its box";
}

TEST_F(TallyWindow, AFileThatCannotBeWrittenIsToldAndTheWindowStays)
{
    frmSyukeiHyo& f = open();
    ASSERT_TRUE(QDir().mkpath(vb::localPath(JobFilePath("KozoBiko.d8e"))));
    testsupport::dialogs().answer(vbui::vbOK);
    f.ComSyuukeiEnd_Click();
    EXPECT_TRUE(testsupport::dialogs().last().text.contains("KozoBiko.d8e"));
    EXPECT_NE(vbui::Forms::find(frmSyukeiHyo::kName), nullptr);
    EXPECT_TRUE(JobFileExists("TKNritu.d8e"));
    int cancel = 0;
    f.Form_QueryUnload(cancel, vbui::vbFormControlMenu);
    EXPECT_NE(cancel, 0);
}

} // namespace

namespace {

// Every tab of a job with figures on every kind: each control of the tab inside the strip and
// under its tab rows, each caption whole. With FRAMEQS_SHOTS=<folder> (run under a window
// manager, QT_QPA_PLATFORM=xcb; tools/screenshots.sh does) it also saves a screenshot of each
// tab and the prints as PDF files there.
TEST_F(TallyWindow, EveryTabShowsItsControlsWholeInsideTheStrip)
{
    for (int b = 0; b < kBuiKindCount; ++b)
        for (int k : {0, 1, 2, 3})
            writeSheet(b, k, {conc(1.5 + b + k, 10 + b), bar("主筋", 13, 100 + 10 * k, 2), bar("主筋", 25, 40 + b, 4)});
    SheetRow sub;
    sub.KisoSuteM2 = 12.5f;
    sub.KisoSuteM3 = 0.63f;
    sub.DomaSuteAtu = 0.05f;
    sub.DomaSuteM2 = 30;
    sub.DomaSuteM3 = 1.5f;
    writeSheet(DOMA, 0, {sub, bar("SPR", 10, 12), bar("URB", 13, 7), bar("SPR", 22, 3)});
    frmSyukeiHyo& f = open();
    // 56 tally rows: the first (基礎, floor 0) in the bottom row, the last (雑③, floor 3) under the header.
    ASSERT_EQ(f.T.ShtCount(), 56);
    EXPECT_EQ(f.Normal.MainGrid->Rows(), 57);
    EXPECT_EQ(f.Normal.MainGrid->TextMatrix(56, 0), "00層");
    EXPECT_EQ(f.Normal.MainGrid->TextMatrix(56, 1), "基礎");
    EXPECT_EQ(f.Normal.MainGrid->TextMatrix(1, 0), "03層");
    EXPECT_EQ(f.Spiral.MainGrid->TextMatrix(1, 1), "雑③");
    const QString out = qEnvironmentVariable("FRAMEQS_SHOTS");
    vbui::SSTab& strip = *f.TabSyukei;
    const int rowsBottom = strip.TabRows() * strip.TabRect(0).height();
    for (int tab = 0; tab < tally::kTallyTabs; ++tab) {
        strip.setTab(tab);
        for (int i = 0; i < 10; ++i)
            QCoreApplication::processEvents();
        QWidget* page = strip.page(tab);
        for (QObject* o : page->children()) {
            auto* w = qobject_cast<QWidget*>(o);
            if (!w || !w->isVisibleTo(&f))
                continue;
            const QRect g = w->geometry();
            const std::string what = std::to_string(tab) + " " + w->objectName().toStdString();
            EXPECT_GE(g.left(), 0) << what;
            EXPECT_GT(g.top(), rowsBottom) << what;
            EXPECT_LE(g.right(), page->width()) << what;
            EXPECT_LE(g.bottom(), page->height()) << what;
            if (auto* l = dynamic_cast<vbui::Label*>(w)) {
                // One line, or as many wrapped lines as the label's height holds.
                const int lines = l->WordWrap() ? std::max(1, g.height() / l->fontMetrics().height()) : 1;
                EXPECT_LE(l->fontMetrics().horizontalAdvance(l->Caption()), l->WordWrap() ? lines * (g.width() - 4) : g.width()) << what;
            }
            if (auto* b = dynamic_cast<vbui::CommandButton*>(w)) {
                EXPECT_LT(b->fontMetrics().horizontalAdvance(b->text()), g.width()) << what;
            }
            // Every grid in a text of ten pixels or more, every row, its headers too, at least
            // as high as a line of its text.
            if (auto* grid = dynamic_cast<vbui::FlexGrid*>(w)) {
                EXPECT_GE(grid->fontMetrics().height(), 10) << what;
                for (int r = 0; r < grid->Rows(); ++r)
                    EXPECT_GE(grid->rowHeight(r), grid->fontMetrics().height()) << what << " row " << r;
            }
        }
        if (!out.isEmpty())
            QGuiApplication::primaryScreen()->grabWindow(0).save(
                out + QStringLiteral("/tally-%1.png").arg(tab, 2, 10, QLatin1Char('0')));
    }
    for (vbui::CommandButton* b : {f.ComAllSyukeiPrint, f.ComSyuukeiEnd}) {
        EXPECT_LT(b->fontMetrics().horizontalAdvance(b->text()), b->width()) << b->text().toStdString();
        EXPECT_LE(b->geometry().bottom(), strip.geometry().top());
    }
    if (out.isEmpty())
        return;
    qputenv("FRAMEQS_PRINT_PDF", out.toLocal8Bit());
    testsupport::dialogs().answer(vbui::vbOK).answer(vbui::vbOK);
    f.ComAllSyukeiPrint_Click();
    f.ComPagePrin_Click(tally::TabFloorDia);
    qunsetenv("FRAMEQS_PRINT_PDF");
}

} // namespace

namespace {

// Many rows left out of the tally: the note shows the first of them whole and counts the others;
// all of them stand under the pointer.
TEST_F(TallyWindow, ALongNoteStandsWholeInItsBoxAndCountsTheRest)
{
    QVector<SheetRow> rows;
    for (int i = 1; i <= 40; ++i)
        rows << bar(QStringLiteral("帯筋 SPR %1").arg(i).toUtf8().constData(), 22, 10);
    writeSheet(BEAM, 1, rows);
    frmSyukeiHyo& f = open();
    const QString note = f.SkippedLabel->Caption();
    EXPECT_TRUE(f.SkippedLabel->CaptionFits(note)) << note.toStdString();
    EXPECT_TRUE(note.contains("柱 1階 行5 SPR D19 D19")) << note.toStdString();
    EXPECT_FALSE(note.contains("行40 帯筋 SPR 40")) << note.toStdString();
    EXPECT_TRUE(note.contains("ほか")) << note.toStdString();
    EXPECT_TRUE(f.SkippedLabel->toolTip().contains("行40 帯筋 SPR 40 D22")) << f.SkippedLabel->toolTip().toStdString();
    EXPECT_TRUE(f.SkippedLabel->toolTip().contains("SPR D19 D19"));
}

// A rate cell reached by the mouse and changed: it alone shows as the current rate; the cell the
// cursor stood on before goes white.
TEST_F(TallyWindow, ARateCellClickedAndChangedIsTheOnlyCurrentOne)
{
    frmSyukeiHyo& f = open();
    testsupport::clickThrough(&f, f.TabSyukei->mapTo(&f, f.TabSyukei->TabRect(tally::TabByElement).center()));
    ASSERT_EQ(f.TabSyukei->Tab(), tally::TabByElement);
    vbui::FlexGrid* g = f.MgridT4;
    auto colour = [g](int r, int c) {
        g->setRow(r);
        g->setCol(c);
        return g->CellBackColor();
    };
    const int cyan = colour(48, 2);
    g->scrollTo(g->model()->index(43, 10));
    testsupport::clickThrough(&f, g->viewport()->mapTo(&f, g->visualRect(g->model()->index(43, 10)).center()));
    ASSERT_EQ(g->Row(), 43);
    ASSERT_EQ(g->Col(), 10);
    testsupport::pressKey(g, vbui::vbKeyReturn);
    ASSERT_TRUE(f.RituText->isVisibleTo(&f));
    testsupport::typeText(f.RituText, "6\r");
    EXPECT_EQ(f.T.TknRitu[9][5], 6.0f);
    EXPECT_EQ(colour(43, 10), cyan);
    EXPECT_EQ(colour(48, 2), 0xFFFFFF);
}

} // namespace

namespace {

// A grand total of many digits stands whole in its box on every quantity tab, inside the strip
// and beside the kind totals.
TEST_F(TallyWindow, WideGrandTotalsStandWhole)
{
    writeSheet(BEAM, 1, {conc(1234567.89, 7654321.5), bar("主筋", 41, 99999.5)});
    frmSyukeiHyo& f = open();
    for (const tally::KindTab* t : {&f.Con, &f.StFrm, &f.BndFrm, &f.DplFrm, &f.TeknKg}) {
        EXPECT_TRUE(t->ALLkeiLabel->CaptionFits(t->ALLkeiLabel->Caption())) << t->ALLkeiLabel->Caption().toStdString();
        EXPECT_LE(t->ALLkeiLabel->Left() + t->ALLkeiLabel->Width(), f.TabSyukei->Width() + 15);
        // beside the kind totals, never over their last figure
        EXPECT_GE(t->ALLkeiLabel->Left(), t->KaiKeiGrid->Left() - 15) << t->ALLkeiLabel->Caption().toStdString();
    }
    EXPECT_TRUE(f.Con.ALLkeiLabel->Caption().startsWith("1234580.39"));
}

} // namespace

namespace {

// Whether a zero drawn in `font` as the grids draw their figures, without smoothing, keeps its
// inside open on every line between its top and its bottom: where one line is inked across, as
// an 8 is at its waist, the zero reads as an 8 or a 6.
bool zeroStaysOpen(QFont font)
{
    font.setStyleStrategy(QFont::NoAntialias);
    return tally::cells::zeroReadsAsZero(font);
}

// A two-storey job of ordinary figures at 1366 x 768: every floor-by-kind grid shows them at the
// size its layout gives ("8" no wider than the column unit), at full width, whole and legible.
TEST_F(TallyWindow, AnOrdinaryJobShowsItsFiguresAtTheLayoutSize)
{
    // The check itself: the gothic's zero at 10 px fills its middle line, at 11 px it stays open.
    ASSERT_FALSE(zeroStaysOpen(vbui::makeFont(vbui::kGothic, 7.5)));
    ASSERT_TRUE(zeroStaysOpen(vbui::makeFont(vbui::kGothic, 8.3)));
    jobSettings().KaiSu = 2;
    jobSettings().KaiName(2) = QStringLiteral("2");
    writeSheet(BEAM, 1, {conc(1229.07, 334.08), bar("主筋", 25, 1234.5)});
    writeSheet(BEAM, 2, {conc(334.08, 1229.07), bar("主筋", 22, 880.25)});
    frmSyukeiHyo& f = open();
    EXPECT_EQ(f.Con.MainGrid->TextMatrix(26, 2 + BEAM), "1229.07");
    EXPECT_EQ(f.StFrm.MainGrid->TextMatrix(26, 2 + BEAM), "334.08");
    for (const tally::KindTab* t : {&f.Con, &f.StFrm, &f.BndFrm, &f.DplFrm, &f.TeknKg})
        for (vbui::FlexGrid* g : {t->MainGrid, t->BuiKeiGrid, t->KaiKeiGrid}) {
            EXPECT_DOUBLE_EQ(g->FontSize(), t->GridFontSize) << g->objectName().toStdString();
            EXPECT_EQ(g->FontStretch(), 100) << g->objectName().toStdString();
            EXPECT_TRUE(zeroStaysOpen(g->font())) << g->objectName().toStdString();
            for (int r = 0; r < g->Rows(); ++r)
                for (int c = 0; c < g->Cols(); ++c)
                    EXPECT_TRUE(g->TextFits(c, g->TextMatrix(r, c))) << g->objectName().toStdString() << " " << r << " " << c;
        }
}

// A job of 24 storeys whose rebar weights reach seven digits (柱 3,621,074.64 kg over its
// floors, premium included) and with one sheet of the largest figures: every text of every grid of every tab
// stands whole in its cell, lengths and weights alike, at both screen sizes, in a type whose
// zero reads as a zero; so do the grand totals of 20,029,639.42 m3 and 20,130,410.38 m2.
TEST_F(TallyWindow, EveryFigureStandsWholeAtBothScreenSizes)
{
    jobSettings().KaiSu = 24;
    for (int k = 1; k <= 24; ++k) {
        jobSettings().KaiName(k) = QString::number(k);
        writeSheet(COLM, k, {conc(1234.56, 5432.1), bar("主筋", 41, 12880.76), bar("帯筋", 13, 9876.5)});
    }
    SheetRow sub = conc(9999999.99, 9999999.99);
    sub.KisoSuteM2 = 99999.99f;
    sub.DomaSuteAtu = 50;   // a blinding under the ground slab counts with its thickness
    sub.DomaSuteM2 = 99999.99f;
    writeSheet(DOMA, 0, {sub});
    writeSheet(ZAT3, 25, {conc(9999999.99, 9999999.99), bar("主筋", 10, 9999999.99), bar("主筋", 41, 1, 99999.9)});

    // With FRAMEQS_SHOTS=<folder> each tab is saved there as a picture, in lengths and in weights.
    const QString shots = qEnvironmentVariable("FRAMEQS_SHOTS");
    for (const QSize screen : {QSize(1366, 768), QSize(1920, 1080)}) {
        vbui::Screen::setPixelSizeOverride(screen);
        frmSyukeiHyo& f = open();
        const std::string at = std::to_string(screen.width()) + "x" + std::to_string(screen.height());
        EXPECT_EQ(f.TeknKg.BuiKeiGrid->TextMatrix(0, 1 + COLM), "3621074.64") << at;
        EXPECT_EQ(f.KisoSGGrid->TextMatrix(19, 2), "99999.99") << at;   // 00層 土間
        EXPECT_EQ(f.DomaSGGrid->TextMatrix(19, 0), "99999.99") << at;
        for (int weights = 0; weights < 2; ++weights) {
            for (int tab = 0; tab < tally::kTallyTabs; ++tab) {
                if (!shots.isEmpty()) {
                    f.TabSyukei->setTab(tab);
                    for (int i = 0; i < 10; ++i)
                        QCoreApplication::processEvents();
                    f.grab().save(shots + QStringLiteral("/tally-wide-%1-%2-%3.png").arg(screen.width()).arg(weights).arg(tab, 2, 10, QLatin1Char('0')));
                }
                for (auto* g : f.TabSyukei->page(tab)->findChildren<vbui::FlexGrid*>())
                    for (int r = 0; r < g->Rows(); ++r)
                        for (int c = 0; c < g->Cols(); ++c)
                            EXPECT_TRUE(g->TextFits(c, g->TextMatrix(r, c)))
                                << at << " tab " << tab << " " << g->objectName().toStdString() << " (" << r << ", " << c
                                << ") " << g->TextMatrix(r, c).toStdString();
            }
            f.ComKg_Click();
        }
        // The smallest type any grid shows its figures in still draws a zero that reads as one.
        for (int tab = 0; tab < tally::kTallyTabs; ++tab)
            for (auto* g : f.TabSyukei->page(tab)->findChildren<vbui::FlexGrid*>())
                EXPECT_TRUE(zeroStaysOpen(g->font())) << at << " " << g->objectName().toStdString() << " "
                                                      << g->FontSize() << " pt, " << g->FontStretch() << " %";
        // So do the floor counts and areas over the structure comparison.
        for (const QWidget* w : std::initializer_list<const QWidget*>{f.KozoHeadLabel, f.FlrMNSKtext, f.KNTKmskText, f.SekoFlrLabel})
            EXPECT_TRUE(zeroStaysOpen(w->font())) << at << " " << w->objectName().toStdString();
        // So does each grand total, whole in its box.
        for (const tally::KindTab* t : {&f.Con, &f.StFrm, &f.BndFrm, &f.DplFrm, &f.TeknKg}) {
            const vbui::Label* l = t->ALLkeiLabel;
            EXPECT_TRUE(l->CaptionFits(l->Caption())) << at << " " << l->Caption().toStdString();
            EXPECT_TRUE(zeroStaysOpen(l->font())) << at << " " << l->Caption().toStdString() << " "
                                                  << l->FontSize() << " pt, " << l->font().stretch() << " %";
        }
        // The structure comparison's rows as high as its text: no name or figure over another.
        EXPECT_GE(f.MainGridKZ->rowHeight(1), QFontMetrics(f.MainGridKZ->font()).height()) << at;
        f.ComSyuukeiEnd_Click();
    }
}

} // namespace

namespace {

// A figure too wide for its column at the grid's size narrows or steps down the grid's type, and
// once it is gone the type comes back: 930,000 m of D41 in 柱 weigh 9,765,000.00 kg, eight digits
// at the rate of 4 %, and 9,000,000 m2 of formwork over a floor area of 1 m2 is a ratio of
// seven digits in a narrow column.
TEST_F(TallyWindow, AFitFontComesBackOnceTheWideFigureIsGone)
{
    writeSheet(COLM, 1, {conc(2500, 9000000), bar("主筋", 41, 930000)});
    frmSyukeiHyo& f = open();
    ASSERT_EQ(f.MgridT4->TextMatrix(44, 22).size(), 11);
    // the width of a grid's type: its size, narrowed by its stretch
    auto typeWidth = [](const vbui::FlexGrid* g) { return g->FontSize() * g->FontStretch(); };
    const double rateWide = typeWidth(f.MgridT4);
    f.TabSyukei->setTab(tally::TabByElement);
    f.MgridT4->setRow(43);
    f.MgridT4->setCol(22);
    int key = vbui::vbKeyReturn;
    f.MgridT4_KeyDown(key, 0);
    ASSERT_TRUE(f.RituText->isVisibleTo(&f));
    f.RituText->setText("0");
    key = vbui::vbKeyReturn;
    f.RituText_KeyPress(key);
    ASSERT_EQ(f.MgridT4->TextMatrix(44, 22), "9765000.00");
    EXPECT_GT(typeWidth(f.MgridT4), rateWide);
    EXPECT_TRUE(f.MgridT4->TextFits(22, "9999999.99"));

    f.TabSyukei->setTab(tally::TabKozo);
    std::vector<double> fonts;
    for (const char* area : {"1", "10000"}) {
        f.FlrMNSKtext->setText(QString::fromUtf8(area));
        key = vbui::vbKeyReturn;
        f.FlrMNSKtext_KeyPress(key);
        fonts.push_back(typeWidth(f.MainGridKZ));
        for (int r = 1; r <= 11; ++r)
            for (int c = 1; c <= 8; ++c)
                EXPECT_TRUE(f.MainGridKZ->TextFits(c, f.MainGridKZ->TextMatrix(r, c))) << area << " " << r << " " << c;
    }
    EXPECT_EQ(f.MainGridKZ->TextMatrix(9, 6), " 976.500 ");
    EXPECT_GT(fonts[1], fonts[0]);
}

} // namespace

namespace {

// The runs of inked pixel columns in `rect` of `img`: a pixel counts as ink where it is at least
// a quarter of the grey scale darker or lighter than the rect's most common colour (its
// background, the highlight too), so that characters standing apart make one run each.
std::vector<std::pair<int, int>> inkRuns(const QImage& img, QRect rect)
{
    rect &= img.rect();
    std::map<QRgb, int> colours;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            ++colours[img.pixel(x, y)];
    QRgb back = 0;
    int most = -1;
    for (const auto& [c, n] : colours)
        if (n > most)
            back = c, most = n;
    std::vector<std::pair<int, int>> runs;
    bool inRun = false;
    for (int x = rect.left(); x <= rect.right(); ++x) {
        bool ink = false;
        for (int y = rect.top(); y <= rect.bottom() && !ink; ++y)
            ink = std::abs(qGray(img.pixel(x, y)) - qGray(back)) >= 64;
        if (ink && !inRun)
            runs.emplace_back(x, x);
        if (ink)
            runs.back().second = x;
        inRun = ink;
    }
    return runs;
}

// The fewest runs of inked pixel columns of `text` drawn black on white in `font`, from a few
// starting points a fraction of a pixel apart (where a glyph lands on the pixels moves a touch).
int inkRunsOf(const QFont& font, const QString& text)
{
    const QFontMetrics fm(font);
    int fewest = int(text.size());
    for (const double x : {4.0, 4.25, 4.5, 4.75}) {
        QImage img(fm.horizontalAdvance(text) + 10, fm.height() + 4, QImage::Format_RGB32);
        img.fill(Qt::white);
        QPainter p(&img);
        p.setFont(font);
        p.setPen(Qt::black);
        p.drawText(QPointF(x, 2 + fm.ascent()), text);
        p.end();
        fewest = std::min(fewest, int(inkRuns(img, img.rect()).size()));
    }
    return fewest;
}

// Every figure of the grid's columns first .. last as painted: its characters (digits, point,
// sign) as far apart as in full-width type of the grid's size, where each stands clear of the
// next but for the pairs the gothic itself joins at these sizes (4 and 8 beside 4 or 8, say),
// and all of them inside the cell. Cells off the grid's view are scrolled into it first.
// Returns the figures checked.
int figuresStandApart(vbui::FlexGrid* g, int first, int last, const std::string& what)
{
    int checked = 0;
    QFont full = g->font();
    full.setStretch(100);
    QImage img = g->grab().toImage();
    for (int c = first; c <= last; ++c)
        for (int r = g->FixedRows(); r < g->Rows(); ++r) {
            const QString text = g->TextMatrix(r, c);
            if (text.isEmpty())
                continue;
            const QModelIndex i = g->model()->index(r, c);
            if (!g->viewport()->rect().contains(g->visualRect(i))) {
                g->scrollTo(i);
                QCoreApplication::processEvents();
                img = g->grab().toImage();
            }
            const QRect cell = g->visualRect(i).translated(g->viewport()->mapTo(g, QPoint(0, 0)));
            const auto runs = inkRuns(img, cell);
            const int apart = inkRunsOf(full, text);
            EXPECT_GE(3 * apart, 2 * int(text.size())) << what << " " << text.toStdString();
            EXPECT_GE(int(runs.size()), apart)
                << what << " (" << r << ", " << c << ") " << text.toStdString() << ": characters touch or are cut";
            if (!runs.empty()) {
                EXPECT_GT(runs.front().first, cell.left()) << what << " (" << r << ", " << c << ") cut on the left";
                EXPECT_LT(runs.back().second, cell.right()) << what << " (" << r << ", " << c << ") cut on the right";
            }
            ++checked;
        }
    return checked;
}

// A job whose rebar weights reach eight digits, 18,208,703.21 kg in all, at 1366 x 768: on the
// rebar-weight tab every figure of the floors, the kind totals and the floor totals is painted
// with its digits apart, none cut, in type no smaller than the legible size and whose zero stays
// open; where the columns cannot hold them so, the grid gives them room and scrolls, the kind
// totals under the columns they total. The same at 1920 x 1080. On an X screen the tab is chosen
// with the pointer and, with FRAMEQS_SHOTS, pictured.
TEST_F(TallyWindow, EightDigitWeightsArePaintedWithTheirDigitsApart)
{
    jobSettings().KaiSu = 4;
    for (int k = 1; k <= 4; ++k)
        jobSettings().KaiName(k) = QString::number(k);
    writeSheet(COLM, 1, {bar("主筋", 41, 1515966.11), bar("帯筋", 13, 9004.75)});
    writeSheet(COLM, 2, {bar("主筋", 41, 4567.02)});
    writeSheet(BEAM, 1, {bar("主筋", 41, 100000.8)});
    writeSheet(BEAM, 3, {bar("主筋", 38, 824.7)});
    writeSheet(SLAB, 2, {bar("上端筋", 10, 160000)});
    writeSheet(WALL, 4, {bar("縦筋", 13, 8860)});
    writeSheet(KISO, 0, {bar("ベース筋", 41, 36000.6)});
    for (const QSize screen : {QSize(1366, 768), QSize(1920, 1080)}) {
        vbui::Screen::setPixelSizeOverride(screen);
        frmSyukeiHyo& f = open();
        const std::string at = std::to_string(screen.width()) + "x" + std::to_string(screen.height());
        EXPECT_EQ(f.TeknKg.ALLkeiLabel->Caption(), "18208703.21kg") << at;
        if (testsupport::xInput()) {
            testsupport::activate(&f);
            testsupport::xClick(f.TabSyukei, f.TabSyukei->TabRect(tally::TabTeknKg).center());
            testsupport::xSettle();
        } else {
            f.TabSyukei->setTab(tally::TabTeknKg);
        }
        ASSERT_EQ(f.TabSyukei->Tab(), tally::TabTeknKg) << at;
        for (int i = 0; i < 10; ++i)
            QCoreApplication::processEvents();
        testsupport::xShot(&f, QStringLiteral("tally-eight-digits-%1").arg(screen.width()));
        const tally::KindTab& t = f.TeknKg;
        int figures = 0;
        for (const auto& [g, first, last] : {std::tuple{t.MainGrid, 2, 15}, std::tuple{t.BuiKeiGrid, 1, 14},
                                              std::tuple{t.KaiKeiGrid, 0, 0}}) {
            const std::string what = at + " " + g->objectName().toStdString();
            EXPECT_GE(QFontMetrics(g->font()).height(), tally::cells::kLegibleFigurePx) << what;
            EXPECT_TRUE(zeroStaysOpen(g->font())) << what;
            figures += figuresStandApart(g, first, last, what);
            for (int r = 0; r < g->Rows(); ++r)
                for (int c = first; c <= last; ++c)
                    EXPECT_TRUE(g->TextFits(c, g->TextMatrix(r, c))) << what << " (" << r << ", " << c << ")";
        }
        EXPECT_EQ(figures, 7 + 5 + 5) << at;
        // each kind total under its own column, the grid scrolled or not
        t.MainGrid->setLeftCol(2 + COLM);
        QCoreApplication::processEvents();
        const int mainX = t.MainGrid->mapTo(&f, QPoint(t.MainGrid->columnViewportPosition(2 + COLM), 0)).x()
                          + t.MainGrid->viewport()->mapTo(t.MainGrid, QPoint(0, 0)).x();
        const int keiX = t.BuiKeiGrid->mapTo(&f, QPoint(t.BuiKeiGrid->columnViewportPosition(1 + COLM), 0)).x()
                         + t.BuiKeiGrid->viewport()->mapTo(t.BuiKeiGrid, QPoint(0, 0)).x();
        EXPECT_NEAR(keiX, mainX, 2) << at;
        EXPECT_EQ(t.BuiKeiGrid->TextMatrix(0, 1 + COLM).indexOf('.'), 8) << at;   // eight digits
        if (screen.width() == 1366) {
            // the room given while the wide figures stand, taken back once they are gone
            EXPECT_GT(t.MainGrid->ColWidth(2 + COLM), 10 * t.U + 15);
            EXPECT_GT(t.KaiKeiGrid->Width(), t.KaiKeiPlace[2] + 15);
            writeSheet(COLM, 1, {bar("主筋", 41, 15.5)});
            writeSheet(BEAM, 1, {bar("主筋", 41, 10)});
            writeSheet(KISO, 0, {bar("ベース筋", 41, 36)});
            f.Form_Activate();
            EXPECT_EQ(f.TeknKg.BuiKeiGrid->TextMatrix(0, 1 + COLM), "50041.12");   // floor 2's and the new 169.26
            for (int c = 2; c < 16; ++c)
                EXPECT_NEAR(t.MainGrid->ColWidth(c), 10 * t.U, 15) << c;
            EXPECT_NEAR(t.BuiKeiGrid->ColWidth(0), 9.9 * t.U, 15);
            EXPECT_NEAR(t.MainGrid->Width(), t.MainPlace[2], 15);
            EXPECT_NEAR(t.KaiKeiGrid->Left(), t.KaiKeiPlace[0], 15);
            EXPECT_NEAR(t.KaiKeiGrid->Width(), t.KaiKeiPlace[2], 15);
            EXPECT_NEAR(t.BuiKeiGrid->Width(), t.BuiKeiPlace[2], 15);
            EXPECT_EQ(figuresStandApart(t.MainGrid, 2, 15, at + " again"), 7);
            writeSheet(COLM, 1, {bar("主筋", 41, 1515966.11), bar("帯筋", 13, 9004.75)});
            writeSheet(BEAM, 1, {bar("主筋", 41, 100000.8)});
            writeSheet(KISO, 0, {bar("ベース筋", 41, 36000.6)});
        }
        f.ComSyuukeiEnd_Click();
    }
}

} // namespace

namespace {

// The figures' size found by halving is the one the step-by-step search of the sizes from the
// layout's size down to the legible size finds, for figures that fit at the largest size, in
// between, at the legible size only or at none; a handful of sizes is tried, not every step.
// Where none fits, the gothic at 11 px keeps its full width (narrowed, its digits touch) and
// the figures are told to need more room.
TEST(TallyFigureFont, HalvingFindsTheSizeTheStepsFind)
{
    const QFont gothic = vbui::makeFont(vbui::kGothic, 9);
    const double from = 14.39996, legible = 8.3;
    // room for figures of the given width per point at full width, in points
    for (const double room : {200.0, 143.9996, 130.0, 112.2, 99.99, 90.0, 84.0, 83.0, 82.9, 60.0}) {
        auto ratio = [&](const QFont& f) { return room / (10 * f.pointSizeF() * f.stretch() / 100.0); };
        double want = std::max(from, legible);
        while (want - 0.1 >= legible - 1e-6 && room / (10 * want) < 1)
            want -= 0.1;
        const bool fitsSomewhere = room / (10 * want) >= 1;
        int tried = 0;
        const tally::cells::FigureFont got = tally::cells::legibleFigureFont(gothic, from, legible, [&](const QFont& f) {
            ++tried;
            return ratio(f);
        });
        EXPECT_EQ(got.fits, fitsSomewhere) << room;
        EXPECT_NEAR(got.font.pointSizeF(), want, 1e-9) << room;
        EXPECT_EQ(got.font.stretch(), 100) << room;
        EXPECT_LE(tried, 8) << room << ": of " << std::lround((from - legible) / 0.1) + 1 << " sizes";
    }
    // the gothic's digits at 11 px touch once narrowed; at full width its zero stays open
    QFont narrowed = vbui::makeFont(vbui::kGothic, legible);
    EXPECT_TRUE(tally::cells::figuresRead(narrowed));
    narrowed.setStretch(90);
    EXPECT_FALSE(tally::cells::figuresRead(narrowed));
}

// A grid's fit is kept while its texts, its columns and its font stay, and made again once one
// of them changes: a wider figure gets a smaller size or, past the legible size, the room of a
// wider column.
TEST(TallyFigureFont, AGridsFitIsKeptWhileItsTextsAndColumnsStay)
{
    vbui::FlexGrid g(nullptr, 3, 3);
    g.setFontName(vbui::kGothic);
    g.setFontSize(12);
    g.setTightTextMargins(true);
    g.setColumnWidth(1, 80);
    using Texts = std::vector<std::pair<int, QString>>;
    const Texts narrow{{1, "1234.56"}}, wide{{1, "1234567.89"}}, wider{{1, "123456789012.34"}};
    const tally::cells::FigureFit& first = tally::cells::figureFit(&g, narrow, 12);
    EXPECT_TRUE(first.fitted.fits);
    EXPECT_DOUBLE_EQ(first.fitted.font.pointSizeF(), 12);
    EXPECT_TRUE(first.room.empty());
    EXPECT_EQ(&tally::cells::figureFit(&g, narrow, 12), &first);
    EXPECT_EQ(tally::cells::figureFit(&g, narrow, 12).texts, narrow);
    const double wideAt = tally::cells::figureFit(&g, wide, 12).fitted.font.pointSizeF();
    EXPECT_LT(wideAt, 12);
    EXPECT_GE(QFontMetrics(tally::cells::figureFit(&g, wide, 12).fitted.font).height(), tally::cells::kLegibleFigurePx);
    g.setColumnWidth(1, 200);
    EXPECT_DOUBLE_EQ(tally::cells::figureFit(&g, wide, 12).fitted.font.pointSizeF(), 12);
    g.setColumnWidth(1, 80);
    const tally::cells::FigureFit& roomy = tally::cells::figureFit(&g, wider, 12);
    EXPECT_FALSE(roomy.fitted.fits);
    EXPECT_EQ(roomy.fitted.font.stretch(), 100);
    ASSERT_EQ(roomy.room.size(), 1u);
    EXPECT_EQ(roomy.room[0].first, 1);
    EXPECT_GE(roomy.room[0].second - g.CellTextMargins(), QFontMetricsF(roomy.fitted.font).horizontalAdvance("123456789012.34"));
    tally::cells::figureFits().erase(&g);
}

// A grid's fit goes with the grid: one made later where it stood fits its own figures afresh
// and has no widths of the other's to give back.
TEST(TallyFigureFont, AGridsFitGoesWithTheGrid)
{
    auto* g = new vbui::FlexGrid(nullptr, 3, 3);
    g->setFontName(vbui::kGothic);
    g->setFontSize(12);
    g->setColumnWidth(1, 80);
    const vbui::FlexGrid* at = g;
    EXPECT_FALSE(tally::cells::figureFit(g, {{1, "123456789012.34"}}, 12).room.empty());
    EXPECT_EQ(tally::cells::figureFits().count(at), 1u);
    delete g;
    EXPECT_EQ(tally::cells::figureFits().count(at), 0u);
}

} // namespace

namespace {

// A sub-base figure too wide for its column at the legible size widens the column, and the
// totals' column under it alike; once it is gone both have their layout's width again.
TEST_F(TallyWindow, TheSubBaseTablesGiveTheRoomBackOnceTheWideFigureIsGone)
{
    SheetRow sub = conc(10, 10);
    sub.KisoSuteM2 = 1234568.0f;
    writeSheet(DOMA, 0, {sub});
    frmSyukeiHyo& f = open();
    ASSERT_EQ(f.KisoSGGrid->TextMatrix(19, 2), "1234568.00");
    const int column = f.KisoSGGrid->columnWidth(3);   // a column of no figure keeps the layout's width
    EXPECT_GT(f.KisoSGGrid->columnWidth(2), column);
    EXPECT_EQ(f.KisoSGGoKeiGrid->columnWidth(1), f.KisoSGGrid->columnWidth(2));
    EXPECT_TRUE(f.KisoSGGrid->TextFits(2, "1234568.00"));
    EXPECT_GE(QFontMetrics(f.KisoSGGrid->font()).height(), tally::cells::kLegibleFigurePx);
    sub.KisoSuteM2 = 12.5f;
    writeSheet(DOMA, 0, {sub});
    f.Form_Activate();
    ASSERT_EQ(f.KisoSGGrid->TextMatrix(19, 2), "12.50");
    EXPECT_EQ(f.KisoSGGrid->columnWidth(2), column);
    EXPECT_EQ(f.KisoSGGoKeiGrid->columnWidth(1), column);
}

} // namespace

namespace {

// On a window too low for the floor rows once the eight-digit weights widened the columns and
// the main grid scrolls sideways (1280 x 720), the floor totals stand level with their floors
// wherever the main grid is scrolled to, the foundation's row at the bottom included.
TEST_F(TallyWindow, FloorTotalsStayLevelWithTheirFloorsWhileTheWidenedGridScrolls)
{
    jobSettings().KaiSu = 4;
    writeSheet(COLM, 1, {bar("主筋", 41, 1515966.11)});
    writeSheet(ZAT3, 3, {bar("主筋", 41, 1515966.11)});
    writeSheet(KISO, 0, {bar("ベース筋", 41, 36000.6)});
    vbui::Screen::setPixelSizeOverride(QSize(1280, 720));
    frmSyukeiHyo& f = open();
    f.TabSyukei->setTab(tally::TabTeknKg);
    for (int i = 0; i < 10; ++i)
        QCoreApplication::processEvents();
    const tally::KindTab& t = f.TeknKg;
    ASSERT_GT(t.MainGrid->horizontalScrollBar()->maximum(), 0) << "the eight digits widen the columns";
    ASSERT_GT(t.MainGrid->verticalScrollBar()->maximum(), 0) << "the rows do not fit above the scroll bar";
    auto rowTop = [&](vbui::FlexGrid* g, int r) {
        return g->viewport()->mapTo(&f, QPoint(0, g->rowViewportPosition(r))).y();
    };
    QScrollBar* bar = t.MainGrid->verticalScrollBar();
    for (const int at : {bar->maximum(), bar->maximum() / 2, 0}) {
        bar->setValue(at);
        QCoreApplication::processEvents();
        for (int r = 1; r < 28; ++r)
            EXPECT_EQ(rowTop(t.KaiKeiGrid, r), rowTop(t.MainGrid, r)) << "scrolled to " << at << ", row " << r;
    }
    f.ComSyuukeiEnd_Click();
}

} // namespace

namespace {

// The painted lines of a remark box: for each line of its text, whether the line's band lies
// inside the box's view and has glyphs painted in it. A line cut by the box's bottom edge, or
// seen only by scrolling, fails.
std::vector<std::string> remarkLinesCut(vbui::MultiLineTextBox* box)
{
    std::vector<std::string> cut;
    QWidget* view = box->viewport();
    const QImage img = view->grab().toImage();
    const double dpr = img.devicePixelRatio();
    auto inked = [&](int top, int bottom) {
        for (int y = std::max(0, int(top * dpr)); y <= std::min(img.height() - 1, int(bottom * dpr)); ++y)
            for (int x = 0; x < img.width(); ++x)
                if (qGray(img.pixel(x, y)) < 128)
                    return true;
        return false;
    };
    if (box->verticalScrollBar()->maximum() != 0)
        cut.push_back("the box scrolls by " + std::to_string(box->verticalScrollBar()->maximum()) + " lines");
    for (QTextBlock b = box->document()->firstBlock(); b.isValid(); b = b.next()) {
        QTextLayout* layout = b.layout();
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            QTextCursor c(b);
            c.setPosition(b.position() + line.textStart());
            const QRect r = box->cursorRect(c);
            const int top = r.top(), bottom = r.top() + int(std::ceil(line.height())) - 1;
            const std::string which = "block " + std::to_string(b.blockNumber()) + " line " + std::to_string(i) + " at "
                                      + std::to_string(top) + ".." + std::to_string(bottom) + " of "
                                      + std::to_string(view->height());
            if (top < 0 || bottom >= view->height())
                cut.push_back(which + " outside the box");
            else if (line.textLength() > 0 && !inked(top, bottom))
                cut.push_back(which + " not painted");
        }
    }
    return cut;
}

// Every remark box of every tab, at both screen sizes, shows all of its text as the window
// fills it (the rebar-weight tab's two lines, the floor-by-diameter tab's long line, the rebar
// tabs' weights): each line painted inside the box, none cut at its edge or left to a scroll.
TEST_F(TallyWindow, EveryRemarkShowsItsTextWholeAtBothScreenSizes)
{
    for (const QSize screen : {QSize(1366, 768), QSize(1920, 1080)}) {
        vbui::Screen::setPixelSizeOverride(screen);
        frmSyukeiHyo& f = open();
        const std::string at = std::to_string(screen.width()) + "x" + std::to_string(screen.height());
        EXPECT_TRUE(f.TeknKg.InpText->toPlainText().contains(QStringLiteral("\n     所要数量の鉄筋割増率は"))) << at;
        int boxes = 0;
        for (int tab = 0; tab < tally::kTallyTabs; ++tab) {
            f.TabSyukei->setTab(tab);
            for (int i = 0; i < 10; ++i)
                QCoreApplication::processEvents();
            testsupport::xShot(&f, QStringLiteral("tally-remark-%1-%2").arg(screen.width()).arg(tab, 2, 10, QLatin1Char('0')));
            for (auto* box : f.TabSyukei->page(tab)->findChildren<vbui::MultiLineTextBox*>()) {
                if (!box->isVisibleTo(&f))
                    continue;
                ++boxes;
                for (const std::string& c : remarkLinesCut(box))
                    ADD_FAILURE() << at << " tab " << tab << " " << box->objectName().toStdString() << ": " << c;
            }
        }
        EXPECT_EQ(boxes, 11) << at;
        f.ComSyuukeiEnd_Click();
    }
}

} // namespace

namespace {

// A totals grid standing under a main grid: its column c under the main grid's column c + shift.
struct InLine {
    vbui::FlexGrid* main;
    vbui::FlexGrid* totals;
    int shift;
};

int fixedPx(const vbui::FlexGrid* g)
{
    int w = 0;
    for (int c = 0; c < g->FixedCols(); ++c)
        w += g->columnWidth(c);
    return w;
}

// A grid's scrolled cells as the window shows them: from its fixed columns' right edge to its
// view's right edge, in window pixels.
std::pair<int, int> scrolledSpan(QWidget* w, const vbui::FlexGrid* g)
{
    const int x = g->viewport()->mapTo(w, QPoint(0, 0)).x();
    return {x + fixedPx(g), x + g->viewport()->width()};
}

// Column c's edges in window pixels, cut to the grid's scrolled span (an empty span where it is
// scrolled out of view).
std::pair<int, int> columnSeen(QWidget* w, const vbui::FlexGrid* g, int c)
{
    const auto [from, to] = scrolledSpan(w, g);
    const int x = g->viewport()->mapTo(w, QPoint(g->columnViewportPosition(c), 0)).x();
    const int l = std::clamp(x, from, to), r = std::clamp(x + g->columnWidth(c), from, to);
    return l < r ? std::pair{l, r} : std::pair{0, 0};
}

// The x of each grid line painted down through a grid's row, within its scrolled span, in the
// window's picture: the pixels two above the row's bottom line, clear of the figures' digits,
// in the colour of the grid's lines.
std::vector<int> paintedLines(const QImage& shot, QWidget* w, const vbui::FlexGrid* g, int row, QRgb line)
{
    const int y = g->viewport()->mapTo(w, QPoint(0, g->rowViewportPosition(row) + g->QTableWidget::rowHeight(row) - 3)).y();
    const auto [from, to] = scrolledSpan(w, g);
    std::vector<int> xs;
    for (int x = from; x < to; ++x)
        if (shot.pixel(x, y) == line)
            xs.push_back(x);
    return xs;
}

// What stands out of line between a totals grid and its main grid as the window shows them:
// the scrolled spans, the scroll ranges and offsets, each column's seen edges, and the grid
// lines painted through a row of each.
std::vector<std::string> outOfLine(QWidget* w, const InLine& p)
{
    std::vector<std::string> faults;
    const std::string name = p.totals->objectName().toStdString();
    if (scrolledSpan(w, p.totals) != scrolledSpan(w, p.main))
        faults.push_back(name + " spans " + std::to_string(scrolledSpan(w, p.totals).first) + ".."
                         + std::to_string(scrolledSpan(w, p.totals).second) + ", its main grid "
                         + std::to_string(scrolledSpan(w, p.main).first) + ".." + std::to_string(scrolledSpan(w, p.main).second));
    const QScrollBar* mb = p.main->horizontalScrollBar();
    const QScrollBar* tb = p.totals->horizontalScrollBar();
    if (tb->maximum() != mb->maximum() || tb->value() != mb->value())
        faults.push_back(name + " scrolled " + std::to_string(tb->value()) + " of " + std::to_string(tb->maximum())
                         + ", its main grid " + std::to_string(mb->value()) + " of " + std::to_string(mb->maximum()));
    for (int c = p.totals->FixedCols(); c < p.totals->Cols(); ++c) {
        const auto t = columnSeen(w, p.totals, c), m = columnSeen(w, p.main, c + p.shift);
        if (t != m)
            faults.push_back(name + " column " + std::to_string(c) + " seen at " + std::to_string(t.first) + ".."
                             + std::to_string(t.second) + ", its column " + std::to_string(p.shift + c) + " of the main grid at "
                             + std::to_string(m.first) + ".." + std::to_string(m.second));
    }
    // the lines as painted: the main grid's right line of its first scrolled column seen gives their colour
    const QImage shot = w->grab().toImage();
    const int row = std::max(p.main->FixedRows(), p.main->rowAt(p.main->viewport()->height() / 2));
    int probe = -1;
    for (int c = p.main->FixedCols(); c < p.main->Cols() && probe < 0; ++c)
        if (const auto seen = columnSeen(w, p.main, c); seen.second > seen.first
            && seen.second == p.main->viewport()->mapTo(w, QPoint(p.main->columnViewportPosition(c) + p.main->columnWidth(c), 0)).x())
            probe = seen.second - 1;
    const int probeY = p.main->viewport()->mapTo(w, QPoint(0, p.main->rowViewportPosition(row) + 2)).y();
    const QRgb line = shot.pixel(probe, probeY);
    const std::vector<int> mainLines = paintedLines(shot, w, p.main, row, line);
    const std::vector<int> totalLines = paintedLines(shot, w, p.totals, 0, line);
    if (mainLines.size() < 3)
        faults.push_back(name + ": the main grid's lines not found in the picture");
    if (totalLines != mainLines) {
        std::string xs = name + " lines painted at";
        for (int x : totalLines)
            xs += " " + std::to_string(x);
        xs += ", its main grid's at";
        for (int x : mainLines)
            xs += " " + std::to_string(x);
        faults.push_back(xs);
    }
    return faults;
}

// The scroll bars shown on a tab that cannot move their grid by a row or a column: a bar is
// there to bring cells into view, not a pixel or two of one.
std::vector<std::string> idleBars(QWidget* w, QWidget* page)
{
    std::vector<std::string> faults;
    for (auto* g : page->findChildren<vbui::FlexGrid*>()) {
        if (!g->isVisibleTo(w))
            continue;
        const QScrollBar* v = g->verticalScrollBar();
        if (v->isVisibleTo(w) && v->maximum() <= 2)
            faults.push_back(g->objectName().toStdString() + ": a vertical bar of " + std::to_string(v->maximum()) + " px");
        const QScrollBar* h = g->horizontalScrollBar();
        if (h->isVisibleTo(w) && h->maximum() <= 2)
            faults.push_back(g->objectName().toStdString() + ": a horizontal bar of " + std::to_string(h->maximum()) + " px");
    }
    return faults;
}

// Weights and sub-base quantities that widen the columns: each totals grid under a rebar grid,
// on the normal, spiral, ウルボン and floor-by-diameter tabs, and under the sub-base tables, stands under its columns cell edge for cell edge and line
// for painted line at the left end, part way, at the right end and back, whichever grid is
// scrolled (its own bar, the wheel over it), in lengths and in weights, at both screen sizes;
// and no tab shows a scroll bar that moves its grid by a pixel or two only.
TEST_F(TallyWindow, TotalsFollowTheirColumnsInEveryScrollPosition)
{
    jobSettings().KaiSu = 4;
    writeSheet(COLM, 1, {bar("主筋", 22, 9999999.5, 8), bar("主筋", 41, 1515966.11), bar("帯筋 SPR", 13, 12345678),
                         bar("帯筋 URB", 13, 23456789)});
    writeSheet(KISO, 0, {bar("ベース筋", 41, 36000.6)});
    SheetRow sub = conc(9999999.99, 9999999.99);
    sub.KisoSuteM2 = 99999.99f;
    sub.DomaSuteAtu = 50;
    sub.DomaSuteM2 = 99999.99f;
    writeSheet(DOMA, 0, {sub});
    for (const QSize screen : {QSize(1366, 768), QSize(1920, 1080)}) {
        vbui::Screen::setPixelSizeOverride(screen);
        frmSyukeiHyo& f = open();
        f.show();
        // the window's activation fills it and shows its first tab: let it, before a tab is chosen
        for (int i = 0; i < 10; ++i)
            QCoreApplication::processEvents();
        const std::string size = std::to_string(screen.width()) + "x" + std::to_string(screen.height());
        const std::vector<std::pair<int, std::vector<InLine>>> tabs{
            {tally::TabNormal, {{f.Normal.MainGrid, f.Normal.BuiKeiGrid, 1}}},
            {tally::TabSpiral, {{f.Spiral.MainGrid, f.Spiral.BuiKeiGrid, 1}, {f.Spiral.MainGrid, f.Spiral.KgKeiGridT0, 1},
                                {f.Spiral.MainGrid, f.Spiral.KgKeiGridT4, 1}}},
            {tally::TabUrbon, {{f.Urbon.MainGrid, f.Urbon.BuiKeiGrid, 1}, {f.Urbon.MainGrid, f.Urbon.KgKeiGridT0, 1},
                               {f.Urbon.MainGrid, f.Urbon.KgKeiGridT4, 1}}},
            {tally::TabFloorDia, {{f.TeknKbetuSoBetuGrid, f.TeknKbetuGokeiGrid, 0}}},
            {tally::TabSubBase, {{f.KisoSGGrid, f.KisoSGGoKeiGrid, 1}, {f.DomaSGGrid, f.DomaSGGoKeiGrid, 0}}},
        };
        for (int weights = 0; weights < 2; ++weights) {
            for (const auto& [tab, pairs] : tabs) {
                f.TabSyukei->setTab(tab);
                for (int i = 0; i < 10; ++i)
                    QCoreApplication::processEvents();
                const std::string at = size + " tab " + std::to_string(tab) + (weights ? " in weights" : " in lengths");
                ASSERT_EQ(f.TabSyukei->Tab(), tab) << at;
                ASSERT_TRUE(pairs.front().main->isVisibleTo(&f)) << at;
                for (const std::string& fault : idleBars(&f, f.TabSyukei->page(tab)))
                    ADD_FAILURE() << at << " " << fault;
                for (const InLine& p : pairs) {
                    if (p.main->horizontalScrollBar()->maximum() == 0) {
                        // the sub-base tables hold these figures at the larger size
                        EXPECT_TRUE(screen.width() > 1366 && tab == tally::TabSubBase) << at << ": the figures widen the columns";
                        for (const std::string& fault : outOfLine(&f, p))
                            ADD_FAILURE() << at << ", not scrolled: " << fault;
                        continue;
                    }
                    // the user scrolls the main grid, or the totals where they show their own bar
                    std::vector<QScrollBar*> bars{p.main->horizontalScrollBar()};
                    if (p.totals->horizontalScrollBar()->isVisibleTo(&f))
                        bars.push_back(p.totals->horizontalScrollBar());
                    for (QScrollBar* by : bars) {
                        const int max = by->maximum();
                        const std::pair<const char*, int> stops[] = {
                            {"left end", 0}, {"part way", max / 2}, {"right end", max}, {"back", max / 3}, {"left end again", 0}};
                        for (const auto& [where, v] : stops) {
                            by->setValue(v);
                            QCoreApplication::processEvents();
                            if (p.main == pairs.front().main && v == max && by == bars.front())
                                testsupport::xShot(&f, QStringLiteral("tally-totals-in-line-%1-%2-%3")
                                                           .arg(screen.width()).arg(weights).arg(tab, 2, 10, QLatin1Char('0')));
                            for (const std::string& fault : outOfLine(&f, p))
                                ADD_FAILURE() << at << ", " << (by == bars.front() ? "main grid" : "totals") << " scrolled to the "
                                              << where << ": " << fault;
                        }
                    }
                    // the wheel over the totals
                    QWheelEvent wheel(QPointF(5, 5), p.totals->viewport()->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(-240, 0),
                                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
                    QCoreApplication::sendEvent(p.totals->viewport(), &wheel);
                    QCoreApplication::processEvents();
                    EXPECT_GT(p.main->horizontalScrollBar()->value(), 0) << at << " " << p.totals->objectName().toStdString()
                                                                         << ": the wheel over the totals scrolls";
                    for (const std::string& fault : outOfLine(&f, p))
                        ADD_FAILURE() << at << ", the wheel over the totals: " << fault;
                    p.main->horizontalScrollBar()->setValue(0);
                }
            }
            f.ComKg_Click();
        }
        // the floor-by-kind tabs (the concrete and the rebar weights widened by these figures):
        // a sideways bar only where it scrolls a column's worth, the rows above it
        const std::pair<int, const tally::KindTab*> kinds[] = {{tally::TabCon, &f.Con},       {tally::TabStFrm, &f.StFrm},
                                                               {tally::TabBndFrm, &f.BndFrm}, {tally::TabDplFrm, &f.DplFrm},
                                                               {tally::TabTeknKg, &f.TeknKg}};
        for (const auto& [tab, t] : kinds) {
            f.TabSyukei->setTab(tab);
            for (int i = 0; i < 10; ++i)
                QCoreApplication::processEvents();
            ASSERT_EQ(f.TabSyukei->Tab(), tab);
            if (tab == tally::TabTeknKg)
                testsupport::xShot(&f, QStringLiteral("tally-totals-in-line-%1-kinds").arg(screen.width()));
            for (const std::string& fault : idleBars(&f, f.TabSyukei->page(tab)))
                ADD_FAILURE() << size << " tab " << tab << ": " << fault;
            for (int r = 0; r < 28; ++r)   // each floor total level with its floor
                EXPECT_EQ(t->KaiKeiGrid->viewport()->mapTo(&f, QPoint(0, t->KaiKeiGrid->rowViewportPosition(r))).y(),
                          t->MainGrid->viewport()->mapTo(&f, QPoint(0, t->MainGrid->rowViewportPosition(r))).y())
                    << size << " tab " << tab << " row " << r;
        }
        f.ComSyuukeiEnd_Click();
    }
}

} // namespace
namespace {

// The normal rebar totals keep their three rows whole above their own sideways bar, also on a
// screen small enough that their 5.5 text heights would not hold both.
TEST_F(TallyWindow, NormalTotalsRowsStandWholeAboveTheirBar)
{
    writeSheet(COLM, 1, {bar("主筋", 22, 48, 8)});
    for (const QSize screen : {QSize(1024, 600), QSize(1366, 768), QSize(1920, 1080)}) {
        vbui::Screen::setPixelSizeOverride(screen);
        frmSyukeiHyo& f = open();
        f.show();
        for (int i = 0; i < 10; ++i)
            QCoreApplication::processEvents();
        f.TabSyukei->setTab(tally::TabNormal);
        for (int i = 0; i < 10; ++i)
            QCoreApplication::processEvents();
        const vbui::FlexGrid* b = f.Normal.BuiKeiGrid;
        int rows = 0;
        for (int r = 0; r < b->Rows(); ++r)
            rows += b->QTableWidget::rowHeight(r);
        EXPECT_TRUE(b->horizontalScrollBar()->isVisibleTo(&f)) << screen.width();
        EXPECT_LE(rows, b->viewport()->height()) << screen.width() << ": the rows' bottom under the bar";
        EXPECT_EQ(b->verticalScrollBar()->maximum(), 0) << screen.width();
        f.ComSyuukeiEnd_Click();
    }
}

} // namespace
