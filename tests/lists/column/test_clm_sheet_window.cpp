// The column list drawings in the window: the detail sheet of an ordinary and of a wall
// column opened on a gathered floor, and the printed cards as PDF.
#include "column/clm_window_fixture.h"

#include "lists/column/clm_fig_bartext.h"
#include "lists/column/clm_list_file.h"
#include "lists/column/clm_sheet_binding.h"
#include "lists/column/clm_fig_data.h"
#include "lists/column/clm_fig_model.h"
#include "lists/column/clm_sheet_open.h"
#include "lists/column/clm_wall_hoops.h"
#include "platform/ui/printer.h"
#include "platform/ui/color.h"
#include "platform/ui/screen.h"
#include "shared/model/state/list_view_state.h"
#include "support/screen_sizes.h"
#include "support/list_page_shots.h"

#include <QDir>
#include <QGuiApplication>
#include <QPixmap>
#include <QProcess>
#include <QStandardPaths>

using namespace lists;
using namespace clmlisttest;

namespace {

class ClmSheetWindowTest : public ClmWindowTest {
protected:
    // Floor 1: C1 (saved complete) and the L-shaped wall column W1 of two parts.
    void floorWithC1AndW1()
    {
        ClmListModel m;
        m.savedKept = qrt95::ListKept<qrt95::ClmListRec>::afresh();   // a file made afresh
        m.marks.marks.push_back(fullOrdinary("C1"));
        ASSERT_TRUE(ClmList_Write(m, 1).ok());
        const std::vector<std::vector<qrt95::LineArc>> parts = {
            polygon({{10000, 10000}, {12000, 10000}, {12000, 10200}, {10000, 10200}}),
            polygon({{10000, 10000}, {10200, 10000}, {10200, 12000}, {10000, 12000}}),
            rect(3000, 1000, 600, 800)};
        std::vector<FixColumn> cols = {
            {QStringLiteral("C1"), 0, 3000, 1000, {3}, rect(3000, 1000, 600, 800)},
            {QStringLiteral("W1"), 0, 10000, 10000, {1, 2},
             polygon({{10000, 10000}, {12000, 10000}, {12000, 10200}, {10200, 10200}, {10200, 12000}, {10000, 12000}})}};
        writeColumnFiles(1, parts, cols);
    }
    // Floor 1: C1 alone, an ordinary column with every entry filled but its head bars' diameter,
    // which is `headDia`, stored in the list.
    void storeC1WithHeadBars(const QString& headDia)
    {
        ClmListModel m;
        m.savedKept = qrt95::ListKept<qrt95::ClmListRec>::afresh();
        ClmListMark c = fullOrdinary("C1");
        c.CTkei = headDia;
        c.WcHP.clear();   // an ordinary column has no hoop segments
        m.marks.marks.push_back(c);
        ASSERT_TRUE(ClmList_Write(m, 1).ok());
        writeColumnFiles(1, {}, {{QStringLiteral("C1"), 0, 3000, 1000, {}, rect(3000, 1000, 600, 800)}});
    }
    int wallMark() const
    {
        for (int k = 1; k <= w->M.ClmSu(); ++k)
            if (w->M.mark(k).kind() == ClmKind::Wall)
                return k;
        return 0;
    }
    // A picture of the window for a look by eye, when FRAMEQS_SHOTS names a folder.
    static void shot(QWidget* widget, const QString& name)
    {
        const QString folder = qEnvironmentVariable("FRAMEQS_SHOTS");
        if (folder.isEmpty())
            return;
        QDir().mkpath(folder);
        widget->grab().save(folder + QLatin1Char('/') + name);
    }
};

} // namespace

