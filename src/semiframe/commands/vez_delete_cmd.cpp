#include "semiframe/commands/vez_delete_cmd.h"

#include "platform/core/palette.h"
#include "semiframe/commands/vez_change.h"
#include "semiframe/draw/vez_door_draw.h"
#include "semiframe/draw/vez_wall_draw.h"
#include "semiframe/frm_jnvuv_wall.h"
#include "semiframe/model/vez_select.h"

namespace semiframe {

void VezWallDeleteCommand::VezWall_PickDelete(qrt95::PlanPoint& p)
{
    VezFloor_Change(w, [&] { qrt95::VezWall_PickDelete(w.Floor.plan, p); });
    // The last wall gone (or none there): the command ends.
    if (w.Floor.plan.walls.empty())
        w.Return_Menu();
}

void VezDoorDeleteCommand::VezDoor_PickDelete(qrt95::PlanPoint& p)
{
    qrt95::VezDoorPickResult r;
    VezFloor_Change(w, [&] { r = qrt95::VezDoor_PickDelete(w.Floor.plan, p); });
    // The walls under the click shown picked until the next redraw, their openings over them.
    const qrt95::VezPlanFloor& f = w.Floor.plan;
    for (int i : r.walls) {
        const qrt95::VezWallRec& wr = f.walls[size_t(i - 1)];
        VezWall_Draw(wr.KindText, wr.Cen, wr.Face1, wr.Face2, kVezWallPicked, vb::palette::kYellow);
    }
    for (const qrt95::VezDoorRec& d : f.doors)
        if (VezDoor_Wall(d, f.walls) > 0)
            OneKaikoHeimenDraw(d, f.walls);
}

} // namespace semiframe
