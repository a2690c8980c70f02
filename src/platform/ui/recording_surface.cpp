/*
 * Each drawing call is first stored as a Primitive, with its arguments and the current drawing
 * state, and then passed to Surface, which draws it if there is an image. The image exists only
 * for sizes up to a pixel limit, so beginPaint returns null above it while recording goes on. Page
 * and document calls are stored in the same list, which keeps the whole sequence in call order.
 * The list grows until clear is called.
 */
#include "platform/ui/recording_surface.h"

#include <QPainter>

#include "platform/ui/color.h"

namespace vbui {

RecordingSurface::RecordingSurface(QSize pixels, double dpi) : size_(pixels), dpi_(dpi) { allocate(); }

void RecordingSurface::allocate() {
  const int dpm = int(std::lround(dpi_ / 0.0254));
  // This small image is made in either case, so text can be measured at the right resolution when
  // there is no page image.
  metrics_ = QImage(QSize(8, 8), QImage::Format_RGB32);
  metrics_.setDotsPerMeterX(dpm);
  metrics_.setDotsPerMeterY(dpm);
  // The product is taken in 64 bits so a huge page can't overflow int. The default 1000 by 700 is
  // 700,000 pixels and gets an image; 5000 by 7000 is 35 million and does not.
  if (qint64(size_.width()) * size_.height() > 4'000'000) {
    image_ = QImage();
    return;
  }
  image_ = QImage(size_, QImage::Format_RGB32);
  image_.setDotsPerMeterX(dpm);
  image_.setDotsPerMeterY(dpm);
  image_.fill(Qt::white);
}

QPaintDevice* RecordingSurface::measureDevice() const {
  // The const_cast is needed because this const method has to return a non-const device; metrics_
  // is mutable and needs none.
  return image_.isNull() ? static_cast<QPaintDevice*>(&metrics_) : const_cast<QImage*>(&image_);
}

QPainter* RecordingSurface::beginPaint() {
  if (image_.isNull()) return nullptr;
  // No depth is counted here, unlike in PictureBox: each beginPaint must be matched by endPaint
  // before the next one, or the first painter is lost.
  painter_ = new QPainter(&image_);
  return painter_;
}

void RecordingSurface::endPaint() {
  delete painter_;
  painter_ = nullptr;
}

Primitive RecordingSurface::make(Primitive::Kind k, int color) const {
  Primitive p;
  p.kind = k;
  // A negative colour, such as the default -1, is stored as the fore colour in force at the time,
  // so later changes to ForeColor don't alter the record.
  p.color = color < 0 ? foreColor_ : color;
  p.drawMode = drawMode_;
  p.drawStyle = drawStyle_;
  p.drawWidth = drawWidth_;
  p.fillStyle = fillStyle_;
  p.fillColor = fillColor_;
  p.fontName = fontName_;
  p.fontSize = fontSize_;
  p.fontBold = fontBold_;
  p.escapement = fontEscapement_;
  return p;
}

QVector<Primitive> RecordingSurface::ofKind(Primitive::Kind k) const {
  QVector<Primitive> r;
  for (const Primitive& p : prims_)
    if (p.kind == k) r.append(p);
  return r;
}

QStringList RecordingSurface::texts() const {
  QStringList r;
  for (const Primitive& p : prims_)
    if (p.kind == Primitive::Text) r.append(p.text);
  return r;
}

void RecordingSurface::Line(double x1, double y1, double x2, double y2, int color, LineBox box) {
  // The box argument picks the kind: Line(0, 0, 100, 50) with LineBox::B is stored as Box with v =
  // {0, 0, 100, 50}.
  Primitive p = make(box == LineBox::None ? Primitive::Line : box == LineBox::B ? Primitive::Box : Primitive::FilledBox,
                     color);
  p.v = {x1, y1, x2, y2};
  prims_.append(p);
  Surface::Line(x1, y1, x2, y2, color, box);
}

void RecordingSurface::Circle(double x, double y, double radius, int color, double start, double end, double aspect) {
  Primitive p = make(Primitive::Circle, color);
  // The aspect is not stored; it only reaches the drawing.
  p.v = {x, y, radius, start, end};
  prims_.append(p);
  Surface::Circle(x, y, radius, color, start, end, aspect);
}

void RecordingSurface::PSet(double x, double y, int color) {
  Primitive p = make(Primitive::PSet, color);
  p.v = {x, y};
  prims_.append(p);
  Surface::PSet(x, y, color);
}

void RecordingSurface::Cls() {
  prims_.append(make(Primitive::Cls, -1));
  Surface::Cls();
}

void RecordingSurface::Print(const QString& text, bool newline) {
  Primitive p = make(Primitive::Text, -1);
  // The position is read before Surface::Print runs, so the record holds where the text starts.
  p.v = {currentX_, currentY_};
  p.text = text;
  prims_.append(p);
  Surface::Print(text, newline);
}

void RecordingSurface::Polygon(const QVector<QPointF>& points) {
  Primitive p = make(Primitive::Polygon, -1);
  // The points are flattened in order: (1, 2) and (3, 4) become {1, 2, 3, 4}.
  for (const QPointF& pt : points) p.v << pt.x() << pt.y();
  prims_.append(p);
  Surface::Polygon(points);
}

void RecordingSurface::MoveToEx(int px, int py) {
  Primitive p = make(Primitive::MoveTo, -1);
  p.v = {double(px), double(py)};
  prims_.append(p);
  Surface::MoveToEx(px, py);
}

void RecordingSurface::LineTo(int px, int py) {
  Primitive p = make(Primitive::LineTo, -1);
  p.v = {double(px), double(py)};
  prims_.append(p);
  Surface::LineTo(px, py);
}

void RecordingSurface::LinesPx(const QVector<QLine>& lines) {
  for (const QLine& l : lines) {
    // Going through the recording overrides gives two primitives per segment, so three lines add
    // six entries.
    MoveToEx(l.x1(), l.y1());
    LineTo(l.x2(), l.y2());
  }
}

bool RecordingSurface::FloodFill(int px, int py, int borderColor) {
  // The colour field holds the border colour of the fill, not the fill colour, which is in
  // fillColor.
  Primitive p = make(Primitive::FloodFill, borderColor);
  p.v = {double(px), double(py)};
  prims_.append(p);
  return Surface::FloodFill(px, py, borderColor);
}

void RecordingSurface::NewPage() {
  prims_.append(make(Primitive::NewPage, -1));
  ++page_;
  // The image shows only the current page, while the primitives of earlier pages stay in the list.
  if (!image_.isNull()) image_.fill(Qt::white);
  currentX_ = ScaleLeft();
  currentY_ = ScaleTop();
}

void RecordingSurface::EndDoc() {
  // Only the page counter is reset; the image and the earlier records remain for inspection.
  prims_.append(make(Primitive::EndDoc, -1));
  page_ = 1;
}

void RecordingSurface::KillDoc() {
  prims_.append(make(Primitive::KillDoc, -1));
  page_ = 1;
}

void RecordingSurface::setOrientation(int o) {
  if (o != 1 && o != 2) return;
  if (o != orientation_) {
    // Turning 1000 by 700 gives 700 by 1000. The new image is blank, so earlier drawing is lost
    // from it but not from the list. Setting the same orientation again keeps the image.
    size_ = size_.transposed();
    allocate();
  }
  orientation_ = o;
}

}  // namespace vbui
