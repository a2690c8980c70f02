#pragma once
// Flex grid over QTableWidget: Rows/Cols with fixed rows and columns at the top and left,
// TextMatrix, the current cell (Row, Col) and selection (RowSel, ColSel), cell formatting of the
// current cell, column widths and row heights in twips, merging of equal neighbouring cells.
// A cell outside the grid is vb::Error 381 (30009/30010 for Row/Col/TopRow/LeftCol values).
#include <QTableWidget>
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "platform/ui/control.h"

namespace vbui {

// CellAlignment / ColAlignment values.
enum FlexAlignConst { flexAlignLeftTop = 0, flexAlignLeftCenter = 1, flexAlignLeftBottom = 2,
                      flexAlignCenterTop = 3, flexAlignCenterCenter = 4, flexAlignCenterBottom = 5,
                      flexAlignRightTop = 6, flexAlignRightCenter = 7, flexAlignRightBottom = 8,
                      flexAlignGeneral = 9 };
// MergeCells values.
enum FlexMergeConst { flexMergeNever = 0, flexMergeFree = 1, flexMergeRestrictRows = 2,
                      flexMergeRestrictColumns = 3, flexMergeRestrictAll = 4 };

class FlexGrid : public QTableWidget, public Control {
 public:
  explicit FlexGrid(QWidget* parent, int rows = 2, int cols = 2);

  int Rows() const { return rowCount(); }
  void setRows(int n);
  int Cols() const { return columnCount(); }
  void setCols(int n);
  int FixedRows() const { return fixedRows_; }
  void setFixedRows(int n);
  int FixedCols() const { return fixedCols_; }
  void setFixedCols(int n);

  QString TextMatrix(int row, int col) const;
  void setTextMatrix(int row, int col, const QString& text);
  // Flat index row * Cols + col.
  QString TextArray(int index) const;
  void setTextArray(int index, const QString& text);
  QString Text() const { return TextMatrix(row_, col_); }
  void setText(const QString& t);  // the current cell, or the selection when FillStyle is 1

  int Row() const { return row_; }
  void setRow(int r);  // also RowSel
  int Col() const { return col_; }
  void setCol(int c);  // also ColSel
  int RowSel() const { return rowSel_; }
  void setRowSel(int r);
  int ColSel() const { return colSel_; }
  void setColSel(int c);
  int TopRow() const;
  void setTopRow(int r);
  int LeftCol() const;
  void setLeftCol(int c);
  // Scrolls the cell into view, clear of the fixed rows and columns.
  void showCell(int row, int col);
  // The cell (column, row) under a point in the grid's own coordinates, as MouseCol and MouseRow
  // would tell it, and makes it MouseCol and MouseRow (a drop lands there).
  QPoint dropCell(double x, double y);
  // Keeps this grid's columns 1 and up under the leader's columns from leaderCol on while the
  // leader scrolls sideways: column 0 reaches from the leader's left edge to leaderCol, never
  // narrower than the leader's fixed columns, and this grid ends where the leader's cells end.
  // Column widths are the leader's (column 0 aside); a null leader ends it. Scrolled by itself
  // (its own scroll bar, the wheel) it scrolls the leader as far, so the two stay in line.
  void alignUnder(FlexGrid* leader, int leaderCol);
  // Keeps this grid, a sibling of the leader, under the leader's columns from fromCol on (0 or
  // one of its fixed columns), its column c under the leader's column fromCol + c: placed from
  // that column's left edge to where the leader's cells end and scrolled as far, either grid
  // scrolling both. Column widths are the leader's; a null leader ends it.
  void standUnder(FlexGrid* leader, int fromCol);
  int MouseRow() const { return mouseRow_; }
  int MouseCol() const { return mouseCol_; }
  int FillStyle() const { return fillStyle_; }  // 0 single cell, 1 repeat over the selection
  void setFillStyle(int s) { fillStyle_ = s; }

  double ColWidth(int col) const;  // twips
  void setColWidth(int col, double twips);
  double RowHeight(int row) const;  // twips
  void setRowHeight(int row, double twips);  // row -1: every row
  int ColAlignment(int col) const;  // the scrolling cells of the column
  void setColAlignment(int col, int a);
  int FixedAlignment(int col) const;  // the fixed cells of the column
  void setFixedAlignment(int col, int a);

