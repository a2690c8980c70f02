// The sheet editor as the focus and the cursor move, driven by real keys and clicks: the
// buttons that can be pressed, the cursor past the computed columns, the entry box's limits,
// space filter, header hints and pre-filling, and the page following a sideways scroll.
#include "sheets/sheet_editor_fixture.h"

#include "platform/ui/recording_surface.h"
#include "platform/ui/screen.h"
#include "support/want_texts.h"

#include <QApplication>
#include <QScrollBar>

using namespace sheets_test;

namespace {

class EditorCursorTest : public EditorTest {
protected:
    // The editor on the column sheet of floor 1, its window active so that the focus moves.
    frmQRTedit& open(const QVector<SheetRow>& rows, int kind = COLM)
    {
        EXPECT_TRUE(SheetFile_Write(JobFilePath(SheetFile_Name(kind, 1, true)), rows));
        frmQRTedit& e = openEditor(kind, 1);
        e.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&e));
        e.pageGrid()->SetFocus();
        return e;
    }
    static QVector<SheetRow> subBaseRows(int n)
    {
        QVector<SheetRow> rows = namedRows(n);
        rows[n - 1].StGr_MeiSyo = QStringLiteral("捨ｺﾝ");
        rows[n - 1].StGr_Siki = QStringLiteral("1*1");
        rows[n - 1].StGr_Menseki = 1;
        rows[n - 1].StGr_Kasyo = 1;
        return rows;
    }
    // The enabled buttons comF1 .. comF10 as a text of 1 and 0, then comHyoji.
    static std::string enabled(frmQRTedit& e)
    {
        std::string s;
        for (int i = 1; i <= 10; ++i)
            s += e.comF[i]->isEnabled() ? '1' : '0';
        return s + (e.comHyoji->isEnabled() ? "+" : "-");
    }
    static void key(vbui::FlexGrid* g, Qt::Key k, Qt::KeyboardModifiers m = {}) { QTest::keyClick(g, k, m); }
};

// The grid of each page lets the user page and switch to the other pages; the entry box only
// lets the entry end. The sub-base page is not offered for a column sheet unless it holds
// sub-base rows, which count in the tally.
TEST_F(EditorCursorTest, TheButtonsFollowTheFocus)
{
    QVector<SheetRow> rows = namedRows(3);
    rows[1].C_MeiSyo = QStringLiteral("  R2\u3000");   // a full-width space holds a place of the layout
    frmQRTedit& e = open(rows);
    vbui::FlexGrid* g = e.gridConc;
    //                       1234567890
    EXPECT_EQ(enabled(e), "1010010111+");   // page 1, concrete page, no sub-base
    clickCell(g, 1, 1);
    key(g, Qt::Key_Return);
    ASSERT_TRUE(e.InputText->hasFocus());
    EXPECT_EQ(enabled(e), "0001000011-");
    EXPECT_EQ(g->TextMatrix(0, 1), QStringLiteral("▲階▲名称▲記号▲寸法      "));
    EXPECT_TRUE(e.InputText->testAttribute(Qt::WA_InputMethodEnabled));   // names take Japanese
    QTest::keyClick(e.InputText, Qt::Key_Escape);
    clickCell(g, 2, 1);
    key(g, Qt::Key_Return);
    EXPECT_EQ(e.InputText->Text(), QStringLiteral("R2\u3000"));
    QTest::keyClick(e.InputText, Qt::Key_Escape);
    clickCell(g, 2, 2);
    key(g, Qt::Key_Return);
    EXPECT_FALSE(e.InputText->testAttribute(Qt::WA_InputMethodEnabled));   // formulas do not
    QTest::keyClick(e.InputText, Qt::Key_Escape);
    EXPECT_TRUE(g->hasFocus());
    EXPECT_EQ(enabled(e), "1010010111+");
    EXPECT_EQ(g->TextMatrix(0, 1), Page_Header(EditPage::Conc, 1));
    QTest::mouseClick(e.comF[7], Qt::LeftButton);   // not offered: nothing happens
    EXPECT_EQ(e.session.page, EditPage::Conc);

    QTest::mouseClick(e.comF[3], Qt::LeftButton);
    EXPECT_EQ(e.session.PageNo, 2);
    EXPECT_EQ(enabled(e), "1110010111+");
    QTest::mouseClick(e.comF[6], Qt::LeftButton);
    EXPECT_EQ(enabled(e), "1110100111+");
    clickCell(e.gridTekn, 1, 6);
    key(e.gridTekn, Qt::Key_Return);
    EXPECT_EQ(e.gridTekn->TextMatrix(0, 6), QStringLiteral("▲鉄 筋 本数 計 算 式"));
    QTest::keyClick(e.InputText, Qt::Key_Escape);
    EXPECT_EQ(e.gridTekn->TextMatrix(0, 6), Page_Header(EditPage::Tekn, 6));
    e.comF[1]->click();
}

