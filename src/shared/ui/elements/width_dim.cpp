/*
 * Turns the member width found at a point into a dimension with two points and hands it to
 * Dim_Draw. Both public overloads share one helper, where a null form pointer selects the Dim_Draw
 * call that takes no form.
 */
#include "shared/ui/elements/width_dim.h"

#include "shared/model/elements/end_join.h"
#include "shared/model/grid/grid_records.h"
#include "shared/ui/canvas/canvas_draw.h"
#include "shared/ui/grid/grid_draw.h"
#include "shared/ui/grid/snpo_make.h"

namespace qrt95 {

namespace {

void widthDim(vbui::Form* form, float X, float Y, int32_t colour, int16_t count, std::span<const MemberPiece> members)
{
    const std::optional<WidthDim> found = Width_Dim_Find(X, Y, count, members);
    if (!found)
        return;
    const float p1x = found->p1.x, p1y = found->p1.y, p2x = found->p2.x, p2y = found->p2.y;
    const QString& text = found->text;
    float ax = p1x, ay = p1y, bx = p2x, by = p2y, angle = 0, tx = 0, ty = 0;
    // Supplies angle, tx and ty, so it has to run before the first dimension point is filled. The
    // middle of p1-p2 goes in as the text's place: (0, 0) and (0, 200) give (0, 100).
    SnpoText_Locate(text, ax, ay, bx, by, (p1x + p2x) / 2, (p1y + p2y) / 2, p1x, p1y, p1x, p1y, angle, tx, ty);

    GridDimension d;
    d.head.kind = kKindLine;
    d.head.e = LineArc{p1x, p1y, 0, p2x, p2y};
    d.h = 2;
    GridDimPoint a;
    a.hx = a.hxs = a.hxe = p1x;
    a.hy = a.hys = a.hye = p1y;
    a.snp = text;
    a.mj_k = angle;
    a.mjx = tx;
    a.mjy = ty;
    GridDimPoint b;
    // The second point carries no text, because two points enclose a single span and its text is
    // already on the first.
    b.hx = b.hxs = b.hxe = p2x;
    b.hy = b.hys = b.hye = p2y;
    d.pts = {a, b};
    if (form)
        Dim_Draw(*form, kKindLine, d, colour);
    else
        Dim_Draw(kKindLine, d, colour);
}

} // namespace

void Width_Dim_Draw(vbui::Form& form, float X, float Y, int32_t colour, int16_t count,
                    std::span<const MemberPiece> members)
{
    widthDim(&form, X, Y, colour, count, members);
}

void Width_Dim_Draw(float X, float Y, int32_t colour, int16_t count, std::span<const MemberPiece> members)
{
    widthDim(nullptr, X, Y, colour, count, members);
}

} // namespace qrt95
