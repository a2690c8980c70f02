#pragma once
// Labels, buttons, text/combo/list boxes, frames, option buttons, check boxes, images, timers,
// progress bars, the tab control and control arrays. Geometry is in the container's units (see Control).
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QCheckBox>
#include <QRadioButton>
#include <QTabBar>
#include <QTimer>
#include <QWidget>
#include <map>
#include "platform/core/vb_error.h"
#include "platform/ui/control.h"

namespace vbui {

// VB alignment of labels and text boxes.
enum AlignmentConst { vbLeftJustify = 0, vbRightJustify = 1, vbCenter = 2 };

class Label : public QWidget, public Control {
 public:
  explicit Label(QWidget* parent, const QString& caption = QString());
  QString Caption() const { return caption_; }
  void setCaption(const QString& c);
  bool AutoSize() const { return autoSize_; }
  void setAutoSize(bool a);
  bool WordWrap() const { return wordWrap_; }
  void setWordWrap(bool w);
  int BorderStyle() const { return borderStyle_; }  // 0 none, 1 fixed single
  void setBorderStyle(int b);
  int BackStyle() const { return backStyle_; }  // 0 transparent, 1 opaque
  void setBackStyle(int b);
  int Alignment() const { return alignment_; }
  void setAlignment(int a);
  // Whether a caption would stand whole inside the label as it is now sized, wrapped as painted.
  bool CaptionFits(const QString& text) const;
  // The pixels around the caption inside the label (its border and the clear pixels beside it):
  // a caption of w by h pixels stands whole in a label of w + CaptionMargins().width() by
  // h + CaptionMargins().height().
  QSize CaptionMargins() const;
  // The size an auto-sized label takes for its caption, measured afresh (the label keeps the
  // sizes it has measured and looks them up).
  QSize fitUncached() const;

  void setLeft(double v) override;
  void setTop(double v) override;
  void setWidth(double v) override;
  void setHeight(double v) override;

  // Raised after the caption changed to another text.
  std::function<void()> onChange;
  // Raised after the label moved or changed its size, also by a new caption or font.
  std::function<void()> onPlaced;

 protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
  void fontChanged() override;
  void colorsChanged() override;

 private:
  void fit();
  // Makes a change and raises onPlaced when the label no longer stands where it stood before.
  void placing(const std::function<void()>& change);
  QRectF captionArea() const;
  QTextOption captionOption() const;
  QString caption_;
  bool autoSize_ = false, wordWrap_ = false;
  int borderStyle_ = 0, backStyle_ = 1, alignment_ = 0;
  bool pressed_ = false;
};

class CommandButton : public QPushButton, public Control {
 public:
  explicit CommandButton(QWidget* parent, const QString& caption = QString());
  // A carriage return in a caption starts a new line on the face; Caption answers the text as set.
  QString Caption() const;
  void setCaption(const QString& c);
  int Style() const { return style_; }  // 0 standard, 1 graphical (BackColor and Picture shown)
  void setStyle(int s);
  void setPicture(const QPixmap& p);
  QPixmap Picture() const { return picture_; }
  void setValue(bool v);  // true clicks the button
  void setBackColor(int c) override;
  void click();           // raises Click when enabled

