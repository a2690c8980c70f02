#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFileInfo>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>
#include <cmath>
#include <functional>
#include <optional>

#include "platform/ui/color.h"
#include "platform/ui/controls.h"
#include "platform/ui/fonts.h"
#include "platform/ui/picturebox.h"
#include "platform/ui/printer.h"
#include "platform/ui/recording_surface.h"
#include "support/test_support.h"

using namespace vbui;

namespace {

constexpr double kPi = 3.14159265358979323846;

// A black canvas of w x h client pixels.
std::unique_ptr<PictureBox> canvas(int w, int h) {
  auto p = std::make_unique<PictureBox>(nullptr);
  p->setBorderStyle(0);
  p->resize(w, h);
  p->setBackColor(0);
  return p;
}

bool anyLitNear(const QImage& img, int x, int y, int r = 2) {
  for (int dy = -r; dy <= r; ++dy)
    for (int dx = -r; dx <= r; ++dx)
      if (img.rect().contains(x + dx, y + dy) && (img.pixel(x + dx, y + dy) & 0xFFFFFF) != 0) return true;
  return false;
}

int differingPixels(const QImage& a, const QImage& b) {
  if (a.size() != b.size()) return a.width() * a.height();
  int n = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x)
      if ((a.pixel(x, y) & 0xFFFFFF) != (b.pixel(x, y) & 0xFFFFFF)) ++n;
  return n;
}

int rgbAt(const PictureBox& p, int x, int y) { return fromQColor(QColor(p.picture().pixel(x, y))); }

TEST(PictureBoxTest, ExclusiveOrFiguresDrawnTwiceRestoreEveryPixel) {
  auto pic = canvas(200, 100);
  pic->Scale(0, 100, 200, 0);
  pic->Line(10, 10, 190, 90, 0xFF0000);
  pic->Circle(100, 50, 30, 0x00FF00);
  pic->Line(120, 20, 160, 40, 0x808080, LineBox::BF);
  const QImage before = pic->picture().copy();

  pic->setDrawMode(vbXorPen);
  pic->setDrawStyle(vbDashDot);
  pic->Line(0, 0, 200, 100, 0x0000FF);
  pic->setDrawStyle(vbSolid);
  pic->Line(110, 10, 170, 60, 0x0000FF, LineBox::BF);  // zoom box over other drawing
  pic->Circle(100, 50, 35, 0xFFFFFF, 0.3, 2.0);
  pic->Circle(60, 40, 20, 0xFFFF00);
  EXPECT_NE(pic->picture(), before);
  pic->Circle(60, 40, 20, 0xFFFF00);
  pic->Circle(100, 50, 35, 0xFFFFFF, 0.3, 2.0);
  pic->Line(110, 10, 170, 60, 0x0000FF, LineBox::BF);
  pic->setDrawStyle(vbDashDot);
  pic->Line(0, 0, 200, 100, 0x0000FF);
  EXPECT_EQ(pic->picture(), before);
}

TEST(PictureBoxTest, ExclusiveOrOnBlackShowsThePenColour) {
  auto pic = canvas(50, 50);
  pic->Scale(0, 50, 50, 0);
  pic->setDrawMode(vbXorPen);
  pic->Line(0, 25, 50, 25, 0x0000FF);
  EXPECT_EQ(rgbAt(*pic, 10, 25), 0x0000FF);
}

TEST(PictureBoxTest, YUpScalePutsOriginAndCornersOnTheirPixels) {
  auto pic = canvas(200, 100);
  pic->Scale(-100, 50, 100, -50);
  EXPECT_DOUBLE_EQ(pic->ScaleLeft(), -100);
  EXPECT_DOUBLE_EQ(pic->ScaleTop(), 50);
  EXPECT_DOUBLE_EQ(pic->ScaleWidth(), 200);
  EXPECT_DOUBLE_EQ(pic->ScaleHeight(), -100);
  EXPECT_DOUBLE_EQ(pic->ScaleX(1, vbUser, vbPixels), 1.0);
  EXPECT_DOUBLE_EQ(pic->ScaleY(1, vbUser, vbPixels), -1.0);

  struct Case { double x, y; int px, py; };
  const Case cases[] = {{0, 0, 100, 50}, {-100, 50, 0, 0}, {99, -49, 199, 99}, {-100, -49, 0, 99}, {99, 50, 199, 0}};
  for (const Case& c : cases) {
    pic->setBackColor(0);
    pic->PSet(c.x, c.y, 0xFFFFFF);
    EXPECT_EQ(pic->toPixel(c.x, c.y), QPoint(c.px, c.py)) << c.x << "," << c.y;
    EXPECT_EQ(rgbAt(*pic, c.px, c.py), 0xFFFFFF) << c.x << "," << c.y;
    EXPECT_EQ(pic->Point(c.x, c.y), 0xFFFFFF);
  }
  // Up is up: a point above the origin lies on an upper pixel row.
  EXPECT_LT(pic->toPixel(0, 10).y(), pic->toPixel(0, 0).y());
  // Text heights come out negative in a y-up scale.
  EXPECT_LT(pic->TextHeight(QStringLiteral("国")), 0);
  EXPECT_GT(pic->TextWidth(QStringLiteral("国")), 0);
}

TEST(PictureBoxTest, PixelsFollowEveryChangeOfTheScaleAndTheBoxSize) {
  auto pic = canvas(200, 100);
  pic->Scale(0, 0, 200, 100);
  struct Step { std::function<void()> change; QPoint at; };
  const Step steps[] = {
      {[] {}, {50, 50}},
      {[&] { pic->setScaleWidth(400); }, {25, 50}},
      {[&] { pic->resize(400, 100); }, {50, 50}},
      {[&] { pic->Scale(0, 0, 100, 100); }, {200, 50}},
      {[&] { pic->setScaleHeight(-50); }, {200, -100}},
      {[&] { pic->setScaleTop(100); }, {200, 100}},
  };
  for (size_t k = 0; k < std::size(steps); ++k) {
    steps[k].change();
    EXPECT_EQ(pic->toPixel(50, 50), steps[k].at) << k;
  }
}

TEST(PictureBoxTest, ScaleModesConvertThroughTwips) {
  auto pic = canvas(100, 80);
  EXPECT_EQ(pic->ScaleMode(), vbTwips);
  EXPECT_DOUBLE_EQ(pic->ScaleWidth(), 100 * pic->TwipsPerPixelX());
  pic->setScaleMode(vbPixels);
  EXPECT_DOUBLE_EQ(pic->ScaleWidth(), 100);
  pic->setScaleMode(vbMillimeters);
  EXPECT_NEAR(pic->ScaleX(10, vbMillimeters, vbTwips), 10 * 1440 / 25.4, 1e-9);
  pic->setScaleHeight(-40);  // switches to a user scale
  EXPECT_EQ(pic->ScaleMode(), vbUser);
  EXPECT_DOUBLE_EQ(pic->ScaleHeight(), -40);
}

TEST(PictureBoxTest, CircleWithEqualStartAndEndDrawsTheWholeCircle) {
  auto whole = canvas(120, 120);
  whole->Scale(0, 120, 120, 0);
  whole->Circle(60, 60, 40, 0xFFFFFF);
  auto equal = canvas(120, 120);
  equal->Scale(0, 120, 120, 0);
  equal->Circle(60, 60, 40, 0xFFFFFF, 1.0, 1.0);
  EXPECT_EQ(equal->picture(), whole->picture());
  // Every quadrant is drawn.
  for (double a : {0.25 * kPi, 0.75 * kPi, 1.25 * kPi, 1.75 * kPi})
    EXPECT_TRUE(anyLitNear(equal->picture(), int(60 + 40 * std::cos(a)), int(60 - 40 * std::sin(a)))) << a;
}

TEST(PictureBoxTest, ArcRunsAnticlockwiseFromStartToEnd) {
  auto pic = canvas(120, 120);
  pic->Scale(0, 120, 120, 0);  // y up
  pic->Circle(60, 60, 40, 0xFFFFFF, 0.0, kPi / 2);
  const QImage& img = pic->picture();
  auto px = [](double a) { return QPoint(int(std::lround(60 + 40 * std::cos(a))), int(std::lround(60 - 40 * std::sin(a)))); };
  EXPECT_TRUE(anyLitNear(img, px(kPi / 4).x(), px(kPi / 4).y()));        // upper right drawn
  EXPECT_FALSE(anyLitNear(img, px(5 * kPi / 4).x(), px(5 * kPi / 4).y()));  // lower left not
  EXPECT_FALSE(anyLitNear(img, px(7 * kPi / 4).x(), px(7 * kPi / 4).y()));  // lower right not

  // From 3π/2 to π/4 passes through 0.
  auto wrap = canvas(120, 120);
  wrap->Scale(0, 120, 120, 0);
  wrap->Circle(60, 60, 40, 0xFFFFFF, 1.5 * kPi, 0.25 * kPi);
  EXPECT_TRUE(anyLitNear(wrap->picture(), px(1.75 * kPi).x(), px(1.75 * kPi).y()));
  EXPECT_TRUE(anyLitNear(wrap->picture(), px(0.1).x(), px(0.1).y()));
  EXPECT_FALSE(anyLitNear(wrap->picture(), px(kPi).x(), px(kPi).y()));
}

TEST(PictureBoxTest, NegativeAnglesAlsoDrawTheRadius) {
  auto pic = canvas(120, 120);
  pic->Scale(0, 120, 120, 0);
  pic->Circle(60, 60, 40, 0xFFFFFF, -0.001, -kPi / 2);
  // The radius to angle 0 runs right from the centre.
  EXPECT_TRUE(anyLitNear(pic->picture(), 80, 60, 1));
}

