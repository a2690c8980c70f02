// The column window's command table, the entry rules every column command shares, and the scale.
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

namespace plan {

void frmCLM::registerCommands()
{
    Command_Add<ClmScaleCommand>();
    Command_Add<ClmPlaceCommand>();
    Command_Add<ClmDimsCommand>();
    Command_Add<ClmRoundCommand>();
    Command_Add<ClmNamingCommand>();
    Command_Add<ClmDeleteOneCommand>();
    Command_Add<ClmDeleteBoxCommand>();
    Drawn = &Command_Add<ClmDrawnCmd>();
    Command_Add<ClmParallelCopyCmd>();
    Command_Add<ClmMirrorCopyCmd>();
    JwCmd = &Command_Add<ClmJwCmd>();
}

// ------------------------------------------------------------------ shared entry rules

ClmCommand::ClmCommand(qrt95::PlanCommandForm& window)
    : qrt95::PlanCommand(window), w(static_cast<frmCLM&>(window))
{
}

bool ClmCommand::entryReady(const QString& entry) const
{
    return !entry.isEmpty() || !qrt95::formState().CalcMaeText.isEmpty();
}

bool ClmCommand::entryValue(QString& entry)
{
    if (entry.contains(QLatin1Char('+')) || entry.contains(QLatin1Char('-'))) {
        entry = qrt95::Formula_Eval(entry);
        // The value text of a whole number ends in its decimal point.
        if (entry.endsWith(QLatin1Char('.')))
            entry.chop(1);
    }
    return vb::Val(entry) <= 5000;
}

void ClmCommand::entryOrPrevious(QString& entry)
{
    const QString& previous = qrt95::formState().CalcMaeText;
    if (vb::Val(entry) == 0 && vb::Val(previous) != 0)
        entry = previous;
}

namespace {
constexpr int kCommandBand = 1;
} // namespace

qrt95::XorBand& ClmCommand::band() { return w.Band(kCommandBand); }

void ClmCommand::bandBox(const qrt95::PlanPoint& from, const qrt95::PlanPoint& pointer)
{
    band().show(qrt95::XorFigure{qrt95::kKindBox, from.x, from.y, 0, pointer.x, pointer.y, kClmRed});
}

void ClmCommand::bandArrow(const qrt95::PlanPoint& pointer, const qrt95::PlanPoint& to)
{
    band().show(qrt95::XorFigure::arrow(pointer.x, pointer.y, to.x, to.y, 20, 5));
}

// ------------------------------------------------------------------ 縮尺設定

QString ClmScaleCommand::name() const { return kCmdScale; }

QString ClmScaleCommand::prompt() const { return QStringLiteral("10 ～ 600 までの値を入力 "); }

qrt95::Entry ClmScaleCommand::typed(const QString& entry)
{
    QString t = entry;
    if (!entryValue(t))
        return qrt95::Entry::Refused;
    const QString scale = ClmScale_Text(t);
    if (scale == qrt95::kCalcRefused)
        return qrt95::Entry::Refused;
    qrt95::PlanViewState& v = qrt95::planView();
    v.ZuScale = float(vb::Val(scale));
    w.ZuScaleSave = v.ZuScale;
    w.Picture1->Cls();
    w.View().button(qrt95::ViewButton::BaseView);
    w.CalcDspCombo->setText(t);
    return qrt95::Entry::Taken;
}

} // namespace plan
