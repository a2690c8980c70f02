#pragma once
// What every command of the semi-frame wall window shares: the window, the calculator entry as
// the window reads it (evaluated whole, above 32000 not taken) and the command name shown with a
// space on each side. The window registers each command once under its name of
// vez_command_names.h (frmJnVuvWall::registerCommands, vez_commands.cpp); its menus only start
// them (frmJnVuvWall::VezMenu_Start).
#include "semiframe/commands/vez_command_names.h"
#include "shared/ui/plancmd/plan_command.h"
#include "shared/ui/plancmd/xor_band.h"

#include <QString>

namespace semiframe {

class frmJnVuvWall;

class VezCommand : public qrt95::PlanCommand {
public:
    explicit VezCommand(qrt95::PlanCommandForm& window);

    // CMDdspLabel: the name with one space before and one after.
    QString caption() const override;
    // An entry the evaluator cannot read, or above 32000, keeps the calculator open.
    bool entryReady(const QString& entry) const override;
    // The entry's value as a plain number text ("" for an empty entry).
    static QString entryValue(const QString& entry);

protected:
    qrt95::XorBand& band(int slot = 0);

    frmJnVuvWall& w;
};

} // namespace semiframe