TEST(PictureBoxTest, FloodFillFillsInsideTheBorderOnly) {
  auto pic = canvas(100, 100);
  pic->Scale(0, 100, 100, 0);
  pic->Line(20, 20, 80, 80, 0x004080, LineBox::B);
  pic->setFillStyle(vbFSSolid);
  pic->setFillColor(0x00FFFF);
  const QPoint seed = pic->toPixel(50, 50);
  EXPECT_TRUE(pic->FloodFill(seed.x(), seed.y(), 0x004080));
  EXPECT_EQ(pic->Point(50, 50), 0x00FFFF);
  EXPECT_EQ(pic->Point(25, 75), 0x00FFFF);
  EXPECT_EQ(pic->Point(10, 10), 0);   // outside
  EXPECT_EQ(pic->Point(90, 50), 0);
  EXPECT_EQ(pic->Point(20, 50), 0x004080);  // the border keeps its colour
  // A seed on the border fills nothing.
  const QPoint onBorder = pic->toPixel(20, 50);
  EXPECT_FALSE(pic->FloodFill(onBorder.x(), onBorder.y(), 0x004080));
}

// The pixels 4-connected to the seed and not of the border colour, filled one by one.
void fillByWalking(QImage& img, QPoint seed, QRgb border, QRgb fill) {
  auto isBorder = [&](QPoint q) { return (img.pixel(q) & 0xFFFFFF) == (border & 0xFFFFFF); };
  if (isBorder(seed)) return;
  std::vector<std::vector<bool>> seen(size_t(img.height()), std::vector<bool>(size_t(img.width())));
  std::vector<QPoint> todo = {seed};
  seen[size_t(seed.y())][size_t(seed.x())] = true;
  while (!todo.empty()) {
    const QPoint q = todo.back();
    todo.pop_back();
    img.setPixel(q, fill);
    for (QPoint n : {q + QPoint(1, 0), q - QPoint(1, 0), q + QPoint(0, 1), q - QPoint(0, 1)})
      if (img.rect().contains(n) && !seen[size_t(n.y())][size_t(n.x())] && !isBorder(n)) {
        seen[size_t(n.y())][size_t(n.x())] = true;
        todo.push_back(n);
      }
  }
}

// Fill after fill, on random pictures of several sizes: each reaches the pixels a walk from the
// seed reaches.
TEST(PictureBoxTest, FillsOnPicturesOfEverySizeReachWhatAWalkReaches) {
  std::srand(3);
  const QSize sizes[] = {{9, 6}, {31, 17}, {4, 40}, {1, 1}, {60, 3}};
  const int border = 0x0000C0;
  int fills = 0;
  for (int round = 0; fills < 6000; ++round) {
    const QSize sz = sizes[size_t(round) % std::size(sizes)];
    auto pic = canvas(sz.width(), sz.height());
    pic->setScaleMode(vbPixels);
    pic->setFillStyle(vbFSSolid);
    for (int y = 0; y < sz.height(); ++y)
      for (int x = 0; x < sz.width(); ++x)
        if (std::rand() % 100 < 38) pic->PSet(x, y, std::rand() % 3 ? border : 0x00FF00);
    for (int k = 0; k < 400; ++k, ++fills) {
      const QPoint seed(std::rand() % sz.width(), std::rand() % sz.height());
      const int colour = 0x010101 * (std::rand() % 200);
      QImage want = pic->picture().copy();
      fillByWalking(want, seed, toQColor(border).rgb(), toQColor(colour).rgb());
      pic->setFillColor(colour);
      const bool onBorder = rgbAt(*pic, seed.x(), seed.y()) == border;
      EXPECT_EQ(pic->FloodFill(seed.x(), seed.y(), border), !onBorder);
      if (differingPixels(pic->picture(), want) != 0) {
        ADD_FAILURE() << "fill " << fills << " at " << seed.x() << "," << seed.y() << " on " << sz.width() << "x"
                      << sz.height();
        return;
      }
    }
  }
}

// A region filled once and again only after 65536 other fills (as many as there are marks of
// fills) is reached whole again.
TEST(PictureBoxTest, ARegionFilledAgainAfterAllTheMarksOfFillsIsReachedWhole) {
  auto pic = canvas(20, 10);
  pic->setScaleMode(vbPixels);
  pic->Line(10, 0, 10, 9, 0xFFFFFF);
  pic->setFillStyle(vbFSSolid);
  pic->setFillColor(0x00FF00);
  ASSERT_TRUE(pic->FloodFill(3, 4, 0xFFFFFF));
  for (int k = 0; k < 65535; ++k) {
    pic->setFillColor(k % 2 ? 0x0000FF : 0xFF0000);
    pic->FloodFill(15, 4, 0xFFFFFF);
  }
  for (int k = 0; k < 3; ++k) {
    const int colour = 0x102030 * (k + 1);
    pic->setFillColor(colour);
    ASSERT_TRUE(pic->FloodFill(3, 4, 0xFFFFFF));
    EXPECT_EQ(rgbAt(*pic, 3, 4), colour) << k;
    EXPECT_EQ(rgbAt(*pic, 0, 0), colour) << k;
    EXPECT_EQ(rgbAt(*pic, 9, 9), colour) << k;
  }
  EXPECT_EQ(rgbAt(*pic, 15, 4), 0xFF0000);
}

TEST(PictureBoxTest, FloodFillAlongADiagonalBarrierDoesNotLeak) {
  auto pic = canvas(100, 100);
  pic->Scale(0, 100, 100, 0);
  // A triangle drawn through device pixels, as the fills draw their barriers.
  pic->setForeColor(0x004080);
  const QPoint a = pic->toPixel(10, 10), b = pic->toPixel(90, 10), c = pic->toPixel(50, 90);
  pic->MoveToEx(a.x(), a.y());
  pic->LineTo(b.x(), b.y());
  pic->LineTo(c.x(), c.y());
  pic->LineTo(a.x(), a.y());
  pic->setFillStyle(vbFSSolid);
  pic->setFillColor(0xFF0000);
  const QPoint seed = pic->toPixel(50, 30);
  EXPECT_TRUE(pic->FloodFill(seed.x(), seed.y(), 0x004080));
  EXPECT_EQ(pic->Point(50, 30), 0xFF0000);
  EXPECT_EQ(pic->Point(5, 50), 0);
  EXPECT_EQ(pic->Point(90, 80), 0);
}

TEST(PictureBoxTest, LinesInOnePaintMatchTheSegmentsDrawnOneByOne) {
  const QVector<QLine> lines = {QLine(5, 5, 90, 40), QLine(90, 40, 90, 40), QLine(10, 70, 60, 12), QLine(3, 50, 97, 50)};
  for (int mode : {vbCopyPen, vbXorPen}) {
    auto one = canvas(100, 80), all = canvas(100, 80);
    for (PictureBox* p : {one.get(), all.get()}) {
      p->setForeColor(0x00C0FF);
      p->setDrawMode(mode);
    }
    for (const QLine& l : lines) {
      one->MoveToEx(l.x1(), l.y1());
      one->LineTo(l.x2(), l.y2());
    }
    all->LinesPx(lines);
    EXPECT_EQ(one->picture(), all->picture()) << "draw mode " << mode;
  }
  RecordingSurface rec;
  rec.LinesPx(lines);
  EXPECT_EQ(rec.primitives().size(), 2 * lines.size()) << "recorded as MoveTo and LineTo pairs";
}

// The pixels of a thin solid line as the painter draws it, with both end pixels set when `ends`.
// The pen the picture box draws a thin line with.
QPen thinPen(int colour) {
  QPen pen(toQColor(colour));
  pen.setWidth(0);
  pen.setCapStyle(Qt::FlatCap);
  pen.setJoinStyle(Qt::RoundJoin);
  return pen;
}

void painterLine(QImage& img, QPoint a, QPoint b, QRgb rgb, bool ends) {
  QPainter p(&img);
  QPen pen{QColor(rgb)};
  pen.setWidth(0);
  pen.setCapStyle(Qt::FlatCap);
  p.setPen(pen);
  if (a == b) {
    if (ends) p.drawPoint(a);
    return;
  }
  p.drawLine(a, b);
  if (ends)
    for (const QPoint& e : {a, b})
      if (img.rect().contains(e)) img.setPixel(e, rgb);
}

TEST(PictureBoxTest, RowAndColumnLinesSetThePaintersPixels) {
  const int w = 60, h = 40;
  // Along a row or a column, either way, a dot, over the edges, wholly outside, far outside.
  std::vector<QLine> lines = {{3, 5, 50, 5},      {50, 7, 3, 7},     {8, 2, 8, 30},       {9, 30, 9, 2},
                              {20, 20, 20, 20},   {0, 0, 59, 0},     {59, 0, 59, 39},     {-10, 12, 70, 12},
                              {14, -30, 14, 90},  {-20, 15, -2, 15}, {61, 3, 61, 30},     {5, 40, 30, 40},
                              {-100000, 25, 100000, 25}, {30, -50000000, 30, 50000000}, {-70000000, 2, 70000000, 2},
                              {10, 33, 47, 34}};
  std::srand(7);
  for (int i = 0; i < 300; ++i) {
    const int x = std::rand() % 90 - 15, y = std::rand() % 70 - 15, len = std::rand() % 80 - 40;
    lines.push_back(i % 2 ? QLine(x, y, x + len, y) : QLine(x, y, x, y + len));
  }
  enum Way { ModelLine, GdiLineTo, GdiLines };
  for (Way way : {ModelLine, GdiLineTo, GdiLines}) {
    for (bool held : {false, true}) {
      for (bool shared : {false, true}) {
        auto pic = canvas(w, h);
        pic->setScaleMode(vbPixels);
        QImage want(w, h, QImage::Format_RGB32);
        want.fill(Qt::black);
        QImage copy;
        {
          PaintHold hold(held ? pic.get() : nullptr);
          if (shared) copy = pic->picture();
          for (size_t k = 0; k < lines.size(); k += 4) {
            const int colour = 0x102030 * int(1 + k / 4 % 5);
            const QVector<QLine> batch(lines.begin() + qsizetype(k), lines.begin() + qsizetype(std::min(k + 4, lines.size())));
            pic->setForeColor(colour);
            if (way == GdiLines) pic->LinesPx(batch);
            for (const QLine& l : batch) {
              if (way == ModelLine) {
                const QPointF a = pic->fromPixel(l.x1(), l.y1()), b = pic->fromPixel(l.x2(), l.y2());
                pic->Line(a.x(), a.y(), b.x(), b.y(), colour);
              } else if (way == GdiLineTo) {
                pic->MoveToEx(l.x1(), l.y1());
                pic->LineTo(l.x2(), l.y2());
              }
              painterLine(want, l.p1(), l.p2(), toQColor(colour).rgb(), way == ModelLine);
            }
          }
        }
        EXPECT_EQ(differingPixels(pic->picture(), want), 0) << "way " << way << " held " << held << " shared " << shared;
      }
    }
  }
}

