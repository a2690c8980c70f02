/*
 * Puts the lines, circles, member outlines and texts of one plan drawing on the printer and
 * repeats elements on the preview picture when the sheet was made with preview on. line, circle
 * and member all end in element, and element and text both call tick before they print, so the
 * owner's callback runs ahead of each item. Items that cannot be drawn are dropped without a tick.
 * Notes are only gathered while the drawing goes on; finish prints them, so it has to come after
 * the last note.
 */
#include "print/insatu_sheet.h"

#include "platform/ui/surface.h"
#include "shared/model/elements/footing_lists.h"
#include "shared/model/state/plan_view_state.h"
#include "shared/ui/canvas/canvas_draw.h"
#include "shared/ui/canvas/canvas_surfaces.h"

#include <cmath>

using namespace qrt95;

namespace insatu {

PlanSheet::PlanSheet(float fontSize, bool preview) : fontSize_(fontSize), preview_(preview) {}

void PlanSheet::tick()
{
    if (onElement)
        onElement();
}

void PlanSheet::element(const LineArc& e, double width, int32_t preview, int16_t style, int32_t colour)
{
    if (!LineArc_IsDrawable(e))
        return;
    tick();
    // The kind follows from R alone, so straight lines (R 0) and circles share this one path.
    const int16_t kind = Element_Kind(e.R);
    Shape_Print(kind, e.x1, e.y1, e.R, e.x2, e.y2, colour, style, width);
    // The preview has its own colour and does not get the print's width or style; kNoPreview keeps
    // an element on paper only.
    if (preview_ && preview != kNoPreview)
        Shape_Draw(kind, e.x1, e.y1, e.R, e.x2, e.y2, preview, 0);
}

void PlanSheet::line(PlanPoint a, PlanPoint b, double width, int32_t preview, int16_t style)
{
    element({a.x, a.y, 0, b.x, b.y}, width, preview, style);
}

void PlanSheet::circle(PlanPoint c, float r, double width, int32_t preview, int16_t style)
{
    // With a radius set, the last two values are the start and end angles in degrees, not an end
    // point.
    element({c.x, c.y, r, 0, 360}, width, preview, style);
}

void PlanSheet::member(const LineArc& side1, const LineArc& side2, double width, int32_t preview)
{
    // element would skip a bad side by itself, but the other side and the closing lines would
    // still print; testing both first gives a whole member or nothing.
    if (!LineArc_IsDrawable(side1) || !LineArc_IsDrawable(side2))
        return;
    const PlanEnds a = LineArc_Ends(side1), b = LineArc_Ends(side2);
    element(side1, width, preview);
    element(side2, width, preview);
    // Start is joined to start and end to end, so both sides must run the same way or the closing
    // lines cross.
    line(a.start, b.start, width, preview);
    line(a.end, b.end, width, preview);
}

namespace {

// fx and fy are fractions of the text's own size: fx -0.5 on a text 40 wide starts it 20 to the
// left, centred on p. The font size must be set before the call, because the text is measured with
// it.
void place(vbui::Surface& s, const QString& t, PlanPoint p, double fx, double fy)
{
    const double w = std::fabs(s.TextWidth(t)), h = std::fabs(s.TextHeight(t));
    s.setCurrentX(p.x + fx * w);
    s.setCurrentY(p.y + fy * h);
    s.Print(t);
}

} // namespace

void PlanSheet::text(const QString& t, PlanPoint p, double fx, double fy, float size, int32_t colour)
{
    if (t.isEmpty() || !std::isfinite(p.x) || !std::isfinite(p.y))
        return;
    tick();
    vbui::Surface& pr = Canvas_Printer();
    // A size of 0 or less means the sheet's own font size.
    pr.setFontSize(size > 0 ? size : fontSize_);
    pr.setForeColor(colour);
    place(pr, t, p, fx, fy);
    pr.setForeColor(kBlack);
}

void PlanSheet::previewText(const QString& t, PlanPoint p, double fx, double fy, double size)
{
    if (!preview_ || t.isEmpty() || !std::isfinite(p.x) || !std::isfinite(p.y))
        return;
    vbui::Surface& pic = Canvas_Picture1();
    pic.setFontSize(size);
    place(pic, t, p, fx, fy);
}

void PlanSheet::note(const QString& text)
{
    // The same note given twice is printed once.
    if (!notes_.contains(text))
        notes_ << text;
}

void PlanSheet::finish()
{
    if (notes_.isEmpty())
        return;
    // Inside the frame along its top edge, one line a note.
    const float n = planView().ZuScale;
    vbui::Surface& pr = Canvas_Printer();
    pr.setFontSize(fontSize_);
    pr.setForeColor(kBlack);
    // Y is set once, at 194 * n; the loop sets only X back and relies on Print to step down a
    // line.
    pr.setCurrentY(195 * n - 1 * n);
    for (const QString& t : notes_) {
        pr.setCurrentX(2 * n);
        pr.Print(t);
    }
}

} // namespace insatu
