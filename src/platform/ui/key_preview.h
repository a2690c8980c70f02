#pragma once
// A window that sees key events before its controls (VB KeyPreview).
#include <QWidget>

namespace vbui {

class KeyPreviewHost {
 public:
  virtual ~KeyPreviewHost() = default;
  virtual bool keyPreview() const = 0;
  virtual void previewKeyDown(int& keyCode, int shift) = 0;
  virtual void previewKeyPress(int& keyAscii) = 0;
  // The host of the window that holds the widget, or nullptr.
  static KeyPreviewHost* of(QWidget* w) { return w ? dynamic_cast<KeyPreviewHost*>(w->window()) : nullptr; }
};

}  // namespace vbui
