/*
 * Gives a QTableWidget the properties, events and cell model of a VB grid. Fixed rows and columns
 * are ordinary table cells that scroll with the rest, so they are painted a second time over the
 * scrolled ones, and mouse positions are translated to match. Items are made on first need and
 * take their look from the cell's own settings, then the grid's. The cursor and selection live in
 * row_, col_, rowSel_ and colSel_, and the Qt selection is set from them. Scroll requests and
 * merging may wait: a scroll position until the grid has its size, merged cells until the event
 * loop runs. A grid can also be tied to a leader grid and then keeps its columns in line with it.
 */
#include "platform/ui/flexgrid.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QApplication>
#include <QStyledItemDelegate>
#include <QSignalBlocker>
#include <QStyleOptionHeader>
#include <QTimer>

#include "platform/core/vb_error.h"
#include "platform/ui/color.h"
#include "platform/ui/event_guard.h"
#include "platform/ui/fonts.h"
#include "platform/ui/key_preview.h"
#include "platform/ui/screen.h"

namespace vbui {

namespace {
// Item data that marks a colour or alignment as set for this one cell. Where a role holds no value
// the cell takes the grid's setting, so restyling can tell the two apart.
constexpr int kExplicitBack = Qt::UserRole + 1;
constexpr int kExplicitFore = Qt::UserRole + 2;
constexpr int kExplicitAlign = Qt::UserRole + 3;

// The brush of a colour, shared by the cells of that colour: a fill paints many cells alike.
const QBrush& brushOf(int color) {
  struct Slot {
    int color = 0;
    QBrush brush;
  };
  static std::array<Slot, 16> cache;
  // The top four bits of the product pick one of 16 slots: colour 0 goes to slot 0, colour 1 to
  // slot 9. Two colours that share a slot replace each other, so the reference is good only until
  // the next call; hand it to the item at once. The NoBrush test is needed because an unused slot
  // already holds colour 0.
  Slot& s = cache[(uint32_t(color) * 2654435761u) >> 28];
  if (s.brush.style() == Qt::NoBrush || s.color != color) s = {color, QBrush(toQColor(color))};
  return s.brush;
}

// The number counts down the three vertical places within each horizontal one: 4 gives 4 / 3 = 1
// and 4 % 3 = 1, centred both ways; 7 gives 2 and 1, right and vertically centred.
Qt::Alignment qtAlign(int a) {
  Qt::Alignment h, v;
  switch (a / 3) {
    case 0: h = Qt::AlignLeft; break;
    case 1: h = Qt::AlignHCenter; break;
    default: h = Qt::AlignRight; break;
  }
  switch (a % 3) {
    case 0: v = Qt::AlignTop; break;
    case 1: v = Qt::AlignVCenter; break;
    default: v = Qt::AlignBottom; break;
  }
  return h | v;
}
// The head row a window keeps in place while the rows scroll: drawn and measured in the grid's
// own font, as fixed cells are, and never turned bold by the selection.
class FixedRowHeader : public QHeaderView {
 public:
  using QHeaderView::QHeaderView;

