/*
 * Drawing goes into a QImage that is made only when something is drawn or read; until then the box
 * is plain and paintEvent shows the back colour and the backdrop directly. Drawing calls run
 * between beginPaint and endPaint, which count their depth so nested calls share one painter. The
 * image is resized lazily through resizeImage, and not while that painter is open. Changes to the
 * drawing are announced through changed, which PaintHold can defer into a single repaint.
 */
#include "platform/ui/picturebox.h"

#include <QMouseEvent>
#include <QPainter>

#include "platform/ui/color.h"
#include "platform/ui/event_guard.h"
#include "platform/ui/screen.h"

namespace vbui {

PictureBox::PictureBox(QWidget* parent) : QWidget(parent), Control(this) {
  Surface::backColor_ = 0x8000000F;
  Surface::foreColor_ = 0x80000012;
  // With this attribute Qt does not clear the widget first, so paintEvent must cover the full
  // area, border included.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::ClickFocus);
  startVisible();
}

// The size the image takes when next drawn on or shown; asking for it (as every layout
// step does) does not reallocate the image.
QSize PictureBox::pixelSize() const {
  // A 100 by 50 box with the 2-pixel border gives 96 by 46. The minimum of 1 keeps the image from
  // being null when the box is smaller than its border.
  return QSize(std::max(1, width() - 2 * border()), std::max(1, height() - 2 * border()));
}

const QImage& PictureBox::picture() const {
  ensureImage();
  return image_;
}

QImage* PictureBox::image() {
  ensureImage();
  return &image_;
}

const Surface::PixelRows* PictureBox::pixelRows() {
  if (!painter_) return Surface::pixelRows();
  // The lookup is kept only while the painter is open; the outermost endPaint drops it, because
  // the image may be replaced after that.
  if (!paintedRowsKnown_) {
    paintedRows_ = Surface::pixelRows();
    paintedRowsKnown_ = true;
  }
  return paintedRows_;
}

double PictureBox::dpiX() const { return 1440.0 / Screen::TwipsPerPixelX(); }
double PictureBox::dpiY() const { return 1440.0 / Screen::TwipsPerPixelY(); }

void PictureBox::setBorderStyle(int b) {
  borderStyle_ = b;
  resizeImage();
  update();
}

// A plain box stays plain, since paintEvent fills with the new colour anyway. Otherwise the image
// is brought to size first, so the fill covers the current client area.
void PictureBox::setBackColor(int c) {
  Surface::setBackColor(c);
  backdrop_ = nullptr;
  if (!plain_) {
    resizeImage();
    image_.fill(toQColor(c));
  }
  update();
}

void PictureBox::setBackdrop(std::function<void(QPainter&, QSize)> paint) {
  // A plain box stores the function and calls it at each paint, so whatever it captures must live
  // as long as the backdrop is set. A box with an image runs it once, into that image.
  if (plain_) {
    backdrop_ = std::move(paint);
    update();
    return;
  }
  if (painter_) return;  // never while a painter is open on it
  resizeImage();
  QPainter p(&image_);
  paint(p, image_.size());
  p.end();
  update();
}

void PictureBox::Cls() {
  backdrop_ = nullptr;
  if (!plain_) {
    Surface::Cls();
    return;
  }
  // There are no pixels to erase on a plain box, so only the drawing position goes back to the
  // scale's origin.
  currentX_ = ScaleLeft();
  currentY_ = ScaleTop();
  changed();
}

void PictureBox::setPicture(const QImage& img, bool stretch) {
  // This ends the plain state: any backdrop is rendered into the image first and the picture is
  // drawn over it.
  ensureImage();
  QPainter p(&image_);
  if (stretch) p.drawImage(image_.rect(), img);
  else p.drawImage(0, 0, img);
  update();
}

ChildScale PictureBox::childScale() const {
  ChildScale s;
  s.left = ScaleLeft();
  s.top = ScaleTop();
  s.unitsPerPixelX = unitsPerPixelX();
  s.unitsPerPixelY = unitsPerPixelY();
  s.origin = QPoint(border(), border());
  return s;
}

// With the border on, widget pixel (2, 2) is client pixel (0, 0).
QPointF PictureBox::ownPoint(QPointF px) const { return fromPixel(px.x() - border(), px.y() - border()); }

void PictureBox::ensureImage() const {
  if (!plain_) {
    resizeImage();
    return;
  }
  // The flag must be cleared before resizeImage, which returns at once for a plain box. Starting
  // from a null image makes it begin with the back colour alone, ready for the backdrop.
  plain_ = false;
  image_ = QImage();
  resizeImage();
  if (backdrop_) {
    QPainter p(&image_);
    backdrop_(p, image_.size());
  }
}

// Replaces the image when the client size has changed, keeping the old drawing at the top left:
// growth shows the back colour and shrinking crops for good.
void PictureBox::resizeImage() const {
  if (painter_ || plain_) return;  // never while drawing into it; a plain box keeps no image
  const QSize sz = pixelSize();
  if (image_.size() == sz) return;
  QImage img(sz, QImage::Format_RGB32);
  // QImage stores its resolution in dots per metre, so 96 dpi becomes 3780.
  img.setDotsPerMeterX(int(std::lround(dpiX() / 0.0254)));
  img.setDotsPerMeterY(int(std::lround(dpiY() / 0.0254)));
  img.fill(toQColor(Surface::backColor_));
  if (!image_.isNull()) {
    QPainter p(&img);
    p.drawImage(0, 0, image_);
  }
  image_ = img;
}

QPainter* PictureBox::beginPaint() {
  // The image has to be ready before painter_ is set, because resizeImage refuses to work while a
  // painter is open.
  if (paintDepth_ == 0) ensureImage();
  // Each primitive sets the painter state it draws with, so nested paints need no save and restore.
  if (paintDepth_++ == 0) painter_ = new QPainter(&image_);
  return painter_;
}

void PictureBox::endPaint() {
  if (--paintDepth_ == 0) {
    delete painter_;
    painter_ = nullptr;
    paintedRowsKnown_ = false;
  }
}

void PictureBox::changed() {
  if (holds_ > 0) {
    changedWhileHeld_ = true;
    return;
  }
  update();
}

// For another kind of surface the cast gives null and the hold does nothing. The extra beginPaint
// raises the depth, so drawing calls made during the hold reuse the open painter.
PaintHold::PaintHold(Surface* s) : box_(dynamic_cast<PictureBox*>(s)) {
  if (!box_) return;
  box_->beginPaint();
  ++box_->holds_;
  // Only the hold that found updates enabled turns them on again. A nested hold, or one on a box
  // whose updates were already off, leaves that setting alone.
  if (box_->updatesEnabled()) {
    box_->setUpdatesEnabled(false);
    showsAfter_ = true;
  }
}

PaintHold::~PaintHold() {
  if (!box_) return;
  // The painter is closed before updates resume, so paintEvent finds the image free to be resized.
  box_->endPaint();
  if (showsAfter_) box_->setUpdatesEnabled(true);
  if (--box_->holds_ == 0 && box_->changedWhileHeld_) {
    box_->changedWhileHeld_ = false;
    box_->update();
  }
}

QPaintDevice* PictureBox::measureDevice() const {
  if (!plain_) {
    resizeImage();
    return &image_;
  }
  // Measuring text must not end the plain state, so a one-pixel image with the same resolution
  // stands in for the real one.
  if (measure_.isNull()) {
    measure_ = QImage(1, 1, QImage::Format_RGB32);
    measure_.setDotsPerMeterX(int(std::lround(dpiX() / 0.0254)));
    measure_.setDotsPerMeterY(int(std::lround(dpiY() / 0.0254)));
  }
  return &measure_;
}

void PictureBox::paintEvent(QPaintEvent*) {
  resizeImage();
  QPainter p(this);
  if (borderStyle_) {
    // Only the border strips: the image covers the rest.
    const QColor grey(160, 160, 160);
    const int w = width(), h = height(), b = border();
    p.fillRect(0, 0, w, b, grey);
    p.fillRect(0, h - b, w, b, grey);
    p.fillRect(0, b, b, h - 2 * b, grey);
    p.fillRect(w - b, b, b, h - 2 * b, grey);
    // The dark top and left edges and the light bottom and right ones: lines of the default pen,
    // which on a device of a pixel a unit are one-pixel rects.
    const bool unscaled = p.device()->devicePixelRatio() == 1 && p.combinedTransform().type() <= QTransform::TxTranslate;
    const auto edge = [&](int x1, int y1, int x2, int y2, const QColor& c) {
      if (unscaled) {
        p.fillRect(QRect(QPoint(x1, y1), QPoint(x2, y2)), c);
        return;
      }
      p.setPen(c);
      p.drawLine(x1, y1, x2, y2);
    };
    const QColor dark(64, 64, 64), light(255, 255, 255);
    edge(0, 0, w - 1, 0, dark);
    edge(0, 0, 0, h - 1, dark);
    // The light lines start at 1, which leaves the bottom left and top right corner pixels dark.
    edge(1, h - 1, w - 1, h - 1, light);
    edge(w - 1, 1, w - 1, h - 1, light);
  }
  if (!plain_) {
    p.drawImage(border(), border(), image_);
    return;
  }
  const QSize client = pixelSize();
  // Moving the origin past the border lets the backdrop draw from (0, 0), just as it does when
  // rendered into the image.
  p.translate(border(), border());
  p.fillRect(QRect(QPoint(0, 0), client), toQColor(Surface::backColor_));
  if (backdrop_) backdrop_(p, client);
}

void PictureBox::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  fire(onResize);   // the image follows when next drawn on or painted
}

void PictureBox::mousePressEvent(QMouseEvent* e) {
  pressed_ = true;
  handleMousePress(e);
}
void PictureBox::mouseMoveEvent(QMouseEvent* e) { handleMouseMove(e); }
void PictureBox::mouseReleaseEvent(QMouseEvent* e) {
  handleMouseRelease(e);
  // A click needs a press on this box and a left release inside it. Qt delivers the second press
  // of a double click as a double-click event, which does not set pressed_, so the release after
  // it fires no second onClick.
  if (pressed_ && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) fire(onClick);
  pressed_ = false;
}
void PictureBox::mouseDoubleClickEvent(QMouseEvent*) {
  fire(onDblClick);
}
void PictureBox::keyPressEvent(QKeyEvent* e) {
  if (!handleKeyPress(e)) QWidget::keyPressEvent(e);
}
void PictureBox::keyReleaseEvent(QKeyEvent* e) { handleKeyRelease(e); }

}  // namespace vbui
