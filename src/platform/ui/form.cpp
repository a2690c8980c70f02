/*
 * Implements the life cycle of a window and the registry that finds windows by name. Show loads a
 * form when needed, which registers it and runs Form_Load, and then makes it the active form;
 * Unload and the close button both go through runUnload, where the hooks may refuse. The flags
 * loaded_, unloading_ and inLoad_ guard against nested calls, since hooks may show or unload forms
 * themselves. Forms holds QPointers, so a destroyed form leaves a null entry rather than a
 * dangling one. Geometry is kept by Qt in pixels and converted to twips at each call.
 */
#include "platform/ui/form.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMenu>
#include <QWheelEvent>

#include "platform/core/replace_file.h"
#include "platform/ui/color.h"
#include "platform/ui/menu.h"
#include "platform/ui/event_guard.h"
#include "platform/ui/fonts.h"
#include "platform/ui/screen.h"

namespace vbui {

Form::Form(const QString& name, QWidget* parent) : QWidget(parent, Qt::Window), name_(name) {
  setObjectName(name);
  // Closing must not delete the object: runUnload decides that, and a form made by a caller stays
  // with its owner.
  setAttribute(Qt::WA_DeleteOnClose, false);
  setFont(makeFont(fontName_, fontSize_, fontBold_));
  setBackColor(backColor_);
  // At 15 twips per pixel this is 320 by 240 pixels.
  resize(int(std::lround(4800 / Screen::TwipsPerPixelX())), int(std::lround(3600 / Screen::TwipsPerPixelY())));
  // Every window lays itself out once for the screen: none is resized or maximised by the user.
  setBorderStyle(1);
}

Form::~Form() {
  // the items a window made for its menus and never deleted (each takes itself off the list)
  while (!menuItems_.empty()) delete menuItems_.back();
  // The entry goes only if it is dead or points here; another form loaded under the same name
  // keeps its place.
  auto& l = Forms::loaded();
  auto it = l.find(name_);
  if (it != l.end() && (it->second.isNull() || it->second.data() == this)) l.erase(it);
}

void Form::Load() {
  if (loaded_) return;
  // Set before Form_Load runs, so a nested Load returns at once and Forms::find already sees the
  // form from inside the hook.
  loaded_ = true;
  auto& l = Forms::loaded();
  auto it = l.find(name_);
  if (it == l.end() || it->second.isNull() || it->second.data() != this) l[name_] = this;
  inLoad_ = true;
  Form_Load();
  inLoad_ = false;
  // Form_Load may have unloaded the form again; then the postponed activation is skipped.
  if (activatePending_ && loaded_ && !unloading_) {
    activatePending_ = false;
    activate();
  }
}

void Form::activate() {
  QPointer<Form>& act = Forms::active();
  if (act.data() == this) return;
  Form* prev = act.data();
  // Recorded before either hook runs, so activeForm() already gives the new form inside them and a
  // nested activate of the same form does nothing.
  act = this;
  if (prev) prev->Form_Deactivate();
  Form_Activate();
}

void Form::Show() {
  if (!loaded_) Load();
  // Form_Load may have unloaded the form, in which case there is nothing to show.
  if (!loaded_ || unloading_) return;
  // The base version is named on purpose: the override of setVisible calls Show and would recurse.
  QWidget::setVisible(true);
  raise();
  activateWindow();
  if (inLoad_) activatePending_ = true;
  else activate();
}

void Form::Hide() { QWidget::setVisible(false); }

// QWidget::show() ends up here as well, so a form shown the plain Qt way is still loaded and
// activated.
void Form::setVisible(bool v) {
  if (v) Show();
  else QWidget::setVisible(false);
}

bool Form::runUnload(int mode) {
  // A form that is not loaded, or is already going, counts as unloaded, so the hooks do not run
  // again.
  if (!loaded_ || unloading_) return true;
  int cancel = 0;
  Form_QueryUnload(cancel, mode);
  // A refusal here comes before Form_Unload, so the form stays loaded and its unload code has not
  // run.
  if (cancel) return false;
  Form_Unload(cancel);
  if (cancel) return false;
  vb::WaitForLaterFlushes();   // what the window wrote is on the disk once it has gone
  // From here on there is no refusal. A close event that arrives now is accepted without asking
  // the hooks.
  unloading_ = true;
  loaded_ = false;
  QWidget::setVisible(false);
  auto& l = Forms::loaded();
  auto it = l.find(name_);
  if (it != l.end() && it->second.data() == this) l.erase(it);
  if (Forms::active().data() == this) Forms::active() = nullptr;
  // Deletion waits for the event loop, because the call may come from one of the form's own
  // handlers. Until then unloading_ stays true, which keeps Show from bringing the form back.
  if (ownedByForms_) deleteLater();
  else unloading_ = false;  // the owner may load it again
  return true;
}

bool Form::Unload() { return runUnload(vbFormCode); }

void Form::closeEvent(QCloseEvent* e) {
  if (unloading_) {
    e->accept();
    return;
  }
  // an error in the unload hooks keeps the window, as a refusal does
  bool unloaded = false;
  RunGuarded([&] { unloaded = runUnload(vbFormControlMenu); });
  if (unloaded) e->accept();
  else e->ignore();
}

bool Form::event(QEvent* e) {
  // Covers the user switching windows. The event caused by Show raises no second Form_Activate, as
  // activate ignores the form that is already active; during Form_Load the activation is left to
  // Load.
  if (e->type() == QEvent::WindowActivate && loaded_ && !unloading_ && !inLoad_) RunGuarded([this] { activate(); });
  return QWidget::event(e);
}

void Form::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  // The bar is placed by hand and not by a layout, so its width must follow the window here.
  if (menuBar_) menuBar_->setGeometry(0, 0, width(), menuBar_->sizeHint().height());
  // Sizing before the load, as in the constructor, does not reach the hook.
  if (loaded_) RunGuarded([this] { Form_Resize(); });
}