  // Formatting of the current cell (or the selection with FillStyle 1).
  int CellBackColor() const;
  void setCellBackColor(int c);
  int CellForeColor() const;
  void setCellForeColor(int c);
  int CellAlignment() const;
  void setCellAlignment(int a);
  bool CellFontBold() const;
  void setCellFontBold(bool b);
  double CellFontSize() const;
  void setCellFontSize(double pt);
  QString CellFontName() const;
  void setCellFontName(const QString& n);
  // The same for one given cell, the current cell staying where it is (for fills of many cells).
  void setCellBackColorAt(int row, int col, int c);
  void setCellAlignmentAt(int row, int col, int a);
  void setCellFontSizeAt(int row, int col, double pt);
  // Position and size of the current cell in twips, relative to the grid.
  double CellLeft() const;
  double CellTop() const;
  double CellWidth() const;
  double CellHeight() const;

  int BackColor() const override { return backColor_; }
  void setBackColor(int c) override;
  int ForeColor() const override { return foreColor_; }
  void setForeColor(int c) override;
  int BackColorFixed() const { return backColorFixed_; }
  void setBackColorFixed(int c);
  int ForeColorFixed() const { return foreColorFixed_; }
  void setForeColorFixed(int c);
  int BackColorSel() const { return backColorSel_; }
  void setBackColorSel(int c);
  int ForeColorSel() const { return foreColorSel_; }
  void setForeColorSel(int c);
  // Widens each column to at least its widest text in the grid's font (never narrows one).
  void widenColumnsToText();
  // A cell's text stands between the text margins the cells are painted with, left of the grid
  // line: the pixels those take from a column's width, and whether a text stands whole in a cell
  // of column col in the grid's font (a wider one is cut at the cell's edge).
  int CellTextMargins() const;
  bool TextFits(int col, const QString& text) const;
  // Cell texts painted one pixel clear of their cell's edges, the grid line beside them, in
  // place of the item painter's focus-frame margins: for grids of figures in narrow columns.
  void setTightTextMargins(bool tight);
  // The clear pixels each side of a cell's text where the margins are tight.
  static constexpr int kTightTextMargin = 1;
  bool TightTextMargins() const { return tightMargins_; }
  // The width of the grid's type in percent of its natural width (100): narrower type for
  // figures that would otherwise need a smaller size. Kept over changes of the font.
  void setFontStretch(int percent);
  int FontStretch() const { return stretch_; }
  // The largest font size from pt down, in steps of 0.1 point and not under minPt, at which each
  // text stands whole in its column (column, text); minPt where none is.
  double FontSizeFitting(const std::vector<std::pair<int, QString>>& texts, double pt, double minPt = 5) const;
  // Whether each text (column, text) stands whole in its column in the given font.
  bool TextsFit(const std::vector<std::pair<int, QString>>& texts, const QFont& font) const;
  int ScrollBars() const { return scrollBars_; }
  void setScrollBars(int s);  // 0 none, 1 horizontal, 2 vertical, 3 both
  bool Redraw() const { return updatesEnabled(); }
  void setRedraw(bool r) { setUpdatesEnabled(r); }
  int GridLines() const { return showGrid() ? 1 : 0; }
  void setGridLines(int g) { setShowGrid(g != 0); }

  int MergeCells() const { return mergeCells_; }
  void setMergeCells(int m);
  bool MergeRow(int row) const;
  void setMergeRow(int row, bool m);
  bool MergeCol(int col) const;
  void setMergeCol(int col, bool m);
  // Vertical merges only among the first `rows` rows (the heads); -1 (the default) anywhere.
  void setMergeColRows(int rows);
  // Span of the merged block that holds a cell (1,1 when not merged); recomputes merges first.
  QSize mergedSpan(int row, int col);

  // Many cells written at once: while a Fill of a grid lives, its cells' texts, colours and
  // alignments change without a word to the view for each; at its end the view hears of all of
  // them as one change. Fills nest.
  class Fill {
   public:
    explicit Fill(FlexGrid* g);
    // every grid under the widget
    explicit Fill(QWidget* parent);
    ~Fill();
    Fill(const Fill&) = delete;
    Fill& operator=(const Fill&) = delete;

