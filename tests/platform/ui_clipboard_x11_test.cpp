// The X11 clipboard read against owners that misbehave: one that hands a block over in pieces
// without end, one that trickles pieces each within the wait, one whose list of formats is not a
// list of atoms. Runs where FRAMEQS_X11_DISPLAY names an X server (e.g. a virtual screen).
#include <gtest/gtest.h>

#include "platform/ui/clipboard_x11.h"

#ifdef FRAMEQS_X11_CLIPBOARD

#include <QElapsedTimer>

#include <xcb/xcb.h>

#include <poll.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

namespace {

enum class Owner { Endless, Trickle, BrokenTargets };

xcb_atom_t atomOf(xcb_connection_t* c, const char* name) {
  xcb_intern_atom_reply_t* r =
      xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(std::strlen(name)), name), nullptr);
  const xcb_atom_t a = r ? r->atom : XCB_NONE;
  std::free(r);
  return a;
}

// Holds the clipboard on a connection of its own and answers as `kind` says, for at most
// `serveMs` (a reader that does not stop by itself is then left without answers).
class HostileOwner {
 public:
  HostileOwner(const std::string& display, Owner kind, int serveMs) : kind_(kind), serveMs_(serveMs) {
    c_ = xcb_connect(display.c_str(), nullptr);
    const xcb_screen_t* s = xcb_setup_roots_iterator(xcb_get_setup(c_)).data;
    w_ = xcb_generate_id(c_);
    xcb_create_window(c_, XCB_COPY_FROM_PARENT, w_, s->root, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                      XCB_COPY_FROM_PARENT, 0, nullptr);
    clipboard_ = atomOf(c_, "CLIPBOARD");
    targets_ = atomOf(c_, "TARGETS");
    incr_ = atomOf(c_, "INCR");
    format_ = atomOf(c_, "Jw_win");
    xcb_set_selection_owner(c_, w_, clipboard_, XCB_CURRENT_TIME);
    xcb_get_input_focus_reply_t* sync = xcb_get_input_focus_reply(c_, xcb_get_input_focus(c_), nullptr);
    std::free(sync);
    thread_ = std::thread([this] { serve(); });
  }
  ~HostileOwner() {
    stop_ = true;
    thread_.join();
    xcb_disconnect(c_);
  }

 private:
  void notify(const xcb_selection_request_event_t& q, xcb_atom_t property) {
    xcb_selection_notify_event_t n{};
    n.response_type = XCB_SELECTION_NOTIFY;
    n.time = q.time;
    n.requestor = q.requestor;
    n.selection = q.selection;
    n.target = q.target;
    n.property = property;
    xcb_send_event(c_, 0, q.requestor, 0, reinterpret_cast<const char*>(&n));
  }
  void piece(xcb_window_t to, xcb_atom_t property) {
    const std::string bytes(kind_ == Owner::Endless ? 64 * 1024 : 1, 'x');
    xcb_change_property(c_, XCB_PROP_MODE_REPLACE, to, property, format_, 8, uint32_t(bytes.size()),
                        bytes.data());
  }
  void serve() {
    QElapsedTimer t;
    t.start();
    xcb_window_t reader = XCB_NONE;
    xcb_atom_t readerProperty = XCB_NONE;
    while (!stop_ && t.elapsed() < serveMs_) {
      xcb_flush(c_);
      pollfd p{xcb_get_file_descriptor(c_), POLLIN, 0};
      poll(&p, 1, 20);
      while (xcb_generic_event_t* e = xcb_poll_for_event(c_)) {
        const int type = e->response_type & 0x7F;
        if (type == XCB_SELECTION_REQUEST) {
          const auto q = *reinterpret_cast<xcb_selection_request_event_t*>(e);
          if (q.target == targets_) {
            if (kind_ == Owner::BrokenTargets) {
              xcb_change_property(c_, XCB_PROP_MODE_REPLACE, q.requestor, q.property, format_, 8, 3, "abc");
            } else {
              const xcb_atom_t list[] = {targets_, format_};
              xcb_change_property(c_, XCB_PROP_MODE_REPLACE, q.requestor, q.property, XCB_ATOM_ATOM, 32, 2,
                                  list);
            }
          } else {
            // The block in pieces: a piece after each one taken, never the empty one that ends it.
            const uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
            xcb_change_window_attributes(c_, q.requestor, XCB_CW_EVENT_MASK, &events);
            const uint32_t size = 1u << 30;
            xcb_change_property(c_, XCB_PROP_MODE_REPLACE, q.requestor, q.property, incr_, 32, 1, &size);
            reader = q.requestor;
            readerProperty = q.property;
          }
          notify(q, q.property);
        } else if (type == XCB_PROPERTY_NOTIFY) {
          const auto* n = reinterpret_cast<xcb_property_notify_event_t*>(e);
          if (n->window == reader && n->atom == readerProperty && n->state == XCB_PROPERTY_DELETE) {
            if (kind_ == Owner::Trickle) std::this_thread::sleep_for(std::chrono::milliseconds(100));
            piece(reader, readerProperty);
          }
        }
        std::free(e);
      }
    }
  }

  Owner kind_;
  int serveMs_;
  xcb_connection_t* c_ = nullptr;
  xcb_window_t w_ = XCB_NONE;
  xcb_atom_t clipboard_ = XCB_NONE, targets_ = XCB_NONE, incr_ = XCB_NONE, format_ = XCB_NONE;
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

}  // namespace

TEST(ClipboardX11, AnOwnerThatMisbehavesIsCutOffWithinTheWait)
{
  const QByteArray display = qgetenv("FRAMEQS_X11_DISPLAY");
  if (display.isEmpty()) GTEST_SKIP() << "no X server named in FRAMEQS_X11_DISPLAY";
  constexpr int kWaitMs = 400;
  constexpr qint64 kLimit = qint64(1) << 20;
  // Each owner answers for 20 s at most: a read still going then has not stopped by itself.
  const struct {
    Owner owner;
    vbui::ClipboardRead::Result result;
    qint64 size;
  } cases[] = {
      {Owner::Endless, vbui::ClipboardRead::Read, kLimit},       // cut at the limit
      {Owner::Trickle, vbui::ClipboardRead::NoAnswer, -1},       // the whole read's wait runs out
      {Owner::BrokenTargets, vbui::ClipboardRead::NoFormat, 0},  // no list of formats to look in
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(int(c.owner));
    HostileOwner owner(display.toStdString(), c.owner, 20000);
    QElapsedTimer t;
    t.start();
    vbui::ClipboardRead r;
    ASSERT_TRUE(vbui::x11::ClipboardRead_Display(display.constData(), QStringLiteral("Jw_win"), kWaitMs, kLimit, r));
    EXPECT_LT(t.elapsed(), kWaitMs * vbui::x11::kClipboardReadWholeWaits + 2000);
    EXPECT_EQ(r.result, c.result);
    if (c.size >= 0) EXPECT_EQ(r.data.size(), c.size);
    else EXPECT_TRUE(r.data.isEmpty());
  }
}

#endif
