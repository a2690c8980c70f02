/*
 * Turns clicks among marks into a straight or arc piece. The step decides what a click means: a
 * mark becomes the start, then the end, and a click off the marks can switch the awaited piece to
 * an arc. After an end the caller reads start and arc and then calls finished, which readies the
 * next piece. showBand previews the same start and arc without changing them.
 */
#include "shared/ui/plancmd/mark_piece_pick.h"

#include "platform/core/vb_runtime.h"
#include "shared/model/elements/member_pieces.h"
#include "shared/model/geom/geom_point.h"
#include "shared/model/grid/nearest_points.h"
#include "shared/ui/canvas/canvas_draw.h"
#include "shared/ui/canvas/canvas_xor.h"
#include "shared/ui/forms/form_buttons.h"

#include <algorithm>
#include <cmath>

namespace qrt95 {

namespace {

constexpr double kDeg = 0.01745329277777778;

double angleOf(double cx, double cy, double x, double y)
{
    // A negative angle is brought into the full circle: -90 becomes 270.
    double a = geom::vecAtn2(x - cx, y - cy) / kDeg;
    if (a < 0)
        a += 360;
    return a;
}

} // namespace

void MarkPiecePick::reset()
{
    step = Step::PickStart;
    start = PlanPoint{};
    arc = LineArc{};
}

MarkPiecePick::Click MarkPiecePick::click(const PlanPoint& p, const std::vector<PlanPoint>& marks, const ArcAt& arcAt,
                                          XorBand& band, PlanPoint& end, bool within100)
{
    const int16_t n = int16_t(marks.size());
    // The arrays count from 1 and get at least one place, so an empty mark list still makes valid
    // ones.
    vb::Array1<float> X(std::max<int>(n, 1)), Y(std::max<int>(n, 1));
    for (int i = 1; i <= n; ++i) {
        X(i) = marks[size_t(i - 1)].x;
        Y(i) = marks[size_t(i - 1)].y;
    }
    int16_t k = 0;
    if (n > 0)
        Point_Nearest(p.x, p.y, n, X, Y, k);
    // Tested per axis, not by distance: a mark 90 off in both x and y is taken, one 100 off in x
    // alone is not.
    if (k > 0 && within100 && !(std::fabs(double(X(k)) - p.x) < 100 && std::fabs(double(Y(k)) - p.y) < 100))
        k = 0;
    if (k == 0) {
        // Once the piece is an arc, further clicks off the marks do nothing; stepBack is the way
        // out of it.
        if (step != Step::PickEnd || arc.R > 0)
            return Click::Nothing;
        const LineArc* c = arcAt(p);
        if (c == nullptr)
            return Click::Nothing;
        band.erase();
        arc = LineArc{c->x1, c->y1, c->R, float(angleOf(c->x1, c->y1, start.x, start.y)),
                      ArcSweep_Hint(c->x1, c->y1, start.x, start.y, p.x, p.y)};
        return Click::Arc;
    }
    const PlanPoint e{X(k), Y(k)};
    if (step == Step::PickStart) {
        WariCom_Hide();
        start = e;
        arc = LineArc{};
        step = Step::PickEnd;
        return Click::Start;
    }
    // The step stays at PickEnd, so without a call of finished the next mark would count as
    // another end.
    end = e;
    return Click::End;
}

void MarkPiecePick::finished()
{
    arc = LineArc{};
    step = Step::PickStart;
    WariCom_Show();
}

void MarkPiecePick::showBand(XorBand& band, const PlanPoint& p, int32_t colour) const
{
    if (step != Step::PickEnd)
        return;
    if (arc.R <= 0) {
        band.show(XorFigure{kKindLine, start.x, start.y, 0, p.x, p.y, colour});
        return;
    }
    // The turn must run the way arc.y2 points, also across 0 degrees. From 350 to 10 with a
    // positive y2, -340 becomes 20; from 10 to 350 with a negative one, 340 becomes -20.
    double sweep = angleOf(arc.x1, arc.y1, p.x, p.y) - arc.x2;
    if (arc.y2 > 0 && sweep < 0)
        sweep += 360;
    if (arc.y2 < 0 && sweep > 0)
        sweep -= 360;
    XorFigure f = XorFigure::arc(arc.x1, arc.y1, arc.R, arc.x2, sweep);
    f.colour = colour;
    band.show(f);
}

bool MarkPiecePick::stepBack(XorBand& band)
{
    band.erase();
    if (step != Step::PickEnd)
        return false;
    step = Step::PickStart;
    arc = LineArc{};
    WariCom_Show();
    return true;
}

} // namespace qrt95
