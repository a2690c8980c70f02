/*
 * Fills plan outlines by flood fill: the outline is drawn first, then the area around a seed point
 * is flooded up to that colour. The surface's ForeColor carries the boundary colour from the
 * drawing to the flood, so nothing may change it in between. Polygon_Fill adds a second barrier of
 * pixel lines and recolours the outline at the end, while Polygon_Fill_List and Polygon_Fill_Pic
 * flood against the drawn outline alone and leave it in its own colour. Lines_Gdi_Draw shares only
 * the pixel conversion.
 */
#include "shared/ui/canvas/canvas_fill.h"

#include "platform/ui/surface.h"
#include "shared/ui/canvas/canvas_draw.h"
#include "shared/ui/canvas/canvas_surfaces.h"
#include "shared/model/state/plan_view_state.h"

#include <climits>
#include <cmath>

namespace qrt95 {

namespace {

// Entries 1 to count are in use. Element_Segments_InView checks the index before it raises count,
// so an outline with too many segments raises error 9 with count still right.
struct Segments {
    int16_t count = 0;
    vb::Array1<float> x1{kFillSegmentsMax}, y1{kFillSegmentsMax}, x2{kFillSegmentsMax}, y2{kFillSegmentsMax};
};

void drawEdges(int16_t p, int16_t n, const OutlineArray& x1, const OutlineArray& y1, const OutlineArray& R,
               const OutlineArray& x2, const OutlineArray& y2, int32_t colour)
{
    if (n < 1)
        return;
    const ShapeTargets on;
    for (int i = 1; i <= n; ++i)
        Shape_DrawOn(on, Element_Kind(R(p, i)), x1(p, i), y1(p, i), R(p, i), x2(p, i), y2(p, i), colour, 0);
}

// Model point to device pixel on one surface, the scale's factors taken once.
struct PixelMap {
    double fx, fy, left, top;

    explicit PixelMap(const vbui::Surface& s)
        : fx(s.ScaleX(1, s.ScaleMode(), vbui::vbPixels)), fy(s.ScaleY(1, s.ScaleMode(), vbui::vbPixels)),
          left(s.ScaleLeft()), top(s.ScaleTop())
    {
    }

