#pragma once
// One drawing interface in a user scale, as the windows draw on picture boxes and the printer.
// Coordinates are in the surface's scale (ScaleMode 0 user, 1 twips, 3 pixels, 6 mm ...);
// a negative ScaleHeight turns the y axis up. Colours are &HBBGGRR ints.
#include <QBrush>

#include "platform/core/palette.h"
#include <QFont>
#include <QHash>
#include <QPen>
#include <QPainterPath>
#include <QPointF>
#include <QPolygonF>
#include <QRgb>
#include <QSize>
#include <optional>
#include <QString>
#include <QLine>
#include <QVector>
#include <cmath>
#include <limits>
#include <memory>

class QPainter;
class QPaintDevice;

namespace vbui {

// ScaleMode values.
enum ScaleModeConst { vbUser = 0, vbTwips = 1, vbPoints = 2, vbPixels = 3, vbCharacters = 4, vbInches = 5,
                      vbMillimeters = 6, vbCentimeters = 7, vbHimetric = 8, vbContainerPosition = 9,
                      vbContainerSize = 10 };
// DrawMode values.
enum DrawModeConst { vbBlackness = 1, vbInvert = 6, vbXorPen = 7, vbNop = 11, vbNotCopyPen = 4, vbCopyPen = 13,
                     vbWhiteness = 16 };
// DrawStyle values.
enum DrawStyleConst { vbSolid = 0, vbDash = 1, vbDot = 2, vbDashDot = 3, vbDashDotDot = 4, vbInvisible = 5,
                      vbInsideSolid = 6 };
// FillStyle values.
enum FillStyleConst { vbFSSolid = 0, vbFSTransparent = 1, vbHorizontalLine = 2, vbVerticalLine = 3,
                      vbUpwardDiagonal = 4, vbDownwardDiagonal = 5, vbCross = 6, vbDiagonalCross = 7 };

// Form of Line: plain line, outline box ("B"), filled box ("BF").
enum class LineBox { None, B, BF };

inline constexpr double kNoAngle = std::numeric_limits<double>::quiet_NaN();

class Surface {
 public:
  virtual ~Surface();

  // ---- scale ----
  void Scale(double x1, double y1, double x2, double y2);  // user scale: (x1,y1) top-left, (x2,y2) bottom-right
  void ScaleDefault();                                       // back to twips
  double ScaleLeft() const;
  double ScaleTop() const;
  double ScaleWidth() const;
  double ScaleHeight() const;
  void setScaleLeft(double v);
  void setScaleTop(double v);
  void setScaleWidth(double v);   // switches to ScaleMode 0
  void setScaleHeight(double v);  // switches to ScaleMode 0
  int ScaleMode() const { return scaleMode_; }
  void setScaleMode(int mode);
  // VB ScaleX/ScaleY: converts a width/height between scale modes (vbUser = this surface's scale;
  // signed: a y-up user scale gives negative pixels per unit).
  double ScaleX(double v, int fromScale = vbHimetric, int toScale = -1) const;
  double ScaleY(double v, int fromScale = vbHimetric, int toScale = -1) const;
  // Model point to device pixel (rounded, halves to even) and back.
  QPoint toPixel(double x, double y) const;
  QPointF toPixelF(double x, double y) const;
  QPointF fromPixel(double px, double py) const;
  // Both ends of a line to device pixels, as toPixel does each.
  QLine toPixelLine(double x1, double y1, double x2, double y2) const;
  double TwipsPerPixelX() const { return 1440.0 / dpiX(); }
  double TwipsPerPixelY() const { return 1440.0 / dpiY(); }
  // Drawing area in device pixels.
  virtual QSize pixelSize() const = 0;