TEST_F(EditorCursorTest, TheSubBasePageStaysInReachWhereTheSheetHoldsSubBaseRows)
{
    const struct {
        int kind;
        bool subBase;
        bool offered;
    } cases[] = {{COLM, true, true}, {COLM, false, false}, {KISO, false, true}, {SLAB, true, true}};
    for (const auto& c : cases) {
        frmQRTedit& e = open(c.subBase ? subBaseRows(45) : namedRows(3), c.kind);
        EXPECT_EQ(e.comF[7]->isEnabled(), c.offered) << c.kind;
        QTest::mouseClick(e.comF[7], Qt::LeftButton);
        EXPECT_EQ(e.session.page == EditPage::StGr, c.offered) << c.kind;
        if (c.offered) {   // its own button off, the copy with it
            EXPECT_EQ(enabled(e), std::string(e.session.PageNo > 1 ? "11" : "10") + "10110110+") << c.kind;
            if (c.subBase) {
                EXPECT_EQ(e.gridStGr->TextMatrix(5, 1), QStringLiteral("捨ｺﾝ")) << c.kind;   // page 2, grid row 5
            }
            QTest::mouseClick(e.comF[5], Qt::LeftButton);
            EXPECT_EQ(e.comF[10]->isEnabled(), true) << c.kind;
        }
        e.comF[1]->click();
    }
}

// Arrow keys and clicks carry the cursor past the columns the page computes; the Right arrow
// walks the concrete page's area columns, and leads from the rebar length and the last
// sub-base thickness to the next row's name.
TEST_F(EditorCursorTest, TheCursorPassesOverComputedColumns)
{
    QVector<SheetRow> rows = namedRows(3);
    rows[1].KisoSuteAtu = 0.05f;   // row 2 has a blinding thickness
    rows[0].StGr_Kasyo = rows[1].StGr_Kasyo = 1;
    rows[0].StGr_Menseki = rows[1].StGr_Menseki = 1;
    rows[0].StGr_MeiSyo = QStringLiteral("S");
    frmQRTedit& e = open(rows);
    const struct {
        EditPage page;
        int row, col;                 // clicked first
        std::vector<Qt::Key> keys;
        int toRow, toCol;
    } cases[] = {
        {EditPage::Conc, 1, 2, {Qt::Key_Right}, 1, 4},
        {EditPage::Conc, 1, 2, {Qt::Key_Right, Qt::Key_Right, Qt::Key_Right}, 1, 8},
        {EditPage::Conc, 1, 8, {Qt::Key_Left, Qt::Key_Left, Qt::Key_Left}, 1, 2},
        {EditPage::Conc, 1, 8, {Qt::Key_Right, Qt::Key_Right}, 1, 10},
        {EditPage::Conc, 1, 10, {Qt::Key_Right}, 2, 11},
        {EditPage::Conc, 2, 11, {Qt::Key_Right}, 3, 9},
        {EditPage::Conc, 40, 10, {Qt::Key_Right, Qt::Key_Right}, 40, 9},
        {EditPage::Tekn, 1, 3, {Qt::Key_Right, Qt::Key_Right, Qt::Key_Right}, 1, 8},
        {EditPage::Tekn, 1, 8, {Qt::Key_Right}, 1, 11},
        {EditPage::Tekn, 1, 11, {Qt::Key_Left}, 1, 9},
        {EditPage::Tekn, 1, 9, {Qt::Key_Right}, 2, 1},
        {EditPage::Tekn, 1, 9, {Qt::Key_Return}, 2, 1},   // a row without a length
        {EditPage::Tekn, 1, 5, {Qt::Key_Left}, 1, 3},
        {EditPage::StGr, 1, 4, {Qt::Key_Right}, 1, 6},    // the blinding thickness is empty
        {EditPage::StGr, 2, 4, {Qt::Key_Right}, 2, 5},    // it holds one: the area stays in sight
        {EditPage::StGr, 1, 2, {Qt::Key_Right}, 1, 4},
        {EditPage::StGr, 1, 29, {Qt::Key_Right}, 2, 1},
    };
    for (const auto& c : cases) {
        if (e.session.page != c.page)
            QTest::mouseClick(e.comF[c.page == EditPage::Conc ? 5 : c.page == EditPage::Tekn ? 6 : 7], Qt::LeftButton);
        vbui::FlexGrid* g = e.pageGrid();
        clickCell(g, c.row, c.col);
        for (Qt::Key k : c.keys)
            key(g, k);
        EXPECT_EQ(g->Row(), c.toRow) << int(c.page) << " " << c.row << "," << c.col;
        EXPECT_EQ(g->Col(), c.toCol) << int(c.page) << " " << c.row << "," << c.col;
        EXPECT_FALSE(e.InputText->isVisible()) << int(c.page) << " " << c.row << "," << c.col;
    }
    // a click on a computed value lands beside it, in the direction of travel
    QTest::mouseClick(e.comF[5], Qt::LeftButton);
    clickCell(e.gridConc, 1, 1);
    clickCell(e.gridConc, 1, 3);
    EXPECT_EQ(e.gridConc->Col(), 4);
    clickCell(e.gridConc, 1, 7);
    EXPECT_EQ(e.gridConc->Col(), 8);
    clickCell(e.gridConc, 1, 5);
    EXPECT_EQ(e.gridConc->Col(), 4);
    e.comF[1]->click();
}

