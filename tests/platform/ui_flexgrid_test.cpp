#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QHeaderView>
#include <QFontMetricsF>
#include <QImage>
#include <QScrollBar>
#include <QWheelEvent>

#include "platform/core/vb_error.h"
#include "platform/ui/color.h"
#include <cmath>

#include "platform/ui/flexgrid.h"
#include "platform/ui/screen.h"
#include "platform/ui/system.h"
#include "support/test_support.h"

using namespace vbui;

namespace {

TEST(FlexGridTest, RowsColsAndTextMatrix) {
  FlexGrid g(nullptr, 512, 2);
  EXPECT_EQ(g.Rows(), 512);
  EXPECT_EQ(g.Cols(), 2);
  EXPECT_EQ(g.FixedRows(), 1);
  EXPECT_EQ(g.FixedCols(), 1);
  g.setTextMatrix(0, 0, QStringLiteral("日付＼"));
  g.setTextMatrix(3, 1, QStringLiteral("修正しました。"));
  EXPECT_EQ(g.TextMatrix(0, 0), QStringLiteral("日付＼"));
  EXPECT_EQ(g.TextMatrix(3, 1), QStringLiteral("修正しました。"));
  EXPECT_EQ(g.TextMatrix(4, 1), QString());
  // The flat text array runs row by row.
  EXPECT_EQ(g.TextArray(3 * 2 + 1), QStringLiteral("修正しました。"));
  g.setTextArray(1, QStringLiteral("内容"));
  EXPECT_EQ(g.TextMatrix(0, 1), QStringLiteral("内容"));
  // Growing keeps the texts, shrinking drops rows.
  g.setCols(5);
  EXPECT_EQ(g.TextMatrix(3, 1), QStringLiteral("修正しました。"));
  g.setRows(3);
  EXPECT_EQ(g.Rows(), 3);
  EXPECT_THROW(g.TextMatrix(3, 1), vb::Error);
  g.Clear();
  EXPECT_EQ(g.TextMatrix(0, 0), QString());
}

TEST(FlexGridTest, CurrentCellTextAndFormatting) {
  FlexGrid g(nullptr, 5, 4);
  EXPECT_EQ(g.Row(), 1);
  EXPECT_EQ(g.Col(), 1);
  int changes = 0;
  g.onRowColChange = [&] { ++changes; };
  g.setRow(2);
  g.setCol(3);
  EXPECT_EQ(changes, 2);
  EXPECT_EQ(g.RowSel(), 2);
  EXPECT_EQ(g.ColSel(), 3);
  g.setText(QStringLiteral("12.5"));
  EXPECT_EQ(g.TextMatrix(2, 3), QStringLiteral("12.5"));
  g.setCellBackColor(0x00FFFF);
  g.setCellForeColor(0xFF);
  g.setCellAlignment(flexAlignCenterCenter);
  EXPECT_EQ(g.CellBackColor(), 0x00FFFF);
  EXPECT_EQ(g.CellForeColor(), 0xFF);
  EXPECT_EQ(g.CellAlignment(), flexAlignCenterCenter);
  g.setCol(2);
  EXPECT_EQ(g.CellBackColor(), 0);  // only the one cell was coloured
  // FillStyle 1 formats the whole selection.
  g.setRow(1);
  g.setCol(1);
  g.setRowSel(3);
  g.setColSel(2);
  g.setFillStyle(1);
  g.setCellBackColor(0xC0C0C0);
  g.setRow(3);
  g.setCol(2);
  EXPECT_EQ(g.CellBackColor(), 0xC0C0C0);
  g.setRow(4);
  EXPECT_EQ(g.CellBackColor(), 0);
}

TEST(FlexGridTest, GeneralAlignmentPutsNumbersRight) {
  FlexGrid g(nullptr, 3, 3);
  g.setTextMatrix(1, 1, QStringLiteral("150.5"));
  g.setTextMatrix(1, 2, QStringLiteral("柱"));
  g.setRow(1);
  g.setCol(1);
  EXPECT_EQ(g.CellAlignment(), flexAlignRightCenter);
  g.setCol(2);
  EXPECT_EQ(g.CellAlignment(), flexAlignLeftCenter);
  g.setColAlignment(1, flexAlignCenterCenter);
  g.setCol(1);
  EXPECT_EQ(g.CellAlignment(), flexAlignCenterCenter);
}

// A text aligns right where it reads as a number, leading zeros, signs, exponents, blanks and
// the texts a number cannot start with included.
TEST(FlexGridTest, GeneralAlignmentOfNumberForms) {
  FlexGrid g(nullptr, 2, 2);
  for (const char* t : {"0", "007", "-0", "1.", ".5", "-.5", "+5", "1e5", "1E-3", "inf", "nan", "1,000", " 42 ", "4.50",
                        "9999999999999999", "0.0000000000000001", "--1", "1.2.3", "D10", "柱", "", "1 2"}) {
    const QString text = QString::fromUtf8(t);
    bool number = false;
    (void)text.trimmed().toDouble(&number);
    g.setTextMatrix(1, 1, text);
    g.setRow(1);
    g.setCol(1);
    EXPECT_EQ(g.CellAlignment(), number ? flexAlignRightCenter : flexAlignLeftCenter) << t;
  }
}

// Cells styled piecemeal (texts changed or emptied, cells coloured and aligned one at a time
// without moving the current cell, rows added and removed above the fixed ones) look as a
// whole restyle of the grid paints them.
TEST(FlexGridTest, PiecemealStylesMatchAWholeRestyle) {
  FlexGrid g(nullptr, 4, 3);
  g.setBackColorFixed(0x80FF80);
  g.setTextMatrix(1, 1, QStringLiteral("150.5"));
  g.setTextMatrix(2, 1, QStringLiteral("柱"));
  g.setTextMatrix(2, 2, QStringLiteral("7"));
  g.setRow(3);
  g.setCol(2);
  g.setCellBackColorAt(1, 1, 0xC0C0C0);
  g.setCellAlignmentAt(2, 2, flexAlignCenterCenter);
  EXPECT_EQ(g.Row(), 3);
  EXPECT_EQ(g.Col(), 2);
  g.setTextMatrix(1, 1, QStringLiteral("C1"));
  g.setTextMatrix(2, 1, QStringLiteral(" -12.50 "));
  g.Clear();
  g.setTextMatrix(3, 1, QStringLiteral("42"));
  g.AddItem(QStringLiteral("頭\t1\t2"), 0);
  g.AddItem(QStringLiteral("3\t4\t5"), 2);
  g.RemoveItem(0);
  auto styles = [&g] {
    QStringList s;
    for (int r = 0; r < g.Rows(); ++r)
      for (int c = 0; c < g.Cols(); ++c)
        if (const QTableWidgetItem* it = g.item(r, c))
          s << QStringLiteral("%1,%2 %3 %4 %5 %6")
                   .arg(r)
                   .arg(c)
                   .arg(it->background().color().name(), it->foreground().color().name())
                   .arg(int(it->textAlignment()))
                   .arg(it->text());
    return s;
  };
  const QStringList piecemeal = styles();
  g.setFixedRows(g.FixedRows());  // restyles every cell
  EXPECT_EQ(piecemeal, styles());
  g.setRow(2);  // the coloured cell, moved down a row and back up twice
  g.setCol(1);
  EXPECT_EQ(g.CellBackColor(), 0xC0C0C0);
}

TEST(FlexGridTest, ColumnWidthsAndRowHeightsInTwips) {
  FlexGrid g(nullptr, 4, 3);
  const double tx = Screen::TwipsPerPixelX(), ty = Screen::TwipsPerPixelY();
  g.setColWidth(1, 1500);
  EXPECT_DOUBLE_EQ(g.ColWidth(1), std::round(1500 / tx) * tx);
  g.setRowHeight(-1, 480);
  for (int r = 0; r < 4; ++r) EXPECT_DOUBLE_EQ(g.RowHeight(r), std::round(480 / ty) * ty);
  g.setRowHeight(0, 240);
  EXPECT_DOUBLE_EQ(g.RowHeight(0), std::round(240 / ty) * ty);
  g.setRow(2);
  g.setCol(1);
  EXPECT_DOUBLE_EQ(g.CellWidth(), g.ColWidth(1));
  EXPECT_DOUBLE_EQ(g.CellHeight(), g.RowHeight(2));
}

TEST(FlexGridTest, MergesEqualNeighboursOnMergedRowsAndColumns) {
  FlexGrid g(nullptr, 4, 4);
  g.setMergeCells(flexMergeFree);
  g.setMergeRow(0, true);
  g.setMergeCol(0, true);
  for (int c = 0; c < 4; ++c) g.setTextMatrix(0, c, c < 3 ? QStringLiteral("鉄筋") : QStringLiteral("計"));
  for (int r = 1; r < 4; ++r) g.setTextMatrix(r, 0, QStringLiteral("1F"));
  EXPECT_EQ(g.mergedSpan(0, 1), QSize(3, 1));
  EXPECT_EQ(g.mergedSpan(0, 3), QSize(1, 1));
  EXPECT_EQ(g.mergedSpan(2, 0), QSize(1, 3));
  g.setMergeRow(0, false);
  EXPECT_EQ(g.mergedSpan(0, 1), QSize(1, 1));
}

TEST(FlexGridTest, FixedRowsAndColumnsStayWhileTheRestScrolls) {
  QWidget w;
  w.resize(400, 300);
  FlexGrid g(&w, 100, 6);
  g.setGeometry(0, 0, 300, 200);
  g.setBackColor(0xFFFFFF);
  g.setBackColorFixed(0x00FFFF);
  g.setRowHeight(-1, 300);
  g.setColWidth(-1, 1200);
  for (int r = 0; r < 100; ++r) g.setTextMatrix(r, 0, QString::number(r));
  w.show();
  g.setTopRow(85);
  EXPECT_EQ(g.TopRow(), 85);
  EXPECT_EQ(g.LeftCol(), 1);
  g.setLeftCol(3);
  EXPECT_EQ(g.LeftCol(), 3);
  // The fixed row still shows at the top, in its colour; a click there hits row 0.
  const QImage img = g.viewport()->grab().toImage();
  const int x = int(std::lround(1200 / Screen::TwipsPerPixelX())) + 5;
  EXPECT_EQ(QColor(img.pixel(x, 3)), toQColor(0x00FFFF));
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(x, 3), QPointF(x, 3), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QCoreApplication::sendEvent(g.viewport(), &press);
  EXPECT_EQ(g.MouseRow(), 0);
  EXPECT_EQ(g.MouseCol(), 3);
  EXPECT_EQ(g.Row(), 1);  // a click on a fixed cell keeps the current cell
  // A click below the fixed row hits the scrolled rows.
  const int y = int(std::lround(300 / Screen::TwipsPerPixelY())) + 3;
  QMouseEvent press2(QEvent::MouseButtonPress, QPointF(x, y), QPointF(x, y), Qt::LeftButton, Qt::LeftButton,
                     Qt::NoModifier);
  QCoreApplication::sendEvent(g.viewport(), &press2);
  EXPECT_EQ(g.MouseRow(), 85);
  EXPECT_EQ(g.Row(), 85);
  EXPECT_EQ(g.Col(), 3);
}

// A head row kept in the view's header looks the same whatever row is selected: it is drawn
// in the grid's font, not turned bold by the selection.
TEST(FlexGridTest, HeadRowInTheHeaderStaysInTheGridFont) {
  FlexGrid g(nullptr, 6, 3);
  g.resize(300, 160);
  g.setHorizontalHeaderLabels({QStringLiteral("工事№"), QStringLiteral("名称"), QStringLiteral("年月日")});
  QHeaderView* head = g.horizontalHeader();
  head->show();
  g.show();
  QCoreApplication::processEvents();
  g.clearSelection();
  const QImage plain = head->grab().toImage();
  g.selectRow(2);
  QCoreApplication::processEvents();
  EXPECT_EQ(head->grab().toImage(), plain);
}

TEST(FlexGridTest, TopRowSetBeforeTheWindowShowsStays) {
  QWidget w;
  w.resize(400, 300);
  FlexGrid g(&w, 512, 2);
  g.setGeometry(0, 0, 300, 200);
  g.setRowHeight(-1, 240);
  g.setTopRow(85);
  g.setRow(1);  // the current cell does not scroll the grid
  w.show();
  QCoreApplication::processEvents();
  EXPECT_EQ(g.TopRow(), 85);
}

TEST(FlexGridTest, AddAndRemoveRows) {
  FlexGrid g(nullptr, 1, 3);
  g.AddItem(QStringLiteral("1\t柱\tC1"));
  g.AddItem(QStringLiteral("2\t梁\tG1"));
  EXPECT_EQ(g.Rows(), 3);
  EXPECT_EQ(g.TextMatrix(2, 2), QStringLiteral("G1"));
  g.RemoveItem(1);
  EXPECT_EQ(g.Rows(), 2);
  EXPECT_EQ(g.TextMatrix(1, 1), QStringLiteral("梁"));
}

TEST(FlexGridTest, ArrowKeysMoveTheCurrentCellAfterKeyDown) {
  FlexGrid g(nullptr, 5, 5);
  QList<int> codes;
  g.onKeyDown = [&](int& k, int) {
    codes << k;
    if (k == 38) k = 0;  // handler swallows Up
  };
  QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
  QCoreApplication::sendEvent(&g, &down);
  EXPECT_EQ(g.Row(), 2);
  QKeyEvent up(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier);
  QCoreApplication::sendEvent(&g, &up);
  EXPECT_EQ(g.Row(), 2);
  EXPECT_EQ(codes, (QList<int>{40, 38}));
}

}  // namespace