 protected:
  // Only the text and the header's own font metrics go into the measure. A font the model holds
  // for the section is left out, so the size agrees with what is drawn.
  QSize sectionSizeFromContents(int logicalIndex) const override {
    QStyleOptionHeader opt;
    initStyleOption(&opt);
    opt.section = logicalIndex;
    opt.text = model() ? model()->headerData(logicalIndex, orientation(), Qt::DisplayRole).toString() : QString();
    opt.fontMetrics = fontMetrics();
    return style()->sizeFromContents(QStyle::CT_HeaderSection, &opt, QSize(), this);
  }
};
}  // namespace

FlexGrid::FlexGrid(QWidget* parent, int rows, int cols) : QTableWidget(parent), Control(this) {
  foreColor_ = 0x80000008;
  backColor_ = 0x80000005;
  viewport()->setMouseTracking(true);
  setHorizontalHeader(new FixedRowHeader(Qt::Horizontal, this));
  horizontalHeader()->setHighlightSections(false);
  horizontalHeader()->hide();
  verticalHeader()->hide();
  horizontalHeader()->setMinimumSectionSize(0);
  verticalHeader()->setMinimumSectionSize(0);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setTabKeyNavigation(false);  // Tab moves on to the next control
  setSelectionMode(QAbstractItemView::ContiguousSelection);
  setSelectionBehavior(QAbstractItemView::SelectItems);
  setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
  setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
  setWordWrap(false);
  setAutoScroll(false);  // the current cell set by code does not scroll the grid; TopRow does
  setTextElideMode(Qt::ElideNone);
  setRowCount(0);
  setColumnCount(0);
  setCols(cols);
  setRows(rows);
  // Default sizes are given in twips: at 15 twips per pixel 240 makes a row 16 pixels high and 960
  // a column 64 pixels wide. The rows and columns made just above came before these defaults,
  // hence the two loops that size them.
  const int defH = int(std::lround(240 / Screen::TwipsPerPixelY()));
  verticalHeader()->setDefaultSectionSize(defH);
  horizontalHeader()->setDefaultSectionSize(int(std::lround(960 / Screen::TwipsPerPixelX())));
  for (int r = 0; r < rowCount(); ++r) setRowHeight(r, 240);
  for (int c = 0; c < columnCount(); ++c) setColWidth(c, 960);
  // The cursor starts on the first cell that is not fixed, or on the last one if the grid is too
  // small: with one fixed row and rows = 1 it is min(1, 0) = row 0.
  moveCurrent(std::min(fixedRows_, std::max(0, rows - 1)), std::min(fixedCols_, std::max(0, cols - 1)), false);
  startVisible();
}

// Every change to an item that may happen in bulk goes through here. While a Fill is open the
// model is silenced, so the view does no work per cell, and filled_ records that one notice is
// owed. Use it for items only: rows or columns added under a silenced model would leave the view
// and its headers unaware of them.
template <class F>
void FlexGrid::itemChange(F f) {
  if (!filling_) {
    f();
    return;
  }
  const QSignalBlocker quiet(model());
  f();
  filled_ = true;
}

// Fills may be nested or overlap, since each only adds to a count. The plain pointers are used
// again in the destructor, so the grids have to outlive the Fill.
FlexGrid::Fill::Fill(FlexGrid* g) : grids_{g} { ++g->filling_; }

// Takes in the grids that exist below the parent at this moment, at any depth; one created later
// is not part of the fill.
FlexGrid::Fill::Fill(QWidget* parent) {
  const QList<FlexGrid*> grids = parent->findChildren<FlexGrid*>();
  grids_.assign(grids.begin(), grids.end());
  for (FlexGrid* g : grids_) ++g->filling_;
}

FlexGrid::Fill::~Fill() {
  for (FlexGrid* g : grids_) g->fillEnded();
}

void FlexGrid::fillEnded() {
  // Only the last Fill to close sends the notice, and only if an item changed. With two open, the
  // first end takes the count from 2 to 1 and returns, the second reaches 0 and goes on.
  if (--filling_ > 0 || !filled_) return;
  filled_ = false;
  if (rowCount() > 0 && columnCount() > 0)
    emit model()->dataChanged(model()->index(0, 0), model()->index(rowCount() - 1, columnCount() - 1));
}

// Gives the item of a cell for writing and creates it if there is none. The text is used only for
// a new item; an existing one keeps its own. A position outside the table throws error 381.
QTableWidgetItem* FlexGrid::cell(int row, int col, const QString& text) {
  if (row < 0 || col < 0 || row >= rowCount() || col >= columnCount())
    throw vb::Error(381, QStringLiteral("Subscript out of range"));
  QTableWidgetItem* it = item(row, col);
  if (!it) {
    // styled before it joins the table: one change for the view instead of four
    it = newItem(row, col, text);
    itemChange([&] { setItem(row, col, it); });
  }
  return it;
}

QTableWidgetItem* FlexGrid::newItem(int row, int col, const QString& text) {
  // a copy of an item styled in the cell's colours, its text and alignment then set: the
  // item styleItem would make, its colours set once rather than for every cell
  const bool fixed = isFixed(row, col);
  const int back = fixed ? backColorFixed_ : backColor_, fore = fixed ? foreColorFixed_ : foreColor_;
  // One pattern item is kept for normal cells and one for fixed cells. Each is rebuilt when the
  // grid colours it was made with no longer hold, so a colour setter need not reset it.
  ItemModel& m = itemModels_[fixed ? 1 : 0];
  if (!m.item || m.back != back || m.fore != fore) {
    m.item = std::make_unique<QTableWidgetItem>(QString());
    m.item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    m.item->setBackground(brushOf(back));
    m.item->setForeground(brushOf(fore));
    m.item->setTextAlignment(qtAlign(flexAlignLeftCenter));
    m.back = back;
    m.fore = fore;
  }
  // The clone carries the colours and the flags, which leave out editing. The caller has to put it
  // into the table, which then owns it.
  QTableWidgetItem* it = m.item->clone();
  it->setText(text);
  it->setTextAlignment(qtAlign(defaultAlignment(row, col, text)));
  return it;
}

// The reading counterpart of cell(): it has the same range check but returns null for a cell
// without an item, so reading a large empty grid creates nothing.
const QTableWidgetItem* FlexGrid::cellIfAny(int row, int col) const {
  if (row < 0 || col < 0 || row >= rowCount() || col >= columnCount())
    throw vb::Error(381, QStringLiteral("Subscript out of range"));
  return item(row, col);
}

namespace {

// Whether a trimmed text reads as a number (QStringView::toDouble), told at once for the
// plain forms ("-12.50") and for a text whose first character can start no number.
bool readsAsNumber(QStringView t) {
  if (t.isEmpty()) return false;
  const char16_t first = t.front().unicode();
  auto digit = [](char16_t c) { return c >= u'0' && c <= u'9'; };
  if (!digit(first) && first != u'-' && first != u'+' && first != u'.' && first != u'i' && first != u'I' &&
      first != u'n' && first != u'N')
    return false;
  const qsizetype n = t.size();
  qsizetype i = first == u'-' ? 1 : 0;
  const qsizetype whole = i;
  while (i < n && digit(t[i].unicode())) ++i;
  const qsizetype wholeDigits = i - whole;
  qsizetype fracDigits = -1;
  if (i < n && t[i] == u'.') {
    const qsizetype from = ++i;
    while (i < n && digit(t[i].unicode())) ++i;
    fracDigits = i - from;
  }
  const bool plain = i == n && wholeDigits >= 1 && wholeDigits <= 15 && fracDigits != 0 && fracDigits <= 15 &&
                     (wholeDigits == 1 || t[whole] != u'0');
  if (plain) return true;
  bool ok = false;
  (void)t.toDouble(&ok);
  return ok;
}

}  // namespace

int FlexGrid::defaultAlignment(int row, int col) const {
  const QTableWidgetItem* it = item(row, col);
  return defaultAlignment(row, col, it ? it->text() : QString());
}

// A column setting other than general wins, taken from fixedAlign_ for fixed cells and from
// colAlign_ for the others; -1 in these lists means not set. An alignment set on the cell itself
// is not looked at here, so callers check kExplicitAlign first.
int FlexGrid::defaultAlignment(int row, int col, const QString& text) const {
  const std::vector<int>& align = isFixed(row, col) ? fixedAlign_ : colAlign_;
  if (col >= 0 && col < int(align.size()) && align[size_t(col)] >= 0 && align[size_t(col)] != flexAlignGeneral)
    return align[size_t(col)];
  // General: numbers to the right, text to the left.
  return readsAsNumber(QStringView(text).trimmed()) ? flexAlignRightCenter : flexAlignLeftCenter;
}

// A cell without an item needs nothing: newItem reads the current settings when the item is made.
void FlexGrid::restyleCell(int row, int col) {
  if (QTableWidgetItem* it = item(row, col)) itemChange([&] { styleItem(it, row, col); });
}

// Works out the look afresh from three levels: the cell's own value, then the fixed or normal
// colour of the grid, and for alignment the column or the text. It can be repeated at any time
// without losing what was set on the cell.
void FlexGrid::styleItem(QTableWidgetItem* it, int row, int col) {
  const QVariant eb = it->data(kExplicitBack), ef = it->data(kExplicitFore), ea = it->data(kExplicitAlign);
  const bool fixed = isFixed(row, col);
  const int back = eb.isValid() ? eb.toInt() : fixed ? backColorFixed_ : backColor_;
  const int fore = ef.isValid() ? ef.toInt() : fixed ? foreColorFixed_ : foreColor_;
  it->setBackground(brushOf(back));
  it->setForeground(brushOf(fore));
  it->setTextAlignment(qtAlign(ea.isValid() ? ea.toInt() : defaultAlignment(row, col, it->text())));
}

void FlexGrid::restyleAll() {
  for (int r = 0; r < rowCount(); ++r)
    for (int c = 0; c < columnCount(); ++c) restyleCell(r, c);
  // The palette covers what no item paints: the ground behind cells without items, and the colours
  // of the selection.
  QPalette pal = palette();
  pal.setColor(QPalette::Base, toQColor(backColor_));
  pal.setColor(QPalette::Highlight, toQColor(backColorSel_));
  pal.setColor(QPalette::HighlightedText, toQColor(foreColorSel_));
  setPalette(pal);
}

// A negative count is taken as 0. mergeRow_ must stay as long as the table, because merging and
// AddItem index it by row.
void FlexGrid::setRows(int n) {
  if (n < 0) n = 0;
  const int old = rowCount();
  setRowCount(n);
  for (int r = old; r < n; ++r) {
    verticalHeader()->resizeSection(r, verticalHeader()->defaultSectionSize());
  }
  mergeRow_.resize(size_t(n), false);
  // A cursor or selection end in a removed row brings the cursor back to the last row, or to 0 in
  // an empty grid, and the selection shrinks to that cell. LeaveCell and EnterCell stay silent;
  // the other change events fire if the cursor really moved.
  if (row_ >= n || rowSel_ >= n) moveCurrent(std::max(0, std::min(row_, n - 1)), col_, false);
  scheduleMerge();
}

void FlexGrid::setCols(int n) {
  if (n < 0) n = 0;
  const int old = columnCount();
  setColumnCount(n);
  for (int c = old; c < n; ++c) horizontalHeader()->resizeSection(c, horizontalHeader()->defaultSectionSize());
  mergeCol_.resize(size_t(n), false);
  // New columns start with -1, no alignment of their own, in both lists. All three lists follow
  // the column count.
  colAlign_.resize(size_t(n), -1);
  fixedAlign_.resize(size_t(n), -1);
  if (col_ >= n || colSel_ >= n) moveCurrent(row_, std::max(0, std::min(col_, n - 1)), false);
  scheduleMerge();
}

void FlexGrid::setFixedRows(int n) {
  // The count may exceed the rows of the table, so loops over fixed rows also test rowCount().
  // Cells that become fixed, or stop being so, need the other set of colours and alignments.
  fixedRows_ = std::max(0, n);
  restyleAll();
}
void FlexGrid::setFixedCols(int n) {
  fixedCols_ = std::max(0, n);
  restyleAll();
}

QString FlexGrid::TextMatrix(int row, int col) const {
  const QTableWidgetItem* it = cellIfAny(row, col);
  return it ? it->text() : QString();
}

void FlexGrid::setTextMatrix(int row, int col, const QString& text) {
  // Looked up before cell() is called, which creates the item with the text and matching alignment
  // already in place. Only an item that was there before still has to be changed.
  const bool fresh = cellIfAny(row, col) == nullptr;
  QTableWidgetItem* it = cell(row, col, text);
  if (!fresh) {
    itemChange([&] {
      it->setText(text);
      // of a cell's style only its general alignment follows its text
      if (!it->data(kExplicitAlign).isValid()) it->setTextAlignment(qtAlign(defaultAlignment(row, col, text)));
    });
  }
  // Merging compares texts, so a new text can change it. With merging off no pass is needed, and
  // setMergeCells asks for one when it is turned on.
  if (mergeCells_ != flexMergeNever) scheduleMerge();
}

QString FlexGrid::TextArray(int index) const {
  const int cols = columnCount();
  if (cols <= 0) throw vb::Error(381, QStringLiteral("Subscript out of range"));
  // The index counts along the rows: with 5 columns, index 12 is row 12 / 5 = 2 and column 12 % 5
  // = 2.
  return TextMatrix(index / cols, index % cols);
}

void FlexGrid::setTextArray(int index, const QString& text) {
  const int cols = columnCount();
  if (cols <= 0) throw vb::Error(381, QStringLiteral("Subscript out of range"));
  setTextMatrix(index / cols, index % cols, text);
}

// Calls f for the cells a Cell... or Text setter applies to: the whole selection when fillStyle_
// is 1, otherwise the current cell. The selection may have been drawn in either direction, so its
// corners are put in order first. The matching getters read the current cell alone.
template <class F>
void FlexGrid::forTarget(F f) {
  if (fillStyle_ == 1) {
    const int r0 = std::min(row_, rowSel_), r1 = std::max(row_, rowSel_);
    const int c0 = std::min(col_, colSel_), c1 = std::max(col_, colSel_);
    for (int r = r0; r <= r1; ++r)
      for (int c = c0; c <= c1; ++c) f(r, c);
  } else {
    f(row_, col_);
  }
}

void FlexGrid::setText(const QString& t) {
  forTarget([&](int r, int c) { setTextMatrix(r, c, t); });
}

// Moves the cursor and shrinks the selection to it, even when the cursor stays where it is.
// Handlers are called unguarded, so an error in one reaches the caller.
void FlexGrid::moveCurrent(int r, int c, bool cellEvents) {
  const bool changed = r != row_ || c != col_;
  // Comes before the fields change, so the handler still finds the old cell as the current one. If
  // it throws, the cursor has not moved.
  if (changed && cellEvents && onLeaveCell) onLeaveCell();
  row_ = r;
  col_ = c;
  rowSel_ = r;
  colSel_ = c;
  if (r >= 0 && c >= 0 && r < rowCount() && c < columnCount()) {
    // Silences only the signals of this widget. The selection model still tells the view, so the
    // new cell is shown as selected.
    blockSignals(true);
    setCurrentCell(r, c, QItemSelectionModel::ClearAndSelect);
    blockSignals(false);
  }
  if (changed) {
    // By now all four fields and the Qt selection agree, and a handler may read them or move the
    // cursor again.
    if (onRowColChange) onRowColChange();
    if (cellEvents && onEnterCell) onEnterCell();
    if (onSelChange) onSelChange();
  }
}

// Because moveCurrent shrinks the selection, set Row and Col before RowSel and ColSel. Row 2, Col
// 1, RowSel 4, ColSel 3 in that order selects rows 2 to 4 of columns 1 to 3.
void FlexGrid::setRow(int r) {
  if (r < 0 || r >= rowCount()) throw vb::Error(30009, QStringLiteral("Invalid Row value"));
  moveCurrent(r, col_, true);
}

void FlexGrid::setCol(int c) {
  if (c < 0 || c >= columnCount()) throw vb::Error(30010, QStringLiteral("Invalid Col value"));
  moveCurrent(row_, c, true);
}

// Moves the far corner of the selection and leaves the cursor, the near corner, in place.
// SelChange fires even if the value is the same as before.
void FlexGrid::setRowSel(int r) {
  if (r < 0 || r >= rowCount()) throw vb::Error(30009, QStringLiteral("Invalid Row value"));
  rowSel_ = r;
  // setRangeSelected adds to what is selected, so without clearing first a selection could grow
  // but not shrink.
  clearSelection();
  setRangeSelected(QTableWidgetSelectionRange(std::min(row_, r), std::min(col_, colSel_), std::max(row_, r),
                                              std::max(col_, colSel_)),
                   true);
  if (onSelChange) onSelChange();
}

void FlexGrid::setColSel(int c) {
  if (c < 0 || c >= columnCount()) throw vb::Error(30010, QStringLiteral("Invalid Col value"));
  colSel_ = c;
  clearSelection();
  setRangeSelected(QTableWidgetSelectionRange(std::min(row_, rowSel_), std::min(col_, c), std::max(row_, rowSel_),
                                              std::max(col_, c)),
                   true);
  if (onSelChange) onSelChange();
}

// The height of the band that the fixed rows cover at the top of the viewport. Scrolling, hit
// testing and painting all measure from it.
int FlexGrid::fixedHeightPx() const {
  int h = 0;
  for (int r = 0; r < std::min(fixedRows_, rowCount()); ++r) h += QTableWidget::rowHeight(r);
  return h;
}

int FlexGrid::fixedWidthPx() const {
  int w = 0;
  for (int c = 0; c < std::min(fixedCols_, columnCount()); ++c) w += columnWidth(c);
  return w;
}

int FlexGrid::TopRow() const {
  // A request that could not be carried out yet is reported as if it had been, so code reads back
  // the row it set.
  if (pendingTopRow_ >= 0) return pendingTopRow_;
  // The top row is the first one below the fixed band, not the one at the viewport's edge. If no
  // row lies there, it is the first row after the fixed ones or the last row, and -1 in a grid
  // without rows.
  const int r = rowAt(fixedHeightPx());
  return r < 0 ? std::min(fixedRows_, rowCount() - 1) : std::max(r, fixedRows_);
}

void FlexGrid::setTopRow(int r) {
  if (r < 0 || r >= rowCount()) throw vb::Error(30009, QStringLiteral("Invalid Row value"));
  pendingTopRow_ = r;
  applyPendingScroll();
}

int FlexGrid::LeftCol() const {
  if (pendingLeftCol_ >= 0) return pendingLeftCol_;
  const int c = columnAt(fixedWidthPx());
  return c < 0 ? std::min(fixedCols_, columnCount() - 1) : std::max(c, fixedCols_);
}

void FlexGrid::setLeftCol(int c) {
  if (c < 0 || c >= columnCount()) throw vb::Error(30010, QStringLiteral("Invalid Col value"));
  pendingLeftCol_ = c;
  applyPendingScroll();
}

// Brings a cell into view; a position outside the table is ignored. scrollToItem needs an item, so
// an empty cell gets one here.
void FlexGrid::showCell(int r, int c) {
  if (r < 0 || c < 0 || r >= rowCount() || c >= columnCount()) return;
  scrollToItem(cell(r, c));
  // Qt counts a cell as visible even where the fixed band is painted over it. Such a row is
  // scrolled on until it stands just below the band, and columns likewise.
  if (r >= fixedRows_ && rowViewportPosition(r) < fixedHeightPx()) setTopRow(r);
  if (c >= fixedCols_ && columnViewportPosition(c) < fixedWidthPx()) setLeftCol(c);
}

void FlexGrid::applyPendingScroll(bool final) {
  // Brings the range of the scroll bars up to date first; a stale range would cut the value short.
  updateGeometries();
  if (pendingTopRow_ >= 0) {
    int y = 0;
    for (int k = 0; k < pendingTopRow_ && k < rowCount(); ++k) y += QTableWidget::rowHeight(k);
    // With rows of 16 pixels, one of them fixed, top row 5 begins at 80 and needs the bar at 80 -
    // 16 = 64. It then shows at 80 - 64 = 16, right under the fixed row.
    const int want = std::max(0, y - fixedHeightPx());
    verticalScrollBar()->setValue(want);
    // Before the grid is laid out its scroll range may be too short: keep the request until it is.
    if (verticalScrollBar()->value() == want || final) pendingTopRow_ = -1;
  }
  if (pendingLeftCol_ >= 0) {
    int x = 0;
    for (int k = 0; k < pendingLeftCol_ && k < columnCount(); ++k) x += columnWidth(k);
    const int want = std::max(0, x - fixedWidthPx());
    horizontalScrollBar()->setValue(want);
    if (horizontalScrollBar()->value() == want || final) pendingLeftCol_ = -1;
  }
}

void FlexGrid::showEvent(QShowEvent* e) {
  QTableWidget::showEvent(e);
  if (pendingTopRow_ >= 0 || pendingLeftCol_ >= 0) {
    applyPendingScroll();
    // A second try once the events already queued, layout among them, have been handled. It is
    // final: the request is dropped even if the bar cannot go that far, so later resizing does not
    // undo the user's scrolling.
    QTimer::singleShot(0, this, [this] { applyPendingScroll(true); });
  }
}

void FlexGrid::resizeEvent(QResizeEvent* e) {
  QTableWidget::resizeEvent(e);
  if (pendingTopRow_ >= 0 || pendingLeftCol_ >= 0) applyPendingScroll();
  // The following_ test keeps the resize that followLeader makes itself from starting it again.
  if (leader_ && !following_) followLeader();  // placed by its window: back in line
}

void FlexGrid::moveEvent(QMoveEvent* e) {
  QTableWidget::moveEvent(e);
  // Only a grid that stands under its leader has its position set by followLeader. An aligned one
  // may be moved freely.
  if (standing_ && leader_ && !following_) followLeader();
}

// Two ways to stay in line: an aligned grid keeps its place and its column 0 is widened or
// narrowed to reach the leader's column; a standing grid is itself moved so that it begins at that
// column.
void FlexGrid::alignUnder(FlexGrid* leader, int leaderCol) { follow(leader, leaderCol, false); }
void FlexGrid::standUnder(FlexGrid* leader, int fromCol) { follow(leader, fromCol, true); }

void FlexGrid::follow(FlexGrid* leader, int leaderCol, bool standing) {
  standing_ = standing;
  // The old connections go first, so calling this again does not leave two leaders driving one
  // grid. A null leader ends the tie.
  disconnect(leaderScroll_);
  disconnect(leaderRange_);
  disconnect(ownScroll_);
  disconnect(ownRange_);
  leader_ = leader;
  leaderCol_ = leaderCol;
  if (!leader_) return;
  leaderScroll_ = connect(leader_->horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] { followLeader(); });
  leaderRange_ = connect(leader_->horizontalScrollBar(), &QScrollBar::rangeChanged, this, [this] { followLeader(); });
  ownScroll_ = connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, [this](int v) { leadLeader(v); });
  // resized by its window, it keeps in line rather than moving the leader
  ownRange_ = connect(horizontalScrollBar(), &QScrollBar::rangeChanged, this, [this] { followLeader(); });
  followLeader();
}

