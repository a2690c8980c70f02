#pragma once
// What the surface's drawing files share: the fill pattern of a fill style, and whether pixels
// may be written by hand at a line's or text's place.
#include <QPoint>
#include <Qt>
#include <cstdlib>

namespace vbui {

// The brush pattern of a fill style (NoBrush for transparent).
Qt::BrushStyle surfaceBrushStyle(int fillStyle);

// Whether both points lie where writing pixels by hand and the painter agree (far outside, the
// painter's own clipping is left to it).
inline bool nearPicture(QPoint a, QPoint b) {
  constexpr int kFar = 1 << 24;
  return std::abs(a.x()) < kFar && std::abs(a.y()) < kFar && std::abs(b.x()) < kFar && std::abs(b.y()) < kFar;
}

}  // namespace vbui
