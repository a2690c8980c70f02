#pragma once
// Plan geometry: arcs and element construction. An element is a LineArc: R = 0 the line
// (x1, y1)-(x2, y2); R > 0 the arc about (x1, y1) from the start angle x2 through the signed
// sweep y2 (degrees, anticlockwise +).
#include "shared/model/geom/geom_point.h"
#include "shared/model/geom/linearc.h"
#include "shared/model/geom/plan_point.h"

#include <array>
#include <optional>

namespace qrt95 {

// The angle rule of every arc test. A direction is folded into 0 <= a < 360. An arc covers the
// directions met going from its start through its signed sweep (anticlockwise +), whatever turn
// its start is written in (a start of 408 is a start of 48, 360 is 0); a sweep of 360 or more
// covers the whole circle.
double Angle_Fold(double a);
// How far the direction th lies from the arc's start, going the way the arc turns (0 <= d < 360).
double Arc_AngleAlong(double th, double start, double sweep);
// True when the direction th lies on the arc, each end widened by tol degrees.
bool Arc_HoldsAngle(double th, double start, double sweep, double tol);
// The arc's end direction, folded.
double Arc_EndAngle(double start, double sweep);

// The two sweeps of Arc_Sweep_Find: from m back to a (P) and on to b (Q).
struct ArcSweep {
    double P = 0;
    double Q = 0;
};
// An arc's start and end directions and its sweep, in degrees.
struct ArcAngles {
    double start = 0;
    double end = 0;
    double sweep = 0;
};

namespace geom {
ArcSweep arcSweepFind(double a, double m, double b);
ArcAngles arcFromCentre2Points(double cx, double cy, double g, double sx, double sy, double ex, double ey);
PlanPointD elementMidPointV(double x1, double y1, double R, double x2, double y2);
} // namespace geom

// The ends of a line (R = 0: its two points) or an arc (R > 0: its points at the start angle and
// at the end of the sweep); both (0, 0) for a negative radius.
PlanEnds ArcEnds_FromCentre(const LineArc& e);
// The middle of a line or arc; (0, 0) for a negative radius.
PlanPoint Element_MidPoint(const LineArc& e);
// The middle in double precision; none for a negative radius.
inline std::optional<PlanPointD> Element_MidPoint_V(const LineArc& e)
{
    if (e.R < 0)
        return std::nullopt;
    return geom::elementMidPointV(e.x1, e.y1, e.R, e.x2, e.y2);
}

// The element of e's kind from s to t: a line, or an arc about e's centre turning as e turns.
LineArc Element_FromEnds(const LineArc& e, PlanPoint s, PlanPoint t);
// The element run the other way; a negative radius as it is.
LineArc Element_Reverse(const LineArc& e);
// A straight line with both ends pushed `by` further away from its middle.
LineArc Line_Lengthened(const LineArc& line, float by);
// Element_Reverse for the callers that keep the element and take the copy.
inline LineArc Element_ReverseCopy(const LineArc& e) { return Element_Reverse(e); }

// P and Q both zero when m lies on a or b, or when no order of the three matches.
inline ArcSweep Arc_Sweep_Find(double a, double m, double b) { return geom::arcSweepFind(a, m, b); }

// The arc about e's centre from s to t, turning as e's sweep (its R and start are not read).
inline ArcAngles Arc_FromCentre2Points(const LineArc& e, PlanPointD s, PlanPointD t)
{
    return geom::arcFromCentre2Points(e.x1, e.y1, e.y2, s.x, s.y, t.x, t.y);
}

// The arc about e's centre (radius e.R) from s through t to the end point; a line s-end for a line.
LineArc Arc_FromCentre3Points(const LineArc& e, PlanPoint s, PlanPoint t, PlanPoint end);
LineArc Arc_FromCentre3Points2(PlanPoint s, PlanPoint end, PlanPoint c, float R, PlanPoint t);
// The four edges of the outline between two sides a and b; none for a negative radius.
std::optional<std::array<LineArc, 4>> Outline_FromSides(const LineArc& a, const LineArc& b);
// A line lengthened by L at each end, an arc opened to 350 degrees; none for a negative radius.
std::optional<LineArc> Element_Extend(const LineArc& e, float L);
bool Element_InList(const LineArc& e, int16_t n, const vb::Array1<float>& X1, const vb::Array1<float>& Y1,
                    const vb::Array1<float>& R_, const vb::Array1<float>& X2, const vb::Array1<float>& Y2);

// The element with its start (start = true) or end moved to p, the other end kept;
// an arc keeps its centre.
LineArc Element_WithEnd(const LineArc& e, bool start, PlanPoint p);

} // namespace qrt95
