#include "platform/ui/surface.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QHash>
#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QTextLayout>
#include <QTransform>
#include <algorithm>
#include <array>

#include "platform/ui/color.h"
#include "platform/ui/fonts.h"

namespace vbui {

namespace {
constexpr double kPi = 3.14159265358979323846;
int roundEven(double v) { return int(std::nearbyint(v)); }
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
// Whether the line's ends lie where writing pixels by hand and the painter agree (far outside,
// the painter's own clipping is left to it).
bool nearPicture(QPoint a, QPoint b) {
  constexpr int kFar = 1 << 24;
  return std::abs(a.x()) < kFar && std::abs(a.y()) < kFar && std::abs(b.x()) < kFar && std::abs(b.y()) < kFar;
}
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

void Surface::userFactors() const {
  // The drawing area's size asked once for both axes, the units per pixel worked out again only
  // when the scale or the area changed.
  const QSize s = pixelSize();
  if (s != userFactorsSize_ || scaleWidth_ != userFactorsWidth_ || scaleHeight_ != userFactorsHeight_) {
    userFactorsSize_ = s;
    userFactorsWidth_ = scaleWidth_;
    userFactorsHeight_ = scaleHeight_;
    userUx_ = scaleWidth_ / (s.width() > 0 ? s.width() : 1);
    userUy_ = scaleHeight_ / (s.height() > 0 ? s.height() : 1);
  }
}

QPointF Surface::toPixelF(double x, double y) const {
  if (scaleMode_ != vbUser)
    return QPointF((x - ScaleLeft()) / unitsPerPixelX(), (y - ScaleTop()) / unitsPerPixelY());
  userFactors();
  return QPointF((x - scaleLeft_) / userUx_, (y - scaleTop_) / userUy_);
}

QPoint Surface::toPixel(double x, double y) const {
  const QPointF p = toPixelF(x, y);
  return QPoint(roundEven(p.x()), roundEven(p.y()));
}

QLine Surface::toPixelLine(double x1, double y1, double x2, double y2) const {
  if (scaleMode_ != vbUser) return QLine(toPixel(x1, y1), toPixel(x2, y2));
  userFactors();
  return QLine(roundEven((x1 - scaleLeft_) / userUx_), roundEven((y1 - scaleTop_) / userUy_),
               roundEven((x2 - scaleLeft_) / userUx_), roundEven((y2 - scaleTop_) / userUy_));
}

QPointF Surface::fromPixel(double px, double py) const {
  return QPointF(ScaleLeft() + px * unitsPerPixelX(), ScaleTop() + py * unitsPerPixelY());
}

// ---------------- font ----------------

namespace {

// The pixels a text's glyphs cover, as spans of rows from the left end of the line's top; found
// by drawing the glyphs once on scratch pictures. Not exact where the glyphs do not cover their
// pixels wholly in the pen colour (blended edges, coloured glyphs) or spill past the scratch.
struct TextPixels {
  struct Span { int dy, x0, count; };
  std::vector<Span> spans;
  bool exact = false;
};

// The glyphs drawn with their baseline's left end at (0, ascent), on a scratch picture of the
// device's resolution, in a white pen on black and in a black pen on white.
TextPixels textPixels(const QList<QGlyphRun>& glyphs, double ascent, double lineHeight, const QImage& device) {
  TextPixels out;
  QRectF box;
  for (const QGlyphRun& r : glyphs) box |= r.boundingRect();
  const double left = std::min(0.0, box.left()), right = std::max(0.0, box.right());
  const double top = std::min(0.0, ascent + box.top()), bottom = std::max(lineHeight, ascent + box.bottom());
  if (!std::isfinite(left) || !std::isfinite(right) || !std::isfinite(top) || !std::isfinite(bottom) ||
      !std::isfinite(ascent) || right - left > 4000 || bottom - top > 4000)
    return out;
  const int margin = 4 + int(std::ceil(std::clamp(lineHeight, 0.0, 1000.0)));
  const int ox = margin + int(std::ceil(-left)), oy = margin + int(std::ceil(-top));
  const int w = ox + int(std::ceil(right)) + margin, h = oy + int(std::ceil(bottom)) + margin;
  auto drawn = [&](QRgb pen, QRgb ground) {
    QImage img(w, h, QImage::Format_RGB32);
    img.setDotsPerMeterX(device.dotsPerMeterX());
    img.setDotsPerMeterY(device.dotsPerMeterY());
    img.fill(ground);
    QPainter p(&img);
    p.setRenderHint(QPainter::TextAntialiasing, false);
    p.setPen(QPen(QColor(pen)));
    for (const QGlyphRun& r : glyphs) p.drawGlyphRun(QPointF(ox, oy + ascent), r);
    return img;
  };
  const QRgb white = 0xFFFFFFFF, black = 0xFF000000;
  const QImage lit = drawn(white, black), dark = drawn(black, white);
  for (int y = 0; y < h; ++y) {
    const QRgb* a = reinterpret_cast<const QRgb*>(lit.constScanLine(y));
    const QRgb* b = reinterpret_cast<const QRgb*>(dark.constScanLine(y));
    for (int x = 0; x < w;) {
      const bool covered = a[x] == white && b[x] == black;
      if (!covered && !(a[x] == black && b[x] == white)) return out;
      if (!covered) {
        ++x;
        continue;
      }
      if (x == 0 || y == 0 || y == h - 1) return out;
      const int x0 = x;
      while (x < w && a[x] == white && b[x] == black) ++x;
      if (x == w) return out;
      out.spans.push_back({y - oy, x0 - ox, x - x0});
    }
  }
  out.exact = true;
  return out;
}

// The spans of a text at `at` in one colour, clipped to the picture.
void writeSpans(const TextPixels& px, QPoint at, QRgb rgb, uchar* bits, qsizetype stride, int w, int h) {
  for (const TextPixels::Span& s : px.spans) {
    const int y = at.y() + s.dy;
    if (y < 0 || y >= h) continue;
    const int from = std::max(0, at.x() + s.x0), to = std::min(w, at.x() + s.x0 + s.count);
    if (from < to) std::fill_n(reinterpret_cast<QRgb*>(bits + y * stride) + from, to - from, rgb);
  }
}

}  // namespace

struct Surface::TextCache {
  // what the font was made from, and the resolution of the measuring device (0 without one)
  QString name;
  double size = 0;
  bool bold = false, italic = false, underline = false;
  int dpiX = 0, dpiY = 0;