TEST_F(ClmSheetWindowTest, OrdinarySheetShowsFigureFrameAndCells)
{
    floorWithC1AndW1();
    open();
    ASSERT_EQ(w->M.mark(1).ClmName, QStringLiteral("C1"));
    clm::ClmSheetBinding b(*w);
    b.openSheet(1);
    EXPECT_TRUE(w->Picture2->isVisible());
    EXPECT_EQ(w->LblCvSKhon->Caption(), QStringLiteral(" 12-"));
    EXPECT_EQ(w->LblCvSKkei->Caption(), QStringLiteral("D25"));
    EXPECT_EQ(w->LblCvKYhon->Caption(), QStringLiteral("なし"));
    EXPECT_FALSE(w->LblCvKYkei->isVisible());
    EXPECT_EQ(w->LblCvTopHPkan->Caption(), QStringLiteral("@100普"));
    EXPECT_TRUE(w->LblCvHPkei->isVisible());
    // the hoop rows' heads, diameters and spacings stand side by side
    clm::FrmSheetLabels L(*w);
    for (const char* row : {"Bot", "", "Top"}) {
        const QString r = QLatin1String(row);
        const QString ids[] = {"LblCv" + r + "HPtyp", "LblCv" + r + "HPkei", "LblCv" + r + "HPkan"};
        for (int i = 0; i < 2; ++i)
            EXPECT_LE(L.left(ids[i], 0) + L.width(ids[i], 0), L.left(ids[i + 1], 0) + 0.5)
                << L.caption(ids[i], 0).toStdString() << " covers " << L.caption(ids[i + 1], 0).toStdString();
    }
    EXPECT_EQ(w->CMDIfmLabel->Caption(), QStringLiteral(" 入力する項目をクリックして下さい "));
    EXPECT_FALSE(w->mnuToJyokai->Enabled());
    // the sheet stands on the half of the page away from the card (C1's card is left)
    EXPECT_GT(w->Picture2->Left(), w->Picture1->ScaleLeft() + w->Picture1->ScaleWidth() / 2 - 1);
    const float ritu = qrt95::listView().ListRitu;
    EXPECT_GT(ritu, 1);
    // the caption of the hoop type stands in yellow on the navy sheet
    const QImage img = w->Picture2->picture();
    int yellow = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            yellow += (img.pixel(x, y) & 0xFFFFFF) == 0xFFFF00;
    EXPECT_GT(yellow, 10);
    shot(w, QStringLiteral("clm_sheet_ordinary.png"));
}

TEST_F(ClmSheetWindowTest, WallSheetDerivesCornerGroups)
{
    floorWithC1AndW1();
    open();
    const int k = wallMark();
    ASSERT_GT(k, 0);
    clm::ClmSheetBinding b(*w);
    b.openSheet(k);
    EXPECT_TRUE(w->Picture2->isVisible());
    ASSERT_EQ(w->M.mark(k).WcSKsu(), 3);
    EXPECT_EQ(w->LblWcSKhon(1).Caption(), QStringLiteral("本数"));
    EXPECT_TRUE(w->LblWcSKkei(3).isVisible());
    // the stored group positions are plan positions: the junction of the two arms
    EXPECT_NEAR(w->M.mark(k).sk(1).WcSKx, 10100, 0.5);
    EXPECT_NEAR(w->M.mark(k).sk(1).WcSKy, 10100, 0.5);

    // bars entered: the shape choice starts and every hoop outline stands out
    for (ClmCornerGroup& g : w->M.mark(k).WcSK) {
        g.WcSKhon = QStringLiteral("4");
        g.WcSKkei = QStringLiteral("22");
    }
    b.redrawSheet();
    b.hoopShapeBegin();
    EXPECT_EQ(w->M.st.ItemName, QStringLiteral("フープ筋形状指定"));
    EXPECT_FALSE(w->ComListClose->isVisible());
    EXPECT_EQ(w->M.st.WcBarsSet, 1);
    // the automatic choice of segment 1 hands its selection to the window's state
    b.hoopLabelPlace(1);
    EXPECT_EQ(w->M.st.HpSel, 1);
    EXPECT_NE(w->M.st.HpPy, 0);
    EXPECT_FLOAT_EQ(w->M.st.HpSy1, w->M.st.HpSy2) << "the baseline runs along the arm";
    EXPECT_EQ(w->M.st.ItemName, QStringLiteral("壁柱フープ副筋表示位置"));
    w->M.st.HpSel = 0;
    w->M.st.HpPx = w->M.st.HpPy = 0;

    // shapes chosen and labels placed: each hoop in its shape with its five labels
    clm::ClmFig fig = clm::figFromModel(w->M, k);
    const char* shapes[] = {"普通ﾌｰﾌﾟ", "単線ﾌｰﾌﾟｱﾝｶｰ"};
    const int side[] = {1, 2};
    for (int s = 1; s <= 2; ++s) {
        const clm::HoopOutline o = clm::hoopOutline(fig, s, clm::kNoDraw);
        ClmHoopSeg& h = w->M.mark(k).hp(s);
        h.WcHPkj = QString::fromUtf8(shapes[s - 1]);
        h.WcHPkei = QStringLiteral("13");
        h.WcHPkan = QStringLiteral("150");
        h.WcHKhon = s == 1 ? QStringLiteral("4") : QStringLiteral("0");
        h.WcHKkei = s == 1 ? QStringLiteral("10") : QString();
        const int e = side[s - 1];
        h.WcHPsx1 = o.x1(e);
        h.WcHPsy1 = o.y1(e);
        h.WcHPsx2 = o.x2(e);
        h.WcHPsy2 = o.y2(e);
        const float mx = (o.x1(e) + o.x2(e)) / 2, my = (o.y1(e) + o.y2(e)) / 2;
        h.WcHPpx = mx - fig.FigCX;
        h.WcHPpy = my - fig.FigCY;
        h.WcHPlx = h.WcHPpx + (s == 1 ? 0 : 1200);
        h.WcHPly = h.WcHPpy + (s == 1 ? -1200 : 0);
    }
    b.redrawSheet();
    EXPECT_EQ(w->M.mark(k).hp(2).WcHPkj, QStringLiteral("単線ﾌｰﾌﾟｱﾝｶｰ*S"));
    EXPECT_EQ(w->LblWcHPkj(2).Caption(), QStringLiteral("単線ﾌｰﾌﾟｱﾝｶｰ"));
    EXPECT_EQ(w->LblWcHKhon(2).Caption(), QStringLiteral("副筋"));
    EXPECT_EQ(w->LblWcHKkei(2).Caption(), QStringLiteral("なし"));
    EXPECT_EQ(w->LblWcHPkan(1).Caption(), QStringLiteral("@150"));
    EXPECT_TRUE(w->LblWcHKkei(1).isVisible());
    shot(w, QStringLiteral("clm_sheet_wall.png"));
}

