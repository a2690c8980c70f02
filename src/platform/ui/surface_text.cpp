// Fonts and texts: the text cache by font and resolution, measuring, and drawing text lines.
#include "platform/ui/surface.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QHash>
#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QTextLayout>
#include <QTransform>
#include <algorithm>

#include "platform/ui/color.h"
#include "platform/ui/fonts.h"
#include "platform/ui/surface_detail.h"

namespace vbui {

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
