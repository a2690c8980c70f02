/*
 * Draws the attributes of plan regions: hatching, level lines, stair treads, arch contours, arrows
 * and texts. Areas_Attr_Draw picks the routine for each area from its kind text, and the routines
 * can also be called one at a time. Outlines and lines are painted with Shape_Draw, while arrows
 * and centre marks go through the exclusive-or calls, so drawing those a second time removes them.
 * Scale and magnification come from planView(), and texts are repeated in each open magnifier
 * window. Region and edge numbers count from 1.
 */
#include "shared/ui/regions/area_attr_draw.h"

#include "platform/core/vb_error.h"
#include "platform/ui/surface.h"
#include "shared/model/calcgeom/slope_quantity.h"
#include "shared/model/elements/footing_lists.h"
#include "shared/model/geom/geom.h"
#include "shared/model/jobfiles/job_readers_plan.h"
#include "shared/model/state/plan_view_state.h"
#include "shared/ui/canvas/canvas_draw.h"
#include "shared/ui/canvas/canvas_fill.h"
#include "shared/ui/canvas/canvas_surfaces.h"
#include "shared/ui/canvas/canvas_text.h"
#include "shared/ui/canvas/canvas_xor.h"
#include "shared/ui/regions/region_colours.h"

#include <cmath>