TEST_F(ClmSheetWindowTest, PrintedCardsAsPdf)
{
    floorWithC1AndW1();
    open();
    clm::ClmSheetBinding b(*w);
    w->ClmIndexPage_Print();
    for (int k = 1; k <= w->M.ClmSu(); ++k) {
        w->ClmCardOutline_Place(k);
        b.printCard(k);
    }
    vbui::Printer().EndDoc();
    const QStringList pdfs = testsupport::printedPdfs();
    ASSERT_EQ(pdfs.size(), 1);
    const QString text = testsupport::pdfText(pdfs[0]);
    if (!qEnvironmentVariable("FRAMEQS_SHOTS").isEmpty())
        QFile::copy(pdfs[0], qEnvironmentVariable("FRAMEQS_SHOTS") + QStringLiteral("/clm_print.pdf"));
    for (const char* s : {"通常ﾌｰﾌﾟ", "全主筋", "12 - D25", "柱脚筋", "4-D22", "脚仕口HOOP D10-@50普", "<1階>W1", "本数径"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(s))) << s << "\n" << text.toStdString();
    EXPECT_FALSE(w->Picture2->isVisible()) << "printing leaves the window alone";
}

class ClmSheetBandTest : public ClmSheetWindowTest, public testing::WithParamInterface<QSize> {};

