// The semi-frame wall window's command base and its command table.
#include "semiframe/commands/vez_command.h"

#include "semiframe/frm_jnvuv_wall.h"
#include "semiframe/model/vez_entry.h"

namespace semiframe {

// The cast is not checked at run time, so these commands may only be created for a frmJnVuvWall.
VezCommand::VezCommand(qrt95::PlanCommandForm& window)
    : qrt95::PlanCommand(window), w(static_cast<frmJnVuvWall&>(window))
{
}

QString VezCommand::caption() const { return QLatin1Char(' ') + name() + QLatin1Char(' '); }

// entryReady and entryValue read the entry through the same evaluator, so what is accepted and
// what is used agree.
bool VezCommand::entryReady(const QString& entry) const { return qrt95::VezCalc_Value(entry).ok; }

QString VezCommand::entryValue(const QString& entry) { return qrt95::VezCalc_Value(entry).text; }

qrt95::XorBand& VezCommand::band(int slot) { return w.Band(slot); }

} // namespace semiframe
