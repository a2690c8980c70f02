#pragma once
// The fixed help texts of the grid-line window's "？" button.
#include <QString>

namespace plan {

// The explanation of the Jw_cad import (lines joined by CR).
QString JwcSetumei();

// The help for the active command (cmdName), for the window as a whole when idle, or for the
// Jw_cad import while imported lines are pending. False for a command of no group (no help).
bool KjsHelp_Text(const QString& cmdName, bool idle, bool importPending, QString& title, QString& text);

} // namespace plan
