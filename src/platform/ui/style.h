#pragma once
// The look of disabled text as the system draws it: grey (&H808080) with a white emboss one
// pixel down and right on captions (menu titles, labels, buttons, frames, option boxes);
// grey in text boxes and menu items, whatever colours the control was given. The control
// with the focus shows the dotted focus rectangle (buttons inside their face).
#include <QProxyStyle>

namespace vbui {

class EtchedStyle : public QProxyStyle {
 public:
  EtchedStyle();
  int styleHint(StyleHint hint, const QStyleOption* option = nullptr, const QWidget* widget = nullptr,
                QStyleHintReturn* returnData = nullptr) const override;
  void drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& pal, bool enabled,
                    const QString& text, QPalette::ColorRole textRole = QPalette::NoRole) const override;
  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget = nullptr) const override;
  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
  void polish(QPalette& pal) override;
  using QProxyStyle::polish;
};

// Grey of disabled text, and the emboss under it.
QColor DisabledTextColor();
QColor DisabledEmbossColor();

// The disabled colours of a palette: the text roles grey, Light white.
void SetDisabledColors(QPalette& pal);

// Installs EtchedStyle and its palette on the application (once).
void InstallStyle();

}  // namespace vbui
