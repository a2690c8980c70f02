#pragma once
// Tolerances of the plan geometry's on-element, pick and snap tests: the drawing scale 1:n and
// the zoom of the view that took the click. Geometry reads the tolerance in force and never the
// plan view: a plan window hands in its view through a source, a calculation sets its own for
// the run, so a calculated result never depends on the zoom a window was left at.
#include <functional>

namespace qrt95 {

struct PlanTolerance {
    float scale = 150;       // drawing scale n: a line holds a point within n / 1000
    float zoom = 1;          // zoom of the clicked view: picks within n / zoom; 0 or less: that view is closed
    bool zoomKnown = true;   // false: the click came from a view that does not exist

    // A calculation's tolerance: the job's drawing scale (150 when none is set) at zoom 1, the
    // home view of the plan sheet.
    static PlanTolerance calculation(float drawingScale)
    {
        return PlanTolerance{drawingScale == 0 ? 150.0f : drawingScale, 1.0f, true};
    }
};

// The tolerance in force: the innermost PlanToleranceScope, else the installed source, else
// the default (scale 150, zoom 1).
PlanTolerance planTolerance();

// Where the tolerance comes from outside a scope (the plan windows' view); empty: the default.
void setPlanToleranceSource(std::function<PlanTolerance()> source);

// Puts a tolerance in force for its lifetime; scopes nest.
class PlanToleranceScope {
public:
    explicit PlanToleranceScope(const PlanTolerance& tolerance);
    ~PlanToleranceScope();
    PlanToleranceScope(const PlanToleranceScope&) = delete;
    PlanToleranceScope& operator=(const PlanToleranceScope&) = delete;

private:
    PlanTolerance tolerance_;
    const PlanToleranceScope* outer_;
    friend PlanTolerance planTolerance();
};

} // namespace qrt95
