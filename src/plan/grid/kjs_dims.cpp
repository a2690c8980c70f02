// The dimension commands' registration and their common end: texts placed, drawn, appended.
#include "plan/grid/kjs_dims.h"

#include "plan/grid/frm_kjs.h"
#include "shared/ui/canvas/canvas_xor.h"
#include "shared/ui/grid/grid_draw.h"
#include "shared/ui/grid/snpo_make.h"

namespace plan {

void addDimensionCommands(qrt95::PlanCommandForm& w)
{
    w.Command_Add<ElementDimCommand>();
    w.Command_Add<PointDimCommand>();
    w.Command_Add<LineDimCommand>();
    w.Command_Add<AngleDimCommand>();
}

// The head's radius picks the drawing kind: above 0 it is drawn as an arc (3), otherwise as a
// straight line (2). Drawing has to come before the append, since the appended record must carry
// the texts that Dim_Draw puts into d.
void KjsDimCommand::store(qrt95::GridDimension& d)
{
    d.head.flag = 0;
    qrt95::Dim_Draw(d.head.e.R > 0 ? 3 : 2, d, kKjsOlive);   // also writes the texts as shown
    // Taken before SnpoMemory, so that the undo copies hold the working file without this
    // dimension.
    w.Undo_Backup();
    w.SnpoMemory(d);
}

void KjsDimCommand::storeChain(DimChain& c)
{
    qrt95::GridDimension& d = c.d;
    qrt95::LineArc& h = d.head.e;
    // Span i belongs to point i. There is one span fewer than points, so the last point gets no
    // text here. The order counts: a placement may exchange the ends of h, and a later span with
    // headStartAsClick reads h.x1, h.y1 as they stand by then.
    for (int i = 0; i < c.texts.size(); ++i) {
        const DimSpanText& t = c.texts[i];
        qrt95::GridDimPoint& p = d.pts[i];
        if (t.useHead) {
            const float px = t.headStartAsClick ? h.x1 : t.px, py = t.headStartAsClick ? h.y1 : t.py;
            qrt95::SnpoText_Locate(p.snp, h.x1, h.y1, h.x2, h.y2, t.mx, t.my, px, py, t.fx, t.fy, p.mj_k, p.mjx,
                                   p.mjy);
        } else {
            // Working copies, because the placement may exchange the ends it is handed and t is
            // const.
            float ax = t.ax, ay = t.ay, bx = t.bx, by = t.by;
            qrt95::SnpoText_Locate(p.snp, ax, ay, bx, by, t.mx, t.my, t.px, t.py, t.fx, t.fy, p.mj_k, p.mjx, p.mjy);
        }
    }
    qrt95::Marks_Erase();
    store(d);
}

} // namespace plan