// Dashed and dotted lines along rows and columns, either way, of every length, inside the
// picture, near and across its edges, land on the pixels the painter's dashed pen gives.
TEST(PictureBoxTest, DashedRowAndColumnLinesSetThePaintersPixels) {
  const int w = 160, h = 120;
  std::vector<QLine> lines = {{10, 10, 11, 10}, {20, 30, 20, 31}, {30, 40, 29, 40}, {9, 9, 150, 9},
                              {150, 110, 9, 110}, {0, 50, 159, 50}, {5, 60, 40, 60}, {80, -20, 80, 140},
                              {-30, 70, 20, 70}, {100, 3, 100, 100}, {12, 111, 12, 115}};
  std::srand(17);
  for (int i = 0; i < 400; ++i) {
    const int x = std::rand() % (w + 20) - 10, y = std::rand() % (h + 20) - 10, len = std::rand() % 160 - 80;
    lines.push_back(i % 2 ? QLine(x, y, x + len, y) : QLine(x, y, x, y + len));
  }
  for (int style : {vbDash, vbDot, vbDashDot, vbDashDotDot}) {
    for (bool held : {false, true}) {
      auto pic = canvas(w, h);
      pic->setScaleMode(vbPixels);
      pic->setDrawStyle(style);
      QImage want(w, h, QImage::Format_RGB32);
      want.fill(Qt::black);
      {
        PaintHold hold(held ? pic.get() : nullptr);
        QPainter p(&want);
        for (size_t k = 0; k < lines.size(); ++k) {
          const QLine& l = lines[k];
          const int colour = 0x203040 + int(k % 7) * 0x101010;
          const QPointF a = pic->fromPixel(l.x1(), l.y1()), b = pic->fromPixel(l.x2(), l.y2());
          pic->Line(a.x(), a.y(), b.x(), b.y(), colour);
          QPen pen = thinPen(colour);
          pen.setStyle(style == vbDash ? Qt::DashLine : style == vbDot ? Qt::DotLine
                       : style == vbDashDot ? Qt::DashDotLine : Qt::DashDotDotLine);
          p.setPen(pen);
          if (l.p1() == l.p2()) p.drawPoint(l.p1());
          else p.drawLine(l);
        }
      }
      EXPECT_EQ(differingPixels(pic->picture(), want), 0) << "style " << style << " held " << held;
    }
  }
}

// Slanting lines of every run and rise up to past the longest the picture takes as learned, in
// every direction, at many places inside the picture, near and across its edges, in several
// colours over one another, land on the painter's pixels with both ends set.
TEST(PictureBoxTest, SlantingLinesSetThePaintersPixels) {
  const int w = 200, h = 150;
  std::vector<QLine> lines = {{20, 20, 21, 21}, {20, 20, 19, 21}, {30, 30, 94, 31}, {30, 30, 31, 94}, {100, 100, 36, 99},
                              {10, 10, 75, 75}, {120, 20, 190, 60}, {2, 2, 40, 30}, {195, 140, 150, 100},
                              {-5, 40, 30, 60}, {180, 10, 210, 30}, {60, 145, 90, 160}};
  std::srand(31);
  for (int i = 0; i < 1500; ++i) {
    const int x = std::rand() % (w + 20) - 10, y = std::rand() % (h + 20) - 10;
    const int dx = std::rand() % 141 - 70, dy = std::rand() % 141 - 70;
    lines.push_back(QLine(x, y, x + dx, y + (dy == 0 ? 1 : dy)));
  }
  for (bool held : {false, true}) {
    auto pic = canvas(w, h);
    pic->setScaleMode(vbPixels);
    QImage want(w, h, QImage::Format_RGB32);
    want.fill(Qt::black);
    {
      PaintHold hold(held ? pic.get() : nullptr);
      for (size_t k = 0; k < lines.size(); ++k) {
        const QLine& l = lines[k];
        const int colour = 0x102030 * int(1 + k % 5);
        const QPointF a = pic->fromPixel(l.x1(), l.y1()), b = pic->fromPixel(l.x2(), l.y2());
        pic->Line(a.x(), a.y(), b.x(), b.y(), colour);
        painterLine(want, l.p1(), l.p2(), toQColor(colour).rgb(), true);
      }
    }
    EXPECT_EQ(differingPixels(pic->picture(), want), 0) << "held " << held;
  }
}

// Exclusive-or lines along rows and columns, either way, of every length, inside the picture,
// near and across its edges, over a picture holding other colours, some drawn twice (which takes
// them off) and crossing one another, flip the pixels the painter's exclusive-or pen flips.
TEST(PictureBoxTest, ExclusiveOrRowAndColumnLinesFlipThePaintersPixels) {
  const int w = 160, h = 120;
  std::vector<QLine> lines = {{10, 10, 11, 10}, {20, 30, 20, 31}, {30, 40, 29, 40}, {9, 9, 150, 9},
                              {150, 110, 9, 110}, {0, 50, 159, 50}, {5, 60, 40, 60}, {80, -20, 80, 140},
                              {-30, 70, 20, 70}, {100, 3, 100, 100}, {12, 111, 12, 115}, {8, 8, 8, 111},
                              {151, 8, 151, 111}, {40, 20, 40, 100}, {40, 20, 40, 100}, {8, 60, 151, 60}};
  std::srand(29);
  for (int i = 0; i < 400; ++i) {
    const int x = std::rand() % (w + 20) - 10, y = std::rand() % (h + 20) - 10, len = std::rand() % 160 - 80;
    lines.push_back(i % 2 ? QLine(x, y, x + len, y) : QLine(x, y, x, y + len));
    if (i % 9 == 0) lines.push_back(lines.back());
  }
  const int colours[] = {0x0000FF, 0xFFFFFF, 0x000000, 0x203040, 0x00FF00, 0x808080};
  for (bool held : {false, true}) {
    auto pic = canvas(w, h);
    pic->setScaleMode(vbPixels);
    QImage want(w, h, QImage::Format_RGB32);
    want.fill(Qt::black);
    // A ground of other colours, the same on both.
    for (int k = 0; k < 6; ++k) {
      const QRect box(k * 25, k * 15, 40, 30);
      const QPointF a = pic->fromPixel(box.left(), box.top()), b = pic->fromPixel(box.right(), box.bottom());
      pic->Line(a.x(), a.y(), b.x(), b.y(), colours[k] ^ 0x123456, LineBox::BF);
      QPainter(&want).fillRect(QRect(pic->toPixel(a.x(), a.y()), pic->toPixel(b.x(), b.y())).normalized(),
                               toQColor(colours[k] ^ 0x123456));
    }
    ASSERT_EQ(differingPixels(pic->picture(), want), 0) << "the ground";
    pic->setDrawMode(vbXorPen);
    {
      PaintHold hold(held ? pic.get() : nullptr);
      QPainter p(&want);
      p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
      for (size_t k = 0; k < lines.size(); ++k) {
        const QLine& l = lines[k];
        const int colour = colours[k % 6];
        const QPointF a = pic->fromPixel(l.x1(), l.y1()), b = pic->fromPixel(l.x2(), l.y2());
        pic->Line(a.x(), a.y(), b.x(), b.y(), colour);
        p.setPen(thinPen(colour));
        if (l.p1() == l.p2()) p.drawPoint(l.p1());
        else p.drawLine(l);
      }
    }
    EXPECT_EQ(differingPixels(pic->picture(), want), 0) << "held " << held;
  }
}

// A picture box that draws every line through its painter: nothing is written straight in.
class PainterOnlyBox : public PictureBox {
 public:
  using PictureBox::PictureBox;

 protected:
  const PixelRows* pixelRows() override { return nullptr; }
};

// A picture box like canvas(w, h) that hands every figure to its painter.
std::unique_ptr<PainterOnlyBox> painterOnly(int w, int h) {
  auto box = std::make_unique<PainterOnlyBox>(nullptr);
  box->setBorderStyle(0);
  box->resize(w, h);
  box->setBackColor(0);
  return box;
}

