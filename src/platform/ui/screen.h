#pragma once
// The screen as the windows see it: size in twips and twips per pixel.
#include <QSize>

namespace vbui {

class Screen {
 public:
  static double TwipsPerPixelX();  // 15 at 96 dpi
  static double TwipsPerPixelY();
  static double Width();   // twips
  static double Height();  // twips
  static QSize pixelSize();
  // Tests fix the screen so results do not depend on the machine (0,0 = real screen).
  static void setPixelSizeOverride(QSize px);
  static void setDpiOverride(double dpi);  // 0 = real
  // VB MousePointer: 0 default, 11 hourglass.
  static void setMousePointer(int pointer);
  static int MousePointer();
};

}  // namespace vbui
