/*
 * Picks, deletes, marks and copies walls in a floor's list. A copy works on the walls marked with
 * WallSelFlg, sends each new wall through Wall_Add and then clears the marks. The parallel copy
 * checks its whole set before adding, the mirror copy checks and adds wall by wall. Deleting
 * rebuilds the list, so wall numbers found earlier may then name other walls.
 */
#include "plan/wall/model/wall_edit.h"

#include "shared/model/geom/geom.h"

#include <cmath>

namespace plan {

using namespace qrt95;

namespace {

bool same(const LineArc& a, const LineArc& b)
{
    return Element_Same_Check(a, b);
}

bool overlapsAny(const std::vector<WallRec>& walls, const LineArc& centre)
{
    for (const WallRec& w : walls)
        if (same(centre, w.Sin))
            return true;
    return false;
}

void clearMarks(std::vector<WallRec>& walls)
{
    for (WallRec& w : walls)
        w.WallSelFlg = 0;
}

// Closes the list up over the walls the predicate takes; the marks of those kept are cleared.
template <class Drop> int removeWhere(std::vector<WallRec>& walls, Drop drop)
{
    std::vector<WallRec> kept;
    // The predicate gets the wall's number in the old list, so the numbers do not shift while
    // walls are dropped.
    for (size_t i = 0; i < walls.size(); ++i)
        if (!drop(int(i) + 1, walls[i])) {
            kept.push_back(walls[i]);
            kept.back().WallSelFlg = 0;
        }
    // Counted before the move, which takes the contents of kept.
    const int removed = int(walls.size() - kept.size());
    walls = std::move(kept);
    return removed;
}

} // namespace

int WallAt_Pick(const std::vector<WallRec>& walls, float x, float y, bool straightOnly)
{
    for (size_t i = 0; i < walls.size(); ++i) {
        const LineArc& c = walls[i].Sin;
        const bool hit = Element_Pick_Check({x, y}, c);
        if (hit && !(straightOnly && c.R != 0))
            return int(i) + 1;
    }
    return 0;
}

bool Wall_Delete(std::vector<WallRec>& walls, int i)
{
    // Returns before removeWhere, which would clear the marks even if it dropped nothing.
    if (i < 1 || i > int(walls.size()))
        return false;
    removeWhere(walls, [i](int k, const WallRec&) { return k == i; });
    return true;
}

bool WallBox_Inside(const WallRec& w, const WallBox& box)
{
    // Only the two end points count: the shared arc test would also refuse an arc crossing the box.
    const LineArc& c = w.Sin;
    float sx = 0, sy = 0, ex = 0, ey = 0;
    const qrt95::PlanEnds ends = ArcEnds_FromCentre(c);
    sx = ends.start.x;
    sy = ends.start.y;
    ex = ends.end.x;
    ey = ends.end.y;
    // R is 0 here, so an arc is tested by the chord between its ends.
    return Element_InWindow_Check({box.x1, box.y1}, {box.x2, box.y2}, 2, LineArc{sx, sy, 0, ex, ey});
}

int WallBox_Delete(std::vector<WallRec>& walls, const WallBox& box)
{
    return removeWhere(walls, [&box](int, const WallRec& w) { return WallBox_Inside(w, box); });
}

void WallBox_Mark(std::vector<WallRec>& walls, const WallBox& box)
{
    for (WallRec& w : walls)
        w.WallSelFlg = WallBox_Inside(w, box) ? 1 : 0;
}

WallRec Wall_Moved(const WallRec& w, float dx, float dy)
{
    // The copy keeps the thickness and attribute, and only the three lines change.
    WallRec r = w;
    r.Sin = Element_Moved(w.Sin, dx, dy);
    r.L1 = Element_Moved(w.L1, dx, dy);
    r.L2 = Element_Moved(w.L2, dx, dy);
    return r;
}

WallRec Wall_Mirrored(const WallRec& w, const LineArc& mirror)
{
    WallRec r = w;
    r.Sin = Element_Mirrored(w.Sin, mirror);
    r.L1 = Element_Mirrored(w.L1, mirror);
    r.L2 = Element_Mirrored(w.L2, mirror);
    return r;
}

WallCopyResult Wall_HeikoCopy(WallFloor& floor, float dx, float dy)
{
    WallCopyResult result;
    // A shift of (0.9, -0.9) stops here and one of (1, 0) goes on. The marks are left set on this
    // return.
    if (std::trunc(dx) == 0 && std::trunc(dy) == 0)
        return result;
    // Gathered first, because Wall_Add appends to the list being walked and the overlap test must
    // pass for the whole set before anything is added.
    std::vector<WallRec> copies;
    for (const WallRec& w : floor.walls)
        if (w.WallSelFlg == 1)
            copies.push_back(Wall_Moved(w, dx, dy));
    for (const WallRec& c : copies)
        if (overlapsAny(floor.walls, c.Sin)) {
            result.refused = true;
            clearMarks(floor.walls);
            return result;
        }
    clearMarks(floor.walls);
    // Wall_Add refuses when the list is full, so copied can be lower than the number of marked
    // walls.
    for (const WallRec& c : copies)
        if (Wall_Add(floor, c.WallAtu, c.WallZokusei, c.Sin, c.L1, c.L2))
            ++result.copied;
    return result;
}

WallCopyResult Wall_TaiSyouCopy(WallFloor& floor, const LineArc& mirror)
{
    WallCopyResult result;
    // The count is fixed before the loop, so copies appended on the way are not mirrored again.
    const int before = floor.wallSu();
    for (int i = 1; i <= before; ++i) {
        if (floor.wall(i).WallSelFlg != 1)
            continue;
        const WallRec c = Wall_Mirrored(floor.wall(i), mirror);
        // A wall lying on the mirror line maps onto itself and so stops the copy.
        if (overlapsAny(floor.walls, c.Sin)) {
            result.refused = true;
            break;
        }
        if (Wall_Add(floor, c.WallAtu, c.WallZokusei, c.Sin, c.L1, c.L2))
            ++result.copied;
    }
    // Reached after a refusal too, since the loop is left by break and not by return.
    clearMarks(floor.walls);
    return result;
}

} // namespace plan
