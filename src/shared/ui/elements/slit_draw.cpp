/*
 * Draws slit marks from parallel 1-based arrays: up to two wedges for each slit, one towards each
 * wall face, and the slit's number. Slits_Draw passes the entries one by one to Slit_Mark_Draw,
 * which takes the half-angle from the kind and leaves lines and fill to Wedge_Draw. A face that
 * cannot be used is skipped alone, so the other wedge and the number still appear.
 */
#include "shared/ui/elements/slit_draw.h"

#include "shared/model/elements/element_marks.h"
#include "shared/model/elements/element_names.h"
#include "shared/model/geom/geom.h"
#include "shared/ui/canvas/canvas_fill.h"
#include "shared/ui/canvas/canvas_text.h"
#include "shared/ui/elements/element_paint.h"
#include "shared/ui/forms/form_state.h"

#include <algorithm>

namespace qrt95 {

namespace {

constexpr float kWedgeLength = 500;

float halfAngleOf(int16_t kind)
{
    // Other kinds give 0, which the caller takes as "no wedges"; their number is still drawn.
    return kind == 1 ? 15.0f : (kind == 2 ? 75.0f : 0.0f);
}

} // namespace

void Slits_Draw(int16_t count, const vb::Array1<int16_t>& kind, const vb::Array1<float>& x,
                const vb::Array1<float>& y, const vb::Array1<LineArc>& side1, const vb::Array1<LineArc>& side2)
{
    // The shortest array limits the loop: a count of 5 with x ending at 3 draws slits 1 to 3.
    const int last = std::min({int(count), kind.UBound(), x.UBound(), y.UBound(), side1.UBound(), side2.UBound()});
    for (int i = 1; i <= last; ++i)
        Slit_Mark_Draw(int16_t(i), kind(i), x(i), y(i), side1(i), side2(i));
}

void Slit_Mark_Draw(int16_t number, int16_t kind, float x, float y, const LineArc& side1, const LineArc& side2)
{
    if (!Point_IsDrawable(x, y))
        return;
    const float half = halfAngleOf(kind);
    if (half > 0) {
        for (const LineArc* side : {&side1, &side2}) {
            if (!Element_IsDrawable(*side))
                continue;
            float fx = 0, fy = 0, vx = 0, vy = 0;
            int16_t err = 0;
            if (const auto foot = Point_FootOnElement({x, y},
                                                      LineArc{side->x1, side->y1, side->R, side->x2, side->y2})) {
                fx = foot->x;
                fy = foot->y;
            } else {
                err = 1;
            }
            if (err != 0)
                continue;
            // The foot gives only the direction. The wedge is 500 long whether the face is 60 or
            // 200 away.
            const auto v = Unit_Vector({x, y}, {fx, fy}, kWedgeLength);
            vx = v.x;
            vy = v.y;
            Wedge_Draw(kOutlineBlue, x, y, x + vx, y + vy, half, kWedgeLength);
        }
    }
    // Drawn after the wedges so that their fill does not cover it. At most three characters are
    // kept: 1234 shows as 123.
    const QString text = QString::number(number).left(3);
    Label_Text_Draw(x, y, text, formState().ScrnFit[3], kOutlineCyan);
}

void Wedge_Draw(int32_t colour, float ax, float ay, float dx, float dy, float halfAngle, float length)
{
    if (!Point_IsDrawable(ax, ay))
        return;
    const std::optional<PlanEnds> c = Wedge_Corners(ax, ay, dx, dy, halfAngle, length);
    if (!c)
        return;
    const float p1x = c->start.x, p1y = c->start.y, p2x = c->end.x, p2y = c->end.y;
    if (!Point_IsDrawable(p1x, p1y) || !Point_IsDrawable(p2x, p2y))
        return;
    Paint_Line(ax, ay, p1x, p1y, colour);
    Paint_Line(ax, ay, p2x, p2y, colour);
    Paint_Line(p1x, p1y, p2x, p2y, colour);

    OutlineArray x1(1, 3), y1(1, 3), R(1, 3), x2(1, 3), y2(1, 3);
    auto edge = [&](int i, float a, float b, float c, float d) {
        x1(1, i) = a;
        y1(1, i) = b;
        x2(1, i) = c;
        y2(1, i) = d;
    };
    // The edges run p1, apex, p2 and back to p1, so the outline handed to the fill is closed.
    edge(1, p1x, p1y, ax, ay);
    edge(2, ax, ay, p2x, p2y);
    edge(3, p2x, p2y, p1x, p1y);
    // The fill starts halfway between the apex and the middle of the far side, a point inside the
    // triangle: apex (0, 0) with corners (400, 100) and (400, -100) gives (200, 0).
    const float sx = ((p1x + p2x) / 2 + ax) / 2;
    const float sy = ((p1y + p2y) / 2 + ay) / 2;
    Polygon_Fill_List(1, sx, sy, kOutlineBlue, kOutlineGrey, 3, x1, y1, R, x2, y2);
}

} // namespace qrt95
