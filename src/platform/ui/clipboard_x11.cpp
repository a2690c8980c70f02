/*
 * Reads one clipboard format straight from the X server, over a private connection that lasts for
 * a single call. It asks the selection's owner for its list of targets first and, when the wanted
 * format is listed, for the format itself. Both requests go through convert, which waits in
 * nextEvent and collects the answer with takeProperty. Answers arrive as a property on a small
 * window made for the read, so that window must exist before the first request. One deadline, held
 * in the Request, spans both conversions.
 */
#include "platform/ui/clipboard_x11.h"

#ifdef FRAMEQS_X11_CLIPBOARD

#include <QDeadlineTimer>
#include <QGuiApplication>

#include <xcb/xcb.h>

#include <poll.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace vbui::x11 {

namespace {

// xcb hands out replies and events as malloc blocks, so they are released with free; delete would
// be undefined behaviour.
struct Free {
  void operator()(void* p) const { std::free(p); }
};
template <class T>
using Owned = std::unique_ptr<T, Free>;

class Connection {
 public:
  explicit Connection(const char* display) : c_(xcb_connect(display, &screen_)) {}
  ~Connection() {
    if (c_) xcb_disconnect(c_);
  }
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;
  xcb_connection_t* get() const { return c_; }
  // xcb_connect returns a connection object even when it fails, so the error state has to be asked
  // as well as the pointer.
  bool broken() const { return !c_ || xcb_connection_has_error(c_) != 0; }
  xcb_window_t root() const {
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(c_));
    for (int i = 0; i < screen_ && it.rem > 0; ++i) xcb_screen_next(&it);
    return it.rem > 0 ? it.data->root : XCB_NONE;
  }

 private:
  // Must stay declared before c_: members are initialised in this order, and the 0 would otherwise
  // overwrite the screen number that xcb_connect stores here.
  int screen_ = 0;
  xcb_connection_t* c_;
};

xcb_atom_t atom(xcb_connection_t* c, const QByteArray& name) {
  Owned<xcb_intern_atom_reply_t> r(
      xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(name.size()), name.constData()), nullptr));
  return r ? r->atom : XCB_NONE;
}

// The next event that `takes` accepts, waiting up to ms and never past `whole`; none when the
// wait ran out or the connection broke.
template <class F>
Owned<xcb_generic_event_t> nextEvent(xcb_connection_t* c, int ms, const QDeadlineTimer& whole, F takes) {
  // Requests sit in xcb's buffer until flushed; without this the owner might never be asked and
  // the wait would simply run out.
  xcb_flush(c);
  const QDeadlineTimer wait(ms);
  for (;;) {
    // The queue is emptied before sleeping, as xcb may have read events off the socket already and
    // poll would not report those. Events that `takes` refuses are freed and lost to later calls.
    while (xcb_generic_event_t* e = xcb_poll_for_event(c)) {
      Owned<xcb_generic_event_t> event(e);
      if (takes(event.get())) return event;
    }
    if (xcb_connection_has_error(c)) return nullptr;
    // The nearer deadline counts: with 2000 ms of this wait left but 300 ms of the whole read, it
    // sleeps 300 ms at most. A poll that ends early just goes round again.
    const qint64 left = std::min(wait.remainingTime(), whole.remainingTime());
    if (left <= 0) return nullptr;
    pollfd p{xcb_get_file_descriptor(c), POLLIN, 0};
    poll(&p, 1, int(std::min<qint64>(left, 1000)));
  }
}

// The value of the window's property, which is deleted then, at most `room` bytes of it (`cut`
// tells that there was more); false when it is not there.
bool takeProperty(xcb_connection_t* c, xcb_window_t w, xcb_atom_t property, qint64 room, QByteArray& value,
                  xcb_atom_t& type, bool& cut) {
  value.clear();
  cut = false;
  uint32_t offset = 0;   // in 32-bit units
  for (;;) {
    Owned<xcb_get_property_reply_t> r(xcb_get_property_reply(
        c, xcb_get_property(c, 0, w, property, XCB_GET_PROPERTY_TYPE_ANY, offset, 1u << 20), nullptr));
    if (!r) return false;
    type = r->type;
    const int n = xcb_get_property_value_length(r.get());
    if (n > 0) {
      // With room for 10 bytes, 8 held and 4 arriving, 2 are taken and `cut` is set. The second
      // test below catches a value that fills the room exactly while the server still holds more.
      const qint64 take = std::min<qint64>(n, room - value.size());
      value.append(static_cast<const char*>(xcb_get_property_value(r.get())), take);
      if (take < n || (r->bytes_after > 0 && value.size() >= room)) {
        cut = true;
        break;
      }
    }
    if (r->bytes_after == 0 || n <= 0) break;
    // A round asks for 1048576 units, 4 MiB, so a 10 MiB property takes three rounds, at offsets
    // 0, 1048576 and 2097152. A round with more to follow is full, so the division by 4 loses
    // nothing.
    offset += uint32_t(n) / 4;
  }
  // In a transfer by pieces this deletion is also the signal for the owner to write the next
  // piece, so it must come after the value has been read.
  xcb_delete_property(c, w, property);
  xcb_flush(c);
  return type != XCB_NONE;
}

struct Request {
  xcb_connection_t* c;
  xcb_window_t window;
  xcb_atom_t selection, property, incr;
  int waitMs;
  qint64 maxBytes;
  QDeadlineTimer whole;   // the end of the whole read, pieces and all
};