namespace {

// Dark pixels of a cell as the grid paints it.
int inkOf(FlexGrid& g, int row, int col) {
  QCoreApplication::processEvents();
  const QImage img = g.viewport()->grab().toImage();
  const QRect cell = g.visualRect(g.model()->index(row, col));
  int n = 0;
  for (int y = cell.top(); y <= cell.bottom(); ++y)
    for (int x = cell.left(); x <= cell.right(); ++x) n += qGray(img.pixel(x, y)) < 96;
  return n;
}

}  // namespace

// A right-aligned figure that TextFits passes is painted whole: as much ink as in a wide cell;
// a pixel less room and it no longer fits, a few less and its first digit is cut. So with the
// item painter's margins, with tight ones (a clear pixel each side and the grid line) and with
// narrowed type. The fitting size is the largest of its 0.1 point steps at which the text fits.
TEST(FlexGridTest, TextFitsAsTheCellsArePainted) {
  FlexGrid g(nullptr, 3, 3);
  g.resize(600, 100);
  g.setFontName(QStringLiteral("ＭＳ ゴシック"));
  g.setFontSize(12);
  g.setFontUnderline(true);  // ink from the first pixel of the text to its last
  g.setBackColor(0xFFFFFF);
  g.setForeColor(0);
  const QString text = QStringLiteral("8082435.20");
  g.setTextMatrix(2, 1, text);
  g.setTextMatrix(2, 2, text);
  g.show();
  g.clearSelection();
  struct Case { bool tight; int stretch; };
  for (const Case k : {Case{false, 100}, Case{true, 100}, Case{true, 85}}) {
    SCOPED_TRACE(std::to_string(k.tight) + " " + std::to_string(k.stretch));
    g.setTightTextMargins(k.tight);
    g.setFontStretch(k.stretch);
    g.setFontSize(12);
    if (k.stretch != 100) {
      EXPECT_EQ(g.font().stretch(), k.stretch) << "kept over the size change";
    }
    const int margins = g.CellTextMargins();
    EXPECT_GE(margins, 2);
    if (k.tight) {
      EXPECT_EQ(margins, 3);
    }
    const int advance = int(std::ceil(QFontMetricsF(g.font()).horizontalAdvance(text)));
    g.setColumnWidth(2, advance + 100);
    g.setColumnWidth(1, advance + margins);
    EXPECT_TRUE(g.TextFits(1, text));
    EXPECT_TRUE(g.TextsFit({{1, text}}, g.font()));
    const int whole = inkOf(g, 2, 2);
    ASSERT_GT(whole, 0);
    EXPECT_EQ(inkOf(g, 2, 1), whole);
    g.setColumnWidth(1, advance + margins - 1);
    EXPECT_FALSE(g.TextFits(1, text));
    g.setColumnWidth(1, advance - 4);
    EXPECT_LT(inkOf(g, 2, 1), whole);
  }
  g.setTightTextMargins(false);
  g.setFontStretch(100);
  g.setFontSize(12);
  const int advance = int(std::ceil(QFontMetricsF(g.font()).horizontalAdvance(text)));
  g.setColumnWidth(1, advance - 4);

  const double pt = g.FontSizeFitting({{1, text}}, 12);
  EXPECT_LT(pt, 12);
  EXPECT_GT(pt, 8);
  g.setFontSize(pt);
  EXPECT_TRUE(g.TextFits(1, text));
  g.setFontSize(pt + 0.1);
  EXPECT_FALSE(g.TextFits(1, text));
  // A text that fits at no size tried gives the smallest.
  EXPECT_EQ(g.FontSizeFitting({{1, text + text + text}}, 12, 6), 6);
}

