#pragma once
// A Surface that records what is drawn on it, in model units, for tests. Up to 4 million pixels it
// also draws into an image of its nominal pixel size (so Point, FloodFill and picture() work); a
// larger page (a printer stand-in) is recorded only.
#include <QImage>
#include <QString>
#include <QVector>

#include "platform/ui/surface.h"

namespace vbui {

struct Primitive {
  enum Kind { Line, Box, FilledBox, Circle, PSet, Text, Polygon, Cls, MoveTo, LineTo, FloodFill, NewPage, EndDoc,
              KillDoc };
  Kind kind;
  // Line/Box/FilledBox: x1,y1,x2,y2. Circle: x,y,r,start,end (NaN when absent). PSet: x,y.
  // Text: x,y (CurrentX/Y before). Polygon: x0,y0,x1,y1,... MoveTo/LineTo/FloodFill: device px, py.
  QVector<double> v;
  int color = 0;
  int drawMode = 13, drawStyle = 0, drawWidth = 1, fillStyle = 1, fillColor = 0;
  QString text;
  QString fontName;
  double fontSize = 0;
  bool fontBold = false;
  int escapement = 0;
};

class RecordingSurface : public Surface {
 public:
  // Pixel size and resolution used for conversions and the backing image.
  explicit RecordingSurface(QSize pixels = QSize(1000, 700), double dpi = 96.0);

  QSize pixelSize() const override { return size_; }
  bool keepsImage() const { return !image_.isNull(); }
  const QVector<Primitive>& primitives() const { return prims_; }
  QVector<Primitive> ofKind(Primitive::Kind k) const;
  QStringList texts() const;  // the texts printed, in order
  void clear() { prims_.clear(); }
  const QImage& picture() const { return image_; }

  void Line(double x1, double y1, double x2, double y2, int color = -1, LineBox box = LineBox::None) override;
  void Circle(double x, double y, double radius, int color = -1, double start = kNoAngle, double end = kNoAngle,
              double aspect = 1.0) override;
  void PSet(double x, double y, int color = -1) override;
  void Cls() override;
  void Print(const QString& text, bool newline = true) override;
  void Polygon(const QVector<QPointF>& points) override;
  void MoveToEx(int px, int py) override;
  void LineTo(int px, int py) override;
  // Recorded segment by segment, as MoveTo and LineTo.
  void LinesPx(const QVector<QLine>& lines) override;
  bool FloodFill(int px, int py, int borderColor) override;
  void NewPage() override;
  void EndDoc() override;
  void KillDoc() override;
  int Orientation() const override { return orientation_; }
  void setOrientation(int o) override;
  int Page() const override { return page_; }

 protected:
  double dpiX() const override { return dpi_; }
  double dpiY() const override { return dpi_; }
  QPainter* beginPaint() override;
  void endPaint() override;
  QPaintDevice* measureDevice() const override;
  QImage* image() override { return image_.isNull() ? nullptr : &image_; }

 private:
  Primitive make(Primitive::Kind k, int color) const;
  void allocate();
  QSize size_;
  QImage image_;
  mutable QImage metrics_;  // a tiny image of the same resolution for text measures
  double dpi_;
  QPainter* painter_ = nullptr;
  QVector<Primitive> prims_;
  int orientation_ = 1;
  int page_ = 1;
};

}  // namespace vbui
