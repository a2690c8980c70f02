// The common part of the point and arc commands of the grid-line window.
#include "plan/grid/kjs_figure_cmd.h"

#include "plan/grid/frm_kjs.h"
#include "plan/grid/kjs_calc.h"
#include "plan/grid/kjs_part.h"
#include "shared/ui/canvas/canvas_draw.h"

namespace plan {

KjsFigureCommand::KjsFigureCommand(qrt95::PlanCommandForm& window)
    : PlanCommand(window), w(static_cast<frmKJS&>(window))
{
}

// The entry goes into the history even when its answer is refused.
qrt95::Entry KjsFigureCommand::typed(const QString& entry)
{
    QString answer;
    SikiKeisan(entry, answer);
    w.Calc_History(entry);
    return answer == qrt95::kCalcRefused ? qrt95::Entry::Refused : qrt95::Entry::Taken;
}

qrt95::Entry KjsFigureCommand::entered(const QString& entry, const std::function<void(QString&)>& done,
                                       double halfChord)
{
    // The answer is read only after KjsCalc_Complete returns, so done can still refuse an entry by
    // setting the answer to kCalcRefused.
    QString answer;
    w.KjsCalc_Complete(entry, answer, [&](const KjsEntry&, QString& a) { done(a); }, halfChord);
    return answer == qrt95::kCalcRefused ? qrt95::Entry::Refused : qrt95::Entry::Taken;
}

void KjsFigureCommand::storePoint(double x, double y)
{
    // The point is both drawn and recorded: drawing alone would leave the working file without it.
    // Kind 1 uses just x and y, so the other geometry values are 0.
    qrt95::Shape_Draw(1, x, y, 0, 0, 0, kKjsGreen, 0);
    w.LINEmemory(1, x, y, 0, 0, 0);
}

} // namespace plan