void Form::keyPressEvent(QKeyEvent* e) {
  int code = vbKeyCode(e->key(), e->modifiers());
  RunGuarded([&] { Form_KeyDown(code, vbShift(e->modifiers())); });
  // Keys that produce no text, such as the arrows, raise Form_KeyDown alone.
  if (!e->text().isEmpty()) {
    int a = e->text().at(0).unicode();
    RunGuarded([&] { Form_KeyPress(a); });
  }
}

void Form::wheelEvent(QWheelEvent* e) {
  const QPointF p = e->position();
  RunGuarded([&] { Form_MouseWheel(e->angleDelta().y(), p.x() * TwipsPerPixelX(), p.y() * TwipsPerPixelY()); });
  e->accept();
}

// ---- geometry ----

double Form::TwipsPerPixelX() const { return Screen::TwipsPerPixelX(); }
double Form::TwipsPerPixelY() const { return Screen::TwipsPerPixelY(); }
double Form::Left() const { return x() * TwipsPerPixelX(); }
double Form::Top() const { return y() * TwipsPerPixelY(); }
double Form::Width() const { return width() * TwipsPerPixelX(); }
double Form::Height() const { return height() * TwipsPerPixelY(); }
// Positions land on whole pixels: at 15 twips per pixel, setLeft(100) moves to pixel 7 and Left()
// then returns 105.
void Form::setLeft(double t) { move(int(std::lround(t / TwipsPerPixelX())), y()); }
void Form::setTop(double t) { move(x(), int(std::lround(t / TwipsPerPixelY()))); }
void Form::setWidth(double t) {
  const int px = std::max(1, int(std::lround(t / TwipsPerPixelX())));
  // A fixed form has equal minimum and maximum sizes, so a plain resize would be held at the old
  // width; setFixedWidth moves both limits.
  if (borderStyle_ == 1) setFixedWidth(px);
  else resize(px, height());
}
void Form::setHeight(double t) {
  const int px = std::max(1, int(std::lround(t / TwipsPerPixelY())));
  if (borderStyle_ == 1) setFixedHeight(px);
  else resize(width(), px);
}
void Form::Move(double left, double top, double w, double h) {
  setLeft(left);
  // The default arguments of -1.0e300 mean "leave as is". The test sits just above that value, so
  // ordinary negative positions still count.
  if (top > -1.0e299) setTop(top);
  if (w > -1.0e299) setWidth(w);
  if (h > -1.0e299) setHeight(h);
}
int Form::menuHeight() const {
  // isHidden, unlike isVisible, is false for a bar whose window is not shown yet, so the height is
  // already right during Form_Load.
  return menuBar_ && !menuBar_->isHidden() ? menuBar_->sizeHint().height() : 0;
}
double Form::ScaleWidth() const { return width() * TwipsPerPixelX(); }
// With a 240 pixel high form and a 20 pixel bar, 220 pixels remain, 3300 twips at 15 per pixel.
double Form::ScaleHeight() const { return (height() - menuHeight()) * TwipsPerPixelY(); }

