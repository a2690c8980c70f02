#include <gtest/gtest.h>

#include <QImage>

#include "platform/ui/color.h"
#include "platform/ui/picturebox.h"
#include "support/test_support.h"

using namespace vbui;

namespace {

// A black canvas of w x h client pixels.
std::unique_ptr<PictureBox> canvas(int w, int h) {
  auto p = std::make_unique<PictureBox>(nullptr);
  p->setBorderStyle(0);
  p->resize(w, h);
  p->setBackColor(0);
  return p;
}

TEST(PictureBoxTest, XorLineDrawnTwiceRestoresPixels) {
  auto pic = canvas(200, 100);
  pic->Scale(0, 100, 200, 0);
  pic->Line(10, 10, 190, 90, 0xFF0000);
  pic->Circle(100, 50, 30, 0x00FF00);
  const QImage before = pic->picture().copy();
  pic->setDrawMode(vbXorPen);
  pic->Line(0, 0, 200, 100, 0x0000FF);
  pic->Line(20, 80, 180, 20, 0xFFFFFF);
  EXPECT_NE(pic->picture(), before);
  pic->Line(20, 80, 180, 20, 0xFFFFFF);
  pic->Line(0, 0, 200, 100, 0x0000FF);
  EXPECT_EQ(pic->picture(), before);
}

}  // namespace
