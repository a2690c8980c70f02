#pragma once
// A keystroke belongs to the side of a box (a modal dialog, a popped or dropped-down menu) where
// its key went down. A box closed by a key (Enter and Esc close on the press) leaves the rest of
// that keystroke, its repeats and its release, to no window: neither the one behind the box nor
// one the program opens next. A key held down when a box opens does not answer the box with its
// repeats. A new press of the key is a new keystroke and goes where keys go.
//
// Repeats are told by their flag, or as X11 often gives them unflagged: a press stamped with the
// time of the release just before it.
class QAction;
class QDialog;
class QMenu;
class QPoint;

namespace vbui {

// Follows the keys from now on (StartUp calls it; a box does when it has not been called).
void WatchKeystrokes();

// QDialog::exec of a message, input, file or folder box, under the rule above.
int ExecBox(QDialog& box);
// QMenu::exec of a pop-up menu at `at` (global), under the rule above; the action chosen or nullptr.
// Every other pop-up window (a menu the menu bar drops down, a sub-menu, a text box's own menu)
// follows the rule while it is shown, with nothing to call.
QAction* ExecMenu(QMenu& menu, const QPoint& at);

}  // namespace vbui
