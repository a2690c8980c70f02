#include "platform/ui/box_keys.h"

#include <QCoreApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QMenu>
#include <QPointer>
#include <QWidget>

#include <algorithm>
#include <map>
#include <set>
#include <vector>

namespace vbui {

namespace {

// Sees every key the window system hands to a window, before the window passes it on.
class KeystrokeWatch : public QObject {
 public:
  using QObject::QObject;

  // A box or menu opens; nothing when it is open already.
  void boxOpens(const QObject* owner) {
    if (find(owner) != boxes_.end()) return;
    Box box;
    box.owner = owner;
    box.alive = owner;
    for (const auto& [code, key] : keys_)
      if (key.down) box.before.insert(code);
    boxes_.push_back(box);
  }
  // A key pressed in the box may have closed it with its press or with a repeat's release (a
  // button clicks on the release of Space): its repeats and release that follow go nowhere.
  void boxCloses(const QObject* owner) {
    const auto it = find(owner);
    if (it == boxes_.end()) return;
    close(it);
  }

 protected:
  bool eventFilter(QObject* receiver, QEvent* e) override {
    // Every pop-up window is a box while shown: a menu the menu bar drops down, a sub-menu,
    // a text box's own menu, as the menus ExecMenu pops.
    if (e->type() == QEvent::Show || e->type() == QEvent::Hide) {
      if (receiver->isWidgetType() && static_cast<QWidget*>(receiver)->windowType() == Qt::Popup) {
        if (e->type() == QEvent::Show)
          boxOpens(receiver);
        else
          boxCloses(receiver);
      }
      return false;
    }
    if ((e->type() != QEvent::KeyPress && e->type() != QEvent::KeyRelease) || !e->spontaneous() ||
        !receiver->isWindowType())
      return false;
    return swallows(*static_cast<QKeyEvent*>(e));
  }

 private:
  struct Key {
    bool down = false;
    bool released = false;
    quint64 releasedAt = 0;
  };
  struct Box {
    const void* owner = nullptr;  // the dialog or menu
    QPointer<const QObject> alive;  // null once the dialog or menu is gone
    std::set<int> before;   // down when the box opened, not pressed again since
    std::set<int> pressed;  // went down while the box was open
  };

  std::vector<Box>::iterator find(const void* owner) {
    return std::find_if(boxes_.begin(), boxes_.end(), [owner](const Box& b) { return b.owner == owner; });
  }
  void close(std::vector<Box>::iterator it) {
    leftOver_.insert(it->pressed.begin(), it->pressed.end());
    boxes_.erase(it);
  }

  bool swallows(const QKeyEvent& e) {
    // a box deleted while open (no Hide came) is closed
    for (size_t i = 0; i < boxes_.size();)
      if (boxes_[i].alive)
        ++i;
      else
        close(boxes_.begin() + std::ptrdiff_t(i));
    const int code = e.key();
    Key& key = keys_[code];
    const bool press = e.type() == QEvent::KeyPress;
    const bool repeat = e.isAutoRepeat() || (press && key.released && e.timestamp() == key.releasedAt);
    bool swallow = false;
    if (press && !repeat) {
      leftOver_.erase(code);
      if (!boxes_.empty()) {
        boxes_.back().before.erase(code);
        boxes_.back().pressed.insert(code);
      }
    } else if (leftOver_.count(code)) {
      swallow = true;
    } else if (!boxes_.empty() && boxes_.back().before.count(code)) {
      swallow = press;  // its release goes on as before
    }
    key.down = press;
    if (!press) {
      key.released = true;
      key.releasedAt = e.timestamp();
    }
    return swallow;
  }

  std::map<int, Key> keys_;
  std::vector<Box> boxes_;  // the open boxes, the innermost last
  std::set<int> leftOver_;  // pressed in a box now closed: the rest of their keystroke goes nowhere
};

QPointer<KeystrokeWatch> g_watch;

KeystrokeWatch* watch() {
  if (!g_watch && QCoreApplication::instance()) {
    g_watch = new KeystrokeWatch(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(g_watch);
  }
  return g_watch;
}

// Runs a box's or menu's own event loop with the watch told of its opening and closing.
template <class Run>
auto UnderWatch(const QObject& box, Run run) {
  KeystrokeWatch* w = watch();
  if (!w) return run();
  w->boxOpens(&box);
  struct Closed {
    QPointer<KeystrokeWatch> w;
    const QObject* box;
    ~Closed() {
      if (w) w->boxCloses(box);
    }
  } closed{w, &box};
  return run();
}

}  // namespace

void WatchKeystrokes() { watch(); }

int ExecBox(QDialog& box) {
  return UnderWatch(box, [&] { return box.exec(); });
}

QAction* ExecMenu(QMenu& menu, const QPoint& at) {
  return UnderWatch(menu, [&] { return menu.exec(at); });
}

}  // namespace vbui
