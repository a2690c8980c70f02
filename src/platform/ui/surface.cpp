#include "platform/ui/surface.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QTransform>
#include <algorithm>
#include <deque>

#include "platform/ui/color.h"
#include "platform/ui/fonts.h"

namespace vbui {

namespace {
constexpr double kPi = 3.14159265358979323846;
int roundEven(double v) { return int(std::nearbyint(v)); }
}  // namespace

Surface::Surface() = default;
Surface::~Surface() = default;

// ---------------- scale ----------------

double Surface::modeTwips(int mode, bool xAxis) const {
  switch (mode) {
    case vbTwips: return 1.0;
    case vbPoints: return 20.0;
    case vbPixels: return xAxis ? TwipsPerPixelX() : TwipsPerPixelY();
    case vbCharacters: return xAxis ? 120.0 : 240.0;
    case vbInches: return 1440.0;
    case vbMillimeters: return 1440.0 / 25.4;
    case vbCentimeters: return 1440.0 / 2.54;
    case vbHimetric: return 1440.0 / 2540.0;
    default: return 1.0;
  }
}

double Surface::ScaleLeft() const { return scaleMode_ == vbUser ? scaleLeft_ : 0.0; }
double Surface::ScaleTop() const { return scaleMode_ == vbUser ? scaleTop_ : 0.0; }
double Surface::ScaleWidth() const {
  if (scaleMode_ == vbUser) return scaleWidth_;
  return pixelSize().width() * TwipsPerPixelX() / modeTwips(scaleMode_, true);
}
double Surface::ScaleHeight() const {
  if (scaleMode_ == vbUser) return scaleHeight_;
  return pixelSize().height() * TwipsPerPixelY() / modeTwips(scaleMode_, false);
}

static void toUser(Surface& s, int& mode, double& l, double& t, double& w, double& h) {
  if (mode == vbUser) return;
  l = s.ScaleLeft();
  t = s.ScaleTop();
  w = s.ScaleWidth();
  h = s.ScaleHeight();
  mode = vbUser;
}

void Surface::setScaleLeft(double v) {
  toUser(*this, scaleMode_, scaleLeft_, scaleTop_, scaleWidth_, scaleHeight_);
  scaleLeft_ = v;
}
void Surface::setScaleTop(double v) {
  toUser(*this, scaleMode_, scaleLeft_, scaleTop_, scaleWidth_, scaleHeight_);
  scaleTop_ = v;
}
void Surface::setScaleWidth(double v) {
  toUser(*this, scaleMode_, scaleLeft_, scaleTop_, scaleWidth_, scaleHeight_);
  if (v != 0) scaleWidth_ = v;
}
void Surface::setScaleHeight(double v) {
  toUser(*this, scaleMode_, scaleLeft_, scaleTop_, scaleWidth_, scaleHeight_);
  if (v != 0) scaleHeight_ = v;
}

void Surface::Scale(double x1, double y1, double x2, double y2) {
  scaleMode_ = vbUser;
  scaleLeft_ = x1;
  scaleTop_ = y1;
  scaleWidth_ = (x2 - x1) != 0 ? x2 - x1 : 1;
  scaleHeight_ = (y2 - y1) != 0 ? y2 - y1 : 1;
  currentX_ = x1;
  currentY_ = y1;
}

void Surface::ScaleDefault() { setScaleMode(vbTwips); }

void Surface::setScaleMode(int mode) {
  if (mode == vbUser) {
    toUser(*this, scaleMode_, scaleLeft_, scaleTop_, scaleWidth_, scaleHeight_);
    return;
  }
  scaleMode_ = mode;
  scaleLeft_ = scaleTop_ = 0;
  currentX_ = currentY_ = 0;
}

double Surface::unitsPerPixelX() const {
  const int w = pixelSize().width();
  return ScaleWidth() / (w > 0 ? w : 1);
}
double Surface::unitsPerPixelY() const {
  const int h = pixelSize().height();
  return ScaleHeight() / (h > 0 ? h : 1);
}

double Surface::ScaleX(double v, int from, int to) const {
  if (to < 0) to = scaleMode_;
  double px;
  if (from == vbUser) px = v / unitsPerPixelX();
  else px = v * modeTwips(from, true) / TwipsPerPixelX();
  if (to == vbUser) return px * unitsPerPixelX();
  return px * TwipsPerPixelX() / modeTwips(to, true);
}

double Surface::ScaleY(double v, int from, int to) const {
  if (to < 0) to = scaleMode_;
  double px;
  if (from == vbUser) px = v / unitsPerPixelY();
  else px = v * modeTwips(from, false) / TwipsPerPixelY();
  if (to == vbUser) return px * unitsPerPixelY();
  return px * TwipsPerPixelY() / modeTwips(to, false);
}

QPointF Surface::toPixelF(double x, double y) const {
  return QPointF((x - ScaleLeft()) / unitsPerPixelX(), (y - ScaleTop()) / unitsPerPixelY());
}

QPoint Surface::toPixel(double x, double y) const {
  const QPointF p = toPixelF(x, y);
  return QPoint(roundEven(p.x()), roundEven(p.y()));
}

QPointF Surface::fromPixel(double px, double py) const {
  return QPointF(ScaleLeft() + px * unitsPerPixelX(), ScaleTop() + py * unitsPerPixelY());
}

// ---------------- font ----------------

QFont Surface::qfont() const { return makeFont(fontName_, fontSize_, fontBold_, fontItalic_, fontUnderline_); }

double Surface::TextWidth(const QString& text) const {
  QPaintDevice* dev = measureDevice();
  const QFont f = qfont();
  double w = 0;
  for (const QString& line : text.split(QLatin1Char('\n'))) {
    const double lw = dev ? QFontMetricsF(f, dev).horizontalAdvance(line) : QFontMetricsF(f).horizontalAdvance(line);
    w = std::max(w, lw);
  }
  return w * unitsPerPixelX();
}

double Surface::TextHeight(const QString& text) const {
  QPaintDevice* dev = measureDevice();
  const QFont f = qfont();
  const double lh = dev ? QFontMetricsF(f, dev).height() : QFontMetricsF(f).height();
  const int lines = int(text.count(QLatin1Char('\n'))) + 1;
  return lh * lines * unitsPerPixelY();
}

// ---------------- painting helpers ----------------

void Surface::applyMode(QPainter& p) const {
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setRenderHint(QPainter::TextAntialiasing, false);
  if (!rasterOps()) {
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    return;
  }
  switch (drawMode_) {
    case vbXorPen: p.setCompositionMode(QPainter::RasterOp_SourceXorDestination); break;
    case vbInvert: p.setCompositionMode(QPainter::RasterOp_NotDestination); break;
    case vbNotCopyPen: p.setCompositionMode(QPainter::RasterOp_NotSource); break;
    default: p.setCompositionMode(QPainter::CompositionMode_SourceOver); break;
  }
}

void Surface::applyPen(QPainter& p, int color) const {
  QPen pen(toQColor(color));
  pen.setWidth(drawWidth_ <= 1 ? 0 : drawWidth_);
  pen.setCapStyle(drawWidth_ <= 1 ? Qt::FlatCap : Qt::RoundCap);
  pen.setJoinStyle(Qt::RoundJoin);
  Qt::PenStyle st = Qt::SolidLine;
  if (drawWidth_ <= 1) {
    switch (drawStyle_) {
      case vbDash: st = Qt::DashLine; break;
      case vbDot: st = Qt::DotLine; break;
      case vbDashDot: st = Qt::DashDotLine; break;
      case vbDashDotDot: st = Qt::DashDotDotLine; break;
      case vbInvisible: st = Qt::NoPen; break;
      default: break;
    }
  } else if (drawStyle_ == vbInvisible) {
    st = Qt::NoPen;
  }
  pen.setStyle(st);
  p.setPen(pen);
}

static Qt::BrushStyle brushStyleFor(int fillStyle) {
  switch (fillStyle) {
    case vbFSSolid: return Qt::SolidPattern;
    case vbHorizontalLine: return Qt::HorPattern;
    case vbVerticalLine: return Qt::VerPattern;
    case vbUpwardDiagonal: return Qt::BDiagPattern;
    case vbDownwardDiagonal: return Qt::FDiagPattern;
    case vbCross: return Qt::CrossPattern;
    case vbDiagonalCross: return Qt::DiagCrossPattern;
    default: return Qt::NoBrush;
  }
}

void Surface::applyFill(QPainter& p) const {
  const Qt::BrushStyle bs = brushStyleFor(fillStyle_);
  if (bs == Qt::NoBrush) p.setBrush(Qt::NoBrush);
  else p.setBrush(QBrush(toQColor(fillColor_), bs));
}

// ---------------- primitives ----------------

void Surface::Line(double x1, double y1, double x2, double y2, int color, LineBox box) {
  if (color < 0) color = foreColor_;
  currentX_ = x2;
  currentY_ = y2;
  QPainter* p = beginPaint();
  if (!p) return;
  applyMode(*p);
  const QPoint a = toPixel(x1, y1), b = toPixel(x2, y2);
  if (box == LineBox::None) {
    applyPen(*p, color);
    if (a == b) {
      p->drawPoint(a);
    } else {
      p->drawLine(a, b);
      // A thin line may leave out either end pixel; in copy mode both are set, so that
      // outlines meeting at a corner stay closed for a flood fill.
      if (drawMode_ == vbCopyPen && drawWidth_ <= 1 && drawStyle_ == vbSolid) {
        p->drawPoint(a);
        p->drawPoint(b);
      }
    }
  } else {
    const QRect r = QRect(a, b).normalized();
    if (box == LineBox::BF) {
      p->fillRect(r, toQColor(color));
    } else {
      if (fillStyle_ != vbFSTransparent) {
        p->setPen(Qt::NoPen);
        applyFill(*p);
        p->drawRect(r.adjusted(1, 1, 0, 0));
      }
      applyPen(*p, color);
      p->setBrush(Qt::NoBrush);
      if (r.width() == 0 || r.height() == 0) p->drawLine(r.topLeft(), r.bottomRight());
      else p->drawRect(QRect(r.topLeft(), r.size() - QSize(0, 0)).adjusted(0, 0, -1, -1));
    }
  }
  endPaint();
  changed();
}

void Surface::LineFromCurrent(double x2, double y2, int color, LineBox box) {
  Line(currentX_, currentY_, x2, y2, color, box);
}

void Surface::Circle(double x, double y, double radius, int color, double start, double end, double aspect) {
  if (color < 0) color = foreColor_;
  currentX_ = x;
  currentY_ = y;
  QPainter* p = beginPaint();
  if (!p) return;
  applyMode(*p);
  const QPointF c = toPixelF(x, y);
  const QPointF cr(std::nearbyint(c.x()), std::nearbyint(c.y()));
  const double rx = std::abs(radius / unitsPerPixelX());
  const double ry = rx * (aspect > 0 ? aspect : 1.0);
  const QRectF rect(cr.x() - rx, cr.y() - ry, 2 * rx, 2 * ry);
  const bool hasStart = !std::isnan(start), hasEnd = !std::isnan(end);
  const double s = hasStart ? start : 0.0, e = hasEnd ? end : 0.0;
  if ((!hasStart && !hasEnd) || std::abs(s) == std::abs(e)) {
    applyFill(*p);
    applyPen(*p, color);
    if (fillStyle_ == vbFSTransparent) p->setBrush(Qt::NoBrush);
    if (rx < 0.5) p->drawPoint(cr);
    else p->drawEllipse(rect);
  } else {
    const double as = std::abs(s), ae = std::abs(e);
    double span = ae - as;
    while (span <= 0) span += 2 * kPi;
    const int a16 = int(std::lround(as * 180.0 / kPi * 16.0));
    const int s16 = int(std::lround(span * 180.0 / kPi * 16.0));
    applyPen(*p, color);
    p->setBrush(Qt::NoBrush);
    if (s < 0 && e < 0 && fillStyle_ != vbFSTransparent) {
      applyFill(*p);
      p->drawPie(rect, a16, s16);
    } else {
      p->drawArc(rect, a16, s16);
      if (s < 0 || (s == 0 && std::signbit(s)))
        p->drawLine(cr, cr + QPointF(rx * std::cos(as), -ry * std::sin(as)));
      if (e < 0 || (e == 0 && std::signbit(e)))
        p->drawLine(cr, cr + QPointF(rx * std::cos(ae), -ry * std::sin(ae)));
    }
  }
  endPaint();
  changed();
}

void Surface::PSet(double x, double y, int color) {
  if (color < 0) color = foreColor_;
  currentX_ = x;
  currentY_ = y;
  QPainter* p = beginPaint();
  if (!p) return;
  applyMode(*p);
  const QPoint a = toPixel(x, y);
  if (drawWidth_ <= 1) {
    p->setPen(QPen(toQColor(color), 0));
    p->drawPoint(a);
  } else {
    p->setPen(Qt::NoPen);
    p->setBrush(toQColor(color));
    p->drawEllipse(QPointF(a), drawWidth_ / 2.0, drawWidth_ / 2.0);
  }
  endPaint();
  changed();
}

int Surface::Point(double x, double y) const {
  const QImage* img = constImage();
  if (!img) return -1;
  const QPoint a = toPixel(x, y);
  if (!img->rect().contains(a)) return -1;
  return fromQColor(QColor(img->pixel(a)));
}

void Surface::Cls() {
  if (QImage* img = image()) {
    img->fill(toQColor(backColor_));
    changed();
  }
  currentX_ = ScaleLeft();
  currentY_ = ScaleTop();
}

void Surface::Print(const QString& text, bool newline) {
  const QStringList lines = text.split(QLatin1Char('\n'));
  QPainter* p = beginPaint();
  for (int i = 0; i < lines.size(); ++i) {
    QString line = lines[i];
    if (line.endsWith(QLatin1Char('\r'))) line.chop(1);
    if (p) {
      p->setRenderHint(QPainter::TextAntialiasing, false);
      p->setCompositionMode(QPainter::CompositionMode_SourceOver);
      p->setFont(qfont());
      p->setPen(toQColor(foreColor_));
      const QPoint at = toPixel(currentX_, currentY_);
      const QFontMetricsF fm(p->font(), p->device());
      p->save();
      p->translate(at);
      if (fontEscapement_ != 0) p->rotate(-fontEscapement_ / 10.0);
      if (!fontTransparent_) p->fillRect(QRectF(0, 0, fm.horizontalAdvance(line), fm.height()), toQColor(backColor_));
      p->drawText(QPointF(0, fm.ascent()), line);
      p->restore();
    }
    const bool last = i == lines.size() - 1;
    if (last && !newline) {
      currentX_ += TextWidth(line);
    } else {
      currentX_ = ScaleLeft();
      currentY_ += TextHeight(QStringLiteral("A"));
    }
  }
  if (p) {
    endPaint();
    changed();
  }
}

void Surface::Polygon(const QVector<QPointF>& points) {
  QVector<QPoint> px;
  px.reserve(points.size());
  for (const QPointF& pt : points) px.append(toPixel(pt.x(), pt.y()));
  PolygonPx(px);
}

void Surface::PolygonPx(const QVector<QPoint>& points) {
  if (points.size() < 2) return;
  QPainter* p = beginPaint();
  if (!p) return;
  applyMode(*p);
  if (fillStyle_ != vbFSTransparent) {
    applyFill(*p);
    p->setPen(Qt::NoPen);
    p->drawPolygon(points.constData(), int(points.size()));
  }
  applyPen(*p, foreColor_);
  p->setBrush(Qt::NoBrush);
  p->drawPolygon(points.constData(), int(points.size()));
  endPaint();
  changed();
}

void Surface::MoveToEx(int px, int py) { gdiPos_ = QPoint(px, py); }

void Surface::LineTo(int px, int py) {
  const QPoint from = gdiPos_, to(px, py);
  gdiPos_ = to;
  QPainter* p = beginPaint();
  if (!p) return;
  applyMode(*p);
  applyPen(*p, foreColor_);
  if (from == to) {
    endPaint();
    return;
  }
  p->drawLine(from, to);
  endPaint();
  changed();
}

void Surface::LinesPx(const QVector<QLine>& lines) {
  if (lines.isEmpty()) return;
  gdiPos_ = lines.back().p2();
  QPainter* p = beginPaint();
  if (!p) return;
  applyMode(*p);
  applyPen(*p, foreColor_);
  for (const QLine& l : lines)
    if (l.p1() != l.p2()) p->drawLine(l);
  endPaint();
  changed();
}

bool Surface::FloodFill(int px, int py, int borderColor) {
  QImage* img = image();
  if (!img || !img->rect().contains(px, py)) return false;
  const QRgb border = toQColor(borderColor).rgb() & 0xFFFFFF;
  auto isBorder = [&](int x, int y) { return (img->pixel(x, y) & 0xFFFFFF) == border; };
  if (isBorder(px, py)) return false;
  if (fillStyle_ == vbFSTransparent) return true;
  const int w = img->width(), h = img->height();
  // The marks of the pixels reached; kept between fills and cleared again over the filled bounds,
  // so that a small fill on a large picture does not clear a whole picture's worth of marks.
  static std::vector<uint8_t> inside;
  if (inside.size() < size_t(w) * size_t(h)) inside.assign(size_t(w) * size_t(h), 0);
  std::deque<QPoint> todo;
  todo.push_back(QPoint(px, py));
  inside[size_t(py) * w + px] = 1;
  QRect bounds(px, py, 1, 1);
  while (!todo.empty()) {
    const QPoint q = todo.front();
    todo.pop_front();
    bounds |= QRect(q, QSize(1, 1));
    const QPoint nb[4] = {{q.x() + 1, q.y()}, {q.x() - 1, q.y()}, {q.x(), q.y() + 1}, {q.x(), q.y() - 1}};
    for (const QPoint& n : nb) {
      if (n.x() < 0 || n.y() < 0 || n.x() >= w || n.y() >= h) continue;
      uint8_t& m = inside[size_t(n.y()) * w + n.x()];
      if (m || isBorder(n.x(), n.y())) continue;
      m = 1;
      todo.push_back(n);
    }
  }
  // The brush pattern, aligned to the device origin.
  QImage pattern(bounds.size(), QImage::Format_ARGB32);
  pattern.fill(Qt::transparent);
  {
    QPainter pp(&pattern);
    pp.setBrushOrigin(-bounds.topLeft());
    pp.fillRect(pattern.rect(), QBrush(toQColor(fillColor_), brushStyleFor(fillStyle_)));
  }
  const QRgb fill = toQColor(fillColor_).rgb();
  for (int y = bounds.top(); y <= bounds.bottom(); ++y)
    for (int x = bounds.left(); x <= bounds.right(); ++x)
      if (inside[size_t(y) * w + x] && qAlpha(pattern.pixel(x - bounds.left(), y - bounds.top())) != 0)
        img->setPixel(x, y, fill);
  for (int y = bounds.top(); y <= bounds.bottom(); ++y)
    std::fill_n(inside.begin() + std::ptrdiff_t(size_t(y) * w + bounds.left()), bounds.width(), uint8_t(0));
  changed();
  return true;
}

void Surface::TextOutPx(int px, int py, const QString& text) {
  QPainter* p = beginPaint();
  if (!p) return;
  p->setCompositionMode(QPainter::CompositionMode_SourceOver);
  p->setRenderHint(QPainter::TextAntialiasing, false);
  p->setFont(qfont());
  p->setPen(toQColor(foreColor_));
  const QFontMetricsF fm(p->font(), p->device());
  p->save();
  p->translate(px, py);
  if (fontEscapement_ != 0) p->rotate(-fontEscapement_ / 10.0);
  p->drawText(QPointF(0, fm.ascent()), text);
  p->restore();
  endPaint();
  changed();
}

}  // namespace vbui
