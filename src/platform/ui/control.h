#pragma once
// The common part of every control: position and size in its container's scale units
// (twips on a form or frame, the user scale inside a picture box), visibility, fonts, colours,
// events as std::function members, and manual drag and drop.
#include <QPointF>
#include <QString>
#include <QWidget>
#include <functional>

namespace vbui {

class Control;

// VB mouse buttons and shift states.
enum MouseButtonConst { vbLeftButton = 1, vbRightButton = 2, vbMiddleButton = 4 };
enum ShiftConst { vbShiftMask = 1, vbCtrlMask = 2, vbAltMask = 4 };
// VB key codes of KeyDown (and KeyPress for Backspace and Enter).
enum KeyCodeConst {
  vbKeyBack = 8, vbKeyTab = 9, vbKeyReturn = 13, vbKeyEscape = 27, vbKeySpace = 32,
  vbKeyLeft = 37, vbKeyUp = 38, vbKeyRight = 39, vbKeyDown = 40
};

// Mapping from a container's coordinates to its pixels: unit = left + (px - origin.x) * unitsPerPixelX.
struct ChildScale {
  double left = 0, top = 0;
  double unitsPerPixelX = 15, unitsPerPixelY = 15;
  QPoint origin;
};

// Implemented by containers with a scale of their own (Form, PictureBox).
class ScaleHost {
 public:
  virtual ~ScaleHost() = default;
  virtual ChildScale childScale() const = 0;
};

// The scale that children of this widget use (twips when it has none).
ChildScale childScaleOf(const QWidget* container);

// Qt key / mouse state to VB codes.
int vbKeyCode(int qtKey, Qt::KeyboardModifiers mods);
int vbShift(Qt::KeyboardModifiers mods);
int vbButton(Qt::MouseButton b);
int vbButtons(Qt::MouseButtons b);

// Whether a KeyPress or KeyDown key is Enter; an Enter is taken (the key becomes 0), so the
// control does not see it.
bool EnterTaken(int& key);
// Enter typed into the box (a combo or text box) runs ok, usually its OK button's click;
// the box does not see that key. Other keys reach the box as typed.
void EnterRuns(Control& box, std::function<void()> ok);

class Control {
 public:
  explicit Control(QWidget* self);
  virtual ~Control();

  QWidget* widget() const { return self_; }
  static Control* from(QWidget* w);  // nullptr when the widget is no Control
  // The control with the keyboard focus (VB Screen.ActiveControl), or nullptr.
  static Control* active();

  QString Name() const { return name_; }
  void setName(const QString& n);
  int Index() const { return index_; }  // element index in a control array, -1 when none
  void setIndex(int i) { index_ = i; }
  QString Tag() const { return tag_; }
  void setTag(const QString& t) { tag_ = t; }

  // Geometry in the container's units. Width/Height are lengths (never negative).
  double Left() const;
  double Top() const;
  double Width() const;
  double Height() const;
  virtual void setLeft(double v);
  virtual void setTop(double v);
  virtual void setWidth(double v);
  virtual void setHeight(double v);
  void Move(double left, double top = kKeep, double width = kKeep, double height = kKeep);
  static constexpr double kKeep = -1.0e300;

  // Own flag and those of the containers up to the window: a control in a hidden picture box is not visible.
  bool Visible() const;
  virtual void setVisible(bool v);
  // The container (form, frame, picture box ...); setContainer moves the control into another one,
  // keeping its place on the screen.
  QWidget* Container() const;
  void setContainer(QWidget* container);
  bool Enabled() const;
  virtual void setEnabled(bool e);
  void SetFocus();
  void ZOrder(int position = 0);  // 0 front, 1 back
  void Refresh();

  virtual int ForeColor() const { return foreColor_; }
  virtual void setForeColor(int c);
  virtual int BackColor() const { return backColor_; }
  virtual void setBackColor(int c);

  QString FontName() const { return fontName_; }
  void setFontName(const QString& n);
  double FontSize() const { return fontSize_; }
  void setFontSize(double pt);
  bool FontBold() const { return fontBold_; }
  void setFontBold(bool b);
  bool FontItalic() const { return fontItalic_; }
  void setFontItalic(bool b);
  bool FontUnderline() const { return fontUnderline_; }
  void setFontUnderline(bool b);

  QString ToolTipText() const;
  void setToolTipText(const QString& t);

  // Manual drag: 1 begin (the drop goes to the control under the pointer when the button is released),
  // 0 cancel, 2 end (drop now at the pointer).
  void Drag(int action = 1);
  // Carries this control along with its top-left corner at the pointer until a drop: the release
  // of the button held since the start over a control that takes drops, else the next press
  // (a press over no such control hides it). Escape ends it and hides it.
  void DragFloat();
  bool dragging() const { return dragging_; }
  // Delivers a drop of source on this control at a point in this control's own coordinates.
  void dropFrom(Control* source, double x, double y);

  // Events.
  std::function<void()> onClick;
  std::function<void()> onDblClick;
  std::function<void(int button, int shift, double x, double y)> onMouseDown;
  std::function<void(int button, int shift, double x, double y)> onMouseMove;
  std::function<void(int button, int shift, double x, double y)> onMouseUp;
  std::function<void(int& keyCode, int shift)> onKeyDown;
  std::function<void(int& keyCode, int shift)> onKeyUp;
  std::function<void(int& keyAscii)> onKeyPress;
  std::function<void()> onGotFocus;
  std::function<void()> onLostFocus;
  std::function<void(Control* source, double x, double y)> onDragDrop;

  // Point in this control's own coordinates for a widget pixel (a picture box's user scale, else
  // container units from the control's corner).
  virtual QPointF ownPoint(QPointF px) const;

 protected:
  // Controls start visible, as designed. One made inside a window not yet shown comes up with the
  // window, so it is not measured for a natural size before its own place is set.
  void startVisible();
  virtual void fontChanged();
  virtual void colorsChanged();
  // Standard event plumbing for subclasses: call from their event overrides. Returns true when the
  // event was consumed (a key cancelled by the handler).
  bool handleMousePress(QMouseEvent* e);
  void handleMouseMove(QMouseEvent* e);
  void handleMouseRelease(QMouseEvent* e);
  bool handleKeyPress(QKeyEvent* e, QString* replacement = nullptr);
  void handleKeyRelease(QKeyEvent* e);
  // Focus that leaves for another window (a message box, another program) and comes back is no
  // change of focus between controls: neither LostFocus nor GotFocus fires for it.
  void handleFocusIn(Qt::FocusReason reason);
  void handleFocusOut(Qt::FocusReason reason);

  QWidget* self_;
  QString name_, tag_;
  int index_ = -1;
  int foreColor_ = 0x80000012;
  int backColor_ = 0x8000000F;
  QString fontName_ = QStringLiteral("ＭＳ ゴシック");
  double fontSize_ = 9;
  bool fontBold_ = false, fontItalic_ = false, fontUnderline_ = false;
  bool dragging_ = false;
  bool focusAway_ = false;  // focus went to another window
  friend class DragTracker;
};

}  // namespace vbui
