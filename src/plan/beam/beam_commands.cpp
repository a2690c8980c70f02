// The beam window's command table, what every beam command shares, and 梁巾表示.
#include "plan/beam/beam_commands.h"

#include "plan/beam/beam_c2c_cmd.h"
#include "plan/beam/beam_drawn_cmd.h"
#include "plan/beam/beam_copy_cmd.h"
#include "plan/beam/beam_jw_cmd.h"
#include "plan/beam/beam_names_cmd.h"
#include "plan/beam/frm_beam.h"
#include "shared/model/formula/formula_eval.h"
#include "shared/ui/elements/width_dim.h"
#include "shared/ui/forms/form_state.h"

namespace plan {

using qrt95::PlanPoint;

// Puts the beam window's commands in its table. Two are added directly; the other groups register
// themselves through their own functions, so a new command of such a group belongs there.
void FrmBeam::registerCommands()
{
    Command_Add<BeamWidthCommand>();
    Command_Add<ClmKanHariCommand>();
    BeamNames_Register(*this);
    BeamDrawn_Register(*this);
    BeamCopy_Register(*this);
    BeamJw_Register(*this);
}

// ------------------------------------------------------------------ shared

BeamCommand::BeamCommand(qrt95::PlanCommandForm& window)
    : qrt95::PlanCommand(window), w(static_cast<FrmBeam&>(window))
{
}

// "300+50" is evaluated to "350." and returned as "350". Text without a plus or minus is returned
// untouched, even if it holds other operators.
QString BeamCommand::entryValue(const QString& entry)
{
    if (!entry.contains(QLatin1Char('+')) && !entry.contains(QLatin1Char('-')))
        return entry;
    QString t = qrt95::Formula_Eval(entry);
    // The value text of a whole number ends in its decimal point.
    if (t.endsWith(QLatin1Char('.')))
        t.chop(1);
    return t;
}

qrt95::XorBand& BeamCommand::band(int slot) { return w.Band(slot); }

// ------------------------------------------------------------------ 梁巾表示

QString BeamWidthCommand::prompt() const { return QStringLiteral("表示する梁を指示(中止→[清書]ｸﾘｯｸ)"); }

// The help button is shown by ClmKanHariCommand, so it has to be hidden again when this command
// takes over.
void BeamWidthCommand::start() { qrt95::setShown(*w.ComHelpBotn, false); }

void BeamWidthCommand::click(PlanPoint& p)
{
    // Without beams there is no width to show, and the click has no effect.
    if (w.Floor.beams.empty())
        return;
    // Hands over the click with the beam count and the pieces of the floor's beams; the beams
    // themselves are not changed, so no undo copy is taken.
    qrt95::Width_Dim_Draw(w, p.x, p.y, kBeamOlive, int16_t(w.bemCount()), qrt95::MemberPieces(w.Floor.beams));
}

} // namespace plan
