#pragma once
// Colours as the windows code writes them: &HBBGGRR (red in the low byte),
// plus the few system colours (&H800000xx) the designs use.
#include "platform/core/palette.h"

#include <QColor>
#include <cstdint>

namespace vbui {

inline constexpr int vbBlack = vb::palette::kBlack;
inline constexpr int vbWhite = vb::palette::kWhite;
inline constexpr int vbRed = vb::palette::kRed;
inline constexpr int vbGreen = vb::palette::kGreen;
inline constexpr int vbBlue = vb::palette::kBlue;
inline constexpr int vbYellow = vb::palette::kYellow;
inline constexpr int vbMagenta = vb::palette::kMagenta;
inline constexpr int vbCyan = vb::palette::kCyan;
inline constexpr int vbButtonFace = int(0x8000000F);
inline constexpr int vbWindowBackground = int(0x80000005);
inline constexpr int vbWindowText = int(0x80000008);
inline constexpr int vbButtonText = int(0x80000012);

// &HBBGGRR (or a system colour) to a QColor.
QColor toQColor(int vbColor);
// A QColor to &HBBGGRR.
int fromQColor(const QColor& c);
// RGB(r, g, b) as VB builds it.
inline constexpr int RGB(int r, int g, int b) { return (r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16); }
// &HBBGGRR to an opaque QImage pixel (0xFFRRGGBB), as toQColor(vbColor).rgb() gives it.
inline uint32_t pixelOf(int vbColor) {
  const uint32_t v = uint32_t(vbColor);
  if (v & 0x80000000u) return toQColor(vbColor).rgb();
  return 0xFF000000u | ((v & 0xFFu) << 16) | (v & 0xFF00u) | ((v >> 16) & 0xFFu);
}
// &HBBGGRR to the 0x00RRGGBB layout of QImage pixels (alpha dropped).
inline uint32_t toPixelRgb(int vbColor) { return pixelOf(vbColor) & 0xFFFFFFu; }

}  // namespace vbui
