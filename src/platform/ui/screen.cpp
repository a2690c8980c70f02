/*
 * Sizes and resolution come from an override if one is set, then from the primary screen, then
 * from fixed defaults when there is no screen. Twip values are worked out from these on each call,
 * so a changed override takes effect at once. The mouse pointer is kept as a number and mapped to
 * Qt's override cursor.
 */
#include "platform/ui/screen.h"

#include <QApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QScreen>

namespace vbui {

namespace {
QSize g_sizeOverride;
double g_dpiOverride = 0;
int g_pointer = 0;

double dpiX() {
  if (g_dpiOverride > 0) return g_dpiOverride;
  if (QScreen* s = QGuiApplication::primaryScreen()) return s->logicalDotsPerInchX();
  return 96.0;
}
double dpiY() {
  if (g_dpiOverride > 0) return g_dpiOverride;
  if (QScreen* s = QGuiApplication::primaryScreen()) return s->logicalDotsPerInchY();
  return 96.0;
}
}  // namespace

// A twip is 1/1440 inch, so 96 dpi gives 15 and a 1024-pixel width is 15360 twips.
double Screen::TwipsPerPixelX() { return 1440.0 / dpiX(); }
double Screen::TwipsPerPixelY() { return 1440.0 / dpiY(); }

QSize Screen::pixelSize() {
  // Both dimensions must be above zero for the override to count.
  if (g_sizeOverride.isValid() && !g_sizeOverride.isEmpty()) return g_sizeOverride;
  if (QScreen* s = QGuiApplication::primaryScreen()) return s->size();
  return QSize(1024, 768);
}

double Screen::Width() { return pixelSize().width() * TwipsPerPixelX(); }
double Screen::Height() { return pixelSize().height() * TwipsPerPixelY(); }

void Screen::setPixelSizeOverride(QSize px) { g_sizeOverride = px; }
void Screen::setDpiOverride(double dpi) { g_dpiOverride = dpi; }

void Screen::setMousePointer(int pointer) {
  if (pointer == g_pointer) return;
  // Qt stacks override cursors, so the earlier one is popped before another is pushed. Going from
  // 11 to 2 and then to 0 leaves nothing of ours on the stack.
  if (g_pointer != 0 && QGuiApplication::overrideCursor()) QGuiApplication::restoreOverrideCursor();
  g_pointer = pointer;
  if (pointer == 11) QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
  else if (pointer == 2) QGuiApplication::setOverrideCursor(QCursor(Qt::CrossCursor));
  else if (pointer != 0) QGuiApplication::setOverrideCursor(QCursor(Qt::ArrowCursor));
}

int Screen::MousePointer() { return g_pointer; }

}  // namespace vbui
