// Drawing the floor on the column window's canvas: free parts, columns with their names, the
// columns of the floor below, and the whole plan redraw.
#include "plan/column/clm_dims_draw.h"
#include "plan/column/clm_drawn_cmd.h"
#include "plan/column/clm_jw_cmd.h"
#include "plan/column/frm_clm.h"

#include "shared/model/state/plan_view_state.h"
#include "shared/ui/canvas/canvas_draw.h"
#include "shared/ui/canvas/canvas_surfaces.h"
#include "shared/ui/canvas/canvas_text.h"
#include "shared/ui/elements/column_draw.h"
#include "shared/ui/grid/grid_draw.h"

namespace plan {

void frmCLM::FreeParts_Draw(int mode)
{
    const int32_t colour = mode > 0 ? kClmFreePartColour : 0;
    for (const ColumnPartRec& p : Floor.parts) {
        if (p.TogoFlag != 0)
            continue;
        if (p.EnFlag == 1) {
            ClmRound_Draw(p.lineArcs(), colour);
            continue;
        }
        ClmPartEdges_Draw(p, colour);
    }
}

void frmCLM::ClmFloor_Draw(int mode)
{
    const int32_t outline = mode > 0 ? kClmColumnColour : 0;
    const int32_t names = mode > 0 ? kClmNameColour : 0;
    const bool jwPlaced = JwCmd && !JwCmd->Lines.placed.empty();
    if (GenKai > 1 && !jwPlaced) {
        for (const ColumnRec& c : Kakai)
            ClmColumnShape_Draw(c, kClmLowerColour);
    }
    for (const ColumnRec& c : Floor.columns)
        ClmColumnShape_Draw(c, outline);
    for (const ColumnRec& c : Floor.columns)
        if (!c.Name.isEmpty())
            qrt95::Label_Text_Draw(c.X, c.Y, c.Name, 10, names);
}

void frmCLM::draw()
{
    // The canvas was cleared: the marks of a refused floor move went with it.
    NoNameMarks.clear();
    // One painter per canvas over the redraw instead of one per line and name (the framework drew
    // the frame, which lets pending events through, before).
    qrt95::CanvasPaintHold hold;
    qrt95::Grid_Load_Draw(*this);
    if (JwCmd && Command_Active() == JwCmd)
        JwCmd->drawPlaced();
    if (Drawn)
        Drawn->KariCLMDraw();
    if (JwCmd)
        JwCmd->KariCLMDraw();
    ClmFloor_Draw(1);
    FreeParts_Draw(1);
}

} // namespace plan