  // ---- drawing state ----
  int ForeColor() const { return foreColor_; }
  virtual void setForeColor(int c) { foreColor_ = c; }
  int BackColor() const { return backColor_; }
  virtual void setBackColor(int c) { backColor_ = c; }
  int FillColor() const { return fillColor_; }
  void setFillColor(int c) { fillColor_ = c; }
  int FillStyle() const { return fillStyle_; }
  void setFillStyle(int s) { fillStyle_ = s; }
  int DrawMode() const { return drawMode_; }
  void setDrawMode(int m) { drawMode_ = m; }
  int DrawWidth() const { return drawWidth_; }
  void setDrawWidth(int w) { drawWidth_ = w < 1 ? 1 : w; }
  int DrawStyle() const { return drawStyle_; }
  void setDrawStyle(int s) { drawStyle_ = s; }
  double CurrentX() const { return currentX_; }
  double CurrentY() const { return currentY_; }
  void setCurrentX(double x) { currentX_ = x; }
  void setCurrentY(double y) { currentY_ = y; }
  bool FontTransparent() const { return fontTransparent_; }
  void setFontTransparent(bool t) { fontTransparent_ = t; }

  // ---- font ----
  QString FontName() const { return fontName_; }
  void setFontName(const QString& n) { fontName_ = n; }
  double FontSize() const { return fontSize_; }
  void setFontSize(double pt) { fontSize_ = pt; }
  bool FontBold() const { return fontBold_; }
  void setFontBold(bool b) { fontBold_ = b; }
  bool FontItalic() const { return fontItalic_; }
  void setFontItalic(bool b) { fontItalic_ = b; }
  bool FontUnderline() const { return fontUnderline_; }
  void setFontUnderline(bool b) { fontUnderline_ = b; }
  // Text rotation in tenths of a degree, anticlockwise (CreateFontA escapement).
  int FontEscapement() const { return fontEscapement_; }
  void setFontEscapement(int tenths) { fontEscapement_ = tenths; }
  QFont qfont() const;

  // ---- primitives (model units) ----
  // color < 0: ForeColor. Box B uses FillStyle/FillColor inside; BF fills with the line colour.
  virtual void Line(double x1, double y1, double x2, double y2, int color = -1, LineBox box = LineBox::None);
  // "Line -(x, y)": from CurrentX/CurrentY.
  void LineFromCurrent(double x2, double y2, int color = -1, LineBox box = LineBox::None);
  // Circle or arc, radius in x units; angles in radians, anticlockwise on the device; equal start and
  // end (or none) draw the whole circle; a negative angle also draws the radius to that end.
  virtual void Circle(double x, double y, double radius, int color = -1, double start = kNoAngle,
                      double end = kNoAngle, double aspect = 1.0);
  virtual void PSet(double x, double y, int color = -1);
  virtual int Point(double x, double y) const;
  virtual void Cls();
  // Print at CurrentX/CurrentY; with newline CurrentY moves down one line and CurrentX to ScaleLeft,
  // else CurrentX moves past the text ("Print t;").
  virtual void Print(const QString& text, bool newline = true);
  double TextWidth(const QString& text) const;
  double TextHeight(const QString& text) const;  // negative on a y-up scale
  // Closed polygon in model units: outline in ForeColor, inside by FillStyle/FillColor.
  virtual void Polygon(const QVector<QPointF>& points);
  // Painting limited to the inside of closed loops (model units, odd-even rule) until set empty.
  void setClipLoops(const QVector<QPolygonF>& loops);
  bool clipsToLoops() const { return !clipPath_.isEmpty(); }

  // ---- line trace ----
  // While a trace is set, the lines drawn (Line, box edges, Circle as chords, polygon outlines,
  // the pixel lines) are added to it as segments in the user scale, whatever the draw mode.
  void setLineTrace(QVector<QLineF>* trace) { lineTrace_ = trace; }
  QVector<QLineF>* lineTrace() const { return lineTrace_; }

