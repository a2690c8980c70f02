#pragma once
// Picture box: a control that keeps its drawing in an image (so exclusive-or drawing erases exactly),
// has a user scale for drawing and for the controls placed on it, and mouse events in that scale.
#include <QImage>
#include <QPointer>
#include <functional>
#include <QWidget>

#include "platform/ui/control.h"
#include "platform/ui/surface.h"

namespace vbui {

class PictureBox : public QWidget, public Control, public Surface, public ScaleHost {
 public:
  explicit PictureBox(QWidget* parent);

  // The drawing font is the surface's.
  using Surface::FontName;
  using Surface::setFontName;
  using Surface::FontSize;
  using Surface::setFontSize;
  using Surface::FontBold;
  using Surface::setFontBold;
  using Surface::FontItalic;
  using Surface::setFontItalic;
  using Surface::FontUnderline;
  using Surface::setFontUnderline;

  QSize pixelSize() const override;
  int BorderStyle() const { return borderStyle_; }  // 0 none, 1 fixed single (2 pixels each side)
  void setBorderStyle(int b);
  bool AutoRedraw() const { return true; }
  void setAutoRedraw(bool) {}
  int BackColor() const override { return Surface::BackColor(); }
  void setBackColor(int c) override;  // also clears the picture, as VB does
  int ForeColor() const override { return Surface::ForeColor(); }
  void setForeColor(int c) override { Surface::setForeColor(c); }
  // Background picture (stretched to the client area when stretch is set).
  void setPicture(const QImage& img, bool stretch = false);
  // Paints the whole client area with `paint` (given the client size), as drawing on a cleared
  // picture would. Until something else is drawn, the box keeps no image: it paints the backdrop
  // straight to the screen, at whatever size the box then has. Cls and a new BackColor remove it.
  void setBackdrop(std::function<void(QPainter&, QSize)> paint);
  void Cls() override;
  const QImage& picture() const;  // the drawing, client-sized
  ChildScale childScale() const override;
  QPointF ownPoint(QPointF px) const override;  // widget pixel to this box's scale

  std::function<void()> onResize;

 protected:
  double dpiX() const override;
  double dpiY() const override;
  QPainter* beginPaint() override;
  QPainter* openPainter() const override { return painter_; }
  void endPaint() override;
  QPaintDevice* measureDevice() const override;
  QImage* image() override;
  // While the painter is open the picture stays where it is: its rows are looked up once.
  const PixelRows* pixelRows() override;
  // While held the box is not repainted: one repaint when the outermost hold ends.
  void changed() override;

  void paintEvent(QPaintEvent*) override;
  void resizeEvent(QResizeEvent*) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void keyReleaseEvent(QKeyEvent* e) override;

 private:
  friend class PaintHold;
  int border() const { return borderStyle_ ? 2 : 0; }
  // The image follows the widget's size (also while the widget is hidden and gets no resize events).
  void resizeImage() const;
  // The image to draw on; made from the back colour and the backdrop when the box is still plain.
  void ensureImage() const;
  // Nothing drawn since the box was made or last cleared: no image is kept, the back colour and
  // the backdrop are painted instead.
  mutable bool plain_ = true;
  std::function<void(QPainter&, QSize)> backdrop_;
  mutable QImage image_;
  mutable QImage measure_;  // the font-measuring device while the box is plain
  QPainter* painter_ = nullptr;
  const PixelRows* paintedRows_ = nullptr;  // pixelRows() while painter_ is open
  bool paintedRowsKnown_ = false;
  int paintDepth_ = 0;
  int holds_ = 0;                // PaintHolds on the box
  bool changedWhileHeld_ = false;
  int borderStyle_ = 1;
  bool pressed_ = false;
};

// Keeps a picture box's painter open while it lives, so that a run of drawing calls (a whole
// redraw) does not open and close a painter for every line; the box shows the picture once, when
// the outermost hold ends, rather than at every event pass in between. Holds nest; other
// surfaces are left alone, and a box deleted meanwhile is let go.
class PaintHold {
 public:
  explicit PaintHold(Surface* s);
  ~PaintHold();
  PaintHold(const PaintHold&) = delete;
  PaintHold& operator=(const PaintHold&) = delete;

 private:
  QPointer<PictureBox> box_;
  bool showsAfter_ = false;   // this hold stopped the box's updates and starts them again
};

}  // namespace vbui
