/*
 * Keeps one copy of the walls and swaps it in on undo, passing both sets through stored() after
 * the swap.
 */
#include "plan/wall/model/wall_undo.h"

namespace plan {

void WallRikabari_Keep(const std::vector<qrt95::WallRec>& walls, WallUndoCopy& copy) { copy = walls; }

bool WallDataRikabari(std::vector<qrt95::WallRec>& walls, WallUndoCopy& copy)
{
    if (!copy)
        return false;
    walls.swap(*copy);
    for (std::vector<qrt95::WallRec>* set : {&walls, &*copy})
        for (qrt95::WallRec& w : *set)
            w = w.stored();
    return true;
}

} // namespace plan
