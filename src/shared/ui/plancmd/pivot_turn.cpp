/*
 * Turns a reference direction about a pivot as the pointer moves. begin fixes the pivot, two axis
 * points and the guide's angle; each follow works out the turn afresh from these, so rounding does
 * not build up over many moves. The bands use three neighbouring slots: guide, arrow and turned
 * line. end takes them off but leaves direction_ and angle_, so the result can still be read.
 */
#include "shared/ui/plancmd/pivot_turn.h"
#include "platform/core/palette.h"

#include "shared/model/geom/geom_point.h"
#include "shared/ui/canvas/canvas_guide.h"
#include "shared/model/geom/geom.h"
#include "shared/ui/plancmd/plan_command_form.h"

#include <cmath>

namespace qrt95 {

namespace {

constexpr int32_t kGuideColour = vb::palette::kGrey;
constexpr int32_t kTurnColour = vb::palette::kRed;

double heading(double dx, double dy)
{
    const double a = geom::vecAtn2(dx, dy) / kDegToRad;
    return a < 0 ? a + 360 : a;
}

} // namespace

bool PivotTurn::begin(const LineArc& e, float px, float py)
{
    float kaku = 0, qx = 0, qy = 0, ax = 0, ay = 0, bx = 0, by = 0;
    Rect_Corners_Rotate(px, py, e.x1, e.y1, e.R, e.x2, e.y2, kaku, qx, qy, ax, ay, bx, by);
    // A point left at exactly (0, 0) means no axis was found. The test comes before any member is
    // set, so a refusal changes nothing.
    if ((ax == 0 && ay == 0) || (bx == 0 && by == 0))
        return false;
    active_ = true;
    pivot_ = PlanPoint{px, py};
    axisA_ = PlanPoint{ax, ay};
    axisB_ = PlanPoint{bx, by};
    guideAngle_ = kaku;
    angle_ = 0;
    direction_ = LineArc{ax, ay, 0, bx, by};
    XorFigure guide = XorFigure::line(px, py, qx, qy);
    guide.colour = kGuideColour;
    w_.Band(slot_).show(guide);
    w_.LabelKaku->setCaption(Angle_Caption(0));
    w_.LabelKaku_Change();
    setShown(*w_.LabelKaku, true);
    return true;
}

void PivotTurn::follow(const PlanPoint& p)
{
    if (!active_)
        return;
    w_.Band(slot_ + 1).show(XorFigure::arrow(p.x, p.y, pivot_.x, pivot_.y));
    double c = geom::vecAtn2(double(p.x) - pivot_.x, double(p.y) - pivot_.y) / kDegToRad - guideAngle_;
    // With the guide at 90 and the pointer at -170, the difference of -260 becomes a turn of 100.
    if (c < -180)
        c += 360;
    // The size is snapped without its sign, which is put back below, so turns of 40 and -40 snap
    // to the same size.
    const float mag = Angle_Snap15(float(std::fabs(c)));
    angle_ = c < 0 ? -mag : mag;
    // Headings run from each axis point to the pivot, so each end lands beyond the pivot, away
    // from its axis point. With the pivot at (0, 0), axisA_ at (-100, 0) and a turn of 90, t1 is 0
    // and the first end is (0, kGuideFar).
    const double t1 = heading(double(pivot_.x) - axisA_.x, double(pivot_.y) - axisA_.y);
    const double t2 = heading(double(pivot_.x) - axisB_.x, double(pivot_.y) - axisB_.y);
    direction_ = LineArc{float(pivot_.x + kGuideFar * std::cos((t1 + angle_) * kDegToRad)),
                         float(pivot_.y + kGuideFar * std::sin((t1 + angle_) * kDegToRad)), 0,
                         float(pivot_.x + kGuideFar * std::cos((t2 + angle_) * kDegToRad)),
                         float(pivot_.y + kGuideFar * std::sin((t2 + angle_) * kDegToRad))};
    XorFigure turned = XorFigure::line(direction_.x1, direction_.y1, direction_.x2, direction_.y2);
    turned.colour = kTurnColour;
    w_.Band(slot_ + 2).show(turned);
    w_.LabelKaku->setCaption(Angle_Caption(angle_));
}

void PivotTurn::end()
{
    for (int k = 0; k < 3; ++k)
        w_.Band(slot_ + k).erase();
    if (w_.LabelKaku)
        setShown(*w_.LabelKaku, false);
    active_ = false;
}

} // namespace qrt95
