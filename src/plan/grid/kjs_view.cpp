// The drawing scale and the dimension-text size.
#include "plan/grid/kjs_view.h"

#include "plan/grid/frm_kjs.h"
#include "plan/grid/kjs_calc.h"
#include "platform/core/vb_runtime.h"
#include "shared/model/state/plan_view_box.h"

namespace plan {

void KjsView::registerCommands()
{
    qrt95::PlanCommandHooks s;
    s.name = kCmdScaleSetting;
    s.firstPrompt = QStringLiteral("10 ～ 800 までの値を入力 ");
    s.onStart = [this] {
        w.View().reset();
        w.Cmd.CalcAnswer.clear();
    };
    s.onComplete = [this](const QString& entry, QString& answer) {
        w.KjsCalc_Complete(entry, answer, [this](const KjsEntry&, QString& value) {
            qrt95::PlanViewState& v = qrt95::planView();
            v.ZuScale = float(vb::Val(value));
            qrt95::PlanView_Base(v);
            qrt95::PlanBusy busy(w);
            w.Plan_Redraw();
        });
    };
    add(s);
    // The scale entry opens at once, away from a point right of the sheet's origin.
    w.file1->onClick = [this] {
        w.Command_Start(kCmdScaleSetting);
        w.Calc_OpenAwayFromGrid(30000, 0);
    };
    w.TextSizeButton_Set(w.CmSpMJ);
}

} // namespace plan