namespace qrt95 {

namespace {

using namespace regioncolour;

// How far inside the outline the points lie that decide where the corner levels are placed.
constexpr float kInset = 500;
constexpr int kBoundaryLinesMax = 4000;
constexpr double kMaxLevelLines = 2000;   // lines of equal level on one sloped slab

int32_t outlineColour(int16_t kind) { return kind > 0 ? kGrey : kDarkBlue; }

PlanPoint midOf(const PlanSegment& s) { return {(s.start.x + s.end.x) / 2, (s.start.y + s.end.y) / 2}; }

float distOf(PlanPoint a, PlanPoint b) { return float(std::hypot(double(b.x) - a.x, double(b.y) - a.y)); }

void drawOutline(int16_t p, const RegionArraysRef& regions, int32_t colour)
{
    for (int e = 1; e <= regions.edges(p); ++e) {
        const LineArc g = regions.edge(p, e);
        Shape_Draw(Element_Kind(g.R), g.x1, g.y1, g.R, g.x2, g.y2, colour, 0);
    }
}

void line(PlanPoint a, PlanPoint b, int32_t colour) { Shape_Draw(kKindLine, a.x, a.y, 0, b.x, b.y, colour, 0); }

// The open magnifier windows' surfaces with their scales.
template <typename F>
void eachWindow(F f)
{
    // Both tests come before f is called, so f can use the surface and divide or multiply by ritu
    // without checking.
    for (int k = 1; k <= 2; ++k) {
        const float ritu = planView().WinRitu[k];
        if (ritu != 0 && Canvas_PicWindow(k) != nullptr)
            f(Canvas_PicWindowSurface(k), ritu);
    }
}

void printAt(vbui::Surface& s, double x, double y, const QString& text, int32_t colour)
{
    s.setForeColor(colour);
    s.setCurrentX(x);
    s.setCurrentY(y);
    s.Print(text);
}

// Where a corner level stands: away from the inset point I of corner V, or centred across I
// when I lies straight beside V.
PlanPoint levelTextAt(PlanPoint V, PlanPoint I, double w, double h)
{
    // Only an angle of exactly 90, 180 or 270 is centred; the others are sorted by quadrant. At
    // 135 degrees, with w = 300 and h = 200, a corner at (1000, 1000) puts the text at (700, 800).
    float a = Seg_Angle({V.x, V.y}, {I.x, I.y});
    if (a == 90 || a == 180 || a == 270)
        return {float(I.x - w / 2), float(I.y + h / 2)};
    if (a < 90)
        return {V.x, float(V.y - h)};
    if (a < 180)
        return {float(V.x - w), float(V.y - h)};
    if (a < 270)
        return {float(V.x - w), V.y};
    return V;
}

} // namespace

// The shifted line may come back in several pieces, as where it crosses a notch in the outline, so
// each piece is drawn separately.
void Polygon_ClipLine_Draw(int16_t kind, float dx, float dy, const PlanSegment& l, int16_t p,
                           const RegionArraysRef& regions)
{
    const int32_t colour = outlineColour(kind);
    for (const PlanSegment& s :
         Region_SegmentPieces(regions, p, l.start.x + dx, l.start.y + dy, l.end.x + dx, l.end.y + dy))
        line({s.start.x, s.start.y}, {s.end.x, s.end.y}, colour);
}

void Boundary_LevelText_Draw(int16_t kind, const PlanSegment& base, const PlanSegment& dir, float baseLevel,
                             float gradient, float pitch, int16_t p, const RegionArraysRef& regions)
{
    drawOutline(p, regions, outlineColour(kind));
    if (pitch > 0) {
        float ux = 0, uy = 0;
        // The vector has length pitch and points along dir; line i is the base line moved by i
        // times this vector.
        const auto v = Unit_Vector({dir.start.x, dir.start.y}, {dir.end.x, dir.end.y}, pitch);
        ux = v.x;
        uy = v.y;
        // A spacing that would give more lines than a slab can hold (a damaged file) draws none.
        const double lines = std::trunc(distOf({dir.start.x, dir.start.y}, {dir.end.x, dir.end.y}) / pitch);
        const long n = lines <= kMaxLevelLines ? long(lines) : 0;
        for (long i = 1; i <= n; ++i)
            Polygon_ClipLine_Draw(kind, float(i) * ux, float(i) * uy, base, p, regions);
    }
    // Kind 0 ends here, with outline and level lines but no corner levels.
    if (kind == 0)
        return;
    int16_t found = 0;
    float cx = 0, cy = 0;
    // The crossing of the base line and the slope direction is the point from which the corner
    // levels are reckoned.
    const auto cross = Element_Intersect({base.start.x, base.start.y}, 0,
                                         LineArc{base.start.x, base.start.y, 0, base.end.x, base.end.y},
                                         LineArc{dir.start.x, dir.start.y, 0, dir.end.x, dir.end.y});
    found = cross.count;
    cx = cross.at.x;
    cy = cross.at.y;
    const PlanPoint C = found > 0 ? PlanPoint{cx, cy} : PlanPoint{0, 0};   // parallel: from the origin
    OutlineCopy o = OutlineCopy::of(regions.x1, regions.y1, regions.R, regions.x2, regions.y2, p, regions.edges(p));
    if (o.n < 1)
        return;
    std::vector<LineArc> inner;
    try {
        // If the offset fails, only the corner levels are lost; the outline and the level lines
        // are already drawn.
        inner = Polygon_Offset(1, o.n, kInset, kBlack, 0, o.x1, o.y1, o.R, o.x2, o.y2);
    } catch (const vb::Error&) {
        return;
    }
    vbui::Surface& pic = Canvas_Picture1();
    pic.setFontName(kPlanFontName);
    pic.setFontSize(3 * (planView().ViewRitu + 1));
    struct Corner {
        PlanPoint V, I;
        QString text;
    };
    // Levels are worked out once and kept, because the same texts are placed anew on each surface
    // with that surface's own text size.
    std::vector<Corner> corners;
    for (int e = 1; e <= o.n; ++e) {
        const LineArc g = o.edge(e);
        float sx = 0, sy = 0;
        // An arc edge is stored by centre and angles, so its start point has to be computed before
        // it can serve as a corner.
        const qrt95::PlanEnds ends = ArcEnds_FromCentre(g);
        sx = ends.start.x;
        sy = ends.start.y;
        float fx = 0, fy = 0, gx = 0, gy = 0;
        const auto longLine = Seg_ToLongLine({dir.start.x, dir.start.y}, {dir.end.x, dir.end.y});
        fx = longLine.start.x;
        fy = longLine.start.y;
        gx = longLine.end.x;
        gy = longLine.end.y;
        const PlanPoint V{sx, sy};
        const QString text = SlopedSlab_LevelText(SlopedSlab_CornerLevel(baseLevel, gradient, C, {fx, fy, gx, gy}, V));
        // Edges count from 1 and the offset result from 0; the offset must return an entry for
        // each edge in the same order.
        corners.push_back({V, {inner[size_t(e - 1)].x1, inner[size_t(e - 1)].y1}, text});
    }
    // Text is measured on the surface it is printed on, so the font must be set before this is
    // called.
    auto texts = [&](vbui::Surface& s) {
        for (const Corner& c : corners) {
            const PlanPoint at = levelTextAt(c.V, c.I, s.TextWidth(c.text), s.TextHeight(c.text));
            printAt(s, at.x, at.y, c.text, kYellow);
        }
    };
    texts(pic);
    eachWindow([&](vbui::Surface& s, float ritu) {
        s.setFontName(kPlanFontName);
        s.setFontSize(4.0 / 3.0 * ritu);
        texts(s);
    });
}

void Stair_FanArrow_Draw(PlanPoint C, const PlanSegment& first, const PlanSegment& second, int16_t p,
                         const RegionArraysRef& regions, float& start, float& sweep)
{
    // start and sweep are filled in for the caller too, which spaces its treads by them. A sweep
    // of 0 means no arc, and nothing is drawn.
    Stair_WindingArc(C, first, second, p, regions, start, sweep);
    if (sweep == 0)
        return;
    const float r = distOf(C, midOf(first));
    // The arc stops 5 degrees short, and the straight arrow covers the rest: a sweep of -90 draws
    // an arc of -85 and an arrow from there to -90.
    const float shortened = (std::fabs(sweep) - 5) * (sweep > 0 ? 1.0f : -1.0f);
    Rubber_Draw(kKindArc, C.x, C.y, r, start, shortened, kRed, 0);
    const PlanPoint tail = Circle_PointAt(C, r, start, shortened), tip = Circle_PointAt(C, r, start, sweep);
    Rubber_Line_Draw(tip.x, tip.y, tail.x, tail.y, 15, 3 * planView().ZuScale);
}

void Stair_TurnArrow_Draw(const PlanSegment& first, const PlanSegment& second, int16_t p,
                          const RegionArraysRef& regions, float& start, float& sweep)
{
    const PlanPoint m1 = midOf(first), F = Stair_TurnCentre(first, second);
    const float r = distOf(F, m1);
    // Without a usable arc only the curve is left out; the start circle and the arrow head are
    // still drawn from the start and sweep now held.
    if (Stair_TurnArc(first, second, p, regions, start, sweep))
        Rubber_Draw(kKindArc, F.x, F.y, r, start, sweep, kRed, 0);
    Circle_XorDraw(m1.x, m1.y, kRed, planView().ZuScale);
    // The tip lies at 186 degrees, slightly past the half turn, on the side given by the sign of
    // sweep.
    const PlanPoint A = Circle_PointAt(F, r, start, sweep), B = Circle_PointAt(F, r, start, sweep > 0 ? 186 : -186);
    Rubber_Line_Draw(B.x, B.y, A.x, A.y, 15, 3 * planView().ZuScale);
}

// Stair_Form decides the shape and fills in X, the centre of a winding stair, or D, the run of a
// straight one. Each form then draws its own arrow and treads. The steps > 1 tests guard the
// divisions by steps - 1.
void Slope_Draw(int16_t kind, const PlanSegment& first, const PlanSegment& second, int16_t steps, float climb,
                const QString& name, int16_t p, const RegionArraysRef& regions)
{
    const int32_t colour = outlineColour(kind);
    drawOutline(p, regions, colour);
    const PlanPoint m1 = midOf(first), m2 = midOf(second);
    PlanPoint X;
    float D = 0;
    // Tread lines along rays from z, the fan ones on Picture1 alone, the U-turn ones grey.
    auto rays = [&](PlanPoint z, float start, float step, bool picture1Only, int32_t c) {
        for (int i = 1; i <= steps - 2; ++i) {
            PlanSegment s;
            if (!Stair_TreadRay(z, distOf(z, m1), double(start) + i * double(step), p, regions, s))
                continue;
            if (picture1Only)
                Canvas_Picture1().Line(s.start.x, s.start.y, s.end.x, s.end.y, c);
            else
                line({s.start.x, s.start.y}, {s.end.x, s.end.y}, c);
        }
    };
    switch (Stair_Form(first, second, X, D)) {
    case StairForm::Winding: {
        float s = 0, w = 0;
        Stair_FanArrow_Draw(X, first, second, p, regions, s, w);
        // The sweep from the arrow call sets the spacing, so that call must come first. A sweep of
        // 90 with 5 steps puts rays at 22.5, 45 and 67.5 degrees from the start.
        if (steps > 1)
            rays(X, s, w / float(steps - 1), true, colour);
        break;
    }
    case StairForm::Straight: {
        if (steps > 1) {
            float vx = 0, vy = 0;
            // Here the last line is drawn as well: D = 3000 with 11 steps gives 10 lines, 300
            // apart, the last at 3000.
            const auto v2 = Unit_Vector(m1, m2, D / float(steps - 1));
            vx = v2.x;
            vy = v2.y;
            PlanSegment L;
            // The first line is lengthened so that its shifted copies span the region even where
            // it is wider than the line; cutting to the region follows.
            const auto longLine2 = Seg_ToLongLine({first.start.x, first.start.y}, {first.end.x, first.end.y});
            L.start.x = longLine2.start.x;
            L.start.y = longLine2.start.y;
            L.end.x = longLine2.end.x;
            L.end.y = longLine2.end.y;
            for (int i = 1; i <= steps - 1; ++i)
                for (const PlanSegment& s :
                     Region_SegmentPieces(regions, p, L.start.x + float(i) * vx, L.start.y + float(i) * vy,
                                          L.end.x + float(i) * vx, L.end.y + float(i) * vy))
                    line({s.start.x, s.start.y}, {s.end.x, s.end.y}, colour);
        }
        Circle_XorDraw(m1.x, m1.y, kRed, 50);
        Rubber_Line_Draw(m2.x, m2.y, m1.x, m1.y, 15, 3 * planView().ZuScale);
        break;
    }
    case StairForm::TurningBack: {
        float s = 0, w = 0;
        Stair_TurnArrow_Draw(first, second, p, regions, s, w);
        // The spacing comes from a full half turn, and w gives only the direction. With 10 steps
        // the rays stand every 20 degrees, from 20 to 160.
        if (steps > 1)
            rays(Stair_TurnCentre(first, second), s, (w > 0 ? 180.0f : -180.0f) / float(steps - 1), false, kGrey);
        break;
    }
    }
    // Texts belong to kind 1 alone; other kinds end with the outline, treads and arrow.
    if (kind != 1)
        return;
    const PlanPoint label = regions.label(p);
    vbui::Surface& pic = Canvas_Picture1();
    if (climb > 0) {
        const QString t = Region_NumberText(climb);
        pic.setFontName(kPlanFontName);
        pic.setFontSize(3 * (planView().ViewRitu + 1));
        // The width measured on Picture1 is used for the magnifiers as well, so the text starts at
        // the same plan position in each window.
        const double w = pic.TextWidth(t);
        printAt(pic, label.x - w / 2, label.y, t, kWhite);
        eachWindow([&](vbui::Surface& s, float ritu) {
            s.setFontName(kPlanFontName);
            s.setFontSize(4 * ritu);
            printAt(s, label.x - w / 2, label.y, t, kWhite);
        });
    }
    if (!name.isEmpty()) {
        const double w = pic.TextWidth(name), h = pic.TextHeight(name);
        // The name is set off by its own height h from the climb text at label.y, which keeps the
        // two from overprinting.
        printAt(pic, label.x - w / 2, label.y - h, name, kYellow);
        eachWindow([&](vbui::Surface& s, float ritu) {
            s.setFontName(kPlanFontName);
            s.setFontSize(4 * ritu);
            printAt(s, label.x - w / 2, label.y - h, name, kWhite);
        });
    }
}

void Boundary_Mark_Draw(const PlanSegment& span, const PlanSegment& axis)
{
    const float zu = planView().ZuScale;
    const PlanPoint m1 = midOf(span), m2 = midOf(axis);
    PlanSegment s;
    // The span is moved bodily until its midpoint lies on the axis midpoint, so both arrows leave
    // from the axis while keeping the span's direction.
    const auto moved = Seg_Move({span.start.x, span.start.y}, {span.end.x, span.end.y}, {m1.x, m1.y}, {m2.x, m2.y});
    s.start.x = moved.start.x;
    s.start.y = moved.start.y;
    s.end.x = moved.end.x;
    s.end.y = moved.end.y;
    Circle_XorDraw(m2.x, m2.y, kRed, zu);
    for (PlanPoint toward : {PlanPoint{s.start.x, s.start.y}, PlanPoint{s.end.x, s.end.y}}) {
        float x = 0, y = 0;
        int16_t same = 0;
        // Each arrow is 10 sheet millimetres long, which is 1000 at scale 100. If no point can be
        // found toward an end, that arrow is dropped and the other is still tried.
        if (const auto at = Point_AtDist(m2, toward, 10 * zu)) {
            x = at->x;
            y = at->y;
            same = 0;
        } else {
            same = 1;
        }
        if (same == 0)
            Rubber_Line_Draw(x, y, m2.x, m2.y, 15, 3 * zu);
    }
}

void Boundary_Attr_Draw(const PlanSegment& span, const PlanSegment& axis, float radius, int16_t p,
                        const RegionArraysRef& regions)
{
    drawOutline(p, regions, kGrey);
    const PlanPoint M = midOf(span);
    PlanSegment L;
    // The axis is lengthened first so that each contour reaches across the region before being cut
    // to it.
    const auto longLine3 = Seg_ToLongLine({axis.start.x, axis.start.y}, {axis.end.x, axis.end.y});
    L.start.x = longLine3.start.x;
    L.start.y = longLine3.start.y;
    L.end.x = longLine3.end.x;
    L.end.y = longLine3.end.y;
    // Each offset is used twice, toward either end of the span, which gives contours in pairs
    // about its midpoint M.
    for (float w : Arch_ContourOffsets(span, radius))
        for (PlanPoint toward : {PlanPoint{span.start.x, span.start.y}, PlanPoint{span.end.x, span.end.y}}) {
            float vx = 0, vy = 0;
            const auto v3 = Unit_Vector(M, toward, w);
            vx = v3.x;
            vy = v3.y;
            Polygon_ClipLine_Draw(1, vx, vy, L, p, regions);
        }
    Boundary_Mark_Draw(span, axis);
}

void Boundary_Lines_Draw(int32_t colour, int16_t count, const vb::Array1<float>& X1, const vb::Array1<float>& Y1,
                         const vb::Array1<float>& R, const vb::Array1<float>& X2, const vb::Array1<float>& Y2)
{
    vb::Array1<float> lx1(kBoundaryLinesMax), ly1(kBoundaryLinesMax), lx2(kBoundaryLinesMax), ly2(kBoundaryLinesMax);
    int16_t n = 0;
    // Only the bound of X1 is checked, so the other four arrays must reach at least as far.
    for (int j = 1; j <= count && j <= X1.UBound(); ++j) {
        if (R(j) > 0) {
            Shape_Draw(kKindArc, X1(j), Y1(j), R(j), X2(j), Y2(j), colour, 0);
        } else {
            // The list is emptied before the next line is added, so none is lost: 4500 lines go
            // out as 4000 here and 500 in the call after the loop.
            if (n == kBoundaryLinesMax) {   // a full list is drawn and started again
                Lines_Gdi_Draw(n, lx1, ly1, lx2, ly2, colour);
                n = 0;
            }
            ++n;
            lx1(n) = X1(j);
            ly1(n) = Y1(j);
            lx2(n) = X2(j);
            ly2(n) = Y2(j);
        }
    }
    Lines_Gdi_Draw(n, lx1, ly1, lx2, ly2, colour);
}

// Strokes the edges one by one and fills nothing itself, so they need not be in order or form a
// closed outline.
void Region_OutlineFill_Draw(const std::vector<LineArc>& lines, int32_t colour)
{
    for (const LineArc& e : lines)
        Shape_DrawElement(e, colour);
}

void Areas_Attr_Draw(int16_t kind, int16_t count, const AllAreaArrays& a)
{
    const RegionArraysRef regions = RegionArraysRef::of(a);
    // A negative kind hatches in black, although outlineColour() gives it the same dark blue as
    // kind 0.
    const int32_t hatch = kind > 0 ? kGrey : (kind == 0 ? kDarkBlue : kBlack);
    auto seg = [](float x1, float y1, float x2, float y2) { return PlanSegment{{x1, y1}, {x2, y2}}; };
    // The smaller of count and the array's bound ends the loop, so a count that is too large does
    // not read past Kind.
    for (int i = 1; i <= count && i <= a.Kind.UBound(); ++i) {
        const int16_t p = int16_t(i);
        const QString k = Area_Kind(a, i);
        const QString label = Area_LevelText(a, i);
        const PlanSegment first = seg(a.Line1X1(i), a.Line1Y1(i), a.Line1X2(i), a.Line1Y2(i));
        const PlanSegment second = seg(a.Line2X1(i), a.Line2Y1(i), a.Line2X2(i), a.Line2Y2(i));
        // Height and Spacing change meaning with the kind: Height is the base level of a 斜版, the
        // climb of a 階段 and the radius of an アーチ, while Spacing is the pitch of a 斜版 or the step
        // count of a 階段. An area of another kind draws nothing.
        if (k == QStringLiteral("水平")) {
            Polygon_Fill(p, a.AreaX(i), a.AreaY(i), hatch, kCrossHatch, regions.edges(p), a.X1, a.Y1, a.R, a.X2,
                         a.Y2);
            if (kind > 0) {
                // Half the height of a digit is taken off so that the level is centred on the
                // label point rather than hanging from it.
                const double h = Canvas_Picture1().TextHeight(QStringLiteral("8"));
                Label_Text_Draw2(a.AreaX(i), float(a.AreaY(i) - h / 2), 8, label, kYellow);
            }
        } else if (k == QStringLiteral("斜版")) {
            Boundary_LevelText_Draw(kind, first, second, a.Height(i), a.Gradient(i), a.Spacing(i), p, regions);
        } else if (k == QStringLiteral("階段")) {
            Slope_Draw(kind, first, second, vb::CInt(a.Spacing(i)), a.Height(i), label, p, regions);
        } else if (k == QStringLiteral("アーチ")) {
            Boundary_Attr_Draw(first, second, a.Height(i), p, regions);
        }
    }
}

} // namespace qrt95