// The sheets of the first, a middle and the last card of a page (its first and last column) show
// the title band's texts inside the band, a clear pixel row under its upper rule and over its lower
// one.
TEST_P(ClmSheetBandTest, TitleBandTextsStandInsideTheBand)
{
    vbui::Screen::setPixelSizeOverride(GetParam());
    ordinaryFloor(1, 6);
    open();
    clm::ClmSheetBinding b(*w);
    for (int k : {1, 3, 6}) {
        SCOPED_TRACE(testing::Message() << "card " << k);
        b.openSheet(k);
        ASSERT_TRUE(w->Picture2->isVisible());
        EXPECT_TRUE(testsupport::bandRowsClear(w->Picture2->picture(), *w->Picture2, w->M.st.CardHeadY,
                                               vbui::pixelOf(clm::kPalOlive)));
        // the column's heading in the bar table's first row, over the band's upper rule
        EXPECT_TRUE(testsupport::headingClearOfBand(w->Picture2->picture(), *w->Picture2, vbui::pixelOf(clm::kPalWhite)));
        shot(w, QStringLiteral("clm_sheet_band_%1x%2_card%3.png").arg(GetParam().width()).arg(GetParam().height()).arg(k));
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, ClmSheetBandTest, testing::Values(QSize(1366, 768), QSize(1920, 1080)),
                         testsupport::screenSizeName);

// On an X screen under its window manager (FRAMEQS_SHOTS names the pictures' folder), at the
// screen's own size: the first and the last card of a page clicked with xdotool open sheets whose
// band texts stand inside the band; pictures of the window and of the whole screen.
TEST_F(ClmSheetWindowTest, SheetBandOfClickedCardsOnTheXScreen)
{
    const QString out = qEnvironmentVariable("FRAMEQS_SHOTS");
    if (out.isEmpty() || !testsupport::xInput())
        GTEST_SKIP() << "needs FRAMEQS_SHOTS, an X screen and xdotool";
    const QSize screen = QGuiApplication::primaryScreen()->size();
    vbui::Screen::setPixelSizeOverride(screen);
    ordinaryFloor(1, 6);
    open();
    w->activateWindow();
    testsupport::xSettle();
    for (int k : {1, 3, 6}) {
        SCOPED_TRACE(testing::Message() << "card " << k);
        if (w->Picture2->isVisible())   // 閉じる
            testsupport::xClick(w->ComListClose, w->ComListClose->rect().center());
        testsupport::xClick(w->Picture1, testsupport::pixelOf(*w->Picture1, w->M.mark(k).FigX, w->M.mark(k).FigY2));
        ASSERT_TRUE(w->Picture2->isVisible());
        ASSERT_EQ(w->M.st.CurMark, k);
        EXPECT_TRUE(testsupport::bandRowsClear(w->Picture2->picture(), *w->Picture2, w->M.st.CardHeadY,
                                               vbui::pixelOf(clm::kPalOlive)));
        const QString name = QStringLiteral("clm_band_x_%1x%2_card%3").arg(screen.width()).arg(screen.height()).arg(k);
        w->grab().save(out + QLatin1Char('/') + name + QStringLiteral(".png"));
        if (!QStandardPaths::findExecutable(QStringLiteral("import")).isEmpty())
            QProcess::execute(QStringLiteral("import"), {QStringLiteral("-window"), QStringLiteral("root"),
                                                         out + QLatin1Char('/') + name + QStringLiteral("-screen.png")});
    }
}

// A bar diameter in a form no entry writes under a count (the head bars 4 of "1e3"), named when
// the list opens: its sheet opened and closed asks for it as none, keeps it, and leaving the
// floor writes the list back byte for byte.
TEST_F(ClmSheetWindowTest, ADamagedDiameterUnderACountIsKeptThroughItsSheet)
{
    for (const char* dia : {"1e3", "4*5000", "13+19", "1E+308"}) {
        SCOPED_TRACE(dia);
        storeC1WithHeadBars(QString::fromLatin1(dia));
        ASSERT_FALSE(HasFatalFailure());
        writeColumnFiles(2, {}, {{QStringLiteral("C1"), 0, 3000, 1000, {}, rect(3000, 1000, 600, 800)}});
        const QByteArray before = testsupport::readBytes(jobFile("CLMlist01.d8e"));
        testsupport::dialogs().reset();
        testsupport::dialogs().answer(vbui::vbOK);   // the value named when the list opens
        open();
        EXPECT_TRUE(testsupport::dialogs().last().text.contains(QStringLiteral("<C1> 柱頭筋径 ") + dia))
            << testsupport::dialogs().last().text.toStdString();
        clm::ClmSheetBinding b(*w);
        b.openSheet(1);
        EXPECT_EQ(w->LblCvCTkei->Caption(), QStringLiteral("径"));
        EXPECT_EQ(w->M.mark(1).CTkei, dia);
        w->ComListClose_Click();
        w->mnuToJyokai->click();
        EXPECT_EQ(w->M.st.CurKai, 2);
        EXPECT_EQ(testsupport::readBytes(jobFile("CLMlist01.d8e")), before);
        EXPECT_EQ(testsupport::dialogs().pending(), 0);
        winfix::tearDownWindows();
        w = nullptr;
    }
}

// A card line shows a diameter as the calculations take it, on the window's own load: a whole
// diameter of the one reading, an entry's no bar (a word) as stored, nothing for a number they
// count as no bar.
TEST_F(ClmSheetWindowTest, ACardLineShowsADiameterAsTheCalculationsTakeIt)
{
    for (const auto& [stored, shown] : {std::pair{"13", "13"}, {"１３", "13"}, {"13.5", ""}, {"1E+308", ""}, {"1e3", ""},
                                        {"13+1e999", ""}, {"10+3D3", ""}, {"2＋2", ""}, {"22D19", ""}, {"x", "x"},
                                        {"", ""}}) {
        SCOPED_TRACE(stored);
        storeC1WithHeadBars(QString::fromUtf8(stored));
        ASSERT_FALSE(HasFatalFailure());
        testsupport::dialogs().reset();
        for (int k = 0; k < 2; ++k)
            testsupport::dialogs().answer(vbui::vbOK);   // the values named when the list opens
        open();
        ASSERT_GE(w->M.ClmSu(), 1);
        const QStringList lines = clm::cardBarLines(clm::figFromModel(w->M, 1));
        EXPECT_EQ(lines.at(2), QStringLiteral("柱頭筋   4-D") + QString::fromUtf8(shown));
        winfix::tearDownWindows();
        w = nullptr;
        testsupport::dialogs().reset();
    }
}