// Lines drawn in a generated run of draw modes, widths, styles, clips, scales and holds, mixed
// with boxes, points, small circles and arcs and turned text, leave every pixel as a picture box
// that hands every figure to its painter: the lines and figures written straight in (rows,
// columns, dashes, exclusive-or, short slants, small arcs) never differ from the painter,
// whatever was drawn or learned before them.
TEST(PictureBoxTest, LinesWrittenStraightInMatchThePainterInEveryState) {
  const int w = 180, h = 130;
  auto fast = canvas(w, h);
  auto slow = painterOnly(w, h);
  Surface* both[2] = {fast.get(), slow.get()};
  std::optional<PaintHold> holds[2];
  const int modes[] = {vbCopyPen, vbXorPen, vbXorPen, vbInvert, vbNotCopyPen};
  const int widths[] = {1, 1, 1, 2, 3};
  const int styles[] = {vbSolid, vbSolid, vbSolid, vbDash, vbDot, vbDashDot, vbDashDotDot, vbInvisible};
  const int colours[] = {0x000000, 0xFFFFFF, 0x0000FF, 0x203040, 0x00FF00, 0x808080, 0xC0C0C0};
  std::srand(53);
  auto pick = [](auto& table) { return table[std::rand() % std::size(table)]; };
  for (int step = 0; step < 6000; ++step) {
    const int what = std::rand() % 100;
    if (what < 4) {
      const int m = pick(modes);
      for (Surface* s : both) s->setDrawMode(m);
    } else if (what < 7) {
      const int dw = pick(widths), ds = pick(styles);
      for (Surface* s : both) {
        s->setDrawWidth(dw);
        s->setDrawStyle(ds);
      }
    } else if (what < 9) {
      // A clip of one loop in the scale's units, or none.
      const bool none = std::rand() % 2;
      const QPointF a = fast->fromPixel(std::rand() % w, std::rand() % h);
      const QPointF b = fast->fromPixel(std::rand() % w, std::rand() % h);
      const QPointF c = fast->fromPixel(std::rand() % w, std::rand() % h);
      for (Surface* s : both) s->setClipLoops(none ? QVector<QPolygonF>{} : QVector<QPolygonF>{QPolygonF({a, b, c})});
    } else if (what < 11) {
      const int scale = std::rand() % 4;
      for (Surface* s : both) {
        if (scale == 0) s->setScaleMode(vbPixels);
        else if (scale == 1) s->Scale(0, h, w, 0);
        else if (scale == 2) s->Scale(-3.5, -2.25, w * 0.75 - 3.5, h * 1.5 - 2.25);
        else s->ScaleDefault();
      }
    } else if (what < 13) {
      const bool open = !holds[0];
      for (int i = 0; i < 2; ++i) {
        if (open) holds[i].emplace(both[i]);
        else holds[i].reset();
      }
    } else if (what < 15) {
      const QPointF a = fast->fromPixel(std::rand() % w, std::rand() % h);
      const QPointF b = fast->fromPixel(std::rand() % w, std::rand() % h);
      const LineBox box = std::rand() % 2 ? LineBox::B : LineBox::BF;
      const int colour = pick(colours);
      for (Surface* s : both) s->Line(a.x(), a.y(), b.x(), b.y(), colour, box);
    } else if (what < 24) {
      // A small circle or arc (the joints of a wall's blocks), now and then filled or large.
      const QPointF a = fast->fromPixel(std::rand() % (w + 24) - 12, std::rand() % (h + 24) - 12);
      const double unit = std::abs(fast->fromPixel(100, 0).x() - fast->fromPixel(0, 0).x()) / 100;
      const double radius = (std::rand() % 10 == 0 ? 6.0 + std::rand() % 20 : 0.2 + (std::rand() % 680) / 100.0) * unit;
      const double angles[] = {kNoAngle, 0.0, kPi / 2, kPi, 1.5 * kPi, 2 * kPi, 0.3, 4.1, -0.0, -1.2};
      const double start = pick(angles), end = std::isnan(start) ? kNoAngle : pick(angles);
      const double aspect = std::rand() % 8 == 0 ? 0.5 + (std::rand() % 10) / 10.0 : 1.0;
      const int fill = std::rand() % 6 == 0 ? vbFSSolid : vbFSTransparent;
      const int colour = pick(colours);
      for (Surface* s : both) {
        s->setFillStyle(fill);
        s->setFillColor(0x00FFFF);
        s->Circle(a.x(), a.y(), radius, colour, start, end, aspect);
        s->setFillStyle(vbFSTransparent);
      }
    } else if (what < 26) {
      const QPointF a = fast->fromPixel(std::rand() % w, std::rand() % h);
      const int turn = std::rand() % 2 ? 450 : 0;
      for (Surface* s : both) {
        s->setFontEscapement(turn);
        s->setCurrentX(a.x());
        s->setCurrentY(a.y());
        s->Print(QStringLiteral("G1"));
      }
    } else {
      // Along a row or a column, a short or long slant, a dot; inside, at and across the edges.
      const int x = std::rand() % (w + 24) - 12, y = std::rand() % (h + 24) - 12;
      const int kind = std::rand() % 5, len = std::rand() % 200 - 100;
      const int dx = std::rand() % 141 - 70, dy = std::rand() % 141 - 70;
      const QLine l = kind == 0 ? QLine(x, y, x + len, y)
                      : kind == 1 ? QLine(x, y, x, y + len)
                      : kind == 2 ? QLine(x, y, x + dx, y + dy)
                      : kind == 3 ? QLine(x, y, x + len, y + dy / 8)
                                  : QLine(x, y, x + std::rand() % 2, y + std::rand() % 2);
      const QPointF a = fast->fromPixel(l.x1(), l.y1()), b = fast->fromPixel(l.x2(), l.y2());
      const int colour = pick(colours);
      for (Surface* s : both) s->Line(a.x(), a.y(), b.x(), b.y(), colour);
    }
    if (step % 500 == 499) {
      for (auto& hold : holds) hold.reset();
      int differing = 0;
      const QImage& f = fast->picture();
      const QImage& s = slow->picture();
      for (int py = 0; py < h; ++py)
        for (int px = 0; px < w; ++px)
          if (f.pixel(px, py) != s.pixel(px, py)) ++differing;
      ASSERT_EQ(differing, 0) << "after step " << step;
    }
  }
}

// Circles and arcs of every small radius and pen width about centres just outside, on and just
// inside each edge of the picture set the painter's pixels (none where the figure misses it).
TEST(PictureBoxTest, FiguresAtThePicturesEdgesMatchThePainter) {
  const int w = 90, h = 70;
  auto fast = canvas(w, h);
  auto slow = painterOnly(w, h);
  Surface* both[2] = {fast.get(), slow.get()};
  for (Surface* s : both) s->setScaleMode(vbPixels);
  int drawn = 0;
  for (int width : {1, 2, 4}) {
    for (Surface* s : both) s->setDrawWidth(width);
    for (double r : {0.6, 1.2, 3.5, 6.0, 15.0}) {
      for (int d = -int(r) - width - 3; d <= 2; ++d) {
        const QPoint centres[] = {{d, 30}, {w - 1 - d, 35}, {40, d}, {45, h - 1 - d}};
        for (const QPoint& c : centres) {
          const double start = (drawn % 3 == 0) ? kNoAngle : 0.4 * (drawn % 7);
          const double end = std::isnan(start) ? kNoAngle : start + 1.0 + 0.3 * (drawn % 5);
          for (Surface* s : both) s->Circle(c.x(), c.y(), r, 0xFFFFFF - drawn % 9 * 0x111111, start, end);
          ++drawn;
        }
      }
    }
  }
  EXPECT_EQ(differingPixels(fast->picture(), slow->picture()), 0);
}

// Painter states no Surface primitive sets, given to the straight-in lines with a pattern learned
// before in the plain state: each draws what the painter in that state draws.
class StraightLineBox : public PictureBox {
 public:
  using PictureBox::PictureBox;
  using PictureBox::image;
  bool xorLine(QPainter& p, QPoint a, QPoint b) { return xorRowOrColumnLine(p, a, b); }
  bool slant(QPainter& p, QPoint a, QPoint b) { return slantLine(p, a, b); }
  bool dashed(QPainter& p, QPoint a, QPoint b, int colour) { return dashedRowOrColumnLine(p, a, b, colour); }
};

TEST(PictureBoxTest, StraightInLinesLeaveOtherPainterStatesToThePainter) {
  struct Case {
    const char* name;
    std::function<void(QPainter&, QPen&)> state;
    double ratio;
    QRgb ground = 0;   // a picture of 32 bits with alpha of this ground, where not 0
  };
  const std::vector<Case> cases = {
      {"square cap", [](QPainter&, QPen& pen) { pen.setCapStyle(Qt::SquareCap); }, 1},
      {"antialiased", [](QPainter& p, QPen&) { p.setRenderHint(QPainter::Antialiasing); }, 1},
      {"half opaque", [](QPainter& p, QPen&) { p.setOpacity(0.5); }, 1},
      {"translucent pen", [](QPainter&, QPen& pen) { pen.setColor(QColor(0, 0, 255, 128)); }, 1},
      {"device pixel ratio 2", [](QPainter&, QPen&) {}, 2},
      {"translucent picture", [](QPainter&, QPen&) {}, 1, 0x80405060},
  };
  const std::vector<QLine> lines = {{20, 20, 60, 20}, {60, 30, 20, 30}, {40, 12, 40, 50}, {25, 40, 45, 52}, {50, 15, 30, 25}};
  for (const Case& c : cases) {
    enum Path { ExclusiveOr, Slant, Dashed };
    for (Path path : {ExclusiveOr, Slant, Dashed}) {
      const bool exclusiveOr = path == ExclusiveOr;
      auto box = std::make_unique<StraightLineBox>(nullptr);
      box->setBorderStyle(0);
      box->resize(80, 64);
      box->setBackColor(0x405060);
      box->setDrawMode(exclusiveOr ? vbXorPen : vbCopyPen);
      box->setDrawStyle(path == Dashed ? vbDash : vbSolid);
      QImage& img = *box->image();
      if (c.ground) {
        img = QImage(img.size(), QImage::Format_ARGB32);
        img.fill(c.ground);
      }
      auto drawAll = [&](QImage& on, bool straight, bool plain) {
        on.setDevicePixelRatio(plain ? 1 : c.ratio);
        QPainter p(&on);
        if (exclusiveOr) p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
        const int colour = plain ? 0xFFFFFF : 0x00C0FF;
        QPen pen = thinPen(colour);
        if (path == Dashed) pen.setStyle(Qt::DashLine);
        if (!plain) c.state(p, pen);
        p.setPen(pen);
        for (const QLine& l : lines) {
          const bool done = straight && (path == ExclusiveOr ? box->xorLine(p, l.p1(), l.p2())
                                         : path == Slant     ? box->slant(p, l.p1(), l.p2())
                                                             : box->dashed(p, l.p1(), l.p2(), colour));
          if (!done) p.drawLine(l);
        }
      };
      // The plain state first, so that its patterns are learned.
      drawAll(img, true, true);
      QImage want = img.copy();
      drawAll(img, true, false);
      drawAll(want, false, false);
      want.setDevicePixelRatio(1);
      img.setDevicePixelRatio(1);
      int differing = 0;
      for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
          if (img.pixel(x, y) != want.pixel(x, y)) ++differing;
      EXPECT_EQ(differing, 0) << c.name << " path " << path;
    }
  }
}

