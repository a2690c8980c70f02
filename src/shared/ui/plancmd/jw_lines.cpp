/*
 * Takes imported lines from offsets about a reference point to fixed plan coordinates. While they
 * wait, follow draws them at the pointer by exclusive-or and records each drawn copy, which
 * takeOff needs to erase them. A click through place hands the finished list to a callback, where
 * JwLines takes it over and lets the floor's file be rewritten. The ray flash erases by drawing
 * twice as well, but keeps no record.
 */
#include "shared/ui/plancmd/jw_lines.h"

#include "platform/ui/system.h"
#include "shared/model/geom/geom_intersect.h"
#include "shared/model/jwimport/cadz_file.h"
#include "shared/ui/canvas/canvas_draw.h"
#include "shared/ui/canvas/canvas_xor.h"
#include "shared/ui/forms/form_system.h"
#include "shared/ui/grid/grid_pick.h"

namespace qrt95 {

namespace {

void xorLine(const LineArc& e, int32_t colour) { Rubber_DrawElement(e, colour); }

} // namespace

// Drops the record of drawn copies without erasing them, so lines still on the canvas must go
// through discard before new ones are set.
void JwWaitingLines::set(std::vector<LineArc> relative)
{
    lines = std::move(relative);
    drawn.clear();
}

void JwWaitingLines::takeOff()
{
    for (const LineArc& d : drawn)
        xorLine(d, opt_.colour);
    drawn.clear();
}

void JwWaitingLines::follow(const PlanPoint& p)
{
    if (lines.empty())
        return;
    takeOff();
    for (const LineArc& l : lines) {
        drawn.push_back(JwLine_Placed(l, p.x, p.y));
        xorLine(drawn.back(), opt_.colour);
    }
}

bool JwWaitingLines::place(PlanPoint& p)
{
    if (lines.empty())
        return false;
    // The snap works on copies, so a click that finds no grid point leaves p unchanged and the
    // lines waiting.
    float sx = p.x, sy = p.y;
    if (opt_.snaps) {
        int16_t snapped = 0;
        LineA_Snap(sx, sy, snapped);
        if (snapped == 0)
            return false;
    }
    takeOff();
    std::vector<LineArc> placed;
    placed.reserve(lines.size());
    for (const LineArc& l : lines)
        placed.push_back(JwLine_Placed(l, sx, sy));
    // Emptied before the callback runs, so empty() is already true there and lines set inside it
    // are kept.
    lines.clear();
    p = PlanPoint{sx, sy};
    if (onPlaced)
        onPlaced(placed, p);
    return true;
}

void JwWaitingLines::drop()
{
    if (!opt_.dropsOnCancel)
        return;
    const bool were = !lines.empty();
    discard();
    if (were && onDropped)
        onDropped();
}

void JwWaitingLines::discard()
{
    takeOff();
    lines.clear();
}

JwLines::JwLines(const JwWaitingLines::Options& waitingOptions) : waiting(waitingOptions)
{
    // The callback holds this object's address: a copied or moved JwLines would still fill the one
    // it came from.
    waiting.onPlaced = [this](std::vector<LineArc>& lines, const PlanPoint& at) {
        placed = std::move(lines);
        rewrite = MayRewrite::Yes;
        if (onPlaced)
            onPlaced(at);
    };
}

int JwLines::placedAt(float x, float y) const
{
    for (size_t i = 0; i < placed.size(); ++i) {
        const LineArc& l = placed[i];
        const bool hit = Element_Pick_Check({x, y}, l);
        if (hit != 0)
            return int(i);
    }
    return -1;
}

bool JwLines::removeAt(float x, float y)
{
    const int i = placedAt(x, y);
    if (i < 0)
        return false;
    const LineArc& l = placed[size_t(i)];
    // Painted before the erase, because l refers into placed.
    Shape_DrawElement(l, 0);
    placed.erase(placed.begin() + i);
    return true;
}

void JwLines::drawPlaced(int32_t colour) const
{
    for (const LineArc& l : placed)
        Shape_DrawElement(l, colour);
}

void JwLines::clear()
{
    // Nothing is taken off the canvas here; waiting lines still shown need waiting.discard()
    // first.
    waiting.drawn.clear();
    waiting.lines.clear();
    forgetPlaced();
}

void JwLines::forgetPlaced()
{
    placed.clear();
    rewrite = MayRewrite::No;
}

void RegionRays_Flash(const RegionRays& rays, int32_t colour, double circleRadius)
{
    for (const RegionRay& r : rays.rays) {
        Rubber_Draw(kKindLine, r.from.x, r.from.y, 0, r.to.x, r.to.y, colour, 0);
        vbui::DoEvents();
        for (const PlanPoint& h : r.hits)
            Circle_XorDraw(h.x, h.y, colour, circleRadius);
        vbui::DoEvents();
        Wait_Seconds(0.05);
        // The same circles with the same values as before the pause, so exclusive-or restores the
        // canvas.
        for (const PlanPoint& h : r.hits)
            Circle_XorDraw(h.x, h.y, colour, circleRadius);
        Rubber_Draw(kKindLine, r.from.x, r.from.y, 0, r.to.x, r.to.y, colour, 0);
        vbui::DoEvents();
    }
}

} // namespace qrt95
