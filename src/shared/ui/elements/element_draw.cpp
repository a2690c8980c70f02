/*
 * Draws single elements with their sides, end lines, names, arrows and anchorage marks. Each
 * stroke goes through the Paint helpers, which drop elements that are not drawable. End points
 * come from one helper that treats straight and curved pairs differently, and the named drawings
 * build on it. Drawing order matters throughout: names come after the lines they must cover, and
 * black strokes erase what was painted before.
 */
#include "shared/ui/elements/element_draw.h"

#include "shared/model/elements/element_marks.h"
#include "shared/model/elements/element_names.h"
#include "shared/model/geom/geom.h"
#include "shared/model/state/plan_view_state.h"
#include "platform/ui/surface.h"
#include "shared/ui/canvas/canvas_surfaces.h"
#include "shared/ui/canvas/canvas_text.h"
#include "shared/ui/elements/beam_draw.h"
#include "shared/ui/elements/element_paint.h"

#include <algorithm>
#include <cmath>

namespace qrt95 {

namespace {

// Largest point size a font takes (as the canvas texts use it).
constexpr double kMaxNameFontSize = 2160;

PlanEnds endsOf(const LineArc& e) { return {LineArc_Start(e), LineArc_End(e)}; }

// End points of the two sides: by their own ends for a straight element, as an arc pair otherwise.
void sideEnds(const LineArc& a, const LineArc& b, PlanEnds& pa, PlanEnds& pb)
{
    // Only side a's radius is tested, so b must be of the same kind: with a curved, b is passed on
    // as an arc too.
    if (a.R > 0) {
        std::tie(pa, pb) = ArcPair_Ends(a.x1, a.y1, a.R, a.x2, a.y2, b.x1, b.y1, b.R, b.x2, b.y2);
    } else {
        pa = endsOf(a);
        pb = endsOf(b);
    }
}

// The four lines from the name line's ends to the sides' ends.
void nameLineEnds(const LineArc& n, const LineArc& a, const LineArc& b, int32_t colour)
{
    // Each end is joined in two pieces through the name line's end point, so the end line bends if
    // that point is not straight between the sides.
    const PlanEnds pn = endsOf(n);
    PlanEnds pa, pb;
    sideEnds(a, b, pa, pb);
    Paint_Line(pn.start.x, pn.start.y, pa.start.x, pa.start.y, colour);
    Paint_Line(pb.start.x, pb.start.y, pn.start.x, pn.start.y, colour);
    Paint_Line(pn.end.x, pn.end.y, pa.end.x, pa.end.y, colour);
    Paint_Line(pb.end.x, pb.end.y, pn.end.x, pn.end.y, colour);
}

void nameText(const QString& name, const LineArc& n, double size, int32_t colour)
{
    if (name.isEmpty() || !Element_IsDrawable(n))
        return;
    Name_Text_Draw(n.x1, n.y1, n.R, n.x2, n.y2, name, size, colour);
}

// The box a name takes on a surface, filled with the canvas background.
void clearUnder(vbui::Surface& s, double x, double y, const QString& name, double size)
{
    if (!std::isfinite(size) || size <= 0 || !std::isfinite(x) || !std::isfinite(y))
        return;
    s.setFontName(kPlanFontName);
    // Font name and size must be set before measuring, as the text width and height depend on the
    // surface's current font.
    s.setFontSize(std::min(size, kMaxNameFontSize));
    const double tw = s.TextWidth(name), th = s.TextHeight(name);
    // The box is centred on the anchor: a text 40 wide and 10 high at (100, 50) clears from (80,
    // 45) to (120, 55).
    s.Line(x - tw / 2, y - th / 2, x + tw / 2, y + th / 2, kOutlineBlack, vbui::LineBox::BF);
}

// A beam's name on the middle of N over a cleared box, so that the outline and the ends drawn
// through the middle do not run through its letters.
void beamNameText(const QString& name, const LineArc& n, double size, int32_t colour)
{
    if (name.isEmpty() || !Element_IsDrawable(n))
        return;
    double ax = 0, ay = 0;
    Name_Text_Anchor(n.x1, n.y1, n.R, n.x2, n.y2, ax, ay);
    const PlanViewState& v = planView();
    // The box size follows the square root of each surface's own ratio: size 8 at ratio 4 is
    // measured as 16. The plan and the open windows can differ in ratio, so each is cleared
    // separately, and all of them before the single text call.
    clearUnder(Canvas_Picture1(), ax, ay, name, size * std::sqrt(double(v.ViewRitu)));
    for (int k = 1; k <= 2; ++k)
        if (Canvas_WindowOpen(k))
            clearUnder(Canvas_PicWindowSurface(k), ax, ay, name, size * std::sqrt(double(v.WinRitu[k])));
    Name_Text_Draw(n.x1, n.y1, n.R, n.x2, n.y2, name, size, colour);
}

// A name line of all zeros stands for no element; a line from the plan origin is a real one.
bool noElement(const LineArc& n)
{
    return n == LineArc{};
}

double singleNameSize()
{
    // Grows linearly with the view ratio from a base of 6: a ratio of 10 gives 10 * 8 / 10 + 6 =
    // 14.
    return double(planView().ViewRitu) * 8 / 10 + 6;
}

} // namespace

void Beam_Symbol_Draw(int16_t count, std::span<const BeamRec> list, int32_t colour, int32_t& nameColour)
{
    // All outlines are drawn before the first name, so a later beam's outline cannot run through a
    // name box already cleared.
    Beams_Draw(count, list, colour);
    const int last = std::min(int(count), int(list.size()));
    for (int i = 0; i < last; ++i) {
        const BeamRec& m = list[size_t(i)];
        int32_t arrowColour = kOutlineYellow;
        // Written through the caller's reference on each pass; with no beams to draw, the caller's
        // value stays as it was.
        nameColour = kOutlineCyan;
        if (Name_IsGroundBeam(m.BemName)) {
            arrowColour = kOutlineWhite;
            nameColour = kOutlineYellow;
        }
        // The arrow comes before the name because the cleared box must also wipe any part of the
        // arrow under the letters.
        Beam_DirArrow_Draw(arrowColour, m.Sin);
        beamNameText(m.BemName, m.Sin, 8, nameColour);
        Beam_EndMark_Make(1, Anchor_Mark(m.BemTanS, m.BemTanE), m.Sin);
    }
}

void Beam_Name_Draw(const QString& name, const LineArc& n, const LineArc& a, const LineArc& b, int32_t colour,
                    int32_t nameColour)
{
    if (noElement(n))
        return;
    int32_t lineColour = colour;
    if (Name_IsGroundBeam(name) && colour != kKeepColour && colour != kOutlineBlack)
        lineColour = kOutlineCyan;
    Paint_Element(a, lineColour);
    Paint_Element(b, lineColour);
    // Black dots over the side just painted in colour break it into a dotted line; drawn first,
    // they would be painted over.
    if (Name_StartsVoid(name))
        Paint_Element(b, kOutlineBlack, kStyleDotted);
    nameLineEnds(n, a, b, lineColour);
    // The arrow keeps the caller's colour even where a ground beam's lines have turned cyan.
    Beam_DirArrow_Draw(colour, n);
    beamNameText(name, n, singleNameSize(), nameColour);
}

void Footing_Name_Draw(const QString& name, const LineArc& n, const LineArc& a, const LineArc& b, int32_t colour,
                       int32_t nameColour)
{
    if (noElement(n))
        return;
    Paint_Element(a, colour);
    Paint_Element(b, colour);
    nameLineEnds(n, a, b, colour);
    // As for beams, the black dashes must follow the coloured stroke of side b.
    if (Name_StartsVoid(name))
        Paint_Element(b, kOutlineBlack, kStyleDashed);
    nameText(name, n, singleNameSize(), nameColour);
}

void Element_Sides_Draw(const QString& name, const LineArc& n, const LineArc& a, const LineArc& b,
                        int32_t colour, int32_t nameColour)
{
    // There is no check for an empty name line here: the sides and the direct joins between them
    // do not use n, so they are drawn anyway and only the name is left out.
    Paint_Element(a, colour);
    Paint_Element(b, colour);
    PlanEnds pa, pb;
    sideEnds(a, b, pa, pb);
    Paint_Line(pa.start.x, pa.start.y, pb.start.x, pb.start.y, colour);
    Paint_Line(pa.end.x, pa.end.y, pb.end.x, pb.end.y, colour);
    nameText(name, n, 4, nameColour);
}

void Beam_EndMark_Make(int16_t flag, const QString& mark, const LineArc& n)
{
    // Erasing repeats the same strokes in black, so it needs the same mark and element as the
    // earlier drawing.
    const int32_t colour = flag > 0 ? kOutlineMagenta : kOutlineBlack;
    for (const EndMarkShape& m : EndMark_Shapes(mark, n)) {
        Paint_Element(m.axis, colour);
        Arrow_Head_Draw(colour, m.tipX, m.tipY, m.tailX, m.tailY, 12.5f, 1000);
    }
}

void Beam_DirArrow_Draw(int32_t colour, const LineArc& n)
{
    if (const std::optional<ArrowPoints> a = DirArrow_Points(n))
        Arrow_Head_Draw(colour, a->tip.x, a->tip.y, a->tail.x, a->tail.y, 15, 400);
}

void Arrow_Head_Draw(int32_t colour, float tipX, float tipY, float tailX, float tailY, float angle, float length)
{
    // No corners means no arrowhead at all, rather than a partial one.
    const std::optional<PlanEnds> c = ArrowHead_Corners(tipX, tipY, tailX, tailY, angle, length);
    if (!c)
        return;
    const float s1x = c->start.x, s1y = c->start.y, s2x = c->end.x, s2y = c->end.y;
    Paint_Line(tipX, tipY, s1x, s1y, colour);
    Paint_Line(tipX, tipY, s2x, s2y, colour);
    Paint_Line(s1x, s1y, s2x, s2y, colour);
}

} // namespace qrt95