namespace {

// A totals grid kept under its leader's columns stays under them whichever of the two is
// scrolled: the leader's bar, the follower's own bar or the wheel over it, and after its window
// moves it to the leader's full width again; the two scroll as far.
TEST(FlexGridTest, AGridAlignedUnderItsLeaderStaysInLineWhicheverScrolls) {
  QWidget w;
  w.resize(400, 300);
  FlexGrid lead(&w, 12, 20);
  FlexGrid under(&w, 1, 19);
  lead.setFixedCols(2);
  lead.setFixedRows(1);
  under.setFixedRows(0);
  for (int c = 0; c < 20; ++c) lead.setColumnWidth(c, 40 + c);
  for (int c = 1; c < 19; ++c) under.setColumnWidth(c, lead.columnWidth(c + 1));
  lead.setGeometry(0, 0, 300, 200);
  under.setGeometry(0, 200, 300, 40);
  under.setScrollBars(1);
  w.show();
  QCoreApplication::processEvents();
  under.alignUnder(&lead, 2);
  QCoreApplication::processEvents();
  auto inLine = [&](const char* what) {
    EXPECT_EQ(under.horizontalScrollBar()->maximum(), lead.horizontalScrollBar()->maximum()) << what;
    EXPECT_EQ(under.horizontalScrollBar()->value(), lead.horizontalScrollBar()->value()) << what;
    EXPECT_EQ(under.viewport()->width(), lead.viewport()->width()) << what;
    for (int c = 1; c < 19; ++c)
      EXPECT_EQ(under.columnViewportPosition(c), lead.columnViewportPosition(c + 1)) << what << " column " << c;
  };
  ASSERT_GT(lead.horizontalScrollBar()->maximum(), 100);
  inLine("aligned");
  lead.horizontalScrollBar()->setValue(70);
  inLine("the leader scrolled");
  EXPECT_EQ(under.horizontalScrollBar()->value(), 70);
  under.horizontalScrollBar()->setValue(under.horizontalScrollBar()->maximum());
  inLine("its own bar to the right end");
  EXPECT_EQ(lead.horizontalScrollBar()->value(), lead.horizontalScrollBar()->maximum());
  under.horizontalScrollBar()->setValue(30);
  inLine("its own bar back");
  QWheelEvent wheel(QPointF(5, 5), under.viewport()->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(-120, 0), Qt::NoButton,
                    Qt::NoModifier, Qt::NoScrollPhase, false);
  QCoreApplication::sendEvent(under.viewport(), &wheel);
  EXPECT_GT(lead.horizontalScrollBar()->value(), 30);
  inLine("the wheel over it");
  const int at = lead.horizontalScrollBar()->value();
  under.setGeometry(0, 200, 300, 40);   // its window places it again
  QCoreApplication::processEvents();
  EXPECT_EQ(lead.horizontalScrollBar()->value(), at);
  inLine("placed again");
  under.alignUnder(nullptr, 0);
  under.horizontalScrollBar()->setValue(0);
  EXPECT_EQ(lead.horizontalScrollBar()->value(), at) << "no longer led";
}

}  // namespace

