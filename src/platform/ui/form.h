#pragma once
// Form: the base of every window. Geometry in twips, Load/Activate/QueryUnload/Unload hooks,
// a menu bar of MenuItems, and the registry Forms through which one window shows, finds or unloads
// another by name.
#include <QMenuBar>
#include <QPointer>
#include <QString>
#include <vector>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <map>

#include "platform/ui/control.h"
#include "platform/ui/key_preview.h"

namespace vbui {

// UnloadMode values of QueryUnload.
enum UnloadModeConst { vbFormControlMenu = 0, vbFormCode = 1, vbAppWindows = 2, vbAppTaskManager = 3 };

class Form : public QWidget, public ScaleHost, public KeyPreviewHost {
 public:
  explicit Form(const QString& name, QWidget* parent = nullptr);
  ~Form() override;

  QString Name() const { return name_; }

  // ---- hooks (override in windows) ----
  virtual void Form_Load() {}
  virtual void Form_Activate() {}
  virtual void Form_Deactivate() {}
  virtual void Form_QueryUnload(int& cancel, int unloadMode) { (void)cancel; (void)unloadMode; }
  virtual void Form_Unload(int& cancel) { (void)cancel; }
  virtual void Form_Resize() {}
  virtual void Form_KeyDown(int& keyCode, int shift) { (void)keyCode; (void)shift; }
  virtual void Form_KeyPress(int& keyAscii) { (void)keyAscii; }
  // Mouse wheel anywhere over the window that no control took: delta in 1/120 notches (positive
  // away from the user), pointer position in twips in the window.
  virtual void Form_MouseWheel(int delta, double x, double y) { (void)delta; (void)x; (void)y; }

  // ---- lifecycle ----
  bool isLoaded() const { return loaded_; }
  void Load();   // runs Form_Load once (registers the form under its name)
  // Loads when needed, shows, raises Form_Activate when it becomes the active form (after Form_Load
  // has returned when shown from inside it).
  void Show();
  void Hide();
  // Unloads through QueryUnload(vbFormCode) and Unload; false when a hook cancelled. A form made by
  // Forms' factory is deleted later (referencing it by name afterwards creates a fresh one); a form
  // the caller made is only hidden and left to its owner.
  bool Unload();

  // ---- geometry in twips ----
  double Left() const;
  double Top() const;
  double Width() const;
  double Height() const;
  void setLeft(double twips);
  void setTop(double twips);
  void setWidth(double twips);   // rounded to whole pixels; read back the result
  void setHeight(double twips);
  void Move(double left, double top = -1.0e300, double width = -1.0e300, double height = -1.0e300);
  double ScaleWidth() const;   // client area in twips (below the menu bar)
  double ScaleHeight() const;
  double TwipsPerPixelX() const;
  double TwipsPerPixelY() const;
  ChildScale childScale() const override;

  // ---- appearance ----
  QString Caption() const { return windowTitle(); }
  void setCaption(const QString& c) { setWindowTitle(c); }
  int BackColor() const { return backColor_; }
  void setBackColor(int c);
  int ForeColor() const { return foreColor_; }
  void setForeColor(int c) { foreColor_ = c; }
  QString FontName() const { return fontName_; }
  void setFontName(const QString& n);
  double FontSize() const { return fontSize_; }
  void setFontSize(double pt);
  bool FontBold() const { return fontBold_; }
  void setFontBold(bool b);
  bool Visible() const { return isVisible(); }
  void setVisible(bool v) override;
  bool Enabled() const { return isEnabled(); }
  void setEnabled(bool e) { QWidget::setEnabled(e); }
  // 1 fixed single (the default): no resizing, no maximise; 2 sizable
  int BorderStyle() const { return borderStyle_; }
  void setBorderStyle(int b);
  // False: the title bar has no system menu and no buttons (the user cannot close the window).
  bool ControlBox() const { return controlBox_; }
  void setControlBox(bool on);
  int WindowState() const;  // 0 normal, 1 minimised, 2 maximised
  void setWindowState(int s);
  bool KeyPreview() const { return keyPreview_; }
  void setKeyPreview(bool k) { keyPreview_ = k; }
  // Text measures in twips in the form's font.
  double TextWidth(const QString& text) const;
  double TextHeight(const QString& text) const;
  QMenuBar* menuBar();
  // A control of this window by its Name (and Index for an element of a control array), or nullptr.
  Control* control(const QString& name, int index = -1) const;
  // Shows a menu item's submenu at the pointer (tests may replace the handler with setPopupHandler).
  void PopupMenu(class MenuItem* menu);
  static void setPopupHandler(std::function<void(class MenuItem*)> handler);

  // KeyPreviewHost
  bool keyPreview() const override { return keyPreview_; }
  void previewKeyDown(int& keyCode, int shift) override { Form_KeyDown(keyCode, shift); }
  void previewKeyPress(int& keyAscii) override { Form_KeyPress(keyAscii); }

 protected:
  void closeEvent(QCloseEvent* e) override;
  bool event(QEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void wheelEvent(QWheelEvent* e) override;

 private:
  friend class Forms;
  friend class MenuItem;
  bool runUnload(int mode);
  int menuHeight() const;
  void applyTitleBar();

  QString name_;
  void activate();
  bool loaded_ = false, unloading_ = false;
  bool inLoad_ = false, activatePending_ = false;
  bool ownedByForms_ = false;  // made by a factory: deleted after Unload
  std::vector<class MenuItem*> menuItems_;  // the form's menu items, each gone with it at the latest
  int backColor_ = 0x8000000F, foreColor_ = 0x80000012;
  QString fontName_ = QStringLiteral("ＭＳ ゴシック");
  double fontSize_ = 9;
  bool fontBold_ = false;
  int borderStyle_ = 1;
  bool controlBox_ = true;
  bool keyPreview_ = false;
  QMenuBar* menuBar_ = nullptr;
};

// The loaded windows by name, and the factories that create them.
class Forms {
 public:
  using Factory = std::function<Form*()>;
  static void registerFactory(const QString& name, Factory f);
  template <class T>
  static void registerForm(const QString& name) {
    registerFactory(name, [] { return new T; });
  }
  // The loaded form, or a new one created by its factory and loaded (nullptr without a factory).
  static Form* get(const QString& name);
  template <class T>
  static T* get(const QString& name) { return dynamic_cast<T*>(get(name)); }
  // The loaded form or nullptr; never creates one.
  static Form* find(const QString& name);
  static void show(const QString& name);
  // Unloads a loaded form by name; no effect when it is not loaded. False when it refused.
  static bool unload(const QString& name);
  static void unloadAllExcept(const QStringList& keep);
  static QStringList loadedNames();
  static Form* activeForm();
  // Forgets every form without asking and deletes those its factories made (tests, program end).
  static void reset();

 private:
  friend class Form;
  static std::map<QString, QPointer<Form>>& loaded();
  static std::map<QString, Factory>& factories();
  static QPointer<Form>& active();
};

}  // namespace vbui