  QFont font;
  QFontMetricsF metrics{QFont()};
  QHash<QString, double> widths;
  // The font's line height and ascent, asked of the metrics once.
  double lineHeight = -1, lineAscent = -1;
  double height() {
    if (lineHeight < 0) lineHeight = metrics.height();
    return lineHeight;
  }
  double ascent() {
    if (lineAscent < 0) lineAscent = metrics.ascent();
    return lineAscent;
  }
  // Glyphs of a text laid out on one line, their positions relative to the left end of the
  // baseline, and the pixels they cover once asked for.
  struct Shape {
    QList<QGlyphRun> glyphs;
    bool pixelsKnown = false;
    TextPixels pixels;
  };
  QHash<QString, Shape> shapes;

  bool matches(const Surface& s, int dx, int dy) const {
    return size == s.fontSize_ && bold == s.fontBold_ && italic == s.fontItalic_ && underline == s.fontUnderline_ &&
           dpiX == dx && dpiY == dy && name == s.fontName_;
  }
  double width(const QString& line) {
    auto it = widths.constFind(line);
    if (it != widths.constEnd()) return *it;
    if (widths.size() >= kMaxTexts) widths.clear();
    const double w = metrics.horizontalAdvance(line);
    widths.insert(line, w);
    return w;
  }
  Shape& shape(const QString& line, QPaintDevice* dev) {
    auto it = shapes.find(line);
    if (it != shapes.end()) return *it;
    if (shapes.size() >= kMaxTexts) shapes.clear();
    QTextLayout layout(line, font, dev);
    layout.setCacheEnabled(true);
    layout.beginLayout();
    QTextLine l = layout.createLine();
    layout.endLayout();
    QList<QGlyphRun> runs;
    if (l.isValid()) {
      runs = l.glyphRuns();
      const double baseline = l.ascent();
      for (QGlyphRun& r : runs) {
        QList<QPointF> pos = r.positions();
        for (QPointF& q : pos) q.ry() -= baseline;
        r.setPositions(pos);
      }
    }
    Shape sh;
    sh.glyphs = runs;
    return *shapes.insert(line, sh);
  }
  const TextPixels& pixels(Shape& sh, const QImage& device) {
    if (!sh.pixelsKnown) {
      sh.pixels = textPixels(sh.glyphs, ascent(), height(), device);
      sh.pixelsKnown = true;
    }
    return sh.pixels;
  }