void FlexGrid::followLeader() {
  if (!leader_ || following_ || columnCount() < 1) return;
  int x = 0;
  // x is where the leader's column begins in its unscrolled content.
  for (int c = 0; c < leaderCol_ && c < leader_->columnCount(); ++c) x += leader_->columnWidth(c);
  const int v = leader_->horizontalScrollBar()->value();
  // The geometry, width and scroll changes below raise events and signals that lead back here or
  // to leadLeader; the flag stops both.
  following_ = true;
  if (standing_) {
    // Both positions count from the parent, so the two grids need the same one. The viewport
    // offsets take out the frames, so that the cells line up rather than the outer edges.
    const int left = leader_->x() + leader_->viewport()->x() + x - viewport()->x();
    setGeometry(left, y(), leader_->viewport()->width() - x + 2 * frameWidth(), height());
    updateGeometries();
    horizontalScrollBar()->setValue(v);
  } else {
    // Column 0 fills the space up to the leader's column but never gets narrower than the leader's
    // fixed columns; the rest is scrolled away. With x = 200 and 64 fixed pixels, v = 50 gives
    // width 150 and scroll 0. At v = 180 the width stays at 64 and the scroll is 64 + 180 - 200 =
    // 44, so column 1 begins at 20, as in the leader.
    const int w0 = std::max(leader_->fixedWidthPx(), x - v);
    setColumnWidth(0, w0);
    resize(leader_->viewport()->width() + 2 * frameWidth(), height());
    updateGeometries();
    horizontalScrollBar()->setValue(w0 + v - x);
  }
  // The value the bar really took, which its range may have limited. leadLeader measures the
  // user's scrolling from here.
  followedAt_ = horizontalScrollBar()->value();
  following_ = false;
  viewport()->update();
}

