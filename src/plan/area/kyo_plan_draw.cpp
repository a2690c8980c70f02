/*
 * Hands regions, boundary lines and walls to the shared drawing routines, converting the records
 * into the 1-based arrays those take. Walls without an arc face are broken into plain lines and go
 * through the boundary-line drawing in one call, while walls with one go to the side drawing
 * singly.
 */
#include "plan/area/kyo_plan_draw.h"

#include "shared/model/jobfiles/job_readers_plan.h"
#include "shared/ui/canvas/canvas_text.h"
#include "shared/ui/elements/column_draw.h"
#include "shared/ui/elements/element_draw.h"
#include "shared/ui/regions/area_attr_draw.h"

#include <algorithm>

namespace plan {

void KyoAreas_Draw(const std::vector<qrt95::AreaRec>& areas)
{
    if (areas.empty())
        return;
    qrt95::AllAreaArrays a;
    a.ReDim(int(areas.size()), qrt95::kMaxAreaEdges);
    const int16_t n = qrt95::AllAreaArrays_Put(areas, a);
    qrt95::Areas_Attr_Draw(1, n, a);
}

void KyoLines_Draw(const std::vector<qrt95::LineArc>& lines, int32_t colour)
{
    if (lines.empty())
        return;
    const int n = int(lines.size());
    vb::Array1<float> x1(n), y1(n), r(n), x2(n), y2(n);
    for (int k = 1; k <= n; ++k) {
        const qrt95::LineArc& e = lines[size_t(k - 1)];
        x1(k) = e.x1, y1(k) = e.y1, r(k) = e.R, x2(k) = e.x2, y2(k) = e.y2;
    }
    qrt95::Boundary_Lines_Draw(colour, int16_t(n), x1, y1, r, x2, y2);
}

void KyoWalls_Draw(const std::vector<qrt95::WallRec>& walls, int32_t colour)
{
    std::vector<qrt95::LineArc> lines;
    for (const qrt95::WallRec& w : walls) {
        if (w.isArc() || w.L1.R > 0 || w.L2.R > 0) {
            qrt95::Element_Sides_Draw(w.WallZokusei, w.Sin, w.L1, w.L2, colour, colour);
            continue;
        }
        // Four lines per straight wall: both faces, then start to start and end to end. This
        // relies on L1 and L2 running the same way, as the closing lines would otherwise cross.
        lines.insert(lines.end(), {w.L1, w.L2, {w.L1.x1, w.L1.y1, 0, w.L2.x1, w.L2.y1},
                                   {w.L1.x2, w.L1.y2, 0, w.L2.x2, w.L2.y2}});
    }
    KyoLines_Draw(lines, colour);
    // Straight walls get their names after their lines; arc walls handed theirs to
    // Element_Sides_Draw above.
    for (const qrt95::WallRec& w : walls)
        if (!w.isArc() && w.L1.R == 0 && w.L2.R == 0 && !w.WallZokusei.isEmpty())
            qrt95::Name_Text_Draw(w.Sin.x1, w.Sin.y1, 0, w.Sin.x2, w.Sin.y2, w.WallZokusei, 4, colour);
}

} // namespace plan