ChildScale Form::childScale() const {
  ChildScale s;
  s.unitsPerPixelX = TwipsPerPixelX();
  s.unitsPerPixelY = TwipsPerPixelY();
  // Moves the children's zero point below the menu bar, in line with ScaleHeight.
  s.origin = QPoint(0, menuHeight());
  return s;
}

// ---- appearance ----

void Form::setBackColor(int c) {
  backColor_ = c;
  QPalette pal = palette();
  pal.setColor(QPalette::Window, toQColor(c));
  setPalette(pal);
  setAutoFillBackground(true);
}
void Form::setFontName(const QString& n) {
  fontName_ = n;
  setFont(makeFont(fontName_, fontSize_, fontBold_));
}
void Form::setFontSize(double pt) {
  fontSize_ = pt;
  setFont(makeFont(fontName_, fontSize_, fontBold_));
}
void Form::setFontBold(bool b) {
  fontBold_ = b;
  setFont(makeFont(fontName_, fontSize_, fontBold_));
}
namespace {
constexpr Qt::WindowFlags kTitleBarHints = Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                           Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint |
                                           Qt::WindowContextHelpButtonHint;
}  // namespace

void Form::applyTitleBar() {
  // Fixed single: title, system menu, minimise and close, no maximise. The hints
  // count only with CustomizeWindowHint; without it the system adds its own.
  // Without the control box: the title alone.
  Qt::WindowFlags flags = windowFlags() & ~kTitleBarHints;
  if (!controlBox_)
    flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
  else if (borderStyle_ == 1)
    flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
             Qt::WindowCloseButtonHint;
  // Setting window flags is costly and hides the window, so it is done only on a real change. The
  // form is shown again through QWidget, without going through Show.
  if (flags != windowFlags()) {
    const bool shown = isVisible();
    setWindowFlags(flags);  // hides a shown window
    if (shown) QWidget::setVisible(true);
  }
}

void Form::setControlBox(bool on) {
  controlBox_ = on;
  applyTitleBar();
}

void Form::setBorderStyle(int b) {
  borderStyle_ = b;
  applyTitleBar();
  if (b == 1) {
    // Freezes the size the form has now; the other branch lifts both limits again.
    setFixedSize(size());
  } else {
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  }
}
int Form::WindowState() const {
  // Tested first, because Qt can hold the minimised and maximised states together.
  if (isMinimized()) return 1;
  if (isMaximized()) return 2;
  return 0;
}
void Form::setWindowState(int s) {
  QWidget::setWindowState(s == 1 ? Qt::WindowMinimized : s == 2 ? Qt::WindowMaximized : Qt::WindowNoState);
}

double Form::TextWidth(const QString& text) const {
  const QFontMetricsF fm(font());
  double w = 0;
  for (const QString& l : text.split(QLatin1Char('\n'))) w = std::max(w, fm.horizontalAdvance(l));
  return w * TwipsPerPixelX();
}
double Form::TextHeight(const QString& text) const {
  const QFontMetricsF fm(font());
  // An empty text counts as one line, and "a\nb" as two.
  return fm.height() * (text.count(QLatin1Char('\n')) + 1) * TwipsPerPixelY();
}

