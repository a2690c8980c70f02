#pragma once
// One change of the floor's walls and openings made by a command, as the window keeps it: the
// undo copy of the state before, the saved sheet deleted after its warning, the files written
// and the plan redrawn, and all of it only when something changed.
#include <functional>

namespace semiframe {

class frmJnVuvWall;

// Runs `change` on w.Floor.plan (the hooks of the model off while it runs); false, with nothing
// taken or written, when the walls (selection marks aside) and the openings are as they were.
bool VezFloor_Change(frmJnVuvWall& w, const std::function<void()>& change);

} // namespace semiframe
