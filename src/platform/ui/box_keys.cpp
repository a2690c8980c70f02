#include "platform/ui/box_keys.h"

#include <QCoreApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QPointer>

#include <map>
#include <set>
#include <vector>

namespace vbui {

namespace {

// Sees every key the window system hands to a window, before the window passes it on.
class KeystrokeWatch : public QObject {
 public:
  using QObject::QObject;

  void boxOpens() {
    Box box;
    for (const auto& [code, key] : keys_)
      if (key.down) box.before.insert(code);
    boxes_.push_back(box);
  }
  // A key pressed in the box may have closed it with its press or with a repeat's release (a
  // button clicks on the release of Space): its repeats and release that follow go nowhere.
  void boxCloses() {
    leftOver_.insert(boxes_.back().pressed.begin(), boxes_.back().pressed.end());
    boxes_.pop_back();
  }

 protected:
  bool eventFilter(QObject* receiver, QEvent* e) override {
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
    std::set<int> before;   // down when the box opened, not pressed again since
    std::set<int> pressed;  // went down while the box was open
  };

  bool swallows(const QKeyEvent& e) {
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

}  // namespace

void WatchKeystrokes() { watch(); }

int ExecBox(QDialog& box) {
  KeystrokeWatch* w = watch();
  if (!w) return box.exec();
  w->boxOpens();
  struct Closed {
    QPointer<KeystrokeWatch> w;
    ~Closed() {
      if (w) w->boxCloses();
    }
  } closed{w};
  return box.exec();
}

}  // namespace vbui
