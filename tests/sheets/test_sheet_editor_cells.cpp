// The sheet editor's cells after an entry and after a page change, driven by real keys: a rebar
// length entered before its diameter, formulas that are bare numbers, a concrete formula on a
// row without its count, and the marking of a waiting copy on other pages.
#include "sheets/sheet_editor_fixture.h"
#include "support/want_texts.h"

#include <algorithm>
#include <initializer_list>
#include <utility>
#include <vector>

using namespace sheets_test;

namespace {

Qt::Alignment alignmentOf(vbui::FlexGrid* g, int row, int col)
{
    const QTableWidgetItem* it = g->item(row, col);
    return it ? Qt::Alignment(it->textAlignment()) & Qt::AlignHorizontal_Mask : Qt::Alignment();
}

// The cells the grid marks in its selection colour.
QList<QPair<int, int>> marked(vbui::FlexGrid* g)
{
    QList<QPair<int, int>> cells;
    for (const QModelIndex& i : g->selectionModel()->selectedIndexes())
        cells << qMakePair(i.row(), i.column());
    std::sort(cells.begin(), cells.end());
    return cells;
}

QList<QPair<int, int>> block(int r1, int c1, int r2, int c2)
{
    QList<QPair<int, int>> cells;
    for (int r = r1; r <= r2; ++r)
        for (int c = c1; c <= c2; ++c)
            cells << qMakePair(r, c);
    return cells;
}

// Types each text into its column of a grid row, each entry ended with Enter.
void typeCells(frmQRTedit& e, vbui::FlexGrid* g, int row, std::initializer_list<std::pair<int, const char*>> cells)
{
    for (const auto& [col, text] : cells) {
        typeInto(e, g, row, col, QString::fromUtf8(text));
        pressEnter(e);
        ASSERT_FALSE(e.InputText->isVisible()) << col << " " << text;
    }
}

void nextPageAndBack(frmQRTedit& e)
{
    QTest::mouseClick(e.comF[3], Qt::LeftButton);
    ASSERT_EQ(e.session.PageNo, 2);
    QTest::mouseClick(e.comF[2], Qt::LeftButton);
    ASSERT_EQ(e.session.PageNo, 1);
}

} // namespace

// A length formula without "d" gives its unit length and the row's total before the row has a
// diameter, and they stay through a page change and a diameter set later; a formula of a stored
// row that never had its length computed waits for a diameter.
TEST_F(EditorTest, ARebarLengthBeforeItsDiameterGivesUnitLengthAndTotal)
{
    QVector<SheetRow> rows(2);
    rows[0].T_MeiSyo = QStringLiteral("主筋");
    rows[1].T_MeiSyo = QStringLiteral("帯筋");
    rows[1].T_NagaSiki = QStringLiteral("2.5");
    writeSheet(rows);
    frmQRTedit& e = openEditor(COLM, 1);
    QTest::mouseClick(e.comF[6], Qt::LeftButton);
    vbui::FlexGrid* g = e.gridTekn;
    typeCells(e, g, 1, {{3, "2.5"}, {6, "4"}, {8, "2"}});
    const SheetRow& r = e.session.sheet.row(1);
    auto check = [&](const char* when) {
        EXPECT_EQ(r.T_TaniNaga, cur(2.5)) << when;
        EXPECT_EQ(r.T_HonSu, cur(4)) << when;
        EXPECT_EQ(r.T_ZenNaga, cur(20)) << when;
        EXPECT_EQ(g->TextMatrix(1, 4), QStringLiteral("2.50")) << when;
        EXPECT_EQ(g->TextMatrix(1, 9), QStringLiteral("20.00")) << when;
        EXPECT_EQ(e.session.sheet.row(2).T_TaniNaga, cur(0)) << when;
        EXPECT_TRUE(g->TextMatrix(2, 4).isEmpty()) << when;
    };
    check("after the entries");
    nextPageAndBack(e);
    check("after a page change");
    type(e, 1, 2, QStringLiteral("D13"));
    EXPECT_EQ(r.T_Kei, 13);
    check("after the diameter");
    e.comF[1]->click();
}

