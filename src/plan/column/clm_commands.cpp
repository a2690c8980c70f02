// The column window's command table and the entry rules every column command shares.
#include "plan/column/clm_commands.h"

#include "plan/column/clm_copy_cmd.h"
#include "plan/column/clm_drawn_cmd.h"
#include "plan/column/clm_floor_rules.h"
#include "plan/column/clm_jw_cmd.h"
#include "plan/column/frm_clm.h"
#include "platform/core/vb_runtime.h"
#include "shared/model/formula/formula_eval.h"
#include "shared/model/state/plan_view_state.h"
#include "shared/ui/canvas/canvas_xor.h"
#include "shared/ui/forms/form_state.h"
#include "shared/ui/plancmd/scale_command.h"
#include "shared/model/formula/number_reading.h"

namespace plan {

// Drawn and JwCmd keep the addresses of the objects registered here, so they are valid only as
// long as those commands exist.
void frmCLM::registerCommands()
{
    qrt95::ScaleCommand::Rule scale;
    // Works on kept and ignores the first argument. A typed sum is replaced in kept by its value
    // before ClmScale_Text reads it.
    scale.read = [](const QString&, QString& value, QString& kept) {
        if (!ClmCommand::entryValue(kept))
            return qrt95::Entry::Refused;
        value = ClmScale_Text(kept);
        if (value != qrt95::kCalcRefused)
            return qrt95::Entry::Taken;
        // ClmScale_Text has put its refusal mark in value; clearing it keeps the mark from being
        // passed on as a scale.
        value.clear();
        return qrt95::Entry::Refused;
    };
    scale.ready = &ClmCommand::entryGiven;
    // The rule holds the address of this window's member, so the window must outlive the command.
    scale.saved = &ZuScaleSave;
    Command_Add<qrt95::ScaleCommand>(std::move(scale));
    Command_Add<ClmPlaceCommand>();
    Command_Add<ClmDimsCommand>();
    Command_Add<ClmRoundCommand>();
    Command_Add<ClmNamingCommand>();
    Command_Add<ClmDeleteOneCommand>();
    Command_Add<ClmDeleteBoxCommand>();
    Drawn = &Command_Add<ClmDrawnCmd>();
    // One class registered twice, the two told apart by the flag.
    Command_Add<ClmCopyCmd>(false);
    Command_Add<ClmCopyCmd>(true);
    JwCmd = &Command_Add<ClmJwCmd>();
}

// ------------------------------------------------------------------ shared entry rules

ClmCommand::ClmCommand(qrt95::PlanCommandForm& window)
    : qrt95::PlanCommand(window), w(static_cast<frmCLM&>(window))
{
}

// An empty entry still counts when a previous one is remembered, which entryOrPrevious can then
// repeat.
bool ClmCommand::entryGiven(const QString& entry)
{
    return !entry.isEmpty() || !qrt95::FormShell::CalcMae().isEmpty();
}

// Evaluates in place, even when the answer is false: 75+525 becomes 600 and passes, 3000+2500
// becomes 5500 and is refused. The bound is an upper one only.
bool ClmCommand::entryValue(QString& entry)
{
    if (entry.contains(QLatin1Char('+')) || entry.contains(QLatin1Char('-'))) {
        entry = qrt95::Formula_Eval(entry);
        // The value text of a whole number ends in its decimal point.
        if (entry.endsWith(QLatin1Char('.')))
            entry.chop(1);
    }
    return qrt95::Entry_Number(entry) <= 5000;
}

void ClmCommand::entryOrPrevious(QString& entry)
{
    qrt95::FormShell::CalcMae_Repeat(entry, true);
}

namespace {
// The slot behind band() without an argument, shared by bandBox and bandArrow: both draw through
// the same band object.
constexpr int kCommandBand = 1;
} // namespace

qrt95::XorBand& ClmCommand::band() { return w.Band(kCommandBand); }

qrt95::XorBand& ClmCommand::band(int slot) { return w.Band(slot); }

int32_t ClmBoxCommand::boxColour() const { return kClmRed; }

void ClmCommand::bandBox(const qrt95::PlanPoint& from, const qrt95::PlanPoint& pointer)
{
    band().show(qrt95::XorFigure{qrt95::kKindBox, from.x, from.y, 0, pointer.x, pointer.y, kClmRed});
}

// The figure runs from the pointer to the given point, whereas bandBox starts at its fixed corner
// and ends at the pointer.
void ClmCommand::bandArrow(const qrt95::PlanPoint& pointer, const qrt95::PlanPoint& to)
{
    band().show(qrt95::XorFigure::arrow(pointer.x, pointer.y, to.x, to.y, 20, 5));
}

} // namespace plan
