// The tabbed dialog control: its pages and its strip of one or several rows of tabs.
#include "platform/ui/controls.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QInputMethod>
#include <QKeyEvent>
#include <QPainter>
#include <QStyle>
#include <QTextCursor>
#include <QTextLayout>
#include <QTextOption>

#include "platform/ui/color.h"
#include "platform/ui/event_guard.h"
#include "platform/ui/style.h"

namespace vbui {

// ---------------- SSTab ----------------

// The tab strip of several rows: every row as wide as the strip, the row of the selected tab
// next to the pages, each tab at least as wide as its caption.
class TabRowsStrip : public QWidget {
 public:
  explicit TabRowsStrip(SSTab* tab) : QWidget(tab), tab_(tab) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setFont(tab_->font());
    const QColor face = palette().color(QPalette::Button);
    const QColor light = palette().color(QPalette::Light);
    const QColor dark = palette().color(QPalette::Dark);
    for (int i = 0; i < tab_->Tabs(); ++i) {
      // One pixel narrower than the tab's slot, which keeps the dark right edge of one tab apart
      // from the light left edge of the next.
      const QRect r = tab_->TabRect(i).adjusted(0, 0, -1, 0);
      const bool sel = i == tab_->current_;
      p.fillRect(r, sel ? palette().color(QPalette::Window) : face);
      p.setPen(light);
      p.drawLine(r.bottomLeft(), r.topLeft());
      p.drawLine(r.topLeft(), r.topRight());
      p.setPen(dark);
      p.drawLine(r.topRight(), r.bottomRight());
      // The selected tab gets no bottom line and is filled with the window colour, so it runs into
      // its page.
      if (!sel) p.drawLine(r.bottomLeft(), r.bottomRight());
      p.setPen(palette().color(QPalette::ButtonText));
      p.drawText(r, Qt::AlignCenter | Qt::TextSingleLine, tab_->TabCaption(i));
    }
  }
  void mousePressEvent(QMouseEvent* e) override {
    // Hit testing uses the same TabRect as painting, so the two can't drift apart. A press beside
    // the tabs of a row that isn't full does nothing.
    for (int i = 0; i < tab_->Tabs(); ++i)
      if (tab_->TabRect(i).contains(e->position().toPoint())) {
        tab_->selectByUser(i);
        return;
      }
  }

 private:
  SSTab* tab_;
};

SSTab::SSTab(QWidget* parent, int tabs) : QWidget(parent), Control(this), bar_(new QTabBar(this)) {
  bar_->setExpanding(false);
  bar_->setDrawBase(true);
  // Runs before currentChanged is connected, so building the first tabs raises no TabClick.
  setTabs(tabs);
  connect(bar_, &QTabBar::currentChanged, this, [this](int i) {
    // inCode_ marks moves of the bar made by this class; -1 is what the bar reports when it has no
    // tab left.
    if (inCode_ || i < 0) return;
    selectByUser(i);
  });
  startVisible();
}

// Both the single-row bar and the strip of rows end here. The page is switched before the event
// goes out, so a handler finds the new tab current and gets the old one as argument: going from
// tab 0 to tab 2 passes 0. Choosing the current tab again raises nothing.
void SSTab::selectByUser(int i) {
  if (i == current_) return;
  const int prev = current_;
  current_ = i;
  inCode_ = true;
  bar_->setCurrentIndex(i);
  inCode_ = false;
  layoutPages();
  fire(onTabClick, prev);
}

void SSTab::setTabsPerRow(int n) {
  tabsPerRow_ = n;
  layoutPages();
}

int SSTab::TabRows() const {
  if (tabsPerRow_ <= 0 || Tabs() <= tabsPerRow_) return 1;
  // Rounds up: 7 tabs with 3 per row give (7 + 2) / 3 = 3 rows. A tabsPerRow_ of 0 or less keeps
  // all tabs in one row.
  return (Tabs() + tabsPerRow_ - 1) / tabsPerRow_;
}

int SSTab::rowHeightPx() const { return tabHeightPx_ > 0 ? tabHeightPx_ : bar_->sizeHint().height(); }

