#include "platform/ui/color.h"

namespace vbui {

QColor toQColor(int vbColor) {
  const uint32_t v = uint32_t(vbColor);
  if (v & 0x80000000u) {
    switch (v & 0xFF) {
      case 0x05: return QColor(255, 255, 255);  // window background
      case 0x08: return QColor(0, 0, 0);        // window text
      case 0x0F: return QColor(240, 240, 240);  // button face
      case 0x10: return QColor(160, 160, 160);  // button shadow
      case 0x12: return QColor(0, 0, 0);        // button text
      case 0x0D: return QColor(0, 120, 215);    // highlight
      case 0x0E: return QColor(255, 255, 255);  // highlight text
      case 0x14: return QColor(255, 255, 255);  // 3D highlight
      case 0x11: return QColor(109, 109, 109);  // grey text
      default: return QColor(240, 240, 240);
    }
  }
  return QColor(int(v & 0xFF), int((v >> 8) & 0xFF), int((v >> 16) & 0xFF));
}

int fromQColor(const QColor& c) { return RGB(c.red(), c.green(), c.blue()); }

}  // namespace vbui