  // ---- device-pixel operations (GDI style) ----
  virtual void MoveToEx(int px, int py);
  virtual void LineTo(int px, int py);  // in the current pen (ForeColor, DrawWidth, DrawStyle, DrawMode)
  // Each segment as MoveToEx and LineTo would draw it, in one paint with the pen set once; the
  // current position ends at the last segment's end.
  virtual void LinesPx(const QVector<QLine>& lines);
  // Fills from the seed outwards up to pixels of borderColor with the brush of FillColor/FillStyle.
  virtual bool FloodFill(int px, int py, int borderColor);
  virtual void PolygonPx(const QVector<QPoint>& points);
  virtual void TextOutPx(int px, int py, const QString& text);

  // ---- printer-style document operations (no-ops on screen surfaces) ----
  virtual void NewPage() {}
  virtual void EndDoc() {}
  virtual void KillDoc() {}
  virtual int Orientation() const { return 1; }
  virtual void setOrientation(int) {}
  virtual int PaperSize() const { return 9; }
  virtual void setPaperSize(int) {}
  virtual QString DeviceName() const { return QString(); }
  virtual int Page() const { return 1; }

 protected:
  Surface();
  // Device resolution (dots per inch) for twips and font sizes.
  virtual double dpiX() const { return 96.0; }
  virtual double dpiY() const { return 96.0; }
  // Painter on the device, set up with the current DrawMode; nullptr when the surface cannot paint.
  virtual QPainter* beginPaint() { return nullptr; }
  virtual void endPaint() {}
  // The painter a surface keeps open between primitives (a printer's document), else nullptr.
  virtual QPainter* openPainter() const { return nullptr; }
  virtual QPaintDevice* measureDevice() const { return nullptr; }
  // Called after pixels changed (repaint the widget).
  virtual void changed() {}
  // Pixel access for Point/FloodFill; nullptr when the surface keeps no image.
  virtual class QImage* image() { return nullptr; }
  const QImage* constImage() const { return const_cast<Surface*>(this)->image(); }
  void applyMode(QPainter& p) const;  // composition for DrawMode
  // The painter with the draw mode (and the loops' clip) applied, or nullptr when there is nothing
  // to draw on.
  QPainter* beginModePaint();
  // The same, after the current point moves to (x, y) and a negative colour becomes the fore colour.
  QPainter* beginPaintAt(double x, double y, int& color);
  // Whether the device combines pixels (exclusive-or, invert); paper does not: those modes draw as copy.
  virtual bool rasterOps() const { return true; }
  void applyPen(QPainter& p, int color) const;
  void applyFill(QPainter& p) const;  // brush by FillStyle/FillColor
  // One line of text (no line breaks) with its top left at the device pixel `at`, in ForeColor,
  // on BackColor unless FontTransparent, turned by FontEscapement.
  void drawTextLine(QPainter& p, QPoint at, const QString& line);
  // The rows of a 32-bit picture of the surface's own (not shared), where pixels are written
  // straight in; null where there is none.
  struct PixelRows {
    uchar* bits = nullptr;
    qsizetype stride = 0;
    int width = 0, height = 0;
    QRgb* row(int y) const { return reinterpret_cast<QRgb*>(bits + y * stride); }
  };
  virtual const PixelRows* pixelRows();
  // A thin solid line in copy mode along one pixel row or column, written straight into the
  // picture: the painter's pixels, with both ends set when `ends`. False where that does not apply.
  bool rowOrColumnLine(QPoint a, QPoint b, int color, bool ends);
  // A thin dashed line in copy mode along one row or column, well inside the picture the painter
  // `p` (holding the line's pen) draws on: the painter's pixels, written straight in. False where
  // that does not apply.
  bool dashedRowOrColumnLine(QPainter& p, QPoint a, QPoint b, int color);
  // The picture's rows where the painter `p` draws straight on this surface's picture (raster
  // engine, no clip, no transform, no antialiasing or opacity, a flat-capped opaque pen) and both
  // ends lie `inside` pixels or more within it; else null.
  const PixelRows* straightRows(const QPainter& p, QPoint a, QPoint b, int inside);
  // A line along a row or a column that straightRows takes, not too long, and how it runs.
  struct StraightRun {
    const PixelRows* rows;
    bool along;   // along a row
    int sign, length;
  };
  std::optional<StraightRun> straightRun(const QPainter& p, QPoint a, QPoint b);
  // The same for a thin solid line in exclusive-or: the painter's pixels flipped straight in the
  // picture, which spares the painter's handing long lines' spans to its threads.
  bool xorRowOrColumnLine(QPainter& p, QPoint a, QPoint b);
  // A short thin solid slanting line in copy mode, well inside the picture: the painter's pixels
  // for a line of its run and rise, written straight in.
  bool slantLine(QPainter& p, QPoint a, QPoint b);
  // The figure (its pixel rectangle) lies wholly outside the picture the painter `p` draws on,
  // its pen's width included, so that drawing it sets no pixel.
  bool outsidePicture(const QPainter& p, const QRectF& figure);
  // A thin arc (or, `whole`, an unfilled circle) in copy mode of at most a few pixels' radius
  // about the pixel `centre`, in the rectangle of radii rx, ry, well inside the picture the painter `p`
  // (holding the figure's pen) draws on: the painter's pixels for such a figure, written straight
  // in. False where that does not apply.
  bool smallFigure(QPainter& p, QPointF centre, double rx, double ry, int a16, int s16, bool whole, int color);
  // The pixel value of the colour last drawn by rowOrColumnLine.
  int lineColor_ = -1;
  QRgb lineRgb_ = 0;
  double unitsPerPixelX() const;
  double unitsPerPixelY() const;
  double modeTwips(int mode, bool xAxis) const;  // twips per unit of a fixed mode

