// Scale modes and user coordinates, and the pen, fill and draw-mode set-up shared by the drawing.
#include "platform/ui/surface.h"

#include <QPainter>
#include <cmath>

#include "platform/ui/color.h"
#include "platform/ui/surface_detail.h"

namespace vbui {

namespace {
// std::nearbyint follows the floating-point rounding mode, by default halves to even: 2.5 gives 2
// and 3.5 gives 4, where std::lround would give 3 and 4.
int roundEven(double v) { return int(std::nearbyint(v)); }
}  // namespace

Surface::Surface() = default;
Surface::~Surface() = default;

// ---------------- scale ----------------

double Surface::modeTwips(int mode, bool xAxis) const {
  // Only pixels and characters differ between the axes. vbUser has no fixed size and falls to the
  // default of 1.0, so callers deal with it before asking.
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
  // Pixels to twips to units: 200 pixels at 96 dpi are 200 * 15 = 3000 twips, which is 150 in
  // vbPoints.
  return pixelSize().width() * TwipsPerPixelX() / modeTwips(scaleMode_, true);
}
double Surface::ScaleHeight() const {
  if (scaleMode_ == vbUser) return scaleHeight_;
  return pixelSize().height() * TwipsPerPixelY() / modeTwips(scaleMode_, false);
}

// Freezes the extents of the present fixed mode as a user scale, so that a setter can then change
// one of them and leave the others as they were. The references are the surface's own fields; mode
// must be set last, because the getters read it and would otherwise return the stale user fields.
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
  // Zero would make the units per pixel zero, which toPixelF divides by. It is ignored, though the
  // switch to vbUser has already happened; negative values are kept and mirror the axis.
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
  // The extents are signed: Scale(0, 100, 200, 0) gives a height of -100, so on a surface 100
  // pixels high y = 100 falls on pixel row 0 and y = 0 on 100. Equal corners fall back to an
  // extent of 1.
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
  // The user width and height may stay stale here: the getters ignore them in a fixed mode, and
  // toUser or Scale overwrites them before they count again.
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
  // A negative target means the surface's own mode. Lengths are converted, not positions, so
  // ScaleLeft plays no part: 2540 himetric become 1440 twips, 96 pixels at 96 dpi, then 72 points.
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
  // Left and top are not compared, as the factors do not depend on them. The raw user fields are
  // read, so this holds only in vbUser mode, which both callers check first.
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
  // The user-scale branch repeats the formula of toPixelF to refresh the factors once for both
  // ends. The two must stay the same, or lines and single points at equal coordinates would land
  // on different pixels.
  if (scaleMode_ != vbUser) return QLine(toPixel(x1, y1), toPixel(x2, y2));
  userFactors();
  return QLine(roundEven((x1 - scaleLeft_) / userUx_), roundEven((y1 - scaleTop_) / userUy_),
               roundEven((x2 - scaleLeft_) / userUx_), roundEven((y2 - scaleTop_) / userUy_));
}

QPointF Surface::fromPixel(double px, double py) const {
  // Undoes toPixelF, not the rounding of toPixel: at 10 units per pixel from 0, x = 14 becomes
  // pixel 1 and comes back as 10.
  return QPointF(ScaleLeft() + px * unitsPerPixelX(), ScaleTop() + py * unitsPerPixelY());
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
  // SourceOver is set back too, since a painter kept open between primitives may still hold the
  // exclusive-or mode of an earlier one.
  if (p.compositionMode() != m) p.setCompositionMode(m);
}

void Surface::applyPen(QPainter& p, int color) const {
  // The kept pen depends on these three values alone; any further property used below must join
  // the comparison, or an outdated pen would be handed out.
  if (!penMade_ || penColor_ != color || penWidth_ != drawWidth_ || penStyle_ != drawStyle_) {
    QPen pen(toQColor(color));
    // Width 0 is Qt's cosmetic pen, one device pixel wide under any transform. The direct pixel
    // writers rely on this set-up: straightRows accepts only a flat cap, and slantLine and
    // xorRowOrColumnLine only width 0.
    pen.setWidth(drawWidth_ <= 1 ? 0 : drawWidth_);
    pen.setCapStyle(drawWidth_ <= 1 ? Qt::FlatCap : Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    Qt::PenStyle st = Qt::SolidLine;
    // Dashes apply to thin pens only; a wider pen draws solid unless the style is vbInvisible.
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
  // Set even when the pen is unchanged, because drawing code also puts Qt::NoPen on the painter,
  // as PolygonPx does while filling.
  p.setPen(pen_);
}

Qt::BrushStyle surfaceBrushStyle(int fillStyle) {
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
  const Qt::BrushStyle bs = surfaceBrushStyle(fillStyle_);
  // The kept brush is left alone here, so returning to the earlier pattern and colour finds it
  // still valid.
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

}  // namespace vbui