// Working right of the sand, the sub-base page keeps name, formula, area and count in sight;
// the Left arrow from the first item column lets them scroll again.
TEST_F(EditorCursorTest, TheSubBaseNameStaysInSightRightOfTheSand)
{
    frmQRTedit& e = open(subBaseRows(1));
    QTest::mouseClick(e.comF[7], Qt::LeftButton);
    vbui::FlexGrid* g = e.gridStGr;
    clickCell(g, 1, 14);
    key(g, Qt::Key_Right);
    EXPECT_EQ(g->Col(), 16);
    EXPECT_EQ(g->FixedCols(), 5);
    for (int i = 0; i < 5; ++i)   // 14, 12, 9, 6 and the count
        key(g, Qt::Key_Left);
    EXPECT_EQ(g->Col(), 4);
    EXPECT_EQ(g->FixedCols(), 1);
    e.comF[1]->click();
}

// An entry opens only where the column takes one; an entry ends on the next entry column.
TEST_F(EditorCursorTest, EntriesOpenOnlyWhereAColumnTakesThem)
{
    QVector<SheetRow> rows = namedRows(2);
    rows[0].T_Kei = 13;
    rows[1].T_Kei = 22;
    frmQRTedit& e = open(rows);
    e.comF[2]->click();
    vbui::FlexGrid* g = e.gridConc;
    clickCell(g, 1, 9);
    QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, cellPoint(g, 1, 9));
    EXPECT_FALSE(e.InputText->isVisible());
    clickCell(g, 1, 2);
    key(g, Qt::Key_Return);
    ASSERT_TRUE(e.InputText->isVisible());
    e.InputText->setText(QStringLiteral("2*3"));
    pressEnter(e);
    EXPECT_EQ(g->TextMatrix(1, 3), QStringLiteral("6.00"));
    EXPECT_EQ(g->Col(), 4);   // past the value
    for (int to : {6, 9}) {   // the box stays open while the cursor moves, but not onto the areas
        clickCell(g, 1, 8);
        key(g, Qt::Key_Return);
        clickCell(g, 2, to);
        EXPECT_EQ(e.InputText->isVisible(), to != 9) << to;
        if (e.InputText->isVisible())
            QTest::keyClick(e.InputText, Qt::Key_Escape);
    }

    QTest::mouseClick(e.comF[6], Qt::LeftButton);
    g = e.gridTekn;
    const struct {
        int row, col;
        bool opens;
    } cases[] = {{1, 10, false}, {1, 11, false}, {2, 11, true}, {1, 12, false}, {1, 8, true}};
    for (const auto& c : cases) {
        clickCell(g, c.row, 1);
        clickCell(g, c.row, c.col);
        key(g, Qt::Key_Return);
        EXPECT_EQ(e.InputText->isVisible(), c.opens) << c.row << "," << c.col;
        if (e.InputText->isVisible())
            QTest::keyClick(e.InputText, Qt::Key_Escape);
    }
    e.comF[1]->click();
}

