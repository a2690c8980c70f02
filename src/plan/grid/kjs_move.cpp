// Move, copy and rotation of the selection, and the mirror copy of selected grid elements.
#include "plan/grid/kjs_select.h"

#include "plan/grid/frm_kjs.h"
#include "plan/grid/kjs_geom_common.h"
#include "plan/grid/kjs_grid_files.h"
#include "shared/model/grid/grid_files.h"
#include "shared/ui/canvas/canvas_draw.h"
#include "shared/ui/canvas/canvas_xor.h"
#include "shared/ui/grid/grid_draw.h"

#include <cmath>

namespace plan {

namespace {

constexpr int kGuideBand = 73;

void drawLine(const qrt95::GridLine& r, int32_t colour)
{
    qrt95::Shape_Draw(r.e.R > 0 ? int16_t(3) : r.kind, r.e.x1, r.e.y1, r.e.R, r.e.x2, r.e.y2, colour, 0);
}

void drawDim(qrt95::GridDimension d, int32_t colour) { qrt95::Dim_Draw(d.head.e.R > 0 ? 3 : 2, d, colour); }

} // namespace

void KjsSelect::transform(const KjsTransform& t, bool copy, int32_t copyColour)
{
    qrt95::PlanBusy busy(w);
    GridWork g = GridWork_Read();
    const TransformPairs p = Transform_Apply(g, t, copy);
    for (const auto& [old, now] : p.lines) {
        drawLine(old, copy ? copyColour : 0);
        drawLine(now, now.kind == 1 && !(now.e.R > 0) ? kKjsRed : kKjsYellow);
    }
    for (const auto& [old, now] : p.dims) {
        drawDim(old, copy ? kKjsOlive : 0);
        drawDim(now, kKjsOlive);
    }
    for (const auto& [old, now] : p.balls) {
        if (copy)
            qrt95::Ball_Draw(old.x, old.y, old.name, kKjsYellow);
        else
            ballErase(old);
        qrt95::Ball_Draw(now.x, now.y, now.name, kKjsYellow);
    }
    rewrite(g);
}

void KjsSelect::HeikoIdo(float mvx, float mvy)
{
    transform(KjsTransform{false, mvx, mvy, 0, 0, 0}, false, 0);
    w.CmdStep = 0;
}

void KjsSelect::HeikoCopy(float mvx, float mvy)
{
    transform(KjsTransform{false, mvx, mvy, 0, 0, 0}, true, kKjsYellow);
    w.CmdStep = 0;
}

void KjsSelect::Kaiten_Ido()
{
    transform(KjsTransform{true, 0, 0, w.Cmd.TenX4, w.Cmd.TenY4, w.GuideSweep}, false, 0);
}

void KjsSelect::Kaiten_Copy()
{
    transform(KjsTransform{true, 0, 0, w.Cmd.TenX4, w.Cmd.TenY4, w.GuideSweep}, true, kKjsRed);
}

void KjsSelect::Kaiten_Guide(float x, float y)
{
    const double cx = w.Cmd.TenX4, cy = w.Cmd.TenY4;
    const double radius = std::hypot(x - cx, y - cy);
    w.GuideSweep = Rotation_Angle(StartAngle, kjsgeom::dirTo(cx, cy, x, y));
    w.Band(kGuideBand).show(qrt95::XorFigure::arc(cx, cy, radius, StartAngle, w.GuideSweep));
}

void KjsSelect::Taisyo_Copy(float b1x, float b1y, float b2x, float b2y)
{
    {
        qrt95::PlanBusy busy(w);
        qrt95::Marks_Erase();
        QVector<qrt95::GridLine> lines = qrt95::GridLines_Read(kjsWorkPath(kLineA));
        QVector<qrt95::GridLine> result;
        if (Mirror_Copy(lines, b1x, b1y, b2x, b2y, result)) {
            for (qrt95::GridLine& r : lines) {
                r.flag = 0;
                drawLine(r, kKjsYellow);
            }
            // the undo copies: the grid lines as they were, unmarked; dimensions and balls as they are
            GridLines_Write(kjsWorkPath(kLineB), lines);
            qrt95::SnpoFile_Backup();
            qrt95::BallFile_Backup();
            GridLines_Write(kjsWorkPath(kLineA), result);
            for (const qrt95::GridLine& r : result)
                drawLine(r, kKjsYellow);
        }
    }
    w.CmdStep = 0;
    w.Prompt_Show(w.Cmd.CmdName.endsWith(QStringLiteral("・矩囲")) ? QStringLiteral(" 対称コピー領域の第1点を指示。")
                                                                   : QStringLiteral("点・線を指示して下さい。"));
}

} // namespace plan
