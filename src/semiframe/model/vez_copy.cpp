#include "semiframe/model/vez_copy.h"

#include "semiframe/model/vez_doors.h"
#include "shared/model/geom/geom.h"

#include <cmath>

namespace qrt95 {

VezCopyResult VezWall_HeikoCopy(VezPlanFloor& f, PlanPoint base1, PlanPoint base2)
{
    VezCopyResult r;
    const float dx = base2.x - base1.x, dy = base2.y - base1.y;
    if (std::trunc(dx) == 0 && std::trunc(dy) == 0)
        return r;
    const auto clearSelection = [&] {
        for (VezWallRec& w : f.walls)
            w.SelMark = 0;
    };

    std::vector<int> selected;
    for (int i = 0; i < f.wallCount(); ++i)
        if (f.walls[size_t(i)].SelMark == 1)
            selected.push_back(i);
    for (int i : selected) {
        const LineArc moved = Element_Moved(f.walls[size_t(i)].Cen, dx, dy);
        for (const VezWallRec& other : f.walls)
            if (Element_Same_Check(moved, other.Cen)) {
                r.status = VezCopyStatus::Overlap;
                r.title = QStringLiteral("壁平行コピーエラー");
                r.message = QStringLiteral("前の壁と重なりました。平行コピーを中止します。");
                clearSelection();
                return r;
            }
    }
    const std::vector<VezDoorRec> doorsBefore = f.doors;
    std::vector<std::vector<size_t>> doorsOf(selected.size());
    size_t doorCopies = 0;
    for (size_t s = 0; s < selected.size(); ++s)
        for (size_t k = 0; k < doorsBefore.size(); ++k)
            if (Point_OnElement_Check({doorsBefore[k].Drmx, doorsBefore[k].Drmy}, f.walls[size_t(selected[s])].Cen)) {
                doorsOf[s].push_back(k);
                ++doorCopies;
            }
    if (f.wallCount() + int(selected.size()) > kMaxVezWalls || int(doorsBefore.size() + doorCopies) > kMaxVezDoors) {
        r.status = VezCopyStatus::TooMany;
        r.title = QStringLiteral("壁平行コピーエラー");
        r.message = QStringLiteral("この階の準躯体壁は%1本、開口は%2箇所までです。平行コピーを中止します。")
                        .arg(kMaxVezWalls)
                        .arg(kMaxVezDoors);
        clearSelection();
        return r;
    }

    const std::vector<VezWallRec> before = f.walls;
    for (size_t s = 0; s < selected.size(); ++s) {
        const VezWallRec& w = before[size_t(selected[s])];
        VezWall_Add(f, w.Thick, w.KindText, Element_Moved(w.Cen, dx, dy), Element_Moved(w.Face1, dx, dy),
                    Element_Moved(w.Face2, dx, dy));
        ++r.walls;
        for (size_t k : doorsOf[s]) {
            VezDoorRec d = doorsBefore[k];
            d.Drmx += dx;
            d.Drmy += dy;
            d.jDhjX += dx;
            d.jDhjY += dy;
            VezDoor_Append(f, d);
            ++r.doors;
        }
    }
    clearSelection();
    r.status = VezCopyStatus::Copied;
    return r;
}

} // namespace qrt95