Control* Form::control(const QString& name, int index) const {
  // The search goes through all levels, so controls nested inside other widgets are found too.
  for (QWidget* w : findChildren<QWidget*>()) {
    Control* c = Control::from(w);
    if (c && c->Name() == name && c->Index() == index) return c;
  }
  return nullptr;
}

QMenuBar* Form::menuBar() {
  if (!menuBar_) {
    menuBar_ = new QMenuBar(this);
    menuBar_->setNativeMenuBar(false);
    // The bar keeps the system's colours whatever the window's background (the blue of a
    // drafting-program import): its disabled titles stay grey on grey.
    QPalette pal = QApplication::palette(menuBar_);
    // Writing each colour back unchanged looks idle, but it marks the role as set explicitly,
    // which stops the form's palette from being inherited for it.
    for (QPalette::ColorRole role : {QPalette::Window, QPalette::WindowText, QPalette::Button, QPalette::ButtonText,
                                     QPalette::Light})
      for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        pal.setColor(g, role, pal.color(g, role));
    menuBar_->setPalette(pal);
    menuBar_->setAutoFillBackground(true);
    menuBar_->setGeometry(0, 0, width(), menuBar_->sizeHint().height());
    // A child added to a window that is already visible stays hidden until it is shown.
    menuBar_->show();
  }
  return menuBar_;
}


// ---------------- Forms ----------------

std::map<QString, QPointer<Form>>& Forms::loaded() {
  static std::map<QString, QPointer<Form>> m;
  return m;
}
std::map<QString, Forms::Factory>& Forms::factories() {
  static std::map<QString, Factory> m;
  return m;
}
QPointer<Form>& Forms::active() {
  static QPointer<Form> a;
  return a;
}

void Forms::registerFactory(const QString& name, Factory f) { factories()[name] = std::move(f); }

Form* Forms::find(const QString& name) {
  auto& l = loaded();
  auto it = l.find(name);
  if (it == l.end()) return nullptr;
  // A dead or unloaded entry is dropped on the way, so a later get makes a fresh form.
  if (it->second.isNull() || !it->second->isLoaded()) {
    l.erase(it);
    return nullptr;
  }
  return it->second.data();
}

Form* Forms::get(const QString& name) {
  if (Form* f = find(name)) return f;
  auto it = factories().find(name);
  if (it == factories().end()) return nullptr;
  Form* f = it->second();
  // Set before Load, so a form that unloads itself in Form_Load is still deleted; get then returns
  // nullptr.
  f->ownedByForms_ = true;
  f->Load();
  return f->isLoaded() ? f : nullptr;
}

void Forms::show(const QString& name) {
  if (Form* f = get(name)) f->Show();
}

bool Forms::unload(const QString& name) {
  Form* f = find(name);
  return f ? f->Unload() : true;
}

void Forms::unloadAllExcept(const QStringList& keep) {
  // loadedNames returns a separate list, so unloading may erase registry entries during the loop.
  // A form that refuses stays, and the loop goes on.
  for (const QString& n : loadedNames())
    if (!keep.contains(n)) unload(n);
}

QStringList Forms::loadedNames() {
  QStringList r;
  for (auto& [n, f] : loaded())
    if (!f.isNull() && f->isLoaded()) r << n;
  return r;
}

Form* Forms::activeForm() { return active().data(); }

void Forms::reset() {
  // The pointers are copied and the registry emptied first, since each destructor looks into it.
  // QPointer turns null if deleting one form takes another with it.
  std::vector<QPointer<Form>> all;
  for (auto& [n, f] : loaded()) all.push_back(f);
  loaded().clear();
  active() = nullptr;
  for (auto& f : all)
    if (!f.isNull()) {
      // No hooks run here; a form left to its owner can be loaded anew later.
      f->loaded_ = false;
      if (f->ownedByForms_) {
        f->unloading_ = true;
        delete f.data();
      } else {
        f->QWidget::setVisible(false);
      }
    }
}

}  // namespace vbui