// Formula columns take no spaces as they are typed; the formwork formula keeps them. The box
// takes no more characters than its column holds, but shows a longer cell text whole.
TEST_F(EditorCursorTest, TheEntryBoxFiltersSpacesAndLimitsWhatIsTyped)
{
    QVector<SheetRow> rows = namedRows(2);
    rows[1].C_KataSiki = QStringLiteral("(1.2+1.2)*2*3.5*12+0.45*0.6*1.25+9");   // longer than 31
    frmQRTedit& e = open(rows);
    e.comF[2]->click();
    vbui::FlexGrid* g = e.gridConc;
    const struct {
        EditPage page;
        int row, col;
        const char* typed;
        const char* shown;
    } cases[] = {
        {EditPage::Conc, 1, 2, "1 * 2\xe3\x80\x80+ 3", "1*2+3"},
        {EditPage::Conc, 1, 6, "1 * 2", "1 * 2"},
        {EditPage::Conc, 1, 4, "12345", "1234"},
        {EditPage::Tekn, 1, 3, "3.5 + 40d", "3.5+40d"},
        {EditPage::Tekn, 1, 8, "1234567", "12345"},
    };
    for (const auto& c : cases) {
        if (c.page == EditPage::Tekn && e.session.page != EditPage::Tekn)
            QTest::mouseClick(e.comF[6], Qt::LeftButton);
        g = e.pageGrid();
        clickCell(g, c.row, c.col);
        key(g, Qt::Key_Return);
        ASSERT_TRUE(e.InputText->isVisible()) << c.col;
        e.InputText->setText(QString());
        for (QChar ch : QString::fromUtf8(c.typed))   // as typed, the full-width space too
            QTest::sendKeyEvent(QTest::Click, e.InputText, ch.unicode() < 128 ? Qt::Key(ch.toUpper().unicode()) : Qt::Key_unknown,
                                QString(ch), {});
        EXPECT_EQ(e.InputText->Text(), QString::fromUtf8(c.shown)) << c.typed;
        QTest::keyClick(e.InputText, Qt::Key_Escape);
    }
    QTest::mouseClick(e.comF[5], Qt::LeftButton);
    g = e.gridConc;
    clickCell(g, 2, 6);
    key(g, Qt::Key_Return);
    EXPECT_EQ(e.InputText->Text(), rows[1].C_KataSiki);
    QTest::keyClick(e.InputText, Qt::Key_Backspace);
    EXPECT_EQ(e.InputText->Text(), rows[1].C_KataSiki.chopped(1));
    QTest::keyClick(e.InputText, Qt::Key_1);   // back to its length, no further
    QTest::keyClick(e.InputText, Qt::Key_2);
    EXPECT_EQ(e.InputText->Text(), rows[1].C_KataSiki.chopped(1) + QLatin1Char('1'));
    QTest::keyClick(e.InputText, Qt::Key_Escape);
    e.comF[1]->click();
}