TEST(PictureBoxTest, OutlineOfLinesMeetingAtSharpCornersHoldsAFloodFill) {
  // A hexagon of Line strokes: each corner pixel must be set whichever way the strokes run.
  auto pic = canvas(200, 120);
  pic->Scale(0, 120, 200, 0);
  const double pts[7][2] = {{60, 20}, {120, 20}, {150, 50}, {120, 80}, {60, 80}, {30, 50}, {60, 20}};
  for (int i = 0; i < 6; ++i) pic->Line(pts[i][0], pts[i][1], pts[i + 1][0], pts[i + 1][1], 0xC0C0C0);
  pic->setFillStyle(vbFSSolid);
  pic->setFillColor(0x808080);
  const QPoint seed = pic->toPixel(90, 50);
  EXPECT_TRUE(pic->FloodFill(seed.x(), seed.y(), 0xC0C0C0));
  EXPECT_EQ(pic->Point(90, 50), 0x808080);
  EXPECT_EQ(pic->Point(150, 50), 0xC0C0C0);
  EXPECT_EQ(pic->Point(30, 50), 0xC0C0C0);
  EXPECT_EQ(pic->Point(170, 50), 0);
  EXPECT_EQ(pic->Point(10, 100), 0);
}

TEST(PictureBoxTest, HatchedFloodFillLeavesGapsAndTransparentFillsNothing) {
  auto pic = canvas(100, 100);
  pic->Scale(0, 100, 100, 0);
  pic->Line(10, 10, 90, 90, 0xFFFFFF, LineBox::B);
  pic->setFillColor(0x00FF00);
  pic->setFillStyle(vbFSTransparent);
  EXPECT_TRUE(pic->FloodFill(50, 50, 0xFFFFFF));
  EXPECT_EQ(pic->Point(50, 50), 0);
  pic->setFillStyle(vbCross);
  EXPECT_TRUE(pic->FloodFill(50, 50, 0xFFFFFF));
  int lit = 0, dark = 0;
  for (int y = 20; y < 80; ++y)
    for (int x = 20; x < 80; ++x) (rgbAt(*pic, x, y) == 0x00FF00 ? lit : dark)++;
  EXPECT_GT(lit, 0);
  EXPECT_GT(dark, 0);
  EXPECT_EQ(rgbAt(*pic, 2, 2), 0);
}

// A hatched fill covers inside its border the pixels the painter's brush of that style covers
// when laid from the picture's origin, wherever the area lies.
TEST(PictureBoxTest, HatchedFloodFillFollowsThePaintersBrushFromTheOrigin) {
  const std::pair<int, Qt::BrushStyle> styles[] = {
      {vbHorizontalLine, Qt::HorPattern}, {vbVerticalLine, Qt::VerPattern},
      {vbUpwardDiagonal, Qt::BDiagPattern}, {vbDownwardDiagonal, Qt::FDiagPattern},
      {vbCross, Qt::CrossPattern},          {vbDiagonalCross, Qt::DiagCrossPattern}};
  for (const auto& [fs, brush] : styles) {
    auto pic = canvas(200, 150);
    pic->Scale(0, 150, 200, 0);
    // A box whose inside starts off the brush's period in both directions and is wider than it.
    const QPoint a = pic->toPixel(13, 137), b = pic->toPixel(171, 46);
    pic->setForeColor(0xFFFFFF);
    pic->MoveToEx(a.x(), a.y());
    pic->LineTo(b.x(), a.y());
    pic->LineTo(b.x(), b.y());
    pic->LineTo(a.x(), b.y());
    pic->LineTo(a.x(), a.y());
    pic->setFillColor(0x00FF00);
    pic->setFillStyle(fs);
    ASSERT_TRUE(pic->FloodFill(a.x() + 5, a.y() + 5, 0xFFFFFF));
    QImage ref(pic->picture().size(), QImage::Format_ARGB32);
    ref.fill(Qt::transparent);
    QPainter(&ref).fillRect(ref.rect(), QBrush(Qt::black, brush));
    int lit = 0;
    for (int y = a.y() + 1; y < b.y(); ++y)
      for (int x = a.x() + 1; x < b.x(); ++x) {
        const bool covered = qAlpha(ref.pixel(x, y)) != 0;
        ASSERT_EQ(rgbAt(*pic, x, y), covered ? 0x00FF00 : 0) << fs << " at " << x << "," << y;
        lit += covered;
      }
    EXPECT_GT(lit, 0) << fs;
  }
}

TEST(PictureBoxTest, PrintAdvancesCurrentYByOneLine) {
  auto pic = canvas(300, 200);
  pic->Scale(0, 200, 300, 0);
  pic->setForeColor(0xFFFFFF);
  pic->setFontName(QStringLiteral("ＭＳ ゴシック"));
  pic->setFontSize(12);
  pic->setCurrentX(10);
  pic->setCurrentY(190);
  const double h = pic->TextHeight(QStringLiteral("柱"));
  pic->Print(QStringLiteral("柱リスト"));
  EXPECT_DOUBLE_EQ(pic->CurrentX(), 0);
  EXPECT_DOUBLE_EQ(pic->CurrentY(), 190 + h);
  pic->setCurrentX(10);
  pic->Print(QStringLiteral("A"), false);
  EXPECT_NEAR(pic->CurrentX(), 10 + pic->TextWidth(QStringLiteral("A")), 1e-9);
  // Something was drawn near the first text position.
  bool any = false;
  const QPoint at = pic->toPixel(10, 190);
  for (int y = at.y(); y < at.y() + 15; ++y)
    for (int x = at.x(); x < at.x() + 40; ++x) any = any || rgbAt(*pic, x, y) != 0;
  EXPECT_TRUE(any);
}

// Print moves CurrentX and CurrentY by exactly what TextWidth and TextHeight give, line by line.
TEST(PictureBoxTest, PrintMovesByTheTextsOwnMeasures) {
  for (int mode : {vbUser, vbTwips, vbMillimeters}) {
    auto pic = canvas(300, 200);
    if (mode == vbUser) pic->Scale(-7.5, 200.25, 293.1, -3.3);
    else pic->setScaleMode(mode);
    pic->setFontSize(10.5);
    const double x0 = pic->ScaleLeft() + 3.7, y0 = pic->ScaleTop() + 11.3;
    pic->setCurrentX(x0);
    pic->setCurrentY(y0);
    pic->Print(QStringLiteral("柱\r\nG1\nFG12 基礎"), false);
    const double h = pic->TextHeight(QStringLiteral("A"));
    EXPECT_EQ(pic->CurrentY(), y0 + h + h) << mode;
    EXPECT_EQ(pic->CurrentX(), pic->ScaleLeft() + pic->TextWidth(QStringLiteral("FG12 基礎"))) << mode;
    pic->Print(QStringLiteral("C1"), false);
    pic->Print(QStringLiteral("柱"), false);
    EXPECT_EQ(pic->CurrentX(), pic->ScaleLeft() + pic->TextWidth(QStringLiteral("FG12 基礎")) +
                                   pic->TextWidth(QStringLiteral("C1")) + pic->TextWidth(QStringLiteral("柱")))
        << mode;
  }
}

TEST(PictureBoxTest, ChildControlsUseThePictureBoxScale) {
  QWidget window;
  auto pic = canvas(200, 100);
  pic->setParent(&window);
  pic->Scale(0, 100, 400, -100);  // 2 units a pixel across, y up
  Label lbl(pic.get(), QStringLiteral("x"));
  lbl.setLeft(100);
  lbl.setTop(80);
  lbl.setWidth(40);
  lbl.setHeight(20);
  EXPECT_EQ(lbl.geometry(), QRect(50, 10, 20, 10));
  EXPECT_DOUBLE_EQ(lbl.Left(), 100);
  EXPECT_DOUBLE_EQ(lbl.Top(), 80);
  EXPECT_DOUBLE_EQ(lbl.Width(), 40);
  EXPECT_DOUBLE_EQ(lbl.Height(), 20);
  // A hidden container hides its controls.
  EXPECT_TRUE(lbl.Visible());
  pic->Control::setVisible(false);
  EXPECT_FALSE(lbl.Visible());
}

TEST(PictureBoxTest, MouseDownReportsButtonShiftAndPointInUserScale) {
  auto pic = canvas(200, 100);
  pic->Scale(-100, 50, 100, -50);
  int button = 0, shift = -1;
  double x = 0, y = 0;
  pic->onMouseDown = [&](int b, int s, double px, double py) {
    button = b;
    shift = s;
    x = px;
    y = py;
  };
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(150, 25), QPointF(150, 25), Qt::RightButton, Qt::RightButton,
                    Qt::ShiftModifier);
  QCoreApplication::sendEvent(pic.get(), &press);
  EXPECT_EQ(button, vbRightButton);
  EXPECT_EQ(shift, vbShiftMask);
  EXPECT_DOUBLE_EQ(x, 50);
  EXPECT_DOUBLE_EQ(y, 25);
}

