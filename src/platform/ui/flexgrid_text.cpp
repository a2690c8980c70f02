// The grid's cell texts and their room: the tight cell painter, the margins a cell keeps, and
// whether texts fit their columns in a font.
#include "platform/ui/flexgrid.h"

#include <algorithm>
#include <QApplication>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QPainter>
#include <QStyle>
#include <QStyledItemDelegate>

namespace vbui {

void FlexGrid::widenColumnsToText() {
  const QFontMetrics fm(font());
  const int margin = fm.horizontalAdvance(QLatin1Char('0'));
  for (int c = 0; c < columnCount(); ++c) {
    int w = 0;
    for (int r = 0; r < rowCount(); ++r)
      if (const QTableWidgetItem* it = item(r, c)) w = std::max(w, fm.horizontalAdvance(it->text()));
    if (w > 0 && w + margin > columnWidth(c)) setColumnWidth(c, w + margin);
  }
}
namespace {
// Paints a cell as the item painter does, its text kTightTextMargin clear of the cell's edges.
class TightTextDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    const QString text = opt.text;
    opt.text.clear();
    const QWidget* w = opt.widget;
    (w ? w->style() : QApplication::style())->drawControl(QStyle::CE_ItemViewItem, &opt, p, w);
    if (text.isEmpty()) return;
    const QPalette::ColorGroup group = !(opt.state & QStyle::State_Enabled) ? QPalette::Disabled
                                       : (opt.state & QStyle::State_Active) ? QPalette::Normal
                                                                            : QPalette::Inactive;
    p->save();
    p->setClipRect(opt.rect);
    p->setFont(opt.font);
    p->setPen(opt.palette.color(group, (opt.state & QStyle::State_Selected) ? QPalette::HighlightedText : QPalette::Text));
    p->drawText(opt.rect.adjusted(FlexGrid::kTightTextMargin, 0, -FlexGrid::kTightTextMargin, 0),
                int(opt.displayAlignment) | Qt::TextSingleLine, text);
    p->restore();
  }
};
}  // namespace

void FlexGrid::setTightTextMargins(bool tight) {
  if (tight == tightMargins_) return;
  tightMargins_ = tight;
  QAbstractItemDelegate* old = itemDelegate();
  setItemDelegate(tight ? static_cast<QAbstractItemDelegate*>(new TightTextDelegate(this)) : new QStyledItemDelegate(this));
  if (old && old->parent() == this) delete old;  // the grid's own; another owner's stays
  viewport()->update();
}

int FlexGrid::CellTextMargins() const {
  // the item painter keeps the focus frame's margin and one pixel clear on each side, the tight
  // painter one pixel
  const int margin = tightMargins_ ? kTightTextMargin : style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;
  return 2 * margin + (showGrid() ? 1 : 0);
}
static bool textsFit(const FlexGrid& g, const QFont& font, const std::vector<std::pair<int, QString>>& texts) {
  const QFontMetricsF fm(font);
  const int margins = g.CellTextMargins();
  for (const auto& [col, text] : texts)
    if (col >= 0 && col < g.columnCount() && fm.horizontalAdvance(text) > g.columnWidth(col) - margins) return false;
  return true;
}
bool FlexGrid::TextFits(int col, const QString& text) const { return textsFit(*this, font(), {{col, text}}); }
bool FlexGrid::TextsFit(const std::vector<std::pair<int, QString>>& texts, const QFont& font) const {
  return textsFit(*this, font, texts);
}
double FlexGrid::FontSizeFitting(const std::vector<std::pair<int, QString>>& texts, double pt, double minPt) const {
  QFont f = font();
  for (double s = pt; s >= minPt; s -= 0.1) {
    f.setPointSizeF(s);
    if (textsFit(*this, f, texts)) return s;
  }
  return minPt;
}

}  // namespace vbui
