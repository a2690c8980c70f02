#pragma once
// A drawn direction turned about a grid point on its reference line or arc: the grey guide at
// right angles from the pivot, the arrow from the pointer to the pivot, and the reference
// direction turned with the pointer in 15-degree steps, its angle in LabelKaku. Shown in three
// rubber-band slots of the window from `firstSlot` on.
#include "shared/model/geom/linearc.h"
#include "shared/ui/plancmd/plan_command.h"

namespace qrt95 {

class PlanCommandForm;

class PivotTurn {
public:
    PivotTurn(PlanCommandForm& window, int firstSlot) : w_(window), slot_(firstSlot) {}

    // Starts the turn about (px, py) on the reference element; false (nothing shown) when the
    // point gives no axis to turn about (an end of a straight reference).
    bool begin(const LineArc& reference, float px, float py);
    // The pointer moved: the arrow and the turned direction follow it, the label shows the angle.
    void follow(const PlanPoint& p);
    // Takes the guide, the arrow and the turned direction off and hides the label.
    void end();

    bool active() const { return active_; }
    PlanPoint pivot() const { return pivot_; }
    // The turned direction: a line through the pivot reaching 50000 to either side (the
    // reference's own direction until the pointer moves).
    const LineArc& direction() const { return direction_; }
    // The snapped angle of the turn in degrees (0 until the pointer moves).
    float angle() const { return angle_; }

private:
    PlanCommandForm& w_;
    int slot_;
    bool active_ = false;
    PlanPoint pivot_{}, axisA_{}, axisB_{};
    float guideAngle_ = 0, angle_ = 0;
    LineArc direction_{};
};

} // namespace qrt95
