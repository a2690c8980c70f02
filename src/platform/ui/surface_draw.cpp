// Lines, circles, points, polygons, hatching and flood fills on the surface.
#include "platform/ui/surface.h"

#include <QHash>
#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QTransform>
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "platform/ui/color.h"
#include "platform/ui/surface_detail.h"

namespace vbui {

namespace {
constexpr double kPi = 3.14159265358979323846;
// Sets the two end pixels of a thin solid line in copy mode: straight into the picture when the
// painter draws on it (an opaque pixel in copy mode is the pen colour), else through the painter.
void setEndPixels(QPainter& p, QImage* img, QPoint a, QPoint b, int color) {
  if (img && static_cast<QPaintDevice*>(img) == p.device() && img->isDetached() &&
      (img->format() == QImage::Format_RGB32 || img->format() == QImage::Format_ARGB32) &&
      p.transform().isIdentity() && !p.hasClipping()) {
    const QRgb rgb = toQColor(color).rgb();
    for (const QPoint& e : {a, b})
      if (img->rect().contains(e)) reinterpret_cast<QRgb*>(img->scanLine(e.y()))[e.x()] = rgb;
    return;
  }
  const QPoint ends[2] = {a, b};
  p.drawPoints(ends, 2);
}
}  // namespace

// ---------------- primitives ----------------

const Surface::PixelRows* Surface::pixelRows() {
  QImage* img = image();
  // A shared picture is left to the painter, which may hold it open.
  if (!img || !img->isDetached() ||
      (img->format() != QImage::Format_RGB32 && img->format() != QImage::Format_ARGB32))
    return nullptr;
  rows_ = PixelRows{img->bits(), img->bytesPerLine(), img->width(), img->height()};
  return &rows_;
}

bool Surface::rowOrColumnLine(QPoint a, QPoint b, int color, bool ends) {
  if (drawMode_ != vbCopyPen || drawWidth_ > 1 || drawStyle_ != vbSolid || clipsToLoops()) return false;
  if (a.x() != b.x() && a.y() != b.y()) return false;
  if (!nearPicture(a, b)) return false;
  const PixelRows* rows = pixelRows();
  if (!rows) return false;
  if (color != lineColor_) {
    lineColor_ = color;
    lineRgb_ = pixelOf(color);
  }
  const QRgb rgb = lineRgb_;
  const int w = rows->width, h = rows->height;
  // The painter's thin line leaves out the pixel at its larger end, whichever way it runs.
  const int last = ends ? 0 : 1;
  if (a.y() == b.y()) {
    const int y = a.y();
    if (y < 0 || y >= h) return true;
    const int from = std::max(0, std::min(a.x(), b.x())), to = std::min(w - 1, std::max(a.x(), b.x()) - last);
    if (from <= to) std::fill_n(rows->row(y) + from, to - from + 1, rgb);
    return true;
  }
  const int x = a.x();
  if (x < 0 || x >= w) return true;
  const int from = std::max(0, std::min(a.y(), b.y())), to = std::min(h - 1, std::max(a.y(), b.y()) - last);
  for (int y = from; y <= to; ++y) rows->row(y)[x] = rgb;
  return true;
}

namespace {

// The steps from a line's start that a thin dashed pen covers on a line of `length` pixels along
// a row or a column, run forwards or backwards; found by drawing such a line once on a scratch
// picture. Empty where the pen covers other pixels than the line's own or blends its pixels.
struct DashSteps {
  std::vector<int> steps;
  bool exact = false;
};

DashSteps dashSteps(const QPen& pen, bool along, int sign, int length) {
  constexpr int kMargin = 4;
  const QSize size = along ? QSize(length + 2 * kMargin + 1, 2 * kMargin + 1) : QSize(2 * kMargin + 1, length + 2 * kMargin + 1);
  QImage img(size, QImage::Format_RGB32);
  img.fill(0xFF000000);
  const QPoint dir = along ? QPoint(sign, 0) : QPoint(0, sign);
  const QPoint a = QPoint(kMargin, kMargin) + (sign < 0 ? dir * -length : QPoint(0, 0));
  QPainter p(&img);
  QPen white = pen;
  white.setColor(Qt::white);
  p.setPen(white);
  p.drawLine(a, a + dir * length);
  p.end();
  DashSteps out;
  for (int y = 0; y < img.height(); ++y) {
    const QRgb* row = reinterpret_cast<const QRgb*>(img.constScanLine(y));
    for (int x = 0; x < img.width(); ++x) {
      if (row[x] == 0xFF000000) continue;
      const QPoint d = QPoint(x, y) - a;
      const int step = along ? d.x() * sign : d.y() * sign;
      if (row[x] != 0xFFFFFFFF || (along ? d.y() : d.x()) != 0 || step < 0 || step > length) return DashSteps{};
      out.steps.push_back(step);
    }
  }
  std::sort(out.steps.begin(), out.steps.end());
  out.exact = true;
  return out;
}

}  // namespace

namespace {

// The pixels a thin pen sets for an arc or an unfilled circle about a pixel, found by drawing it
// once on a scratch picture. Not exact where the pen blends a pixel.
struct FigureKey {
  double rx, ry;
  int a16, s16, style;
  bool whole;
  bool operator==(const FigureKey& o) const {
    return rx == o.rx && ry == o.ry && a16 == o.a16 && s16 == o.s16 && style == o.style && whole == o.whole;
  }
};
size_t qHash(const FigureKey& k, size_t seed = 0) {
  return qHashMulti(seed, k.rx, k.ry, k.a16, k.s16, k.style, k.whole);
}
struct FigurePixels {
  std::vector<QPoint> offsets;
  bool exact = false;
};

FigurePixels figurePixels(const QPen& pen, const FigureKey& k, int margin) {
  QImage img(2 * margin + 1, 2 * margin + 1, QImage::Format_RGB32);
  img.fill(0xFF000000);
  QPainter p(&img);
  QPen white = pen;
  white.setColor(Qt::white);
  p.setPen(white);
  p.setBrush(Qt::NoBrush);
  const QRectF rect(margin - k.rx, margin - k.ry, 2 * k.rx, 2 * k.ry);
  if (k.whole) p.drawEllipse(rect);
  else p.drawArc(rect, k.a16, k.s16);
  p.end();
  FigurePixels out;
  for (int y = 0; y < img.height(); ++y) {
    const QRgb* row = reinterpret_cast<const QRgb*>(img.constScanLine(y));
    for (int x = 0; x < img.width(); ++x) {
      if (row[x] == 0xFF000000) continue;
      if (row[x] != 0xFFFFFFFF) return FigurePixels{};
      out.offsets.push_back(QPoint(x - margin, y - margin));
    }
  }
  out.exact = true;
  return out;
}

}  // namespace

bool Surface::outsidePicture(const QPainter& p, const QRectF& figure) {
  // Only where the picture's own pixels are at hand (pixelRows), as for the figures written in.
  QImage* img = image();
  if (!img || !pixelRows() || static_cast<QPaintDevice*>(img) != p.device() || !p.transform().isIdentity() ||
      img->devicePixelRatio() != 1)
    return false;
  const double reach = std::max(drawWidth_, 1) + 2;
  const QRectF around = figure.adjusted(-reach, -reach, reach, reach);
  return around.isValid() && !around.intersects(QRectF(img->rect()));
}

bool Surface::smallFigure(QPainter& p, QPointF centre, double rx, double ry, int a16, int s16, bool whole, int color) {
  constexpr double kLargest = 6;
  constexpr int kMargin = 8 + int(kLargest);
  if (drawMode_ != vbCopyPen || drawWidth_ > 1 || clipsToLoops() || !(rx <= kLargest && ry <= kLargest)) return false;
  if (!(std::abs(centre.x()) < 1e6 && std::abs(centre.y()) < 1e6)) return false;
  const QPoint c = centre.toPoint();
  const QPoint reach(kMargin, kMargin);
  const PixelRows* rows = straightRows(p, c - reach, c + reach, 0);
  if (!rows) return false;
  static QHash<FigureKey, FigurePixels> kept;
  const FigureKey key{rx, ry, whole ? 0 : a16, whole ? 0 : s16, drawStyle_, whole};
  auto it = kept.find(key);
  if (it == kept.end()) {
    if (kept.size() > 8192) kept.clear();
    it = kept.insert(key, figurePixels(p.pen(), key, kMargin));
  }
  if (!it->exact) return false;
  const QRgb rgb = pixelOf(color);
  for (const QPoint& d : it->offsets) rows->row(c.y() + d.y())[c.x() + d.x()] = rgb;
  return true;
}

const Surface::PixelRows* Surface::straightRows(const QPainter& p, QPoint a, QPoint b, int inside) {
  const PixelRows* rows = pixelRows();
  if (!rows || static_cast<QPaintDevice*>(image()) != p.device() || p.hasClipping() || !p.transform().isIdentity() ||
      p.paintEngine()->type() != QPaintEngine::Raster)
    return nullptr;
  // The patterns are learned with a flat-capped opaque pen, aliased, at full opacity, one pixel a
  // pixel: any other state is the painter's.
  const QPen& pen = p.pen();
  if (image()->devicePixelRatio() != 1 || p.opacity() != 1 || p.testRenderHint(QPainter::Antialiasing) ||
      pen.capStyle() != Qt::FlatCap || pen.color().alpha() != 255)
    return nullptr;
  const QRect within(inside, inside, rows->width - 2 * inside, rows->height - 2 * inside);
  return within.contains(a) && within.contains(b) ? rows : nullptr;
}

std::optional<Surface::StraightRun> Surface::straightRun(const QPainter& p, QPoint a, QPoint b) {
  if (a.x() != b.x() && a.y() != b.y()) return std::nullopt;
  // Well inside the picture: the painter's clipping does not come into it.
  constexpr int kInside = 8, kLongest = 4096;
  const PixelRows* rows = straightRows(p, a, b, kInside);
  if (!rows) return std::nullopt;
  const bool along = a.y() == b.y();
  const int span = along ? b.x() - a.x() : b.y() - a.y();
  const int length = std::abs(span);
  if (length > kLongest) return std::nullopt;
  return StraightRun{rows, along, span < 0 ? -1 : 1, length};
}

bool Surface::dashedRowOrColumnLine(QPainter& p, QPoint a, QPoint b, int color) {
  if (drawMode_ != vbCopyPen || drawWidth_ > 1 || drawStyle_ < vbDash || drawStyle_ > vbDashDotDot) return false;
  const std::optional<StraightRun> run = straightRun(p, a, b);
  if (!run) return false;
  const PixelRows* rows = run->rows;
  const bool along = run->along;
  const int sign = run->sign, length = run->length;
  static QHash<quint64, DashSteps> kept;
  const quint64 key = quint64(drawStyle_) << 40 | quint64(along) << 33 | quint64(sign > 0) << 32 | quint64(length);
  auto it = kept.find(key);
  if (it == kept.end()) {
    if (kept.size() > 8192) kept.clear();
    it = kept.insert(key, dashSteps(p.pen(), along, sign, length));
  }
  if (!it->exact) return false;
  const QRgb rgb = pixelOf(color);
  const QPoint dir = along ? QPoint(sign, 0) : QPoint(0, sign);
  for (int step : it->steps) {
    const QPoint q = a + dir * step;
    rows->row(q.y())[q.x()] = rgb;
  }
  return true;
}

namespace {

// What a thin solid exclusive-or pen does to a line along a row or a column of `length` pixels,
// run forwards or backwards, on a picture of format `format`: the steps from the line's start it
// covers, each pixel there flipped by the same bits; found by drawing such a line once on scratch
// pictures of three grounds. Not exact where the pen covers other pixels than the line's own, or
// flips them unlike each other or unlike on another ground.
struct XorSteps {
  std::vector<int> steps;
  QRgb bits = 0;
  bool exact = false;
};

XorSteps xorSteps(const QPen& pen, QImage::Format format, bool along, int sign, int length) {
  constexpr int kMargin = 4;
  const QSize size = along ? QSize(length + 2 * kMargin + 1, 2 * kMargin + 1) : QSize(2 * kMargin + 1, length + 2 * kMargin + 1);
  const QPoint dir = along ? QPoint(sign, 0) : QPoint(0, sign);
  const QPoint a = QPoint(kMargin, kMargin) + (sign < 0 ? dir * -length : QPoint(0, 0));
  XorSteps out;
  bool first = true, flipSeen = false;
  for (QRgb ground : {0xFF000000u, 0xFFFFFFFFu, 0xFF5A3C96u}) {
    QImage img(size, format);
    img.fill(ground);
    QPainter p(&img);
    p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    p.setPen(pen);
    p.drawLine(a, a + dir * length);
    p.end();
    std::vector<int> steps;
    for (int y = 0; y < img.height(); ++y) {
      const QRgb* row = reinterpret_cast<const QRgb*>(img.constScanLine(y));
      for (int x = 0; x < img.width(); ++x) {
        if (row[x] == ground) continue;
        const QPoint d = QPoint(x, y) - a;
        const int step = along ? d.x() * sign : d.y() * sign;
        const QRgb flip = row[x] ^ ground;
        if ((along ? d.y() : d.x()) != 0 || step < 0 || step > length || (flipSeen && flip != out.bits))
          return XorSteps{};
        out.bits = flip;
        flipSeen = true;
        steps.push_back(step);
      }
    }
    std::sort(steps.begin(), steps.end());
    // A pen that flips nothing leaves every ground as it was: nothing to draw.
    if (!first && steps != out.steps) return XorSteps{};
    out.steps = std::move(steps);
    first = false;
  }
  out.exact = true;
  return out;
}

}  // namespace

bool Surface::xorRowOrColumnLine(QPainter& p, QPoint a, QPoint b) {
  if (drawMode_ != vbXorPen || drawWidth_ > 1 || drawStyle_ != vbSolid || !rasterOps() ||
      p.compositionMode() != QPainter::RasterOp_SourceXorDestination)
    return false;
  if (p.pen().style() != Qt::SolidLine || p.pen().width() != 0) return false;
  const std::optional<StraightRun> run = straightRun(p, a, b);
  if (!run) return false;
  const PixelRows* rows = run->rows;
  const bool along = run->along;
  const int sign = run->sign, length = run->length;
  // On a picture with alpha the painter flips the premultiplied colour: not a flip of fixed bits.
  const QImage::Format format = image()->format();
  if (format != QImage::Format_RGB32) return false;
  static QHash<quint64, XorSteps> kept;
  const quint64 key = quint64(p.pen().color().rgba()) << 32 | quint64(format) << 20 | quint64(along) << 17 |
                      quint64(sign > 0) << 16 | quint64(length);
  auto it = kept.find(key);
  if (it == kept.end()) {
    if (kept.size() > 8192) kept.clear();
    it = kept.insert(key, xorSteps(p.pen(), format, along, sign, length));
  }
  if (!it->exact) return false;
  const QRgb bits = it->bits;
  const QPoint dir = along ? QPoint(sign, 0) : QPoint(0, sign);
  for (int step : it->steps) {
    const QPoint q = a + dir * step;
    rows->row(q.y())[q.x()] ^= bits;
  }
  return true;
}

namespace {

// The pixels a thin solid opaque pen in copy mode covers on a slanting line from a whole-pixel
// point to the point (dx, dy) away, as offsets from its start: the same wherever the line lies
// well inside a picture. Found by drawing such a line once, in white on black, on a scratch
// picture; not exact where the pen leaves another colour than its own.
struct SlantPixels {
  std::vector<QPoint> offsets;
  bool exact = false;
};

SlantPixels slantPixels(const QPen& pen, QImage::Format format, int dx, int dy) {
  constexpr int kMargin = 4;
  const QPoint a(kMargin + std::max(0, -dx), kMargin + std::max(0, -dy));
  QImage img(std::abs(dx) + 2 * kMargin + 1, std::abs(dy) + 2 * kMargin + 1, format);
  img.fill(0xFF000000);
  QPainter p(&img);
  p.setPen(pen);
  p.drawLine(a, a + QPoint(dx, dy));
  p.end();
  const QRgb ink = pen.color().rgba() | 0xFF000000u;
  SlantPixels out;
  for (int y = 0; y < img.height(); ++y) {
    const QRgb* row = reinterpret_cast<const QRgb*>(img.constScanLine(y));
    for (int x = 0; x < img.width(); ++x) {
      if (row[x] == 0xFF000000) continue;
      if (row[x] != ink) return SlantPixels{};
      out.offsets.push_back(QPoint(x, y) - a);
    }
  }
  out.exact = true;
  return out;
}

}  // namespace

bool Surface::slantLine(QPainter& p, QPoint a, QPoint b) {
  if (drawMode_ != vbCopyPen || drawWidth_ > 1 || drawStyle_ != vbSolid) return false;
  const int dx = b.x() - a.x(), dy = b.y() - a.y();
  constexpr int kInside = 8, kLongest = 64;
  if (dx == 0 || dy == 0 || std::abs(dx) > kLongest || std::abs(dy) > kLongest) return false;
  if (p.compositionMode() != QPainter::CompositionMode_SourceOver || p.pen().style() != Qt::SolidLine ||
      p.pen().width() != 0)
    return false;
  const PixelRows* rows = straightRows(p, a, b, kInside);
  if (!rows) return false;
  const QImage::Format format = image()->format();
  static QHash<quint64, SlantPixels> kept;
  const quint64 key = quint64(format) << 32 | quint64(dx + kLongest) << 16 | quint64(dy + kLongest);
  auto it = kept.find(key);
  if (it == kept.end()) {
    if (kept.size() > 8192) kept.clear();
    QPen white = p.pen();
    white.setColor(Qt::white);
    it = kept.insert(key, slantPixels(white, format, dx, dy));
  }
  if (!it->exact) return false;
  const QRgb rgb = p.pen().color().rgba() | 0xFF000000u;
  for (const QPoint& o : it->offsets) rows->row(a.y() + o.y())[a.x() + o.x()] = rgb;
  return true;
}

QPainter* Surface::beginModePaint() {
  QPainter* p = beginPaint();
  if (p) {
    applyMode(*p);
    applyClip(*p);
  }
  return p;
}

void Surface::setClipLoops(const QVector<QPolygonF>& loops) {
  QPainterPath path;
  path.setFillRule(Qt::OddEvenFill);
  for (const QPolygonF& loop : loops) {
    QPolygonF px;
    px.reserve(loop.size());
    for (const QPointF& q : loop) px.append(toPixelF(q.x(), q.y()));
    path.addPolygon(px);
    path.closeSubpath();
  }
  clipPath_ = path;
  // A painter kept open between primitives (the printer's, a held picture) loses the old clip at
  // once, so that nothing drawn afterwards by any path is cut by it.
  if (clipGiven_)
    if (QPainter* p = openPainter()) p->setClipping(false);
  clipGiven_ = false;
}

void Surface::applyClip(QPainter& p) {
  if (clipPath_.isEmpty()) return;
  // A painter kept open already holding this clip is left as it is.
  if (!clipGiven_ || !p.hasClipping()) p.setClipPath(clipPath_);
  clipGiven_ = true;
}

QPainter* Surface::beginPaintAt(double x, double y, int& color) {
  if (color < 0) color = foreColor_;
  currentX_ = x;
  currentY_ = y;
  return beginModePaint();
}

void Surface::tracePx(QPointF a, QPointF b) {
  if (lineTrace_) lineTrace_->append(QLineF(fromPixel(a.x(), a.y()), fromPixel(b.x(), b.y())));
}

void Surface::traceCircle(double x, double y, double radius, double start, double end, double aspect) {
  const QPointF c = toPixelF(x, y);
  const double rx = std::abs(radius / unitsPerPixelX());
  const double ry = rx * (aspect > 0 ? aspect : 1.0);
  if (!std::isfinite(rx) || !std::isfinite(ry) || !std::isfinite(c.x()) || !std::isfinite(c.y())) return;
  const bool whole = (std::isnan(start) && std::isnan(end)) || std::abs(start) == std::abs(end);
  const double as = whole || std::isnan(start) ? 0.0 : std::abs(start);
  double span = 2 * kPi;
  if (!whole) {
    span = (std::isnan(end) ? 0.0 : std::abs(end)) - as;
    if (!(std::abs(span) < 1e6)) return;
    while (span <= 0) span += 2 * kPi;
  }
  const auto at = [&](double a) { return c + QPointF(rx * std::cos(a), -ry * std::sin(a)); };
  // Chords of about four pixels; each point, in the plan's units as fromPixel gives it, worked
  // out once for the two chords it ends.
  const int n = int(std::clamp(std::ceil(span * std::max(rx, ry) / 4), 4.0, 720.0));
  const double left = ScaleLeft(), top = ScaleTop(), ux = unitsPerPixelX(), uy = unitsPerPixelY();
  const auto plan = [&](QPointF p) { return QPointF(left + p.x() * ux, top + p.y() * uy); };
  QPointF from = plan(at(as + span * 0 / n));
  for (int i = 0; i < n; ++i) {
    const QPointF to = plan(at(as + span * (i + 1) / n));
    lineTrace_->append(QLineF(from, to));
    from = to;
  }
  if (!whole && (start < 0 || (start == 0 && std::signbit(start)))) tracePx(c, at(as));
  if (!whole && (end < 0 || (end == 0 && std::signbit(end)))) tracePx(c, at(as + span));
}

void Surface::Line(double x1, double y1, double x2, double y2, int color, LineBox box) {
  if (lineTrace_) {
    if (box == LineBox::None) {
      lineTrace_->append(QLineF(x1, y1, x2, y2));
    } else {
      const QPointF c[4] = {{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}};
      for (int i = 0; i < 4; ++i) lineTrace_->append(QLineF(c[i], c[(i + 1) % 4]));
    }
  }
  if (color < 0) color = foreColor_;
  currentX_ = x2;
  currentY_ = y2;
  const QLine ends = toPixelLine(x1, y1, x2, y2);
  const QPoint a = ends.p1(), b = ends.p2();
  if (box == LineBox::None && rowOrColumnLine(a, b, color, true)) {
    changed();
    return;
  }
  QPainter* p = beginModePaint();
  if (!p) return;
  if (box == LineBox::None) {
    applyPen(*p, color);
    if (a == b) {
      p->drawPoint(a);
    } else if (!dashedRowOrColumnLine(*p, a, b, color) && !xorRowOrColumnLine(*p, a, b)) {
      if (!slantLine(*p, a, b)) p->drawLine(a, b);
      // A thin line may leave out either end pixel; in copy mode both are set, so that
      // outlines meeting at a corner stay closed for a flood fill.
      if (drawMode_ == vbCopyPen && drawWidth_ <= 1 && drawStyle_ == vbSolid) setEndPixels(*p, image(), a, b, color);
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
  if (lineTrace_) traceCircle(x, y, radius, start, end, aspect);
  QPainter* p = beginPaintAt(x, y, color);
  if (!p) return;
  const QPointF c = toPixelF(x, y);
  const QPointF cr(std::nearbyint(c.x()), std::nearbyint(c.y()));
  const double rx = std::abs(radius / unitsPerPixelX());
  const double ry = rx * (aspect > 0 ? aspect : 1.0);
  const QRectF rect(cr.x() - rx, cr.y() - ry, 2 * rx, 2 * ry);
  if (outsidePicture(*p, rect)) {   // most figures of a large plan lie beyond the view
    endPaint();
    changed();
    return;
  }
  const bool hasStart = !std::isnan(start), hasEnd = !std::isnan(end);
  const double s = hasStart ? start : 0.0, e = hasEnd ? end : 0.0;
  if ((!hasStart && !hasEnd) || std::abs(s) == std::abs(e)) {
    applyFill(*p);
    applyPen(*p, color);
    if (fillStyle_ == vbFSTransparent) p->setBrush(Qt::NoBrush);
    if (rx < 0.5) p->drawPoint(cr);
    else if (fillStyle_ != vbFSTransparent || !smallFigure(*p, cr, rx, ry, 0, 0, true, color))
      p->drawEllipse(rect);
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
      if (!smallFigure(*p, cr, rx, ry, a16, s16, false, color)) p->drawArc(rect, a16, s16);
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
  QPainter* p = beginPaintAt(x, y, color);
  if (!p) return;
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

void Surface::Polygon(const QVector<QPointF>& points) {
  QVector<QPoint> px;
  px.reserve(points.size());
  for (const QPointF& pt : points) px.append(toPixel(pt.x(), pt.y()));
  PolygonPx(px);
}

void Surface::PolygonPx(const QVector<QPoint>& points) {
  if (points.size() < 2) return;
  if (lineTrace_)
    for (qsizetype i = 0; i < points.size(); ++i) tracePx(points[i], points[(i + 1) % points.size()]);
  QPainter* p = beginModePaint();
  if (!p) return;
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
  if (lineTrace_) tracePx(from, to);
  if (from != to && rowOrColumnLine(from, to, foreColor_, false)) {
    changed();
    return;
  }
  QPainter* p = beginModePaint();
  if (!p) return;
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
  if (lineTrace_)
    for (const QLine& l : lines) tracePx(l.p1(), l.p2());
  gdiPos_ = lines.back().p2();
  QPainter* p = nullptr;
  bool drawn = false;
  for (const QLine& l : lines) {
    if (l.p1() == l.p2()) continue;
    if (rowOrColumnLine(l.p1(), l.p2(), foreColor_, false)) {
      drawn = true;
      continue;
    }
    if (!p) {
      p = beginModePaint();
      if (!p) break;
      applyPen(*p, foreColor_);
    }
    p->drawLine(l);
    drawn = true;
  }
  if (p) endPaint();
  if (drawn || p) changed();
}

namespace {

// The pixels a hatch brush covers, as the painter lays it from the device origin: a tile of a
// whole number of the brush's 8-pixel periods, made once per style.
const QImage& hatchTile(Qt::BrushStyle style) {
  constexpr int kTile = 64;
  static std::array<QImage, Qt::DiagCrossPattern + 1> tiles;
  QImage& t = tiles[size_t(style)];
  if (t.isNull()) {
    t = QImage(kTile, kTile, QImage::Format_ARGB32);
    t.fill(Qt::transparent);
    QPainter pp(&t);
    pp.fillRect(t.rect(), QBrush(Qt::black, style));
  }
  return t;
}

}  // namespace

namespace {

struct FillRun {
  int y, x0, x1;
};

// Scanline fill: each run of reachable pixels in a row (4-connected to the seed, not of the border
// colour, not marked yet) is marked whole and kept, and the rows above and below are searched for
// the runs it touches. `rowOf(y)` gives row y's pixels by x; a pixel holding `mark` is marked.
template <typename RowOf>
void reachRuns(int w, int h, QPoint seed, QRgb border, const RowOf& rowOf, uint16_t* marks, uint16_t mark,
               std::vector<FillRun>& runs) {
  static std::vector<QPoint> todo;
  todo.clear();
  todo.push_back(seed);
  while (!todo.empty()) {
    const QPoint q = todo.back();
    todo.pop_back();
    const int y = q.y();
    uint16_t* const m = marks + size_t(y) * size_t(w);
    const auto row = rowOf(y);
    auto open = [&](int x) { return m[x] != mark && (row[x] & 0xFFFFFF) != border; };
    if (!open(q.x())) continue;
    int x0 = q.x(), x1 = q.x();
    while (x0 > 0 && open(x0 - 1)) --x0;
    while (x1 + 1 < w && open(x1 + 1)) ++x1;
    std::fill_n(m + x0, x1 - x0 + 1, mark);
    runs.push_back({y, x0, x1});
    for (int ny : {y - 1, y + 1}) {
      if (ny < 0 || ny >= h) continue;
      const uint16_t* const nm = marks + size_t(ny) * size_t(w);
      const auto next = rowOf(ny);
      bool inRun = false;
      for (int x = x0; x <= x1; ++x) {
        const bool o = nm[x] != mark && (next[x] & 0xFFFFFF) != border;
        if (o && !inRun) todo.push_back(QPoint(x, ny));
        inRun = o;
      }
    }
  }
}

// A row of a picture in another format, its pixels asked of the picture.
struct PixelRowOf {
  const QImage* img;
  int y;
  QRgb operator[](int x) const { return img->pixel(x, y); }
};

}  // namespace

bool Surface::FloodFill(int px, int py, int borderColor) {
  QImage* img = image();
  if (!img || !img->rect().contains(px, py)) return false;
  const QRgb border = toPixelRgb(borderColor);
  const QImage::Format f = img->format();
  const bool rows32 = f == QImage::Format_RGB32 || f == QImage::Format_ARGB32;
  const uchar* const bits = img->constBits();
  const qsizetype stride = img->bytesPerLine();
  const QRgb seedRgb = rows32 ? reinterpret_cast<const QRgb*>(bits + py * stride)[px] : img->pixel(px, py);
  if ((seedRgb & 0xFFFFFF) == border) return false;
  if (fillStyle_ == vbFSTransparent) return true;
  const int w = img->width(), h = img->height();
  // The marks of the pixels reached, kept between fills: each fill marks with a number of its own,
  // so that a small fill on a large picture clears no marks; all are cleared when the numbers run out.
  static std::vector<uint16_t> inside;
  static uint16_t mark = 0;
  if (inside.size() < size_t(w) * size_t(h)) {
    inside.assign(size_t(w) * size_t(h), 0);
    mark = 0;
  }
  if (mark == std::numeric_limits<uint16_t>::max()) {
    std::fill(inside.begin(), inside.end(), uint16_t(0));
    mark = 0;
  }
  ++mark;
  // The runs reached are what is painted (no two share a pixel).
  static std::vector<FillRun> runs;
  runs.clear();
  if (rows32) {
    reachRuns(w, h, QPoint(px, py), border,
              [bits, stride](int y) { return reinterpret_cast<const QRgb*>(bits + y * stride); }, inside.data(),
              mark, runs);
  } else {
    reachRuns(w, h, QPoint(px, py), border, [img](int y) { return PixelRowOf{img, y}; }, inside.data(), mark,
              runs);
  }
  const QRgb fill = pixelOf(fillColor_);
  // A solid brush covers every pixel reached, a hatch brush those of its pattern.
  const Qt::BrushStyle style = surfaceBrushStyle(fillStyle_);
  const QImage* tile = style == Qt::SolidPattern ? nullptr : &hatchTile(style);
  const int tw = tile ? tile->width() : 1, th = tile ? tile->height() : 1;
  uchar* const out = rows32 ? img->bits() : nullptr;
  for (const FillRun& r : runs) {
    const QRgb* pat = tile ? reinterpret_cast<const QRgb*>(tile->constScanLine(r.y % th)) : nullptr;
    QRgb* line = out ? reinterpret_cast<QRgb*>(out + r.y * stride) : nullptr;
    if (line && !pat) {
      std::fill_n(line + r.x0, r.x1 - r.x0 + 1, fill);
    } else {
      for (int x = r.x0; x <= r.x1; ++x) {
        if (pat && qAlpha(pat[x % tw]) == 0) continue;
        if (line) line[x] = fill;
        else img->setPixel(x, r.y, fill);
      }
    }
  }
  changed();
  return true;
}

}  // namespace vbui
