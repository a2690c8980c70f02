#pragma once
// The X11 clipboard read over a connection of its own, so that the wait for a slow owner is the
// caller's and not the toolkit's, and a wait that runs out is told apart from an empty block.
#include "platform/ui/system.h"

namespace vbui::x11 {

// False when there is no X server to ask (another platform, no display, a build without X11):
// the caller then reads through the toolkit.
bool ClipboardRead_X11(const QString& formatName, int waitMs, ClipboardRead& result);

}  // namespace vbui::x11
