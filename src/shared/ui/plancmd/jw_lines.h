#pragma once
// Drafting-program lines on a plan window: the imported lines waiting for their reference point
// (they follow the pointer and are placed by a left click that snaps to a grid point), the lines
// placed on the floor (shown, picked, removed one by one with the right button), and the rays of
// a region pick flashed on the canvas.
#include "shared/model/geom/linearc.h"
#include "shared/model/plancmd/region_rays.h"
#include "shared/ui/plancmd/plan_command.h"

#include <functional>
#include <vector>

namespace qrt95 {

class JwLines : public PlanPending {
public:
    std::vector<LineArc> waiting;   // relative to their reference point
    std::vector<LineArc> placed;    // plan coordinates
    int32_t waitingColour = 0x0000FF;
    // Called after a click placed the waiting lines, with the snapped reference point.
    std::function<void(const PlanPoint&)> onPlaced;

    // A left click: places the waiting lines when it snaps to a grid point (true); otherwise the
    // click goes on to the command.
    bool place(PlanPoint& p) override;
    // The waiting lines drawn at the pointer (exclusive-or), where they were last drawn taken off.
    void follow(const PlanPoint& p) override;
    // The waiting lines taken off the canvas and dropped.
    void drop() override;
    // After the canvas was cleared: the waiting lines are no longer shown.
    void forgetShown() { shown_.clear(); }

    // The first placed line that passes the pick test at the point; -1 when none.
    int placedAt(float x, float y) const;
    // Removes the first placed line under the point, painting it black; false when none.
    bool removeAt(float x, float y);
    // The placed lines drawn solid.
    void drawPlaced(int32_t colour) const;
    void clear();

private:
    std::vector<LineArc> shown_;   // the waiting lines as last drawn
};

// The rays of a region pick flashed one by one: each drawn with circles round its crossings,
// a short pause, then taken off again (exclusive-or).
void RegionRays_Flash(const RegionRays& rays, int32_t colour, double circleRadius);

} // namespace qrt95
