/*
 * Carries one click through the outline trace: LinePick_Apply judges the click against the outline
 * so far, and its outcome drives the drawing, the prompt and the end button.
 */
#include "shared/ui/grid/line_pick_command.h"

#include "shared/model/grid/line_pick.h"
#include "shared/ui/canvas/canvas_surfaces.h"
#include "shared/ui/canvas/canvas_xor.h"
#include "shared/ui/forms/form_buttons.h"

namespace qrt95 {

void Line_Pick_Command(const QString& name, float X, float Y, float x1, float y1, float R, float x2, float y2,
                       int16_t& N, vb::Array1<float>& X1, vb::Array1<float>& Y1, vb::Array1<float>& R_,
                       vb::Array1<float>& X2, vb::Array1<float>& Y2, int32_t colour)
{
    const LinePickOutcome out = LinePick_Apply(name, X, Y, LineArc{x1, y1, R, x2, y2}, N, X1, Y1, R_, X2, Y2, colour);
    // A click that is not accepted leaves the band, the prompt and the button as they were.
    if (!out.accepted)
        return;
    for (const RubberOp& op : out.draws)
        Rubber_Draw(op.kind, op.e.x1, op.e.y1, op.e.R, op.e.x2, op.e.y2, op.colour, 0);
    Canvas_ShowPrompt(out.prompt);
    if (out.showEndButton)
        SijiEndCom_Place(X, Y);
}

} // namespace qrt95
