/*
 * Builds on Qt's Fusion style to draw disabled text as grey with a white copy below it, and a
 * dotted focus frame on push buttons. The colours come from two functions that serve both the text
 * drawing and the palette, so the two agree. InstallStyle puts the style and its palette on the
 * application.
 */
#include "platform/ui/style.h"

#include <QApplication>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOptionFocusRect>

namespace vbui {

QColor DisabledTextColor() { return QColor(0x80, 0x80, 0x80); }
QColor DisabledEmbossColor() { return QColor(0xFF, 0xFF, 0xFF); }

void SetDisabledColors(QPalette& pal) {
  // Only the Disabled group is changed, so active and inactive widgets keep their colours.
  for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
    pal.setColor(QPalette::Disabled, role, DisabledTextColor());
  pal.setColor(QPalette::Disabled, QPalette::Light, DisabledEmbossColor());
}

EtchedStyle::EtchedStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

int EtchedStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                           QStyleHintReturn* returnData) const {
  // Etching is reported as on and dithering as off, so code that asks the style follows the same
  // look; other hints go to Fusion.
  if (hint == SH_EtchDisabledText) return 1;
  if (hint == SH_DitherDisabledText) return 0;
  return QProxyStyle::styleHint(hint, option, widget, returnData);
}

void EtchedStyle::drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& pal, bool enabled,
                               const QString& text, QPalette::ColorRole textRole) const {
  if (enabled || text.isEmpty()) {
    QProxyStyle::drawItemText(painter, rect, flags, pal, enabled, text, textRole);
    return;
  }
  const QPen saved = painter->pen();
  // The white copy goes first, one pixel right and down, so that the grey text lies on top of it.
  // For a rectangle at (10, 10) the white text is laid out from (11, 11).
  painter->setPen(DisabledEmbossColor());
  painter->drawText(rect.translated(1, 1), flags, text);
  painter->setPen(DisabledTextColor());
  painter->drawText(rect, flags, text);
  painter->setPen(saved);
}

void EtchedStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                              const QWidget* widget) const {
  // The base drawing comes first, otherwise the button would cover the focus frame.
  QProxyStyle::drawControl(element, option, painter, widget);
  if (element == CE_PushButton && (option->state & State_HasFocus)) {
    QStyleOptionFocusRect focus;
    // Only the common base part is copied, such as state and palette; the rectangle is then
    // narrowed to the button's focus area.
    focus.QStyleOption::operator=(*option);
    focus.rect = subElementRect(SE_PushButtonFocusRect, option, widget);
    drawPrimitive(PE_FrameFocusRect, &focus, painter, widget);
  }
}

void EtchedStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                const QWidget* widget) const {
  if (element != PE_FrameFocusRect) {
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    return;
  }
  painter->save();
  painter->setRenderHint(QPainter::Antialiasing, false);
  // A pen of width 0 is cosmetic: it stays one pixel wide under any painter scale.
  painter->setPen(QPen(option->palette.color(QPalette::Active, QPalette::ButtonText), 0, Qt::DotLine));
  painter->setBrush(Qt::NoBrush);
  // With a one-pixel pen drawRect covers one pixel more than the given width and height, so a 20
  // by 10 rectangle is drawn as 19 by 9 to stay inside.
  painter->drawRect(option->rect.adjusted(0, 0, -1, -1));
  painter->restore();
}

void EtchedStyle::polish(QPalette& pal) {
  // The base style runs first so that its changes can't replace the disabled colours.
  QProxyStyle::polish(pal);
  SetDisabledColors(pal);
}

void InstallStyle() {
  // A repeated call does nothing, which leaves a palette changed since then untouched.
  if (dynamic_cast<EtchedStyle*>(QApplication::style())) return;
  // QApplication takes ownership of the style, so it is not deleted here.
  QApplication::setStyle(new EtchedStyle);
  QPalette pal = QApplication::style()->standardPalette();
  SetDisabledColors(pal);
  QApplication::setPalette(pal);
}

}  // namespace vbui