void FlexGrid::leadLeader(int v) {
  // scrolled by itself (its own bar, the wheel over it): the leader goes as far, and this grid
  // then follows it back into line, also where the leader could not go as far
  if (!leader_ || following_ || v == followedAt_) return;
  QScrollBar* lead = leader_->horizontalScrollBar();
  // Moves the leader by the same distance: from 44 to 54 here takes a leader at 180 to 190. Its
  // valueChanged signal then calls followLeader; if the leader is already at its end no signal
  // comes, so followLeader is called directly.
  const int want = std::clamp(lead->value() + v - followedAt_, lead->minimum(), lead->maximum());
  if (want != lead->value())
    lead->setValue(want);
  else
    followLeader();
}

// Takes a point in the parent's scale units, measured from the grid's corner, and returns column
// as x and row as y. A point on no cell gives 0. It also updates mouseRow_ and mouseCol_, as a
// mouse event would.
QPoint FlexGrid::dropCell(double x, double y) {
  const ChildScale s = childScaleOf(parentWidget());
  // A scale may run backwards and then has negative units; only their size matters for a distance.
  const QPoint px(int(std::lround(x / std::abs(s.unitsPerPixelX))), int(std::lround(y / std::abs(s.unitsPerPixelY))));
  const QPoint cell = cellAt(viewport()->mapFrom(this, px));
  mouseRow_ = std::max(0, cell.y());
  mouseCol_ = std::max(0, cell.x());
  return QPoint(mouseCol_, mouseRow_);
}