// On the sub-base page an empty name, formula or count is offered from the row's concrete
// part; Esc leaves the cell as it was.
TEST_F(EditorCursorTest, TheSubBaseEntryOffersTheConcreteRow)
{
    frmQRTedit& e = open(subBaseRows(2));
    e.comF[2]->click();
    QTest::mouseClick(e.comF[7], Qt::LeftButton);
    vbui::FlexGrid* g = e.gridStGr;
    const struct {
        int row, col;
        const char* offered;
    } cases[] = {{1, 1, "R1"}, {1, 2, "1*2"}, {1, 4, "1"}, {2, 1, "捨ｺﾝ"}, {2, 2, "1*1"}, {2, 4, "1"}};
    for (const auto& c : cases) {
        const QString before = g->TextMatrix(c.row, c.col);
        clickCell(g, c.row, c.col);
        key(g, Qt::Key_Return);
        EXPECT_EQ(e.InputText->Text(), QString::fromUtf8(c.offered)) << c.row << "," << c.col;
        QTest::keyClick(e.InputText, Qt::Key_Escape);
        EXPECT_EQ(g->TextMatrix(c.row, c.col), before);
    }
    clickCell(g, 1, 1);   // taken with Enter
    key(g, Qt::Key_Return);
    pressEnter(e);
    EXPECT_EQ(e.session.sheet.row(1).StGr_MeiSyo, QStringLiteral("R1"));
    e.comF[1]->click();
}

// A click in the box ends the entry while the rebar names' legend list is open, and only then.
TEST_F(EditorCursorTest, AClickInTheBoxEndsTheEntryBesideTheRebarNameList)
{
    QVector<SheetRow> rows = namedRows(1);
    rows[0].T_MeiSyo = QStringLiteral("1F  C1    主筋");
    frmQRTedit& e = open(rows);
    e.comF[2]->click();
    QTest::mouseClick(e.comF[6], Qt::LeftButton);
    vbui::FlexGrid* g = e.gridTekn;
    const struct {
        int caret;
        int list;   // the legend list the Up key opens
        bool ends;
    } cases[] = {{0, 0, false}, {11, 4, true}};
    for (const auto& c : cases) {
        clickCell(g, 1, 1);
        key(g, Qt::Key_Return);
        ASSERT_TRUE(e.InputText->isVisible());
        e.InputText->setSelStart(c.caret);
        QTest::keyClick(e.InputText, Qt::Key_Up);
        ASSERT_TRUE(e.LegendCombos[c.list]->isVisible()) << c.caret;
        QTest::mouseClick(e.InputText, Qt::LeftButton);
        EXPECT_EQ(e.InputText->isVisible(), !c.ends) << c.caret;
        if (e.InputText->isVisible())
            QTest::keyClick(e.InputText, Qt::Key_Escape);
    }
    EXPECT_EQ(e.session.sheet.row(1).T_MeiSyo, rows[0].T_MeiSyo);
    e.comF[1]->click();
}

// Scrolled sideways, in either display size, the totals stay under their columns and an open
// entry box stays over its cell.
TEST_F(EditorCursorTest, ThePageScrolledSidewaysKeepsTotalsAndBoxOverTheirColumns)
{
    vbui::Screen::setPixelSizeOverride(QSize(1366, 768));
    frmQRTedit& e = open(subBaseRows(2));
    e.comF[2]->click();
    auto leftOf = [](vbui::FlexGrid* g, int row, int col) {
        return g->viewport()->mapToGlobal(g->visualRect(g->model()->index(row, col)).topLeft()).x();
    };
    for (int big : {0, 1}) {
        if (e.BigFontFlag != big)
            QTest::mouseClick(e.comHyoji, Qt::LeftButton);
        for (int page : {5, 7}) {
            QTest::mouseClick(e.comF[page], Qt::LeftButton);
            vbui::FlexGrid* g = e.pageGrid();
            vbui::FlexGrid* totals = page == 5 ? e.gridConcPage : e.gridStGrPage;
            const int col = page == 5 ? 8 : 9;
            clickCell(g, 1, col);
            key(g, Qt::Key_Return);
            ASSERT_TRUE(e.InputText->isVisible());
            QCoreApplication::processEvents();
            g->setLeftCol(3);
            QCoreApplication::processEvents();
            if (big == 1) {
                ASSERT_GT(g->horizontalScrollBar()->value(), 0) << page;
            }
            EXPECT_EQ(leftOf(totals, 0, col - 4), leftOf(g, 1, col)) << big << " " << page;
            EXPECT_EQ(e.InputText->mapToGlobal(QPoint(0, 0)).x(), leftOf(g, 1, col)) << big << " " << page;
            QTest::keyClick(e.InputText, Qt::Key_Escape);
        }
    }
    e.comF[1]->click();
}