namespace {

// A totals grid standing under its sibling's columns from one of them on stays there, placed
// from that column's left edge to where the sibling's cells end, whichever scrolls and however
// its window places it: from the second fixed column (a label under a label) and from column 0
// (no label column).
TEST(FlexGridTest, AGridStandingUnderItsSiblingsColumnsStaysUnderThem) {
  for (const int from : {1, 0}) {
    QWidget w;
    w.resize(400, 300);
    FlexGrid lead(&w, 12, 11);
    FlexGrid under(&w, 1, 11 - from);
    lead.setFixedCols(from == 1 ? 2 : 0);
    under.setFixedCols(from == 1 ? 1 : 0);
    under.setFixedRows(0);
    for (int c = 0; c < 11; ++c) lead.setColumnWidth(c, 45 + c);
    for (int c = 0; c < under.Cols(); ++c) under.setColumnWidth(c, lead.columnWidth(c + from));
    lead.setGeometry(10, 0, 300, 200);
    under.setGeometry(57, 200, 260, 30);   // a pixel or so off, as twips place it
    under.setScrollBars(0);
    w.show();
    QCoreApplication::processEvents();
    under.standUnder(&lead, from);
    auto inLine = [&](const char* what) {
      const std::string at = std::string(what) + ", from column " + std::to_string(from);
      EXPECT_EQ(under.horizontalScrollBar()->maximum(), lead.horizontalScrollBar()->maximum()) << at;
      EXPECT_EQ(under.horizontalScrollBar()->value(), lead.horizontalScrollBar()->value()) << at;
      const QPoint o = under.viewport()->mapTo(&w, QPoint(0, 0)), lo = lead.viewport()->mapTo(&w, QPoint(0, 0));
      EXPECT_EQ(o.x() + under.viewport()->width(), lo.x() + lead.viewport()->width()) << at << ": the right ends";
      for (int c = under.FixedCols(); c < under.Cols(); ++c)
        EXPECT_EQ(o.x() + under.columnViewportPosition(c), lo.x() + lead.columnViewportPosition(c + from)) << at << " column " << c;
      int x = 0;
      for (int c = 0; c < from; ++c) x += lead.columnWidth(c);
      EXPECT_EQ(o.x(), lo.x() + x) << at << ": the left edge";
    };
    ASSERT_GT(lead.horizontalScrollBar()->maximum(), 50);
    inLine("placed");
    lead.horizontalScrollBar()->setValue(lead.horizontalScrollBar()->maximum());
    inLine("the leader at its right end");
    under.horizontalScrollBar()->setValue(20);
    inLine("itself scrolled back");
    EXPECT_EQ(lead.horizontalScrollBar()->value(), 20);
    under.setGeometry(56, 200, 250, 30);
    QCoreApplication::processEvents();
    inLine("placed again by its window");
  }
}

}  // namespace