// Names and formulas stand left on every page also when they are a bare number, the rebar
// diameter centred, computed values right; after the entry and after a page change.
TEST_F(EditorTest, FormulasOfBareNumbersStandLeft)
{
    QVector<SheetRow> rows = namedRows(1);
    rows << SheetRow{};
    rows[1].StGr_MeiSyo = QStringLiteral("12");
    rows[1].StGr_Siki = QStringLiteral("2.5");
    rows[1].StGr_Kasyo = 2;
    writeSheet(rows);
    frmQRTedit& e = openEditor(COLM, 1);
    typeCells(e, e.gridConc, 2, {{1, "12"}, {2, "2.5"}, {6, "3"}});
    QTest::mouseClick(e.comF[6], Qt::LeftButton);
    type(e, 2, 2, QStringLiteral("D13"));
    typeCells(e, e.gridTekn, 2, {{3, "2.5"}, {6, "3"}});
    const struct {
        int button;   // of the page
        vbui::FlexGrid* g;
        std::vector<std::pair<int, Qt::Alignment>> cols;
    } pages[] = {
        {5, e.gridConc, {{1, Qt::AlignLeft}, {2, Qt::AlignLeft}, {6, Qt::AlignLeft}, {3, Qt::AlignRight}}},
        {6, e.gridTekn, {{3, Qt::AlignLeft}, {6, Qt::AlignLeft}, {2, Qt::AlignHCenter}, {4, Qt::AlignRight}, {7, Qt::AlignRight}}},
        {7, e.gridStGr, {{1, Qt::AlignLeft}, {2, Qt::AlignLeft}, {3, Qt::AlignRight}, {4, Qt::AlignRight}}},
    };
    for (const auto& p : pages) {
        QTest::mouseClick(e.comF[p.button], Qt::LeftButton);
        for (const char* when : {"after the entries", "after a page change"}) {
            for (const auto& [col, want] : p.cols) {
                EXPECT_FALSE(p.g->TextMatrix(2, col).isEmpty()) << p.button << "," << col;
                EXPECT_EQ(alignmentOf(p.g, 2, col), want) << p.button << "," << col << " " << when;
            }
            nextPageAndBack(e);
        }
    }
    // the sub-base page's first four columns stand fixed while the cursor works right of them
    vbui::FlexGrid* g = e.gridStGr;
    clickCell(g, 2, 15);
    QTest::keyClick(g, Qt::Key_Right);
    ASSERT_EQ(g->FixedCols(), 5);
    for (int col : {1, 2})
        EXPECT_EQ(alignmentOf(g, 2, col), Qt::AlignLeft) << col;
    e.comF[1]->click();
}

// A concrete formula on a row without its count leaves the volume cell as it was, also through
// the row's other entries; the page drawn afresh shows the row's volume 0 under its formula.
TEST_F(EditorTest, AConcreteFormulaWithoutACountLeavesTheVolume)
{
    writeSheet(namedRows(1));
    frmQRTedit& e = openEditor(COLM, 1);
    vbui::FlexGrid* g = e.gridConc;
    typeCells(e, g, 2, {{2, "1.2*1.5"}});
    const SheetRow& r = e.session.sheet.row(2);
    EXPECT_EQ(r.C_ConcTi, cur(1.8));
    EXPECT_EQ(r.C_ConcVol, cur(0));
    EXPECT_EQ(g->TextMatrix(2, 3), QStringLiteral("1.80"));
    EXPECT_TRUE(g->TextMatrix(2, 5).isEmpty());
    typeCells(e, g, 2, {{1, "C2"}, {6, "2*2"}});
    EXPECT_TRUE(g->TextMatrix(2, 5).isEmpty());
    EXPECT_EQ(e.gridConcPage->TextMatrix(0, 1).trimmed(), QStringLiteral("2.00"));   // row 1 alone
    nextPageAndBack(e);
    EXPECT_EQ(r.C_ConcVol, cur(0));
    EXPECT_EQ(g->TextMatrix(2, 5), QStringLiteral("0.00"));
    typeCells(e, g, 2, {{4, "2"}});
    EXPECT_EQ(r.C_ConcVol, cur(3.6));
    EXPECT_EQ(g->TextMatrix(2, 5), QStringLiteral("3.60"));
    e.comF[1]->click();
}

// While a copy waits, a page drawn afresh shows where a paste would land: the copy's shape at
// the cursor, on its own page, on another page and when the copy comes back from its file.
TEST_F(EditorTest, AWaitingCopyShowsItsPasteTargetOnEveryPage)
{
    writeSheet(namedRows(3));
    frmQRTedit* e = &openEditor(COLM, 1);
    vbui::FlexGrid* g = e->gridConc;
    clickCell(g, 2, 1);
    clickCell(g, 4, 2, Qt::ShiftModifier);
    QTest::keyClick(g, Qt::Key_C, Qt::ControlModifier);
    ASSERT_EQ(e->comF[10]->Caption(), want::kPasteCaption);
    auto target = [&](const char* when) {
        EXPECT_EQ(g->BackColorSel(), want::kYellow) << when;
        EXPECT_EQ(marked(g), block(g->Row(), 1, g->Row() + 2, 2)) << when;
    };
    target("after the copy");
    QTest::mouseClick(e->comF[3], Qt::LeftButton);
    ASSERT_EQ(e->session.PageNo, 2);
    target("on the next page");
    QTest::mouseClick(e->comF[2], Qt::LeftButton);
    target("back on its page");
    e->comF[1]->click();   // closed with the copy waiting
    e = &openEditor(COLM, 1);
    g = e->gridConc;
    ASSERT_EQ(e->comF[10]->Caption(), want::kPasteCaption);
    target("at the opening");
    QTest::keyClick(g, Qt::Key_Escape);
    e->comF[1]->click();
}