// Full-width digits, signs and points typed into any cell that takes a number read as their
// narrow ones: thicknesses, on/off marks, formulas, counts and the bar diameter.
TEST_F(EditorCursorTest, FullWidthDigitsReadAsDigitsInEveryNumberCell)
{
    QVector<SheetRow> rows = namedRows(1);
    rows[0].StGr_MeiSyo = QStringLiteral("F1");
    rows[0].StGr_Siki = QStringLiteral("0.6*0.6");
    rows[0].StGr_Menseki = 0.36f;
    rows[0].StGr_Kasyo = 2;
    rows[0].StGr_MensekiKei = cur(0.72);
    rows[0].T_MeiSyo = QStringLiteral("主筋");
    frmQRTedit& e = open(rows);
    e.comF[2]->click();
    const struct {
        int page;   // the button of the page
        int col;
        const char* typed;
        int shownCol;
        const char* shown;
    } cases[] = {
        {7, 6, "５０", 6, "0.050"},    // 基礎捨厚 in millimetres
        {7, 6, "５０", 7, "0.04"},     // 0.72 × 0.05
        {7, 9, "１００", 9, "0.100"},  // 基砂利厚
        {7, 9, "１００", 10, "0.07"},
        {7, 14, "１", 14, "0.72"},     // 基防湿 on
        {5, 2, "（０．６＋０．６）＊２", 3, "2.40"},
        {6, 2, "１３", 2, "D13"},       // the diameter box
        {6, 3, "３．５＋４０d", 4, "4.02"},
    };
    for (const auto& c : cases) {
        if (e.pageGrid() != (c.page == 5 ? e.gridConc : c.page == 6 ? e.gridTekn : e.gridStGr))
            QTest::mouseClick(e.comF[c.page], Qt::LeftButton);
        vbui::FlexGrid* g = e.pageGrid();
        clickCell(g, 1, c.col);
        for (QChar ch : QString::fromUtf8(c.typed))   // the first key opens the box over the cell
            testsupport::typeKey(ch);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_FALSE(e.InputText->isVisible() || e.KeiCombo->isVisible()) << c.typed;
        EXPECT_EQ(g->TextMatrix(1, c.shownCol), QString::fromUtf8(c.shown)) << c.typed;
    }
    EXPECT_FLOAT_EQ(e.session.sheet.row(1).KisoSuteAtu, 0.05f);
    EXPECT_EQ(e.session.sheet.row(1).T_NagaSiki, QStringLiteral("3.5+40d"));
    e.comF[1]->click();
}

// A number a cell does not take is refused at the Enter that ends it, with what the cell takes;
// the box stays open with the text and the row keeps its values.
TEST_F(EditorCursorTest, ARefusedNumberSaysSoAtTheEnter)
{
    QVector<SheetRow> rows = namedRows(1);
    rows[0].T_Kei = 22;
    frmQRTedit& e = open(rows);
    e.comF[2]->click();
    const struct {
        int page, col;
        const char* typed;
        QString message;
    } cases[] = {
        {6, 2, "Ｄ１４", want::kDiameterRefusedText},
        {6, 11, "－１", want::kAnchorageRefusedText},
        {6, 8, "２ａ", want::kCountRefusedText},
        {5, 4, "1x", want::kCountRefusedText},
    };
    for (const auto& c : cases) {
        QTest::mouseClick(e.comF[c.page], Qt::LeftButton);
        clickCell(e.pageGrid(), 1, c.col);
        for (QChar ch : QString::fromUtf8(c.typed))
            testsupport::typeKey(ch);
        QWidget* box = QApplication::focusWidget();
        ASSERT_TRUE(box == e.InputText || box == e.KeiCombo || box == e.KeiCombo->lineEdit()) << c.typed;
        testsupport::dialogs().answer(vbui::vbOK);
        QTest::keyClick(box, Qt::Key_Return);
        EXPECT_EQ(testsupport::dialogs().pending(), 0) << c.typed;
        EXPECT_EQ(testsupport::dialogs().last().text, c.message) << c.typed;
        EXPECT_EQ(c.col == 2 ? e.KeiCombo->Text() : e.InputText->Text(), QString::fromUtf8(c.typed));
        EXPECT_TRUE(box->isVisible()) << c.typed;
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    }
    const SheetRow& r = e.session.sheet.row(1);
    EXPECT_EQ(r.T_Kei, 22);
    EXPECT_EQ(e.session.sheet.KikaiAnc(1), cur(0));
    EXPECT_EQ(r.C_ConcKasyo, 1);
    e.comF[1]->click();
}

