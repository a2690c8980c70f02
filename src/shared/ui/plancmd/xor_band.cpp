/*
 * Draws figures in exclusive-or and keeps a copy of the last one, because repeating an identical
 * draw is what removes it. show() therefore erases the remembered figure before it draws and
 * stores the next.
 */
#include "shared/ui/plancmd/xor_band.h"

#include "shared/model/state/plan_view_state.h"
#include "shared/ui/canvas/canvas_xor.h"

namespace qrt95 {

XorFigure XorFigure::line(double x1, double y1, double x2, double y2)
{
    XorFigure f;
    f.kind = 2;
    f.x1 = x1;
    f.y1 = y1;
    f.x2 = x2;
    f.y2 = y2;
    return f;
}

XorFigure XorFigure::arc(double cx, double cy, double r, double start, double sweep)
{
    XorFigure f;
    f.kind = 3;
    f.x1 = cx;
    f.y1 = cy;
    f.r = r;
    // An arc borrows the end-point fields: x2 carries the start angle, y2 the sweep.
    f.x2 = start;
    f.y2 = sweep;
    return f;
}

XorFigure XorFigure::arrow(double headX, double headY, double tailX, double tailY, double headAngle, double headMm)
{
    XorFigure f = line(headX, headY, tailX, tailY);
    f.kind = kArrow;
    f.headAngle = headAngle;
    f.headMm = headMm;
    return f;
}

void XorFigure::draw() const
{
    // ZuScale is read at each draw, so erase a shown arrow before changing the scale.
    if (kind == kArrow)
        Rubber_Line_Draw(x1, y1, x2, y2, headAngle, headMm * planView().ZuScale);
    else if (kind > 0)
        Rubber_Draw(kind, x1, y1, r, x2, y2, colour, 0);
}

void XorBand::show(const XorFigure& f)
{
    erase();
    f.draw();
    fig_ = f;
    shown_ = true;
}

void XorBand::erase()
{
    if (!shown_)
        return;
    fig_.draw();
    shown_ = false;
}

} // namespace qrt95
