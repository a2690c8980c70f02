/*
 * Works out the space the grid takes without drawing it. Grid_Extent widens one Box by each
 * drawable line, ball and dimension of the work files, and Grid_Segments turns the lines and balls
 * into straight pieces. Both use arcMiddle for arcs and ZuScale for the ball size, so a change to
 * either affects both results. Once installGridExtent has run, Grid_Extent serves as the plan
 * extent source.
 */
#include "shared/ui/grid/grid_extent.h"

#include "platform/ui/fonts.h"
#include "platform/ui/screen.h"
#include "platform/ui/surface.h"
#include "shared/model/geom/plan_point.h"
#include "shared/model/grid/grid_files.h"
#include "shared/model/grid/grid_records.h"
#include "shared/model/state/plan_view_state.h"
#include "shared/ui/canvas/canvas_surfaces.h"
#include "shared/ui/canvas/canvas_text.h"
#include "platform/core/vb_error.h"

#include <QFontMetricsF>
#include <algorithm>
#include <cmath>

namespace qrt95 {

namespace {

constexpr double kBallRadius = 1.8;   // sheet millimetres, as Ball_Draw

// Starts inside out, so the first point added sets all four sides and an untouched box reports
// itself empty.
struct Box {
    double x1 = INFINITY, y1 = INFINITY, x2 = -INFINITY, y2 = -INFINITY;
    void add(double x, double y, double r = 0)
    {
        // One infinite value would stretch the box without limit, so such a point is skipped
        // whole.
        if (!std::isfinite(x) || !std::isfinite(y) || !std::isfinite(r))
            return;
        x1 = std::min(x1, x - r);
        y1 = std::min(y1, y - r);
        x2 = std::max(x2, x + r);
        y2 = std::max(y2, y + r);
    }
    bool empty() const { return x1 > x2 || y1 > y2; }
};

// The middle of an arc of radius r from a to b (the shorter way, bulging left of a→b), or the
// chord's middle for a straight element.
PlanPointD arcMiddle(const LineArc& e)
{
    const PlanPointD a{e.x1, e.y1}, b{e.x2, e.y2}, m = (a + b) / 2.0;
    const double c = std::hypot(b.x - a.x, b.y - a.y);
    // Written as !(R > 0) so that NaN also counts as straight. A radius below half the chord
    // cannot join the ends and would put a negative number under the root.
    if (!(e.R > 0) || c == 0 || e.R < c / 2)
        return m;
    // For (0,0) to (8,0) with R 5: c = 8, sag = 5 − √(25 − 16) = 2, k = 0.25, and the middle is
    // (4, 2).
    const double sag = e.R - std::sqrt(double(e.R) * e.R - c * c / 4);
    const double k = sag / c;
    return {m.x - (b.y - a.y) * k, m.y + (b.x - a.x) * k};
}

void addElement(Box& box, const LineArc& e)
{
    box.add(e.x1, e.y1);
    box.add(e.x2, e.y2);
    if (e.R > 0) {
        // either side of the chord: the file does not say which way the arc turns
        const PlanPointD m = arcMiddle(e), c{(e.x1 + e.x2) / 2.0, (e.y1 + e.y2) / 2.0};
        box.add(m.x, m.y);
        // The arc's middle mirrored through the chord's middle: (4, 2) on a chord centred at (4,
        // 0) gives (4, −2).
        box.add(2 * c.x - m.x, 2 * c.y - m.y);
    }
}

// Model millimetres per pixel of the current window's canvas at the zoom; the screen's width
// stands for a canvas not yet there.
double modelPerPixel(double zoom)
{
    int pixels = vbui::Screen::pixelSize().width();
    try {
        const int w = Canvas_Picture1().pixelSize().width();
        if (w > 0)
            pixels = w;
    } catch (const vb::Error&) {
        // no window: the screen
    }
    // At ZuScale 100, 1000 pixels and zoom 2 this is 31700 / 2000 = 15.85. A result of 0 shrinks
    // the texts to their start points.
    return pixels > 0 && zoom > 0 ? 317.0 * planView().ZuScale / (pixels * zoom) : 0;
}

} // namespace

bool Grid_Extent(float zoom, PlanExtent& e)
{
    const double n = planView().ZuScale;
    Box box;
    for (const GridLine& r : GridLines_Read(GridWorkFile_Path(GridFileKind::Lines)))
        if (GridLine_Drawable(r))
            addElement(box, r.e);
    for (const GridBall& b : GridBalls_Read(GridWorkFile_Path(GridFileKind::Balls)))
        if (GridBall_Drawable(b))
            box.add(b.x, b.y, kBallRadius * n);
    // dimension texts in their size as drawn (Grid_Load_Draw's)
    const double z = zoom > 0 && std::isfinite(zoom) ? zoom : 1;
    const QFontMetricsF fm(vbui::makeFont(kPlanFontName, 8.0 * std::sqrt(z) * std::max<int>(1, planView().SnpoMojiSize)));
    const double perPixel = modelPerPixel(z);
    for (const GridDimension& d : GridDimensions_Read(GridWorkFile_Path(GridFileKind::Dimensions))) {
        if (!GridDimension_Drawable(d))
            continue;
        addElement(box, d.head.e);
        for (const GridDimPoint& p : d.pts) {
            box.add(p.hx, p.hy);
            box.add(p.hxs, p.hys);
            box.add(p.hxe, p.hye);
            // The text may be turned to any angle about its start, so its length plus height is
            // taken as a radius all round: 40 + 10 pixels at 15.85 reach 792.5.
            if (!p.snp.isEmpty())
                box.add(p.mjx, p.mjy, (fm.horizontalAdvance(p.snp) + fm.height()) * perPixel);
        }
    }
    // e is left as the caller had it when nothing was added.
    if (box.empty())
        return false;
    e = {float(box.x1), float(box.y1), float(box.x2), float(box.y2)};
    return true;
}

QVector<QLineF> Grid_Segments()
{
    QVector<QLineF> segs;
    for (const GridLine& r : GridLines_Read(GridWorkFile_Path(GridFileKind::Lines))) {
        if (!GridLine_Drawable(r))
            continue;
        const QPointF a(r.e.x1, r.e.y1), b(r.e.x2, r.e.y2);
        if (r.e.R > 0) {
            const PlanPointD mid = arcMiddle(r.e);
            const QPointF m(mid.x, mid.y);
            segs << QLineF(a, m) << QLineF(m, b);
        } else {
            segs << QLineF(a, b);
        }
    }
    const double r = kBallRadius * planView().ZuScale;
    for (const GridBall& b : GridBalls_Read(GridWorkFile_Path(GridFileKind::Balls))) {
        if (!GridBall_Drawable(b))
            continue;
        const QPointF c(b.x, b.y);
        // A ball becomes the square around its basic circle, without the growth for long names.
        // The modulo below joins corner 3 back to corner 0.
        const QPointF p[4] = {c + QPointF(-r, -r), c + QPointF(r, -r), c + QPointF(r, r), c + QPointF(-r, r)};
        for (int i = 0; i < 4; ++i)
            segs << QLineF(p[i], p[(i + 1) % 4]);
    }
    return segs;
}

void installGridExtent()
{
    setPlanExtentSource([](float zoom, PlanExtent& e) { return Grid_Extent(zoom, e); });
}

} // namespace qrt95
