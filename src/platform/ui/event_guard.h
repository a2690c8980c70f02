#pragma once
// An error that escapes an event handler ends that handler only: its number and text
// are shown in a message box (through the dialog service) and the program goes on with
// its windows and data. Every place where a window-system event reaches a handler
// (control and form events, timers, menus) runs the handler through RunGuarded; the
// program's Application catches what still escapes anywhere else.
#include <exception>
#include <utility>

#include "platform/core/vb_error.h"

namespace vbui {

// Shows the error: "実行時エラー 'n':" and its text. While one such box is open, further
// errors are only logged, so a failing timer cannot pile boxes up.
void ShowHandlerError(const vb::Error& e);
// Any other exception: shown as an internal error (VB error 51), or 7 when memory ran out.
void ShowHandlerError(const std::exception& e);
void ShowUnknownHandlerError();

// Runs code of an event handler under that rule; false when an error ended it.
template <class Code>
bool RunGuarded(Code&& code) noexcept {
  try {
    std::forward<Code>(code)();
    return true;
  } catch (const vb::Error& e) {
    ShowHandlerError(e);
  } catch (const std::exception& e) {
    ShowHandlerError(e);
  } catch (...) {
    ShowUnknownHandlerError();
  }
  return false;
}

// The handler, when one is set, under RunGuarded: fire(onClick), fire(onKeyDown, code, shift).
template <class Fn, class... Args>
void fire(const Fn& handler, Args&&... args) {
  if (handler) RunGuarded([&] { handler(std::forward<Args>(args)...); });
}

}  // namespace vbui
