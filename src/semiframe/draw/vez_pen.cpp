/*
 * Sends lines, arcs and stored elements through one routine, shape, which picks the canvas or the
 * printer by the target fixed at construction.
 */
#include "semiframe/draw/vez_pen.h"

#include "shared/ui/canvas/canvas_draw.h"

namespace semiframe {

VezPen::VezPen(Where where) : where_(where)
{
    if (where_ == Screen)
        screen_ = std::make_unique<qrt95::ShapeTargets>();
}

// Defined here because the header only declares ShapeTargets, and unique_ptr needs the complete
// type to delete it.
VezPen::~VezPen() = default;

void VezPen::shape(int16_t kind, double x1, double y1, double R, double x2, double y2, int32_t colour)
{
    if (where_ == Screen)
        qrt95::Shape_DrawOn(*screen_, kind, x1, y1, R, x2, y2, colour, 0);
    else
        qrt95::Shape_Print(kind, x1, y1, R, x2, y2, colour, 0, 1);
}

void VezPen::line(qrt95::PlanPoint a, qrt95::PlanPoint b, int32_t colour)
{
    shape(qrt95::kKindLine, a.x, a.y, 0, b.x, b.y, colour);
}

void VezPen::arc(qrt95::PlanPoint c, float radius, double start, double sweep, int32_t colour)
{
    // An arc's start angle and sweep travel in the places of a line's end point.
    shape(qrt95::kKindArc, c.x, c.y, radius, start, sweep, colour);
}

void VezPen::element(const qrt95::LineArc& e, int32_t colour)
{
    shape(qrt95::Element_Kind(e.R), e.x1, e.y1, e.R, e.x2, e.y2, colour);
}

} // namespace semiframe
