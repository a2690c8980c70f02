/*
 * Keeps one opener per calculation step in a single table for the whole program and runs it on
 * request.
 */
#include "shared/ui/nav/calc_windows.h"

#include <map>

namespace qrt95 {

namespace {
std::map<int, StepOpener>& table()
{
    // Created on first use, so a registration made during static initialisation already finds it.
    static std::map<int, StepOpener> t;
    return t;
}
} // namespace

void registerCalcWindow(int step, StepOpener opener)
{
    if (opener)
        table()[step] = std::move(opener);
    else
        table().erase(step);
}

void clearCalcWindows() { table().clear(); }

bool hasCalcWindow(int step)
{
    auto it = table().find(step);
    return it != table().end() && it->second;
}

bool openCalcWindow(int step)
{
    auto it = table().find(step);
    if (it == table().end() || !it->second)
        return false;
    StepOpener copy = it->second;   // the opener may re-register while it runs
    copy();
    return true;
}

} // namespace qrt95
