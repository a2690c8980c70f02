// Drawing the floor on the beam window's canvas: the grid, the walls, the columns, the boundary
// lines, the beams (or their numbers during 要素削除) and what the commands hold.
#include "plan/beam/frm_beam.h"

#include "plan/beam/beam_commands.h"
#include "shared/model/geom/geom_arc.h"
#include "shared/model/state/plan_view_state.h"
#include "shared/ui/canvas/canvas_draw.h"
#include "shared/ui/canvas/canvas_surfaces.h"
#include "shared/ui/canvas/canvas_text.h"
#include "shared/ui/elements/beam_draw.h"
#include "shared/ui/elements/column_draw.h"
#include "shared/ui/elements/element_draw.h"
#include "shared/ui/grid/grid_draw.h"

#include <algorithm>

namespace plan {

namespace {

void boundariesDraw(const std::vector<LineArc>& lines, int32_t colour)
{
    for (const LineArc& e : lines)
        qrt95::Shape_DrawElement(e, colour);
}

// Each beam's number in a white circle at the middle of its centre line, over its name.
void beamNumbersDraw(const std::vector<BeamRec>& beams, float textSize)
{
    const qrt95::PlanViewState& v = qrt95::planView();
    const float r = v.ZuScale * 200 / 150;
    int i = 0;
    for (const BeamRec& b : beams) {
        ++i;
        const LineArc& s = b.Sin;
        if (!b.BemName.isEmpty())
            qrt95::Name_Text_Draw(s.x1, s.y1, s.R, s.x2, s.y2, b.BemName, v.ViewRitu * 8 / 10 + 6, 0);
        float mx = 0, my = 0;
        const auto mid = qrt95::Element_MidPoint(s);
        mx = mid.x;
        my = mid.y;
        qrt95::Label_Text_Draw(mx, my, QString::number(i), textSize, kBeamWhite);
        qrt95::Shape_Draw(3, mx, my, r, 0, 360, kBeamWhite, 0);
    }
}

} // namespace

bool FrmBeam::BeamNumbersShown() const { return Command_Name() == kCmdYosoSakujyo; }

void FrmBeam::Beams_Draw(int first)
{
    first = std::max(first, 1);
    if (first > bemCount())
        return;
    const std::span<const BeamRec> drawn = std::span<const BeamRec>(Floor.beams).subspan(size_t(first - 1));
    // One painter per canvas over the beams drawn (the new beams of a command, or all of them).
    qrt95::CanvasPaintHold hold;
    int32_t nameColour = kBeamWhite;
    qrt95::Beam_Symbol_Draw(int16_t(drawn.size()), drawn, kBeamWhite, nameColour);
}

// The whole beam plan (BeamPlan_Redraw).
void FrmBeam::draw()
{
    // One painter per canvas over the whole redraw.
    qrt95::CanvasPaintHold hold;
    qrt95::Grid_Load_Draw(*this);
    if (!Floor.walls.empty())
        qrt95::Beams_Draw(int16_t(Floor.walls.size()), std::span<const qrt95::WallRec>(Floor.walls), kBeamWhite);
    BeamColumns& c = Floor.columns;
    qrt95::Columns_Draw(c.count, c.Kind, c.EdgeCount, c.X1, c.Y1, c.X2, c.Y2, kBeamLightGrey);
    // The fill rewrites the edge starts it walks; it works on a copy.
    vb::Array2<float> fx1 = c.X1, fy1 = c.Y1;
    qrt95::Column_Fill_Draw(c.count, c.Kind, c.EdgeCount, fx1, fy1, c.X2, c.Y2, kBeamGrey);
    boundariesDraw(Floor.boundaries, kBeamBlue);
    Beams_Draw();
    if (BeamNumbersShown())
        beamNumbersDraw(Floor.beams, FontHalf);
    for (const auto& overlay : overlays)
        overlay();
}

} // namespace plan