   private:
    std::vector<FlexGrid*> grids_;
  };

  void Clear();  // all texts (formatting stays)
  void AddItem(const QString& tabSeparated, int index = -1);
  void RemoveItem(int index);

  std::function<void()> onRowColChange;
  std::function<void()> onEnterCell;
  std::function<void()> onLeaveCell;
  std::function<void()> onSelChange;
  std::function<void()> onScroll;

 protected:
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void keyPress(QKeyEvent* e);  // keyPressEvent under the handler rule
  void keyReleaseEvent(QKeyEvent* e) override;
  void focusInEvent(QFocusEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;
  void scrollContentsBy(int dx, int dy) override;
  void paintEvent(QPaintEvent* e) override;
  void showEvent(QShowEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void moveEvent(QMoveEvent* e) override;
  void fontChanged() override;

 private:
  // The cell's item, made (with `text`, already styled) when it has none yet.
  QTableWidgetItem* cell(int row, int col, const QString& text = QString());
  const QTableWidgetItem* cellIfAny(int row, int col) const;
  QTableWidgetItem* newItem(int row, int col, const QString& text);
  bool isFixed(int row, int col) const { return row < fixedRows_ || col < fixedCols_; }
  void restyleCell(int row, int col);
  void setAlignmentIn(std::vector<int>& align, int col, int a);
  // A change of items, told to the view at once unless a Fill lives.
  template <class F> void itemChange(F f);
  void fillEnded();
  void styleItem(QTableWidgetItem* it, int row, int col);
  void restyleAll();
  template <class F> void forTarget(F f);
  void moveCurrent(int r, int c, bool byUser);
  void scheduleMerge();
  void remerge();
  int defaultAlignment(int row, int col) const;
  int defaultAlignment(int row, int col, const QString& text) const;
  // Fixed rows and columns stay in place while the rest scrolls: their extent in viewport pixels,
  // the cell under a viewport point, and the painting of the fixed band over the scrolled cells.
  int fixedHeightPx() const;
  int fixedWidthPx() const;
  QPoint cellAt(QPoint viewportPos) const;
  QRect fixedCellRect(int row, int col) const;
  void paintFixed(QPainter& p);

  // The styled items new cells are copies of, normal and fixed, with the colours they have.
  struct ItemModel {
    std::unique_ptr<QTableWidgetItem> item;
    int back = 0, fore = 0;
  };
  std::array<ItemModel, 2> itemModels_;
  int filling_ = 0;  // Fills alive
  bool filled_ = false;  // an item changed under them
  int fixedRows_ = 1, fixedCols_ = 1;
  int mergeColRows_ = -1;
  int row_ = 1, col_ = 1, rowSel_ = 1, colSel_ = 1;
  int mouseRow_ = 0, mouseCol_ = 0;
  int fillStyle_ = 0;
  int backColorFixed_ = 0x8000000F, foreColorFixed_ = 0x80000012, backColorSel_ = 0x8000000D, foreColorSel_ = 0x8000000E;
  int scrollBars_ = 3;
  int mergeCells_ = 0;
  std::vector<bool> mergeRow_, mergeCol_;
  std::vector<int> colAlign_;
  std::vector<int> fixedAlign_;
  bool mergeDirty_ = false, mergePending_ = false;
  bool dragSelecting_ = false;
  bool tightMargins_ = false;
  int stretch_ = 100;
  int pendingTopRow_ = -1, pendingLeftCol_ = -1;
  void follow(FlexGrid* leader, int leaderCol, bool standing);
  void followLeader();
  void leadLeader(int v);
  bool standing_ = false;   // standUnder rather than alignUnder
  FlexGrid* leader_ = nullptr;
  int leaderCol_ = 0;
  bool following_ = false;  // this grid's offset being set from the leader's
  int followedAt_ = 0;      // the offset that keeps it in line with the leader
  QMetaObject::Connection leaderScroll_, leaderRange_, ownScroll_, ownRange_;
  void applyPendingScroll(bool final = false);  // applied once the grid is laid out
  void extendSelection(int r, int c);
};

}  // namespace vbui
