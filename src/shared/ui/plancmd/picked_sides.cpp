/*
 * Keeps a chain of picked sides in five parallel arrays counted from 1, with n_ as the length and
 * one click stored for each side. Since the sides are drawn by exclusive-or, the stored values
 * must match what is on the canvas: a side is drawn off before its values change and drawn again
 * afterwards. takeBack removes just the newest side, while reopen also lengthens the one before it
 * so that it can be cut anew.
 */
#include "shared/ui/plancmd/picked_sides.h"

#include "platform/core/vb_runtime.h"
#include "shared/model/grid/line_pick.h"
#include "shared/ui/canvas/canvas_xor.h"
#include "shared/ui/forms/form_state.h"
#include "shared/ui/grid/line_pick_command.h"

#include <cmath>

namespace qrt95 {

namespace {

// Moves (mx, my) by `by` further along the direction from (ox, oy) to it.
void lengthen(float ox, float oy, float& mx, float& my, float by)
{
    const double d = std::hypot(double(mx) - ox, double(my) - oy);
    // Without a length there is no direction, and the division below would fail. From (0, 0), the
    // point (30, 40) moved by 10 becomes (36, 48).
    if (d == 0)
        return;
    mx = float(mx + (double(mx) - ox) / d * by);
    my = float(my + (double(my) - oy) / d * by);
}

// The joint a cut side ends in.
PlanPoint joint(const LineArc& e) { return e.R == 0 ? PlanPoint{e.x2, e.y2} : LineArc_End(e); }

} // namespace

PickedSides::PickedSides(int limit, int32_t colour, bool plainNumber)
    : limit_(limit), colour_(colour), plainNumber_(plainNumber), X1(limit), Y1(limit), R(limit), X2(limit), Y2(limit)
{
}

bool PickedSides::pick(const QString& label, const PlanPoint& p, const LineArc& e)
{
    if (n_ >= limit_)
        return false;
    // Line_Pick_Command reports success only by raising n_, so the count from before is compared.
    const int16_t before = n_;
    Line_Pick_Command(label, p.x, p.y, e.x1, e.y1, e.R, e.x2, e.y2, n_, X1, Y1, R, X2, Y2, colour_);
    if (n_ == before)
        return false;
    clicks_.push_back(p);
    prompt_ = formState().CmdIfmText;
    return true;
}

LineArc PickedSides::side(int k) const { return LineArc{X1(k), Y1(k), R(k), X2(k), Y2(k)}; }

std::vector<LineArc> PickedSides::sides() const
{
    std::vector<LineArc> out;
    for (int k = 1; k <= n_; ++k)
        out.push_back(side(k));
    return out;
}

QString PickedSides::takeBack()
{
    if (n_ < 1)
        return QString();
    Rubber_DrawElement(side(n_), colour_);
    X1(n_) = Y1(n_) = R(n_) = X2(n_) = Y2(n_) = 0;
    --n_;
    clicks_.pop_back();
    // n_ is already lowered: after the fifth side is taken back it is 4, and the prompt asks for
    // side 5 again.
    const QString number = plainNumber_ ? QString::number(n_ + 1) : vb::Str(double(n_ + 1));
    prompt_ = QStringLiteral("境界の第") + number + QStringLiteral("線を指示。");
    return prompt_;
}

void PickedSides::reopen()
{
    if (n_ < 1)
        return;
    const int n = n_;
    Rubber_DrawElement(side(n), colour_);
    if (n >= 2)
        Rubber_DrawElement(side(n - 1), colour_);
    X1(n) = Y1(n) = R(n) = X2(n) = Y2(n) = 0;
    const int m = n - 1;
    n_ = int16_t(m);
    clicks_.pop_back();
    if (m < 1)
        return;
    const PlanPoint j = joint(side(m));
    // Takes the joint mark off, which works only if it was on the canvas.
    Circle_XorDraw(j.x, j.y, kPickJointColour, kPickJointRadius);
    if (R(m) == 0) {
        const float sx = X1(m), sy = Y1(m);
        // Only the first side has a free start; a later one starts at the joint with its
        // predecessor, which must stay. A first side from (0, 0) to (100, 0) grows by
        // kPickOpenLength at both ends.
        if (m == 1)
            lengthen(X2(m), Y2(m), X1(m), Y1(m), kPickOpenLength);
        lengthen(sx, sy, X2(m), Y2(m), kPickOpenLength);
    }
    Rubber_DrawElement(side(m), colour_);
}

void PickedSides::draw() const
{
    for (int k = 1; k <= n_; ++k)
        Rubber_DrawElement(side(k), colour_);
}

void PickedSides::drawWithJoints() const
{
    draw();
    // Joints lie between neighbours, so four sides give three marks.
    for (int k = 1; k < n_; ++k) {
        const PlanPoint j = joint(side(k));
        Circle_XorDraw(j.x, j.y, kPickJointColour, kPickJointRadius);
    }
}

void PickedSides::clear()
{
    // Clears the values but not the canvas; sides still shown must be drawn off first, while their
    // coordinates exist.
    for (int k = 1; k <= limit_; ++k)
        X1(k) = Y1(k) = R(k) = X2(k) = Y2(k) = 0;
    n_ = 0;
    clicks_.clear();
}

} // namespace qrt95
