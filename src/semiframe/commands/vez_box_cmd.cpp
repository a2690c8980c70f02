/*
 * Carries out the box delete and the two copies on the floor's walls. Deleting and copying go
 * through VezFloor_Change, while selecting by box or click only sets SelMark and draws the touched
 * walls again in the colours of their mark. For a copy, boxDone marks walls, selectionClick
 * adjusts the marks, and copyMoved or copyMirrored then works on what is marked. Redrawing the
 * plan is what takes the picked colours off again.
 */
#include "semiframe/commands/vez_box_cmd.h"
#include "platform/core/palette.h"

#include "platform/ui/dialogs.h"
#include "semiframe/commands/vez_change.h"
#include "semiframe/draw/vez_wall_draw.h"
#include "semiframe/frm_jnvuv_wall.h"
#include "semiframe/model/vez_copy.h"
#include "semiframe/model/vez_select.h"
#include "shared/ui/canvas/canvas_draw.h"

namespace semiframe {

namespace {

constexpr int32_t kDetailPicked = vb::palette::kYellow;   // beside the picked walls' light cyan

} // namespace

void VezBoxCommand::endWhenNoWall()
{
    if (w.Floor.plan.walls.empty())
        w.Return_Menu();
}

void VezBoxDeleteCommand::boxDone(const VezBox& box, const qrt95::PlanPoint&)
{
    {
        // The braces end the busy object's life before the command moves on and possibly returns
        // to the menu.
        qrt95::PlanBusy busy(w);
        // A box with no wall changes nothing (the saved sheet stays).
        VezFloor_Change(w, [&] { qrt95::VezWall_BoxDelete(w.Floor.plan, {box.x1, box.y1}, {box.x2, box.y2}); });
    }
    // The command goes back to the first corner so that another box can follow at once;
    // endWhenNoWall comes last because it may leave the command.
    step_ = Step::PickFirstCorner;
    again_ = true;
    endWhenNoWall();
}

void VezCopyCommand::wallDraw(int wall) const
{
    // Wall numbers count from 1, so wall 1 is walls[0]; 0 must not be passed.
    const qrt95::VezWallRec& r = w.Floor.plan.walls[size_t(wall - 1)];
    // The height stays readable over the wall drawn again.
    if (r.SelMark == 1)
        VezWall_DrawWithHeight(w.Floor.plan, wall, kVezWallPicked, kDetailPicked, w.PlanLines, w.PlanHeights);
    else
        VezWall_DrawWithHeight(w.Floor.plan, wall, kVezWallWhite, kVezWallMagenta, w.PlanLines, w.PlanHeights);
}

bool VezCopyCommand::anySelected() const
{
    for (const qrt95::VezWallRec& r : w.Floor.plan.walls)
        if (r.SelMark == 1)
            return true;
    return false;
}

void VezCopyCommand::boxDone(const VezBox& box, const qrt95::PlanPoint& last)
{
    {
        qrt95::PlanBusy busy(w);
        qrt95::VezWall_BoxSelect(w.Floor.plan, {box.x1, box.y1}, {box.x2, box.y2});
        // Only marked walls are drawn again; the others keep the look they have.
        for (int i = 1; i <= w.Floor.plan.wallCount(); ++i)
            if (w.Floor.plan.walls[size_t(i - 1)].SelMark == 1)
                wallDraw(i);
    }
    selectionShown(last);
}

void VezCopyCommand::selectionClick(const qrt95::PlanPoint& p)
{
    // The toggle returns the number of the wall hit, or 0 for none. The mark has already changed
    // when wallDraw reads it, so the new colour is shown.
    if (const int i = qrt95::VezWall_SelToggle(w.Floor.plan, p))
        wallDraw(i);
}

void VezCopyCommand::copyMoved(float, float)
{
    qrt95::VezCopyResult r;
    {
        qrt95::PlanBusy busy(w);
        // The move is taken from the two base points, which is why the dx and dy passed in go
        // unnamed.
        VezFloor_Change(w, [&] { r = qrt95::VezWall_HeikoCopy(w.Floor.plan, base1_, base2_); });
    }
    // Without a move, the method leaves before copyDone, so the copy is not closed and no message
    // appears.
    if (r.status == qrt95::VezCopyStatus::NoMove)
        return;
    copyDone();
    if (r.status != qrt95::VezCopyStatus::Copied) {
        vbui::MsgBox(r.message, vbui::vbExclamation, r.title);
        // A copy that changed the walls was already redrawn by VezFloor_Change; a refused one may
        // not have been, so the picked colours are cleared here.
        w.ViewButton_Click(qrt95::ViewButton::Redraw);
    }
}

void VezCopyCommand::copyMirrored(const qrt95::LineArc& m)
{
    qrt95::VezCopyResult r;
    {
        qrt95::PlanBusy busy(w);
        VezFloor_Change(w, [&] { r = qrt95::VezWall_TaisyoCopy(w.Floor.plan, m); });
    }
    copyDone();
    // The axis has to be drawn after VezFloor_Change, whose redraw would wipe it off.
    if (r.status == qrt95::VezCopyStatus::Copied) {
        // The axis stays on the plan until the next redraw.
        qrt95::Shape_Draw(2, m.x1, m.y1, 0, m.x2, m.y2, boxColour(), 3);
        return;
    }
    if (!r.message.isEmpty())
        vbui::MsgBox(r.message, vbui::vbExclamation, r.title);
    w.ViewButton_Click(qrt95::ViewButton::Redraw);
}

void VezCopyCommand::cancel()
{
    // The marks are looked at before anything clears them; the plan is redrawn only if some wall
    // was shown picked.
    const bool marked = anySelected();
    VezBoxCommand::cancel();
    qrt95::VezWall_SelClear(w.Floor.plan);
    if (marked)
        w.Plan_Redraw();
}

} // namespace semiframe