TEST(PictureBoxTest, DragDropDeliversSourceAndPoint) {
  auto pic = canvas(100, 100);
  Label src(nullptr, QStringLiteral("panel"));
  Control* got = nullptr;
  double gx = 0;
  pic->onDragDrop = [&](Control* s, double x, double) {
    got = s;
    gx = x;
  };
  pic->dropFrom(&src, 12.5, 3);
  EXPECT_EQ(got, &src);
  EXPECT_DOUBLE_EQ(gx, 12.5);
}

TEST(PictureBoxTest, EscapementTurnsTextAnticlockwise) {
  auto pic = canvas(200, 200);
  pic->setScaleMode(vbPixels);
  pic->setForeColor(0xFFFFFF);
  pic->setFontSize(16);
  pic->setFontEscapement(900);  // straight up
  pic->TextOutPx(100, 150, QStringLiteral("基礎基礎"));
  int above = 0, right = 0;
  for (int y = 0; y < 200; ++y)
    for (int x = 0; x < 200; ++x)
      if (rgbAt(*pic, x, y) != 0) {
        if (y < 140 && x < 130) ++above;
        if (x > 130) ++right;
      }
  EXPECT_GT(above, 20);
  EXPECT_EQ(right, 0);
}

TEST(PictureBoxTest, FilledPolygonUsesFillColourInsideAndPenOutline) {
  auto pic = canvas(100, 100);
  pic->Scale(0, 100, 100, 0);
  pic->setForeColor(0xFFFFFF);
  pic->setFillStyle(vbFSSolid);
  pic->setFillColor(0x0000FF);
  pic->Polygon({{10, 10}, {90, 10}, {90, 90}, {10, 90}});
  EXPECT_EQ(pic->Point(50, 50), 0x0000FF);
  EXPECT_EQ(pic->Point(5, 5), 0);
  EXPECT_EQ(pic->Point(10, 50), 0xFFFFFF);
}

TEST(PictureBoxTest, ManualDragDropsOnTheControlUnderThePointer) {
  QWidget window;
  window.resize(300, 200);
  PictureBox target(&window);
  target.setBorderStyle(0);
  target.setGeometry(0, 0, 200, 100);
  target.Scale(0, 100, 200, 0);
  Label panel(&window, QStringLiteral("電卓"));
  panel.setGeometry(250, 10, 40, 20);
  window.show();
  Control* source = nullptr;
  double dx = -1, dy = -1;
  target.onDragDrop = [&](Control* s, double x, double y) {
    source = s;
    dx = x;
    dy = y;
  };
  panel.Drag(1);
  EXPECT_TRUE(panel.dragging());
  const QPoint global = target.mapToGlobal(QPoint(40, 30));
  QMouseEvent release(QEvent::MouseButtonRelease, QPointF(5, 5), QPointF(global), Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
  QCoreApplication::sendEvent(&panel, &release);
  EXPECT_FALSE(panel.dragging());
  EXPECT_EQ(source, &panel);
  EXPECT_DOUBLE_EQ(dx, 40);
  EXPECT_DOUBLE_EQ(dy, 70);
}

// A mouse event sent to w at a point of the screen.
static void sendMouse(QWidget* w, QEvent::Type type, QPoint global, Qt::MouseButtons held) {
  QMouseEvent e(type, QPointF(w->mapFromGlobal(global)), QPointF(global),
                type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, held, Qt::NoModifier);
  QCoreApplication::sendEvent(w, &e);
}

TEST(PictureBoxTest, FloatingDragFollowsThePointerUntilADrop) {
  QWidget window;
  window.resize(300, 200);
  PictureBox target(&window);
  target.setGeometry(0, 0, 200, 100);
  Label elsewhere(&window, QStringLiteral("外"));
  elsewhere.setGeometry(0, 150, 100, 40);
  CommandButton start(&window, QStringLiteral("開始"));
  start.setGeometry(220, 150, 60, 30);
  PictureBox carried(&window);
  carried.setGeometry(0, 0, 30, 20);
  carried.QWidget::setVisible(false);
  window.show();
  int drops = 0;
  QPointF at;
  target.onDragDrop = [&](Control* s, double x, double y) {
    EXPECT_EQ(s, &carried);
    ++drops;
    at = QPointF(x, y);
  };
  const QPoint onStart = start.mapToGlobal(QPoint(5, 5));
  const QPoint onTarget = target.mapToGlobal(QPoint(40, 30));

  // press, move, release over the target: dropped there, the button let go
  sendMouse(&start, QEvent::MouseButtonPress, onStart, Qt::LeftButton);
  carried.DragFloat();
  EXPECT_TRUE(carried.isVisible());
  sendMouse(&start, QEvent::MouseMove, onTarget, Qt::LeftButton);
  EXPECT_EQ(carried.mapToGlobal(QPoint(0, 0)), onTarget);
  sendMouse(&start, QEvent::MouseButtonRelease, onTarget, Qt::NoButton);
  EXPECT_EQ(drops, 1);
  EXPECT_FALSE(carried.dragging());
  EXPECT_FALSE(start.isDown());
  EXPECT_EQ(at, target.ownPoint(QPointF(40, 30)));

  // released where nothing takes it: it floats on until the next press
  sendMouse(&start, QEvent::MouseButtonPress, onStart, Qt::LeftButton);
  carried.DragFloat();
  sendMouse(&start, QEvent::MouseButtonRelease, onStart, Qt::NoButton);
  EXPECT_TRUE(carried.dragging());
  sendMouse(&target, QEvent::MouseMove, onTarget, Qt::NoButton);
  EXPECT_EQ(carried.mapToGlobal(QPoint(0, 0)), onTarget);
  sendMouse(&target, QEvent::MouseButtonPress, onTarget, Qt::LeftButton);
  EXPECT_EQ(drops, 2);
  EXPECT_TRUE(carried.isVisible());

  // a press over nothing that takes drops, and Escape: hidden, no drop
  carried.DragFloat();
  sendMouse(&elsewhere, QEvent::MouseButtonPress, elsewhere.mapToGlobal(QPoint(5, 5)), Qt::LeftButton);
  EXPECT_FALSE(carried.isVisible());
  carried.DragFloat();
  QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QCoreApplication::sendEvent(&window, &esc);
  EXPECT_FALSE(carried.dragging());
  EXPECT_FALSE(carried.isVisible());
  EXPECT_EQ(drops, 2);
}

// While traced, a surface hands on every line it draws as segments in its user scale: a line, a
// box's edges, a polygon's, the pixel lines, an arc's chords on its circle (with the radius a
// negative angle draws); nothing after the trace is taken off.
TEST(PictureBoxTest, ATraceTakesEveryLineDrawnInTheUserScale) {
  auto pic = canvas(400, 300);
  pic->Scale(0, 300, 400, 0);   // a pixel a unit, y up
  QVector<QLineF> trace;
  pic->setLineTrace(&trace);
  pic->Line(10, 20, 110, 20);
  pic->Line(200, 200, 220, 240, -1, LineBox::B);
  pic->Polygon({{300, 10}, {350, 10}, {325, 60}});
  pic->MoveToEx(0, 0);
  pic->LineTo(40, 0);
  pic->LinesPx({QLine(0, 10, 0, 50)});
  const qsizetype beforeArc = trace.size();
  pic->Circle(100, 150, 40, -1, -0.0, kPi / 2);
  pic->setLineTrace(nullptr);
  pic->Line(0, 0, 5, 5);

  const auto has = [&](QLineF l) {
    for (const QLineF& t : trace)
      if ((QLineF(t.p1(), l.p1()).length() < 1.01 && QLineF(t.p2(), l.p2()).length() < 1.01) ||
          (QLineF(t.p1(), l.p2()).length() < 1.01 && QLineF(t.p2(), l.p1()).length() < 1.01))
        return true;
    return false;
  };
  EXPECT_TRUE(has({10, 20, 110, 20}));
  for (QLineF edge : {QLineF(200, 200, 220, 200), QLineF(220, 200, 220, 240), QLineF(220, 240, 200, 240),
                      QLineF(200, 240, 200, 200)})
    EXPECT_TRUE(has(edge)) << edge.x1() << "," << edge.y1();
  for (QLineF edge : {QLineF(300, 10, 350, 10), QLineF(350, 10, 325, 60), QLineF(325, 60, 300, 10)})
    EXPECT_TRUE(has(edge)) << edge.x1() << "," << edge.y1();
  EXPECT_TRUE(has({0, 300, 40, 300})) << "pixel (0, 0) is the top left";
  EXPECT_TRUE(has({0, 290, 0, 250}));
  EXPECT_TRUE(has({100, 150, 140, 150})) << "the radius to the start of -0";
  double swept = 0;
  for (qsizetype i = beforeArc; i < trace.size(); ++i) {
    const QLineF& c = trace[i];
    if (c.p1() == QPointF(100, 150) || c.p2() == QPointF(100, 150)) continue;
    for (QPointF q : {c.p1(), c.p2()}) {
      EXPECT_NEAR(QLineF(QPointF(100, 150), q).length(), 40, 1);
      EXPECT_GE(q.x(), 99);
      EXPECT_GE(q.y(), 149) << "the quarter from 0 to 90 degrees";
    }
    swept += c.length();
  }
  EXPECT_NEAR(swept, 40 * kPi / 2, 2);
  EXPECT_FALSE(has({0, 0, 5, 5}));
}

TEST(RecordingSurfaceTest, RecordsPrimitivesInModelUnits) {
  RecordingSurface s;
  s.Scale(0, 210, 297, 0);
  s.setDrawStyle(vbDot);
  s.Line(1, 2, 3, 4, 0xFF);
  s.setDrawMode(vbXorPen);
  s.Circle(10, 20, 5, -1, 0.5, 1.5);
  s.setDrawMode(vbCopyPen);
  s.setCurrentX(7);
  s.setCurrentY(8);
  s.Print(QStringLiteral("梁リスト"));
  s.Line(0, 0, 10, 10, 0x00FF00, LineBox::BF);
  s.NewPage();
  s.EndDoc();
  const auto& p = s.primitives();
  ASSERT_EQ(p.size(), 6);
  EXPECT_EQ(p[0].kind, Primitive::Line);
  EXPECT_EQ(p[0].v, (QVector<double>{1, 2, 3, 4}));
  EXPECT_EQ(p[0].color, 0xFF);
  EXPECT_EQ(p[0].drawStyle, vbDot);
  EXPECT_EQ(p[1].kind, Primitive::Circle);
  EXPECT_EQ(p[1].drawMode, vbXorPen);
  EXPECT_DOUBLE_EQ(p[1].v[3], 0.5);
  EXPECT_EQ(p[2].kind, Primitive::Text);
  EXPECT_EQ(p[2].text, QStringLiteral("梁リスト"));
  EXPECT_EQ(p[2].v, (QVector<double>{7, 8}));
  EXPECT_EQ(p[3].kind, Primitive::FilledBox);
  EXPECT_EQ(p[4].kind, Primitive::NewPage);
  EXPECT_EQ(p[5].kind, Primitive::EndDoc);
  EXPECT_EQ(s.texts(), QStringList{QStringLiteral("梁リスト")});
}

TEST(RecordingSurfaceTest, CanStandInForThePrinter) {
  RecordingSurface rec(QSize(4961, 7016), 600);  // A4 at 600 dpi, portrait
  EXPECT_FALSE(rec.keepsImage());
  setPrinter(&rec);
  Printer().setOrientation(vbPRORLandscape);
  EXPECT_EQ(Printer().pixelSize(), QSize(7016, 4961));
  Printer().Scale(0, 0, 297, 210);
  EXPECT_GT(Printer().TextWidth(QStringLiteral("集計表")), 0);
  Printer().Print(QStringLiteral("集計表"));
  Printer().EndDoc();
  EXPECT_EQ(rec.texts(), QStringList{QStringLiteral("集計表")});
  EXPECT_DOUBLE_EQ(Printer().TwipsPerPixelX(), 2.4);
}

using testsupport::pdfText;

TEST(PrinterSurfaceTest, ThePrinterOfATestWritesNumberedPdfsInTheTestFolder) {
  Printer().setOrientation(vbPRORLandscape);
  Printer().Print(QStringLiteral("一枚目"));
  Printer().EndDoc();
  Printer().Print(QStringLiteral("二枚目"));
  Printer().EndDoc();
  const QStringList pdfs = testsupport::printedPdfs();
  ASSERT_EQ(pdfs.size(), 2);
  EXPECT_TRUE(pdfText(pdfs[0]).contains(QStringLiteral("一枚目")));
  EXPECT_TRUE(pdfText(pdfs[1]).contains(QStringLiteral("二枚目")));
}

TEST(PrinterSurfaceTest, PdfHoldsTheJapaneseTextPrinted) {
  QTemporaryDir dir;
  const QString pdf = dir.filePath(QStringLiteral("out.pdf"));
  qputenv("FRAMEQS_PRINT_PDF", pdf.toLocal8Bit());
  {
    PrinterSurface prn;
    EXPECT_TRUE(prn.toPdf());
    prn.setOrientation(vbPRORLandscape);
    EXPECT_GT(prn.ScaleWidth(), prn.ScaleHeight());
    EXPECT_NEAR(prn.ScaleWidth(), 297 / 25.4 * 1440, 30);  // A4 landscape in twips
    prn.Scale(0, 0, 297, 210);
    prn.setFontName(QStringLiteral("ＭＳ 明朝"));
    prn.setFontSize(14);
    prn.setCurrentX(20);
    prn.setCurrentY(20);
    prn.Print(QStringLiteral("柱コンクリート集計表"));
    prn.Line(20, 40, 200, 40);
    prn.setDrawMode(vbXorPen);  // paper draws it as copy
    prn.Line(20, 50, 200, 50);
    prn.setDrawMode(vbCopyPen);
    prn.NewPage();
    EXPECT_EQ(prn.Page(), 2);
    prn.setFontName(QStringLiteral("ＭＳ ゴシック"));
    prn.setCurrentX(20);
    prn.setCurrentY(20);
    prn.Print(QStringLiteral("鉄筋重量"));
    prn.EndDoc();
    EXPECT_EQ(prn.pdfPath(), pdf);
  }
  const QString text = pdfText(pdf);
  EXPECT_TRUE(text.contains(QStringLiteral("柱コンクリート集計表"))) << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("鉄筋重量"))) << text.toStdString();
}