  static constexpr qsizetype kMaxTexts = 4096;
};

// The text caches by font and resolution; a few hundred fonts at most are in use at a time.
QHash<QString, std::shared_ptr<Surface::TextCache>>& Surface::textCaches() {
  static QHash<QString, std::shared_ptr<TextCache>> caches;
  return caches;
}

Surface::TextCache& Surface::textCache() const {
  QPaintDevice* dev = measureDevice();
  const int dx = dev ? dev->logicalDpiX() : 0, dy = dev ? dev->logicalDpiY() : 0;
  if (text_ && text_->matches(*this, dx, dy)) return *text_;
  // Drawings alternate between a few fonts: the last ones used are looked at before the table.
  static std::array<std::shared_ptr<TextCache>, 8> recent;
  for (const std::shared_ptr<TextCache>& r : recent)
    if (r && r->matches(*this, dx, dy)) {
      text_ = r;
      return *text_;
    }
  const QString key = QStringLiteral("%1|%2|%3%4%5|%6|%7")
                          .arg(fontName_)
                          .arg(fontSize_, 0, 'g', 17)
                          .arg(int(fontBold_))
                          .arg(int(fontItalic_))
                          .arg(int(fontUnderline_))
                          .arg(dx)
                          .arg(dy);
  auto& caches = textCaches();
  std::shared_ptr<TextCache>& c = caches[key];
  if (!c) {
    if (caches.size() > 256) {
      caches.clear();
      return textCache();
    }
    c = std::make_shared<TextCache>();
    c->name = fontName_;
    c->size = fontSize_;
    c->bold = fontBold_;
    c->italic = fontItalic_;
    c->underline = fontUnderline_;
    c->dpiX = dx;
    c->dpiY = dy;
    c->font = makeFont(fontName_, fontSize_, fontBold_, fontItalic_, fontUnderline_);
    c->metrics = dev ? QFontMetricsF(c->font, dev) : QFontMetricsF(c->font);
  }
  text_ = c;
  std::rotate(recent.rbegin(), recent.rbegin() + 1, recent.rend());
  recent[0] = c;
  return *text_;
}


QFont Surface::qfont() const { return textCache().font; }

double Surface::TextWidth(const QString& text) const {
  TextCache& tc = textCache();
  double w = 0;
  if (!text.contains(QLatin1Char('\n'))) {
    w = tc.width(text);
  } else {
    for (const QString& line : text.split(QLatin1Char('\n'))) w = std::max(w, tc.width(line));
  }
  return w * unitsPerPixelX();
}

double Surface::TextHeight(const QString& text) const {
  const double lh = textCache().height();
  const int lines = int(text.count(QLatin1Char('\n'))) + 1;
  return lh * lines * unitsPerPixelY();
}

// ---------------- painting helpers ----------------

void Surface::applyMode(QPainter& p) const {
  if (p.renderHints() & (QPainter::Antialiasing | QPainter::TextAntialiasing))
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing, false);
  QPainter::CompositionMode m = QPainter::CompositionMode_SourceOver;
  if (rasterOps()) {
    switch (drawMode_) {
      case vbXorPen: m = QPainter::RasterOp_SourceXorDestination; break;
      case vbInvert: m = QPainter::RasterOp_NotDestination; break;
      case vbNotCopyPen: m = QPainter::RasterOp_NotSource; break;
      default: break;
    }
  }
  if (p.compositionMode() != m) p.setCompositionMode(m);
}

void Surface::applyPen(QPainter& p, int color) const {
  if (!penMade_ || penColor_ != color || penWidth_ != drawWidth_ || penStyle_ != drawStyle_) {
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
    pen_ = pen;
    penColor_ = color;
    penWidth_ = drawWidth_;
    penStyle_ = drawStyle_;
    penMade_ = true;
  }
  p.setPen(pen_);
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
  if (bs == Qt::NoBrush) {
    p.setBrush(Qt::NoBrush);
    return;
  }
  if (!brushMade_ || brushColor_ != fillColor_ || brushStyle_ != fillStyle_) {
    brush_ = QBrush(toQColor(fillColor_), bs);
    brushColor_ = fillColor_;
    brushStyle_ = fillStyle_;
    brushMade_ = true;
  }
  p.setBrush(brush_);
}

void Surface::drawTextLine(QPainter& p, QPoint at, const QString& line) { drawTextLine(p, at, line, textCache()); }

void Surface::drawTextLine(QPainter& p, QPoint at, const QString& line, TextCache& tc) {
  if (p.compositionMode() != QPainter::CompositionMode_SourceOver)
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
  if (p.renderHints() & QPainter::TextAntialiasing) p.setRenderHint(QPainter::TextAntialiasing, false);
  if (!textPenMade_ || textPenColor_ != foreColor_) {
    textPen_ = QPen(toQColor(foreColor_));
    textPenColor_ = foreColor_;
    textPenMade_ = true;
  }
  p.setPen(textPen_);
  const double ascent = tc.ascent();
  if (fontEscapement_ != 0) {
    p.setFont(tc.font);
    p.save();
    p.translate(at);
    p.rotate(-fontEscapement_ / 10.0);
    if (!fontTransparent_) p.fillRect(QRectF(0, 0, tc.width(line), tc.height()), toQColor(backColor_));
    p.drawText(QPointF(0, ascent), line);
    p.restore();
    return;
  }
  if (!fontTransparent_) p.fillRect(QRectF(at, QSizeF(tc.width(line), tc.height())), toQColor(backColor_));
  const QPointF baseline(at.x(), at.y() + ascent);
  // On an image the text's glyphs are shaped once and kept; underlined text and other devices
  // (paper, where the text must stay text) go through drawText.
  QPaintEngine* engine = p.paintEngine();
  if (!tc.underline && engine && engine->type() == QPaintEngine::Raster && p.transform().isIdentity()) {
    TextCache::Shape& shape = tc.shape(line, p.device());
    // On the surface's own picture the pixels the glyphs cover are written straight in.
    QImage* img = image();
    const PixelRows* rows = nullptr;
    if (img && static_cast<QPaintDevice*>(img) == p.device() && !p.hasClipping() && p.opacity() == 1.0 &&
        !(p.renderHints() & QPainter::Antialiasing) && nearPicture(at, at) && (rows = pixelRows())) {
      const TextPixels& px = tc.pixels(shape, *img);
      if (px.exact) {
        writeSpans(px, at, textPen_.color().rgb(), rows->bits, rows->stride, rows->width, rows->height);
        return;
      }
    }
    for (const QGlyphRun& r : shape.glyphs) p.drawGlyphRun(baseline, r);
    return;
  }
  p.setFont(tc.font);
  p.drawText(baseline, line);
}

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
  if (drawMode_ != vbCopyPen || drawWidth_ > 1 || drawStyle_ != vbSolid) return false;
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

bool Surface::dashedRowOrColumnLine(QPainter& p, QPoint a, QPoint b, int color) {
  if (drawMode_ != vbCopyPen || drawWidth_ > 1 || drawStyle_ < vbDash || drawStyle_ > vbDashDotDot) return false;
  if (a.x() != b.x() && a.y() != b.y()) return false;
  // Well inside the picture: the painter's clipping does not come into it.
  constexpr int kInside = 8, kLongest = 4096;
  const PixelRows* rows = pixelRows();
  if (!rows || static_cast<QPaintDevice*>(image()) != p.device() || p.hasClipping() || !p.transform().isIdentity() ||
      p.paintEngine()->type() != QPaintEngine::Raster)
    return false;
  const QRect inside(kInside, kInside, rows->width - 2 * kInside, rows->height - 2 * kInside);
  if (!inside.contains(a) || !inside.contains(b)) return false;
  const bool along = a.y() == b.y();
  const int span = along ? b.x() - a.x() : b.y() - a.y();
  const int sign = span < 0 ? -1 : 1, length = std::abs(span);
  if (length > kLongest) return false;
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

void Surface::Line(double x1, double y1, double x2, double y2, int color, LineBox box) {
  if (color < 0) color = foreColor_;
  currentX_ = x2;
  currentY_ = y2;
  const QLine ends = toPixelLine(x1, y1, x2, y2);
  const QPoint a = ends.p1(), b = ends.p2();
  if (box == LineBox::None && rowOrColumnLine(a, b, color, true)) {
    changed();
    return;
  }
  QPainter* p = beginPaint();
  if (!p) return;
  applyMode(*p);
  if (box == LineBox::None) {
    applyPen(*p, color);
    if (a == b) {
      p->drawPoint(a);
    } else if (!dashedRowOrColumnLine(*p, a, b, color)) {
      p->drawLine(a, b);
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
  QPainter* p = beginPaint();
  // The font's cache looked up once for the drawing and the moves (TextWidth and TextHeight of a line).
  TextCache& tc = textCache();
  auto printLine = [&](QString line, bool last) {
    if (line.endsWith(QLatin1Char('\r'))) line.chop(1);
    if (p) drawTextLine(*p, toPixel(currentX_, currentY_), line, tc);
    if (last && !newline) {
      currentX_ += tc.width(line) * unitsPerPixelX();
    } else {
      currentX_ = ScaleLeft();
      currentY_ += tc.height() * unitsPerPixelY();
    }
  };
  // Most texts are one line: no list is made for them.
  if (!text.contains(QLatin1Char('\n'))) {
    printLine(text, true);
  } else {
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) printLine(lines[i], i == lines.size() - 1);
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
  if (from != to && rowOrColumnLine(from, to, foreColor_, false)) {
    changed();
    return;
  }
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
  QPainter* p = nullptr;
  bool drawn = false;
  for (const QLine& l : lines) {
    if (l.p1() == l.p2()) continue;
    if (rowOrColumnLine(l.p1(), l.p2(), foreColor_, false)) {
      drawn = true;
      continue;
    }
    if (!p) {
      p = beginPaint();
      if (!p) break;
      applyMode(*p);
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
  const Qt::BrushStyle style = brushStyleFor(fillStyle_);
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

void Surface::TextOutPx(int px, int py, const QString& text) {
  QPainter* p = beginPaint();
  if (!p) return;
  const bool transparent = fontTransparent_;
  fontTransparent_ = true;  // no background box, as before
  drawTextLine(*p, QPoint(px, py), text);
  fontTransparent_ = transparent;
  endPaint();
  changed();
}

}  // namespace vbui