// Finds the cell the user sees at a viewport point: column in x, row in y, each -1 where there is
// none.
QPoint FlexGrid::cellAt(QPoint p) const {
  int row = -1, col = -1;
  // Inside the fixed band rowAt would name the row scrolled beneath it. With 16 pixel rows, one
  // fixed and 64 pixels scrolled, y = 8 is row 4 for Qt but fixed row 0 on the screen.
  if (p.y() < fixedHeightPx()) {
    int y = 0;
    for (int r = 0; r < fixedRows_ && r < rowCount(); ++r) {
      y += QTableWidget::rowHeight(r);
      if (p.y() < y) {
        row = r;
        break;
      }
    }
  } else {
    row = rowAt(p.y());
  }
  if (p.x() < fixedWidthPx()) {
    int x = 0;
    for (int c = 0; c < fixedCols_ && c < columnCount(); ++c) {
      x += columnWidth(c);
      if (p.x() < x) {
        col = c;
        break;
      }
    }
  } else {
    col = columnAt(p.x());
  }
  return QPoint(col, row);
}

// Where a cell belongs when fixed cells are held in place: a fixed row or column is measured from
// the viewport's edge, the others from their scrolled position. A merged cell gets the size of all
// it spans.
QRect FlexGrid::fixedCellRect(int row, int col) const {
  int x, y;
  if (col < fixedCols_) {
    x = 0;
    for (int c = 0; c < col; ++c) x += columnWidth(c);
  } else {
    x = columnViewportPosition(col);
  }
  if (row < fixedRows_) {
    y = 0;
    for (int r = 0; r < row; ++r) y += QTableWidget::rowHeight(r);
  } else {
    y = rowViewportPosition(row);
  }
  int w = 0, h = 0;
  for (int c = col; c < col + columnSpan(row, col) && c < columnCount(); ++c) w += columnWidth(c);
  for (int r = row; r < row + rowSpan(row, col) && r < rowCount(); ++r) h += QTableWidget::rowHeight(r);
  return QRect(x, y, w, h);
}

void FlexGrid::paintFixed(QPainter& p) {
  const int fh = fixedHeightPx(), fw = fixedWidthPx();
  const bool scrolledV = verticalScrollBar()->value() > 0, scrolledH = horizontalScrollBar()->value() > 0;
  // Without scrolling across a fixed band the table's own painting already has the cells in the
  // right place.
  if ((!scrolledV || fh == 0) && (!scrolledH || fw == 0)) return;
  const QColor gridColor(192, 192, 192);
  // visualRect gives the rectangle of the whole span for each cell in it. Only the first cell
  // begins at its own position, so a merged cell is drawn once.
  auto isOrigin = [&](int r, int c) {
    const QRect vr = visualRect(model()->index(r, c));
    return vr.topLeft() == QPoint(columnViewportPosition(c), rowViewportPosition(r));
  };
  auto drawCell = [&](int r, int c, const QRect& clip) {
    if (!isOrigin(r, c)) return;
    const QRect rect = fixedCellRect(r, c);
    if (!rect.intersects(clip)) return;
    p.save();
    // Keeps a cell that is partly scrolled away from being drawn over the neighbouring band.
    p.setClipRect(clip);
    const QTableWidgetItem* it = item(r, c);
    const QBrush bg = it ? it->background() : QBrush(toQColor(isFixed(r, c) ? backColorFixed_ : backColor_));
    p.fillRect(rect, bg.style() == Qt::NoBrush ? QBrush(toQColor(backColorFixed_)) : bg);
    if (showGrid()) {
      p.setPen(QPen(gridColor, 0));
      p.drawLine(rect.topRight(), rect.bottomRight());
      p.drawLine(rect.bottomLeft(), rect.bottomRight());
    }
    if (it && !it->text().isEmpty()) {
      p.setFont(it->data(Qt::FontRole).isValid() ? it->font() : font());
      const QBrush fg = it->foreground();
      p.setPen(fg.style() == Qt::NoBrush ? toQColor(foreColorFixed_) : fg.color());
      const int m = tightMargins_ ? kTightTextMargin : 3;
      p.drawText(rect.adjusted(m, 1, -m, -1), int(Qt::Alignment(it->textAlignment())) | Qt::TextWordWrap, it->text());
    }
    p.restore();
  };
  const QRect vp = viewport()->rect();
  // Fixed rows over the scrolled cells, then fixed columns, then the corner.
  if (fh > 0) {
    const QRect band(fw, 0, vp.width() - fw, fh);
    p.fillRect(band, toQColor(backColorFixed_));
    for (int r = 0; r < fixedRows_ && r < rowCount(); ++r)
      for (int c = fixedCols_; c < columnCount(); ++c) drawCell(r, c, band);
  }
  if (fw > 0) {
    const QRect band(0, fh, fw, vp.height() - fh);
    p.fillRect(band, toQColor(backColorFixed_));
    // Starts at the first row visible below the fixed ones and stops at the bottom of the
    // viewport, so the cost depends on what is shown and not on the size of the grid.
    const int first = std::max(fixedRows_, rowAt(fh) < 0 ? fixedRows_ : rowAt(fh));
    for (int r = first; r < rowCount() && rowViewportPosition(r) < vp.height(); ++r)
      for (int c = 0; c < fixedCols_ && c < columnCount(); ++c) drawCell(r, c, band);
  }
  // Last, because these cells scroll in neither direction and lie above both bands.
  if (fh > 0 && fw > 0) {
    const QRect corner(0, 0, fw, fh);
    for (int r = 0; r < fixedRows_ && r < rowCount(); ++r)
      for (int c = 0; c < fixedCols_ && c < columnCount(); ++c) drawCell(r, c, corner);
  }
}

