#pragma once
// The X11 clipboard read over a connection of its own, so that the wait for a slow owner is the
// caller's and not the toolkit's, and a wait that runs out is told apart from an empty block.
#include "platform/ui/system.h"

namespace vbui::x11 {

// False when there is no X server to ask (another platform, no display, a build without X11):
// the caller then reads through the toolkit.
bool ClipboardRead_X11(const QString& formatName, int waitMs, ClipboardRead& result);

// A block past this size is cut there (read as far as it goes, so it is told as cut short).
inline constexpr qint64 kClipboardReadMaxBytes = qint64(512) << 20;
// A block handed over in pieces takes at most this many waits in all.
inline constexpr int kClipboardReadWholeWaits = 10;

// ClipboardRead_X11 over the X display named (nullptr: the environment's), whatever the
// toolkit's platform, a block cut at maxBytes.
bool ClipboardRead_Display(const char* display, const QString& formatName, int waitMs, qint64 maxBytes,
                           ClipboardRead& result);

}  // namespace vbui::x11
