/*
 * Holds the picked element and its click for commands that begin with a pick; start and cancel
 * both go through restart, which also has the derived command clear its own values.
 */
#include "plan/grid/kjs_element_cmd.h"

#include "plan/grid/frm_kjs.h"
#include "plan/grid/kjs_calc.h"

namespace plan {

KjsElementCommand::KjsElementCommand(qrt95::PlanCommandForm& window)
    : PlanCommand(window), w(static_cast<frmKJS&>(window))
{
}

void KjsElementCommand::start()
{
    restart();
    // Must follow restart, which sets fresh_ to false.
    fresh_ = true;
}

void KjsElementCommand::cancel() { restart(); }

void KjsElementCommand::restart()
{
    forgetPicked();
    fresh_ = false;
    clearValues();
}

qrt95::Entry KjsElementCommand::typed(const QString& entry)
{
    QString answer;
    SikiKeisan(entry, answer);
    w.Calc_History(entry);
    return answer == qrt95::kCalcRefused ? qrt95::Entry::Refused : qrt95::Entry::Taken;
}

bool KjsElementCommand::pickAt(const qrt95::PlanPoint& p)
{
    const qrt95::PickedElement e = pick(p.x, p.y);
    if (!e.found())
        return false;
    // Reached only on a hit, so a miss leaves the earlier pick in place.
    picked_ = e;
    pickedAt_ = p;
    return true;
}

void KjsElementCommand::forgetPicked()
{
    picked_ = qrt95::PickedElement{};
    pickedAt_ = qrt95::PlanPoint{};
}

} // namespace plan