void FlexGrid::paintEvent(QPaintEvent* e) {
  // The base class has to finish first: the fixed cells are painted over its result, and a widget
  // takes only one active painter at a time.
  QTableWidget::paintEvent(e);
  QPainter p(viewport());
  paintFixed(p);
}

double FlexGrid::ColWidth(int col) const { return columnWidth(col) * Screen::TwipsPerPixelX(); }
void FlexGrid::setColWidth(int col, double twips) {
  // Widths are kept in whole pixels, so reading one back may differ: at 15 twips per pixel 1000
  // becomes 67 pixels and reads as 1005. A negative column sets all columns and the default for
  // later ones.
  const int px = std::max(0, int(std::lround(twips / Screen::TwipsPerPixelX())));
  if (col < 0) {
    for (int c = 0; c < columnCount(); ++c) setColumnWidth(c, px);
    horizontalHeader()->setDefaultSectionSize(px);
  } else {
    setColumnWidth(col, px);
  }
}
double FlexGrid::RowHeight(int row) const { return QTableWidget::rowHeight(row) * Screen::TwipsPerPixelY(); }
void FlexGrid::setRowHeight(int row, double twips) {
  const int px = std::max(0, int(std::lround(twips / Screen::TwipsPerPixelY())));
  if (row < 0) {
    // Rows may be set to height 0, which hides them, but the default for rows added later stays at
    // least 1 pixel.
    verticalHeader()->setDefaultSectionSize(std::max(1, px));
    for (int r = 0; r < rowCount(); ++r) QTableWidget::setRowHeight(r, px);
  } else {
    QTableWidget::setRowHeight(row, px);
  }
}

namespace {
int alignmentIn(const std::vector<int>& align, int col) {
  return col >= 0 && col < int(align.size()) && align[size_t(col)] >= 0 ? align[size_t(col)] : flexAlignGeneral;
}
}  // namespace

int FlexGrid::ColAlignment(int col) const { return alignmentIn(colAlign_, col); }
void FlexGrid::setColAlignment(int col, int a) { setAlignmentIn(colAlign_, col, a); }
int FlexGrid::FixedAlignment(int col) const { return alignmentIn(fixedAlign_, col); }
void FlexGrid::setFixedAlignment(int col, int a) { setAlignmentIn(fixedAlign_, col, a); }
void FlexGrid::setAlignmentIn(std::vector<int>& align, int col, int a) {
  // Unlike Row and Col, a column outside the grid is ignored without an error. Cells with an
  // alignment of their own keep it through the restyling.
  if (col < 0 || col >= int(align.size())) return;
  align[size_t(col)] = a;
  for (int r = 0; r < rowCount(); ++r) restyleCell(r, col);
}

int FlexGrid::CellBackColor() const {
  const QTableWidgetItem* it = cellIfAny(row_, col_);
  // 0 stands for no colour of its own; the grid colour the cell then shows is not reported.
  return it && it->data(kExplicitBack).isValid() ? it->data(kExplicitBack).toInt() : 0;
}
void FlexGrid::setCellBackColor(int c) {
  forTarget([&](int r, int cc) { setCellBackColorAt(r, cc, c); });
}
void FlexGrid::setCellBackColorAt(int row, int col, int c) {
  QTableWidgetItem* it = cell(row, col);
  itemChange([&] {
    it->setData(kExplicitBack, c);
    it->setBackground(brushOf(c));  // an explicit colour is the cell's whatever else holds
  });
}
int FlexGrid::CellForeColor() const {
  const QTableWidgetItem* it = cellIfAny(row_, col_);
  return it && it->data(kExplicitFore).isValid() ? it->data(kExplicitFore).toInt() : 0;
}
void FlexGrid::setCellForeColor(int c) {
  forTarget([&](int r, int cc) {
    cell(r, cc)->setData(kExplicitFore, c);
    restyleCell(r, cc);
  });
}
int FlexGrid::CellAlignment() const {
  const QTableWidgetItem* it = cellIfAny(row_, col_);
  return it && it->data(kExplicitAlign).isValid() ? it->data(kExplicitAlign).toInt() : defaultAlignment(row_, col_);
}
void FlexGrid::setCellAlignment(int a) {
  forTarget([&](int r, int cc) { setCellAlignmentAt(r, cc, a); });
}
void FlexGrid::setCellAlignmentAt(int row, int col, int a) {
  QTableWidgetItem* it = cell(row, col);
  itemChange([&] {
    it->setData(kExplicitAlign, a);
    // Set directly, as the cell's own alignment beats the column and the text. Later changes of
    // text leave it alone, because setTextMatrix checks for it.
    it->setTextAlignment(qtAlign(a));
  });
}
bool FlexGrid::CellFontBold() const {
  const QTableWidgetItem* it = cellIfAny(row_, col_);
  return it ? it->font().bold() : font().bold();
}
void FlexGrid::setCellFontBold(bool b) {
  forTarget([&](int r, int cc) {
    QTableWidgetItem* it = cell(r, cc);
    // A cell without its own font starts from the grid's, so that only the weight differs from its
    // neighbours.
    QFont f = it->data(Qt::FontRole).isValid() ? it->font() : font();
    f.setBold(b);
    it->setFont(f);
  });
}
double FlexGrid::CellFontSize() const {
  const QTableWidgetItem* it = cellIfAny(row_, col_);
  return it && it->data(Qt::FontRole).isValid() ? it->font().pointSizeF() : fontSize_;
}
void FlexGrid::setCellFontSize(double pt) {
  forTarget([&](int r, int cc) { setCellFontSizeAt(r, cc, pt); });
}
void FlexGrid::setCellFontSizeAt(int row, int col, double pt) {
  QTableWidgetItem* it = cell(row, col);
  QFont f = it->data(Qt::FontRole).isValid() ? it->font() : font();
  // A cell that already has this size is left alone, which spares the view an update. One without
  // its own font is still given one, even at the grid's size.
  if (it->data(Qt::FontRole).isValid() && f.pointSizeF() == pt) return;
  f.setPointSizeF(pt);
  itemChange([&] { it->setFont(f); });
}
QString FlexGrid::CellFontName() const { return fontName_; }
void FlexGrid::setCellFontName(const QString& n) {
  forTarget([&](int r, int cc) {
    QTableWidgetItem* it = cell(r, cc);
    QFont f = it->data(Qt::FontRole).isValid() ? it->font() : font();
    f.setFamily(fontFamilyFor(n));
    it->setFont(f);
  });
}

