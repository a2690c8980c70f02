/*
 * Draws the walls and the marks of the openings, taking the scale from the view state each time a
 * mark is drawn. Doors_Draw hands the openings to DoorMark_Draw with their stored texts, leaving
 * out the held one. The placing command calls DoorMark_Draw itself for the opening it is working
 * on, with "?" for the text still awaited.
 */
#include "plan/door/door_draw.h"

#include "plan/door/door_commands.h"
#include "plan/door/model/door_rules.h"
#include "shared/model/elements/element_names.h"
#include "shared/model/state/plan_view_state.h"
#include "shared/ui/canvas/canvas_text.h"
#include "shared/ui/canvas/canvas_xor.h"
#include "shared/ui/elements/element_draw.h"

namespace plan {

void DoorWalls_Draw(const std::vector<qrt95::WallRec>& walls)
{
    for (const qrt95::WallRec& w : walls)
        qrt95::Element_Sides_Draw(w.WallZokusei, w.Sin, w.L1, w.L2, qrt95::Element_ListColour(w.WallZokusei, 0),
                                  kDoorYellow);
}

void DoorMark_Draw(const qrt95::DoorRec& d, const QString& kigo, const QString& bango)
{
    const qrt95::PlanViewState& v = qrt95::planView();
    const float zu = v.ZuScale;
    const float r = door::DoorKigo_Radius(zu);
    qrt95::Circle_XorDraw(d.KigoX, d.KigoY, kDoorYellow, r);
    qrt95::Rubber_Draw(2, d.KigoX - r, d.KigoY, 0, d.KigoX + r, d.KigoY, kDoorYellow, 0);
    const double size = 8 * v.ViewRitu;
    // An empty text is left out: a new opening waiting for its symbol shows a single "?" and no
    // number.
    if (!kigo.isEmpty())
        qrt95::Label_Text_Draw(d.KigoX, d.KigoY - 2 * zu, kigo, size, kDoorYellow);
    if (!bango.isEmpty())
        qrt95::Label_Text_Draw(d.KigoX, d.KigoY + 2 * zu, bango, size, kDoorYellow);
    qrt95::Rubber_Line_Draw(d.WallX, d.WallY, d.KigoX, d.KigoY, 15, 3 * zu);
}

void Doors_Draw(const std::vector<qrt95::DoorRec>& doors, int held)
{
    // Positions count from 1: held 3 skips doors[2], and held 0 skips none.
    for (size_t i = 0; i < doors.size(); ++i)
        if (int(i) + 1 != held)
            DoorMark_Draw(doors[i], doors[i].Kigo, doors[i].Bango);
}

} // namespace plan