// A character typed on a cell starts an entry with it, on both pages: none moves the cursor as
// a key without a character would ("(" is the code of Down, "%" of Left, "!" of PageUp), and
// those the sheet files cannot hold start none. A calculation's formula typed from its first
// bracket is stored whole.
TEST_F(EditorCursorTest, TypedCharactersStartAnEntryAndNeverMoveTheCursor)
{
    frmQRTedit& e = open(namedRows(3));
    const QString refused = QStringLiteral("\"',:;");
    for (EditPage page : {EditPage::Conc, EditPage::Tekn}) {
        if (page == EditPage::Tekn)
            QTest::mouseClick(e.comF[6], Qt::LeftButton);
        vbui::FlexGrid* g = e.pageGrid();
        const int col = page == EditPage::Conc ? 2 : 3;   // the formula of the concrete, of a bar's length
        clickCell(g, 2, col);
        const QString cell = g->TextMatrix(2, col);
        for (QChar ch : testsupport::typedCharacters()) {
            ASSERT_TRUE(g->hasFocus()) << QString(ch).toStdString();
            testsupport::typeKey(ch);
            EXPECT_EQ(g->Row(), 2) << QString(ch).toStdString();
            EXPECT_EQ(g->Col(), col) << QString(ch).toStdString();
            EXPECT_EQ(e.InputText->isVisible(), !refused.contains(ch)) << QString(ch).toStdString();
            if (e.InputText->isVisible()) {
                EXPECT_EQ(e.InputText->Text(), QString(ch));
                QTest::keyClick(e.InputText, Qt::Key_Escape);
            }
            EXPECT_EQ(g->TextMatrix(2, col), cell) << QString(ch).toStdString();
        }
    }

    QTest::mouseClick(e.comF[5], Qt::LeftButton);
    clickCell(e.gridConc, 2, 2);
    for (QChar ch : QStringLiteral("(0.60*0.60)*(3.50)"))
        testsupport::typeKey(ch);
    pressEnter(e);
    EXPECT_EQ(e.session.sheet.row(2).C_ConcSiki, QStringLiteral("(0.60*0.60)*(3.50)"));
    EXPECT_EQ(e.gridConc->Row(), 2);
    e.comF[1]->click();
}

// A print started while an entry is open hands the keys back to the entry as it was left, done
// or cancelled: Esc then ends the entry and every button is back.
TEST_F(EditorCursorTest, APrintDuringAnEntryGivesTheKeysBackToIt)
{
    vbui::RecordingSurface rec;
    vbui::setPrinter(&rec);
    frmQRTedit& e = open(namedRows(3));
    const struct {
        int pageButton, answer;
        bool prints;
    } cases[] = {{5, vbui::vbNo, true}, {6, vbui::vbCancel, false}, {5, vbui::vbYes, true}};
    for (const auto& c : cases) {
        QTest::mouseClick(e.comF[c.pageButton], Qt::LeftButton);
        vbui::FlexGrid* g = e.pageGrid();
        const std::string before = enabled(e);
        clickCell(g, 2, 1);
        key(g, Qt::Key_Return);
        ASSERT_TRUE(e.InputText->hasFocus());
        testsupport::typeKey(QLatin1Char('X'));
        const QString typed = e.InputText->Text();
        rec.clear();
        testsupport::dialogs().answer(c.answer);
        QTest::mouseClick(e.comF[11], Qt::LeftButton);
        EXPECT_EQ(!rec.texts().isEmpty(), c.prints) << c.pageButton;
        ASSERT_TRUE(e.InputText->isVisible()) << c.pageButton;
        EXPECT_TRUE(e.InputText->hasFocus()) << c.pageButton;
        EXPECT_EQ(e.InputText->Text(), typed) << c.pageButton;
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        EXPECT_FALSE(e.InputText->isVisible()) << c.pageButton;
        EXPECT_TRUE(g->hasFocus()) << c.pageButton;
        EXPECT_EQ(enabled(e), before) << c.pageButton;
    }
    e.comF[1]->click();
}

} // namespace