    bool operator()(double x, double y, int& px, int& py) const
    {
        // Halves round to even: with left 100 and a factor of 0.5, x 105 gives 2.5 and so pixel 2.
        const double dx = std::nearbyint((x - left) * fx);
        const double dy = std::nearbyint((y - top) * fy);
        // Half of INT_MAX keeps the difference of two accepted pixels within int as well. On
        // failure px and py stay untouched.
        if (!std::isfinite(dx) || !std::isfinite(dy) || std::fabs(dx) > INT_MAX / 2 || std::fabs(dy) > INT_MAX / 2)
            return false;
        px = int(dx);
        py = int(dy);
        return true;
    }
};

void drawSegments(vbui::Surface& s, const Segments& seg)
{
    // Ends with equal coordinates round to the same pixel, so neighbouring edges meet there and
    // leave the flood no gap. A segment with an end out of range is left out whole.
    const PixelMap toPixel(s);
    for (int i = 1; i <= seg.count; ++i) {
        int ax = 0, ay = 0, bx = 0, by = 0;
        if (!toPixel(seg.x1(i), seg.y1(i), ax, ay) || !toPixel(seg.x2(i), seg.y2(i), bx, by))
            continue;
        s.MoveToEx(ax, ay);
        s.LineTo(bx, by);
    }
}

// Flood fill at the seed with the given brush, bounded by the surface's ForeColor.
void floodAt(vbui::Surface& s, double seedX, double seedY, int fillStyle, int32_t fillColour)
{
    s.setFillStyle(fillStyle);
    s.setFillColor(fillColour);
    int px = 0, py = 0;
    // A seed without a valid pixel fills nothing, though the brush has already been changed.
    if (Surface_ModelToPixel(s, seedX, seedY, px, py))
        s.FloodFill(px, py, s.ForeColor());
}

// Steps 2 to 6 of the fill on one surface.
void fillOn(vbui::Surface& s, int32_t barrierColour, int16_t p, float seedX, float seedY, int32_t fillColour,
            int16_t fillStyle, int16_t n, const OutlineArray& x1, const OutlineArray& y1, const OutlineArray& R,
            const OutlineArray& x2, const OutlineArray& y2)
{
    // One list kept for every fill: only the first count entries are read.
    static Segments seg;
    // This reset alone empties the list. As the list is shared, one fill must end before the next
    // begins.
    seg.count = 0;
    for (int i = 1; i <= n; ++i)
        Element_Segments_InView(Element_Kind(R(p, i)), x1(p, i), y1(p, i), R(p, i), x2(p, i), y2(p, i), seg.count,
                                seg.x1, seg.y1, seg.x2, seg.y2);
    // With no segment in view, ForeColor stays as the last drawEdges left it, which is the same
    // barrier colour.
    if (seg.count > 0) {
        s.setForeColor(barrierColour);
        drawSegments(s, seg);
    }
    const int saved = s.FillStyle();
    // Bounded by whatever ForeColor now holds, as the barrier was drawn in it.
    floodAt(s, seedX, seedY, fillStyle, fillColour);
    s.setFillStyle(saved);
    drawEdges(p, n, x1, y1, R, x2, y2, fillColour);
}

} // namespace

bool Surface_ModelToPixel(const vbui::Surface& s, double x, double y, int& px, int& py)
{
    return PixelMap(s)(x, y, px, py);
}

void Polygon_Fill(int16_t p, float seedX, float seedY, int32_t fillColour, int16_t fillStyle, int16_t n,
                  const OutlineArray& x1, const OutlineArray& y1, const OutlineArray& R, const OutlineArray& x2,
                  const OutlineArray& y2)
{
    drawEdges(p, n, x1, y1, R, x2, y2, kFillMarkerColour);
    fillOn(Canvas_Picture1(), kFillMarkerColour, p, seedX, seedY, fillColour, fillStyle, n, x1, y1, R, x2, y2);
    // The fill on Picture1 ended with drawEdges, which recolours the outline on the open windows
    // too. Their outline is therefore already in fillColour, and that is the barrier here instead
    // of the marker.
    for (int k = 1; k <= 2; ++k)
        if (Canvas_WindowOpen(k))
            fillOn(Canvas_PicWindowSurface(k), fillColour, p, seedX, seedY, fillColour, fillStyle, n, x1, y1, R,
                   x2, y2);
}

void Polygon_Fill_List(int16_t p, double seedX, double seedY, int32_t outlineColour, int32_t fillColour, int16_t n,
                       OutlineArray& x1, OutlineArray& y1, OutlineArray& R, OutlineArray& x2, OutlineArray& y2)
{
    vbui::Surface& p1 = Canvas_Picture1();
    const ShapeTargets on;
    for (int i = 1; i <= n; ++i) {
        // Of two lines in a row the second is made to start where the first ends, in the caller's
        // arrays: after an end at (1000, 0), a start at (1000.4, 0) becomes (1000, 0). Arcs and
        // the closing corner back to edge 1 are left as they are.
        if (i > 1 && R(p, i - 1) == 0 && R(p, i) == 0) {
            x1(p, i) = x2(p, i - 1);
            y1(p, i) = y2(p, i - 1);
        }
        Shape_DrawOn(on, Element_Kind(R(p, i)), x1(p, i), y1(p, i), R(p, i), x2(p, i), y2(p, i), outlineColour, 0);
    }
    p1.setForeColor(outlineColour);
    floodAt(p1, seedX, seedY, vbui::vbFSSolid, fillColour);
    p1.setFillStyle(vbui::vbFSTransparent);

    for (int k = 1; k <= 2; ++k) {
        if (!Canvas_WindowOpen(k))
            continue;
        // An error on one window skips the rest of its fill only. The edges drawn here already
        // have the joined starts from the first loop.
        try {
            vbui::Surface& w = Canvas_PicWindowSurface(k);
            for (int i = 1; i <= n; ++i)
                Shape_Draw(Element_Kind(R(p, i)), x1(p, i), y1(p, i), R(p, i), x2(p, i), y2(p, i), outlineColour,
                           0);
            w.setForeColor(outlineColour);
            floodAt(w, seedX, seedY, vbui::vbFSSolid, fillColour);
            w.setFillStyle(vbui::vbFSTransparent);
        } catch (const std::exception&) {
        }
    }
}

void Polygon_Fill_Pic(int16_t p, double seedX, double seedY, int32_t outlineColour, int32_t fillColour, int16_t n,
                      const OutlineArray& x1, const OutlineArray& y1, const OutlineArray& R,
                      const OutlineArray& x2, const OutlineArray& y2)
{
    vbui::Surface& p2 = Canvas_Picture2();
    for (int i = 1; i <= n; ++i)
        Shape_Draw_Pic(Element_Kind(R(p, i)), x1(p, i), y1(p, i), R(p, i), x2(p, i), y2(p, i), outlineColour, 0);
    p2.setForeColor(outlineColour);
    floodAt(p2, seedX, seedY, vbui::vbFSSolid, fillColour);
    p2.setFillStyle(vbui::vbFSTransparent);
}

void Lines_Gdi_Draw(int16_t n, const vb::Array1<float>& x1, const vb::Array1<float>& y1,
                    const vb::Array1<float>& x2, const vb::Array1<float>& y2, int32_t colour)
{
    auto drawOn = [&](vbui::Surface& s) {
        s.setForeColor(colour);
        QVector<QLine> lines;
        lines.reserve(n);
        const PixelMap toPixel(s);
        for (int i = 1; i <= n; ++i) {
            int ax = 0, ay = 0, bx = 0, by = 0;
            if (!toPixel(x1(i), y1(i), ax, ay) || !toPixel(x2(i), y2(i), bx, by))
                continue;
            lines.append(QLine(ax, ay, bx, by));
        }
        s.LinesPx(lines);
    };
    drawOn(Canvas_Picture1());
    // Both windows are tried without asking whether they are open, and one that raises an error is
    // passed over. An error on Picture1 reaches the caller before this loop.
    for (int k = 1; k <= 2; ++k) {
        try {
            drawOn(Canvas_PicWindowSurface(k));
        } catch (const std::exception&) {
        }
    }
}

} // namespace qrt95
