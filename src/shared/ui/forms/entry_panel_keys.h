#pragma once
// The keys of a window with an entry panel (a calculator, a keyboard panel): where they stay
// while the panel is shown and where they go when it closes. One rule for every window that
// shows one.
#include <QWidget>
#include <functional>

namespace qrt95 {

// The entry box the keys stay in while the panel is shown: one box, or the box in entry at the
// moment (a window whose calculator serves several boxes); nullptr or no function: none.
using EntryOf = std::function<QWidget*()>;
// Where the keys go when the panel, or a control in it, is hidden while it holds them;
// nullptr: left where the toolkit passes them.
using KeysHomeOf = std::function<QWidget*()>;

// The panel, or a control in it, hidden while it holds the keys hands them home first, before
// the toolkit would pass them on to the next control in the window (a command button, which a
// stray Enter would press). With an entry box the panel keeps the keys in it while shown: its
// own keys take no focus (a key clicked puts its character in and leaves the keys in the box); a
// press on a picture of the window (the canvas, a sheet, the panel itself, or a label on one of
// them, which passes the focus to the picture under it), single or double, gives them straight
// back; a button of the window pressed meanwhile (a view button, the help button) gives them back
// once its press is over and its action done, also when a box it opened is closed.
// The rule lives as long as the panel.
void EntryPanel_KeepKeys(QWidget& panel, EntryOf entry, KeysHomeOf home);

} // namespace qrt95
