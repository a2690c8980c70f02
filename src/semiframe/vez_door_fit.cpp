/*
 * Works out where an opening must move to fit its wall, and leaves the opening itself unchanged
 * for the caller to update. The opening's point is projected onto both faces; the corner is tested
 * on face 1, while the point returned moves along the middle between the two projections.
 */
#include "semiframe/vez_door_fit.h"

#include "semiframe/draw/vez_door_draw.h"
#include "shared/model/geom/geom_intersect.h"
#include "shared/model/geom/geom_point.h"

namespace semiframe {

using qrt95::PlanPoint;

std::optional<PlanPoint> VezDoor_FitInWall(const qrt95::VezDoorRec& door, std::span<const qrt95::VezWallRec> walls)
{
    const int k = VezDoor_Wall(door, walls);
    if (k == 0)
        return std::nullopt;
    // VezDoor_Wall numbers walls from 1, with 0 for none, hence the minus one.
    const qrt95::VezWallRec& w = walls[size_t(k - 1)];
    if (w.Cen.R != 0 || w.Face1.R != 0 || w.Face2.R != 0)
        return std::nullopt;
    const PlanPoint at{door.Drmx, door.Drmy};
    const auto p1 = qrt95::Point_FootOnElement(at, w.Face1);
    const auto p2 = qrt95::Point_FootOnElement(at, w.Face2);
    if (!p1 || !p2)
        return std::nullopt;
    const float h = VezDoor_Width(door) / 2;
    const auto onFace = [&](PlanPoint p) { return qrt95::Point_OnElement_Check({p.x, p.y}, w.Face1); };
    const PlanPoint middle{static_cast<float>((double(p1->x) + p2->x) / 2),
                           static_cast<float>((double(p1->y) + p2->y) / 2)};
    // Towards one end of face 1: the corner there, slid back a tenth of u at a time.
    const auto slide = [&](PlanPoint faceEnd) -> std::optional<PlanPoint> {
        const PlanPoint u = qrt95::Unit_Vector(*p1, faceEnd, h);
        PlanPoint corner{p1->x + u.x, p1->y + u.y};
        if (onFace(corner))
            return std::nullopt;
        for (int step = 1; step <= 10; ++step) {
            // Corner and middle shift by the same amount: with u = (400, 0) each step is 40, so a
            // corner first found on the face at step 3 moves the middle by 120.
            corner = {corner.x - u.x / 10, corner.y - u.y / 10};
            if (onFace(corner))
                return PlanPoint{middle.x - float(step) * u.x / 10, middle.y - float(step) * u.y / 10};
        }
        return std::nullopt;
    };
    if (auto moved = slide({w.Face1.x1, w.Face1.y1}))
        return moved;
    return slide({w.Face1.x2, w.Face1.y2});
}

} // namespace semiframe
