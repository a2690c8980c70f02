// Drawing the floor on the wall window's canvas: the grid, the columns of the floor below, the
// column names, the wall numbers of the one-wall deletion, the walls and the columns.
#include "plan/wall/frm_wall.h"
#include "plan/wall/wall_slit_cmd.h"
#include "platform/core/palette.h"

#include "shared/model/geom/geom_arc.h"
#include "shared/model/state/plan_view_state.h"
#include "shared/ui/canvas/canvas_draw.h"
#include "shared/ui/canvas/canvas_surfaces.h"
#include "shared/ui/canvas/canvas_text.h"
#include "shared/ui/elements/column_draw.h"
#include "shared/ui/elements/element_draw.h"
#include "shared/ui/grid/grid_draw.h"

#include <algorithm>

namespace plan {

namespace {

void columnsDraw(const WallColumns& cols, int32_t colour)
{
    const WallColumns::Arrays& c = cols.c;
    qrt95::Columns_Draw(cols.count, c.EnFlag, c.EdgeCount, c.X1, c.Y1, c.X2, c.Y2, colour);
}

// The numbers and circles of the one-wall deletion, so that the user can pick by number.
void wallNumbersDraw(const WallFloor& floor)
{
    for (int i = 1; i <= floor.columns.count; ++i)
        qrt95::Label_Text_Draw(floor.columns.c.RefX(i), floor.columns.c.RefY(i), floor.columns.c.Name(i), 6, 0);
    const float r = 200 * qrt95::planView().ZuScale / 150;
    for (int i = 1; i <= floor.wallSu(); ++i) {
        const qrt95::LineArc& s = floor.wall(i).Sin;
        float mx = 0, my = 0;
        const auto mid = qrt95::Element_MidPoint(s);
        mx = mid.x;
        my = mid.y;
        if (!floor.wall(i).WallZokusei.isEmpty())
            qrt95::Name_Text_Draw(s.x1, s.y1, s.R, s.x2, s.y2, floor.wall(i).WallZokusei, 8, 0);
        qrt95::Name_Text_Draw(s.x1, s.y1, s.R, s.x2, s.y2, QString::number(i), 8, kWallRed);
        qrt95::Shape_Draw(3, mx, my, r, 0, 360, kWallYellow, 0);
    }
}

} // namespace

void frmWALL::Wall_Draw(const qrt95::WallRec& w, int32_t colour)
{
    qrt95::Element_Sides_Draw(QString(), w.Sin, w.L1, w.L2, colour, colour);
    if (!w.WallZokusei.isEmpty())
        qrt95::Name_Text_Draw(w.Sin.x1, w.Sin.y1, w.Sin.R, w.Sin.x2, w.Sin.y2, w.WallZokusei,
                              4 * qrt95::planView().SnpoMojiSize, colour == 0 ? 0 : kWallYellow);
}

void frmWALL::Walls_Draw(int first)
{
    for (int i = std::max(first, 1); i <= wallSu(); ++i) {
        const qrt95::WallRec& w = Floor.wall(i);
        Wall_Draw(w, w.WallZokusei.isEmpty() ? kWallLineColour : kWallAttrColour);
    }
}

void frmWALL::namesDraw()
{
    for (int i = 1; i <= clmSu(); ++i)
        qrt95::Label_Text_Draw(Floor.columns.c.RefX(i), Floor.columns.c.RefY(i), Floor.columns.c.Name(i), 8,
                               kWallNameColour);
}

void frmWALL::draw()
{
    // One painter per canvas over the whole redraw.
    qrt95::CanvasPaintHold hold;
    qrt95::Grid_Load_Draw(*this);
    // The drafting-program lines placed as guides; the waiting ones are drawn again by the pointer.
    Jw.forgetShown();
    Jw.drawPlaced(vb::palette::kGrey);
    if (NowKai > 1)
        columnsDraw(Sita, kWallLowerColour);
    namesDraw();
    if (Command_Name() == kCmdYosoSakujyo)
        wallNumbersDraw(Floor);
    Kari.allXor();
    Walls_Draw();
    columnsDraw(Floor.columns, kWallColumnColour);
    // In the slit step: the openings, the slits and the sheet again.
    if (Command_Name() == kCmdTaisinSlit && wallSu() >= 1)
        if (WallSlitCommand* c = slitCommand())
            c->enter();
}

} // namespace plan
