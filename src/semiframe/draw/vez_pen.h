#pragma once
// Where the semi-frame symbols are drawn: the plan canvas with its open magnifier windows
// (Shape_Draw), or the printer page the plan print has set up (Shape_Print, the thin pen).
#include "shared/model/geom/linearc.h"
#include "shared/model/geom/plan_point.h"

#include <cstdint>
#include <memory>

namespace qrt95 { struct ShapeTargets; }

namespace semiframe {

class VezPen {
public:
    enum Where { Screen, Paper };
    explicit VezPen(Where where);
    ~VezPen();
    VezPen(const VezPen&) = delete;
    VezPen& operator=(const VezPen&) = delete;

    bool paper() const { return where_ == Paper; }
    void line(qrt95::PlanPoint a, qrt95::PlanPoint b, int32_t colour);
    // An arc about c from `start` through the signed `sweep` (degrees, anticlockwise positive).
    void arc(qrt95::PlanPoint c, float radius, double start, double sweep, int32_t colour);
    void circle(qrt95::PlanPoint c, float radius, int32_t colour) { arc(c, radius, 0, 360, colour); }
    // A stored element as it is: a line, or an arc for a positive radius.
    void element(const qrt95::LineArc& e, int32_t colour);

private:
    void shape(int16_t kind, double x1, double y1, double R, double x2, double y2, int32_t colour);
    Where where_;
    std::unique_ptr<qrt95::ShapeTargets> screen_;   // the canvas and its windows, looked up once
};

} // namespace semiframe