 protected:
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void hideEvent(QHideEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void keyReleaseEvent(QKeyEvent* e) override;
  void focusInEvent(QFocusEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;

 private:
  void restyle();
  int style_ = 0;
  QPixmap picture_;
  QString caption_;
};

// IMEMode values.
enum IMEModeConst { vbIMENoOp = 0, vbIMEOn = 1, vbIMEOff = 2, vbIMEDisable = 3, vbIMEHiragana = 4 };

class TextBox : public QLineEdit, public Control {
 public:
  explicit TextBox(QWidget* parent, const QString& text = QString());
  QString Text() const { return text(); }
  void setText(const QString& t);
  int SelStart() const;
  void setSelStart(int s);
  int SelLength() const;
  void setSelLength(int n);
  QString SelText() const { return selectedText(); }
  // The characters the user may type or paste, 0 for no limit. A text set from code is kept
  // whole: the user may then type up to its length.
  int MaxLength() const { return maxLength_; }
  void setMaxLength(int n);
  bool Locked() const { return isReadOnly(); }
  void setLocked(bool l) { setReadOnly(l); }
  int Alignment() const;
  void setAlignment(int a);
  int IMEMode() const { return imeMode_; }
  void setIMEMode(int mode);  // on for Japanese entry, off/disable for numbers
  void setImeOpen(bool open) { setIMEMode(open ? vbIMEHiragana : vbIMEOff); }
  int BorderStyle() const { return hasFrame() ? 1 : 0; }
  void setBorderStyle(int b) { setFrame(b != 0); }
  void setForeColor(int c) override;
  void setBackColor(int c) override;

  std::function<void()> onChange;

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  void keyReleaseEvent(QKeyEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
  void focusInEvent(QFocusEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;

 private:
  int imeMode_ = 0;
  int maxLength_ = 0;
  void applyMaxLength(int textLength);
};

// Text box with MultiLine on (remark boxes): the same properties as TextBox; Enter starts a new line.
class MultiLineTextBox : public QPlainTextEdit, public Control {
 public:
  explicit MultiLineTextBox(QWidget* parent, const QString& text = QString());
  QString Text() const { return toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n")); }
  void setText(const QString& t);  // "\r\n" or "\n" line ends
  int SelStart() const;
  void setSelStart(int s);
  int SelLength() const;
  void setSelLength(int n);
  QString SelText() const;
  bool Locked() const { return isReadOnly(); }
  void setLocked(bool l) { setReadOnly(l); }
  int IMEMode() const { return imeMode_; }
  void setIMEMode(int mode);
  void setForeColor(int c) override;
  void setBackColor(int c) override;

  std::function<void()> onChange;

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  void keyReleaseEvent(QKeyEvent* e) override;
  void focusInEvent(QFocusEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;

 private:
  int imeMode_ = 0;
};

class ComboBox : public QComboBox, public Control {
 public:
  // style 0 drop-down combo (editable), 2 drop-down list.
  explicit ComboBox(QWidget* parent, int style = 0);
  int Style() const { return style_; }
  void AddItem(const QString& item, int index = -1);
  void RemoveItem(int index);
  void Clear();
  QString List(int index) const;
  void setList(int index, const QString& text);
  int ListCount() const { return count(); }
  int ListIndex() const { return currentIndex(); }
  void setListIndex(int i);  // raises Click
  QString Text() const;
  void setText(const QString& t);
  long ItemData(int index) const;
  void setItemData(int index, long v);
  int SelLength() const;
  void setSelLength(int n);
  void setSelStart(int s);
  int IMEMode() const { return imeMode_; }
  void setIMEMode(int mode);
  void setForeColor(int c) override;
  void setBackColor(int c) override;

  std::function<void()> onChange;
  std::function<void()> onDropDown;

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void keyReleaseEvent(QKeyEvent* e) override;
  void focusInEvent(QFocusEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;
  void showPopup() override;

 private:
  int style_;
  int imeMode_ = 0;
  bool leavingEdit_ = false;  // the edit line is losing the focus
  const QKeyEvent* filteredKey_ = nullptr;   // last key the edit field's filter raised
};

class ListBox : public QListWidget, public Control {
 public:
  explicit ListBox(QWidget* parent);
  void AddItem(const QString& item, int index = -1);
  void RemoveItem(int index);
  void Clear() { clear(); }
  QString List(int index) const;
  void setList(int index, const QString& text);
  int ListCount() const { return count(); }
  int ListIndex() const { return currentRow(); }
  void setListIndex(int i);  // raises Click
  bool Selected(int index) const;
  void setSelected(int index, bool s);
  int TopIndex() const;
  void setTopIndex(int i);
  long ItemData(int index) const;
  void setItemData(int index, long v);
  void setForeColor(int c) override;
  void setBackColor(int c) override;

 protected:
  void mousePressEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;

 private:
  bool inCode_ = false;
};

class Frame : public QGroupBox, public Control {
 public:
  explicit Frame(QWidget* parent, const QString& caption = QString());
  QString Caption() const { return title(); }
  void setCaption(const QString& c) { setTitle(c); }
  int BorderStyle() const { return borderStyle_; }
  void setBorderStyle(int b);
  void setForeColor(int c) override;
  void setBackColor(int c) override;

 protected:
  void mousePressEvent(QMouseEvent* e) override;

 private:
  int borderStyle_ = 1;
};

class OptionButton : public QRadioButton, public Control {
 public:
  explicit OptionButton(QWidget* parent, const QString& caption = QString());
  QString Caption() const { return text(); }
  void setCaption(const QString& c) { setText(c); }
  bool Value() const { return isChecked(); }
  void setValue(bool v);  // true raises Click
  void setForeColor(int c) override;
  void setBackColor(int c) override;

 protected:
  void hideEvent(QHideEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void keyReleaseEvent(QKeyEvent* e) override;
  void focusInEvent(QFocusEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;
};

class CheckBox : public QCheckBox, public Control {
 public:
  explicit CheckBox(QWidget* parent, const QString& caption = QString());
  QString Caption() const { return text(); }
  void setCaption(const QString& c) { setText(c); }
  int Value() const;      // 0 unchecked, 1 checked, 2 grayed
  void setValue(int v);   // raises Click when changed
  void setForeColor(int c) override;
  void setBackColor(int c) override;

 protected:
  void hideEvent(QHideEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void keyReleaseEvent(QKeyEvent* e) override;

 private:
  bool inCode_ = false;
};

// Image control: a picture, stretched when Stretch is on.
class Image : public QLabel, public Control {
 public:
  explicit Image(QWidget* parent);
  void setPicture(const QPixmap& p);
  QPixmap Picture() const { return picture_; }
  bool Stretch() const { return stretch_; }
  void setStretch(bool s);
  int BorderStyle() const { return frameShape() == QFrame::NoFrame ? 0 : 1; }
  void setBorderStyle(int b);

 protected:
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  void refresh();
  QPixmap picture_;
  bool stretch_ = false;
};

class Timer : public QObject {
 public:
  explicit Timer(QObject* parent = nullptr);
  int Interval() const { return interval_; }
  void setInterval(int ms);
  bool Enabled() const { return enabled_; }
  void setEnabled(bool e);
  std::function<void()> onTimer;

 private:
  void update();
  QTimer timer_;
  int interval_ = 0;
  bool enabled_ = true;
};

class ProgressBar : public QProgressBar, public Control {
 public:
  explicit ProgressBar(QWidget* parent);
  double Min() const { return minimum(); }
  double Max() const { return maximum(); }
  double Value() const { return value(); }
  void setMin(double v) { setMinimum(int(v)); }
  void setMax(double v) { setMaximum(int(v)); }
  void setValue(double v);
};

// Tab control whose tabs own controls: create children on page(i); only the current tab's page shows.
class SSTab : public QWidget, public Control {
 public:
  explicit SSTab(QWidget* parent, int tabs = 3);
  int Tabs() const;
  void setTabs(int n);
  int Tab() const { return current_; }
  void setTab(int i);  // raises onTabClick(previous) also when set by code
  QString TabCaption(int i) const;
  void setTabCaption(int i, const QString& c);
  // Tabs per row; more tabs than that stand in several rows, the selected tab's row next to
  // the pages. 0 (the default) keeps every tab in one row.
  int TabsPerRow() const { return tabsPerRow_; }
  void setTabsPerRow(int n);
  int TabRows() const;
  // Where tab i stands on the strip, in pixels of the strip.
  QRect TabRect(int i) const;
  double TabHeight() const;  // container units, of one row
  void setTabHeight(double h);
  QWidget* page(int i) const;
  std::function<void(int previousTab)> onTabClick;

 protected:
  void resizeEvent(QResizeEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;

 private:
  friend class TabRowsStrip;
  void layoutPages();
  void selectByUser(int i);
  int rowHeightPx() const;
  QTabBar* bar_;
  QWidget* rows_ = nullptr;  // the strip of several rows
  std::vector<QWidget*> pages_;
  int current_ = 0;
  int tabsPerRow_ = 0;
  int tabHeightPx_ = 0;
  bool inCode_ = false;
};

// Indexed controls with one handler taking the index: CalcCom(i), WorkLabel(i) ...
template <class T>
class ControlArray {
 public:
  std::function<void(int index)> onClick;
  std::function<void(int index)> onDblClick;
  std::function<void(int index, int button, int shift, double x, double y)> onMouseDown;
  std::function<void(int index, int button, int shift, double x, double y)> onMouseMove;
  std::function<void(int index, int button, int shift, double x, double y)> onMouseUp;
  std::function<void(int index, int& keyCode, int shift)> onKeyDown;
  std::function<void(int index, int& keyAscii)> onKeyPress;
  std::function<void(int index)> onGotFocus;
  std::function<void(int index)> onLostFocus;
  std::function<void(int index, Control* source, double x, double y)> onDragDrop;

  // Elements are reached with arr(i) or arr.at(i); a missing element is vb::Error 340.
  // Adds an element created by the window (its design elements).
  T* add(int index, T* c) {
    c->setIndex(index);
    wire(index, c);
    items_[index] = c;
    return c;
  }
  // VB Load: a new element copying the lowest element's properties, hidden. Returns the existing
  // element when the index is taken.
  T* Load(int index) {
    if (exists(index)) return items_[index];
    if (items_.empty()) throw vb::Error(340, QStringLiteral("Control array element '%1' doesn't exist").arg(index));
    T* first = items_.begin()->second;
    T* c = new T(first->QWidget::parentWidget());
    copyProperties(first, c);
    c->setName(first->Name());
    c->QWidget::hide();
    return add(index, c);
  }
  void Unload(int index) {
    auto it = items_.find(index);
    if (it == items_.end()) return;
    it->second->QWidget::hide();
    it->second->QWidget::deleteLater();
    items_.erase(it);
  }
  bool exists(int index) const { return items_.count(index) != 0; }
  T& operator()(int index) const { return *at(index); }
  T* at(int index) const {
    auto it = items_.find(index);
    if (it == items_.end()) throw vb::Error(340, QStringLiteral("Control array element '%1' doesn't exist").arg(index));
    return it->second;
  }
  int LBound() const { return items_.empty() ? 0 : items_.begin()->first; }
  int UBound() const { return items_.empty() ? -1 : items_.rbegin()->first; }
  int Count() const { return int(items_.size()); }
  const std::map<int, T*>& items() const { return items_; }

 private:
  void wire(int i, T* c) {
    c->onClick = [this, i] { if (onClick) onClick(i); };
    c->onDblClick = [this, i] { if (onDblClick) onDblClick(i); };
    c->onMouseDown = [this, i](int b, int s, double x, double y) { if (onMouseDown) onMouseDown(i, b, s, x, y); };
    c->onMouseMove = [this, i](int b, int s, double x, double y) { if (onMouseMove) onMouseMove(i, b, s, x, y); };
    c->onMouseUp = [this, i](int b, int s, double x, double y) { if (onMouseUp) onMouseUp(i, b, s, x, y); };
    c->onKeyDown = [this, i](int& k, int s) { if (onKeyDown) onKeyDown(i, k, s); };
    c->onKeyPress = [this, i](int& k) { if (onKeyPress) onKeyPress(i, k); };
    c->onGotFocus = [this, i] { if (onGotFocus) onGotFocus(i); };
    c->onLostFocus = [this, i] { if (onLostFocus) onLostFocus(i); };
    c->onDragDrop = [this, i](Control* src, double x, double y) { if (onDragDrop) onDragDrop(i, src, x, y); };
  }
  static void copyProperties(T* from, T* to) {
    to->QWidget::setGeometry(from->QWidget::geometry());
    to->setFontName(from->FontName());
    to->setFontSize(from->FontSize());
    to->setFontBold(from->FontBold());
    to->setFontItalic(from->FontItalic());
    to->setForeColor(from->ForeColor());
    to->setBackColor(from->BackColor());
    to->QWidget::setEnabled(from->QWidget::isEnabled());
    if constexpr (requires { to->setCaption(from->Caption()); }) to->setCaption(from->Caption());
    if constexpr (requires { to->setStyle(from->Style()); }) to->setStyle(from->Style());
    if constexpr (requires { to->setPicture(from->Picture()); }) to->setPicture(from->Picture());
    if constexpr (requires { to->setBorderStyle(from->BorderStyle()); }) to->setBorderStyle(from->BorderStyle());
    if constexpr (requires { to->setBackStyle(from->BackStyle()); }) to->setBackStyle(from->BackStyle());
    if constexpr (requires { to->setAlignment(from->Alignment()); }) to->setAlignment(from->Alignment());
    if constexpr (requires { to->setAutoSize(from->AutoSize()); }) to->setAutoSize(from->AutoSize());
  }
  std::map<int, T*> items_;
};

}  // namespace vbui