// Asks the selection's owner for the target and takes what it hands over, a block in pieces too.
ClipboardRead::Result convert(const Request& q, xcb_atom_t target, QByteArray& data) {
  xcb_convert_selection(q.c, q.window, q.selection, target, q.property, XCB_CURRENT_TIME);
  Owned<xcb_generic_event_t> e = nextEvent(q.c, q.waitMs, q.whole, [&](xcb_generic_event_t* ev) {
    // The mask drops the top bit, which marks events sent by another client, as a selection's
    // owner sends this one.
    if ((ev->response_type & 0x7F) != XCB_SELECTION_NOTIFY) return false;
    const auto* n = reinterpret_cast<xcb_selection_notify_event_t*>(ev);
    return n->requestor == q.window && n->selection == q.selection && n->target == target;
  });
  if (!e) return ClipboardRead::NoAnswer;
  if (reinterpret_cast<xcb_selection_notify_event_t*>(e.get())->property == XCB_NONE) return ClipboardRead::NoFormat;
  xcb_atom_t type = XCB_NONE;
  bool cut = false;
  if (!takeProperty(q.c, q.window, q.property, q.maxBytes, data, type, cut)) return ClipboardRead::NoFormat;
  // The INCR type means the property held a size hint and no data. Its deletion in takeProperty
  // has already told the owner to start sending.
  if (type != q.incr) return ClipboardRead::Read;
  // In pieces: each written to the property once the last is taken; an empty piece ends it. What
  // comes past the limit is left: the block read so far is cut there.
  data.clear();
  for (;;) {
    Owned<xcb_generic_event_t> p = nextEvent(q.c, q.waitMs, q.whole, [&](xcb_generic_event_t* ev) {
      if ((ev->response_type & 0x7F) != XCB_PROPERTY_NOTIFY) return false;
      const auto* n = reinterpret_cast<xcb_property_notify_event_t*>(ev);
      // Our own deletions raise property events too, with another state; taking one of those would
      // read a property that is not there yet.
      return n->window == q.window && n->atom == q.property && n->state == XCB_PROPERTY_NEW_VALUE;
    });
    if (!p) return ClipboardRead::NoAnswer;
    QByteArray piece;
    if (!takeProperty(q.c, q.window, q.property, q.maxBytes - data.size(), piece, type, cut))
      return ClipboardRead::NoAnswer;
    if (piece.isEmpty()) return ClipboardRead::Read;
    data.append(piece);
    if (cut || data.size() >= q.maxBytes) return ClipboardRead::Read;
  }
}

}  // namespace

bool ClipboardRead_X11(const QString& formatName, int waitMs, ClipboardRead& result) {
  if (QGuiApplication::platformName() != QLatin1String("xcb")) return false;
  return ClipboardRead_Display(nullptr, formatName, waitMs, kClipboardReadMaxBytes, result);
}

// False leaves `result` untouched. True means the server was asked and `result` tells the outcome;
// with no clipboard owner it is a fresh ClipboardRead, returned without waiting.
bool ClipboardRead_Display(const char* display, const QString& formatName, int waitMs, qint64 maxBytes,
                           ClipboardRead& result) {
  Connection x(display);
  if (x.broken()) return false;
  xcb_connection_t* c = x.get();
  const xcb_window_t root = x.root();
  if (root == XCB_NONE) return false;
  const xcb_atom_t clipboard = atom(c, "CLIPBOARD");
  const xcb_atom_t targets = atom(c, "TARGETS");
  const xcb_atom_t format = atom(c, clipboardMimeType(formatName).toUtf8());
  const Request q{c,     xcb_generate_id(c), clipboard, atom(c, "FRAMEQS_CLIPBOARD"), atom(c, "INCR"),
                  waitMs, maxBytes,           QDeadlineTimer(qint64(waitMs) * kClipboardReadWholeWaits)};
  if (x.broken() || clipboard == XCB_NONE || targets == XCB_NONE || format == XCB_NONE) return false;

  result = ClipboardRead{};
  Owned<xcb_get_selection_owner_reply_t> owner(
      xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, clipboard), nullptr));
  if (!owner || owner->owner == XCB_NONE) return true;
  // Without this mask the server would not report property changes, and a transfer by pieces would
  // time out at its first piece.
  const uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
  xcb_create_window(c, XCB_COPY_FROM_PARENT, q.window, root, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                    XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &events);

  QByteArray offered;
  result.result = convert(q, targets, offered);
  if (result.result == ClipboardRead::Read) {
    // The target list is an array of 32-bit atoms; 10 bytes would give two atoms and the odd 2
    // bytes are ignored.
    std::vector<xcb_atom_t> formats(size_t(offered.size()) / sizeof(xcb_atom_t));
    std::memcpy(formats.data(), offered.constData(), formats.size() * sizeof(xcb_atom_t));
    const bool there = std::find(formats.begin(), formats.end(), format) != formats.end();
    result.result = there ? convert(q, format, result.data) : ClipboardRead::NoFormat;
  }
  // A wait that runs out between pieces leaves part of the block in data; it is dropped so that no
  // caller takes it for a whole one.
  if (result.result != ClipboardRead::Read) result.data.clear();
  xcb_destroy_window(c, q.window);
  xcb_flush(c);
  return true;
}

}  // namespace vbui::x11

#else

namespace vbui::x11 {

bool ClipboardRead_X11(const QString&, int, ClipboardRead&) { return false; }
bool ClipboardRead_Display(const char*, const QString&, int, qint64, ClipboardRead&) { return false; }

}  // namespace vbui::x11

#endif
