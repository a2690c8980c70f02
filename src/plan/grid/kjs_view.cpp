// The drawing scale and the dimension-text size.
#include "plan/grid/kjs_view.h"

#include "plan/grid/frm_kjs.h"
#include "plan/grid/kjs_calc.h"
#include "plan/grid/kjs_commands.h"
#include "platform/core/vb_runtime.h"
#include "shared/model/state/plan_view_box.h"

namespace plan {

ScaleSettingCommand::ScaleSettingCommand(qrt95::PlanCommandForm& w)
    : PlanCommand(w), kjs_(static_cast<frmKJS&>(w))
{
}

QString ScaleSettingCommand::name() const { return kCmdScaleSetting; }

QString ScaleSettingCommand::prompt() const { return QStringLiteral("10 ～ 800 までの値を入力 "); }

void ScaleSettingCommand::start() { kjs_.View().reset(); }

qrt95::Entry ScaleSettingCommand::typed(const QString& entry)
{
    QString answer;
    kjs_.KjsCalc_Complete(entry, answer, [this](const KjsEntry&, QString& value) {
        qrt95::PlanViewState& v = qrt95::planView();
        v.ZuScale = float(vb::Val(value));
        qrt95::PlanView_Base(v);
        qrt95::PlanBusy busy(kjs_);
        kjs_.Plan_Redraw();
    });
    return answer == qrt95::kCalcRefused ? qrt95::Entry::Refused : qrt95::Entry::Taken;
}

void KjsView::registerCommands()
{
    w.Command_Add<ScaleSettingCommand>();
    // The scale entry opens at once, away from a point right of the sheet's origin.
    w.file1->onClick = [this] {
        w.Command_Start(kCmdScaleSetting);
        w.Calc_OpenAwayFromGrid(30000, 0);
    };
}

} // namespace plan