double FlexGrid::CellLeft() const {
  // Measured from the grid's outer corner, hence the viewport's offset, and in the scrolled
  // position: a cell scrolled off to the left gives a negative value.
  return (columnViewportPosition(col_) + viewport()->x()) * Screen::TwipsPerPixelX();
}
double FlexGrid::CellTop() const { return (rowViewportPosition(row_) + viewport()->y()) * Screen::TwipsPerPixelY(); }
double FlexGrid::CellWidth() const { return columnWidth(col_) * Screen::TwipsPerPixelX(); }
double FlexGrid::CellHeight() const { return QTableWidget::rowHeight(row_) * Screen::TwipsPerPixelY(); }

void FlexGrid::setBackColor(int c) {
  backColor_ = c;
  restyleAll();
}
void FlexGrid::setForeColor(int c) {
  foreColor_ = c;
  restyleAll();
}
void FlexGrid::setBackColorFixed(int c) {
  backColorFixed_ = c;
  restyleAll();
}
void FlexGrid::setForeColorFixed(int c) {
  foreColorFixed_ = c;
  restyleAll();
}
void FlexGrid::setBackColorSel(int c) {
  backColorSel_ = c;
  restyleAll();
}
void FlexGrid::setForeColorSel(int c) {
  foreColorSel_ = c;
  restyleAll();
}
void FlexGrid::setScrollBars(int s) {
  scrollBars_ = s;
  // Bit 1 allows the horizontal bar and bit 2 the vertical one, so 3 allows both and 0 none. An
  // allowed bar appears only when the content needs it.
  setHorizontalScrollBarPolicy((s & 1) ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy((s & 2) ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
}

void FlexGrid::fontChanged() {
  Control::fontChanged();
  // Goes on top of the font after the base class has done its part; at 100 the font stays as that
  // left it.
  if (stretch_ != 100) {
    QFont f = font();
    f.setStretch(stretch_);
    setFont(f);
  }
}
void FlexGrid::setFontStretch(int percent) {
  if (percent == stretch_) return;
  stretch_ = percent;
  fontChanged();
}

void FlexGrid::setMergeCells(int m) {
  mergeCells_ = m;
  scheduleMerge();
}
bool FlexGrid::MergeRow(int row) const { return row >= 0 && row < int(mergeRow_.size()) && mergeRow_[size_t(row)]; }
void FlexGrid::setMergeRow(int row, bool m) {
  if (row < 0 || row >= int(mergeRow_.size())) return;
  mergeRow_[size_t(row)] = m;
  scheduleMerge();
}
bool FlexGrid::MergeCol(int col) const { return col >= 0 && col < int(mergeCol_.size()) && mergeCol_[size_t(col)]; }
void FlexGrid::setMergeCol(int col, bool m) {
  if (col < 0 || col >= int(mergeCol_.size())) return;
  mergeCol_[size_t(col)] = m;
  scheduleMerge();
}

// Collects any number of changes into one pass on the next turn of the event loop. mergePending_
// keeps it to one timer, and mergeDirty_ tells that timer whether mergedSpan has already done the
// work.
void FlexGrid::scheduleMerge() {
  mergeDirty_ = true;
  if (mergePending_) return;
  mergePending_ = true;
  QTimer::singleShot(0, this, [this] {
    mergePending_ = false;
    if (mergeDirty_) remerge();
  });
}

void FlexGrid::remerge() {
  mergeDirty_ = false;
  // Old spans stay in the table until removed, also when merging has just been turned off.
  clearSpans();
  if (mergeCells_ == flexMergeNever) return;
  const int rows = rowCount(), cols = columnCount();
  // Marks the cells taken by a merge along a row, at index row * cols + column. The column pass
  // leaves them out, so no two spans overlap.
  std::vector<char> used(size_t(rows) * size_t(cols), 0);
  for (int r = 0; r < rows; ++r) {
    if (!MergeRow(r)) continue;
    int c = 0;
    while (c < cols) {
      const QString t = TextMatrix(r, c);
      int e = c + 1;
      while (!t.isEmpty() && e < cols && TextMatrix(r, e) == t) ++e;
      // Texts A, A, B give a span of two from column 0 and leave B alone. Empty cells never merge,
      // and a run of one is skipped because Qt refuses a span of a single cell.
      if (e - c > 1) {
        setSpan(r, c, 1, e - c);
        for (int k = c; k < e; ++k) used[size_t(r) * cols + k] = 1;
      }
      c = e;
    }
  }
  // A negative limit means all rows; otherwise merging down the columns looks only at the first
  // mergeColRows_ rows.
  const int vrows = mergeColRows_ < 0 ? rows : std::min(rows, mergeColRows_);
  for (int c = 0; c < cols; ++c) {
    if (!MergeCol(c)) continue;
    int r = 0;
    while (r < vrows) {
      const QString t = TextMatrix(r, c);
      int e = r + 1;
      while (!t.isEmpty() && e < vrows && !used[size_t(e) * cols + c] && !used[size_t(r) * cols + c] &&
             TextMatrix(e, c) == t)
        ++e;
      if (e - r > 1) setSpan(r, c, e - r, 1);
      r = e;
    }
  }
}

void FlexGrid::setMergeColRows(int rows) {
  mergeColRows_ = rows;
  scheduleMerge();
}

QSize FlexGrid::mergedSpan(int row, int col) {
  // A merge still waiting for the event loop is done now, so the answer fits the present texts.
  // The result holds columns as width and rows as height.
  if (mergeDirty_) remerge();
  return QSize(columnSpan(row, col), rowSpan(row, col));
}

// Empties the texts of all cells, fixed ones included. Rows, columns, colours, fonts and
// alignments set on cells stay.
void FlexGrid::Clear() {
  for (int r = 0; r < rowCount(); ++r)
    for (int c = 0; c < columnCount(); ++c)
      if (QTableWidgetItem* it = item(r, c)) {
        itemChange([&] {
          it->setText(QString());
          // an emptied cell aligns as an empty one (colours do not depend on the text)
          if (!it->data(kExplicitAlign).isValid()) it->setTextAlignment(qtAlign(defaultAlignment(r, c, QString())));
        });
      }
  scheduleMerge();
}

void FlexGrid::AddItem(const QString& tabSeparated, int index) {
  // An index outside the table adds the row at the end; the row count itself is also a valid
  // index.
  if (index < 0 || index > rowCount()) index = rowCount();
  insertRow(index);
  QTableWidget::setRowHeight(index, verticalHeader()->defaultSectionSize());
  // Inserted at the same place, so that the merge flags of the rows below move down with them.
  mergeRow_.insert(mergeRow_.begin() + index, false);
  const QStringList parts = tabSeparated.split(QLatin1Char('\t'));
  // Parts beyond the last column are dropped. Two parts in a grid of four columns fill columns 0
  // and 1, and the next loop gives columns 2 and 3 empty items.
  for (int c = 0; c < columnCount() && c < parts.size(); ++c) setTextMatrix(index, c, parts[c]);
  for (int c = 0; c < columnCount(); ++c) cell(index, c);
  if (index < fixedRows_) restyleAll();  // a fixed row moved out of the fixed ones
  scheduleMerge();
}

void FlexGrid::RemoveItem(int index) {
  if (index < 0 || index >= rowCount()) throw vb::Error(30009, QStringLiteral("Invalid Row value"));
  removeRow(index);
  mergeRow_.erase(mergeRow_.begin() + index);
  if (index < fixedRows_) restyleAll();  // a row moved into the fixed ones
  // Removing rows from the end can leave the cursor below the table; it then moves to the new last
  // row.
  if (row_ >= rowCount()) moveCurrent(std::max(0, rowCount() - 1), col_, false);
  scheduleMerge();
}

// The base class is not called, so Qt's own selecting by mouse does not compete with the cursor
// kept here. A press on a fixed cell or outside the cells sets mouseRow_ and mouseCol_, with 0 for
// no cell, but does not move the cursor.
void FlexGrid::mousePressEvent(QMouseEvent* e) {
  const QPoint cellPos = cellAt(e->position().toPoint());  // viewport coordinates
  mouseRow_ = std::max(0, cellPos.y());
  mouseCol_ = std::max(0, cellPos.x());
  setFocus(Qt::MouseFocusReason);
  dragSelecting_ = false;
  if (e->button() == Qt::LeftButton && cellPos.y() >= fixedRows_ && cellPos.x() >= fixedCols_) {
    if (e->modifiers() & Qt::ShiftModifier) {
      RunGuarded([&] { extendSelection(cellPos.y(), cellPos.x()); });
    } else {
      // An error in a cell event is shown and the press is still passed on below, but dragging
      // does not start.
      dragSelecting_ = RunGuarded([&] { moveCurrent(cellPos.y(), cellPos.x(), true); });
    }
  }
  handleMousePress(e);
}

void FlexGrid::mouseMoveEvent(QMouseEvent* e) {
  const QPoint cellPos = cellAt(e->position().toPoint());
  mouseRow_ = std::max(0, cellPos.y());
  mouseCol_ = std::max(0, cellPos.x());
  if (dragSelecting_ && (e->buttons() & Qt::LeftButton) && cellPos.y() >= 0 && cellPos.x() >= 0)
    dragSelecting_ = RunGuarded(
        [&] { extendSelection(std::max(cellPos.y(), fixedRows_), std::max(cellPos.x(), fixedCols_)); });
  handleMouseMove(e);
}

void FlexGrid::extendSelection(int r, int c) {
  // Mouse moves within one cell end here, so SelChange fires once for each new cell and not for
  // each pixel.
  if (r == rowSel_ && c == colSel_) return;
  rowSel_ = r;
  colSel_ = c;
  clearSelection();
  setRangeSelected(QTableWidgetSelectionRange(std::min(row_, r), std::min(col_, c), std::max(row_, r),
                                              std::max(col_, c)),
                   true);
  if (onSelChange) onSelChange();
}

void FlexGrid::mouseReleaseEvent(QMouseEvent* e) {
  dragSelecting_ = false;
  handleMouseRelease(e);
  // Any release of the left button counts as a click, on fixed cells too. After a double click Qt
  // sends a second release, so the order is Click, DblClick, Click.
  if (e->button() == Qt::LeftButton) fire(onClick);
}

void FlexGrid::mouseDoubleClickEvent(QMouseEvent*) {
  fire(onDblClick);
}

void FlexGrid::keyPressEvent(QKeyEvent* e) {
  RunGuarded([&] { keyPress(e); });
}

// Order matters: the form's preview, then the grid's KeyDown, then the cursor keys, and KeyPress
// only for a key that moved nothing. The base class is not asked, so Qt's own key handling does
// not move the cursor a second time.
void FlexGrid::keyPress(QKeyEvent* e) {
  int code = vbKeyCode(e->key(), e->modifiers());
  const int shift = vbShift(e->modifiers());
  KeyPreviewHost* host = KeyPreviewHost::of(this);
  if (host && host->keyPreview()) host->previewKeyDown(code, shift);
  if (code != 0 && onKeyDown) onKeyDown(code, shift);
  if (code == 0) return;
  // Read after the handlers have run, so a cursor they moved is the starting point.
  int r = row_, c = col_;
  // Codes 37 to 40 are left, up, right and down; 33 and 34 are page up and page down, ten rows at
  // a time. The limits keep the cursor off the fixed cells: page up from row 3 with one fixed row
  // gives max(1, -7) = 1.
  switch (code) {
    case 37: c = std::max(fixedCols_, c - 1); break;
    case 38: r = std::max(fixedRows_, r - 1); break;
    case 39: c = std::min(columnCount() - 1, c + 1); break;
    case 40: r = std::min(rowCount() - 1, r + 1); break;
    case 33: r = std::max(fixedRows_, r - 10); break;
    case 34: r = std::min(rowCount() - 1, r + 10); break;
    default: break;
  }
  if (r != row_ || c != col_) {
    moveCurrent(r, c, true);
    showCell(row_, col_);  // where the cursor ended: the grid's own events may have carried it on
    return;
  }
  // Enter still gives KeyPress its 13 when the event carries no text.
  const QString text = e->text().isEmpty() && code == 13 ? QStringLiteral("\r") : e->text();
  if (!text.isEmpty()) {
    int ascii = text.at(0).unicode();
    if (host && host->keyPreview()) host->previewKeyPress(ascii);
    if (ascii != 0 && onKeyPress) onKeyPress(ascii);
  }
}

void FlexGrid::keyReleaseEvent(QKeyEvent* e) { handleKeyRelease(e); }
void FlexGrid::focusInEvent(QFocusEvent* e) {
  QTableWidget::focusInEvent(e);
  handleFocusIn(e->reason());
}
void FlexGrid::focusOutEvent(QFocusEvent* e) {
  QTableWidget::focusOutEvent(e);
  handleFocusOut(e->reason());
}
void FlexGrid::scrollContentsBy(int dx, int dy) {
  QTableWidget::scrollContentsBy(dx, dy);
  // Qt scrolls by shifting the pixels already drawn, which would carry the fixed cells along, so
  // the whole viewport is painted again.
  if (fixedRows_ > 0 || fixedCols_ > 0) viewport()->update();
  fire(onScroll);
}

}  // namespace vbui