TEST(PrinterSurfaceTest, KillDocLeavesNoFile) {
  QTemporaryDir dir;
  const QString pdf = dir.filePath(QStringLiteral("killed.pdf"));
  qputenv("FRAMEQS_PRINT_PDF", pdf.toLocal8Bit());
  {
    PrinterSurface prn;
    prn.Print(QStringLiteral("中止"));
    prn.KillDoc();
  }
  EXPECT_FALSE(QFileInfo::exists(pdf));
}

}  // namespace

// A held painter changes nothing of what lands in the picture: copy and exclusive-or lines,
// text, a clear and a flood fill inside the hold give the same pixels as without it.
TEST(PictureBoxTest, HeldPainterDrawsTheSamePixels) {
  auto draw = [](PictureBox& p) {
    p.Scale(0, 100, 200, 0);
    p.Line(10, 10, 190, 90, 0x00FF00);
    p.Cls();
    p.Line(10, 10, 190, 10, 0xFFFFFF);
    p.Line(190, 10, 100, 90, 0xFFFFFF);
    p.Line(100, 90, 10, 10, 0xFFFFFF);
    p.setFillStyle(vbFSSolid);
    p.setFillColor(0x0000FF);
    const QPoint seed = p.toPixel(100, 40);
    p.FloodFill(seed.x(), seed.y(), 0xFFFFFF);
    p.setDrawMode(vbXorPen);
    p.Line(0, 50, 200, 50, 0xFF00FF);
    p.setDrawMode(vbCopyPen);
    p.setForeColor(0xFFFF00);
    p.setCurrentX(20);
    p.setCurrentY(95);
    p.Print(QStringLiteral("12"));
  };
  auto plain = canvas(200, 100);
  draw(*plain);
  const QPoint inside = plain->toPixel(100, 30);
  ASSERT_EQ(rgbAt(*plain, inside.x(), inside.y()), 0x0000FF);   // the fill took
  auto held = canvas(200, 100);
  {
    PaintHold outer(held.get());
    {
      PaintHold inner(held.get());
      draw(*held);
    }
    EXPECT_FALSE(held->updatesEnabled()) << "the box is shown once, when the outer hold ends";
  }
  EXPECT_TRUE(held->updatesEnabled());
  EXPECT_EQ(held->picture(), plain->picture());

  // a box deleted while held is let go; other surfaces are not held
  auto gone = canvas(50, 50);
  RecordingSurface rec;
  {
    PaintHold h1(gone.get());
    PaintHold h2(&rec);
    gone.reset();
    rec.Line(0, 0, 10, 10);
  }
  EXPECT_EQ(rec.ofKind(Primitive::Line).size(), 1);
}

// Row and column lines drawn while the painter is held land where they land unheld, also after
// the picture was cleared, recoloured, filled or the box resized in between.
TEST(PictureBoxTest, HeldRowAndColumnLinesFollowThePictureThroughClearsAndResizes) {
  auto draw = [](PictureBox& p) {
    p.setScaleMode(vbPixels);
    auto lines = [&p](int colour) {
      p.setForeColor(colour);
      p.Line(2, 3, 40, 3, colour);
      p.Line(5, 1, 5, 28, colour);
      p.MoveToEx(38, 29);
      p.LineTo(38, 0);
      p.LinesPx({QLine(0, 29, 39, 29), QLine(20, 0, 20, 15)});
    };
    lines(0xFFFFFF);
    p.Cls();
    lines(0x00FF00);
    p.setBackColor(0x303030);
    lines(0xFF0000);
    p.setFillStyle(vbFSSolid);
    p.setFillColor(0x00FFFF);
    p.FloodFill(10, 10, 0xFF0000);
    lines(0x0000FF);
    p.resize(30, 20);
    lines(0xFFFF00);
  };
  auto plain = canvas(40, 30);
  draw(*plain);
  auto held = canvas(40, 30);
  {
    PaintHold hold(held.get());
    draw(*held);
  }
  EXPECT_EQ(differingPixels(held->picture(), plain->picture()), 0);
  EXPECT_EQ(rgbAt(*plain, 5, 10), 0xFFFF00);
}

namespace {

// A box of size `sz` with a border as the picture box draws it: the grey strips, the edges as
// lines of the default pen and the picture inside.
void drawBorderedPicture(QImage& on, QSize sz, const QImage& picture) {
  const int w = sz.width(), h = sz.height();
  QPainter p(&on);
  p.fillRect(QRect(QPoint(0, 0), sz), QColor(160, 160, 160));
  p.setPen(QColor(64, 64, 64));
  p.drawLine(0, 0, w - 1, 0);
  p.drawLine(0, 0, 0, h - 1);
  p.setPen(QColor(255, 255, 255));
  p.drawLine(1, h - 1, w - 1, h - 1);
  p.drawLine(w - 1, 1, w - 1, h - 1);
  p.drawImage(2, 2, picture);
}

}  // namespace