QRect SSTab::TabRect(int i) const {
  if (i < 0 || i >= Tabs()) return {};
  if (TabRows() == 1) return bar_->tabRect(i);
  const int per = tabsPerRow_;
  // Tab 4 with 3 per row lies in row 1, which runs from tab 3 to tab 5. The widths in w count from
  // the first tab of that row.
  const int row = i / per;
  const int first = row * per;
  const int last = std::min(Tabs(), first + per) - 1;
  // Slots of width / per, widened to their captions; a row too narrow for that shares its
  // width in proportion to the captions.
  const QFontMetrics fm(font());
  const int pad = fm.horizontalAdvance(QLatin1Char('0'));
  std::vector<int> w;
  int need = 0;
  for (int t = first; t <= last; ++t) {
    w.push_back(std::max(width() / per, fm.horizontalAdvance(TabCaption(t)) + 2 * pad));
    need += w.back();
  }
  if (need > width()) {
    int before = 0;
    for (int& wk : w) {
      // Rounds the running edges and not the single widths, so the row fills the strip without
      // gaps. Three captions of 50 in a width of 100 get edges 0, 33, 67 and 100, thus widths 33,
      // 34 and 33.
      const int from = int(std::lround(double(width()) * before / need));
      before += wk;
      wk = int(std::lround(double(width()) * before / need)) - from;
    }
  }
  // The selected tab's row stands last, next to the pages; the others keep their order.
  const int rows = TabRows();
  const int selRow = current_ / per;
  // With 3 rows and the selected tab in row 0, row 0 goes to place 2 and rows 1 and 2 move up to 0
  // and 1.
  const int pos = row == selRow ? rows - 1 : (row < selRow ? row : row - 1);
  const int h = rowHeightPx();
  int left = 0;
  for (int t = first; t < i; ++t) left += w[size_t(t - first)];
  return QRect(left, pos * h, w[size_t(i - first)], h);
}

int SSTab::Tabs() const { return int(pages_.size()); }

void SSTab::setTabs(int n) {
  // The bar emits currentChanged while tabs come and go; the flag keeps that from counting as a
  // user's choice. pages_ and the bar must grow and shrink together, as both are addressed by the
  // same index.
  inCode_ = true;
  while (int(pages_.size()) < n) {
    auto* page = new QWidget(this);
    page->setAttribute(Qt::WA_TranslucentBackground);
    pages_.push_back(page);
    bar_->addTab(QStringLiteral("Tab %1").arg(pages_.size() - 1));
  }
  while (int(pages_.size()) > n && n > 0) {
    // Deleting a page also deletes the controls that are its children. With n at 0 or below no
    // page is removed.
    delete pages_.back();
    pages_.pop_back();
    bar_->removeTab(bar_->count() - 1);
  }
  if (current_ >= n) current_ = 0;
  bar_->setCurrentIndex(current_);
  inCode_ = false;
  layoutPages();
}

void SSTab::setTab(int i) {
  if (i < 0 || i >= Tabs()) return;
  const int prev = current_;
  inCode_ = true;
  current_ = i;
  bar_->setCurrentIndex(i);
  inCode_ = false;
  layoutPages();
  // Unlike selectByUser, this raises the event even when i was already current.
  if (onTabClick) onTabClick(prev);
}

QString SSTab::TabCaption(int i) const { return bar_->tabText(i); }
void SSTab::setTabCaption(int i, const QString& c) { bar_->setTabText(i, c); }

double SSTab::TabHeight() const {
  const int h = tabHeightPx_ > 0 ? tabHeightPx_ : bar_->sizeHint().height();
  // Converts pixels to the parent's units. abs() keeps the height positive when the parent's
  // vertical scale runs upwards.
  return h * std::abs(childScaleOf(parentWidget()).unitsPerPixelY);
}
void SSTab::setTabHeight(double h) {
  // The reverse of TabHeight: at 15 units per pixel a height of 300 becomes 20 pixels. A result of
  // 0 falls back to the bar's own height in rowHeightPx.
  tabHeightPx_ = int(std::lround(std::abs(h / childScaleOf(parentWidget()).unitsPerPixelY)));
  layoutPages();
}

QWidget* SSTab::page(int i) const { return i >= 0 && i < int(pages_.size()) ? pages_[size_t(i)] : nullptr; }

void SSTab::layoutPages() {
  const int h = rowHeightPx();
  const bool multi = TabRows() > 1;
  // Created the first time several rows are needed and kept, hidden, when the tabs fit one row
  // again. The bar is hidden meanwhile but still holds the captions.
  if (multi && !rows_) rows_ = new TabRowsStrip(this);
  bar_->setVisible(!multi);
  if (rows_) rows_->setVisible(multi);
  bar_->setGeometry(0, 0, width(), h);
  if (multi) {
    rows_->setGeometry(0, 0, width(), h * TabRows());
    rows_->update();
  }
  for (size_t i = 0; i < pages_.size(); ++i) {
    // Each page covers the whole control, also beneath the tabs, so its children are placed from
    // the control's top edge. That is why the bar and the strip must be raised above the pages at
    // the end.
    pages_[i]->setGeometry(0, 0, width(), height());
    pages_[i]->setVisible(int(i) == current_);
  }
  bar_->raise();
  if (rows_) rows_->raise();
}

void SSTab::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  layoutPages();
}
void SSTab::mousePressEvent(QMouseEvent* e) { handleMousePress(e); }

}  // namespace vbui
