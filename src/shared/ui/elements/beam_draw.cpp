/*
 * Draws beams and walls as outlines of two sides joined by two end lines, a whole list at a time.
 * The counted list functions cut the count to the list's length, choose a colour from each
 * record's name and hand its piece to outline, which picks solid or dotted lines. Beams_Draw_Named
 * adds the names in a second pass, and FoundationBeams_Draw fills ground beams as it goes. Nothing
 * is kept between calls, and later records are drawn over earlier ones.
 */
#include "shared/ui/elements/beam_draw.h"

#include "shared/model/elements/element_marks.h"
#include "shared/model/elements/element_names.h"
#include "shared/model/geom/geom.h"
#include "shared/model/state/plan_view_state.h"
#include "shared/ui/canvas/canvas_fill.h"
#include "shared/ui/canvas/canvas_hatch.h"
#include "shared/ui/canvas/canvas_text.h"
#include "shared/ui/elements/element_paint.h"

#include <algorithm>

namespace qrt95 {

namespace {

// Matters only to straight elements with a void mark: whether side A is drawn solid or left out.
enum class VoidOutline { SideASolid, WithoutSideA };

struct Ends {
    float asx = 0, asy = 0, aex = 0, aey = 0, bsx = 0, bsy = 0, bex = 0, bey = 0;
};

Ends sideEnds(const LineArc& a, const LineArc& b)
{
    Ends e;
    const qrt95::PlanEnds ends = ArcEnds_FromCentre(a);
    e.asx = ends.start.x;
    e.asy = ends.start.y;
    e.aex = ends.end.x;
    e.aey = ends.end.y;
    const qrt95::PlanEnds ends2 = ArcEnds_FromCentre(b);
    e.bsx = ends2.start.x;
    e.bsy = ends2.start.y;
    e.bex = ends2.end.x;
    e.bey = ends2.end.y;
    return e;
}

void outline(const MemberPiece& m, const QString& name, int32_t c, VoidOutline voidOutline)
{
    const LineArc& a = m.sideA;
    const LineArc& b = m.sideB;
    const Ends e = sideEnds(a, b);
    // Tested before the name, so a curved element gets four solid edges even with a void mark.
    if (a.R != 0) {
        Paint_Element(a, c);
        Paint_Element(b, c);
        Paint_Line(e.asx, e.asy, e.bsx, e.bsy, c);
        Paint_Line(e.aex, e.aey, e.bex, e.bey, c);
    } else if (Name_HasVoidMark(name)) {
        if (voidOutline == VoidOutline::SideASolid)
            Paint_Element(a, c);
        Paint_Line(e.aex, e.aey, e.bex, e.bey, c, kStyleDotted);
        Paint_Line(e.bsx, e.bsy, e.asx, e.asy, c, kStyleDotted);
        Paint_Element(b, c, kStyleDotted);
    } else {
        Paint_Element(a, c);
        Paint_Element(b, c);
        Paint_Line(e.asx, e.asy, e.bsx, e.bsy, c);
        Paint_Line(e.aex, e.aey, e.bex, e.bey, c);
    }
}

template <class Rec> int lastElement(int16_t count, std::span<const Rec> list)
{
    // With count 5 and 3 records this gives 3; a negative count gives a limit below zero, so the
    // callers' loops do not run.
    return std::min(int(count), int(list.size()));
}

// Teal over the ground beam's body: a flood fill for a straight element, a hatch for a curved one.
void groundFill(const MemberPiece& m)
{
    const LineArc& a = m.sideA;
    const LineArc& b = m.sideB;
    if (!Element_IsDrawable(a) || !Element_IsDrawable(b))
        return;
    OutlineRow o(Outline_FromSides(a, b).value_or(std::array<LineArc, 4>{}), 4);
    OutlineArray &x1 = o.X1, &y1 = o.Y1, &R = o.R, &x2 = o.X2, &y2 = o.Y2;
    if (a.R != 0) {
        Polygon_Hatch_Draw(1, 4, QStringLiteral("1"), kOutlineTeal, x1, y1, R, x2, y2);
        return;
    }
    float sx = 0, sy = 0;
    // a.R is 0 here, as curved beams have returned above, so this is the middle of a straight name
    // line; where that point lies outside the body, the beam stays unfilled.
    const auto mid = Element_MidPoint(LineArc{m.centre.x1, m.centre.y1, a.R, m.centre.x2, m.centre.y2});
    sx = mid.x;
    sy = mid.y;
    const bool inside = Point_InPolygon({sx, sy}, 1, 4, x1, y1, R, x2, y2);
    // A seed outside the body would flood the whole canvas.
    if (inside > 0)
        Polygon_Fill_List(1, sx, sy, kOutlineCyan, kOutlineTeal, 4, x1, y1, R, x2, y2);
}

} // namespace

void Beams_Draw(int16_t count, std::span<const BeamRec> list, int32_t colour)
{
    const int last = lastElement(count, list);
    for (int i = 0; i < last; ++i)
        outline(list[size_t(i)].piece(), list[size_t(i)].BemName, Element_ListColour(list[size_t(i)].BemName, colour),
                VoidOutline::SideASolid);
}

void Beams_Draw(int16_t count, std::span<const WallRec> list, int32_t colour)
{
    const int last = lastElement(count, list);
    for (int i = 0; i < last; ++i)
        outline(list[size_t(i)].piece(), list[size_t(i)].WallZokusei,
                Element_ListColour(list[size_t(i)].WallZokusei, colour), VoidOutline::SideASolid);
}

void Walls_Erase(std::span<const WallRec> list)
{
    // Covers the whole span without a count, and hands colour 0 straight to outline instead of
    // choosing one by name.
    for (const WallRec& w : list)
        outline(w.piece(), QString(), 0, VoidOutline::SideASolid);
}

void Beams_Draw_Named(int16_t count, std::span<const BeamRec> list, int32_t colour)
{
    Beams_Draw(count, list, colour);
    const int last = lastElement(count, list);
    const double size = double(planView().SnpoMojiSize) * 4;
    // A pass of its own after all the outlines, so that no later element's lines run over a name
    // already written.
    for (int i = 0; i < last; ++i) {
        const BeamRec& m = list[size_t(i)];
        if (m.BemName.isEmpty() || !Element_IsDrawable(m.Sin))
            continue;
        Name_Text_Draw(m.Sin.x1, m.Sin.y1, m.Sin.R, m.Sin.x2, m.Sin.y2, m.BemName, size, kOutlineYellow);
    }
}

void FoundationBeams_Draw(int16_t count, std::span<const BeamRec> list, int32_t colour)
{
    const int last = lastElement(count, list);
    for (int i = 0; i < last; ++i) {
        const BeamRec& m = list[size_t(i)];
        outline(m.piece(), m.BemName, Element_ListColour(m.BemName, colour), VoidOutline::WithoutSideA);
        // Filled right after its own outline, so the outlines of later elements are drawn over
        // this fill, not under it.
        if (Name_IsGroundBeam(m.BemName))
            groundFill(m.piece());
    }
}

} // namespace qrt95
