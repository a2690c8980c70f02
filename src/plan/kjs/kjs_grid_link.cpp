/*
 * Connects the grid-line window to the shared grid services. Snapping, picking and drawing read
 * the working A files anew at each call, so a change must be in the file before it can be hit or
 * seen. The element found first in file order wins, both for a snap and for a pick. Tolerances and
 * symbol sizes follow the drawing scale of the plan view.
 */
#include "plan/kjs/kjs_grid_link.h"

#include "plan/kjs/kjs_grid_files.h"
#include "shared/model/grid/grid_files.h"
#include "platform/ui/color.h"
#include "shared/model/geom/geom_arc.h"
#include "shared/model/geom/geom_intersect.h"
#include "shared/model/state/plan_view_state.h"
#include "shared/ui/canvas/canvas_draw.h"
#include "shared/ui/canvas/canvas_frame.h"
#include "shared/ui/canvas/canvas_snap.h"
#include "shared/ui/canvas/canvas_surfaces.h"
#include "shared/ui/canvas/canvas_text.h"
#include "shared/ui/canvas/canvas_xor.h"

#include "platform/ui/surface.h"

#include <cmath>

namespace plan {

namespace {

constexpr int32_t kYellow = vbui::RGB(255, 255, 0);
constexpr int32_t kOlive = vbui::RGB(128, 128, 0);
constexpr int32_t kLightGrey = vbui::RGB(192, 192, 192);

// Start and end targets of a record for snapping.
int snapTargets(const GridLine& g, float (&tx)[2], float (&ty)[2])
{
    const qrt95::LineArc& r = g.e;
    if (g.kind == 1) {
        tx[0] = r.x1;
        ty[0] = r.y1;
        return 1;
    }
    if (r.R > 0) {
        float sx = 0, sy = 0, ex = 0, ey = 0;
        qrt95::ArcEnds_FromCentre(r.x1, r.y1, r.R, r.x2, r.y2, sx, sy, ex, ey);
        tx[0] = sx;
        ty[0] = sy;
        tx[1] = ex;
        ty[1] = ey;
        return 2;
    }
    if (g.kind == 2) {
        tx[0] = r.x1;
        ty[0] = r.y1;
        tx[1] = r.x2;
        ty[1] = r.y2;
        return 2;
    }
    return 0;
}

} // namespace

void Kjs_LoadWork() { qrt95::GridFiles_LoadWork(); }

void Kjs_Backup() { qrt95::GridFiles_Backup(); }

void Kjs_BallBackup() { qrt95::BallFile_Backup(); }

void Kjs_Snap(float& x, float& y, int16_t& flag)
{
    flag = 0;
    // Crossings are caught within ZuScale model millimetres, which is one millimetre on the sheet:
    // 100 mm at 1:100.
    const float n = qrt95::planView().ZuScale;
    const qrt95::LineArc* first = nullptr;
    bool pairTried = false;
    // The qualified name picks the shared reader with its GridLine records, not the reader of the
    // same name in this namespace. The list must outlive the loop, as first points into it.
    const QVector<GridLine> recs = qrt95::GridLines_Read(kjsWorkPath(kLineA));
    for (const GridLine& g : recs) {
        float tx[2], ty[2];
        const int k = snapTargets(g, tx, ty);
        for (int i = 0; i < k && !flag; ++i)
            qrt95::Point_SnapTo(x, y, tx[i], ty[i], flag);
        if (flag)
            break;
        // Ends were tried above; from here on it is about crossings. The first element under the
        // click is remembered and later ones are intersected with it.
        if (g.kind < 2 || pairTried)
            continue;
        const qrt95::LineArc& r = g.e;
        int16_t on = 0;
        qrt95::Element_Pick_Check(x, y, r.x1, r.y1, r.R, r.x2, r.y2, on);
        if (!on)
            continue;
        if (!first) {
            first = &r;
            continue;
        }
        int16_t cnt = 0;
        double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
        qrt95::Element_Intersect_D(1, cnt, X1, Y1, X2, Y2, first->x1, first->y1, first->R, first->x2, first->y2,
                                   r.x1, r.y1, r.R, r.x2, r.y2);
        if (cnt == 0)
            continue;
        // The first pair that really crosses settles the search, even if its crossing is too far
        // away. Later records still offer their ends.
        pairTried = true;
        const double cands[2][2] = {{X1, Y1}, {X2, Y2}};
        for (int i = 0; i < cnt && !flag; ++i) {
            if (std::hypot(cands[i][0] - x, cands[i][1] - y) < n) {
                x = float(cands[i][0]);
                y = float(cands[i][1]);
                flag = 1;
            }
        }
        if (flag)
            break;
    }
    if (flag)
        qrt95::SnapFlag_Add(x, y);
}

void Kjs_Pick(float x, float y, int16_t& kind, float& x1, float& y1, float& r, float& x2, float& y2,
              int16_t& flag)
{
    // The results are cleared first, so a miss returns zeros and not values from an earlier pick.
    kind = 0;
    x1 = y1 = r = x2 = y2 = 0;
    flag = 0;
    for (const GridLine& g : qrt95::GridLines_Read(kjsWorkPath(kLineA))) {
        if (g.kind < 2)
            continue;
        const qrt95::LineArc& e = g.e;
        int16_t on = 0;
        qrt95::Element_Pick_Check(x, y, e.x1, e.y1, e.R, e.x2, e.y2, on);
        if (!on)
            continue;
        kind = qrt95::GridLine_Kind(g);
        x1 = e.x1;
        y1 = e.y1;
        r = e.R;
        x2 = e.x2;
        y2 = e.y2;
        flag = 1;
        qrt95::Shape_Draw(kind, x1, y1, r, x2, y2, kLightGrey, 0);
        return;
    }
}

void Kjs_DrawGrid()
{
    const double n = qrt95::planView().ZuScale;
    for (const GridLine& g : qrt95::GridLines_Read(kjsWorkPath(kLineA)))
        qrt95::Shape_Draw(qrt95::GridLine_Kind(g), g.e.x1, g.e.y1, g.e.R, g.e.x2, g.e.y2, kYellow, 0);
    vbui::Surface& p1 = qrt95::Canvas_Picture1();
    for (const GridDimension& d : qrt95::GridDimensions_Read(kjsWorkPath(kSnpoA))) {
        const qrt95::LineArc& h = d.head.e;
        qrt95::Shape_Draw(h.R > 0 ? 3 : 2, h.x1, h.y1, h.R, h.x2, h.y2, kOlive, 0);
        for (int k = 0; k < d.pts.size(); ++k) {
            const qrt95::GridDimPoint& g = d.pts[k];
            // The dot grows with the square root of ViewRitu but does not shrink below ratio 1: at
            // scale 100 the radius is 5 mm up to ratio 1 and 10 mm at ratio 4.
            p1.Circle(g.hx, g.hy, 0.05 * n * std::sqrt(std::max(1.0f, qrt95::planView().ViewRitu)), kYellow);
            qrt95::Shape_Draw(2, g.hxs, g.hys, 0, g.hxe, g.hye, kOlive, 0);
            // A text belongs to the span towards the next point, so the last point has none: three
            // points give two texts.
            if (k + 1 < d.pts.size())
                qrt95::Label_Text_Draw(g.mjx, g.mjy, g.snp, 8, kYellow);
        }
    }
    for (const GridBall& b : qrt95::GridBalls_Read(kjsWorkPath(kBallA))) {
        p1.Circle(b.x, b.y, 1.8 * n, kYellow);
        qrt95::Label_Text_Draw(b.x, b.y, b.name, 9, kYellow);
    }
}

} // namespace plan
