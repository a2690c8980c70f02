/*
 * Draws ellipses, point markers, solids and the grid on a JwwDrawing. Two coordinate paths run
 * side by side: lines, points and circles reach the canvas as drawing coordinates times the view's
 * factors, while filled polygons pass through JwwView_ToPixel as device pixels. A point marker
 * fills its body first, as a polygon or as a disc given to JwwSolid_Draw, and strokes its outline
 * on top. Ellipses and arc solids draw on one budget in d.flatten, so a costly element leaves less
 * for those after it.
 */
#include "cadpick/view/jww_shapes.h"
#include "platform/core/palette.h"

#include "cadpick/geom/jww_expand.h"
#include "cadpick/geom/jww_geometry.h"
#include "cadpick/geom/jww_transform.h"

#include <algorithm>
#include <cmath>

namespace cadpick {

namespace {

using vb::palette::kWhite;
// Grid marks drawn at most, whatever the grid's settings.
constexpr long kGridMaxMarks = 200000;

int32_t pixel(double v)
{
    // Values out of range are held at the int32_t limits, since converting them would be
    // undefined. The negated test also catches NaN, which ends as INT32_MIN.
    if (!(std::fabs(v) < 2.0e9))
        return v > 0 ? INT32_MAX : INT32_MIN;
    return int32_t(std::nearbyint(v));
}

// Fewer than two points draw nothing. A closed line gets one more edge, from the last point back
// to the first.
void polyline(JwwDrawing& d, const std::vector<JwwPickPoint>& p, bool closed)
{
    const JwwView& v = d.view;
    for (size_t i = 1; i < p.size(); ++i)
        d.canvas.line(p[i - 1].x * v.factorX, p[i - 1].y * v.factorY, p[i].x * v.factorX, p[i].y * v.factorY);
    if (closed && p.size() > 1)
        d.canvas.line(p.back().x * v.factorX, p.back().y * v.factorY, p[0].x * v.factorX, p[0].y * v.factorY);
}

int32_t solidColor(const JwwDrawing& d, const CDataSolid& e, int32_t color)
{
    // A colour given by the caller wins. Under kColorOwn, pen colour 10 means that the solid
    // carries its own colour value; other pens are looked up in the view.
    if (color != kColorOwn)
        return color;
    return e.penColor == 10 ? e.color : JwwScreen_Color(d.view, e.penColor);
}

}  // namespace

QPoint JwwView_ToPixel(double x, double y, const JwwDrawing& d)
{
    // The canvas height counts as negative because its y scale runs upward, so subtracting half of
    // it moves down from the top edge. With 15 twips a pixel and a height of -3000, the view's
    // centre falls on row 1500 / 15 = 100.
    const JwwView& v = d.view;
    const double t = d.canvas.twipsPerPixelX();
    const double Ws = d.canvas.width(), Hs = d.canvas.height();
    return QPoint(pixel(((x - v.centerX) * v.factorX + Ws / 2) / t), pixel(((v.centerY - y) * v.factorY - Hs / 2) / t));
}

void JwwPolygon_Fill(JwwDrawing& d, const std::vector<JwwPickPoint>& points, int32_t color, int32_t)
{
    std::vector<QPoint> px;
    px.reserve(points.size());
    for (const JwwPickPoint& p : points)
        px.push_back(JwwView_ToPixel(p.x, p.y, d));
    d.canvas.fillPolygonPx(px, color);
}

void JwwDaen_Draw(JwwDrawing& d, const CDataEnko& e, const JwwHeader& h, int32_t color, bool force)
{
    if (!force && !JwwLayer_Shown(h, e))
        return;
    const std::vector<JwwPickPoint> pts = JwwEnko_FlattenWithin(d.flatten, e);
    if (pts.empty())
        return;
    JwwPen_Set(d, e, h, color);
    // A single point gives polyline no segment to draw, so this mark is all that shows of such an
    // ellipse.
    d.canvas.point(pts[0].x * d.view.factorX, pts[0].y * d.view.factorY);
    polyline(d, pts, false);
}

std::vector<JwwPickPoint> JwwEnko_FlattenWithin(JwwFlattenBudget& b, const CDataEnko& arc)
{
    if (b.spent())
        return {};
    // The budget is tested before flattening and charged after it, so an arc once begun comes back
    // whole even if it uses up the rest.
    std::vector<JwwPickPoint> pts = JwwEnko_Flatten(arc);
    b.used += int64_t(pts.size());
    return pts;
}

JwwSolidShape JwwSolid_ShapeWithin(JwwFlattenBudget& b, const CDataSolid& s)
{
    // Solids with a penStyle up to 100 are not counted, and they still draw when the budget is
    // spent.
    if (s.penStyle <= 100)
        return JwwSolid_Shape(s);
    if (b.spent())
        return JwwSolidShape{};
    JwwSolidShape shape = JwwSolid_Shape(s);
    for (const std::vector<JwwPickPoint>& p : shape.polygons)
        b.used += int64_t(p.size());
    return shape;
}

int32_t JwwTen_Code(const CDataTen& e) { return e.penStyle == 100 ? e.code : 0; }

std::vector<JwwPickPoint> JwwTen_Shape(const CDataTen& e)
{
    const JwwTransform t{e.x, e.y, 0, 0, e.scale, e.scale, e.angle};
    std::vector<JwwPickPoint> S = JwwTen_MarkShape(e.x, e.y, JwwTen_Code(e));
    for (JwwPickPoint& p : S)
        p = Jww_TransformPoint(p.x, p.y, t);
    return S;
}

CDataSolid JwwTen_Disc(const CDataTen& e, const JwwPickPoint& s0)
{
    CDataSolid disc;
    // The base is copied first so that the penStyle set below stays. A penStyle above 100 makes
    // JwwSolid_ShapeWithin treat the disc as an arc solid and charge it to the budget.
    static_cast<JwwEntityBase&>(disc) = e;
    disc.penStyle = 101;
    disc.x1 = s0.x;
    disc.y1 = s0.y;
    disc.x2 = 1.25 * e.scale;
    disc.y2 = 1;
    disc.y4 = 5;
    return disc;
}

void JwwTen_Draw(JwwDrawing& d, const CDataTen& e, const JwwHeader& h, int32_t color, bool force)
{
    if (!force && !JwwLayer_Shown(h, e))
        return;
    const int32_t code = JwwTen_Code(e);
    const int32_t own = color == kColorOwn ? JwwScreen_Color(d.view, e.penColor) : color;
    // Codes 1 to 7 keep the pen's width. A plain point is at least 3 wide, code -3 is exactly 3,
    // and the other codes are 1 wide.
    int width = JwwPen_DrawWidth(h, e.penColor, d.canvas.twipsPerPixelX());
    if (code == 0)
        width = std::max(width, 3);
    else if (code == -3)
        width = 3;
    else if (code < 1 || code > 7)
        width = 1;
    const std::vector<JwwPickPoint> S = JwwTen_Shape(e);

    switch (code) {
    case 1: case 2: JwwPolygon_Fill(d, S, kWhite, width); break;
    case 5: case 6: JwwPolygon_Fill(d, S, own, width); break;
    case 3: case 7: {
        // The layer test has already been made or waived above, so the disc is forced. Its radius
        // equals that of the circle stroked below.
        JwwSolid_Draw(d, JwwTen_Disc(e, S[0]), h, code == 3 ? kWhite : own, true);
        break;
    }
    default: break;
    }

    // Set after the fills, because JwwSolid_Draw can set another pen on its Outline branch.
    d.canvas.setPen(own, JwwPen_DrawStyle(e.penStyle), width);
    const JwwView& v = d.view;
    switch (code) {
    case 0: case -3: d.canvas.point(S[0].x * v.factorX, S[0].y * v.factorY); break;
    case 1: case 2: case 5: case 6: case 11: case -5: case -6: polyline(d, S, true); break;
    case 8: case 9: polyline(d, S, false); break;
    case 3: case 4: case 7: case -2:
        d.canvas.circle(S[0].x * v.factorX, S[0].y * v.factorY, 1.25 * v.factorX * e.scale);
        break;
    // These markers are loose segments: the points are taken in pairs, 0-1, 2-3 and so on, with no
    // line between pairs.
    case 10: case -1: case -4: case -7:
        for (size_t i = 0; i + 1 < S.size(); i += 2)
            d.canvas.line(S[i].x * v.factorX, S[i].y * v.factorY, S[i + 1].x * v.factorX, S[i + 1].y * v.factorY);
        break;
    default: break;
    }
}

void JwwSolid_Draw(JwwDrawing& d, const CDataSolid& e, const JwwHeader& h, int32_t color, bool force)
{
    if (!force && !JwwLayer_Shown(h, e))
        return;
    const JwwSolidShape shape = JwwSolid_ShapeWithin(d.flatten, e);
    const int32_t c = solidColor(d, e, color);
    const int32_t width = JwwPen_DrawWidth(h, e.penColor, d.canvas.twipsPerPixelX());
    switch (shape.kind) {
    case JwwSolidShape::Fill: JwwPolygon_Fill(d, shape.polygons[0], c, width); break;
    case JwwSolidShape::Ring: JwwSolidRing_Draw(d, shape.arc, e.y4, c, width); break;
    case JwwSolidShape::Outer: JwwSolidOuter_Draw(d, shape.arc, c, width); break;
    // The colour is already resolved and the layer already tested, so both are passed on as
    // settled.
    case JwwSolidShape::Outline: JwwDaen_Draw(d, shape.arc, h, c, true); break;
    case JwwSolidShape::None: break;
    }
}

void JwwSolidRing_Draw(JwwDrawing& d, const CDataEnko& arc, double w, int32_t color, int32_t width)
{
    for (const std::vector<JwwPickPoint>& p : JwwSolidRing_Points(arc, w))
        JwwPolygon_Fill(d, p, color, width);
}

void JwwSolidOuter_Draw(JwwDrawing& d, const CDataEnko& arc, int32_t color, int32_t width)
{
    JwwPolygon_Fill(d, JwwEnkoSolid_Points(arc), color, width);
}

void JwwGrid_Draw(JwwDrawing& d, const JwwHeader& h)
{
    const long n = h.gridMode;
    if (n <= 0 || !(h.gridSpacingX > 0) || !(h.gridSpacingY > 0))
        return;
    const JwwView& v = d.view;
    const double sx = h.gridSpacingX * v.factorX, sy = h.gridSpacingY * v.factorY;
    // No grid when divisions are closer than 100 twips: a 400 twip cell in 5 divisions gives 80
    // and is dropped. Written as negated tests, the checks also reject NaN.
    if (!(sx / double(n) >= 100) || !(sy > 0) || !std::isfinite(sx) || !std::isfinite(sy))
        return;
    const double Ws = d.canvas.width(), Hs = d.canvas.height();
    const double left = v.centerX * v.factorX - Ws / 2;
    const double bottom = v.centerY * v.factorY + Hs / 2;
    const double right = left + Ws, top = bottom - Hs;
    // Whole spacings are taken off the origin, leaving its offset within a cell: origin 25 at
    // spacing 10 leaves 5, and -25 leaves -5.
    const double ox = (h.gridOriginX - h.gridSpacingX * std::trunc(h.gridOriginX / h.gridSpacingX)) * v.factorX;
    const double oy = (h.gridOriginY - h.gridSpacingY * std::trunc(h.gridOriginY / h.gridSpacingY)) * v.factorY;
    const double X0 = sx * std::floor(left / sx) + ox;
    const double Y0 = sy * std::floor(bottom / sy) + oy;
    if (!std::isfinite(X0) || !std::isfinite(Y0))
        return;
    // The returns for bad settings all come before this line, so the inverting mode is put back at
    // the end on every path.
    d.canvas.setDrawMode(kDrawInvert);
    // The limit is tested between cells, not inside one, so a cell once begun is finished and the
    // total can pass the limit by part of a cell.
    long marks = 0;
    // The divisions of a cell that lie on the surface; the rest would draw off it.
    const long ni = std::min(n, long(std::ceil((right - left) / (sx / double(n)))) + 1);
    const long nj = std::min(n, long(std::ceil((top - bottom) / (sy / double(n)))) + 1);
    for (double X = X0; X <= right && marks < kGridMaxMarks; X += sx)
        for (double Y = Y0; Y <= top && marks < kGridMaxMarks; Y += sy)
            for (long i = 0; i < ni; ++i)
                for (long j = 0; j < nj; ++j, ++marks) {
                    // The first mark of a cell is thicker, to stand out from its divisions. With
                    // one division every mark is a first mark, so all stay thin.
                    d.canvas.setPen(0, JwwLineStyle::Solid, i == 0 && j == 0 && n != 1 ? 2 : 1);
                    d.canvas.point(X + sx / double(n) * double(i), Y + sy / double(n) * double(j));
                }
    d.canvas.setDrawMode(kDrawCopyPen);
}

void JwwView_Init(JwwView& view)
{
    // The whole view is replaced, so anything a caller wants kept in it must be set after this
    // call.
    view = JwwView{};
    view.zoom = 1;
    view.previousZoom = 1;
    view.factorX = view.factorY = 1;
}

}  // namespace cadpick
