// The drawing scale and the dimension-text size.
#include "plan/grid/kjs_view.h"

#include "plan/grid/frm_kjs.h"
#include "plan/grid/kjs_calc.h"
#include "plan/grid/kjs_commands.h"
#include "platform/core/vb_runtime.h"
#include "shared/model/state/plan_view_box.h"
#include "shared/ui/plancmd/scale_command.h"

namespace plan {

void KjsView::registerCommands()
{
    qrt95::ScaleCommand::Rule scale;
    scale.largest = 800;
    scale.started = [this] { w.View().reset(); };
    scale.read = [this](const QString& entry, QString& value, QString&) {
        QString answer;
        w.KjsCalc_Complete(entry, answer, [&value](const KjsEntry&, QString& v) { value = v; });
        return answer == qrt95::kCalcRefused ? qrt95::Entry::Refused : qrt95::Entry::Taken;
    };
    // The plan drawn again in its base view.
    scale.shown = [this] {
        qrt95::PlanView_Base(qrt95::planView());
        qrt95::PlanBusy busy(w);
        w.Plan_Redraw();
    };
    w.Command_Add<qrt95::ScaleCommand>(std::move(scale));
    // The scale entry opens at once, away from a point right of the sheet's origin.
    w.Menu_Set(*w.file1, [this] {
        w.Command_Start(kCmdScaleSetting);
        w.Calc_OpenAwayFromGrid(30000, 0);
    });
}

} // namespace plan