  int foreColor_ = 0;
  int backColor_ = vb::palette::kWhite;
  int fillColor_ = 0;
  int fillStyle_ = vbFSTransparent;
  int drawMode_ = vbCopyPen;
  int drawWidth_ = 1;
  int drawStyle_ = vbSolid;
  double currentX_ = 0, currentY_ = 0;
  bool fontTransparent_ = true;
  QString fontName_ = QStringLiteral("ＭＳ ゴシック");
  double fontSize_ = 9;
  bool fontBold_ = false, fontItalic_ = false, fontUnderline_ = false;
  int fontEscapement_ = 0;
  int scaleMode_ = vbTwips;
  double scaleLeft_ = 0, scaleTop_ = 0, scaleWidth_ = 1, scaleHeight_ = 1;  // used in vbUser mode
  QPoint gdiPos_;

 private:
  PixelRows rows_;
  QVector<QLineF>* lineTrace_ = nullptr;
  void tracePx(QPointF a, QPointF b);
  void traceCircle(double x, double y, double radius, double start, double end, double aspect);
  // The clip of setClipLoops in device pixels, and whether a painter was given it.
  QPainterPath clipPath_;
  bool clipGiven_ = false;
  void applyClip(QPainter& p);
  // The font of the surface with its metrics on measureDevice(), the widths and the shaped glyphs
  // of the texts drawn in it; shared by the surfaces using the same font and resolution.
  struct TextCache;
  TextCache& textCache() const;
  void drawTextLine(QPainter& p, QPoint at, const QString& line, TextCache& tc);
  static QHash<QString, std::shared_ptr<TextCache>>& textCaches();
  mutable std::shared_ptr<TextCache> text_;
  // The units per pixel of the user scale last converted, with the scale and drawing area they
  // were worked out for.
  mutable QSize userFactorsSize_{-1, -1};
  mutable double userFactorsWidth_ = 0, userFactorsHeight_ = 0, userUx_ = 1, userUy_ = 1;
  void userFactors() const;  // brings the units per pixel above up to date
  // The pen and brush last made, handed again while unchanged (a painter skips a pen it holds).
  mutable QPen pen_, textPen_;
  mutable int penColor_ = 0, penWidth_ = 0, penStyle_ = 0, textPenColor_ = 0;
  mutable bool penMade_ = false, textPenMade_ = false;
  mutable QBrush brush_;
  mutable int brushColor_ = 0, brushStyle_ = 0;
  mutable bool brushMade_ = false;
};

}  // namespace vbui
