/*
 * Maps work step numbers to openers. hasStepWindow and openStepWindow share one lookup, so they
 * agree on the fallback of the calculation steps. Names and titles come from the work step table
 * and do not depend on a registration.
 */
#include "shared/ui/nav/step_dispatch.h"

#include <map>

namespace qrt95 {
namespace {

std::map<int, StepOpener>& table()
{
    static std::map<int, StepOpener> t;
    return t;
}

// The result points into the table, so it must not be used after that step is registered again or
// removed.
const StepOpener* find(int step)
{
    auto& t = table();
    auto it = t.find(step);
    if (it != t.end() && it->second)
        return &it->second;
    if (step >= stepCode(WorkStep::FoundationCalc) && step <= stepCode(WorkStep::StairCalc)) {
        it = t.find(stepCode(WorkStep::AllCalc));
        if (it != t.end() && it->second)
            return &it->second;
    }
    return nullptr;
}

} // namespace

void registerStepWindow(int step, StepOpener opener)
{
    if (opener)
        table()[step] = std::move(opener);
    else
        table().erase(step);
}

void clearStepWindows() { table().clear(); }

bool hasStepWindow(int step) { return find(step) != nullptr; }

bool openStepWindow(int step)
{
    const StepOpener* op = find(step);
    if (!op)
        return false;
    StepOpener copy = *op;   // the opener may re-register while it runs
    copy();
    return true;
}

QString stepWindowName(int step) { return QString::fromUtf8(workStepInfo(step).window); }

QString stepTitle(int step) { return QString::fromUtf8(workStepInfo(step).title); }

QString stepMissingText(int step)
{
    // An empty title is taken as a number that is no step, so the message shows the number itself.
    const QString title = stepTitle(step);
    if (title.isEmpty())
        return QStringLiteral("作業番号 %1 の画面はありません。").arg(step);
    return QStringLiteral("「%1」はこの版ではまだ使えません。").arg(title);
}

} // namespace qrt95