// The border of a box shows as the grey strips with a dark top and left edge and a light bottom
// and right one, drawn as lines of the default pen.
TEST(PictureBoxTest, BorderShowsTheEdgesOfItsLines) {
  for (QSize sz : {QSize(64, 44), QSize(5, 5), QSize(4, 3), QSize(300, 7)}) {
    auto box = std::make_unique<PictureBox>(nullptr);
    box->setBorderStyle(1);
    box->resize(sz);
    box->setBackColor(0x000080);
    box->Line(0, 0, 10, 10, 0x00FF00);
    const QImage shown = box->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QImage want(sz, QImage::Format_RGB32);
    drawBorderedPicture(want, sz, box->picture());
    EXPECT_EQ(differingPixels(shown, want), 0) << sz.width() << "x" << sz.height();
  }
}

// On a device of more pixels per unit (a scaled screen) the border's edges are still those of
// lines of the default pen.
TEST(PictureBoxTest, BorderOnAScaledDeviceShowsTheEdgesOfItsLines) {
  const QSize sz(40, 24);
  auto box = std::make_unique<PictureBox>(nullptr);
  box->setBorderStyle(1);
  box->resize(sz);
  box->setBackColor(0x000080);
  box->Line(0, 0, 10, 10, 0x00FF00);
  for (double ratio : {1.25, 1.5, 2.0}) {
    const auto scaled = [&] {
      QImage img(int(std::ceil(sz.width() * ratio)), int(std::ceil(sz.height() * ratio)), QImage::Format_RGB32);
      img.setDevicePixelRatio(ratio);
      img.fill(Qt::black);
      return img;
    };
    QImage shown = scaled();
    box->render(&shown);
    QImage want = scaled();
    drawBorderedPicture(want, sz, box->picture());
    EXPECT_EQ(differingPixels(shown, want), 0) << ratio;
  }
}

// A backdrop shows on screen before anything is drawn, starts the drawing when something is,
// and goes with Cls or a new back colour; a box drawn on first takes it straight into the drawing.
TEST(PictureBoxTest, BackdropIsPaintedUntilClearedAndStartsTheDrawing) {
  auto stripes = [](QPainter& p, QSize s) {
    p.fillRect(0, 0, s.width(), s.height() / 2, QColor(0, 0, 200));
    p.fillRect(0, s.height() / 2, s.width(), s.height() - s.height() / 2, QColor(0, 90, 0));
  };
  auto box = std::make_unique<PictureBox>(nullptr);
  box->setBorderStyle(1);
  box->resize(64, 44);
  box->setBackColor(0xFFFFFF);
  box->setBackdrop(stripes);
  const QImage shown = box->grab().toImage().convertToFormat(QImage::Format_RGB32);
  EXPECT_EQ(shown.pixel(2, 2) & 0xFFFFFF, 0x0000C8u);   // inside the border, top half
  EXPECT_EQ(shown.pixel(2, 41) & 0xFFFFFF, 0x005A00u);
  EXPECT_EQ(shown.pixel(0, 0) & 0xFFFFFF, 0x404040u);   // the border stays

  box->Scale(0, 0, 60, 40);
  box->PSet(30, 5, 0x0000FF);   // red
  EXPECT_EQ(rgbAt(*box, 30, 5), 0x0000FF);
  EXPECT_EQ(rgbAt(*box, 5, 5), 0xC80000);
  EXPECT_EQ(rgbAt(*box, 5, 35), 0x005A00);
  EXPECT_EQ(box->grab().toImage().convertToFormat(QImage::Format_RGB32).copy(2, 2, 60, 40), box->picture());

  box->Cls();
  EXPECT_EQ(rgbAt(*box, 5, 5), 0xFFFFFF);
  EXPECT_EQ(rgbAt(*box, 30, 5), 0xFFFFFF);

  auto fresh = canvas(60, 40);
  fresh->Cls();
  fresh->setBackdrop(stripes);
  fresh->setBackColor(0x00FFFF);
  EXPECT_EQ(rgbAt(*fresh, 5, 5), 0x00FFFF);

  auto drawn = canvas(60, 40);
  drawn->PSet(1, 1, 0xFFFFFF);
  drawn->setBackdrop(stripes);
  EXPECT_EQ(rgbAt(*drawn, 1, 1), 0xC80000);
  EXPECT_EQ(rgbAt(*drawn, 5, 35), 0x005A00);
}

// Printed text lands on the same pixels as a plain drawText at the print position, the first
// time and again once its shape is kept: Japanese and Latin names, sizes, bold, underline, a
// background box and turned text, on a canvas of another colour in between.
TEST(PictureBoxTest, PrintedTextMatchesPlainDrawText) {
  struct Case {
    QString text;
    double size;
    bool bold, underline, transparent;
    int escapement;
  };
  const Case cases[] = {
      {QStringLiteral("G1"), 9, false, false, true, 0},
      {QStringLiteral("梁２"), 13.5, false, false, true, 0},
      {QStringLiteral("FG12 柱～"), 7.2, true, false, true, 0},
      {QStringLiteral("C1"), 20, false, true, true, 0},
      {QStringLiteral("A150H1200"), 11, false, false, false, 0},
      {QStringLiteral("12.35"), 10, false, false, true, 450},
      {QString(), 9, false, false, true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.toStdString());
    auto prepared = [&](int foreColour) {
      auto pic = canvas(160, 120);
      pic->Scale(0, 120, 160, 0);
      pic->setFontName(QStringLiteral("ＭＳ ゴシック"));
      pic->setFontSize(c.size);
      pic->setFontBold(c.bold);
      pic->setFontUnderline(c.underline);
      pic->setFontTransparent(c.transparent);
      pic->setFontEscapement(c.escapement);
      pic->setBackColor(0x404040);
      pic->Line(0, 0, 160, 120, 0x102030, LineBox::BF);
      pic->setForeColor(foreColour);
      pic->setCurrentX(30.4);
      pic->setCurrentY(70.6);
      return pic;
    };
    auto printed = [&](int foreColour) {
      auto pic = prepared(foreColour);
      pic->Print(c.text);
      return pic->picture().copy();
    };
    // the reference: drawText at the print position, as text was drawn before it was kept
    QImage plain = prepared(0x00FFFF)->picture().copy();
    {
      const QPoint at(30, 49);  // (30.4, 70.6) on the y-up scale of 160 x 120
      QPainter p(&plain);
      p.setRenderHint(QPainter::TextAntialiasing, false);
      const QFont f = makeFont(QStringLiteral("ＭＳ ゴシック"), c.size, c.bold, false, c.underline);
      p.setFont(f);
      p.setPen(toQColor(0x00FFFF));
      const QFontMetricsF fm(p.font(), p.device());
      p.translate(at);
      p.rotate(-c.escapement / 10.0);
      if (!c.transparent) p.fillRect(QRectF(0, 0, fm.horizontalAdvance(c.text), fm.height()), toQColor(0x404040));
      p.drawText(QPointF(0, fm.ascent()), c.text);
    }
    if (!c.text.isEmpty()) {
      EXPECT_GT(differingPixels(plain, prepared(0)->picture()), 0) << "the text shows";
    }
    EXPECT_EQ(differingPixels(printed(0x00FFFF), plain), 0);
    printed(0xFF00FF);
    EXPECT_EQ(differingPixels(printed(0x00FFFF), plain), 0);
  }
}

// Texts land on the pixels a plain drawText gives, wherever they fall: inside, across every
// edge, wholly outside, far outside; in several fonts and colours, held and not, the first
// time and again once their pixels are kept.
TEST(PictureBoxTest, TextsAtAnyPlaceMatchPlainDrawText) {
  struct Font {
    double size;
    bool bold;
  };
  const Font fonts[] = {{6, false}, {9, false}, {12.5, true}, {22, false}};
  const QString texts[] = {QStringLiteral("FG1"), QStringLiteral("基礎ＦＧ２"), QStringLiteral("1,250.5"),
                           QStringLiteral("  "), QString(), QStringLiteral("W12 (壁)")};
  const int w = 120, h = 80;
  std::vector<QPoint> places = {{0, 0}, {-3, 10}, {110, 70}, {w - 1, h - 1}, {50, -8}, {-200, -200},
                                {w, h}, {30, h - 2}, {-3000000, 40}, {40, 30000000}, {-40000000, 5}};
  std::srand(11);
  for (int i = 0; i < 40; ++i) places.emplace_back(std::rand() % (w + 60) - 30, std::rand() % (h + 40) - 20);
  for (bool held : {false, true}) {
    for (const Font& f : fonts) {
      SCOPED_TRACE(f.size);
      auto pic = canvas(w, h);
      pic->setFontName(QStringLiteral("ＭＳ ゴシック"));
      pic->setFontSize(f.size);
      pic->setFontBold(f.bold);
      pic->Line(0, 0, 2000, 1000, 0x203040, LineBox::BF);
      QImage want = pic->picture().copy();
      QPainter ref(&want);
      ref.setRenderHint(QPainter::TextAntialiasing, false);
      ref.setFont(makeFont(QStringLiteral("ＭＳ ゴシック"), f.size, f.bold, false, false));
      const double ascent = QFontMetricsF(ref.font(), ref.device()).ascent();
      {
        PaintHold hold(held ? pic.get() : nullptr);
        for (int round = 0; round < 2; ++round)
          for (size_t k = 0; k < places.size(); ++k) {
            const QString& text = texts[(k + size_t(round)) % std::size(texts)];
            const int colour = round ? 0x00FFFF : 0x8040C0 + int(k);
            pic->setForeColor(colour);
            pic->TextOutPx(places[k].x(), places[k].y(), text);
            ref.setPen(toQColor(colour));
            ref.drawText(QPointF(places[k].x(), places[k].y() + ascent), text);
          }
      }
      ref.end();
      EXPECT_EQ(differingPixels(pic->picture(), want), 0) << "held " << held;
    }
  }
}
